// The record book: for each category the five best season totals and the
// five best single games, of players (slots 1..200) and of teams (201..400).
// The league keeps one in its folder, and the all-time book shared by every
// league lives in the data root; RecordsFolder says which one is meant.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "league/record.h"

namespace league {

// The five best entries of one category and kind, best first.
struct RecordBookRecord {
  Arr<Integer, 1, 5> RecordValues;            // 0 = empty entry
  Arr<FixedString<20>, 1, 5> RecordHolders;   // player's short name, or team city and season
  Arr<FixedString<3>, 1, 5> RecordTeams;      // holder's team abbreviation
  Arr<FixedString<3>, 1, 5> RecordOpponents;  // single games: the opponent
  Arr<FixedString<12>, 1, 5> RecordDates;     // "m/d/yyyy", or the season year

  template <class V>
  void Fields(V& v) {
    v(RecordValues);
    v(RecordHolders);
    v(RecordTeams);
    v(RecordOpponents);
    v(RecordDates);
  }
};

constexpr std::size_t kRecordBookRecordLength = 300;
inline constexpr const char* kRecordBookFileName = "QvRecords";
// Kinds: 2 season records, 3 single-game records (as the statistics sets).
constexpr int kSeasonRecords = 2;
constexpr int kSingleGameRecords = 3;

struct RecordBookTables {
  Arr2<RecordBookRecord, 0, 400, 2, 3> RecordBook;  // (slot, kind); slot 0 not used
  Arr<std::string, 0, 300> RecordCategoryNames;     // slot s, or s - 200 for team slots
};

// A book's records by (slot, kind), as the table holds them.
using RecordBookRecords = decltype(RecordBookTables::RecordBook);

RecordBookTables& RecordBooks();
void ResetRecordBooks();

// File record of a slot (1..400) and kind (2, 3): (slot - 1) * 2 + kind.
constexpr long RecordBookRecordNumber(int slot, int kind) { return (slot - 1) * 2L + kind; }

// Reads the record book of RecordsFolder (the league folder when it is
// empty, which it then becomes) and fills the category names.
void LoadRecords();
// Writes all 800 records to RecordsFolder's book as a new file that replaces
// the old one only once complete. An empty RecordsFolder means the league's
// book, as for LoadRecords.
void SaveRecords();
// SaveRecords of a table changed since LoadRecords only in these records
// (slot, kind): the others are not compared. Where the load did not give
// the book as kept, the whole table is compared as by SaveRecords.
void SaveRecords(const std::vector<std::pair<int, int>>& changedOnly);
// A load, change and save of RecordsFolder's book that leaves the table's
// records alone (its category names are filled as by LoadRecords): while
// the book is kept as last saved and the file still holds it, change gets
// its records and puts the (slot, kind) of each record it may have changed,
// and those that changed are saved. False, nothing done, when the book is
// not kept: the caller loads it instead.
bool ChangeKeptRecords(const std::function<void(RecordBookRecords&, std::vector<std::pair<int, int>>&)>& change);

}  // namespace league
