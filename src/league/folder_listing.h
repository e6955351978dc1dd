// The kept folder listings behind ResolveName, as the file store changes
// the folders itself.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace league {

// The store adding or removing a file's name in its folder (a create, a
// rename, a removal): made between construction and Done, the change is put
// into the kept listing, which then stands without being read again.
class FolderEntryChange {
 public:
  explicit FolderEntryChange(const std::filesystem::path& file);
  // A rename within the file's folder: the name gone leaves at Done.
  FolderEntryChange(const std::filesystem::path& gone, const std::filesystem::path& file);
  void Done(bool present);

 private:
  std::filesystem::path file_, gone_;
  bool current_ = false;
};

// The store renaming several files within one folder in a row (a group's
// new files taking their names): as one FolderEntryChange, the listing
// checked once before the first and stamped once after the last.
class FolderRenames {
 public:
  explicit FolderRenames(const std::filesystem::path& folder);
  ~FolderRenames() { Done(); }
  FolderRenames(const FolderRenames&) = delete;
  FolderRenames& operator=(const FolderRenames&) = delete;
  // After each rename made: the leaf names, gone and new.
  void Renamed(const std::string& gone, const std::string& file) { made_.emplace_back(gone, file); }
  void Done();

 private:
  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> made_;
  bool current_ = false;
};

// While a batch of writes runs (a posting, or a save's own; on, until off):
// a listing whose folder's identity was checked once in it stands without
// being checked again, the store itself putting in what it changes.
// Between batches each is checked again when asked.
void TrustFolderListings(bool on);

// Whether the file's folder has a trusted listing (see above) to answer for
// it, and then in present whether the listing holds the file's name as
// spelled: a look without asking the disk.
bool ListedFile(const std::filesystem::path& file, bool& present);

// Program reset: every kept listing is read again when next asked.
void ForgetFolderListings();

}  // namespace league
