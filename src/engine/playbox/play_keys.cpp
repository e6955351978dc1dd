/*
 * Turns one typed key into at most two commands for the caller to run, storing in Game() the
 * option, list entry or call word that goes with them. A key must pass the gate and the
 * click-to-shoot prompt, then Continue and the computer's call get their chance. After that the
 * panel pictures are tested in a fixed order, and the first one set to 1 decides alone, even if
 * the key means nothing there.
 */
#include "engine/playbox/play_keys.h"

#include "engine/game_state.h"
#include "engine/state_screen.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

using K = PlayKeyCommand;

PlayKeyCommands One(K command) { return PlayKeyCommands{command, K::None}; }

// A digit is tried both as a list entry and as a quick call. With listCount 7, '7' gives the list
// choice first and the shot second; with listCount 5 the shot stands alone in first.
PlayKeyCommands OffensePanelKey(char key, const PlayKeyScreen& screen) {
  GameState& g = Game();
  PlayKeyCommands out;
  // '0' and non-digits both give 0, which is no list entry, so '0' can only be the retreat call.
  int v = key >= '0' && key <= '9' ? key - '0' : 0;
  if (v >= 1 && v <= screen.listCount) {
    g.PlayListChoice = v;
    out.first = K::PlayCallListChosen;
  }
  K quick = K::None;
  if (key == '7' && screen.shootEnabled) {
    g.PlayCall = "SHOOT";
    quick = K::OffenseShoot;
  } else if (key == '8' && screen.passEnabled) {
    g.PlayCall = "PASS";
    quick = K::OffensePass;
  } else if (key == '9' && screen.clearEnabled) {
    g.PlayCall = "CLEAR";
    quick = K::OffenseClear;
  } else if (key == '0' && screen.retreatEnabled) {
    g.PlayCall = "RETREAT";
    quick = K::OffenseRetreat;
  }
  (out.first == K::None ? out.first : out.second) = quick;
  return out;
}

// A key outside '1'..options returns no command and leaves SideFlagE as it was.
PlayKeyCommands OptionKey(char key, int options, K command, int plus = 0) {
  if (key < '1' || key > '0' + options) return {};
  Game().SideFlagE[0] = key - '0' + plus;
  return One(command);
}

}  // namespace

PlayKeyScreen PlayKeyScreenFromPanel(bool listEnabled, bool clickToShootShown) {
  const GameState& g = Game();
  const PlayBoxPanel& p = g.Panel;
  PlayKeyScreen s;
  s.listEnabled = listEnabled;
  s.clickToShootShown = clickToShootShown;
  s.continueEnabled = p.ContinueEnabled == 1;
  s.cpuEnabled = p.CpuCommandGreen == 1 && g.IceState != "SHOOTOUT"sv && g.IceState != "PENALTY-SHOT"sv;
  s.rushSetupEnabled = p.RushSetupEnabled == 1;
  s.shootEnabled = p.ShootEnabled == 1;
  s.passEnabled = p.PassEnabled == 1;
  s.clearEnabled = p.ClearEnabled == 1;
  s.retreatEnabled = p.RetreatEnabled == 1;
  s.listCount = g.ShooterListCount;
  return s;
}

PlayKeyCommands HandlePlayKey(char key, bool listEnabled, bool clickToShootShown) {
  return HandlePlayKey(key, PlayKeyScreenFromPanel(listEnabled, clickToShootShown));
}

PlayKeyCommands HandlePlayKey(char key, const PlayKeyScreen& screen) {
  GameState& g = Game();
  if (ShownGame().KeyWaiting == 0) return {};
  // Closed before the other checks, so a key that runs nothing still uses up the gate.
  ShownGame().KeyWaiting = 0;
  if (!screen.listEnabled) return {};
  if (screen.clickToShootShown) return One(K::DismissClickToShoot);
  const PlayBoxPanel& p = g.Panel;
  // With neither button enabled the key falls through to the panels, where no digit test matches
  // it.
  if (key == 'C' || key == '\r') {
    if (screen.continueEnabled) return One(K::Continue);
    if (screen.cpuEnabled) return One(K::ComputerCall);
  }
  if (p.ShootOutPicture == 1) return key == '1' ? One(K::Shootout) : PlayKeyCommands{};
  if (p.ShootoutContinuePicture == 1) {
    if (key != '1') return {};
    if (g.IceState == "SHOOTOUT"sv) return One(K::Shootout);
    if (g.IceState == "PENALTY-SHOT"sv) return One(K::PenaltyShot);
    return {};
  }
  if (p.PenaltyShotPicture == 1) return key == '1' ? One(K::PenaltyShot) : PlayKeyCommands{};
  // Tested before the power-play panel because ContinueRoutine can set both pictures when both
  // sides have an empty net.
  if (p.EmptyNetPicture == 1) {
    if (key == '1') return One(K::EmptyNetShoot);
    if (key == '2') return One(K::EmptyNetAdvance);
    if (key == '3') return One(K::EmptyNetClear);
    return {};
  }
  if (p.RushPicture == 1) {
    if (key == '1') return One(K::Rush);
    if (key == '2' && screen.rushSetupEnabled) return One(K::OffensePass);
    if (key == '3') return One(K::RushClear);
    return {};
  }
  if (p.ShortHandPicture == 1) return OptionKey(key, 3, K::ShortHand);
  if (p.PowerPlayPicture == 1) return OptionKey(key, 2, K::PowerPlay);
  if (p.ShooterPicture == 1) {
    if (key == '1') return One(K::Shoot);
    if (key == '2') return One(K::Penetrate);
    if (key == '3') return One(K::Pass);
    if (key == '4') return One(K::PassSafe);
    return {};
  }
  // In the neutral zone the options start one higher: '1' stores 2, so OffenseCommandClicked reads
  // the second caption.
  if (p.BalancedPicture == 1) return OptionKey(key, 4, K::LineOption, g.IceState == "NEUTRAL-ZONE"sv ? 1 : 0);
  if (p.OffensePicture == 1) return OffensePanelKey(key, screen);
  return {};
}

}  // namespace engine
