// One program per league at a time. The program that opens a league holds
// an advisory lock (flock) on the league folder's lock file, "Folder.jnl~lock";
// the system lets go of it when the program ends, however it ends, so no
// stale lock is left. A second program that opens the same league is told
// once that the league is in use and opens it without the lock: it may look
// at the league, but the record layer neither replays, settles nor tidies
// the folder's journal (the first program's postings) and writes nothing in
// the folder (no posting, no save): each such write is a FileError.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace league {

// The lock file's name in a league folder (a journal's name: never taken
// from outside the program, never archived).
inline constexpr char kLeagueLockFileName[] = "Folder.jnl~lock";

// Holds the league folder for this program, letting go of the one held
// before. True when held (already or now). False when another program holds
// it: the user is told (once for the folder, until it is held), and the
// folder is kept from being written, as above, until this program holds it.
// Also false, with a message, when the lock file cannot be opened (the
// folder read-only, or something other than a plain file of that name).
bool HoldLeagueFolder(const std::filesystem::path& folder);

// Lets go of the league held (the choice of no league). Folders found in
// use stay kept from being written.
void ReleaseLeagueFolder();

// Program reset: no league held, none known in use.
void ResetLeagueLock();

// True while this program holds the folder's lock.
bool HoldsLeagueFolder(const std::filesystem::path& folder);

// True when the folder is one whose lock this program asked for and did not
// get (another program holds it, or it could not be locked): it is kept
// from being written.
bool LeagueFolderInUse(const std::filesystem::path& folder);

// The active league (Program().LeagueFolder) may be posted to and saved:
// none is active, or it is not kept from being written. Otherwise the user
// is told why, once for this command, and false is returned: for the
// commands that play or post games.
bool ActiveLeagueWritable();

// A save a window makes as it goes on or closes (a team, the schedule, the
// rules): runs it and returns true. In the active league open here to look
// at only the save is refused: the user is told once for each command (each
// window event) that meets a refusal, and false is returned, so that the
// window goes on or closes as it would. Any other error reaches the caller.
bool SaveUnlessLookOnly(const std::function<void()>& save);

// The words the main window adds to the active league's folder while it is
// open to look at only ("" otherwise).
std::string LookOnlyNote();

// The text of the message for a league folder another program holds.
std::string LeagueInUseText(const std::filesystem::path& folder);

// Why nothing may be written in the folder ("" when it may): the words of
// the FileError a write there meets.
std::string LeagueWriteRefusal(const std::filesystem::path& folder);

namespace detail {
// The record layer, before it writes a file, replays or settles a journal:
// a FileError when the file's folder is a league folder in use by another
// program. folder: the file's folder as the layer keeps it.
void RefuseWritingInUse(const std::filesystem::path& folder);
// Whether any folder is kept from being written (a quick check first).
bool AnyLeagueInUse();
// A folder whose journal's replay waits on a cause outside: kept from being
// written, refusal the words of each write refused, until the league is
// opened again (HoldLeagueFolder) or the program reset.
void KeepFromWritingUntilOpened(const std::filesystem::path& folder, const std::string& refusal);
}  // namespace detail

}  // namespace league
