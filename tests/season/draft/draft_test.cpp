#include "season/draft/draft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "season/season_fixture.h"
#include "season/team_lists.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace league;
using namespace season;

namespace {

PlayerRecord Skater(int year, int defense, int hitting, bool defenceman) {
  PlayerRecord p;
  p.SeasonYear = static_cast<Integer>(year);
  p.DefenseRating = static_cast<Byte>(defense);
  p.HittingRating = static_cast<Byte>(hitting);
  p.PositionFlags[defenceman ? 4 : 2] = 1;
  return p;
}

TEST(DraftHittingTest, ConversionTable) {
  struct Case {
    int year, defense, hitting;
    bool defenceman;
    int expected;
  };
  const Case cases[] = {
      {1975, 50, 10, false, 9},  // capped to D + 4, re-expressed, +1 for a 10
      {1975, 75, 8, false, 5},  {1975, 75, 8, true, 6}, {1975, 60, 13, false, 8},
      {1976, 50, 10, false, 10},  // an unlisted season keeps its rating
      {2008, 0, 14, false, 10},   // no Defense: only the cap
      // Past the bounds of 4 points either side of D: 4.5 above, 4.5 and 7 below.
      {1975, 45, 9, false, 8},   // 8.5 -> 8, then 8 - 4.5 + 4.5
      {1975, 75, 3, true, 2},    // 3.5 -> 4, then 4 - 7.5 + 5 = 1.5 -> 2
      {1975, 75, 3, false, 1},   // 4 - 7.5 + 4.5
      {1975, 90, 2, true, 1},    // 5, then 5 - 9 + 5
      {1975, 50, 9, false, 8},   // exactly 4 above: kept, 9 - 5 + 4.5 = 8.5 -> 8
  };
  for (const Case& c : cases) {
    PlayerRecord p = Skater(c.year, c.defense, c.hitting, c.defenceman);
    ConvertHittingRating(p);
    EXPECT_EQ(p.HittingRating, c.expected) << c.year << " D" << c.defense << " H" << c.hitting;
    EXPECT_EQ(p.HittingRescaleMarker, 99);
    ConvertHittingRating(p);
    EXPECT_EQ(p.HittingRating, c.expected) << "a second call changes nothing";
  }
}

TEST(DraftEligibilityTest, TextsAndRangeRepairs) {
  EXPECT_EQ(EligibilityNumber("12.5"), 12);
  EXPECT_EQ(EligibilityNumber("13.5"), 14);
  EXPECT_EQ(EligibilityNumber("abc"), 0);
  EXPECT_EQ(EligibilityNumber(" 7 years"), 7);
  EXPECT_EQ(EligibilityNumber("99999"), 32767);
  EXPECT_EQ(EligibilityNumber("0x10"), 0);  // the leading number is the 0
  EXPECT_EQ(EligibilityNumber("-4.5"), -4);
  EXPECT_EQ(EligibilityNumber("1e2"), 100);
  struct Case {
    Integer min, max, wantMin, wantMax;
  };
  for (Case c : {Case{10, 5, 0, 5}, Case{5, -3, 0, 0}, Case{-2, 8, 0, 8}, Case{3, 9, 3, 9},
                 // at the bounds: a maximum equal to the minimum and a zero are kept
                 Case{7, 7, 7, 7}, Case{7, 6, 0, 6}, Case{0, 0, 0, 0}, Case{0, -1, 0, 0}}) {
    Integer min = c.min, max = c.max;
    RepairEligibilityRange(min, max);
    EXPECT_EQ(min, c.wantMin) << c.min << ".." << c.max;
    EXPECT_EQ(max, c.wantMax) << c.min << ".." << c.max;
  }
  RulesRecord r;
  r.DraftAgeMax = 99, r.DraftYearMax = 9999, r.DraftGamesMax = 999, r.DraftMinutesMax = 24;
  PlayerRecord p;
  p.Age = 20, p.SeasonYear = 2000;
  p.SeasonStats[1].TimeOnIce = 1440;  // 24 minutes: on the bound
  EXPECT_TRUE(IsEligible(r, p));
  p.SeasonStats[1].TimeOnIce = 1500;  // 25 minutes
  EXPECT_FALSE(IsEligible(r, p));

  // Every bound is inclusive, and one past it is out.
  RulesRecord limits;
  limits.DraftAgeMin = 20, limits.DraftAgeMax = 30, limits.DraftYearMin = 1990, limits.DraftYearMax = 2000;
  limits.DraftGamesMin = 10, limits.DraftGamesMax = 60, limits.DraftMinutesMin = 100, limits.DraftMinutesMax = 900;
  struct Row {
    int age, year, games, minutes;
    bool eligible;
  };
  for (Row row : {Row{20, 1990, 10, 100, true}, Row{30, 2000, 60, 900, true}, Row{19, 1995, 30, 500, false},
                  Row{31, 1995, 30, 500, false}, Row{25, 1989, 30, 500, false}, Row{25, 2001, 30, 500, false},
                  Row{25, 1995, 9, 500, false}, Row{25, 1995, 61, 500, false}, Row{25, 1995, 30, 99, false},
                  Row{25, 1995, 30, 901, false}}) {
    PlayerRecord q;
    q.Age = static_cast<Byte>(row.age);
    q.SeasonYear = static_cast<Integer>(row.year);
    q.SeasonStats[1].GamesPlayed = static_cast<Byte>(row.games);
    q.SeasonStats[1].TimeOnIce = row.minutes * 60;
    EXPECT_EQ(IsEligible(limits, q), row.eligible) << row.age << " " << row.year << " " << row.games << " " << row.minutes;
  }
  PlayerRecord q;
  q.Age = 25, q.SeasonYear = 1995, q.SeasonStats[1].GamesPlayed = 30;
  q.SeasonStats[1].TimeOnIce = 100 * 60 - 1;  // 99.98 minutes: not rounded up to the minimum
  EXPECT_FALSE(IsEligible(limits, q));
}

class DraftTest : public season_test::DemoLeagueTest {
 protected:
  void Customise(tools::LeagueOptions& o) override {
    o.Teams = 6;
    o.Divisions = 1;
    o.PlayersPerTeam = 20;
    o.FreeAgents = 14;
  }
  void SetUp() override {
    DemoLeagueTest::SetUp();
    ResetDrafts();
    RulesRecord& r = Rules();
    r.DraftAgeMin = 0, r.DraftAgeMax = 99, r.DraftYearMin = 0, r.DraftYearMax = 9999;
    r.DraftGamesMin = 0, r.DraftGamesMax = 999, r.DraftMinutesMin = 0, r.DraftMinutesMax = 9999;
    for (int year : {2008, 2009, 2018}) {
      EraRecord& e = EraTable().Era[year];
      e.GamesPro = 82, e.GoalsPerGamePro = 2.9, e.AssistsPerGoalPro = 1.7;
    }
    SeedRandom(7);
  }
  static DraftLogRecord& Settings() { return Drafts().DraftSettings[1]; }
  static DraftRegisterRecord& Reg() { return Drafts().DraftGrid[1]; }
  static std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static TeamRecord StoredTeam(int t) {
    RecordFile f(LeagueFile(TeamsFileName), TeamRecordLength);
    return f.Get<TeamRecord>(t);
  }
  int FirstFreeAgent(const DraftPool& pool) {
    for (int i = 1; i <= pool.PlayerCount(); ++i)
      if (pool.Entries[static_cast<std::size_t>(i)].TeamCode == PlayerTeamCode::FreeAgent) return i;
    return 0;
  }
};

TEST_F(DraftTest, TeamListsSwapOnlyOnAGreaterName) {
  // Teams 1, 2 and 3 named B, B and A: the exchange sort lists A (3), B (2), B (1).
  for (int t = 1; t <= MaxTeams; ++t) Teams().LeagueTeams[t].InUse = 0;
  const char* names[] = {"", "B", "B", "A"};
  for (int t = 1; t <= 3; ++t) {
    Teams().LeagueTeams[t].InUse = 1;
    Teams().LeagueTeams[t].City = names[t];
  }
  EXPECT_EQ(SortedTeamsByName(), (std::vector<int>{3, 2, 1}));
  Teams().LeagueTeams[2].City = "C";  // B, C, A
  EXPECT_EQ(SortedTeamsByName(), (std::vector<int>{3, 1, 2}));
  Teams().LeagueTeams[2].InUse = 2;  // only an in-use flag of 1 lists a team
  EXPECT_EQ(SortedTeamsByName(), (std::vector<int>{3, 1}));
}

TEST_F(DraftTest, SalaryProbesAndTheYearRepairsReachThePlayersFile) {
  ASSERT_GT(EraRow(2018).GamesPro, 0);
  PlayerRecord p;
  p.SeasonYear = 2018;
  p.DefenseRating = 50;
  p.PositionFlags[2] = 1;
  EXPECT_EQ(SetAgentSalary(p), 250);  // 45 -> 4 -> 24 -> 35 -> the floor
  // 82 games a team: 41 games give 45 x 0.56 = 25, 45, 231 and the floor of
  // 400; 40 games give 24, 44, 216 and the floor of 350.
  ASSERT_EQ(EraRow(2018).GamesPro, 82);
  p.SeasonStats[1].GamesPlayed = 41;
  EXPECT_EQ(SetAgentSalary(p), 400);
  p.SeasonStats[1].GamesPlayed = 40;
  EXPECT_EQ(SetAgentSalary(p), 350);
  // A goalie by 1.4 x his rating alone (80: 112), his share with f = 0.8:
  // 50 / 65.6 gives 85, 105, then (105 / 160)^2 x 65 x 105 = 2939.3.
  PlayerRecord g;
  g.SeasonYear = 2018;
  g.GoalieRating = 80;
  g.DefenseRating = 90;
  g.PositionFlags[5] = 1;
  g.SeasonStats[1].GamesPlayed = 50;
  g.SeasonStats[1].Goals = 3;
  EXPECT_EQ(SetAgentSalary(g), 2939);
  p.SeasonYear = 1895;
  SetAgentSalary(p);
  EXPECT_EQ(p.SeasonYear, 2008);
  // A year without era games becomes 2009 when the share is measured.
  const Integer games2018 = EraTable().Era[2018].GamesPro;
  EraTable().Era[2018].GamesPro = 0;
  p.SeasonYear = 2018;
  EXPECT_TRUE(std::isfinite(SetAgentSalary(p)));
  EXPECT_EQ(p.SeasonYear, 2009);
  // Until then the year's own goals per game weigh the scoring: 74 goals in
  // 74 games of 60 minutes at 1.35 goals a game give 37 x 2.7 / 1.35 = 74,
  // the share of 2009 (82 games) is held at 1: 94 and 2108.
  ASSERT_EQ(EraRow(2009).GamesPro, 82);
  const double gpg2018 = EraTable().Era[2018].GoalsPerGamePro;
  EraTable().Era[2018].GoalsPerGamePro = 1.35;
  PlayerRecord scorer;
  scorer.SeasonYear = 2018;
  scorer.PositionFlags[2] = 1;
  scorer.SeasonStats[1].GamesPlayed = 74;
  scorer.SeasonStats[1].Goals = 74;
  scorer.SeasonStats[1].TimeOnIce = 74 * 60 * 60;
  EXPECT_EQ(SetAgentSalary(scorer), 2108);
  EXPECT_EQ(scorer.SeasonYear, 2009);
  EraTable().Era[2018].GoalsPerGamePro = gpg2018;

  EraTable().Era[2018].GamesPro = games2018;

  // Scoring and ice time come from the current statistics set: a replay
  // block of 1 game with 900 minutes and a goal is held at 60 minutes, a goal
  // rate of 1 / 60.1 x 60, S = 37, 57 and (57 / 160)^2 x 65 x 57 = 470; the
  // share (74 real games of 82 x 0.9) is held at 1.
  const EraRecord era2018 = EraTable().Era[2018];
  EraTable().Era[2018].GoalsPerGamePro = 2.7;
  PlayerRecord r;
  r.SeasonYear = 2018;
  r.PositionFlags[2] = 1;
  r.SeasonStats[1].GamesPlayed = 74;
  r.SeasonStats[2].GamesPlayed = 1;
  r.SeasonStats[2].Goals = 1;
  r.SeasonStats[2].TimeOnIce = 900 * 60;
  Program().StatSet = 2;
  EXPECT_EQ(SetAgentSalary(r), 470);
  Program().StatSet = 1;  // the real block has no goals: 20, 20 and the floor
  EXPECT_EQ(SetAgentSalary(r), 400);
  EraTable().Era[2018] = era2018;

  // The pool load writes the season-year repairs back to the players file
  // with the rest of the record, and leaves every other record as it was.
  const std::filesystem::path players = LeagueFile(PlayersFileName);
  const auto recordBytes = [&](long n) {
    return FileBytes(players).substr(static_cast<std::size_t>(n - 1) * PlayerRecordLength, PlayerRecordLength);
  };
  PlayerRecord old = ReadPlayerRecord(built.Players);
  old.SeasonYear = 1895;
  WritePlayerRecord(old);
  int yearWithoutData = 2050;
  while (EraRow(yearWithoutData).GamesPro != 0) --yearWithoutData;
  ASSERT_GT(yearWithoutData, 1910);
  PlayerRecord noEra = ReadPlayerRecord(built.Players - 1);
  noEra.SeasonYear = static_cast<Integer>(yearWithoutData);
  WritePlayerRecord(noEra);
  const std::string untouched = recordBytes(1);
  old.SeasonYear = 2008;
  WritePlayerRecord(old);
  const std::string repairedBytes = recordBytes(built.Players);
  old.SeasonYear = 1895;
  WritePlayerRecord(old);

  const DraftPool pool = LoadAgents();
  ASSERT_EQ(pool.PlayerCount(), built.Players);
  EXPECT_EQ(pool.Entries[static_cast<std::size_t>(built.Players)].SeasonYear, 2008);
  EXPECT_EQ(pool.AgentSalary.size(), pool.Entries.size());
  EXPECT_EQ(ReadPlayerRecord(built.Players).SeasonYear, 2008);
  EXPECT_EQ(recordBytes(built.Players), repairedBytes);
  EXPECT_EQ(ReadPlayerRecord(built.Players - 1).SeasonYear, 2009);
  EXPECT_EQ(recordBytes(1), untouched);
}

// Entries from 10000 on get no asking salary and no year repair; entry 9999
// still does.
TEST_F(DraftTest, PoolEntriesFrom10000OnKeepASalaryOf0) {
  for (long n : {9999L, 10000L}) {
    PlayerRecord p;
    p.PlayerNumber = static_cast<Integer>(n);
    p.SeasonYear = 1895;
    p.PositionFlags[2] = 1;
    WritePlayerRecord(p);
  }
  const DraftPool pool = LoadAgents();
  ASSERT_EQ(pool.PlayerCount(), 10000);
  EXPECT_EQ(pool.AgentSalary[9999], 250);
  EXPECT_EQ(ReadPlayerRecord(9999).SeasonYear, 2008);
  EXPECT_EQ(pool.AgentSalary[10000], 0);
  EXPECT_EQ(ReadPlayerRecord(10000).SeasonYear, 1895);
}

// The pool's name corrections: a last name in one season gets the left-wing
// flag or its full last and short name; the record reaches the players file.
// Another season or a name in other letters is left alone.
TEST_F(DraftTest, PoolLoadAppliesTheNameCorrectionsAndWritesThemBack) {
  {
    std::ofstream out(ProgramFile(DraftCorrectionsFileName));
    out << "# test table\nBrennick | 2010 | LW\nOstle | 2019 | LastName = Ostler\n";
  }
  // Seasons the era serves, so no year is repaired first.
  for (int year : {2010, 2011, 2019}) EraTable().Era[year] = EraTable().Era[2018];
  struct Case {
    const char* last;
    int year;
    int leftWing;
    const char* wantLast;
  };
  const Case cases[] = {{"Brennick", 2010, 1, "Brennick"}, {"Brennick", 2011, 0, "Brennick"},
                        {"BRENNICK", 2010, 0, "BRENNICK"}, {"Ostle", 2019, 0, "Ostler"},
                        {"Ostle", 2018, 0, "Ostle"},       {"Ostler", 2019, 0, "Ostler"}};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    PlayerRecord p = ReadPlayerRecord(static_cast<long>(k) + 1);
    p.LastName = cases[k].last;
    p.ShortName = cases[k].last;
    p.SeasonYear = static_cast<Integer>(cases[k].year);
    p.PositionFlags[1] = 0;
    p.PositionFlags[2] = 1;
    WritePlayerRecord(p);
  }
  const DraftPool pool = LoadAgents();
  EXPECT_TRUE(host.messages.empty());
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    for (const PlayerRecord& p : {pool.Entries[k + 1], ReadPlayerRecord(static_cast<long>(k) + 1)}) {
      EXPECT_EQ(p.PositionFlags[1], c.leftWing) << c.last << " " << c.year;
      EXPECT_EQ(Trim(p.LastName.str()), c.wantLast) << c.last << " " << c.year;
      EXPECT_EQ(Trim(p.ShortName.str()), c.wantLast) << c.last << " " << c.year;
    }
  }
  // A malformed table is named in a message; the pool loads without it.
  {
    std::ofstream out(ProgramFile(DraftCorrectionsFileName));
    out << "Brennick | 2010 | RW\n";
  }
  EXPECT_EQ(LoadAgents().PlayerCount(), built.Players);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("line 1"), std::string::npos);
  std::filesystem::remove(ProgramFile(DraftCorrectionsFileName));
}

// The shipped table: an 8-letter last name who plays left wing in 2010, a
// 5-letter shortened name put right to its 6-letter form in 2019.
TEST_F(DraftTest, TheShippedCorrectionTableReads) {
  const std::vector<DraftCorrection> table =
      ReadDraftCorrections(testing_support::SourceDataFolder() / DraftCorrectionsFileName);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].LastName.size(), 8u);
  EXPECT_EQ(table[0].Season, 2010);
  EXPECT_TRUE(table[0].LeftWing);
  EXPECT_EQ(table[1].LastName.size(), 5u);
  EXPECT_EQ(table[1].Season, 2019);
  EXPECT_FALSE(table[1].LeftWing);
  EXPECT_EQ(table[1].FullLastName.size(), 6u);
  EXPECT_EQ(table[1].FullLastName.substr(0, 5), table[1].LastName);
}

TEST_F(DraftTest, ASuggestionHoldsAHugeValueWithoutOverflow) {
  // A players file with extreme figures gives a value near the largest
  // whole number: the suggestion still ranks it first, for every team's
  // manager weighting and a few draws.
  DraftPool pool = LoadAgents();
  const int huge = FirstFreeAgent(pool);
  ASSERT_GT(huge, 0);
  for (double value : {9.2e18, 1e300, 1e12}) {
    SCOPED_TRACE(value);
    pool.AgentSalary[static_cast<std::size_t>(huge)] = value;
    for (int t : built.TeamNumbers)
      for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(ComputerSuggestPlayer(pool, t), huge) << "team " << t;
  }
}

TEST_F(DraftTest, LoopAndStandardFillAndTheByteLimit) {
  for (int style : {OrderStyleLoop, OrderStyleStandard}) {
    ResetDrafts();
    const int a = built.TeamNumbers[0];
    if (style == OrderStyleStandard) Reg().PickPlayer(3, 2) = 5;  // a made pick keeps its team
    if (style == OrderStyleStandard) Reg().PickTeam(3, 2) = 9;
    EXPECT_EQ(EnterOrderTeam(a, 1, 2), "");
    FillOrderEveryRound(a, 2, 4, style, 6);
    if (style == OrderStyleLoop) {
      EXPECT_EQ(Reg().PickTeam(1, 2), a);
      EXPECT_EQ(Reg().PickTeam(2, 5), a);
      EXPECT_EQ(Reg().PickTeam(3, 2), a);
      EXPECT_EQ(Reg().PickTeam(4, 5), a);
      EXPECT_EQ(Reg().PickTeam(2, 2), 0);
    } else {
      EXPECT_EQ(Reg().PickTeam(2, 2), a);
      EXPECT_EQ(Reg().PickTeam(3, 2), 9);
      EXPECT_EQ(Reg().PickTeam(4, 2), a);
    }
  }
  ResetDrafts();
  EXPECT_EQ(EnterOrderTeam(256, 1, 1), TeamAbovePickLimitMessage);
  EXPECT_EQ(Reg().PickTeam(1, 1), 0);

  Teams().LeagueTeams[280].City = "Far Harbour";
  std::vector<int> sorted = built.TeamNumbers;
  sorted.push_back(280);
  const std::string message = RandomDraftOrder(sorted, OrderStyleLoop);
  EXPECT_NE(message.find("Far Harbour"), std::string::npos);
  std::set<int> round1;
  for (int k = 1; k <= 6; ++k) round1.insert(Reg().PickTeam(1, k));
  EXPECT_EQ(round1, std::set<int>(built.TeamNumbers.begin(), built.TeamNumbers.end()));
  EXPECT_EQ(Reg().PickTeam(1, 7), 0);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(Reg().PickTeam(2, k), Reg().PickTeam(1, 7 - k));
    EXPECT_EQ(Reg().PickTeam(35, k), Reg().PickTeam(1, k));
    EXPECT_EQ(Reg().PickTeam(34, 7 - k), Reg().PickTeam(1, k));
  }
}

// One die of 30 for each roster player of the team, in slot order: he is
// established with at least 30 + the die real games. A former player on the
// roster draws none.
TEST_F(DraftTest, EstablishedPlayersTakeOneDieEach) {
  const int team = built.TeamNumbers[0];
  const TeamRecord stored = StoredTeam(team);
  std::vector<float> dice;
  RosterTally expected;
  int seen = 0;
  for (int k = 1; k <= 50; ++k) {
    const long number = stored.RosterPlayers[k];
    if (number == 0) continue;
    PlayerRecord p = ReadPlayerRecord(number);
    p.SeasonStats[1].GamesPlayed = 45;
    if (++seen == 3) p.TeamCode = static_cast<Integer>(team + PlayerTeamCode::FormerPlayerBase);
    WritePlayerRecord(p);
    if (p.TeamCode != team) continue;
    const bool established = seen % 2 == 1;  // 30 + 15 = 45 counts, 30 + 16 does not
    dice.push_back((established ? 14.5f : 15.5f) / 30);
    if (!established) continue;
    ++expected.N;
    if (p.PositionFlags[5] == 1)
      ++expected.G;
    else if (p.PositionFlags[4] == 1)
      ++expected.D;
    else
      ++expected.F;
  }
  ASSERT_GT(expected.N, 3);
  teams::LoadTeam(team, 1);  // the tally reads the team as loaded in slot 1
  {
    ScriptedRandom scripted(dice);
    const RosterTally t = TallyEstablished(team);
    EXPECT_EQ(scripted.Used(), dice.size());
    EXPECT_EQ(t.N, expected.N);
    EXPECT_EQ(t.G, expected.G);
    EXPECT_EQ(t.D, expected.D);
    EXPECT_EQ(t.F, expected.F);
  }

  // The computer's pick looks at the team it picks for in team slot 1.
  const int other = built.TeamNumbers[1];
  Program().SideSlot = 2;
  Program().CurrentTeam = team;
  DraftPool pool = LoadAgents();
  ComputerSuggestPlayer(pool, other);
  EXPECT_EQ(Program().SideSlot, 1);
  EXPECT_EQ(Program().CurrentTeam, other);
  const TeamRecord otherStored = StoredTeam(other);
  for (int k = 1; k <= 50; ++k)
    if (otherStored.RosterPlayers[k] != 0) EXPECT_EQ(teams::SlotPlayer(1, k).PlayerNumber, otherStored.RosterPlayers[k]) << k;
}

// With every general manager human the first pick of the order is on the
// clock, and it stays there until a player is drafted for it.
TEST_F(DraftTest, EveryManagerHumanPutsTheFirstPickOnTheClock) {
  DraftPool pool = LoadAgents();
  Settings().DraftRounds = 2;
  Settings().DraftMode = DraftModeRoundByRound;
  for (int t : built.TeamNumbers) Settings().GmSettings(t, 0) = ManagerHuman;
  ASSERT_EQ(RandomDraftOrder(built.TeamNumbers, OrderStyleLoop), "");
  for (int press = 0; press < 2; ++press) {
    const DraftStop stop = ContinueDraft(pool);
    EXPECT_EQ(stop.Why, DraftStop::HumanOnClock);
    EXPECT_EQ(stop.Message, "");
    EXPECT_EQ(stop.At.Round, 1);
    EXPECT_EQ(stop.At.Pick, 1);
    EXPECT_EQ(stop.At.Team, Reg().PickTeam(1, 1));
  }
  EXPECT_EQ(Reg().PickPlayer(1, 1), 0);
}

TEST_F(DraftTest, TwoRoundComputerDraftPlacesEveryPickOnce) {
  DraftPool pool = LoadAgents();
  Settings().DraftRounds = 2;
  Settings().DraftMode = DraftModeRoundByRound;
  for (int t : built.TeamNumbers) Settings().GmSettings(t, 0) = ManagerComputer;
  ASSERT_EQ(RandomDraftOrder(built.TeamNumbers, OrderStyleLoop), "");
  const DraftStop stop = ContinueDraft(pool);
  EXPECT_EQ(stop.Why, DraftStop::Complete);
  EXPECT_EQ(stop.Message, "Round-By-Round Draft Is Complete!");

  // What the files say, read back.
  ResetDrafts();
  LoadDraftFiles();
  std::set<int> taken;
  for (int r = 1; r <= 2; ++r)
    for (int k = 1; k <= 6; ++k) {
      const int team = Reg().PickTeam(r, k), player = Reg().PickPlayer(r, k);
      ASSERT_GT(player, 0) << r << "-" << k;
      EXPECT_TRUE(taken.insert(player).second) << "player " << player << " taken twice";
      EXPECT_EQ(ReadPlayerRecord(player).TeamCode, team);
      const TeamRecord stored = StoredTeam(team);
      int onRoster = 0;
      for (int s = 1; s <= 50; ++s) onRoster += stored.RosterPlayers[s] == player;
      EXPECT_EQ(onRoster, 1);
    }
  EXPECT_EQ(taken.size(), 12u);
  int left = 0;
  for (long n = 1; n <= built.Players; ++n) left += ReadPlayerRecord(n).TeamCode == PlayerTeamCode::FreeAgent;
  EXPECT_EQ(left, built.FreeAgents - 12);

  // A third round over a two-player pool stops at the first pick it cannot
  // make, with one message, and a second press stops there again.
  Settings().DraftRounds = 3;
  pool = LoadAgents();
  for (int press = 0; press < 2; ++press) {
    const DraftStop dry = ContinueDraft(pool);
    EXPECT_EQ(dry.Why, DraftStop::Halted);
    EXPECT_EQ(dry.Message, "No Player Selected!");
    EXPECT_EQ(dry.At.Round, 3);
    EXPECT_EQ(dry.At.Pick, 3);
  }
}

TEST_F(DraftTest, DraftChecksThePickAndCancelFreesThePlayersTeam) {
  DraftPool pool = LoadAgents();
  const int team = built.TeamNumbers[0];
  const int player = FirstFreeAgent(pool);
  ASSERT_GT(player, 0);
  // No rounds, or rounds with no team in the order: no open pick, so the
  // draft is complete at once.
  for (int rounds : {0, 2}) {
    Settings().DraftRounds = static_cast<league::Byte>(rounds);
    const DraftStop none = ContinueDraft(pool);
    EXPECT_EQ(none.Why, DraftStop::Complete) << rounds;
    EXPECT_EQ(none.Message, "Round-By-Round Draft Is Complete!");
  }
  EXPECT_EQ(DraftSelectedPlayer(pool, DraftModeRoundByRound, 0, player, 1, 1), "You must specify a team!");
  EXPECT_EQ(DraftSelectedPlayer(pool, DraftModeRoundByRound, team, 0, 1, 1), "You must specify a player!");
  const std::string noOrder = "You must specify the number of rounds and drafting order for a round by round draft.";
  // A pick of another team, one already made, or past the register: refused
  // before anything is placed.
  Reg().PickTeam(1, 1) = static_cast<Byte>(built.TeamNumbers[1]);
  Reg().PickTeam(1, 2) = static_cast<Byte>(team);
  Reg().PickPlayer(1, 2) = 1;
  for (auto [round, pick] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{36, 1}, std::pair{1, 256}}) {
    EXPECT_EQ(DraftSelectedPlayer(pool, DraftModeRoundByRound, team, player, round, pick), noOrder) << round << "-" << pick;
    EXPECT_EQ(ReadPlayerRecord(player).TeamCode, PlayerTeamCode::FreeAgent);
  }
  EXPECT_EQ(Reg().PickPlayer(1, 1), 0);
  EXPECT_EQ(Reg().PickPlayer(1, 2), 1);
  Reg().PickTeam(1, 1) = Reg().PickTeam(1, 2) = 0;
  Reg().PickPlayer(1, 2) = 0;
  // Never continued (round and pick 0): the player goes to the team, then
  // the message; no register cell and no signing log entry.
  {
    const int drafted = player + 1;
    ASSERT_EQ(pool.Entries[static_cast<std::size_t>(drafted)].TeamCode, PlayerTeamCode::FreeAgent);
    EXPECT_EQ(DraftSelectedPlayer(pool, DraftModeRoundByRound, team, drafted, 0, 0), noOrder);
    EXPECT_EQ(ReadPlayerRecord(drafted).TeamCode, team);
    EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 1), 0);
    for (int r = 1; r <= 2; ++r)
      for (int k = 1; k <= 6; ++k) EXPECT_EQ(Reg().PickPlayer(r, k), 0);
  }

  // Full roster: nothing recorded, nothing written.
  TeamRecord full = StoredTeam(team);
  for (int s = 1; s <= 50; ++s)
    if (full.RosterPlayers[s] == 0) full.RosterPlayers[s] = full.RosterPlayers[1];
  {
    RecordFile f(LeagueFile(TeamsFileName), TeamRecordLength);
    f.Put(team, full);
  }
  EXPECT_EQ(DraftSelectedPlayer(pool, DraftModeManual, team, player, 0, 0),
            Trim(Teams().LeagueTeams[team].City.str()) + " has a full roster!");
  EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 1), 0);
  EXPECT_EQ(ReadPlayerRecord(player).TeamCode, PlayerTeamCode::FreeAgent);
  // Slot 12 holds a departed player without replay games: the draftee takes it.
  PlayerRecord departed = ReadPlayerRecord(full.RosterPlayers[12]);
  departed.TeamCode = static_cast<Integer>(built.TeamNumbers[1]);
  departed.SeasonStats[2].GamesPlayed = 0;
  WritePlayerRecord(departed);
  EXPECT_EQ(DraftSelectedPlayer(pool, DraftModeManual, team, player, 0, 0), "");
  EXPECT_EQ(StoredTeam(team).RosterPlayers[12], player);
  EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 1), team);
  EXPECT_EQ(Drafts().DraftTakenLog[1].TakenPlayers(1, 2), player);

  // Cancelling takes the player off the team he is with now, even when it
  // is not the team whose pick it was; the order cell keeps its team.
  const int pickTeam = built.TeamNumbers[2];
  Reg().PickTeam(1, 1) = static_cast<Byte>(pickTeam);
  Reg().PickPlayer(1, 1) = static_cast<Integer>(player);
  const TeamRecord pickTeamBefore = StoredTeam(pickTeam);
  Program().CurrentTeam = pickTeam;
  EXPECT_EQ(CancelPick(pool, 1, 1), "");
  EXPECT_EQ(Reg().PickPlayer(1, 1), 0);
  EXPECT_EQ(Reg().PickTeam(1, 1), pickTeam);
  EXPECT_EQ(ReadPlayerRecord(player).TeamCode, PlayerTeamCode::FreeAgent);
  EXPECT_EQ(StoredTeam(team).RosterPlayers[12], 0);
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(StoredTeam(pickTeam).RosterPlayers[k], pickTeamBefore.RosterPlayers[k]) << k;
  EXPECT_EQ(Program().CurrentTeam, team);  // the team he left
  // A player already back in the pool has no roster to leave: the pick
  // opens and no team is written.
  Reg().PickTeam(1, 1) = static_cast<Byte>(team);
  Reg().PickPlayer(1, 1) = static_cast<Integer>(player);
  const TeamRecord teamBefore = StoredTeam(team);
  EXPECT_EQ(CancelPick(pool, 1, 1), "");
  EXPECT_EQ(Reg().PickPlayer(1, 1), 0);
  EXPECT_EQ(ReadPlayerRecord(player).TeamCode, PlayerTeamCode::FreeAgent);
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(StoredTeam(team).RosterPlayers[k], teamBefore.RosterPlayers[k]) << k;
  // A player of the team listed on none of its roster slots still returns
  // to the pool; the roster is written unchanged.
  PlayerRecord listedNowhere = ReadPlayerRecord(player);
  listedNowhere.TeamCode = static_cast<Integer>(team);
  WritePlayerRecord(listedNowhere);
  Reg().PickPlayer(1, 1) = static_cast<Integer>(player);
  const league::TeamRecord before = StoredTeam(team);
  EXPECT_EQ(CancelPick(pool, 1, 1), "");
  EXPECT_EQ(Reg().PickPlayer(1, 1), 0);
  EXPECT_EQ(ReadPlayerRecord(player).TeamCode, PlayerTeamCode::FreeAgent);
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(StoredTeam(team).RosterPlayers[k], before.RosterPlayers[k]) << k;
}

}  // namespace

namespace {

TEST(DraftPoolCellsTest, CellsMinimumsAndHeaderSort) {
  EXPECT_EQ(TenthsText(101), "10+");
  EXPECT_EQ(TenthsText(100), "10.0");
  EXPECT_EQ(TenthsText(5), "0.5");
  EXPECT_EQ(AverageMinutesText(1500, 1), "25.0");
  EXPECT_EQ(AverageMinutesText(1530, 1), "26.0");
  EXPECT_EQ(AverageMinutesText(900, 0), "0.0");
  EXPECT_EQ(SalaryText(450), "450,000");
  EXPECT_EQ(SalaryText(12345), "12,345,000");
  EXPECT_EQ(SalaryText(0), "");
  PlayerRecord p;
  p.SeasonStats[1].TimeOnIce = 59999;
  EXPECT_FALSE(PassesMinimum("1000 Minutes", p));
  p.SeasonStats[1].TimeOnIce = 60000;
  EXPECT_TRUE(PassesMinimum("1000 Minutes", p));
  EXPECT_FALSE(PassesMinimum("30 Games", p));
  EXPECT_TRUE(PassesMinimum("None", p));
  p.PositionFlags[1] = p.PositionFlags[3] = 1;
  EXPECT_EQ(PositionText(p), "LW RW");
  p.PositionFlags[2] = p.PositionFlags[4] = 1;
  EXPECT_EQ(PositionText(p), "F D");
  HeaderSort sort;
  EXPECT_TRUE(sort.Press(4));   // "Age": descending first
  EXPECT_FALSE(sort.Press(4));  // then ascending
  EXPECT_TRUE(sort.Press(4));
  EXPECT_TRUE(sort.Press(5));
}

}  // namespace

namespace {

class DraftReportTest : public DraftTest {};

TEST_F(DraftReportTest, TeamReportLinesAndColumnWidths) {
  EXPECT_EQ(ReportColumnWidth(750), 8);
  EXPECT_EQ(ReportColumnWidth(650), 6);
  DraftPool pool = LoadAgents();
  const int team = built.TeamNumbers[1];
  Settings().DraftRounds = 12;
  for (int r = 1; r <= 12; ++r) Reg().PickTeam(r, r == 3 ? 14 : 5) = static_cast<Byte>(team);
  const int player = FirstFreeAgent(pool);
  PlayerRecord& p = pool.Entries[static_cast<std::size_t>(player)];
  p.FirstName = "Ari", p.LastName = "Tamm";
  p.PositionFlags = {};
  p.PositionFlags[2] = 1;
  Reg().PickPlayer(3, 14) = static_cast<Integer>(player);
  LogTakenPlayer(static_cast<Integer>(team), static_cast<Integer>(player));
  LogTakenPlayer(static_cast<Integer>(team), static_cast<Integer>(player));
  LogTakenPlayer(static_cast<Integer>(built.TeamNumbers[2]), static_cast<Integer>(player));
  const std::vector<std::string> lines = TeamDraftReport(pool, team);
  ASSERT_EQ(lines.size(), 1u + 12 + 2);
  EXPECT_EQ(lines[0], Trim(Teams().LeagueTeams[team].City.str()) + " Draft Report");
  EXPECT_EQ(lines[3], " 3-14  Ari Tamm - C");
  EXPECT_EQ(lines[12], "12-5");
  EXPECT_EQ(lines[13], " FA    Ari Tamm - C");
  // All three forward flags give "F"; with the defence flag "F D".
  p.PositionFlags[1] = p.PositionFlags[3] = p.PositionFlags[4] = 1;
  EXPECT_EQ(TeamDraftReport(pool, team)[3], " 3-14  Ari Tamm - F D");
  p.PositionFlags = {};
  p.PositionFlags[1] = p.PositionFlags[3] = 1;
  EXPECT_EQ(TeamDraftReport(pool, team)[3], " 3-14  Ari Tamm - LW RW");
}

}  // namespace
