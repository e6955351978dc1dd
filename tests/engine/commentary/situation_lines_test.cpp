/*
 * Runs DescribeLineChange, DescribeOffside and DescribeOffensiveSetup on a shared game state and
 * checks the commentary they write. A test sets the state, scripts the dice in the order the code
 * draws them, makes the call and compares Lines(). Roll(k, n) is a k on an n-sided die, so a draw
 * added, dropped or moved in the engine shifts the meaning of the rolls after it. Several tests
 * therefore also compare Used() with the number of rolls. Side 1 is the visitors, side 2 the home
 * side.
 */
#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine {
namespace {

using league::ScriptedRandom;
using Strings = std::vector<std::string>;

using SituationLinesTest = CommentaryTest;

TEST_F(SituationLinesTest, LineThreeOfATwentyCharacterCityFallsBackToTheShortForm) {
  GameState& g = Game();
  // "line three on the ice for " takes 26 characters, so this city makes 46, one more than the 45
  // that still keep the number text.
  league::Teams().LeagueTeams[1].City = "Kestrel Harbour City";  // 20 characters
  g.LineChanged[1] = 1;
  // Ilves, Tarvo and Kaare are forward line 3; Tarvo has 120 real-life points.
  for (int pos = 1; pos <= 3; ++pos) teams::Slots().LineMembers(g.OnIce(pos, 1), 1, 3) = static_cast<league::Byte>(pos);
  // Goals and assists are added: 50 + 70 = 120 points, enough to name the line after Tarvo on any
  // threshold dice.
  teams::Slots().GamePlayers(1, 7).SeasonStats[1].Goals = 50;
  teams::Slots().GamePlayers(1, 7).SeasonStats[1].Assists = 70;
  // The home side's nickname die is drawn for the visitors too.
  ScriptedRandom dice{Roll(7, 10), Roll(2, 3),                             // "with a line change", no nickname
                      Roll(1, 20), Roll(2, 2),  Roll(1, 40), Roll(5, 10),  // the star names the line
                      Roll(1, 4),                                          // no home side here
                      Roll(1, 3),  Roll(1, 10), Roll(2, 3)};               // "line three on the ice for"
  DescribeLineChange();
  // Tarvo is missing although the star draw succeeded: the 1 on the three-sided number die
  // replaces his name with the line number. The last roll, 2 of 3, picks the city over the
  // nickname.
  EXPECT_EQ(Lines(), (Strings{"three line on the ice for Kestrel Harbour City", ".."}));
  EXPECT_EQ(g.SlotFlagC[1], 2);
  EXPECT_EQ(g.PlayTextSide[1], 1);
  EXPECT_EQ(dice.Used(), 10u);

  // A city one shorter makes exactly 45 characters: the number text stays.
  g.PlayTextCount = 0;
  league::Teams().LeagueTeams[1].City = "Kestrel Harbour Bay";
  // The same ten rolls as before, so the length of the city is the only thing that can change the
  // wording.
  ScriptedRandom again{Roll(7, 10), Roll(2, 3), Roll(1, 20), Roll(2, 2), Roll(1, 40), Roll(5, 10),
                       Roll(1, 4),  Roll(1, 3), Roll(1, 10), Roll(2, 3)};
  DescribeLineChange();
  EXPECT_EQ(Lines(), (Strings{"line three on the ice for Kestrel Harbour Bay", ".."}));
}

// A fourth line keeps its star's name: the number die is drawn and a 1 on it
// changes nothing. The home side's nickname form takes the star's name too.
TEST_F(SituationLinesTest, FourthLineKeepsTheStarsName) {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    g.PlayTextCount = 0;
    // Just one flag is set per pass, because two changes at once take the shared "both teams" line
    // instead.
    g.LineChanged[1] = side == 1 ? 1 : 0;
    g.LineChanged[2] = side == 2 ? 1 : 0;
    for (int pos = 1; pos <= 3; ++pos) {
      // Side 1 uses slots 11 to 13 and side 2 uses 21 to 23, so a mix-up of sides would not find
      // these players.
      const int slot = side * 10 + pos;
      g.OnIce(pos, side) = slot;
      teams::Slots().GamePlayers(side, slot).TeamCode = static_cast<league::Integer>(side);
      teams::Slots().LineMembers(slot, side, 4) = static_cast<league::Byte>(pos);
      teams::Weights().PlayerShortNames(side, slot) = "Forward" + std::to_string(pos);
    }
    // A line is named after its star only with five skaters on the ice.
    g.SkatersOnIce[side] = 5;
    // 60 + 50 = 110 points, the lowest total that names the line whatever the threshold dice show.
    // Only the second forward has them, so "Forward2" in the text proves who was picked.
    teams::Slots().GamePlayers(side, side * 10 + 2).SeasonStats[1].Goals = 60;
    teams::Slots().GamePlayers(side, side * 10 + 2).SeasonStats[1].Assists = 50;
    ScriptedRandom dice{Roll(7, 10), Roll(2, 3),                             // "<city> with a line change"
                        Roll(1, 20), Roll(2, 2),  Roll(1, 40), Roll(1, 10),  // 110 points: named
                        Roll(1, 4),  Roll(1, 3)};                            // nickname die, number die
    DescribeLineChange();
    const std::string city = TeamName(side);
    // Both sides draw the same 1 on the four-sided nickname die, but only the home side turns it
    // into a nickname.
    const std::string named = side == 2 ? "Forward2 line for the " + TeamNickname(2) : "Forward2 line for " + city;
    EXPECT_EQ(Lines(), (Strings{named, ".."}));
    // Eight rolls, not the ten of a third line: after the number die the fourth line draws neither
    // a phrase nor a name for the number form.
    EXPECT_EQ(dice.Used(), 8u);
  }
}

// A line is named after its star by his real-life points: 110 or more
// always, 50 or fewer never; a side not at five skaters gets only its change
// line.
TEST_F(SituationLinesTest, StarNamedLineByPoints) {
  GameState& g = Game();
  for (int pos = 1; pos <= 3; ++pos) teams::Slots().LineMembers(g.OnIce(pos, 1), 1, 1) = static_cast<league::Byte>(pos);
  const std::vector<float> change = {Roll(7, 10), Roll(2, 3)};  // "<city> with a line change"
  // The two larger dice raise the points needed. The cases agree with 50 + d20 + d40: 50 + 20 + 40
  // = 110 at worst, 50 + 1 + 1 = 52 at best.
  const std::vector<float> worst = {Roll(20, 20), Roll(2, 2), Roll(40, 40)};
  const std::vector<float> best = {Roll(1, 20), Roll(1, 2), Roll(1, 40)};
  const struct {
    const char* what;
    int points, skaters;
    // The threshold rolls are kept apart from the rolls that follow only once the star has passed.
    // An unnamed line must stop drawing after the first group.
    std::vector<float> draw, named;
    Strings lines;
  } cases[] = {
      {"110 points, worst dice", 110, 5, worst, {Roll(5, 10), Roll(1, 4), Roll(2, 3)},
       {"Tarvo line on the ice for Kestrel", ".."}},
      {"109 points, worst dice", 109, 5, worst, {}, {"Kestrel with a line change"}},
      {"50 points, best dice", 50, 5, best, {}, {"Kestrel with a line change"}},
      {"52 points, best dice", 52, 5, best, {Roll(1, 10), Roll(1, 4), Roll(2, 3)}, {"Tarvo line for Kestrel", ".."}},
      {"short handed", 120, 4, {}, {}, {"Kestrel with a line change"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.PlayTextCount = 0;
    g.LineChanged[1] = 1, g.LineChanged[2] = 0;
    // The case with four skaters has 120 points, so only the skater count can explain why its line
    // stays unnamed and no threshold die is drawn.
    g.SkatersOnIce[1] = c.skaters;
    teams::Slots().GamePlayers(1, 7).SeasonStats[1].Goals = 0;
    teams::Slots().GamePlayers(1, 7).SeasonStats[1].Assists = static_cast<league::Integer>(c.points);
    std::vector<float> dice = change;
    dice.insert(dice.end(), c.draw.begin(), c.draw.end());
    dice.insert(dice.end(), c.named.begin(), c.named.end());
    ScriptedRandom script(dice);
    DescribeLineChange();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(script.Used(), dice.size());
  }
}

TEST_F(SituationLinesTest, BothSidesChangeInOneLine) {
  Game().LineChanged[1] = Game().LineChanged[2] = 1;
  // One roll is enough: the shared line replaces the separate change lines, and no star or number
  // is looked for.
  ScriptedRandom dice{Roll(2, 10)};
  DescribeLineChange();
  EXPECT_EQ(Lines(), (Strings{"both teams change on the fly"}));
}

TEST_F(SituationLinesTest, OrdinaryOffsideWithTheBuiltInPhrases) {
  GameState& g = Game();
  g.PlayCall = "PENETRATE";  // the zone entry writes nothing on a penetration
  // Starts at 1 so that the 0 expected below shows the offside call clearing it.
  g.PuckDumpedIn = 1;
  g.ZoneEntryForced = 1;
  ScriptedRandom dice{Roll(2, 20), Roll(3, 10), Roll(1, 20)};
  DescribeOffside();
  EXPECT_EQ(Lines(), (Strings{"offside is called"}));
  EXPECT_EQ(g.StepSound[1], 2);
  EXPECT_EQ(g.PbpLines[1], "offside called against Kestrel");
  EXPECT_EQ(g.PuckDumpedIn, 0);
  EXPECT_EQ(g.TwoLinePassCalled, 0);
}

TEST_F(SituationLinesTest, TwoLinePassWhereTheLeagueForbidsIt) {
  GameState& g = Game();
  // The two-line call depends on this league rule as well as on the dice.
  league::Rules().TwoLinePassNotAllowed = 1;
  g.CarrierName = "Tarvo";
  ScriptedRandom dice{Roll(1, 20), Roll(3, 5), Roll(6, 10), Roll(1, 20), Roll(1, 20)};
  DescribeOffside();
  EXPECT_EQ(Lines(), (Strings{"long pass to Kaare", "that's a 2 line pass"}));
  EXPECT_EQ(g.StepSound[1], 3);
  // The sound entries run parallel to the text lines: 3 goes with the pass and 2 with the call,
  // just as 2 went with the single offside line above.
  EXPECT_EQ(g.StepSound[2], 2);
  EXPECT_EQ(g.PbpLines[1], "Kestrel called for a 2 line pass");
  EXPECT_EQ(g.TwoLinePassCalled, 1);
}

TEST_F(SituationLinesTest, SituationAsAPossessionStarts) {
  GameState& g = Game();
  g.IceState = "NEUTRAL-ZONE";
  g.ClockSeconds = 45;
  g.Goals[1] = 2, g.Goals[2] = 1;
  g.SkatersOnIce[2] = 4;
  // The 3 of 3 silences only 7 seconds or less. The 1 of 17 asks for the score, and the 1 of 500
  // allows it below 301 seconds, so a clock of 45 passes both.
  ScriptedRandom dice{Roll(3, 3), Roll(1, 17), Roll(1, 500), Roll(7, 10), Roll(2, 3),  // score
                      Roll(2, 4), Roll(1, 2),  Roll(1, 10)};                           // no manpower; time
  DescribeOffensiveSetup();
  EXPECT_EQ(Lines(), (Strings{"Kestrel leads 2-1", ":45 until the horn sounds"}));
  g.PlayTextCount = 0;
  // The 2 of 17 drops the score, yet the 500-sided die is still drawn. The 1 of 4 then brings the
  // manpower line, and no time die follows although 45 seconds would qualify.
  ScriptedRandom dice2{Roll(3, 3), Roll(2, 17), Roll(1, 500), Roll(1, 4), Roll(9, 10), Roll(2, 3)};
  DescribeOffensiveSetup();
  EXPECT_EQ(Lines(), (Strings{"Kestrel is on the powerplay", ".."}));
}

// Each rule of the situation lines at its bound: silence with 4 + d3
// seconds or less, on "MOVE-UP", in a rush or in the offensive zone; the score
// below d500 + 300 seconds; the manpower draw, which silences the time line;
// the time line strictly between 40 and 60 seconds, on the side in possession.
TEST_F(SituationLinesTest, SituationLinesByTheirBounds) {
  struct Case {
    const char* what;
    // Side 2 always has five skaters, so skaters1 alone sets the manpower: 4 is short handed, 5
    // even, 6 a power play. A 1 in pulled2 marks side 2's net as empty.
    int clock, goals1, goals2, skaters1, pulled2;
    const char *iceState, *result;
    std::vector<float> dice;
    Strings lines;
  };
  // A 2 of 4 declines the manpower line and a 2 of 2 the time line.
  const std::vector<float> nothingMore = {Roll(2, 4), Roll(2, 2)};
  // Gets past the opening silence and declines the score, so the tail begins at the manpower die.
  auto quietScore = [](std::vector<float> tail) {
    std::vector<float> d = {Roll(3, 3), Roll(2, 17), Roll(1, 500)};
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
  };
  // Here r picks the wording of the score. A team's name costs one more roll, passed in more; tied
  // and scoreless forms name nobody and pass none.
  auto score = [&](int r, std::vector<float> more) {
    std::vector<float> d = {Roll(3, 3), Roll(1, 17), Roll(1, 500), Roll(r, 10)};
    d.insert(d.end(), more.begin(), more.end());
    d.insert(d.end(), nothingMore.begin(), nothingMore.end());
    return d;
  };
  // Pairs of cases sit on either side of a bound: with a 1 of 500 the limit is 301, so 300 seconds
  // gives the score and 301 does not. The time die is drawn even at 40 and 60 seconds, and only
  // the phrase die is withheld. Short-handed forms use the city without a name roll, while power
  // play forms draw one. At even strength a successful manpower draw writes nothing and still ends
  // the call; with side 2's net empty the call goes on to the time line.
  const Case cases[] = {
      {"7 seconds, d3 of 3", 7, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", {Roll(3, 3)}, {}},
      {"8 seconds, d3 of 3", 8, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(4, {}), {"no score yet in this one"}},
      {"move-up", 500, 0, 0, 5, 0, "NEUTRAL-ZONE", "MOVE-UP", {}, {}},
      {"rush", 500, 0, 0, 5, 0, "RUSH", "TO-RUSH", {}, {}},
      {"offensive zone", 500, 0, 0, 5, 0, "OFFENSE-ZONE", "TO-OFFENSE", {Roll(3, 3)}, {}},
      {"score at 300 seconds", 300, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(5, {}),
       {"still looking for the first goal"}},
      {"score at 301 seconds", 301, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL",
       {Roll(3, 3), Roll(1, 17), Roll(1, 500), Roll(2, 4), Roll(2, 2)}, {}},
      {"tied at 2, 5", 200, 2, 2, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(5, {}), {"we're tied at 2"}},
      {"tied at 2, 6", 200, 2, 2, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(6, {}), {"tie game"}},
      {"tied at 2, 8", 200, 2, 2, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(8, {}), {"the score is tied at 2"}},
      {"leader's score, 2", 200, 1, 3, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(2, {Roll(2, 3)}), {"Osprey 3, Kestrel 1"}},
      {"leader's score, 3", 200, 1, 3, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(3, {Roll(2, 3)}), {"Osprey leads by 2"}},
      {"leader's score, 5", 200, 1, 3, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(5, {Roll(2, 3)}), {"Kestrel trails by 2"}},
      {"leader's score, 7", 200, 1, 3, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(7, {Roll(2, 3)}), {"Osprey leads 3-1"}},
      {"nicknames", 200, 1, 3, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", score(7, {Roll(1, 3)}), {"Divers 3, Talons 1"}},
      {"short handed, 2", 500, 0, 0, 4, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(1, 4), Roll(2, 10)}),
       {"Kestrel is short handed", ".."}},
      {"short handed, 3", 500, 0, 0, 4, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(1, 4), Roll(3, 10)}),
       {"Kestrel trying to kill the penalty", ".."}},
      {"short handed, 5", 500, 0, 0, 4, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(1, 4), Roll(5, 10)}),
       {"Kestrel is on the penalty kill", ".."}},
      {"power play, 3", 500, 0, 0, 6, 0, "NEUTRAL-ZONE", "TO-NEUTRAL",
       quietScore({Roll(1, 4), Roll(3, 10), Roll(2, 3)}), {"the powerplay continues for Kestrel", ".."}},
      {"power play nickname", 500, 0, 0, 6, 0, "NEUTRAL-ZONE", "TO-NEUTRAL",
       quietScore({Roll(1, 4), Roll(1, 10), Roll(1, 3)}), {"Talons powerplay", ".."}},
      {"even strength after the draw", 45, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(1, 4)}), {}},
      {"empty net: the time line", 45, 0, 0, 4, 1, "NEUTRAL-ZONE", "TO-NEUTRAL",
       quietScore({Roll(1, 4), Roll(1, 2), Roll(6, 10)}), {":45 remaining"}},
      {"41 seconds", 41, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(2, 4), Roll(1, 2), Roll(4, 10)}),
       {"41 seconds remaining"}},
      {"40 seconds", 40, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(2, 4), Roll(1, 2)}), {}},
      {"59 seconds", 59, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(2, 4), Roll(1, 2), Roll(5, 10)}),
       {"59 seconds left"}},
      {"60 seconds", 60, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(2, 4), Roll(1, 2)}), {}},
      {"time form 2", 50, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(2, 4), Roll(1, 2), Roll(2, 10)}),
       {"nearing the end of the period"}},
      {"time form 3", 50, 0, 0, 5, 0, "NEUTRAL-ZONE", "TO-NEUTRAL", quietScore({Roll(2, 4), Roll(1, 2), Roll(3, 10)}),
       {"under a minute remaining"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = Game();
    league::Teams().LeagueTeams[1].Nickname = "Talons";
    league::Teams().LeagueTeams[2].Nickname = "Divers";
    g.PlayTextCount = 0;
    // Cleared so that a side found after the call was written by this case and not left by an
    // earlier one.
    g.PlayTextSide.Fill(0);
    g.PlayCall = "PENETRATE";
    g.ClockSeconds = c.clock;
    g.Goals[1] = c.goals1, g.Goals[2] = c.goals2;
    g.SkatersOnIce[1] = c.skaters1, g.SkatersOnIce[2] = 5;
    g.PlaySideTable[1] = 0, g.PlaySideTable[2] = c.pulled2;
    g.IceState = c.iceState;
    g.PlayResult = c.result;
    ScriptedRandom dice(c.dice);
    DescribeOffensiveSetup();
    // Equality catches both a missing draw and, in the silent cases, a call that stops too late or
    // too early.
    EXPECT_EQ(dice.Used(), c.dice.size());
    EXPECT_EQ(Lines(), c.lines);
    // PlayTextCount indexes the last line written, which is the time line in the cases let through
    // here. It must belong to side 1, the side in possession.
    if (!c.lines.empty() && c.clock > 40 && c.clock < 60) EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], 1);
  }
}

}  // namespace
}  // namespace engine
