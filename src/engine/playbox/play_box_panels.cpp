// The play box for a person: which play-call pictures, buttons, captions and
// colours the game screen shows before the coming play. The values go into
// Game().Panel; the game screen draws them.
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/internet_calls.h"
#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/dice.h"
#include "league/internet_game.h"
#include "ui/number_text.h"

using namespace std::string_view_literals;

namespace engine::playbox {

namespace {

PlayBoxPanel& P() { return G().Panel; }

bool LineChangeMade() { return G().LineChangeState == "LINE-CHANGE-MADE"sv; }

// The decision picture is offered only to the person coaching the side with
// the puck at this computer.
int DecisionPicture() {
  GameState& g = G();
  int shown = league::Program().SideControl.at(static_cast<std::size_t>(g.PuckSide)) == "H"sv ? 1 : 0;
  // With LocalSlotB at 0 or below this test is skipped and the side's control letter alone
  // decides.
  if (ShownGame().LocalSlotB >= 1 && ShownGame().LocalSlotB != g.PuckSide) shown = 0;
  return shown;
}

// Sets the starting values that the later stages of BuildPlayBox override, so it has to run first.
void ResetPlayBoxPanel() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  if (Screen().Visible()) Screen().ShowCoachSettings();
  // Clearing the state here makes LineChangeMade() false for the rest of the build, so a shootout
  // never gets the line-change headline.
  if (g.IceState == "SHOOTOUT"sv) g.LineChangeState.clear();
  p.PotentialVisible = 0;
  if (!LineChangeMade()) {
    p.PotentialVisible = IsFaceoff(g.IceState) ? 0 : 1;
    if (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv) p.PotentialVisible = 1;
  } else {
    p.PotentialVisible = 1;
  }
  p.PotentialCaption.clear();
  p.PotentialDefenderColours = 0;
  p.ContinueEnabled = 0;
  p.ContinueGreen = 0;
  // Outside faceoffs the timeout button keeps the value of the previous box; only a shootout
  // switches it off later.
  if (IsFaceoff(g.IceState)) p.TimeoutEnabled = g.StepValues[g.PuckSide] != 0 ? 1 : 0;
  if (g.IceState == "CONTINUE-BOX"sv) {
    p.BalancedPicture = p.PowerPlayPicture = p.ShortHandPicture = 0;
    p.ContinueEnabled = 1;
    p.ContinueGreen = 1;
    p.PotentialVisible = 1;
  }
  // Line-change lock.
  if (g.IceState == "RUSH"sv || g.IceState == "OFFENSE-SHOOTER"sv || g.IceState == "SHOOTOUT"sv) {
    g.LineChangesLocked = 1;
    p.LineGridsEnabled = 0;
    p.LineChangeFrameCaption = "Line Changes Locked";
  } else {
    g.LineChangesLocked = 0;
    p.LineGridsEnabled = 1;
    p.LineChangeFrameCaption = City(g.PuckSide) + " Line Changes";
  }
  p.PullGoalieEnabled = 1;
}

// Picks one of the manpower pictures by comparing skaters, then corrects the choice for a side
// flagged in PlaySideTable. LayOutPlayCallPictures leaves these three pictures alone, so what is
// chosen here is still up when ShowOptionBox runs.
void ShowManpowerPictures() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  const std::string& state = g.IceState;
  if (state == "PENALTY-SHOT"sv) {
    p.BalancedPicture = p.PowerPlayPicture = p.ShortHandPicture = p.ShootOutPicture = 0;
  } else if (state == "SHOOTOUT"sv) {
    p.BalancedPicture = p.PowerPlayPicture = p.ShortHandPicture = p.PenaltyShotPicture = 0;
    // The shooter is picked before the player list is built, and both happen each time a shootout
    // box is put up.
    Links().PickPenaltyShooter();
    BuildAvailablePlayerList();
  } else {
    p.BalancedPicture = p.PowerPlayPicture = p.ShortHandPicture = p.ShootOutPicture = p.PenaltyShotPicture = 0;
    // The three excluded states leave all five pictures off, because their own box functions
    // decide what is shown.
    if (state != "OFFENSE-SHOOTER"sv && state != "OFFENSE-ZONE"sv && state != "CONTINUE-BOX"sv) {
      if (!ValidSide(g.PuckSide)) g.PuckSide = 1;
      // CountAvailableSkaters takes no argument, so the side is handed over through SideSlot
      // before the call.
      SideSlot() = g.PuckSide;
      Links().CountAvailableSkaters();
      int own = EffectiveSkaters(g.PuckSide);
      int opponent = EffectiveSkaters(Other(g.PuckSide));
      // An extra attacker who has joined counts here: 5 skaters with both table entries at 1 make
      // 6, and against 5 that gives the power-play picture.
      if (own > opponent) {
        p.PowerPlayPicture = 1;
        p.PowerPlayCaption[1] = "1-Power Play";
        p.PowerPlaySecondVisible = 1;
      } else if (own == opponent) {
        p.BalancedPicture = 1;
      } else {
        p.ShortHandPicture = 1;
      }
      p.PictureSide = g.PuckSide;
    }
  }
  if (IsFaceoff(state) || p.PowerPlayPicture == 1) {
    SideSlot() = g.PuckSide;
    int other = Other(g.PuckSide);
    if (g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1) p.BalancedPicture = 0;
    if (g.PlaySideTable[other] == 1) p.PowerPlayPicture = p.ShortHandPicture = 0;
    // Tested after the opponent's flag so that it wins when both sides are flagged: the line above
    // takes the power-play picture down and this puts it back, as a single Continue choice.
    if (g.PlaySideTable[g.PuckSide] == 1) {
      p.PowerPlayPicture = 1;
      p.ShortHandPicture = 0;
      p.PowerPlayCaption[1] = "Continue";
      p.PowerPlaySecondVisible = 0;
    }
  }
}

void SetPlayBoxHeadline() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  const std::string& state = g.IceState;
  if (state == "RUSH"sv) p.PotentialVisible = 0;
  int addressed = g.PuckSide;
  // The continue box speaks to the side opposite HeldPuckSide: 1 gives 2, and any other value
  // gives 1.
  if (state == "CONTINUE-BOX"sv) addressed = g.HeldPuckSide == 1 ? 2 : 1;
  league::Program().CurrentTeam = league::Program().GameTeam.at(static_cast<std::size_t>(addressed));
  p.PotentialColourSide = addressed;

  if (state == "OFFENSE-SHOOTER"sv) {
    int defender = g.DefenderSlot;
    // An invalid OtherSide falls back to the side without the puck, and a slot outside 0 to 51
    // falls back to the empty slot, so the lookup stays in range.
    const league::PlayerRecord& d = Player(ValidSide(g.OtherSide) ? g.OtherSide : Other(g.PuckSide),
                                           defender >= 0 && defender <= 51 ? defender : 0);
    const std::string rating = ui::FormatFixed(d.DefenseRating / 10.0, 1);
    // Ratings are stored in tenths: 87 reads "8.7", 100 reads "10.0", and 101 or more reads "10+".
    std::string text = d.DefenseRating >= 101 ? "10+" : rating;
    p.PotentialCaption = "Defended by " + league::Trim(d.LastName.str()) + " " + text;
    p.PotentialDefenderColours = 1;
  }
  if (state == "OFFENSE-ZONE"sv || state == "OFFENSE-SHOOTER"sv) {
    // A rule value other than 0 or 1 leaves all three flags as the previous box set them.
    int allow = league::Rules().AllowOffensiveZonePlayCalls;
    if (allow == 1) {
      p.PlayCallListVisible = p.OffenseCallsVisible = 1;
      p.ContinueOffenseZoneVisible = 0;
    } else if (allow == 0) {
      p.PlayCallListVisible = p.OffenseCallsVisible = 0;
      p.ContinueOffenseZoneVisible = 1;
    }
  }

  // The actor's name is only the starting text. Shooter, offensive-zone, faceoff and continue
  // boxes write their own caption later; shootout, penalty shot, rush and the two back zones keep
  // the text chosen here.
  std::string text = g.ActorName;
  std::string city = City(g.PuckSide);
  if (state == "SHOOTOUT"sv) {
    text = city + " now shooting.";
  } else if (state == "PENALTY-SHOT"sv) {
    int shooter = g.ShooterSlot >= 0 && g.ShooterSlot <= 51 ? g.ShooterSlot : 0;
    const league::PlayerRecord& s = Player(g.PuckSide, shooter);
    std::string name = league::Trim(s.FirstName.str()) + " " + league::Trim(s.LastName.str());
    text = name + " Shooting";
    p.PenaltyShotPlayerCaption = name;
  } else if (state == "DEFENSE-ZONE"sv) {
    text = city + " has the puck in their own zone.";
  } else if (state == "NEUTRAL-ZONE"sv) {
    text = city + " has the puck in the neutral zone.";
  } else if (state == "RUSH"sv) {
    text = city;
    const std::string& rush = g.OddManRush;
    // Only these four rushes are named, as in "with a 2-1 rush."; another value leaves the city
    // name alone.
    if (rush == "3-2"sv || rush == "3-1"sv || rush == "2-1"sv || rush == "1-0"sv) text += " with a " + rush + " rush.";
  }
  // Comes after the state texts because a line change replaces whichever one was chosen.
  if (LineChangeMade()) {
    text = city + " make line changes and click continue.";
    p.PotentialVisible = (state == "DEFENSE-ZONE"sv || state == "NEUTRAL-ZONE"sv) ? 1 : 0;
  }
  p.PlayCallCaption = text;
  p.PlayCallColourSide = g.PuckSide;
  league::Program().MessageText = text;
}

// Takes down the pictures tied to one situation, so that the box function called next raises just
// its own. It must run before EmptyNetZoneBox, which may raise the empty-net picture.
void LayOutPlayCallPictures() {
  PlayBoxPanel& p = P();
  p.ShooterPicture = p.RushPicture = p.ShootOutPicture = p.PenaltyShotPicture = 0;
  p.OffensePicture = 0;
  p.ShootoutContinuePicture = p.EmptyNetPicture = 0;
}

void ShowSpecialSituationBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  p.ShooterPicture = p.OffensePicture = p.BalancedPicture = p.PowerPlayPicture = p.ShortHandPicture = 0;
  if (g.IceState == "PENALTY-SHOT"sv) {
    p.RushPicture = p.ShootOutPicture = 0;
    p.PenaltyShotPicture = 1;
    int shooter = g.ShooterSlot >= 0 && g.ShooterSlot <= 51 ? g.ShooterSlot : 0;
    p.PlayerShootRatingCaption = "Breakaway " + std::to_string(Player(g.PuckSide, shooter).PenaltyShotRating);
  } else if (g.IceState == "SHOOTOUT"sv) {
    p.RushPicture = p.PenaltyShotPicture = 0;
    p.ShootOutPicture = 1;
    p.PictureSide = g.PuckSide;
    p.ContinueEnabled = 0;
    p.TimeoutEnabled = 0;
    p.PotentialVisible = 0;
  } else {
    p.PenaltyShotPicture = 0;
    p.RushPicture = 1;
    // Setting up is refused only when the side with the puck has fewer skaters; equal numbers
    // allow it. The plain count is used, without a joined extra attacker.
    p.RushSetupEnabled = g.SkatersOnIce[g.PuckSide] < g.SkatersOnIce[Other(g.PuckSide)] ? 0 : 1;
    p.PictureSide = g.PuckSide;
  }
}

void ShowShooterBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  p.ShooterPicture = 1;
  // A play step outside the table gives spot 0, which reads as mid-range below and gets no
  // guaranteed pass.
  int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  p.ShooterPassEnabled = 1;
  // The die is drawn even at spot 1, where the next line overrides it, so each shooter box uses
  // the same number of draws.
  if (league::RandomInt(2) == 1) p.ShooterPassEnabled = 0;
  if (spot == 1) p.ShooterPassEnabled = 1;
  std::string sentence = g.ActorName + " has the puck MID-RANGE";
  if (spot == 3) sentence = g.ActorName + " has the puck INSIDE";
  if (spot == 5) sentence = g.ActorName + " has the puck OUTSIDE";
  int plus = league::RandomInt(5);
  int minus = league::RandomInt(5);
  // GoalChance is in tenths of a percent, and the two dice blur it by up to 4 points either way.
  // With 250, plus 4 and minus 2, x is 27 and the caption shows "20-30%".
  double x = g.GoalChance / 10.0 + plus - minus;
  p.PlayCallCaption = sentence + " (" + ShotChanceBand(x) + ")";
  // The message text leaves out the chance band that the caption carries.
  league::Program().MessageText = sentence;
  p.PictureSide = g.PuckSide;
}

// The chance that a shot reaches the net, from the outcome chart of a shot
// built on a copy of the game: the game and its dice stay exactly as they were.
int ShotOnGoalEstimate() {
  const ChartWeights w = EvaluatePlayCall("SHOOT", true);
  return static_cast<int>(w.Goal + w.Save);
}

// Decides which of pass, shoot and retreat are open from the attacker's spot, the skater counts
// and dice. The results are also stored in the Saved fields, with -1 for enabled and 0 for
// disabled.
void ShowOffenseZoneBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  int other = Other(g.PuckSide);
  p.ClearEnabled = 1;
  p.PassEnabled = 1;
  // Both dice stand first in their conditions, so they are drawn whatever the spot or manpower.
  // The second test can reopen a pass the first one closed, so the order matters.
  if (league::RandomInt(2) == 1 && spot > 2) p.PassEnabled = 0;
  if (league::RandomInt(10) <= 9 && g.SkatersOnIce[g.PuckSide] > g.SkatersOnIce[other]) p.PassEnabled = 1;
  g.SavedPassEnabled = p.PassEnabled ? -1 : 0;
  p.ContinueEnabled = 0;
  p.ContinueGreen = 0;
  p.OffensePicture = 1;
  p.PowerPlayPicture = 0;
  std::string where = " has the puck in the offensive zone";
  if (spot == 1) where = " has the puck behind the net";
  if (spot == 3) where = " has the puck inside";
  if (spot == 4) where = " has the puck";
  if (spot == 5) where = " has the puck outside";
  p.PlayCallCaption = g.ActorName + where;
  league::Program().MessageText = p.PlayCallCaption;

  // Spots 3 and up may shoot; lower ones, the fallback 0 included, may not. Spot 1 is the
  // exception handled below.
  p.ShootEnabled = spot < 3 ? 0 : 1;
  // A flag on either side withdraws the behind-the-net shot in the game state itself, not just in
  // this box.
  if (g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1) g.BehindNetShotAllowed = 0;
  if (spot == 1 && g.BehindNetShotAllowed == 1) p.ShootEnabled = 1;
  if (p.ShootEnabled == 1) {
    int s = ShotOnGoalEstimate();
    g.PlayCall = "SHOOT";
    // The estimate is in tenths of a percent and is rounded half up: 374 shows 37% and 375 shows
    // 38%. Outside 1 to 1000 the old caption and tip stay.
    if (s > 0 && s <= 1000) {
      int percent = static_cast<int>(std::floor(s / 10.0 + 0.5));
      p.OffenseShootCaption = "7-Shoot " + std::to_string(percent) + "%";
      p.OffenseShootTip = " " + g.ActorName + " SOG: " + std::to_string(percent) + "% ";
    }
  }
  if (spot == 1) p.ShooterPassEnabled = 1;
  g.SavedShootEnabled = p.ShootEnabled ? -1 : 0;
  p.RetreatEnabled = 0;
  static constexpr int kRetreatChance[6] = {0, 0, 0, 50, 70, 90};
  // The table is indexed by spot: 3, 4 and 5 give 50, 70 and 90. The range test keeps a stray spot
  // from reading past its end.
  int chance = spot >= 1 && spot <= 5 ? kRetreatChance[spot] : 0;
  if (league::RandomInt(100) <= chance) p.RetreatEnabled = 1;
  g.SavedRetreatEnabled = p.RetreatEnabled ? -1 : 0;
}

// Serves every state without a box of its own, mainly faceoffs and the two back zones. It raises
// no picture itself but relies on those left up by ShowManpowerPictures.
void ShowOptionBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  p.SelectHowToProceed = "Select how to proceed:";
  for (int k = 1; k <= 4; ++k) p.OptionVisible[k] = 1;
  if (IsFaceoff(g.IceState)) {
    p.PlayCallCaption = "Faceoff - " + City(g.PuckSide) + " make line changes.";
    league::Program().MessageText = p.PlayCallCaption;
    p.PotentialVisible = 0;
  } else if (g.IceState == "NEUTRAL-ZONE"sv) {
    p.OptionVisible[1] = 0;
  }
  p.ContinueEnabled = 0;
  p.ContinueGreen = 0;
}

void ShowContinueBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  // AutoLineChange reads its side from SideSlot, so this must be set before the call further down.
  SideSlot() = g.PuckSide;
  p.ContinueEnabled = 1;
  p.ContinueGreen = 1;
  p.RushPicture = p.ShooterPicture = p.OffensePicture = p.BalancedPicture = 0;
  p.PowerPlayPicture = p.ShortHandPicture = p.ShootOutPicture = p.PenaltyShotPicture = 0;
  p.PlayCallCaption = City(g.PuckSide) + " make line changes.";
  league::Program().MessageText = p.PlayCallCaption;
  p.LineChangeLabelCaption = Abbrev(Other(g.PuckSide)) + " Line Changes";
  // The automatic change goes before the display so that the lines shown are the ones now in use.
  Links().AutoLineChange();
  if (g.NoDisplay == 0) Links().DisplayGameLines();
  p.LineChangeLabelVisible = 1;
  // Enabled only: a watched computer game keeps its lines panel hidden.
  p.LineChangeFrameEnabled = 1;
  if (LineChangeMade()) p.LineChangeLabelCaption = "Line Changes";
  p.PotentialVisible = 1;
}

// True when the defending net is empty in a back zone: only the empty-net
// picture is offered and the situation switch is skipped.
bool EmptyNetZoneBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  if (!ValidSide(g.OtherSide) || g.PlaySideTable[g.OtherSide] != 1) return false;
  if (g.IceState == "NEUTRAL-ZONE"sv || g.IceState == "DEFENSE-ZONE"sv) {
    if (g.IceState == "DEFENSE-ZONE"sv) p.EmptyNetAdvanceEnabled = 1;
    p.EmptyNetColourSide = g.PuckSide;
    HidePlayCallPictures();
    // Set after the other pictures are hidden, and only for a person coaching the side with the
    // puck here; otherwise no picture is offered.
    p.EmptyNetPicture = DecisionPicture();
    p.PictureSide = g.PuckSide;
    p.EmptyNetShooterWidth = 1;
    return true;
  }
  // A faceoff only adjusts the pictures and falls through to false, so ShowOptionBox still writes
  // the faceoff caption and options.
  if (IsFaceoff(g.IceState)) {
    SideSlot() = g.PuckSide;
    int other = Other(g.PuckSide);
    if (g.PlaySideTable[1] == 1 || g.PlaySideTable[2] == 1) p.BalancedPicture = 0;
    if (g.PlaySideTable[other] == 1) {
      p.PowerPlayPicture = p.ShortHandPicture = 0;
      p.EmptyNetPicture = DecisionPicture();
    }
    // Checked last, so with both sides flagged the Continue picture and the empty-net picture can
    // be up together.
    if (g.PlaySideTable[g.PuckSide] == 1) {
      p.PowerPlayPicture = 1;
      p.PowerPlayCaption[1] = "Continue";
      p.PowerPlaySecondVisible = 0;
      p.ShortHandPicture = 0;
    }
  }
  return false;
}

void FinishPlayBox() {
  GameState& g = G();
  PlayBoxPanel& p = P();
  const auto& program = league::Program();
  p.TurnIndicatorVisible = 0;
  if (program.InternetClient == "Y"sv || league::HostsInternetGame()) ShowTurnIndicator();
  const std::string& s = g.IceState;
  // Advancing is open by default, closed at centre ice and in the neutral zone, and at a defensive
  // faceoff open only to the side named by the first digit: "FACEOFF-DEFENSE-2-1" allows it for
  // PuckSide 2. This overwrites what EmptyNetZoneBox set.
  int advance = 1;
  if (s == "FACEOFF-CENTER-1"sv || s == "FACEOFF-CENTER-2"sv || s == "NEUTRAL-ZONE"sv) {
    advance = 0;
  } else if (s == "FACEOFF-DEFENSE-1-1"sv || s == "FACEOFF-DEFENSE-1-2"sv) {
    advance = g.PuckSide == 1 ? 1 : 0;
  } else if (s == "FACEOFF-DEFENSE-2-1"sv || s == "FACEOFF-DEFENSE-2-2"sv) {
    advance = g.PuckSide == 2 ? 1 : 0;
  }
  p.EmptyNetAdvanceEnabled = advance;
  // Sent last, so that the host passes on the panel with every stage's changes in it.
  if (league::HostsInternetGame()) SendPlayBox();
}

}  // namespace

// The stages run in a fixed order because later ones overwrite panel fields set by earlier ones:
// defaults, manpower, headline, clearing, then one situation box. A true result from
// EmptyNetZoneBox replaces that situation box, but FinishPlayBox runs either way.
void BuildPlayBox() {
  GameState& g = G();
  ResetPlayBoxPanel();
  ShowManpowerPictures();
  SetPlayBoxHeadline();
  LayOutPlayCallPictures();
  if (!EmptyNetZoneBox()) {
    const std::string& s = g.IceState;
    if (s == "PENALTY-SHOT"sv || s == "SHOOTOUT"sv || s == "RUSH"sv) {
      ShowSpecialSituationBox();
    } else if (s == "OFFENSE-SHOOTER"sv) {
      ShowShooterBox();
    } else if (s == "OFFENSE-ZONE"sv) {
      ShowOffenseZoneBox();
    } else if (s == "CONTINUE-BOX"sv) {
      ShowContinueBox();
    } else {
      ShowOptionBox();
    }
  }
  FinishPlayBox();
}

}  // namespace engine::playbox

namespace engine {

// Upper bounds belong to the lower band, so 10 gives "0-10%" and 10.1 gives "10-20%". A negative
// x, possible after the shooter box's dice, also lands in the first band.
std::string ShotChanceBand(double x) {
  if (x <= 10) return "0-10%";
  if (x <= 20) return "10-20%";
  if (x <= 30) return "20-30%";
  if (x <= 40) return "30-40%";
  return "40+%";
}

}  // namespace engine
