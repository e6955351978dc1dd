// The folder journal, "Folder.jnl~": the postings of a folder, each on the
// disk before its writes are made in place, replayed at the first open of a
// file of the folder in a run. What a journal's record may name, and whose
// it is to replay, is decided in folder_journal.cpp. For the record layer
// (record_file.cpp); other modules use record_file.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace league::detail {

struct FolderJournal {
  std::uint64_t end = 0;                    // bytes of the complete records
  bool applied = true;                      // false: a record on the disk may not be in place
  bool stuck = false;                       // refused and left in place: no posting appends to it
  // Its replay waits on a cause outside (a file that cannot be written, a
  // second name, a disk full): left untouched, the folder kept from being
  // written until it is opened again. waitingWhy: the cause.
  bool waiting = false;
  std::string waitingWhy;
  std::set<std::filesystem::path> written;  // files its records wrote, not yet settled
  std::set<std::filesystem::path> renamed;  // files saved whole its records renamed into place
};

// Folders whose journal this run has looked at: it knows them from then on.
std::map<std::filesystem::path, FolderJournal>& Journals();

// The folder's journal, replayed first when this run has not seen it yet or
// a record of it may not be in place.
FolderJournal& JournalOfFolder(const std::filesystem::path& folder);

// Before a file is opened: its folder's journal replayed when due, and any
// other journal with a posting cut short that wrote the file. True when its
// folder's journal was looked at again.
bool ReplayJournalsOf(const std::filesystem::path& target);

// A file about to be written by another way than a posting: a journal that
// wrote it is settled first, so no replay can undo that write.
void SettleJournalOf(const std::filesystem::path& target);

// Appends the batch's record (its held writes and the files it saves whole)
// to the folder's journal and puts it on the disk: from then on the posting
// stands whole, whatever stops. On an error nothing of it stands.
void AppendPosting(const std::filesystem::path& folder, FolderJournal& journal);

// After a posting's writes are in place: a journal grown large is settled.
void SettleWhenLarge(const std::filesystem::path& folder, FolderJournal& journal);

// The folder's journal settled and its file removed: a folder of pages the
// program writes whole and never reads back keeps none once they are in
// place. A journal with a record that may not be in place, or refused, stays.
void RemoveJournalOf(const std::filesystem::path& folder);

// Program reset: every journal known settled (or replayed first), and each
// forgotten, with the data roots' identities read so far.
void ForgetJournals();

}  // namespace league::detail
