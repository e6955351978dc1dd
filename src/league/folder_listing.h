// The kept folder listings behind ResolveName, as the file store changes
// the folders itself.
#pragma once

#include <filesystem>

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

// While a batch of writes runs (a posting, or a save's own; on, until off):
// a listing whose folder's identity was checked once in it stands without
// being checked again, the store itself putting in what it changes.
// Between batches each is checked again when asked.
void TrustFolderListings(bool on);

// Program reset: every kept listing is read again when next asked.
void ForgetFolderListings();

}  // namespace league
