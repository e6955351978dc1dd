// Fixed-length-record files: records numbered from 1, a missing file created
// empty, bytes past the end read as zeros.
#pragma once

#include <cstdio>
#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/file_door.h"
#include "league/record.h"

namespace league {

class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const std::filesystem::path& path, std::size_t recordLength) { Open(path, recordLength); }
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& o) noexcept;
  RecordFile& operator=(RecordFile&& o) noexcept;

  // Opens for reading and writing; a missing file is created empty.
  void Open(const std::filesystem::path& path, std::size_t recordLength);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::filesystem::path& Path() const { return path_; }
  std::size_t RecordLength() const { return length_; }

  std::uint64_t Length() const;
  // Int(Length / L + c): the count constant absorbs a short last image.
  long Count(double c) const;

  // Reads count raw bytes at the start of slot n; missing bytes are zeros.
  void GetBytes(long n, void* buffer, std::size_t count);
  // Writes count raw bytes at the start of slot n (a gap before reads as
  // zeros), in one write: a kill leaves the record old or new, not half.
  // While a FolderSyncBatch lives the write is held until its Finish; reads
  // and lengths of the file see it meanwhile.
  void PutBytes(long n, const void* buffer, std::size_t count);
  // The same for count bytes from slot n's start whose stored bytes the
  // caller holds (as read since the file's last write): while a batch holds
  // the writes, only the parts that differ are written, and nothing when
  // none does; its journal makes them one change. Otherwise, or when the
  // file does not reach their end yet, the bytes are written as PutBytes
  // writes them.
  void PutChangedBytes(long n, const void* buffer, const void* stored, std::size_t count);
  // Cuts the file to size bytes, or lengthens it with zeros.
  void Resize(std::uint64_t size);

  template <class R>
  void Get(long n, R& rec) {
    // Kept from read to read: a team load reads dozens of records.
    thread_local std::vector<Byte> image;
    image.resize(PackedSize<R>());
    GetBytes(n, image.data(), image.size());
    Unpack(rec, image);
  }
  template <class R>
  R Get(long n) {
    R rec{};
    Get(n, rec);
    return rec;
  }
  template <class R>
  void Put(long n, const R& rec) {
    std::vector<Byte> image = Pack(rec);
    if (image.size() > length_) throw std::logic_error("record image longer than its slot");
    PutBytes(n, image.data(), image.size());
  }
  void Flush();
  // Flushes and has the system put the file on the disk (fsync).
  void Sync();

 private:
  std::uint64_t SlotOffset(long n) const;
  void PutAt(std::uint64_t off, const Byte* bytes, std::size_t count);
  // A file the door would not open to write (a link, a hard link) is read
  // as it stands: its writes meet this refusal.
  void RefuseUnlessOpenToWrite() const;
  std::string refusal_;
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::size_t length_ = 0;
  bool direct_ = false;  // a temporary file of a FileRewrite: never held by a batch
  friend class FileRewrite;
};

// Packs rec into out, replacing what it held but keeping its storage: for
// loops that pack many records into one image.
template <class R>
void PackInto(const R& rec, std::vector<Byte>& out) {
  out.resize(PackedSize<R>());
  PackTo(rec, out.data());
}

// Records a file of length bytes counts with constant c.
long RecordCount(std::uint64_t length, std::size_t recordLength, double c);

// Leaves the file empty (creates it empty when missing).
void TruncateFile(const std::filesystem::path& path);

// A whole-file rewrite: records go to a temporary file beside the target,
// which replaces the target only on Commit, after it is on the disk (fsync):
// a kill or a power cut leaves the old file or the new one. Dropped without
// Commit, the old file is untouched.
class FileRewrite {
 public:
  FileRewrite(const std::filesystem::path& target, std::size_t recordLength);
  ~FileRewrite();
  FileRewrite(const FileRewrite&) = delete;
  FileRewrite& operator=(const FileRewrite&) = delete;
  RecordFile& File() { return file_; }
  void Commit();

 private:
  std::filesystem::path target_, temp_;
  RecordFile file_;
  bool committed_ = false;
};

// Writes a whole file through a temporary file put on the disk (fsync) and
// a rename, as FileRewrite does; within a FolderSyncBatch, as its writes.
void WriteTextFileAtomically(const std::filesystem::path& target, const std::string& content);
// The same for any bytes: within a batch, held as the file's writes, so the
// journal's one sync stands for it.
void WriteFileAtomically(const std::filesystem::path& target, const Byte* data, std::size_t size);

// Whole-file saves of record files a game rewrites every time (schedule,
// record book) at the cost of the records that changed. The image of each
// such file as this program last read or wrote it is kept, with the file's
// identity then (inode, size, modification time); a file not as last seen is
// read and compared whole. Only the records that differ are written, and the
// length set, through a FolderSyncBatch: the posting's when one is on, else
// one of the save's own. An unchanged image writes nothing.
void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image);
// The same for an image that differs from the one its caller last saved
// only in the records at these byte offsets (ascending): while the file's
// note still has the version it had after that save (NotedImageVersion),
// the others are not compared.
void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image,
                    const std::vector<std::size_t>* changedSince, std::uint64_t version);
// Notes the image of a file just read whole (its first image.size() bytes;
// shorter files read as zeros past their end are not noted).
void NoteWholeImage(const std::filesystem::path& path, const std::vector<Byte>& image);
// The same for an image just saved by writing the records at these byte
// offsets (recordLength each, the last cut at the image's end): when the
// kept image is the file's last one, only those records are copied into it.
// version: the note's (NotedImageVersion) when the caller's image was last
// noted, the image changed since in these records alone; while the note
// still has it, the copied records make the kept image this one, and no
// compare is due (0: none).
void NoteWrittenRecords(const std::filesystem::path& path, std::size_t recordLength,
                        const std::vector<std::size_t>& offsets, const std::vector<Byte>& image,
                        std::uint64_t version = 0);
// Program reset: settles the folder journals (their files put on the disk,
// the journals emptied) and forgets every image noted.
void ForgetWholeImages();

// Before a file is opened: the first time in a run a folder is seen, the
// complete postings of its journal ("Folder.jnl~") are written again in
// place (one cut short is ignored: none of its writes was made), as is a
// posting whose writes failed half made. Run by every RecordFile::Open.
void ReplayJournal(const std::filesystem::path& target);
// A journal's file, or a file only a journal puts in place: the folder
// journal, a file's own journal, a new file saved whole, the data root's
// journal identity (any case). Never taken from outside the program
// (archives, imports): a replay would apply what it says.
bool IsJournalFileName(const std::string& name);


// A posting. While one lives:
// - the in-place writes of record files (RecordFile::PutBytes, Resize) are
//   held; reads of those files see them;
// - texts saved whole (WriteTextFileAtomically) are held as their file's
//   writes;
// - whole-file replacements (FileRewrite) are put on the disk in the
//   background.
// Finish puts all held writes into one record appended to the journal of
// the folder most of them belong to, synced once: from then on the posting
// stands whole, whatever stops. They are then made in place (not synced:
// the journal stands for them until it is settled), and the replacements
// synced and renamed, each folder synced once. A batch left without Finish
// (an error on the way) drops its held writes and replacements: every file
// stays as it was. Nested batches join the outer one.
//
// A group (made with FolderSyncBatch::Group) is a batch for the postings of
// many games played in one run: each posting's batch joins it, and its
// Finish puts them all through one journal record, one sync; the new files
// saved whole in it are put on the disk together, by one sync of their file
// system. A joined batch left without Finish (a posting stopped half made)
// spoils the group: its Finish then drops every held write, as a group left
// without Finish does, and throws a FileError. A kill before the group's
// record stands leaves every file as it was before the group.
class FolderSyncBatch {
 public:
  struct GroupTag {};
  static constexpr GroupTag Group{};
  FolderSyncBatch();
  explicit FolderSyncBatch(GroupTag);
  ~FolderSyncBatch();
  FolderSyncBatch(const FolderSyncBatch&) = delete;
  FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
  void Finish();
  // True while a group holds the batches made.
  static bool GroupOpen();

 private:
  void Drop();
  bool owner_ = false;
  bool finished_ = false;
};

// A folder of pages the program writes whole and never reads back (the web
// site), once its batch is done: its journal settled and removed, so the
// folder holds only the pages.
void RemoveFolderJournal(const std::filesystem::path& folder);

// A file's identity: device, inode, size and modification time. Readers
// that keep what they read trust it while the identity is unchanged.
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
// False when the file cannot be found.
bool StampOf(const std::filesystem::path& path, FileStamp& stamp);

// The stamp the file had once it held the image last noted of it
// (SaveWholeImage, NoteWholeImage), when that image is the given one and its
// writes are no longer held: for readers that keep what they saved, whose
// save a posting held until its Finish.
bool NotedImageStamp(const std::filesystem::path& path, const std::vector<Byte>& image, FileStamp& stamp);
// The same, trusting a version the note had (NotedImageVersion) when the
// caller's image has not changed since: the note still has it unchanged
// then, and no compare is due.
bool NotedImageStamp(const std::filesystem::path& path, const std::vector<Byte>& image, std::uint64_t version,
                     FileStamp& stamp);
// The version of the image noted of the file, new whenever that image
// changes (0: none noted).
std::uint64_t NotedImageVersion(const std::filesystem::path& path);

// The file's length as reads through this layer see it, the writes a batch
// holds counted (a group holds a whole run's). False when the file is
// missing and no batch holds writes of it.
bool FileLengthSeen(const std::filesystem::path& path, std::uint64_t& length);

// True while a batch holds writes of the file that are not on the disk yet:
// what the file's identity says of its contents does not hold then.
bool HoldsWritesFor(const std::filesystem::path& path);

// The write step (RecordFileWriteSteps) of the last write a batch holds of
// the file, when its held writes are all the file's changes: unchanged, no
// write reached the file since, as the file on the disk stays as it was
// while they are held (0: none held).
std::uint64_t HeldWriteStep(const std::filesystem::path& path);

// Write steps (writes, syncs, renames, truncations, writes held by a batch
// and batches dropped) of record files so far:
// a reader's cache of a file is good while this has not moved.
std::uint64_t RecordFileWriteSteps();

// Tests: the n-th record-file write, sync or rename from now fails with a
// FileError, as a kill at that point would stop it (0: none fails).
void StopAtFileStep(long n);
// Postings whose journal record stood on the disk this run (their commit
// point): a posting that failed after it was posted all the same, and is
// finished by the next open that can write.
std::uint64_t PostingsCommitted();

}  // namespace league
