#include "league/record_book_file.h"

#include <algorithm>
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

std::filesystem::path RecordBookPath() {
  ProgramState& p = Program();
  if (p.RecordsFolder.empty()) p.RecordsFolder = p.LeagueFolder;
  return ResolveName(ToPath(p.RecordsFolder), kRecordBookFileName);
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
}

void LoadRecords() {
  RecordBookTables& t = RecordBooks();
  {
    // The whole book in one read: a game posts it twice per game.
    RecordFile file(RecordBookPath(), kRecordBookRecordLength);
    std::vector<Byte> all(RecordBookBytes());
    file.GetBytes(1, all.data(), all.size());
    for (int slot = 1; slot <= 400; ++slot)
      for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
        Unpack(t.RecordBook(slot, kind), all.data() + RecordBookOffset(slot, kind), kRecordBookImageLength);
    file.Close();
    NoteWholeImage(RecordBookPath(), all);
  }
  t.RecordCategoryNames.Fill(std::string());
  for (const CategoryName& c : kCategoryNames) t.RecordCategoryNames[c.entry] = c.name;
}

void SaveRecords() {
  const RecordBookTables& t = RecordBooks();
  // One write of the same bytes the records would give one by one.
  std::vector<Byte> all(RecordBookBytes(), 0);
  for (int slot = 1; slot <= 400; ++slot)
    for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
      PackTo(t.RecordBook(slot, kind), all.data() + RecordBookOffset(slot, kind));
  // Records a game does not change are not written again.
  SaveWholeImage(RecordBookPath(), kRecordBookRecordLength, all);
}

}  // namespace league
