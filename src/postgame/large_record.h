// Writes of the posting's large records (box file, leaders, top 40).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "league/record.h"
#include "league/record_file.h"

namespace postgame {

// A large record at its defaults. Every field of these records has its own
// initialiser, so default-initialising is enough: value-initialising would
// first clear the tens of kilobytes the constructor then fills again.
template <class R>
std::unique_ptr<R> NewLargeRecord() {
  return std::make_unique_for_overwrite<R>();
}

// Writes rec as record n, packed in a buffer kept from write to write: these
// records run to tens of kilobytes, and a posting writes several.
template <class R>
void PutLargeRecord(league::RecordFile& file, long n, const R& rec) {
  thread_local std::vector<league::Byte> image;
  league::PackInto(rec, image);
  if (image.size() > file.RecordLength()) throw std::logic_error("record image longer than its slot");
  file.PutBytes(n, image.data(), image.size());
}

// Reads record n into rec, its stored image into stored: for a record
// updated in place and written back by the overload below.
template <class R>
void GetLargeRecord(league::RecordFile& file, long n, R& rec, std::vector<league::Byte>& stored) {
  stored.resize(league::PackedSize<R>());
  file.GetBytes(n, stored.data(), stored.size());
  league::Unpack(rec, stored);
}

// PutLargeRecord of a record read by GetLargeRecord, the file unwritten
// since: a posting writes only its parts that changed.
template <class R>
void PutLargeRecord(league::RecordFile& file, long n, const R& rec, const std::vector<league::Byte>& stored) {
  thread_local std::vector<league::Byte> image;
  league::PackInto(rec, image);
  if (image.size() > file.RecordLength()) throw std::logic_error("record image longer than its slot");
  if (stored.size() != image.size()) throw std::logic_error("stored image of another record");
  file.PutChangedBytes(n, image.data(), stored.data(), image.size());
}

// A large record a posting reads, changes and writes back every game, kept
// with its stored image from one game to the next while a posting group
// holds the file's writes: while the group's last write of the file is the
// one Put made and the file on the disk is unchanged, the file reads as that
// image, and Get neither reads nor unpacks it again.
template <class R>
class KeptLargeRecord {
 public:
  // Record n of file, as the file holds it, to change and Put.
  R& Get(league::RecordFile& file, long n) {
    // The disk's stamp before the read: held writes leave the disk as it is.
    league::FileStamp disk;
    const bool stamped = league::StampOf(file.Path(), disk);
    const bool kept = record_ && heldStep_ != 0 && n == n_ && file.Path() == path_ &&
                      heldStep_ == league::HeldWriteStep(path_) && stamped && disk == disk_;
    heldStep_ = 0;  // changed from here on, until Put
    stamped_ = stamped;
    disk_ = disk;
    if (!kept) {
      if (!record_) record_ = NewLargeRecord<R>();
      GetLargeRecord(file, n, *record_, stored_);
      path_ = file.Path();
      n_ = n;
    }
    return *record_;
  }
  // Writes the parts of the record Get gave that changed.
  void Put(league::RecordFile& file) {
    thread_local std::vector<league::Byte> image;
    league::PackInto(*record_, image);
    if (image.size() > file.RecordLength()) throw std::logic_error("record image longer than its slot");
    if (stored_.size() != image.size()) throw std::logic_error("stored image of another record");
    file.PutChangedBytes(n_, image.data(), stored_.data(), image.size());
    stored_.swap(image);
    // Held, the write left the disk as Get found it.
    const std::uint64_t step = league::HeldWriteStep(path_);
    if (step != 0 && stamped_) heldStep_ = step;
  }

 private:
  std::unique_ptr<R> record_;
  std::vector<league::Byte> stored_;
  std::filesystem::path path_;
  long n_ = 0;
  std::uint64_t heldStep_ = 0;  // 0: the record is not known to be the file's
  bool stamped_ = false;
  league::FileStamp disk_;
};

}  // namespace postgame
