#include "reports/league_reports/league_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "league/labels.h"
#include "league/program_state.h"
#include "league/record_book_file.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "postgame/leaders_top40.h"
#include "postgame/text_lines.h"
#include "reports/league_reports/league_reports_window.h"
#include "reports/league_reports/standings.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "support/test_host.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"

using namespace reports;
using testing_support::LeagueBuilder;
using testing_support::Position;
using postgame::Left;

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class LeagueReportsTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  std::vector<std::string> routedKinds;

  void SetUp() override {
    ProgramTest::SetUp();
    SetStatReport([this] { routedKinds.push_back(league::Program().ReportKind); });
  }
  void TearDown() override {
    SetStatReport(nullptr);
    ProgramTest::TearDown();
  }
};

TEST_F(LeagueReportsTest, SalariesRankTeamsAndFormatThousands) {
  LeagueBuilder b;
  const int a = b.AddTeam("Alder Bay"), bb = b.AddTeam("Birch Falls"), c = b.AddTeam("Cedar Point");
  auto pay = [](league::PlayerRecord& p, int thousands) { p.SalaryValue = p.Salary = thousands; };
  pay(b.AddPlayer(a, Position::Center), 5);
  league::PlayerRecord& free = b.AddPlayer(999, Position::LeftWing, false);
  pay(free, 1);
  free.PositionFlags[2] = 1;
  b.Write();

  // Equal totals in the exchange order: A, B, C at 5, 5, 7 give C, B, A.
  const auto lines = TeamSalariesLines({{a, 5}, {bb, 5}, {c, 7}});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "League Salary Report");
  EXPECT_EQ(lines[1], "Cedar Point          " + std::string("          7,000"));
  EXPECT_EQ(lines[2].substr(0, 11), "Birch Falls");
  EXPECT_EQ(lines[3], "Alder Bay            " + std::string("          5,000"));
  // 4 billion: past 32 bits.
  EXPECT_EQ(TeamSalariesLines({{c, 4'000'000}})[1], "Cedar Point          " + std::string("  4,000,000,000"));

  const auto top = TopPlayerSalariesLines();
  ASSERT_GE(top.size(), 3u);
  EXPECT_EQ(top[0], std::string(40, ' ') + " Player Salaries");
  // The free agent: "FA", his salary of 1 (thousand) as 1,000 right-aligned in 12.
  EXPECT_TRUE(top.back().ends_with(" FA         1,000")) << top.back();
  EXPECT_NE(top.back().find(" - "), std::string::npos);
}

// A new league's players file holds no salary values: the report loads each
// team, which works them out, and leaves the last team in use loaded in slot
// 1 and as the current team; during a game the current team and slot stay.
TEST_F(LeagueReportsTest, TeamSalariesAreThoseOfTheLoadedTeams) {
  tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  for (const league::PlayerRecord& p : league::ReadAllPlayers()) ASSERT_EQ(p.SalaryValue, 0);
  league::Program().CurrentTeam = 7;
  league::Program().SideSlot = 2;
  league::Program().TodayMonth = 3, league::Program().TodayDay = 9;
  TeamSalariesCommand();
  ASSERT_EQ(routedKinds, std::vector<std::string>{"DATABASE"});
  const std::vector<TeamSalary> totals = TeamSalaryTotals();
  ASSERT_EQ(static_cast<int>(totals.size()), league::Teams().TeamsInUse);
  for (const TeamSalary& t : totals) EXPECT_GT(t.Total, 1000) << t.Team;  // above a million
  int last = 0;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) last = t;
  EXPECT_EQ(league::Program().CurrentTeam, last);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(teams::SlotPlayer(1, 1).TeamCode, last);
  EXPECT_EQ(league::Program().TodayMonth, 3);
  EXPECT_EQ(league::Program().TodayDay, 9);
  std::ifstream in(leagueDir / "VZ.txt", std::ios::binary);
  std::string first, second;
  std::getline(in, first), std::getline(in, second);
  EXPECT_FALSE(second.ends_with("  0\r")) << second;

  league::Program().GameInProgress = "Y";
  league::Program().CurrentTeam = 7;
  league::Program().SideSlot = 2;
  teams::SlotPlayer(1, 1).LastName = "Visitor";
  EXPECT_EQ(TeamSalaryTotals().size(), totals.size());
  EXPECT_EQ(league::Program().CurrentTeam, 7);
  EXPECT_EQ(league::Program().SideSlot, 2);
  EXPECT_EQ(league::Trim(teams::SlotPlayer(1, 1).LastName.str()), "Visitor");
  league::Program().GameInProgress = "N";
}

TEST_F(LeagueReportsTest, HighlightsNewestFirstAndSaveFractions) {
  LeagueBuilder b;
  b.Rules().LeagueName = "Coast League";
  b.AddTeam("Alder Bay");
  b.Write();
  std::ofstream(leagueDir / "QvHighlights.txt", std::ios::binary) << "\"A\"\r\n\"B \"\"x\"\"\"\r\n\"C\"\r\n";
  EXPECT_EQ(HighlightsLines(), (std::vector<std::string>{"Coast League Highlights", "C", "B \"x\"", "A"}));
  // The items read stand in the report lines in file order.
  EXPECT_EQ(Reports().ReportLineCount, 3);
  EXPECT_EQ(ReportLine(1), "A");
  EXPECT_EQ(ReportLine(3), "C");
  EXPECT_EQ(ReportLine(4), "");

  const std::pair<int, std::string> fractions[] = {{9153, ".915"}, {10000, "1.000"}, {0, ".000"}};
  for (const auto& [stored, text] : fractions) EXPECT_EQ(SaveFraction(stored), text);

  // The quick report's leaders: a stored 9153 shows as .915.
  auto leaders = std::make_unique<postgame::LeadersRecord>();
  leaders->LeaderName(5, 1) = "Goalie One";
  leaders->LeaderTeam(5, 1) = "ALD";
  leaders->LeaderValue(5, 1) = 9153;
  {
    league::RecordFile file(leagueDir / postgame::LeadersFileName, 30000);
    file.Put(1, *leaders);
  }
  const auto quick = QuickLeagueReportLines();
  EXPECT_TRUE(std::any_of(quick.begin(), quick.end(), [](const std::string& l) {
    return l.starts_with("1 Goalie One     ALD .915");
  })) << quick.size();
  EXPECT_TRUE(Has(quick, "  League Leaders"));
  // Then three all-star teams and ten MVP lines, after the leaders.
  const auto at = [&](const std::string& l) { return std::find(quick.begin(), quick.end(), l) - quick.begin(); };
  EXPECT_LT(at("  League Leaders"), at("    All-Star Teams"));
  EXPECT_TRUE(Has(quick, "    Third Team"));
  EXPECT_FALSE(Has(quick, "    Fourth Team"));
  const auto mvp = at("    MVP Award Standings");
  ASSERT_LT(mvp, static_cast<long>(quick.size()));
  EXPECT_GT(mvp, at("    Third Team"));
  EXPECT_EQ(static_cast<long>(quick.size()) - mvp - 1, 10);
  EXPECT_EQ(quick.back().substr(0, 4), " 10 ");
}

// Missing leaders and top-40 files are created empty by their opening and
// read as empty tables: headers and empty rows, the first leader table with
// its places, teams and zero values.
TEST_F(LeagueReportsTest, MissingLeadersAndTop40FilesAreCreatedEmpty) {
  LeagueBuilder b;
  b.AddTeam("Alder Bay");
  b.Write();
  std::filesystem::remove(leagueDir / postgame::Top40FileName);
  std::filesystem::remove(leagueDir / postgame::LeadersFileName);

  const auto top = TopPerformancesLines();
  ASSERT_TRUE(std::filesystem::exists(leagueDir / postgame::Top40FileName));
  EXPECT_EQ(std::filesystem::file_size(leagueDir / postgame::Top40FileName), 0u);
  ASSERT_EQ(top.size(), 1u + 3 * 41 + 2);
  EXPECT_EQ(top[0], "Top 40 Performances");
  EXPECT_TRUE(top[1].starts_with("    Points"));
  EXPECT_EQ(league::RTrim(top[2]), "");

  const auto quick = QuickLeagueReportLines();
  ASSERT_TRUE(std::filesystem::exists(leagueDir / postgame::LeadersFileName));
  EXPECT_EQ(std::filesystem::file_size(leagueDir / postgame::LeadersFileName), 0u);
  EXPECT_TRUE(std::any_of(quick.begin(), quick.end(), [](const std::string& l) { return l.starts_with("1 "); }));
}

TEST_F(LeagueReportsTest, TeamVersusTeamCountsOvertimeAndShootoutGoals) {
  LeagueBuilder b;
  const int a = b.AddTeam("Alder Bay", "", "ALD"), c = b.AddTeam("Birch Falls", "", "BIR");
  b.AddTeam("Cedar Point", "", "CED");
  b.Write();
  league::ScheduleState& s = league::ScheduleTables();
  auto game = [&](int k, int v, int h, int gv, int gh, int decision) {
    league::GameRecord& g = s.PlayedGames[k];
    g.Team[1] = v;
    g.Team[2] = h;
    g.Goals[1] = gv;
    g.Goals[2] = gh;
    g.Decision = decision;
  };
  struct Case {
    int gv, gh, decision;
    std::string cell;  // Alder Bay's cell against Birch Falls
  };
  const Case cases[] = {
      {4, 3, 1, "1-0     3/3"},
      {4, 3, 2, "1-0     4/3"},
      {2, 2, 0, "0-0-1   2/2"},
  };
  for (const Case& k : cases) {
    s.PlayedGamesCount = 1;
    game(1, a, c, k.gv, k.gh, k.decision);
    league::SaveScores();
    const auto lines = TeamVsTeamLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string(17, ' ') + "ALD              BIR              CED              ");
    const std::string& row = lines[2];
    EXPECT_EQ(row.substr(0, 17), "Alder Bay        ");
    EXPECT_EQ(row.substr(17, 17), "-" + std::string(16, ' '));
    EXPECT_EQ(row.substr(34, 17), k.cell + std::string(17 - k.cell.size(), ' '));
    EXPECT_EQ(row.substr(51, 17), "0-0     0/0      ");  // never met
  }
}

// Blocks of twelve slots: a game between blocks 1 and 3 shows from each
// side in the other block's grid; a team out of use never appears; the
// teams are those the teams file holds.
TEST_F(LeagueReportsTest, TeamVersusTeamGridsPerBlockFromTheStoredTeams) {
  LeagueBuilder b;
  b.Rules().LeagueName = " Coast League ";
  const int a = b.AddTeam("Alder Bay", "", "ALD", 1), c = b.AddTeam("Birch Falls", "", "BIR", 2);
  const int e = b.AddTeam("Elm Grove", "", "ELM", 25), gone = b.AddTeam("Fir Lake", "", "FIR", 26);
  b.Team(gone).InUse = 0;
  b.Write();
  league::ScheduleState& s = league::ScheduleTables();
  auto game = [&](int k, int v, int h, int gv, int gh) {
    league::GameRecord& g = s.PlayedGames[k];
    g.Team[1] = v, g.Team[2] = h, g.Goals[1] = gv, g.Goals[2] = gh, g.Decision = 0;
  };
  s.PlayedGamesCount = 2;
  game(1, a, e, 5, 2);
  game(2, e, gone, 3, 1);
  league::SaveScores();
  league::Teams().LeagueTeams[c].City = "Not Saved";  // the report loads the teams
  auto cell = [](const std::string& text) { return text + std::string(17 - text.size(), ' '); };
  const std::string blank(17, ' '), dashes(117, '-');
  const std::vector<std::string> expected = {
      "Coast League Team Versus Team Report",
      blank + cell("ALD") + cell("BIR"),
      cell("Alder Bay") + cell("-") + cell("0-0     0/0"),
      cell("Birch Falls") + cell("0-0     0/0") + cell("-"),
      "",
      blank + cell("ELM"),
      cell("Alder Bay") + cell("1-0     5/2"),
      cell("Birch Falls") + cell("0-0     0/0"),
      "",
      dashes,
      blank + cell("ELM"),
      cell("Elm Grove") + cell("-"),
      "",
      blank + cell("ALD") + cell("BIR"),
      cell("Elm Grove") + cell("0-1     2/5") + cell("0-0     0/0"),
      "",
      dashes,
  };
  EXPECT_EQ(TeamVsTeamLines(), expected);
}

// The quick report's power rankings with six teams: places 7 to 10 show
// their number, no name, no record and 0.0; its second leader table gives
// team and value only where the value is not 0; its standings follow the
// rules' layout.
TEST_F(LeagueReportsTest, QuickReportPlacesLeadersAndStandingsLayout) {
  LeagueBuilder b;
  const char* cities[] = {"Alder Bay", "Birch Falls", "Cedar Point", "Dune Hill", "Elm Grove", "Fir Lake"};
  for (int k = 0; k < 6; ++k) b.AddTeam(cities[k], "", "", k < 3 ? k + 1 : k + 10);
  b.Write();
  auto leaders = std::make_unique<postgame::LeadersRecord>();
  const char* names[] = {"Goalie One", "Keeper Two", "Tough Guy", "Brawler Four"};
  for (int c = 5; c <= 8; ++c) {
    leaders->LeaderName(c, 1) = names[c - 5];
    leaders->LeaderTeam(c, 1) = "CED";
  }
  leaders->LeaderValue(5, 1) = 9153;
  leaders->LeaderValue(7, 1) = 12;
  {
    league::RecordFile file(leagueDir / postgame::LeadersFileName, 30000);
    file.Put(1, *leaders);
  }
  InstallStandingsLinks();
  const auto quick = QuickLeagueReportLines();
  auto padded = [](std::string text, std::size_t to) { return text + std::string(to - text.size(), ' '); };
  for (int r = 7; r <= 10; ++r) {
    const std::string rank = r < 10 ? " " + std::to_string(r) : std::to_string(r);
    EXPECT_TRUE(Has(quick, padded(rank + "  ", 36) + "   0.0 ")) << r;
  }
  std::string second = padded("1 " + Left("Goalie One", 14) + " CED .915", 29);
  second = padded(second + "1 Keeper Two    ", 59);
  second = padded(second + "1 " + Left("Tough Guy", 14) + " CED 12", 89) + "1 " + Left("Brawler Four", 14);
  EXPECT_TRUE(Has(quick, second)) << second;

  const TeamTable& teams = league::Teams().LeagueTeams;
  const std::vector<std::string> division = StandingsDivisionLines(teams, {}, "");
  ASSERT_GE(quick.size(), division.size());
  EXPECT_TRUE(std::equal(division.begin(), division.end(), quick.begin()));
  league::Rules().StandingsBy = 1;
  league::SaveRules();
  const auto byConference = QuickLeagueReportLines();
  LoadStandingsTeams();
  const std::vector<std::string> conference = StandingsConferenceLines(league::Teams().LeagueTeams);
  ASSERT_NE(conference, division);
  ASSERT_GE(byConference.size(), conference.size());
  EXPECT_TRUE(std::equal(conference.begin(), conference.end(), byConference.begin()));
  LeagueReportsLinks() = {};
}

// A cell whose value is 0 stays blank, and the next cell still starts at
// its own column; a missing highlights file gives the title alone.
TEST_F(LeagueReportsTest, TopPerformancesBlankCellsAndNoHighlights) {
  LeagueBuilder b;
  b.Rules().LeagueName = "Coast League";
  b.AddTeam("Alder Bay");
  b.Write();
  auto top = std::make_unique<postgame::Top40Record>();
  top->Top40Value(2, 1) = 3;
  top->Top40Name(2, 1) = "Ann Skater";
  top->Top40Game(2, 1) = "ALD vs BIR 10/12";
  {
    league::RecordFile file(leagueDir / postgame::Top40FileName, 30000);
    file.Put(1, *top);
  }
  const auto lines = TopPerformancesLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], std::string(44, ' ') + "  3 " + Left("Ann Skater", 15) + "  " + Left("ALD vs BIR 10/12", 20) +
                          std::string(4, ' '));
  std::filesystem::remove(leagueDir / "QvHighlights.txt");
  EXPECT_EQ(HighlightsLines(), std::vector<std::string>{"Coast League Highlights"});
}

TEST_F(LeagueReportsTest, RecordsPrintTheLastThreeDigitsOfAGameMark) {
  LeagueBuilder b;
  b.AddTeam("Alder Bay");
  b.Write();
  league::LoadRecords();
  league::RecordBookRecord& game = league::RecordBooks().RecordBook(1, league::kSingleGameRecords);
  game.RecordValues[1] = 1000;
  game.RecordHolders[1] = "P. Holder";
  game.RecordTeams[1] = "ALD";
  game.RecordOpponents[1] = "BIR";
  game.RecordDates[1] = "1/2/2005";
  // A name's leading blank stays: only trailing blanks go.
  game.RecordValues[2] = 5;
  game.RecordHolders[2] = " Q. Holder";
  game.RecordTeams[2] = "ALD";
  game.RecordOpponents[2] = "BIR";
  game.RecordDates[2] = "1/3/2005";
  league::RecordBookRecord& season = league::RecordBooks().RecordBook(2, league::kSeasonRecords);
  season.RecordValues[1] = 61;
  season.RecordHolders[1] = "S. Holder";
  season.RecordTeams[1] = "BIR";
  season.RecordDates[1] = "2005";
  league::SaveRecords();

  LeagueRecordsCommand();
  std::vector<std::string> lines = IndividualRecordsLines();
  for (std::string& l : lines) l = league::RTrim(l);
  EXPECT_EQ(lines[0], "Vantor Zareze Records");
  EXPECT_EQ(lines[2], "    Goals (Game)");
  EXPECT_EQ(lines[3], "000 P. Holder(ALD vs BIR)    1/2/2005");
  EXPECT_EQ(lines[4], "  5  Q. Holder(ALD vs BIR)   1/3/2005");
  // A category with a season mark only: the game part is an empty line.
  const auto at =
      std::find(lines.begin(), lines.end(), "    Assists (Game)" + std::string(31, ' ') + "Assists (Season)");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "");
  EXPECT_EQ(*(at + 2), std::string(44, ' ') + "  61 S. Holder(BIR)" + std::string(6, ' ') + "2005");
  EXPECT_EQ(routedKinds, std::vector<std::string>{"RECORDS"});
}

TEST_F(LeagueReportsTest, InjuriesAndSuspensionsListPlayersWhoHavePlayed) {
  LeagueBuilder b;
  b.Rules().LeagueName = "Coast League";
  const int a = b.AddTeam("Alder Bay", "", "ALD");
  // Each added player may move the others: their records are taken afterwards.
  const int hurtNumber = b.AddPlayer(a, Position::Center).PlayerNumber;
  const int idleNumber = b.AddPlayer(a, Position::Goalie).PlayerNumber;
  const int bannedNumber = b.AddPlayer(a, Position::Defense).PlayerNumber;
  const int strayNumber = b.AddPlayer(a, Position::LeftWing).PlayerNumber;
  league::PlayerRecord& hurt = b.Player(hurtNumber);
  hurt.FirstName = "Ann";
  hurt.LastName = "Hurt";
  hurt.InjuryReturnMonth = 3;
  hurt.InjuryReturnDay = 14;
  hurt.SeasonStats[league::StatSetReplay].GamesPlayed = 4;
  league::PlayerRecord& idle = b.Player(idleNumber);
  idle.InjuryReturnMonth = 3;
  idle.SeasonStats[league::StatSetReplay].GamesPlayed = 0;
  league::PlayerRecord& banned = b.Player(bannedNumber);
  banned.FirstName = "Bo";
  banned.LastName = "Banned";
  banned.SuspensionGames = 2;
  banned.SeasonStats[league::StatSetReplay].GamesPlayed = 1;
  // A return month past the season: the team loader clears it, so the
  // loaded team has no such injury.
  league::PlayerRecord& stray = b.Player(strayNumber);
  stray.InjuryReturnMonth = 14;
  stray.SeasonStats[league::StatSetReplay].GamesPlayed = 3;
  // A game still to play before the return dates: the injuries stand.
  b.AddGame(a, b.AddTeam("Birch Point", "", "BIR"), 10, 20);
  b.Write();

  const auto injuries = InjuriesLines();
  ASSERT_EQ(injuries.size(), 3u);
  EXPECT_EQ(injuries[0], "Coast League Injuries");
  EXPECT_TRUE(injuries[2].starts_with("Hurt,Ann ")) << injuries[2];
  EXPECT_EQ(injuries[2].substr(35, 3), "ALD");
  EXPECT_EQ(injuries[2].substr(39, 11), "November 14");
  const auto suspensions = SuspensionsLines();
  ASSERT_EQ(suspensions.size(), 3u);
  EXPECT_EQ(suspensions[2].substr(29), "ALD   2 Games");
}

// The injury report of the window: each team in use loaded in turn (the
// loader clears a return month past the season), slot 1 keeping the last;
// during a game slot 1 and the current team stay as they were.
TEST_F(LeagueReportsTest, InjuryReportLoadsEachTeamIntoSlotOne) {
  league::LoadWordTables();
  LeagueBuilder b;
  b.Rules().LeagueName = "Coast League";
  const int a = b.AddTeam("Alder Bay", "", "ALD");
  const int c = b.AddTeam("Cedar Park", "", "CED");
  const int hurtNumber = b.AddPlayer(a, Position::Center).PlayerNumber;
  const int strayNumber = b.AddPlayer(a, Position::LeftWing).PlayerNumber;
  const int goalieNumber = b.AddPlayer(c, Position::Goalie).PlayerNumber;
  league::PlayerRecord& hurt = b.Player(hurtNumber);
  hurt.FirstName = "Ann";
  hurt.LastName = "Hurt";
  hurt.InjuryReturnMonth = 3;
  hurt.InjuryReturnDay = 14;
  hurt.PositionFlags[1] = hurt.PositionFlags[2] = 1;  // left wing and centre
  b.Player(strayNumber).InjuryReturnMonth = 14;
  league::PlayerRecord& goalie = b.Player(goalieNumber);
  goalie.FirstName = "Gus";
  goalie.LastName = "Goalie";
  goalie.InjuryReturnMonth = 5;
  goalie.InjuryReturnDay = 2;
  // Names that fill the line to column 29 and to column 30: the second
  // moves the abbreviation to column 30 of the next line.
  const struct {
    const char* first;
    std::array<int, 6> flags;
  } longNames[] = {{"Abcdefghijk", {0, 0, 1, 0, 0, 0}}, {"Abcdefghij", {0, 1, 1, 1, 1, 0}}};
  for (const auto& n : longNames) {
    league::PlayerRecord& p = b.Player(b.AddPlayer(c, Position::Defense).PlayerNumber);
    p.FirstName = n.first;
    p.LastName = "Abcdefghijklmno";
    for (int k = 1; k <= 5; ++k) p.PositionFlags[k] = static_cast<league::Byte>(n.flags[static_cast<std::size_t>(k)]);
    p.InjuryReturnMonth = 9;
    p.InjuryReturnDay = 3;
  }
  // A game still to play before the return dates: the injuries stand.
  b.AddGame(a, c, 10, 20);
  b.Write();

  const auto lines = LeagueInjuryLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Coast League Injuries");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Hurt,Ann LW C" + std::string(16, ' ') + "ALD  November 14");
  EXPECT_EQ(lines[3], "Goalie,Gus G" + std::string(17, ' ') + "CED  January 2");
  EXPECT_EQ(lines[4], "Abcdefghijklmno,Abcdefghijk C" "CED  May 3");
  EXPECT_EQ(lines[5], "Abcdefghijklmno,Abcdefghij F D");
  EXPECT_EQ(lines[6], std::string(29, ' ') + "CED  May 3");
  EXPECT_EQ(league::Program().CurrentTeam, c);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(league::Trim(teams::SlotPlayer(1, 1).LastName.str()), "Goalie");

  // A game on: its visitors in slot 1 stay.
  league::Program().GameInProgress = "Y";
  league::Program().CurrentTeam = 7;
  teams::SlotPlayer(1, 1).LastName = "Visitor";
  EXPECT_EQ(LeagueInjuryLines().size(), 7u);
  EXPECT_EQ(league::Trim(teams::SlotPlayer(1, 1).LastName.str()), "Visitor");
  EXPECT_EQ(league::Program().CurrentTeam, 7);
  league::Program().GameInProgress = "N";
}

// Who is a transaction, and in which order: the stored names, blank-padded,
// by the exchange order.
TEST_F(LeagueReportsTest, TransactionsByStoredNameInTheExchangeOrder) {
  LeagueBuilder b;
  const int a = b.AddTeam("Alder Bay", "", "ALD");
  struct Row {
    const char* last;
    const char* first;
    int startMonth, startDay, endMonth, endDay;
  };
  const Row rows[] = {
      {"Lund", "Bo", 1, 2, 12, 30},    // from September 2: listed
      {"Lund", "Bo", 3, 1, 12, 30},    // his second record, the same key
      {"Aho", "Ek", 1, 1, 12, 30},     // the whole season: not listed
      {"Lundqvist", "Al", 1, 1, 12, 29},  // ends August 29: listed after "Lund"
      {"Berg", "Al", 1, 1, 12, 29},
  };
  std::vector<int> numbers;
  for (std::size_t k = 0; k < std::size(rows); ++k) numbers.push_back(b.AddPlayer(a, Position::Center).PlayerNumber);
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    league::PlayerRecord& p = b.Player(numbers[k]);
    p.LastName = rows[k].last;
    p.FirstName = rows[k].first;
    p.StartMonth = static_cast<league::Byte>(rows[k].startMonth), p.StartDay = static_cast<league::Byte>(rows[k].startDay);
    p.EndMonth = static_cast<league::Byte>(rows[k].endMonth), p.EndDay = static_cast<league::Byte>(rows[k].endDay);
  }
  b.Write();
  league::Labels().PositionAbbrev[2] = "C";
  const auto lines = TransactionsLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Transactions");
  EXPECT_EQ(lines[1], "ALD Berg Al C                    September 1 to August 29");
  // Records 1, 2, 4, 5 by exchange: Berg and the first Lund change places,
  // then Lundqvist and that Lund: Berg, Lund (record 2), Lund (1), Lundqvist.
  EXPECT_EQ(lines[2], "ALD Lund Bo C                    November 1 to August 30");
  EXPECT_EQ(lines[3], "ALD Lund Bo C                    September 2 to August 30");
  EXPECT_EQ(lines[4], "ALD Lundqvist Al C               September 1 to August 29");
}

}  // namespace

namespace {

// The position text after the hyphen: a centre's keeps its leading blank,
// all three forward flags give "F" after a single blank, then " D" and " G".
TEST_F(LeagueReportsTest, TopPlayerSalariesPositionTexts) {
  league::LoadWordTables();  // the position words, as start-up loads them
  LeagueBuilder b;
  b.AddTeam("Alder Bay", "", "ALD");
  struct Case {
    std::vector<int> flags;
    const char* text;
  } cases[] = {{{2}, "Ann Example -  C"},           {{1, 2, 3}, "Ann Example - F"},
               {{1, 2, 3, 4}, "Ann Example - F D"}, {{1, 3}, "Ann Example -  LW RW"},
               {{4}, "Ann Example -  D"},           {{5}, "Ann Example -  G"}};
  int pay = 10;
  for (const Case& c : cases) {
    league::PlayerRecord& p = b.AddPlayer(999, Position::Center, false);
    for (int k = 1; k <= 6; ++k) p.PositionFlags[k] = 0;
    for (int k : c.flags) p.PositionFlags[k] = 1;
    p.FirstName = "Ann";
    p.LastName = "Example";
    p.SalaryValue = p.Salary = pay--;
  }
  b.Write();
  const auto top = TopPlayerSalariesLines();
  ASSERT_EQ(top.size(), 2u + std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(top[k + 2].substr(4, 27), postgame::Left(cases[k].text, 27)) << cases[k].text;
}

// Fifty-one paid players and one without pay: fifty places are listed, the
// best paid first, and no one at the unpaid end.
TEST_F(LeagueReportsTest, TopPlayerSalariesListFiftyPlaces) {
  LeagueBuilder b;
  b.AddTeam("Alder Bay", "", "ALD");
  for (int k = 0; k <= 51; ++k) {
    league::PlayerRecord& p = b.AddPlayer(999, Position::Center, false);
    p.SalaryValue = p.Salary = k;
  }
  b.Write();
  const auto top = TopPlayerSalariesLines();
  ASSERT_EQ(top.size(), 52u);
  EXPECT_EQ(top[2].substr(0, 4), "  1 ");
  EXPECT_TRUE(top[2].ends_with(" FA        51,000")) << top[2];
  EXPECT_EQ(top.back().substr(0, 4), " 50 ");
  EXPECT_TRUE(top.back().ends_with("         2,000")) << top.back();
}

}  // namespace

namespace {

// The teams' records: the game mark right-aligned in 3 with the opponent,
// the season mark in 5 from column 45 with the date at column 70.
TEST_F(LeagueReportsTest, TeamRecordsTakeTheirOwnColumns) {
  LeagueBuilder b;
  b.AddTeam("Alder Bay");
  b.Write();
  league::LoadRecords();
  league::RecordBookRecord& game = league::RecordBooks().RecordBook(201, league::kSingleGameRecords);
  game.RecordValues[1] = 12;
  game.RecordHolders[1] = "Alder Bay";
  game.RecordOpponents[1] = "BIR";
  game.RecordDates[1] = "1/2/2005";
  league::RecordBookRecord& season = league::RecordBooks().RecordBook(201, league::kSeasonRecords);
  season.RecordValues[1] = 300;
  season.RecordHolders[1] = "Alder Bay";
  season.RecordDates[1] = "2005";
  league::SaveRecords();
  std::vector<std::string> lines = TeamRecordsLines();
  for (std::string& l : lines) l = league::RTrim(l);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[2], "    Goals (Game)" + std::string(28, ' ') + "     Goals (Season)");
  EXPECT_EQ(lines[3], " 12 Alder Bay vs BIR" + std::string(9, ' ') + "1/2/2005" + std::string(7, ' ') + "  300 Alder Bay" +
                          std::string(10, ' ') + "2005");
  // An empty place: its game part ends the line, its season part the next.
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");
}

}  // namespace
