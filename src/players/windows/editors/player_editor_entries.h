// The boxes of the player editor QvModifyPlayer and how each shows and
// stores its field: the text a box shows for a record, and the value a
// typed text stores (or none, which leaves the field as it was).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "league/player_record.h"

namespace players {

enum class EntryShow {
  Decimal,      // the number, also 0
  Positive,     // the number, empty for 0 or below
  NotZero,      // the number, empty for 0
  OneDecimal,   // tenths as "#0.0": 65 "6.5", 80 "8.0"
  ShortTenths,  // tenths in shortest form: 80 "8", 75 "7.5"
  Minutes,      // seconds as whole minutes, halves up; empty for 0 or below
};

struct EditorEntry {
  const char* control;  // the box's name
  const char* caption;
  bool statistic;    // a field of the shown statistics set
  double low, high;  // accepted range of the typed value
  bool lowOpen;      // the low end itself is refused
  bool highOpen;
  double scale;    // stored = typed x scale
  long storedMax;  // the field's own largest value (a byte holds 255)
  EntryShow show;
  long (*get)(const league::PlayerRecord& p, int set);
  void (*put)(league::PlayerRecord& p, int set, long value);
};

// The numeric boxes in the order the save reads them.
const std::vector<EditorEntry>& NumericEntries();
const EditorEntry* FindEntry(const std::string& control);

// A box's text read as a number: blanks ignored, read up to the first
// character that cannot continue it; 0 when it does not start with one.
double BoxValue(const std::string& text);
// The value typed text stores: the range tested on the typed value, then
// scaled and rounded half to even; none when refused.
std::optional<long> EntryValue(const EditorEntry& e, const std::string& text);
// The text the box shows for the player and set.
std::string EntryText(const EditorEntry& e, const league::PlayerRecord& p, int set);

}  // namespace players
