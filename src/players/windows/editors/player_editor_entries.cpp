/*
 * Ties the player editor's number boxes to the record fields behind them through one table,
 * kEntries, whose rows hold a box's range, scale, storage limit, display style and a pair of
 * access functions. Typed text goes through BoxValue into EntryValue, which checks and scales it;
 * EntryText goes the other way, from the field to the box. The Put functions cast to the field's
 * type without any check, so a value should reach them only by way of EntryValue. The macros exist
 * to generate the access functions and the rows, and their names must match.
 */
#include "players/windows/editors/player_editor_entries.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace players {

namespace {
using league::PlayerRecord;
using league::StatLine;

// The largest values of the field types, used as the storage limit of a row.
constexpr long kByte = 255, kInt16 = 32767, kInt32 = 2147483647L;

// Makes the Get and Put pair for a field that the record holds once. The set number is taken but
// ignored, so that these functions have the same signature as the statistics' and fit the same
// table.
#define RECORD_FIELD(name, field)                                                   \
  long name##Get(const PlayerRecord& p, int) { return static_cast<long>(p.field); } \
  void name##Put(PlayerRecord& p, int, long v) { p.field = static_cast<decltype(p.field)>(v); }
// The same pair for a statistic, where s picks the element of SeasonStats. The functions are named
// after the field, and STAT and TIME build their names in the same way.
#define STAT_FIELD(field)                                                                                   \
  long Stat##field##Get(const PlayerRecord& p, int s) { return static_cast<long>(p.SeasonStats[s].field); } \
  void Stat##field##Put(PlayerRecord& p, int s, long v) {                                                   \
    p.SeasonStats[s].field = static_cast<decltype(StatLine::field)>(v);                                     \
  }

// The first name is the one BIO is given in kEntries and need not resemble the field: Vadede reads
// and writes SportsmanshipRating.
RECORD_FIELD(Suspension, SuspensionGames)
RECORD_FIELD(Salary, Salary)
RECORD_FIELD(Weight, Weight)
RECORD_FIELD(HeightFeet, HeightFeet)
RECORD_FIELD(HeightInches, HeightInches)
RECORD_FIELD(Year, SeasonYear)
RECORD_FIELD(Age, Age)
RECORD_FIELD(Offense, OffenseRating)
RECORD_FIELD(Defense, DefenseRating)
RECORD_FIELD(Goalie, GoalieRating)
RECORD_FIELD(Passing, PassingRating)
RECORD_FIELD(Faceoff, FaceoffRating)
RECORD_FIELD(ShotIn, ScoringInsideRating)
RECORD_FIELD(ShotOut, ScoringOutsideRating)
RECORD_FIELD(Skate, SkatingRating)
RECORD_FIELD(PenShot, PenaltyShotRating)
RECORD_FIELD(Vadede, SportsmanshipRating)
RECORD_FIELD(Block, ShotBlockingRating)
RECORD_FIELD(Hit, HittingRating)
RECORD_FIELD(Takeaway, TakeawayRating)
RECORD_FIELD(PenaltyKill, PenaltyKillRating)
RECORD_FIELD(Durability, DurabilityRating)
STAT_FIELD(GamesPlayed)
STAT_FIELD(Goals)
STAT_FIELD(Assists)
STAT_FIELD(PlusMinus)
STAT_FIELD(PenaltyMinutes)
STAT_FIELD(TimeOnIce)
STAT_FIELD(PowerPlayTimeOnIce)
STAT_FIELD(ShortHandedTimeOnIce)
STAT_FIELD(Shifts)
STAT_FIELD(ShotsOnGoal)
STAT_FIELD(PowerPlayGoals)
STAT_FIELD(PowerPlayAssists)
STAT_FIELD(ShortHandedGoals)
STAT_FIELD(ShortHandedAssists)
STAT_FIELD(FaceoffsWon)
STAT_FIELD(FaceoffsLost)
STAT_FIELD(GameWinningGoals)
STAT_FIELD(MissedShots)
STAT_FIELD(Giveaways)
STAT_FIELD(PenaltyShotAttempts)
STAT_FIELD(PenaltyShotGoals)
STAT_FIELD(EmptyNetGoals)
STAT_FIELD(Hits)
STAT_FIELD(BlockedShots)
STAT_FIELD(Takeaways)
STAT_FIELD(GoalsAgainst)
STAT_FIELD(Wins)
STAT_FIELD(Losses)
STAT_FIELD(Ties)
STAT_FIELD(OvertimeLosses)
STAT_FIELD(Saves)
STAT_FIELD(Shutouts)
STAT_FIELD(PenaltyShotsFaced)
STAT_FIELD(PenaltyShotGoalsAgainst)

long FightsGet(const PlayerRecord& p, int s) { return p.Fights[s]; }
void FightsPut(PlayerRecord& p, int s, long v) { p.Fights[s] = static_cast<league::Byte>(v); }
// The penalty counts: real-life bytes for set 1, the replay arrays for set 2.
long MinorGet(const PlayerRecord& p, int s) { return s == 1 ? p.MinorPenaltiesReal : p.MinorPenalties[2]; }
// Every set other than 1 goes to element 2, whatever s is; Get and Put must agree on this.
void MinorPut(PlayerRecord& p, int s, long v) {
  if (s == 1)
    p.MinorPenaltiesReal = static_cast<league::Byte>(v);
  else
    p.MinorPenalties[2] = static_cast<league::Integer>(v);
}
long MajorGet(const PlayerRecord& p, int s) { return s == 1 ? p.MajorPenaltiesReal : p.MajorPenalties[2]; }
void MajorPut(PlayerRecord& p, int s, long v) {
  if (s == 1)
    p.MajorPenaltiesReal = static_cast<league::Byte>(v);
  else
    p.MajorPenalties[2] = static_cast<league::Integer>(v);
}
long MiscGet(const PlayerRecord& p, int s) { return s == 1 ? p.MisconductsReal : p.Misconducts[2]; }
// Both sets hold misconducts in bytes, while the replay counts of minors and majors are Integers.
// PENALTY limits all of them to a byte's 255.
void MiscPut(PlayerRecord& p, int s, long v) {
  if (s == 1)
    p.MisconductsReal = static_cast<league::Byte>(v);
  else
    p.Misconducts[2] = static_cast<league::Byte>(v);
}
long GameMiscGet(const PlayerRecord& p, int s) { return s == 1 ? p.GameMisconductsReal : p.GameMisconducts[2]; }
void GameMiscPut(PlayerRecord& p, int s, long v) {
  if (s == 1)
    p.GameMisconductsReal = static_cast<league::Byte>(v);
  else
    p.GameMisconducts[2] = static_cast<league::Byte>(v);
}

// For fields that do not depend on the set, hence the false after the caption. lowOpen and
// highOpen shut out the end itself: Weight, open at both ends of 0..500, takes neither 0 nor 500.
#define BIO(control, caption, lo, hi, lowOpen, highOpen, scale, max, show, name) \
  EditorEntry { control, caption, false, lo, hi, lowOpen, highOpen, scale, max, EntryShow::show, name##Get, name##Put }
#define STAT(control, caption, hi, max, show, field)                                                         \
  EditorEntry {                                                                                              \
    control, caption, true, 0, hi, false, false, 1, max, EntryShow::show, Stat##field##Get, Stat##field##Put \
  }
// Typed in minutes and stored in seconds: 12.5 is stored as 750. The top value 9999 gives 599940,
// far above a 16-bit field, so the limit is kInt32.
#define TIME(control, caption, field)                                                                                 \
  EditorEntry {                                                                                                       \
    control, caption, true, 0, 9999, false, false, 60, kInt32, EntryShow::Minutes, Stat##field##Get, Stat##field##Put \
  }
// Penalty counts take only more than 0: 0 or an empty box keeps the count.
#define PENALTY(control, caption, hi, name) \
  EditorEntry { control, caption, true, 0, hi, true, true, 1, kByte, EntryShow::Positive, name##Get, name##Put }

// The range applies to the typed number, the storage limit to the scaled one, and a value must
// pass both. SHA allows up to 9999 but sits in a byte, so 300 passes the range and is still
// refused. Offense is typed as 0..10 and stored in tenths as 0..100, while Passing has scale 1 and
// is stored as typed. When a row is added, its limit must match the width of the field its Put
// function writes.
const std::vector<EditorEntry> kEntries = {
    BIO("SuspensionText", "Suspension", 0, 99, false, false, 1, kByte, Decimal, Suspension),
    BIO("Salarytext", "Salary", 0, kInt32, false, false, 1, kInt32, Decimal, Salary),
    BIO("WeightText", "Weight", 0, 500, true, true, 1, kInt16, Decimal, Weight),
    BIO("HeightFeetText", "Feet", 0, 10, true, true, 1, kByte, Decimal, HeightFeet),
    BIO("HeightInText", "Inches", 0, 12, false, true, 1, kByte, Decimal, HeightInches),
    BIO("YearText", "Year", 1900, 2100, false, false, 1, kInt16, Positive, Year),
    BIO("Agetext", "Age", 1, 110, false, false, 1, kByte, NotZero, Age),
    BIO("Offensetext", "Offense", 0, 10, false, false, 10, kByte, OneDecimal, Offense),
    BIO("Defensetext", "Defense", 0, 10, false, false, 10, kByte, OneDecimal, Defense),
    BIO("Goalietext", "Goalie", 0, 10, false, false, 10, kByte, ShortTenths, Goalie),
    BIO("Passingtext", "Passing", 0, 10, false, false, 1, kByte, Decimal, Passing),
    BIO("Faceofftext", "Faceoff", 0, 10, false, false, 1, kByte, Decimal, Faceoff),
    BIO("ShotIntext", "Scoring In", 0, 10, false, false, 1, kByte, Decimal, ShotIn),
    BIO("ShotOuttext", "Scoring Out", 0, 10, false, false, 1, kByte, Decimal, ShotOut),
    BIO("Skatetext", "Skating", 0, 10, false, false, 1, kByte, Decimal, Skate),
    BIO("PenShottext", "Penalty Shot", 0, 10, false, false, 1, kByte, Decimal, PenShot),
    BIO("Vadedetext", "Sportsmanship", 0, 10, false, false, 1, kByte, Decimal, Vadede),
    BIO("Blocktext", "Shot Blocking", 0, 10, false, false, 1, kByte, Decimal, Block),
    BIO("Hittext", "Hitting", 0, 10, false, false, 1, kByte, Decimal, Hit),
    BIO("ForceTOtext", "Takeaway", 0, 10, false, false, 1, kByte, Decimal, Takeaway),
    BIO("PenaltyKilltext", "Penalty Kill", 0, 10, false, false, 1, kByte, Decimal, PenaltyKill),
    BIO("Durabilitytext", "Durability", 0, 10, false, false, 1, kByte, Decimal, Durability),
    STAT("GPtext", "GP", 99, kByte, Positive, GamesPlayed),
    STAT("GoalsText", "G", 199, kByte, Positive, Goals),
    STAT("AstText", "A", 299, kInt16, Positive, Assists),
    EditorEntry{"PlusMinusText", "+/-", true, -9999, 9999, false, false, 1, kInt16, EntryShow::Decimal,
                StatPlusMinusGet, StatPlusMinusPut},
    STAT("PimText", "PIM", 9999, kInt16, Positive, PenaltyMinutes),
    TIME("TOItext", "TOI", TimeOnIce),
    TIME("TOIPPtext", "PP TOI", PowerPlayTimeOnIce),
    TIME("TOIPKtext", "PK TOI", ShortHandedTimeOnIce),
    STAT("SHFTtext", "Shifts", 9999, kInt16, Positive, Shifts),
    STAT("SogText", "SOG", 9999, kInt16, Positive, ShotsOnGoal),
    STAT("PPGtext", "PPG", 199, kByte, Positive, PowerPlayGoals),
    STAT("PPAtext", "PPA", 299, kByte, Positive, PowerPlayAssists),
    STAT("SHGtext", "SHG", 199, kByte, Positive, ShortHandedGoals),
    STAT("SHAtext", "SHA", 9999, kByte, Positive, ShortHandedAssists),
    STAT("FOWtext", "FOW", 1999, kInt16, Positive, FaceoffsWon),
    STAT("FOLtext", "FOL", 1999, kInt16, Positive, FaceoffsLost),
    STAT("GWGtext", "GWG", 99, kByte, Positive, GameWinningGoals),
    STAT("MsStext", "Missed", 999, kInt16, Positive, MissedShots),
    STAT("GvAtext", "GvA", 9999, kInt16, Positive, Giveaways),
    STAT("PenAttText", "PS Att", 999, kByte, Positive, PenaltyShotAttempts),
    STAT("PenGoalstext", "PS G", 199, kByte, Positive, PenaltyShotGoals),
    STAT("ENGtext", "ENG", 199, kByte, Positive, EmptyNetGoals),
    STAT("Hitstext", "Hits", 1999, kInt16, Positive, Hits),
    STAT("BkStext", "BkS", 1999, kInt16, Positive, BlockedShots),
    STAT("TkAtext", "TkA", 999, kInt16, Positive, Takeaways),
    STAT("gGAtext", "GA", 999, kInt16, Positive, GoalsAgainst),
    STAT("gWtext", "W", 99, kByte, Positive, Wins),
    STAT("gLtext", "L", 99, kByte, Positive, Losses),
    STAT("gTtext", "T", 99, kByte, Positive, Ties),
    STAT("gOtText", "OTL", 99, kByte, Positive, OvertimeLosses),
    STAT("gSavestext", "Saves", 9999, kInt16, Positive, Saves),
    STAT("gShutoutstext", "SO", 99, kByte, Positive, Shutouts),
    STAT("gPenAtttext", "PS Att", 299, kByte, Positive, PenaltyShotsFaced),
    STAT("gPenGtext", "PS GA", 299, kByte, Positive, PenaltyShotGoalsAgainst),
    EditorEntry{"FightsText", "Fights", true, 0, 200, false, true, 1, kByte, EntryShow::Decimal, FightsGet, FightsPut},
    PENALTY("PenaltyMinorText", "Minor", 200, Minor),
    PENALTY("PenaltyMajorText", "Major", 100, Major),
    PENALTY("PenaltyMisconductText", "Misconduct", 50, Misc),
    PENALTY("PenaltyGameMisconductText", "Game Misc", 50, GameMisc),
};

// Turns tenths into text: 75 gives "7.5", and 70 gives "7.0" or, without oneDecimal, "7". The
// remainder of a negative number is negative in C++, hence labs; for -5 the whole part is 0 and
// carries no sign, so the minus is added by hand to give "-0.5".
std::string TenthsText(long tenths, bool oneDecimal) {
  const long whole = tenths / 10, part = std::labs(tenths % 10);
  if (!oneDecimal && part == 0) return std::to_string(whole);
  return (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(part);
}
}  // namespace

// The table is built during static initialisation, so initialisers in other source files cannot
// count on it being filled.
const std::vector<EditorEntry>& NumericEntries() { return kEntries; }

// Looks up by control name because captions repeat: "PS Att" stands for both PenAttText and
// gPenAtttext. The match is case-sensitive, and an unknown name gives nullptr.
const EditorEntry* FindEntry(const std::string& control) {
  for (const EditorEntry& e : kEntries)
    if (control == e.control) return &e;
  return nullptr;
}

// Does not fail on bad text: blanks are dropped even inside a number, so "1 200" is 1200, "12abc"
// gives 12, and an empty box or plain letters give 0.
double BoxValue(const std::string& text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
  // The longest start that reads as a number: sign, digits, one point, exponent.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsFrom = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  }
  // A sign or a point without any digit is no number; ".5" and "5." both get past this test.
  if (i == digitsFrom || (i == digitsFrom + 1 && s[digitsFrom] == '.')) return 0;
  std::size_t end = i;
  // The exponent counts only if a digit follows it: "3e2" is 300, but "3e" stays 3.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      end = j;
    }
  }
  // Only the part scanned above is handed over, which keeps strtod from reading forms such as
  // hexadecimal, "inf" or "nan": "0x1A" gives 0.
  return std::strtod(s.substr(0, end).c_str(), nullptr);
}

// Returns the number to store, or nothing if the text is refused. An empty box counts as 0, so it
// stores 0 for goals but is refused for Age, whose range starts at 1.
std::optional<long> EntryValue(const EditorEntry& e, const std::string& text) {
  const double v = BoxValue(text);
  if (v < e.low || (e.lowOpen && v == e.low) || v > e.high || (e.highOpen && v == e.high)) return std::nullopt;
  // Rounded after scaling: an Offense of 7.25 becomes 72.5 and is stored as 72.
  const double stored = std::nearbyint(v * e.scale);  // halves to the even neighbour
  // A field holds no more than its width: a larger value is refused, not wrapped.
  if (stored > static_cast<double>(e.storedMax) || stored < -static_cast<double>(e.storedMax) - 1) return std::nullopt;
  // No storage limit in the table is above kInt32, so the value fits a long even where that has 32
  // bits.
  return static_cast<long>(stored);
}

std::string EntryText(const EditorEntry& e, const league::PlayerRecord& p, int set) {
  const long v = e.get(p, set);
  switch (e.show) {
    case EntryShow::Decimal:
      return std::to_string(v);
    case EntryShow::Positive:
      // Zero and negative values leave the box blank.
      return v > 0 ? std::to_string(v) : std::string();
    case EntryShow::NotZero:
      return v != 0 ? std::to_string(v) : std::string();
    case EntryShow::OneDecimal:
      return TenthsText(v, true);
    case EntryShow::ShortTenths:
      return TenthsText(v, false);
    case EntryShow::Minutes:
      // Rounds to whole minutes, halves up, so the text is not an exact reverse of EntryValue: 750
      // seconds show as "13", and 13 typed in is stored as 780. A time of 20 seconds shows as "0",
      // not as a blank.
      return v > 0 ? std::to_string(static_cast<long>(std::floor(v / 60.0 + 0.5))) : std::string();
  }
  return {};
}

}  // namespace players
