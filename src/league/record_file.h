// Fixed-length-record files: records numbered from 1, a missing file created
// empty, bytes past the end read as zeros.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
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
  void PutBytes(long n, const void* buffer, std::size_t count);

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
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::size_t length_ = 0;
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
// a rename, as FileRewrite does.
void WriteTextFileAtomically(const std::filesystem::path& target, const std::string& content);

// Whole-file saves of record files a game rewrites every time (schedule,
// record book) at the cost of the records that changed. The image of each
// such file as this program last read or wrote it is kept, with the file's
// identity then (inode, size, modification time). SaveWholeImage writes:
// - nothing when the image is unchanged;
// - when the file is still as last seen (the changed records on the disk
//   are checked too): one changed record in place, in one write; several
//   through the file's journal ("<name>.jnl~"), synced once, then in place;
// - otherwise the whole file through FileRewrite.
// Each way a stop at any point leaves the old file or the new one (a
// journal complete on the disk is finished by the next open of the file).
void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image);
// Notes the image of a file just read whole (its first image.size() bytes;
// shorter files read as zeros past their end are not noted).
void NoteWholeImage(const std::filesystem::path& path, const std::vector<Byte>& image);
// Forgets every image noted and every file found without a journal
// (program reset).
void ForgetWholeImages();

// Finishes a journaled save that a stop interrupted after its journal was on
// the disk; a journal cut short or applied already is left alone. Run by
// every RecordFile::Open and SaveWholeImage of the file.
void ReplayJournal(const std::filesystem::path& target);

// While one lives, whole-file replacements (FileRewrite, WriteTextFileAtomically)
// are put on the disk in the background and take their place at Finish,
// which syncs each and renames it, then syncs each folder once: each file is
// still old or new at any stop, and all are lasting once Finish returns. A
// batch left without Finish (an error on the way) drops its replacements.
// Nested batches join the outer one.
class FolderSyncBatch {
 public:
  FolderSyncBatch();
  ~FolderSyncBatch();
  FolderSyncBatch(const FolderSyncBatch&) = delete;
  FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
  void Finish();

 private:
  bool owner_ = false;
};

// Write steps (writes, syncs, renames, truncations) of record files so far:
// a reader's cache of a file is good while this has not moved.
std::uint64_t RecordFileWriteSteps();

// Tests: the n-th record-file write, sync or rename from now fails with a
// FileError, as a kill at that point would stop it (0: none fails).
void StopAtFileStep(long n);

}  // namespace league
