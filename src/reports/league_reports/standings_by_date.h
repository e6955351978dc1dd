// The standings as they stood on a day of the season, or as made by the
// games of one month: the records are recomputed from the results into a
// copy of the team table (LeagueTeams is never touched), playoff games left
// out, and shown as the division standings. The window QvStandingsByDate
// picks the day or the month.
#pragma once

#include <memory>
#include <string>

#include "reports/league_reports/standings.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace reports {

enum class StandingsPeriod { Date, Month };

// Whether a result of calendar month/day gameMonth/gameDay counts for the
// period ending month/day (Date: the season from September up to that day;
// Month: that calendar month alone). Years are never compared.
bool GameCountsFor(StandingsPeriod mode, int month, int day, int gameMonth, int gameDay);

// The list position (0 = September) as a calendar month, and back.
int CalendarMonthOfListPosition(int position);

// LeagueTeams with every team's decisions, home record, last ten and replay
// goals recomputed from the counted results of PlayedGames; counted gets
// one mark per result (index 1..PlayedGamesCount).
std::unique_ptr<TeamTable> StandingsAsOf(StandingsPeriod mode, int month, int day, CountedGames& counted);

// The division standings of that period under title.
std::vector<std::string> StandingsByDateLines(StandingsPeriod mode, int month, int day, const std::string& title);

class QvStandingsByDate : public ui::Form {
 public:
  QvStandingsByDate();

  ui::MonthView MonthView{*this, "MonthView"};
  ui::ListBox MonthList{*this, "MonthList"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};

  std::string StandingsMode = "DATE";
  int StandingsMonth = 0;
  int StandingsDay = 0;
  int FocusCancelPending = 0;

  void MonthView_DateDblClick();
  void MonthList_DblClick();
  void Command2_Click();
  // Writes the report of the chosen period and routes it.
  void BuildStandingsByDate();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

QvStandingsByDate& StandingsByDateWindow();
void ShowStandingsByDate();
void ResetStandingsByDateWindow();

}  // namespace reports
