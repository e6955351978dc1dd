#include "league/league_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "league/program_state.h"
#include "league/file_door.h"
#include "ui/dispatch.h"
#include "ui/host.h"

namespace league {

namespace {

// A folder as the lock compares it: absolute, "." and ".." taken out, no
// trailing separator.
std::filesystem::path Key(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path key = std::filesystem::absolute(folder, ec).lexically_normal();
  if (ec) key = folder.lexically_normal();
  if (!key.has_filename() && key.has_parent_path() && key != key.root_path()) key = key.parent_path();
  return key;
}

struct LockState {
  std::filesystem::path held;  // the folder whose lock is held (empty: none)
  int fd = -1;                 // the lock file's descriptor while held
  // Asked for and not got, each with the words of a write refused there.
  std::map<std::filesystem::path, std::string> inUse;
  // Of those, the ones where a refused save has been told, with the event
  // (ui::CurrentEventNumber) it was told in.
  std::map<std::filesystem::path, unsigned long> told;
  // Of those, the ones kept until opened again (a journal's replay waits).
  std::set<std::filesystem::path> untilOpened;
};

LockState& State() {
  static LockState state;
  return state;
}

void Release() {
  LockState& s = State();
  if (s.fd >= 0) ::close(s.fd);  // the lock goes with the descriptor
  s.fd = -1;
  s.held.clear();
}

}  // namespace

std::string LeagueInUseText(const std::filesystem::path& folder) {
  return "The league in\n" + folder.string() +
         "\nis in use by another copy of the program. It is open here to look at only: games are not played or "
         "posted and nothing of the league is saved. Close the other copy and open the league again to play or "
         "change it.";
}

bool HoldLeagueFolder(const std::filesystem::path& folder) {
  LockState& s = State();
  const std::filesystem::path key = Key(folder);
  if (s.untilOpened.erase(key)) {
    // Opened again: its journal is looked at again.
    s.inUse.erase(key);
    s.told.erase(key);
  }
  if (!s.held.empty() && s.held == key) return true;
  Release();
  const std::filesystem::path file = key / kLeagueLockFileName;
  // Never followed, never waited on; a read-only folder's file is opened to
  // read (a lock needs no more).
  std::string doorWhy;
  int fd = TryOpenToWrite(file, O_RDWR | O_CREAT, doorWhy);
  if (fd < 0 && errno == 0 && WhatIsAt(AT_FDCWD, file).empty()) {
    // A lock file sharing its inode (a league copied with hard links) would
    // lock the other league too: its name goes, and a file of its own is
    // made.
    ::unlink(file.c_str());
    fd = TryOpenToWrite(file, O_RDWR | O_CREAT, doorWhy);
  }
  // A league on a read-only disk, or whose files may not be written: held
  // (its lock opened to read), and open to look at only.
  int readOnly = 0;
  if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    readOnly = errno;
    std::string readWhy;
    fd = TryOpenToRead(file, readWhy);
    if (fd < 0 && readWhy.empty()) {
      // No lock file yet and none may be made: the folder's own descriptor
      // takes the lock.
      fd = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
  }
  struct stat st {};
  const bool first = !s.inUse.contains(key);
  if (fd < 0 || ::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || (readOnly && S_ISDIR(st.st_mode)))) {
    const std::string why = fd >= 0 ? "it is not a plain file" : doorWhy;
    if (fd >= 0) ::close(fd);
    s.inUse[key] = "The league in \"" + key.string() + "\" could not be locked for this program (its lock file " +
                   kLeagueLockFileName + ": " + why + "): nothing was saved.";
    if (first)
      ui::MsgBox("The league's lock file\n" + file.string() + "\ncannot be opened (" + why +
                     "). The league is open to look at only: games are not played or posted and nothing of the "
                     "league is saved. Once the lock file is a plain file, or removed, open the league again to "
                     "play or change it.",
                 ui::vbOKOnly + ui::vbExclamation, "League Not Locked");
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    ::close(fd);
    if (lockError != EWOULDBLOCK) {
      // A file system that keeps no such locks: the league stays unposted
      // rather than shared unseen.
      const std::string why = std::strerror(lockError);
      s.inUse[key] = "The league in \"" + key.string() + "\" could not be locked for this program (" + why +
                     "): nothing was saved.";
      if (first)
        ui::MsgBox("The league in\n" + key.string() + "\ncannot be locked for this program (" + why +
                       "). It is open to look at only: games are not played or posted and nothing of the league "
                       "is saved.",
                   ui::vbOKOnly + ui::vbExclamation, "League Not Locked");
      return false;
    }
    s.inUse[key] = "The league in \"" + key.string() +
                   "\" is in use by another copy of the program: nothing was saved. Close the other copy and open "
                   "the league again to play or change it.";
    if (first) ui::MsgBox(LeagueInUseText(key), ui::vbOKOnly + ui::vbExclamation, "League In Use");
    return false;
  }
  if (readOnly) {
    // Nothing is written here: no lock is kept, and the next open looks
    // again.
    ::close(fd);
    const std::string why = std::strerror(readOnly);
    s.inUse[key] = "The league in \"" + key.string() + "\" cannot be written (" + why +
                   "): it is open to look at only, and nothing was saved.";
    s.untilOpened.insert(key);
    std::error_code ec;
    const std::filesystem::path journal = key / "Folder.jnl~";
    const bool unfinished = std::filesystem::file_size(journal, ec) > 0 && !ec;
    ui::MsgBox("The league in\n" + key.string() + "\ncannot be written: its files or its disk are read-only (" + why +
                   "). It is open to look at only: games are not played or posted and nothing of the league is "
                   "saved." +
                   (unfinished ? "\n\nThe last posting in its folder journal\n" + journal.string() +
                                     "\nis finished once the league can be written.\n\n"
                               : std::string(" ")) +
                   "Once its files can be written, open the league again to play or change it.",
               ui::vbOKOnly + ui::vbExclamation, "League Read-Only");
    return false;
  }
  s.fd = fd;
  s.held = key;
  s.inUse.erase(key);
  s.told.erase(key);
  return true;
}

void ReleaseLeagueFolder() { Release(); }

void ResetLeagueLock() {
  Release();
  State().inUse.clear();
  State().told.clear();
  State().untilOpened.clear();
}

bool HoldsLeagueFolder(const std::filesystem::path& folder) {
  return !State().held.empty() && State().held == Key(folder);
}

bool LeagueFolderInUse(const std::filesystem::path& folder) {
  return !State().inUse.empty() && State().inUse.contains(Key(folder));
}

std::string LeagueWriteRefusal(const std::filesystem::path& folder) {
  if (State().inUse.empty()) return "";
  auto it = State().inUse.find(Key(folder));
  return it == State().inUse.end() ? "" : it->second;
}

bool ActiveLeagueWritable() {
  const std::string& active = Program().LeagueFolder;
  if (TrimText(active).empty()) return true;
  const std::string refusal = LeagueWriteRefusal(ToPath(active));
  if (refusal.empty()) return true;
  ui::MsgBox(refusal, ui::vbOKOnly + ui::vbExclamation, "League In Use");
  return false;
}

bool SaveUnlessLookOnly(const std::function<void()>& save) {
  try {
    save();
    return true;
  } catch (const FileError& e) {
    const std::string& active = Program().LeagueFolder;
    if (TrimText(active).empty()) throw;
    const std::string refusal = LeagueWriteRefusal(ToPath(active));
    if (refusal.empty() || std::string(e.what()).find(refusal) == std::string::npos) throw;
    // Told once for each command that meets it: the saves of one click are
    // one refusal, but a later command's change is never dropped unsaid.
    const unsigned long event = ui::CurrentEventNumber();
    const auto [at, first] = State().told.try_emplace(Key(ToPath(active)), event);
    if (first || (event != 0 && at->second != event)) {
      at->second = event;
      ui::MsgBox(refusal, ui::vbOKOnly + ui::vbExclamation, "League In Use");
    }
    return false;
  }
}

std::string LookOnlyNote() {
  const std::string& active = Program().LeagueFolder;
  if (TrimText(active).empty() || !LeagueFolderInUse(ToPath(active))) return "";
  return "(open to look at only)";
}

namespace detail {

bool AnyLeagueInUse() { return !State().inUse.empty(); }

void KeepFromWritingUntilOpened(const std::filesystem::path& folder, const std::string& refusal) {
  const std::filesystem::path key = Key(folder);
  if (State().inUse.contains(key)) return;
  State().inUse[key] = refusal;
  State().untilOpened.insert(key);
}

void RefuseWritingInUse(const std::filesystem::path& folder) {
  if (State().inUse.empty()) return;
  const std::string refusal = LeagueWriteRefusal(folder);
  if (refusal.empty()) return;
  errno = 0;
  throw FileError(refusal);
}

}  // namespace detail

}  // namespace league
