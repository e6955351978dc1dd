// The rink's empty marker positions by manpower, three-on-three alignment,
// shooter and rush; and when the game clock is drawn.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/redraw/redraw.h"
#include "gamescreen/redraw/vacant_positions.h"

namespace gamescreen {
namespace {

// The vacant positions 1..6 of a side as a string of digits, "000000" for none.
std::string Row(const VacantTable& t, int side) {
  std::string s;
  for (int p = 1; p <= 6; ++p) s += std::to_string(t(side, p));
  return s;
}

VacancyInput Strength(int side1, int side2, int align1 = 0, int align2 = 0) {
  VacancyInput in;
  in.Skaters = {0, side1, side2};
  in.ThreeOnThree = {0, align1, align2};
  in.DisplayState = in.IceState = "NEUTRAL-ZONE";
  in.PuckSide = 1;
  return in;
}

TEST(VacantPositionsTest, ByManpowerAndThreeOnThreeAlignment) {
  const struct {
    VacancyInput in;
    const char* side1;
    const char* side2;
  } cases[] = {
      {Strength(5, 5), "000000", "000000"},
      {Strength(5, 3), "000000", "101000"},  // both wings of the side with three
      {Strength(4, 4), "010000", "010000"},  // the centres
      {Strength(3, 4), "101000", "010000"},
      {Strength(3, 3, 1, 0), "010010", "000000"},  // centre and right defence
      {Strength(3, 3, 2, 1), "011000", "010010"},  // centre and right wing
  };
  for (const auto& c : cases) {
    const VacantTable t = VacantPositionsOf(c.in);
    EXPECT_EQ(Row(t, 1), c.side1) << c.in.Skaters[1] << "-" << c.in.Skaters[2];
    EXPECT_EQ(Row(t, 2), c.side2) << c.in.Skaters[1] << "-" << c.in.Skaters[2];
  }
}

TEST(VacantPositionsTest, TheShooterAndHisDefenderAreAlwaysShown) {
  VacancyInput in = Strength(4, 3);
  in.DisplayState = in.IceState = "OFFENSE-SHOOTER";
  in.PuckSide = 2;
  in.ShooterPosition = 3;   // a wing of the side with three skaters
  in.DefenderPosition = 2;  // the centre of the side with four
  const VacantTable t = VacantPositionsOf(in);
  EXPECT_EQ(Row(t, 2), "100000");
  EXPECT_EQ(Row(t, 1), "000000");
  // Only in a shot from the zone.
  in.DisplayState = "OFFENSE-ZONE";
  EXPECT_EQ(Row(VacantPositionsOf(in), 2), "101000");
}

TEST(VacantPositionsTest, ARushShowsOnlyItsAttackersAndTheDefencemenBack) {
  VacancyInput in = Strength(4, 4);
  in.DisplayState = in.IceState = "RUSH";
  in.PuckSide = 1;
  in.Rushers = {1, 1, 0, 1, 0, 0};  // positions 1, 2 and 4
  in.DefendersBack = {1, 0};
  const VacantTable t = VacantPositionsOf(in);
  EXPECT_EQ(Row(t, 1), "001011");
  // The defending forwards and goalie stay; only the defenceman not back goes.
  EXPECT_EQ(Row(t, 2), "000010");
}

TEST(GameClockTest, DrawnWithTheDisplayOnAndNothingPendingOnAShownScreen) {
  const struct {
    int noDisplay;
    const char* pending;
    const char* shown;
    bool drawn;
  } cases[] = {
      {0, "NONE", "Y", true},  {0, "End 2nd Period", "Y", false}, {0, "End 2nd Period", "N", true},
      {1, "NONE", "Y", false}, {1, "NONE", "N", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameClockShows(c.noDisplay, c.pending, c.shown), c.drawn) << c.noDisplay << c.pending << c.shown;
}

}  // namespace
}  // namespace gamescreen
