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

}  // namespace
