#include "league/record_book_file.h"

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
    RecordFile file(RecordBookPath(), kRecordBookRecordLength);
    for (int slot = 1; slot <= 400; ++slot)
      for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
        file.Get(RecordBookRecordNumber(slot, kind), t.RecordBook(slot, kind));
  }
  t.RecordCategoryNames.Fill(std::string());
  for (const CategoryName& c : kCategoryNames) t.RecordCategoryNames[c.entry] = c.name;
}

void SaveRecords() {
  const RecordBookTables& t = RecordBooks();
  FileRewrite rewrite(RecordBookPath(), kRecordBookRecordLength);
  for (int slot = 1; slot <= 400; ++slot)
    for (int kind = kSeasonRecords; kind <= kSingleGameRecords; ++kind)
      rewrite.File().Put(RecordBookRecordNumber(slot, kind), t.RecordBook(slot, kind));
  rewrite.Commit();
}

}  // namespace league
