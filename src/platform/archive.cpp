/*
 * Lists, unpacks and writes zip files through libzip, and reports failures as ArchiveError.
 * Unpacking goes in two passes: the first judges names, duplicates and sizes from the archive's
 * directory, the second writes the entries that passed, so a refusal on those grounds comes before
 * any file is touched. Writing goes to a ".part" file beside the target, which is renamed over it
 * at the end. An open archive is held by a pointer that discards it when an exception leaves
 * early.
 */
#include "platform/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zip.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// An unpacked file's own new file: a link or a hard link standing at its
// name is removed unfollowed (nothing outside the folder changes), and
// nothing else but a plain file is written or waited on.
std::FILE* OpenUnpacked(const std::filesystem::path& target) {
  struct stat st {};
  // lstat looks at a link itself, not at its target. Unlinking a file with further hard links
  // takes away this name only; the other names keep the contents.
  if (::lstat(target.c_str(), &st) == 0 && (S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1)))
    ::unlink(target.c_str());
  // O_NOFOLLOW fails on a link, and O_NONBLOCK makes a pipe without a reader fail at once instead
  // of waiting. There is no O_TRUNC: the file is emptied only after fstat has shown a plain file
  // with one name.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* out = ::fdopen(fd, "wb");
  // A successful fdopen takes over the descriptor; only after a failure is it still ours to close.
  if (!out) ::close(fd);
  return out;
}

// zip_discard closes without writing changes. A successful zip_close frees the handle itself,
// which is why WriteArchive must release the pointer after it, or the handle would be freed twice.
struct ArchiveCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive OpenArchive(const fs::path& zipFile) {
  int err = 0;
  zip_t* z = zip_open(zipFile.c_str(), ZIP_RDONLY, &err);
  if (!z) throw ArchiveError(zipFile.filename().string() + " is not a zip file that can be read");
  return Archive(z);
}

std::vector<ArchiveEntry> Entries(zip_t* z, const fs::path& zipFile) {
  const zip_int64_t n = zip_get_num_entries(z, 0);
  if (n < 0) throw ArchiveError(zipFile.filename().string() + " cannot be read");
  std::vector<ArchiveEntry> entries;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      throw ArchiveError(zipFile.filename().string() + " has an entry that cannot be read");
    ArchiveEntry e;
    e.Name = st.name;
    // An entry without a stored size counts as 0 bytes; ExtractFlat then stops at its first byte
    // of content.
    e.Size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    e.IsFolder = !e.Name.empty() && (e.Name.back() == '/' || e.Name.back() == '\\');
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace

std::vector<ArchiveEntry> ListArchive(const fs::path& zipFile) {
  Archive z = OpenArchive(zipFile);
  return Entries(z.get(), zipFile);
}

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  // The <= lets the empty part after a trailing separator through: "ab/" gives "ab", then "" at 3,
  // and start becomes 4, past the size of 3. Only a part that is exactly ".." counts as a step up,
  // so "a..b" passes.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part == ".." || part.find(':') != std::string::npos) return false;
    start = end + 1;
  }
  return true;
}

std::string EntryFileName(const std::string& name) {
  const std::size_t cut = name.find_last_of("/\\");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

namespace {

std::string MegabytesText(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// The name an entry lands on as the league's look-ups see it: any case, cut
// at a NUL, trailing blanks and dots dropped (a NUL may reach us as a blank).
std::string LandingName(std::string name) {
  // "Team.txt. " becomes "TEAM.TXT" and so counts as the same file as "team.TXT".
  name = name.substr(0, name.find('\0'));
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

std::vector<std::string> ExtractFlat(const fs::path& zipFile, const fs::path& folder, const ExtractRules& rules) {
  Archive z = OpenArchive(zipFile);
  const std::vector<ArchiveEntry> entries = Entries(z.get(), zipFile);
  const std::string archiveName = zipFile.filename().string();
  for (const ArchiveEntry& e : entries)
    if (!IsSafeEntryName(e.Name)) throw ArchiveError(archiveName + " holds an entry outside its folder: " + e.Name);
  // The entries written, and the names they land on.
  std::vector<bool> taken(entries.size(), false);
  std::map<std::string, std::string> landing;
  std::uint64_t all = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ArchiveEntry& e = entries[i];
    const std::string name = EntryFileName(e.Name);
    // Entries left out here count towards neither the duplicates nor the sizes, though their names
    // had to pass the check above.
    if (e.IsFolder || name.empty() || name == "." || (rules.Skip && rules.Skip(name))) continue;
    taken[i] = true;
    const auto [at, fresh] = landing.emplace(LandingName(name), e.Name);
    if (!fresh)
      throw ArchiveError(archiveName + " holds two entries that would be one file: \"" + at->second + "\" and \"" +
                         e.Name + "\"");
    if (e.Size > rules.MostEntryBytes)
      throw ArchiveError(e.Name + " in " + archiveName + " would unpack to " + MegabytesText(e.Size) +
                         ", more than the " + MegabytesText(rules.MostEntryBytes) + " a file of it may have");
    all += e.Size;
    // The sum is tested after each entry, and each entry was held to MostEntryBytes before it was
    // added.
    if (all > rules.MostBytes)
      throw ArchiveError(archiveName + " would unpack to more than the " + MegabytesText(rules.MostBytes) +
                         " an archive may hold");
  }
  std::vector<std::string> written;
  std::vector<char> buffer(1 << 16);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!taken[i]) continue;
    const ArchiveEntry& e = entries[i];
    const std::string name = EntryFileName(e.Name);
    const fs::path target = folder / name;
    zip_file_t* in = zip_fopen_index(z.get(), i, 0);
    if (!in) throw ArchiveError(e.Name + " cannot be read from " + zipFile.filename().string());
    std::FILE* out = OpenUnpacked(target);
    if (!out) {
      zip_fclose(in);
      throw ArchiveError(name + " cannot be written");
    }
    std::uint64_t total = 0;
    bool ok = true;
    for (;;) {
      const zip_int64_t got = zip_fread(in, buffer.data(), buffer.size());
      if (got < 0) {
        ok = false;
        break;
      }
      if (got == 0) break;
      // An entry longer than its stored size is not written on.
      if (static_cast<std::uint64_t>(got) > e.Size - total) {
        ok = false;
        break;
      }
      if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), out) != static_cast<std::size_t>(got)) {
        ok = false;
        break;
      }
      total += static_cast<std::uint64_t>(got);
    }
    // The close stands before ok in the condition so that it runs after a failed copy too.
    ok = zip_fclose(in) == 0 && ok;
    // fclose flushes the buffer and may be the first to report a failed write. Comparing total
    // with e.Size catches an entry that ended early.
    ok = std::fclose(out) == 0 && ok && total == e.Size;
    if (!ok) {
      std::error_code ec;
      fs::remove(target, ec);
      throw ArchiveError(name + " could not be extracted whole from " + zipFile.filename().string());
    }
    written.push_back(name);
  }
  return written;
}

void WriteArchive(const fs::path& zipFile, const std::vector<fs::path>& files) {
  fs::path temp = zipFile;
  temp += ".part";
  std::error_code ec;
  fs::remove(temp, ec);
  int err = 0;
  zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) throw ArchiveError(zipFile.filename().string() + " cannot be created");
  Archive archive(z);
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    // Compares without regard to case, and the first file of a name wins. Two entries differing in
    // case alone would make ExtractFlat refuse the archive.
    if (zip_name_locate(z, name.c_str(), ZIP_FL_NOCASE) >= 0) continue;
    if (!fs::is_regular_file(file, ec)) throw ArchiveError(name + " cannot be read");
    zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
    if (!source || zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // zip_file_add takes the source over when it succeeds; after a failure it still belongs to
      // the caller.
      if (source) zip_source_free(source);
      throw ArchiveError(name + " cannot be added to " + zipFile.filename().string());
    }
  }
  // libzip reads the added files only now, so they must stay in place until this call. On failure
  // the handle remains open and the pointer discards it.
  if (zip_close(z) != 0) {
    fs::remove(temp, ec);
    throw ArchiveError(zipFile.filename().string() + " cannot be written");
  }
  archive.release();
  if (files.empty()) {
    // libzip writes no file for an empty archive.
    throw ArchiveError(zipFile.filename().string() + " would hold no file");
  }
  fs::rename(temp, zipFile, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw ArchiveError(zipFile.filename().string() + " cannot be written: " + ec.message());
  }
}

}  // namespace platform
