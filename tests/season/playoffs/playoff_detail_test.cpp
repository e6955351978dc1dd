// The series detail frame of the playoff window: its caption, the played
// games and the next game's date, where it is placed, and a series without
// both teams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "season/playoffs/playoff_window.h"
#include "support/generated_league.h"
#include "support/test_host.h"

namespace {

class PlayoffDetailTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  int a = 0, b = 0;
  std::string cityA, cityB;

  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    for (int t = 1; t <= league::MaxTeams && b == 0; ++t)
      if (league::TeamInUse(t)) (a == 0 ? a : b) = t;
    cityA = league::Trim(league::Teams().LeagueTeams[a].City.str());
    cityB = league::Trim(league::Teams().LeagueTeams[b].City.str());
  }
  // Series s between a (home ice) and b, dated April 14, with `played`
  // games on April 10, 12, ... and b winning each.
  league::PlayoffRecord& Series(int s, int played) {
    league::PlayoffRecord& p = league::Playoffs().Bracket;
    p.TeamA[s] = static_cast<league::Integer>(a);
    p.TeamB[s] = static_cast<league::Integer>(b);
    p.NextGameMonth[s] = 4;
    p.NextGameDay[s] = 14;
    p.TeamBWins[s] = static_cast<league::Byte>(played);
    for (int g = 1; g <= played; ++g) {
      p.GameMonth(s, g) = 8;  // April in the season's months
      p.GameDay(s, g) = static_cast<league::Byte>(8 + 2 * g);
      p.GameResultText(s, g) = cityB + " 3 " + cityA + " 2";
      p.LastGameMonth[s] = 4;
    }
    return p;
  }
  static std::vector<std::string> Lines(season::QvPlayoffs2011& w) {
    std::vector<std::string> lines;
    for (int i = 0; i < w.PlayoffBoxList.ListCount(); ++i) lines.push_back(w.PlayoffBoxList.List(i));
    return lines;
  }
};

TEST_F(PlayoffDetailTest, PlayedGamesThenTheNextDate) {
  struct Case {
    int series, played;
  } cases[] = {{1, 0}, {2, 3}, {15, 4}};  // none, three, a decided final
  for (const Case& c : cases) {
    Series(c.series, c.played);
    season::QvPlayoffs2011 w;
    league::Program().TodayMonth = 3;
    league::Program().SelectedMonth = 11;
    w.PlayoffSeries = c.series;
    w.ShowPlayoffDetail();
    EXPECT_TRUE(w.PlayoffFrame.Visible());
    EXPECT_EQ(w.PlayoffFrame.Caption(), cityB + " vs " + cityA);
    std::vector<std::string> want;
    for (int g = 1; g <= c.played; ++g) {
      std::string result = cityB + " 3 " + cityA + " 2";
      result.resize(50, ' ');
      want.push_back("Apr " + std::to_string(8 + 2 * g) + " " + result);
    }
    want.push_back("Next: April 14");
    EXPECT_EQ(Lines(w), want) << "series " << c.series;
    EXPECT_EQ(w.MonthView.Month(), 4);
    EXPECT_EQ(w.MonthView.Day(), 14);
    EXPECT_EQ(league::Program().TodayDay, 14);
    EXPECT_EQ(league::Program().TodayMonth, 3);  // only the day follows the series
    EXPECT_EQ(league::Program().SelectedMonth, 11);
  }
}

TEST_F(PlayoffDetailTest, TheCalendarOpensOnOctoberFirstAndKeepsTheLastSeriesDate) {
  const int season = league::Teams().LeagueTeams[a].SeasonYear;
  ASSERT_GE(season, 1876);
  season::QvPlayoffs2011 w;
  w.LoadBoard();
  EXPECT_EQ(w.MonthView.Value(), (ui::Date{season + 1, 10, 1}));
  Series(1, 0);
  w.PlayoffSeries = 1;
  w.ShowPlayoffDetail();
  // Coming back to the window (after a game, say) changes only the year.
  w.LoadBoard();
  EXPECT_EQ(w.MonthView.Value(), (ui::Date{season + 1, 4, 14}));
}

// A series without a date in a league without played games falls back to
// April 10: the message, the date stored and on the calendar, from the
// detail display, the game buttons and a calendar click alike.
TEST_F(PlayoffDetailTest, TheAprilTenthFallbackIsShownOnTheCalendar) {
  ASSERT_EQ(league::ScheduleTables().PlayedGamesCount, 0);
  for (int way = 0; way < 4; ++way) {
    season::QvPlayoffs2011 w;
    w.LoadBoard();
    w.DisplayGames();
    league::PlayoffRecord& p = Series(1, 0);
    p.NextGameMonth[1] = p.NextGameDay[1] = 0;
    league::SavePlayoffs();  // the game buttons read the bracket from its file
    w.MonthView.SetValue(ui::Date{w.MonthView.Year(), 11, 20});
    host.messages.clear();
    w.PlayoffSeries = 1;
    if (way == 0) w.ShowPlayoffDetail();
    if (way == 1) w.GameCommand_Click(1);
    if (way == 2) w.AutoPlayCommand_Click(1);
    if (way == 3) {
      w.DisplayGames();
      ASSERT_TRUE(w.AutoPlayCommand[1].Enabled());
      w.MonthView_DateClick();
    }
    ASSERT_FALSE(host.messages.empty()) << way;
    EXPECT_EQ(host.messages.back().title, "Start Date: April 10") << way;
    EXPECT_EQ(w.MonthView.Month(), 4) << way;
    EXPECT_EQ(w.MonthView.Day(), 10) << way;
    EXPECT_EQ(p.NextGameMonth[1], 4) << way;
    EXPECT_EQ(p.NextGameDay[1], 10) << way;
  }
}

// The calendar's year: team 1's season year + 1 when it lies in 1876..2099.
TEST_F(PlayoffDetailTest, TheCalendarTakesTheYearAfterTeamOnesSeason) {
  struct Case {
    int season, year;  // year 0: the calendar keeps the one it had
  } cases[] = {{1875, 0}, {1876, 1877}, {2012, 2013}, {2099, 2100}, {2100, 0}};
  for (const Case& c : cases) {
    league::Teams().LeagueTeams[1].SeasonYear = static_cast<league::Integer>(c.season);
    season::QvPlayoffs2011 w;
    w.MonthView.SetValue(ui::Date{1990, 10, 1});
    w.LoadBoard();
    EXPECT_EQ(w.MonthView.Year(), c.year ? c.year : 1990) << c.season;
  }
}

TEST_F(PlayoffDetailTest, TheBoardShowsEachTeamInItsColoursAndMarksTheFirstSeeds) {
  league::TeamRecord& home = league::Teams().LeagueTeams[a];
  league::TeamRecord& road = league::Teams().LeagueTeams[b];
  home.HomeForeColor = 0x0000FF, home.HomeBackColor = 0x00FFFF;
  road.HomeForeColor = 0xFFFFFF, road.HomeBackColor = 0x800000;
  season::QvPlayoffs2011 w;
  w.LoadBoard();
  league::PlayoffRecord& p = Series(2, 3);
  p.TeamB[5] = 0;
  p.TeamA[5] = static_cast<league::Integer>(a);  // only its home-ice team known
  p.TeamsPerBracket = 0;
  w.DisplayGames();
  EXPECT_EQ(w.VisitorLabel[2].Caption(), " " + cityB + " 3");
  EXPECT_EQ(w.VisitorLabel[2].ForeColor(), 0xFFFFFF);
  EXPECT_EQ(w.VisitorLabel[2].BackColor(), 0x800000);
  EXPECT_EQ(w.HomeLabel[2].Caption(), " " + cityA + " 0");
  EXPECT_EQ(w.HomeLabel[2].ForeColor(), 0x0000FF);
  EXPECT_EQ(w.HomeLabel[2].BackColor(), 0x00FFFF);
  EXPECT_EQ(w.VisitorLabel[5].Caption(), "");
  EXPECT_EQ(w.VisitorLabel[5].BackColor(), 0xFFFFFF);
  EXPECT_EQ(w.HomeLabel[5].BackColor(), 0x00FFFF);
  // Four a bracket: positions 1, 5, 9 and 13 read 1, bold and two points
  // larger than the others.
  const double size = w.Label1[16].FontSize();
  for (int s = 1; s <= 16; ++s) {
    const bool first = s == 1 || s == 5 || s == 9 || s == 13;
    EXPECT_EQ(w.Label1[s].Caption(), std::to_string((s - 1) % 4 + 1)) << s;
    EXPECT_EQ(w.Label1[s].FontBold(), first) << s;
    EXPECT_EQ(w.Label1[s].FontSize(), first ? size + 2 : size) << s;
  }
  for (int s : {1, 5, 9, 13}) {
    EXPECT_EQ(w.TeamList[s].BackColor(), 0xC0FFFF) << s;
    EXPECT_TRUE(w.TeamList[s].FontBold()) << s;
  }
  EXPECT_TRUE(w.Line2.Visible());
  EXPECT_TRUE(w.Line3.Visible());
  w.DisplayGames();  // a second drawing gives the same sizes
  EXPECT_EQ(w.Label1[1].FontSize(), size + 2);

  // Eight a bracket: positions 5 and 13 white and regular again, numbered
  // 5 to 8 with the positions after them, the separators hidden.
  p.TeamsPerBracket = 1;
  w.DisplayGames();
  for (int s = 1; s <= 16; ++s) {
    EXPECT_EQ(w.Label1[s].Caption(), std::to_string((s - 1) % 8 + 1)) << s;
    EXPECT_EQ(w.Label1[s].FontSize(), s == 1 || s == 9 ? size + 2 : size) << s;
  }
  for (int s : {5, 13}) {
    EXPECT_EQ(w.TeamList[s].BackColor(), 0xFFFFFF) << s;
    EXPECT_FALSE(w.TeamList[s].FontBold()) << s;
  }
  EXPECT_EQ(w.TeamList[9].BackColor(), 0xC0FFFF);
  EXPECT_FALSE(w.Line2.Visible());
  EXPECT_FALSE(w.Line3.Visible());
}

TEST_F(PlayoffDetailTest, PlacedBesideTheRoadTeamOrUnderTheHomeTeam) {
  for (int s : {1, 9, 13, 15}) Series(s, 0);
  season::QvPlayoffs2011 w;
  for (int s : {1, 9, 13, 15}) {
    w.PlayoffSeries = s;
    w.ShowPlayoffDetail();
    const ui::Label& v = w.VisitorLabel[s];
    const ui::Label& h = w.HomeLabel[s];
    if (v.Left() + v.Width() + w.PlayoffFrame.Width() <= w.ScaleWidth()) {
      EXPECT_EQ(w.PlayoffFrame.Left(), v.Left() + v.Width()) << s;
      EXPECT_LE(w.PlayoffFrame.Top() + w.PlayoffFrame.Height(), w.ScaleHeight()) << s;
    } else {
      EXPECT_EQ(w.PlayoffFrame.Left(), h.Left()) << s;
      EXPECT_EQ(w.PlayoffFrame.Top(), h.Top() + h.Height() + 10) << s;
    }
  }
}

TEST_F(PlayoffDetailTest, ASeriesWithoutBothTeamsBeepsAndLeavesTheFrame) {
  Series(1, 2);
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  p.TeamA[9] = static_cast<league::Integer>(a);
  p.NextGameMonth[9] = 4;
  p.NextGameDay[9] = 20;
  season::QvPlayoffs2011 w;
  w.PlayoffSeries = 1;
  w.ShowPlayoffDetail();
  const std::vector<std::string> before = Lines(w);
  const std::string caption = w.PlayoffFrame.Caption();
  league::Program().TodayDay = 5;
  w.BoxCommand_Click(9);  // Detail: the day emptied first
  EXPECT_EQ(w.PlayoffSeries, 9);
  EXPECT_EQ(league::Program().TodayDay, 0);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(Lines(w), before);
  EXPECT_EQ(w.PlayoffFrame.Caption(), caption);
  EXPECT_EQ(p.NextGameMonth[9], 0);  // its date is cleared
  EXPECT_EQ(p.NextGameDay[9], 0);
}

}  // namespace

namespace {

// The series boxes by series state, and the round the redraw leaves as the
// program's current one.
TEST_F(PlayoffDetailTest, SeriesBoxesByStateAndTheRoundLeft) {
  season::QvPlayoffs2011 w;
  w.LoadBoard();
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s) p.TeamA[s] = p.TeamB[s] = p.TeamAWins[s] = p.TeamBWins[s] = 0;
  // An empty bracket: empty white boxes, nothing enabled, the seeding open,
  // the round kept.
  league::Program().PlayoffRound = 3;
  w.DisplayGames();
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s) {
    EXPECT_EQ(w.VisitorLabel[s].Caption(), "") << s;
    EXPECT_EQ(w.HomeLabel[s].BackColor(), 0xFFFFFF) << s;
    EXPECT_FALSE(w.GameCommand[s].Enabled() || w.AutoPlayCommand[s].Enabled() || w.BoxCommand[s].Enabled()) << s;
  }
  EXPECT_TRUE(w.PairingsCommand.Enabled());
  EXPECT_TRUE(w.TeamsPerBracketList.Enabled());
  EXPECT_EQ(league::Program().PlayoffRound, 3);

  struct Case {
    int series, wins, visitorWins, homeWins, visitorGoals, homeGoals;
    bool open;
    std::string visitor, home;
  };
  const Case cases[] = {
      {1, 4, 3, 3, 0, 0, true, " " + cityB + " 3", " " + cityA + " 3"},   // best of seven at 3-3
      {2, 4, 2, 4, 0, 0, false, " " + cityB + " 2", " " + cityA + " 4"},  // 4 to 2: won
      {9, 1, 0, 0, 0, 0, true, " " + cityB + " 0", " " + cityA + " 0"},   // one game, not yet played
      {13, 1, 1, 0, 3, 2, false, " " + cityB + " 3", " " + cityA + " 2"}, // one game won 3 to 2: goals
  };
  for (const Case& c : cases) {
    const int r = league::RoundOfSeries(c.series);
    p.WinsNeeded[r] = static_cast<league::Byte>(c.wins);
    p.TeamA[c.series] = static_cast<league::Integer>(a);
    p.TeamB[c.series] = static_cast<league::Integer>(b);
    p.TeamBWins[c.series] = static_cast<league::Byte>(c.visitorWins);
    p.TeamAWins[c.series] = static_cast<league::Byte>(c.homeWins);
    p.LastGameGoals(c.series, 1) = static_cast<league::Byte>(c.visitorGoals);
    p.LastGameGoals(c.series, 2) = static_cast<league::Byte>(c.homeGoals);
  }
  // Round 2's series 11 with only its home side filled, its feeders open.
  p.TeamA[11] = static_cast<league::Integer>(a);
  w.DisplayGames();
  for (const Case& c : cases) {
    EXPECT_EQ(w.VisitorLabel[c.series].Caption(), c.visitor) << c.series;
    EXPECT_EQ(w.HomeLabel[c.series].Caption(), c.home) << c.series;
    EXPECT_EQ(w.GameCommand[c.series].Enabled(), c.open) << c.series;
    EXPECT_EQ(w.AutoPlayCommand[c.series].Enabled(), c.open) << c.series;
    EXPECT_TRUE(w.BoxCommand[c.series].Enabled()) << c.series;
  }
  EXPECT_EQ(w.HomeLabel[11].Caption(), " " + cityA + " 0");
  EXPECT_EQ(w.VisitorLabel[11].Caption(), "");
  EXPECT_EQ(w.VisitorLabel[11].BackColor(), 0xFFFFFF);
  EXPECT_TRUE(w.GameCommand[11].Enabled() && w.AutoPlayCommand[11].Enabled() && w.BoxCommand[11].Enabled());
  // A game played locks the seeding; series 13 (round 3) is the highest filled.
  EXPECT_FALSE(w.PairingsCommand.Enabled());
  EXPECT_FALSE(w.TeamsPerBracketList.Enabled());
  EXPECT_FALSE(w.TeamList[1].Enabled());
  EXPECT_EQ(league::Program().PlayoffRound, 3);
  p.TeamB[15] = static_cast<league::Integer>(b);
  w.DisplayGames();
  EXPECT_EQ(league::Program().PlayoffRound, 4);
  // Every series back at 0 wins: the seeding opens again.
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s) p.TeamAWins[s] = p.TeamBWins[s] = 0;
  w.DisplayGames();
  EXPECT_TRUE(w.PairingsCommand.Enabled());
  EXPECT_TRUE(w.TeamList[16].Enabled());
}

}  // namespace

namespace {

TEST_F(PlayoffDetailTest, TheReSeedCheckStoresItsChoiceAndNothingElse) {
  season::QvPlayoffs2011 w;
  w.LoadBoard();
  w.ReSeedCheck.SetValue(ui::vbUnchecked);
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s) p.TeamA[s] = p.TeamB[s] = p.TeamAWins[s] = p.TeamBWins[s] = 0;
  for (int s = 1; s <= league::PlayoffSeeds; ++s) p.Seeds[s] = 0;
  // Series 9 with its home-ice team at seed 4 and the opponent at seed 1.
  p.ReseedRounds = 0;
  p.Seeds[1] = static_cast<league::Integer>(b);
  p.Seeds[4] = static_cast<league::Integer>(a);
  p.TeamA[9] = static_cast<league::Integer>(a);
  p.TeamB[9] = static_cast<league::Integer>(b);
  league::SavePlayoffs();
  w.DisplayGames();
  ASSERT_EQ(w.HomeLabel[9].Caption(), " " + cityA + " 0");

  w.ReSeedCheck.SetValue(ui::vbChecked);  // fires its click
  EXPECT_EQ(p.ReseedRounds, 1);
  EXPECT_EQ(p.TeamA[9], a);  // no exchange until the next redraw
  // Stored at once, so a reload keeps the choice...
  league::LoadPlayoffs();
  EXPECT_EQ(league::Playoffs().Bracket.ReseedRounds, 1);
  // ...and the click itself redraws nothing: the board still shows the old order.
  EXPECT_EQ(w.HomeLabel[9].Caption(), " " + cityA + " 0");
  EXPECT_EQ(w.VisitorLabel[9].Caption(), " " + cityB + " 0");
}

}  // namespace

namespace {

// With re-seeding on, the redraw gives round-2 home ice to the better seed:
// the team at position 1 takes the lower line from the one at position 4.
// A series already under way keeps its sides, since its win counts stay.
TEST_F(PlayoffDetailTest, RoundTwoHomeIceGoesToTheBetterSeed) {
  season::QvPlayoffs2011 w;
  w.LoadBoard();
  league::PlayoffRecord& p = league::Playoffs().Bracket;
  struct Case {
    const char* what;
    int reseed, homeWins;
    bool exchanged;
  } cases[] = {
      {"re-seeding on, no game played", 1, 0, true},
      {"re-seeding off", 0, 0, false},
      {"re-seeding on, a game won", 1, 1, false},
  };
  for (const Case& c : cases) {
    for (int s = 1; s <= league::PlayoffSeriesCount; ++s)
      p.TeamA[s] = p.TeamB[s] = p.TeamAWins[s] = p.TeamBWins[s] = 0;
    for (int s = 1; s <= league::PlayoffSeeds; ++s) p.Seeds[s] = 0;
    p.Seeds[1] = static_cast<league::Integer>(b);
    p.Seeds[4] = static_cast<league::Integer>(a);
    p.ReseedRounds = static_cast<league::Integer>(c.reseed);
    p.TeamA[9] = static_cast<league::Integer>(a);
    p.TeamB[9] = static_cast<league::Integer>(b);
    p.TeamAWins[9] = static_cast<league::Byte>(c.homeWins);
    w.DisplayGames();
    EXPECT_EQ(p.TeamA[9], c.exchanged ? b : a) << c.what;
    EXPECT_EQ(p.TeamB[9], c.exchanged ? a : b) << c.what;
    EXPECT_EQ(p.TeamAWins[9], c.homeWins) << c.what;
    const std::string home = c.exchanged ? cityB : cityA;
    EXPECT_EQ(w.HomeLabel[9].Caption(), " " + home + " " + std::to_string(c.homeWins)) << c.what;
  }
}

}  // namespace
