/*
 * Copies season archives into the seasons folder and installs one of them as the active league.
 * InstallSeason works in two stages: the name, the archive and the target path are tested first,
 * and only then are files removed, extracted and activated. Once extraction has begun, each
 * handled failure goes through RemoveFailedBuild and comes back as an InstallResult with the text
 * and title to show. The small name helpers decide which archives are offered and which folder
 * name is proposed.
 */
#include "leaguesetup/season_install.h"

#include <functional>
#include <system_error>

#include "league/file_door.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_folders.h"
#include "platform/archive.h"

namespace leaguesetup {

namespace fs = std::filesystem;

namespace {

bool BeginsQv(const std::string& name) {
  return name.size() >= 2 && (name[0] == 'Q' || name[0] == 'q') && (name[1] == 'V' || name[1] == 'v');
}

bool IsZipName(const std::string& name) {
  // "*.zip*": ".zip" anywhere after the first character, any case.
  std::string lower = name;
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char of an accented name can have.
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(".zip") != std::string::npos;
}

constexpr std::uintmax_t kCopiedArchiveLimit = 1000000;
constexpr const char* kNoSeason = "You must select a season to install!";

InstallResult Refused(const std::string& message, const std::string& title = "Season Not Installed") {
  return {false, message, title};
}

}  // namespace

bool OfferedArchive(const std::string& fileName, bool displayAll) {
  return IsZipName(fileName) && (displayAll || BeginsQv(fileName));
}

// Four characters are cut whatever they are, so "QV2019.zip.bak", which IsZipName accepts, gives
// "QV2019.zip". A name of four characters or fewer gives "", which InstallSeason refuses.
std::string FolderNameOfArchive(const std::string& archiveName) {
  return archiveName.size() > 4 ? archiveName.substr(0, archiveName.size() - 4) : "";
}

// "--My-League" becomes "My-League"; a text made only of these characters becomes "".
std::string ApplyFolderNameRule(const std::string& text) {
  const std::size_t keep = text.find_first_not_of("/\\*- =%#");
  return keep == std::string::npos ? "" : text.substr(keep);
}

int CopyProgramArchives(const fs::path& programFolder, const fs::path& seasonsFolder) {
  std::error_code ec;
  int copied = 0;
  if (!fs::is_directory(seasonsFolder, ec)) return 0;
  for (const auto& entry : fs::directory_iterator(programFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || !IsZipName(name) || !BeginsQv(name)) continue;
    const std::uintmax_t size = entry.file_size(ec);
    // The limit itself is excluded: 999,999 bytes are copied, 1,000,000 are not. A file whose size
    // cannot be read is passed over.
    if (ec || size >= kCopiedArchiveLimit) continue;
    if (league::CopyFileTo(entry.path(), seasonsFolder / name, ec)) ++copied;
  }
  return copied;
}

InstallResult InstallSeason(const fs::path& archive, const std::string& folderName,
                            const std::function<bool()>& confirmOverwrite) {
  // Trimming comes before the empty test, so a name of blanks alone is refused like no name.
  const std::string name = league::Trim(folderName);
  if (name.empty()) return Refused(kNoSeason, kNoSeason);
  if (const std::string problem = FolderNameProblem(name); !problem.empty()) return Refused(problem, "Invalid Name!");
  std::error_code ec;
  if (archive.empty() || !fs::is_regular_file(archive, ec)) return Refused(kNoSeason, kNoSeason);
  const fs::path target = SeasonsFolder() / name;
  // A link would take the season out of the seasons folder; a file of that
  // name is no folder to install into.
  if (fs::is_symlink(target, ec) || (fs::exists(target, ec) && !fs::is_directory(target, ec)))
    return Refused(target.string() + " already exists!\rIt is not a folder a season can be installed into.",
                   "Folder already exists!");
  // The whole path is measured, not just the name: under a seasons folder of 60 characters, the
  // separator leaves 9 for the name.
  if (!league::LeagueFolderFits(target.string()))
    return Refused("The folder path is longer than the 70 characters the setup keeps:\r" + target.string());
  // A missing confirmOverwrite counts as a no, so a filled folder is never overwritten without an
  // answer.
  if (HoldsFiles(target)) {
    // No: nothing changed, and nothing to tell.
    if (!confirmOverwrite || !confirmOverwrite()) return {false, "", ""};
    // A journal left there belongs to the files the season replaces: played
    // back when the league opens it would write the old league over the new.
    for (const auto& entry : fs::directory_iterator(target, ec))
      if (entry.is_regular_file(ec) && league::IsJournalFileName(entry.path().filename().string()))
        fs::remove(entry.path(), ec);
  }

  // made and held describe the folder before extraction and must be taken before ExtractFlat.
  // RemoveFailedBuild needs them to tell what this installation added from what was there already.
  const bool made = !fs::exists(target, ec);
  fs::create_directories(target, ec);
  if (ec || !fs::is_directory(target)) return Refused("The folder " + target.string() + " could not be created.");
  const std::vector<std::string> held = made ? std::vector<std::string>{} : FolderEntryNames(target);
  try {
    // A journal of the archive is never taken: it would be replayed into
    // the new league once it is opened.
    platform::ExtractRules rules;
    rules.Skip = league::IsJournalFileName;
    platform::ExtractFlat(archive, target, rules);
  } catch (const platform::ArchiveError& e) {
    RemoveFailedBuild(target, made, held);
    return Refused(std::string("Installation Failed!\r") + e.what());
  }
  if (!league::HoldsLeague(target.string())) {
    RemoveFailedBuild(target, made, held);
    return Refused("Installation Failed!\r" + archive.filename().string() + " holds no league.");
  }
  if (!ActivateLeague(target)) {
    RemoveFailedBuild(target, made, held);
    return Refused("Installation Failed!");
  }
  // This must follow ActivateLeague, because LeagueFile names a file of the active league; earlier
  // it would empty the previous league's file.
  league::TruncateFile(league::LeagueFile("QvLeaders"));
  return {true, "Installation Complete!", "Season Installed"};
}

}  // namespace leaguesetup
