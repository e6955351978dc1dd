#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "league/game_plan.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "support/fixture.h"
#include "support/league_builder.h"
#include "tools/seasondata/commands.h"
#include "tools/seasondata/conventions.h"

using namespace league;
using testing_support::ReadFileBytes;
namespace fs = std::filesystem;

namespace {

// ---- Conventions

TEST(SeasonDataConventions, NameSplit) {
  struct Case {
    const char* column;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"FIRST LAST\\ID", "FIRST", "LAST"},           {"FIRST LAST", "FIRST", "LAST"},
      {"FIRST VAN LAST\\ID", "FIRST", "VAN LAST"},   {"ONLYONE", "ONLYONE", ""},
      {"Maximiliansen Orr", "Maximiliansen", "Orr"},
  };
  for (const Case& c : cases) {
    tools::SplitName n = tools::ExportNameSplit(c.column);
    EXPECT_EQ(n.First, c.first) << c.column;
    EXPECT_EQ(n.Last, c.last) << c.column;
  }
}

TEST(SeasonDataConventions, NameKeysKeepFirstAndLastNamesApart) {
  struct Case {
    const char* first;
    const char* last;
    const char* column;  // an export's one name column
    bool same;
  };
  const Case cases[] = {
      {"Jean", "Luc Picard", "Jean Luc Picard", true},
      {"Jean Luc", "Picard", "Jean Luc Picard", false},  // split at the first blank
      {" Ari ", "Vale ", "Ari Vale\\valear01", true},
      {"Ari", "Vale", " Ari   Vale ", true},
      {"Ari", "Vale", "AriVale", false},
      {"AriV", "ale", "Ari Vale", false},
      {"Ari", "", "Ari", true},
      {"ari", "vale", "Ari Vale", false},  // case counts; commands that ignore it compare capitals
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.FirstName = c.first;
    p.LastName = c.last;
    EXPECT_EQ(tools::NameKey(p) == tools::ExportNameKey(c.column), c.same) << c.first << "|" << c.last;
  }
  PlayerRecord a, b;
  a.FirstName = "Jean Luc";
  a.LastName = "Picard";
  b.FirstName = "Jean";
  b.LastName = "Luc Picard";
  EXPECT_NE(tools::NameKey(a), tools::NameKey(b));
  EXPECT_EQ(tools::PlayerName(a), tools::PlayerName(b));  // as a report shows them
}

TEST(SeasonDataConventions, TeamCodesAndExportNames) {
  using tools::TeamCodeRows;
  struct Case {
    const char* code;
    TeamCodeRows rows;
    const char* mapped;
  };
  const Case cases[] = {
      {" mtl ", TeamCodeRows::FirstNine, "MON"}, {"VGS", TeamCodeRows::All, "VEG"},
      {"VGS", TeamCodeRows::FirstNine, "VGS"},   {"VGK", TeamCodeRows::All, "VEG"},
      {"TBL", TeamCodeRows::FirstNine, "TB"},    {"TOT", TeamCodeRows::All, "TOT"},
      {"bos", TeamCodeRows::All, "BOS"},
  };
  for (const Case& c : cases) EXPECT_EQ(tools::OutsideTeamCode(c.code, c.rows), c.mapped) << c.code;
  EXPECT_EQ(tools::SeasonExportName(2010, "Skaters.txt"), "QV2010Skaters.txt");
  EXPECT_EQ(tools::SeasonExportName(1998, "Skaters.txt"), "QV1998Skaters.txt");
  EXPECT_EQ(tools::NumberText(5), " 5");
  EXPECT_EQ(tools::NumberText(-3), "-3");
}

TEST(SeasonDataConventions, PositionWords) {
  struct Case {
    const char* word;
    std::vector<int> flags;
  };
  const Case cases[] = {
      {"C/W", {1, 2, 3}}, {"D/C", {2, 4}}, {"G", {5}}, {"LW/D", {1, 4}}, {"W", {1, 3}}, {" RW ", {3}},
  };
  for (const Case& c : cases) {
    Arr<Byte, 1, 6> flags;
    ASSERT_TRUE(tools::ApplyPositionWord(c.word, flags)) << c.word;
    for (int f = 1; f <= 6; ++f) {
      bool want = std::find(c.flags.begin(), c.flags.end(), f) != c.flags.end();
      EXPECT_EQ(flags[f], want ? 1 : 0) << c.word << " flag " << f;
    }
  }
  Arr<Byte, 1, 6> flags;
  EXPECT_FALSE(tools::ApplyPositionWord("LD", flags));
  EXPECT_EQ(tools::MissingPositionMessage(12, "LD"), " 12 Missing position: LD");
}

TEST(SeasonDataConventions, RoundingHalvesToEven) {
  EXPECT_EQ(tools::RoundHalfEven(2.5), 2);
  EXPECT_EQ(tools::RoundHalfEven(3.5), 4);
  EXPECT_EQ(tools::RoundHalfEven(3.4), 3);
  EXPECT_EQ(tools::RoundHalfEven(-2.5), -2);
}

void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

class SeasonDataFiles : public testing_support::ProgramTest {};

TEST_F(SeasonDataFiles, FieldReaderReadsQuotedFieldsAndNamesTheBadLine) {
  WriteText(leagueDir / "x.csv", "a, \"b, c\" ,3\r\n\r\n 4.5,,7\n300,x");
  tools::ExportFieldReader in(leagueDir / "x.csv");
  EXPECT_EQ(in.Text(), "a");
  EXPECT_EQ(in.Text(), "b, c");
  EXPECT_EQ(in.Whole(0, 255), 3);
  EXPECT_EQ(in.Line(), 3);
  EXPECT_EQ(in.Whole(0, 255), 4);  // 4.5 to the even 4
  EXPECT_EQ(in.Whole(0, 255), 0);  // empty
  EXPECT_EQ(in.Whole(0, 255), 7);
  try {
    in.Whole(0, 255);
    FAIL() << "300 is no byte";
  } catch (const tools::CommandStop& e) {
    EXPECT_STREQ(e.what(), "x.csv line 4: 300 is out of range");
  }
  EXPECT_THROW(in.Whole(0, 255), tools::CommandStop);  // "x" is no number
  EXPECT_TRUE(in.AtEnd());
  EXPECT_THROW(in.Text(), tools::CommandStop);  // past the end inside a row
  EXPECT_THROW(tools::ExportFieldReader(leagueDir / "none.csv"), tools::CommandStop);
}

TEST_F(SeasonDataFiles, FieldReaderNamesHugeNumbersAsWrittenAndRefusesAFileLargerThanAnExport) {
  // Numbers past any whole number's range are named as read, not cut.
  WriteText(leagueDir / "x.csv", "1e300,-9.3e18,70000\n");
  tools::ExportFieldReader in(leagueDir / "x.csv");
  for (const char* message : {"x.csv line 1: 1e+300 is out of range", "x.csv line 1: -9.3e+18 is out of range",
                              "x.csv line 1: 70000 is out of range"}) {
    try {
      in.Whole(0, 255);
      ADD_FAILURE() << "no stop for " << message;
    } catch (const tools::CommandStop& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  // Sized before it is read (sparse files: no disk used).
  const std::pair<std::uint64_t, bool> sizes[] = {
      {tools::MostExportBytes, true}, {tools::MostExportBytes + 1, false}, {std::uint64_t{4} << 30, false}};
  for (const auto& [size, read] : sizes) {
    SCOPED_TRACE(size);
    WriteText(leagueDir / "big.csv", "");
    fs::resize_file(leagueDir / "big.csv", size);
    if (read) {
      EXPECT_NO_THROW(tools::ExportFieldReader{leagueDir / "big.csv"});
      continue;
    }
    try {
      tools::ExportFieldReader big(leagueDir / "big.csv");
      ADD_FAILURE() << "read whole";
    } catch (const tools::CommandStop& e) {
      EXPECT_NE(std::string(e.what()).find("more than the 32 MB a season-data export may have"), std::string::npos)
          << e.what();
    }
  }
}

TEST_F(SeasonDataFiles, PlayerRecordCountRoundsAtHalfARecord) {
  struct Case {
    std::size_t bytes;
    int records;
  };
  for (Case c : {Case{1499, 1}, Case{749, 0}, Case{750, 1}, Case{3000, 2}}) {
    WriteText(leagueDir / TeamsFileName, "");
    WriteText(leagueDir / PlayersFileName, std::string(c.bytes, '\0'));
    EXPECT_EQ(tools::LoadLeagueTables(leagueDir).PlayerCount(), c.records) << c.bytes;
  }
  // The player table holds 30000 records; one more stops the command.
  WriteText(leagueDir / PlayersFileName, "");
  fs::resize_file(leagueDir / PlayersFileName, std::uintmax_t{30000} * 1500);
  EXPECT_EQ(tools::LoadLeagueTables(leagueDir).PlayerCount(), 30000);
  fs::resize_file(leagueDir / PlayersFileName, std::uintmax_t{30001} * 1500);
  EXPECT_THROW(tools::LoadLeagueTables(leagueDir), tools::CommandStop);
}

// ---- Skater and goalie corrections on a small league

std::string SkaterLine(const std::string& name, const std::string& team, const std::string& pos, int gp, int g, int a,
                       int pim, int shots, const std::string& toi, int fow, int fol, int age = 25) {
  // Columns: rank, player, age, team, position, GP, G, A, P, +/-, PIM, x, x,
  // PPG, SHG, GWG, x, x, x, shots, x, TOI, x, blocks, hits, FOW, FOL, x.
  std::vector<std::string> f = {"1",
                                name,
                                std::to_string(age),
                                team,
                                pos,
                                std::to_string(gp),
                                std::to_string(g),
                                std::to_string(a),
                                "0",
                                "-4",
                                std::to_string(pim),
                                "",
                                "",
                                "2",
                                "1",
                                "3",
                                "",
                                "",
                                "",
                                std::to_string(shots),
                                "",
                                toi,
                                "",
                                "11",
                                "22",
                                std::to_string(fow),
                                std::to_string(fol),
                                ""};
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\n";
}

std::string SkaterHeader() {
  std::string h;
  for (int i = 1; i <= 28; ++i) h += (i > 1 ? "," : "") + std::string("H") + std::to_string(i);
  return h + "\n";
}

class SeasonDataCorrections : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    testing_support::LeagueBuilder b(2010);
    mon = b.AddTeam("Montreux", "", "MON");
    veg = b.AddTeam("Vegara", "", "VEG", 150);  // a slot far above 80
    using P = testing_support::Position;
    auto add = [&](int team, P pos, const char* first, const char* last) {
      PlayerRecord& p = b.AddPlayer(team, pos);
      p.FirstName = first;
      p.LastName = last;
      return p.PlayerNumber;
    };
    ari = add(mon, P::LeftWing, "Ari", "Tolvan");
    bo = add(mon, P::RightWing, "Bo", "Kessa");
    cal = add(mon, P::Defense, "Cal", "Marrow");
    dov = add(veg, P::LeftWing, "Dov", "Rask");
    eli = add(veg, P::RightWing, "Eli", "Norn");
    gus = add(veg, P::Goalie, "Gus", "Farr");
    fay = add(FreeAgentCode, P::LeftWing, "Fay", "Lund");
    b.Write();
    before = ReadFileBytes(leagueDir / PlayersFileName);
  }
  static constexpr int FreeAgentCode = PlayerTeamCode::FreeAgent;
  PlayerRecord Player(int n) { return tools::LoadLeagueTables(leagueDir).Players[n]; }
  void Skaters(const std::string& rows) { WriteText(leagueDir / "QV2010Skaters.txt", SkaterHeader() + rows); }
  void ExpectUnchanged() { EXPECT_EQ(ReadFileBytes(leagueDir / PlayersFileName), before); }

  int mon = 0, veg = 0, ari = 0, bo = 0, cal = 0, dov = 0, eli = 0, gus = 0, fay = 0;
  std::vector<Byte> before;
};

TEST_F(SeasonDataCorrections, SkaterCorrectionMatchesByNameAndTeam) {
  Skaters(SkaterLine("Ari Tolvan\\tolvaar01", "mtl", "LW/C", 70, 20, 30, 12, 150, "1234.5", 10, 5) +
          SkaterLine("Bonn Kessa", "MTL", "RW", 60, 5, 6, 7, 80, "900", 300, 200) +
          SkaterLine("Cal Marlow", "MTL", "D", 50, 1, 2, 3, 40, "800", 300, 199) +
          SkaterLine("Dov Rask", "TOT", "LW", 80, 30, 30, 30, 300, "1600", 0, 0) +
          SkaterLine("Dov Rask", "MTL", "LW", 40, 10, 10, 10, 100, "800", 0, 0) +
          SkaterLine("Dov Rask", "VEG", "LW", 40, 20, 20, 20, 200, "800", 0, 0) +
          // One letter of the last name in common is not test 3's two.
          SkaterLine("Eli Nash", "VEG", "RW", 9, 9, 9, 9, 9, "9", 0, 0) +
          SkaterLine("Fay Lund", "MTL", "LW", 9, 9, 9, 9, 9, "9", 0, 0));
  tools::CommandResult r = tools::CorrectSkaters(leagueDir);
  EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind);
  EXPECT_EQ(r.ReportLines, (std::vector<std::string>{"Bad Names", "", "WRQ NAME Eli Norn"}));

  struct Case {
    int player;
    const char* first;
    const char* last;
    int gp, goals, shots;
    long toi;
    bool centre;
  };
  const Case cases[] = {
      {ari, "Ari", "Tolvan", 70, 20, 150, 1234 * 60, true},  // test 1; "LW/C" adds the centre flag
      {bo, "Bonn", "Kessa", 60, 5, 80, 900 * 60, true},      // test 2; 500 faceoffs make a centre
      {cal, "Cal", "Marlow", 50, 1, 40, 800 * 60, false},    // test 3; 499 faceoffs do not
      {dov, "Dov", "Rask", 40, 20, 200, 800 * 60, false},    // his own team's row, not "TOT"
  };
  for (const Case& c : cases) {
    PlayerRecord p = Player(c.player);
    const StatLine& s = p.SeasonStats[StatSetReal];
    EXPECT_EQ(Trim(p.FirstName.view()), c.first);
    EXPECT_EQ(Trim(p.LastName.view()), c.last);
    EXPECT_EQ(s.GamesPlayed, c.gp) << c.first;
    EXPECT_EQ(s.Goals, c.goals) << c.first;
    EXPECT_EQ(s.ShotsOnGoal, c.shots) << c.first;
    EXPECT_EQ(s.TimeOnIce, c.toi) << c.first;
    EXPECT_EQ(s.PowerPlayGoals, 2) << c.first;
    EXPECT_EQ(s.BlockedShots, 11) << c.first;
    EXPECT_EQ(p.PositionFlags[2] == 1, c.centre) << c.first;
  }
  // The free agent is neither corrected nor reported.
  EXPECT_NE(Player(fay).SeasonStats[StatSetReal].GamesPlayed, 9);
}

TEST_F(SeasonDataCorrections, SkaterRowsAreTriedInFileOrderTheThreeTestsWithinEachRow) {
  // An earlier row passing the third test wins over a later exact row.
  Skaters(SkaterLine("Cal Mauve", "MTL", "D", 30, 3, 3, 3, 30, "600", 0, 0) +
          SkaterLine("Cal Marrow", "MTL", "D", 60, 6, 6, 6, 60, "900", 0, 0));
  tools::CorrectSkaters(leagueDir);
  const PlayerRecord p = Player(cal);
  EXPECT_EQ(Trim(p.LastName.view()), "Mauve");
  EXPECT_EQ(p.SeasonStats[StatSetReal].GamesPlayed, 30);
}

TEST_F(SeasonDataCorrections, ABadSkaterRowLeavesThePlayersFileAsItWas) {
  struct Case {
    std::string rows;
    const char* message;
  };
  const std::string good = SkaterLine("Ari Tolvan", "MTL", "LW", 70, 20, 30, 12, 150, "1000", 0, 0);
  const Case cases[] = {
      {good + SkaterLine("Bo Kessa", "MTL", "LD", 1, 1, 1, 1, 1, "1", 0, 0), " 2 Missing position: LD"},
      {good + SkaterLine("Dov Rask", "VGK", "LW", 1, 1, 1, 1, 1, "1", 0, 0), "ImpAbbrev MISSING: VGK"},
      // The age is a read failure: the reading ends, and the failing row,
      // its team never read, names no team.
      {good + SkaterLine("Bo Kessa", "MTL", "RW", 1, 1, 1, 1, 1, "1", 0, 0, 300), "ImpAbbrev MISSING: "},
  };
  for (const Case& c : cases) {
    Skaters(c.rows);
    try {
      tools::CorrectSkaters(leagueDir);
      ADD_FAILURE() << "no stop for " << c.message;
    } catch (const tools::CommandStop& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    ExpectUnchanged();
  }
}

TEST_F(SeasonDataCorrections, ASkaterReadFailureEndsTheReadingAndTheRowsReadAreCorrected) {
  const std::string ari70 = SkaterLine("Ari Tolvan", "MTL", "LW", 70, 20, 30, 12, 150, "1000", 0, 0);
  const std::string bo60 = SkaterLine("Bo Kessa", "MTL", "RW", 60, 5, 6, 7, 80, "900", 0, 0);
  std::string boWithoutLastColumn = bo60;
  boWithoutLastColumn.erase(boWithoutLastColumn.size() - 2);  // no ",\n": the file ends in column 28
  struct Case {
    std::string rows;
    int boGames;  // what Bo holds after it
    const char* failure;
  };
  const int boBefore = Player(bo).SeasonStats[StatSetReal].GamesPlayed;
  const Case cases[] = {
      // The file ends inside Bo's figures: he keeps his, Ari before him is corrected, Cal after him is not read.
      {ari70 + "1,Bo Kessa,25,MTL,RW,1\n", boBefore, "QV2010Skaters.txt line 3: the row ends early"},
      {ari70 + SkaterLine("Bo Kessa", "MTL", "RW", 60, 300, 6, 7, 80, "900", 0, 0) +
           SkaterLine("Cal Marrow", "MTL", "D", 50, 1, 2, 3, 40, "800", 0, 0),
       boBefore, "QV2010Skaters.txt line 3: 300 is out of range"},
      // Only the unused last column is missing: every figure was read.
      {ari70 + boWithoutLastColumn, 60, "QV2010Skaters.txt line 3: the row ends early"},
  };
  const int calBefore = Player(cal).SeasonStats[StatSetReal].GamesPlayed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    Skaters(c.rows);
    const tools::CommandResult r = tools::CorrectSkaters(leagueDir);
    EXPECT_EQ(r.Message, std::string(c.failure) + "\rThe reading ended there; the rows before it were corrected.");
    EXPECT_EQ(r.ReportLines.front(), "Bad Names");
    EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].GamesPlayed, 70);
    EXPECT_EQ(Player(bo).SeasonStats[StatSetReal].GamesPlayed, c.boGames);
    EXPECT_EQ(Player(cal).SeasonStats[StatSetReal].GamesPlayed, calBefore);
  }
  // A whole file ends with no message.
  Skaters(ari70);
  EXPECT_EQ(tools::CorrectSkaters(leagueDir).Message, "");
}

std::string GoalieLine(const std::string& name, const std::string& team, const std::string& wins, int gp) {
  // Columns: rank, player, age, team, GP, x, W, L, T, GA, x, saves, x, x,
  // SO, x, TOI, x x x x x, GP, A, x, PIM.
  std::vector<std::string> f = {
      "1", name, "30", team, std::to_string(gp), "",  wins, "12", "4", "100", "", "1500", "", "", "3", "", "2400.5", "",
      "",  "",   "",   "",   std::to_string(gp), "2", "",   "6"};
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\n";
}

TEST_F(SeasonDataCorrections, GoalieCorrectionMatchesFirstAndLastNamesApart) {
  std::string header;
  for (int i = 1; i <= 26; ++i) header += (i > 1 ? "," : "") + std::string("H");
  WriteText(leagueDir / "QV2010Goalies.txt", header + "\n" + GoalieLine("Gus Farrell", "VGK", "99", 1) +
                                                 GoalieLine("Nobody There", "VGK", "not a number", 3) +
                                                 GoalieLine("Gus Farr\\farrgu01", "VGK", "30", 45));
  tools::CommandResult r = tools::CorrectGoalies(leagueDir);
  EXPECT_EQ(r.Message, "Done Correcting Goalies!");
  const StatLine s = Player(gus).SeasonStats[StatSetReal];
  EXPECT_EQ(s.Wins, 30);
  EXPECT_EQ(s.Losses, 12);
  EXPECT_EQ(s.GoalsAgainst, 100);
  EXPECT_EQ(s.Saves, 1500);
  EXPECT_EQ(s.Shutouts, 3);
  EXPECT_EQ(s.TimeOnIce, 2400 * 60);
  EXPECT_EQ(s.GamesPlayed, 45);
  EXPECT_EQ(s.PenaltyMinutes, 6);

  // The column begins with the name, case counting; a mark after it keeps the match.
  WriteText(leagueDir / "QV2010Goalies.txt",
            header + "\n" + GoalieLine("gus farr", "VEG", "77", 2) + GoalieLine("Gus Farr*", "VEG", "31", 46));
  tools::CorrectGoalies(leagueDir);
  EXPECT_EQ(Player(gus).SeasonStats[StatSetReal].Wins, 31);
  EXPECT_EQ(Player(gus).SeasonStats[StatSetReal].GamesPlayed, 46);

  // A bad figure in a matched row changes nothing.
  before = ReadFileBytes(leagueDir / PlayersFileName);
  WriteText(leagueDir / "QV2010Goalies.txt", header + "\n" + GoalieLine("Gus Farr", "VEG", "x", 45));
  EXPECT_THROW(tools::CorrectGoalies(leagueDir), tools::CommandStop);
  ExpectUnchanged();
}

// ---- Time on ice and uniform numbers

TEST(SeasonDataDampener, DampensYoungForwardsOfManyMinutes) {
  struct Case {
    const char* what;
    int position;  // flag set: 1 LW, 4 D, 5 G
    int age, games, minutes, goals, assists, pim, shots;
    bool dampened;
    int wantMinutes, wantGoals, wantAssists, wantPim, wantShots, wantGames;
  };
  const Case cases[] = {
      {"forward", 1, 22, 40, 800, 10, 15, 20, 100, true, 576, 7, 11, 14, 72, 40},
      {"defenceman", 4, 22, 40, 800, 10, 15, 20, 100, true, 800, 10, 15, 20, 100, 40},
      {"defenceman of many goals", 4, 22, 40, 800, 10, 15, 20, 50, true, 800, 8, 15, 20, 50, 40},
      {"no games", 1, 22, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 1},
      {"51 games", 1, 22, 51, 1020, 10, 15, 20, 100, false, 1020, 10, 15, 20, 100, 51},
      {"31 points", 1, 22, 40, 800, 16, 15, 20, 100, false, 800, 16, 15, 20, 100, 40},
      {"age 27", 1, 27, 40, 800, 10, 15, 20, 100, false, 800, 10, 15, 20, 100, 40},
      {"goalie", 5, 22, 40, 800, 10, 15, 20, 100, false, 800, 10, 15, 20, 100, 40},
      {"12 minutes a game", 1, 22, 40, 480, 10, 15, 20, 100, false, 480, 10, 15, 20, 100, 40},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.PositionFlags[c.position] = 1;
    p.Age = static_cast<Byte>(c.age);
    StatLine& s = p.SeasonStats[StatSetReal];
    s.GamesPlayed = static_cast<Byte>(c.games);
    s.TimeOnIce = c.minutes * 60;
    s.Goals = static_cast<Byte>(c.goals);
    s.Assists = static_cast<Integer>(c.assists);
    s.PenaltyMinutes = static_cast<Integer>(c.pim);
    s.ShotsOnGoal = static_cast<Integer>(c.shots);
    EXPECT_EQ(tools::DampenRecord(p), c.dampened) << c.what;
    EXPECT_EQ(s.TimeOnIce, c.wantMinutes * 60) << c.what;
    EXPECT_EQ(s.Goals, c.wantGoals) << c.what;
    EXPECT_EQ(s.Assists, c.wantAssists) << c.what;
    EXPECT_EQ(s.PenaltyMinutes, c.wantPim) << c.what;
    EXPECT_EQ(s.ShotsOnGoal, c.wantShots) << c.what;
    EXPECT_EQ(s.GamesPlayed, c.wantGames) << c.what;
  }
}

TEST_F(SeasonDataCorrections, RosterTimeOnIceTakesTheLastMatchingRow) {
  const std::string dots = ",,,,,,,,,,,\n";  // columns 7 to 17
  WriteText(leagueDir / "QV2010Toi.csv", "MON,Ari Tolvan,LW,100.5,x,10" + dots + ",Bo Kessa,RW,1,x,1" + dots +
                                             "MON,ari tolvan,LW,200,x,20" + dots + "VEG,Gus Farr,G,1,x,1" + dots +
                                             "VEG,Fay Lund,LW,7,x,7" + dots);
  tools::CommandResult r = tools::ImportRosterTimeOnIce(leagueDir);
  EXPECT_EQ(r.Message, "Import Complete,  4 Players!");  // the row without a team is dropped
  EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].TimeOnIce, 200 * 60);
  EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].ShortHandedTimeOnIce, 20 * 60);
  EXPECT_EQ(Player(gus).SeasonStats[StatSetReal].TimeOnIce, 0);  // a goalie row sets no times
  EXPECT_NE(Player(bo).SeasonStats[StatSetReal].TimeOnIce, 60);
  EXPECT_NE(Player(fay).SeasonStats[StatSetReal].TimeOnIce, 7 * 60);  // a free agent is on no roster

  before = ReadFileBytes(leagueDir / PlayersFileName);
  WriteText(leagueDir / "QV2010Toi.csv", "MON,Ari Tolvan,LW,100,x,10" + dots + "MON,Bo Kessa,RW,lots,x,1" + dots);
  try {
    tools::ImportRosterTimeOnIce(leagueDir);
    ADD_FAILURE() << "no stop";
  } catch (const tools::CommandStop& e) {
    EXPECT_STREQ(e.what(), "QV2010Toi.csv line 2: \"lots\" is not a number");
  }
  ExpectUnchanged();
}

TEST_F(SeasonDataCorrections, TimeOnIceByInitialLastNameAndGames) {
  auto games = [&](int n) { return Player(n).SeasonStats[StatSetReal].GamesPlayed; };
  const int ariGames = games(ari), fayGames = games(fay), boGames = games(bo);
  WriteText(leagueDir / "QV2010toi.csv", "A. Tolvan,x," + std::to_string(ariGames) + ",1,2,300,x\n" + "A Tolvan,x," +
                                             std::to_string(ariGames) + ",9,9,900,x\n" + "B Kessa,x," +
                                             std::to_string(boGames + 1) + ",1,1,100,x\n" + "F Lund,x," +
                                             std::to_string(fayGames) + ",3,4,400");
  tools::CommandResult r = tools::ImportTimeOnIce(leagueDir);
  EXPECT_EQ(r.Message, "Imported: 4   DataCT: 7");
  const StatLine a = Player(ari).SeasonStats[StatSetReal];
  EXPECT_EQ(a.TimeOnIce, 300 * 60);  // the first matching row
  EXPECT_EQ(a.PowerPlayTimeOnIce, 2 * 60);
  EXPECT_EQ(a.ShortHandedTimeOnIce, 60);
  EXPECT_NE(Player(bo).SeasonStats[StatSetReal].TimeOnIce, 100 * 60);   // games differ
  EXPECT_EQ(Player(fay).SeasonStats[StatSetReal].TimeOnIce, 400 * 60);  // free agents too
}

TEST_F(SeasonDataCorrections, TimeOnIceFromSkatersCsvAndUniformNumbers) {
  const std::string mid = ",x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,";  // columns 3 to 18
  WriteText(leagueDir / "QV2010Skaters.csv",
            "MON,Ari Tolvan" + mid + "17:45,x\n" + "MON,ARI TOLVAN" + mid + "99,x\n" + "VEG,Dov Rask" + mid + "x,x\n");
  EXPECT_EQ(tools::CorrectTimeOnIce(leagueDir).Message, "3");
  EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].TimeOnIce, 17 * 60);  // names compared with case
  EXPECT_EQ(Player(dov).SeasonStats[StatSetReal].TimeOnIce, 0);        // no number in the column

  WriteText(leagueDir / "QV2010Numbers.csv", "mon,123,ari tolvan\nVEG,7,Dov Rask\nMON,8,Dov Rask\n");
  EXPECT_EQ(tools::ImportUniformNumbers(leagueDir).Message, "Done!");
  EXPECT_EQ(Player(ari).UniformNumber.str(), "12");
  EXPECT_EQ(Player(ari).UniformMarker, PlayerMarker::UniformMarker);
  EXPECT_EQ(Trim(Player(dov).UniformNumber.view()), "7");
}

// ---- Import from outside exports

std::string OutsideSkater(const std::string& team, const std::string& name, const std::string& pos,
                          const std::string& height, int goals) {
  // team, name, position, height, weight, age, GP, G, A, x, +/-, PIM, x,
  // PPG, SHG, GWG, shots, x, TOI.
  return team + "," + name + "," + pos + "," + height + ",190 lbs,24,70," + std::to_string(goals) +
         ",20,x,-3,14,x,4,1,2,150,x,1200.5\n";
}

TEST_F(SeasonDataCorrections, OutsideExportsReplaceThePlayersAndRosters) {
  const std::string heading = "Team,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s\n";  // 20 fields
  WriteText(leagueDir / "QV2010Skaters.csv",
            heading + OutsideSkater("MON", "Ivo Van Lent\\lentiv01", "C/W", "6-02", 11) +
                OutsideSkater("TOT", "Jon Brae", "D", "5-11", 3) + heading +
                OutsideSkater("xxVEG", "Jon Brae", "D", "5-11", 2) + OutsideSkater("QQQ", "Kai Stow", "G", "6-01", 0) +
                OutsideSkater("VEG", "Kai Stow", "G", "6-00", 0));
  WriteText(leagueDir / "QV2010Goalies.csv",
            "Team,1,2,3,4,5,6,7,8,9,10,11,12\n"
            "VEG,Kai Stow,x,x,x,x,x,25,20,5,150,x,x,1700,x,4\n"
            "VEG,Nobody Here,x,x,x,x,x,bad,20,5,150,x,x,1700,x,4\n");
  std::vector<std::string> progress;
  tools::CommandResult r =
      tools::ImportOutsideExports(leagueDir, [&](const std::string& text) { progress.push_back(text); });
  EXPECT_EQ(r.Message, " 5 Zareze Guys!");
  EXPECT_TRUE(r.ReportLines.empty());  // a player of no team is written on no roster, nothing said
  // Each player's number and name as he is read.
  EXPECT_EQ(progress, (std::vector<std::string>{" 1 Ivo Van Lent\\lentiv", " 2 Jon Brae", " 3 Jon Brae", " 4 Kai Stow",
                                                " 5 Kai Stow"}));

  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  ASSERT_EQ(t.PlayerCount(), 5);
  const PlayerRecord& ivo = t.Players[1];
  EXPECT_EQ(ivo.TeamCode, mon);
  EXPECT_EQ(Trim(ivo.FirstName.view()), "Ivo");
  EXPECT_EQ(Trim(ivo.LastName.view()), "Van Lent\\lentiv");  // 15 characters
  EXPECT_EQ(ivo.HeightFeet, 6);
  EXPECT_EQ(ivo.HeightInches, 2);
  EXPECT_EQ(ivo.Weight, 190);
  EXPECT_EQ(ivo.SeasonYear, 2010);
  EXPECT_EQ(ivo.PositionFlags[1] + ivo.PositionFlags[2] + ivo.PositionFlags[3], 3);
  EXPECT_EQ(ivo.SeasonStats[StatSetReal].Goals, 11);
  EXPECT_EQ(ivo.SeasonStats[StatSetReal].PlusMinus, -3);
  EXPECT_EQ(ivo.SeasonStats[StatSetReal].TimeOnIce, 72030);  // 1200.5 minutes
  // A traded player's season total is a player of no team.
  EXPECT_EQ(t.Players[2].TeamCode, 0);
  EXPECT_EQ(t.Players[2].SeasonStats[StatSetReal].Goals, 3);
  EXPECT_EQ(t.Players[3].TeamCode, veg);  // the last 3 characters of "xxVEG"
  EXPECT_EQ(t.Players[4].TeamCode, 0);
  EXPECT_EQ(t.Players[4].SeasonStats[StatSetReal].Wins, 0);  // the Kai Stow of the goalie row's team takes it
  EXPECT_EQ(t.Players[5].SeasonStats[StatSetReal].Wins, 25);
  EXPECT_EQ(t.Players[5].SeasonStats[StatSetReal].Saves, 1700);
  // Rosters rebuilt from the new players alone.
  EXPECT_EQ(t.Teams[mon].RosterPlayers[1], 1);
  EXPECT_EQ(t.Teams[mon].RosterPlayers[2], 0);
  EXPECT_EQ(t.Teams[veg].RosterPlayers[1], 3);
  EXPECT_EQ(t.Teams[veg].RosterPlayers[2], 5);
  EXPECT_EQ(t.Teams[veg].RosterPlayers[3], 0);
}

TEST_F(SeasonDataCorrections, AnOutsideExportOfHeadingsAloneEmptiesThePlayersAndRosters) {
  WriteText(leagueDir / "QV2010Skaters.csv", "Team,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s\n");
  WriteText(leagueDir / "QV2010Goalies.csv", "Team,1,2,3,4,5,6,7,8,9,10,11,12\n");
  EXPECT_EQ(tools::ImportOutsideExports(leagueDir).Message, " 0 Zareze Guys!");
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  EXPECT_EQ(t.PlayerCount(), 0);
  for (int team : {mon, veg})
    for (int k = 1; k <= 50; ++k) EXPECT_EQ(t.Teams[team].RosterPlayers[k], 0) << team << " slot " << k;
}

TEST_F(SeasonDataCorrections, OutsideExportGoalieNamesakesAreReportedNotMerged) {
  WriteText(leagueDir / "QV2010Skaters.csv", OutsideSkater("MON", "Lee Dahl", "G", "6-01", 0) +
                                                 OutsideSkater("MON", "Lee Dahl", "G", "6-02", 0) +
                                                 OutsideSkater("VEG", "Lee Dahl", "G", "6-03", 0) +
                                                 OutsideSkater("VEG", "Ola Berg", "G", "6-00", 0));
  // A name of one player is his whatever the row's team; of two rows the
  // later one stands.
  WriteText(leagueDir / "QV2010Goalies.csv",
            "MON,Lee Dahl,x,x,x,x,x,25,20,5,150,x,x,1700,x,4\n"
            "VEG,Lee Dahl,x,x,x,x,x,30,20,5,150,x,x,1700,x,4\n"
            "MON,Ola Berg,x,x,x,x,x,12,20,5,150,x,x,1700,x,4\n"
            "MON,Ola Berg,x,x,x,x,x,13,20,5,150,x,x,1600,x,4\n");
  const tools::CommandResult r = tools::ImportOutsideExports(leagueDir);
  EXPECT_EQ(r.ReportLines, (std::vector<std::string>{"Goalie Namesakes Not Changed", "", "Namesakes: MON - Lee Dahl"}));
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  ASSERT_EQ(t.PlayerCount(), 4);
  EXPECT_EQ(t.Players[1].SeasonStats[StatSetReal].Wins, 0);
  EXPECT_EQ(t.Players[2].SeasonStats[StatSetReal].Wins, 0);
  EXPECT_EQ(t.Players[3].SeasonStats[StatSetReal].Wins, 30);
  EXPECT_EQ(t.Players[4].SeasonStats[StatSetReal].Wins, 13);
  EXPECT_EQ(t.Players[4].SeasonStats[StatSetReal].Saves, 1600);
}

TEST_F(SeasonDataCorrections, ABadOutsideExportRowChangesNoFile) {
  const std::vector<Byte> teamsBefore = ReadFileBytes(leagueDir / TeamsFileName);
  const std::string goalies = "Team,1,2,3,4,5,6,7,8,9,10,11,12\n";
  struct Case {
    std::string skaters, goalies;
    const char* message;
  };
  const Case cases[] = {
      {OutsideSkater("MON", "Ivo Lent", "C", "6-02", 1) + OutsideSkater("MON", "Jon Brae", "C", "6-2", 1), goalies,
       "QV2010Skaters.csv line 2: -2 is out of range"},  // one-digit inches
      {OutsideSkater("MON", "Ivo Lent", "C", "6-02", 1) + OutsideSkater("MON", "Jon Brae", "LD", "6-02", 1), goalies,
       " 2 Missing position: LD"},
      {OutsideSkater("MON", "Ivo Lent", "C", "6-02", 1), goalies + "MON,Ivo Lent,x,x,x,x,x,999,1,1,1,x,x,1,x,1\n",
       "QV2010Goalies.csv line 2: 999 is out of range"},
  };
  for (const Case& c : cases) {
    WriteText(leagueDir / "QV2010Skaters.csv", c.skaters);
    WriteText(leagueDir / "QV2010Goalies.csv", c.goalies);
    try {
      tools::ImportOutsideExports(leagueDir);
      ADD_FAILURE() << "no stop for " << c.message;
    } catch (const tools::CommandStop& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    ExpectUnchanged();
    EXPECT_EQ(ReadFileBytes(leagueDir / TeamsFileName), teamsBefore);
  }
}

// ---- Ages, heights and weights, fights

TEST_F(SeasonDataCorrections, AgesHeightsAndWeights) {
  std::string skaters = SkaterHeader();
  skaters += SkaterLine("Ari Tolvan\\tolvaar01", "MON", "LW", 1, 1, 1, 1, 1, "1", 0, 0, 31);
  skaters += SkaterLine("ari tolvan", "MON", "LW", 1, 1, 1, 1, 1, "1", 0, 0, 32);  // the later row stands
  skaters += SkaterLine("Bo Kessa", "MON", "RW", 1, 1, 1, 1, 1, "1", 0, 0, 23);
  WriteText(leagueDir / "QV2010Skaters.txt", skaters);
  std::string goalies;
  for (int i = 1; i <= 26; ++i) goalies += i > 1 ? ",H" : "H";
  goalies += "\n";
  for (const char* row : {"1,Gus Farr\\farrgu01,34", "1,Bo Kessaro,40"}) {
    goalies += row;
    for (int i = 4; i <= 26; ++i) goalies += ",";
    goalies += "\n";
  }
  WriteText(leagueDir / "QV2010Goalies.txt", goalies);
  EXPECT_EQ(tools::ImportAges(leagueDir).Message, "DONE!");
  EXPECT_EQ(Player(ari).Age, 32);
  EXPECT_EQ(Player(bo).Age, 23);  // "Bo Kessaro" is another player
  EXPECT_EQ(Player(gus).Age, 34);

  WriteText(leagueDir / "QV2010Height.csv",
            "Team,Player,Ht,Wt\nMON,Ari Tolvan,6-2,201\nMON,Bo Kessa,6-11,180\n"
            "VEG,Dov Rask,5-ab,170\nVEG,gus farr,7-0,300\n");
  EXPECT_EQ(tools::ImportHeightsAndWeights(leagueDir).Message, "4");
  struct Case {
    int player, feet, inches, weight;
  };
  for (Case c : {Case{ari, 6, 2, 201}, Case{bo, 6, 11, 180}, Case{dov, 5, 0, 170}}) {
    const PlayerRecord p = Player(c.player);
    EXPECT_EQ(p.HeightFeet, c.feet) << c.player;
    EXPECT_EQ(p.HeightInches, c.inches) << c.player;
    EXPECT_EQ(p.Weight, c.weight) << c.player;
  }
  EXPECT_NE(Player(gus).Weight, 300);  // names compared with case

  // The one corrected player gets 10 inches whatever the row says.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[cal].FirstName = "Tovan";
    t.Players[cal].LastName = "Ruskel";
    tools::SavePlayers(t);
  }
  WriteText(leagueDir / "QV2010Height.csv", "Team,Player,Ht,Wt\nMON,Tovan Ruskel,6-2,201\nMON,Bo Kessa,6-1,180\n");
  EXPECT_EQ(tools::ImportHeightsAndWeights(leagueDir).Message, "2");
  EXPECT_EQ(Player(cal).HeightInches, 10);
  EXPECT_EQ(Player(cal).HeightFeet, 6);
  EXPECT_EQ(Player(bo).HeightInches, 1);

  // A weight that is no number leaves the weight as it was and the import
  // goes on with the next row; feet without a digit read 0.
  WriteText(leagueDir / "QV2010Height.csv",
            "Team,Player,Ht,Wt\nMON,Bo Kessa,5-10,heavy\nMON,Ari Tolvan,x-7,190\nVEG,Dov Rask,6-1,175\n");
  EXPECT_EQ(tools::ImportHeightsAndWeights(leagueDir).Message, "3");
  for (Case c : {Case{bo, 5, 10, 180}, Case{ari, 0, 7, 190}, Case{dov, 6, 1, 175}}) {
    const PlayerRecord p = Player(c.player);
    EXPECT_EQ(p.HeightFeet, c.feet) << c.player;
    EXPECT_EQ(p.HeightInches, c.inches) << c.player;
    EXPECT_EQ(p.Weight, c.weight) << c.player;
  }
}

TEST_F(SeasonDataCorrections, AgesAndHeightsGoOnlyToTheMatchedPlayer) {
  // Namesakes: Ari Tolvan of MON and of VEG; two Bo Kessas on MON.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[eli].FirstName = "Ari";
    t.Players[eli].LastName = "Tolvan";
    t.Players[cal].FirstName = "Bo";
    t.Players[cal].LastName = "Kessa";
    for (int n = 1; n <= t.PlayerCount(); ++n) {
      t.Players[n].Age = 20;
      t.Players[n].Weight = 150;
    }
    tools::SavePlayers(t);
  }
  std::string skaters = SkaterHeader();
  skaters += SkaterLine("Ari Tolvan\\tolvaar01", "MTL", "LW", 1, 1, 1, 1, 1, "1", 0, 0, 31);
  skaters += SkaterLine("Ari Tolvan\\tolvaar02", "VEG", "RW", 1, 1, 1, 1, 1, "1", 0, 0, 33);
  skaters += SkaterLine("Bo Kessa", "MON", "RW", 1, 1, 1, 1, 1, "1", 0, 0, 40);
  // A season total names no team of the league: a name of one player is
  // his whatever the team.
  skaters += SkaterLine("Dov Rask", "TOT", "LW", 1, 1, 1, 1, 1, "1", 0, 0, 41);
  WriteText(leagueDir / "QV2010Skaters.txt", skaters);
  std::string goalies;
  for (int i = 1; i <= 26; ++i) goalies += i > 1 ? ",H" : "H";
  goalies += "\n1,Ari Tolvan,35";  // no team: both Ari Tolvans
  for (int i = 4; i <= 26; ++i) goalies += ",";
  WriteText(leagueDir / "QV2010Goalies.txt", goalies + "\n");
  const tools::CommandResult ages = tools::ImportAges(leagueDir);
  EXPECT_EQ(ages.Message, "DONE!");
  EXPECT_EQ(ages.ReportKind, tools::SeasonDataReportKind);
  EXPECT_EQ(ages.ReportLines, (std::vector<std::string>{"Namesakes Not Changed", "", "Namesakes: MON Bo Kessa",
                                                        "Namesakes:  Ari Tolvan"}));
  struct AgeCase {
    int player, age;
  };
  for (AgeCase c : {AgeCase{ari, 31}, AgeCase{eli, 33}, AgeCase{bo, 20}, AgeCase{cal, 20}, AgeCase{dov, 41}})
    EXPECT_EQ(Player(c.player).Age, c.age) << c.player;

  WriteText(leagueDir / "QV2010Height.csv",
            "Team,Player,Ht,Wt\nMTL,Ari Tolvan,6-2,201\nVEG,Ari Tolvan,5-9,170\nMON,Bo Kessa,6-0,190\n"
            "LAK,Dov Rask,6-1,205\n");
  const tools::CommandResult heights = tools::ImportHeightsAndWeights(leagueDir);
  EXPECT_EQ(heights.Message, "4");
  EXPECT_EQ(heights.ReportLines, (std::vector<std::string>{"Namesakes Not Changed", "", "Namesakes: MON Bo Kessa"}));
  struct WeightCase {
    int player, weight;
  };
  for (WeightCase c :
       {WeightCase{ari, 201}, WeightCase{eli, 170}, WeightCase{bo, 150}, WeightCase{cal, 150}, WeightCase{dov, 205}})
    EXPECT_EQ(Player(c.player).Weight, c.weight) << c.player;
}

TEST_F(SeasonDataCorrections, FightsGoToThePlayerOfTheNameAndNamesakesByTeam) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[eli].Fights[StatSetReal] = 9;
    tools::SavePlayers(t);
  }
  // The player's own team is not compared: the VEG row names the one Ari
  // Tolvan too, and the later row stands.
  // A count is converted only for the player it goes to: unmatched rows
  // print it as read.
  WriteText(leagueDir / "QV2010Fights.csv",
            "Team,Player,F\nMTL,Ari Tolvan,5\nVEG,Ari Tolvan,2\nLONG,Bo Kessa,1\nVGK,Dov Rask,3\n"
            "LONGER,Cy Vell,300\nVEG,No Body,abc\n");
  tools::CommandResult r = tools::ImportFights(leagueDir);
  EXPECT_EQ(r.Message, "DONE FIGHTS!");
  EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind);
  EXPECT_EQ(r.ReportLines, (std::vector<std::string>{"Fight Guys In CSV NOT Found In Player File:", "",
                                                     "LONGBo Kessa 1 ", "LONGERCy Vell 300 ", "VEGNo Bodyabc"}));
  WriteText(leagueDir / "QV2010Fights.csv",
            "Team,Player,F\nMTL,Ari Tolvan,5\nVEG,Ari Tolvan,2\nLONG,Bo Kessa,1\nVGK,Dov Rask,3\n");
  r = tools::ImportFights(leagueDir);
  EXPECT_EQ(Player(ari).Fights[StatSetReal], 2);
  EXPECT_EQ(Player(dov).Fights[StatSetReal], 3);
  EXPECT_EQ(Player(bo).Fights[StatSetReal], 0);
  EXPECT_EQ(Player(eli).Fights[StatSetReal], 0);  // not in the file

  // Namesakes on two teams: each takes the row of his own team.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[eli].FirstName = "Ari";
    t.Players[eli].LastName = "Tolvan";
    tools::SavePlayers(t);
  }
  r = tools::ImportFights(leagueDir);
  EXPECT_EQ(r.ReportLines,
            (std::vector<std::string>{"Fight Guys In CSV NOT Found In Player File:", "", "LONGBo Kessa 1 "}));
  EXPECT_EQ(Player(ari).Fights[StatSetReal], 5);
  EXPECT_EQ(Player(eli).Fights[StatSetReal], 2);

  before = ReadFileBytes(leagueDir / PlayersFileName);
  WriteText(leagueDir / "QV2010Fights.csv", "Team,Player,F\nMTL,Ari Tolvan,4\nTOT,Dov Rask,3\n");
  try {
    tools::ImportFights(leagueDir);
    ADD_FAILURE() << "no stop";
  } catch (const tools::CommandStop& e) {
    EXPECT_STREQ(e.what(), "Missing Team: TOT");
  }
  ExpectUnchanged();
}

// ---- Base 82 games

class SeasonDataSalaries : public testing_support::ProgramTest {};

TEST_F(SeasonDataSalaries, SalaryFormula) {
  EraRecord& era = EraTable().Era[2010];
  era.GamesPro = 82;
  era.GoalsPerGamePro = 2.9;
  struct Case {
    const char* what;
    bool goalie;
    int goalieRating, defenseRating, games, minutesPerGame, goals, assists, year;
    Long salary;
  };
  const Case cases[] = {
      {"goalie", true, 80, 0, 60, 60, 0, 0, 2010, 4610},
      {"skater", false, 0, 60, 82, 18, 30, 40, 2010, 8399},
      {"part-time skater", false, 0, 40, 20, 10, 2, 3, 2010, 250},
      // The games floors at their bounds: a goalie rated 35 is priced 336
      // at 41 games, 317 at 40, 263 at 36, 247 at 35, 201 at 31, 188 at 30.
      {"goalie of 41 games", true, 35, 0, 41, 60, 0, 0, 2010, 400},
      {"goalie of 40 games", true, 35, 0, 40, 60, 0, 0, 2010, 350},
      {"goalie of 36 games", true, 35, 0, 36, 60, 0, 0, 2010, 350},
      {"goalie of 35 games", true, 35, 0, 35, 60, 0, 0, 2010, 300},
      {"goalie of 31 games", true, 35, 0, 31, 60, 0, 0, 2010, 300},
      {"goalie of 30 games", true, 35, 0, 30, 60, 0, 0, 2010, 250},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.PositionFlags[c.goalie ? 5 : 4] = 1;
    p.GoalieRating = static_cast<Byte>(c.goalieRating);
    p.DefenseRating = static_cast<Byte>(c.defenseRating);
    p.SeasonYear = static_cast<Integer>(c.year);
    StatLine& s = p.SeasonStats[StatSetReal];
    s.GamesPlayed = static_cast<Byte>(c.games);
    s.TimeOnIce = c.games * c.minutesPerGame * 60;
    s.Goals = static_cast<Byte>(c.goals);
    s.Assists = static_cast<Integer>(c.assists);
    EXPECT_EQ(tools::SalaryOf(p), c.salary) << c.what;
  }
  // Without minutes on ice a skater has no scoring rates (0.1 minutes would
  // price 30 goals past any salary); one second on ice already gives them.
  PlayerRecord untimed;
  untimed.PositionFlags[4] = 1;
  untimed.DefenseRating = 60;
  untimed.SeasonYear = 2010;
  untimed.SeasonStats[StatSetReal].GamesPlayed = 82;
  untimed.SeasonStats[StatSetReal].Goals = 30;
  untimed.SeasonStats[StatSetReal].Assists = 40;
  EXPECT_EQ(tools::SalaryOf(untimed), 1028);  // S = 54, then 74: 74 x (74 / 160)^2 x 65 = 1028.9
  untimed.SeasonStats[StatSetReal].TimeOnIce = 1;
  EXPECT_EQ(tools::SalaryOf(untimed), tools::LongMax);
  // A year the era table does not fill is priced and stored as 2009.
  EraTable().Era[2011].GamesPro = 0;
  PlayerRecord p;
  p.SeasonYear = 2011;
  tools::SalaryOf(p);
  EXPECT_EQ(p.SeasonYear, 2009);
}

TEST_F(SeasonDataCorrections, Base82GamesScalesOnceAndRefusesWhatDoesNotFit) {
  auto setRecord = [&](int team, int w, int l, int ti, int ot) {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    TeamRecord& r = t.Teams[team];
    r.RealRecordMarker = TeamMarker::RealRecordMarker;
    r.RealWins = static_cast<Byte>(w);
    r.RealLosses = static_cast<Byte>(l);
    r.RealTies = static_cast<Byte>(ti);
    r.RealOvertimeLosses = static_cast<Byte>(ot);
    r.Wins = r.Losses = r.Ties = r.OvertimeLosses = 0;
    tools::SaveTeams(t);
  };
  auto setStats = [&](int n, int gp, int goals, int plusMinus) {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    StatLine& s = t.Players[n].SeasonStats[StatSetReal];
    s = StatLine{};
    s.GamesPlayed = static_cast<Byte>(gp);
    s.Goals = static_cast<Byte>(goals);
    s.PlusMinus = static_cast<Integer>(plusMinus);
    tools::SavePlayers(t);
  };
  setRecord(mon, 30, 30, 0, 10);
  setRecord(veg, 41, 41, 0, 0);
  setStats(ari, 70, 10, -7);
  setStats(bo, 80, 0, 0);
  setStats(fay, 71, 20, -71);  // 82 / 71 of -71 is -82
  // A byte figure that cannot be scaled stops the command first.
  setStats(cal, 70, 250, 0);
  before = ReadFileBytes(leagueDir / PlayersFileName);
  const std::vector<Byte> teamsBefore = ReadFileBytes(leagueDir / TeamsFileName);
  EXPECT_THROW(tools::ScaleTo82Games(leagueDir), tools::CommandStop);
  ExpectUnchanged();
  EXPECT_EQ(ReadFileBytes(leagueDir / TeamsFileName), teamsBefore);

  setStats(cal, 70, 1, 0);
  {
    // A team not in use keeps its record, though its player is scaled by
    // it; a team in use goes through the team loader, whose repairs are
    // saved.
    setRecord(5, 30, 30, 0, 10);
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    ASSERT_NE(t.Teams[5].InUse, 1);
    t.Players[gus].TeamCode = 5;
    t.Teams[mon].ArenaPictureMarker = 0;
    t.Teams[mon].ArenaPictureFile = "Old.jpg";
    tools::SavePlayers(t);
    tools::SaveTeams(t);
  }
  setStats(gus, 70, 10, 0);
  EXPECT_EQ(tools::ScaleTo82Games(leagueDir).Message, "DONE 82!");
  {
    const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    EXPECT_EQ(t.Teams[5].RealWins, 30);
    EXPECT_EQ(t.Teams[5].RealOvertimeLosses, 10);
    EXPECT_EQ(t.Players[gus].SeasonStats[StatSetReal].Goals, 12);
    EXPECT_EQ(t.Teams[mon].ArenaPictureMarker, TeamMarker::ArenaPictureMarker);
    EXPECT_EQ(Trim(t.Teams[mon].ArenaPictureFile.view()), "Arena.jpg");
  }
  struct Case {
    int player, games, goals, plusMinus;
  };
  for (Case c : {Case{ari, 82, 12, -8}, Case{bo, 82, 0, 0}, Case{fay, 82, 23, -82}}) {
    const StatLine s = Player(c.player).SeasonStats[StatSetReal];
    EXPECT_EQ(s.GamesPlayed, c.games) << c.player;
    EXPECT_EQ(s.Goals, c.goals) << c.player;
    EXPECT_EQ(s.PlusMinus, c.plusMinus) << c.player;
  }
  EXPECT_GE(Player(ari).Salary, 250);
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  const TeamRecord& m = t.Teams[mon];
  EXPECT_EQ(m.RealWins, 35);
  EXPECT_EQ(m.RealLosses, 35);
  EXPECT_EQ(m.RealTies, 0);
  EXPECT_EQ(m.RealOvertimeLosses, 12);

  // Scaled once: a second run changes nothing, even once a real record no
  // longer totals 82 games.
  before = ReadFileBytes(leagueDir / PlayersFileName);
  EXPECT_EQ(tools::ScaleTo82Games(leagueDir).Message, "Already Done!");
  ExpectUnchanged();
  setRecord(mon, 30, 30, 0, 10);
  before = ReadFileBytes(leagueDir / PlayersFileName);
  EXPECT_EQ(tools::ScaleTo82Games(leagueDir).Message, "Already Done!");
  ExpectUnchanged();
  EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].Goals, 12);
}

TEST_F(SeasonDataCorrections, Base82GamesStoppedOnTheWayLeavesTheLeagueUnscaledOrWhollyScaled) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int team : {mon, veg}) {
      TeamRecord& r = t.Teams[team];
      r.RealRecordMarker = TeamMarker::RealRecordMarker;
      r.RealWins = 30;
      r.RealLosses = 30;
      r.RealTies = 0;
      r.RealOvertimeLosses = 10;
      r.Wins = r.Losses = r.Ties = r.OvertimeLosses = 0;
    }
    for (int n = 1; n <= t.PlayerCount(); ++n) {
      t.Players[n].SeasonStats[StatSetReal] = StatLine{};
      t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 70;
      t.Players[n].SeasonStats[StatSetReal].Goals = 10;
    }
    tools::SavePlayers(t);
    tools::SaveTeams(t);
  }
  const std::vector<std::string> files = {PlayersFileName, TeamsFileName, kRulesFileName};
  auto image = [&] {
    std::vector<std::vector<Byte>> bytes;
    for (const std::string& f : files) bytes.push_back(ReadFileBytes(leagueDir / f));
    return bytes;
  };
  auto restore = [&](const std::vector<std::vector<Byte>>& bytes) {
    for (std::size_t k = 0; k < files.size(); ++k) testing_support::WriteFileBytes(leagueDir / files[k], bytes[k]);
  };
  // The scaled figures: every player's real games and goals (and salary),
  // the teams' real records and the mark.
  auto figures = [&](bool salaries) {
    const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    std::vector<long> f;
    for (int n = 1; n <= t.PlayerCount(); ++n) {
      const StatLine& s = t.Players[n].SeasonStats[StatSetReal];
      f.insert(f.end(), {s.GamesPlayed, s.Goals});
      if (salaries) f.push_back(t.Players[n].Salary);
    }
    for (int team : {mon, veg}) {
      const TeamRecord& r = t.Teams[team];
      f.insert(f.end(), {r.RealWins, r.RealLosses, r.RealTies, r.RealOvertimeLosses});
    }
    f.push_back(tools::ScaledTo82Games(leagueDir));
    return f;
  };
  const auto unscaled = image();
  const auto unscaledFigures = figures(false);
  EXPECT_FALSE(tools::ScaledTo82Games(leagueDir));
  ASSERT_EQ(tools::ScaleTo82Games(leagueDir).Message, "DONE 82!");
  EXPECT_TRUE(tools::ScaledTo82Games(leagueDir));
  const auto scaled = image();
  const auto scaledFigures = figures(false), pricedFigures = figures(true);
  ASSERT_NE(scaled[0], unscaled[0]);
  ASSERT_NE(scaled[1], unscaled[1]);
  ASSERT_NE(scaled[2], unscaled[2]);

  // Stopped at each write, sync or rename in turn: once the league is read
  // again (a stopped posting completed), its figures are as they were
  // (what the team loader saved before the stop aside) or wholly scaled and
  // marked, never players without teams or either without the mark.
  int untouched = 0;
  for (long step = 1; step < 400; ++step) {
    restore(unscaled);
    StopAtFileStep(step);
    bool stopped = false;
    try {
      tools::ScaleTo82Games(leagueDir);
    } catch (const FileError&) {
      stopped = true;
    }
    StopAtFileStep(0);
    if (!stopped) break;
    const auto now = figures(false);
    EXPECT_TRUE(now == unscaledFigures || now == scaledFigures) << "stopped at step " << step;
    if (now == unscaledFigures) ++untouched;
    // Whatever the stop left, the next run scales at most once.
    tools::ScaleTo82Games(leagueDir);
    EXPECT_TRUE(figures(true) == pricedFigures) << "run again after step " << step;
  }
  EXPECT_GT(untouched, 1);

  // Players replaced from an export carry unscaled figures: the mark goes.
  WriteText(leagueDir / "QV2010Skaters.csv", OutsideSkater("MON", "Ivo Lent", "C", "6-02", 1));
  WriteText(leagueDir / "QV2010Goalies.csv", "");
  tools::ImportOutsideExports(leagueDir);
  EXPECT_FALSE(tools::ScaledTo82Games(leagueDir));
}

TEST_F(SeasonDataCorrections, Base82GamesGuards) {
  tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  t.Teams[mon].RealWins = t.Teams[mon].RealLosses = t.Teams[mon].RealTies = t.Teams[mon].RealOvertimeLosses = 0;
  t.Teams[veg].RealWins = 82;
  tools::SaveTeams(t);
  EXPECT_THROW(tools::ScaleTo82Games(leagueDir), tools::CommandStop);  // no real games: no factor
  ExpectUnchanged();
  t.Teams[1].Wins = 41;
  t.Teams[1].Losses = 30;
  t.Teams[1].Ties = 5;
  t.Teams[1].OvertimeLosses = 6;
  EXPECT_TRUE(tools::AlreadyOn82Games(t));
  t.Teams[1].Wins = 40;
  EXPECT_FALSE(tools::AlreadyOn82Games(t));
  // A real record without its marker is loaded as no games: no factor for
  // the team either (with the marker, the same record scales).
  t = tools::LoadLeagueTables(leagueDir);
  t.Teams[mon].RealWins = t.Teams[mon].RealLosses = 30;
  t.Teams[mon].RealOvertimeLosses = 10;
  t.Teams[mon].RealRecordMarker = 0;
  t.Teams[veg].RealRecordMarker = TeamMarker::RealRecordMarker;
  tools::SaveTeams(t);
  const std::vector<Byte> unmarked = ReadFileBytes(leagueDir / TeamsFileName);
  EXPECT_THROW(tools::ScaleTo82Games(leagueDir), tools::CommandStop);
  ExpectUnchanged();
  EXPECT_EQ(ReadFileBytes(leagueDir / TeamsFileName), unmarked);
  t.Teams[mon].RealRecordMarker = TeamMarker::RealRecordMarker;
  tools::SaveTeams(t);
  EXPECT_EQ(tools::ScaleTo82Games(leagueDir).Message, "DONE 82!");
}

// ---- New-season adjustment and free-agent penalty totals

TEST(SeasonDataAdjustment, RatingBlends) {
  struct Case {
    const char* what;
    Byte PlayerRecord::*rating;
    int now, last, want;
  };
  const Case cases[] = {
      {"offense", &PlayerRecord::OffenseRating, 60, 80, 64},
      {"offense within the limit", &PlayerRecord::OffenseRating, 50, 72, 54},  // 54.4
      {"offense limited", &PlayerRecord::OffenseRating, 40, 90, 45},
      {"defense", &PlayerRecord::DefenseRating, 70, 71, 70},
      {"scoring inside", &PlayerRecord::ScoringInsideRating, 50, 60, 51},
      {"hitting", &PlayerRecord::HittingRating, 20, 80, 38},
      {"skating limited", &PlayerRecord::SkatingRating, 5, 9, 7},
  };
  for (const Case& c : cases) {
    PlayerRecord p, last;
    p.*c.rating = static_cast<Byte>(c.now);
    last.*c.rating = static_cast<Byte>(c.last);
    tools::BlendWithLastSeason(p, last);
    EXPECT_EQ(p.*c.rating, c.want) << c.what;
  }
  PlayerRecord p, last;
  last.TakeawayRating = 60;
  last.DefenseRating = 50;
  p.TakeawayRating = 40;
  p.DefenseRating = 70;  // (50 x 30 + 70 x 70) / 100 = 64, limited to 65
  tools::BlendWithLastSeason(p, last);
  EXPECT_EQ(p.DefenseRating, 65);
  EXPECT_EQ(p.TakeawayRating, 51);  // half-up(6.5 + ((60 - 5) + (40 - 6.5)) / 2)
  last.EnforcerFlag = 1;
  last.PositionFlags[4] = 1;
  tools::BlendWithLastSeason(p, last);
  EXPECT_EQ(p.EnforcerFlag, 1);
  EXPECT_EQ(p.PositionFlags[4], 1);
}

TEST_F(SeasonDataCorrections, NewSeasonAdjustmentUsesLastSeasonsFolder) {
  const fs::path lastFolder = leagueDir.parent_path() / "QV2009";
  EXPECT_THROW(tools::AdjustNewSeason(leagueDir), tools::CommandStop);
  ExpectUnchanged();
  fs::create_directories(lastFolder);
  fs::copy_file(leagueDir / TeamsFileName, lastFolder / TeamsFileName);
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n = 1; n <= t.PlayerCount(); ++n) t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 40;
    t.Players[ari].OffenseRating = 60;
    t.Players[bo].SeasonStats[StatSetReal].GamesPlayed = 29;  // too few games: neither blended nor listed
    tools::SavePlayers(t);
    tools::LeagueTables last = t;
    last.Folder = lastFolder;
    last.PlayerImage.clear();
    last.Players.resize(4);
    last.Players[1] = t.Players[ari];
    last.Players[1].FirstName = "ARI";
    last.Players[1].OffenseRating = 80;
    last.Players[2] = t.Players[dov];
    last.Players[2].SeasonStats[StatSetReal].GamesPlayed = 19;  // too few last season
    last.Players[3] = t.Players[eli];
    last.Players[3].SeasonStats[StatSetReal].GamesPlayed = 20;  // just enough
    tools::SavePlayers(last);
  }
  const tools::CommandResult r = tools::AdjustNewSeason(leagueDir);
  EXPECT_EQ(r.Message, "Complete! Check" + (leagueDir / "").string() + "/Player Not Changed.txt");
  EXPECT_EQ(Player(ari).OffenseRating, 64);
  std::ifstream in(leagueDir / "Player Not Changed.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("Kessa"), std::string::npos);
  EXPECT_EQ(text.find("Tolvan"), std::string::npos);
  EXPECT_NE(text.find("VEG Rask,Dov\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Norn"), std::string::npos);
  EXPECT_NE(text.find("FA  Lund,Fay\r\n"), std::string::npos);
  fs::remove_all(lastFolder);
}

TEST_F(SeasonDataCorrections, NewSeasonAdjustmentGamesThresholdAndReportLines) {
  // The report's team words are the held teams' (here "LA" for the folder's "MON").
  std::vector<std::string> held(MaxTeams + 1);
  {
    const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n = 1; n <= MaxTeams; ++n) held[n] = t.Teams[n].Abbrev.str();
    held[mon] = "LA ";
  }
  struct Case {
    int year, takesPart, below;
  };
  for (Case c : {Case{2019, 26, 25}, Case{2010, 30, 29}}) {
    SCOPED_TRACE(c.year);
    const fs::path lastFolder = leagueDir.parent_path() / ("QV" + std::to_string(c.year - 1));
    fs::create_directories(lastFolder);
    {
      tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
      for (int n = 1; n <= t.PlayerCount(); ++n) t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 0;
      t.Players[ari].SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(c.takesPart);
      t.Players[bo].SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(c.below);
      tools::SavePlayers(t);
    }
    tools::AdjustNewSeason(leagueDir, c.year, held);
    std::ifstream in(leagueDir / "Player Not Changed.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Unmatched with enough games: the two letters, the abbreviation's blank, a blank.
    EXPECT_EQ(text, "LA  Tolvan,Ari\r\n") << text;
    fs::remove_all(lastFolder);
  }
}

TEST_F(SeasonDataCorrections, ASeasonFolderWithoutAPlayersFileHoldsNoPlayer) {
  // Last season's folder without its players file: it is made, empty; no
  // player matches and every player of enough games is listed.
  const fs::path lastFolder = leagueDir.parent_path() / "QV2009";
  fs::create_directories(lastFolder);
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n = 1; n <= t.PlayerCount(); ++n) t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 40;
    t.Players[ari].OffenseRating = 60;
    tools::SavePlayers(t);
  }
  tools::AdjustNewSeason(leagueDir);
  EXPECT_TRUE(fs::exists(lastFolder / PlayersFileName));
  EXPECT_EQ(fs::file_size(lastFolder / PlayersFileName), 0u);
  EXPECT_EQ(Player(ari).OffenseRating, 60);
  std::ifstream in(leagueDir / "Player Not Changed.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("MON Tolvan,Ari\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("VEG Rask,Dov\r\n"), std::string::npos) << text;
  fs::remove_all(lastFolder);

  // The combined seasons of the goalie projections: a folder without its
  // players file is a season of no goalie.
  const fs::path folder = leagueDir.parent_path() / "QV2009-Combined";
  fs::create_directories(folder);
  const tools::CommandResult r = tools::ProjectGoalies(leagueDir);
  EXPECT_EQ(r.ReportLines, (std::vector<std::string>{std::string(29, ' ') + " GP"}));
  EXPECT_TRUE(fs::exists(folder / PlayersFileName));
  fs::remove_all(folder);
}

TEST_F(SeasonDataCorrections, NewSeasonAdjustmentBlendsATradedPlayerWithEachOfHisRecords) {
  // Last season Ari Tolvan played for MON and for VEG: two records.
  const fs::path lastFolder = leagueDir.parent_path() / "QV2009";
  fs::create_directories(lastFolder);
  fs::copy_file(leagueDir / TeamsFileName, lastFolder / TeamsFileName);
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n = 1; n <= t.PlayerCount(); ++n) {
      t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 40;
      t.Players[n].OffenseRating = 60;
    }
    tools::SavePlayers(t);
    tools::LeagueTables last = t;
    last.Folder = lastFolder;
    last.PlayerImage.clear();
    last.Players.resize(3);
    last.Players[1] = t.Players[ari];
    last.Players[1].OffenseRating = 80;
    last.Players[2] = t.Players[ari];
    last.Players[2].TeamCode = static_cast<Integer>(veg);
    last.Players[2].OffenseRating = 90;
    tools::SavePlayers(last);
  }
  tools::AdjustNewSeason(leagueDir);
  // 60 with 80 gives 64; 64 with 90 gives 69.2, 69 (5 above 64: the limit).
  EXPECT_EQ(Player(ari).OffenseRating, 69);
  fs::remove_all(lastFolder);
}

TEST_F(SeasonDataCorrections, SeasonFilesOfAPartRecordCountInTheAdjustmentNotInTheFreeAgentTotals) {
  const fs::path lastFolder = leagueDir.parent_path() / "QV2009";
  fs::create_directories(lastFolder);
  fs::copy_file(leagueDir / TeamsFileName, lastFolder / TeamsFileName);
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n = 1; n <= t.PlayerCount(); ++n) t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 40;
    t.Players[ari].OffenseRating = 60;
    tools::SavePlayers(t);
    tools::LeagueTables last = t;
    last.Folder = lastFolder;
    last.PlayerImage.clear();
    last.Players.resize(2);
    last.Players[1] = t.Players[ari];
    last.Players[1].OffenseRating = 80;
    tools::SavePlayers(last);
  }
  // 150 bytes of last season's file: names, ratings and real games.
  std::vector<Byte> part = ReadFileBytes(lastFolder / PlayersFileName);
  part.resize(150);
  testing_support::WriteFileBytes(lastFolder / PlayersFileName, part);
  tools::AdjustNewSeason(leagueDir);
  EXPECT_EQ(Player(ari).OffenseRating, 64);

  // The same 150 bytes of a free agent as the whole players file: none.
  std::vector<Byte> freeAgent = ReadFileBytes(leagueDir / PlayersFileName);
  freeAgent.erase(freeAgent.begin(), freeAgent.begin() + static_cast<std::ptrdiff_t>((fay - 1) * PlayerRecordLength));
  freeAgent.resize(150);
  testing_support::WriteFileBytes(leagueDir / PlayersFileName, freeAgent);
  EXPECT_EQ(tools::TotalFreeAgentPenalties(leagueDir).Message, "0");
  freeAgent.resize(750);
  testing_support::WriteFileBytes(leagueDir / PlayersFileName, freeAgent);
  EXPECT_EQ(tools::TotalFreeAgentPenalties(leagueDir).Message, "1");
  fs::remove_all(lastFolder);
}

TEST_F(SeasonDataCorrections, FreeAgentPenaltyTotals) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    PlayerRecord& fa = t.Players[fay];
    fa.SeasonStats[StatSetReal].GamesPlayed = 10;
    fa.MinorPenaltiesReal = 50;
    fa.MatchPenaltiesReal = 2;
    auto partial = [&](int n, int team, int minors, int games, int age) {
      PlayerRecord& q = t.Players[n];
      q.FirstName = fa.FirstName;
      q.LastName = fa.LastName;
      q.TeamCode = static_cast<Integer>(team);
      q.MinorPenaltiesReal = static_cast<Byte>(minors);
      q.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(games);
      q.Age = static_cast<Byte>(age);
    };
    partial(ari, mon, 3, 5, fa.Age);
    partial(dov, veg, 4, 5, fa.Age);
    partial(eli, veg, 9, 0, fa.Age);     // no games
    partial(bo, mon, 9, 5, fa.Age + 1);  // another age
    tools::SavePlayers(t);
  }
  EXPECT_EQ(tools::TotalFreeAgentPenalties(leagueDir).Message, "1");
  EXPECT_EQ(Player(fay).MinorPenaltiesReal, 7);
  EXPECT_EQ(Player(fay).MatchPenaltiesReal, 2);
}

// ---- Combined free agents and goalie projections

TEST_F(SeasonDataCorrections, CombinedFreeAgentsOfTradedPlayers) {
  auto setUp = [&](int gamesA, int gamesB) {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    PlayerRecord& a = t.Players[ari];
    PlayerRecord& d = t.Players[dov];  // the same person, on the other team
    d.FirstName = a.FirstName;
    d.LastName = a.LastName;
    d.Age = a.Age;
    a.SeasonYear = d.SeasonYear = 2010;
    a.SeasonStats[StatSetReal] = StatLine{};
    d.SeasonStats[StatSetReal] = StatLine{};
    a.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(gamesA);
    d.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(gamesB);
    a.SeasonStats[StatSetReal].Goals = 5;
    d.SeasonStats[StatSetReal].Goals = 7;
    a.SkatingRating = 7;
    d.SkatingRating = 9;
    t.Players.resize(8);  // the seven players only
    tools::SavePlayers(t);
  };
  EraTable().Era[2010].GamesPro = 82;
  setUp(21, 40);
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 1 Free Agents!");
  tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  ASSERT_EQ(t.PlayerCount(), 8);
  const PlayerRecord& fa = t.Players[8];
  EXPECT_EQ(fa.PlayerNumber, 8);
  EXPECT_EQ(fa.TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(fa.SeasonStats[StatSetReal].GamesPlayed, 61);
  EXPECT_EQ(fa.SeasonStats[StatSetReal].Goals, 12);
  EXPECT_EQ(fa.SkatingRating, 8);  // (21 x 7 + 40 x 9) / 61 = 8.31
  EXPECT_EQ(t.Players[ari].SeasonStats[StatSetReal].GamesPlayed, 21);
  // Once combined, a second run adds nothing.
  before = ReadFileBytes(leagueDir / PlayersFileName);
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 0 Free Agents!");
  ExpectUnchanged();

  // Combined games below 85 are written, but a player of 85 or more still
  // counts; a partner of the era's 82 games is another person, dropped
  // before he counts.
  struct Case {
    int a, b;
    bool written;
    const char* message;
  };
  for (Case c : {Case{50, 40, false, "Created 1 Free Agents!"}, Case{45, 40, false, "Created 1 Free Agents!"},
                 Case{44, 40, true, "Created 1 Free Agents!"}, Case{2, 82, false, "Created 0 Free Agents!"},
                 Case{2, 81, true, "Created 1 Free Agents!"}}) {
    setUp(c.a, c.b);
    EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, c.message) << c.a << " " << c.b;
    EXPECT_EQ(tools::LoadLeagueTables(leagueDir).PlayerCount(), c.written ? 8 : 7) << c.a << " " << c.b;
  }
  // A season year the era table leaves at 0 games makes every partner a
  // full season's.
  EraTable().Era[2010].GamesPro = 0;
  setUp(2, 20);
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 0 Free Agents!");
  EraTable().Era[2010].GamesPro = 82;

  // The full-season test holds for partners of 1951 to 2049 only; names
  // differing in case, or another age, are another person.
  struct Other {
    const char* what;
    int year;
    bool lowerCase, otherAge;
    const char* message;
  };
  for (Other c : {Other{"1950", 1950, false, false, "Created 1 Free Agents!"},
                  Other{"1951", 1951, false, false, "Created 0 Free Agents!"},
                  Other{"2049", 2049, false, false, "Created 0 Free Agents!"},
                  Other{"2050", 2050, false, false, "Created 1 Free Agents!"},
                  Other{"case", 2010, true, false, "Created 0 Free Agents!"},
                  Other{"age", 2010, false, true, "Created 0 Free Agents!"}}) {
    setUp(2, 82);
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    PlayerRecord& d = t.Players[dov];
    if (c.year != 2010) EraTable().Era[c.year].GamesPro = 82;
    d.SeasonYear = static_cast<league::Integer>(c.year);
    if (c.lowerCase) d.FirstName = league::LowerCase(Trim(d.FirstName.view()));
    if (c.otherAge) d.Age = static_cast<Byte>(d.Age + 1);
    if (c.lowerCase || c.otherAge) d.SeasonStats[StatSetReal].GamesPlayed = 20;
    tools::SavePlayers(t);
    EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, c.message) << c.what;
  }
}

TEST_F(SeasonDataCorrections, CombinedFreeAgentsSkipTheLastRecordAndTheNumbersOfDroppedPlayers) {
  auto samePerson = [](PlayerRecord& a, PlayerRecord& b, int gamesA, int gamesB) {
    b.FirstName = a.FirstName;
    b.LastName = a.LastName;
    b.Age = a.Age;
    a.SeasonYear = b.SeasonYear = 2010;
    a.SeasonStats[StatSetReal] = StatLine{};
    b.SeasonStats[StatSetReal] = StatLine{};
    a.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(gamesA);
    b.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(gamesB);
  };
  EraTable().Era[2010].GamesPro = 82;
  {
    // The only other record of the person is the file's last: no partner.
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players.resize(8);
    t.Players[fay].TeamCode = mon;
    samePerson(t.Players[ari], t.Players[fay], 21, 40);
    tools::SavePlayers(t);
  }
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 0 Free Agents!");
  EXPECT_EQ(tools::LoadLeagueTables(leagueDir).PlayerCount(), 7);
  {
    // Two combined players in one run: records 8 and 9.
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players.resize(8);
    t.Players[fay].TeamCode = PlayerTeamCode::FreeAgent;
    t.Players[fay].FirstName = "Fay";
    samePerson(t.Players[ari], t.Players[dov], 21, 40);
    samePerson(t.Players[cal], t.Players[gus], 20, 20);
    tools::SavePlayers(t);
  }
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 2 Free Agents!");
  {
    const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    ASSERT_EQ(t.PlayerCount(), 9);
    EXPECT_EQ(t.Players[8].SeasonStats[StatSetReal].GamesPlayed, 61);
    EXPECT_EQ(t.Players[9].PlayerNumber, 9);
    EXPECT_EQ(t.Players[9].SeasonStats[StatSetReal].GamesPlayed, 40);
  }
  {
    // Three traded players, all three counted: the first and third are
    // written as records 8 and 10; the second takes number 9 at his
    // partner, then fails the 85-game test, so 9 stays an empty slot.
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players.resize(8);
    t.Players[fay].TeamCode = PlayerTeamCode::FreeAgent;
    t.Players[fay].FirstName = "Fay";
    samePerson(t.Players[ari], t.Players[dov], 21, 40);
    samePerson(t.Players[bo], t.Players[eli], 50, 40);
    samePerson(t.Players[cal], t.Players[gus], 20, 20);
    tools::SavePlayers(t);
  }
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 3 Free Agents!");
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  ASSERT_EQ(t.PlayerCount(), 10);
  EXPECT_EQ(t.Players[8].PlayerNumber, 8);
  EXPECT_EQ(t.Players[8].SeasonStats[StatSetReal].GamesPlayed, 61);
  EXPECT_EQ(t.Players[9].TeamCode, 0);
  EXPECT_EQ(t.Players[9].SeasonStats[StatSetReal].GamesPlayed, 0);
  const std::vector<Byte> file = ReadFileBytes(leagueDir / PlayersFileName);
  EXPECT_TRUE(std::all_of(file.begin() + 8 * 1500, file.begin() + 9 * 1500, [](Byte b) { return b == 0; }));
  EXPECT_EQ(t.Players[10].PlayerNumber, 10);
  EXPECT_EQ(t.Players[10].TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(t.Players[10].SeasonStats[StatSetReal].GamesPlayed, 40);

  // A missing players file is made empty; nothing is created.
  std::filesystem::remove(leagueDir / PlayersFileName);
  EXPECT_EQ(tools::CombineFreeAgents(leagueDir).Message, "Created 0 Free Agents!");
  EXPECT_TRUE(std::filesystem::exists(leagueDir / PlayersFileName));
  EXPECT_EQ(std::filesystem::file_size(leagueDir / PlayersFileName), 0u);
}

TEST(SeasonDataProjections, ReportColumns) {
  struct Case {
    double g;
    const char* text;
  };
  for (Case c : {Case{19.9, "  0"}, Case{20, " 40"}, Case{40, " 40"}, Case{40.5, " 40"}, Case{123.4, "123"}})
    EXPECT_EQ(tools::ProjectedGamesText(c.g), c.text) << c.g;
  EXPECT_EQ(tools::ProjectedRatingText(0), "   0.0");
  EXPECT_EQ(tools::ProjectedRatingText(7.26), "   7.3");
  EXPECT_EQ(tools::ProjectedRatingText(81.96), "  82.0");
}

TEST_F(SeasonDataCorrections, GoalieProjectionsWeighThreeSeasons) {
  auto season = [&](int year, int games, int rating) {
    const fs::path folder = leagueDir.parent_path() / ("QV" + std::to_string(year) + "-Combined");
    fs::create_directories(folder);
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Folder = folder;
    t.PlayerImage.clear();
    PlayerRecord g = t.Players[gus];
    g.SeasonStats[StatSetReal] = StatLine{};
    g.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(games);
    g.SeasonStats[StatSetReal].GoalsAgainst = 100;
    g.SeasonStats[StatSetReal].Saves = 900;
    g.GoalieRating = static_cast<Byte>(rating);
    t.Players = {PlayerRecord{}, g};
    tools::SaveTeams(t);
    tools::SavePlayers(t);
    return folder;
  };
  const fs::path f1 = season(2009, 50, 80), f2 = season(2008, 0, 60), f3 = season(2007, 40, 70);
  const tools::CommandResult r = tools::ProjectGoalies(leagueDir);
  EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind);
  // Games 0.6 x 50 = 30, then 0 by the season without games, + 0.1 x 40 = 4
  // (below 20: 0); rating (0.6 x 80 + 0.3 x 60 + 0.1 x 70) / 10 = 7.3.
  ASSERT_EQ(r.ReportLines.size(), 2u);
  EXPECT_EQ(r.ReportLines[0], std::string(29, ' ') + " GP");
  EXPECT_EQ(r.ReportLines[1], "Gus Farr" + std::string(21, ' ') + "  0   7.3");
  // Without the season of no games: 30 + 0.3 x 50 + 4 = 49.
  season(2008, 50, 60);
  EXPECT_EQ(tools::ProjectGoalies(leagueDir).ReportLines[1], "Gus Farr" + std::string(21, ' ') + " 49   7.3");
  for (const fs::path& f : {f1, f2, f3}) fs::remove_all(f);
}

TEST_F(SeasonDataCorrections, GoalieProjectionsPutTheNumbersOfALongNameOnTheirOwnLine) {
  const fs::path folder = leagueDir.parent_path() / "QV2009-Combined";
  fs::create_directories(folder);
  tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  t.Folder = folder;
  t.PlayerImage.clear();
  PlayerRecord g = t.Players[gus];
  g.SeasonStats[StatSetReal] = StatLine{};
  g.SeasonStats[StatSetReal].GamesPlayed = 50;  // 0.6 x 50 = 30: shown as 40
  g.SeasonStats[StatSetReal].GoalsAgainst = 100;
  g.SeasonStats[StatSetReal].Saves = 900;
  g.GoalieRating = 80;
  t.Players = {PlayerRecord{}};
  for (const auto& [first, last] : {std::pair{"Abcdefghijklmn", "Pqrstuvwxyzabc"},     // 29 characters
                                    std::pair{"Abcdefghijklmno", "Pqrstuvwxyzabc"},    // 30
                                    std::pair{"Abcdefghijklmno", "Pqrstuvwxyzabcd"}})  // 31
    g.FirstName = first, g.LastName = last, t.Players.push_back(g);
  tools::SaveTeams(t);
  tools::SavePlayers(t);
  const std::string numbers = " 40   8.0";
  EXPECT_EQ(tools::ProjectGoalies(leagueDir).ReportLines,
            (std::vector<std::string>{std::string(29, ' ') + " GP", "Abcdefghijklmn Pqrstuvwxyzabc" + numbers,
                                      "Abcdefghijklmno Pqrstuvwxyzabc", std::string(29, ' ') + numbers,
                                      "Abcdefghijklmno Pqrstuvwxyzabcd", std::string(29, ' ') + numbers}));
  fs::remove_all(folder);
}

TEST_F(SeasonDataCorrections, GoalieProjectionsOfNamesakesAndOfGoaliesGoneLastSeason) {
  struct Goalie {
    const char* first;
    int games, shots, rating;
  };
  auto season = [&](int year, const std::vector<Goalie>& goalies) {
    const fs::path folder = leagueDir.parent_path() / ("QV" + std::to_string(year) + "-Combined");
    fs::create_directories(folder);
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Folder = folder;
    t.PlayerImage.clear();
    const PlayerRecord goalie = t.Players[gus];
    t.Players = {PlayerRecord{}};
    for (const Goalie& x : goalies) {
      PlayerRecord g = goalie;
      g.FirstName = x.first;
      g.SeasonStats[StatSetReal] = StatLine{};
      g.SeasonStats[StatSetReal].GamesPlayed = static_cast<Byte>(x.games);
      g.SeasonStats[StatSetReal].Saves = static_cast<Integer>(x.shots);
      g.GoalieRating = static_cast<Byte>(x.rating);
      t.Players.push_back(g);
    }
    tools::SaveTeams(t);
    tools::SavePlayers(t);
    return folder;
  };
  // Two Gus Farrs last season, two two seasons back and a Hal Farr who did
  // not play last season. Each entry: games 0.6 x 50 + 0.3 x 50 + 0.3 x 10
  // = 48; rating (0.6 x 100 x 80 + 0.3 x 100 x 60 + 0.3 x 50 x 70) / (600 +
  // 300 + 150) = 7.29.
  const fs::path f1 = season(2009, {{"Gus", 50, 1000, 80}, {"Gus", 50, 1000, 80}});
  const fs::path f2 = season(2008, {{"Gus", 50, 1000, 60}, {"Hal", 60, 1000, 90}, {"Gus", 10, 500, 70}});
  const fs::path f3 = season(2007, {{"Hal", 60, 1000, 90}});
  const std::string gusLine = "Gus Farr" + std::string(21, ' ') + " 48   7.3";
  EXPECT_EQ(tools::ProjectGoalies(leagueDir).ReportLines,
            (std::vector<std::string>{std::string(29, ' ') + " GP", gusLine, gusLine}));
  for (const fs::path& f : {f1, f2, f3}) fs::remove_all(f);
}

TEST_F(SeasonDataCorrections, GoalieProjectionsStopAbove999Goalies) {
  const fs::path folder = leagueDir.parent_path() / "QV2009-Combined";
  fs::create_directories(folder);
  for (int count : {999, 1000}) {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Folder = folder;
    t.PlayerImage.clear();
    PlayerRecord g = t.Players[gus];
    t.Players = {PlayerRecord{}};
    for (int k = 0; k < count; ++k) t.Players.push_back(g);
    tools::SaveTeams(t);
    tools::SavePlayers(t);
    const tools::CommandResult r = tools::ProjectGoalies(leagueDir);
    if (count == 999) {
      EXPECT_EQ(r.ReportLines.size(), 1000u);
      EXPECT_EQ(r.Message, "");
    } else {
      EXPECT_TRUE(r.ReportLines.empty());
      EXPECT_EQ(r.Message, "More than 999 goalies in 2009: no projections written.");
    }
  }
  fs::remove_all(folder);
}

// ---- Penalty breakdowns

TEST_F(SeasonDataCorrections, PenaltyBreakdownImport) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n = 1; n <= t.PlayerCount(); ++n) {
      t.Players[n].SeasonStats[StatSetReal].PenaltyMinutes = 0;
      t.Players[n].MinorPenaltiesReal = 9;
    }
    t.Players[ari].SeasonStats[StatSetReal].PenaltyMinutes = 30;
    t.Players[bo].SeasonStats[StatSetReal].PenaltyMinutes = 12;
    t.Players[fay].SeasonStats[StatSetReal].PenaltyMinutes = 40;  // a free agent is never listed
    tools::SavePlayers(t);
  }
  const std::string header = "Player,Tm,Minor,Major,Misc,GM,Match\n";
  struct Case {
    std::string rows;
    std::vector<std::string> report;
  };
  const std::string city = tools::LoadLeagueTables(leagueDir).Teams[mon].City.str();
  const Case cases[] = {
      {"", {"Guys Missing Penalty Breakdowns", "", city + "  Ari Tolvan  PIM: 30", city + "  Bo Kessa  PIM: 12"}},
      {"Ari Tolvan,MTL,0,0,3,0,0\nbo kessa, mon ,6,0,0,0,0\nBo Kessa,TOT2,1,1,1,1,1\n",
       {"Guys Missing Penalty Breakdowns", "", city + "  Ari Tolvan  PIM: 30"}},
  };
  for (const Case& c : cases) {
    WriteText(leagueDir / "QV2010Penalties.csv", header + c.rows);
    const tools::CommandResult r = tools::ImportPenalties(leagueDir);
    EXPECT_EQ(r.Message, "DONE");
    EXPECT_EQ(r.ReportLines, c.report);
    EXPECT_EQ(Player(dov).MinorPenaltiesReal, 0);  // every count cleared first
  }
  EXPECT_EQ(Player(bo).MinorPenaltiesReal, 6);
  EXPECT_EQ(Player(ari).MisconductsReal, 3);
  EXPECT_EQ(Player(ari).PenaltyMarker, PlayerMarker::PenaltyMarker);

  // Two records of one name on one team both take the line's counts; the
  // namesake of another team does not.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[cal].FirstName = "Bo";
    t.Players[cal].LastName = "Kessa";
    t.Players[eli].FirstName = "Bo";
    t.Players[eli].LastName = "Kessa";
    tools::SavePlayers(t);
  }
  WriteText(leagueDir / "QV2010Penalties.csv", header + "Bo Kessa,MON,7,2,1,0,0\n");
  EXPECT_EQ(tools::ImportPenalties(leagueDir).Message, "DONE");
  for (int n : {bo, cal}) {
    EXPECT_EQ(Player(n).MinorPenaltiesReal, 7) << n;
    EXPECT_EQ(Player(n).MajorPenaltiesReal, 2) << n;
    EXPECT_EQ(Player(n).MisconductsReal, 1) << n;
    EXPECT_EQ(Player(n).PenaltyMarker, PlayerMarker::PenaltyMarker) << n;
  }
  EXPECT_EQ(Player(eli).MinorPenaltiesReal, 0);

  // The name is compared whole, in capitals: a first name of two words
  // matches as written.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[dov].FirstName = "Jean Luc";
    tools::SavePlayers(t);
  }
  WriteText(leagueDir / "QV2010Penalties.csv", header + "JEAN LUC RASK,VEG,4,1,0,0,0\n");
  EXPECT_EQ(tools::ImportPenalties(leagueDir).Message, "DONE");
  EXPECT_EQ(Player(dov).MinorPenaltiesReal, 4);
  EXPECT_EQ(Player(dov).MajorPenaltiesReal, 1);

  // A player's team is matched by its abbreviation, trimmed, in capitals:
  // "LAK" and "LA" both reach a team stored as "la ", and a second team
  // carrying the same abbreviation (the higher number here) matches too.
  auto setAbbreviations = [&](const char* first, const char* second) {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Teams[mon].Abbrev = first;
    t.Teams[veg].Abbrev = second;
    tools::SaveTeams(t);
  };
  setAbbreviations("la ", "LA");
  WriteText(leagueDir / "QV2010Penalties.csv", header + "Bo Kessa,LAK,8,0,0,0,0\nJEAN LUC RASK,LA,2,2,0,0,0\n");
  EXPECT_EQ(tools::ImportPenalties(leagueDir).Message, "DONE");
  for (int n : {bo, cal, eli}) EXPECT_EQ(Player(n).MinorPenaltiesReal, 8) << n;
  EXPECT_EQ(Player(dov).MinorPenaltiesReal, 2);
  EXPECT_EQ(Player(dov).MajorPenaltiesReal, 2);
  // A line with no team passes the team check only when a team in use
  // carries a blank abbreviation, and goes to that team's players.
  setAbbreviations("MON", "   ");
  WriteText(leagueDir / "QV2010Penalties.csv", header + "JEAN LUC RASK,,5,0,0,0,0\n");
  EXPECT_EQ(tools::ImportPenalties(leagueDir).Message, "DONE");
  EXPECT_EQ(Player(dov).MinorPenaltiesReal, 5);
  setAbbreviations("MON", "VEG");
  try {
    tools::ImportPenalties(leagueDir);
    ADD_FAILURE() << "no stop";
  } catch (const tools::CommandStop& e) {
    EXPECT_STREQ(e.what(), "Bad Import TempAbbrev$:  JEAN LUC RASK");
  }

  before = ReadFileBytes(leagueDir / PlayersFileName);
  WriteText(leagueDir / "QV2010Penalties.csv", header + "Ari Tolvan,MTL,1,0,0,0,0\nDov Rask,BOS,1,0,0,0,0\n");
  try {
    tools::ImportPenalties(leagueDir);
    ADD_FAILURE() << "no stop";
  } catch (const tools::CommandStop& e) {
    EXPECT_STREQ(e.what(), "Bad Import TempAbbrev$:BOS  Dov Rask");
  }
  ExpectUnchanged();
}

// ---- Schedule import

TEST(SeasonDataSchedule, FileNamesLayoutsDatesAndNames) {
  struct NameCase {
    int year;
    const char* name;
    tools::ScheduleLayout layout;
  };
  for (NameCase c : {NameCase{1976, "1976W Schedule.txt", tools::ScheduleLayout::B},
                     NameCase{1975, "1975W Schedule.txt", tools::ScheduleLayout::A},
                     NameCase{1980, "1980 Schedule.txt", tools::ScheduleLayout::B},
                     NameCase{1979, "1979W Schedule.txt", tools::ScheduleLayout::B},
                     NameCase{1974, "1974 Schedule.txt", tools::ScheduleLayout::B},
                     NameCase{2012, "2012 Schedule.csv", tools::ScheduleLayout::C}}) {
    EXPECT_EQ(tools::ScheduleImportName(c.year), c.name);
    EXPECT_EQ(tools::ScheduleLayoutOf(c.year), c.layout) << c.year;
  }
  struct DateCase {
    const char* date;
    int month, day;
  };
  for (DateCase c : {DateCase{"Oct 9", 10, 9}, DateCase{"1975-10-09", 10, 9}, DateCase{"Feb 28", 2, 28},
                     DateCase{"OCT 31", 10, 31}, DateCase{"01/05/11", 0, 11},
                     // May to September have no two-digit form.
                     DateCase{"1976-05-02", 0, 2}, DateCase{"1975-09-30", 0, 30}, DateCase{"1976-04-02", 4, 2},
                     DateCase{"Oct 10, 1975", 10, 0}}) {
    int month = -1, day = -1;
    tools::ScheduleDate(c.date, month, day);
    EXPECT_EQ(month, c.month) << c.date;
    EXPECT_EQ(day, c.day) << c.date;
  }
  // The whole month table, each word on the first of its month.
  struct MonthCase {
    const char* word;
    int month;
  };
  for (MonthCase c : {MonthCase{"SEP", 9}, MonthCase{"OCT", 10}, MonthCase{"10", 10}, MonthCase{"NOV", 11},
                      MonthCase{"11", 11}, MonthCase{"DEC", 12}, MonthCase{"12", 12}, MonthCase{"JAN", 1},
                      MonthCase{"01", 1}, MonthCase{"FEB", 2}, MonthCase{"02", 2}, MonthCase{"MAR", 3},
                      MonthCase{"03", 3}, MonthCase{"APR", 4}, MonthCase{"04", 4}, MonthCase{"MAY", 5},
                      MonthCase{"JUN", 6}, MonthCase{"JUL", 7}, MonthCase{"AUG", 8}}) {
    const std::string word = c.word;
    const std::string date = word.size() == 2 ? "2001-" + word + "-01" : word + " 1";
    int month = -1, day = -1;
    tools::ScheduleDate(date, month, day);
    EXPECT_EQ(month, c.month) << date;
    EXPECT_EQ(day, 1) << date;
  }
  EXPECT_EQ(tools::FranchiseShortName(" New York Rangers "), "New York R");
  EXPECT_EQ(tools::FranchiseShortName("new york rangers"), "new york rangers");
  EXPECT_EQ(tools::FranchiseShortName(" Oldtown "), " Oldtown ");
}

TEST_F(SeasonDataCorrections, ScheduleImportReplacesTheSchedule) {
  // The seasons' schedules come from one fixed folder, whatever the league.
  fs::create_directories(tools::ScheduleSourceFolder());
  WriteText(leagueDir / "2010 Schedule.txt", "1,Oct 9,x,Vegara,x,Montreux,x,x,x\n");
  // Teams are found by name among numbers 1 to 100, in use or not; the
  // highest number of a name wins.
  TeamRecord& lakeport = Teams().LeagueTeams[3];
  lakeport.InUse = 1;
  lakeport.City = "Lakeport";
  lakeport.Abbrev = "LAK";
  for (int n : {4, 100}) Teams().LeagueTeams[n].City = "Oldtown";
  SaveTeams();
  LoadTeams();
  const fs::path sked = leagueDir / SafeScheduleFileName(Rules().ScheduleFileName.str());
  WriteText(tools::ScheduleSourceFolder() / "2010 Schedule.txt",
            "1,Oct 9,x,Montreux,x,Lakeport,x,x,x\n2,Oct 10,x,Oldtown,x,Montreux,x,x,x\n"
            "3,Nov 1,x,Lakeport,x,Montreux,x,x,x\n");
  // Every game read counts, the one of a team not in use too.
  // Slot 1 held a played playoff game: its result and marks go. Slot 2
  // held none: what it held stays (game 2 is not saved, so nothing
  // stamps its year).
  {
    ScheduleState& s = ScheduleTables();
    GameRecord& played = s.Schedule[1];
    played.PlayoffFlag = "Y";
    played.GameKind = "P";
    played.Goals[1] = 4;
    played.NeutralIce = 1;
    played.Status = "P";
    GameRecord& kept = s.Schedule[2];
    kept = GameRecord{};
    kept.Reserved0 = 7;
    kept.Year = 1999;
  }
  EXPECT_EQ(tools::ImportSchedule(leagueDir).Message, "3");
  {
    const ScheduleState& s = ScheduleTables();
    ASSERT_EQ(s.ScheduleCount, 3);
    EXPECT_EQ(s.Schedule[2].Team[1], 100);
    EXPECT_EQ(s.Schedule[2].Status, "U");
    EXPECT_EQ(s.Schedule[2].SideControl[1], "C");
    EXPECT_EQ(s.Schedule[1].PlayoffFlag, "N");
    EXPECT_EQ(s.Schedule[1].GameKind, "L");
    EXPECT_EQ(s.Schedule[1].Goals[1], 0);
    EXPECT_EQ(s.Schedule[1].NeutralIce, 0);
    EXPECT_EQ(s.Schedule[2].Reserved0, 7);
    EXPECT_EQ(s.Schedule[2].Year, 1999);
    EXPECT_EQ(s.Schedule[2].PlayoffFlag, " ");
    EXPECT_EQ(s.Schedule[2].GameKind, " ");
  }
  // The template a new schedule starts from is the season just saved.
  EXPECT_EQ(ReadFileBytes(leagueDir / ScheduleTemplateFileName), ReadFileBytes(sked));
  LoadSchedule(Rules().ScheduleFileName.str());
  const ScheduleState& s = ScheduleTables();
  ASSERT_EQ(s.ScheduleCount, 2);
  EXPECT_EQ(s.Schedule[1].Team[1], mon);
  EXPECT_EQ(s.Schedule[1].Team[2], 3);
  EXPECT_EQ(s.Schedule[2].Month, 11);
  EXPECT_EQ(s.Schedule[2].Day, 1);

  const std::vector<Byte> skedBefore = ReadFileBytes(sked);
  struct Case {
    const char* rows;
    const char* message;
  };
  for (Case c : {Case{"1,Oct 9,x,Montreux,x,Lakeport,x,x,x\n2,Sun 10,x,Lakeport,x,Montreux,x,x,x\n",
                      "Missing month:SUN  Sun 10  GameCt: 2"},
                 Case{"1,1976-05-02,x,Montreux,x,Lakeport,x,x,x\n", "Missing month:05  1976-05-02  GameCt: 1"},
                 Case{"1,\"Oct 10, 1975\",x,Montreux,x,Lakeport,x,x,x\n", "Missing day: 75"},
                 Case{"1,Oct 9,x,Montreux,x,Atlantis,x,x,x\n", "Missing Team:Atlantis"},
                 // Vegara is team 150: above the numbers searched.
                 Case{"1,Oct 9,x,Montreux,x,Vegara,x,x,x\n", "Missing Team:Vegara"},
                 // A quoted name keeps its blanks.
                 Case{"1,Oct 9,x,Montreux,x,\" Lakeport\",x,x,x\n", "Missing Team: Lakeport"}}) {
    WriteText(tools::ScheduleSourceFolder() / "2010 Schedule.txt", c.rows);
    try {
      tools::ImportSchedule(leagueDir);
      ADD_FAILURE() << "no stop for " << c.message;
    } catch (const tools::CommandStop& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(ReadFileBytes(sked), skedBefore);
  }
  // A league without a schedule file has an empty one after a stopped
  // import.
  fs::remove(sked);
  EXPECT_THROW(tools::ImportSchedule(leagueDir), tools::CommandStop);
  ASSERT_TRUE(fs::exists(sked));
  EXPECT_EQ(fs::file_size(sked), 0u);
  // Names are those of the team table as held, saved or not.
  Teams().LeagueTeams[3].City = "Harbour";
  WriteText(tools::ScheduleSourceFolder() / "2010 Schedule.txt", "1,Oct 9,x,Montreux,x,Harbour,x,x,x\n");
  EXPECT_EQ(tools::ImportSchedule(leagueDir).Message, "1");
  EXPECT_EQ(ScheduleTables().Schedule[1].Team[2], 3);
}

// Layout A (1975): a last game without its four trailing items is read;
// layout C (2012): the date's six characters from the fifth on, and a
// closing word is no game.
TEST_F(SeasonDataCorrections, ScheduleImportLayoutsAAndC) {
  fs::create_directories(tools::ScheduleSourceFolder());
  TeamRecord& lakeport = Teams().LeagueTeams[3];
  lakeport.InUse = 1;
  lakeport.City = "Lakeport";
  lakeport.Abbrev = "LAK";
  struct Case {
    int year;
    const char* file;
    const char* rows;
  };
  for (Case c : {Case{1975, "1975W Schedule.txt",
                      "Oct 9,Montreux,x,Lakeport,x,a,b,c,d\nNov 3,Lakeport,x,Montreux,x\n"},
                 Case{2012, "2012 Schedule.csv",
                      "Tue Oct 09 2012,Montreux,x,Lakeport,x,x,x\nSat Nov 03 2012,Lakeport,x,Montreux,x,x,x\nEND\n"}}) {
    ASSERT_EQ(Teams().LeagueTeams[1].Abbrev, std::string("MON"));
    Teams().LeagueTeams[1].SeasonYear = static_cast<Integer>(c.year);
    SaveTeams();
    LoadTeams();
    WriteText(tools::ScheduleSourceFolder() / c.file, c.rows);
    EXPECT_EQ(tools::ImportSchedule(leagueDir).Message, "2") << c.year;
    const ScheduleState& s = ScheduleTables();
    ASSERT_EQ(s.ScheduleCount, 2) << c.year;
    EXPECT_EQ(s.Schedule[1].Month, 10) << c.year;
    EXPECT_EQ(s.Schedule[1].Day, 9) << c.year;
    EXPECT_EQ(s.Schedule[1].Team[1], mon) << c.year;
    EXPECT_EQ(s.Schedule[1].Team[2], 3) << c.year;
    EXPECT_EQ(s.Schedule[2].Month, 11) << c.year;
    EXPECT_EQ(s.Schedule[2].Day, 3) << c.year;
    EXPECT_EQ(s.Schedule[2].Team[1], 3) << c.year;
    EXPECT_EQ(s.Schedule[2].Team[2], mon) << c.year;
  }
}

// ---- College players

std::string CollegeLine(const std::string& team, const std::string& name, const std::string& pos, int goals) {
  // team, name, x, x, age, position, GP, G, A, x, PIM, TOI, GA, x, W, L, T,
  // saves, x, x, SO.
  return team + "," + name + ",x,x,20," + pos + ",30," + std::to_string(goals) + ",4,x,6,500.5,0,x,0,0,0,0,x,x,0\n";
}

TEST_F(SeasonDataCorrections, CollegePlayersReplaceThePlayers) {
  const std::string header = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n";
  WriteText(leagueDir / "QV2009College.csv",
            header + CollegeLine("MON", "Lee Ward", "F", 9) + CollegeLine("MON", "Bench", "", 0) +
                CollegeLine("veg", "Max Orr", "d", 2) + CollegeLine("XYZ", "Pat Rowe", "G", 0) +
                CollegeLine("VEG", "1", "F", 0));
  // The teams are saved through the team loader: each team in use gets its
  // game plan saved.
  fs::remove(leagueDir / GamePlanFileName);
  const tools::CommandResult r = tools::ImportCollegePlayers(leagueDir);
  EXPECT_GE(fs::file_size(leagueDir / GamePlanFileName),
            static_cast<std::uintmax_t>(std::max(mon, veg) - 1) * GamePlanRecordLength);
  // No message: a player of no league team is simply on no roster.
  EXPECT_TRUE(r.Message.empty());
  EXPECT_TRUE(r.ReportLines.empty());
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  // Row k is record k: the bench row 2 leaves a record of zeros, the
  // dropped last row no record at all.
  ASSERT_EQ(t.PlayerCount(), 4);
  EXPECT_EQ(Trim(t.Players[1].LastName.view()), "Ward");
  EXPECT_EQ(Trim(t.Players[1].FirstName.view()), "Lee");
  EXPECT_EQ(Trim(t.Players[1].ShortName.view()), "Ward");
  EXPECT_EQ(t.Players[1].TeamCode, mon);
  EXPECT_EQ(t.Players[1].PlayerNumber, 1);
  EXPECT_EQ(t.Players[1].SeasonYear, 2009);
  EXPECT_EQ(t.Players[1].PositionFlags[1] + t.Players[1].PositionFlags[2] + t.Players[1].PositionFlags[3], 3);
  EXPECT_EQ(t.Players[1].SeasonStats[StatSetReal].TimeOnIce, 30030);
  const std::vector<Byte> file = ReadFileBytes(leagueDir / PlayersFileName);
  ASSERT_EQ(file.size(), 4u * PlayerRecordLength);
  EXPECT_TRUE(std::all_of(file.begin() + PlayerRecordLength, file.begin() + 2 * PlayerRecordLength,
                          [](Byte b) { return b == 0; }));
  EXPECT_EQ(t.Players[3].TeamCode, veg);
  EXPECT_EQ(t.Players[3].PlayerNumber, 3);
  EXPECT_EQ(t.Players[3].PositionFlags[4], 0);  // letters compared as read
  EXPECT_EQ(t.Players[4].TeamCode, 0);
  EXPECT_EQ(t.Players[4].PlayerNumber, 0);
  EXPECT_EQ(t.Players[4].SeasonYear, 2009);
  EXPECT_EQ(t.Teams[mon].RosterPlayers[1], 1);
  EXPECT_EQ(t.Teams[mon].RosterPlayers[2], 0);
  EXPECT_EQ(t.Teams[veg].RosterPlayers[1], 3);
  EXPECT_EQ(t.Teams[veg].RosterPlayers[2], 0);

  // Two teams of one abbreviation: the later one takes the player.
  {
    tools::LeagueTables shared = tools::LoadLeagueTables(leagueDir);
    shared.Teams[veg].Abbrev = "MON";
    tools::SaveTeams(shared);
  }
  tools::ImportCollegePlayers(leagueDir);
  const tools::LeagueTables twice = tools::LoadLeagueTables(leagueDir);
  EXPECT_EQ(twice.Players[1].TeamCode, veg);
  EXPECT_EQ(twice.Teams[veg].RosterPlayers[1], 1);
  EXPECT_EQ(twice.Teams[mon].RosterPlayers[1], 0);

  // A team record that is not in use is looked at too.
  {
    tools::LeagueTables unused = tools::LoadLeagueTables(leagueDir);
    ASSERT_EQ(unused.Teams[200].InUse, 0);
    unused.Teams[200].Abbrev = "OLD";
    tools::SaveTeams(unused);
  }
  WriteText(leagueDir / "QV2009College.csv", header + CollegeLine("old", "Lee Ward", "F", 9));
  tools::ImportCollegePlayers(leagueDir);
  const tools::LeagueTables old = tools::LoadLeagueTables(leagueDir);
  EXPECT_EQ(old.Players[1].TeamCode, 200);
  EXPECT_EQ(old.Teams[200].RosterPlayers[1], 1);

  before = ReadFileBytes(leagueDir / PlayersFileName);
  WriteText(leagueDir / "QV2009College.csv", header + CollegeLine("MON", "Lee Ward", "F", 300));
  EXPECT_THROW(tools::ImportCollegePlayers(leagueDir), tools::CommandStop);
  ExpectUnchanged();
}

// A roster holds 50 players: the 51st of a team is written, of his team,
// on no roster.
TEST_F(SeasonDataCorrections, CollegePlayersPastFiftyAreOnNoRoster) {
  std::string rows = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n";
  for (int k = 1; k <= 51; ++k) rows += CollegeLine("MON", "Lee L" + std::to_string(k), "F", 1);
  WriteText(leagueDir / "QV2009College.csv", rows);
  tools::ImportCollegePlayers(leagueDir);
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  ASSERT_EQ(t.PlayerCount(), 51);
  for (int slot = 1; slot <= 50; ++slot) EXPECT_EQ(t.Teams[mon].RosterPlayers[slot], slot) << slot;
  EXPECT_EQ(t.Players[50].TeamCode, mon);
  EXPECT_EQ(t.Players[51].TeamCode, mon);
  EXPECT_EQ(t.Players[51].PlayerNumber, 51);
  EXPECT_EQ(Trim(t.Players[51].LastName.view()), "L51");
}

TEST_F(SeasonDataCorrections, CollegeImportShowsTheLastThreeNamesFromTheHundredAndFirstRow) {
  std::string rows = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n";
  for (int k = 1; k <= 103; ++k) rows += CollegeLine("MON", k == 102 ? "Bench" : "Lee L" + std::to_string(k), "F", 1);
  WriteText(leagueDir / "QV2009College.csv", rows);
  std::vector<std::string> shown;
  tools::ImportCollegePlayers(leagueDir, [&](const std::string& text) { shown.push_back(text); });
  auto field = [](const std::string& last) { return last + std::string(15 - last.size(), ' '); };
  const std::string gap(20, ' ');
  // Row 101 shows rows 99 to 101; the bench row 102 shows nothing; row 103
  // shows rows 101 to 103, the bench row's empty last name among them.
  EXPECT_EQ(shown, (std::vector<std::string>{field("L99") + gap + field("L100") + gap + field("L101"),
                                             field("L101") + gap + field("") + gap + field("L103")}));
}

// ---- Special statistics

TEST_F(SeasonDataCorrections, SpecialStatsByNameAndGames) {
  WriteText(leagueDir / "QV2010VevudaSkatersAdvanced.csv", "");
  EXPECT_EQ(tools::ImportSpecialStats(leagueDir).Message, "Imported: 0   DataCT: 7");
  ExpectUnchanged();
  // A year given (team 1's as the open league holds it) names the file.
  WriteText(leagueDir / "QV2011VevudaSkatersAdvanced.csv", "Nobody Here,x,1,1,1,1,1,1,1,1\n");
  EXPECT_EQ(tools::ImportSpecialStats(leagueDir, 2011).Message, "Imported: 1   DataCT: 7");

  const int games = Player(ari).SeasonStats[StatSetReal].GamesPlayed;
  WriteText(leagueDir / "QV2010VevudaSkatersAdvanced.csv",
            "Player,Tm,GP,Hits,Blk,Miss,Give,Take,FOW,FOL\n"
            "Ari Tolvan,x," +
                std::to_string(games + 1) +
                ",1,1,1,1,1,1,1\n"
                " ari tolvan ,x," +
                std::to_string(games) +
                ",10,11,12,13,14,15,16.5\n"
                "Ari Tolvan,x," +
                std::to_string(games) + ",9,9,9,9,9,9,9\n");
  EXPECT_EQ(tools::ImportSpecialStats(leagueDir).Message, "Imported: 4   DataCT: 7");
  const StatLine s = Player(ari).SeasonStats[StatSetReal];
  EXPECT_EQ(s.Hits, 10);
  EXPECT_EQ(s.Takeaways, 14);
  EXPECT_EQ(s.FaceoffsLost, 16);  // 16.5 to the even 16

  // Namesakes: each takes the line of his own games; two of the same games
  // both take the first such line.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n : {bo, cal}) {
      t.Players[n].FirstName = "Bo";
      t.Players[n].LastName = "Kessa";
    }
    t.Players[bo].SeasonStats[StatSetReal].GamesPlayed = 60;
    t.Players[cal].SeasonStats[StatSetReal].GamesPlayed = 61;
    tools::SavePlayers(t);
  }
  const std::string lines =
      "Bo Kessa,x,60,44,1,1,1,1,1,1\nBo Kessa,x,61,45,1,1,1,1,1,1\nBo Kessa,x,60,46,1,1,1,1,1,1\n";
  WriteText(leagueDir / "QV2010VevudaSkatersAdvanced.csv", lines);
  tools::ImportSpecialStats(leagueDir);
  EXPECT_EQ(Player(bo).SeasonStats[StatSetReal].Hits, 44);
  EXPECT_EQ(Player(cal).SeasonStats[StatSetReal].Hits, 45);
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[cal].SeasonStats[StatSetReal].GamesPlayed = 60;
    tools::SavePlayers(t);
  }
  tools::ImportSpecialStats(leagueDir);
  EXPECT_EQ(Player(bo).SeasonStats[StatSetReal].Hits, 44);
  EXPECT_EQ(Player(cal).SeasonStats[StatSetReal].Hits, 44);

  // The name is compared whole: first name, a blank, last name, so a first
  // name of two words matches as written, and the same words split the
  // other way match too.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[dov].FirstName = "Jean Luc";
    t.Players[dov].LastName = "Rask";
    t.Players[eli].FirstName = "Jean";
    t.Players[eli].LastName = "Luc Rask";
    for (int n : {dov, eli}) t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 30;
    tools::SavePlayers(t);
  }
  WriteText(leagueDir / "QV2010VevudaSkatersAdvanced.csv", "Jean Luc Rask,x,30,77,1,1,1,1,1,1\n");
  tools::ImportSpecialStats(leagueDir);
  EXPECT_EQ(Player(dov).SeasonStats[StatSetReal].Hits, 77);
  EXPECT_EQ(Player(eli).SeasonStats[StatSetReal].Hits, 77);

  // A first line whose games field is a word has games 0: it goes to a
  // player of no real games and that name, its figures as written (a word
  // among them as 0). "0x1E" is the number 0, not 30.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[dov].SeasonStats[StatSetReal].GamesPlayed = 0;
    t.Players[dov].SeasonStats[StatSetReal].BlockedShots = 5;
    t.Players[eli].SeasonStats[StatSetReal].GamesPlayed = 0;
    tools::SavePlayers(t);
  }
  WriteText(leagueDir / "QV2010VevudaSkatersAdvanced.csv", "Jean Luc Rask,x,GP,21,Blk,3,1,1,1,1\n");
  EXPECT_EQ(tools::ImportSpecialStats(leagueDir).Message, "Imported: 1   DataCT: 7");
  EXPECT_EQ(Player(dov).SeasonStats[StatSetReal].Hits, 21);
  EXPECT_EQ(Player(dov).SeasonStats[StatSetReal].BlockedShots, 0);
  EXPECT_EQ(Player(dov).SeasonStats[StatSetReal].MissedShots, 3);
  EXPECT_EQ(Player(eli).SeasonStats[StatSetReal].Hits, 21);
  WriteText(leagueDir / "QV2010VevudaSkatersAdvanced.csv", "Jean Luc Rask,x,0x1E,88,1,1,1,1,1,1\n");
  tools::ImportSpecialStats(leagueDir);
  EXPECT_EQ(Player(dov).SeasonStats[StatSetReal].Hits, 88);
}

TEST_F(SeasonDataCorrections, NumbersAndRosterTimesLeaveNamesakesAlone) {
  // Two Bo Kessas on MON of the same real games; an Ari Tolvan on MON and
  // one on VEG, told apart by team (and by games where no team is given).
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[cal].FirstName = "Bo";
    t.Players[cal].LastName = "Kessa";
    t.Players[eli].FirstName = "Ari";
    t.Players[eli].LastName = "Tolvan";
    for (int n : {ari, bo, cal}) t.Players[n].SeasonStats[StatSetReal].GamesPlayed = 60;
    t.Players[eli].SeasonStats[StatSetReal].GamesPlayed = 61;
    tools::SavePlayers(t);
  }
  const std::string dots = ",,,,,,,,,,,\n";  // columns 7 to 17
  struct Case {
    const char* name;
    tools::CommandResult (*command)(const fs::path&);
    const char* file;
    std::string text;
    const char* namesakes;
    long (*figure)(const PlayerRecord&);
  };
  const Case cases[] = {
      {"uniform numbers", tools::ImportUniformNumbers, "QV2010Numbers.csv",
       "MON,44,Bo Kessa\nMON,12,Ari Tolvan\nVEG,13,Ari Tolvan\n", "Namesakes: MON Bo Kessa",
       [](const PlayerRecord& p) { return std::atol(p.UniformNumber.str().c_str()); }},
      {"roster time on ice", tools::ImportRosterTimeOnIce, "QV2010Toi.csv",
       "MON,Bo Kessa,RW,44,x,1" + dots + "MON,Ari Tolvan,LW,12,x,1" + dots + "VEG,Ari Tolvan,RW,13,x,1" + dots,
       "Namesakes: MON Bo Kessa",
       [](const PlayerRecord& p) { return static_cast<long>(p.SeasonStats[StatSetReal].TimeOnIce / 60); }},
  };
  for (const Case& c : cases) {
    WriteText(leagueDir / c.file, c.text);
    const long boBefore = c.figure(Player(bo)), calBefore = c.figure(Player(cal));
    const tools::CommandResult r = c.command(leagueDir);
    EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind) << c.name;
    EXPECT_EQ(r.ReportLines, (std::vector<std::string>{"Namesakes Not Changed", "", c.namesakes})) << c.name;
    EXPECT_EQ(c.figure(Player(ari)), 12) << c.name;
    EXPECT_EQ(c.figure(Player(eli)), 13) << c.name;
    EXPECT_EQ(c.figure(Player(bo)), boBefore) << c.name;
    EXPECT_EQ(c.figure(Player(cal)), calBefore) << c.name;
    EXPECT_NE(boBefore, 44) << c.name;
  }
}

// ---- Check-up

TEST(SeasonDataCheckUp, FindingLines) {
  using F = tools::CheckUpFacts;
  auto forward = [](bool lw, bool c, bool rw, double faceoffsPer60, double minutes = 120) {
    F f;
    f.Name = "Ari Tolvan";
    f.LeftWing = lw;
    f.Centre = c;
    f.RightWing = rw;
    f.RealMinutes = minutes;
    f.FaceoffsTaken = faceoffsPer60 * minutes / 60;
    return f;
  };
  F pp1 = forward(true, false, false, 0);
  pp1.PowerPlayUnit1 = true;
  pp1.PowerPlaySeconds = 5969;
  F pp1Enough = pp1;
  pp1Enough.PowerPlaySeconds = 5970;
  F goals = forward(true, false, false, 0);
  goals.PowerPlayGoals = 12;
  goals.PowerPlaySeconds = 45 * 60;
  F threeGoals = goals;
  threeGoals.PowerPlayGoals = 3;
  F pp2 = forward(true, false, false, 0);
  pp2.PowerPlayUnit2 = true;
  pp2.PowerPlaySeconds = 74 * 60;
  F pp2Enough = pp2;
  pp2Enough.PowerPlaySeconds = 75 * 60;
  F pk1 = forward(true, false, false, 0);
  pk1.PenaltyKillUnit1 = true;
  pk1.PenaltyKillSeconds = 99 * 60;
  F pk1Enough = pk1;
  pk1Enough.PenaltyKillSeconds = 100 * 60;
  F fourGoals = forward(true, false, false, 0);
  fourGoals.PowerPlayGoals = 4;
  fourGoals.PowerPlaySeconds = 39 * 60;
  F fourGoalsEnough = fourGoals;
  fourGoalsEnough.PowerPlaySeconds = 40 * 60;
  F pk2 = forward(true, false, false, 0);
  pk2.PenaltyKillUnit2 = true;
  pk2.PenaltyKillSeconds = 74 * 60;
  // A defenceman on both special teams: the faceoff line, then D, E, F.
  F allLines = forward(false, false, false, 30.01);
  allLines.PowerPlayUnit1 = true;
  allLines.PenaltyKillUnit2 = true;
  allLines.PowerPlayGoals = 4;
  allLines.PowerPlaySeconds = 39 * 60;
  allLines.PenaltyKillSeconds = 50 * 60;
  struct Case {
    const char* what;
    F facts;
    std::vector<std::string> lines;
    bool cleared;
  };
  const Case cases[] = {
      {"centre and wing, rate 0.4", forward(false, true, true, 0.4), {}, true},
      {"centre and wing, rate 0.5",
       forward(false, true, true, 0.5),
       {"Ari Tolvan LOW faceoff stats but listed as a CENTER?"},
       false},
      {"centre and wing, rate 2", forward(false, true, true, 2), {}, false},
      {"wing, rate 30", forward(true, false, false, 30), {}, false},
      {"wing, rate 30.01",
       forward(true, false, false, 30.01),
       {"Ari Tolvan HIGH faceoff stats but not a CENTER?"},
       false},
      {"only centre, rate 1.9",
       forward(false, true, false, 1.9),
       {"Ari Tolvan LOW faceoff stats but listed ONLY as a CENTER? Position change?"},
       false},
      {"only centre, 100 minutes",
       forward(false, true, false, 1.9, 100),
       {"Ari Tolvan LOW faceoff stats but listed ONLY as a CENTER? Position change?"},
       false},
      {"only centre, 99.9 minutes", forward(false, true, false, 1.9, 99.9), {}, false},
      {"no minutes", forward(false, true, true, 0, 0), {}, false},
      {"power play 99 minutes", pp1, {"Ari Tolvan Power Play TOI: 99"}, false},
      {"power play 100 minutes", pp1Enough, {}, false},
      {"12 power-play goals", goals, {"Ari Tolvan  12PP Goals but only 45 PP TOI"}, false},
      {"3 power-play goals", threeGoals, {}, false},
      {"penalty kill unit 2", pk2, {"Ari Tolvan Penalty Kill TOI: 74"}, false},
      {"power play unit 2, 74 minutes", pp2, {"Ari Tolvan Power Play TOI: 74"}, false},
      {"power play unit 2, 75 minutes", pp2Enough, {}, false},
      {"penalty kill unit 1, 99 minutes", pk1, {"Ari Tolvan Penalty Kill TOI: 99"}, false},
      {"penalty kill unit 1, 100 minutes", pk1Enough, {}, false},
      {"4 power-play goals, 39 minutes", fourGoals, {"Ari Tolvan  4PP Goals but only 39 PP TOI"}, false},
      {"4 power-play goals, 40 minutes", fourGoalsEnough, {}, false},
      {"every line",
       allLines,
       {"Ari Tolvan HIGH faceoff stats but not a CENTER?", "Ari Tolvan Power Play TOI: 39",
        "Ari Tolvan  4PP Goals but only 39 PP TOI", "Ari Tolvan Penalty Kill TOI: 50"},
       false},
  };
  for (const Case& c : cases) {
    bool cleared = false;
    EXPECT_EQ(tools::CheckUpFindings(c.facts, cleared), c.lines) << c.what;
    EXPECT_EQ(cleared, c.cleared) << c.what;
  }
}

TEST_F(SeasonDataCorrections, CheckUpWalksEveryTeamInUse) {
  // Ari: left wing and centre, no faceoffs in 150 real minutes (rate 0):
  // he loses the centre listing without a line. Bo: right wing, 20 faceoffs
  // in 30 minutes (rate 40): "HIGH faceoff stats but not a CENTER?".
  tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  PlayerRecord& a = t.Players[ari];
  a.PositionFlags[2] = 1;
  a.SeasonStats[1].GamesPlayed = 10;
  a.SeasonStats[1].TimeOnIce = 150 * 60;
  a.SeasonStats[1].FaceoffsWon = a.SeasonStats[1].FaceoffsLost = 0;
  PlayerRecord& b = t.Players[bo];
  b.SeasonStats[1].GamesPlayed = 2;
  b.SeasonStats[1].TimeOnIce = 30 * 60;
  b.SeasonStats[1].FaceoffsWon = 12;
  b.SeasonStats[1].FaceoffsLost = 8;
  tools::SavePlayers(t);
  ASSERT_EQ(t.Teams[mon].LineStrategyMarker, 0);

  const tools::CommandResult r = tools::CheckUpLineups(leagueDir);
  EXPECT_EQ(r.ReportKind, tools::SeasonDataReportKind);
  const std::string montreux = t.Teams[mon].City.str();
  ASSERT_EQ(montreux.size(), 20u);
  // The heading and an empty line; per team in use its findings (the
  // fixture's special-team times give unit lines too) and one empty line,
  // the team at slot 150 too; Ari gets no faceoff line.
  ASSERT_GE(r.ReportLines.size(), 2u);
  EXPECT_EQ(r.ReportLines[0], "Players To Check:");
  EXPECT_EQ(r.ReportLines[1], "");
  EXPECT_EQ(std::count(r.ReportLines.begin(), r.ReportLines.end(), std::string()), 3);
  EXPECT_EQ(std::count(r.ReportLines.begin(), r.ReportLines.end(),
                       montreux + " Bo Kessa HIGH faceoff stats but not a CENTER?"),
            1);
  EXPECT_EQ(std::count_if(r.ReportLines.begin(), r.ReportLines.end(),
                          [](const std::string& line) { return line.find("CENTER") != std::string::npos; }),
            1);
  EXPECT_EQ(r.ReportLines.back(), "");
  const tools::LeagueTables after = tools::LoadLeagueTables(leagueDir);
  EXPECT_EQ(after.Players[ari].PositionFlags[2], 0);
  EXPECT_EQ(after.Players[ari].PositionFlags[1], 1);
  EXPECT_EQ(after.Players[bo].PositionFlags[2], 0);
  // Every team in use was saved through the loader (its line strategy is
  // stored); a team number not in use was not.
  EXPECT_EQ(after.Teams[mon].LineStrategyMarker, TeamMarker::LineStrategyMarker);
  EXPECT_EQ(after.Teams[veg].LineStrategyMarker, TeamMarker::LineStrategyMarker);
  EXPECT_EQ(after.Teams[2].LineStrategyMarker, 0);
  EXPECT_EQ(Program().CurrentTeam, veg);
  EXPECT_EQ(Program().SideSlot, 1);
}

TEST_F(SeasonDataCorrections, ProjectionScheduleImport) {
  // Teams at the last number looked up (80) and the first past it (81),
  // in the file and in memory.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (const auto& [n, city] : {std::pair{80, "New York R"}, std::pair{81, "Eightyone"}, std::pair{78, "New York I"},
                                  std::pair{79, "St. Louis"}}) {
      TeamRecord team = t.Teams[mon];
      team.City = city;
      team.Abbrev = n == 80 ? "NYR" : n == 81 ? "EGO" : n == 78 ? "NYI" : "STL";
      t.Teams[n] = team;
      Teams().LeagueTeams[n] = team;
    }
    tools::SaveTeams(t);
  }
  const fs::path sked = leagueDir / SafeScheduleFileName(Rules().ScheduleFileName.str());
  WriteText(leagueDir / "QV2011Schedule.csv",
            "NY Rangers,Montreux,10/05/11\nMontreux,new york r,12/31/11\nNY Islanders,St Louis,11/02/11\n");
  EXPECT_EQ(tools::ImportProjectionSchedule(leagueDir).Message, "3");
  EXPECT_EQ(Program().SeasonYear, 2011);  // the league's season is 2010
  {
    // The games as written (a load stamps the league's year again).
    RecordFile written(sked, GameRecordLength);
    for (int g = 1; g <= 3; ++g) {
      GameRecord r;
      written.Get(g, r);
      EXPECT_EQ(r.Year, 2011) << g;
    }
  }
  LoadSchedule(Rules().ScheduleFileName.str());
  const ScheduleState& s = ScheduleTables();
  ASSERT_EQ(s.ScheduleCount, 3);
  EXPECT_EQ(s.Schedule[3].Team[1], 78);  // "NY Islanders" looked up as "New York I"
  EXPECT_EQ(s.Schedule[3].Team[2], 79);  // "St Louis" as "St. Louis"
  EXPECT_EQ(s.Schedule[1].Team[1], 80);
  EXPECT_EQ(s.Schedule[1].Team[2], mon);
  EXPECT_EQ(s.Schedule[1].Month, 10);
  EXPECT_EQ(s.Schedule[1].Day, 5);
  EXPECT_EQ(s.Schedule[1].Status, "U");
  EXPECT_EQ(s.Schedule[1].SideControl[1], "C");
  EXPECT_EQ(s.Schedule[1].SideControl[2], "C");
  EXPECT_EQ(s.Schedule[2].Team[2], 80);
  EXPECT_EQ(s.Schedule[2].Month, 12);  // the last month and day taken
  EXPECT_EQ(s.Schedule[2].Day, 31);

  const std::vector<Byte> skedBefore = ReadFileBytes(sked);
  struct Case {
    const char* rows;
    const char* message;
  };
  for (Case c :
       {Case{"Montreux,Vegara,1/5/11\n", "Month Day:"}, Case{"Montreux,Atlantis,10/05/11\n", "Not Found:Atlantis"},
        Case{"Eightyone,Montreux,10/05/11\n", "Not Found:Eightyone"},  // one past 80
        Case{"Montreux,Vegara,10/05/11\n", "Not Found:Vegara"},        // team 150
        Case{"Montreux,Vegara,xx/05/11\n", "Month Missing:"},
        // Past the calendar: refused as missing.
        Case{"Montreux,New York R,13/05/11\n", "Month Missing:"}, Case{"Montreux,New York R,10/32/11\n", "Month Day:"}}) {
    WriteText(leagueDir / "QV2011Schedule.csv", c.rows);
    try {
      tools::ImportProjectionSchedule(leagueDir);
      ADD_FAILURE() << "no stop for " << c.message;
    } catch (const tools::CommandStop& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(ReadFileBytes(sked), skedBefore);
  }

  // The schedule holds 10000 games; a file of one more stops before
  // anything is written.
  std::string full;
  for (int g = 1; g <= MaxGames; ++g) full += "Montreux,New York R,10/05/11\n";
  WriteText(leagueDir / "QV2011Schedule.csv", full);
  EXPECT_EQ(tools::ImportProjectionSchedule(leagueDir).Message, "10000");
  const std::vector<Byte> fullSked = ReadFileBytes(sked);
  WriteText(leagueDir / "QV2011Schedule.csv", full + "Montreux,New York R,10/05/11\n");
  EXPECT_THROW(tools::ImportProjectionSchedule(leagueDir), tools::CommandStop);
  EXPECT_EQ(ReadFileBytes(sked), fullSked);
  LoadSchedule(Rules().ScheduleFileName.str());
  EXPECT_EQ(ScheduleTables().ScheduleCount, MaxGames);
}

TEST_F(SeasonDataCorrections, ExtraStatsForRosteredSkaters) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n : {ari, bo}) {
      StatLine& s = t.Players[n].SeasonStats[StatSetReal];
      s.GamesPlayed = 50;
      s.TimeOnIce = 50 * 15 * 60;  // 750 minutes
      s.Hits = 5;
    }
    t.Players[dov].SeasonStats[StatSetReal].GamesPlayed = 0;
    // A team above 200 is not walked: its skater is neither matched nor
    // printed.
    TeamRecord& top = t.Teams[201];
    top.InUse = 1;
    top.City = "Topton";
    top.Abbrev = "TOP";
    top.RosterPlayers[1] = static_cast<Integer>(fay);
    t.Players[fay].TeamCode = 201;
    StatLine& f = t.Players[fay].SeasonStats[StatSetReal];
    f.GamesPlayed = 50;
    f.TimeOnIce = 50 * 15 * 60;
    tools::SavePlayers(t);
    tools::SaveTeams(t);
  }
  // The file is read from the program folder.
  WriteText(leagueDir / tools::ExtraStatsFileName, "Team,First,Last,PK,PP,Sh,H,B,M,G,T,FW,FL,PSA,PSG\n");
  WriteText(programDir / tools::ExtraStatsFileName,
            "Team,First,Last,PK,PP,Sh,H,B,M,G,T,FW,FL,PSA,PSG\n"
            "MON,Arnold,Tolvan,10,12.5,1000,0,3,4,5,6,7,8,1,0\n"
            "MON,Bo,Kessa,10,12,2000,9,9,9,9,9,9,9,0,0\n"   // 40 shifts a game: no match
            "MON,Bo,Kessa,375,375,100,9,9,9,9,9,9,9,0,0\n"  // special-team minutes reach his 750
            "VEG,Dov,Rask,1,1,1,1,1,1,1,1,1,1,0,0\n"
            "TOP,Fay,Lund,1,1,1,1,1,1,1,1,1,1,0,0\n");
  const tools::CommandResult r = tools::ImportExtraStats(leagueDir);
  EXPECT_EQ(r.Message, "Players: 5   Matches: 1   Match Not Found: 4");
  // The skaters without a row go to the printer, after its heading and an
  // empty line; no report is made.
  EXPECT_TRUE(r.ReportLines.empty());
  EXPECT_EQ(r.PrintedLines, (std::vector<std::string>{"Missing Imports:QV1998SkatersB.csv", "", "MON Bo Kessa",
                                                      "MON Cal Marrow", "VEG Dov Rask", "VEG Eli Norn"}));
  EXPECT_EQ(Player(fay).SeasonStats[StatSetReal].Shifts, 0);
  const StatLine s = Player(ari).SeasonStats[StatSetReal];
  EXPECT_EQ(s.PowerPlayTimeOnIce, 750);  // 12.5 minutes
  EXPECT_EQ(s.ShortHandedTimeOnIce, 600);
  EXPECT_EQ(s.Shifts, 1000);
  EXPECT_EQ(s.Hits, 5);  // a 0 leaves the figure
  EXPECT_EQ(s.PenaltyShotAttempts, 1);
  // Every team in use up to 200 went through the loader and was saved,
  // matched or not; team 201 was not; the loader's inputs stay at the last.
  const tools::LeagueTables after = tools::LoadLeagueTables(leagueDir);
  EXPECT_EQ(after.Teams[mon].LineStrategyMarker, TeamMarker::LineStrategyMarker);
  EXPECT_EQ(after.Teams[veg].LineStrategyMarker, TeamMarker::LineStrategyMarker);
  EXPECT_EQ(after.Teams[201].LineStrategyMarker, 0);
  EXPECT_EQ(Program().CurrentTeam, veg);
  EXPECT_EQ(Program().GameTeam[1], veg);
  EXPECT_EQ(Program().SideSlot, 1);

  // The same team numbered 200, the last walked: its skater takes his row.
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Teams[200] = t.Teams[201];
    t.Teams[201] = TeamRecord{};
    t.Players[fay].TeamCode = 200;
    tools::SavePlayers(t);
    tools::SaveTeams(t);
  }
  LoadTeams();
  EXPECT_EQ(tools::ImportExtraStats(leagueDir).Message, "Players: 5   Matches: 2   Match Not Found: 4");
  EXPECT_EQ(Player(fay).SeasonStats[StatSetReal].Shifts, 1);
}

TEST_F(SeasonDataCorrections, SeasonFileReplacesThePlayers) {
  auto row = [](const std::string& first, const std::string& last, const std::string& team, const std::string& toi) {
    std::string r = first + "," + last + "," + team + ",6,190,1,0,0,0,0,70,12";
    for (int item = 13; item <= 40; ++item) r += "," + std::string(item == 16 ? toi : "1");
    return r + "\n";
  };
  std::string empty(39, ',');
  // Teams 2 and 3 are not in use: their abbreviation is matched all the
  // same, trimmed and in capitals, and the higher number of the two wins.
  Teams().LeagueTeams[2].Abbrev = "TR ";
  Teams().LeagueTeams[3].Abbrev = "TR ";
  SaveTeams();
  // The file is read from the program folder.
  WriteText(leagueDir / tools::SeasonFileName, row("Zed", "Wrong", "MON", "1"));
  WriteText(programDir / tools::SeasonFileName, "First,Last" + std::string(38, ',') + "\n" +
                                                    row("Ivo", "Lent", "mon", "1234") + empty + "\n" +
                                                    row("Jon", "Brae", "XYZ", "10") + row("Kai", "Wren", "tr", "10"));
  league::Program().CurrentTeam = veg;
  const tools::CommandResult r = tools::ImportSeasonFile(leagueDir);
  EXPECT_EQ(r.Message, " 3 Zareze Guys!");
  // The last player's team is the current team.
  EXPECT_EQ(league::Program().CurrentTeam, 3);
  EXPECT_EQ(r.ReportLines, (std::vector<std::string>{"Missing Teams", "", "Missing Team: XYZ - Jon Brae"}));
  const tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
  ASSERT_EQ(t.PlayerCount(), 3);
  EXPECT_EQ(t.Players[1].TeamCode, mon);
  EXPECT_EQ(t.Players[3].TeamCode, 3);
  EXPECT_EQ(t.Teams[3].RosterPlayers[1], 3);
  EXPECT_EQ(t.Teams[2].RosterPlayers[1], 0);
  EXPECT_EQ(t.Players[1].InactiveFlag, 0);
  EXPECT_EQ(t.Players[1].SeasonStats[StatSetReal].TimeOnIce, 74040);  // 1234 minutes
  EXPECT_EQ(Trim(t.Players[1].ShortName.view()), "Lent");
  EXPECT_EQ(t.Teams[mon].RosterPlayers[1], 1);
  EXPECT_EQ(t.Teams[mon].RosterPlayers[2], 0);
  EXPECT_EQ(t.Teams[veg].RosterPlayers[1], 0);

  // The abbreviation is compared as read, in capitals: a quoted one with a
  // blank in it matches no team; the same letters unquoted do.
  WriteText(programDir / tools::SeasonFileName, row("Ivo", "Lent", "\" mon\"", "1") + row("Kai", "Wren", " mon ", "1"));
  EXPECT_EQ(tools::ImportSeasonFile(leagueDir).Message, " 2 Zareze Guys!");
  EXPECT_EQ(tools::LoadLeagueTables(leagueDir).Players[1].TeamCode, 0);
  EXPECT_EQ(tools::LoadLeagueTables(leagueDir).Players[2].TeamCode, mon);

  before = ReadFileBytes(leagueDir / PlayersFileName);
  WriteText(programDir / tools::SeasonFileName, row("Ivo", "Lent", "MON", "1234") + row("Jon", "Brae", "MON", "x"));
  EXPECT_THROW(tools::ImportSeasonFile(leagueDir), tools::CommandStop);
  ExpectUnchanged();
}

// ---- A bad row leaves the league as it was

TEST_F(SeasonDataCorrections, EachImportWithOneBadRowLeavesTheWholeLeagueFolderAsItWas) {
  // Good rows first, so a command that wrote as it read would show it.
  const std::string tenFields = ",,,,,,,,,,,\n";
  const std::string mid = ",x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,";
  std::string goalieHeader;
  for (int i = 1; i <= 26; ++i) goalieHeader += i > 1 ? ",H" : "H";
  goalieHeader += "\n";
  auto ageGoalie = [](const std::string& row) { return row + std::string(23, ',') + "\n"; };
  const std::string collegeHeader = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21\n";
  auto seasonRow = [](const std::string& first, const std::string& toi) {
    std::string r = first + ",Lent,MON,6,190,1,0,0,0,0,70,12";
    for (int item = 13; item <= 40; ++item) r += "," + std::string(item == 16 ? toi : "1");
    return r + "\n";
  };
  using Files = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    tools::CommandResult (*command)(const fs::path&);
    Files files;
    enum { League, Program, Schedules } folder = League;
  };
  const Case cases[] = {
      {"skater correction",
       tools::CorrectSkaters,
       {{"QV2010Skaters.txt", SkaterHeader() + SkaterLine("Ari Tolvan", "MON", "LW", 1, 1, 1, 1, 1, "1", 0, 0) +
                                  SkaterLine("Bo Kessa", "MON", "RW", 1, 1, 1, 1, 1, "1", 0, 0, 300)}}},
      {"goalie correction",
       tools::CorrectGoalies,
       {{"QV2010Goalies.txt", goalieHeader + GoalieLine("Gus Farr", "VEG", "x", 45)}}},
      {"roster time on ice",
       tools::ImportRosterTimeOnIce,
       {{"QV2010Toi.csv", "MON,Ari Tolvan,LW,100,x,10" + tenFields + "MON,Bo Kessa,RW,lots,x,1" + tenFields}}},
      {"time on ice", tools::ImportTimeOnIce, {{"QV2010toi.csv", "A Tolvan,x,1,1,1,100,x\nB Kessa,x,1,lots,1,1,x\n"}}},
      {"time on ice correction",
       tools::CorrectTimeOnIce,
       {{"QV2010Skaters.csv", "MON,Ari Tolvan" + mid + "17:45,x\nMON,Bo Kessa" + mid + "99999999999,x\n"}}},
      {"uniform numbers", tools::ImportUniformNumbers, {{"QV2010Numbers.csv", "MON,12,Ari Tolvan\nMON,13\n"}}},
      {"outside exports",
       [](const fs::path& folder) { return tools::ImportOutsideExports(folder); },
       {{"QV2010Skaters.csv",
         OutsideSkater("MON", "Ivo Lent", "C", "6-02", 1) + OutsideSkater("MON", "Jon Brae", "C", "6-02", 300)},
        {"QV2010Goalies.csv", ""}}},
      {"ages",
       tools::ImportAges,
       {{"QV2010Skaters.txt", SkaterHeader() + SkaterLine("Ari Tolvan", "MON", "LW", 1, 1, 1, 1, 1, "1", 0, 0, 31)},
        {"QV2010Goalies.txt", goalieHeader + ageGoalie("1,Gus Farr,34,VEG") + ageGoalie("1,Eli Norn,old,VEG")}}},
      {"fights", tools::ImportFights, {{"QV2010Fights.csv", "Team,Player,F\nMTL,Ari Tolvan,5\nVEG,Dov Rask,300\n"}}},
      {"penalties",
       tools::ImportPenalties,
       {{"QV2010Penalties.csv",
         "Player,Tm,Minor,Major,Misc,GM,Match\nAri Tolvan,MTL,1,0,0,0,0\n"
         "Bo Kessa,MTL,x,0,0,0,0\n"}}},
      {"schedule",
       tools::ImportSchedule,
       {{"2010 Schedule.txt", "1,Oct 9,x,Montreux,x,Vegara,x,x,x\n2,Oct 10,x,Vegara,x,Atlantis,x,x,x\n"}},
       Case::Schedules},
      {"projection schedule",
       tools::ImportProjectionSchedule,
       {{"QV2011Schedule.csv", "Montreux,Vegara,10/05/11\nMontreux,Vegara,xx/05/11\n"}}},
      {"college players",
       [](const fs::path& folder) { return tools::ImportCollegePlayers(folder); },
       {{"QV2009College.csv",
         collegeHeader + CollegeLine("MON", "Lee Ward", "F", 9) + CollegeLine("MON", "Max Orr", "F", 300)}}},
      {"special statistics",
       [](const fs::path& folder) { return tools::ImportSpecialStats(folder); },
       {{"QV2010VevudaSkatersAdvanced.csv",
         "Player,Tm,GP,Hits,Blk,Miss,Give,Take,FOW,FOL\n"
         "Ari Tolvan,x,1,1,1,1,1,1,1,1\nBo Kessa,x,1,x,1,1,1,1,1,1\n"}}},
      {"extra statistics",
       tools::ImportExtraStats,
       {{tools::ExtraStatsFileName,
         "Team,First,Last,PK,PP,Sh,H,B,M,G,T,FW,FL,PSA,PSG\n"
         "MON,Ari,Tolvan,10,12,100,0,3,4,5,6,7,8,1,0\n"
         "MON,Bo,Kessa,10,lots,100,9,9,9,9,9,9,9,0,0\n"}},
       Case::Program},
      {"season file",
       tools::ImportSeasonFile,
       {{tools::SeasonFileName, seasonRow("Ivo", "1234") + seasonRow("Jon", "x")}},
       Case::Program},
  };
  fs::create_directories(tools::ScheduleSourceFolder());
  for (const Case& c : cases) {
    const fs::path folder = c.folder == Case::Program     ? programDir
                            : c.folder == Case::Schedules ? tools::ScheduleSourceFolder()
                                                          : leagueDir;
    for (const auto& [file, text] : c.files) WriteText(folder / file, text);
    const auto folderBefore = testing_support::FolderBytes(leagueDir);
    EXPECT_THROW(c.command(leagueDir), tools::CommandStop) << c.name;
    EXPECT_TRUE(testing_support::FolderBytes(leagueDir) == folderBefore) << c.name;
  }
}

}  // namespace

// The exports whose one column holds the whole name (Toi.csv, Skaters.csv,
// Numbers.csv, Height.csv) compare it whole with the player's trimmed first
// name, a blank and his trimmed last name: a first name of two words
// matches, a column with an identifier after a backslash or a doubled blank
// does not.
TEST_F(SeasonDataCorrections, WholeNameColumnsMatchFirstBlankLast) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[ari].FirstName = "Ari Jo";
    t.Players[ari].LastName = "Tolvan";
    t.Players[ari].Weight = 150;
    t.Players[ari].UniformNumber = "";
    t.Players[ari].SeasonStats[StatSetReal].TimeOnIce = 0;
    tools::SavePlayers(t);
  }
  const std::string dots = ",,,,,,,,,,,\n";                     // Toi.csv columns 7 to 17
  const std::string mid = ",x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,";  // Skaters.csv columns 3 to 18
  struct Case {
    const char* column;
    bool matches;
  };
  for (const Case c : {Case{"Ari Jo Tolvan", true}, Case{"Ari Jo Tolvan\\tolvaar01", false},
                       Case{"Ari  Jo Tolvan", false}, Case{"Ari Jo", false}}) {
    const std::string name = c.column;
    WriteText(leagueDir / "QV2010Toi.csv", "MON," + name + ",LW,30,x,3" + dots);
    tools::ImportRosterTimeOnIce(leagueDir);
    EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].TimeOnIce == 30 * 60, c.matches) << "Toi " << name;
    EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].ShortHandedTimeOnIce == 3 * 60, c.matches) << "Toi " << name;

    WriteText(leagueDir / "QV2010Skaters.csv", "MON," + name + mid + "41,x\n");
    tools::CorrectTimeOnIce(leagueDir);
    EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].TimeOnIce == 41 * 60, c.matches) << "Skaters " << name;

    WriteText(leagueDir / "QV2010Fights.csv", "Team,Player,F\nMON," + name + ",7\n");
    tools::ImportFights(leagueDir);
    EXPECT_EQ(Player(ari).Fights[StatSetReal] == 7, c.matches) << "Fights " << name;

    WriteText(leagueDir / "QV2010Numbers.csv", "MON,19," + name + "\n");
    tools::ImportUniformNumbers(leagueDir);
    EXPECT_EQ(Trim(Player(ari).UniformNumber.view()) == "19", c.matches) << "Numbers " << name;

    WriteText(leagueDir / "QV2010Height.csv", "Team,Player,Ht,Wt\nMON," + name + ",6-3,211\n");
    tools::ImportHeightsAndWeights(leagueDir);
    EXPECT_EQ(Player(ari).Weight == 211, c.matches) << "Height " << name;

    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);  // back to the start for the next column
    t.Players[ari].Weight = 150;
    t.Players[ari].UniformNumber = "";
    t.Players[ari].SeasonStats[StatSetReal].TimeOnIce = 0;
    t.Players[ari].SeasonStats[StatSetReal].ShortHandedTimeOnIce = 0;
    tools::SavePlayers(t);
  }
}

// Two skaters of one name on one team both take the first row that passes,
// and the report holds "Bad Names", an empty line and "WRQ NAME" lines only.
TEST_F(SeasonDataCorrections, SkaterNamesakesOfOneTeamTakeTheSameRowAndTheReportKeepsItsLines) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    t.Players[cal].FirstName = "Bo";
    t.Players[cal].LastName = "Kessa";
    t.Players[cal].TeamCode = t.Players[bo].TeamCode;
    t.Players[cal].PositionFlags[5] = 0;
    tools::SavePlayers(t);
  }
  WriteText(leagueDir / "QV2010Skaters.txt",
            SkaterHeader() + SkaterLine("Bo Kessa", "MON", "RW", 60, 9, 4, 2, 80, "700", 0, 0));
  const tools::CommandResult r = tools::CorrectSkaters(leagueDir);
  EXPECT_EQ(Player(bo).SeasonStats[StatSetReal].Goals, 9);
  EXPECT_EQ(Player(cal).SeasonStats[StatSetReal].Goals, 9);
  ASSERT_GE(r.ReportLines.size(), 2u);
  EXPECT_EQ(r.ReportLines[0], "Bad Names");
  EXPECT_EQ(r.ReportLines[1], "");
  for (std::size_t i = 2; i < r.ReportLines.size(); ++i) EXPECT_TRUE(r.ReportLines[i].starts_with("WRQ NAME ")) << i;
}

// The roster time-on-ice import loads every team in use with the team loader
// and saves it: what the loader repairs on loading (a penalty-shot rating
// above 10, a load count above 99) is saved with the times; a free agent is
// on no roster and keeps his record as it was.
TEST_F(SeasonDataCorrections, RosterTimeOnIceSavesWhatTheTeamLoaderChanges) {
  {
    tools::LeagueTables t = tools::LoadLeagueTables(leagueDir);
    for (int n : {ari, fay}) {
      t.Players[n].PenaltyShotRating = 50;
      t.Players[n].LoadCount = 120;
    }
    tools::SavePlayers(t);
  }
  const std::string dots = ",,,,,,,,,,,\n";
  WriteText(leagueDir / "QV2010Toi.csv", "MON,Ari Tolvan,LW,30,x,3" + dots);
  EXPECT_EQ(tools::ImportRosterTimeOnIce(leagueDir).Message, "Import Complete,  1 Players!");
  EXPECT_EQ(Player(ari).SeasonStats[StatSetReal].TimeOnIce, 30 * 60);
  EXPECT_EQ(Player(ari).PenaltyShotRating, 10);
  EXPECT_EQ(Player(ari).LoadCount, 0);
  EXPECT_EQ(Player(fay).PenaltyShotRating, 50);
  EXPECT_EQ(Player(fay).LoadCount, 120);
}
