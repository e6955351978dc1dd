// The one way the program opens a file of a league folder or the data root
// for writing. A file is opened relative to its folder's descriptor, never
// through a symbolic link, never waiting on a FIFO, never handed to a child
// program, and checked to be a plain file with one name before a byte is
// written: a hard link's other name (a copy made with links, a backup that
// shares files) would change with it. A file made new is made with an
// exclusive create. The program's scratch names (".tmp~", ".new~") are
// cleared first: a link there is removed unfollowed, a folder, FIFO, socket
// or device refused. Every refusal is a FileError naming the file and why;
// nothing outside changes, nothing waits.
//
// Below the record store (record_file.h) and the folder journal, which both
// stand on it; the platform layer keeps its own opens.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "league/record.h"

namespace league {

// A file-system error (folder missing, file locked, disk full). It ends the
// operation; the dispatcher reports it in a message box.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data root's journal identity, in the data root: random bytes, made
// the first time a posting writes a file of the data root, that every
// record naming such a file carries. A league folder's journal brought in
// from elsewhere cannot show them, so it never writes the data root's files;
// a whole copy of the data root carries the file and still replays them.
inline constexpr char kDataRootIdentityFileName[] = "DataRoot.jnl~id";

// What stands at a name, its last part not followed (dir: the folder's
// descriptor, or AT_FDCWD for a whole path): "" for a plain file, "nothing"
// for none, else "a symbolic link", "a folder", "a FIFO", "a socket" or "a
// device".
std::string WhatIsAt(int dir, const std::filesystem::path& name);
inline constexpr char kNothingThere[] = "nothing";

// Why the open file may not be written ("" when it may): not a plain file,
// or one with another name.
std::string WhyNotWritable(int fd);

// Opens path for writing through the door. flags: O_WRONLY or O_RDWR, with
// O_CREAT (made with O_EXCL when missing), O_EXCL, O_TRUNC (cut only once
// checked) or O_APPEND. made: set when the open made the file. -1 with why
// set ("it is a symbolic link", "it is a FIFO", ...) when refused. mode: a
// file made new gets it.
int TryOpenToWrite(const std::filesystem::path& path, int flags, std::string& why, bool* made = nullptr,
                   mode_t mode = 0644);
// The same; a refusal is a FileError: "Cannot write \"path\": why".
int OpenToWrite(const std::filesystem::path& path, int flags, bool* made = nullptr);

// A scratch name of the program's beside a file it writes: a link there
// (dangling or not) or a plain file left over is removed without being
// followed; a folder, FIFO, socket or device is refused (FileError naming
// it).
void ClearScratch(const std::filesystem::path& scratch);
// ClearScratch, then the scratch file made new (O_EXCL) for writing.
int OpenScratch(const std::filesystem::path& scratch, int access = O_WRONLY);

// The scratch file renamed over target within their folder; a link or a
// hard link at target is replaced, never written through.
void RenameOver(const std::filesystem::path& scratch, const std::filesystem::path& target);

// Writes a whole file of the program's own by way of its scratch
// "<name>.tmp~", put on the disk and renamed over it. FileError on any
// refusal or error (the target untouched then).
void WriteWholeFile(const std::filesystem::path& target, const std::string& bytes);
// Writes a file the user named (a save dialog's choice): where it stands,
// a link followed as the user chose it, but never waiting on a FIFO. False
// when it cannot be opened (opened false) or written.
bool WriteUserFile(const std::filesystem::path& path, const std::string& bytes, bool append, bool* opened = nullptr);
// Makes an empty file where none is; one there is left as it is.
void TouchFile(const std::filesystem::path& path);
// Cuts a file to nothing in place, making it empty where none is.
void EmptyFile(const std::filesystem::path& path);
// Copies a file's bytes to target, replacing it whole through its scratch
// (a link or hard link at target replaced, not written through), in blocks:
// memory stays bounded whatever the source's size. The source is opened as
// the door reads (below); one larger than most bytes is refused unread.
// False, with ec set, when from cannot be read or target may not be
// written; why (when given) then holds the words of the refusal.
inline constexpr std::uint64_t kCopyMostBytes = std::uint64_t{1} << 31;
bool CopyFileTo(const std::filesystem::path& from, const std::filesystem::path& target, std::error_code& ec,
                std::uint64_t most = kCopyMostBytes, std::string* why = nullptr);

// The door's reads. A file of a league folder, the program folder or the
// data root is opened to read relative to its folder, never through a
// symbolic link, never waiting on a FIFO, and only when fstat finds a plain
// file; it is read up to a bound its format allows, never further. -1 with
// why set when refused ("it is a FIFO, not a plain file", ...); errno is
// ENOENT (why empty) when nothing is there.
// followLink: a file the user named (a dialog's choice), whose link is
// followed as the user chose it; the rest holds for it too.
int TryOpenToRead(const std::filesystem::path& path, std::string& why, bool followLink = false);

// A text file's bound where its format gives no other: far above any the
// program writes or reads.
inline constexpr std::size_t kTextFileMostBytes = std::size_t{64} << 20;

enum class ReadOutcome { kRead, kMissing, kRefused };
// The whole file into bytes, at most `most` of them: kMissing when nothing
// is at the name (or its folder is missing), kRefused with why for anything
// else (not a plain file, larger than most, a read error).
ReadOutcome ReadWholeFile(const std::filesystem::path& path, std::size_t most, std::string& bytes, std::string& why);
// A record file's bound where its format gives no closer one.
inline constexpr std::uint64_t kRecordFileMostBytes = std::uint64_t{1} << 30;

// A file read as a stream through the door, a block at a time: opened as
// TryOpenToRead opens it, and no byte past `most` is read. Missing, the
// stream fails without a word; refused (not a plain file, larger than
// most), it fails and the refusal is told in one message (unless tell is
// false: Refusal() holds it then).
class DoorStream : public std::istream {
 public:
  DoorStream();
  explicit DoorStream(const std::filesystem::path& path, std::uint64_t most = kTextFileMostBytes, bool tell = true,
                      bool followLink = false);
  ~DoorStream() override;
  DoorStream(const DoorStream&) = delete;
  DoorStream& operator=(const DoorStream&) = delete;
  void open(const std::filesystem::path& path, std::uint64_t most = kTextFileMostBytes, bool tell = true,
            bool followLink = false);
  bool is_open() const { return buf_.fd >= 0; }
  void close();
  const std::string& Refusal() const { return refusal_; }

 private:
  struct Buffer : std::streambuf {
    int fd = -1;
    std::uint64_t most = 0;
    std::uint64_t at = 0;  // the file's offset of the buffer's start
    char block[1 << 16];
    void Empty() { setg(block, block, block); }
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode mode) override;
  };
  Buffer buf_;
  std::string refusal_;
};

// The first n bytes of the file (fewer when it is shorter), read as above:
// for a file whose format takes no more than its start.
ReadOutcome ReadFileStart(const std::filesystem::path& path, std::size_t n, std::string& bytes, std::string& why);
// The same for the readers of the program: the file's bytes, or nullopt
// when it is missing or refused; a refusal is told in one message naming
// the file and why, and nothing waits.
std::optional<std::string> ReadFileOrTell(const std::filesystem::path& path, std::size_t most = kTextFileMostBytes);
// The words of that message.
std::string ReadRefusalText(const std::filesystem::path& path, const std::string& why);

// The data root's shared files (its record book, its journal identity) are
// read and rewritten under an advisory lock of the data root (flock on the
// folder itself), so programs on two leagues of one data root lose no
// update. Held while one of these lives, counted within the program; a
// FileError when the lock is not had within a minute (another program's
// posting stuck).
class DataRootLock {
 public:
  explicit DataRootLock(const std::filesystem::path& root);
  ~DataRootLock();
  DataRootLock(const DataRootLock&) = delete;
  DataRootLock& operator=(const DataRootLock&) = delete;
};

// For tests of the causes outside the program: every open for writing of a
// file in folder (or of that one file) fails with openErrno (EACCES, EROFS: a file without write
// permission, a read-only disk, as the super-user would not meet them), and
// every write, sync and rename of one with writeErrno (ENOSPC, EIO); 0 for
// none. An empty folder ends it.
void InjectFileFault(const std::filesystem::path& folder, int openErrno, int writeErrno);

namespace detail {

// "what \"path\"" and the system's word for errno, when set.
std::string Why(const std::string& what, const std::filesystem::path& p);

inline long stepsBeforeStop = 0;        // StopAtFileStep: steps left before the one that fails
inline std::uint64_t writeSteps = 0;    // RecordFileWriteSteps
inline std::uint64_t bytesWritten = 0;  // RecordFileBytesWritten
inline std::uint64_t postingsCommitted = 0;  // PostingsCommitted

// InjectFileFault: the folder whose files meet it, and the errors.
inline std::filesystem::path faultFolder;
inline int openFault = 0;
inline int writeFault = 0;
bool InFaultFolder(const std::filesystem::path& p);

// Every write, sync and rename of a record file passes here first.
inline void FileStep(const std::filesystem::path& p) {
  ++writeSteps;
  if (stepsBeforeStop > 0 && --stepsBeforeStop == 0) {
    errno = 0;
    throw FileError(Why("Stopped before writing", p));
  }
  if (writeFault != 0 && InFaultFolder(p)) {
    errno = writeFault;
    throw FileError(Why("Cannot write", p));
  }
}

// Puts the folder's entries on the disk, so a rename in it lasts. Not every
// file system lets a folder be synced; the rename itself stands either way.
void SyncFolder(std::filesystem::path folder);

// A descriptor of a folder for the *at calls (-1 when it cannot be opened).
int OpenFolder(const std::filesystem::path& folder);

// Opens a file to read (flags without write access, never a create), or
// for writing through the door (the refusal's words in errno's stead: a
// FileError's text left in why). made: as for TryOpenToWrite.
int OpenAny(const std::filesystem::path& path, int flags, std::string& why, bool* made = nullptr);

}  // namespace detail

}  // namespace league
