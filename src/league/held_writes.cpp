// The record layer's own pieces that the store (record_file.cpp) and the
// folder journal (folder_journal.cpp) share, declared in
// held_writes.h: below both, calling neither, so the dependency runs one
// way, the store over the journal over these, all over the file door.
#include "league/held_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "league/folder_listing.h"

namespace league::detail {

namespace {

// Set true to work out every folder again and compare it with the one kept.
constexpr bool kCheckFolderOf = false;

// Kept by the file's spelling, as a path's folder is worked out from it
// alone: every open asks, and taking a path apart costs more than a look-up.
// Never destroyed: the journals settled at the program's end still ask.
std::unordered_map<std::string, std::filesystem::path>& FoldersOfFiles() {
  static auto& folders = *new std::unordered_map<std::string, std::filesystem::path>;
  return folders;
}

// True when the writes leave no byte of [from, to) unwritten.
bool Covers(const HeldFile& file, std::uint64_t from, std::uint64_t to) {
  auto it = file.writes.upper_bound(from);
  if (it != file.writes.begin()) --it;
  for (; from < to && it != file.writes.end() && it->first <= from; ++it)
    from = std::max<std::uint64_t>(from, it->first + it->second.size());
  return from >= to;
}

}  // namespace

int OpenFile(const std::filesystem::path& path, int flags, std::string& why, bool* made) {
  bool madeHere = false;
  std::optional<FolderEntryChange> change;
  if (flags & O_CREAT) change.emplace(path);
  const int fd = OpenAny(path, flags, why, &madeHere);
  if (change && madeHere) change->Done(true);
  if (made) *made = madeHere;
  return fd;
}


// Within a batch a record file closed stays open for the next open of the
// same file (a posting opens a dozen files again and again); all are
// closed at the batch's end, and one whose name is replaced or removed
// before.
std::unordered_multimap<std::string, std::FILE*>& Parked() {
  static std::unordered_multimap<std::string, std::FILE*> parked;
  return parked;
}

std::FILE* TakeParked(const std::filesystem::path& p) {
  if (Parked().empty()) return nullptr;
  auto it = Parked().find(p.native());
  if (it == Parked().end()) return nullptr;
  std::FILE* f = it->second;
  Parked().erase(it);
  return f;
}

void CloseParked(const std::filesystem::path& p) {
  if (Parked().empty()) return;
  auto [from, to] = Parked().equal_range(p.native());
  for (auto it = from; it != to; ++it) std::fclose(it->second);
  Parked().erase(from, to);
}

void CloseAllParked() {
  for (auto& [path, f] : Parked()) std::fclose(f);
  Parked().clear();
}
void ForgetFoldersOfFiles() { FoldersOfFiles().clear(); }

void RemoveQuietly(const std::filesystem::path& p) {
  CloseParked(p);
  FolderEntryChange change(p);
  std::error_code ec;
  std::filesystem::remove(p, ec);
  change.Done(false);
}

// A parked descriptor of the file, or -1.
int ParkedFd(const std::filesystem::path& p) {
  if (Parked().empty()) return -1;
  auto it = Parked().find(p.native());
  return it == Parked().end() ? -1 : ::fileno(it->second);
}

void HeldFile::DropParts(std::map<std::uint64_t, std::vector<Byte>>::iterator from,
                         std::map<std::uint64_t, std::vector<Byte>>::iterator to) {
  if (parts.empty()) return;
  for (; from != to; ++from) parts.erase(from->first);
}

void HeldFile::JoinParts(std::vector<std::pair<std::uint32_t, std::uint32_t>>& into,
                         const std::vector<std::pair<std::uint32_t, std::uint32_t>>& added, std::uint32_t at) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> all;
  all.reserve(into.size() + added.size());
  auto a = into.begin();
  auto b = added.begin();
  while (a != into.end() || b != added.end()) {
    std::pair<std::uint32_t, std::uint32_t> next;
    if (b == added.end() || (a != into.end() && a->first <= b->first + at))
      next = *a++;
    else
      next = {b->first + at, b->second + at}, ++b;
    if (!all.empty() && next.first <= all.back().second)
      all.back().second = std::max(all.back().second, next.second);
    else
      all.push_back(next);
  }
  into = std::move(all);
}

void HeldFile::Write(std::uint64_t off, const Byte* bytes, std::size_t n,
                     std::vector<std::pair<std::uint32_t, std::uint32_t>>* changed) {
  if (n == 0) return;
  const std::uint64_t end = off + n;
  length = std::max(length, end);
  auto first = writes.upper_bound(off);
  if (first != writes.begin()) {
    auto before = std::prev(first);
    if (before->first + before->second.size() >= off) first = before;  // adjacent writes join
  }
  if (first != writes.end() && first->first <= off && first->first + first->second.size() >= end) {
    // The usual case: a record written again where it was.
    const auto at = static_cast<std::uint32_t>(off - first->first);
    if (!changed) {
      std::memcpy(first->second.data() + at, bytes, n);
      DropParts(first, std::next(first));
      return;
    }
    // Its bytes outside the changed parts are the held ones already: only
    // the parts are copied, and the journal takes them with the write's
    // own parts (a write without parts goes to it whole anyway).
    for (const auto& [from, to] : *changed) std::memcpy(first->second.data() + at + from, bytes + from, to - from);
    auto own = parts.find(first->first);
    if (own != parts.end()) JoinParts(own->second, *changed, at);
    return;
  }
  auto last = first;
  std::uint64_t from = off, to = end;
  for (; last != writes.end() && last->first <= end; ++last) {
    from = std::min(from, last->first);
    to = std::max<std::uint64_t>(to, last->first + last->second.size());
  }
  DropParts(first, last);
  if (first != writes.end() && first->first <= off) {
    // Grows the write it starts in or follows: a file written record
    // after record costs no more than its bytes.
    std::vector<Byte>& into = first->second;
    const std::size_t at = static_cast<std::size_t>(off - first->first);
    if (std::next(first) == last && at <= into.size()) {
      // Nothing after it to take in: the bytes past its end are appended,
      // copied once.
      const std::size_t overlap = std::min(n, into.size() - at);
      std::memcpy(into.data() + at, bytes, overlap);
      into.insert(into.end(), bytes + overlap, bytes + n);
      return;
    }
    // The writes taken in start past its end and within the new bytes,
    // only the last one perhaps ending past them: each byte is copied
    // once, the new bytes past its end, then what that last one holds
    // past theirs.
    const std::size_t overlap = std::min(n, into.size() - at);
    std::memcpy(into.data() + at, bytes, overlap);
    into.reserve(static_cast<std::size_t>(to - from));
    into.insert(into.end(), bytes + overlap, bytes + n);
    const std::vector<Byte>& tail = std::prev(last)->second;
    const std::uint64_t tailEnd = std::prev(last)->first + tail.size();
    if (tailEnd > end) into.insert(into.end(), tail.end() - static_cast<long>(tailEnd - end), tail.end());
    writes.erase(std::next(first), last);
    return;
  }
  if (first == last) {
    // Nothing held there yet: the bytes are kept as they come.
    writes.emplace(off, std::vector<Byte>(bytes, bytes + n));
    if (changed) parts[off] = std::move(*changed);
    return;
  }
  std::vector<Byte> merged(static_cast<std::size_t>(to - from));
  for (auto it = first; it != last; ++it)
    std::copy(it->second.begin(), it->second.end(), merged.begin() + static_cast<long>(it->first - from));
  std::memcpy(merged.data() + (off - from), bytes, n);
  writes.erase(first, last);
  writes.emplace(from, std::move(merged));
}

void HeldFile::Resize(std::uint64_t size) {
  parts.clear();  // the file's own bytes may now be a cut's zeros
  for (auto it = writes.lower_bound(size); it != writes.end();) it = writes.erase(it);
  if (!writes.empty()) {
    auto& [off, bytes] = *writes.rbegin();
    if (off + bytes.size() > size) bytes.resize(static_cast<std::size_t>(size - off));
  }
  floor = std::min(floor, size);
  length = size;
}

void HeldFile::Overlay(std::uint64_t off, Byte* out, std::size_t count) const {
  const std::uint64_t end = off + count;
  if (floor < end) {
    const std::uint64_t from = std::max(floor, off);
    std::memset(out + (from - off), 0, static_cast<std::size_t>(end - from));
  }
  auto it = writes.upper_bound(off);
  if (it != writes.begin()) --it;
  for (; it != writes.end() && it->first < end; ++it) {
    const std::uint64_t from = std::max(off, it->first);
    const std::uint64_t to = std::min<std::uint64_t>(end, it->first + it->second.size());
    if (from < to)
      std::memcpy(out + (from - off), it->second.data() + (from - it->first), static_cast<std::size_t>(to - from));
  }
}
const std::string& PathKey(const std::filesystem::path& p, std::string& scratch) {
  const std::string& s = p.native();
  if (s.find("//") == std::string::npos) return s;
  scratch.clear();
  for (char c : s)
    if (c != '/' || scratch.empty() || scratch.back() != '/') scratch.push_back(c);
  return scratch;
}

HeldFiles& Held() {
  static HeldFiles held;
  return held;
}

HeldFile* HeldOf(const std::filesystem::path& p) { return Held().Find(p); }

std::vector<WholeFile>& WholeFiles() {
  static std::vector<WholeFile> files;
  return files;
}

std::filesystem::path NewFileOf(const std::filesystem::path& target) {
  std::filesystem::path p = target;
  p += ".new~";
  return p;
}

const std::filesystem::path& FolderOf(const std::filesystem::path& file) {
  auto [it, fresh] = FoldersOfFiles().try_emplace(file.native());
  if (fresh || kCheckFolderOf) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (fresh)
      it->second = std::move(folder);
    else if (folder.native() != it->second.native())
      std::abort();
  }
  return it->second;
}

void ApplyInPlace(const std::filesystem::path& path, const HeldFile& file, std::uint64_t size) {
  // Never through a link, never into a FIFO or a device: a plain file or
  // none.
  Fd out(path, O_RDWR | O_CREAT, true);
  if (!out.IsOpen()) out.Fail("Cannot write");
  // A descriptor kept open by the batch was checked when opened; its file
  // may have gained a name since.
  if (const std::string why = WhyNotWritable(out.Native()); !why.empty()) {
    errno = 0;
    throw FileError("Cannot write \"" + path.string() + "\": " + why);
  }
  if (size == kSizeUnknown) size = out.Size();
  // A cut whose bytes are all written again (a text saved whole) changes
  // nothing the final length does not.
  if (file.floor != kNoFloor && size > file.floor && !Covers(file, file.floor, std::min(size, file.length))) {
    out.Resize(file.floor);
    size = file.floor;
  }
  // A write grown into a span is made for the writes it takes in.
  std::uint64_t made = 0;
  for (const auto& [off, bytes] : file.writes) {
    if (off < made) continue;
    out.WriteAt(bytes.data(), bytes.size(), off);
    made = off + bytes.size();
    size = std::max(size, made);
  }
  if (size != file.length) out.Resize(file.length);
}

void RenameNewFile(const std::filesystem::path& target, int dir, FolderRenames* renames) {
  const std::filesystem::path temp = NewFileOf(target);
  FileStep(target);
  CloseParked(target);
  std::optional<FolderEntryChange> renamed;
  if (renames == nullptr) renamed.emplace(temp, target);
  const std::string gone = renames ? temp.filename().string() : temp.native();
  const std::string name = renames ? target.filename().string() : target.native();
  if (::renameat(dir, gone.c_str(), dir, name.c_str()) != 0) {
    const int err = errno;
    const std::string what = WhatIsAt(dir, name);
    errno = 0;
    throw FileError("Cannot replace \"" + target.string() + "\": " +
                    (what == "a folder" ? "it is a folder, not a plain file" : std::string(std::strerror(err))));
  }
  if (renames)
    renames->Renamed(gone, name);
  else
    renamed->Done(true);
}

}  // namespace league::detail
