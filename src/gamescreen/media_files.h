// The rules of the pictures the game screen takes from league records
// (photos, uniforms, logos, rinks); the files are found as every window
// finds them (league/media_pictures.h).
#pragma once

#include "league/media_pictures.h"

namespace gamescreen {

using league::GenericPicture;
using league::GenericTeamPicture;
using league::IsPlainFileName;
using league::kAnyPictureRule;
using league::MediaPicture;
using league::PictureRule;
using league::ShowPicture;

extern const PictureRule kPlayerPhotoRule;  // markers, edge photos, penalty box
extern const PictureRule kUniformRule;
using league::kTeamLogoRule;
extern const PictureRule kShooterPhotoRule;
extern const PictureRule kCoachPhotoRule;
extern const PictureRule kNowPlayingLogoRule;  // the console's now-playing logos

// The photo folder, trimmed, gains its trailing separator when it has none
// (either separator counts).
void EndPhotoFolderWithSeparator();

}  // namespace gamescreen
