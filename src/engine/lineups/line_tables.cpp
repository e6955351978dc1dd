// The game's line tables: which players of a side may go on now and which
// should rest, the skater counts of both sides and the pending-change marks.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/commentary/commentary_lines.h"
#include "engine/lineups/lineup_support.h"
#include "engine/lineups/lineups.h"
#include "engine/screen_port.h"
#include "engine/side_rows.h"
#include "engine/state_words.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {

using namespace lineup;

namespace lineup {
double RestedFactor(int side, int slot, double step) {
  const int rested = teams::Weights().SideByteTableA(slot, side);
  return rested > 99 ? 1.0 : 1.0 - step * (100 - rested);
}
double RestedFactorAboveZero(int side, int slot, double step) {
  // A player worn down that far would score below 0 and could never be
  // picked, even as the last one left: keep a small positive share.
  const double f = RestedFactor(side, slot, step);
  return f > 0.001 ? f : 0.001;
}
void StrengthGroup(int own, int opp, int evenLast, bool rebuildShortened, int& first, int& last) {
  first = 1;
  last = evenLast;
  if (own == 5 && opp < 5) {
    first = 7;
    last = 10;
  } else if (own == 4 && opp == 5) {
    first = 11;
    last = rebuildShortened ? 12 : 14;
  } else if (own == 4 && opp == 3) {
    first = 17;
    last = rebuildShortened ? 18 : 19;
  } else if (own == 4 && opp == 4) {
    first = 20;
    last = 21;
  } else if (own == 3 && opp > 3) {
    first = 15;
    last = 16;
  } else if (own == 3 && opp == 3) {
    first = 22;
    last = 23;
  }
}

}  // namespace lineup

namespace {

// The last ClearLineWork before its dice: a second pass over unchanged
// tables needs only new dice.
struct LineWorkBeforeDraws {
  int side = 0;
  Arr<int, 0, 51> restedBeforeDraws{};
  bool restRegulars = false;
  int unrested = 0;  // the side's team players not rested before the draws
};
LineWorkBeforeDraws lastWork;

// Set to count the unrested team players again at every draw and abort on
// a count that differs from the one the line work kept.
constexpr bool kCheckUnrestedCount = false;
// Set to keep the rested table at every line work and abort where a redraw
// without dice finds it other than the line work left it.
constexpr bool kCheckRestedKept = false;

void DrawRestedRegulars(int side, bool restRegulars, int unrested);

}  // namespace

void ClearLineWork(int side) {
  if (side != 1 && side != 2) return;
  GameState& g = Game();
  std::memset(g.ForwardOnDefence.items.data(), 0, sizeof g.ForwardOnDefence.items);
  std::memset(g.SkaterRested.items.data(), 0, sizeof g.SkaterRested.items);
  std::memset(g.SkaterAvailable.items.data(), 0, sizeof g.SkaterAvailable.items);
  const int o = Other(side);
  // Read once: nothing below changes the team, the game's state words or the tables.
  const int team = TeamOf(side);
  const bool inGame = InGame();
  const bool computer = Computer(side);
  const auto& slots = teams::Slots();

  const auto players = Players(side);
  // The game state's columns share one row walk.
  const SideRows rows(g.Energy, side);
  const std::ptrdiff_t injuryAt = rows.Place(g.InjuryState), penaltyAt = rows.Place(g.PenaltySeconds),
                       waitAt = rows.Place(g.StoppageWait), inBoxAt = rows.Place(g.InPenaltyBox.Table()),
                       misconductAt = rows.Place(g.MisconductSeconds), gameMisconductAt = rows.Place(g.GameMisconduct);
  const auto scratched = Column(slots.Scratched, side), dress = Column(slots.AvailableToDress, side);
  int* const available = &g.SkaterAvailable(0);
  int* const rested = &g.SkaterRested(0);
  int* const forwardOnDefence = &g.ForwardOnDefence(0);

  // The players named on a defence pair of any unit, gathered once rather
  // than searched for each player.
  // A place outside 0..51 marks nothing (slot 0 and 51 no player reads).
  std::array<bool, 52> onDefencePair{};
  // Unrolled: the loop's own steps would cost as much as the marks.
  // One base for all units: each unit's pair at a constant distance from it.
  const int* const units = &g.LineChoiceA(0, side, 0);
  constexpr std::size_t unitStride = decltype(g.LineChoiceA)::Count1 * decltype(g.LineChoiceA)::Count2;
#pragma GCC unroll 30
  for (int n = 1; n <= 30; ++n) {
    const int* pair = units + unitStride * static_cast<std::size_t>(n);
    for (int k = 1; k <= 2; ++k)
      if (const auto at = static_cast<unsigned>(pair[k]); at <= 51u) onDefencePair[at] = true;
  }

  const int regulation = RegulationPeriods();
  const bool powerPlay = g.SkatersOnIce(side) > g.SkatersOnIce(o);
  const bool shorthanded = g.SkatersOnIce(side) < g.SkatersOnIce(o);
  const bool lateLead = g.Goals(side) > g.Goals(o) && g.Period == regulation && g.ClockSeconds <= 300;
  // Mostly none applies, and then no player's limits need reading.
  const bool anyLimit = powerPlay || shorthanded || lateLead;

  // One pass over the roster; the usage limits wait for the fresh counts,
  // so the few players a limit holds for are kept for after it.
  int freshForwards = 0, freshDefence = 0;
  // Counted here for the draws below, which spend dice for each of them.
  int teamPlayers = 0, restedCount = 0;
  std::array<int, 50> limited;
  int limitedCount = 0;
  for (int i = 1; i <= 50; ++i) {
    const auto& p = players[i];
    if (p.TeamCode != team) continue;
    ++teamPlayers;
    const bool goalie = PlaysGoal(p), defence = PlaysDefence(p);
    const auto row = rows[i];
    const int e = row[0];
    if (e >= 80 && (scratched[i] | row[injuryAt] | row[penaltyAt]) == 0 && !goalie) {
      if (defence)
        ++freshDefence;
      else
        ++freshForwards;
    }
    // The tests that ask for zero are one test of the fields or'ed together.
    const bool out = (row[penaltyAt] | row[waitAt] | row[misconductAt] | p.InjuryReturnMonth) != 0 || scratched[i] == 1 ||
                     dress[i] == 0 || row[inBoxAt] == 1 || row[gameMisconductAt] >= 1 || row[injuryAt] >= 1;
    available[i] = out ? 0 : 1;

    if (!defence && !goalie) {
      if (p.DepthPowerPlayDef >= 1 || onDefencePair[static_cast<std::size_t>(i)]) forwardOnDefence[i] = 1;
    }

    if (!inGame) continue;
    if (e < 70) {
      rested[i] = 1;
      ++restedCount;
    }
    if (anyLimit && ((p.NeverUseOnPowerPlay == 1 && powerPlay) || (p.NeverUseOnPenaltyKill == 1 && shorthanded) ||
                     (p.NeverUseLateInGameWithLead == 1 && lateLead)))
      limited[static_cast<std::size_t>(limitedCount++)] = i;
  }
  // A limit gives way while the player's group is short of fresh players.
  for (int n = 0; n < limitedCount; ++n) {
    const int i = limited[static_cast<std::size_t>(n)];
    const auto& p = players[i];
    const bool skipLimits = !PlaysGoal(p) && (PlaysDefence(p) ? freshDefence < 3 : freshForwards < 5);
    if (!skipLimits && rested[i] == 0) {
      rested[i] = 1;
      ++restedCount;
    }
  }
  const bool restRegulars = freshForwards >= 5 && freshDefence >= 3 && computer && g.Period > 2 && g.ClockSeconds < 600;
  // Member by member: a whole new value would be built on the stack and copied.
  lastWork.side = side;
  // Kept only for dice that may change it: without them nothing but the
  // line work writes the table, and a redraw finds it as left here.
  if (kCheckRestedKept || restRegulars) lastWork.restedBeforeDraws = g.SkaterRested;
  lastWork.restRegulars = restRegulars;
  lastWork.unrested = teamPlayers - restedCount;
  DrawRestedRegulars(side, restRegulars, lastWork.unrested);
}

void RedrawRestedRegulars(int side) {
  if (side != 1 && side != 2) return;
  if (side != lastWork.side) {
    ClearLineWork(side);
    return;
  }
  if (!lastWork.restRegulars) {
    // No dice: the table stands as the line work left it.
    if constexpr (kCheckRestedKept) {
      if (Game().SkaterRested.items != lastWork.restedBeforeDraws.items) std::abort();
    }
    return;
  }
  Game().SkaterRested = lastWork.restedBeforeDraws;
  DrawRestedRegulars(side, lastWork.restRegulars, lastWork.unrested);
}

namespace {

// Late in a decided game the computer rests its regulars: dice for each
// team player not rested yet, in roster order. `unrested` counts them.
void DrawRestedRegulars(int side, bool restRegulars, int unrested) {
  if (!restRegulars || !InGame()) return;
  GameState& g = Game();
  const int team = TeamOf(side);
  const auto players = Players(side);
  int* const rested = &g.SkaterRested(0);
  const int m = Margin();
  const int c = g.ClockSeconds;
  // The later tests hold only where the first one's clock and margin hold:
  // without it nobody is rested, and only the dice are spent.
  const bool mayRest = (m >= 4 && c <= 149) || (m >= 3 && c <= 90);
  if (!mayRest) {
    // Three dice for each player who would have been looked at, spent at once.
    if constexpr (kCheckUnrestedCount) {
      int looked = 0;
      for (int i = 1; i <= 50; ++i) looked += players[i].TeamCode == team && rested[i] == 0 ? 1 : 0;
      if (looked != unrested) std::abort();
    }
    league::SkipDraws(3 * unrested);
    return;
  }
  for (int i = 1; i <= 50; ++i) {
    const auto& p = players[i];
    if (p.TeamCode != team || rested[i] != 0) continue;
    const auto& real = p.SeasonStats(1);
    const float ratio = static_cast<float>(real.TimeOnIce / 60.0 / (real.GamesPlayed + 0.1));
    const float r1 = league::RandomDraw();
    const float r2 = league::RandomDraw();
    const float r3 = league::RandomDraw();
    bool rest = false;
    if (ratio >= 17 + 4 * r1 && ((m >= 4 && c <= 149) || (m >= 3 && c <= 90))) rest = true;
    if (ratio >= 14 + 4 * r2 && ((m >= 4 && c <= 89) || (m >= 3 && c <= 60))) rest = true;
    if (ratio >= 11 + 4 * r3 && m >= 3 && c <= 60) rest = true;
    if (rest) rested[i] = 1;
  }
}

}  // namespace

std::string StrengthCode(int side) {
  return std::to_string(Game().SkatersOnIce(side)) + "-" + std::to_string(Game().SkatersOnIce(Other(side)));
}

namespace {

// Inlined where the side is a constant, as in every skater count: the call
// and the side's index checks cost more than the strength tests.
[[gnu::always_inline]] inline void EmptyUnusedPositions(int side) {
  GameState& g = Game();
  const int own = g.SkatersOnIce(side), opp = g.SkatersOnIce(Other(side));
  auto clear = [&](int k) { g.OnIce(k, side) = 0; };
  if (own == 3 && opp == 3) {
    const int f = Formation(side);
    if (f == 1) {
      clear(2);
      clear(5);
    } else if (f == 2) {
      clear(2);
      clear(3);
    }
  } else if (own == 3 && opp > 3) {
    clear(1);
    clear(3);
  } else if (own == 4) {
    clear(2);
  }
}

}  // namespace

void EmptyUnusedIcePositions(int side) { EmptyUnusedPositions(side); }

namespace {

// The roster slots of each side standing in the penalty box, as found in
// the box table of the given stamp.
struct BoxSlots {
  bool valid = false;
  std::uint64_t stamp = 0;
  std::array<std::vector<int>, 3> slots;
};
BoxSlots boxSlots;

// Set to check every count from the found slots against a count over the
// whole roster.
constexpr bool kCheckBoxSlots = false;

void FindBoxSlots() {
  const GameState& g = Game();
  boxSlots.stamp = g.InPenaltyBox.Stamp();
  for (int p = 1; p <= 2; ++p) {
    auto& slots = boxSlots.slots[static_cast<std::size_t>(p)];
    slots.clear();
    const auto inBox = Column(g.InPenaltyBox, p);
    for (int i = 1; i <= 50; ++i)
      if (inBox[i] == 1) slots.push_back(i);
  }
  boxSlots.valid = true;
}

// Skaters of the side's team in the box who cost it a place on the ice,
// among the given roster slots.
int PenalisedIn(int side, const std::vector<int>& candidates) {
  const GameState& g = Game();
  const int team = TeamOf(side);
  const auto players = Players(side);
  const auto inBox = Column(g.InPenaltyBox, side), servingOnly = Column(g.ServingOnly, side),
             substitute = Column(g.SubstituteAllowed, side), servingOnlyB = Column(g.ServingOnlyB, side);
  int count = 0;
  for (const int i : candidates)
    if (inBox[i] == 1 && players[i].TeamCode == team && servingOnly[i] != 1 && substitute[i] == 0 &&
        servingOnlyB[i] == 0)
      ++count;
  return count;
}

}  // namespace

std::array<int, 3> SkatersForPenalties(int allowed, bool overtime, std::array<int, 3> penalised,
                                       std::array<int, 3> extra) {
  std::array<int, 3> on{0, std::max(3, allowed - penalised[1]), std::max(3, allowed - penalised[2])};
  if (overtime) {
    if (allowed == 3 || allowed == 4)
      for (int p = 1; p <= 2; ++p) on[p] = std::min(5, allowed + penalised[Other(p)] + extra[p]);
    if (penalised[1] == 0 && penalised[2] == 0 && allowed <= 4) on[1] = on[2] = std::min(on[1], on[2]);
    if (allowed == 4)
      for (int p = 1; p <= 2; ++p)
        if (on[p] == 5 && on[Other(p)] == 4) {
          on[p] = 4;
          on[Other(p)] = 3;
          break;
        }
  }
  return on;
}

int SkatersCostingAPlace(int side) {
  std::vector<int> all;
  for (int i = 1; i <= 50; ++i) all.push_back(i);
  return PenalisedIn(side, all);
}

unsigned IcePositionsKept(int side, int own, int opp) {
  constexpr unsigned all = 0b111110;
  if (own == 3 && opp == 3) {
    const int f = Formation(side);
    return f == 1 ? all & ~(1u << 2 | 1u << 5) : f == 2 ? all & ~(1u << 2 | 1u << 3) : all;
  }
  if (own == 3 && opp > 3) return all & ~(1u << 1 | 1u << 3);
  if (own == 4) return all & ~(1u << 2);
  return all;
}

void CountAvailableSkaters() {
  GameState& g = Game();
  if (g.SkipShooterList == 1 || (InGame() && !ScreenShown()) || g.LineRebuildFlag == 1) return;
  const auto& rules = league::Rules();
  g.AllowedSkaters = 5;
  const bool overtime = g.Period > RegulationPeriods();
  if (overtime) {
    if (AtFaceoff()) g.OvertimeExtraSkater.Fill(0);
    // A format is on when its byte is non-zero: the rules loader stores 1,
    // the rules window 255.
    const bool playoff = league::Program().PlayoffGame == "Y"sv;
    const int fourOnFour = playoff ? rules.PlayoffOvertime4on4 : rules.Overtime4on4;
    const int threeOnThree = playoff ? rules.PlayoffOvertime3on3 : rules.Overtime3on3;
    if (fourOnFour != 0) g.AllowedSkaters = 4;
    if (threeOnThree != 0) g.AllowedSkaters = 3;
  }
  // The box table changes only with a penalty, but this runs many times a
  // play: the slots in the box are found again only when the table's stamp
  // differs from the one they were found in.
  if (!boxSlots.valid || boxSlots.stamp != g.InPenaltyBox.Stamp()) FindBoxSlots();
  for (int p = 1; p <= 2; ++p) {
    const int count = PenalisedIn(p, boxSlots.slots[static_cast<std::size_t>(p)]);
    if constexpr (kCheckBoxSlots) {
      std::vector<int> all;
      for (int i = 1; i <= 50; ++i) all.push_back(i);
      if (count != PenalisedIn(p, all)) std::abort();
    }
    g.PenalisedSkaters(p) = count;
  }
  const std::array<int, 3> skaters = SkatersForPenalties(
      g.AllowedSkaters, overtime, {0, g.PenalisedSkaters(1), g.PenalisedSkaters(2)},
      {0, g.OvertimeExtraSkater(1), g.OvertimeExtraSkater(2)});
  g.SkatersOnIce(1) = skaters[1];
  g.SkatersOnIce(2) = skaters[2];
  // Rewritten only when it differs: most calls find the strength as it was.
  const int first = g.SkatersOnIce(1) + g.PlaySideTable(1), second = g.SkatersOnIce(2) + g.PlaySideTable(2);
  char manpower[32];
  std::size_t length = 3;
  if (first >= 0 && first <= 9 && second >= 0 && second <= 9) {
    // One digit a side, as nearly always: compared in place.
    manpower[0] = static_cast<char>('0' + first);
    manpower[1] = '-';
    manpower[2] = static_cast<char>('0' + second);
  } else {
    char* end = std::to_chars(manpower, manpower + 12, first).ptr;
    *end++ = '-';
    end = std::to_chars(end, end + 12, second).ptr;
    length = static_cast<std::size_t>(end - manpower);
  }
  const std::string& now = g.Manpower;
  const bool same = now.size() == length && (length != 3 ? now == std::string_view(manpower, length)
                                                           : now[0] == manpower[0] && now[1] == manpower[1] && now[2] == manpower[2]);
  if (!same) g.Manpower.assign(manpower, length);
  EmptyUnusedPositions(1);
  EmptyUnusedPositions(2);
}

namespace {

// A state word rewritten only when it changes: from play to play it mostly
// stands as it was.
template <std::size_t N>
void SetWord(std::string& field, const char (&word)[N]) {
  if (!WordIs(field, word)) field.assign(word, N - 1);
}

}  // namespace

void DetectLineChange() {
  GameState& g = Game();
  g.ForwardLineChanged = 0;
  g.DefencePairChanged = 0;
  if (AtFaceoff()) {
    SetWord(g.LineChangeState, "");
    return;
  }
  const int s = g.PuckSide;
  for (int k = 1; k <= 3; ++k)
    if (g.OnIce(k, s) != g.PrevOnIce(k, s)) g.ForwardLineChanged = 1;
  for (int k = 4; k <= 5; ++k)
    if (g.OnIce(k, s) != g.PrevOnIce(k, s)) g.DefencePairChanged = 1;
  const bool forwards = g.ForwardLineChanged == 1, defence = g.DefencePairChanged == 1;
  if (forwards || defence)
    SetWord(g.LineChangeState, "LINE-CHANGE-MADE");
  else
    SetWord(g.LineChangeState, "");

  double v = g.PlayCallValue;
  if (g.IceState == "DEFENSE-ZONE"sv || g.IceState == "NEUTRAL-ZONE"sv) {
    const double cost = forwards && defence ? 1.0 : forwards ? 0.7 : defence ? 0.6 : 0.0;
    v = g.PlayCallValueBeforeChanges - cost;
  } else if (g.IceState == "CONTINUE-BOX"sv && g.PuckSide != g.HeldPuckSide) {
    const double gain = forwards && defence ? 1.2 : forwards ? 0.8 : defence ? 0.7 : 0.0;
    v = g.PlayCallValueBeforeChanges + gain;
  }
  if (v > 10) v = 10;
  if (v < 1) v = 1;
  if (g.SkatersOnIce(g.PuckSide) == g.SkatersOnIce(g.OtherSide) && v > 4) {
    if (forwards && defence) v = 4;
    if ((forwards || defence) && v > 4.5) v = 4.5;
  }
  g.PlayCallValue = v;
  // The play box's line-change label: hidden, captioned after a change.
  if (g.NoDisplay == 0) {
    g.Panel.LineChangeLabelVisible = 0;
    if (forwards || defence) SetWord(g.Panel.LineChangeLabelCaption, "Lines");
  }
}

namespace {

// The changed players' short names joined by '-', for the pending label:
// made only where the label is written.
std::string PendingChangeNames(const GameState& g, int s, unsigned changed) {
  std::string names;
  for (int k = 1; k <= 5; ++k) {
    if ((changed >> k & 1u) == 0) continue;
    // Trim's text, read in place.
    const std::string_view name = Player(s, g.OnIce(k, s)).ShortName.view();
    names.append(name.substr(0, name.find_last_not_of(' ') + 1));
    names += '-';
  }
  if (names.size() > 2 && names.back() == '-') names.pop_back();
  return names;
}

}  // namespace

void ShowPendingLineChange() {
  GameState& g = Game();
  g.PlayFlagB = 0;
  unsigned changed = 0;  // bit k: position k holds another player than before
  const int s = g.PuckSide;
  if (g.IceState == "DEFENSE-ZONE"sv) {
    for (int k = 1; k <= 5; ++k) {
      const int now = g.OnIce(k, s), before = g.PrevOnIce(k, s);
      if (now > 0 && before > 0 && now != before) {
        g.PlayFlagB = 1;
        g.PendingChangeSide = s;
        changed |= 1u << k;
      }
    }
  }
  // Only a shown game screen drops the mark at uneven strength or for the
  // side it is not editing; without it the zone's mark stands.
  if (!Screen().Visible()) return;
  g.LineChangePendingVisible = 0;
  if (g.SkatersAtPlayStart(1) == g.SkatersAtPlayStart(2) && league::Program().SideSlot == s) {
    if (g.PendingAction == "NONE"sv && g.NoDisplay == 0) {
      JoinInto(g.LineChangePendingCaption, {" * Line Change Pending: ", PendingChangeNames(g, s, changed), " "});
      g.LineChangePendingVisible = g.PlayFlagB;
    }
  } else {
    g.PlayFlagB = 0;
  }
  Screen().ShowPendingLineChange();
}

}  // namespace engine
