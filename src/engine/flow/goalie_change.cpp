// A computer-coached side scored on may replace its goalie: the coach's hook
// for the period against the goals he has allowed, a few vetoes late in the
// game, then the best available backup by the depth chart.
#include <cstdlib>

#include "engine/commentary/commentary_lines.h"
#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"
#include "league/dice.h"
#include "league/game_plan.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// Goals allowed at which the goalie comes out: a base for the hook, one more for each period up to
// the third, plus a die. Hook 2 in period 2 gives 4 + 1 = 5 plus the draw. Overtime uses the third
// period's column.
int Threshold(int hook, int period) {
  const int column = std::min(period, 3) - 1;
  switch (hook) {
    case 0: return 3 + column + league::RandomInt(3);
    case 1: return 5 + column + league::RandomInt(2);
    case 2: return 4 + column + league::RandomInt(2);
    case 3: return 3 + column + league::RandomInt(2);
    case 4: return 2 + column + league::RandomInt(2);
    default: return -1;  // no pull
  }
}

std::string NumberPiece(const league::PlayerRecord& p) {
  const std::string number = Trim(p.UniformNumber.str());
  bool positive = !number.empty();
  for (char c : number)
    if (c < '0' || c > '9') positive = false;
  if (positive && std::atoi(number.c_str()) <= 0 && number != "0"sv && number != "00"sv) positive = false;
  return positive ? "  number " + number + " , " : "";
}

std::string FullName(const league::PlayerRecord& p) {
  return " " + Trim(p.FirstName.str()) + " " + Trim(p.LastName.str());
}

}  // namespace

void ChangeGoalieAfterGoal() {
  GameState& g = Game();
  const int d = g.PlayDefendSide;
  if (!IsSide(d)) return;
  // The goal must leave time in the period: with 20 seconds on the clock, a 20-second play leaves
  // 0 and no change is made.
  if (!(g.PlayResult == "GOAL"sv && league::Program().SideControl[static_cast<std::size_t>(d)] == "C"sv &&
        g.PlaySideTable[d] == 0 && g.ClockSeconds >= 1 && g.ClockSeconds - g.PlaySeconds > 0))
    return;
  const int goalie = g.OnIce(6, d);
  bool backup = false;
  for (int slot = 1; slot <= 50; ++slot)
    if (slot != goalie && OnSideTeam(d, slot) && IsGoalie(Player(d, slot))) backup = true;
  if (!backup) return;
  const league::PlayerRecord& inNet = Player(d, goalie);
  const int team = GameTeamOf(d);
  const int periodColumn = std::clamp(g.Period, 1, 3);
  // Without a team the hook is 0, which still yields a threshold; the goalie's own nonzero setting
  // overrides the team's plan.
  int hook = team ? league::GamePlans(team).GoalieHook[periodColumn] : 0;
  if (inNet.GoaliePullAfterGoalsAllowed != 0) hook = inNet.GoaliePullAfterGoalsAllowed;
  const int threshold = Threshold(hook, g.Period);
  // The test for a negative threshold is needed because any goal count would reach the -1 that
  // means no pull.
  bool pull = threshold >= 0 && inNet.SeasonStats[3].GoalsAgainst >= threshold;
  if (goalie == g.GoalieSlots(d, 1) && inNet.GoalieNeverPullInGamesStarted == 1) pull = false;
  {
    // Drawn whatever the period and score, so neither alters the number of dice used here. With a
    // three-goal gap and a roll of 100, the veto covers the last 399 seconds.
    int roll = league::RandomInt(300);
    if (g.Period == RegulationPeriods() && std::abs(g.Goals[1] - g.Goals[2]) > 2 && g.ClockSeconds < 300 + roll)
      pull = false;
  }
  if (g.Period == RegulationPeriods() && g.ClockSeconds < 180) pull = false;
  if (!pull) return;

  const league::RulesRecord& rules = league::Rules();
  int chosen = 0;
  long best = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    const league::PlayerRecord& p = Player(d, slot);
    double score = 0;
    // Only the team's own players: an empty slot never goes in goal.
    if (OnSideTeam(d, slot) && !(teams::Slots().Scratched(d, slot) == 1 || g.InPenaltyBox(d, slot) == 1 || slot == goalie)) {
      const bool isGoalie = IsGoalie(p);
      score = isGoalie ? 10.0 * p.GoalieRating : 0;
      // One point of DepthGoalie outweighs 99 rating points. Rating 80, depth 1 and 20 games give
      // 800 + 1000 + 20 = 1820, or 910 when halved for too many consecutive games; the goalie's
      // extra 1000 comes after the halving.
      score += 1000.0 * p.DepthGoalie;
      if (isGoalie) score += p.SeasonStats[1].GamesPlayed;
      if (p.ConsecutiveGoalieGames[2] > p.MaxConsecutiveGoalieGames && !IsPlayoff() &&
          rules.NoGoalieConsecutivePenalty == 0)
        score /= 2;
      score += league::RandomInt(3);
      if (isGoalie) score += 1000 + league::RandomInt(10);
    }
    // Ties keep the lower slot, and passed-over slots score 0, which never beats the starting
    // best.
    if (Whole(score) > best) {
      best = Whole(score);
      chosen = slot;
    }
  }
  // AdvanceClock sets GoalieOtLoss on plays past regulation, and from then on the goalie stays in.
  if (chosen == 0 || g.GoalieOtLoss != 0) return;
  g.OnIce(6, d) = chosen;
  const league::PlayerRecord& next = Player(d, chosen);
  const std::string teamName = CityName(d);
  const std::string oldName = Trim(inNet.LastName.str()), newName = Trim(next.LastName.str());
  // Unlike AddPlayText, this leaves the line's PlayTextSide entry as it was.
  auto addLine = [&](const std::string& text) {
    if (g.PlayTextCount >= 100) return;
    ++g.PlayTextCount;
    NoteLineHigh(g);
    g.PlayText[g.PlayTextCount] = text;
  };
  int a = league::RandomInt(10);
  addLine(a <= 2 ? teamName + " is yanking " + oldName
                 : a <= 4 ? oldName + " is being called to the bench" : teamName + " is replacing " + oldName);
  int b = league::RandomInt(10);
  addLine(b <= 3 ? newName + " now in goal for " + teamName : b <= 5 ? newName + " replaces him" : "replaced by " + newName);
  // One announcement covers both lines, stored at the index of the last one.
  g.AnnouncerLines[g.PlayTextCount] = teamName + " goalie change , out of goal " + NumberPiece(inNet) + FullName(inNet) +
                                      " , and into the goal , " + NumberPiece(next) + FullName(next) + " , ";
}

}  // namespace engine
