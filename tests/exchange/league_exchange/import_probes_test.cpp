// What one imported game does to this league, case by case: the file
// counts, the export name, the results record and the team and player
// records the posting writes.
#include "exchange/exchange_fixture.h"

#include "league/playoff_file.h"
#include "league/record_book_file.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "engine/game_state.h"
#include "league/season_date.h"
#include "league/rules_file.h"
#include "postgame/box_file.h"
#include "exchange/league_exchange/exchange_windows.h"
#include "support/test_host.h"

namespace {

using namespace exchange_tests;
namespace fs = std::filesystem;

TEST(ExportFileCounts, ListedAndImportedGamesFollowTheFileLength) {
  struct Case {
    std::uint64_t length;
    int listed, imported;
  };
  const Case cases[] = {
      {120000, 1, 1}, {119400, 1, 1}, {97499, 0, 0}, {97500, 0, 1}, {99999, 0, 1},
      {104999, 0, 1}, {105000, 1, 1}, {150000, 1, 1}, {240000, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exchange::ListedGameCount(c.length), c.listed) << c.length;
    EXPECT_EQ(exchange::ImportGameCount(c.length), c.imported) << c.length;
  }
}

TEST(ExportName, ProposalAndRefusals) {
  EXPECT_EQ(exchange::ProposedExportName("joe smith", "A/B League", "05-19-2021"),
            "Export-QV-JOESMITH-ABLeague    05-19-2021");
  EXPECT_EQ(exchange::ProposedExportName(" Joe Smith ", "Big League 2021", "05-19-2021"),
            "Export-QV-JOESMITH-BigLeague2021    05-19-2021");
  struct Case {
    const char* typed;
    bool refused;
    const char* file;
  };
  const Case cases[] = {
      {"abcde", true, ""},         {"abcdef", false, "abcdef.QVX"},   {"games.qvx", false, "games.qvx"},
      {"games.QVX  ", false, "games.QVX"}, {"../up/games", true, ""}, {"sub/games", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!exchange::ExportNameRefusal(c.typed).empty(), c.refused) << c.typed;
    if (!c.refused) {
      EXPECT_EQ(exchange::ExportPath("/x", c.typed), fs::path("/x") / c.file) << c.typed;
    }
  }
  EXPECT_EQ(exchange::ExportNameRefusal("abcde"), "You must specify an export file larger than 5 characters!");
}

std::vector<league::Byte> GameBytes(const postgame::BoxFile& box) {
  std::vector<league::Byte> bytes(4 * exchange::ExportRecordLength, 0);
  auto put = [&](int record, const std::vector<league::Byte>& image) {
    std::copy(image.begin(), image.end(), bytes.begin() + (record - 1) * exchange::ExportRecordLength);
  };
  std::vector<league::Byte> image;
  postgame::PackBoxScoreInto(box.Score, image);
  put(1, image);
  league::PackInto(box.Events, image);
  put(2, image);
  for (int side = 1; side <= 2; ++side) {
    league::PackInto(box.Sides[side], image);
    put(2 + side, image);
  }
  return bytes;
}

league::PlayerRecord PlayerOf(const fs::path& folder, int number) {
  league::RecordFile file(folder / league::PlayersFileName, league::PlayerRecordLength);
  league::PlayerRecord p;
  file.Get(number, p);
  return p;
}

void PutTeam(const fs::path& folder, int n) {
  league::RecordFile file(folder / league::TeamsFileName, league::TeamRecordLength);
  file.Put(n, league::Teams().LeagueTeams[n]);
}

class ImportProbesTest : public ExchangeSeasonTest {
 protected:
  postgame::BoxFile first;  // the season's first game
  void SetUp() override {
    ExchangeSeasonTest::SetUp();
    const auto bytes = ReadFileBytes(exportFile);
    first = exchange::GameOfExportFile(bytes, exchange::ImportGameCount(bytes.size()));
  }
  // Imports box alone into a fresh copy of the league as it was before the
  // season, after prepare; returns that copy.
  fs::path ImportAlone(const postgame::BoxFile& box, int run, const std::function<void()>& prepare = {}) {
    const fs::path folder = root / ("run" + std::to_string(run));
    fs::copy(copy, folder, fs::copy_options::recursive);
    EXPECT_TRUE(tools::MakeActiveLeague(league::Program().ProgramFolder, folder));
    app::RunLoaders();
    if (prepare) prepare();
    testing_support::WriteFileBytes(exportFile, GameBytes(box));
    std::vector<exchange::ImportMessage> told;
    const auto result = Import(told);
    EXPECT_EQ(result.Posted, 1) << (told.empty() ? "" : told.front().Text);
    league::LoadTeams();
    league::LoadScores();
    return folder;
  }
  // Decides the game: goals, overtime and shootout as given.
  static void Decide(postgame::BoxFile& b, int visitors, int home, bool overtime, int shootoutV = 0,
                     int shootoutH = 0) {
    auto& h = b.Score.Head;
    h.Goals[1] = static_cast<league::Byte>(visitors);
    h.Goals[2] = static_cast<league::Byte>(home);
    h.ShootoutGoals[1] = static_cast<league::Byte>(shootoutV);
    h.ShootoutGoals[2] = static_cast<league::Byte>(shootoutH);
    h.OvertimeReached = overtime ? 1 : 0;
    h.Period = overtime ? (shootoutV + shootoutH > 0 ? 5 : 4) : 3;
    h.ShootoutTurn = shootoutV + shootoutH > 0 ? 3 : 1;
  }
  int run = 0;
};

TEST_F(ImportProbesTest, StandingsOfTheImportedGame) {
  const int v = first.Score.Head.Team[1], h = first.Score.Head.Team[2];
  struct Case {
    const char* what;
    int visitors, home;
    bool overtime;
    int soV, soH, rule;
    int homeStreakBefore, visitorStreakBefore;
    int homeStreak, visitorStreak;
    int homeLosses, homeOtLosses, homeHomeLosses, homeHomeOtLosses;
    int homeWins, homeHomeWins, homeTies, homeHomeTies, homeShootoutWins;
    int visitorWins, visitorLosses, visitorOtLosses, visitorTies;
    const char* homeLast;
    const char* visitorLast;
    int kind, storedV, storedH;
  };
  const Case cases[] = {
      {"home wins 3-2 in regulation", 2, 3, false, 0, 0, 1, 3, 2, 4, -1,
       0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, "WWLLWTWWLW", "L", 0, 2, 3},
      {"home loses in regulation", 3, 1, false, 0, 0, 1, 3, -2, -1, 1,
       1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, "LWLLWTWWLW", "W", 0, 3, 1},
      {"overtime loss, rule 1", 2, 1, true, 0, 0, 1, 0, 0, -1, 1,
       0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, "OWLLWTWWLW", "W", 1, 2, 1},
      {"overtime loss, rule 0", 2, 1, true, 0, 0, 0, 0, 0, -1, 1,
       1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, "LWLLWTWWLW", "W", 1, 2, 1},
      // Under any other rule value the loser would have no result at all:
      // it gets a loss.
      {"overtime loss, rule 7", 2, 1, true, 0, 0, 7, 0, 0, -1, 1,
       1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, "LWLLWTWWLW", "W", 1, 2, 1},
      // 2-2 and a shootout 1-0 for the home side: V = 2, H = 3.
      {"home wins a shootout", 2, 2, true, 0, 1, 1, -2, 0, 1, -1,
       0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, "WWLLWTWWLW", "O", 2, 2, 3},
      {"home loses a shootout, rule 1", 2, 2, true, 1, 0, 1, 3, -2, -1, 1,
       0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, "OWLLWTWWLW", "W", 2, 3, 2},
      {"home loses a shootout, rule 0", 2, 2, true, 1, 0, 0, 3, -2, -1, 1,
       1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, "LWLLWTWWLW", "W", 2, 3, 2},
      // A tie marks both streaks tied, as the posting of a game played here.
      {"a tie", 2, 2, false, 0, 0, 1, 3, -2, league::TiedStreak, league::TiedStreak,
       0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, "TWLLWTWWLW", "T", 0, 2, 2},
  };
  // The home team's season goals and goals against after each game: a 2-2
  // game decided by a shootout adds its game lines alone, no goal for the
  // shootout (the results file still shows the winner a goal ahead).
  std::map<std::string, std::pair<int, int>> totals;
  for (const Case& c : cases) {
    postgame::BoxFile box = first;
    Decide(box, c.visitors, c.home, c.overtime, c.soV, c.soH);
    const fs::path folder = ImportAlone(box, ++run, [&] {
      league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.rule);
      league::SaveRules();
      league::LoadTeams();
      league::TeamRecord& home = league::Teams().LeagueTeams[h];
      const char* last = "WLLWTWWLWW";
      for (int k = 1; k <= 10; ++k) home.RecentResults[k] = std::string(1, last[k - 1]);
      // Marked as holding a streak, so the loader keeps it.
      for (const int t : {h, v}) league::Teams().LeagueTeams[t].StreakMarker = league::TeamMarker::StreakMarker;
      home.Streak = static_cast<league::Integer>(c.homeStreakBefore);
      league::Teams().LeagueTeams[v].Streak = static_cast<league::Integer>(c.visitorStreakBefore);
      PutTeam(league::ToPath(league::Program().LeagueFolder), h);
      PutTeam(league::ToPath(league::Program().LeagueFolder), v);
    });
    const league::TeamRecord& home = league::Teams().LeagueTeams[h];
    const league::TeamRecord& visitors = league::Teams().LeagueTeams[v];
    std::string last;
    for (int k = 1; k <= 10; ++k) last += home.RecentResults[k].str();
    EXPECT_EQ(last, c.homeLast) << c.what;
    EXPECT_EQ(visitors.RecentResults[1].str(), c.visitorLast) << c.what;
    EXPECT_EQ(home.Streak, c.homeStreak) << c.what;
    EXPECT_EQ(visitors.Streak, c.visitorStreak) << c.what;
    EXPECT_EQ(home.Losses, c.homeLosses) << c.what;
    EXPECT_EQ(home.OvertimeLosses, c.homeOtLosses) << c.what;
    EXPECT_EQ(home.HomeLosses, c.homeHomeLosses) << c.what;
    EXPECT_EQ(home.HomeOvertimeLosses, c.homeHomeOtLosses) << c.what;
    EXPECT_EQ(home.Wins, c.homeWins) << c.what;
    EXPECT_EQ(home.HomeWins, c.homeHomeWins) << c.what;
    EXPECT_EQ(home.Ties, c.homeTies) << c.what;
    EXPECT_EQ(home.HomeTies, c.homeHomeTies) << c.what;
    EXPECT_EQ(home.ShootoutWins, c.homeShootoutWins) << c.what;
    EXPECT_EQ(visitors.Wins, c.visitorWins) << c.what;
    EXPECT_EQ(visitors.Losses, c.visitorLosses) << c.what;
    EXPECT_EQ(visitors.OvertimeLosses, c.visitorOtLosses) << c.what;
    EXPECT_EQ(visitors.Ties, c.visitorTies) << c.what;
    // The visitors' home counts stay as they were.
    EXPECT_EQ(visitors.HomeWins + visitors.HomeLosses + visitors.HomeTies + visitors.HomeOvertimeLosses, 0) << c.what;
    const league::GameRecord& r = league::ScheduleTables().PlayedGames[1];
    EXPECT_EQ(r.Decision, c.kind) << c.what;
    EXPECT_EQ(r.Goals[1], c.storedV) << c.what;
    EXPECT_EQ(r.Goals[2], c.storedH) << c.what;
    league::LoadSchedule();
    const league::GameRecord& e = league::ScheduleTables().Schedule[first.Score.Head.ScheduleGame];
    EXPECT_EQ(e.Status.str(), "P") << c.what;
    EXPECT_EQ(e.Goals[2], c.storedH) << c.what;
    totals[c.what] = {home.TeamTotals[2].Goals, home.OpponentTotals[2].Goals};
    fs::remove_all(folder);
  }
  const auto [tieFor, tieAgainst] = totals.at("a tie");
  // Every game adds its lines alone, the shootouts no more than the rest.
  for (const char* game : {"home wins a shootout", "home loses a shootout, rule 1", "home loses a shootout, rule 0",
                           "home wins 3-2 in regulation", "overtime loss, rule 1"})
    EXPECT_EQ(totals.at(game), std::make_pair(tieFor, tieAgainst)) << game;
}

// The result is V against H, goals and shootout goals together, whatever
// round count the box gives; the shootout win needs more than one round.
TEST_F(ImportProbesTest, ShootoutGoalsDecideTheImportedGameAtAnyRoundCount) {
  const int v = first.Score.Head.Team[1], h = first.Score.Head.Team[2];
  struct Case {
    int rounds;
    int homeShootoutWins;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}}) {
    postgame::BoxFile box = first;
    Decide(box, 2, 2, true, 0, 1);
    box.Score.Head.ShootoutTurn = static_cast<league::Byte>(c.rounds);
    const fs::path folder = ImportAlone(box, ++run, [] {
      league::Rules().OvertimeLossRule = 1;
      league::SaveRules();
    });
    const league::TeamRecord& home = league::Teams().LeagueTeams[h];
    const league::TeamRecord& visitors = league::Teams().LeagueTeams[v];
    EXPECT_EQ(home.Wins, 1) << c.rounds;
    EXPECT_EQ(home.HomeWins, 1) << c.rounds;
    EXPECT_EQ(home.Ties + visitors.Ties, 0) << c.rounds;
    EXPECT_EQ(home.ShootoutWins, c.homeShootoutWins) << c.rounds;
    EXPECT_EQ(visitors.OvertimeLosses, 1) << c.rounds;
    EXPECT_EQ(home.RecentResults[1].str(), "W") << c.rounds;
    EXPECT_EQ(visitors.RecentResults[1].str(), "O") << c.rounds;
    fs::remove_all(folder);
  }
}

// An imported game's goals by manpower are added as they come: a season
// count of 250 or 251 at 5-4 goes on by the game's one goal.
TEST_F(ImportProbesTest, ImportedGoalsByManpowerAddWithoutRestart) {
  const int h = first.Score.Head.Team[2];
  for (const int before : {250, 251}) {
    postgame::BoxFile box = first;
    Decide(box, 1, 3, false);
    box.Score.Tail.SituationGoals(2, 1) = 1;
    const fs::path folder = ImportAlone(box, ++run, [&] {
      league::TeamRecord& home = league::Teams().LeagueTeams[h];
      // Marked as holding its penalty and manpower counts, so the loader keeps them.
      home.PenaltyTotalsMarker = league::TeamMarker::PenaltyTotalsMarker;
      home.GoalsFiveOnFour[2] = static_cast<league::Byte>(before);
      PutTeam(league::ToPath(league::Program().LeagueFolder), h);
    });
    EXPECT_EQ(league::Teams().LeagueTeams[h].GoalsFiveOnFour[2], before + 1) << before;
    fs::remove_all(folder);
  }
}

TEST_F(ImportProbesTest, TimesShutOutCountsGamesLostWithoutAGoal) {
  // The team record's count is of games the team lost without scoring: a
  // shootout loss after 0-0 is one, the shootout's winner gets nothing.
  const int v = first.Score.Head.Team[1], h = first.Score.Head.Team[2];
  struct Case {
    const char* what;
    int visitors, home;
    bool overtime;
    int soV, soH;
    int visitorShutOut, homeShutOut;
  };
  const Case cases[] = {
      {"visitors win 3-0", 3, 0, false, 0, 0, 0, 1},
      {"0-0, the home side wins the shootout", 0, 0, true, 0, 1, 1, 0},
      {"0-0 tie", 0, 0, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    postgame::BoxFile box = first;
    Decide(box, c.visitors, c.home, c.overtime, c.soV, c.soH);
    const fs::path folder = ImportAlone(box, ++run);
    EXPECT_EQ(league::Teams().LeagueTeams[v].TimesShutOut, c.visitorShutOut) << c.what;
    EXPECT_EQ(league::Teams().LeagueTeams[h].TimesShutOut, c.homeShutOut) << c.what;
    fs::remove_all(folder);
  }
}

TEST_F(ImportProbesTest, MonthOfTheResultsRecordAndGoalsByManpower) {
  // Calendar month from the box's season month; goals at 5-5 never more
  // than the side's goals.
  // At 5-4 a count above the side's goals counts 0, one at them counts.
  struct Case {
    int seasonMonth, calendarMonth;
    int visitorsFiveOnFour, countedFiveOnFour;
  };
  for (const Case& c : {Case{5, 1, 2, 0}, Case{4, 12, 1, 1}}) {
    postgame::BoxFile box = first;
    box.Score.Head.GameMonth = static_cast<league::Byte>(c.seasonMonth);
    box.Score.Head.ScheduleGame = 0;  // no schedule entry to agree with
    box.Score.Head.GameBoxFlag = "N";
    Decide(box, 1, 3, false);
    box.Score.Tail.EvenStrengthGoals[2] = 4;
    box.Score.Tail.SituationGoals(1, 1) = static_cast<league::Byte>(c.visitorsFiveOnFour);
    const int v = box.Score.Head.Team[1], h = box.Score.Head.Team[2];
    const fs::path folder = ImportAlone(box, ++run);
    EXPECT_EQ(league::ScheduleTables().PlayedGames[1].Month, c.calendarMonth);
    EXPECT_EQ(league::Teams().LeagueTeams[h].GoalsFiveOnFive[2], 3);
    EXPECT_EQ(league::Teams().LeagueTeams[v].GoalsFiveOnFour[2], c.countedFiveOnFour);
    fs::remove_all(folder);
  }
}

TEST_F(ImportProbesTest, TheLeagueDateBecomesTheImportedGamesDate) {
  // Whether the league stood before or after the game's date: afterwards it
  // stands on it, so games imported out of order move it back and forth.
  const auto& g = first.Score.Head;
  struct Case {
    int monthBefore, dayBefore, yearBefore;
  };
  for (const Case& c : {Case{12, 28, g.GameYear + 1}, Case{1, 1, g.GameYear - 1}}) {
    const fs::path folder = ImportAlone(first, ++run, [&] {
      league::ProgramState& p = league::Program();
      p.TodayMonth = c.monthBefore;
      p.TodayDay = c.dayBefore;
      p.TodayYear = c.yearBefore;
    });
    const league::ProgramState& p = league::Program();
    EXPECT_EQ(p.TodayMonth, g.GameMonth) << c.yearBefore;
    EXPECT_EQ(p.TodayDay, g.GameDay) << c.yearBefore;
    EXPECT_EQ(p.TodayYear, g.GameYear) << c.yearBefore;
    EXPECT_EQ(p.SelectedMonth, league::CalendarMonthOf(g.GameMonth)) << c.yearBefore;
    EXPECT_EQ(engine::Game().GameOver, "N");
    fs::remove_all(folder);
  }
}

TEST_F(ImportProbesTest, APlayoffGameAdvancesItsSeries) {
  // Series 1 or 2 of round 1 at 3 wins of 4; the first team wins the game
  // and the series: it goes to series 9 as its first team when that place is
  // empty, else as its second team, replacing whoever stood there. The
  // bracket keeps no date, box or result of the game, and series 9 keeps its
  // date.
  const int v = first.Score.Head.Team[1], h = first.Score.Head.Team[2];
  int other = 0;
  for (int t = 1; t <= league::MaxTeams && other == 0; ++t)
    if (league::TeamInUse(t) && t != v && t != h) other = t;
  ASSERT_NE(other, 0);
  struct Case {
    int series;
    int nextFirstBefore, nextSecondBefore;  // of series 9 before
    int nextFirst, nextSecond;
  };
  for (const Case& c : {Case{1, 0, 0, v, 0}, Case{2, h, 0, h, v}, Case{1, h, other, h, v}}) {
    postgame::BoxFile box = first;
    auto& b = box.Score.Head;
    b.PlayoffGame = "Y";
    b.PlayoffSeries = static_cast<league::Byte>(c.series);
    b.PlayoffRound = 1;
    b.ScheduleGame = 0;
    b.GameBoxFlag = "N";
    Decide(box, 4, 2, false);
    b.GoalieWinCredit = 1;  // the visitors' win, as the box names it
    const fs::path folder = ImportAlone(box, ++run, [&] {
      league::LoadPlayoffs();
      league::PlayoffRecord& r = league::Playoffs().Bracket;
      r.WinsNeeded[1] = 4;
      r.TeamA[c.series] = static_cast<league::Integer>(v);
      r.TeamB[c.series] = static_cast<league::Integer>(h);
      r.TeamAWins[c.series] = 3;
      r.TeamA[9] = static_cast<league::Integer>(c.nextFirstBefore);
      r.TeamB[9] = static_cast<league::Integer>(c.nextSecondBefore);
      r.TeamA[10] = r.TeamB[10] = 0;
      r.NextGameMonth[9] = 4;
      r.NextGameDay[9] = 20;
      league::SavePlayoffs();
    });
    league::LoadPlayoffs();
    const league::PlayoffRecord& r = league::Playoffs().Bracket;
    EXPECT_EQ(r.TeamAWins[c.series], 4) << c.series;
    EXPECT_EQ(r.TeamA[9], c.nextFirst) << c.series;
    EXPECT_EQ(r.TeamB[9], c.nextSecond) << c.series;
    EXPECT_EQ(r.TeamA[10], 0) << c.series;
    EXPECT_EQ(r.TeamB[10], 0) << c.series;
    EXPECT_EQ(r.NextGameMonth[9], 4);
    EXPECT_EQ(r.NextGameDay[9], 20);
    EXPECT_EQ(r.LastGameMonth[c.series], 0);
    EXPECT_EQ(r.LastGameDay[c.series], 0);
    EXPECT_EQ(r.NextGameMonth[c.series], 0);
    auto blank = [](const std::string& text) { return text.find_first_not_of(std::string(" \0", 2)) == std::string::npos; };
    for (int g = 1; g <= 7; ++g) {
      EXPECT_TRUE(blank(r.GameBoxFile(c.series, g).str())) << g;
      EXPECT_TRUE(blank(r.GameResultText(c.series, g).str())) << g;
      EXPECT_EQ(r.GameMonth(c.series, g), 0) << g;
    }
    EXPECT_EQ(league::ScheduleTables().PlayedGames[1].PlayoffFlag.str(), "Y");
    fs::remove_all(folder);
  }
}

// The results record keeps the date the game was played on there; its
// schedule entry takes the status, goals, result kind, playoff flag, record
// texts and box name, and keeps its other fields; the console's marked games
// stay marked.
TEST_F(ImportProbesTest, TheScheduleEntryAndTheResultsDateOfTheImportedGame) {
  postgame::BoxFile box = first;
  auto& b = box.Score.Head;
  ASSERT_EQ(b.GameBoxFlag.str(), "Y");
  const int h = b.ScheduleGame;
  ASSERT_GE(h, 1);
  b.StoredDate = "03/14/2011 21:05:33";
  Decide(box, 2, 3, false);
  int marked = 0;
  const fs::path folder = ImportAlone(box, ++run, [&] {
    league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
    league::ScheduleState& sked = league::ScheduleTables();
    league::GameRecord& e = sked.Schedule[h];
    e.Stars[1] = "Kept Star";
    e.ShotsOnGoal[1] = 77;
    e.PenaltyMinutes[2] = 66;
    e.GameKind = "X";
    for (int k = 1; k <= sked.ScheduleCount && marked == 0; ++k)
      if (k != h && sked.Schedule[k].Status.str() == "U") marked = k;
    ASSERT_NE(marked, 0);
    sked.Schedule[marked].Status = "N";
    league::SaveSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  });
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  const league::ScheduleState& sked = league::ScheduleTables();
  EXPECT_EQ(sked.PlayedGames[1].PostedOn.str(), "03/14/2011 2");
  const league::GameRecord& e = sked.Schedule[h];
  EXPECT_EQ(e.Status.str(), "P");
  EXPECT_EQ(e.Goals[1], 2);
  EXPECT_EQ(e.Goals[2], 3);
  EXPECT_EQ(league::Trim(e.BoxFile.str()), "BOX1.BOX");
  EXPECT_EQ(league::Trim(e.Stars[1].str()), "Kept Star");
  EXPECT_EQ(e.ShotsOnGoal[1], 77);
  EXPECT_EQ(e.PenaltyMinutes[2], 66);
  EXPECT_EQ(e.GameKind.str(), "X");
  EXPECT_EQ(sked.Schedule[marked].Status.str(), "N");
  fs::remove_all(folder);
}

// The stars are the three the box names, whatever this league would pick;
// with the all-time record book on, the import checks the league's book
// alone: the data root's book is not written.
TEST_F(ImportProbesTest, TheBoxsStarsAndTheLeaguesRecordBookAlone) {
  postgame::BoxFile box = first;
  auto& b = box.Score.Head;
  b.PlayoffGame = "N";
  // Stars of the home side's slots who sat out the game: no choice of the
  // game's own would name them.
  std::vector<int> idle;
  for (int slot = 1; slot <= 50 && idle.size() < 3; ++slot)
    if (b.PlayerGameLine(slot, 2).GamesPlayed == 0 && b.TimeOnIce(slot, 2) == 0) idle.push_back(slot);
  ASSERT_EQ(idle.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    b.StarSide[k] = 2;
    b.StarSlot[k] = static_cast<league::Byte>(idle[static_cast<std::size_t>(k - 1)]);
  }
  const fs::path allTime = league::ToPath(league::Program().DataRoot) / league::kRecordBookFileName;
  std::vector<league::Byte> allTimeBefore;
  std::vector<int> starsBefore(4, 0);
  const fs::path folder = ImportAlone(box, ++run, [&] {
    league::Rules().AllTimeRecordBook = 1;
    if (fs::exists(allTime)) allTimeBefore = ReadFileBytes(allTime);
    for (int k = 1; k <= 3; ++k) {
      teams::LoadTeam(b.Team[2], 2);
      starsBefore[static_cast<std::size_t>(k)] = teams::Slots().GamePlayers(2, idle[static_cast<std::size_t>(k - 1)]).Stars[k];
    }
  });
  EXPECT_EQ(fs::exists(allTime) ? ReadFileBytes(allTime) : std::vector<league::Byte>{}, allTimeBefore);
  EXPECT_TRUE(fs::exists(folder / league::kRecordBookFileName));
  teams::LoadTeam(b.Team[2], 2);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(teams::Slots().GamePlayers(2, idle[static_cast<std::size_t>(k - 1)]).Stars[k],
              starsBefore[static_cast<std::size_t>(k)] + 1)
        << k;
  fs::remove_all(folder);
}

TEST_F(ImportProbesTest, PlayerRecordsOfTheImportedGame) {
  // A skater of the home side who played.
  int slot = 0;
  for (int p = 1; p <= 50 && !slot; ++p)
    if (first.Score.Head.PlayerGameLine(p, 2).GamesPlayed == 1 && first.Score.Head.PlayerGameLine(p, 2).Saves == 0)
      slot = p;
  ASSERT_GT(slot, 0);
  const int number = first.Score.Head.PlayerNumber(slot, 2);
  // The streak without a misconduct is kept at most 99 by the loader: a
  // stored 230 counts on from there.
  struct Case {
    const char* what;
    long toi;
    int plusMinusByte, fights, suspension, suspensionBefore, streakBefore, misconduct, greatSaves;
    int toiHigh, plusMinus, suspensionAfter, teamFights, streakAfter, greatSavesAfter, fightsAfter;
  };
  const Case cases[] = {
      {"1769 s", 1769, 17, 0, 0, 3, 230, 0, 30, 29, -3, 2, 0, 100, 30, 0},
      {"1770 s", 1770, 20, 1, 1, 3, 230, 1, 31, 30, 0, 3, 1, 0, 0, 1},
      {"a fights value of 4", 1000, 21, 4, 0, 0, 5, 0, 0, 17, 1, 0, 0, 6, 0, 0},
      {"a fights value of 3", 1000, 21, 3, 0, 0, 5, 0, 0, 17, 1, 0, 3, 6, 0, 3},
      // Only a suspension value of 1 keeps the game from counting as one
      // served: 3 lowers 3 games to 2.
      {"suspension value 3", 1000, 20, 0, 3, 3, 0, 0, 1, 17, 0, 2, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    postgame::BoxFile box = first;
    auto& h = box.Score.Head;
    h.TimeOnIce(slot, 2) = static_cast<league::Long>(c.toi);
    h.PlayerGameLine(slot, 2).PlusMinus = static_cast<league::Byte>(c.plusMinusByte);
    for (int p = 1; p <= 50; ++p) h.Fights(p, 2) = 0;
    h.Fights(slot, 2) = static_cast<league::Byte>(c.fights);
    h.SuspensionImposed(slot, 2) = static_cast<league::Byte>(c.suspension);
    h.MinorPenalties(slot, 2) = 0;
    h.MajorPenalties(slot, 2) = 0;
    h.Misconducts(slot, 2) = static_cast<league::Byte>(c.misconduct);
    h.GameMisconduct(slot, 2) = static_cast<league::Byte>(c.misconduct);
    box.Score.Tail.PlayerGameWordB(slot, 2) = static_cast<league::Byte>(c.greatSaves);
    const fs::path folder = ImportAlone(box, ++run, [&] {
      const fs::path here = league::ToPath(league::Program().LeagueFolder);
      league::PlayerRecord p = PlayerOf(here, number);
      p.SuspensionGames = static_cast<league::Byte>(c.suspensionBefore);
      p.GamesWithoutMisconduct = static_cast<league::Byte>(c.streakBefore);
      p.GamesSuspended = 4;
      league::RecordFile file(here / league::PlayersFileName, league::PlayerRecordLength);
      file.Put(number, p);
    });
    const league::PlayerRecord p = PlayerOf(folder, number);
    EXPECT_EQ(p.GameHighs[2].TimeOnIce, c.toiHigh) << c.what;
    EXPECT_EQ(p.SeasonStats[2].PlusMinus, c.plusMinus) << c.what;
    EXPECT_EQ(p.SeasonStats[2].TimeOnIce, c.toi) << c.what;  // the time once
    EXPECT_EQ(p.SuspensionGames, c.suspensionAfter) << c.what;
    EXPECT_EQ(p.GamesSuspended, 4 + c.suspension) << c.what;  // the games handed out
    EXPECT_EQ(p.GamesWithoutMisconduct, c.streakAfter) << c.what;
    EXPECT_EQ(p.GreatGames[2], c.greatSavesAfter) << c.what;
    EXPECT_EQ(p.Fights[2], c.fightsAfter) << c.what;
    EXPECT_EQ(league::Teams().LeagueTeams[h.Team[2]].Fights[2], c.teamFights) << c.what;
    fs::remove_all(folder);
  }
}

// The box's match-penalty value of a player: 0 or 1 is added to the
// season's match penalties, any other value is ignored.
TEST_F(ImportProbesTest, AMatchPenaltyComesFromTheBox) {
  int slot = 0;
  for (int p = 1; p <= 50 && !slot; ++p)
    if (first.Score.Head.PlayerGameLine(p, 1).GamesPlayed == 1) slot = p;
  ASSERT_GT(slot, 0);
  const int number = first.Score.Head.PlayerNumber(slot, 1);
  const struct {
    int value, before, after;
  } cases[] = {{0, 2, 2}, {1, 2, 3}, {2, 2, 2}};
  for (const auto& c : cases) {
    postgame::BoxFile box = first;
    box.Score.Tail.MatchPenalty(slot, 1) = static_cast<league::Byte>(c.value);
    const fs::path folder = ImportAlone(box, ++run, [&] {
      const fs::path here = league::ToPath(league::Program().LeagueFolder);
      league::PlayerRecord p = PlayerOf(here, number);
      p.MatchPenalties[2] = static_cast<league::Byte>(c.before);
      league::RecordFile file(here / league::PlayersFileName, league::PlayerRecordLength);
      file.Put(number, p);
    });
    EXPECT_EQ(PlayerOf(folder, number).MatchPenalties[2], c.after) << "value " << c.value;
    fs::remove_all(folder);
  }
}

TEST_F(ImportProbesTest, AGoaliesRunOfSavesAndEmptyNetGoals) {
  const int slot = first.Score.Tail.SideFlagC[2];  // the home side's starter
  ASSERT_GT(slot, 0);
  ASSERT_GT(first.Score.Head.TimeOnIce(slot, 2), 0);
  const int number = first.Score.Head.PlayerNumber(slot, 2);
  struct Case {
    const char* what;
    int saves, goalsAgainst, trailing, emptyNet;
    int runAfter, emptyNetAfter;
  };
  // Before the game: a run of 7 saves and 1 empty-net goal.
  const Case cases[] = {
      {"5 of 20 saves after his last goal", 20, 1, 5, 3, 5, 4},
      {"20 of 20 saves, no goal against", 20, 0, 20, 4, 27, 1},
      {"20 of 20 saves, goals before the first", 20, 2, 20, 0, 20, 1},
  };
  for (const Case& c : cases) {
    postgame::BoxFile box = first;
    postgame::BoxPlayerLine& line = box.Score.Head.PlayerGameLine(slot, 2);
    line.Saves = static_cast<league::Byte>(c.saves);
    line.GoalsAgainst = static_cast<league::Byte>(c.goalsAgainst);
    box.Score.Tail.PlayerGameFlagC(slot, 2) = static_cast<league::Byte>(c.trailing);
    box.Events.PlayerGameByteA(slot, 2) = static_cast<league::Byte>(c.emptyNet);
    const fs::path folder = ImportAlone(box, ++run, [&] {
      const fs::path here = league::ToPath(league::Program().LeagueFolder);
      league::PlayerRecord p = PlayerOf(here, number);
      p.SaveStreak = 7;
      p.GoalieEmptyNetGoals[2] = 1;
      league::RecordFile file(here / league::PlayersFileName, league::PlayerRecordLength);
      file.Put(number, p);
    });
    const league::PlayerRecord p = PlayerOf(folder, number);
    EXPECT_EQ(p.SaveStreak, c.runAfter) << c.what;
    EXPECT_EQ(p.GoalieEmptyNetGoals[2], c.emptyNetAfter) << c.what;
    fs::remove_all(folder);
  }
}

TEST_F(ImportProbesTest, OnIceCountsComeOnlyFromASideThatKeepsThem) {
  // The players of each side on the ice for the most attempts.
  auto busiest = [&](int side) {
    int best = 0, most = 0;
    for (int p = 1; p <= 50; ++p) {
      const auto& r = first.Sides[side];
      const int n = r.PlayerByteTableA(p, 1) + r.PlayerByteTableA(p, 2) + r.SlotByteTableB(p, 1);
      if (n > most) best = p, most = n;
    }
    return best;
  };
  const int visitor = busiest(1), home = busiest(2);
  ASSERT_GT(visitor, 0);
  ASSERT_GT(home, 0);
  postgame::BoxFile box = first;
  box.Sides[2].Marker99C = 0;  // a box of the older kind on the home side
  const fs::path folder = ImportAlone(box, ++run);
  const league::PlayerRecord v = PlayerOf(folder, first.Score.Head.PlayerNumber(visitor, 1));
  const league::PlayerRecord h = PlayerOf(folder, first.Score.Head.PlayerNumber(home, 2));
  const auto& r = first.Sides[1];
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(v.OnIceGoals[k], r.SlotByteTableA(visitor, k)) << k;
    EXPECT_EQ(v.OnIceShots[k], r.PlayerByteTableA(visitor, k)) << k;
    EXPECT_EQ(v.OnIceMissedShots[k], r.SlotByteTableB(visitor, k)) << k;
    EXPECT_EQ(v.OnIceBlockedShots[k], r.PlayerByteTableB(visitor, k)) << k;
    EXPECT_EQ(h.OnIceGoals[k] + h.OnIceShots[k] + h.OnIceMissedShots[k] + h.OnIceBlockedShots[k], 0) << k;
  }
  EXPECT_EQ(v.ScoringChances, r.PlayerScoringChances[visitor]);
  EXPECT_EQ(h.ScoringChances, 0);
  fs::remove_all(folder);
}

// The export list walks the results newest first and lists a game only
// when its visitor number is a team number; rows left over stay blank at
// the bottom, Select All marks them too, and they export nothing.
TEST_F(ExchangeSeasonTest, TheExportListLeavesTheRowsOfUnlistedGamesBlankAtTheBottom) {
  testing_support::TestHost host;
  exchange::QVEXPORTGAMES w;
  w.Show();
  league::ScheduleState& s = league::ScheduleTables();
  const int played = s.PlayedGamesCount;
  ASSERT_GE(played, 3);
  s.PlayedGames[played - 1].Team[1] = 0;  // the second newest
  s.PlayedGames[1].Team[1] = 289;         // the oldest
  w.DisplayGames();
  ASSERT_EQ(w.GameGrid.Rows(), played + 1);
  EXPECT_EQ(w.GameGrid.TextMatrix(1, 0), std::to_string(played));
  EXPECT_EQ(w.GameGrid.TextMatrix(2, 0), std::to_string(played - 2));
  EXPECT_EQ(w.GameGrid.TextMatrix(played - 2, 0), "2");
  for (const int row : {played - 1, played}) {
    EXPECT_EQ(w.GameGrid.TextMatrix(row, 0), "") << row;
    EXPECT_EQ(w.GameGrid.TextMatrix(row, 2), "") << row;
  }
  w.Command1.Click();  // Select All
  EXPECT_EQ(w.GameGrid.TextMatrix(played, 1), "Yes");
  const std::vector<int> marked = w.MarkedGames();
  ASSERT_EQ(static_cast<int>(marked.size()), played - 2);
  EXPECT_EQ(marked.front(), played);
  EXPECT_EQ(marked.back(), 2);
  w.Command4.Click();
}

}  // namespace

namespace {

TEST_F(ImportProbesTest, TheGoaliesDecisionsAndRunsComeFromTheBox) {
  const int g = first.Score.Tail.SideFlagC[2];  // the home side's starter
  ASSERT_GT(g, 0);
  const int number = first.Score.Head.PlayerNumber(g, 2);
  // A skater of the home side who did not play.
  int idle = 0;
  for (int p = 1; p <= 50 && !idle; ++p)
    if (p != g && first.Score.Head.PlayerNumber(p, 2) > 0 && first.Score.Head.TimeOnIce(p, 2) == 0 &&
        first.Score.Head.PlayerGameLine(p, 2).GamesPlayed == 0)
      idle = p;
  ASSERT_GT(idle, 0);
  struct Case {
    const char* what;
    int visitors, home, soV, soH, rule;
    bool overtime;
    int winSide, shutoutSlot, saves, goalsAgainst;
    long toi;
    int goalieRun, injuryMonth;
    int w, l, t, so, otl, shutoutStreak, runAfter;
  };
  // Before the game: 2 shutouts in a row, a goalie run of 4, returning from
  // injury on season day 1 of month 1 (long past).
  const Case cases[] = {
      {"3-0 win, 10 saves in 1000 s", 0, 3, 0, 0, 1, false, 2, g, 10, 0, 1000, 1, 1, 1, 0, 0, 1, 0, 3, 5},
      {"3-0 win, 9 saves", 0, 3, 0, 0, 1, false, 2, g, 9, 0, 3600, 1, 0, 1, 0, 0, 1, 0, 2, 5},
      {"3-1 win, 12 saves, 1 against", 1, 3, 0, 0, 1, false, 2, 0, 12, 1, 3600, 0, 1, 1, 0, 0, 0, 0, 0, 0},
      // A 0-0 tie: the goalie of record's tie, no shutout whoever the box
      // names.
      {"0-0 tie", 0, 0, 0, 0, 1, false, 0, g, 20, 0, 3600, 1, 0, 0, 0, 1, 0, 0, 3, 5},
      {"overtime loss, rule 1", 2, 1, 0, 0, 1, true, 1, 0, 20, 2, 3900, 1, 0, 0, 0, 0, 0, 1, 0, 5},
      {"overtime loss, rule 0", 2, 1, 0, 0, 0, true, 1, 0, 20, 2, 3900, 1, 0, 0, 1, 0, 0, 0, 0, 5},
  };
  for (const Case& c : cases) {
    postgame::BoxFile box = first;
    Decide(box, c.visitors, c.home, c.overtime, c.soV, c.soH);
    auto& h = box.Score.Head;
    auto& t = box.Score.Tail;
    h.GoalieWinCredit = static_cast<league::Byte>(c.winSide);
    h.GoalieLossCredit = static_cast<league::Byte>(c.winSide == 0 ? 0 : 3 - c.winSide);
    h.GoalieWinSlot = static_cast<league::Byte>(c.winSide == 2 ? g : 0);
    h.GoalieLossSlot = static_cast<league::Byte>(c.winSide == 1 ? g : 0);
    t.GoalieSlot[2] = static_cast<league::Byte>(g);
    t.PlayerGameFlagD[2] = static_cast<league::Byte>(c.shutoutSlot);
    h.TimeOnIce(g, 2) = static_cast<league::Long>(c.toi);
    h.PlayerGameLine(g, 2).Saves = static_cast<league::Byte>(c.saves);
    h.PlayerGameLine(g, 2).GoalsAgainst = static_cast<league::Byte>(c.goalsAgainst);
    h.GoalieGameFlag(g, 2) = static_cast<league::Byte>(c.goalieRun);
    h.InjuryReturnMonth(g, 2) = static_cast<league::Byte>(c.injuryMonth);
    h.InjuryReturnDay(g, 2) = static_cast<league::Byte>(c.injuryMonth);
    h.GameMisconduct(idle, 2) = 0;
    league::PlayerRecord before;
    const fs::path folder = ImportAlone(box, ++run, [&] {
      league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.rule);
      league::SaveRules();
      const fs::path here = league::ToPath(league::Program().LeagueFolder);
      league::RecordFile file(here / league::PlayersFileName, league::PlayerRecordLength);
      league::PlayerRecord p = PlayerOf(here, number);
      p.ShutoutStreak = 2;
      p.ConsecutiveGoalieGames[2] = 4;
      before = p;
      file.Put(number, p);
      league::PlayerRecord q = PlayerOf(here, h.PlayerNumber(idle, 2));
      q.GamesWithoutMisconduct = 7;
      file.Put(h.PlayerNumber(idle, 2), q);
    });
    const league::PlayerRecord p = PlayerOf(folder, number);
    const league::StatLine& s = p.SeasonStats[2];
    const league::StatLine& b = before.SeasonStats[2];
    EXPECT_EQ(s.Wins - b.Wins, c.w) << c.what;
    EXPECT_EQ(s.Losses - b.Losses, c.l) << c.what;
    EXPECT_EQ(s.Ties - b.Ties, c.t) << c.what;
    EXPECT_EQ(s.Shutouts - b.Shutouts, c.so) << c.what;
    EXPECT_EQ(s.OvertimeLosses - b.OvertimeLosses, c.otl) << c.what;
    EXPECT_EQ(p.ShutoutStreak, c.shutoutStreak) << c.what;
    EXPECT_EQ(p.ConsecutiveGoalieGames[2], c.runAfter) << c.what;
    // The return date as the box holds it, passed or not, 0 included.
    EXPECT_EQ(p.InjuryReturnMonth, c.injuryMonth) << c.what;
    EXPECT_EQ(p.InjuryReturnDay, c.injuryMonth) << c.what;
    // A player who did not play counts a game without a misconduct too.
    EXPECT_EQ(PlayerOf(folder, h.PlayerNumber(idle, 2)).GamesWithoutMisconduct, 8) << c.what;
    fs::remove_all(folder);
  }
}

}  // namespace

namespace {

TEST_F(ImportProbesTest, APlayoffGameCountsTheGoaliesRunToo) {
  const int v = first.Score.Head.Team[1], h = first.Score.Head.Team[2];
  const int g = first.Score.Tail.SideFlagC[2];
  ASSERT_GT(g, 0);
  const int number = first.Score.Head.PlayerNumber(g, 2);
  // A box run value above 1 adds a game to a run of 4, and so does 1 (in
  // goal); 0 ends it.
  for (const int value : {2, 1, 0}) {
    postgame::BoxFile box = first;
    auto& b = box.Score.Head;
    b.PlayoffGame = "Y";
    b.PlayoffSeries = 1;
    b.PlayoffRound = 1;
    b.ScheduleGame = 0;
    b.GameBoxFlag = "N";
    b.GoalieGameFlag(g, 2) = static_cast<league::Byte>(value);
    Decide(box, 4, 2, false);
    const fs::path folder = ImportAlone(box, ++run, [&] {
      league::LoadPlayoffs();
      league::PlayoffRecord& r = league::Playoffs().Bracket;
      r.WinsNeeded[1] = 4;
      r.TeamA[1] = static_cast<league::Integer>(v);
      r.TeamB[1] = static_cast<league::Integer>(h);
      league::SavePlayoffs();
      const fs::path here = league::ToPath(league::Program().LeagueFolder);
      league::PlayerRecord p = PlayerOf(here, number);
      p.ConsecutiveGoalieGames[2] = 4;
      league::RecordFile(here / league::PlayersFileName, league::PlayerRecordLength).Put(number, p);
    });
    EXPECT_EQ(PlayerOf(folder, number).ConsecutiveGoalieGames[2], value >= 1 ? 5 : 0) << value;
    fs::remove_all(folder);
  }
}

}  // namespace
