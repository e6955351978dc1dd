// The end of a period and a side letting the clock run.
#include <array>

#include "engine/commentary/commentary.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Draws are taken as starting at 1: the end-of-period code indexes its table with roll - 1, so a 0
// would read before the first line.
int Roll(int n) { return league::RandomInt(n); }

// Each word carries its own blanks. A period outside 1 to 5 gives an empty string, so the spoken
// text goes on without an ordinal.
std::string Ordinal(int period) {
  static const char* const kWords[] = {" first ", " second ", " third ", " fourth ", " fifth "};
  return period >= 1 && period <= 5 ? kWords[period - 1] : "";
}

// A number after a blank, as the spoken texts write it.
std::string Led(int n) { return league::NumberText(n); }

// Side 2 first only when strictly ahead.
std::array<int, 2> SpokenOrder() {
  // Shootout goals count towards the order: at 3-3 with a shootout of 1-2 the sums are 4 and 5, so
  // side 2 is read first.
  const GameState& g = Game();
  if (g.Goals[2] + g.ShootoutGoals[2] > g.Goals[1] + g.ShootoutGoals[1]) return {2, 1};
  return {1, 2};
}

// The flag lands on the entry PlayTextCount points at during the call, so callers append their
// line first. A count out of range sets nothing.
void ClockOutAtLastLine() {
  GameState& g = Game();
  if (g.PlayTextClockOut.InRange(g.PlayTextCount)) g.PlayTextClockOut[g.PlayTextCount] = 1;
}

std::string ShotLine(int side) {
  const GameState& g = Game();
  const int shots = g.PeriodShots.InRange(side, g.Period) ? g.PeriodShots(side, g.Period) : 0;
  return " " + TeamName(side) + " " + Led(shots) + " , ";
}

}  // namespace

void DescribeEndOfPeriod() {
  GameState& g = Game();
  const int regulation = league::Rules().RegulationPeriods;
  std::string log;
  if (g.Period < regulation) {
    log = "end of period " + std::to_string(g.Period);
    // Rolls 1 to 5 pick a fixed line, 6 names the period number, and anything higher gives the
    // plain "end of the period".
    const int roll = Roll(15);
    static const char* const kLines[] = {"the horn sounds", "that wraps up the period", "period over",
                                         "intermission time", "zamboni time"};
    AppendPlayLine(roll <= 5   ? std::string(kLines[roll - 1])
                   : roll == 6 ? "that wraps up period " + std::to_string(g.Period)
                               : "end of the period");
    ClockOutAtLastLine();
    const std::string ordinal = Ordinal(g.Period);
    std::string spoken = " Score after the " + ordinal + " period , ";
    for (int side : SpokenOrder()) spoken += " " + TeamName(side) + " " + Led(g.Goals[side]) + " , ";
    spoken += " shots on goal in the " + ordinal + " period , ";
    for (int side : SpokenOrder()) spoken += ShotLine(side);
    g.SpokenSummaryText = spoken;
  } else {
    const bool tied = g.Goals[1] == g.Goals[2];
    const bool overtime = g.Period > regulation;
    // With no overtime to play outside the playoffs a tie is a result, so it is still spoken as
    // "the final score".
    const bool endsTied = !overtime && league::Rules().OvertimeLength == 0 && league::Program().PlayoffGame != "Y"sv;
    // A tied game that goes on (overtime or a shootout) is not over: its line
    // says where the game stands. A game that ends reads "Game Over".
    const std::string line = !tied || !TiedGameGoesOn() ? "Game Over"
                             : overtime                 ? "end of overtime"
                                                        : "end of regulation";
    log = "Game Over";
    // When the same closing line already stands last, it is not added again and the spoken summary
    // stays as it was.
    if (LastLine() != line) {
      AppendPlayLine(line);
      ClockOutAtLastLine();
      std::string spoken = " the final score , ";
      if (tied && !endsTied)
        spoken = overtime ? " at the end of overtime , the score , " : " at the end of regulation , the score , ";
      SideInts point{};
      if (g.ShootoutGoals[1] > 0 || g.ShootoutGoals[2] > 0) {
        // The shootout winner is credited with one goal, however many were scored there: 3-3 with
        // a shootout of 2-1 is spoken as 4 to 3.
        if (g.ShootoutGoals[1] > g.ShootoutGoals[2]) point[1] = 1;
        if (g.ShootoutGoals[2] > g.ShootoutGoals[1]) point[2] = 1;
      }
      for (int side : SpokenOrder()) spoken += " " + TeamName(side) + " " + Led(g.Goals[side] + point[side]) + " , ";
      g.SpokenSummaryText = spoken;
    }
    if (tied) log = overtime ? "End Of Overtime" : "End Of Regulation";
  }
  AppendPbpLine(log);
  // When the closing line was already there, the branch above is skipped and this is the call that
  // sets the flag.
  ClockOutAtLastLine();
  if (g.ShootoutUnderway != 1) SetLineSound(10);
}

void DescribeStalling() {
  GameState& g = Game();
  const std::string team = TeamName(g.PuckSide);
  const int roll = Roll(10);
  AppendPlayLine(roll <= 2   ? g.ActorName + " will let time expire"
                 : roll <= 6 ? team + " will let time expire"
                             : g.ActorName + " will just hold the puck");
  const int regulation = league::Rules().RegulationPeriods;
  const bool notAhead = g.Goals[g.PuckSide] <= g.Goals[g.OtherSide];
  // A side that leads in the last regulation period or later gets no line about a missing shot.
  // With 3 regulation periods, a 2-1 lead stops here in period 3 but goes on to the zone check in
  // period 1.
  if (!notAhead && g.Period >= regulation) return;
  auto noShot = [&] {
    const int r = Roll(10);
    SetPlayLine(r <= 2   ? g.ActorName + " can't get a shot off"
                : r <= 4 ? team + " can't get a shot off"
                         : team + " won't get a shot off");
  };
  // Both zone words compared below are exactly 7 letters long, so whatever follows them in
  // IceState does not matter.
  const std::string zone = g.IceState.substr(0, 7);
  if (zone != "DEFENSE"sv && zone != "NEUTRAL"sv) noShot();
  if (notAhead && g.Period >= regulation) noShot();
}

}  // namespace engine
