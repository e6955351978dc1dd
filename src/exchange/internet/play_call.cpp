#include "exchange/internet/play_call.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/engine.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/play_commands.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/session.h"
#include "exchange/internet/setup_messages.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace exchange {

namespace {

void PutText(std::string& out, int at, int width, std::string_view text) {
  std::string field(text.substr(0, static_cast<std::size_t>(width)));
  field.resize(static_cast<std::size_t>(width), ' ');
  out.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(width), field);
}

void PutByte(std::string& out, int at, int value) {
  out[static_cast<std::size_t>(at)] = static_cast<char>(std::clamp(value, 0, 255));
}

int Byte(std::string_view in, int at) { return static_cast<unsigned char>(in[static_cast<std::size_t>(at)]); }

std::string Text(std::string_view in, int at, int width) {
  return std::string(in.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(width)));
}

bool Printable(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 32; });
}

// A player the client may put on the ice: on the side's roster, dressed,
// neither hurt nor serving a penalty.
bool MayPlay(int side, int slot) {
  const engine::GameState& g = engine::Game();
  const league::PlayerRecord& player = teams::Slots().GamePlayers(side, slot);
  if (league::Trim(player.LastName.str()).empty()) return false;
  if (teams::Slots().Scratched(side, slot) != 0) return false;
  return g.InjuryState(side, slot) == 0 && g.PenaltySeconds(side, slot) == 0 && g.InPenaltyBox(side, slot) == 0;
}

// The three-skater unit of the side's plan (0 without a team).
int ThreeOnThreeUnit(int side) {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(team) ? league::GamePlans(team).ThreeOnThreeUnit : 0;
}

// The setting the call brings is in its range, or is the one the host
// holds for the side already.
bool SettingFits(int sent, int held, int lo, int hi) { return sent == held || (sent >= lo && sent <= hi); }

// Why the call's settings of the side do not fit, or "".
std::string SettingRefusal(const PlayCallMessage& m, int side) {
  const engine::GameState& g = engine::Game();
  struct Setting {
    int sent, held, lo, hi;
  };
  const Setting settings[] = {
      {m.PlaySideTable, g.PlaySideTable[side], 0, 1},     {m.SideSettingB, g.SideSettingB[side], 0, 1},
      {m.SideSettingC, g.SideSettingC[side], 0, 1},       {m.SideFlagA, g.SideFlagA[side], 0, 1},
      // 0: not set by the side's plan, as the game starts with it.
      {m.StrategyOptionA, g.StrategyOptionA[side], 0, 5}, {m.StrategyOptionB, g.StrategyOptionB[side], 0, 5},
      {m.StrategyOptionC, g.StrategyOptionC[side], 0, 5}, {m.StrategyOptionD, g.StrategyOptionD[side], 0, 5},
      {m.StrategyOptionE, g.StrategyOptionE[side], 0, 3}, {m.Forecheck, g.Forecheck[side], 0, 7},
      {m.PkForecheck, g.PkForecheck[side], 0, 3},         {m.ZoneEntry, g.ZoneEntry[side], 0, 5},
  };
  for (const Setting& v : settings)
    if (!SettingFits(v.sent, v.held, v.lo, v.hi)) return "a setting of the call is out of range";
  // The choice names a row of the shooter list the box offered.
  if (!SettingFits(m.PlayListChoice, g.PlayListChoice, 0, std::max(0, g.ShooterListCount)) ||
      !SettingFits(m.SideFlagE, g.SideFlagE[1], 0, 1) ||
      !SettingFits(m.ThreeManEvenChoice, ThreeOnThreeUnit(side), 1, 2))
    return "a setting of the call is out of range";
  for (int k = 1; k <= 5; ++k)
    if (m.LineSetB[static_cast<std::size_t>(k)] > 50 || m.LineSetA[static_cast<std::size_t>(k)] > 50)
      return "a shadow's slot is out of range";
  // The play potential as the engine keeps it (1..10); anything else, not
  // a number at all least of all, would bend the play.
  const double value = m.PlayCallValue;
  if (!(std::isfinite(value) && (value == g.PlayCallValue || (value >= 1 && value <= 10))))
    return "the play potential of the call is out of range";
  return "";
}

// Why the shooter the call names may not shoot, or "". A shooter other
// than the host's is the client's own: in a shootout a skater of its side
// who has not shot yet, otherwise one it puts on the ice.
std::string ShooterRefusal(const PlayCallMessage& m, int side) {
  const engine::GameState& g = engine::Game();
  const int slot = m.ShooterSlot;
  if (slot == 0 || slot == g.ShooterSlot) return "";
  if (slot > 50) return "the shooter's slot is out of range";
  if (g.PuckSide != side) return "the shooter is not of the other computer's side";
  if (g.IceState.starts_with("SHOOTOUT")) {
    // Whom the client's own pick or its shooter list may name: a player of
    // the side's team, dressed, not hurt, who has not shot yet.
    const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
    if (p.TeamCode != league::Program().GameTeam[static_cast<std::size_t>(side)] ||
        teams::Slots().Scratched(side, slot) != 0 || g.InjuryState(side, slot) != 0 ||
        g.ShootoutShotTaken(side, slot) != 0)
      return "the shooter may not shoot";
    return "";
  }
  for (int k = 1; k <= 6; ++k)
    if (m.OnIce[static_cast<std::size_t>(k)] == slot) return "";
  return "the shooter is not on the ice";
}

// Any word the table does not name only applies the settings.
void CarryOut(const std::string& word) {
  engine::GameState& g = engine::Game();
  if (word == "CONTINUE") return engine::ContinueRoutine();
  if (word == "TIME") return engine::TimeoutCalled();
  if (word == "CPU") {
    engine::CPUcommandCalled();
    g.ShownPlayCall = g.PlayCall;
    return;
  }
  if (word == "SHOOT") {
    // At a faceoff with the host on the home side the shot waits for the
    // draw: the game goes on as after the same command made here.
    if (g.IceState.starts_with("FACEOFF") && engine::ShownGame().LocalSlotA == 2) {
      engine::ShownGame().PreviousActorName = g.ActorName;
      engine::KeepEmptyNetFaceoffCall();
      return engine::ContinueRoutine();
    }
    return engine::RunPlay();
  }
  if (word == "PENETRATE" || word == "RUSH" || word == "PASS" || word == "PASS-SAFE" || word == "DUMP/CHASE" ||
      word == "SKATE/PASS")
    return engine::RunPlay();
  // The button's own checks first: a lineup that does not stand or an
  // advance the situation does not offer runs nothing.
  if (word == "ADVANCE") return gamescreen::GameScreenForm().EmptyNetAdvanceCommandCalled();
  if (word == "RETREAT") return engine::OffenseCalledRetreat();
  if (word == "PlayCallListDoubleClickCalled") return engine::PlayCallListDoubleClickCalled();
  if (word == "SHOOTOUT") return engine::ShootoutCommandClicked();
  if (word == "PENALTY-SHOT") return engine::PenaltyShotCommandClicked();
  if (word == "BALANCED" || word == "CLEAR" || word == "SAFE" || word == "AGGRESSIVE" || word == "DRAW FORWARD" ||
      word == "DRAW BACK" || word == "NORMAL")
    return engine::OffenseCommandClicked();
}

}  // namespace

std::string PackPlayCall(const PlayCallMessage& m) {
  std::string out(kPlayCallPayload, ' ');
  std::fill(out.begin(), out.begin() + kPlayCallImage, '\0');
  PutText(out, 0, 30, m.InternetCommand);
  PutText(out, 30, 30, m.PlayCall);
  PutByte(out, 60, m.ShooterSlot);
  PutByte(out, 61, m.PlayListChoice);
  for (int s = 1; s <= 50; ++s) PutByte(out, 62 + s - 1, m.Dressed[static_cast<std::size_t>(s)]);
  for (int k = 1; k <= 6; ++k) PutByte(out, 112 + k - 1, m.OnIce[static_cast<std::size_t>(k)]);
  for (int n = 1; n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k) PutByte(out, 118 + (n - 1) * 3 + (k - 1), m.LineChoiceB[k][n]);
    for (int k = 1; k <= 2; ++k) PutByte(out, 208 + (n - 1) * 2 + (k - 1), m.LineChoiceA[k][n]);
  }
  PutByte(out, 268, m.PlaySideTable);
  std::memcpy(out.data() + 269, &m.PlayCallValue, 8);  // little-endian, as the league files
  const int bytes[] = {m.SideSettingB, m.StrategyOptionC, m.StrategyOptionD, m.StrategyOptionA, m.StrategyOptionB,
                       m.Forecheck,    m.PkForecheck,     m.StrategyOptionE, m.ZoneEntry,       m.SideFlagA};
  for (int i = 0; i < 10; ++i) PutByte(out, 277 + i, bytes[i]);
  PutText(out, 287, 40, m.LineChangeState);
  PutText(out, 327, 20, m.ShownPlayCall);
  for (int k = 1; k <= 5; ++k) {
    PutByte(out, 347 + k - 1, m.LineSetB[static_cast<std::size_t>(k)]);
    PutByte(out, 352 + k - 1, m.LineSetA[static_cast<std::size_t>(k)]);
  }
  PutByte(out, 357, m.SideFlagE);
  PutByte(out, 358, m.SideSettingC);
  PutByte(out, 359, m.ThreeManEvenChoice);
  return out;
}

PlayCallMessage UnpackPlayCall(std::string_view in) {
  PlayCallMessage m;
  if (in.size() < static_cast<std::size_t>(kPlayCallImage)) return m;
  m.InternetCommand = Text(in, 0, 30);
  m.PlayCall = Text(in, 30, 30);
  m.ShooterSlot = Byte(in, 60);
  m.PlayListChoice = Byte(in, 61);
  for (int s = 1; s <= 50; ++s) m.Dressed[static_cast<std::size_t>(s)] = Byte(in, 62 + s - 1);
  for (int k = 1; k <= 6; ++k) m.OnIce[static_cast<std::size_t>(k)] = Byte(in, 112 + k - 1);
  for (int n = 1; n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k) m.LineChoiceB[k][n] = Byte(in, 118 + (n - 1) * 3 + (k - 1));
    for (int k = 1; k <= 2; ++k) m.LineChoiceA[k][n] = Byte(in, 208 + (n - 1) * 2 + (k - 1));
  }
  m.PlaySideTable = Byte(in, 268);
  std::memcpy(&m.PlayCallValue, in.data() + 269, 8);
  int* bytes[] = {&m.SideSettingB, &m.StrategyOptionC, &m.StrategyOptionD, &m.StrategyOptionA, &m.StrategyOptionB,
                  &m.Forecheck,    &m.PkForecheck,     &m.StrategyOptionE, &m.ZoneEntry,       &m.SideFlagA};
  for (int i = 0; i < 10; ++i) *bytes[i] = Byte(in, 277 + i);
  m.LineChangeState = Text(in, 287, 40);
  m.ShownPlayCall = Text(in, 327, 20);
  for (int k = 1; k <= 5; ++k) {
    m.LineSetB[static_cast<std::size_t>(k)] = Byte(in, 347 + k - 1);
    m.LineSetA[static_cast<std::size_t>(k)] = Byte(in, 352 + k - 1);
  }
  m.SideFlagE = Byte(in, 357);
  m.SideSettingC = Byte(in, 358);
  m.ThreeManEvenChoice = Byte(in, 359);
  return m;
}

PlayCallMessage CurrentPlayCall(const std::string& command) {
  const engine::GameState& g = engine::Game();
  const int side = league::Program().RemoteSlot;
  PlayCallMessage m;
  m.InternetCommand = command;
  m.PlayCall = g.PlayCall;
  m.ShooterSlot = g.ShooterSlot;
  m.PlayListChoice = g.PlayListChoice;
  if (side != 1 && side != 2) return m;
  for (int s = 1; s <= 50; ++s) m.Dressed[static_cast<std::size_t>(s)] = teams::Slots().Scratched(side, s);
  for (int k = 1; k <= 6; ++k) m.OnIce[static_cast<std::size_t>(k)] = g.OnIce(k, side);
  for (int n = 1; n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k) m.LineChoiceB[k][n] = g.LineChoiceB(k, side, n);
    for (int k = 1; k <= 2; ++k) m.LineChoiceA[k][n] = g.LineChoiceA(k, side, n);
  }
  m.PlaySideTable = g.PlaySideTable[side];
  m.PlayCallValue = g.PlayCallValue;
  m.SideSettingB = g.SideSettingB[side];
  m.StrategyOptionC = g.StrategyOptionC[side];
  m.StrategyOptionD = g.StrategyOptionD[side];
  m.StrategyOptionA = g.StrategyOptionA[side];
  m.StrategyOptionB = g.StrategyOptionB[side];
  m.Forecheck = g.Forecheck[side];
  m.PkForecheck = g.PkForecheck[side];
  m.StrategyOptionE = g.StrategyOptionE[side];
  m.ZoneEntry = g.ZoneEntry[side];
  m.SideFlagA = g.SideFlagA[side];
  m.LineChangeState = g.LineChangeState;
  m.ShownPlayCall = g.ShownPlayCall;
  for (int k = 1; k <= 5; ++k) {
    m.LineSetB[static_cast<std::size_t>(k)] = g.ShadowOffenseSlot(side, k);
    m.LineSetA[static_cast<std::size_t>(k)] = g.ShadowDefenseSlot(side, k);
  }
  m.SideFlagE = g.SideFlagE[1];
  m.SideSettingC = g.SideSettingC[side];
  m.ThreeManEvenChoice = ThreeOnThreeUnit(side);
  return m;
}

void SendPlayCall() {
  const int side = league::Program().RemoteSlot;
  if (side != 1 && side != 2) return;
  engine::GameState& g = engine::Game();
  engine::PlayBoxPanel& panel = g.Panel;
  if (g.GameOver == "Y") {
    panel.TurnIndicatorGreen = 0;
    return;
  }
  // One call answers one box: a second click (or a click off this side's
  // turn) before the host's next box would be a call out of turn.
  Session& s = TheSession();
  if (s.CallSent || g.TurnSide != side) return;
  if (!s.Send(Frame("PLAYCALL", PackPlayCall(CurrentPlayCall(g.RemoteCommand))))) return;
  s.CallSent = true;
  // The screen waits for the host: red light, the box covered, no call
  // panel, until the host's next box hands the decision back.
  panel.TurnIndicatorGreen = 0;
  panel.HidePicture = 1;
  engine::playbox::HidePlayCallPictures();
  if (gamescreen::GameScreenExists()) gamescreen::GameScreenForm().ShowPlayBox();
}

std::string PlayCallRefusal(const PlayCallMessage& m) {
  const league::ProgramState& p = league::Program();
  const engine::GameState& g = engine::Game();
  const int side = p.RemoteSlot;
  if (p.InternetHost != "Y" || (side != 1 && side != 2)) return "no side is coached from the other computer";
  if (p.GameInProgress != "Y" || g.GameOver == "Y") return "no game is being played";
  if (g.TurnSide != side) return "it is not the other computer's turn";
  if (!Printable(m.InternetCommand) || !Printable(m.PlayCall) || !Printable(m.LineChangeState) ||
      !Printable(m.ShownPlayCall))
    return "the call holds characters that are not text";
  for (int k = 1; k <= 6; ++k) {
    const int slot = m.OnIce[static_cast<std::size_t>(k)];
    if (slot == 0) {
      if (g.OnIce(k, side) != 0) return "a place on the ice was left empty";
      continue;
    }
    if (slot > 50) return "a slot on the ice is out of range";
    for (int j = 1; j < k; ++j)
      if (m.OnIce[static_cast<std::size_t>(j)] == slot) return "a player is on the ice twice";
    if (slot != g.OnIce(k, side) && !MayPlay(side, slot)) return "a player on the ice may not play";
  }
  for (int n = 1; n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k)
      if (m.LineChoiceB[k][n] > 50) return "a line slot is out of range";
    for (int k = 1; k <= 2; ++k)
      if (m.LineChoiceA[k][n] > 50) return "a line slot is out of range";
  }
  if (std::string why = SettingRefusal(m, side); !why.empty()) return why;
  return ShooterRefusal(m, side);
}

bool ReceivePlayCall(std::string_view payload) {
  if (payload.size() < static_cast<std::size_t>(kPlayCallImage)) return false;
  const PlayCallMessage m = UnpackPlayCall(payload);
  if (!PlayCallRefusal(m).empty()) return false;
  engine::GameState& g = engine::Game();
  const int side = league::Program().RemoteSlot;
  // The state before the call, the home side's pending faceoff lineup shown.
  g.RevealLineupFlag = 1;
  gamescreen::RefreshIcePlayers();
  gamescreen::FillTeamLineupGrid();
  g.RevealLineupFlag = 0;
  g.SideSettingB[side] = m.SideSettingB;
  g.SideSettingC[side] = m.SideSettingC;
  g.RemoteCommand = league::RTrim(m.InternetCommand);
  g.PlayCall = league::Trim(m.PlayCall);
  g.ShooterSlot = m.ShooterSlot;
  g.PlayListChoice = m.PlayListChoice;
  g.PlayCallValue = m.PlayCallValue;
  g.PlaySideTable[side] = m.PlaySideTable;
  g.StrategyOptionC[side] = m.StrategyOptionC;
  g.StrategyOptionD[side] = m.StrategyOptionD;
  g.StrategyOptionA[side] = m.StrategyOptionA;
  g.StrategyOptionB[side] = m.StrategyOptionB;
  g.Forecheck[side] = m.Forecheck;
  g.PkForecheck[side] = m.PkForecheck;
  g.StrategyOptionE[side] = m.StrategyOptionE;
  g.ZoneEntry[side] = m.ZoneEntry;
  g.SideFlagA[side] = m.SideFlagA;
  g.LineChangeState = league::Trim(m.LineChangeState);
  for (int k = 1; k <= 5; ++k) {
    g.ShadowDefenseSlot(side, k) = m.LineSetA[static_cast<std::size_t>(k)];
    g.ShadowOffenseSlot(side, k) = m.LineSetB[static_cast<std::size_t>(k)];
  }
  for (int k = 1; k <= 6; ++k) g.OnIce(k, side) = m.OnIce[static_cast<std::size_t>(k)];
  // The grids again, with the players the call put on the ice.
  gamescreen::FillTeamLineupGrid();
  for (int n = 1; n <= 30; ++n) {
    for (int k = 1; k <= 3; ++k) g.LineChoiceB(k, side, n) = m.LineChoiceB[k][n];
    for (int k = 1; k <= 2; ++k) g.LineChoiceA(k, side, n) = m.LineChoiceA[k][n];
  }
  g.ShownPlayCall = league::Trim(m.ShownPlayCall);
  g.SideFlagE[1] = m.SideFlagE;
  // The client's unit choice stands for its team in this game only.
  if (const int team = league::Program().GameTeam[static_cast<std::size_t>(side)]; league::IsTeamNumber(team))
    LentPlan(team).ThreeOnThreeUnit = static_cast<league::Byte>(m.ThreeManEvenChoice);
  const long boxes = PlayBoxesSent();
  CarryOut(g.RemoteCommand);
  // A call that left the decision with the client (a lineup the engine
  // refused) hands it back: the client's screen stays locked until a play
  // box arrives.
  if (PlayBoxesSent() == boxes && g.GameOver != "Y" && g.TurnSide == side) SendPlayBox();
  // The call ran here without a click here: this screen shows where the
  // game stands now (on the host's own turn, its play box).
  if (g.GameOver != "Y") engine::Screen().AwaitDecision(g.TurnSide);
  return true;
}

}  // namespace exchange
