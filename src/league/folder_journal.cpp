#include "league/folder_journal.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "league/checksum.h"
#include "league/folder_listing.h"
#include "league/file_door.h"
#include "league/held_writes.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "ui/host.h"

namespace league::detail {

namespace {

// The folder journal, "Folder.jnl~": the postings of a folder appended one
// after the other, each on the disk (one sync) before its writes are made in
// place. A posting's record: "ZZP1", its length (32 bits), the file count
// (32 bits); per file its name (16-bit length, bytes; a bare name for a file
// of the journal's folder), the length it is cut to first (64 bits, all ones
// for none), its final length (64 bits), the write count (32 bits) and the
// writes (offset 64 bits, length 32 bits, bytes); last a checksum (32 bits)
// of all before it, the record's commit mark. A record cut short and all
// after it never count. The files a record wrote are put on the disk later,
// all at once ("settling"), and the journal is then emptied: before the
// journal grows large, before any of those files is written by another way,
// at a reset and at the program's end. Until then a replay (the first open
// of a file of the folder in a run) writes the same bytes again.
//
// A record "ZZP2" is the same with its checksum taken by WideChecksum, and
// before it the files saved whole beside it (a game's film): their count
// (32 bits), per file its name (as above), length (64 bits) and checksum
// (32 bits). Their bytes are in "<name>.new~", on the disk before the
// record; after it they are renamed into place. A replay renames such a
// file found whole; one not whole (a later posting's, or none left: renamed
// already) stays as it is. A record "ZZP3" is a "ZZP2" whose checksums,
// its own and its files', are CRC-32C. A record "ZZP4" is a "ZZP3" whose
// names each begin with the folder they are relative to: 0 the journal's,
// 1 the data root (as the replaying run has it), 2 none (an absolute name);
// after its length come the journal's folder and the data root as the
// posting had them (16-bit length, bytes each). A record "ZZP5" (all this
// version writes) is a "ZZP4" with the data root's identity (16 bytes;
// zeros when the record names no file of the data root) between its length
// and those folders.
//
// What a record may name: a file of the journal's folder itself, or of the
// data root itself (record book, leaders, encyclopedias), each by a plain
// name of one level. Any other name, a file of a sub-folder included, is
// none this program writes, and the whole journal is refused (set aside,
// nothing of it applied). So is a journal with a record that names a file
// of the data root without this data root's identity: a league folder
// brought in from elsewhere, or a record of an earlier version. A record
// with the identity replays the data root's files where the posting was
// made, or in a whole copy of its data root (one moved); in a copy of the
// league folder alone, within the same data root, it replays into its own
// folder and leaves the data root's files to the original's journal.
//
// Nothing is followed out of the folder: the journal, the data root's
// identity and every name a record gives are looked at and opened without
// following a symbolic link, and must be plain files (or, for a record's
// name, not there yet). A journal that is a link, a folder, a FIFO or a
// device, or one with a record naming such a thing, is refused whole as
// above; a refused journal is set aside under a name not taken yet, never
// removed.

constexpr char kPostingMagic[4] = {'Z', 'Z', 'P', '1'};
constexpr char kPostingWithFilesMagic[4] = {'Z', 'Z', 'P', '2'};
constexpr char kPostingCrcMagic[4] = {'Z', 'Z', 'P', '3'};
constexpr char kPostingBasedMagic[4] = {'Z', 'Z', 'P', '4'};
constexpr char kPostingBoundMagic[4] = {'Z', 'Z', 'P', '5'};
constexpr char kJournalName[] = "Folder.jnl~";
// Added to the name of a journal refused whole.
constexpr char kRefusedJournalSuffix[] = ".refused";
// Past this many bytes the journal is settled after a posting.
constexpr std::uint64_t kSettleAtBytes = 32u << 20;
// Past this many bytes a journal is refused unread: far above what the
// settling leaves (kSettleAtBytes and one posting).
constexpr std::uint64_t kJournalMostBytes = 256u << 20;

void Settle(const std::filesystem::path& folder, FolderJournal& journal);

// At the program's end each journal known is settled, so none is left to
// replay.
struct JournalTable {
  std::map<std::filesystem::path, FolderJournal> folders;
  ~JournalTable() {
    try {
      for (auto& [folder, journal] : folders)
        if (journal.applied) Settle(folder, journal);
    } catch (...) {
      // The journal stays; the next run replays it.
    }
  }
};

std::filesystem::path JournalPathOf(const std::filesystem::path& folder) { return folder / kJournalName; }

// True when the descriptor is of a plain file.
bool IsPlainFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// ---------------------------------------------------------------------------
// The data root's identity, in its file (kDataRootIdentityFileName): "ZZK1"
// and the 16 bytes. Made once, by whichever program first needs it (an
// exclusive create: two programs at once agree on one), readable by its
// owner alone.

using RootIdentity = std::array<Byte, 16>;
constexpr char kIdentityMagic[4] = {'Z', 'Z', 'K', '1'};
constexpr std::size_t kIdentityFileBytes = sizeof kIdentityMagic + sizeof(RootIdentity);

// Identities read or made this run, by their data root's spelling.
std::map<std::string, RootIdentity>& KnownIdentities() {
  static std::map<std::string, RootIdentity> known;
  return known;
}

std::filesystem::path IdentityFileOf(const std::filesystem::path& root) { return root / kDataRootIdentityFileName; }

// False when the file is missing, unreadable, not a plain file of its
// length (a link, a FIFO: never followed, never waited on) or not of its
// form (cut short, or still being written by the program that makes it).
bool ReadIdentity(const std::filesystem::path& file, RootIdentity& identity) {
  Fd in(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (!in.IsOpen()) return false;
  struct stat st {};
  if (::fstat(in.Native(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) != kIdentityFileBytes)
    return false;
  Byte bytes[kIdentityFileBytes + 1];
  std::size_t got = 0;
  try {
    got = in.ReadAt(bytes, sizeof bytes, 0);
  } catch (const FileError&) {
    return false;
  }
  if (got != kIdentityFileBytes || std::memcmp(bytes, kIdentityMagic, sizeof kIdentityMagic) != 0) return false;
  std::memcpy(identity.data(), bytes + sizeof kIdentityMagic, identity.size());
  return identity != RootIdentity{};
}

RootIdentity RandomIdentity() {
  std::random_device random;
  RootIdentity identity{};
  while (identity == RootIdentity{})  // zeros stand for none
    for (std::size_t k = 0; k < identity.size(); k += 4) {
      const std::uint32_t word = random();
      std::memcpy(identity.data() + k, &word, sizeof word);
    }
  return identity;
}

// This data root's identity as a replay compares it: never made here (a
// data root without one has written no record that names its files).
bool RootIdentityIfAny(RootIdentity& identity) {
  const std::filesystem::path root = ToPath(Program().DataRoot);
  if (root.empty()) return false;
  if (auto it = KnownIdentities().find(root.native()); it != KnownIdentities().end()) {
    identity = it->second;
    return true;
  }
  std::optional<DataRootLock> lock;
  try {
    lock.emplace(root);  // never half made by another program meanwhile
  } catch (const FileError&) {
  }
  if (!ReadIdentity(IdentityFileOf(root), identity)) return false;
  KnownIdentities().emplace(root.native(), identity);
  return true;
}

// This data root's identity for a record that names its files, made when
// it has none yet. FileError when it can be neither read nor made.
RootIdentity RootIdentityToCarry() {
  RootIdentity identity{};
  const std::filesystem::path root = ToPath(Program().DataRoot);
  // Read and made under the data root's lock: two programs agree on one.
  const DataRootLock lock(root);
  if (RootIdentityIfAny(identity)) return identity;
  const std::filesystem::path file = IdentityFileOf(root);
  // Found there but not whole: a program was stopped while it wrote it.
  for (int look = 0; look < 20; ++look) {
    const RootIdentity made = RandomIdentity();
    FileStep(file);
    FolderEntryChange change(file);
    std::string why;
    // Readable by its owner alone.
    const int fd = TryOpenToWrite(file, O_WRONLY | O_CREAT | O_EXCL, why, nullptr, 0600);
    const int openError = errno;
    if (fd >= 0) {
      change.Done(true);
      Byte bytes[kIdentityFileBytes];
      std::memcpy(bytes, kIdentityMagic, sizeof kIdentityMagic);
      std::memcpy(bytes + sizeof kIdentityMagic, made.data(), made.size());
      const bool written =
          ::pwrite(fd, bytes, sizeof bytes, 0) == static_cast<ssize_t>(sizeof bytes) && ::fdatasync(fd) == 0;
      const int err = errno;
      ::close(fd);
      if (!written) {
        RemoveQuietly(file);
        errno = err;
        throw FileError(Why("Cannot write the data root's journal identity", file));
      }
      bytesWritten += sizeof bytes;
      SyncFolder(root);
      KnownIdentities().emplace(root.native(), made);
      return made;
    }
    if (const std::string what = WhatIsAt(AT_FDCWD, file); !what.empty() && what != kNothingThere) {
      errno = 0;
      throw FileError("The data root's journal identity \"" + file.string() + "\" is " + what +
                      ", not a plain file: nothing was posted. Once it is removed, the next posting makes a new one.");
    }
    if (openError != EEXIST) {
      errno = 0;
      throw FileError("Cannot make the data root's journal identity \"" + file.string() + "\": " + why);
    }
    if (RootIdentityIfAny(identity)) return identity;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  errno = 0;
  throw FileError("The data root's journal identity \"" + file.string() +
                  "\" is damaged: nothing was posted. Once the file is removed, the next posting makes a new one.");
}

// ---------------------------------------------------------------------------
// Records as they are written.

// A folder as a record names it: absolute, "." and ".." taken out ("" for none).
std::string FolderText(const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  std::string text = std::filesystem::absolute(folder).lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The folder a record's name is relative to (its first byte).
enum NameBase : char { kInFolder = 0, kInDataRoot = 1, kAbsolute = 2 };

// The path below a folder, or "" when it lies outside it.
std::filesystem::path Below(const std::filesystem::path& path, const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  const std::filesystem::path rel = std::filesystem::absolute(path).lexically_normal().lexically_relative(
      std::filesystem::absolute(folder).lexically_normal());
  if (rel.empty() || rel == "." || *rel.begin() == "..") return {};
  return rel;
}

// A file's name as a record gives it: relative to the journal's folder or
// to the data root where it lies in one, absolute only when in neither.
std::string NameIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
  if (FolderOf(path) == folder) return std::string(1, kInFolder) + path.filename().string();
  if (const auto rel = Below(path, folder); !rel.empty()) return std::string(1, kInFolder) + rel.generic_string();
  if (const auto rel = Below(path, ToPath(Program().DataRoot)); !rel.empty())
    return std::string(1, kInDataRoot) + rel.generic_string();
  return std::string(1, kAbsolute) + std::filesystem::absolute(path).string();
}

void PutName(std::vector<Byte>& out, const std::string& name) {
  PutValue(out, static_cast<std::uint16_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
}

// The batch's record as it goes to the journal: its own bytes (headers,
// names, checksum) and, between them, the held writes' bytes where they
// lie, so that no held byte is copied into it.
struct PostingPieces {
  std::vector<Byte> own;
  // A held write's bytes, following the first `at` bytes of own.
  struct Held {
    std::size_t at;
    const Byte* bytes;
    std::size_t count;
  };
  std::vector<Held> held;
  std::size_t size = 0;

  // own and the held bytes in record order.
  template <class F>
  void ForEachPart(F&& part) const {
    std::size_t at = 0;
    for (const Held& h : held) {
      if (h.at > at) part(own.data() + at, h.at - at);
      if (h.count) part(h.bytes, h.count);
      at = h.at;
    }
    if (own.size() > at) part(own.data() + at, own.size() - at);
  }
};

// Held writes shorter than this are copied into the record's own bytes: a
// piece of its own costs the gathered write more than the copy, and a
// posting holds hundreds of small changed parts.
constexpr std::size_t kCopiedUnder = 512;

// The batch's record, its length known first. One that names a file of the
// data root carries the data root's identity, made when it has none yet.
PostingPieces PostingRecord(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // magic, length, identity, file count, whole-file count, checksum
  std::size_t size = 4 + 4 + sizeof(RootIdentity) + 4 + 4 + 4;
  const std::string origin = FolderText(folder), originRoot = FolderText(ToPath(Program().DataRoot));
  size += 2 + origin.size() + 2 + originRoot.size();
  std::size_t heldBytes = 0, heldCount = 0;
  bool namesRoot = false;
  for (const auto& [path, file] : Held()) {
    names.push_back(NameIn(path, folder));
    namesRoot = namesRoot || names.back()[0] == kInDataRoot;
    size += 2 + names.back().size() + 8 + 8 + 4;
    file.ForEachJournalWrite([&](std::uint64_t, const Byte*, std::size_t n) {
      size += 8 + 4 + n;
      if (n < kCopiedUnder) return;
      heldBytes += n;
      ++heldCount;
    });
  }
  for (const WholeFile& file : WholeFiles()) {
    names.push_back(NameIn(file.target, folder));
    namesRoot = namesRoot || names.back()[0] == kInDataRoot;
    size += 2 + names.back().size() + 8 + 4;
  }
  const RootIdentity identity = namesRoot ? RootIdentityToCarry() : RootIdentity{};
  PostingPieces record;
  std::vector<Byte>& out = record.own;
  out.reserve(size - heldBytes);
  record.held.reserve(heldCount);
  out.insert(out.end(), kPostingBoundMagic, kPostingBoundMagic + 4);
  PutValue(out, static_cast<std::uint32_t>(size));
  out.insert(out.end(), identity.begin(), identity.end());
  PutName(out, origin);
  PutName(out, originRoot);
  PutValue(out, static_cast<std::uint32_t>(Held().size()));
  auto name = names.begin();
  for (const auto& [path, file] : Held()) {
    PutName(out, *name++);
    PutValue(out, file.floor);
    PutValue(out, file.length);
    std::uint32_t count = 0;
    file.ForEachJournalWrite([&](std::uint64_t, const Byte*, std::size_t) { ++count; });
    PutValue(out, count);
    file.ForEachJournalWrite([&](std::uint64_t off, const Byte* bytes, std::size_t n) {
      PutValue(out, off);
      PutValue(out, static_cast<std::uint32_t>(n));
      if (n < kCopiedUnder)
        out.insert(out.end(), bytes, bytes + n);
      else
        record.held.push_back({out.size(), bytes, n});
    });
  }
  PutValue(out, static_cast<std::uint32_t>(WholeFiles().size()));
  for (const WholeFile& file : WholeFiles()) {
    PutName(out, *name++);
    PutValue(out, file.length);
    PutValue(out, file.sum);
  }
  std::uint32_t sum = 0;
  record.ForEachPart([&](const Byte* data, std::size_t n) { sum = Crc32cMore(sum, data, n); });
  PutValue(out, sum);
  record.size = out.size() + heldBytes;
  if (record.size != size) throw std::logic_error("journal record of a length not foreseen");
  return record;
}

// ---------------------------------------------------------------------------
// Records as they are read back.

struct Posting {
  std::map<std::filesystem::path, HeldFile> files;
  std::vector<WholeFile> whole;  // saved whole beside the record
};

bool TakeText(const std::vector<Byte>& record, std::size_t& r, std::string& text) {
  std::uint16_t length = 0;
  if (!TakeValue(record, r, length) || record.size() - r < length) return false;
  text.assign(record.begin() + static_cast<long>(r), record.begin() + static_cast<long>(r + length));
  r += length;
  return true;
}

// A name a record may give a file: relative, its parts plain names ("/"
// between them), nothing that climbs ("..") or stays ("."), no backslash or
// NUL, no empty part. oneLevel: a file of the folder itself.
bool IsPlainRelativeName(const std::string& name, bool oneLevel) {
  if (name.empty() || name.find_first_of(std::string("\\\0", 2)) != std::string::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = name.find('/', start);
    const std::string_view part = std::string_view(name).substr(start, end == std::string::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) return true;
    if (oneLevel) return false;
    start = end + 1;
  }
}

// What a record's name stands for.
enum class Named {
  kShort,       // the record ends inside it
  kRefused,     // a name this program never writes
  kFolderFile,  // a file of the journal's folder
  kRootFile,    // a file of the data root
};

// based: the name begins with its NameBase. A name that is not a plain name
// of one level (absolute, climbing out, a backslash, a sub-folder) is not
// one this program writes: the record, and with it the journal, is refused,
// and refusal says why.
Named TakeName(const std::vector<Byte>& record, std::size_t& r, const std::filesystem::path& folder, bool based,
               std::filesystem::path& path, std::string& refusal) {
  std::string text;
  if (!TakeText(record, r, text)) return Named::kShort;
  const char base = based && !text.empty() ? text[0] : static_cast<char>(kInFolder);
  const std::string name = based && !text.empty() ? text.substr(1) : text;
  const std::filesystem::path root = ToPath(Program().DataRoot);
  if ((based && text.empty()) || (base != kInFolder && base != kInDataRoot) || (base == kInDataRoot && root.empty()) ||
      !IsPlainRelativeName(name, false)) {
    refusal = "a record names a file outside the league folder";
    return Named::kRefused;
  }
  if (!IsPlainRelativeName(name, true)) {
    refusal = base == kInFolder ? "a record names a file in a sub-folder of the league folder"
                                : "a record names a file outside the league folder";
    return Named::kRefused;
  }
  path = (base == kInFolder ? folder : root) / name;
  return base == kInFolder ? Named::kFolderFile : Named::kRootFile;
}

// The complete records of a journal's bytes, in order; stops at the first
// record cut short. A complete record (its checksum right) that this
// program could not have written, or that names a file of the data root
// without showing it was written in this data root, refuses the whole
// journal: refusal says why, and no posting is given.
std::vector<Posting> ParsePostings(const std::vector<Byte>& in, const std::filesystem::path& folder,
                                   std::string& refusal) {
  std::vector<Posting> postings;
  std::optional<RootIdentity> ours;  // read when a record first needs it (zeros: none)
  std::size_t at = 0;
  while (in.size() - at >= 8) {
    const Byte* magic = in.data() + at;
    const bool wide = std::memcmp(magic, kPostingWithFilesMagic, 4) == 0;
    const bool bound = std::memcmp(magic, kPostingBoundMagic, 4) == 0;
    const bool based = bound || std::memcmp(magic, kPostingBasedMagic, 4) == 0;
    const bool crc = based || std::memcmp(magic, kPostingCrcMagic, 4) == 0;
    if (!wide && !crc && std::memcmp(magic, kPostingMagic, 4) != 0) break;
    const bool withFiles = wide || crc;
    const std::size_t start = at;
    std::uint32_t length = 0, files = 0, sum = 0;
    at += 4;
    if (!TakeValue(in, at, length) || length < 16 || in.size() - start < length) break;
    std::memcpy(&sum, in.data() + start + length - 4, sizeof sum);
    const auto* summed = in.data() + start;
    const std::size_t n = length - 4;
    if (sum != (crc ? Crc32c(summed, n) : wide ? WideChecksum(summed, n) : RecordChecksum(summed, n))) break;
    const std::vector<Byte> record(in.begin() + static_cast<long>(start),
                                   in.begin() + static_cast<long>(start + length - 4));
    std::size_t r = at - start;
    Posting posting;
    bool whole = true;
    RootIdentity carried{};
    if (bound) {
      whole = record.size() - r >= carried.size();
      if (whole) std::memcpy(carried.data(), record.data() + r, carried.size());
      r += carried.size();
    }
    std::string origin, originRoot;
    if (based) whole = whole && TakeText(record, r, origin) && TakeText(record, r, originRoot);
    // Takes a name of the record into path as this replay takes it: empty
    // for a file of the data root left to the journal of the league folder
    // the posting was made in. False when the record ends in it or refuses it.
    auto takeName = [&](std::filesystem::path& path) {
      const Named named = TakeName(record, r, folder, based, path, refusal);
      if (named == Named::kShort || named == Named::kRefused) return false;
      if (named == Named::kFolderFile) return true;
      if (!bound) {
        refusal = "a record of an earlier version names a file of the data root";
        return false;
      }
      if (!ours) {
        ours.emplace();
        if (!RootIdentityIfAny(*ours)) *ours = RootIdentity{};
      }
      if (*ours == RootIdentity{} || carried != *ours) {
        refusal = "a record names a file of the data root but was not written in this data root";
        return false;
      }
      // Replayed where the posting was made, or in a whole copy of the data
      // root it was made in; a copy of the league folder alone leaves them.
      if (origin != FolderText(folder) && originRoot == FolderText(ToPath(Program().DataRoot))) path.clear();
      return true;
    };
    whole = whole && TakeValue(record, r, files);
    for (std::uint32_t f = 0; whole && f < files; ++f) {
      std::uint32_t writes = 0;
      HeldFile file;
      std::filesystem::path path;
      whole = takeName(path) && TakeValue(record, r, file.floor) && TakeValue(record, r, file.length) &&
              TakeValue(record, r, writes);
      for (std::uint32_t w = 0; whole && w < writes; ++w) {
        std::uint64_t off = 0;
        std::uint32_t count = 0;
        whole = TakeValue(record, r, off) && TakeValue(record, r, count) && record.size() - r >= count;
        if (whole)
          file.writes.emplace(off, std::vector<Byte>(record.begin() + static_cast<long>(r),
                                                     record.begin() + static_cast<long>(r + count)));
        r += count;
      }
      if (whole && !path.empty()) posting.files[path] = std::move(file);
    }
    std::uint32_t wholeFiles = 0;
    if (withFiles) whole = whole && TakeValue(record, r, wholeFiles);
    for (std::uint32_t f = 0; whole && f < wholeFiles; ++f) {
      WholeFile file;
      file.crc = crc;
      whole = takeName(file.target) && TakeValue(record, r, file.length) && TakeValue(record, r, file.sum);
      if (whole && !file.target.empty()) posting.whole.push_back(std::move(file));
    }
    if (!whole) {
      if (refusal.empty()) refusal = "a record is not of a form this program writes";
      return {};
    }
    postings.push_back(std::move(posting));
    at = start + length;
  }
  return postings;
}

// A replay's look at a file saved whole: its new file there with the
// length and checksum its record gives.
bool NewFileIsWhole(const WholeFile& file) {
  Fd in(NewFileOf(file.target), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (!in.IsOpen() || !IsPlainFile(in.Native()) || in.Size() != file.length || file.length > kJournalMostBytes)
    return false;
  const std::vector<Byte> bytes = in.ReadAll();
  if (bytes.size() != file.length) return false;
  return (file.crc ? Crc32c(bytes.data(), bytes.size()) : WideChecksum(bytes.data(), bytes.size())) == file.sum;
}

// The files the journal's records wrote reach the disk, names and all, then
// the journal is emptied: nothing is left to replay. One sync of each file
// system they lie on stands for them all: a sync per file costs a flush of
// the disk's cache each, and a settle follows a hundred postings or more.
void Settle(const std::filesystem::path& folder, FolderJournal& journal) {
  if (journal.end == 0) return;
  std::set<std::filesystem::path> folders{folder};
  for (const std::filesystem::path& p : journal.renamed) folders.insert(FolderOf(p));
  for (const std::filesystem::path& p : journal.written) folders.insert(FolderOf(p));
  std::set<dev_t> synced;
  for (const std::filesystem::path& f : folders) {
    Fd dir(f, O_RDONLY | O_DIRECTORY);
    struct stat st {};
    if (!dir.IsOpen() || ::fstat(dir.Native(), &st) != 0) continue;  // gone: none of its files is left to keep
    if (synced.insert(st.st_dev).second) dir.SyncFileSystem();
  }
  Fd log(JournalPathOf(folder), O_RDWR);
  if (log.IsOpen()) {
    log.Resize(0);
    log.SyncData();
  }
  journal = FolderJournal{};
}

// A journal refused whole: renamed aside under a name not taken yet
// (".refused", else ".refused-2" and on), nothing of it applied, and the
// user told where it is. It is never removed: one that cannot be renamed
// stays where it is, and true is returned only when it was set aside.
bool SetJournalAside(const std::filesystem::path& folder, const std::string& why) {
  const std::filesystem::path path = JournalPathOf(folder);
  std::filesystem::path first = path;
  first += kRefusedJournalSuffix;
  std::filesystem::path aside = first;
  bool kept = false;
  int err = 0;
  for (int n = 1; n <= 1000 && !kept; ++n) {
    aside = first;
    if (n > 1) aside += "-" + std::to_string(n);
    FolderEntryChange renamed(path, aside);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      renamed.Done(true);
      kept = true;
      break;
    }
    err = errno;
    if (err == EINVAL) {
      // A file system without the exclusive rename: the name looked at
      // first.
      if (WhatIsAt(AT_FDCWD, aside) != kNothingThere) continue;
      if (::rename(path.c_str(), aside.c_str()) == 0) {
        renamed.Done(true);
        kept = true;
        break;
      }
      err = errno;
    }
    if (err != EEXIST && err != EINVAL) break;
  }
  SyncFolder(folder);
  std::string what;
  if (kept) {
    what = "It was kept aside as " + aside.filename().string() + ".";
    if (aside != first) what += " (" + first.filename().string() + " was taken already.)";
  } else {
    what = "It could not be set aside (" + std::string(std::strerror(err)) +
           ") and was left as it is: nothing is posted to the league until it is moved out of the folder.";
  }
  ui::MsgBox("The folder journal\n" + path.string() + "\nwas not applied: " + why + ".\n\n" + what,
             ui::vbOKOnly + ui::vbExclamation, "Folder Journal Refused");
  return kept;
}

// The journal refused: set aside, the folder's journal then empty (stuck
// when it could not be).
void RefuseJournal(const std::filesystem::path& folder, FolderJournal& journal, const std::string& why) {
  const bool kept = SetJournalAside(folder, why);
  journal = FolderJournal{};
  journal.stuck = !kept;
}

// Why a journal's replay may not be made now ("" when it may). foreign: the
// journal is none of this data root's making (a name this program never
// writes, or one that is a link, a folder, a FIFO or a device): it is
// refused. Otherwise the cause lies outside (a file without write
// permission, a second name, a read-only disk): the replay waits.
struct ReplayRefusal {
  std::string why;
  bool foreign = false;
};

// A journal's records name only plain files the program may write (one
// name each, nothing but a plain file), or names not there yet in folders
// it may write in: the replay never writes through a symbolic link or a
// hard link, into a folder, a FIFO or a device, and never stops half made
// on a file it cannot write. Each folder is opened once and the names
// looked at under it, not followed.
ReplayRefusal NamesOnlyWritableFiles(const std::vector<Posting>& postings) {
  std::map<std::filesystem::path, int> folders;
  ReplayRefusal refusal;
  auto look = [&](const std::filesystem::path& path, bool renamed) {
    if (!refusal.why.empty()) return;
    const std::string name = path.filename().string();
    if (name.size() > NAME_MAX) {
      refusal = {"a record names a file whose name is longer than " + std::to_string(NAME_MAX) + " bytes", true};
      return;
    }
    const std::filesystem::path& folder = FolderOf(path);
    auto [it, fresh] = folders.try_emplace(folder, -1);
    if (fresh) it->second = OpenFolder(folder);
    if (it->second < 0) {
      refusal.why = "a record names a file in \"" + folder.string() + "\", which cannot be opened (" +
                    std::strerror(errno) + ")";
      return;
    }
    const std::string what = WhatIsAt(it->second, name);
    if (!what.empty() && what != kNothingThere) {
      refusal = {"a record names \"" + name + "\", which is " + what + ", not a plain file", true};
      return;
    }
    if (renamed || what == kNothingThere) {
      // Made or renamed into place: the folder must take it.
      if (::faccessat(it->second, ".", W_OK | X_OK, AT_EACCESS) != 0)
        refusal.why =
            "a record names \"" + name + "\" in a folder that cannot be written (" + std::strerror(errno) + ")";
      return;
    }
    std::string why;
    const int fd = TryOpenToWrite(path, O_RDWR, why);
    if (fd >= 0)
      ::close(fd);
    else
      refusal.why = "a record names \"" + name + "\", which cannot be written (" + why + ")";
  };
  for (const Posting& posting : postings) {
    for (const auto& [path, file] : posting.files) look(path, false);
    for (const WholeFile& file : posting.whole) look(file.target, true);
  }
  for (const auto& [folder, fd] : folders)
    if (fd >= 0) ::close(fd);
  return refusal;
}

// True when the journal's replay would change nothing: every file its
// records write already holds what they leave (their writes in order, in
// memory), and no file saved whole waits in its new file. Looked at only
// when the replay cannot be made.
bool AlreadyApplied(const std::vector<Posting>& postings) {
  std::map<std::filesystem::path, std::pair<std::string, std::string>> images;  // now, once replayed
  for (const Posting& posting : postings) {
    for (const WholeFile& file : posting.whole)
      if (NewFileIsWhole(file)) return false;
    for (const auto& [path, file] : posting.files) {
      auto [it, fresh] = images.try_emplace(path);
      if (fresh) {
        std::string why;
        if (ReadWholeFile(path, kJournalMostBytes * 4, it->second.first, why) == ReadOutcome::kRefused) return false;
        it->second.second = it->second.first;
      }
      std::string& image = it->second.second;
      if (file.floor != kNoFloor && image.size() > file.floor) image.resize(file.floor);
      std::uint64_t made = 0;
      for (const auto& [off, bytes] : file.writes) {
        if (off < made) continue;
        if (image.size() < off + bytes.size()) image.resize(off + bytes.size());
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(off));
        made = off + bytes.size();
      }
      image.resize(file.length);
    }
  }
  return std::all_of(images.begin(), images.end(), [](const auto& entry) {
    return entry.second.first == entry.second.second;
  });
}

// The journal's replay waits: the journal stays as it is, the folder is
// open to look at only, and the user is told once, with the cause, that the
// last posting will be finished at an open where its files can be written.
void WaitForReplay(const std::filesystem::path& folder, FolderJournal& journal, const std::string& why) {
  const std::filesystem::path path = JournalPathOf(folder);
  journal = FolderJournal{};
  journal.applied = false;
  journal.waiting = true;
  journal.waitingWhy = why;
  KeepFromWritingUntilOpened(folder, "The last posting in \"" + folder.string() +
                                         "\" is not finished yet (" + why +
                                         "): nothing was saved. Once its files can be written, open the league "
                                         "again and the posting is finished.");
  ui::MsgBox("The last posting in\n" + folder.string() + "\ncould not be finished: " + why +
                 ".\n\nIts folder journal\n" + path.string() +
                 "\nis kept as it is, and the league is open to look at only: games are not played or posted and "
                 "nothing of the league is saved. The last posting will be finished once its files can be "
                 "written: when the cause is gone, open the league again.",
             ui::vbOKOnly + ui::vbExclamation, "Posting Not Finished");
}

// A journal with nothing to replay goes without a word: emptied where it
// may be written, its name alone removed where it has another (the other
// name keeps its bytes), left as it is on a disk that cannot be written.
void DropAppliedJournal(const std::filesystem::path& folder, FolderJournal& journal, std::uint64_t size, bool ownName) {
  const std::filesystem::path path = JournalPathOf(folder);
  journal = FolderJournal{};
  if (size == 0 && ownName) return;
  if (!ownName) {
    FolderEntryChange removed(path);
    if (::unlink(path.c_str()) == 0) {
      removed.Done(true);
      SyncFolder(folder);
    }
    return;
  }
  journal.end = size;
  try {
    Settle(folder, journal);
  } catch (const FileError&) {
  }
  journal = FolderJournal{};
}

// Applies every complete record of the folder's journal, in order, and
// settles it. A record cut short and what follows it are left out. A
// journal that is none of this data root's making is refused, set aside
// with nothing of it applied: one that is no plain file (a link is never
// followed), of a form this program never writes, or that names anything
// but plain files of its folders. One of its own whose replay cannot be
// made for a cause outside (a file it cannot write, a second name of the
// journal or of a file, a failed write, a full disk) waits, untouched, and
// the folder opens to look at only; an open that can write replays it. One
// with nothing to replay (empty, or its writes all in place) goes without a
// word.
void ReplayFolder(const std::filesystem::path& folder, FolderJournal& journal) {
  const std::filesystem::path path = JournalPathOf(folder);
  if (const std::string what = WhatIsAt(AT_FDCWD, path); what == kNothingThere) {
    journal = FolderJournal{};
    return;
  } else if (!what.empty()) {
    RefuseJournal(folder, journal, "it is " + what + ", not a plain file");
    return;
  }
  // Read as the door reads: whatever may be written.
  std::string why;
  const int in = TryOpenToRead(path, why);
  if (in < 0) {
    const int err = errno;
    if (why.empty())
      journal = FolderJournal{};  // gone meanwhile
    else if (err == 0 || err == ELOOP)
      RefuseJournal(folder, journal, why);  // no plain file
    else
      WaitForReplay(folder, journal, "its folder journal cannot be read (" + why + ")");
    return;
  }
  struct stat st {};
  const bool statted = ::fstat(in, &st) == 0;
  ::close(in);
  journal.applied = false;
  // Settled past kSettleAtBytes, a journal this program wrote holds that
  // and one posting at most: a larger one is not read into memory.
  if (!statted || static_cast<std::uint64_t>(st.st_size) > kJournalMostBytes) {
    RefuseJournal(folder, journal, "it is larger than any journal this program writes");
    return;
  }
  const bool ownName = st.st_nlink <= 1;
  std::string text;
  if (ReadWholeFile(path, kJournalMostBytes, text, why) != ReadOutcome::kRead) {
    if (why.empty())
      journal = FolderJournal{};
    else
      WaitForReplay(folder, journal, "its folder journal cannot be read (" + why + ")");
    return;
  }
  const std::vector<Byte> bytes(text.begin(), text.end());
  std::string().swap(text);
  std::string refusal;
  const std::vector<Posting> postings = ParsePostings(bytes, folder, refusal);
  if (!refusal.empty()) {
    RefuseJournal(folder, journal, refusal);
    return;
  }
  if (postings.empty()) {
    // A second name of a file that is no journal of this program's (bytes
    // but not one record whole) is not taken for one.
    if (!ownName && !bytes.empty())
      RefuseJournal(folder, journal,
                    "it has another name (a hard link to a file elsewhere) and holds no posting of this program");
    else
      DropAppliedJournal(folder, journal, bytes.size(), ownName);
    return;
  }
  ReplayRefusal cannot = NamesOnlyWritableFiles(postings);
  if (cannot.foreign) {
    RefuseJournal(folder, journal, cannot.why);
    return;
  }
  if (cannot.why.empty()) {
    std::string journalWhy;
    const int fd = TryOpenToWrite(path, O_RDWR, journalWhy);
    if (fd >= 0)
      ::close(fd);
    else
      cannot.why = "its folder journal cannot be written (" + journalWhy + ")";
  }
  if (!cannot.why.empty()) {
    if (AlreadyApplied(postings))
      DropAppliedJournal(folder, journal, bytes.size(), ownName);
    else
      WaitForReplay(folder, journal, cannot.why);
    return;
  }
  try {
    for (const Posting& posting : postings) {
      for (const auto& [path, file] : posting.files) {
        ApplyInPlace(path, file);
        journal.written.insert(path);
      }
      for (const WholeFile& file : posting.whole)
        if (NewFileIsWhole(file)) {
          RenameNewFile(file.target);
          journal.renamed.insert(file.target);
        }
    }
  } catch (const FileError& e) {
    // Failed on the way though every name looked writable (a disk full, a
    // write error, a file changed meanwhile): what is made stays made (a
    // replay writes the same bytes again), and the journal waits.
    WaitForReplay(folder, journal, std::string("its replay failed: ") + e.what());
    return;
  }
  journal.applied = true;
  journal.end = bytes.size();  // settled below whatever it holds
  Settle(folder, journal);
}

// A box file name of a posting: "BOX" and a number, ".BOX".
bool IsPostingBoxName(const std::string& name) {
  if (name.size() < 8 || UpperCase(name.substr(0, 3)) != "BOX" || UpperCase(name.substr(name.size() - 4)) != ".BOX")
    return false;
  const std::string number = name.substr(3, name.size() - 7);
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a posting stopped before its commit leaves in its folder: the new
// files of the files it saved whole (no record names them once the journal
// is replayed) and the box files it made but never wrote. The new files of
// the batch under way are its own.
void RemovePostingLeftovers(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> gone;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    const std::filesystem::file_status status = it->symlink_status(fileEc);
    const std::filesystem::path& p = it->path();
    const std::string name = p.filename().string();
    // A link at a new file's name (dangling or not) goes unfollowed; a
    // folder or FIFO there is left for the posting to refuse by name.
    if (std::filesystem::is_symlink(status) && name.ends_with(".new~")) {
      gone.push_back(p);
      continue;
    }
    if (!std::filesystem::is_regular_file(status)) continue;
    if (name.ends_with(".new~")) {
      const bool own = std::any_of(WholeFiles().begin(), WholeFiles().end(),
                                   [&](const WholeFile& f) { return NewFileOf(f.target) == p; });
      if (!own) gone.push_back(p);
    } else if (IsPostingBoxName(name) && it->file_size(fileEc) == 0 && !fileEc && HeldOf(p) == nullptr) {
      gone.push_back(p);
    }
  }
  for (const std::filesystem::path& p : gone) RemoveQuietly(p);
}

}  // namespace

std::map<std::filesystem::path, FolderJournal>& Journals() {
  static JournalTable table;
  return table.folders;
}

FolderJournal& JournalOfFolder(const std::filesystem::path& folder) {
  if (AnyLeagueInUse()) RefuseWritingInUse(folder);
  auto [it, fresh] = Journals().try_emplace(folder);
  if (fresh) {
    try {
      // Looked at without following: a link is a journal refused.
      if (WhatIsAt(AT_FDCWD, JournalPathOf(folder)) != kNothingThere) ReplayFolder(folder, it->second);
      // A journal that waits keeps its new files for its replay.
      if (!it->second.waiting) RemovePostingLeftovers(folder);
    } catch (...) {
      Journals().erase(it);
      throw;
    }
  } else if (!it->second.applied) {
    ReplayFolder(folder, it->second);
  }
  return it->second;
}

bool ReplayJournalsOf(const std::filesystem::path& target) {
  const std::filesystem::path& folder = FolderOf(target);
  // A league another program holds: its journal is that program's, neither
  // replayed nor settled here, and what its posting under way left is its
  // own.
  if (AnyLeagueInUse() && LeagueFolderInUse(folder)) return false;
  auto it = Journals().find(folder);
  const bool looked = it == Journals().end() || !it->second.applied;
  if (looked) JournalOfFolder(folder);
  // A posting cut short in another folder's journal that wrote this file.
  for (auto& [other, journal] : Journals())
    if (!journal.applied && (journal.written.contains(target) || journal.renamed.contains(target)))
      ReplayFolder(other, journal);
  return looked;
}

void RemoveJournalOf(const std::filesystem::path& folder) {
  auto it = Journals().find(folder);
  if (it == Journals().end() || !it->second.applied || it->second.stuck) return;
  Settle(folder, it->second);
  // Only the plain, empty journal the settling left.
  const std::filesystem::path journal = JournalPathOf(folder);
  Fd log(journal, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (!log.IsOpen() || ::fstat(log.Native(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) return;
  if (::unlink(journal.c_str()) == 0) Journals().erase(it);
}

void SettleJournalOf(const std::filesystem::path& target) {
  for (auto& [folder, journal] : Journals())
    if (journal.written.contains(target)) {
      if (journal.applied)
        Settle(folder, journal);
      else
        ReplayFolder(folder, journal);
    }
}

void AppendPosting(const std::filesystem::path& folder, FolderJournal& journal) {
  // Made before the journal is touched: a record that cannot be made writes
  // nothing.
  const std::filesystem::path path = JournalPathOf(folder);
  if (journal.waiting) {
    errno = 0;
    throw FileError("The last posting in \"" + folder.string() + "\" is not finished yet (" + journal.waitingWhy +
                    "): nothing was posted. Once its files can be written, open the league again and the posting "
                    "is finished.");
  }
  if (journal.stuck) {
    errno = 0;
    throw FileError("The folder journal \"" + path.string() +
                    "\" was refused and could not be set aside: nothing was posted. Once it is moved out of the "
                    "folder, the league takes postings again.");
  }
  const PostingPieces record = PostingRecord(folder);
  bool made = false;
  Fd log(path, O_RDWR | O_CREAT, &made);
  if (!log.IsOpen()) log.Fail("Nothing was posted: cannot write the folder journal");
  if (made) SyncFolder(folder);
  try {
    std::vector<iovec> parts;
    record.ForEachPart([&](const Byte* data, std::size_t n) { parts.push_back({const_cast<Byte*>(data), n}); });
    log.WriteAt(parts, journal.end);
    log.SyncData();
  } catch (...) {
    // The posting failed: a record that may be whole on the disk must not
    // be replayed later.
    try {
      log.Resize(journal.end);
      log.SyncData();
    } catch (...) {
    }
    throw;
  }
  // From here the posting stands: until every write of it is made, the next
  // open of a file of the folder replays the journal.
  journal.end += record.size;
  journal.applied = false;
  ++postingsCommitted;
}

void SettleWhenLarge(const std::filesystem::path& folder, FolderJournal& journal) {
  if (journal.end >= kSettleAtBytes) Settle(folder, journal);
}

void ForgetJournals() {
  for (auto& [folder, journal] : Journals()) {
    if (journal.waiting) continue;  // left as it is for the next open
    if (journal.applied)
      Settle(folder, journal);
    else
      ReplayFolder(folder, journal);
  }
  Journals().clear();
  KnownIdentities().clear();
}

}  // namespace league::detail
