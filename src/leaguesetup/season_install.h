// Installing a season archive ("QV*.zip") into a new league folder inside
// "Seasons" and making it the active league.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace leaguesetup {

// Archives offered by default begin "QV" (any case); all with displayAll.
bool OfferedArchive(const std::string& fileName, bool displayAll);
// The folder name proposed for a highlighted archive: its name less its last
// four characters ("QV2019.zip" gives "QV2019").
std::string FolderNameOfArchive(const std::string& archiveName);
// The folder-name rule of the name box: a leading run of "/", "\", "*", "-",
// blanks, "=", "%" and "#" is removed; later characters are kept.
std::string ApplyFolderNameRule(const std::string& text);

// Copies the "QV" archives under 1,000,000 bytes of the program folder into
// the seasons folder (replacing files of the same name); returns how many.
// A copy that fails is skipped.
int CopyProgramArchives(const std::filesystem::path& programFolder, const std::filesystem::path& seasonsFolder);

struct InstallResult {
  bool Ok = false;
  std::string Message;  // "Installation Complete!" or why nothing was installed
  std::string Title;
};

// Installs archive into the folder folderName (trimmed) of the seasons
// folder. A folder that holds files already is overwritten only when
// confirmOverwrite answers true; false changes nothing and gives no message.
// Refused with nothing changed: no name ("You must select a season to
// install!"), a name that is not a bare folder name, a link or a file of
// that name, a path too long for the setup, no archive. The archive's
// entries are checked before anything is written and the extraction checked
// after; an archive that fails, or holds no league, leaves no folder behind
// and the active league as it was. On success the folder is the active
// league (setup saved, setup, rules and teams reloaded) and its "QvLeaders"
// is empty.
InstallResult InstallSeason(const std::filesystem::path& archive, const std::string& folderName,
                            const std::function<bool()>& confirmOverwrite = {});

}  // namespace leaguesetup
