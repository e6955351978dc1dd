/*
 * Holds the picture rules, each with its own list of file endings, and completes the photo folder
 * so that a file name can be appended.
 */
#include "gamescreen/media_files.h"

#include <string>

#include "league/program_state.h"
#include "league/record.h"

namespace gamescreen {

const PictureRule kPlayerPhotoRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 6, 20};
const PictureRule kUniformRule{{".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"}, 6, 50};
const PictureRule kShooterPhotoRule{{".JPG", ".BMP", ".JPEG"}, 0, 11};
const PictureRule kCoachPhotoRule{{}, 0, 11};
const PictureRule kNowPlayingLogoRule{{".JPG", ".BMP", ".GIF", ".WMF", "JPEG"}, 6, 50};

void EndPhotoFolderWithSeparator() {
  league::ProgramState& p = league::Program();
  const std::string folder = league::Trim(p.PhotoFolder);
  // The empty test must come first, as back() needs a character. "C:\Photos" becomes "C:\Photos\",
  // and an empty folder becomes a lone backslash.
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) p.PhotoFolder = folder + "\\";
}

}  // namespace gamescreen
