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

}  // namespace
}  // namespace engine::testing
