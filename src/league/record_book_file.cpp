#include "league/record_book_file.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"

namespace league {

namespace {

struct CategoryName {
  int entry;
  const char* name;
};

// Skater categories 1..35, goalie categories 50..59.
constexpr CategoryName kCategoryNames[] = {
    {1, "Goals"},
    {2, "Assists"},
    {3, "Shots"},
    {4, "Points"},
    {5, "PIM"},
    {6, "Plus/Minus"},
    {7, "Faceoffs Won"},
    {8, "Faceoffs Lost"},
    {9, "Hits"},
    {10, "Blocks"},
    {11, "Takeaways"},
    {12, "Time On Ice"},
    {13, "Missed Net"},
    {14, "Shifts"},
    {15, "Giveaways"},
    {16, "Game Winning Goals"},
    {17, "Power Play TOI"},
    {18, "Power Play Goals"},
    {19, "Power Play Assists"},
    {20, "Shorthand TOI"},
    {21, "Shorthand Goals"},
    {22, "Shorthand Assists"},
    {23, "Fights"},
    {24, "Total Penalties"},
    {25, "Minor Penalties"},
    {26, "Major Penalties"},
    {27, "Suspension Games"},
    {28, "Penalty Shot/Shootout Goals"},
    {29, "1st Star"},
    {30, "Total Stars"},
    {31, "Point Streak"},
    {32, "Goal Streak"},
    {33, "Assist Streak"},
    {34, "Penalty Shot Streak"},
    {35, "Penalties Killed"},
    {50, "Saves"},
    {51, "Goals Allowed"},
    {52, "Shutouts"},
    {53, "Wins"},
    {54, "Shootout Wins"},
    {55, "Time On Ice"},
    {56, "Save Streak"},
    {57, "Shutout Streak"},
    {58, "Save%"},
    {59, "Goals Allowed Per Game"},
};

const std::size_t kRecordBookImageLength = PackedSize<RecordBookRecord>();

std::size_t RecordBookOffset(int slot, int kind) {
  return static_cast<std::size_t>(RecordBookRecordNumber(slot, kind) - 1) * kRecordBookRecordLength;
}

// From the start of record 1 to the end of the last image.
std::size_t RecordBookBytes() { return RecordBookOffset(400, kSingleGameRecords) + kRecordBookImageLength; }

using BookRecords = RecordBookRecords;
// Records are compared by their bytes to find the ones a game changed.
static_assert(std::has_unique_object_representations_v<RecordBookRecord>);

// A book as this program last saved it: the records and their image (the
// records packed, gaps zero). A game reads both books and saves them again;
// while the file holds the image, loading copies the records, and saving
// packs only the records that changed. The file's stamp vouches for it when
// the save showed in it (stamped); a save a posting held, or one within the
// same clock tick, is checked against the file's bytes instead.
struct SavedBook {
  FileStamp stamp;
  bool stamped = false;
  std::unique_ptr<BookRecords> records;
  std::vector<Byte> image;
  // The version of the store's note of the file right after this image was
  // saved: while it is the note's, the note is this image.
  std::uint64_t noted = 0;
  // A save a posting group holds: the file's last held write (HeldWriteStep)
  // and the stamp of the file on the disk then. While both are unchanged,
  // the file reads as this image: the book is kept in memory from game to
  // game of the group, neither read back nor compared (0: none held).
  std::uint64_t heldStep = 0;
  FileStamp heldDisk;
  // New whenever the records change other than by a save of the table.
  std::uint64_t id = 0;
};

std::uint64_t NewBookId() {
  static std::uint64_t last = 0;
  return ++last;
}

// The kept book the table was last made a copy of (by a load or a save),
// changed since only where the caller says: a save told which records
// changed compares those alone.
struct TableSource {
  std::filesystem::path path;
  std::uint64_t id = 0;
} tableSource;

// Notes where a save left the book: held by a batch, or on the disk.
void NoteHeldSave(const std::filesystem::path& path, SavedBook& book) {
  book.heldStep = HeldWriteStep(path);
  if (book.heldStep != 0 && !StampOf(path, book.heldDisk)) book.heldStep = 0;
}

// True while the file reads as the book as last saved, its writes still held.
bool HeldAsSaved(const std::filesystem::path& path, const SavedBook& book) {
  FileStamp disk;
  return book.heldStep != 0 && book.heldStep == HeldWriteStep(path) && book.noted == NotedImageVersion(path) &&
         StampOf(path, disk) && disk == book.heldDisk;
}

// True while the file reads as the book as last saved: a posting still
// holds the save (held), or the file's stamp is the one noted for it (now:
// the stamp read). Writes a posting still holds do not show in the stamp.
bool FileHoldsKeptBook(const std::filesystem::path& path, SavedBook& book, FileStamp& now, bool& held) {
  held = HeldAsSaved(path, book);
  if (held) return true;
  // A save a posting held: the store stamps its image once the posting lands.
  if (!book.stamped && !HoldsWritesFor(path)) book.stamped = NotedImageStamp(path, book.image, book.noted, book.stamp);
  return book.stamped && !HoldsWritesFor(path) && StampOf(path, now) && now == book.stamp;
}

void FillCategoryNames(RecordBookTables& t) {
  t.RecordCategoryNames.Fill(std::string());
  for (const CategoryName& c : kCategoryNames) t.RecordCategoryNames[c.entry] = c.name;
}

// Only the records that differ are copied into the table, runs of records
// alike passed over a few kilobytes at a time: a table loaded with the book
// it last held differs in none.
void CopyChangedRecords(const BookRecords& from, BookRecords& to) {
  constexpr std::size_t kRun = 16;
  for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind) {
    // Slots 1..400 of a kind lie side by side (slot 0 is not used).
    const std::size_t begin = BookRecords::Index(1, kind), end = BookRecords::Index(400, kind) + 1;
    for (std::size_t first = begin; first < end; first += kRun) {
      const std::size_t n = std::min(kRun, end - first);
      if (std::memcmp(&from.items[first], &to.items[first], n * sizeof(RecordBookRecord)) == 0) continue;
      for (std::size_t k = first; k < first + n; ++k)
        if (std::memcmp(&from.items[k], &to.items[k], sizeof(RecordBookRecord)) != 0) to.items[k] = from.items[k];
    }
  }
}

std::map<std::filesystem::path, SavedBook>& SavedBooks() {
  static std::map<std::filesystem::path, SavedBook> books;
  return books;
}

std::filesystem::path RecordBookPath() {
  ProgramState& p = Program();
  if (p.RecordsFolder.empty()) p.RecordsFolder = p.LeagueFolder;
  return ResolveName(ToPath(p.RecordsFolder), kRecordBookFileName);
}

// Stamped only when the file shows the save: a save a posting holds, or
// one within the same clock tick, is compared with the file next time.
bool StampAfterSave(const std::filesystem::path& path, const FileStamp* before, FileStamp& stamp) {
  return !HoldsWritesFor(path) && StampOf(path, stamp) && (before == nullptr || !(stamp == *before));
}

// Writes the given records of the image (file numbers, ascending), each run
// of adjacent records in one write, through the posting's batch or one of
// its own, and notes the image so the store stamps it once the writes land.
// noted: the version the image was last noted with, changed since in these
// records alone.
void WriteChangedRecords(const std::filesystem::path& path, const std::vector<long>& numbers,
                         const std::vector<Byte>& image, std::uint64_t noted) {
  FolderSyncBatch batch;
  RecordFile file(path, kRecordBookRecordLength);
  std::vector<std::size_t> offsets;
  offsets.reserve(numbers.size());
  for (long n : numbers) offsets.push_back(static_cast<std::size_t>(n - 1) * kRecordBookRecordLength);
  for (std::size_t first = 0; first < numbers.size();) {
    std::size_t last = first;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    const std::size_t from = static_cast<std::size_t>(numbers[first] - 1) * kRecordBookRecordLength;
    const std::size_t to = std::min(image.size(), static_cast<std::size_t>(numbers[last]) * kRecordBookRecordLength);
    file.PutBytes(numbers[first], image.data() + from, to - from);
    first = last + 1;
  }
  file.Close();
  NoteWrittenRecords(path, kRecordBookRecordLength, offsets, image, noted);
  batch.Finish();
}

}  // namespace

RecordBookTables& RecordBooks() {
  static RecordBookTables s;
  return s;
}

void ResetRecordBooks() {
  RecordBookTables& t = RecordBooks();
  t.RecordBook.Fill(RecordBookRecord{});
  t.RecordCategoryNames.Fill(std::string());
  SavedBooks().clear();
  tableSource = {};
}

void LoadRecords() {
  RecordBookTables& t = RecordBooks();
  const std::filesystem::path path = RecordBookPath();
  ReplayJournal(path);
  auto saved = SavedBooks().find(path);
  FileStamp now;
  bool held = false;
  const bool kept = saved != SavedBooks().end();
  tableSource = {};
  if (kept && FileHoldsKeptBook(path, saved->second, now, held)) {
    CopyChangedRecords(*saved->second.records, t.RecordBook);
    tableSource = {path, saved->second.id};
  } else {
    // The whole book in one read: a game posts it twice per game.
    RecordFile file(path, kRecordBookRecordLength);
    std::vector<Byte> all(RecordBookBytes());
    file.GetBytes(1, all.data(), all.size());
    file.Close();
    if (kept && all == saved->second.image) {
      // The file holds the book as last saved (the posting that saved it
      // has landed, or still holds it): its records need no unpacking.
      CopyChangedRecords(*saved->second.records, t.RecordBook);
      tableSource = {path, saved->second.id};
    } else {
      for (int slot = 1; slot <= 400; ++slot)
        for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
          Unpack(t.RecordBook(slot, kind), all.data() + RecordBookOffset(slot, kind), kRecordBookImageLength);
    }
    NoteWholeImage(path, all);
  }
  FillCategoryNames(t);
}

namespace {

// The (slot, kind) of records in file order, each once.
std::vector<std::pair<int, int>> InFileOrder(std::vector<std::pair<int, int>> records) {
  auto number = [](const std::pair<int, int>& r) { return RecordBookRecordNumber(r.first, r.second); };
  std::sort(records.begin(), records.end(), [&](const auto& a, const auto& b) { return number(a) < number(b); });
  records.erase(std::unique(records.begin(), records.end()), records.end());
  return records;
}

// Saves the table as the book of path. only: when given, the records the
// table may differ in from the book's (the table a copy of them otherwise).
void SaveTable(const std::vector<std::pair<int, int>>* only) {
  const RecordBookTables& t = RecordBooks();
  const std::filesystem::path path = RecordBookPath();
  // Taken out until the save succeeds: a failed save leaves the file unknown.
  SavedBook book;
  if (auto it = SavedBooks().find(path); it != SavedBooks().end()) {
    book = std::move(it->second);
    SavedBooks().erase(it);
  }
  if (only != nullptr && (tableSource.id == 0 || tableSource.id != book.id || tableSource.path != path)) only = nullptr;
  tableSource = {};
  if (!book.records) {
    // The same bytes the records would give one by one, gaps zero.
    book.records = std::make_unique<BookRecords>(t.RecordBook);
    book.id = NewBookId();
    book.image.assign(RecordBookBytes(), 0);
    for (int slot = 1; slot <= 400; ++slot)
      for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
        PackTo(t.RecordBook(slot, kind), book.image.data() + RecordBookOffset(slot, kind));
  } else {
    // The file numbers of the records that changed, in file order.
    std::vector<long> changed;
    auto take = [&](int slot, int kind) {
      const RecordBookRecord& now = t.RecordBook(slot, kind);
      RecordBookRecord& before = (*book.records)(slot, kind);
      if (std::memcmp(&now, &before, sizeof now) == 0) return;
      before = now;
      PackTo(now, book.image.data() + RecordBookOffset(slot, kind));
      changed.push_back(RecordBookRecordNumber(slot, kind));
    };
    if (only != nullptr) {
      for (auto [slot, kind] : InFileOrder(*only)) take(slot, kind);
    } else {
      for (int slot = 1; slot <= 400; ++slot)
        for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind) take(slot, kind);
    }
    FileStamp now;
    const bool held = HeldAsSaved(path, book);
    if (held || (book.stamped && !HoldsWritesFor(path) && StampOf(path, now) && now == book.stamp)) {
      // The file is as saved: only the changed records are written.
      if (!changed.empty()) {
        WriteChangedRecords(path, changed, book.image, book.noted);
        book.noted = NotedImageVersion(path);
      }
      if (!held) book.stamped = !changed.empty() ? StampAfterSave(path, &now, book.stamp) : true;
      NoteHeldSave(path, book);
      tableSource = {path, book.id};
      SavedBooks()[path] = std::move(book);
      return;
    }
  }
  FileStamp before;
  const bool existed = StampOf(path, before);
  // Not as saved: compared with the file, records a game does not change
  // are not written again.
  SaveWholeImage(path, kRecordBookRecordLength, book.image);
  book.noted = NotedImageVersion(path);
  book.stamped = StampAfterSave(path, existed ? &before : nullptr, book.stamp);
  NoteHeldSave(path, book);
  tableSource = {path, book.id};
  SavedBooks()[path] = std::move(book);
}

}  // namespace

void SaveRecords() { SaveTable(nullptr); }

void SaveRecords(const std::vector<std::pair<int, int>>& changedOnly) { SaveTable(&changedOnly); }

bool ChangeKeptRecords(const std::function<void(RecordBookRecords&, std::vector<std::pair<int, int>>&)>& change) {
  const std::filesystem::path path = RecordBookPath();
  ReplayJournal(path);
  auto it = SavedBooks().find(path);
  if (it == SavedBooks().end()) return false;
  SavedBook& kept = it->second;
  // Kept only while the file holds it, as LoadRecords checks.
  FileStamp now;
  bool held = false;
  if (!FileHoldsKeptBook(path, kept, now, held)) return false;
  FillCategoryNames(RecordBooks());
  // Taken out until the save succeeds, as in SaveRecords.
  SavedBook book = std::move(kept);
  SavedBooks().erase(it);
  book.id = NewBookId();
  std::vector<std::pair<int, int>> touched;
  change(*book.records, touched);
  std::vector<long> changed;
  std::vector<Byte> packed(kRecordBookImageLength);
  for (auto [slot, kind] : InFileOrder(std::move(touched))) {
    PackTo((*book.records)(slot, kind), packed.data());
    Byte* at = book.image.data() + RecordBookOffset(slot, kind);
    if (std::memcmp(packed.data(), at, packed.size()) == 0) continue;
    std::memcpy(at, packed.data(), packed.size());
    changed.push_back(RecordBookRecordNumber(slot, kind));
  }
  if (!changed.empty()) {
    WriteChangedRecords(path, changed, book.image, book.noted);
    book.noted = NotedImageVersion(path);
  }
  if (!held) book.stamped = !changed.empty() ? StampAfterSave(path, &now, book.stamp) : true;
  NoteHeldSave(path, book);
  SavedBooks()[path] = std::move(book);
  return true;
}

}  // namespace league
