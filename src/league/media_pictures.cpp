/*
 * Turns a picture name from a league record into a full path, or "" when a check fails, and puts
 * pictures on image controls. The generic pictures pass through the same checks, so ShowPicture
 * can take any of these results, "" included.
 */
#include "league/media_pictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "league/program_state.h"
#include "league/record.h"
#include "league/stock_pictures.h"

namespace league {

const PictureRule kAnyPictureRule{{}, 1, 0};
// Endings must be in capitals, as the name is upper-cased before the comparison. A logo file of 10
// bytes is refused, one of 11 accepted.
const PictureRule kTeamLogoRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 0, 11};

std::string MediaPicture(const std::string& folder, const std::string& stored, const PictureRule& rule) {
  const std::string name = Trim(stored);
  if (!IsPlainFileName(name) || name.size() < rule.MinNameLength || folder.empty()) return "";
  if (!rule.Endings.empty()) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    bool known = std::any_of(rule.Endings.begin(), rule.Endings.end(),
                             [&](const char* e) { return upper.ends_with(e); });
    if (!known) return "";
  }
  std::error_code ec;
  const std::filesystem::path path = ResolvePlainName(ToPath(folder), name);
  if (!std::filesystem::is_regular_file(path, ec)) return "";
  auto bytes = std::filesystem::file_size(path, ec);
  if (ec || static_cast<long>(bytes) < rule.MinBytes) return "";
  return path.string();
}

bool ShowPicture(ui::Image& image, const std::string& path) {
  try {
    image.SetPicture(ui::LoadPicture(path));
    // An empty path is still handed to the image but counts as no picture.
    return !path.empty();
  } catch (const std::exception&) {
    // Clears the image so that an earlier picture does not stay up in place of the unreadable one.
    image.SetPicture("");
    return false;
  }
}

std::string GenericPicture(int element) {
  return MediaPicture(Program().ProgramFolder, GenericPictureName(element), kAnyPictureRule);
}

std::string GenericTeamPicture() { return MediaPicture(Program().ProgramFolder, GenericTeamPictureName, kAnyPictureRule); }

}  // namespace league
