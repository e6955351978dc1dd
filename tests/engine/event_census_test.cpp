#include "engine/event_census.h"

#include <gtest/gtest.h>

#include "engine/game_state.h"

namespace {

// The penalty summary as the penalty call writes it, read back by kind.
TEST(EventCensusTest, PenaltySummaryLinesCountByLengthAndName) {
  engine::ResetGameState();
  engine::GameState& g = engine::Game();
  g.PenaltySummaryLines = {
      "",  // the summary's unused first entry
      "ABC Smith (12), 2:00 - tripping",
      "ABC Jones 4:00 - high sticking",
      "DEF Brown (20), 5:00/GAME - fighting",
      "DEF Black (9), 5:00/10:00 - boarding/misconduct",
      "ABC Green (30), 5:00/2:00/10:00 - fighting",
      "DEF Grey (2), GAME - misconduct",
      "ABC Team, 2:00 - too many men on the ice",
      "DEF White - hooking (penalty shot)",
      "ABC Stone - tripping - goal scored on delayed penalty",
  };
  engine::EventCensus census;
  census.GameEnded();
  const struct {
    const char* kind;
    long count;
  } expected[] = {
      {"penalties", 9},         {"minors", 2},
      {"double minors", 1},     {"majors", 3},
      {"misconducts", 2},       {"game misconducts", 2},
      {"instigator minors", 1}, {"penalty shots awarded", 1},
      {"penalty: fighting", 2}, {"penalty: too many men on the ice", 1},
      {"penalty: hooking", 1},  {"penalty: boarding/misconduct", 1},
      {"penalty: tripping", 2}, {"penalty: goal scored on delayed penalty", 0},
  };
  for (const auto& e : expected) EXPECT_EQ(census.Count(e.kind), e.count) << e.kind;
  EXPECT_EQ(census.Games(), 1);
}

// The share of play at each strength, from the skaters each side has as a
// play starts and the play's seconds; a play past the period's end counts
// to the horn.
TEST(EventCensusTest, ShareOfPlayByStrength) {
  engine::ResetGameState();
  engine::GameState& g = engine::Game();
  engine::EventCensus census;
  using Strength = engine::EventCensus::Strength;
  const struct {
    int visitors, home;
    double seconds;
    int clock;
  } plays[] = {{5, 5, 30, 1200}, {4, 4, 10, 1170}, {5, 4, 15, 1160}, {4, 3, 5, 1145}, {3, 3, 20, 20}, {5, 5, 25, 15}};
  for (const auto& p : plays) {
    g.SkatersOnIce[1] = p.visitors;
    g.SkatersOnIce[2] = p.home;
    g.ClockSeconds = p.clock;
    census.PlayStarting();
    g.PlaySeconds = p.seconds;
    census.PlayEnded();
  }
  // 45 s five on five (15 of the last play's 25), 10 four on four, 20 on the
  // power play, 20 three on three: 95 in all.
  EXPECT_DOUBLE_EQ(census.StrengthShare(Strength::FiveOnFive), 45.0 / 95);
  EXPECT_DOUBLE_EQ(census.StrengthShare(Strength::FourOnFour), 10.0 / 95);
  EXPECT_DOUBLE_EQ(census.StrengthShare(Strength::PowerPlay), 20.0 / 95);
  EXPECT_DOUBLE_EQ(census.StrengthShare(Strength::ThreeOnThree), 20.0 / 95);
  EXPECT_NE(census.Report().find("share of play four on four"), std::string::npos);
}

// A player's injury as the census sees it from play to play: one out for
// the game whom a team-mate's later injury softens comes back as one who
// was hurt; one hurt from the start comes back once.
TEST(EventCensusTest, InjuriesAndReturnsCountedOncePerChange) {
  engine::ResetGameState();
  engine::GameState& g = engine::Game();
  engine::EventCensus census;
  // Side 1 slot 4 then side 2 slot 7, state after each play.
  const int states[][2] = {{0, 0}, {99, 0}, {99, 2}, {3, 2}, {3, 0}, {0, 0}, {0, 0}};
  for (const auto& s : states) {
    census.PlayStarting();
    g.InjuryState(1, 4) = s[0];
    g.InjuryState(2, 7) = s[1];
    census.PlayEnded();
  }
  const struct {
    const char* kind;
    long count;
  } expected[] = {
      {"injuries, out for the game", 1},
      {"injuries, may return", 1},
      {"injuries softened to may return", 1},
      {"injured players back", 2},
  };
  for (const auto& e : expected) EXPECT_EQ(census.Count(e.kind), e.count) << e.kind;
}

}  // namespace
