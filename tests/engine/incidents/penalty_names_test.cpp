// The infraction's name by its severity and dice, with the overrides that
// follow: a row at each bound of the tables and one past it.
#include <gtest/gtest.h>

#include "engine/incidents/incident_fixture.h"
#include "engine/incidents/incidents.h"

namespace engine::testing {
namespace {

using league::ScriptedRandom;

class PenaltyNameTest : public IncidentTest {
 protected:
  // Names the penalty of Kettle (side 2, slot 3) and checks that every
  // scripted die and no other was drawn.
  std::string Name(const char* severity, const Dice& dice) {
    GameState& g = Game();
    g.PenaltyTurnSide = 2;
    g.PenaltyTurnSlot = 3;
    g.PenaltyName = severity;
    ScriptedRandom scripted(dice);
    ChoosePenaltyName();
    EXPECT_EQ(scripted.Used(), dice.size()) << severity << " " << g.PenaltyName;
    return g.PenaltyName;
  }
};

// No roughing die, no player of sportsmanship 0 made clean.
const Dice kNoRoughing = {Die(2, 10), Die(1, 3)};
const Dice kNotClean = {Die(1, 2), Die(1, 100), Die(1, 4), Die(1, 100), Die(1, 100)};

TEST_F(PenaltyNameTest, MinorTableByItsBounds) {
  P(2, 3).SportsmanshipRating = 0;
  struct Row {
    int r;
    const char* name;
  };
  const Row rows[] = {{1, "hooking"},        {13, "hooking"},        {14, "tripping"},         {33, "tripping"},
                      {34, "roughing"},      {39, "roughing"},       {40, "holding"},          {53, "holding"},
                      {54, "interference"},  {62, "interference"},   {63, "high sticking"},    {66, "high sticking"},
                      {67, "slashing"},      {76, "slashing"},       {77, "cross checking"},   {86, "cross checking"},
                      {87, "holding the stick"}, {88, "holding"},    {97, "holding"}};
  for (const Row& row : rows) {
    Restart();
    P(2, 3).SportsmanshipRating = 0;
    Game().IceState = "NEUTRAL-ZONE";
    const std::string n = row.name;
    const bool cleanTest = n == "roughing" || n == "slashing" || n == "cross checking";
    EXPECT_EQ(Name("minor", Dice{Die(row.r, 100)} + kNoRoughing + (cleanTest ? kNotClean : Dice{})), row.name)
        << row.r;
  }
  // Rows 88..97 are goalie interference in the offensive zone.
  Game().IceState = "OFFENSE-SHOOTER";
  EXPECT_EQ(Name("minor", Dice{Die(88, 100)} + kNoRoughing), "goalie interference");
  Game().IceState = "OFFENSE-ZONE";
  EXPECT_EQ(Name("minor", Dice{Die(97, 100)} + kNoRoughing), "goalie interference");
}

TEST_F(PenaltyNameTest, RareMinorsAndTheOverrides) {
  Game().IceState = "NEUTRAL-ZONE";
  // 98..100: a rare minor, kept on a last die of 10, tripping on 9 or less.
  EXPECT_EQ(Name("minor", Dice{Die(98, 100), Die(4, 10), Die(10, 10)} + kNoRoughing), "closing hand on puck");
  EXPECT_EQ(Name("minor", Dice{Die(100, 100), Die(4, 10), Die(9, 10)} + kNoRoughing), "tripping");
  EXPECT_EQ(Name("minor", Dice{Die(99, 100), Die(5, 10), Die(1, 100), Die(10, 10)} + kNoRoughing),
            "illegal equipment");
  EXPECT_EQ(Name("minor", Dice{Die(99, 100), Die(5, 10), Die(2, 100), Die(10, 10)} + kNoRoughing), "boarding");
  EXPECT_EQ(Name("minor", Dice{Die(99, 100), Die(10, 10), Die(10, 10)} + kNoRoughing), "elbowing");
  // Roughing on a 1 in 10 when the period is at least RandomInt(3).
  P(2, 3).SportsmanshipRating = 0;
  Game().Period = 2;
  EXPECT_EQ(Name("minor", Dice{Die(1, 100), Die(1, 10), Die(2, 3)} + kNotClean), "roughing");
  EXPECT_EQ(Name("minor", Dice{Die(1, 100), Die(1, 10), Die(3, 3)}), "hooking");
  // The play's drawn minors, interference last.
  Game().SlashingCall = 1;
  EXPECT_EQ(Name("minor", Dice{Die(1, 100)} + kNoRoughing + kNotClean), "slashing");
  Game().InterferenceCall = 1;
  EXPECT_EQ(Name("minor", Dice{Die(1, 100)} + kNoRoughing), "interference");
  // Matching minors: roughing, then 1 in 10 unsportsmanlike, then 1 in 30
  // high sticking; never made clean.
  Game().SlashingCall = Game().InterferenceCall = 0;
  Game().ScrumKind = 1;
  P(2, 3).SportsmanshipRating = 10;
  EXPECT_EQ(Name("minor", Dice{Die(1, 100)} + kNoRoughing + Dice{Die(2, 10), Die(2, 30)}), "roughing");
  EXPECT_EQ(Name("minor", Dice{Die(1, 100)} + kNoRoughing + Dice{Die(1, 10), Die(2, 30)}), "unsportsmanlike conduct");
  EXPECT_EQ(Name("minor", Dice{Die(1, 100)} + kNoRoughing + Dice{Die(1, 10), Die(1, 30)}), "high sticking");
}

// A clean player's roughing, slashing or cross checking becomes hooking
// when one of the three tests holds; each test's dice are drawn.
TEST_F(PenaltyNameTest, CleanPlayersHook) {
  Game().IceState = "NEUTRAL-ZONE";
  struct Row {
    int sport;
    Dice clean;
    const char* name;
  };
  const Row rows[] = {
      {10, {Die(2, 2), Die(99, 100), Die(4, 4), Die(100, 100), Die(100, 100)}, "hooking"},   // 10 >= 2 + 8
      {10, {Die(2, 2), Die(100, 100), Die(4, 4), Die(91, 100), Die(71, 100)}, "slashing"},   // one past each
      {9, {Die(2, 2), Die(1, 100), Die(3, 4), Die(90, 100), Die(71, 100)}, "hooking"},       // 9 >= 3 + 6
      {9, {Die(2, 2), Die(1, 100), Die(4, 4), Die(1, 100), Die(71, 100)}, "slashing"},       // 9 < 4 + 6
      {6, {Die(1, 2), Die(1, 100), Die(1, 4), Die(1, 100), Die(70, 100)}, "hooking"},        // 6 > 5
      {5, {Die(1, 2), Die(1, 100), Die(1, 4), Die(1, 100), Die(1, 100)}, "slashing"},        // 5 is not above 5
  };
  for (const Row& row : rows) {
    P(2, 3).SportsmanshipRating = static_cast<league::Byte>(row.sport);
    EXPECT_EQ(Name("minor", Dice{Die(70, 100)} + kNoRoughing + row.clean), row.name) << row.sport;
  }
  // A double minor is never made clean.
  EXPECT_EQ(Name("double minor", {Die(2, 100), Die(2, 10)}), "slashing");
}

TEST_F(PenaltyNameTest, DoubleMinorAndMajorTables) {
  struct Row {
    const char* severity;
    Dice dice;
    const char* name;
  };
  const Row rows[] = {
      {"double minor", {Die(1, 100), Die(2, 10)}, "elbowing"},
      {"double minor", {Die(2, 100), Die(2, 10)}, "slashing"},
      {"double minor", {Die(14, 100), Die(2, 10)}, "slashing"},
      {"double minor", {Die(15, 100), Die(2, 10)}, "boarding"},
      {"double minor", {Die(16, 100), Die(2, 10)}, "high sticking"},
      {"double minor", {Die(100, 100), Die(1, 10), Die(3, 10)}, "slashing\\roughing"},
      {"double minor", {Die(100, 100), Die(1, 10), Die(4, 10)}, "high sticking\\roughing"},
      {"double minor", {Die(100, 100), Die(1, 10), Die(5, 10)}, "high sticking\\roughing"},
      {"double minor", {Die(100, 100), Die(1, 10), Die(6, 10)}, "cross checking\\roughing"},
      {"major", {Die(2, 100)}, "butt-ending"},
      {"major", {Die(3, 100)}, "charging"},
      {"major", {Die(17, 100)}, "charging"},
      {"major", {Die(18, 100)}, "checking from behind"},
      {"major", {Die(34, 100)}, "checking from behind"},
      {"major", {Die(35, 100)}, "high sticking"},
      {"major", {Die(37, 100)}, "high sticking"},
      {"major", {Die(38, 100)}, "charging"},
      {"major", {Die(39, 100)}, "cross checking"},
      {"major", {Die(43, 100)}, "cross checking"},
      {"major", {Die(44, 100)}, "elbowing"},
      {"major", {Die(48, 100)}, "elbowing"},
      {"major", {Die(49, 100)}, "head-butting"},
      {"major", {Die(50, 100)}, "boarding"},
      {"major", {Die(51, 100)}, "boarding"},
      {"major", {Die(52, 100)}, "kneeing"},
      {"major", {Die(53, 100)}, "slashing"},
      {"major", {Die(67, 100)}, "slashing"},
      {"major", {Die(68, 100)}, "spearing"},
      {"major", {Die(82, 100)}, "spearing"},
      {"major", {Die(83, 100)}, "boarding"},
      {"major", {Die(100, 100)}, "boarding"},
      {"match", {}, "match"},
  };
  for (const Row& row : rows) {
    Restart();
    EXPECT_EQ(Name(row.severity, row.dice), row.name) << row.severity;
    EXPECT_EQ(Game().PenaltySeverity, row.severity);
    const std::string n = row.name;
    const bool rough = n == "roughing" || n == "slashing" || n == "checking from behind" || n == "charging" ||
                       n == "cross checking";
    EXPECT_EQ(Game().BadBlood, rough ? 1 : 0) << row.name;
  }
  // A boarding major on a play that told a hit becomes slashing.
  Game().HitOnPlay = 1;
  EXPECT_EQ(Name("major", {Die(83, 100)}), "slashing");
  // A fight is fighting whatever the severity.
  Game().ScrumKind = 2;
  EXPECT_EQ(Name("major", {Die(83, 100)}), "fighting");
}

TEST_F(PenaltyNameTest, DelayedHitAndGoaliePenalties) {
  GameState& g = Game();
  g.DelayedPenalty = 2;
  g.DelayedPenaltyKind = "HIT";
  struct Row {
    int r;
    const char* name;
  };
  for (const Row& row : {Row{1, "checking from behind"}, Row{2, "elbowing"}, Row{3, "boarding"}, Row{4, "charging"},
                         Row{5, "cross checking"}, Row{7, "cross checking"}, Row{8, "roughing"}, Row{10, "roughing"}})
    EXPECT_EQ(Name("major", {Die(53, 100), Die(row.r, 10)}), row.name) << row.r;
  g.DelayedPenalty = 0;

  // A goalie's penalty counts as a minor; a delay of game after 2005 keeps
  // its name unless RandomInt(5) is 1; in 2005 or before it is renamed.
  g.GoaliePenalty = 1;
  g.GoaliePenaltyKind = "DELAY";
  g.PuckSide = 1;
  league::Teams().LeagueTeams(1).SeasonYear = 2006;
  EXPECT_EQ(Name("major", {Die(53, 100), Die(2, 5)}), "delay of game");
  EXPECT_EQ(g.PenaltySeverity, "minor");
  EXPECT_EQ(Name("major", {Die(53, 100), Die(1, 5), Die(1, 10)}), "slashing");
  league::Teams().LeagueTeams(1).SeasonYear = 2005;
  EXPECT_EQ(Name("major", {Die(53, 100), Die(2, 5), Die(3, 10)}), "tripping");
  EXPECT_EQ(Name("major", {Die(53, 100), Die(2, 5), Die(4, 10)}), "roughing");
  g.GoaliePenaltyKind = "TRIPPING";
  EXPECT_EQ(Name("major", {Die(53, 100)}), "tripping");
  EXPECT_EQ(g.PenaltySeverity, "minor");
}

}  // namespace
}  // namespace engine::testing
