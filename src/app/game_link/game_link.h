// What the main window's game launches need of the game flow, the box
// files, the team loader, the lineups and the game screen. The game flow
// implements GameLink (the engine's link, unless a test installs its own
// with SetGameLink).
#pragma once

#include <string>

#include "league/record.h"

namespace app {

// The values of a halted game's box file that the resume command reads back.
struct HaltedGame {
  league::Arr<int, 1, 2> Team;  // league team numbers, 1 visitors, 2 home
  std::string PlayoffFlag;      // "Y" for a playoff game
  int PlayoffSeries = 0;
  int PlayoffGameNumber = 0;
  int PlayoffRound = 0;
  int PlayoffFlags = 0;
  league::Arr2<int, 1, 2, 1, 6> OnIce;  // (side, ice position): roster slot, 0 = empty
  league::Arr<int, 1, 6> AttackerSpot;
  league::Arr<int, 1, 6> BoxByteTableA;
  // (k, side, unit): roster slot of forward k / defender k of a unit.
  league::Arr3<int, 1, 3, 1, 2, 1, 30> LineChoiceB;
  league::Arr3<int, 1, 2, 1, 2, 1, 30> LineChoiceA;
};

// Bounds of the values above that are used as indexes.
inline constexpr int MaxLeagueTeam = 288;
inline constexpr int MaxRosterSlot = 50;
inline constexpr int MaxPlayoffSeries = 15;
inline constexpr int MaxPlayoffRound = 4;
inline constexpr int MaxSeriesGame = 7;

// The first value of a halted game that is out of range, described for the
// user; "" when every value may be used.
std::string CheckHaltedGame(const HaltedGame& game);

class GameLink {
 public:
  virtual ~GameLink() = default;
  // InitNewGame: resets the live game state.
  virtual void InitNewGame() {}
  // StartGame: sets the lineups and builds the first play box; a game
  // without display is played here to its end.
  virtual void StartGame() {}
  // True when a started game is left for the game screen to play: shown and
  // not over.
  virtual bool GameGoesOn() const { return false; }
  // Loads league team `team` into game-team slot `side` (CurrentTeam and
  // SideSlot set first).
  virtual void LoadTeam(int team, int side);
  // Before a game is rebuilt: GameOver and GameStopFlag "N", PbpDisplayLine
  // 0, BoxNoteText and EjectionText empty, NoRinkPictures 0, NoDisplay 0,
  // PendingAction "NONE". (The launcher empties the injury line itself.)
  virtual void ClearGameTexts() {}
  // LoadBoxScore of the league folder's box file BoxFileName; anyName
  // accepts a name that does not begin with "B" (a halted game). The first
  // reading (restore false) only fills what the resume reads back; with both
  // teams loaded the second (restore true) restores the game into them.
  // False when the file was refused (the user is told).
  virtual bool LoadBoxScore(bool anyName, bool restore, HaltedGame& game) {
    (void)anyName;
    (void)restore;
    (void)game;
    return false;
  }
  // ResumedGameFlag 1 (no goalie fights) and both sides' pre-game step
  // marked as done (PregameDone).
  virtual void MarkResumed() {}
  // For one side: SelectUnitsForSituation, then ApplyGamePlanAdjustments.
  virtual void SelectUnits(int side) { (void)side; }
  // OnIce of one side from the halted game (positions 1..6).
  virtual void RestoreOnIce(const HaltedGame& game, int side) {
    (void)game;
    (void)side;
  }
  // AttackerSpot and BoxByteTableA from the halted game.
  virtual void RestoreAttackerTables(const HaltedGame& game) { (void)game; }
  // SavedIceState = IceState; an ice state beginning "CONTINUE" becomes
  // "DEFENSE-ZONE".
  virtual void ResumeIceState() {}
  // A scheduled game: PuckSide 1, OtherSide 2, IceState "OFFENSE", the game
  // screen's replay list cleared, NeutralIce "Y" or "N".
  virtual void PrepareScheduledGame(bool neutralIce) { (void)neutralIce; }
  // After the game screen of a resumed game hides: SetPlayBox,
  // RefreshGameScreen, ClickToShootCommand hidden, SetPlayBox,
  // RefreshGameScreen.
  virtual void AfterResumedGameScreen() {}
  // Internet host: GAMEDATA, TEAMGAMEDATA, PLAYERGAMEDATA and TEAMCOACHDATA
  // sent to the client, in this order.
  virtual void SendGameToClient() {}
};

// The installed link, or the engine's.
GameLink& GameFlow();
// Installs a link (nullptr: the engine's); the caller keeps it alive.
void SetGameLink(GameLink* link);

}  // namespace app
