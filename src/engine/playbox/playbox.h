// The play box and play calling: the game loop between plays, the coming
// play's ratings, potential and attackers' locations, and the values the
// game screen shows of the play box (kept in Game().Panel and the play box's
// fields of GameState; the game screen only draws them).
#pragma once

#include <string>

#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_keys.h"

namespace engine {

// The game loop. Prepares the coming play and runs plays while the computer
// decides; returns when a human side must decide (the box is built and
// Screen().AwaitDecision called), the game is over or stopped, a
// simulate-ahead target was reached (StopRequest 1), a watched computer game
// waits for its PauseCommand (Screen().AwaitPause), or this program is an
// internet client. The game screen calls it again after a command. A call
// made while the loop runs (RunPlay's call at the end of a computer play)
// only asks the running loop for the next pass.
void SetPlayBox();
// True while the running loop owes the next pass: the play just run asked
// for it, and the box that pass builds is the next one to show or send.
bool PlayBoxPassPending();
// For its lifetime the game is played as if no loop nor play were under way,
// then the ones underneath resume: a game taken over on the game screen from
// inside a running loop (the console's Join, from a hold in the middle of a
// play) gets its play boxes and its next plays there.
class FreshPlayLoop {
 public:
  FreshPlayLoop();
  ~FreshPlayLoop();
  FreshPlayLoop(const FreshPlayLoop&) = delete;
  FreshPlayLoop& operator=(const FreshPlayLoop&) = delete;

 private:
  bool running_, requested_;
  int depth_;
};
// The play box's scoreboard captions (" city goals ") for the score now: a
// zoom ends with the score its unshown plays made.
void RefreshTeamLabelCaptions();

namespace playbox {
// Hides the nine play-call pictures of the box.
void HidePlayCallPictures();
}  // namespace playbox

// The six unit ratings (UnitOffense .. UnitPenalty) of both sides' skaters
// on the ice.
void ComputeEffectiveRatings();

// Draws the play potential PlayCallValue (1..10). The side whose offensive
// system counts after a turnover is passed explicitly.
void AdjustPlayPotential(int systemSide);
// The side other than PuckSide: the side whose system counts by default.
void AdjustPlayPotential();

// Fills the shootout shooter list (ShootoutCandidates, ShootoutListItems,
// ShootoutListText) for PuckSide.
void BuildAvailablePlayerList();

// Places the attackers of PuckSide (AttackerSpot), rates them as shooters
// (ShooterStars), gives them their location texts, fills the shooter call
// list and picks the defending skater.
void BuildShooterCallList();
// Places the attackers of a side in the offensive zone (AttackerSpot 1..6);
// extra is 1 with an extra attacker on the ice.
void DrawAttackerPlacement(int side, int extra);
// The shooter stars 0..3 of the attacker at on-ice position k of a side;
// ppGoalTotal is the power-play goals of its skaters 1..5 and calibration
// whether the replay comparisons apply.
int RateShooter(int k, int side, int ppGoalTotal, bool calibration);
// Repairs the attackers' location codes and chooses their texts.
void SetOffensivePositions();
// Fills the shooter call list rows (ShooterListRows) when displayed.
void ShowShooterCallList();

// The shot-chance band text of a blurred percentage ("0-10%" .. "40+%").
std::string ShotChanceBand(double percent);

}  // namespace engine
