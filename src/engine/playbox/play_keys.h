// The game screen's keys for play calls: which command of the play-call
// panel on show a typed key runs. The game screen runs the command.
#pragma once

namespace engine {

enum class PlayKeyCommand {
  None,
  DismissClickToShoot,
  Continue,               // ContinueRoutine
  ComputerCall,           // CPUcommandCalled
  Shootout,               // ShootoutCommandClicked
  PenaltyShot,            // PenaltyShotCommandClicked
  EmptyNetShoot,          // EmptyNetShootCommandCalled
  EmptyNetAdvance,        // EmptyNetAdvanceCommandCalled
  EmptyNetClear,          // EmptyNetClearCommandCalled
  Rush,                   // RushCommandClicked
  OffensePass,            // OffenseCalledPass
  RushClear,              // RushClearCalled
  ShortHand,              // ShortHandCommandCalled (option in SideFlagE)
  PowerPlay,              // PowerPlayCommandCalled (option in SideFlagE)
  Shoot,                  // ShootCalled
  Penetrate,              // PenetrateCalled
  Pass,                   // PassCommandCalled
  PassSafe,               // PassSafeCommandCalled
  LineOption,             // OffenseCommandClicked (option in SideFlagE)
  PlayCallListChosen,     // PlayCallListChosen (entry in PlayListChoice)
  OffenseShoot,           // OffensePlayCallShootCommandCalled
  OffenseClear,           // OffensePlayCallClearCommandCalled
  OffenseRetreat,         // OffenseCalledRetreat
};

// At most two commands: on the offence panel a digit may choose a list entry
// and then also make a quick call.
struct PlayKeyCommands {
  PlayKeyCommand first = PlayKeyCommand::None;
  PlayKeyCommand second = PlayKeyCommand::None;
};

// What the game screen shows when the key comes: a key runs a command only
// through a button that takes clicks at that moment.
struct PlayKeyScreen {
  bool listEnabled = true;         // the key list itself
  bool clickToShootShown = false;  // the click-to-shoot prompt
  bool continueEnabled = false;
  bool cpuEnabled = false;
  bool rushSetupEnabled = false;
  bool shootEnabled = false;  // the offence panel's quick calls
  bool passEnabled = false;
  bool clearEnabled = false;
  bool retreatEnabled = false;
  int listCount = 0;  // entries of the shooter call list
};

// The screen as the play box left it, for a caller without the window.
PlayKeyScreen PlayKeyScreenFromPanel(bool listEnabled, bool clickToShootShown);

// The key (one character, upper case; '\r' for Enter) from the game screen's
// key list. A key counts only when the key gate (KeyWaiting, opened by the
// screen's 500 ms timer) is open; the gate closes on every key taken. Sets
// PlayCall, SideFlagE and PlayListChoice as the command needs.
PlayKeyCommands HandlePlayKey(char key, const PlayKeyScreen& screen);
// The same with the screen as the play box left it.
PlayKeyCommands HandlePlayKey(char key, bool listEnabled, bool clickToShootShown);

}  // namespace engine
