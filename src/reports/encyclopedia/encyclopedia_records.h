// The history record book of the encyclopedia's "Records" tab: the best
// single seasons of 78 categories (skaters, goalies, teams) over the
// current encyclopedia's files, narrowed by the search boxes. Nothing is
// written; the book lives only on screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "players/history_files.h"
#include "reports/encyclopedia/encyclopedia.h"

namespace reports {

// The 78 category titles in their order: 1..33 skaters, 34..40 goalies,
// 41..78 teams.
const std::vector<std::string>& HistoryRecordCategories();

struct RecordPlace {
  double Value = 0;   // as the value text reads
  std::string Text;   // the value by the category's display kind
  std::string Name;   // "First Last", or the team's city as stored
  std::string Team;   // abbreviation as stored
  std::string Year;
};
struct RecordCategory {
  std::string Title;
  std::vector<RecordPlace> Places;  // best first; only real entries
};
struct RecordBook {
  // 0 "Skater Records", 1 "Goalie Records", 2 "Team Records": the categories
  // that have entries, and the lowest-first ones that met a candidate (their
  // heading shows without entries), in their order.
  std::array<std::vector<RecordCategory>, 3> Grids;
};

// The book with `places` (1..40) entries per category. The statistics kind
// picks the block (real-life, else replay) and the rows: playoff rows under
// "Playoff Stats" only, regular-season rows otherwise. The filter's names,
// abbreviations, years and minimums narrow the rows (the minimums skaters
// and goalies only).
RecordBook BuildRecordBook(const players::HistoryFiles& files, const SkaterFilter& filter, int places);

// A grid's rows, four cells each (value, name, team, year): the title row
// ("", title), then per category a blank row (not before the first), a
// heading row ("------", title and hyphens) and its places.
std::vector<std::array<std::string, 4>> RecordGridRows(const RecordBook& book, int grid);

}  // namespace reports
