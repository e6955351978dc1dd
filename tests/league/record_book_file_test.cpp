#include "league/record_book_file.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ReadFileBytes;

namespace {

class RecordBookTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path File() const { return leagueDir / "QvRecords"; }
  // Record (slot, kind) given value v by a writer other than the store,
  // the file's time moved on so its stamp shows the change.
  void WriteBehindTheStore(int slot, int kind, int v) const {
    std::vector<Byte> bytes = ReadFileBytes(File());
    RecordBookRecord r;
    r.RecordValues[1] = static_cast<Integer>(v);
    PackTo(r, bytes.data() + (RecordBookRecordNumber(slot, kind) - 1) * kRecordBookRecordLength);
    std::FILE* f = std::fopen(File().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    std::filesystem::last_write_time(File(), std::filesystem::last_write_time(File()) + std::chrono::seconds(5));
  }
};

}  // namespace

TEST(RecordBookRecordLayout, PackedLengthAndOffsets) {
  RecordBookRecord r;
  EXPECT_EQ(PackedSize<RecordBookRecord>(), 200u);
  const std::pair<long, long> offsets[] = {
      {FieldOffset(r, r.RecordValues), 0},      {FieldOffset(r, r.RecordHolders), 10},
      {FieldOffset(r, r.RecordTeams), 110},     {FieldOffset(r, r.RecordOpponents), 125},
      {FieldOffset(r, r.RecordDates), 140},     {FieldOffset(r, r.RecordValues[5]), 8},
      {FieldOffset(r, r.RecordHolders[2]), 30}, {FieldOffset(r, r.RecordDates[5]), 188}};
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
}

TEST_F(RecordBookTest, EmptyBookLoadsAndSavesAllSlots) {
  auto& names = RecordBooks().RecordCategoryNames;
  names[40] = "stale";
  names[300] = "stale";
  LoadRecords();
  EXPECT_EQ(Program().RecordsFolder, Program().LeagueFolder);
  int named = 0;
  for (int k = 0; k <= 300; ++k) named += names[k].empty() ? 0 : 1;
  EXPECT_EQ(named, 45);
  for (int k : {0, 36, 40, 49, 60, 300}) EXPECT_EQ(names[k], "") << k;
  EXPECT_EQ(names[1], "Goals");
  EXPECT_EQ(names[28], "Penalty Shot/Shootout Goals");
  EXPECT_EQ(names[35], "Penalties Killed");
  EXPECT_EQ(names[12], "Time On Ice");
  EXPECT_EQ(names[55], "Time On Ice");
  EXPECT_EQ(names[59], "Goals Allowed Per Game");
  EXPECT_EQ(RecordBooks().RecordBook(400, 3).RecordValues[1], 0);

  SaveRecords();
  EXPECT_EQ(std::filesystem::file_size(File()), 800u * 300 + 200);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "QvRecords.tmp~"));
}

TEST_F(RecordBookTest, EveryCategoryNameAsTheTableGivesIt) {
  const std::pair<int, const char*> names[] = {
      {1, "Goals"}, {2, "Assists"}, {3, "Shots"}, {4, "Points"}, {5, "PIM"}, {6, "Plus/Minus"},
      {7, "Faceoffs Won"}, {8, "Faceoffs Lost"}, {9, "Hits"}, {10, "Blocks"}, {11, "Takeaways"},
      {12, "Time On Ice"}, {13, "Missed Net"}, {14, "Shifts"}, {15, "Giveaways"}, {16, "Game Winning Goals"},
      {17, "Power Play TOI"}, {18, "Power Play Goals"}, {19, "Power Play Assists"}, {20, "Shorthand TOI"},
      {21, "Shorthand Goals"}, {22, "Shorthand Assists"}, {23, "Fights"}, {24, "Total Penalties"},
      {25, "Minor Penalties"}, {26, "Major Penalties"}, {27, "Suspension Games"},
      {28, "Penalty Shot/Shootout Goals"}, {29, "1st Star"}, {30, "Total Stars"}, {31, "Point Streak"},
      {32, "Goal Streak"}, {33, "Assist Streak"}, {34, "Penalty Shot Streak"}, {35, "Penalties Killed"},
      {50, "Saves"}, {51, "Goals Allowed"}, {52, "Shutouts"}, {53, "Wins"}, {54, "Shootout Wins"},
      {55, "Time On Ice"}, {56, "Save Streak"}, {57, "Shutout Streak"}, {58, "Save%"},
      {59, "Goals Allowed Per Game"},
  };
  ASSERT_EQ(std::size(names), 45u);
  LoadRecords();
  for (const auto& [k, name] : names) EXPECT_EQ(RecordBooks().RecordCategoryNames[k], name) << k;
}

TEST_F(RecordBookTest, SlotAndKindMapToTheirFileRecord) {
  const std::tuple<int, int, long> cases[] = {{1, 2, 2}, {1, 3, 3}, {201, 3, 403}, {400, 3, 801}, {200, 2, 400}};
  for (auto [slot, kind, record] : cases) {
    EXPECT_EQ(RecordBookRecordNumber(slot, kind), record);
    RecordBookRecord& r = RecordBooks().RecordBook(slot, kind);
    r.RecordValues[1] = static_cast<Integer>(record);
    r.RecordHolders[1] = "Holder " + std::to_string(record);
  }
  SaveRecords();
  RecordFile file(File(), kRecordBookRecordLength);
  for (auto [slot, kind, record] : cases) {
    RecordBookRecord r = file.Get<RecordBookRecord>(record);
    EXPECT_EQ(r.RecordValues[1], record) << slot << "," << kind;
    EXPECT_EQ(TrimText(r.RecordHolders[1].str()), "Holder " + std::to_string(record));
  }
  // Record 1 is a gap of zeros.
  std::vector<Byte> first(300, 1);
  file.GetBytes(1, first.data(), first.size());
  EXPECT_EQ(first, std::vector<Byte>(300, 0));
}

TEST_F(RecordBookTest, RoundTripKeepsTheBytes) {
  RecordBookRecord& r = RecordBooks().RecordBook(17, 3);
  r.RecordValues = {{5, 4, 4, 3, 1}};
  r.RecordHolders[1] = "Arlo Venn";
  r.RecordTeams[1] = "NRT";
  r.RecordOpponents[1] = "SOU";
  r.RecordDates[1] = "10/14/2021";
  SaveRecords();
  auto first = ReadFileBytes(File());
  ResetRecordBooks();
  Program().RecordsFolder = "";
  LoadRecords();
  EXPECT_EQ(TrimText(RecordBooks().RecordBook(17, 3).RecordHolders[1].str()), "Arlo Venn");
  SaveRecords();
  EXPECT_EQ(ReadFileBytes(File()), first);
}

TEST_F(RecordBookTest, AllTimeBookLivesInItsOwnFolder) {
  Program().RecordsFolder = dataRoot.string();
  RecordBooks().RecordBook(201, 2).RecordValues[1] = 62;
  SaveRecords();
  EXPECT_TRUE(std::filesystem::exists(dataRoot / "QvRecords"));
  EXPECT_FALSE(std::filesystem::exists(File()));
  ResetRecordBooks();
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(201, 2).RecordValues[1], 62);
  EXPECT_EQ(Program().RecordsFolder, dataRoot.string());
}

TEST_F(RecordBookTest, SaveWithoutAFolderWritesTheLeaguesBook) {
  Program().RecordsFolder = "";
  SaveRecords();
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_FALSE(std::filesystem::exists(programDir / "QvRecords"));
}

TEST_F(RecordBookTest, FailedSaveLeavesTheBookOnDisk) {
  RecordBooks().RecordBook(1, 2).RecordValues[1] = 9;
  SaveRecords();
  auto before = ReadFileBytes(File());
  // The changed records go through the folder's journal, which cannot be written.
  std::filesystem::remove(leagueDir / "Folder.jnl~");
  std::filesystem::create_directories(leagueDir / "Folder.jnl~" / "x");
  RecordBooks().RecordBook(1, 2).RecordValues[1] = 10;
  RecordBooks().RecordBook(2, 2).RecordValues[1] = 10;
  EXPECT_THROW(SaveRecords(), FileError);
  EXPECT_EQ(ReadFileBytes(File()), before);
  // The next load reads the book as the file holds it.
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(1, 2).RecordValues[1], 9);
  EXPECT_EQ(RecordBooks().RecordBook(2, 2).RecordValues[1], 0);
}

TEST_F(RecordBookTest, MissingFolderIsAnError) {
  Program().RecordsFolder = (root / "no-data-root").string();
  EXPECT_THROW(LoadRecords(), FileError);
  EXPECT_THROW(SaveRecords(), FileError);
}

// A game loads and saves both books in turn: each load gives the book as
// its file holds it, whichever was saved last.
TEST_F(RecordBookTest, BooksLoadedInTurnKeepTheirOwnRecords) {
  const std::string folders[] = {Program().LeagueFolder, dataRoot.string()};
  for (int game = 1; game <= 3; ++game)
    for (int k = 0; k < 2; ++k) {
      Program().RecordsFolder = folders[k];
      LoadRecords();
      RecordBookRecord& r = RecordBooks().RecordBook(5, 3);
      EXPECT_EQ(r.RecordValues[1], game == 1 ? 0 : (game - 1) * 10 + k) << game << "," << k;
      r.RecordValues[1] = static_cast<Integer>(game * 10 + k);
      // A change left unsaved is not kept by the next load.
      RecordBooks().RecordBook(6, 3).RecordValues[1] = 77;
      SaveRecords();
      RecordBooks().RecordBook(7, 3).RecordValues[1] = 88;
    }
  // The files hold what a fresh read finds.
  for (int k = 0; k < 2; ++k) {
    RecordFile file(std::filesystem::path(folders[k]) / "QvRecords", kRecordBookRecordLength);
    EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(5, 3)).RecordValues[1], 30 + k);
    EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(6, 3)).RecordValues[1], 77);
    EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(7, 3)).RecordValues[1], 0);
  }
}

TEST_F(RecordBookTest, ABookReplacedOnDiskIsReadAgain) {
  RecordBooks().RecordBook(9, 2).RecordValues[1] = 4;
  SaveRecords();
  LoadRecords();
  // Another program puts a new book in its place.
  {
    FileRewrite other(File(), kRecordBookRecordLength);
    RecordBookRecord r;
    r.RecordValues[1] = 12;
    other.File().Put(RecordBookRecordNumber(9, 2), r);
    other.File().PutBytes(RecordBookRecordNumber(400, 3), std::vector<Byte>(200, 0).data(), 200);
    other.Commit();
  }
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(9, 2).RecordValues[1], 12);
  RecordBooks().RecordBook(10, 2).RecordValues[1] = 3;
  SaveRecords();
  RecordFile file(File(), kRecordBookRecordLength);
  EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(9, 2)).RecordValues[1], 12);
  EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(10, 2)).RecordValues[1], 3);
}

// A posting holds its writes to its end: a load inside it reads them, not
// the copy kept from the last save.
TEST_F(RecordBookTest, ALoadInsideAPostingSeesTheWritesItHolds) {
  RecordBooks().RecordBook(9, 2).RecordValues[1] = 4;
  SaveRecords();
  FolderSyncBatch posting;
  {
    RecordFile other(File(), kRecordBookRecordLength);
    RecordBookRecord r;
    r.RecordValues[1] = 12;
    other.Put(RecordBookRecordNumber(9, 2), r);
  }
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(9, 2).RecordValues[1], 12);
  posting.Finish();
}

// Each game's save is held by its posting: once the posting lands the next
// load gives the book saved, and a posting dropped leaves the book as before.
TEST_F(RecordBookTest, BooksSavedInPostingsLoadAsTheirFilesHoldThem) {
  auto value = [] { return RecordBooks().RecordBook(3, 2).RecordValues[1]; };
  auto post = [&](int v, bool lands) {
    FolderSyncBatch posting;
    LoadRecords();
    RecordBooks().RecordBook(3, 2).RecordValues[1] = static_cast<Integer>(v);
    SaveRecords();
    if (lands) posting.Finish();
  };
  RecordBooks().RecordBook(3, 2).RecordValues[1] = 4;
  SaveRecords();
  post(5, false);
  LoadRecords();
  EXPECT_EQ(value(), 4);
  post(6, true);
  post(7, true);
  // Changes left unsaved in the table are not kept by the next load.
  RecordBooks().RecordBook(3, 2).RecordValues[1] = 8;
  RecordBooks().RecordBook(9, 3).RecordValues[1] = 1;
  LoadRecords();
  EXPECT_EQ(value(), 7);
  EXPECT_EQ(RecordBooks().RecordBook(9, 3).RecordValues[1], 0);
  post(9, false);
  LoadRecords();
  EXPECT_EQ(value(), 7);
  EXPECT_EQ(RecordFile(File(), kRecordBookRecordLength).Get<RecordBookRecord>(RecordBookRecordNumber(3, 2)).RecordValues[1], 7);
  // A record written behind the program's back is read again.
  {
    RecordFile other(File(), kRecordBookRecordLength);
    RecordBookRecord r;
    r.RecordValues[1] = 12;
    other.Put(RecordBookRecordNumber(3, 2), r);
  }
  std::filesystem::last_write_time(File(), std::filesystem::last_write_time(File()) + std::chrono::seconds(5));
  LoadRecords();
  EXPECT_EQ(value(), 12);
}

// Postings that land save only the records they changed, adjacent ones
// together: the file stays byte for byte the book packed whole, up to its
// last record.
TEST_F(RecordBookTest, PostedSavesKeepTheFileAsTheBookPackedWhole) {
  SaveRecords();
  const std::pair<int, int> changes[][4] = {
      {{1, 2}, {1, 3}, {2, 2}, {7, 3}}, {{400, 3}, {400, 2}, {399, 3}, {5, 2}}, {{200, 2}, {201, 2}, {1, 2}, {400, 3}}};
  int value = 1;
  for (const auto& game : changes) {
    FolderSyncBatch posting;
    LoadRecords();
    for (auto [slot, kind] : game) {
      RecordBookRecord& r = RecordBooks().RecordBook(slot, kind);
      r.RecordValues[1] = static_cast<Integer>(value++);
      r.RecordHolders[2] = "Holder " + std::to_string(value);
    }
    SaveRecords();
    posting.Finish();
  }
  std::vector<Byte> whole(RecordBookRecordNumber(400, 3) * kRecordBookRecordLength - 100, 0);
  for (int slot = 1; slot <= 400; ++slot)
    for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
      PackTo(RecordBooks().RecordBook(slot, kind),
             whole.data() + (RecordBookRecordNumber(slot, kind) - 1) * kRecordBookRecordLength);
  EXPECT_EQ(ReadFileBytes(File()), whole);
  EXPECT_EQ(RecordBooks().RecordBook(400, 3).RecordValues[1], 12);
}

// A group holds many games' saves: each load gives the book the last game
// saved, unsaved table changes dropped, and a write of the file by another
// way, held or on the disk, is read again.
TEST_F(RecordBookTest, LoadsInsideAGroupGiveTheBookLastSaved) {
  auto value = [] { return RecordBooks().RecordBook(3, 2).RecordValues[1]; };
  auto game = [&](int v) {
    FolderSyncBatch posting;
    LoadRecords();
    RecordBooks().RecordBook(3, 2).RecordValues[1] = static_cast<Integer>(v);
    SaveRecords();
    posting.Finish();
  };
  auto put = [&](int v) {
    RecordFile other(File(), kRecordBookRecordLength);
    RecordBookRecord r;
    r.RecordValues[1] = static_cast<Integer>(v);
    other.Put(RecordBookRecordNumber(9, 3), r);
  };
  SaveRecords();
  FolderSyncBatch group(FolderSyncBatch::Group);
  game(5);
  game(6);
  RecordBooks().RecordBook(3, 2).RecordValues[1] = 8;
  RecordBooks().RecordBook(9, 3).RecordValues[1] = 1;
  LoadRecords();
  EXPECT_EQ(value(), 6);
  EXPECT_EQ(RecordBooks().RecordBook(9, 3).RecordValues[1], 0);
  // Held with the group's writes, not the book's own save.
  put(12);
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(9, 3).RecordValues[1], 12);
  game(7);
  // Written on the disk behind the program's back, out of the held records.
  WriteBehindTheStore(20, 2, 21);
  LoadRecords();
  EXPECT_EQ(value(), 7);
  EXPECT_EQ(RecordBooks().RecordBook(20, 2).RecordValues[1], 21);
  game(8);
  group.Finish();
  RecordFile file(File(), kRecordBookRecordLength);
  EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(3, 2)).RecordValues[1], 8);
  EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(9, 3)).RecordValues[1], 12);
  EXPECT_EQ(file.Get<RecordBookRecord>(RecordBookRecordNumber(20, 2)).RecordValues[1], 21);
}

// A book changed where it is kept writes the records it changed and leaves
// the table alone; a book another writer changed since (held or on the
// disk) is not kept, and a save told which records changed compares the
// whole table when its load read the file.
TEST_F(RecordBookTest, ABookChangedWhereKeptIsTheFilesOwnOnly) {
  auto stored = [&](int slot, int kind) {
    RecordFile file(File(), kRecordBookRecordLength);
    return file.Get<RecordBookRecord>(RecordBookRecordNumber(slot, kind)).RecordValues[1];
  };
  auto put = [&](int slot, int kind, int v) {
    RecordFile other(File(), kRecordBookRecordLength);
    RecordBookRecord r;
    r.RecordValues[1] = static_cast<Integer>(v);
    other.Put(RecordBookRecordNumber(slot, kind), r);
  };
  auto change = [](int slot, int kind, int v) {
    return ChangeKeptRecords([=](RecordBookRecords& book, std::vector<std::pair<int, int>>& touched) {
      book(slot, kind).RecordValues[1] = static_cast<Integer>(v);
      touched.emplace_back(slot, kind);
      touched.emplace_back(slot, kind);
    });
  };
  EXPECT_FALSE(change(3, 2, 1));  // never saved: nothing kept
  RecordBooks().RecordBook(3, 2).RecordValues[1] = 4;
  SaveRecords();
  EXPECT_TRUE(change(3, 3, 9));
  EXPECT_EQ(stored(3, 3), 9);
  EXPECT_EQ(RecordBooks().RecordBook(3, 3).RecordValues[1], 0);
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(3, 3).RecordValues[1], 9);
  EXPECT_EQ(RecordBooks().RecordBook(3, 2).RecordValues[1], 4);

  {
    FolderSyncBatch posting;
    put(5, 2, 12);  // held by the posting, not the book's save
    EXPECT_FALSE(change(3, 3, 10));
    posting.Finish();
  }
  EXPECT_EQ(stored(3, 3), 9);
  EXPECT_EQ(stored(5, 2), 12);

  // Loaded from the file (not as kept): the save compares every record.
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(5, 2).RecordValues[1], 12);
  RecordBooks().RecordBook(6, 2).RecordValues[1] = 2;
  RecordBooks().RecordBook(7, 3).RecordValues[1] = 5;
  SaveRecords({{6, 2}});
  EXPECT_EQ(stored(6, 2), 2);
  EXPECT_EQ(stored(7, 3), 5);

  // Written on the disk behind the program's back.
  WriteBehindTheStore(20, 2, 21);
  EXPECT_FALSE(change(3, 3, 11));
  LoadRecords();
  EXPECT_EQ(RecordBooks().RecordBook(20, 2).RecordValues[1], 21);
  EXPECT_FALSE(change(3, 3, 11));  // kept again once saved
  SaveRecords();
  EXPECT_TRUE(change(3, 3, 11));
  EXPECT_EQ(stored(3, 3), 11);
  EXPECT_EQ(stored(20, 2), 21);
}
