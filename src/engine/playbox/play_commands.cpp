// Play calls of the game screen's panels and the central offence call.
#include "engine/playbox/play_commands.h"

#include <array>
#include <cctype>

#include "engine/playbox/command_support.h"
#include "engine/commentary/commentary_lines.h"
#include "engine/incidents/incidents.h"
#include "engine/lineups/lineups.h"
#include "engine/engine.h"
#include "engine/internet_calls.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution_support.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

namespace commands {
using namespace resolution;

// The ShortHandCommand(1..3) captions never change; the call word is taken
// from them as from the offence captions.
constexpr std::array<const char*, 4> kShortHandCaptions{"", "1-Clear", "2-Safe", "3-Aggressive"};

bool Client() { return league::Program().InternetClient == "Y"sv; }

void SendWord(const std::string& word) {
  Game().RemoteCommand = word;
  SendPlayCall();
}

void RunOrSend(const std::string& word) {
  Game().PlayCall = word;
  if (!Client())
    RunPlay();
  else
    SendWord(word);
}

void EmptyNetShot() {
  GameState& g = Game();
  int position = league::RandomInt(5);
  if (g.OnIce(position, g.PuckSide) == 0) {
    const int defenceman = league::RandomInt(2);
    position = 3 + defenceman;
  }
  g.PlayStep = position;
  g.Assist1Slot = g.Assist2Slot = 0;
  g.PlayCall = "SHOOT";
}

void SetEmptyNetAdvance() {
  GameState& g = Game();
  const std::string& s = g.IceState;
  bool enabled = true;
  if (s == "FACEOFF-CENTER-1"sv || s == "FACEOFF-CENTER-2"sv) enabled = false;
  if ((s == "FACEOFF-DEFENSE-1-1"sv || s == "FACEOFF-DEFENSE-1-2"sv) && g.PuckSide != 1) enabled = false;
  if ((s == "FACEOFF-DEFENSE-2-1"sv || s == "FACEOFF-DEFENSE-2-2"sv) && g.PuckSide != 2) enabled = false;
  g.Panel.EmptyNetAdvanceEnabled = enabled ? 1 : 0;
  g.Panel.HidePicture = 0;
}

void ClearPlayText() {
  GameState& g = Game();
  g.PlayTextCount = 0;
  g.PbpLineCount = 0;
  ClearPbpLog(g.PbpLines);
  g.PlayTextSide = {};
  g.StepSound = {};
  g.SlotFlagC = {};
}

}  // namespace commands

using namespace commands;

namespace {

bool Faceoff() { return StartsWith(Game().IceState, "FACEOFF"); }

// Checks the lineup of PuckSide: false when it is not playable.
bool LineupPlayable() {
  GameState& g = Game();
  g.LineupValid = 1;
  ValidateLineup();
  league::Program().SideSlot = g.PuckSide;
  return g.LineupValid != 0;
}

void SpecialTeamsCall(const char* const* words, int count, bool shortHanded) {
  GameState& g = Game();
  if (!LineupPlayable()) return;
  Screen().HideExtraUnitFrames();
  const int option = g.SideFlagE[0];
  if (option >= 1 && option <= count) g.PlayCall = words[option - 1];
  if (shortHanded && WordIs(g.PlayCall, "CLEAR")) {
    g.OtherSide = Other(g.PuckSide);
    if (g.PlaySideTable(g.OtherSide) == 1) EmptyNetShot();
  }
  if (!Client())
    OffenseCommandClicked();
  else
    SendWord(g.PlayCall);
}

// A shot or a pass-list call ends what a won draw set up: both the draw
// play and the puck kept in the zone.
void ClearDrawPlay() {
  GameState& g = Game();
  g.DrawPlayWon = 0;
  g.KeepPuckInZone = 0;
}

std::string CallWordOf(const std::string& caption) {
  if (caption.size() <= 2) return "";
  std::string word = caption.substr(2);
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (word == "DUMP AND CHASE"sv) return "DUMP/CHASE";
  if (word == "SKATE OR PASS"sv) return "SKATE/PASS";
  return word;
}

}  // namespace

// The dressed-player limits at the start of a game, asked on a shown game
// screen for the side given; without a window nothing is checked.
bool DressLimitsAccepted(int side) {
  GameState& g = Game();
  const auto& prog = league::Program();
  const auto& rules = league::Rules();
  if (!IsSide(side)) return true;
  if (!WordIs(g.PendingAction, "NONE") || !Screen().Visible() || g.NoDisplay == 1 || g.Period != 1 ||
      g.ClockSeconds < 1190 || (prog.GameType != "L"sv && rules.ExhibitionRosterLimits != 1))
    return true;
  const int periodLength = rules.PeriodMinutes * 60;
  auto& slots = teams::Slots();
  const bool over = (slots.SideCodeA(side) > 0 && slots.SideCodeA(side) < slots.DressedSkaterCount(side)) ||
                    slots.SideCodeB(side) < slots.DressedGoalieCount(side);
  if (over) {
    if (!Screen().AskYesNo(TeamCity(side) + " is over the skater or goalie limit. Allow?", true)) return false;
    slots.SideCodeA(side) = 99;
    slots.SideCodeB(side) = 99;
  } else if (g.ClockSeconds == periodLength && slots.DressedSkaterCount(side) < slots.SideCodeA(side) &&
             slots.SideCodeA(side) < 99) {
    if (!Screen().AskYesNo(TeamCity(side) + " is under the skater limit. Continue?", true)) return false;
  }
  return true;
}

void PowerPlayCommandCalled() {
  static const char* const words[] = {"BALANCED", "SAFE"};
  SpecialTeamsCall(words, 2, false);
}

void ShortHandCommandCalled() {
  static const char* const words[] = {"CLEAR", "SAFE", "AGGRESSIVE"};
  SpecialTeamsCall(words, 3, true);
}

void ShootCalled() {
  Game().PlayCall = "SHOOT";
  ClearDrawPlay();
  RunPlay();
}

void PenetrateCalled() {
  Game().PlayCall = "PENETRATE";
  ClearDrawPlay();
  RunPlay();
}

void PassCommandCalled() { RunOrSend("PASS"); }
void PassSafeCommandCalled() { RunOrSend("CLEAR"); }
void RushCommandClicked() { RunOrSend("RUSH"); }
void OffenseCalledPass() { RunOrSend("PASS"); }
void RushClearCalled() { RunOrSend("CLEAR"); }
void OffensePlayCallClearCommandCalled() { RunOrSend("CLEAR"); }
void OffenseCalledRetreat() { RunOrSend("RETREAT"); }

void OffensePlayCallShootCommandCalled() {
  GameState& g = Game();
  g.PlayCall = "SHOOT";
  ClearDrawPlay();
  if (Client())
    SendWord(g.PlayCall);
  else if (g.PauseVisible != 1)
    RunPlay();
}

bool OffenseShotAllowed() {
  GameState& g = Game();
  const int spot = g.PlayStep >= 1 && g.PlayStep <= 6 ? g.AttackerSpot(g.PlayStep) : 0;
  const bool allowed = spot == 1 ? g.BehindNetShotAllowed == 1 : spot != 2;
  if (!allowed) {
    Screen().Beep();
  }
  return allowed;
}

bool PlayCallListChosen() {
  GameState& g = Game();
  const int row = ShownGame().ChosenListRow;
  if (row < 1 || row > 6) return false;
  ClearDrawPlay();
  league::Program().OkFlag = 1;
  const int own = g.SkatersOnIce(g.PuckSide), opponent = g.SkatersOnIce(Other(g.PuckSide));
  if (own == 3 && opponent == 3 && (row == 2 || row == 5)) return false;
  if (own == 3 && opponent > 3 && (row == 1 || row == 3)) return false;
  if (own == 4 && row == 2) return false;
  if (g.AttackerSpot(row) == 1 || g.AttackerSpot(row) == 2) return false;
  g.Panel.OffensePicture = 0;
  if (!Client())
    PlayCallListDoubleClickCalled();
  else
    SendWord("PlayCallListDoubleClickCalled");
  return true;
}

void PlayCallListDoubleClickCalled() {
  GameState& g = Game();
  const int row = ShownGame().ChosenListRow;
  if (row < 1 || row > 6 || !IsSide(g.PuckSide)) return;  // a row from the wire out of range
  g.PrevCarrierPosition = g.PlayStep;
  g.PrevCarrierSlot = g.ShooterSlot;
  g.SideValueC[0] = g.ShooterSlot;
  g.PlayCall = "PLAY-TO";
  g.PassTargetChosen = 1;

  int target = row == g.PlayStep ? row : 0;
  if (target == 0 && g.AttackerSpot(row) > 2) {
    const int roll = league::RandomInt(100);
    const int band = g.ShooterStars(row);
    const int allowed = band == 1 ? 30 : band == 2 ? 60 : band == 3 ? 90 : 1;
    if (roll <= allowed) {
      target = row;
      g.PlayCall = "PLAY-SHOOT";
    }
  }
  if (target != 0 && g.OnIce(target, g.PuckSide) == 0) target = 0;

  if (target == 0) {
    g.PlayCall = "PLAY-TO";
  } else {
    if (target == g.PlayStep) g.PlayCall = "PLAY-SHOOT";
    g.PlayStep = target;
    g.ShooterSlot = g.OnIce(target, g.PuckSide);
    g.ActorName = Trim(Player(g.PuckSide, g.ShooterSlot).LastName.str());
    if (g.ShooterSlot != g.PrevCarrierSlot) {
      g.Assist2Slot = g.Assist1Slot;
      g.Assist1Slot = g.PrevCarrierSlot;
    }
  }
  if (g.Assist2Slot == g.ShooterSlot) {
    g.Assist2Slot = 0;
    g.Assist2Name.clear();
  }
  if (g.Assist1Slot == g.ShooterSlot) {
    g.Assist1Slot = 0;
    g.Assist1Name.clear();
  }
  if (g.Assist2Slot == g.Assist1Slot) {
    g.Assist2Slot = 0;
    g.Assist2Name.clear();
  }
  RunPlay();
}

void OffenseCommandClicked() {
  GameState& g = Game();
  auto& prog = league::Program();
  if (!IsSide(g.PuckSide)) return;
  ShownGame().PlayFlagC = 0;
  const int option = g.SideFlagE[0];
  // Every call, the computer's too, puts the starting line-ups away.
  Screen().HideStartingLineups();
  prog.SideSlot = g.PuckSide;
  teams::CountDressedPlayers(g.PuckSide, prog.GameTeam.at(static_cast<std::size_t>(g.PuckSide)));
  if (!DressLimitsAccepted(g.PuckSide)) return;
  if (g.NoDisplay != 1) {
    Screen().HidePowerPlayStrip();
    Screen().HideExtraUnitFrames();
  }
  if (!LineupPlayable()) return;

  const bool shortHandShown = g.Panel.ShortHandPicture == 1;
  if (option > 0) {
    std::string caption;
    if (shortHandShown && option <= 3)
      caption = kShortHandCaptions[static_cast<std::size_t>(option)];
    else if (!shortHandShown && option <= 4)
      caption = g.OffenseCaptions(option);
    const std::string word = CallWordOf(caption);
    if (!word.empty()) g.PlayCall = word;
  }
  if (shortHandShown && WordIs(g.PlayCall, "CLEAR") && g.PlaySideTable(Other(g.PuckSide)) == 1) EmptyNetShot();
  g.LastPlayCall = g.PlayCall;
  // A person's breakout call from the buttons is the call the play-by-play
  // header shows; without it the header would show whatever call the
  // computer last made, even the other side's.
  if (option > 0 && (WordIs(g.IceState, "DEFENSE-ZONE") || WordIs(g.IceState, "NEUTRAL-ZONE")))
    g.ShownPlayCall = g.PlayCall;
  DetectLineChange();
  if (Client()) {
    SendWord(g.PlayCall);
    return;
  }

  Screen().HideLineupPopup();
  // The panel is game state the next calls read (the shorthanded set):
  // kept alike shown or not.
  {
    PlayBoxPanel& p = g.Panel;
    p.ContinueEnabled = 0;
    p.ShortHandThirdCaption = "3-Aggressive";
    p.PowerPlayCaption(1) = "1-Power Play";
    const bool emptyNet = g.PlaySideTable(1) == 1 || g.PlaySideTable(2) == 1;
    p.PowerPlayLabel = emptyNet ? "* Own Empty Net *" : "Power Play";
    p.ShorthandedLabel = emptyNet ? "* Opponent Empty Net *" : "Shorthanded";
    if (Faceoff()) {
      p.PowerPlayPicture = p.ShortHandPicture = 0;
      p.TimeoutEnabled = g.StepValues(g.PuckSide) != 0 ? 1 : 0;
    }
  }
  g.FaceoffCalls(g.PuckSide) = g.PlayCall;

  if (StartsWith(g.IceState, "FACEOFF-DEFENSE-") && g.IceState.size() >= 19) {
    const int zoneSide = g.IceState[16] - '0';
    const int attacking = zoneSide == 1 ? 2 : 1;
    const int changing = g.IceState[18] - '0';
    const bool drawCalls = attacking != g.PuckSide && changing == g.PuckSide;
    g.OffenseCaptions(1) = drawCalls ? "1-Normal" : "1-Balanced";
    g.OffenseCaptions(2) = drawCalls ? "2-Draw Back" : "2-Aggressive";
    g.OffenseCaptions(3) = drawCalls ? "3-Draw Forward" : "3-Safe";
  }

  if (Faceoff()) {
    g.LineChangeState.clear();
    ContinueRoutine();
    return;
  }
  g.LastFaceoffState.clear();
  bool held = WordIs(g.LineChangeState, "LINE-CHANGE-MADE");
  if (g.SkatersOnIce(g.PuckSide) > g.SkatersOnIce(Other(g.PuckSide))) held = held && WordIs(g.IceState, "DEFENSE-ZONE");
  if (held) {
    g.HeldIceState = g.IceState;
    g.HeldPlayCall = g.PlayCall;
    g.HeldPuckSide = g.PuckSide;
    g.IceState = "CONTINUE-BOX";
    if (WordIs(g.PendingAction, "NONE") && g.NoDisplay != 1) SetPlayBox();
    return;
  }
  RunPlay();
}

void ContinueRoutine() {
  GameState& g = Game();
  auto& prog = league::Program();
  if (Client()) {
    SendWord("CONTINUE");
    return;
  }
  g.PuckSide = g.OtherSide;
  g.OtherSide = g.PuckSide == 1 ? 2 : 1;
  const bool display = g.NoDisplay != 1;

  if (Faceoff() && WordIs(g.PendingAction, "NONE")) {
    if (Screen().Visible()) Screen().ShowCoachSettings();
    CountAvailableSkaters();
    // The panel is kept alike shown or not (the play calls read it); the
    // screen draws it with the box. No full redraw here: it would show the
    // power-play strip again while the lines are changed.
    if (display) Screen().HidePowerPlayStrip();
    {
      PlayBoxPanel& p = g.Panel;
      const int side = g.PuckSide, opponent = g.OtherSide;
      p.TimeoutEnabled = g.StepValues(side) != 0 ? 1 : 0;
      p.BalancedPicture = p.PowerPlayPicture = p.ShortHandPicture = 0;
      if (g.SkatersOnIce(side) == g.SkatersOnIce(opponent)) p.BalancedPicture = 1;
      else if (g.SkatersOnIce(side) < g.SkatersOnIce(opponent)) p.ShortHandPicture = 1;
      else {
        p.PowerPlayPicture = 1;
        p.PowerPlayCaption(1) = "1-Power Play";
        p.PowerPlaySecondVisible = 1;
      }
      if (g.PlaySideTable(1) == 1 || g.PlaySideTable(2) == 1) p.BalancedPicture = 0;
      if (g.PlaySideTable(opponent) == 1) {
        p.PowerPlayPicture = p.ShortHandPicture = 0;
        const int local = ShownGame().LocalSlotB;
        p.EmptyNetPicture = prog.SideControl.at(static_cast<std::size_t>(side)) == "H"sv && !(local >= 1 && local != side);
      }
      if (g.PlaySideTable(side) == 1) {
        p.PowerPlayPicture = 1;
        p.PowerPlayCaption(1) = "Continue";
        p.PowerPlaySecondVisible = 0;
        p.ShortHandPicture = 0;
      }
      p.PictureSide = side;
      // Built in the caption's own buffer: this runs before every faceoff.
      std::string& caption = p.PlayCallCaption;
      caption.assign("Faceoff - ");
      caption.append(TeamCityView(side));
      caption.append(" make line changes.");
      p.PlayCallColourSide = side;
      prog.CurrentTeam = prog.GameTeam.at(static_cast<std::size_t>(side));
    }
  }

  // At most the two phases of one faceoff in one call.
  for (int phase = 0; phase < 2; ++phase) {
    SetEmptyNetAdvance();
    const std::string& s = g.IceState;
    if (Faceoff() && (s.back() == '1')) {
      g.PuckSide = 1;
      if (s == "FACEOFF-CENTER-1"sv && prog.SideControl.at(1) == "C"sv) AutoLineChange(1);
      if (!LineupPlayable()) return;
      g.IceState.back() = '2';
      g.TurnSide = 2;
      g.PuckSide = 2;
      // The home side's turn now: on the host its own box, or the other
      // computer's covered.
      if (league::HostsInternetGame()) {
        playbox::ShowTurnIndicator();
        prog.SideSlot = 2;
        prog.CurrentTeam = prog.GameTeam.at(2);
      }
      // The phases redraw the markers and the lines only.
      if (display) {
        Screen().RefreshIcePlayers();
        DisplayGameLines();
      }
      if (prog.SideControl.at(2) == "H"sv) break;
      AutoLineChange(2);
      if (display) Screen().RefreshIcePlayers();
      continue;
    }
    if (Faceoff() && s.back() == '2') {
      g.PuckSide = 2;
      if (!LineupPlayable()) return;
      if (s == "FACEOFF-DEFENSE-1-2"sv || s == "FACEOFF-NEUTRAL-1-2"sv) g.LineChangeState.clear();
      // Side 2 changes last: its call for this faceoff is the one just made,
      // except in its own zone, where the call it gave before stands.
      if (s != "FACEOFF-DEFENSE-2-2"sv) g.FaceoffCalls(2) = g.PlayCall;
      if (display) {
        Screen().RefreshIcePlayers();
        DisplayGameLines();
      }
      RunFaceoff();
      RunPlay();
      if (!WordIs(g.PendingAction, "NONE")) SetPlayBox();
      break;
    }
    // The parked play.
    g.IceState = g.HeldIceState;
    g.PlayCall = g.HeldPlayCall;
    g.PuckSide = g.HeldPuckSide;
    g.OtherSide = g.PuckSide == 1 ? 2 : 1;
    RunPlay();
    break;
  }
  // The client gets the box of its next decision. After a play run from
  // inside the game loop (the computer's call) that box is still to be
  // built, by the pass the play asked for or by the outer play, and is sent
  // as it is built: the state between the play and it (a new period's
  // strength not yet counted, say) is no box.
  if (league::HostsInternetGame() && !PlayBoxPassPending() && g.PlayBoxDue != 1) SendPlayBox();
}

void KeepEmptyNetFaceoffCall() {
  GameState& g = Game();
  if (Faceoff() && IsSide(g.PuckSide)) g.FaceoffCalls(g.PuckSide) = g.PlayCall;
}

void CPUcommandCalled() {
  GameState& g = Game();
  g.CpuCallRequested = 1;
  CpuCoachTurn();
  g.CpuCallRequested = 0;
  g.ShownPlayCall = g.PlayCall;
  if (Faceoff() && IsSide(g.PuckSide)) g.FaceoffCalls(g.PuckSide) = g.PlayCall;
  SetEmptyNetAdvance();
  if (Faceoff() && IsSide(g.PuckSide)) g.Panel.TimeoutEnabled = g.StepValues(g.PuckSide) != 0 ? 1 : 0;
}

void WatchedGameStarted() {
  GameState& g = Game();
  g.StartClicked = 1;
  // The pass that offered Start has its values already: it goes on with its
  // line changes and the coach's call, as every pass of an unwatched game.
  g.PaceResume = 1;
  SetPlayBox();
}

}  // namespace engine
