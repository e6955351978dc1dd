/*
 * Replays stored game results into a copy of the team table and turns the outcome into a division
 * standings report. The window's two double-click handlers store the mode, month, day and the
 * program-wide date label, then call BuildStandingsByDate, which reads all of them, so they have
 * to be set first. From there StandingsByDateLines runs StandingsAsOf, which uses GameCountsFor to
 * choose the games, and passes the records and the per-game marks on to StandingsDivisionLines.
 * The three functions at the end share one window held in a single slot.
 */
#include "reports/league_reports/standings_by_date.h"

#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "reports/league_reports/league_reports.h"
#include "ui/host.h"

namespace reports {

namespace {

using league::TeamRecord;

// Moves the latest ten down by one and puts the newest result first.
void PushResult(TeamRecord& r, const char* letter) {
  // Runs from 10 down so that each entry is read before it is overwritten; counting upward would
  // copy entry 1 into all the others. The old tenth result drops out.
  for (int k = 10; k >= 2; --k) r.RecentResults[k] = r.RecentResults[k - 1];
  r.RecentResults[1] = league::FixedString<1>(letter);
}

bool IsPlayoffGame(const league::GameRecord& g) { return g.GameKind.str() == "P" || g.PlayoffFlag.str() == "Y"; }

// The loser's side of a decided game: an overtime loss past regulation when
// the league gives one, an ordinary loss otherwise.
void ChargeLoss(TeamRecord& loser, bool home, bool pastRegulation) {
  // The home counters are a subset: a home team's overtime loss raises both OvertimeLosses and
  // HomeOvertimeLosses, and never Losses.
  if (pastRegulation && league::Rules().OvertimeLossRule == 1) {
    ++loser.OvertimeLosses;
    if (home) ++loser.HomeOvertimeLosses;
    PushResult(loser, "O");
  } else {
    ++loser.Losses;
    if (home) ++loser.HomeLosses;
    PushResult(loser, "L");
  }
}

ui::FormSlot<QvStandingsByDate>& Slot() {
  static ui::FormSlot<QvStandingsByDate> slot;
  return slot;
}

}  // namespace

bool GameCountsFor(StandingsPeriod mode, int month, int day, int gameMonth, int gameDay) {
  // The day plays no part in this mode.
  if (mode == StandingsPeriod::Month) return gameMonth == month;
  // For an autumn date the spring months are still to come. With 15 November, 30 October counts by
  // its month, 15 November by its day, while 16 November and any January game are left out.
  if (month >= 9) return (gameMonth >= 9 && gameMonth < month) || (gameMonth == month && gameDay <= day);
  // For a date from January to August the whole autumn is already past. With 10 February, November
  // counts as 9 or later, 20 January as an earlier month, and 11 February does not count.
  return gameMonth >= 9 || gameMonth < month || (gameMonth == month && gameDay <= day);
}

int CalendarMonthOfListPosition(int position) {
  // Position 3 gives 12 (December); position 4 gives 13, which wraps to 1 (January).
  const int m = position + 9;
  return m > 12 ? m - 12 : m;
}

std::unique_ptr<TeamTable> StandingsAsOf(StandingsPeriod mode, int month, int day, CountedGames& counted) {
  // Only the fields cleared below are recomputed; everything else in the copy keeps its value from
  // LeagueTeams.
  auto teams = std::make_unique<TeamTable>(league::Teams().LeagueTeams);
  for (int t = 1; t <= league::MaxTeams; ++t) {
    TeamRecord& r = (*teams)[t];
    r.Wins = r.Losses = r.Ties = r.OvertimeLosses = 0;
    r.HomeWins = r.HomeLosses = r.HomeTies = r.HomeOvertimeLosses = 0;
    r.TeamTotals[league::StatSetReplay].Goals = r.OpponentTotals[league::StatSetReplay].Goals = 0;
    for (int k = 1; k <= 10; ++k) r.RecentResults[k] = league::FixedString<1>(" ");
  }
  const league::ScheduleState& s = league::ScheduleTables();
  // One element more than there are games, because games are numbered from 1; element 0 stays
  // unused.
  counted.assign(static_cast<std::size_t>(s.PlayedGamesCount) + 1, 0);
  for (int i = 1; i <= s.PlayedGamesCount; ++i) {
    const league::GameRecord& g = s.PlayedGames[i];
    const int v = g.Team[1], h = g.Team[2];
    // The team numbers are used as table indexes further down, so a result with an invalid one
    // must be dropped here, before it is marked as counted.
    if (IsPlayoffGame(g) || !league::IsTeamNumber(v) || !league::IsTeamNumber(h)) continue;
    if (!GameCountsFor(mode, month, day, g.Month, g.Day)) continue;
    counted[static_cast<std::size_t>(i)] = 1;
    TeamRecord& visitors = (*teams)[v];
    TeamRecord& home = (*teams)[h];
    const int gv = g.Goals[1], gh = g.Goals[2];
    const bool pastRegulation = g.Decision != 0;
    // Equal goals make a tie whatever Decision says; pastRegulation matters only for the losing
    // side.
    if (gv == gh) {
      ++visitors.Ties;
      ++home.Ties;
      ++home.HomeTies;
      PushResult(visitors, "T");
      PushResult(home, "T");
    } else if (gv > gh) {
      ++visitors.Wins;
      PushResult(visitors, "W");
      ChargeLoss(home, true, pastRegulation);
    } else {
      ++home.Wins;
      ++home.HomeWins;
      PushResult(home, "W");
      ChargeLoss(visitors, false, pastRegulation);
    }
    // A 3-2 visitors' win adds 3 for and 2 against to the visitors, 2 for and 3 against to the
    // home team.
    visitors.TeamTotals[league::StatSetReplay].Goals += gv;
    home.TeamTotals[league::StatSetReplay].Goals += gh;
    visitors.OpponentTotals[league::StatSetReplay].Goals += gh;
    home.OpponentTotals[league::StatSetReplay].Goals += gv;
  }
  return teams;
}

std::vector<std::string> StandingsByDateLines(StandingsPeriod mode, int month, int day, const std::string& title) {
  CountedGames counted;
  const std::unique_ptr<TeamTable> teams = StandingsAsOf(mode, month, day, counted);
  return StandingsDivisionLines(*teams, counted, title);
}

QvStandingsByDate::QvStandingsByDate() : Form("QvStandingsByDate") {
  SetCaption("Standings By Date");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7020, 4620);
  Label1.Move(240, 120, 3240, 480);
  Label1.SetWordWrap(true);
  Label1.SetCaption("Double-click date to view standings on date selected.");
  MonthView.Move(240, 660, 3240, 2760);
  MonthView.DblClick = [this] { MonthView_DateDblClick(); };
  Label2.Move(3720, 120, 3000, 480);
  Label2.SetWordWrap(true);
  Label2.SetCaption("Double-click month to view records by month.");
  MonthList.Move(3720, 660, 3000, 2760);
  MonthList.DblClick = [this] { MonthList_DblClick(); };
  Command2.SetCaption("Cancel");
  Command2.SetCancel(true);
  Command2.Move(5520, 3600, 1200, 420);
  Command2.Click = [this] { Command2_Click(); };
  // After a date is picked, the first mouse move over the form puts the focus on Cancel. Clearing
  // the flag first makes this happen once per pick.
  MouseMove = [this](int, int, double, double) {
    if (FocusCancelPending == 1) {
      FocusCancelPending = 0;
      Command2.SetFocus();
    }
  };
}

void QvStandingsByDate::Form_Load() {
  for (int m = 1; m <= 12; ++m) MonthList.AddItem(league::SeasonMonthName(m));
}

void QvStandingsByDate::Form_Activate() {
  int year = 2020;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) {
      const int y = league::Teams().LeagueTeams[t].SeasonYear;
      // Only the first team in use is consulted. If its year is out of range the loop still ends
      // and the default year stands.
      if (y > 1850 && y < 2100) year = y;
      break;
    }
  ui::Date d = MonthView.Value();
  d.Year = year;
  // The day may not exist in the new year: 29 February 2020 moved to 2021 would be no date, so it
  // is lowered before the value is set.
  if (d.Month == 2 && d.Day == 29) d.Day = 28;
  MonthView.SetValue(d);
}

void QvStandingsByDate::MonthView_DateDblClick() {
  StandingsMonth = MonthView.Month();
  StandingsDay = MonthView.Day();
  StandingsMode = "DATE";
  league::Program().StandingsDateLabel =
      league::SeasonMonthName(league::SeasonMonthOf(StandingsMonth)) + " " + std::to_string(StandingsDay);
  FocusCancelPending = 1;
  if (StandingsMonth < 1 || StandingsMonth > 12 || StandingsDay < 1 || StandingsDay > 31) {
    ui::MsgBox("Please select a date to view!", ui::vbOKOnly, "Please select a date to view!");
    return;
  }
  BuildStandingsByDate();
}

void QvStandingsByDate::MonthList_DblClick() {
  const int p = MonthList.ListIndex();
  if (p < 0) return;  // no month chosen
  StandingsMonth = CalendarMonthOfListPosition(p);
  // SeasonMonthName counts from 1 at the start of the season, the list from 0, hence p + 1. No
  // conversion from a calendar month is needed here, unlike in the date handler.
  league::Program().StandingsDateLabel = league::SeasonMonthName(p + 1);
  StandingsMode = "MONTH";
  BuildStandingsByDate();
}

void QvStandingsByDate::Command2_Click() {
  league::Program().StandingsDateLabel.clear();
  FocusCancelPending = 0;
  Hide();
}

void QvStandingsByDate::BuildStandingsByDate() {
  league::LoadScores();
  // Any text other than "MONTH" means the period up to a date.
  const StandingsPeriod mode = StandingsMode == "MONTH" ? StandingsPeriod::Month : StandingsPeriod::Date;
  league::Program().NewsStale = "N";
  PublishReport(StandingsByDateLines(mode, StandingsMonth, StandingsDay, league::Program().StandingsDateLabel),
                "STANDINGS");
  // The opening page painted again once the report is closed.
  if (LeagueReportsLinks().PaintNews) LeagueReportsLinks().PaintNews();
}

QvStandingsByDate& StandingsByDateWindow() { return Slot()(); }
void ShowStandingsByDate() { StandingsByDateWindow().Show(ui::vbModal); }
void ResetStandingsByDateWindow() { Slot().Reset(); }

}  // namespace reports
