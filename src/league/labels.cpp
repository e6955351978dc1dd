/*
 * Keeps the program's fixed wording in constant tables and copies it into one shared LabelTables,
 * which Labels() hands to writers and readers alike. The load functions fill separate members, so
 * they may run in any order and more than once, but a text reads as empty until its loader has
 * run. WriteBuiltInColumnSets stands apart: it fills two tables of the caller's, and the numbers
 * it stores there are stat codes, the same numbers that index StatLabelLong and StatLabelShort.
 */
#include "league/labels.h"

#include <initializer_list>

namespace league {

namespace {

// The code is used directly as the index into both label tables, so a new one must lie within
// 0..400. Short labels repeat ("G" serves codes 2, 50, 70, 80 and more), so a stat can be told by
// its code but not by its short label.
struct StatLabel {
  int code;
  const char* longLabel;
  const char* shortLabel;
};

// 163 codes; the gaps have no label.
constexpr StatLabel kStatLabels[] = {
    {1, "Games Played", "GP"},
    {2, "Goals", "G"},
    {3, "Assists", "Ast"},
    {4, "Points", "P"},
    {5, "Plus Minus", "+/-"},
    {6, "Penalty Minutes", "PIM"},
    {7, "Time On Ice", "TOI"},
    {8, "Time On Ice/GP", "T/GP"},
    {9, "Shots On Goal", "SOG"},
    {10, "Shooting Pct", "S%"},
    {11, "Power Play Goals", "PPG"},
    {12, "Short Hand Goals", "SHG"},
    {13, "Production", "PROD"},
    {14, "Shifts", "Shft"},
    {15, "Missed Shots", "MsS"},
    {16, "Giveaways", "GvA"},
    {17, "Hits", "Hits"},
    {18, "Blocked Shots", "BkS"},
    {19, "Takeaways", "TkA"},
    {20, "Faceoffs Won", "FOW"},
    {21, "Faceoffs Lost", "FOL"},
    {22, "Faceoff %", "FO%"},
    {23, "Penalty Shot Attempts", "PenA"},
    {24, "Penalty Shot Goals", "PenG"},
    {25, "Time on Ice: Powerplay", "T/PP"},
    {26, "Powerplay Assists", "PPA"},
    {27, "Time on Ice: Penalty Kill", "T/PK"},
    {28, "Shorthanded Assists", "SHA"},
    {29, "Penalty Minutes/60", "P/60"},
    {30, "Minor Penalties", "Min"},
    {31, "Major Penalties", "Maj"},
    {32, "Misconducts", "Misc"},
    {33, "Game Misconducts", "GMsc"},
    {34, "Match Penalties", "Mtch"},
    {35, "Games Suspended", "Susp"},
    {36, "Fights", "Fight"},
    {37, "Wins", "W"},
    {38, "Losses", "L"},
    {39, "Ties", "T"},
    {40, "Overtime", "OT"},
    {41, "Shutouts", "SO"},
    {42, "Shots Against", "SA"},
    {43, "Saves", "Svs"},
    {44, "Save %", "Sv%"},
    {45, "Goals Allowed", "GA"},
    {46, "Goals Allowed Average", "GAA"},
    {47, "Penalty Shots Faced", "PenA"},
    {48, "Penalty Shot Saves", "PenS"},
    {49, "Penalty Shot Save %", "Pen%"},
    {50, "Goals per Game", "G"},
    {51, "Assists per Game", "A"},
    {52, "Points per Game", "P"},
    {53, "Penalty Minutes per Game", "PIM"},
    {54, "Time on Ice per Game", "TOI"},
    {55, "Shifts per Game", "Shft"},
    {56, "Shots on Goal per Game", "SOG"},
    {57, "Giveaways per Game", "GvA"},
    {58, "Blocked Shots per Game", "BkS"},
    {59, "Hits per Game", "Hits"},
    {60, "Takeaways per Game", "TkA"},
    {70, "Goals per 60", "G"},
    {71, "Assists per 60", "A"},
    {72, "Points per 60", "P"},
    {73, "Penalty Minutes per 60", "PIM"},
    {74, "Shots on Goal per 60", "SOG"},
    {75, "Giveaways per 60", "GvA"},
    {76, "Blocked Shots per 60", "BkS"},
    {77, "Hits per 60", "Hits"},
    {78, "Takeaways per 60", "TkA"},
    {79, "Games Played-Home", "GP"},
    {80, "Goals-Home", "G"},
    {81, "Assists-Home", "A"},
    {82, "Points-Home", "P"},
    {83, "Plus/Minus-Home", "+/-"},
    {84, "Penalty Minutes-Home", "PIM"},
    {85, "Time On Ice-Home", "TOI"},
    {86, "Shots on Goal-Home", "SOG"},
    {87, "Shooting %-Home", "S%"},
    {88, "Powerplay Goals-Home", "PPG"},
    {89, "Shorthanded Goals-Home", "SHG"},
    {90, "Giveaways-Home", "GvA"},
    {91, "Blocked Shots-Home", "BkS"},
    {92, "Hits-Home", "Hits"},
    {93, "Takeaways-Home", "TkA"},
    {94, "Production-Home", "PROD"},
    {101, "Offense", "Off"},
    {102, "Passing", "Pass"},
    {103, "Scoring Inside", "In"},
    {104, "Scoring Outside", "Out"},
    {105, "Penalty Shooting", "Pen"},
    {106, "Skating", "Skt"},
    {107, "Faceoff", "FO"},
    {108, "Defense", "Def"},
    {109, "Takeaway", "Tkw"},
    {110, "Block", "Bk"},
    {111, "Hitting", "Hit"},
    {112, "Penalty Kill", "PK"},
    {113, "Sportsmanship", "Spo"},
    {114, "Durability", "Dur"},
    {115, "Goalie", "Rate"},
    {116, "Games Played-Road", "GP"},
    {117, "Goals-Road", "G"},
    {118, "Assists-Road", "A"},
    {119, "Points-Road", "P"},
    {120, "Plus/Minus-Road", "+/-"},
    {121, "Penalty Minutes-Road", "PIM"},
    {122, "Time On Ice-Road", "TOI"},
    {123, "Shots on Goal-Road", "SOG"},
    {124, "Shooting %-Road", "S%"},
    {125, "Powerplay Goals-Road", "PPG"},
    {126, "Shorthanded Goals-Road", "SHG"},
    {127, "Giveaways-Road", "GvA"},
    {128, "Blocked Shots-Road", "BkS"},
    {129, "Hits-Road", "Hits"},
    {130, "Takeaways-Road", "TkA"},
    {131, "Production-Road", "PROD"},
    {132, "Time on Ice-High", "TOI"},
    {133, "Goals-High", "G"},
    {134, "Assists-High", "A"},
    {135, "Points-High", "P"},
    {136, "Penalty Minutes-High", "PIM"},
    {137, "Powerplay Goals-High", "PPG"},
    {138, "Shots on Goal-High", "SOG"},
    {139, "Hits-High", "Hits"},
    {140, "Blocked Shots-High", "BkS"},
    {141, "Takeaways-High", "TkA"},
    {142, "Giveaways-High", "GvA"},
    {143, "Missed Shots-High", "MsS"},
    {144, "Faceoffs Won-High", "FOW"},
    {145, "Faceoffs Lost-High", "FOL"},
    {147, "Saves-High", "Svs"},
    {148, "Goals Allowed-High", "GA"},
    {265, "Salary", "Salary"},
    {300, "Hidden Salary", "Hidden Salary"},
    {310, "GP-Real", "GP(Real)"},
    {311, "GP-Replay", "Rep"},
    {312, "Goals-Real", "Goals(Real)"},
    {313, "Goals-Replay", "Rep"},
    {314, "Ast-Real", "Ast(Real)"},
    {315, "Ast-Replay", "Rep"},
    {316, "Pts-Real", "Pts(Real)"},
    {317, "Pts-Replay", "Rep"},
    {318, "PIM-Real", "PIM(Real)"},
    {319, "PIM-Replay", "Rep"},
    {320, "TOI-Real", "TOI(Real)"},
    {321, "TOI-Replay", "Rep"},
    {330, "GP-Real", "GP(Real)"},
    {331, "GP-Replay", "Rep"},
    {332, "GA-Real", "GA(Real)"},
    {333, "GA-Replay", "Rep"},
    {334, "GAA-Real", "GAA(Real)"},
    {335, "GAA-Replay", "Rep"},
    {336, "Save%-Real", "Save%(Real)"},
    {337, "Save%-Replay", "Rep"},
    {350, "Goals For", "GF"},
    {351, "Goals Against", "GA"},
    {352, "Team Shooting%", "T-Shoot%"},
    {353, "Team Save%", "T-Save%"},
    {354, "PDO", "PDO"},
    {355, "Corsi", "Corsi"},
    {356, "Corsi Rel", "Corsi Rel"},
    {357, "Fenwick", "Fenwick"},
    {358, "Fenwick Rel", "Fenwick Rel"},
};

// The entry is the index into InjuryNames and must lie within 0..199. Names repeat ("knee" is 2,
// 4, 80 and 82), and player records store the number, so renumbering an entry would change the
// injury shown for players already recorded.
struct InjuryEntry {
  int entry;
  const char* name;
};

// Three groups the injury code draws from by kind and length of injury.
constexpr InjuryEntry kInjuryNames[] = {
    {0, "shaken"},
    {1, "ankle"},
    {2, "knee"},
    {3, "hamstring"},
    {4, "knee"},
    {5, "wrist"},
    {6, "elbow"},
    {7, "stinger"},
    {8, "finger"},
    {9, "neck"},
    {10, "hand"},
    {11, "shoulder"},
    {12, "arm"},
    {13, "groin"},
    {14, "triceps"},
    {15, "thumb"},
    {16, "toe"},
    {17, "back"},
    {18, "foot"},
    {19, "leg"},
    {20, "undisclosed"},
    {21, "ribs"},
    {51, "intestinal"},
    {52, "eye"},
    {53, "stomach"},
    {54, "elbow"},
    {55, "jaw"},
    {56, "foot"},
    {57, "toe"},
    {58, "hip pointer"},
    {59, "calf"},
    {80, "knee"},
    {81, "ankle"},
    {82, "knee"},
    {83, "wrist"},
    {84, "elbow"},
    {85, "neck"},
    {86, "hand"},
    {87, "shoulder"},
    {88, "hip"},
    {89, "back"},
    {90, "achilles"},
    {91, "ACL"},
    {92, "concussion"},
    {93, "dislocated elbow"},
    {94, "fractured fibula"},
    {95, "torn pectoral"},
    {96, "broken foot"},
    {97, "broken ankle"},
    {98, "back"},
    {99, "collarbone"},
    {100, "torn patellar tendon"},
    {101, "bruised lung"},
};

// Writes the codes side by side from firstColumn and leaves the columns after the last one as they
// were. The last column, firstColumn plus the number of codes less one, may not pass 25.
void SetColumns(Arr2<Integer, 0, 100, 1, 25>& columns, int set, int firstColumn, std::initializer_list<int> codes) {
  int c = firstColumn;
  for (int code : codes) columns(set, c++) = static_cast<Integer>(code);
}

// Both codes are included: 37 to 49 from column 3 fills columns 3 to 15. Each number between them
// is written whether or not it has a label, so a range should not span a gap such as 61 to 69.
void SetColumnRange(Arr2<Integer, 0, 100, 1, 25>& columns, int set, int firstColumn, int fromCode, int toCode) {
  int c = firstColumn;
  for (int code = fromCode; code <= toCode; ++code) columns(set, c++) = static_cast<Integer>(code);
}

// Both columns are included. Zero marks an unused column: kStatLabels has no entry for code 0.
void ClearColumns(Arr2<Integer, 0, 100, 1, 25>& columns, int set, int fromColumn, int toColumn) {
  for (int c = fromColumn; c <= toColumn; ++c) columns(set, c) = 0;
}

}  // namespace

// The tables are built on the first call and live until the program ends. Each caller gets the
// same object, so a change through the reference is seen by the others.
LabelTables& Labels() {
  static LabelTables s;
  return s;
}

// Assigns empty tables over the same object: a reference taken from Labels() earlier stays good,
// but its texts are blank until the loaders run again.
void ResetLabels() { Labels() = LabelTables{}; }

// Writes just the codes listed in kStatLabels; the gaps keep the empty text they were built with.
void LoadStatLabels() {
  LabelTables& t = Labels();
  for (const StatLabel& l : kStatLabels) {
    t.StatLabelLong[l.code] = l.longLabel;
    t.StatLabelShort[l.code] = l.shortLabel;
  }
  // Starts at 1, so Ordinals[0] is never filled and stays empty.
  for (int k = 1; k <= 200; ++k) {
    const char* suffix = "th";
    switch (k % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
    // Must come after the switch, since it overrules the last digit for the teens of each hundred:
    // 112 ends in 2 and was given "nd", but 112 % 100 is 12, so it becomes "112th". 101 leaves 1
    // and keeps "101st".
    if (k % 100 >= 11 && k % 100 <= 19) suffix = "th";
    t.Ordinals[k] = std::to_string(k) + suffix;
  }
}

// The local lists count from 0 and the tables from 1, hence the i - 1. A word's place is its
// meaning to whoever looks it up, so the order must hold; a word added needs its loop bound and
// the table's range in labels.h raised too.
void LoadWordTables() {
  LabelTables& t = Labels();
  const char* ratings[] = {"Very Poor",     "Poor", "Fair",      "Below Average", "Average",
                           "Above Average", "Good", "Very Good", "Excellent"};
  for (int i = 1; i <= 9; ++i) t.RatingWords[i] = ratings[i - 1];
  const char* zones[] = {"Behind", "Screen", "In", "Mid", "Out"};
  for (int i = 1; i <= 5; ++i) t.ShotZoneWords[i] = zones[i - 1];
  // Abbreviations split defense into left and right while the full names below do not, so the two
  // tables cannot share an index: 4 is "LD" here but "Defense" there, and 5 is "RD" here but
  // "Goalie" there.
  const char* abbrevs[] = {"LW", "C", "RW", "LD", "RD", "G"};
  for (int i = 1; i <= 6; ++i) t.PositionAbbrev[i] = abbrevs[i - 1];
  const char* names[] = {"Left Wing", "Center", "Right Wing", "Defense", "Goalie"};
  for (int i = 1; i <= 5; ++i) t.PositionNames[i] = names[i - 1];
}

void LoadLineSetNames() {
  LabelTables& t = Labels();
  for (int k = 1; k <= 6; ++k) t.LineSetNames[k] = "Line " + std::to_string(k);
  // The offsets keep the slots unbroken after the six lines: power plays take 7 to 10 and penalty
  // kills 11 to 14, so "Penalty Kill 1" is slot 11. The short-handed sets follow from 15.
  for (int k = 1; k <= 4; ++k) t.LineSetNames[6 + k] = "Power Play " + std::to_string(k);
  for (int k = 1; k <= 4; ++k) t.LineSetNames[10 + k] = "Penalty Kill " + std::to_string(k);
  // The trailing blanks are part of the names as the line editor lists them.
  t.LineSetNames[15] = "3-Man PK 1    ";
  t.LineSetNames[16] = "3-Man PK 2    ";
  t.LineSetNames[17] = "4-Man PP 1    ";
  t.LineSetNames[18] = "4-Man PP 2    ";
  t.LineSetNames[19] = "4-Man PP 3    ";
  t.LineSetNames[20] = "4-Man Even 1 ";
  t.LineSetNames[21] = "4-Man Even 2 ";
  t.LineSetNames[22] = "3-Man Even 1 ";
  t.LineSetNames[23] = "3-Man Even 2 ";
}

void LoadInjuryNames() {
  LabelTables& t = Labels();
  for (const InjuryEntry& e : kInjuryNames) t.InjuryNames[e.entry] = e.name;
}

// The range is checked before indexing, so a number such as 200 or -1 gives an empty text, as does
// an unnamed entry like 22. Entry 0 is a real injury, "shaken", so a caller cannot pass 0 to mean
// that a player is healthy.
std::string InjuryName(int entry) {
  const LabelTables& t = Labels();
  if (!t.InjuryNames.InRange(entry)) return std::string();
  return t.InjuryNames[entry];
}

void WriteBuiltInColumnSets(Arr<FixedString<20>, 0, 100>& names, Arr2<Integer, 0, 100, 1, 25>& columns) {
  // These clears have to come before the sets are filled, because for sets 1 to 7 they cover
  // columns written further down. For sets 8, 11, 15 and 16 the clear starts just past the last
  // column filled: set 8 puts nine codes in columns 1 to 9 and is cleared from 10.
  for (int set = 1; set <= 7; ++set) ClearColumns(columns, set, 1, 21);
  ClearColumns(columns, 8, 10, 25);
  ClearColumns(columns, 11, 5, 25);
  ClearColumns(columns, 14, 1, 25);
  ClearColumns(columns, 15, 3, 25);
  ClearColumns(columns, 16, 13, 25);

  // Names go into 20-character fields; the longest here, "High Games - Goalie", takes 19.
  names[1] = "Basic";
  SetColumnRange(columns, 1, 1, 1, 13);
  names[2] = "Expanded";
  SetColumnRange(columns, 2, 1, 1, 22);
  // Code 23 is passed over: columns 1 to 22 match their codes, then column 23 holds code 24 and
  // column 24 is blanked.
  SetColumns(columns, 2, 23, {24, 0});
  names[3] = "Ratings";
  // Stops at 114 because 115 is the goalie rating.
  SetColumnRange(columns, 3, 1, 101, 114);
  names[4] = "Special Teams";
  // Listed by hand to group the stats: total ice time, then power play time, goals and assists,
  // then the same three for playing short-handed.
  SetColumns(columns, 4, 1, {7, 25, 11, 26, 27, 12, 28});
  names[5] = "Penalties";
  SetColumns(columns, 5, 1, {1, 7, 6, 29, 30, 31, 32, 33, 34, 35, 36});
  names[6] = "Goalie";
  SetColumns(columns, 6, 1, {1, 7});
  // Games played and time on ice are codes shared with skaters, so they go in first and the goalie
  // codes follow from column 3.
  SetColumnRange(columns, 6, 3, 37, 49);
  names[7] = "Per Game";
  SetColumnRange(columns, 7, 1, 50, 60);
  names[8] = "Per 60 Min";
  SetColumnRange(columns, 8, 1, 70, 78);
  names[9] = "Home Games";
  SetColumnRange(columns, 9, 1, 79, 94);
  names[10] = "Road Games";
  // Each road code is its home code plus 37 (79 and 116 are both games played), so a given column
  // shows the same stat in sets 9 and 10. Keep the two runs of codes in step.
  SetColumnRange(columns, 10, 1, 116, 131);
  names[11] = "Scoring";
  SetColumns(columns, 11, 1, {1, 2, 3, 4});
  names[12] = "High Games";
  SetColumnRange(columns, 12, 1, 132, 145);
  names[13] = "High Games - Goalie";
  SetColumns(columns, 13, 1, {147, 148, 0});
  names[14] = "Goalie Rates";
  SetColumns(columns, 14, 14, {114, 115});
  names[15] = "Salary";
  SetColumns(columns, 15, 1, {265, 300});
  names[16] = "R vs R - Skaters";
  // Twelve codes in pairs, the real figure and then the replay one, so each pair sits in
  // neighbouring columns.
  SetColumnRange(columns, 16, 1, 310, 321);
  names[17] = "R vs R - Goalies";
  SetColumnRange(columns, 17, 1, 330, 337);
  names[18] = "Advanced Metrics";
  SetColumnRange(columns, 18, 1, 350, 358);
}

}  // namespace league
