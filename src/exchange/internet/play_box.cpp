#include "exchange/internet/play_box.h"

#include "engine/state_screen.h"
#include "gamescreen/window/game_screen_window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution.h"
#include "engine/screen_port.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "exchange/internet/wire_fields.h"
#include "gamescreen/rink/rink.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/display_names.h"
#include "teams/loader/game_weights.h"
#include "teams/loader/rest_values.h"
#include "teams/team_slots.h"

namespace exchange {

namespace {

using wire::Reader;
using wire::Writer;

constexpr int kGreen = 49152;
// After the image, in the bytes the layout leaves free: the shooter's
// rating line and the penalty shooter's name as the host's box made them,
// and the side whose colours the potential line takes (and whether they
// are the defending goalie's marker colours).
constexpr int kShootRatingAt = kPlayBoxImage;
constexpr int kPenaltyShooterAt = kPlayBoxImage + 60;
constexpr int kPotentialSideAt = kPenaltyShooterAt + 60;

// The colours of the box's labels and of the continue command as the
// host's game screen draws them.
struct ShownColours {
  long PlayCallBack = 0, PlayCallFore = 0, PotentialBack = 0, PotentialFore = 0, ContinueBack = 0;
};

ShownColours BoxColours() {
  const engine::GameState& g = engine::Game();
  const engine::PlayBoxPanel& panel = g.Panel;
  auto team = [](int side) -> const league::TeamRecord* {
    if (side != 1 && side != 2) return nullptr;
    const int number = league::Program().GameTeam[static_cast<std::size_t>(side)];
    return league::IsTeamNumber(number) ? &league::Teams().LeagueTeams[number] : nullptr;
  };
  ShownColours c;
  if (const league::TeamRecord* t = team(panel.PlayCallColourSide)) {
    c.PlayCallBack = t->HomeBackColor;
    c.PlayCallFore = t->HomeForeColor;
  }
  if (panel.PotentialDefenderColours == 1 && (g.OtherSide == 1 || g.OtherSide == 2)) {
    const gamescreen::SideColours marker = gamescreen::MarkerColours(g.OtherSide);
    c.PotentialBack = marker.Back;
    c.PotentialFore = marker.Fore;
  } else if (const league::TeamRecord* t = team(panel.PotentialColourSide)) {
    c.PotentialBack = t->HomeBackColor;
    c.PotentialFore = t->HomeForeColor;
  }
  c.ContinueBack = panel.ContinueGreen == 1 ? kGreen
                   : gamescreen::GameScreenExists() ? gamescreen::GameScreenForm().PlayCallFrame.BackColor()
                                                    : ui::vbButtonFace;
  return c;
}

int PlayerAt(int side, int slot) { return (side - 1) * 50 + (slot - 1); }
int BlockAt(int side, int slot) { return 52 * side + slot; }

// The fields the client takes from the box as the host's game holds them,
// one layout for both directions. What the client does not take (the
// pending action, the strategy options, the goalie facing the shooter)
// goes through copies.
template <class IO>
void Layout(IO& io) {
  engine::GameState& g = engine::Game();
  engine::PlayBoxPanel& panel = g.Panel;
  league::ProgramState& p = league::Program();
  teams::TeamSlotState& slots = teams::Slots();

  io.Text(0, 40, g.IceState);
  io.Text(40, 5, g.OddManRush);
  for (int k = 1; k <= 5; ++k) io.U8(44 + k, g.SlotFlagA[k]);
  io.U8(50, g.SlotFlagB[4]);
  io.U8(51, g.SlotFlagB[5]);
  io.I16(52, g.ClockSeconds);
  io.U8(54, g.PuckSide);
  io.U8(55, g.OtherSide);
  io.U8(56, g.TurnSide);
  io.U8(57, g.Period);
  std::string pending = g.PendingAction;
  io.Text(58, 20, pending);
  io.U8(78, g.ShooterSlot);
  io.Text(79, 20, g.ActorName);
  int facing = g.OtherSide >= 1 && g.OtherSide <= 2 ? g.OnIce(6, g.OtherSide) : 0;
  io.U8(99, facing);
  io.U8(100, g.PlayStep);
  io.U8(101, g.DefenderPosition);
  for (int s = 1; s <= 2; ++s) io.U8(102 + s, g.SkatersOnIce[s]);
  for (int k = 1; k <= 6; ++k) {
    io.U8(104 + k, g.AttackerSpot[k]);
    io.U8(110 + k, g.ShooterStars[k]);
  }
  io.Text(117, 10, g.Manpower);
  io.U8(127, engine::ShownGame().IceQuality);
  for (int s = 1; s <= 2; ++s) {
    for (int slot = 1; slot <= 50; ++slot) {
      const int e = PlayerAt(s, slot);
      io.U8(128 + e, slots.Scratched(s, slot));
      io.U8(228 + e, slots.AvailableToDress(s, slot));
      io.U8(328 + e, g.PenaltyFlagF(s, slot));
      io.I16(428 + 2 * e, g.PenaltySeconds(s, slot));
      io.U8(628 + e, g.PenaltyKind(s, slot));
      io.U8(728 + e, g.StoppageWait(s, slot));
      io.U8(828 + e, g.ServesFullTime(s, slot));
      io.U8(928 + e, g.SubstituteAllowed(s, slot));
      io.I16(1228 + 2 * e, g.GameMisconduct(s, slot));
      int inBox = g.InPenaltyBox(s, slot);
      io.U8(1428 + e, inBox);
      if constexpr (IO::kReading) g.InPenaltyBox.Set(s, slot, inBox);
      io.I16(1560 + 2 * e, g.ShiftSeconds(s, slot));
      io.I16(1760 + 2 * e, g.Energy(s, slot));
      io.U8(2903 + e, g.ShootoutShotTaken(s, slot));
      io.U8(3113 + BlockAt(s, slot), g.ServingOnlyB(s, slot));
      io.U8(3269 + BlockAt(s, slot), g.ServingOnly(s, slot));
      io.U8(3425 + BlockAt(s, slot), teams::Weights().SideByteTableA(slot, s));
    }
    for (int k = 1; k <= 6; ++k) {
      io.U8(1528 + 6 * (s - 1) + (k - 1), g.OnIce(k, s));
      io.U8(2791 + 6 * (s - 1) + (k - 1), g.PlayBoxOnIce(k, s));
      io.U8(2803 + 6 * (s - 1) + (k - 1), g.PrevOnIce(k, s));
      io.F64(2152 + 8 * (6 * (s - 1) + (k - 1)), engine::ShownGame().IcePositionX(s, k));
      io.F64(2248 + 8 * (6 * (s - 1) + (k - 1)), engine::ShownGame().IcePositionY(s, k));
    }
    io.U8(1539 + s, g.PlaySideTable[s]);
    io.U8(1541 + s, g.FaceoffTable[s]);
    int options[8] = {g.StrategyOptionE(s), g.ZoneEntry(s),       g.Forecheck(s),       g.PkForecheck(s),
                      g.StrategyOptionC(s), g.StrategyOptionD(s), g.StrategyOptionA(s), g.StrategyOptionB(s)};
    for (int k = 0; k < 8; ++k) io.U8(1544 + 2 * k + (s - 1), options[k]);
    io.U8(3003 + s, g.ShootoutGoals[s]);
    for (int r = 1; r <= 50; ++r) {
      std::string mark = g.BoxLines(r, s);
      if constexpr (IO::kReading) {
        io.Raw(3006 + (r - 1) * 2 + (s - 1), 1, mark);
        g.BoxLines(r, s) = mark == " " ? "" : mark;
      } else {
        io.Text(3006 + (r - 1) * 2 + (s - 1), 1, mark);
      }
    }
    io.U8(3105 + s, slots.SideCodeA[s]);
    io.U8(3580 + s, g.SideFlagD[s]);
  }
  io.F64(1960, g.PlayCallValue);
  io.F64(1968, g.PlayBalance);
  io.Text(1977, 50, panel.PlayCallCaption);
  io.Text(2035, 50, panel.PotentialCaption);
  io.Flag(2093, panel.PotentialVisible);
  io.Text(2094, 50, panel.SelectHowToProceed);
  // The colours as the host's screen shows them. The client colours its
  // headline by the side with the puck and the potential line by the side
  // that travels after the image.
  if constexpr (!IO::kReading) {
    const ShownColours c = BoxColours();
    for (const auto& [at, colour] : {std::pair{2027, c.PlayCallBack}, std::pair{2031, c.PlayCallFore},
                                     std::pair{2085, c.PotentialBack}, std::pair{2089, c.PotentialFore},
                                     std::pair{2144, c.PlayCallBack}, std::pair{2148, c.PlayCallFore},
                                     std::pair{2387, c.ContinueBack}})
      io.I32(at, static_cast<int>(colour));
    // The rush label as the screen has it: its caption and colours never change.
    if (gamescreen::GameScreenExists()) {
      const ui::Label& rush = gamescreen::GameScreenForm().RushLabel;
      io.Text(2392, 30, rush.Caption());
      io.I32(2422, static_cast<int>(rush.BackColor()));
      io.I32(2426, static_cast<int>(rush.ForeColor()));
    }
  }
  io.U8(kPotentialSideAt, panel.PotentialColourSide);
  io.U8(kPotentialSideAt + 1, panel.PotentialDefenderColours);
  io.Flag(2344, panel.BalancedPicture);
  io.Flag(2345, panel.PowerPlayPicture);
  io.Flag(2346, panel.ShortHandPicture);
  io.Flag(2347, panel.ShootOutPicture);
  io.Flag(2348, panel.PenaltyShotPicture);
  io.Flag(2349, panel.OffensePicture);
  io.Flag(2350, panel.ShooterPicture);
  io.Flag(2351, panel.EmptyNetPicture);
  io.Text(2352, 30, panel.LineChangeFrameCaption);
  io.U8(2382, g.LineChangesLocked);
  // Cancel and roll lines are enabled as the grids are: while changes are open.
  int changes = g.LineChangesLocked == 0 ? 1 : 0;
  io.Flag(2383, panel.PullGoalieEnabled);
  io.Flag(2384, changes);
  io.Flag(2385, changes);
  io.Flag(2386, panel.ContinueEnabled);
  if constexpr (IO::kReading) {
    int continueColour = 0;
    io.I32(2387, continueColour);
    panel.ContinueGreen = continueColour == kGreen ? 1 : 0;
  }
  io.Flag(2391, panel.RushPicture);
  int count = std::clamp(g.ShooterListCount, 0, 6);
  io.U8(2430, count);
  if constexpr (IO::kReading) {
    g.ShooterListCount = std::min(count, 6);
    for (int k = 1; k <= 6; ++k) {
      if (k <= g.ShooterListCount)
        io.Raw(2431 + 60 * (k - 1), 60, g.ShooterListRows[k]);
      else
        g.ShooterListRows[k].clear();
    }
  } else {
    for (int k = 1; k <= count; ++k) io.Text(2431 + 60 * (k - 1), 60, g.ShooterListRows[k]);
  }
  io.F64(2815, g.PlayCallValueBeforeChanges);
  io.Text(2823, 40, g.LineChangeState);
  io.Text(2863, 40, panel.LineChangeLabelCaption);
  io.U8(3108, league::Rules().AllowOffensiveZonePlayCalls);
  io.U8(3109, p.TodayMonth);
  io.U8(3110, p.SelectedMonth);
  io.U8(3111, g.ShootingLevel);
  io.Text(kShootRatingAt, 60, panel.PlayerShootRatingCaption);
  io.Text(kPenaltyShooterAt, 60, panel.PenaltyShotPlayerCaption);
}

// Every count and index the client uses is in range before anything is taken.
bool Fits(const Reader& in) {
  for (int at : {54, 55}) {
    if (in.Byte(at) < 1 || in.Byte(at) > 2) return false;
  }
  if (in.Byte(56) > 2 || in.Byte(78) > 51 || in.Byte(100) > 6 || in.Byte(2430) > 6) return false;
  if (in.Byte(kPotentialSideAt) > 2 || in.Byte(kPotentialSideAt + 1) > 1) return false;
  for (int k = 0; k < 24; ++k) {
    if (in.Byte(1528 + k) > 50 || in.Byte(2791 + k) > 50) return false;
  }
  return in.Byte(3111) >= 1 && in.Byte(3111) <= 9;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The client's play box for the situation, from the host's state (the
// client's counterpart of the play-box builder).
void SetClientPlayBox() {
  engine::GameState& g = engine::Game();
  engine::PlayBoxPanel& panel = g.Panel;
  league::ProgramState& p = league::Program();
  const int puck = g.PuckSide;
  const int other = g.OtherSide;
  const auto emptyNet = [&](int s) { return g.PlaySideTable[s] * g.FaceoffTable[s] == 1; };

  // The box's own clock decides, not whatever this computer's last box held:
  // a flag left from the game's start would wipe the lines of the play
  // just shown.
  engine::playbox::NotePlayByPlayClearing();
  panel.LineGridsEnabled = g.LineChangesLocked == 0 ? 1 : 0;
  panel.LineChangeLabelVisible = 0;
  if (g.LineChangeState == "LINE-CHANGE-MADE") {
    panel.LineChangeLabelCaption = "Line Changes";
    panel.LineChangeLabelVisible = 1;
  }
  panel.RushSetupEnabled = g.SkatersOnIce[puck] < g.SkatersOnIce[other] ? 0 : 1;
  panel.ShortHandThirdCaption = "3-Aggressive";
  panel.PowerPlayCaption[1] = "1-Power Play";
  panel.PowerPlayLabel = emptyNet(1) || emptyNet(2) ? "* Own Empty Net *" : "Power Play";
  panel.ShorthandedLabel = "Shorthanded";

  const std::string& s = g.IceState;
  if (s == "PENALTY-SHOT") {
    panel.BalancedPicture = panel.PowerPlayPicture = panel.ShortHandPicture = panel.ShootOutPicture = 0;
    panel.PenaltyShotPicture = 1;
  } else if (s == "SHOOTOUT") {
    panel.BalancedPicture = panel.PowerPlayPicture = panel.ShortHandPicture = panel.PenaltyShotPicture = 0;
    panel.ShootOutPicture = 1;
    // This computer's own pick of the shooter, and the list its user picks
    // another from.
    engine::PickPenaltyShooter();
    engine::BuildAvailablePlayerList();
  } else if (s == "OFFENSE-ZONE") {
    // Whether pass and retreat are offered is this computer's own draw.
    panel.OffensePicture = 1;
    panel.PowerPlayPicture = 0;
    panel.PassEnabled = panel.ClearEnabled = 1;
    if (league::RandomInt(2) == 1) panel.PassEnabled = 0;
    if (g.SkatersOnIce[puck] > g.SkatersOnIce[other] && league::RandomInt(10) <= 9) panel.PassEnabled = 1;
    const int spot = g.PlayStep >= 1 && g.PlayStep <= 6 ? g.AttackerSpot[g.PlayStep] : 0;
    const int threshold = spot == 3 ? 50 : spot == 4 ? 70 : spot == 5 ? 90 : 0;
    panel.RetreatEnabled = league::RandomInt(100) <= threshold ? 1 : 0;
    panel.ShootEnabled = spot <= 2 ? 0 : 1;
    g.SavedPassEnabled = panel.PassEnabled ? -1 : 0;
    g.SavedRetreatEnabled = panel.RetreatEnabled ? -1 : 0;
    g.SavedShootEnabled = panel.ShootEnabled ? -1 : 0;
  } else if (s == "OFFENSE-SHOOTER") {
    panel.ShooterPassEnabled = league::RandomInt(2) == 1 ? 0 : 1;
    panel.ShooterPicture = 1;
  } else if (s == "RUSH") {
    panel.RushPicture = 1;
    panel.PowerPlayPicture = panel.ShortHandPicture = 0;
  } else if (s != "CONTINUE-BOX") {
    panel.BalancedPicture = panel.PowerPlayPicture = panel.ShortHandPicture = 0;
    panel.ShootOutPicture = panel.PenaltyShotPicture = 0;
    const int sideSlot = p.SideSlot;
    p.SideSlot = puck;
    engine::CountAvailableSkaters();
    p.SideSlot = sideSlot;
    const auto strength = [&](int side) { return g.SkatersOnIce[side] + g.PlaySideTable[side] * g.FaceoffTable[side]; };
    if (strength(puck) > strength(other)) {
      panel.PowerPlayPicture = 1;
      panel.PowerPlayCaption[1] = "1-Power Play";
      panel.PowerPlaySecondVisible = 1;
    } else if (strength(puck) < strength(other)) {
      panel.ShortHandPicture = 1;
    } else {
      panel.BalancedPicture = 1;
    }
  }
  panel.PictureSide = puck;
  panel.PlayCallColourSide = puck;
  panel.PotentialVisible = StartsWith(s, "FACEOFF") || s == "RUSH" || s == "SHOOTOUT" || s == "CONTINUE-BOX" ? 0 : 1;
  if (s == "CONTINUE-BOX") panel.ContinueEnabled = panel.ContinueGreen = 1;
  if (g.NoDisplay != 1) engine::DisplayGameLines();
  if (emptyNet(1) || emptyNet(2)) {
    panel.PowerPlayCaption[1] = "Continue";
    panel.PowerPlaySecondVisible = 0;
  }
  if (panel.ShortHandPicture || panel.BalancedPicture || panel.PowerPlayPicture)
    panel.ContinueEnabled = panel.ContinueGreen = 0;
  const int opponent = engine::ShownGame().LocalSlotB == 1 ? 2 : 1;
  if (g.PlaySideTable[opponent] == 0) {
    panel.EmptyNetPicture = 0;
  } else if (g.PlaySideTable[opponent] == 1 && panel.ShortHandPicture) {
    panel.ShortHandPicture = 0;
    panel.EmptyNetPicture = 1;
  }
  int advance = 1;
  if (s == "FACEOFF-CENTER-1" || s == "FACEOFF-CENTER-2" || s == "NEUTRAL-ZONE")
    advance = 0;
  else if (s == "FACEOFF-DEFENSE-1-1" || s == "FACEOFF-DEFENSE-1-2")
    advance = puck == 1 ? 1 : 0;
  else if (s == "FACEOFF-DEFENSE-2-1" || s == "FACEOFF-DEFENSE-2-2")
    advance = puck == 2 ? 1 : 0;
  panel.EmptyNetAdvanceEnabled = advance;
  engine::playbox::ShowTurnIndicator();
}

}  // namespace

std::string PlayBoxPayload() {
  std::string out(kPlayBoxPayload, '\0');
  Writer w(out);
  Layout(w);
  out[3112] = static_cast<char>(kPlayBoxMarker);
  return out;
}

namespace {
long boxesSent = 0;
}  // namespace

void SendPlayBox() {
  Session& s = TheSession();
  if (engine::Game().GameOver == "Y" || s.CurrentRole() != Role::Host || !s.Connected()) return;
  // The host's own game, begun before the call was taken, stays its own.
  if (!league::HostsInternetGame()) return;
  if (s.Send(Frame("PLAYBOX", PlayBoxPayload()))) ++boxesSent;
}

long PlayBoxesSent() { return boxesSent; }

bool ReceivePlayBox(std::string_view payload) {
  if (engine::Game().GameOver == "Y") return true;
  if (payload.size() < static_cast<std::size_t>(kPotentialSideAt + 2)) return false;
  Reader in(payload);
  if (!Fits(in)) return false;
  TheSession().CallSent = false;
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  // The three per-player blocks come only with the marker: keep them otherwise.
  const bool blocks = in.Byte(3112) == kPlayBoxMarker;
  const engine::PlayerInts servingMark = g.ServingOnlyB, servingOnly = g.ServingOnly;
  const auto fresh = teams::Weights().SideByteTableA;
  // The client keeps its own pending action and rules (the strategy
  // options travel through copies).
  const std::string pending = g.PendingAction;
  const league::Byte allow = league::Rules().AllowOffensiveZonePlayCalls;
  Layout(in);
  g.PendingAction = pending;
  // The host's rule shows on this play box only; this league's rules stay.
  const int hostAllows = league::Rules().AllowOffensiveZonePlayCalls;
  league::Rules().AllowOffensiveZonePlayCalls = allow;
  if ((g.IceState == "OFFENSE-ZONE" || g.IceState == "OFFENSE-SHOOTER") && (hostAllows == 0 || hostAllows == 1)) {
    g.Panel.PlayCallListVisible = g.Panel.OffenseCallsVisible = hostAllows;
    g.Panel.ContinueOffenseZoneVisible = 1 - hostAllows;
  }
  if (!blocks) {
    g.ServingOnlyB = servingMark;
    g.ServingOnly = servingOnly;
    teams::Weights().SideByteTableA = fresh;
  }

  const int sideSlot = p.SideSlot;
  for (int s = 1; s <= 2; ++s) {
    p.SideSlot = s;
    engine::ApplyGamePlanAdjustments();
  }
  const int own = p.RemoteSlot;
  if ((own == 1 || own == 2) && g.SideSettingB[own] == 1) {
    p.SideSlot = own;
    engine::AutoLineChange(own);
  }
  p.SideSlot = sideSlot;
  SetClientPlayBox();
  const auto received = teams::Weights().SideByteTableA;
  const int currentTeam = p.CurrentTeam;
  for (int s = 1; s <= 2; ++s) {
    const int team = p.GameTeam[static_cast<std::size_t>(s)];
    if (team < 1) continue;
    p.CurrentTeam = team;
    teams::BuildPlayerDisplayNames(s);
    teams::InitPlayerRestValues(team, s);
    teams::ComputePlayerGameWeights(team, s);
  }
  p.CurrentTeam = currentTeam;
  // The fresh energy is the host's, not this computer's estimate of it.
  teams::Weights().SideByteTableA = received;
  // The screen redraws and puts up the play box: its commands take the
  // user's call when the turn indicator says it is this side's. The play
  // shown before left the screen disabled; the box enables it again.
  if (gamescreen::GameScreenExists()) gamescreen::GameScreenForm().SetEnabled(true);
  engine::Screen().AwaitDecision(g.TurnSide);
  return true;
}

}  // namespace exchange
