// The seasons folder and the rules every window that makes, fills, copies
// or deletes a league folder shares: names typed by the user are bare names
// inside "Seasons", a league becomes active only once it is complete, and
// a failed build leaves nothing behind.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace leaguesetup {

// The data root's "Seasons" folder, where every league folder lies.
std::filesystem::path SeasonsFolder();
// How the windows show it: the folder's whole path, ending in a separator,
// so that a folder name written after it names the folder a season goes to.
std::string SeasonsFolderLabel();

// "" when name (already trimmed) can be a league folder directly inside
// "Seasons", else what is wrong with it: empty, "." or "..", a folder
// separator, a drive letter, or a character a folder name may not hold.
std::string FolderNameProblem(const std::string& name);

// Whether a folder holds at least one ordinary file (sub-folders do not
// count); false for a missing folder.
bool HoldsFiles(const std::filesystem::path& folder);

// Makes folder the active league: stores it in the setup file and reloads
// the setup, rules and teams from it. false (with the setup's message) when
// the path does not fit the setup's 70 characters; nothing changes then.
bool ActivateLeague(const std::filesystem::path& folder);

// The names of what a folder holds (files and folders), none when it cannot
// be listed.
std::vector<std::string> FolderEntryNames(const std::filesystem::path& folder);

// Removes a folder this build made, or, in a folder that was there before,
// only the entries the build added (those not among before); errors ignored.
void RemoveFailedBuild(const std::filesystem::path& folder, bool madeHere,
                       const std::vector<std::string>& before = {});

}  // namespace leaguesetup

namespace leaguesetup {

// What a folder command did, for its message box.
struct FolderResult {
  bool Ok = false;
  std::string Message;
  std::string Title;
};

// Runs build with LeagueFolder naming folder and, when it succeeds, makes
// the folder the active league. On an error (or a failed build) the league
// that was active is open again and what was put into folder is removed
// (the folder too when madeHere); a reused folder that held files keeps
// them.
FolderResult BuildLeagueIn(const std::filesystem::path& folder, bool madeHere,
                           const std::function<FolderResult()>& build, bool reused = false);

// The blank league of the "Create Blank Data Base" window: folder name (the
// league name too), divisions 0..8 and teams per division 0..10 (0: none),
// the teams' season year. Team d, k is team number 12 (d - 1) + k, named
// "Team n" across the divisions. A folder that holds files is reused only
// when confirm (given each question's text) answers yes twice. Refused with
// nothing changed: an empty or unusable name, a path too long for the setup.
FolderResult CreateBlankLeague(const std::string& name, int divisions, int teamsPerDivision, int year,
                               const std::function<bool(const std::string&)>& confirm = {});
// The team numbers a blank league of this shape takes, in order.
std::vector<int> BlankLeagueTeamNumbers(int divisions, int teamsPerDivision);
// A blank team's colour: red, green and blue drawn in turn (0 to 255 each,
// from draw) until at most one of them is above 200; red in the low byte.
long BlankTeamColour(const std::function<int()>& draw);

// Copies every file of the active league folder (not its sub-folders) into
// target and makes the copy the active league once every file is copied.
// overwrite: the answer to "Directory already exists, overwrite?" when the
// target holds files (asked through the callback; false stops). An active
// league without files is told through tellNoFiles and still copied (into
// a folder that stays empty) and made active.
FolderResult CopyLeague(const std::string& target, const std::function<bool()>& confirmOverwrite,
                        const std::function<void()>& tellNoFiles = {});
// The title CopyLeague gives a target that names a file, or a folder with
// files typed with a final separator.
inline constexpr const char* kFolderExistsTitle = "Folder already exists!";

// Whether folder may be deleted: "" when it lies below the seasons folder
// (at any depth) and is not the active league, else the refusal's message.
std::string DeletionProblem(const std::filesystem::path& folder);
// Deletes the folder's files, then the folder. The first error (a file that
// cannot go, a sub-folder left in it) ends it without a message: what was
// deleted is gone and the folder stays.
FolderResult DeleteLeagueFolder(const std::filesystem::path& folder);

}  // namespace leaguesetup
