#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "league/dice.h"
#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"
#include "teams/daily/daily_lineups.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_pick.h"
#include "teams/team_slots.h"

using namespace league;
using namespace teams;
using roster_test::Put;
using testing_support::ProgramTest;

namespace {

constexpr int kSide = 1;
constexpr int kTeam = 7;

// A team of 14 forwards (4 centres), 8 defencemen and 3 goalies, 20 games
// into an 82-game season, loaded into side 1 as the loader leaves it.
class AutoDressTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& prog = Program();
    prog.CurrentTeam = kTeam;
    prog.GameTeam[kSide] = kTeam;
    prog.TodayMonth = 4;
    prog.TodayDay = 15;
    Rules().SkaterLimit = 17;  // "17"
    Rules().GoalieLimit = 2;
    Rules().UseTransactionDates = 1;
    Rules().ComputerGmRosterChanges = 1;
    Teams().LeagueTeams[kTeam].Wins = 12;
    Teams().LeagueTeams[kTeam].Losses = 8;
    EraTable().Era[1990].GamesPro = 80;
    Slots().SeasonGames[kSide] = 82;
    GamePlans(kTeam).ActiveDefensemen = 2;  // 6 defencemen
    GamePlans(kTeam).ActivateAdditionalPlayers = 1;
    int slot = 0;
    for (int i = 0; i < 14; ++i) {
      PlayerRecord& p = Put(kSide, ++slot, kTeam, {i < 4 ? 2 : 1 + 2 * (i % 2)}, 40 + 3 * i, 40);
      p.SeasonStats[1].GamesPlayed = static_cast<Byte>(50 + 2 * i);
      p.SeasonStats[2].GamesPlayed = static_cast<Byte>(10 + i % 11);
    }
    for (int i = 0; i < 8; ++i) {
      PlayerRecord& p = Put(kSide, ++slot, kTeam, {4}, 30, 50 + 3 * i);
      p.SeasonStats[1].GamesPlayed = static_cast<Byte>(60 + 2 * i);
      p.SeasonStats[2].GamesPlayed = static_cast<Byte>(12 + i % 9);
    }
    for (int i = 0; i < 3; ++i) {
      PlayerRecord& p = Put(kSide, ++slot, kTeam, {5});
      p.GoalieRating = static_cast<Byte>(70 + 5 * i);
      p.GoalieTargetStarts = static_cast<Byte>(10 + 20 * i);
      p.SeasonStats[1].GamesPlayed = static_cast<Byte>(15 + 20 * i);
      p.SeasonStats[2].GamesPlayed = static_cast<Byte>(3 + 7 * i);
    }
    SetTeamGameOptionCodes(kSide);
  }

  struct Lineup {
    int forwards = 0, defence = 0, goalies = 0;
  };
  // Who plays, read from the flags alone.
  Lineup Dressed() {
    Lineup l;
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& p = SlotPlayer(kSide, slot);
      if (p.TeamCode != kTeam || Slots().Scratched(kSide, slot) != 0) continue;
      EXPECT_EQ(p.InactiveFlag, PlayerActive) << slot;
      if (p.PositionFlags[5] == 1)
        ++l.goalies;
      else if (SkaterClass(p) == 'F')
        ++l.forwards;
      else
        ++l.defence;
    }
    return l;
  }
};

}  // namespace

TEST(DefenseTargets, ActiveDefensemenOrAThirdOfTheLimit) {
  EXPECT_EQ(DefenseTarget(18, 2), 6);
  EXPECT_EQ(DefenseTarget(18, 0), 4);
  EXPECT_EQ(DefenseTarget(18, 3), 7);
  EXPECT_EQ(DefenseTarget(18, 9), 6);  // Int(18 x 0.33 + 0.5)
  EXPECT_EQ(DefenseTarget(99, 9), 33);
}

TEST_F(AutoDressTest, DressesALegalLineup) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SeedRandom(seed);
    for (int slot = 1; slot <= 50; ++slot) SlotPlayer(kSide, slot).InactiveFlag = PlayerActive;
    Slots().Scratched.Fill(0);
    AutoDressRoster(kSide, kTeam);
    Lineup l = Dressed();
    EXPECT_EQ(l.forwards + l.defence, 17) << seed;
    EXPECT_EQ(l.defence, 6) << seed;
    EXPECT_EQ(l.goalies, 2) << seed;
    EXPECT_EQ(Slots().DressedSkaterCount[kSide], 17) << seed;
    EXPECT_EQ(Program().CurrentTeam, kTeam);
  }
  // A limit of "15 Road, 16 Home" at home, with no goalie limit.
  Rules().SkaterLimit = 14;
  Rules().GoalieLimit = 0;
  Program().GameTeam[2] = kTeam;
  for (int slot = 1; slot <= 50; ++slot) {
    SlotPlayer(2, slot) = SlotPlayer(kSide, slot);
    Weights().PlayerWeight(slot, 2, 1) = 20;
  }
  Slots().SeasonGames[2] = 82;
  SetTeamGameOptionCodes(2);
  SeedRandom(9);
  AutoDressRoster(2, kTeam);
  int skaters = 0, goalies = 0;
  for (int slot = 1; slot <= 25; ++slot) {
    if (Slots().Scratched(2, slot) != 0) continue;
    ++(SlotPlayer(2, slot).PositionFlags[5] == 1 ? goalies : skaters);
  }
  EXPECT_EQ(skaters, 16);
  EXPECT_EQ(goalies, 3);
}

TEST_F(AutoDressTest, LeavesHumanAndInternetSidesAlone) {
  Slots().Scratched(kSide, 3) = 1;
  const auto before = Slots().Scratched.items;
  struct Case {
    const char* gameInProgress;
    const char* control;
    const char* internetGame;
    const char* internetClient;
  };
  for (Case c : {Case{"Y", "H", "N", "N"}, Case{"Y", "C", "Y", "N"}, Case{"N", "C", "N", "Y"}}) {
    Program().GameInProgress = c.gameInProgress;
    Program().SideControl[kSide] = c.control;
    Program().InternetGame = c.internetGame;
    Program().InternetClient = c.internetClient;
    ScriptedRandom noDice{};  // any draw would throw
    AutoDressRoster(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched.items, before) << c.gameInProgress << c.control << c.internetGame;
  }
}

TEST_F(AutoDressTest, RosterLimitModeSkipsTheRest) {
  // Already at the limits, with goalies the rest pass leaves alone: the only
  // dice would be those of the rest scratching.
  SeedRandom(3);
  AutoDressRoster(kSide, kTeam);
  for (int slot = 1; slot <= 50; ++slot) SlotPlayer(kSide, slot).AlwaysActiveWhenAvailable =
      SlotPlayer(kSide, slot).PositionFlags[5] == 1 ? 1 : 0;
  Slots().RosterLimitMode = 1;
  {
    ScriptedRandom noDice{};
    EXPECT_NO_THROW(AutoDressRoster(kSide, kTeam));
  }
  Slots().RosterLimitMode = 0;
  ScriptedRandom noDice{};
  EXPECT_THROW(AutoDressRoster(kSide, kTeam), std::logic_error);
}

TEST_F(AutoDressTest, DailyLineupAtTheLimitIsKept) {
  SeedRandom(4);
  AutoDressRoster(kSide, kTeam);
  const auto skatersBefore = Slots().Scratched.items;
  GamePlans(kTeam).UseDailyLineups = 1;
  // Make the goalie phase deterministic: no rest pass, one goalie to add.
  Rules().ComputerGmRosterChanges = 0;
  Slots().Scratched(kSide, 24) = 1;
  SlotPlayer(kSide, 24).InactiveFlag = PlayerInactive;
  SeedRandom(5);
  AutoDressRoster(kSide, kTeam);
  for (int slot = 1; slot <= 22; ++slot)
    EXPECT_EQ(Slots().Scratched(kSide, slot), skatersBefore[static_cast<std::size_t>(slot) * 3 + kSide]) << slot;
  EXPECT_EQ(Dressed().goalies, 2);  // the goalie phase still runs
}

TEST_F(AutoDressTest, SkaterChoices) {
  CountDressedPlayers(kSide, kTeam);
  for (int slot = 1; slot <= 50; ++slot) Slots().Scratched(kSide, slot) = 1;
  Slots().DressedSkaterCount[kSide] = Slots().DressedForwardCount[kSide] = 0;
  // A daily-scratched forward is still dressed when he is the only candidate.
  for (int slot = 2; slot <= 14; ++slot) SlotPlayer(kSide, slot).InjuryReturnMonth = 6;
  GamePlans(kTeam).UseDailyLineups = 1;
  Program().GameInProgress = "Y";
  ScratchOn(SlotPlayer(kSide, 1).UnavailableDates, 415);
  Slots().AvailableToDress(kSide, 1) = 1;
  SeedRandom(6);
  DressForward(kSide, kTeam);
  EXPECT_EQ(Slots().Scratched(kSide, 1), 0);
  EXPECT_EQ(Slots().DressedForwardCount[kSide], 1);

  // ScratchForward passes over a record without its season year and still
  // scratches the next candidate.
  Program().GameInProgress = "N";
  for (int slot = 2; slot <= 3; ++slot) {
    SlotPlayer(kSide, slot).InjuryReturnMonth = 0;
    Slots().Scratched(kSide, slot) = 0;
    Slots().AvailableToDress(kSide, slot) = 1;
  }
  SlotPlayer(kSide, 1).SeasonYear = 0;
  SlotPlayer(kSide, 2).SeasonYear = 0;
  ScratchForward(kSide, kTeam);
  EXPECT_EQ(Slots().Scratched(kSide, 1), 0);
  EXPECT_EQ(Slots().Scratched(kSide, 2), 0);
  EXPECT_EQ(Slots().Scratched(kSide, 3), 1);
  EXPECT_EQ(SlotPlayer(kSide, 3).InactiveFlag, PlayerInactive);
}

TEST_F(AutoDressTest, DressForwardCentreBalance) {
  // Two scratched forwards who played their whole real season (no dice): a
  // left wing at 10 x 82 + 2 x (3 x 50 + 40) + 1000 = 2200 and a centre at
  // 10 x 82 + 2 x (3 x 42 + 40) + 1000 = 2152. The centre gets +100 while
  // fewer than 35 % of the limit's centres are dressed; the wing's score
  // before the last step is halved once more than 45 % are.
  for (int slot = 1; slot <= 50; ++slot) {
    Slots().Scratched(kSide, slot) = 1;
    Slots().AvailableToDress(kSide, slot) = 0;
  }
  PlayerRecord& centre = SlotPlayer(kSide, 1);
  PlayerRecord& wing = SlotPlayer(kSide, 5);
  centre.OffenseRating = 42;
  wing.OffenseRating = 50;
  for (PlayerRecord* p : {&centre, &wing}) {
    p->DefenseRating = 40;
    p->SeasonStats[1].GamesPlayed = 82;
  }
  Slots().SideCodeA[kSide] = 100;
  struct Case {
    int centresDressed;
    int dressedSlot;
  };
  for (Case c : {Case{34, 1}, Case{35, 5}, Case{45, 5}, Case{46, 1}}) {
    for (int slot : {1, 5}) {
      Slots().Scratched(kSide, slot) = 1;
      Slots().AvailableToDress(kSide, slot) = 1;
    }
    Slots().DressedCenterCount[kSide] = static_cast<Integer>(c.centresDressed);
    ScriptedRandom noDice{};
    DressForward(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, c.dressedSlot), 0) << c.centresDressed;
    EXPECT_EQ(Slots().Scratched(kSide, c.dressedSlot == 1 ? 5 : 1), 1) << c.centresDressed;
  }
}

TEST_F(AutoDressTest, DailyStarterScoresNothingBeforeTheAlwaysActiveStep) {
  // Two goalies dressed against a limit of one. The day's starter scores 0
  // and then, like anyone not kept in, +10000: he stays ahead of an ordinary
  // goalie (about 1000 + 10 x 500 less his starts, plus 10000), but a goalie
  // kept in by the user scores a hundredth of his and the starter goes.
  struct Case {
    int otherAlwaysActive;
    int scratchedSlot;
  };
  for (Case c : {Case{0, 24}, Case{1, 23}}) {
    Program().GameInProgress = "Y";
    for (int slot = 1; slot <= 50; ++slot) Slots().AvailableToDress(kSide, slot) = 1;
    for (int slot : {23, 24}) Slots().Scratched(kSide, slot) = 0;
    Slots().Scratched(kSide, 25) = 1;
    SlotPlayer(kSide, 24).AlwaysActiveWhenAvailable = static_cast<Byte>(c.otherAlwaysActive);
    GamePlans(kTeam).DailyGoalie(4, 15) = 23;
    SeedRandom(7);
    ScratchGoalie(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, c.scratchedSlot), 1) << c.otherAlwaysActive;
    EXPECT_EQ(Slots().Scratched(kSide, c.scratchedSlot == 23 ? 24 : 23), 0) << c.otherAlwaysActive;
  }
  // And the first one dressed, ahead of the goalie kept in by the user.
  Slots().Scratched(kSide, 24) = 1;
  DressGoalie(kSide, kTeam);
  EXPECT_EQ(Slots().Scratched(kSide, 23), 0);
  EXPECT_EQ(Slots().Scratched(kSide, 24), 1);
  // Outside a game the day's starter counts for nothing: every die at its
  // top face, slot 24 (target 30, kept in) outscores him.
  Program().GameInProgress = "N";
  for (int slot : {23, 24}) Slots().Scratched(kSide, slot) = 1;
  Slots().Scratched(kSide, 25) = 0;  // already dressed: no candidate
  ScriptedRandom top(std::vector<float>(40, 0.99f));
  DressGoalie(kSide, kTeam);
  EXPECT_EQ(Slots().Scratched(kSide, 24), 0);
  EXPECT_EQ(Slots().Scratched(kSide, 23), 1);
}

TEST_F(AutoDressTest, FinalSweepHasNoneOfTheRoundsGuards) {
  // Nobody has games still to miss, so the rounds rest nobody and the final
  // sweep (every die at its top face) takes every skater: the one kept in by
  // the user and the injured one too, each rest one off the skater count
  // (21 dressed, 22 rested) and none off the class counts.
  Teams().LeagueTeams[kTeam].Wins = 40;
  Teams().LeagueTeams[kTeam].Losses = 20;
  for (int slot = 1; slot <= 22; ++slot) {
    SlotPlayer(kSide, slot).SeasonStats[1].GamesPlayed = 30;
    SlotPlayer(kSide, slot).SeasonStats[2].GamesPlayed = 0;
  }
  SlotPlayer(kSide, 1).AlwaysActiveWhenAvailable = 1;
  SlotPlayer(kSide, 2).InjuryReturnMonth = 6;
  roster_test::AddGameToPlayInOctober(kTeam);
  CountDressedPlayers(kSide, kTeam);
  ASSERT_EQ(Slots().DressedSkaterCount[kSide], 21);
  ScriptedRandom dice(std::vector<float>(500, 0.99f));
  const int forwards = Slots().DressedForwardCount[kSide], defence = Slots().DressedDefenseCount[kSide];
  RestSkaters(kSide, kTeam);
  for (int slot = 1; slot <= 22; ++slot) {
    EXPECT_EQ(Slots().Scratched(kSide, slot), 1) << slot;
    EXPECT_EQ(SlotPlayer(kSide, slot).InactiveFlag, PlayerInactive) << slot;
  }
  EXPECT_EQ(Slots().DressedSkaterCount[kSide], 21 - 22);
  EXPECT_EQ(Slots().DressedForwardCount[kSide], forwards);
  EXPECT_EQ(Slots().DressedDefenseCount[kSide], defence);
  for (int slot = 23; slot <= 25; ++slot) EXPECT_EQ(Slots().Scratched(kSide, slot), 0) << slot;  // goalies

  // The sweep's sixty-faced die against the 30 real games: 29 rests nobody,
  // 30 everyone (the two three-faced dice then show 2 and 2).
  for (auto [face, rested] : {std::pair{28.5f / 60, 0}, std::pair{29.5f / 60, 22}}) {
    for (int slot = 1; slot <= 22; ++slot) {
      SlotPlayer(kSide, slot).InactiveFlag = PlayerActive;
      Slots().Scratched(kSide, slot) = 0;
    }
    CountDressedPlayers(kSide, kTeam);
    ScriptedRandom die(std::vector<float>(500, face));
    RestSkaters(kSide, kTeam);
    EXPECT_EQ(Slots().DressedSkaterCount[kSide], 21 - rested) << face;
    EXPECT_EQ(SlotPlayer(kSide, 1).InactiveFlag, rested ? PlayerInactive : PlayerActive) << face;
  }
}

TEST_F(AutoDressTest, RoundsRestSixToEightPlayers) {
  for (int slot = 1; slot <= 25; ++slot) SlotPlayer(kSide, slot).SeasonStats[2].GamesPlayed = 0;
  for (int slot = 1; slot <= 22; ++slot) SlotPlayer(kSide, slot).SeasonStats[1].GamesPlayed = 50;  // games to miss
  for (int slot = 23; slot <= 25; ++slot) SlotPlayer(kSide, slot).SeasonStats[1].GamesPlayed = 80;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    for (int slot = 1; slot <= 25; ++slot) SlotPlayer(kSide, slot).InactiveFlag = PlayerActive;
    CountDressedPlayers(kSide, kTeam);
    SeedRandom(seed);
    RestSkaters(kSide, kTeam);
    const int rested = 22 - Slots().DressedSkaterCount[kSide];
    EXPECT_GE(rested, 6) << seed;
    EXPECT_LE(rested, 8) << seed;
  }
  // Players who played their whole real season are never rested.
  for (int slot = 1; slot <= 25; ++slot) {
    SlotPlayer(kSide, slot).InactiveFlag = PlayerActive;
    SlotPlayer(kSide, slot).SeasonStats[1].GamesPlayed = 80;
  }
  CountDressedPlayers(kSide, kTeam);
  SeedRandom(1);
  RestSkaters(kSide, kTeam);
  EXPECT_EQ(Slots().DressedSkaterCount[kSide], 22);
}

TEST_F(AutoDressTest, RestRollsSpendTheSameDiceWhateverTheyShow) {
  // One skater with games still to miss; everyone else played his whole real
  // season and scores no dice. The three dice after a failed first die and
  // the two after failed minutes are spent unread: the generator must end
  // where it ends when they are read.
  for (int slot = 1; slot <= 22; ++slot) SlotPlayer(kSide, slot).SeasonStats[1].GamesPlayed = 80;
  for (int slot = 1; slot <= 22; ++slot) SlotPlayer(kSide, slot).SeasonStats[2].GamesPlayed = 0;
  SlotPlayer(kSide, 5).SeasonStats[1].GamesPlayed = 40;  // below 51: no face of the later dice adds
  struct Case {
    const char* name;
    float firstDie;  // 0.1 shows 1 on the three-faced die, 0.5 shows 2
    double minutes;  // 30 passes the minutes test, 0 fails it
  };
  const Case cases[] = {{"both fail", 0.5f, 0}, {"first die shows 1", 0.1f, 0}, {"minutes pass", 0.5f, 30},
                        {"both pass", 0.1f, 30}};
  std::size_t used[std::size(cases)] = {};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    for (int slot = 1; slot <= 25; ++slot) {
      SlotPlayer(kSide, slot).InactiveFlag = PlayerActive;
      Slots().Scratched(kSide, slot) = 0;
    }
    Weights().PlayerWeight(5, kSide, 1) = cases[k].minutes;
    CountDressedPlayers(kSide, kTeam);
    ASSERT_EQ(Slots().DressedSkaterCount[kSide], 22) << cases[k].name;
    std::vector<float> faces(400, 0.5f);
    faces[2] = cases[k].firstDie;  // the skater's score: 2*stm die, draw, then the three-faced die
    ScriptedRandom dice(faces);
    RestSkaters(kSide, kTeam);
    used[k] = dice.Used();
    EXPECT_EQ(Slots().Scratched(kSide, 5), 1) << cases[k].name;  // the one with a score is rested
    EXPECT_EQ(Slots().DressedSkaterCount[kSide], 21) << cases[k].name;
  }
  for (std::size_t k = 1; k < std::size(cases); ++k) EXPECT_EQ(used[k], used[0]) << cases[k].name;
}

TEST_F(AutoDressTest, ConsecutiveStartsLastLineRestsAGoalieBelowItsDie) {
  // Two goalies alike but for the depth chart (the first one ahead) and his
  // run of starts. Only the last line (70 + a ten-faced die, five starts in a
  // row) can reach 75 real games: when it cuts the first goalie's score to
  // three tenths, the second is dressed instead.
  struct Case {
    int run, realGames;
    bool firstDressed;
  };
  const Case cases[] = {
      {5, 75, false},  // 75 < 76 with five in a row
      {4, 75, true},   // one start short of the line
      {5, 76, true},   // the die must be above the real games
  };
  for (const Case& c : cases) {
    for (int slot : {23, 24}) {
      PlayerRecord& p = SlotPlayer(kSide, slot);
      Slots().Scratched(kSide, slot) = 1;
      Slots().AvailableToDress(kSide, slot) = 1;
      p.GoalieRating = 70;
      p.GoalieTargetStarts = 10;  // reached: no target die
      p.SeasonStats[2].GamesPlayed = 10;
      p.SeasonStats[1].GamesPlayed = 75;
      p.ConsecutiveGoalieGames[StatSetReplay] = 0;
    }
    Slots().Scratched(kSide, 25) = 0;  // already dressed: no candidate
    SlotPlayer(kSide, 23).DepthGoalie = 10;
    SlotPlayer(kSide, 24).DepthGoalie = 9;
    SlotPlayer(kSide, 23).SeasonStats[1].GamesPlayed = static_cast<Byte>(c.realGames);
    SlotPlayer(kSide, 23).ConsecutiveGoalieGames[StatSetReplay] = static_cast<Integer>(c.run);
    // Each goalie: the base die, then the five lines' dice. 0.99 puts the
    // fourth line's die at 75; 0.55 shows 6 on the last line's ten faces (76).
    ScriptedRandom dice({0.5f, 0.99f, 0.99f, 0.99f, 0.99f, 0.55f, 0.5f, 0.99f, 0.99f, 0.99f, 0.99f, 0.55f});
    DressGoalie(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, 23), c.firstDressed ? 0 : 1) << c.run << " " << c.realGames;
    EXPECT_EQ(Slots().Scratched(kSide, 24), c.firstDressed ? 1 : 0) << c.run << " " << c.realGames;
  }
}

TEST_F(AutoDressTest, GoalieRestsWhenHeMissedFewerGamesThanInRealLife) {
  // 20 games played: 21 with this one. The goalie's era (1990) has 80 games
  // and he has played 10 of the 21: he has missed 11, against 80 - GP1 in
  // real life. One game more missed in real life rests him. His target of 82
  // starts keeps the share and the die from resting him.
  struct Case {
    int realGames;
    int alwaysActive;
    bool rests;
  };
  // Kept in by the user, the rest pass passes him over.
  for (Case c : {Case{68, 0, true}, Case{69, 0, false}, Case{68, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.realGames) + " " + std::to_string(c.alwaysActive));
    for (int slot : {23, 24, 25}) {
      Slots().Scratched(kSide, slot) = slot == 23 ? 0 : 1;
      Slots().AvailableToDress(kSide, slot) = 0;  // nobody for the adjustment to dress
    }
    PlayerRecord& p = SlotPlayer(kSide, 23);
    p.SeasonYear = 1990;
    p.AlwaysActiveWhenAvailable = static_cast<Byte>(c.alwaysActive);
    p.GoalieTargetStarts = 82;
    p.SeasonStats[2].GamesPlayed = 10;
    p.SeasonStats[1].GamesPlayed = static_cast<Byte>(c.realGames);
    p.InactiveFlag = PlayerActive;
    Slots().DressedGoalieCount[kSide] = 1;
    Slots().SideCodeB[kSide] = 1;
    ScriptedRandom dice(std::vector<float>(10, 0.99f));
    RunGoaliePhase(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, 23), c.rests ? 1 : 0);
    EXPECT_EQ(p.InactiveFlag, c.rests ? PlayerInactive : PlayerActive);
    EXPECT_EQ(Slots().DressedGoalieCount[kSide], c.rests ? 0 : 1);
  }
}

TEST_F(AutoDressTest, ScratchGoalieHalvesAfterFiveGamesAndAFace) {
  // Every die at its lowest face (1) and r = 0. Slot 23 has played far past
  // his target (no halving; x 1.5): 1000 + 1 + 10 x (500 - 82 - 218) = 3001,
  // then 4501.5. Slot 24, target 0 and no game yet, scores 6001 and is halved
  // by the first test once the team's games + 3 exceed 5 + the die: past that
  // bound he scores less than slot 23 and stays dressed.
  struct Case {
    int rawGames;
    int scratchedSlot;
  };
  for (Case c : {Case{3, 24}, Case{4, 23}}) {
    Teams().LeagueTeams[kTeam].Wins = static_cast<Integer>(c.rawGames);
    Teams().LeagueTeams[kTeam].Losses = 0;
    PlayerRecord& tired = SlotPlayer(kSide, 23);
    tired.GoalieTargetStarts = 82;
    tired.SeasonStats[2].GamesPlayed = 218;
    PlayerRecord& fresh = SlotPlayer(kSide, 24);
    fresh.GoalieTargetStarts = 0;
    fresh.SeasonStats[2].GamesPlayed = 0;
    for (int slot : {23, 24}) {
      Slots().Scratched(kSide, slot) = 0;
      Slots().AvailableToDress(kSide, slot) = 1;
      SlotPlayer(kSide, slot).AlwaysActiveWhenAvailable = 0;
    }
    Slots().Scratched(kSide, 25) = 1;
    ScriptedRandom dice(std::vector<float>(40, 0.0f));
    ScratchGoalie(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, c.scratchedSlot), 1) << c.rawGames;
    EXPECT_EQ(Slots().Scratched(kSide, c.scratchedSlot == 23 ? 24 : 23), 0) << c.rawGames;
  }
}

TEST_F(AutoDressTest, DefenceKeptAsItIsOnlyAboveNineDressed) {
  // A limit of 12 ("12"), the GM's changes not allowed by the plan: with
  // more than 9 skaters dressed (and at least 70 % of the limit) the four
  // dressed defencemen stay four; with 9 they are brought to the plan's 6.
  Rules().SkaterLimit = 11;
  SetTeamGameOptionCodes(kSide);
  ASSERT_EQ(Slots().SideCodeA[kSide], 12);
  GamePlans(kTeam).ActivateAdditionalPlayers = 0;
  struct Case {
    int forwardsDressed;
    int defenceAfter;
  };
  for (Case c : {Case{6, 4}, Case{5, 6}}) {
    // Forwards are slots 1..14, defencemen 15..22.
    for (int slot = 1; slot <= 22; ++slot) {
      const bool dressed = slot <= 14 ? slot <= c.forwardsDressed : slot <= 18;
      SlotPlayer(kSide, slot).InactiveFlag = dressed ? PlayerActive : PlayerInactive;
      Slots().Scratched(kSide, slot) = dressed ? 0 : 1;
    }
    Slots().RosterLimitMode = 1;
    SeedRandom(11);
    AutoDressRoster(kSide, kTeam);
    Slots().RosterLimitMode = 0;
    EXPECT_EQ(Dressed().defence, c.defenceAfter) << c.forwardsDressed;
  }
}

TEST_F(AutoDressTest, OverTheLimitTheDefenceGoesToItsTarget) {
  // The plan lets the general manager make no changes. 14 forwards and 4
  // defencemen dressed: against a limit of 18 the defence stays as it is; 18
  // against 16 is over the limit, so the defence is brought to the plan's 6
  // and the forwards to 16 - 6 = 10.
  GamePlans(kTeam).ActivateAdditionalPlayers = 0;
  struct Case {
    int storedLimit;
    int forwardsAfter, defenceAfter;
  };
  for (Case c : {Case{18, 14, 4}, Case{16, 10, 6}}) {
    Rules().SkaterLimit = static_cast<Byte>(c.storedLimit);
    SetTeamGameOptionCodes(kSide);
    for (int slot = 1; slot <= 22; ++slot) {
      const bool dressed = slot <= 18;
      SlotPlayer(kSide, slot).InactiveFlag = dressed ? PlayerActive : PlayerInactive;
      Slots().Scratched(kSide, slot) = dressed ? 0 : 1;
    }
    Slots().RosterLimitMode = 1;
    SeedRandom(12);
    AutoDressRoster(kSide, kTeam);
    Slots().RosterLimitMode = 0;
    const Lineup l = Dressed();
    EXPECT_EQ(l.forwards, c.forwardsAfter) << c.storedLimit;
    EXPECT_EQ(l.defence, c.defenceAfter) << c.storedLimit;
  }
}

// The rest pass's share and die tests at their bounds: 81 team games, 82
// with this one, and a target of 41 starts (a share of one half). 41 starts
// are his share and 42 are past it; a die of one half is not past it and
// 0.51 is. His real season (80 games in 1990, all played) never rests him.
TEST_F(AutoDressTest, GoalieRestsOnlyPastHisTargetShareOrItsDie) {
  struct Case {
    int starts;
    float die;
    bool rests;
  };
  for (Case c : {Case{41, 0.0f, false}, Case{42, 0.0f, true}, Case{41, 0.5f, false}, Case{41, 0.51f, true}}) {
    SCOPED_TRACE(std::to_string(c.starts) + " " + std::to_string(c.die));
    Teams().LeagueTeams[kTeam].Wins = 81;
    Teams().LeagueTeams[kTeam].Losses = 0;
    Teams().LeagueTeams[kTeam].Ties = 0;
    Teams().LeagueTeams[kTeam].OvertimeLosses = 0;
    for (int slot : {23, 24, 25}) {
      Slots().Scratched(kSide, slot) = slot == 23 ? 0 : 1;
      Slots().AvailableToDress(kSide, slot) = 0;
    }
    PlayerRecord& p = SlotPlayer(kSide, 23);
    p.SeasonYear = 1990;
    p.AlwaysActiveWhenAvailable = 0;
    p.GoalieTargetStarts = 41;
    p.SeasonStats[2].GamesPlayed = static_cast<Byte>(c.starts);
    p.SeasonStats[1].GamesPlayed = 80;
    p.InactiveFlag = PlayerActive;
    Slots().DressedGoalieCount[kSide] = 1;
    Slots().SideCodeB[kSide] = 1;
    ScriptedRandom dice(std::vector<float>(10, c.die));
    RunGoaliePhase(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, 23), c.rests ? 1 : 0);
    EXPECT_EQ(p.InactiveFlag, c.rests ? PlayerInactive : PlayerActive);
  }
}

namespace {

// Two skaters of one class in a bare slot, 82-game season with no game
// played yet: every real-life season of 82 games gives a real share of 1, so
// the dress scores draw no dice.
class SkaterPickTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Program().CurrentTeam = kTeam;
    Program().GameTeam[kSide] = kTeam;
    Program().TodayMonth = 4;
    Program().TodayDay = 15;
    Slots().SeasonGames[kSide] = 82;
    Slots().SideCodeA[kSide] = 18;
    EraTable().Era[1990].GamesPro = 82;
  }
  PlayerRecord& Skater(int slot, std::initializer_list<int> positions, int offense, bool dressed) {
    PlayerRecord& p = Put(kSide, slot, kTeam, positions, offense, 50);
    Slots().Scratched(kSide, slot) = dressed ? 0 : 1;
    Slots().AvailableToDress(kSide, slot) = 1;
    p.InactiveFlag = dressed ? PlayerActive : PlayerInactive;
    return p;
  }
};

}  // namespace

TEST(BestPickRule, RoundedBestAndFirstSlotOnTies) {
  BestPick a;
  a.Offer(1, 100.4);  // kept as 100
  a.Offer(2, 100.3);  // above the rounded best: wins
  a.Offer(3, 100.0);  // equal: the earlier slot keeps it
  EXPECT_EQ(a.Slot, 2);
  BestPick b;
  b.Offer(1, 100.5);  // halves to even: 100
  b.Offer(2, 100.2);
  EXPECT_EQ(b.Slot, 2);
  BestPick c;
  c.Offer(1, 101.5);  // 102
  c.Offer(2, 101.9);
  EXPECT_EQ(c.Slot, 1);
  BestPick none;
  none.Offer(1, 0.0);
  none.Offer(2, -5.0);
  EXPECT_EQ(none.Slot, 0);
}

TEST_F(SkaterPickTest, EmergencyForwardOnlyAgainstAHundredthOfHisScore) {
  // Slot 1 is kept for emergencies: (10 x 82 + 200) x 0.01 + 1000 + 200 =
  // 1210.2. Slot 2 is daily-scratched for the game: 0 + 1000 + 3 x Off + 50.
  // Off 53 gives 1209 (the emergency player is dressed), 54 gives 1212.
  Program().GameInProgress = "Y";
  GamePlans(kTeam).UseDailyLineups = 1;
  for (auto [offense, dressedSlot] : {std::pair{53, 1}, std::pair{54, 2}}) {
    Skater(1, {1}, 50, false).OnlyActiveInEmergencies = 1;
    PlayerRecord& other = Skater(2, {1}, offense, false);
    ScratchOn(other.UnavailableDates, 415);
    ScriptedRandom noDice{};
    DressForward(kSide, kTeam);
    EXPECT_EQ(Slots().Scratched(kSide, dressedSlot), 0) << offense;
    EXPECT_EQ(Slots().Scratched(kSide, 3 - dressedSlot), 1) << offense;
    EXPECT_EQ(SlotPlayer(kSide, dressedSlot).InactiveFlag, PlayerActive) << offense;
  }
}

TEST_F(SkaterPickTest, AlwaysActiveIsScratchedLast) {
  // Slot 1 is the weaker skater, the first one to go on ratings; kept in by
  // the user he lacks the others' +10000 and slot 2 goes instead. This
  // season's games (1 of 1) keep the usage tests and their dice out.
  struct Case {
    const char* routine;
    void (*scratch)(int, int);
    int position;
  };
  for (Case c : {Case{"forward", ScratchForward, 1}, Case{"defence", ScratchDefenseman, 4}}) {
    for (auto [alwaysActive, scratchedSlot] : {std::pair{0, 1}, std::pair{1, 2}}) {
      Skater(1, {c.position}, 10, true).AlwaysActiveWhenAvailable = static_cast<Byte>(alwaysActive);
      Skater(2, {c.position}, 90, true);
      for (int slot : {1, 2}) SlotPlayer(kSide, slot).SeasonStats[2].GamesPlayed = 1;
      SeedRandom(3);
      c.scratch(kSide, kTeam);
      EXPECT_EQ(Slots().Scratched(kSide, scratchedSlot), 1) << c.routine << " " << alwaysActive;
      EXPECT_EQ(Slots().Scratched(kSide, 3 - scratchedSlot), 0) << c.routine << " " << alwaysActive;
      EXPECT_EQ(SlotPlayer(kSide, scratchedSlot).InactiveFlag, PlayerInactive) << c.routine;
    }
  }
}

TEST_F(SkaterPickTest, DefencemanWithoutSeasonYearIsStillScratched) {
  // Only the forwards' scratch passes over a record without its season
  // year; for a defenceman the year counts as 2018.
  EraTable().Era[2018].GamesPro = 82;
  Skater(1, {4}, 50, true).SeasonYear = 0;
  SlotPlayer(kSide, 1).SeasonStats[2].GamesPlayed = 1;
  Slots().DressedSkaterCount[kSide] = Slots().DressedDefenseCount[kSide] = 1;
  SeedRandom(3);
  ScratchDefenseman(kSide, kTeam);
  EXPECT_EQ(Slots().Scratched(kSide, 1), 1);
  EXPECT_EQ(Slots().DressedDefenseCount[kSide], 0);
}
