// The leader boards without a window: the main board of each of the nine
// tabs and the ranked list of each leader category, as text lines, from
// the leader database. The order array and the team filter are the
// caller's work state; nothing of the database is changed.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_database.h"

namespace reports {

inline const std::vector<std::string> LeaderTabs = {"Scoring",   "Goals", "Assists", "Misc Off", "Defense",
                                                    "Penalties", "Time",  "Goalies", "Misc"};

struct LeaderBoardWork {
  std::vector<int> LeaderOrder;   // positions 1..PlayerCount: database entries
  std::vector<char> TeamFilter;   // by team code 0..1999
  int StatSet = 1;                // 1 real, 2 replay
};

struct LeaderList {
  std::string Heading;                 // the caption over the value columns
  std::vector<std::string> Lines;      // best first
  std::vector<long> Entries;           // the database entry of each line
  std::vector<std::string> Categories; // the tab's further categories
};

// Every team of division k (1..24: team numbers 12k-11..12k), all teams for
// 0, none for -1; combined entries and free agents always.
void BuildTeamFilter(LeaderBoardWork& work, int divisionIndex);

// Reorders positions 1..count of order by descending key with the binding
// exchange procedure (ties end as it leaves them); keys by entry.
void ExchangeSortByKey(std::vector<int>& order, long count, const std::vector<double>& keyByEntry);

// The tab's main board; the order is reset and left in the board's order.
LeaderList SortOptionMain(const LeaderDatabase& d, LeaderBoardWork& work, const std::string& tab);

// The category named as in a board's category list ("Save%", "TOI-PP"),
// sorted from the order the work state holds; an unknown name lists nobody.
LeaderList SortOptionSec(const LeaderDatabase& d, LeaderBoardWork& work, const std::string& category);

// A number by a display mask: at least intDigits whole digits, decimals
// rounded ("###.000" is 0 and 3, "#00.0" 2 and 1).
std::string MaskNumber(double value, int intDigits, int decimals);

}  // namespace reports
