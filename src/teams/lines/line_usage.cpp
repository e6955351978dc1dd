/*
 * Applies a coach's move of a usage weight to the game plan and writes the captions of the usage
 * box. The three public moves check their index, choose the weights and limit of their group and
 * hand over to MoveInGroup, which refuses, stores or corrects. The caption functions only read the
 * line tables and player records.
 */
#include "teams/lines/line_usage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "league/season_date.h"
#include "league/team_file.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace teams {

namespace {
// The shared move rules of one group: order first (a beep), then the share
// limit `limit` of the group total, the offender lowered to `capOf(others)`.
template <int N>
UsageMove MoveInGroup(league::Arr<league::Byte, 1, N>& weights, int n, int value, int first, int last, double limit,
                      int capFactor, const char* message) {
  UsageMove move;
  value = std::clamp(value, 0, 25);
  // Weights may not rise from one unit to the next; equal neighbours are allowed.
  if ((n < last && value < weights[n + 1]) || (n > first && value > weights[n - 1])) {
    ui::Beep();
    move.Result = UsageMoveResult::Refused;
    return move;
  }
  auto trial = weights;
  trial[n] = static_cast<league::Byte>(value);
  int total = 0;
  for (int k = first; k <= last; ++k) total += trial[k];
  int offender = 0;
  for (int k = first; k <= last && offender == 0; ++k)
    if (trial[k] > total * limit) offender = k;
  int capped = 0;
  if (offender != 0) capped = capFactor * (total - trial[offender]);
  // The moved weights are already in the plan while the message box is open; the cap follows when
  // it closes.
  weights = trial;
  if (offender != 0) {
    ui::MsgBox(message, ui::vbOKOnly, kUsageMessageTitle);
    weights[offender] = static_cast<league::Byte>(capped);
    move.Result = UsageMoveResult::Corrected;
    move.Message = message;
  }
  return move;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// Halves round up: 33 percent is 19.8 minutes and gives 20.
int UsageMinutes(int percent) { return static_cast<int>(std::floor(percent / 100.0 * 60 + 0.5)); }

UsageMove MoveLineUsage(league::GamePlan& plan, int line, int value) {
  if (line < 1 || line > 4) return {UsageMoveResult::Refused, ""};
  return MoveInGroup<4>(plan.LineUsage, line, value, 1, 4, 0.5, 1, "50% Is The Maximum Line Usage!");
}

UsageMove MovePairUsage(league::GamePlan& plan, int pair, int value) {
  if (pair < 1 || pair > 3) return {UsageMoveResult::Refused, ""};
  return MoveInGroup<3>(plan.PairUsage, pair, value, 1, 3, 0.75, 3, "75% Is The Maximum Pair Usage!");
}

UsageMove MoveSpecialUsage(league::GamePlan& plan, int bar, int value) {
  if (bar < 1 || bar > 4) return {UsageMoveResult::Refused, ""};
  auto& weights = bar <= 2 ? plan.PowerPlayUsage : plan.PenaltyKillUsage;
  return MoveInGroup<2>(weights, bar <= 2 ? bar : bar - 2, value, 1, 2, 0.75, 3, "75% Is The Maximum Line Usage!");
}

// The flag is set but never cleared, so a caller can start it at false and collect it over several
// units. The first matching roster slot fills a spot.
std::string UsageUnitCaption(bool pair, int n, int slot, int team, bool& unavailable) {
  std::string caption = std::string(pair ? "Pair" : "Line") + " " + std::to_string(n) + ":  ";
  const int spots = pair ? 2 : 3;
  std::string list;
  for (int spot = 1; spot <= spots; ++spot) {
    std::string item = "X";
    for (int r = 1; r <= 50; ++r) {
      const league::Byte held = pair ? Slots().LineMembersB(r, slot, n) : Slots().LineMembers(r, slot, n);
      const PlayerRecord& p = SlotPlayer(slot, r);
      if (held != spot || p.TeamCode != team) continue;
      item = league::Trim(p.ShortName.view());
      if (Slots().Scratched(slot, r) == 1) {
        item = "*" + Upper(item);
        unavailable = true;
      }
      break;
    }
    list += item + " / ";
  }
  // The list ends in a separator, as in "A / X / ": trimming, dropping the slash and trimming
  // again leaves "A / X".
  list = league::Trim(list);
  if (!list.empty() && list.back() == '/') list.pop_back();
  return caption + league::RTrim(list);
}

std::string NotAvailableNote(int seasonMonth, int day) {
  return "* Not Available For " + league::SeasonMonthName(seasonMonth) + " " + std::to_string(day) + "\r" +
         "Estimated TOI May Vary";
}

}  // namespace teams
