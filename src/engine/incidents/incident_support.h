// Small shared pieces of faceoffs, penalty calls, fights and injuries: the
// play-text and log appends (bounded), names of players and teams, the
// spoken number clause, and saturating counters for the stored statistics.
#pragma once

#include "engine/commentary/commentary_lines.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/game_state.h"
#include "league/dice.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine::incident {

// Fixed capacities of the game's tables.
inline constexpr int PlayTextLines = 100;
inline constexpr int PbpLineLimit = 100;
inline constexpr int SummaryLineLimit = 99;

inline int D(int n) { return league::RandomInt(n); }
inline double U() { return static_cast<double>(league::RandomDraw()); }

inline league::PlayerRecord& Player(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
const league::TeamRecord& SideTeam(int side);
std::string ShortName(int side, int slot);
std::string LastName(int side, int slot);
std::string FirstName(int side, int slot);
std::string City(int side);
std::string Abbrev(int side);
inline int Other(int side) { return side == 1 ? 2 : 1; }
inline bool ValidSide(int side) { return side == 1 || side == 2; }
inline bool ValidSlot(int slot) { return slot >= 1 && slot <= 50; }

// Fighting propensity and penalty rate of the real-life set.
inline double& FightRating(int side, int slot) { return teams::Weights().FightRate(slot, side, 1); }
inline double PenaltyRate(int side, int slot) { return teams::Weights().PenaltyMinutesPer60(slot, side, 1); }
// A random expression compared with a fight rating: both in single precision.
inline bool BelowRating(double expr, double rating) { return static_cast<float>(expr) < static_cast<float>(rating); }

// Appends a play-text line (side < 0 leaves the line's side entry as it is).
// A full play text drops the line and returns 0, else the line's number.
int AppendLine(const std::string& text, int side = -1);
void ReplaceLastLine(const std::string& text);
void AppendToLastLine(const std::string& text);
void SetLastLineSide(int side);
// Appends a play-by-play description line (dropped past 100).
void AddPbpLine(const std::string& text);
void AddPbpLine(std::string&& text);
void ClearPbpLines();
// Raises PlayCount and returns the entry to fill. Past the log's 350 rows
// the entries go on after them, as the shot log's do: one written over row
// 350 would set the count back under rows already written.
EventLogRow& NextEventRow();
// Appends a penalty summary line; 0 when the summary's 99 lines are full.
int AddSummaryLine(const std::string& text);
void SetSummaryLine(int index, const std::string& text);

// "  number 12 , " when the uniform number is spoken, else "".
std::string NumberClause(const league::PlayerRecord& p);
// Trimmed text of a whole number ("12").
std::string Num(long long n);

// Raises a stored counter, held at the limits of its field type.
template <class T>
void AddCapped(T& field, long long delta) {
  long long v = static_cast<long long>(field) + delta;
  v = std::clamp<long long>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  field = static_cast<T>(v);
}

// League lengths.
inline int MinorMinutes() { return league::Rules().MinorLength + 1; }
inline int MajorMinutes() { return league::Rules().MajorLength + 2; }
// Misconduct seconds by the rule (0 "Game Only" gives 600).
int MisconductSecondsByRule();
// "GAME", "5:00", "10:00", "20:00".
std::string MisconductText(bool gameMisconduct);
// 5, 10 or 20 (0 for "Game Only").
int MisconductMinutesByRule();

// Team games played: wins + losses + ties + overtime losses.
int TeamGamesPlayed(int side);

}  // namespace engine::incident
