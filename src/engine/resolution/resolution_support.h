// Small helpers the play resolution and the event pickers share: players of
// the two sides and their figures, effective strength, dice, play-text and
// event-log rows, saturating counters.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/game_state.h"
#include "league/dice.h"
#include "league/player_record.h"
#include "league/team_file.h"
#include "teams/loader/game_weights.h"
#include "teams/team_slots.h"

namespace engine::resolution {

inline int Other(int side) { return side == 1 ? 2 : 1; }
inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool IsSlot(int slot) { return slot >= 1 && slot <= 50; }

// 1 when the side plays this play with an extra attacker in position 6.
inline int ExtraAttacker(int side) {
  if (!IsSide(side)) return 0;
  return Game().PlaySideTable[side] * Game().FaceoffTable[side] == 1 ? 1 : 0;
}
// Skaters on the ice plus the extra attacker of this play.
int EffectiveSkaters(int side);
// Highest on-ice position a weighted pick considers: 5, or 6 with an extra attacker.
inline int LastPickPosition(int side) { return 5 + ExtraAttacker(side); }
// Roster slot at an on-ice position of a side (0 = empty). Inline: the
// pickers ask it in every weighing loop.
inline int SlotAt(int position, int side) {
  if (position < 0 || position > 6 || !IsSide(side)) return 0;
  const int slot = Game().OnIce(position, side);
  return IsSlot(slot) ? slot : 0;
}

// The small look-ups below are inline: the pickers ask them for every
// skater in every weighing.
inline league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
inline league::StatLine& Stats(int side, int slot, int set) { return Player(side, slot).SeasonStats(set); }
// The player belongs to the side's team in this game.
bool OnTeam(int side, int slot);
// Kept out of the play (Dressed 1).
inline bool Unavailable(int side, int slot) { return teams::Slots().Scratched(side, slot) != 0; }
inline bool StickBroken(int side, int slot) { return Game().PlayerGameFlagB(side, slot) == 1; }
// Short name, blanks trimmed; empty for slot 0. The names table's own text
// when it has no edge blanks (nearly always): copy it to keep it past a
// roster change.
const std::string& TrimmedShortName(int side, int slot);
// The pickers ask it for every pick: a name without edge blanks is returned
// here, without a call.
inline const std::string& ShortName(int side, int slot) {
  if (IsSide(side) && IsSlot(slot)) {
    const std::string& name = teams::Weights().PlayerShortNames(side, slot);
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    if (name.empty() || (!blank(name.front()) && !blank(name.back()))) return name;
  }
  return TrimmedShortName(side, slot);
}

// Per-60 figures of the team loader (set 1 real life, set 2 replay).
inline double ShotRate(int side, int slot, int set = 1) { return teams::Weights().ShotsPer60(slot, side, set); }
inline double AssistRate(int side, int slot, int set = 1) {
  return teams::Weights().PlayerWeights(slot, side, set);
}
double GoalRate(int side, int slot, int set = 1);
double HitRate(int side, int slot, int set = 1);
double PimRate(int side, int slot, int set = 1);
double PenaltyRate(int side, int slot, int set = 1);
double MinutesPerGame(int side, int slot, int set = 1);

const league::TeamRecord& TeamOf(int side);
// The same record, for the game's team totals (set 3) the play raises.
league::TeamRecord& ScoringTeam(int side);
std::string TrimmedTeamAbbrev(int side);
std::string TeamCity(int side);    // trimmed
// TeamCity as a view into the team record, for texts built in place.
std::string_view TeamCityView(int side);

// Uniform draw 0 <= r < 1 and a die of n faces, each a draw of its own.
inline double Rnd() { return league::RandomDraw(); }
inline int Roll(int n) { return league::RandomInt(n); }
// Rounded to a whole number, halves to the even neighbour. On x86-64 the C
// library's lrint is this one instruction behind a call through the PLT;
// the pickers round several times per skater, so it is written in place.
inline long RoundEven(double x) {
#if defined(__x86_64__) && defined(__SSE2__)
  return _mm_cvtsd_si64(_mm_set_sd(x));
#else
  return std::lrint(x);
#endif
}

std::string Trim(std::string_view s);
// Inline: the play's state words are tested against fixed prefixes many
// times a play.
inline bool StartsWith(std::string_view s, std::string_view p) { return s.starts_with(p); }
bool EndsWith(std::string_view s, std::string_view p);

// Raises a stored counter by one; it stops at its stored width's top.
template <class T>
void Bump(T& counter) {
  if (counter < std::numeric_limits<T>::max()) ++counter;
}
// A byte counter held as int in memory.
inline void BumpByte(int& counter) {
  if (counter < 255) ++counter;
}
inline void BumpInt(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}
template <class T>
void Lower(T& counter) {
  if (counter > std::numeric_limits<T>::min()) --counter;
}

// Play text of the current play: adds a line (kept at line 100 once the
// play is full) and gives it to a side when side is 1 or 2.
void AddLine(const std::string& text, int side = 0);
// Gives the last line to a side.
void LastLineTo(int side);
// Replaces the text of the last line (adds one when the play has none).
void ReplaceLastLine(const std::string& text);

// The event log keeps every row of the game: a new row goes past the last.
EventLogRow& EventRow(int n);
EventLogRow& OpenEventRow();
// Kind, text and (for a block) team of a shot's event row, by PlayResult.
void WriteShotRow(EventLogRow& row);
// Strength tag of an event row of the side in possession.
std::string StrengthTag(int puckSide);

// A faceoff word with the side ("FACEOFF-DEFENSE-" & side & "-1"); the
// text lasts until the next call.
std::string_view FaceoffWord(std::string_view kind, int side);

}  // namespace engine::resolution
