// What follows the roll of a play: power-play opportunities and the dating
// of penalty summary lines, overtime and shootout announcements, television
// timeouts and random stoppages, the play balance, the computer coach's
// timeout and the commentary fill-ins.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/flow/flow.h"
#include "engine/flow/flow_internal.h"
#include "engine/flow/flow_util.h"
#include "engine/engine.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

// Compares the skaters now with those before the play and counts a chance for the larger side, p,
// when its advantage is new. Going from 5 against 5 to 5 against 4 counts. On equal strength
// PowerPlaySide is still set, to 1, but nothing is counted.
void CountPowerPlayOpportunity() {
  GameState& g = Game();
  g.PowerPlaySide = g.SkatersOnIce[1] < g.SkatersOnIce[2] ? 2 : 1;
  const int p = g.PowerPlaySide, s = Other(p);
  int fresh = 0;
  if (g.SkatersOnIce[1] != g.SkatersOnIce[2]) {
    // Unchanged counts can still hide a new chance: a penalty called at the very second the
    // shortest running one ends keeps the numbers the same.
    if (g.SkaterCountBefore[1] == g.SkatersOnIce[1] && g.SkaterCountBefore[2] == g.SkatersOnIce[2]) {
      if (g.PlayResult == "PENALTY"sv && g.PlaySeconds == g.ShortestPenaltyLeft) fresh = 1;
    } else {
      fresh = 1;
      // The larger side lost a skater, as from 5 against 3 to 4 against 3, so this advantage is a
      // remainder and not a new one.
      if (g.SkatersOnIce[p] < g.SkaterCountBefore[p]) fresh = 0;
    }
  }
  // The smaller side gained a skater, as from 5 against 3 to 5 against 4: the old advantage is
  // shrinking.
  if (fresh == 1 && g.SkaterCountBefore[s] < g.SkatersOnIce[s]) fresh = 0;
  if (fresh == 1) {
    ++g.PowerPlayChances[p];
    ++g.GoalieStatA(p, PeriodIndex(g.Period));
  }
}

namespace {

// The period number of a summary line (its first three characters), 0 when none.
// The number the first three characters start with, read as atoi reads
// them (blanks, a sign, digits), without a copy of the line.
int LeadingNumber(std::string_view line) {
  // " 2 12:34" gives 2, while a line starting with a team's letters gives 0, which
  // DatePenaltySummaryLines takes as not dated yet.
  line = line.substr(0, std::min<std::size_t>(3, line.size()));
  std::size_t i = 0;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  const bool negative = i < line.size() && line[i] == '-';
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  int n = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) n = n * 10 + (line[i] - '0');
  return negative ? -n : n;
}

}  // namespace

void DatePenaltySummaryLines() {
  GameState& g = Game();
  auto& lines = g.PenaltySummaryLines;
  const int c = g.PenaltySummaryCount;
  if (c < 0) return;
  // The count is used as the index of the newest line, so the table must hold one entry more than
  // it.
  if (static_cast<int>(lines.size()) <= c) lines.resize(static_cast<std::size_t>(c) + 1);
  if ((g.PlayResultB == "PENALTY"sv || LeadingNumber(lines[static_cast<std::size_t>(c)]) == 0) &&
      g.IceState != "PENALTY-SHOT"sv) {
    SpokenEventTime();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%5s", g.PlayClockText.c_str());
    const std::string prefix = " " + std::to_string(g.Period) + " " + clock;
    lines[static_cast<std::size_t>(c)] = prefix + " " + lines[static_cast<std::size_t>(c)];
    // One play can bring several penalties: with PenaltyTotal 3 the lines c, c - 1 and c - 2 get
    // the same date. The test on c keeps the index from going below 0.
    for (int k = 2; k <= 12; ++k)
      if (c >= k - 1 && g.PenaltyTotal >= k) {
        std::string& line = lines[static_cast<std::size_t>(c - k + 1)];
        line = prefix + " " + line;
      }
  }
  // Walks from new to old so that a date spreads through a run of undated lines, each taking it
  // from the newer neighbour just handled. Nine characters are the whole prefix for a one-digit
  // period and a five-character clock, as in " 2 12:34 ".
  for (int k = c - 1; k >= 1; --k) {
    std::string& line = lines[static_cast<std::size_t>(k)];
    if (LeadingNumber(line) == 0) line = lines[static_cast<std::size_t>(k + 1)].substr(0, 9) + line;
  }
}

namespace {

// Replaces the last line and clears its side, or adds a line when there is none yet.
void WriteOverLastLine(const std::string& text) {
  GameState& g = Game();
  if (g.PlayTextCount < 1) {
    AddPlayText(text, 0);
    return;
  }
  g.PlayText[g.PlayTextCount] = text;
  g.PlayTextSide[g.PlayTextCount] = 0;
}

}  // namespace

void AnnounceOvertimeOrShootout() {
  GameState& g = Game();
  const int reg = RegulationPeriods();
  // Goes on only when the score is tied and this play uses up the clock of the last regulation
  // period or a later one.
  if (!(g.Goals[1] == g.Goals[2] && g.ClockSeconds - g.PlaySeconds <= 0 && g.Period >= reg)) return;
  const league::RulesRecord& rules = league::Rules();
  if ((g.Period == reg || rules.Shootout != 0) && (IsPlayoff() || rules.OvertimeLength != 0)) {
    int r = league::RandomInt(10);
    std::string text = r == 2 ? "free hockey coming up!" : "overtime!";
    if (g.Period >= reg + 1) {
      int r2 = league::RandomInt(10);
      text = r2 == 1 ? "more free hockey" : "we'll play another period!";
    }
    WriteOverLastLine(text);
  }
  // The clock makes the same decision when the period ends.
  if (ShootoutFollows(g.Period >= reg + 1)) {
    g.PuckSide = 1;
    PickPenaltyShooter();
    BuildAvailablePlayerList();
    int r = league::RandomInt(10);
    // Goes over the same line, so a shootout notice replaces an overtime text written just above.
    WriteOverLastLine(r <= 2 ? "time for a shootout!" : "we're headed for a shootout!");
  }
}

void CheckTvTimeout() {
  GameState& g = Game();
  const league::RulesRecord& rules = league::Rules();
  if (!(rules.TvTimeouts == 1 && g.Period <= 3 && rules.TimeoutsAllowed == 1 &&
        g.IceState.rfind("FACEOFF", 0) == 0 && g.IcingCalled == 0 && g.PlayResult != "GOAL"sv &&
        g.PlayResult != "PENALTY"sv && g.PlayResultB != "PENALTY"sv && g.PlayFlagA != "Y"sv && g.ClockSeconds > 120 &&
        g.SkatersOnIce[1] == g.SkatersOnIce[2]))
    return;
  const int period = PeriodIndex(g.Period);
  // The clock runs down: the first break is due from 14:00 left and the second from 6:00.
  const bool first = g.TvTimeoutTaken(period, 1) == 0 && g.ClockSeconds <= 840;
  const bool second = g.TvTimeoutTaken(period, 2) == 0 && g.ClockSeconds <= 360;
  if (!first && !second) return;
  // At 6:00 or less both marks are set. If no break was taken before, a stoppage at 5:00 gives one
  // break and the first cannot follow it late.
  if (g.ClockSeconds > 360) {
    g.TvTimeoutTaken(period, 1) = 1;
  } else {
    g.TvTimeoutTaken(period, 2) = 1;
    g.TvTimeoutTaken(period, 1) = 1;
  }
  RestEveryone();
  AddPlayText("TV Timeout", g.PlayTextSide[std::min(g.PlayTextCount + 1, 100)]);
  // CheckCoachTimeout looks for this text at the last line and then calls no timeout on top of the
  // break. The index is read after AddPlayText, so it is that of the new line.
  g.AnnouncerLines[g.PlayTextCount] = "TV Timeout";
}

void NarrateRandomStoppage() {
  GameState& g = Game();
  g.PlaySeconds = 0;
  // Has to be taken before lines are added, since it records where the stoppage text begins.
  const int first = std::min(g.PlayTextCount + 1, 100);
  std::vector<const char*> lines = {"a glass panel needs replacing", "we'll have a little delay"};
  if (g.StoppageKindFlags[2] == 1) {
    g.StoppageTextLine[0] = first;
    lines = {"..", "..", "we'll have a little delay", "the scoreboard is not working"};
  } else if (g.StoppageKindFlags[4] == 1) {
    g.StoppageTextLine[1] = first;
    lines = {"..", "..", "we'll have a little delay", "the lights are out"};
  } else if (g.StoppageKindFlags[3] == 1) {
    g.StoppageTextLine[1] = first;
    lines = {"the horn is stuck", "..", "we'll have a little delay", ""};
  } else if (g.StoppageKindFlags[1] == 1) {
    g.StoppageTextLine[1] = first;
    lines = {"..", "a fan on the ice", "we'll have a little delay", ".."};
  }
  for (const char* line : lines) AddPlayText(line, 0);
  const int n = 2 + league::RandomInt(3);
  for (int k = 0; k < n; ++k) AddPlayText("..", 0);
  AddPlayText("now we're ready to go", 0);
  g.IceState = "FACEOFF-CENTER-1";
  g.TurnSide = 1;
  g.PuckSide = 1;
  g.OtherSide = 2;
  RestEveryone();
}

void ShiftPlayBalanceAfterGoal() {
  GameState& g = Game();
  double& b = g.PlayBalance;
  if (g.PlayResult == "GOAL"sv) {
    // The balance moves towards zero and stops there: -0.1 + 0.2 is cut to 0, so a goal cannot tip
    // it to the other side.
    if (g.PlayStartSide == 1 && b < 0) b = std::min(0.0, b + 0.2);
    if (g.PlayStartSide == 2 && b > 0) b = std::max(0.0, b - 0.2);
  }
  if (g.PlayBalanceSeconds > 300) {
    if (b < 0)
      b = std::min(0.0, b + 0.1);
    else if (b > 0)
      b = std::max(0.0, b - 0.1);
    g.PlayBalanceSeconds = 0;
  }
}

void ClearBalanceAgainstAdvantage() {
  GameState& g = Game();
  // Acts only when the side with the puck has the higher Strength. Side 1 then loses a positive
  // balance and side 2 a negative one; the opposite signs stay.
  if (Strength(g.OtherSide) >= Strength(g.PuckSide)) return;
  if (g.PuckSide == 1 && g.PlayBalance > 0) g.PlayBalance = 0;
  if (g.PuckSide == 2 && g.PlayBalance < 0) g.PlayBalance = 0;
}

void CheckCoachTimeout() {
  GameState& g = Game();
  if (g.PlayTextCount > 50) return;
  g.TimeoutRest = 0;
  const int lastLine = std::clamp(g.PlayTextCount, 0, 100);
  // Spreads the start of the window: depending on the draw, the clock must be below 121 to 180
  // seconds.
  int roll = league::RandomInt(60);
  const bool possible = g.ClockSeconds - g.PlaySeconds > 10 && league::Rules().TimeoutsAllowed == 1 &&
                        g.IceState.rfind("FACEOFF", 0) == 0 && g.AnnouncerLines[lastLine] != "TV Timeout"sv &&
                        std::abs(g.Goals[1] - g.Goals[2]) <= 2 && g.Period >= RegulationPeriods() &&
                        g.ClockSeconds < 120 + roll;
  if (!possible) return;
  for (int side = 1; side <= 2; ++side) {
    const int o = Other(side);
    int unit = 1;
    if (g.SkatersOnIce[side] > g.SkatersOnIce[o]) unit = 7;
    if (g.SkatersOnIce[side] < g.SkatersOnIce[o]) unit = 11;
    bool tired = false;
    for (int k = 1; k <= 3; ++k) {
      const int slot = g.LineChoiceB(k, side, unit);
      if (slot > 0 && g.Energy(side, slot) < 95) tired = true;
    }
    for (int k = 1; k <= 2; ++k) {
      const int slot = g.LineChoiceA(k, side, unit);
      if (slot > 0 && g.Energy(side, slot) < 95) tired = true;
    }
    const bool computer = league::Program().SideControl[static_cast<std::size_t>(side)] == "C"sv;
    // A side that is ahead calls only when tired; one that is level or behind needs no tired
    // player. Testing TimeoutRest allows one timeout per check, and side 1 is asked first.
    if (g.StepValues[side] != 0 && computer && g.TimeoutRest == 0 && (tired || g.Goals[side] <= g.Goals[o])) {
      const std::string line = "Timeout " + CityName(side);
      AddPlayText(line, side);
      g.GoalieChangeSpeech += " , " + line + " , ";
      g.StepValues[side] = 0;
      g.TimeoutRest = 1;
    }
  }
  if (g.TimeoutRest == 1) RestEveryone();
}

void FillInCommentary() {
  GameState& g = Game();
  const auto& names = teams::Weights().PlayerShortNames;
  auto possession = [] {
    // The draws are stored one after the other because C++ leaves the order in which call
    // arguments are evaluated open.
    int n = league::RandomInt(3);
    int v = league::RandomInt(20);
    return Trim(Phrase(99 + n, v));
  };
  if (g.GameOver != "Y"sv && g.PlayTextCount == 0) {
    g.ActorName = names(g.PuckSide, std::clamp(g.ShooterSlot, 0, 51));
    league::Program().MessageText = g.ActorName;
    AddPlayText(g.ActorName + " " + possession(), g.PuckSide);
    if (g.ShooterSlot >= 1 && g.ShooterSlot <= 50 && g.TotalsMentioned(g.PuckSide, g.ShooterSlot) == 0) {
      const auto& game = Player(g.PuckSide, g.ShooterSlot).SeasonStats[3];
      if (game.Goals + game.Assists >= 3 || game.Goals >= 2) g.TotalsMentioned(g.PuckSide, g.ShooterSlot) = 1;
    }
  }
  if (!(g.IceState.rfind("OFF", 0) == 0 && g.ChaseRecovered == 1 && g.ChaseRecoveryLine > 0 &&
        g.ChaseRecoveryLine + 2 >= g.PlayTextCount))
    return;
  if (g.PlayText[std::clamp(g.PlayTextCount, 0, 100)] != ".."sv) AddPlayText("..", g.PuckSide);
  PickShooter();
  PickAssistingPlayers();
  const bool one = g.Assist1Slot > 0, two = g.Assist2Slot > 0;
  if (one || two) {
    // With one assisting player there is no pass between two to tell, so he simply gets the puck.
    if (one != two) {
      AddPlayText((one ? g.Assist1Name : g.Assist2Name) + " " + possession(), g.PuckSide);
    } else {
      int r = league::RandomInt(10);
      if (r <= 5) {
        AddPlayText(g.Assist2Name + " " + possession(), g.PuckSide);
        std::string line = "to " + g.Assist1Name;
        if (league::RandomInt(2) == 1) {
          int v = league::RandomInt(20);
          line = Trim(Phrase(64, v)) + " " + g.Assist1Name;
        }
        AddPlayText(line, g.PuckSide);
      } else if (r <= 7) {
        int v = league::RandomInt(20);
        AddPlayText(g.Assist2Name + " " + Trim(Phrase(64, v)) + " " + g.Assist1Name, g.PuckSide);
      } else {
        AddPlayText(g.Assist2Name + " to " + g.Assist1Name, g.PuckSide);
      }
    }
  }
  // After a pause the shooter needs a full sentence. Otherwise the line continues the pass from
  // the assisting player, as "to" and his name.
  const bool afterBreak = g.PlayTextCount == 0 || g.PlayText[g.PlayTextCount] == ".."sv;
  AddPlayText(afterBreak ? g.ActorName + " " + possession() : "to " + g.ActorName, g.PuckSide);
}

}  // namespace engine
