// Live game state of the play box: the loop flags, the coming play's level
// and potential, attackers' locations, the offensive-zone commands it left
// enabled. Part of GameState (game_state.h).
#pragma once

#include <string>

#include "engine/state_types.h"

namespace engine {

// What the game screen shows of the play box, decided by the engine before a
// human side's decision; the game screen only draws it. Sides name the team
// whose picture or colours a control takes (0 = unchanged).
struct PlayBoxPanel {
  // The play-call pictures.
  int RushPicture = 0, ShooterPicture = 0, OffensePicture = 0, BalancedPicture = 0,
      PowerPlayPicture = 0, ShortHandPicture = 0, ShootOutPicture = 0, PenaltyShotPicture = 0,
      EmptyNetPicture = 0, ShootoutContinuePicture = 0, HidePicture = 0;
  int PictureSide = 0;  // team picture on the panels (BalancedImage .. OffenseZoneImage)

  // Headline and potential line.
  std::string PlayCallCaption;  // PlayCallLabel
  int PlayCallColourSide = 0;
  int PotentialVisible = 0;
  std::string PotentialCaption;  // "" = the potential figures (ShowPlayPotential)
  int PotentialColourSide = 0;   // the team whose colours the line takes
  int PotentialDefenderColours = 0;  // 1 = the defending side's marker colours

  // Common buttons.
  int ContinueEnabled = 0, ContinueGreen = 0;
  int TimeoutEnabled = 0;
  int PullGoalieEnabled = 0;
  int CpuCommandGreen = 0;
  int PenaltyCalledVisible = 0;
  int TurnIndicatorVisible = 0;
  int TurnIndicatorGreen = 0;
  int PlayCallFrameVisible = 1;  // the command row; hidden while the other computer decides
  Arr<std::string, 0, 2> TeamLabelCaption{};  // " city goals " of each side
  int ClearPlayByPlay = 0;                   // a game starts: the play-by-play lines are emptied
  std::string ShootCaption = "1-Shoot";

  // Line-change panel.
  int LineGridsEnabled = 1;
  int LineChangeFrameEnabled = 1;
  std::string LineChangeFrameCaption;
  int LineChangeFrameVisible = 1;
  std::string LineChangeLabelCaption;
  int LineChangeLabelVisible = 0;

  // Special teams and option buttons.
  Arr<std::string, 0, 2> PowerPlayCaption{};  // PowerPlayCommand(1..2)
  int PowerPlaySecondVisible = 1;
  std::string ShortHandThirdCaption = "3-Aggressive";
  std::string PowerPlayLabel = "Power Play", ShorthandedLabel = "Shorthanded";
  Arr<int, 0, 4> OptionVisible{};  // OffenseCommand(1..4)
  std::string SelectHowToProceed;

  // Offensive zone. The pass list and its calls stand on the offence panel
  // as the window is loaded; the rules' byte shows or hides them.
  int PlayCallListVisible = 1, ClearEnabled = 0, PassEnabled = 0, ShootEnabled = 0,
      RetreatEnabled = 0, ContinueOffenseZoneVisible = 0, OffenseCallsVisible = 1;
  std::string OffenseShootCaption = "7-Shoot", OffenseShootTip;
  int ShooterPassEnabled = 0;  // PassCommand of the shooter and offence pictures

  // Special situations.
  std::string PlayerShootRatingCaption;
  std::string PenaltyShotPlayerCaption;
  int RushSetupEnabled = 0;
  int EmptyNetAdvanceEnabled = 0;
  int EmptyNetColourSide = 0;  // the team whose colours and picture the empty-net panel takes
  // 1: the empty-net picture is as wide as the shooter box's picture is high
  // (the empty-net box of a back zone); 0: square.
  int EmptyNetShooterWidth = 0;
};

struct PlayBoxState {
  int WatchedComputerGame = 0;  // both sides computer, watched: the play box runs plays itself
  int ShootingLevel = 5;        // 1..9, 5 neutral (aliases ShotQuality, SituationScale)
  double PlayCallValue = 0;     // play potential 1..10; 0 until the first draw
  int PlayCallListEnabled = 1;  // the game screen's play-call list accepts calls
  Arr<int, 0, 6> AttackerSpot{};  // by ice position: 1 behind the net .. 5 point
  int SavedPassEnabled = 0, SavedShootEnabled = 0, SavedRetreatEnabled = 0;  // -1/0
  int LineChangesLocked = 0;

  // Fields the play box adds below.

  // --- the loop ---
  int ShootingLevelDraw = 1;     // 1 = draw the level afresh at this pass
  int PlayBoxPassCount = 0;      // passes of the loop in this game, 1..999 after the first thousand
  int ComputerDecides = 0;       // 1 = the computer makes the coming call
  int PreviousComputerDecides = 0;
  int ShadowsLoaded = 0;         // the game plans' shadow set-ups copied for this game
  double PlayCallValueBeforeChanges = 5;  // PlayCallValue as the last play left it (alias BasePotential)
  int StartClicked = 0;                   // a watched game's Start was clicked
  int PaceResume = 0;            // the next call goes on after a watched game's pause window
  std::string PauseCaption;      // the watched game's PauseCommand: "Start", "Pause", "Continue"
  int PauseVisible = 0;
  int PauseGreen = 0;
  int PlayBoxShown = 0;          // the last call built a box for a person
  std::string PlayCallBeforeCoach;  // PlayCall before the computer coach's turn (the analysis panel)
  std::string CoachPlayCall;        // PlayCall as the computer coach left it

  // --- ratings and potential ---
  // UnitOffense/UnitDefense are also named OnIceOffense/OnIceDefense (chart)
  // and UnitOffence/UnitDefence (coach); UnitPenalty also SideDisciplineValue.
  Arr<double, 0, 2> UnitOffense{}, UnitDefense{}, UnitPassing{}, UnitScoreIn{}, UnitScoreOut{},
      UnitPenalty{};

  // --- attackers' locations, shooter list, shootout list ---
  Arr<std::string, 0, 6> AttackerSpotText{};
  Arr<std::string, 0, 5> SpotShortNames{};
  Arr<int, 0, 6> ShooterStars{};  // shot-chance stars 0..3 by ice position (alias BoxByteTableA)
  int CallListShooterSlot = 0;
  Arr<std::string, 0, 6> ShooterListRows{};  // rows of the shooter call list, 1..
  int ShooterListCount = 0;
  int ShooterListSelected = 0;               // on-ice position of the selected row, 0 none
  std::string PuckCarrierName;
  Arr<int, 0, 50> ShootoutCandidates{};
  Arr<std::string, 0, 50> ShootoutListItems{};
  int ShootoutCandidateCount = 0;
  std::string ShootoutListText;

  PlayBoxPanel Panel;
  int PlayListChoice = 0;  // 1-based entry of the shooter call list chosen by a key

  // 1 while the host redraws after the client's play call: the home side's
  // pending faceoff lineup is shown then.
  int RevealLineupFlag = 0;  // 1 during the internet host's refresh before it takes a received play call

  SideInts SideFlagD{};         // 1 = the side iced the puck in the last play: no line change
  // (side, assignment 0..5): opposing slot to shadow / own shadowing player.
  Arr2<int, 0, 2, 0, 5> ShadowOffenseSlot{}, ShadowDefenseSlot{};

  // The play parked while IceState is "CONTINUE-BOX"; Continue restores it.
  std::string HeldIceState, HeldPlayCall;
  int HeldPuckSide = 0;
  std::string RemoteCommand;       // word an internet client sends instead of running the step
  IceInts PlayBoxOnIce{};          // (position, side) copy of OnIce taken by every play box
  int GameWordA = 0;               // saved ice display in use, 0 none
  int PendingIceDisplay = 0;       // display a loaded box file hands back for the next choice
  std::string DisplayChoiceState;  // IceState the saved display was chosen for
  // 0 special-teams option chosen for the play (alias CommandOptionIndex),
  // 1 a fresh play box is due
  Arr<int, 0, 1> SideFlagE{};
};

}  // namespace engine
