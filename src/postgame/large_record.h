// Writes of the posting's large records (box file, leaders, top 40).
#pragma once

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

}  // namespace postgame
