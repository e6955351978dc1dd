#include <gtest/gtest.h>

#include "engine/playbox/playbox.h"
#include "engine/state_screen.h"
#include "play_box_fixture.h"

namespace engine::testing {
namespace {

using K = PlayKeyCommand;

PlayKeyCommands Key(char key) {
  engine::ShownGame().KeyWaiting = 1;  // a timer tick came in
  return HandlePlayKey(key, true, false);
}

TEST_F(PlayBoxTest, KeysRunTheCommandOfThePanelOnShow) {
  PlayBoxPanel& p = Game().Panel;
  p.BalancedPicture = 1;
  Game().IceState = "NEUTRAL-ZONE";
  EXPECT_EQ(Key('2').first, K::LineOption);
  EXPECT_EQ(Game().SideFlagE[0], 3);
  EXPECT_EQ(Key('5').first, K::None);

  p.PowerPlayPicture = 1;  // before the balanced panel in the order
  EXPECT_EQ(Key('4').first, K::None);
  EXPECT_EQ(Key('1').first, K::PowerPlay);
  EXPECT_EQ(Game().SideFlagE[0], 1);

  p.ContinueEnabled = 1;
  EXPECT_EQ(Key('C').first, K::Continue);
  p.ContinueEnabled = 0;
  p.CpuCommandGreen = 1;
  EXPECT_EQ(Key('\r').first, K::ComputerCall);

  EXPECT_EQ(HandlePlayKey('1', true, true).first, K::None);  // gate still closed
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('1', true, true).first, K::DismissClickToShoot);
}

TEST_F(PlayBoxTest, OffencePanelKeysChooseAnEntryAndMakeQuickCalls) {
  PlayBoxPanel& p = Game().Panel;
  p.OffensePicture = 1;
  p.ShootEnabled = 1;
  Game().ShooterListCount = 6;
  PlayKeyCommands c = Key('7');
  EXPECT_EQ(c.first, K::OffenseShoot);
  EXPECT_EQ(Game().PlayCall, "SHOOT");

  Game().ShooterListCount = 7;
  c = Key('7');
  EXPECT_EQ(c.first, K::PlayCallListChosen);
  EXPECT_EQ(c.second, K::OffenseShoot);
  EXPECT_EQ(Game().PlayListChoice, 7);

  EXPECT_EQ(Key('0').first, K::None);  // retreat not offered
  p.RetreatEnabled = 1;
  EXPECT_EQ(Key('0').first, K::OffenseRetreat);
  EXPECT_EQ(Game().PlayCall, "RETREAT");
}

// A key goes through a button only while it takes clicks: the screen's own
// states count, not the box's (a line-change lock or a penalty shot's panel
// locks buttons the box left on).
TEST_F(PlayBoxTest, KeysPassLockedButtonsBy) {
  PlayBoxPanel& p = Game().Panel;
  p.PenaltyShotPicture = 1;
  PlayKeyScreen screen;
  screen.cpuEnabled = false;
  screen.continueEnabled = false;
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('C', screen).first, K::None);
  screen.cpuEnabled = true;
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('C', screen).first, K::ComputerCall);

  p.PenaltyShotPicture = 0;
  p.OffensePicture = 1;
  p.ShootEnabled = 1;  // the box offered the shot, the lock holds the button
  screen.shootEnabled = false;
  screen.listCount = 5;
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('7', screen).first, K::None);
  screen.shootEnabled = true;
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('7', screen).first, K::OffenseShoot);
  // Entries count as the list holds them: 5 chooses the fifth, 6 none.
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('5', screen).first, K::PlayCallListChosen);
  engine::ShownGame().KeyWaiting = 1;
  EXPECT_EQ(HandlePlayKey('6', screen).first, K::None);
}

}  // namespace
}  // namespace engine::testing
