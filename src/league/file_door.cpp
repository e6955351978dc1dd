/*
 * Opens, reads, writes, copies and replaces files, and in most paths refuses what is not a plain
 * file. Writers that replace a whole file fill a ".tmp~" neighbour, sync it and rename it over the
 * target, so readers meet the old or the new bytes. Readers pass through TryOpenToRead, mostly
 * with a size bound. WriteUserFile and read-only calls of OpenAny open their path directly.
 * DataRootLock keeps other copies of the program out through one lock per process.
 */
#include "league/file_door.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

#include "ui/host.h"

namespace league {

namespace {

// The folder a file lies in ("." for a bare name).
std::filesystem::path FolderPart(const std::filesystem::path& p) {
  std::filesystem::path folder = p.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A folder's descriptor, closed with it.
struct FolderFd {
  explicit FolderFd(const std::filesystem::path& file) : fd(detail::OpenFolder(FolderPart(file))) {}
  ~FolderFd() {
    if (fd >= 0) ::close(fd);
  }
  FolderFd(const FolderFd&) = delete;
  FolderFd& operator=(const FolderFd&) = delete;
  int fd;
};

std::string SystemWord(int err) { return std::strerror(err); }

// Why an open that failed with err was refused, in the door's words where
// the name holds what the door never opens.
std::string WhyNotOpened(int dir, const std::filesystem::path& name, int err) {
  const std::string what = WhatIsAt(dir, name);
  if (!what.empty() && what != kNothingThere) return "it is " + what + ", not a plain file";
  return SystemWord(err);
}

std::string Refused(const std::filesystem::path& p, const std::string& why) {
  return "Cannot write \"" + p.string() + "\": " + why + ". Nothing was written to it.";
}

struct RootLockState {
  int fd = -1;
  int count = 0;
  std::filesystem::path root;
};
RootLockState& RootLock() {
  static RootLockState state;
  return state;
}

}  // namespace

// An empty answer means a plain file. A name that cannot be examined, for whatever reason, counts
// as nothing there. A link itself is looked at, not its target.
std::string WhatIsAt(int dir, const std::filesystem::path& name) {
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return kNothingThere;
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISLNK(st.st_mode)) return "a symbolic link";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "a device";
}

// Judges the open descriptor, not the name, so the answer holds for the very file that will be
// written even if the name changes hands meanwhile. Empty means it may be written.
std::string WhyNotWritable(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return SystemWord(errno);
  if (S_ISDIR(st.st_mode)) return "it is a folder, not a plain file";
  if (S_ISFIFO(st.st_mode)) return "it is a FIFO, not a plain file";
  if (!S_ISREG(st.st_mode)) return "it is a special file, not a plain file";
  if (st.st_nlink > 1)
    return "it has another name (a hard link to a file elsewhere), which writing it would change too";
  return {};
}

// Returns a descriptor, or -1 with why filled. Without O_EXCL it tries the existing file first and
// creates one only when absent, so made tells whether this call created it; truncation waits until
// the file has passed its checks.
int TryOpenToWrite(const std::filesystem::path& path, int flags, std::string& why, bool* made, mode_t mode) {
  if (made) *made = false;
  why.clear();
  const FolderFd dir(path);
  if (dir.fd < 0) {
    why = SystemWord(errno);
    return -1;
  }
  const std::filesystem::path name = path.filename();
  if (detail::openFault != 0 && detail::InFaultFolder(path)) {
    why = SystemWord(detail::openFault);
    errno = detail::openFault;
    return -1;
  }
  const bool truncate = flags & O_TRUNC;
  const bool create = flags & O_CREAT;
  const bool exclusive = flags & O_EXCL;
  // The three flags are kept back for the steps below: O_TRUNC in the open would empty a
  // hard-linked file before WhyNotWritable could refuse it. O_NONBLOCK keeps the open of a FIFO
  // from waiting for a reader.
  const int base = (flags & ~(O_TRUNC | O_CREAT | O_EXCL)) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = -1;
  // Covers a name that changes between the two opens: absent at the first, made by another before
  // the second (EEXIST), then opened on the next round. Three rounds bound the retries.
  for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
    errno = 0;
    if (!exclusive) fd = ::openat(dir.fd, name.c_str(), base);
    if (fd >= 0) break;
    if (!create || (!exclusive && errno != ENOENT)) break;
    fd = ::openat(dir.fd, name.c_str(), base | O_CREAT | O_EXCL, mode);
    if (fd >= 0) {
      if (made) *made = true;
      break;
    }
    if (exclusive || errno != EEXIST) break;  // made meanwhile by another: opened as it is
  }
  if (fd < 0) {
    const int err = errno;
    why = WhyNotOpened(dir.fd, name, err);
    errno = err;  // the caller may tell a name taken from others
    return -1;
  }
  why = WhyNotWritable(fd);
  if (!why.empty()) {
    ::close(fd);
    errno = 0;  // the door's own refusal
    return -1;
  }
  if (truncate && ::ftruncate(fd, 0) != 0) {
    const int err = errno;
    why = SystemWord(err);
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

int OpenToWrite(const std::filesystem::path& path, int flags, bool* made) {
  std::string why;
  const int fd = TryOpenToWrite(path, flags, why, made);
  if (fd < 0) {
    // The text already holds the cause, and detail::Why would add a leftover errno to a later
    // message.
    errno = 0;
    throw FileError(Refused(path, why));
  }
  return fd;
}

// Frees the scratch name of a leftover plain file or link. A folder, FIFO, socket or device there
// is left alone and ends in a FileError.
void ClearScratch(const std::filesystem::path& scratch) {
  const FolderFd dir(scratch);
  if (dir.fd < 0) return;  // the open that follows says why
  const std::filesystem::path name = scratch.filename();
  const std::string what = WhatIsAt(dir.fd, name);
  if (what == kNothingThere) return;
  if (what.empty() || what == "a symbolic link") {
    // Unlinked, not followed: a link's target, or a hard link's other name,
    // stays as it is.
    if (::unlinkat(dir.fd, name.c_str(), 0) != 0 && errno != ENOENT) {
      const int err = errno;
      errno = 0;
      throw FileError(Refused(scratch, "it cannot be removed (" + SystemWord(err) + ")"));
    }
    return;
  }
  errno = 0;
  throw FileError(Refused(scratch, "the program's scratch name is taken by " + what +
                                       ", which it leaves as it is; once it is moved away the program can write again"));
}

int OpenScratch(const std::filesystem::path& scratch, int access) {
  ClearScratch(scratch);
  return OpenToWrite(scratch, access | O_CREAT | O_EXCL);
}

// Both names have to lie in one folder, because the scratch is looked up by its bare name in the
// target's folder. The rename replaces a link at the target rather than following it. A failure
// removes the scratch, so callers need not.
void RenameOver(const std::filesystem::path& scratch, const std::filesystem::path& target) {
  const FolderFd dir(target);
  const int at = dir.fd >= 0 ? dir.fd : AT_FDCWD;
  const std::string from = dir.fd >= 0 ? scratch.filename().string() : scratch.string();
  const std::string to = dir.fd >= 0 ? target.filename().string() : target.string();
  if (::renameat(at, from.c_str(), at, to.c_str()) != 0) {
    const int err = errno;
    ::unlinkat(at, from.c_str(), 0);
    errno = 0;
    throw FileError("Cannot replace \"" + target.string() + "\": " + WhyNotOpened(at, to, err));
  }
}

namespace {

// Every byte to fd from where it stands; false on an error (errno).
bool WriteAll(int fd, std::string_view bytes) {
  // write may take less than it was given: of 100000 bytes it may accept 65536, and the next round
  // starts at byte 65536. A result of 0 counts as failure, so the loop cannot spin.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

void WriteWholeFile(const std::filesystem::path& target, const std::string& bytes) {
  std::filesystem::path scratch = target;
  scratch += ".tmp~";
  const int fd = OpenScratch(scratch);
  bool written = WriteAll(fd, bytes);
  // Synced before the rename, so that a crash does not leave the target's name on data that never
  // reached the disk.
  written = written && ::fdatasync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!written) {
    ::unlink(scratch.c_str());
    errno = err;
    throw FileError(detail::Why("Cannot write", target));
  }
  RenameOver(scratch, target);
}

// Writes in place and follows links, without scratch or rename, so a failure midway leaves a
// partly written file. opened lets the caller tell a failed open from a failed write.
bool WriteUserFile(const std::filesystem::path& path, const std::string& bytes, bool append, bool* opened) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
  if (opened) *opened = fd >= 0;
  if (fd < 0) return false;
  bool written = WriteAll(fd, bytes);
  // close comes first so that it runs after a failed write too; its own result counts, as some
  // write errors appear only then.
  return ::close(fd) == 0 && written;
}

void TouchFile(const std::filesystem::path& path) {
  const FolderFd dir(path);
  if (dir.fd >= 0 && WhatIsAt(dir.fd, path.filename()) != kNothingThere) return;
  ::close(OpenToWrite(path, O_WRONLY | O_CREAT | O_EXCL));
}

void EmptyFile(const std::filesystem::path& path) { ::close(OpenToWrite(path, O_WRONLY | O_CREAT | O_TRUNC)); }

// Reports a refused or failed copy through ec and why; the target keeps its old content until the
// final rename.
bool CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& target, std::error_code& ec,
                std::uint64_t most, std::string* why) {
  ec.clear();
  std::string refusal;
  auto fail = [&](int err, const std::string& words) {
    // ec has to be nonzero on failure, but the door's own refusals come with errno 0, so those
    // become EPERM.
    ec.assign(err ? err : EPERM, std::generic_category());
    if (why) *why = words;
    return false;
  };
  const int in = TryOpenToRead(from, refusal);
  if (in < 0) {
    const int err = errno;
    return fail(err ? err : EPERM, "Cannot read \"" + from.string() + "\": " + refusal);
  }
  struct stat st {};
  const bool statted = ::fstat(in, &st) == 0;
  if (!statted || static_cast<std::uint64_t>(st.st_size) > most) {
    const int err = statted ? 0 : errno;
    ::close(in);
    return fail(EFBIG, "Cannot read \"" + from.string() + "\": " +
                           (err ? SystemWord(err)
                                : "it is larger (" + std::to_string(st.st_size) + " bytes) than any such file (" +
                                      std::to_string(most) + " bytes at most)"));
  }
  std::filesystem::path scratch = target;
  scratch += ".tmp~";
  int out = -1;
  try {
    out = OpenScratch(scratch);
  } catch (const FileError& e) {
    ::close(in);
    return fail(EPERM, e.what());
  }
  // Block by block: a source grown past its bound meanwhile is refused too.
  std::vector<char> buffer(std::size_t{1} << 16);
  std::uint64_t copied = 0;
  int err = 0;
  std::string words;
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      err = errno;
      words = "Cannot read \"" + from.string() + "\": " + SystemWord(err);
      break;
    }
    if (got == 0) break;
    // Counted before the write, so the block that passes the bound is never written. With most
    // 100000 and full blocks of 65536, the second brings copied to 131072 and ends the copy.
    copied += static_cast<std::uint64_t>(got);
    if (copied > most) {
      err = EFBIG;
      words = "Cannot read \"" + from.string() + "\": it grew past any such file's size";
      break;
    }
    if (!WriteAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
      err = errno;
      words = "Cannot write \"" + target.string() + "\": " + SystemWord(err ? err : EIO);
      break;
    }
  }
  ::close(in);
  // words doubles as the failure flag: the sync runs, and the rename below is reached, only while
  // it is empty.
  if (words.empty() && ::fdatasync(out) != 0) {
    err = errno;
    words = "Cannot write \"" + target.string() + "\": " + SystemWord(err);
  }
  ::close(out);
  if (!words.empty()) {
    ::unlink(scratch.c_str());
    return fail(err, words);
  }
  try {
    RenameOver(scratch, target);
  } catch (const FileError& e) {
    return fail(EPERM, e.what());
  }
  return true;
}

// Returns -1 with why empty for a missing file or folder, and with why filled for a refusal;
// ReadWholeFile tells kMissing from kRefused by that. followLink admits a link as the last name,
// but its target still has to be a plain file.
int TryOpenToRead(const std::filesystem::path& path, std::string& why, bool followLink) {
  why.clear();
  const FolderFd dir(path);
  if (dir.fd < 0) {
    const int err = errno;
    if (err != ENOENT && err != ENOTDIR) why = SystemWord(err);
    errno = err;
    return -1;
  }
  const std::filesystem::path name = path.filename();
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before the kind check below could
  // refuse it.
  const int fd = ::openat(dir.fd, name.c_str(), O_RDONLY | (followLink ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err != ENOENT) why = followLink ? SystemWord(err) : WhyNotOpened(dir.fd, name, err);
    errno = err;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = errno;
    why = err ? SystemWord(err) : WhyNotWritable(fd);
    ::close(fd);
    errno = 0;  // the door's own refusal
    return -1;
  }
  // Opened without waiting; read as a plain file reads.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

ReadOutcome ReadWholeFile(const std::filesystem::path& path, std::size_t most, std::string& bytes, std::string& why) {
  bytes.clear();
  const int fd = TryOpenToRead(path, why);
  if (fd < 0) return why.empty() ? ReadOutcome::kMissing : ReadOutcome::kRefused;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > most) {
    ::close(fd);
    why = "it is larger (" + std::to_string(st.st_size) + " bytes) than any such file (" + std::to_string(most) +
          " bytes at most)";
    return ReadOutcome::kRefused;
  }
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() > most) break;
      // Doubles the buffer, to at least 4096 and at most one byte past the bound; that extra byte
      // reveals a file that is too large. A 10000-byte file grows it to 20000 if most allows, then
      // reads 0 and is cut back to 10000.
      bytes.resize(std::min(most + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
    }
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = SystemWord(errno);
      ::close(fd);
      bytes.clear();
      return ReadOutcome::kRefused;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (done > most) {
    bytes.clear();
    why = "it is larger than any such file (" + std::to_string(most) + " bytes at most)";
    return ReadOutcome::kRefused;
  }
  bytes.resize(done);
  return ReadOutcome::kRead;
}

// Has no size bound, as it never reads past n bytes. A shorter file gives what it has and still
// counts as read.
ReadOutcome ReadFileStart(const std::filesystem::path& path, std::size_t n, std::string& bytes, std::string& why) {
  bytes.clear();
  const int fd = TryOpenToRead(path, why);
  if (fd < 0) return why.empty() ? ReadOutcome::kMissing : ReadOutcome::kRefused;
  bytes.resize(n);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::read(fd, bytes.data() + done, n - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = SystemWord(errno);
      ::close(fd);
      bytes.clear();
      return ReadOutcome::kRefused;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return ReadOutcome::kRead;
}

DoorStream::DoorStream() : std::istream(&buf_) { setstate(std::ios::failbit); }

DoorStream::DoorStream(const std::filesystem::path& path, std::uint64_t most, bool tell, bool followLink)
    : std::istream(&buf_) {
  open(path, most, tell, followLink);
}

DoorStream::~DoorStream() { close(); }

void DoorStream::close() {
  if (buf_.fd >= 0) ::close(buf_.fd);
  buf_.fd = -1;
  buf_.Empty();
}

// The stream can be reused: the old file, refusal text and state flags go first. A missing file
// sets failbit silently, while a refusal also fills refusal_ and shows a box if tell is set.
void DoorStream::open(const std::filesystem::path& path, std::uint64_t most, bool tell, bool followLink) {
  close();
  refusal_.clear();
  clear();
  std::string why;
  int fd = TryOpenToRead(path, why, followLink);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > most) {
    ::close(fd);
    fd = -1;
    why = "it is larger (" + std::to_string(st.st_size) + " bytes) than any such file (" + std::to_string(most) +
          " bytes at most)";
  }
  if (fd < 0) {
    setstate(std::ios::failbit);
    if (!why.empty()) {
      refusal_ = ReadRefusalText(path, why);
      if (tell) ui::MsgBox(refusal_, ui::vbOKOnly + ui::vbExclamation, "File Not Read");
    }
    return;
  }
  buf_.fd = fd;
  buf_.most = most;
  buf_.at = 0;
  buf_.Empty();
}

DoorStream::Buffer::int_type DoorStream::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd < 0) return traits_type::eof();
  // at is the file offset where the block began; with the block used up it moves on by the block's
  // length, as from 0 to 4096 after 4096 bytes.
  at += static_cast<std::uint64_t>(egptr() - eback());
  if (at >= most) return traits_type::eof();
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, most - at));
  ssize_t got;
  do {
    got = ::pread(fd, block, want, static_cast<off_t>(at));
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    setg(block, block, block);
    return traits_type::eof();
  }
  setg(block, block, block + got);
  return traits_type::to_int_type(*gptr());
}

// Turns each origin into an absolute offset for seekpos. With at 4096 and 10 bytes consumed, cur
// counts from 4106; end counts from the file size or most, whichever is smaller.
DoorStream::Buffer::pos_type DoorStream::Buffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                         std::ios_base::openmode mode) {
  if (fd < 0) return pos_type(off_type(-1));
  const std::uint64_t here = at + static_cast<std::uint64_t>(gptr() - eback());
  off_type base = 0;
  if (dir == std::ios_base::cur) base = static_cast<off_type>(here);
  if (dir == std::ios_base::end) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return pos_type(off_type(-1));
    base = static_cast<off_type>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), most));
  }
  return seekpos(pos_type(base + off), mode);
}

// Reads nothing. The emptied block makes underflow start at the new offset, and an offset past the
// end is accepted and shows as end of file on the next read.
DoorStream::Buffer::pos_type DoorStream::Buffer::seekpos(pos_type pos, std::ios_base::openmode) {
  if (fd < 0 || off_type(pos) < 0) return pos_type(off_type(-1));
  at = static_cast<std::uint64_t>(off_type(pos));
  setg(block, block, block);
  return pos;
}

std::string ReadRefusalText(const std::filesystem::path& path, const std::string& why) {
  return "Cannot read \"" + path.string() + "\": " + why + ". It was not read; nothing was changed.";
}

// A missing file and a refused one both give nullopt, but only the refusal shows a message.
std::optional<std::string> ReadFileOrTell(const std::filesystem::path& path, std::size_t most) {
  std::string bytes, why;
  switch (ReadWholeFile(path, most, bytes, why)) {
    case ReadOutcome::kRead:
      return bytes;
    case ReadOutcome::kMissing:
      return std::nullopt;
    case ReadOutcome::kRefused:
      break;
  }
  ui::MsgBox(ReadRefusalText(path, why), ui::vbOKOnly + ui::vbExclamation, "File Not Read");
  return std::nullopt;
}

// Nested locks just raise the count. A second flock through a new descriptor would collide with
// the process's own lock and wait out the full minute.
DataRootLock::DataRootLock(const std::filesystem::path& root) {
  RootLockState& s = RootLock();
  if (s.count > 0) {
    ++s.count;
    return;
  }
  const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileError(detail::Why("Cannot lock the data root", root));
  // Another program holds it only while it posts a game.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if ((err != EWOULDBLOCK && err != EINTR) || std::chrono::steady_clock::now() > giveUp) {
      ::close(fd);
      // The busy case is told in the message itself, so errno is set to 0 to keep detail::Why from
      // adding the system's text.
      errno = err == EWOULDBLOCK ? 0 : err;
      throw FileError(detail::Why(err == EWOULDBLOCK ? "Another copy of the program kept the data root busy for a "
                                                       "minute: nothing was posted. The data root is"
                                                     : "Cannot lock the data root",
                                  root));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  s.fd = fd;
  s.count = 1;
  s.root = root;
}

// The lock is released only when the last nested object goes.
DataRootLock::~DataRootLock() {
  RootLockState& s = RootLock();
  if (s.count == 0 || --s.count > 0) return;
  ::close(s.fd);  // the lock goes with the descriptor
  s.fd = -1;
  s.root.clear();
}


// Makes write opens for files in one folder fail with openErrno; an empty folder name switches the
// faults off. The folder is stored absolute and normalized, since InFaultFolder compares whole
// paths.
void InjectFileFault(const std::filesystem::path& folder, int openErrno, int writeErrno) {
  detail::faultFolder = folder.empty() ? folder : std::filesystem::absolute(folder).lexically_normal();
  detail::openFault = folder.empty() ? 0 : openErrno;
  detail::writeFault = folder.empty() ? 0 : writeErrno;
}

namespace detail {

// Matches the path itself or a file lying directly in the folder, not deeper. A trailing slash is
// cut on both sides first, so "/a/b/" compares as "/a/b".
bool InFaultFolder(const std::filesystem::path& p) {
  if (faultFolder.empty()) return false;
  if (std::filesystem::absolute(p).lexically_normal() == faultFolder) return true;  // a file of its own
  std::filesystem::path folder = std::filesystem::absolute(FolderPart(p)).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  std::filesystem::path fault = faultFolder;
  if (!fault.has_filename()) fault = fault.parent_path();
  return folder == fault;
}

std::string Why(const std::string& what, const std::filesystem::path& p) {
  std::string msg = what + " \"" + p.string() + "\"";
  if (errno) msg += ": " + std::string(std::strerror(errno));
  return msg;
}

int OpenFolder(const std::filesystem::path& folder) {
  return ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// fsync needs a folder opened for reading, hence O_RDONLY in place of O_PATH. It makes renames in
// the folder last through a crash; failures are ignored.
void SyncFolder(std::filesystem::path folder) {
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int OpenAny(const std::filesystem::path& path, int flags, std::string& why, bool* made) {
  why.clear();
  if (made) *made = false;
  // Opening purely to read goes straight to open, with links followed and why left empty; the
  // cause of a failure is in errno. Other flags take the checks of TryOpenToWrite.
  if ((flags & O_ACCMODE) == O_RDONLY && !(flags & (O_CREAT | O_TRUNC | O_APPEND)))
    return ::open(path.c_str(), flags | O_CLOEXEC);
  return TryOpenToWrite(path, flags, why, made);
}

}  // namespace detail

}  // namespace league
