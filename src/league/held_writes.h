// The record layer's own pieces that the store (record_file.cpp) and the
// folder journal (folder_journal.cpp) share: file descriptors, the writes a
// batch holds and the files it saves whole. Below both, over the file door
// (file_door.h): the store calls the journal, the journal calls these and
// the door alone, never the store. Not for other modules.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "league/file_door.h"
#include "league/record.h"

namespace league {
class FolderRenames;
}  // namespace league

namespace league::detail {

// Removes a file (a batch's file kept open is closed first), its folder's
// listing told.
void RemoveQuietly(const std::filesystem::path& p);

// Opens a file (one for writing through the door: why says a refusal),
// noting in its folder's listing a file the open made (and in made, when
// given).
int OpenFile(const std::filesystem::path& path, int flags, std::string& why, bool* made = nullptr);

// A descriptor of the file that a batch keeps open, or -1.
int ParkedFd(const std::filesystem::path& p);

// Within a batch a record file closed stays open for the next open of the
// same file (a posting opens a dozen files again and again), kept here by
// its spelling; all are closed at the batch's end, and one whose name is
// replaced or removed before.
std::unordered_multimap<std::string, std::FILE*>& Parked();
// The file kept open for p, taken out of the kept ones (null: none).
std::FILE* TakeParked(const std::filesystem::path& p);
void CloseParked(const std::filesystem::path& p);
void CloseAllParked();

class Fd {
 public:
  Fd(const std::filesystem::path& path, int flags, bool* made = nullptr)
      : path_(path), fd_(OpenFile(path, flags, refusal_, made)) {}
  // A record file the batch keeps open, when there is one.
  Fd(const std::filesystem::path& path, int flags, bool parkedFirst)
      : path_(path), fd_(parkedFirst ? ParkedFd(path) : -1) {
    borrowed_ = fd_ >= 0;
    if (!borrowed_) fd_ = OpenFile(path, flags, refusal_);
  }
  ~Fd() {
    if (fd_ >= 0 && !borrowed_) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  bool IsOpen() const { return fd_ >= 0; }
  int Native() const { return fd_; }
  // Why the door refused the open ("" when it did not).
  const std::string& Refusal() const { return refusal_; }
  // The FileError of an open that failed: the door's refusal, else errno's.
  [[noreturn]] void Fail(const std::string& what) const {
    if (refusal_.empty()) throw FileError(Why(what, path_));
    throw FileError(what + " \"" + path_.string() + "\": " + refusal_);
  }
  void WriteAt(const void* data, std::size_t n, std::uint64_t off) {
    FileStep(path_);
    errno = 0;
    const auto* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < n;) {
      const ssize_t put = ::pwrite(fd_, bytes + done, n - done, static_cast<off_t>(off + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw FileError(Why("Cannot write", path_));
      done += static_cast<std::size_t>(put);
      bytesWritten += static_cast<std::uint64_t>(put);
    }
  }
  // The parts one after the other from off, in as few calls as the system
  // takes.
  void WriteAt(std::vector<iovec> parts, std::uint64_t off) {
    FileStep(path_);
    errno = 0;
    std::size_t first = 0;
    while (first < parts.size()) {
      const int count = static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX));
      const ssize_t put = ::pwritev(fd_, parts.data() + first, count, static_cast<off_t>(off));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw FileError(Why("Cannot write", path_));
      off += static_cast<std::uint64_t>(put);
      bytesWritten += static_cast<std::uint64_t>(put);
      for (auto left = static_cast<std::size_t>(put); left > 0;) {
        iovec& part = parts[first];
        const std::size_t taken = std::min(left, part.iov_len);
        part.iov_base = static_cast<Byte*>(part.iov_base) + taken;
        part.iov_len -= taken;
        left -= taken;
        if (part.iov_len == 0) ++first;
      }
      while (first < parts.size() && parts[first].iov_len == 0) ++first;
    }
  }
  std::uint64_t Size() {
    struct stat st {};
    errno = 0;
    if (::fstat(fd_, &st) != 0) throw FileError(Why("Cannot read", path_));
    return static_cast<std::uint64_t>(st.st_size);
  }
  void Resize(std::uint64_t size) {
    FileStep(path_);
    errno = 0;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) throw FileError(Why("Cannot write", path_));
  }
  // Every file of the file system this one lies on reaches the disk.
  void SyncFileSystem() {
    FileStep(path_);
    errno = 0;
    if (::syncfs(fd_) != 0) throw FileError(Why("Cannot write", path_));
  }
  // The bytes reach the disk; the file's times need not.
  void SyncData() {
    FileStep(path_);
    errno = 0;
    if (::fdatasync(fd_) != 0) throw FileError(Why("Cannot write", path_));
  }
  // Reads up to n bytes at off; returns how many there were.
  std::size_t ReadAt(Byte* out, std::size_t n, std::uint64_t off) {
    std::size_t done = 0;
    while (done < n) {
      const ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(off + done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw FileError(Why("Cannot read", path_));
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }
  std::vector<Byte> ReadAll() {
    std::vector<Byte> all(static_cast<std::size_t>(Size()));
    all.resize(ReadAt(all.data(), all.size(), 0));
    return all;
  }

 private:
  std::filesystem::path path_;
  std::string refusal_;
  int fd_ = -1;
  bool borrowed_ = false;
};

// The folder a file lies in ("." for a bare name), kept by its spelling.
const std::filesystem::path& FolderOf(const std::filesystem::path& file);
// Program reset: the folders kept are worked out again.
void ForgetFoldersOfFiles();

template <class T>
void PutValue(std::vector<Byte>& out, T v) {
  const auto* b = reinterpret_cast<const Byte*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}

template <class T>
bool TakeValue(const std::vector<Byte>& in, std::size_t& at, T& v) {
  if (in.size() < at || in.size() - at < sizeof v) return false;
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return true;
}

// ---------------------------------------------------------------------------
// Writes held by a batch. While a FolderSyncBatch lives, the in-place writes
// of record files wait here; reads of those files see them. Finish puts them
// all through one journal.

constexpr std::uint64_t kNoFloor = std::numeric_limits<std::uint64_t>::max();

struct HeldFile {
  std::map<std::uint64_t, std::vector<Byte>> writes;  // by offset, none overlapping
  std::uint64_t diskLength = 0;                       // of the file when first held
  std::uint64_t floor = kNoFloor;                     // disk bytes from here on read as zeros
  std::uint64_t length = 0;                           // of the file once the writes are in
  std::uint64_t lastStep = 0;                         // the write step of the last write held
  // Writes grown into the span of the nearby writes after them, the file's
  // bytes between (JoinNearbyWrites), made in place as one write: their own
  // length. The journal takes the writes as held, so unchanged bytes
  // between them are not in it.
  std::map<std::uint64_t, std::size_t> grown;
  // Writes whose bytes outside these parts ([from, to) within the write) are
  // the file's own (RecordFile::PutChangedBytes): the journal takes the
  // parts alone. Dropped as soon as anything else touches the write.
  std::map<std::uint64_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> parts;

  void DropParts(std::map<std::uint64_t, std::vector<Byte>>::iterator from,
                 std::map<std::uint64_t, std::vector<Byte>>::iterator to);
  // Adds the parts, shifted by at, to the sorted parts into: overlapping or
  // touching ones become one.
  static void JoinParts(std::vector<std::pair<std::uint32_t, std::uint32_t>>& into,
                        const std::vector<std::pair<std::uint32_t, std::uint32_t>>& added, std::uint32_t at);
  // changed: the only parts of the write that differ from the bytes reads
  // see now (in order, none overlapping).
  void Write(std::uint64_t off, const Byte* bytes, std::size_t n,
             std::vector<std::pair<std::uint32_t, std::uint32_t>>* changed = nullptr);
  void Resize(std::uint64_t size);

  // The writes as the journal takes them (offset, bytes, count): of a write
  // with parts, the parts alone.
  template <class F>
  void ForEachJournalWrite(F&& write) const {
    auto part = parts.begin();
    auto span = grown.begin();
    for (const auto& [off, bytes] : writes) {
      std::size_t own = bytes.size();
      if (span != grown.end() && span->first == off) own = (span++)->second;
      if (part == parts.end() || part->first != off) {
        write(off, bytes.data(), own);
        continue;
      }
      for (const auto& [from, to] : part->second) write(off + from, bytes.data() + from, std::size_t{to - from});
      ++part;
    }
  }

  // Over count bytes at off read from the disk (zeros past its end).
  void Overlay(std::uint64_t off, Byte* out, std::size_t count) const;
};

// A path's spelling with each run of separators made one: two paths compare
// equal exactly when these are equal, so it keys hashed look-ups that
// must find what a map of paths finds. scratch holds a respelling.
const std::string& PathKey(const std::filesystem::path& p, std::string& scratch);

// Set true to check every look-up of a held file against the map itself.
constexpr bool kCheckHeldIndex = false;

// The files whose writes a batch holds, in path order (the order they go
// to the journal and in place), found by their key: a posting looks one up
// on every record it writes, and comparing paths costs more than hashing.
class HeldFiles {
 public:
  using Map = std::map<std::filesystem::path, HeldFile>;

  HeldFile* Find(const std::filesystem::path& p) {
    if (files_.empty()) return nullptr;
    std::string scratch;
    auto it = index_.find(PathKey(p, scratch));
    HeldFile* found = it == index_.end() ? nullptr : &it->second->second;
    if constexpr (kCheckHeldIndex) {
      auto at = files_.find(p);
      if ((at == files_.end() ? nullptr : &at->second) != found) std::abort();
    }
    return found;
  }
  // The file's entry, made when missing (fresh).
  HeldFile& Get(const std::filesystem::path& p, bool& fresh) {
    std::string scratch;
    const std::string& key = PathKey(p, scratch);
    auto it = index_.find(key);
    fresh = it == index_.end();
    if (fresh) it = index_.emplace(key, files_.try_emplace(p).first).first;
    if constexpr (kCheckHeldIndex)
      if (files_.find(p) != it->second || files_.size() != index_.size()) std::abort();
    return it->second->second;
  }
  void erase(const std::filesystem::path& p) {
    if (files_.empty()) return;
    std::string scratch;
    auto it = index_.find(PathKey(p, scratch));
    if (it != index_.end()) {
      files_.erase(it->second);
      index_.erase(it);
    }
    if constexpr (kCheckHeldIndex)
      if (files_.contains(p) || files_.size() != index_.size()) std::abort();
  }
  void clear() {
    files_.clear();
    index_.clear();
  }
  bool empty() const { return files_.empty(); }
  std::size_t size() const { return files_.size(); }
  Map::iterator begin() { return files_.begin(); }
  Map::iterator end() { return files_.end(); }

 private:
  Map files_;
  std::unordered_map<std::string, Map::iterator> index_;
};

HeldFiles& Held();
HeldFile* HeldOf(const std::filesystem::path& p);

// A file saved whole within a batch, large enough to be written once: its
// bytes go at once to its own new file, which the batch's journal record
// names and which is renamed into place after it.
struct WholeFile {
  std::filesystem::path target;
  std::uint64_t length = 0;
  std::uint32_t sum = 0;
  bool crc = true;  // sum is a CRC-32C ("ZZP3"), else a WideChecksum ("ZZP2")
  int fd = -1;      // the new file, kept open until it is synced
  std::string key;  // PathKey of target: every open looks the batch's files up
  // The new file's sync (0 or the error number) and its folder's, run
  // beside the batch.
  std::future<int> synced, folderSynced;
};
std::vector<WholeFile>& WholeFiles();

// The new file a file saved whole is written to first: "<name>.new~".
std::filesystem::path NewFileOf(const std::filesystem::path& target);

constexpr std::uint64_t kSizeUnknown = std::numeric_limits<std::uint64_t>::max();

// Writes one file's part of a posting in place (not synced). size: the
// file's length on the disk, known to a batch that held its writes (nothing
// else writes the file meanwhile); a replay asks the file.
void ApplyInPlace(const std::filesystem::path& path, const HeldFile& file, std::uint64_t size = kSizeUnknown);

// A file saved whole takes its place: its new file renamed over it. With
// renames, a rename within their folder through its descriptor dir, put in
// their listing change rather than one of its own.
void RenameNewFile(const std::filesystem::path& target, int dir = AT_FDCWD, league::FolderRenames* renames = nullptr);

}  // namespace league::detail
