// Picture files named in league records (photos, uniforms, logos, rinks,
// arenas): a plain file name inside its media folder (IsPlainFileName of
// league/program_state.h); a missing, short or badly named file gives "" and
// the picture falls back quietly.
#pragma once

#include <string>
#include <vector>

#include "league/program_state.h"
#include "ui/controls.h"

namespace league {

struct PictureRule {
  std::vector<const char*> Endings;  // upper-cased name endings accepted ({} any)
  std::size_t MinNameLength = 0;
  long MinBytes = 0;  // the file's length at least this
};

extern const PictureRule kAnyPictureRule;  // exists, whatever its name
extern const PictureRule kTeamLogoRule;    // a team's logo of its LogoFile

// The file's path when the trimmed name passes the rule, else "".
std::string MediaPicture(const std::string& folder, const std::string& name, const PictureRule& rule);

// Puts the picture on the image; an empty path or a file that cannot be
// read leaves it empty. True when a picture was put there.
bool ShowPicture(ui::Image& image, const std::string& path);
// A generic player picture of the program folder (1 a skater, 4 a
// defenceman, 5 a goalie), "" when it is not there.
std::string GenericPicture(int element);
// The stock picture of a team without a usable logo, "" when it is not there.
std::string GenericTeamPicture();

}  // namespace league
