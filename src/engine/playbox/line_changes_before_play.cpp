// Before the decision: the game screen's standing controls, the line changes
// of the sides whose lines the computer handles, the deciding side and the
// lineup snapshot.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/lineups/lineup_support.h"
#include "engine/playbox/play_box_common.h"
#include "engine/playbox/play_box_links.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/playbox/playbox.h"
#include "engine/screen_port.h"
#include "engine/side_rows.h"
#include "engine/state_screen.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/internet_game.h"

using namespace std::string_view_literals;

namespace engine::playbox {

namespace {

void HideDecisionPictures(PlayBoxPanel& panel) {
  panel.OffensePicture = panel.ShooterPicture = panel.PowerPlayPicture = panel.ShortHandPicture = 0;
  panel.ShootOutPicture = panel.PenaltyShotPicture = panel.RushPicture = panel.BalancedPicture = 0;
}

// The rare rewrite, out of line: the compare below then needs no saved registers.
[[gnu::noinline]] void AssignText(std::string& field, std::string_view text) {
  // Assigning into the existing string lets it reuse its buffer.
  field.assign(text.data(), text.size());
}

// A caption rewritten only when it differs: from play to play it mostly
// stands as it was.
[[gnu::always_inline]] inline void SetText(std::string& field, std::string_view text) {
  if (!SameText(field, text)) AssignText(field, text);
}

using CityBytes = decltype(league::TeamRecord::City.bytes);

// " City Goals ", the team label, composed without building the parts.
std::size_t ComposeTeamLabel(const CityBytes& city, int goals, char (&text)[sizeof(CityBytes) + 24]) {
  // The city is a fixed-width field, so its padding is cut first: "Oslo" padded with blanks and 3
  // goals give " Oslo 3 ".
  std::string_view name(city.data(), city.size());
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::size_t n = 0;
  text[n++] = ' ';
  std::memcpy(text + n, name.data(), name.size());
  n += name.size();
  text[n++] = ' ';
  // The 24 spare bytes cover the three blanks and the longest int, 11 characters. No terminator is
  // written; the returned length marks the end.
  n = static_cast<std::size_t>(std::to_chars(text + n, text + sizeof text, goals).ptr - text);
  text[n++] = ' ';
  return n;
}

// The last label of each side and the city and goals it was composed from:
// both mostly stand from play to play, and the same give the same label.
struct TeamLabelMade {
  bool valid = false;
  CityBytes city{};
  int goals = 0;
  char text[sizeof(CityBytes) + 24]{};
  std::size_t size = 0;
};
// Indexed by side, 1 or 2, so entry 0 stays blank.
TeamLabelMade teamLabels[3];

// Set to check every kept label against one composed anew.
constexpr bool kCheckTeamLabels = false;

void SetTeamLabel(std::string& field, int side, int goals) {
  const CityBytes& city = SideTeam(side).City.bytes;
  TeamLabelMade& made = teamLabels[side];
  // The raw city bytes are compared, padding included, which spares the trimming on plays where
  // nothing changed.
  if (!made.valid || made.goals != goals || made.city != city) {
    made.size = ComposeTeamLabel(city, goals, made.text);
    made.city = city;
    made.goals = goals;
    made.valid = true;
  } else if constexpr (kCheckTeamLabels) {
    char text[sizeof(CityBytes) + 24];
    const std::size_t n = ComposeTeamLabel(city, goals, text);
    if (std::string_view(text, n) != std::string_view(made.text, made.size)) std::abort();
  }
  // Still compared with the field, since the caption may differ from the kept label even when that
  // label was not composed anew.
  SetText(field, std::string_view(made.text, made.size));
}

// Everyone may touch the puck again: a table cleared whole.
void ClearGameFlagB(GameState& g) {
  std::memset(g.PlayerGameFlagB.items.data(), 0, sizeof g.PlayerGameFlagB.items);
}

// Shift length after which a player wants a change; longer in older seasons.
int ShiftLimit(int position, int seasonYear) {
  int limit = position <= 3 ? 60 : 70;
  // The additions stack: a forward of season 1964 gets 60 + 15 + 15 = 90 seconds, a defenceman of
  // 1959 gets 70 + 45 = 115.
  if (seasonYear <= 1969) limit += 15;
  if (seasonYear <= 1964) limit += 15;
  if (seasonYear <= 1959) limit += 15;
  return limit;
}

}  // namespace

// Green means the side with the puck is the one played at this machine, whether as client or as
// host of an internet game. Otherwise the call pictures are hidden and Continue is disabled, so
// this screen cannot call for the other side.
void ShowTurnIndicator() {
  GameState& g = G();
  PlayBoxPanel& panel = g.Panel;
  const auto& program = league::Program();
  panel.TurnIndicatorVisible = 1;
  bool green = (program.InternetClient == "Y"sv && program.RemoteSlot == g.PuckSide) ||
               (league::HostsInternetGame() && ShownGame().LocalSlotA == g.PuckSide);
  panel.TurnIndicatorGreen = green ? 1 : 0;
  panel.HidePicture = 0;
  panel.PlayCallFrameVisible = green ? 1 : 0;
  if (!green) {
    panel.HidePicture = 1;
    HideDecisionPictures(panel);
    panel.ContinueEnabled = 0;
    panel.ContinueGreen = 0;
  }
}

// Resets the panel's standing controls before each decision, so nothing from the last play
// lingers.
void RefreshBeforeDecision() {
  GameState& g = G();
  PlayBoxPanel& panel = g.Panel;
  const auto& program = league::Program();
  if (Displayed()) {
    panel.EmptyNetShooterWidth = 0;
    SetText(panel.ShootCaption, "1-Shoot");
    SetText(panel.OffenseShootCaption, "7-Shoot");
    panel.OffenseShootTip.clear();
    if (g.IceState != "SHOOTOUT"sv) panel.CpuCommandGreen = 1;
    panel.PenaltyCalledVisible = g.DelayedPenalty != 0 ? 1 : 0;
    RefreshTeamLabelCaptions();
    panel.TurnIndicatorVisible = 0;
    if (league::HostsInternetGame()) ShowTurnIndicator();
    panel.HidePicture = 0;
    SetText(panel.ShortHandThirdCaption, "3-Aggressive");
    // Both flags must be 1 for the same side: 1 * 1 counts, while a flag of side 1 with one of
    // side 2 does not.
    bool extraAttackerOn = g.PlaySideTable[1] * g.FaceoffTable[1] == 1 || g.PlaySideTable[2] * g.FaceoffTable[2] == 1;
    SetText(panel.PowerPlayCaption[1], extraAttackerOn ? "Continue" : "1-Power Play");
    panel.PowerPlaySecondVisible = extraAttackerOn ? 0 : 1;
    SetText(panel.PowerPlayLabel, extraAttackerOn ? "* Own Empty Net *" : "Power Play");
    SetText(panel.ShorthandedLabel, extraAttackerOn ? "* Opponent Empty Net *" : "Shorthanded");
  }
  if (BothComputer() && PlayMode() == 0) g.NoDisplay = 1;
  if (Displayed()) {
    // In an internet game, or with the game screen not shown, the control stays enabled in every
    // ice state.
    panel.PullGoalieEnabled = (IsFaceoff(g.IceState) || g.IceState == "OFFENSE-ZONE"sv || FullClock() ||
                               program.GameScreenShown != "Y"sv || program.InternetGame == "Y"sv)
                                  ? 1
                                  : 0;
  }
}

// Works in three stages: ok gathers whether a change is due, the links carry it out for the side
// in SideSlot, and the resulting lineup is copied for the play box. The later tests on ok override
// the earlier ones, so their order matters.
void LineChangesBeforePlay() {
  GameState& g = G();
  const auto& control = league::Program().SideControl;
  if (g.PlayResultB == "PENALTY"sv) {
    g.SideFlagD[1] = 0;
    g.SideFlagD[2] = 0;
  }
  int ok = 0;

  if (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv) {
    int margin = g.Goals[1] - g.Goals[2];
    int absMargin = margin < 0 ? -margin : margin;
    for (int side = 1; side <= 2; ++side) {
      // Only sides run by the computer, or with SideSettingB at 1, are examined. Their verdicts
      // share one ok, so one tired player on either side is enough.
      if (control[static_cast<std::size_t>(side)] != "C"sv && g.SideSettingB[side] != 1) continue;
      int die = league::RandomInt(10);
      // With a margin of two or more near the end of a period the search stops for both sides; a
      // die of 4 makes that the last 34 seconds. A verdict already reached for side 1 stands.
      if (absMargin >= 2 && g.ClockSeconds <= 30 + die) break;
      if (absMargin <= 1 && g.Period >= 3 && g.ClockSeconds <= 180) ok = 1;
      // The side's columns, read without index checks: the slot is range-tested first.
      const auto players = lineup::Players(side);
      const lineup::SideRows rows(g.Energy, side);
      // Offset from a player's energy to his shift time, so one row pointer reads both.
      const std::ptrdiff_t shiftAt = rows.Place(g.ShiftSeconds);
      for (int k = 1; k <= 6; ++k) {
        int slot = g.OnIce(k, side);
        if (slot < 1 || slot > 51) continue;
        const league::PlayerRecord& p = players[slot];
        const auto row = rows[slot];
        int energy = row[0];
        if (energy <= 60) ok = 1;
        // Seven points of margin over the player's own limit: a limit of 65 already asks for a
        // change at 72.
        if (energy <= p.PullWhenFatigueBelow + 7) ok = 1;
        // Shift length counts for positions 1 to 5 only; the energy tests above include position
        // 6.
        if (ok == 0 && k <= 5 && row[shiftAt] >= ShiftLimit(k, p.SeasonYear)) ok = 1;
      }
    }
  }
  {
    // Rolled before the comparison, so one die is used whether or not the sides are uneven. With
    // uneven sides it drops the change half the time.
    int die = league::RandomInt(2);
    if (EffectiveSkaters(1) != EffectiveSkaters(2) && die == 1) ok = 0;
  }
  // A side with the puck and fewer skaters holds its change unless the last play was a clear.
  if (EffectiveSkaters(g.PuckSide) < EffectiveSkaters(Other(g.PuckSide)) && g.PlayResultB != "CLEAR"sv) ok = 0;
  // A faceoff brings changes whatever the fatigue, clock and manpower tests above decided.
  if (IsFaceoff(g.IceState)) ok = 1;
  // An angry response to a hit in the last play.
  if (g.TensionFlag == 1) ok = 1;
  if (g.IceState == "SHOOTOUT"sv) {
    ok = 0;
    ClearGameFlagB(g);
    if (Displayed()) Screen().HideSkaterMarkers();
  }
  // Kept from the general change because this state has its own below, after the puck side is
  // switched.
  if (g.IceState == "CONTINUE-BOX"sv) ok = 0;

  if (ok == 1) {
    if (IsFaceoff(g.IceState)) {
      ClearGameFlagB(g);
      g.PlayFlagF = 0;
      for (int side = 1; side <= 2; ++side) {
        // The linked procedures take their side from SideSlot, so it must be set before each round
        // of calls.
        SideSlot() = side;
        Links().AutoLineChange();
        Links().ApplyGamePlanAdjustments();
      }
    } else {
      // During play the side with the puck goes first. The other side answers only if
      // DetectLineChange reports that a change was really made.
      SideSlot() = g.PuckSide;
      Links().AutoLineChange();
      Links().DetectLineChange();
      if (g.LineChangeState == "LINE-CHANGE-MADE"sv) {
        Links().ApplyGamePlanAdjustments();
        g.PlayFlagF = 0;
        SideSlot() = Other(g.PuckSide);
        Links().AutoLineChange();
        ClearGameFlagB(g);
      }
    }
  }

  if (g.IceState == "CONTINUE-BOX"sv) {
    g.PuckSide = Other(g.HeldPuckSide);
    g.OtherSide = Other(g.PuckSide);
    // Saved before DetectLineChange, which recomputes PlayCallValue from this copy; an old copy
    // would carry over the value of an earlier play.
    g.PlayCallValueBeforeChanges = g.PlayCallValue;
    SideSlot() = g.PuckSide;
    Links().AutoLineChange();
    Links().DetectLineChange();
    if (g.LineChangeState == "LINE-CHANGE-MADE"sv) Links().ApplyGamePlanAdjustments();
  }

  Links().CountAvailableSkaters();
  if (Displayed()) Links().DisplayGameLines();
  if (Displayed()) {
    // The changes above can leave SideSlot on the other side, so it is set back to the puck side
    // before the redraw.
    SideSlot() = g.PuckSide;
    Screen().Refresh();
  }
  // ComputerDecisionRule reads TurnSide to find whose control word and energies to test.
  g.TurnSide = g.PuckSide;
  if (league::HostsInternetGame() && g.TurnSide != ShownGame().LocalSlotA) g.Panel.HidePicture = 1;
  // A goalie back in position 6 ends the pulled state, however he got there.
  for (int side = 1; side <= 2; ++side) {
    if (g.PlaySideTable[side] == 1 && IsGoalie(side, g.OnIce(6, side))) g.PlaySideTable[side] = 0;
  }
  if (Displayed()) {
    g.Panel.TurnIndicatorVisible = 0;
    if (league::HostsInternetGame()) ShowTurnIndicator();
    g.Panel.PotentialVisible = g.LineChangeState == "LINE-CHANGE-MADE"sv ? 1 : 0;
    if (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv) g.Panel.PotentialVisible = 1;
  }
  // Taken last, so the copy holds the lineup after every change made above.
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 6; ++k) g.PlayBoxOnIce(k, side) = g.OnIce(k, side);
}

}  // namespace engine::playbox

namespace engine {

void RefreshTeamLabelCaptions() {
  GameState& g = Game();
  for (int side = 1; side <= 2; ++side) playbox::SetTeamLabel(g.Panel.TeamLabelCaption[side], side, g.Goals[side]);
}

}  // namespace engine
