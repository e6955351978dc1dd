// Two small teams in the game slots and stand-ins for the engine parts the
// play box calls, for the play box's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/game_state.h"
#include "engine/playbox/play_box_links.h"
#include "engine/screen_port.h"
#include "teams/team_slots.h"

namespace engine::testing {

// Counts what the engine asks of the game screen.
struct RecordingScreen : ScreenPort {
  int refreshes = 0, decisions = 0, pauses = 0;
  int lastSide = 0;
  void Refresh() override { ++refreshes; }
  void AwaitDecision(int side) override {
    ++decisions;
    lastSide = side;
  }
  void AwaitPause() override { ++pauses; }
};

// Calls the stand-ins made, reset by every test.
struct PartCalls {
  int coachTurns = 0, lineChanges = 0, recounts = 0, faceoffTakers = 0, extraAttackers = 0, runPlays = 0,
      defenders = 0;
};
PartCalls& Calls();

class PlayBoxTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A player in a roster slot of a side: flags 1 LW .. 5 G.
  static void AddPlayer(int side, int slot, int positionFlag, const std::string& last);
  static void PutLinesOnIce();

  RecordingScreen screen;
};

// For the oracles that restate engine steps as they were.
inline const teams::GameWeightState& W() { return teams::Weights(); }
inline int OnIceSlot(int k, int side) {
  int slot = Game().OnIce(k, side);
  return slot >= 0 && slot <= 51 ? slot : 0;
}

}  // namespace engine::testing
