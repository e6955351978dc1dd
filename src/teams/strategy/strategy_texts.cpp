/*
 * Turns game-plan numbers into the wording shown to the user and steps line-strategy values
 * through their cycles. The functions keep no changing state, so the window can call them on each
 * redraw or scroll. Most scales are stored from 1 and go through Pick, which yields an empty text
 * for a value outside its table; the switch-based texts fall back to a balanced wording instead.
 */
#include "teams/strategy/strategy_texts.h"

#include <cstdio>

#include "ui/number_text.h"

namespace teams {

namespace {

// N is deduced from the table, so the upper bound follows when entries are added. Values count
// from 1: with seven texts, 7 picks the last one, while 0 and 8 give "".
template <std::size_t N>
std::string Pick(const char* const (&texts)[N], int value) {
  return value >= 1 && value <= static_cast<int>(N) ? texts[value - 1] : "";
}

}  // namespace

std::string ForecheckLabelText(int value) {
  static const char* const t[] = {"Forecheck: 0", "Forecheck: 0-1", "Forecheck: 1", "Forecheck: 1-2",
                                  "Forecheck: 2", "Forecheck: 2-3", "Forecheck: 3"};
  return Pick(t, value);
}

std::string ForecheckDescription(int value) {
  static const char* const t[] = {
      "0 forecheckers used (very conservative).",    "0-1 forecheckers used (conservative).",
      "1 forechecker used (slightly conservative).", "1 to 2 forecheckers used (balanced).",
      "2 forecheckers used (slightly aggressive).",  "2 to 3 forecheckers used (aggressive).",
      "3 forecheckers used (very aggressive)."};
  return Pick(t, value);
}

// The stored value is one more than the number of forecheckers: 1 stands for 0, 3 for 2.
std::string PkForecheckLabelText(int value) {
  static const char* const t[] = {"Penalty Kill: 0", "Penalty Kill: 1", "Penalty Kill: 2"};
  return Pick(t, value);
}

std::string PkForecheckDescription(int value) {
  static const char* const t[] = {"0 forecheckers used on the penalty kill(standard).",
                                  "1 forechecker used on the penalty kill(aggressive).",
                                  "2 forecheckers used (very aggressive)."};
  return Pick(t, value);
}

std::string DzDepthText(int value) {
  static const char* const t[] = {"Allow more point shots and fewer inside/mid range shots.",
                                  "Allow slightly more point shots and fewer inside/mid range shots.", "Average depth.",
                                  "Allow slightly more inside/mid range shots and fewer point shots.",
                                  "Allow more inside/mid range shots and fewer point shots."};
  return Pick(t, value);
}

std::string DzAggressivenessText(int value) {
  static const char* const t[] = {"Lower opponent shooting %. Lower potential turnovers.",
                                  "Slightly lower opponent shooting %. Lower potential turnovers.",
                                  "Average aggressiveness.",
                                  "Slightly higher opponent shooting %. Higher potential turnovers.",
                                  "Higher opponent shooting %. Higher potential turnovers."};
  return Pick(t, value);
}

std::string ZoneEntryText(int value) {
  switch (value) {
    case 1:
      return "Fewer neutral zone turnovers and shot opportunities.";
    case 2:
      return "Slightly fewer neutral zone turnovers and shot opportunities";
    case 4:
      return "Slightly more neutral zone turnovers and shot opportunities.";
    case 5:
      return "More neutral zone turnovers and shot opportunities.";
    // The middle position 3 has no case of its own and lands here, along with values outside the
    // scale.
    default:
      return "Balanced zone entry.";
  }
}

std::string OffenseSystemDescription(int system) {
  switch (system) {
    case 1:
      return "Higher chance of outside shots being open.  An extra forward is often located outside, with another "
             "forward likely in the screen position.  More plays begin at the point.  Lower chance of inside and "
             "mid range shots being open.  Slightly higher potential on turnovers.";
    case 2:
      return "Plays are more likely to begin behind the net.  Forwards in mid and inside positions are more likely "
             "to be open.  Point opportunities are less likely to be available.  Higher potential on turnovers.";
    case 3:
      return "A conservative, defensive minded system.  Fewer players are open for shots.  Turnovers result in "
             "lower potential.";
    default:
      return "A balanced offensive system.";
  }
}

std::string PullTimeText(int seconds) {
  // Minutes are left out when zero, and seconds below ten get a leading zero: 100 gives "Under
  // 1:40", 125 gives "Under 2:05".
  const int m = seconds / 60, s = seconds % 60;
  return "Under " + (m == 0 ? std::string() : std::to_string(m)) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// Uses the same numbers as OffenseSystemDescription, so a line's system and the team's system
// share one scale.
std::string LineSystemText(int system) {
  switch (system) {
    case 1:
      return "Point Emphasis";
    case 2:
      return "Cycle Low";
    case 3:
      return "Defensive";
    default:
      return "Balanced";
  }
}

// This scale sits one step above the team-wide one: a line value of 4 reads "1-2", while the
// team-wide bar shows that at 4 only through its own table without the extra leading "0".
std::string LineForecheckText(int forecheck) {
  static const char* const t[] = {"0", "0", "0-1", "1", "1-2", "2", "2-3", "3"};
  return forecheck >= 0 && forecheck <= 7 ? t[forecheck] : "";
}

// Ratings of 72, 65 and 58 sum to 195 and show as 6.5. The divisor is fixed, so the caller passes
// the sum over the unit, not an average.
std::string UnitRatingText(int ratingSum) {
  return ui::FormatFixed(ratingSum / 30.0, 1);
}

int NextLineSystem(int system) { return system + 1 > 3 ? 0 : system + 1; }

// A stored 0 moves to 1, and 0 is not reached again by clicking. On the penalty kill 3 wraps to 1,
// elsewhere 7 does.
int NextLineForecheck(int forecheck, bool penaltyKill) {
  return forecheck + 1 > (penaltyKill ? 3 : 7) ? 1 : forecheck + 1;
}

int NextLineDzAggressiveness(int value) { return value + 1 > 2 ? -2 : value + 1; }

}  // namespace teams
