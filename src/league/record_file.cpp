#include "league/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace league {

namespace {
std::string Why(const std::string& what, const std::filesystem::path& p) {
  std::string msg = what + " \"" + p.string() + "\"";
  if (errno) msg += ": " + std::string(std::strerror(errno));
  return msg;
}

long stepsBeforeStop = 0;  // StopAtFileStep: steps left before the one that fails
std::uint64_t writeSteps = 0;  // RecordFileWriteSteps

// Every write, sync and rename of a record file passes here first.
void FileStep(const std::filesystem::path& p) {
  ++writeSteps;
  if (stepsBeforeStop > 0 && --stepsBeforeStop == 0) {
    errno = 0;
    throw FileError(Why("Stopped before writing", p));
  }
}

// fflush then fsync: the stream's bytes reach the disk.
bool SyncStream(std::FILE* f) { return std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0; }

// Puts the folder's entries on the disk, so a rename in it lasts. Not every
// file system lets a folder be synced; the rename itself stands either way.
void SyncFolder(std::filesystem::path folder) {
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Folders whose sync waits for the end of a FolderSyncBatch.
bool batchOpen = false;
std::set<std::filesystem::path>& PendingFolders() {
  static std::set<std::filesystem::path> folders;
  return folders;
}

// Whole-file replacements written to their temporary file and waiting for
// the batch's Finish to be synced and renamed.
struct PendingReplacement {
  std::filesystem::path temp, target;
};
std::vector<PendingReplacement>& PendingReplacements() {
  static std::vector<PendingReplacement> pending;
  return pending;
}
// Off while a save must find its file replaced when it returns.
bool replacementsWait = true;

bool ReplacementWaits() { return batchOpen && replacementsWait; }

// Has the system start writing the file's bytes to the disk, without
// waiting: the sync at the batch's end then finds little left to do.
void StartWriteback(const std::filesystem::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  ::close(fd);
}

void RemoveQuietly(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::remove(p, ec);
}

// Journals marked applied whose mark may not be on the disk yet. Their file
// was synced before the mark, so replaying such a journal after a power cut
// writes the same bytes again; only a later write to the file by another way
// would be undone by it. SettleJournalOf puts the mark on the disk first.
// Files looked for a journal and found without one (ReplayJournal).
std::set<std::filesystem::path>& FilesWithoutJournal() {
  static std::set<std::filesystem::path> files;
  return files;
}

std::set<std::filesystem::path>& UnsettledJournals() {
  static std::set<std::filesystem::path> journals;
  return journals;
}

void SettleJournalOf(const std::filesystem::path& target);

// Renames a temporary file that is on the disk over its target.
void ReplaceWith(const std::filesystem::path& temp, const std::filesystem::path& target) {
  SettleJournalOf(target);
  FileStep(target);
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw FileError("Cannot replace \"" + target.string() + "\": " + ec.message());
  }
  // The rename is atomic without the folder sync, which only makes it last
  // a power cut: a batch syncs each folder once at its end.
  if (batchOpen)
    PendingFolders().insert(target.parent_path());
  else
    SyncFolder(target.parent_path());
}

// A waiting replacement: its temporary file synced, then renamed.
void PutInPlace(const PendingReplacement& r) {
  FileStep(r.temp);
  errno = 0;
  const int fd = ::open(r.temp.c_str(), O_RDWR);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) throw FileError(Why("Cannot write", r.target));
  ReplaceWith(r.temp, r.target);
}

// A second replacement of the same file in a batch has rewritten the same
// temporary file: one rename does for both.
void AddPendingReplacement(const std::filesystem::path& temp, const std::filesystem::path& target) {
  std::erase_if(PendingReplacements(), [&](const PendingReplacement& r) { return r.target == target; });
  PendingReplacements().push_back({temp, target});
}

// A file read or saved again within the batch gets its waiting
// replacement first.
void TakePlaceNow(const std::filesystem::path& target) {
  auto& pending = PendingReplacements();
  auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingReplacement& r) { return r.target == target; });
  if (it == pending.end()) return;
  const PendingReplacement r = *it;
  pending.erase(it);
  PutInPlace(r);
}
}  // namespace

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& o) noexcept : file_(o.file_), path_(std::move(o.path_)), length_(o.length_) {
  o.file_ = nullptr;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  if (this != &o) {
    Close();
    file_ = o.file_;
    path_ = std::move(o.path_);
    length_ = o.length_;
    o.file_ = nullptr;
  }
  return *this;
}

void RecordFile::Open(const std::filesystem::path& path, std::size_t recordLength) {
  Close();
  if (recordLength == 0) throw std::logic_error("record length 0");
  ReplayJournal(path);
  errno = 0;
  file_ = std::fopen(path.c_str(), "r+b");
  if (!file_ && errno == ENOENT) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "w+b");
  }
  if (!file_) throw FileError(Why("Cannot open", path));
  path_ = path;
  length_ = recordLength;
}

void RecordFile::Close() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void RecordFile::Flush() {
  if (file_ && std::fflush(file_) != 0) throw FileError(Why("Cannot write", path_));
}

void RecordFile::Sync() {
  if (file_) FileStep(path_);
  errno = 0;
  if (file_ && !SyncStream(file_)) throw FileError(Why("Cannot write", path_));
}

std::uint64_t RecordFile::Length() const {
  if (!file_) throw std::logic_error("record file not open");
  std::error_code ec;
  std::fflush(file_);
  auto size = std::filesystem::file_size(path_, ec);
  if (ec) throw FileError("Cannot read the length of \"" + path_.string() + "\": " + ec.message());
  return size;
}

long RecordFile::Count(double c) const { return RecordCount(Length(), length_, c); }

std::uint64_t RecordFile::SlotOffset(long n) const {
  if (n < 1) throw std::out_of_range("record number " + std::to_string(n) + " of \"" + path_.string() + "\"");
  return static_cast<std::uint64_t>(n - 1) * length_;
}

void RecordFile::GetBytes(long n, void* buffer, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  const std::uint64_t off = SlotOffset(n);
  // Straight from the file in one call (writes go the same way): no stream
  // buffer to flush or re-position for each record.
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(::fileno(file_), bytes + done, count - done, static_cast<off_t>(off + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(Why("Cannot read", path_));
    if (got == 0) break;  // beyond the end: zeros
    done += static_cast<std::size_t>(got);
  }
  std::memset(bytes + done, 0, count - done);
}

void RecordFile::PutBytes(long n, const void* buffer, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  const std::uint64_t off = SlotOffset(n);
  errno = 0;
  // Past the stream's buffer, straight to the file: the stream may not split
  // the record into several writes. Reads seek first, so none sees stale
  // buffered bytes.
  if (std::fflush(file_) != 0) throw FileError(Why("Cannot write", path_));
  SettleJournalOf(path_);
  FileStep(path_);
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(::fileno(file_), bytes + done, count - done, static_cast<off_t>(off + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw FileError(Why("Cannot write", path_));
    done += static_cast<std::size_t>(put);  // short only when the disk is full: the next write says so
  }
}

long RecordCount(std::uint64_t length, std::size_t recordLength, double c) {
  return static_cast<long>(std::floor(static_cast<double>(length) / static_cast<double>(recordLength) + c));
}

void TruncateFile(const std::filesystem::path& path) {
  ++writeSteps;
  SettleJournalOf(path);
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw FileError(Why("Cannot write", path));
  std::fclose(f);
}

FileRewrite::FileRewrite(const std::filesystem::path& target, std::size_t recordLength)
    : target_(target), temp_(target) {
  if (!PendingReplacements().empty()) TakePlaceNow(target_);
  temp_ += ".tmp~";
  TruncateFile(temp_);
  file_.Open(temp_, recordLength);
}

FileRewrite::~FileRewrite() {
  file_.Close();
  if (!committed_) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
  }
}

void FileRewrite::Commit() {
  if (ReplacementWaits()) {
    file_.Flush();
    file_.Close();
    StartWriteback(temp_);
    AddPendingReplacement(temp_, target_);
    committed_ = true;  // the batch owns the temporary file now
    return;
  }
  file_.Sync();
  file_.Close();
  ReplaceWith(temp_, target_);
  committed_ = true;
}

void WriteTextFileAtomically(const std::filesystem::path& target, const std::string& content) {
  if (!PendingReplacements().empty()) TakePlaceNow(target);
  std::filesystem::path temp = target;
  temp += ".tmp~";
  FileStep(temp);
  errno = 0;
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) throw FileError(Why("Cannot write", temp));
  const bool waits = ReplacementWaits();
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size() &&
                       (waits ? std::fflush(out) == 0 : SyncStream(out));
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    const std::string why = Why("Cannot write", target);
    RemoveQuietly(temp);
    throw FileError(why);
  }
  if (waits) {
    StartWriteback(temp);
    AddPendingReplacement(temp, target);
    return;
  }
  ReplaceWith(temp, target);
}

namespace {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

bool StampOf(const std::filesystem::path& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  return true;
}

struct NotedImage {
  FileStamp stamp;
  std::vector<Byte> image;
};

std::map<std::filesystem::path, NotedImage>& NotedImages() {
  static std::map<std::filesystem::path, NotedImage> images;
  return images;
}

void Note(const std::filesystem::path& path, const std::vector<Byte>& image) {
  FileStamp stamp;
  if (!StampOf(path, stamp) || static_cast<std::uint64_t>(stamp.size) != image.size()) {
    NotedImages().erase(path);
    return;
  }
  NotedImages()[path] = {stamp, image};
}


}  // namespace

// The journal of a save that changes several records in place: beside the
// file, "<name>.jnl~", reused from save to save. Layout: "ZZJ1", the entry
// count (32 bits), the entries (offset 64 bits, length 32 bits, bytes) and
// a checksum (32 bits) of all before it. A journal is complete only with its
// checksum; once applied and on the disk its first four bytes become "DONE".
namespace {

constexpr char kJournalMagic[4] = {'Z', 'Z', 'J', '1'};
constexpr char kJournalDone[4] = {'D', 'O', 'N', 'E'};

struct JournalEntry {
  std::uint64_t offset = 0;
  std::vector<Byte> bytes;
};

std::filesystem::path JournalPath(const std::filesystem::path& target) {
  std::filesystem::path p = target;
  p += ".jnl~";
  return p;
}

std::uint32_t Checksum(const Byte* data, std::size_t n) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < n; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

template <class T>
void PutValue(std::vector<Byte>& out, T v) {
  const auto* b = reinterpret_cast<const Byte*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}

template <class T>
bool TakeValue(const std::vector<Byte>& in, std::size_t& at, T& v) {
  if (in.size() - at < sizeof v) return false;
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return true;
}

std::vector<Byte> JournalImage(const std::vector<JournalEntry>& entries) {
  std::vector<Byte> out(kJournalMagic, kJournalMagic + 4);
  PutValue(out, static_cast<std::uint32_t>(entries.size()));
  for (const JournalEntry& e : entries) {
    PutValue(out, e.offset);
    PutValue(out, static_cast<std::uint32_t>(e.bytes.size()));
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  }
  PutValue(out, Checksum(out.data(), out.size()));
  return out;
}

// The entries of a complete journal not yet applied; false for a journal
// cut short, applied already or not one at all.
bool ParseJournal(const std::vector<Byte>& in, std::vector<JournalEntry>& entries) {
  if (in.size() < 4 || std::memcmp(in.data(), kJournalMagic, 4) != 0) return false;
  std::size_t at = 4;
  std::uint32_t count = 0;
  if (!TakeValue(in, at, count)) return false;
  entries.clear();
  for (std::uint32_t k = 0; k < count; ++k) {
    JournalEntry e;
    std::uint32_t length = 0;
    if (!TakeValue(in, at, e.offset) || !TakeValue(in, at, length) || in.size() - at < length) return false;
    e.bytes.assign(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + length));
    at += length;
    entries.push_back(std::move(e));
  }
  const std::size_t summed = at;
  std::uint32_t sum = 0;
  return TakeValue(in, at, sum) && sum == Checksum(in.data(), summed);
}

class Fd {
 public:
  Fd(const std::filesystem::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags, 0644)) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  bool IsOpen() const { return fd_ >= 0; }
  void WriteAt(const void* data, std::size_t n, std::uint64_t off) {
    FileStep(path_);
    errno = 0;
    const auto* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < n;) {
      const ssize_t put = ::pwrite(fd_, bytes + done, n - done, static_cast<off_t>(off + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw FileError(Why("Cannot write", path_));
      done += static_cast<std::size_t>(put);
    }
  }
  // The bytes reach the disk; the file's times need not.
  void SyncData() {
    FileStep(path_);
    errno = 0;
    if (::fdatasync(fd_) != 0) throw FileError(Why("Cannot write", path_));
  }
  std::vector<Byte> ReadAll() {
    struct stat st {};
    errno = 0;
    if (::fstat(fd_, &st) != 0) throw FileError(Why("Cannot read", path_));
    std::vector<Byte> all(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < all.size()) {
      const ssize_t got = ::pread(fd_, all.data() + done, all.size() - done, static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw FileError(Why("Cannot read", path_));
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    all.resize(done);
    return all;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

void ApplyJournal(const std::filesystem::path& target, const std::vector<JournalEntry>& entries, Fd& journal) {
  Fd file(target, O_RDWR | O_CREAT);
  errno = 0;
  if (!file.IsOpen()) throw FileError(Why("Cannot open", target));
  for (const JournalEntry& e : entries) file.WriteAt(e.bytes.data(), e.bytes.size(), e.offset);
  file.SyncData();
  // The mark is not synced here: a journal replayed once more writes what
  // the file holds already. It is synced before the file is written by
  // another way (SettleJournalOf), or replaced by the next journal.
  journal.WriteAt(kJournalDone, sizeof kJournalDone, 0);
  UnsettledJournals().insert(JournalPath(target));
}

// Writes the entries through the journal: the journal on the disk first,
// then each entry in place, then the journal marked applied. A stop before
// the journal is complete leaves the file as it was; after it, the next
// open of the file finishes the save.
void SaveThroughJournal(const std::filesystem::path& target, const std::vector<JournalEntry>& entries) {
  const std::filesystem::path path = JournalPath(target);
  FilesWithoutJournal().erase(target);
  Fd journal(path, O_RDWR | O_CREAT);
  errno = 0;
  if (!journal.IsOpen()) throw FileError(Why("Cannot write", path));
  const std::vector<Byte> image = JournalImage(entries);
  // Over an applied journal whose mark is not on the disk: until this one
  // is synced, a replay finds the old journal whole (its bytes are in the
  // file already) or a torn one, which is ignored.
  journal.WriteAt(image.data(), image.size(), 0);
  journal.SyncData();
  UnsettledJournals().erase(path);
  ApplyJournal(target, entries, journal);
}

void SettleJournalOf(const std::filesystem::path& target) {
  if (UnsettledJournals().empty()) return;
  const std::filesystem::path path = JournalPath(target);
  if (!UnsettledJournals().contains(path)) return;
  Fd journal(path, O_RDWR);
  if (journal.IsOpen()) journal.SyncData();
  UnsettledJournals().erase(path);
}

}  // namespace

void ReplayJournal(const std::filesystem::path& target) {
  if (!PendingReplacements().empty()) TakePlaceNow(target);
  // Journals are made by this program alone: a file found without one keeps
  // none until a save of this program makes one, so it is looked for once.
  if (FilesWithoutJournal().contains(target)) return;
  const std::filesystem::path path = JournalPath(target);
  if (::access(path.c_str(), F_OK) != 0) {
    FilesWithoutJournal().insert(target);
    return;
  }
  Fd journal(path, O_RDWR);
  if (!journal.IsOpen()) return;
  std::vector<JournalEntry> entries;
  if (!ParseJournal(journal.ReadAll(), entries)) return;
  ApplyJournal(target, entries, journal);
  NotedImages().erase(target);
}

void StopAtFileStep(long n) { stepsBeforeStop = n; }

std::uint64_t RecordFileWriteSteps() { return writeSteps; }

FolderSyncBatch::FolderSyncBatch() : owner_(!batchOpen) { batchOpen = true; }

void FolderSyncBatch::Finish() {
  if (!owner_) return;
  std::vector<PendingReplacement>& pending = PendingReplacements();
  for (std::size_t k = 0; k < pending.size(); ++k) {
    try {
      PutInPlace(pending[k]);
    } catch (...) {
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(k));  // those are in place
      throw;
    }
  }
  pending.clear();
  owner_ = false;
  batchOpen = false;
  for (const std::filesystem::path& folder : PendingFolders()) SyncFolder(folder);
  PendingFolders().clear();
}

FolderSyncBatch::~FolderSyncBatch() {
  if (!owner_) return;
  batchOpen = false;
  // Not finished: the replacements still waiting are dropped, their
  // targets stay as they were.
  for (const PendingReplacement& r : PendingReplacements()) RemoveQuietly(r.temp);
  PendingReplacements().clear();
  for (const std::filesystem::path& folder : PendingFolders()) SyncFolder(folder);
  PendingFolders().clear();
}


void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image) {
  ReplayJournal(path);
  auto it = NotedImages().find(path);
  FileStamp now;
  if (it != NotedImages().end() && it->second.image.size() == image.size() && StampOf(path, now) &&
      now == it->second.stamp) {
    const std::vector<Byte>& before = it->second.image;
    std::vector<JournalEntry> changed;
    for (std::size_t off = 0; off < image.size(); off += recordLength) {
      const std::size_t n = std::min(recordLength, image.size() - off);
      if (std::memcmp(before.data() + off, image.data() + off, n) != 0)
        changed.push_back({off, std::vector<Byte>(image.begin() + static_cast<long>(off),
                                                  image.begin() + static_cast<long>(off + n))});
    }
    if (changed.empty()) return;
    // The changed records on the disk must still be as last seen.
    bool asSeen = true;
    {
      RecordFile file(path, recordLength);
      std::vector<Byte> onDisk;
      for (const JournalEntry& e : changed) {
        onDisk.resize(e.bytes.size());
        file.GetBytes(static_cast<long>(e.offset / recordLength) + 1, onDisk.data(), onDisk.size());
        if (std::memcmp(onDisk.data(), before.data() + e.offset, onDisk.size()) != 0) asSeen = false;
      }
      if (asSeen && changed.size() == 1) {
        const JournalEntry& e = changed.front();
        file.PutBytes(static_cast<long>(e.offset / recordLength) + 1, e.bytes.data(), e.bytes.size());
      }
    }
    if (asSeen) {
      if (changed.size() > 1) SaveThroughJournal(path, changed);
      Note(path, image);
      return;
    }
  }
  {
    // Read again within the batch (and noted below): replaced at once.
    const bool waited = replacementsWait;
    replacementsWait = false;
    try {
      FileRewrite rewrite(path, recordLength);
      if (!image.empty()) rewrite.File().PutBytes(1, image.data(), image.size());
      rewrite.Commit();
    } catch (...) {
      replacementsWait = waited;
      throw;
    }
    replacementsWait = waited;
  }
  Note(path, image);
}

void NoteWholeImage(const std::filesystem::path& path, const std::vector<Byte>& image) { Note(path, image); }

void ForgetWholeImages() {
  NotedImages().clear();
  FilesWithoutJournal().clear();
}

}  // namespace league
