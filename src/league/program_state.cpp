#include "league/program_state.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "league/folder_listing.h"
#include "league/record.h"

namespace league {

void ResetProgramVars() { Program() = ProgramState{}; }

namespace {
// The text of ToPath(stored).
std::string PathText(const std::string& stored) {
  std::string s = TrimText(stored);
  for (auto& c : s)
    if (c == '\\') c = '/';
  return s;
}
}  // namespace

std::filesystem::path ToPath(const std::string& stored) { return std::filesystem::path(PathText(stored)); }

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

namespace {

// A folder's names as last listed, by their lower-case spelling, with the
// folder's identity then: adding, renaming or removing an entry moves the
// folder's modification time, so a listing stands while that is unchanged.
// (The file systems of current kernels give a change after a look at the
// time a time of its own, so two changes in one clock tick are told apart.)
struct FolderListing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  std::unordered_map<std::string, std::vector<std::string>> byLower;  // spellings in listed order
  bool checked = false;  // its identity checked while listings are trusted
  std::uint64_t version = 0;  // of this listing (none two alike)
  // When an entry's spellings last changed since, by its lower-case name.
  std::unordered_map<std::string, std::uint64_t> changed;
};

std::uint64_t listingVersions = 0;

bool trusted = false;  // TrustFolderListings

std::unordered_map<std::string, FolderListing>& Listings() {
  static std::unordered_map<std::string, FolderListing> listings;
  return listings;
}

bool StampFolder(const std::filesystem::path& folder, FolderListing& into) {
  struct stat st {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  into.device = st.st_dev;
  into.inode = st.st_ino;
  into.modified = st.st_mtim;
  return true;
}

bool SameStamp(const FolderListing& a, const FolderListing& b) {
  return a.device == b.device && a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
         a.modified.tv_nsec == b.modified.tv_nsec;
}

// The folder's listing, taken again when the folder changed since; null
// when the folder cannot be read.
const FolderListing* ListingOf(const std::filesystem::path& folder) {
  auto it = Listings().find(folder.native());
  if (trusted && it != Listings().end() && it->second.checked) return &it->second;
  FolderListing now;
  if (!StampFolder(folder, now)) return nullptr;
  now.checked = trusted;
  now.version = ++listingVersions;
  if (it != Listings().end() && SameStamp(it->second, now)) {
    it->second.checked = trusted;
    return &it->second;
  }
  // Stamped before it is read: a change while reading shows next time.
  std::error_code ec;
  for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
    const std::string leaf = entry->path().filename().string();
    now.byLower[LowerCase(leaf)].push_back(leaf);
  }
  if (ec) {
    if (it != Listings().end()) Listings().erase(it);
    return nullptr;
  }
  return &(Listings()[folder.native()] = std::move(now));
}

// Set true to check each joined path against folder / ToPath(name).
constexpr bool kCheckJoinedPath = false;

// folder / ToPath(name), its text joined first and taken apart once: an
// absolute name stands alone, and a separator goes between unless the
// folder is empty or ends with one (has no file name).
std::filesystem::path Joined(const std::filesystem::path& folder, const std::string& name, bool literal) {
  std::string leaf = literal ? name : PathText(name);
  std::string text;
  if (!leaf.empty() && leaf.front() == '/') {
    text = std::move(leaf);
  } else {
    const std::string& base = folder.native();
    text.reserve(base.size() + 1 + leaf.size());
    text = base;
    if (!base.empty() && base.back() != '/') text += '/';
    text += leaf;
  }
  std::filesystem::path joined(std::move(text));
  if constexpr (kCheckJoinedPath)
    if (!literal && joined.native() != (folder / ToPath(name)).native()) std::abort();
  return joined;
}

// A name as resolved while listings are trusted: it stands while the
// listing that answered is kept and the spellings of its entry unchanged.
struct ResolvedName {
  std::filesystem::path path;
  std::string folder;  // the listing's
  std::string lower;   // the entry's
  std::uint64_t version = 0;  // the listing's
  std::uint64_t seen = 0;     // listingVersions then
};

// By folder, then name: a posting resolves the same few dozen names game
// after game.
std::unordered_map<std::string, std::unordered_map<std::string, ResolvedName>>& Resolved() {
  static std::unordered_map<std::string, std::unordered_map<std::string, ResolvedName>> resolved;
  return resolved;
}
std::size_t resolvedCount = 0;
constexpr std::size_t kMostResolved = 4096;  // names of games' own files come and go

}  // namespace

bool DeveloperFolderPresent() {
  std::error_code ec;
  return std::filesystem::is_directory(ToPath(Program().ProgramFolder) / DeveloperFolder, ec);
}

namespace {

// A literal name is kept under a key no stored name has (control
// characters never make a plain file name).
std::filesystem::path Resolve(const std::filesystem::path& folder, const std::string& name, bool literal) {
  const std::string key = literal ? "\x01" + name : name;
  if (trusted) {
    auto names = Resolved().find(folder.native());
    if (names != Resolved().end()) {
      auto kept = names->second.find(key);
      if (kept != names->second.end()) {
        const ResolvedName& r = kept->second;
        auto listing = Listings().find(r.folder);
        if (listing != Listings().end() && listing->second.checked && listing->second.version == r.version) {
          auto changed = listing->second.changed.find(r.lower);
          if (changed == listing->second.changed.end() || changed->second <= r.seen) return r.path;
        }
      }
    }
  }
  std::filesystem::path direct = Joined(folder, name, literal);
  if (trusted) {
    // The listing answers without a look at the file itself.
    std::filesystem::path parent = direct.parent_path();
    const FolderListing* listing = ListingOf(parent);
    if (!listing) return direct;
    const std::string leaf = direct.filename().string();
    std::string lower = LowerCase(leaf);
    auto found = listing->byLower.find(lower);
    if (found != listing->byLower.end() &&
        std::find(found->second.begin(), found->second.end(), leaf) == found->second.end())
      direct = parent / found->second.front();
    if (resolvedCount >= kMostResolved) {
      Resolved().clear();
      resolvedCount = 0;
    }
    ResolvedName& kept = Resolved()[folder.native()][key];
    if (kept.version == 0) ++resolvedCount;
    kept = ResolvedName{direct, parent.native(), std::move(lower), listing->version, listingVersions};
    return direct;
  }
  std::error_code ec;
  if (std::filesystem::exists(direct, ec)) return direct;
  // Only the last component is matched loosely; folders are taken as given.
  std::filesystem::path parent = direct.parent_path();
  const FolderListing* listing = ListingOf(parent);
  if (!listing) return direct;
  auto found = listing->byLower.find(LowerCase(direct.filename().string()));
  return found == listing->byLower.end() ? direct : parent / found->second.front();
}

}  // namespace

std::filesystem::path ResolveName(const std::filesystem::path& folder, const std::string& name) {
  return Resolve(folder, name, false);
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return ch == '/' || c < 0x20 || c == 0x7F;
  });
}

std::filesystem::path ResolvePlainName(const std::filesystem::path& folder, const std::string& name) {
  return Resolve(folder, name, true);
}

namespace {

// Before the store changes the folder: whether its kept listing still
// matches it (a listing that does not is dropped, to be read again).
bool KeptListingCurrent(const std::filesystem::path& folder) {
  auto it = Listings().find(folder.native());
  if (it == Listings().end()) return false;
  FolderListing now;
  const bool current = StampFolder(folder, now) && SameStamp(it->second, now);
  if (!current) Listings().erase(it);
  return current;
}

// After the store's own change: the kept listing with the folder's new
// stamp, for the change to be put in; null when none is kept any more.
FolderListing* Restamped(const std::filesystem::path& folder) {
  auto it = Listings().find(folder.native());
  if (it == Listings().end()) return nullptr;
  if (StampFolder(folder, it->second)) return &it->second;
  Listings().erase(it);
  return nullptr;
}

}  // namespace

FolderEntryChange::FolderEntryChange(const std::filesystem::path& file)
    : file_(file), current_(KeptListingCurrent(file.parent_path())) {}

FolderEntryChange::FolderEntryChange(const std::filesystem::path& gone, const std::filesystem::path& file)
    : FolderEntryChange(file) {
  if (gone.parent_path() != file.parent_path()) throw std::logic_error("a rename across folders");
  gone_ = gone;
}

namespace {
void Enter(FolderListing& listing, const std::string& leaf, bool present) {
  std::vector<std::string>& spellings = listing.byLower[LowerCase(leaf)];
  auto at = std::find(spellings.begin(), spellings.end(), leaf);
  if (present && at == spellings.end()) spellings.push_back(leaf);
  if (!present && at != spellings.end()) spellings.erase(at);
  if (spellings.empty()) listing.byLower.erase(LowerCase(leaf));
  if (listing.changed.size() >= kMostResolved) {
    // Names resolved in it are looked up again.
    listing.changed.clear();
    listing.version = ++listingVersions;
  }
  listing.changed[LowerCase(leaf)] = ++listingVersions;
}
}  // namespace

void FolderEntryChange::Done(bool present) {
  if (!current_) return;
  current_ = false;
  FolderListing* listing = Restamped(file_.parent_path());
  if (!listing) return;
  if (!gone_.empty()) Enter(*listing, gone_.filename().string(), false);
  Enter(*listing, file_.filename().string(), present);
}

FolderRenames::FolderRenames(const std::filesystem::path& folder)
    : folder_(folder), current_(KeptListingCurrent(folder)) {}

void FolderRenames::Done() {
  if (!current_) return;
  current_ = false;
  if (made_.empty()) return;
  FolderListing* listing = Restamped(folder_);
  if (!listing) return;
  for (const auto& [gone, file] : made_) {
    Enter(*listing, gone, false);
    Enter(*listing, file, true);
  }
}

void TrustFolderListings(bool on) {
  trusted = on;
  if (!on)
    for (auto& [folder, listing] : Listings()) listing.checked = false;
}

bool ListedFile(const std::filesystem::path& file, bool& present) {
  if (!trusted) return false;
  const FolderListing* listing = ListingOf(file.parent_path());
  if (!listing) return false;
  const std::string leaf = file.filename().string();
  auto found = listing->byLower.find(LowerCase(leaf));
  present = found != listing->byLower.end() &&
            std::find(found->second.begin(), found->second.end(), leaf) != found->second.end();
  return true;
}

void ForgetFolderListings() { Listings().clear(); }

// Set true to take the league folder apart on every look-up and compare.
constexpr bool kCheckLeagueFolderPath = false;

std::filesystem::path LeagueFile(const std::string& name) {
  // The league folder as a path, made again only when its text changes:
  // every league file name looked up starts from it.
  static std::string folderText;
  static std::filesystem::path folder;
  static bool made = false;
  const std::string& stored = Program().LeagueFolder;
  if (!made || stored != folderText) {
    folder = ToPath(stored);
    folderText = stored;
    made = true;
  } else if constexpr (kCheckLeagueFolderPath) {
    if (ToPath(stored).native() != folder.native()) std::abort();
  }
  return ResolveName(folder, name);
}

std::filesystem::path ProgramFile(const std::string& name) {
  const ProgramState& p = Program();
  return ResolveName(ToPath(p.CurrentFolder.empty() ? p.ProgramFolder : p.CurrentFolder), name);
}

}  // namespace league
