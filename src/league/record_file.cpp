#include "league/record_file.h"
#include "league/record_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "league/checksum.h"
#include "league/file_door.h"
#include "league/folder_journal.h"
#include "league/folder_listing.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/held_writes.h"

namespace league {

using namespace detail;


namespace {

// fflush then fsync: the stream's bytes reach the disk.
bool SyncStream(std::FILE* f) { return std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0; }

// Folders whose sync waits for the end of a FolderSyncBatch.
bool batchOpen = false;
// The open batch is a group of postings (FolderSyncBatch::Group).
bool groupOpen = false;
// A batch joined into the group was left without its Finish.
bool groupSpoiled = false;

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

// Has the system start writing the file's bytes to the disk, without
// waiting: the sync at the batch's end then finds little left to do.
void StartWriteback(const std::filesystem::path& p) {
  std::string why;
  const int fd = TryOpenToRead(p, why);
  if (fd < 0) return;
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  ::close(fd);
}

// Nothing is written in a league folder another program holds.
void RefuseUnlessWritable(const std::filesystem::path& p) {
  if (AnyLeagueInUse()) RefuseWritingInUse(FolderOf(p));
}

// A held write changes what reads see, as a direct write does: it counts as
// a write step for readers that keep what they read (RecordFileWriteSteps).
HeldFile& Hold(const std::filesystem::path& p, std::uint64_t diskLength) {
  RefuseUnlessWritable(p);
  ++writeSteps;
  bool fresh = false;
  HeldFile& file = Held().Get(p, fresh);
  if (fresh) file.diskLength = file.length = diskLength;
  file.lastStep = writeSteps;
  return file;
}

// Hold(p, its length now) for an open record file, looked up once when the
// file already has held writes (a posting writes it record after record).
HeldFile& HoldOpen(const std::filesystem::path& p, const RecordFile& file) {
  if (HeldFile* held = HeldOf(p)) {
    held->lastStep = ++writeSteps;
    return *held;
  }
  return Hold(p, file.Length());
}

// The whole image noted of a file (SaveWholeImage), forgotten when the
// writes it was noted with are dropped.
void ForgetNote(const std::filesystem::path& path);

// The data root's lock, taken by a batch when it first opens a file of the
// data root (its record book) and held until the batch ends: the book is
// read and rewritten with no other program's posting between.
std::optional<DataRootLock>& BatchRootLock() {
  static std::optional<DataRootLock> lock;
  return lock;
}

bool InDataRoot(const std::filesystem::path& folder) {
  std::filesystem::path root = ToPath(Program().DataRoot);
  if (root.empty()) return false;
  auto normal = [](const std::filesystem::path& p) {
    std::filesystem::path n = std::filesystem::absolute(p).lexically_normal();
    if (!n.has_filename() && n.has_parent_path()) n = n.parent_path();
    return n;
  };
  return normal(folder) == normal(root);
}

void LockDataRootFor(const std::filesystem::path& file) {
  if (BatchRootLock() || !InDataRoot(FolderOf(file))) return;
  BatchRootLock().emplace(ToPath(Program().DataRoot));
}

// Files a batch created empty on opening them: a batch dropped removes them.
std::set<std::filesystem::path>& CreatedInBatch() {
  static std::set<std::filesystem::path> files;
  return files;
}

std::uint32_t Checksum(const Byte* data, std::size_t n) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < n; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

// The batch's file saved whole as target, or null. Found by key: a group
// holds dozens, and comparing paths costs more than comparing their keys.
WholeFile* WholeFileOf(const std::filesystem::path& target) {
  if (WholeFiles().empty()) return nullptr;
  std::string scratch;
  const std::string& key = PathKey(target, scratch);
  for (WholeFile& file : WholeFiles())
    if (file.key == key) return &file;
  return nullptr;
}
// Saved whole at this size or more, a file is not copied into the journal.
// Carried in it, a game's film would reach the disk twice (in the record,
// then in place, synced again when the journal is settled): that costs more
// than the data sync and folder sync its own new file takes.
constexpr std::size_t kOwnFileAt = 64u << 10;

// Held writes of a file closer than this are made as one write of their
// span, the bytes between as the file has them: a record book's changed
// records, a few hundred bytes apart, go in one system call. Only in place:
// the journal takes the writes themselves.
constexpr std::uint64_t kJoinGap = 4096;

void JoinNearbyWrites(const std::filesystem::path& path, HeldFile& file) {
  auto& writes = file.writes;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;  // [from, to) of each group
  bool joins = false;
  for (const auto& [off, bytes] : writes) {
    const std::uint64_t end = off + bytes.size();
    if (!spans.empty() && off - spans.back().second <= kJoinGap) {
      spans.back().second = end;
      joins = true;
    } else {
      spans.emplace_back(off, end);
    }
  }
  if (!joins) return;
  Fd in(path, O_RDONLY, true);
  if (!in.IsOpen()) return;  // made in the batch and gone since: written as they are
  // Each span grows from its first write, in place: the writes after it are
  // appended, and the bytes between them taken from the file as read (zeros
  // past its end and from a cut on), so no byte is cleared or copied twice.
  // The writes after it stay as they are, for the journal.
  static std::vector<Byte> disk;  // kept from posting to posting
  auto write = writes.begin();
  for (const auto& [from, to] : spans) {
    std::vector<Byte>& span = write->second;
    ++write;
    if (span.size() == to - from) continue;
    file.grown.emplace(from, span.size());
    span.reserve(static_cast<std::size_t>(to - from));
    // The file's bytes of the span that are read as the file has them.
    std::uint64_t diskEnd = from;
    if (from < file.diskLength) {
      if (disk.size() < to - from) disk.resize(static_cast<std::size_t>(to - from));
      diskEnd = from + in.ReadAt(disk.data(), static_cast<std::size_t>(to - from), from);
    }
    diskEnd = std::min(diskEnd, file.floor);
    for (; write != writes.end() && write->first < to; ++write) {
      const std::uint64_t gap = from + span.size();
      if (gap < diskEnd) {
        const Byte* read = disk.data() + (gap - from);
        span.insert(span.end(), read, read + (std::min(write->first, diskEnd) - gap));
      }
      span.resize(static_cast<std::size_t>(write->first - from));  // zeros where the file has no bytes
      span.insert(span.end(), write->second.begin(), write->second.end());
    }
  }
}

// A group's new files taking their names, in turn: those of the folder of
// the first through one descriptor of that folder, its listing checked and
// stamped once for them all; any other alone.
void RenameNewFiles(const std::vector<WholeFile>& files, FolderJournal& journal) {
  if (files.empty()) return;
  const std::filesystem::path folder = files.front().target.parent_path();
  const Fd dir(folder.empty() ? std::filesystem::path(".") : folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
  FolderRenames renames(folder);
  for (const WholeFile& file : files) {
    if (dir.IsOpen() && file.target.parent_path().native() == folder.native())
      RenameNewFile(file.target, dir.Native(), &renames);
    else
      RenameNewFile(file.target);
    journal.renamed.insert(file.target);
  }
}

// A thread of its own for syncs a batch need not wait for at once: it takes
// them in turn, and one started lives until the program ends.
class SyncThread {
 public:
  std::future<int> Start(std::function<int()> job) {
    std::packaged_task<int()> task(std::move(job));
    std::future<int> done = task.get_future();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
      jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return done;
  }
  ~SyncThread() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    for (;;) {
      std::packaged_task<int()> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, every job done
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<int()>> jobs_;
  bool stop_ = false;
  std::thread thread_;
};

SyncThread& DataSyncs() {
  static SyncThread syncs;
  return syncs;
}
SyncThread& FolderSyncs() {
  static SyncThread syncs;
  return syncs;
}

// Starts a job into synced; without a thread to be had it is left unstarted.
void StartSync(std::future<int>& synced, SyncThread& thread, std::function<int()> job) {
  try {
    synced = thread.Start(std::move(job));
  } catch (const std::system_error&) {
  }
}

// All size bytes to the new file from its start; false on an error (errno).
bool WriteAllAt(int fd, const Byte* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t put = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
    bytesWritten += static_cast<std::uint64_t>(put);
  }
  return true;
}

// Within a batch: the file's bytes to its new file at once, the system
// starting to write them to the disk meanwhile.
void WriteNewFile(const std::filesystem::path& target, const Byte* data, std::size_t size) {
  RefuseUnlessWritable(target);
  const std::filesystem::path temp = NewFileOf(target);
  FileStep(temp);
  FolderEntryChange made(temp);
  // A link there goes unfollowed; a FIFO or a folder is refused by name.
  const int fd = OpenScratch(temp);
  made.Done(true);
  WholeFiles().push_back({target, size, 0, true, fd, {}, {}, {}});  // the batch drops it from here
  WholeFile& file = WholeFiles().back();
  std::string scratch;
  file.key = PathKey(target, scratch);
  if (groupOpen) {
    // A group puts all its new files on the disk at its end, with one sync.
    // The sum first, while the bytes just made are still near: the write
    // pushes them out.
    file.sum = Crc32c(data, size);
    errno = 0;
    if (!WriteAllAt(fd, data, size)) throw FileError(Why("Cannot write", temp));
    return;
  }
  // The disk takes the new name, then the bytes, each on a thread of its
  // own, while the batch works out the rest: the wait at its end is for
  // what is still on the way, not for all of it. A sync left unstarted is
  // done at the batch's end instead.
  StartSync(file.folderSynced, FolderSyncs(), [folder = FolderOf(target)] {
    SyncFolder(folder);
    return 0;
  });
  errno = 0;
  if (!WriteAllAt(fd, data, size)) throw FileError(Why("Cannot write", temp));
  // The thread has a descriptor of its own: dropping the file never pulls
  // one from under it.
  const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own >= 0) {
    StartSync(file.synced, DataSyncs(), [own] {
      const int err = ::fdatasync(own) == 0 ? 0 : errno;
      ::close(own);
      return err;
    });
    if (!file.synced.valid()) ::close(own);
  }
  // Worked out while the disk takes the bytes.
  file.sum = Crc32c(data, size);
}

void CloseNewFile(WholeFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
}

// A file saved whole in the batch and then replaced, cut or dropped: its new
// file goes.
void DropWholeFile(const std::filesystem::path& target) {
  if (WholeFiles().empty()) return;
  std::string scratch;
  const std::string& key = PathKey(target, scratch);
  std::erase_if(WholeFiles(), [&](WholeFile& file) {
    if (file.key != key) return false;
    CloseNewFile(file);
    RemoveQuietly(NewFileOf(target));
    return true;
  });
}

// A file saved whole in the batch and opened again in it: its bytes become
// the file's held writes, which reads see.
void HoldWholeFile(const std::filesystem::path& target) {
  if (WholeFileOf(target) == nullptr) return;
  Fd in(NewFileOf(target), O_RDONLY);
  errno = 0;
  if (!in.IsOpen()) throw FileError(Why("Cannot read", NewFileOf(target)));
  const std::vector<Byte> bytes = in.ReadAll();
  DropWholeFile(target);
  std::error_code ec;
  const std::uintmax_t length = std::filesystem::file_size(target, ec);
  HeldFile& file = Hold(target, ec ? 0 : length);
  file.Resize(0);
  file.Write(0, bytes.data(), bytes.size());
}

// Puts the batch's held writes through the journal of the folder most of
// them belong to: the record on the disk, then each write in place. The data
// root counts only when no other folder has a file in the batch: a league
// folder's journal names the data root's own files, while the data root's
// would name the league's as files of a sub-folder, which no replay takes.
void CommitHeldWrites() {
  std::map<std::filesystem::path, int> perFolder;
  for (const auto& entry : Held()) ++perFolder[FolderOf(entry.first)];
  for (const WholeFile& file : WholeFiles()) ++perFolder[FolderOf(file.target)];
  std::filesystem::path root = ToPath(Program().DataRoot).lexically_normal();
  if (!root.has_filename()) root = root.parent_path();
  auto weight = [&](const auto& entry) { return std::make_pair(entry.first.lexically_normal() != root, entry.second); };
  const std::filesystem::path folder =
      std::max_element(perFolder.begin(), perFolder.end(), [&](const auto& a, const auto& b) { return weight(a) < weight(b); })
          ->first;
  FolderJournal& journal = JournalOfFolder(folder);
  // A replay writes only plain files (never through a link): a posting
  // naming anything else stops here, before its record stands.
  // Nor through a hard link: its other name would change too.
  auto refuseUnlessPlain = [](const std::filesystem::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return;
    errno = 0;
    if (!S_ISREG(st.st_mode))
      throw FileError(Why("Nothing was posted: not a plain file (a symbolic link, a folder or a special file)", p));
    if (st.st_nlink > 1)
      throw FileError(Why("Nothing was posted: the file has another name (a hard link to a file elsewhere), which "
                          "writing it would change too:",
                          p));
  };
  for (const auto& entry : Held()) refuseUnlessPlain(entry.first);
  for (const WholeFile& file : WholeFiles()) refuseUnlessPlain(file.target);
  for (auto& [p, file] : Held()) JoinNearbyWrites(p, file);
  // Files saved whole are on the disk, names and all, before the record
  // that names them.
  std::set<std::filesystem::path> newIn;
  // A group's new files, dozens of them: one sync of each file system they
  // lie on puts them all on the disk, names and all.
  std::set<dev_t> fileSystemsSynced;
  for (WholeFile& file : WholeFiles()) {
    FileStep(NewFileOf(file.target));
    int err = 0;
    struct stat st {};
    if (file.synced.valid()) {
      err = file.synced.get();
    } else if (groupOpen && ::fstat(file.fd, &st) == 0) {
      if (fileSystemsSynced.insert(st.st_dev).second && ::syncfs(file.fd) != 0) err = errno;
      CloseNewFile(file);
      errno = err;
      if (err != 0) throw FileError(Why("Cannot write", NewFileOf(file.target)));
      continue;
    } else if (::fdatasync(file.fd) != 0) {
      err = errno;
    }
    if (file.folderSynced.valid())
      file.folderSynced.wait();
    else
      newIn.insert(FolderOf(file.target));
    errno = err;  // a wait may leave errno changed
    if (err != 0) throw FileError(Why("Cannot write", NewFileOf(file.target)));
    CloseNewFile(file);
  }
  for (const std::filesystem::path& f : newIn) SyncFolder(f);
  AppendPosting(folder, journal);
  // The record stands for the new files now: a batch stopped below leaves
  // them for the replay.
  const std::vector<WholeFile> renames = std::move(WholeFiles());
  WholeFiles().clear();
  for (const auto& [p, file] : Held()) {
    journal.written.insert(p);
    ApplyInPlace(p, file, file.diskLength);
  }
  RenameNewFiles(renames, journal);
  journal.applied = true;
  Held().clear();
  SettleWhenLarge(folder, journal);
}

// ---------------------------------------------------------------------------

// Renames a temporary file that is on the disk over its target.
void ReplaceWith(const std::filesystem::path& temp, const std::filesystem::path& target) {
  RefuseUnlessWritable(target);
  SettleJournalOf(target);
  FileStep(target);
  CloseParked(target);
  FolderEntryChange renamed(temp, target);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // The error of the rename itself, read before anything else is called.
    const int err = errno;
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    const std::string what = WhatIsAt(AT_FDCWD, target);
    errno = 0;
    throw FileError("Cannot replace \"" + target.string() + "\": " +
                    (what == "a folder" ? "it is a folder, not a plain file" : std::string(std::strerror(err))));
  }
  renamed.Done(true);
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
  std::string why;
  const int fd = TryOpenToRead(r.temp, why);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    errno = why.empty() ? err : 0;
    throw FileError(Why("Cannot write", r.target) + (why.empty() ? "" : ": " + why));
  }
  ReplaceWith(r.temp, r.target);
}

// A second replacement of the same file in a batch has rewritten the same
// temporary file: one rename does for both. The replacement also stands for
// every write of the file the batch holds.
void AddPendingReplacement(const std::filesystem::path& temp, const std::filesystem::path& target) {
  std::erase_if(PendingReplacements(), [&](const PendingReplacement& r) { return r.target == target; });
  PendingReplacements().push_back({temp, target});
  Held().erase(target);
  DropWholeFile(target);
  ForgetNote(target);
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

RecordFile::RecordFile(RecordFile&& o) noexcept
    : refusal_(std::move(o.refusal_)), file_(o.file_), path_(std::move(o.path_)), length_(o.length_), direct_(o.direct_) {
  o.file_ = nullptr;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  if (this != &o) {
    Close();
    file_ = o.file_;
    refusal_ = std::move(o.refusal_);
    path_ = std::move(o.path_);
    length_ = o.length_;
    direct_ = o.direct_;
    o.file_ = nullptr;
  }
  return *this;
}

void RecordFile::Open(const std::filesystem::path& path, std::size_t recordLength) {
  Close();
  if (recordLength == 0) throw std::logic_error("record length 0");
  ReplayJournal(path);
  errno = 0;
  refusal_.clear();
  file_ = TakeParked(path);
  if (!file_) {
    // A league another program holds: a missing file reads as empty and is
    // not made there (its writes are refused as any other).
    const bool lookOnly = AnyLeagueInUse() && !LeagueWriteRefusal(FolderOf(path)).empty();
    // Through the door: a missing file made new, never through a link.
    FolderEntryChange change(path);
    std::string why;
    bool made = false;
    int fd = TryOpenToWrite(path, lookOnly ? O_RDWR : O_RDWR | O_CREAT, why, &made);
    if (fd < 0 && lookOnly && (errno == EROFS || errno == EACCES || errno == EPERM)) {
      // Open to look at only on a disk, or in files, that cannot be
      // written: read through the door; its writes are refused anyway.
      std::string readWhy;
      fd = TryOpenToRead(path, readWhy, true);
      if (fd < 0 && !readWhy.empty()) {
        errno = 0;
        throw FileError("Cannot open \"" + path.string() + "\": " + readWhy);
      }
      if (fd >= 0) refusal_ = LeagueWriteRefusal(FolderOf(path));
    }
    if (fd < 0 && errno == ENOENT && lookOnly) {
      errno = 0;
      file_ = std::tmpfile();
      if (!file_) throw FileError(Why("Cannot open", path));
      path_ = path;
      length_ = recordLength;
      direct_ = false;
      return;
    }
    if (fd >= 0 && made) {
      change.Done(true);
      if (batchOpen) CreatedInBatch().insert(path);
    }
    if (fd < 0 && (errno == 0 || errno == ELOOP)) {
      // The door's own refusal (a link, a hard link): read as it stands,
      // every write of it refused with the door's words.
      std::string readWhy;
      fd = TryOpenToRead(path, readWhy, true);
      if (fd < 0) {
        errno = 0;
        throw FileError("Cannot open \"" + path.string() + "\": " + why);
      }
      refusal_ = "Cannot write \"" + path.string() + "\": " + why + ". Nothing was written to it.";
    }
    if (fd < 0) {
      errno = errno ? errno : EIO;
      throw FileError(Why("Cannot open", path));
    }
    file_ = ::fdopen(fd, refusal_.empty() ? "r+b" : "rb");
    if (!file_) {
      ::close(fd);
      throw FileError(Why("Cannot open", path));
    }
  }
  path_ = path;
  length_ = recordLength;
  direct_ = false;
}

void RecordFile::Close() {
  if (!file_) return;
  if (batchOpen && !direct_ && refusal_.empty())
    Parked().emplace(path_.native(), file_);
  else
    std::fclose(file_);
  file_ = nullptr;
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
  if (const HeldFile* held = HeldOf(path_)) return held->length;
  std::fflush(file_);
  struct stat st {};
  errno = 0;
  if (::fstat(::fileno(file_), &st) != 0) throw FileError(Why("Cannot read the length of", path_));
  return static_cast<std::uint64_t>(st.st_size);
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
  if (const HeldFile* held = direct_ ? nullptr : HeldOf(path_)) held->Overlay(off, reinterpret_cast<Byte*>(bytes), count);
}

void RecordFile::PutBytes(long n, const void* buffer, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  PutAt(SlotOffset(n), static_cast<const Byte*>(buffer), count);
}

// Equal bytes between two changed parts fewer than this go with them: each
// part costs the journal a 12-byte head.
constexpr std::size_t kEqualRunThatParts = 32;

// Set true to read the bytes a caller says are stored and compare them.
constexpr bool kCheckStoredBytes = false;

void RecordFile::PutChangedBytes(long n, const void* buffer, const void* stored, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  const std::uint64_t start = SlotOffset(n);
  const auto* now = static_cast<const Byte*>(buffer);
  const auto* was = static_cast<const Byte*>(stored);
  // Outside a batch each write stands alone: one write keeps the bytes old
  // or new at any stop. Bytes past the file's end make it grow as one write.
  if (!batchOpen || direct_ || count == 0 || Length() < start + count) return PutAt(start, now, count);
  if constexpr (kCheckStoredBytes) {
    std::vector<Byte> read(count);
    GetBytes(n, read.data(), count);
    if (std::memcmp(read.data(), was, count) != 0) std::abort();
  }
  // Compared by 8-byte words (the last one shorter): a part runs from the
  // first changed word to the last, equal words between included. Blocks of
  // four words are passed over at once: most of a record is unchanged.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changed;
  std::size_t first = 0, last = 0;  // words of the part being made, last past its end
  auto word = [](const Byte* p, std::size_t k) {
    std::uint64_t v = 0;
    std::memcpy(&v, p + k * 8, 8);
    return v;
  };
  auto differs = [&](std::size_t w) {
    if (last == 0 || (w - last) * 8 >= kEqualRunThatParts) {
      if (last != 0) changed.emplace_back(first * 8, last * 8);
      first = w;
    }
    last = w + 1;
  };
  for (std::size_t block = 0; block < count; block += 32) {
    const std::size_t w0 = block / 8;
    if (count - block >= 32) {
      const std::uint64_t d[4] = {word(now, w0) ^ word(was, w0), word(now, w0 + 1) ^ word(was, w0 + 1),
                                  word(now, w0 + 2) ^ word(was, w0 + 2), word(now, w0 + 3) ^ word(was, w0 + 3)};
      if ((d[0] | d[1] | d[2] | d[3]) == 0) continue;
      for (std::size_t k = 0; k < 4; ++k)
        if (d[k] != 0) differs(w0 + k);
      continue;
    }
    for (std::size_t at = block; at < count; at += 8)
      if (std::memcmp(now + at, was + at, std::min<std::size_t>(8, count - at)) != 0) differs(at / 8);
  }
  if (last == 0) return;  // nothing changed
  changed.emplace_back(first * 8, std::min(last * 8, count));
  HoldOpen(path_, *this).Write(start, now, count, &changed);
}

void RecordFile::PutAt(std::uint64_t off, const Byte* buffer, std::size_t count) {
  if (batchOpen && !direct_) {
    HoldOpen(path_, *this).Write(off, buffer, count);
    return;
  }
  errno = 0;
  // Past the stream's buffer, straight to the file: the stream may not split
  // the record into several writes. Reads seek first, so none sees stale
  // buffered bytes.
  if (std::fflush(file_) != 0) throw FileError(Why("Cannot write", path_));
  RefuseUnlessWritable(path_);
  RefuseUnlessOpenToWrite();
  if (!direct_) SettleJournalOf(path_);
  FileStep(path_);
  const auto* bytes = reinterpret_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(::fileno(file_), bytes + done, count - done, static_cast<off_t>(off + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw FileError(Why("Cannot write", path_));
    bytesWritten += static_cast<std::uint64_t>(put);
    done += static_cast<std::size_t>(put);  // short only when the disk is full: the next write says so
  }
}

void RecordFile::Resize(std::uint64_t size) {
  if (!file_) throw std::logic_error("record file not open");
  if (batchOpen && !direct_) {
    HoldOpen(path_, *this).Resize(size);
    return;
  }
  if (std::fflush(file_) != 0) throw FileError(Why("Cannot write", path_));
  RefuseUnlessWritable(path_);
  RefuseUnlessOpenToWrite();
  if (!direct_) SettleJournalOf(path_);
  FileStep(path_);
  errno = 0;
  if (::ftruncate(::fileno(file_), static_cast<off_t>(size)) != 0) throw FileError(Why("Cannot write", path_));
}

void RecordFile::RefuseUnlessOpenToWrite() const {
  if (refusal_.empty()) return;
  errno = 0;
  throw FileError(refusal_);
}

long RecordCount(std::uint64_t length, std::size_t recordLength, double c) {
  return static_cast<long>(std::floor(static_cast<double>(length) / static_cast<double>(recordLength) + c));
}

void TruncateFile(const std::filesystem::path& path) {
  RefuseUnlessWritable(path);
  ++writeSteps;
  SettleJournalOf(path);
  Held().erase(path);
  DropWholeFile(path);
  ForgetNote(path);
  FolderEntryChange change(path);
  ::close(OpenToWrite(path, O_WRONLY | O_CREAT | O_TRUNC));
  change.Done(true);
}

FileRewrite::FileRewrite(const std::filesystem::path& target, std::size_t recordLength)
    : target_(target), temp_(target) {
  if (!PendingReplacements().empty()) TakePlaceNow(target_);
  temp_ += ".tmp~";
  ClearScratch(temp_);
  TruncateFile(temp_);
  file_.Open(temp_, recordLength);
  file_.direct_ = true;  // the temporary file is written as it goes: the rename is the commit
}

FileRewrite::~FileRewrite() {
  file_.Close();
  if (!committed_) RemoveQuietly(temp_);
}

void FileRewrite::Commit() {
  if (batchOpen) {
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
  WriteFileAtomically(target, reinterpret_cast<const Byte*>(content.data()), content.size());
}

void WriteFileAtomically(const std::filesystem::path& target, const Byte* data, std::size_t size) {
  RefuseUnlessWritable(target);
  if (batchOpen) {
    // The whole file goes through the journal with the batch's other
    // writes, with no sync or rename of its own.
    std::erase_if(PendingReplacements(), [&](const PendingReplacement& r) {
      if (r.target == target) RemoveQuietly(r.temp);
      return r.target == target;
    });
    DropWholeFile(target);
    if (size >= kOwnFileAt) {
      // Too large to copy into the journal: written once, to its own new
      // file, which the journal's record names.
      Held().erase(target);
      ForgetNote(target);
      WriteNewFile(target, data, size);
      return;
    }
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(target, ec);
    HeldFile& file = Hold(target, ec ? 0 : length);
    file.Resize(0);
    file.Write(0, data, size);
    ForgetNote(target);
    return;
  }
  std::filesystem::path temp = target;
  temp += ".tmp~";
  FileStep(temp);
  FolderEntryChange made(temp);
  // A link there goes unfollowed; a FIFO or a folder is refused by name.
  const int fd = OpenScratch(temp);
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    throw FileError(Why("Cannot write", temp));
  }
  made.Done(true);
  // An empty file writes nothing: its data may be a null pointer.
  const bool written = (size == 0 || std::fwrite(data, 1, size, out) == size) && SyncStream(out);
  if (written) bytesWritten += size;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    const std::string why = Why("Cannot write", target);
    RemoveQuietly(temp);
    throw FileError(why);
  }
  ReplaceWith(temp, target);
}

namespace {

// The image of a file as last read or saved whole. Noted within a batch, it
// holds the batch's writes, which the file gets at Finish: the stamp is
// taken again then.
struct NotedImage {
  FileStamp stamp;
  std::vector<Byte> image;
  bool held = false;
  std::uint64_t version = 0;  // new whenever image changes (NotedImageVersion)
};

std::uint64_t lastImageVersion = 0;

std::map<std::filesystem::path, NotedImage>& NotedImages() {
  static std::map<std::filesystem::path, NotedImage> images;
  return images;
}

void ForgetNote(const std::filesystem::path& path) { NotedImages().erase(path); }

// Records of an image just written: their byte offsets, each recordLength
// long (the last cut at the image's end).
struct WrittenRecords {
  const std::vector<std::size_t>& offsets;
  std::size_t recordLength;
  // The kept image differs from the new one in these records alone (a
  // save that compared them against it): once copied, no compare is due.
  bool onlyThese = false;
  // The same when the kept image still has this version (not 0).
  std::uint64_t version = 0;
};

// Set true to compare the whole image after a save that skips it.
constexpr bool kCheckNoteShortcut = false;

// unchanged: the image kept of the file already is this one. Otherwise it
// is copied into the kept image's storage, which a file saved again and
// again keeps from save to save; an equal image (a file read back as it
// was saved) is not copied at all. With the records just written, those
// are copied first: a save that changed a few records of a large file
// then finds the kept image equal, and copies no more.
void Note(const std::filesystem::path& path, const std::vector<Byte>& image, bool unchanged = false,
          const WrittenRecords* written = nullptr) {
  FileStamp stamp;
  const bool held = batchOpen && HeldOf(path);
  if (!held && (!StampOf(path, stamp) || static_cast<std::uint64_t>(stamp.size) != image.size())) {
    NotedImages().erase(path);
    return;
  }
  auto [at, fresh] = NotedImages().try_emplace(path);
  NotedImage& noted = at->second;
  if (fresh) noted.version = ++lastImageVersion;
  noted.stamp = stamp;
  noted.held = held;
  if (unchanged) return;
  if (written && noted.image.size() == image.size()) {
    const bool vouched = written->onlyThese || (written->version != 0 && written->version == noted.version);
    if (!written->offsets.empty()) noted.version = ++lastImageVersion;
    for (std::size_t off : written->offsets)
      if (off < image.size())
        std::memcpy(noted.image.data() + off, image.data() + off, std::min(written->recordLength, image.size() - off));
    if (vouched) {
      if constexpr (kCheckNoteShortcut)
        if (noted.image != image) std::abort();
      return;
    }
  }
  if (noted.image != image) {
    noted.image = image;
    noted.version = ++lastImageVersion;
  }
}

// After a batch: images noted with its writes are stamped now that the
// files hold them (finished), or forgotten (dropped).
void SettleNotes(bool finished) {
  for (auto it = NotedImages().begin(); it != NotedImages().end();) {
    if (!it->second.held) {
      ++it;
      continue;
    }
    FileStamp stamp;
    if (finished && StampOf(it->first, stamp) && static_cast<std::uint64_t>(stamp.size) == it->second.image.size()) {
      it->second.stamp = stamp;
      it->second.held = false;
      ++it;
    } else {
      it = NotedImages().erase(it);
    }
  }
}

// The per-file journal of earlier versions, "<name>.jnl~": "ZZJ1", the
// entry count (32 bits), the entries (offset 64 bits, length 32 bits,
// bytes) and a checksum (32 bits) of all before it; "DONE" over its first
// four bytes once applied. One left complete is still finished on open, then
// removed.
constexpr char kFileJournalMagic[4] = {'Z', 'Z', 'J', '1'};

std::filesystem::path FileJournalPath(const std::filesystem::path& target) {
  std::filesystem::path p = target;
  p += ".jnl~";
  return p;
}

bool ParseFileJournal(const std::vector<Byte>& in, HeldFile& file) {
  if (in.size() < 4 || std::memcmp(in.data(), kFileJournalMagic, 4) != 0) return false;
  std::size_t at = 4;
  std::uint32_t count = 0;
  if (!TakeValue(in, at, count)) return false;
  for (std::uint32_t k = 0; k < count; ++k) {
    std::uint64_t off = 0;
    std::uint32_t length = 0;
    if (!TakeValue(in, at, off) || !TakeValue(in, at, length) || in.size() - at < length) return false;
    file.Write(off, in.data() + at, length);
    at += length;
  }
  const std::size_t summed = at;
  std::uint32_t sum = 0;
  return TakeValue(in, at, sum) && sum == Checksum(in.data(), summed);
}

// Files looked for a journal of their own and found without one, by
// PathKey: every open asks.
std::unordered_set<std::string>& FilesWithoutJournal() {
  static std::unordered_set<std::string> files;
  return files;
}

void ReplayFileJournal(const std::filesystem::path& target) {
  std::string scratch;
  const std::string& key = PathKey(target, scratch);
  if (FilesWithoutJournal().contains(key)) return;
  const std::filesystem::path path = FileJournalPath(target);
  if (::access(path.c_str(), F_OK) != 0) {
    FilesWithoutJournal().insert(key);
    return;
  }
  {
    // Never followed, never waited on: anything but a plain file is no
    // journal of this program's, and stays as it is.
    Fd journal(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (!journal.IsOpen() || ::fstat(journal.Native(), &st) != 0 || !S_ISREG(st.st_mode)) {
      FilesWithoutJournal().insert(key);
      return;
    }
    HeldFile file;
    if (ParseFileJournal(journal.ReadAll(), file)) {
      struct stat onDisk {};
      if (::lstat(target.c_str(), &onDisk) == 0 && !S_ISREG(onDisk.st_mode)) {
        FilesWithoutJournal().insert(key);
        return;
      }
      std::error_code ec;
      file.length = std::max<std::uint64_t>(file.length, std::filesystem::file_size(target, ec));
      ApplyInPlace(target, file);
      Fd(target, O_RDWR | O_NOFOLLOW | O_CLOEXEC).SyncData();
    }
  }
  // Applied and on the disk, cut short or marked done: nothing left in it.
  RemoveQuietly(path);
  FilesWithoutJournal().insert(key);
}

}  // namespace

bool IsJournalFileName(const std::string& name) {
  const std::string upper = UpperCase(name);
  return upper.find(".JNL~") != std::string::npos || upper.ends_with(".NEW~");
}

void ReplayJournal(const std::filesystem::path& target) {
  // Before anything of a data root's file is read or trusted as kept.
  if (batchOpen) LockDataRootFor(target);
  if (!PendingReplacements().empty()) TakePlaceNow(target);
  if (!WholeFiles().empty()) HoldWholeFile(target);
  if (ReplayJournalsOf(target)) NotedImages().erase(target);
  ReplayFileJournal(target);
}

void StopAtFileStep(long n) { stepsBeforeStop = n; }

std::uint64_t PostingsCommitted() { return postingsCommitted; }

std::uint64_t RecordFileWriteSteps() { return writeSteps; }

std::uint64_t RecordFileBytesWritten() { return bytesWritten; }

bool StampOf(const std::filesystem::path& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  return true;
}

bool FileLengthSeen(const std::filesystem::path& path, std::uint64_t& length) {
  if (const HeldFile* held = HeldOf(path)) {
    length = held->length;
    return true;
  }
  if (const WholeFile* whole = WholeFileOf(path)) {
    length = whole->length;
    return true;
  }
  std::error_code ec;
  const auto& pending = PendingReplacements();
  auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingReplacement& r) { return r.target == path; });
  const std::uintmax_t size = std::filesystem::file_size(it == pending.end() ? path : it->temp, ec);
  if (ec) return false;
  length = size;
  return true;
}

std::uint64_t HeldWriteStep(const std::filesystem::path& path) {
  const HeldFile* held = HeldOf(path);
  if (held == nullptr || WholeFileOf(path) != nullptr) return 0;
  return held->lastStep;
}

bool HoldsWritesFor(const std::filesystem::path& path) {
  return HeldOf(path) != nullptr || WholeFileOf(path) != nullptr;
}

FolderSyncBatch::FolderSyncBatch() : owner_(!batchOpen) {
  if (owner_) TrustFolderListings(true);
  batchOpen = true;
}

FolderSyncBatch::FolderSyncBatch(GroupTag) : FolderSyncBatch() {
  if (!owner_) return;
  groupOpen = true;
  groupSpoiled = false;
}

bool FolderSyncBatch::GroupOpen() { return groupOpen; }

void RemoveFolderJournal(const std::filesystem::path& folder) {
  if (batchOpen || groupOpen) return;  // its postings are not made yet
  detail::RemoveJournalOf(folder);
}

void FolderSyncBatch::Finish() {
  finished_ = true;
  if (!owner_) return;
  if (groupOpen && groupSpoiled) {
    Drop();
    errno = 0;
    throw FileError("A game of the run could not be posted: none of the run's games since the last save was kept");
  }
  if (!Held().empty() || !WholeFiles().empty()) CommitHeldWrites();
  SettleNotes(true);
  CreatedInBatch().clear();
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
  groupOpen = false;
  TrustFolderListings(false);
  CloseAllParked();
  for (const std::filesystem::path& folder : PendingFolders()) SyncFolder(folder);
  PendingFolders().clear();
  BatchRootLock().reset();
}

FolderSyncBatch::~FolderSyncBatch() {
  if (!owner_) {
    if (!finished_ && groupOpen) groupSpoiled = true;
    return;
  }
  Drop();
}

void FolderSyncBatch::Drop() {
  owner_ = false;
  batchOpen = false;
  groupOpen = false;
  groupSpoiled = false;
  TrustFolderListings(false);
  // Not finished: the writes and replacements still waiting are dropped,
  // their files stay as they were (and reads no longer see them).
  ++writeSteps;
  Held().clear();
  while (!WholeFiles().empty()) {
    const std::filesystem::path target = WholeFiles().front().target;
    DropWholeFile(target);
  }
  SettleNotes(false);
  for (const std::filesystem::path& p : CreatedInBatch()) {
    std::error_code ec;
    if (std::filesystem::file_size(p, ec) == 0 && !ec) RemoveQuietly(p);
  }
  CreatedInBatch().clear();
  for (const PendingReplacement& r : PendingReplacements()) RemoveQuietly(r.temp);
  PendingReplacements().clear();
  CloseAllParked();
  for (const std::filesystem::path& folder : PendingFolders()) SyncFolder(folder);
  PendingFolders().clear();
  BatchRootLock().reset();
}

void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image) {
  SaveWholeImage(path, recordLength, image, nullptr, 0);
}

void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image,
                    const std::vector<std::size_t>* changedSince, std::uint64_t version) {
  // The changed records go through the folder's journal: the posting's
  // when one is on, else one of this save's own.
  FolderSyncBatch batch;
  RecordFile file(path, recordLength);
  const std::uint64_t length = file.Length();
  const HeldFile* held = HeldOf(path);
  auto it = NotedImages().find(path);
  FileStamp now;
  bool asSeen = it != NotedImages().end() && it->second.image.size() == length &&
                (it->second.held ? held != nullptr : held == nullptr && StampOf(path, now) && now == it->second.stamp);
  std::vector<Byte> read;
  const std::vector<Byte>* before = asSeen ? &it->second.image : &read;
  auto differs = [&](std::size_t off, std::size_t n) {
    return off + n > before->size() || std::memcmp(before->data() + off, image.data() + off, n) != 0;
  };
  std::vector<std::size_t> changed;
  for (int pass = 0; pass < 2; ++pass) {
    if (!asSeen) {
      // Not as last seen: the records are compared with the file itself.
      read.resize(static_cast<std::size_t>(length));
      if (!read.empty()) file.GetBytes(1, read.data(), read.size());
      before = &read;
    }
    changed.clear();
    const bool hinted = asSeen && changedSince != nullptr && version != 0 && it->second.version == version &&
                        before->size() == image.size();
    if (hinted) {
      // The kept image is the caller's last one: only the records it says
      // changed since can differ.
      for (std::size_t off : *changedSince)
        if (off < image.size() && differs(off, std::min(recordLength, image.size() - off))) changed.push_back(off);
    }
    // Runs of records alike (most of them: a game changes one or two) are
    // passed over a few kilobytes at a time.
    const std::size_t run = std::max<std::size_t>(1, 4096 / recordLength) * recordLength;
    for (std::size_t off = hinted ? image.size() : 0; off < image.size();) {
      const std::size_t n = std::min(run, image.size() - off);
      if (off + n <= before->size() && std::memcmp(before->data() + off, image.data() + off, n) == 0) {
        off += n;
        continue;
      }
      for (const std::size_t end = off + n; off < end; off += recordLength)
        if (differs(off, std::min(recordLength, image.size() - off))) changed.push_back(off);
    }
    if (!asSeen) break;
    // The changed records on the disk must still be as last seen.
    std::vector<Byte> onDisk;
    for (std::size_t off : changed) {
      if (off >= before->size()) break;
      onDisk.resize(std::min(recordLength, before->size() - off));
      file.GetBytes(static_cast<long>(off / recordLength) + 1, onDisk.data(), onDisk.size());
      if (std::memcmp(onDisk.data(), before->data() + off, onDisk.size()) != 0) asSeen = false;
    }
    if (asSeen) break;
  }
  for (std::size_t off : changed)
    file.PutBytes(static_cast<long>(off / recordLength) + 1, image.data() + off, std::min(recordLength, image.size() - off));
  if (length != image.size()) file.Resize(image.size());
  file.Close();
  // Kept as seen and nothing written: the kept image is this one.
  // As seen: the kept image was compared record by record, so only the
  // changed records differ from this one.
  const WrittenRecords written{changed, recordLength, asSeen && length == image.size()};
  Note(path, image, asSeen && changed.empty() && length == image.size(), &written);
  batch.Finish();
}

void NoteWholeImage(const std::filesystem::path& path, const std::vector<Byte>& image) { Note(path, image); }

void NoteWrittenRecords(const std::filesystem::path& path, std::size_t recordLength,
                        const std::vector<std::size_t>& offsets, const std::vector<Byte>& image,
                        std::uint64_t version) {
  const WrittenRecords written{offsets, recordLength, false, version};
  Note(path, image, false, &written);
}

bool NotedImageStamp(const std::filesystem::path& path, const std::vector<Byte>& image, FileStamp& stamp) {
  return NotedImageStamp(path, image, 0, stamp);
}

// Set true to compare the whole image where its version vouches for it.
constexpr bool kCheckNotedVersion = false;

bool NotedImageStamp(const std::filesystem::path& path, const std::vector<Byte>& image, std::uint64_t version,
                     FileStamp& stamp) {
  auto it = NotedImages().find(path);
  if (it == NotedImages().end() || it->second.held) return false;
  if (version != 0 && version == it->second.version) {
    if constexpr (kCheckNotedVersion)
      if (it->second.image != image) std::abort();
  } else if (it->second.image != image) {
    return false;
  }
  stamp = it->second.stamp;
  return true;
}

std::uint64_t NotedImageVersion(const std::filesystem::path& path) {
  auto it = NotedImages().find(path);
  return it == NotedImages().end() ? 0 : it->second.version;
}

void ForgetWholeImages() {
  ForgetJournals();
  NotedImages().clear();
  ForgetFolderListings();
  FilesWithoutJournal().clear();
  ForgetFoldersOfFiles();
}

}  // namespace league
