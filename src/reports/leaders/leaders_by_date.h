// The leaders by date: every player's statistics over a range of days of
// the season, totalled from the box files of the played games into a
// table of the procedure's own (wide counters; the players file and the
// leader data are only read), as the skater and goalie rows of the window
// QvLeadersByDate.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

// Season months 1 (September) to 12 (August), days 1 to 31.
struct LeaderDateRange {
  int FirstMonth = 1, FirstDay = 1, LastMonth = 12, LastDay = 31;
};

// Whether a game of season month/day lies in the range.
bool InLeaderDateRange(const LeaderDateRange& range, int seasonMonth, int day);

struct RangeTotals {
  long Player = 0;  // record number in the players file
  int Team = 0;
  bool Goalie = false;
  long GamesPlayed = 0, Goals = 0, Assists = 0, PlusMinus = 0, PenaltyMinutes = 0, TimeOnIce = 0, ShotsOnGoal = 0,
       GoalsAgainst = 0, Saves = 0;
};

struct LeadersByDateTable {
  std::vector<std::vector<std::string>> Skaters;  // name, team, GP, Goals, Ast, Pts, PIM, +/-, SOG, S%
  std::vector<std::vector<std::string>> Goalies;  // name, team, GP, GA, GAA, Saves, Save%
  std::vector<RangeTotals> SkaterTotals, GoalieTotals;  // the rows' totals, same order
  std::vector<std::string> Problems;                    // boxes that could not be read
};

// The players of the selected team (0: every team) over the range, in
// players-file order; only games with the player's present team count.
LeadersByDateTable LeadersByDate(const LeaderDateRange& range, int team);

// The report lines of two grids' cells (headings first), as "View/Print"
// writes them; maxRows 0 for every row.
std::vector<std::string> LeadersByDateReport(const std::string& title,
                                             const std::vector<std::vector<std::string>>& skaters,
                                             const std::vector<std::vector<std::string>>& goalies, int maxRows);

class QvLeadersByDate : public ui::Form {
 public:
  QvLeadersByDate();

  ui::Grid SkaterGrid{*this, "SkaterGrid"};
  ui::Grid GoalieGrid{*this, "GoalieGrid"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label1{Frame1, "Label1"};
  ui::ComboBox FirstMonthList{Frame1, "FirstMonthList"};
  ui::ComboBox FirstDayList{Frame1, "FirstDayList"};
  ui::Label Label2{Frame1, "Label2"};
  ui::ComboBox LastMonthList{Frame1, "LastMonthList"};
  ui::ComboBox LastDayList{Frame1, "LastDayList"};
  ui::Label Label3{Frame1, "Label3"};
  ui::ComboBox LeagueList{Frame1, "LeagueList"};
  ui::Label Label4{Frame1, "Label4"};
  ui::ComboBox ViewMaxList{Frame1, "ViewMaxList"};
  ui::CommandButton ViewPrintDiskCommand{Frame1, "ViewPrintDiskCommand"};
  ui::CommandButton RefreshCommand{*this, "RefreshCommand"};
  ui::CommandButton ExitCommand{*this, "ExitCommand"};

  std::vector<int> TeamMap = std::vector<int>(1);  // list position k: team number
  int GoalieSortState = 0;

  void RefreshCommand_Click();
  void ViewPrintDiskCommand_Click();
  void SkaterGrid_Click();
  void GoalieGrid_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Fill(ui::Grid& grid, const std::vector<std::vector<std::string>>& rows);
};

QvLeadersByDate& LeadersByDateWindow();
void ShowLeadersByDate();
void ResetLeadersByDateWindow();

}  // namespace reports
