/*
 * Checks the label tables reached through Labels(), the bounds-checked InjuryName lookup and the
 * built-in column sets. The tables are shared and filled by separate Load functions, so each test
 * calls the loader for the tables it reads before looking at them. Some tests compare a table
 * entry by entry, while others count the filled entries or probe the edges of gaps, so that a
 * stray extra entry is caught as well as a wrong one. The column sets are written into arrays the
 * caller passes in, not into Labels().
 */
#include "league/labels.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "support/fixture.h"

using namespace league;

class LabelsTest : public testing_support::ProgramTest {};

TEST_F(LabelsTest, OrdinalsTakeTheirSuffixFromTheLastTwoDigits) {
  LoadStatLabels();
  // The cases sit where the rule changes: 11 to 13 and 111 to 113 take "th" although they end in 1
  // to 3, while 21 and 101 go back to "st".
  const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                               {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},
                                               {22, "22nd"},   {100, "100th"}, {101, "101st"}, {102, "102nd"},
                                               {111, "111th"}, {112, "112th"}, {113, "113th"}, {200, "200th"}};
  for (auto [k, text] : cases) EXPECT_EQ(Labels().Ordinals[k], text) << k;
  EXPECT_EQ(Labels().Ordinals[0], "");
}

TEST_F(LabelsTest, StatLabelsCoverTheirCodesOnly) {
  LoadStatLabels();
  const LabelTables& t = Labels();
  int labelled = 0;
  // A code must have both labels or neither, so code that finds a long label can count on a short
  // one.
  for (int code = 0; code <= 400; ++code) {
    bool hasLong = !t.StatLabelLong[code].empty();
    EXPECT_EQ(hasLong, !t.StatLabelShort[code].empty()) << code;
    if (hasLong) ++labelled;
  }
  // The labelled runs are 1-60 (60), 70-94 (25), 101-145 (45), 147-148 (2), 265, 300, 310-321
  // (12), 330-337 (8) and 350-358 (9), which add up to 163. A new label changes this number and
  // needs a row in the full table below.
  EXPECT_EQ(labelled, 163);
  // These codes are the first and last of the gaps between the runs, where a loop that runs one
  // too far would leave a label.
  for (int code : {0, 61, 69, 95, 100, 146, 149, 264, 266, 299, 301, 309, 322, 329, 338, 349, 359, 400})
    EXPECT_EQ(t.StatLabelLong[code], "") << code;
  // Short labels are not unique: 23 counts penalty shots taken and 47 those faced, yet both read
  // "PenA". A code cannot be found back from its short label.
  EXPECT_EQ(t.StatLabelShort[23], "PenA");
  EXPECT_EQ(t.StatLabelShort[47], "PenA");
  // Odd codes hold the replay half of each real and replay pair, so "Rep" relies on the even code
  // before it for its meaning. The condition leaves out the unlabelled gap 322 to 329.
  for (int code = 311; code <= 337; code += 2) {
    if (code < 322 || code > 329) {
      EXPECT_EQ(t.StatLabelShort[code], "Rep") << code;
    }
  }
  EXPECT_EQ(t.StatLabelLong[27], "Time on Ice: Penalty Kill");
  EXPECT_EQ(t.StatLabelShort[300], "Hidden Salary");
  EXPECT_EQ(t.StatLabelLong[358], "Fenwick Rel");
}

// Every labelled code, long and short, as the label table gives them.
TEST_F(LabelsTest, EveryStatLabelAsTheTableGivesIt) {
  LoadStatLabels();
  struct Row {
    int code;
    const char* longLabel;
    const char* shortLabel;
  };
  // Only labelled codes are listed, so this table alone would not notice an extra label; the count
  // of 163 in the test above does that. Even long labels repeat, as "GP-Real" does at 310 and 330.
  const Row rows[] = {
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
      {358, "Fenwick Rel", "Fenwick Rel"}
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Labels().StatLabelLong[r.code], r.longLabel) << r.code;
    EXPECT_EQ(Labels().StatLabelShort[r.code], r.shortLabel) << r.code;
  }
}

TEST_F(LabelsTest, WordTablesAndLineSetNames) {
  LoadWordTables();
  LoadLineSetNames();
  const LabelTables& t = Labels();
  EXPECT_EQ(t.RatingWords[1], "Very Poor");
  EXPECT_EQ(t.RatingWords[9], "Excellent");
  EXPECT_EQ(t.ShotZoneWords[3], "In");
  EXPECT_EQ(t.PositionAbbrev[5], "RD");
  EXPECT_EQ(t.PositionNames[4], "Defense");
  EXPECT_EQ(t.LineSetNames[1], "Line 1");
  EXPECT_EQ(t.LineSetNames[10], "Power Play 4");
  EXPECT_EQ(t.LineSetNames[14], "Penalty Kill 4");
  // The trailing blanks belong to the expected text and differ between names: four here, one after
  // "4-Man Even 2". Trimming them in the loader would change what is compared.
  EXPECT_EQ(t.LineSetNames[16], "3-Man PK 2    ");
  EXPECT_EQ(t.LineSetNames[19], "4-Man PP 3    ");
  EXPECT_EQ(t.LineSetNames[21], "4-Man Even 2 ");
  EXPECT_EQ(t.LineSetNames[23], "3-Man Even 2 ");
}

TEST_F(LabelsTest, WordTablesWholly) {
  LoadWordTables();
  const LabelTables& t = Labels();
  const char* rating[] = {"Very Poor", "Poor", "Fair", "Below Average", "Average", "Above Average", "Good", "Very Good", "Excellent"};
  // The tables count from 1 and the local arrays from 0, hence k - 1. The order is the scale
  // itself, with "Fair" at 3 below "Below Average" at 4.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(t.RatingWords[k], rating[k - 1]) << k;
  const char* zone[] = {"Behind", "Screen", "In", "Mid", "Out"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.ShotZoneWords[k], zone[k - 1]) << k;
  const char* abbrev[] = {"LW", "C", "RW", "LD", "RD", "G"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.PositionAbbrev[k], abbrev[k - 1]) << k;
  // Positions are numbered differently here than in the abbreviations: both defense sides share 4
  // and the goalie is 5, whereas in PositionAbbrev 5 is "RD" and the goalie is 6. An index for one
  // table must not be used in the other.
  const char* names[] = {"Left Wing", "Center", "Right Wing", "Defense", "Goalie"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.PositionNames[k], names[k - 1]) << k;
}

TEST_F(LabelsTest, InjuryNamesWholly) {
  LoadInjuryNames();
  const std::pair<int, const char*> names[] = {
      {0, "shaken"}, {1, "ankle"}, {2, "knee"}, {3, "hamstring"}, {4, "knee"}, {5, "wrist"}, {6, "elbow"},
      {7, "stinger"}, {8, "finger"}, {9, "neck"}, {10, "hand"}, {11, "shoulder"}, {12, "arm"}, {13, "groin"},
      {14, "triceps"}, {15, "thumb"}, {16, "toe"}, {17, "back"}, {18, "foot"}, {19, "leg"}, {20, "undisclosed"},
      {21, "ribs"}, {51, "intestinal"}, {52, "eye"}, {53, "stomach"}, {54, "elbow"}, {55, "jaw"}, {56, "foot"},
      {57, "toe"}, {58, "hip pointer"}, {59, "calf"}, {80, "knee"}, {81, "ankle"}, {82, "knee"}, {83, "wrist"},
      {84, "elbow"}, {85, "neck"}, {86, "hand"}, {87, "shoulder"}, {88, "hip"}, {89, "back"}, {90, "achilles"},
      {91, "ACL"}, {92, "concussion"}, {93, "dislocated elbow"}, {94, "fractured fibula"}, {95, "torn pectoral"},
      {96, "broken foot"}, {97, "broken ankle"}, {98, "back"}, {99, "collarbone"}, {100, "torn patellar tendon"},
      {101, "bruised lung"},
  };
  // The three groups are 0-21 (22 names), 51-59 (9) and 80-101 (22). Names repeat across them,
  // "knee" standing at 2, 4, 80 and 82, so the number and not the name identifies an injury.
  ASSERT_EQ(std::size(names), 53u);
  for (const auto& [k, name] : names) EXPECT_EQ(Labels().InjuryNames[k], name) << k;
}

TEST_F(LabelsTest, InjuryNamesFillThreeGroups) {
  // Set before loading, in a slot outside the three groups, to show that the loader fills its own
  // entries and does not clear the rest.
  Labels().InjuryNames[150] = "kept";
  LoadInjuryNames();
  const LabelTables& t = Labels();
  int named = 0;
  for (int k = 0; k <= 199; ++k) named += t.InjuryNames[k].empty() ? 0 : 1;
  EXPECT_EQ(named, 54);  // 53 names and the entry set before, which loading leaves alone
  EXPECT_EQ(t.InjuryNames[150], "kept");
  // Slots just outside each group, plus the last one, stay empty. Entry 0 is a real name, so zero
  // cannot be read as no injury.
  for (int k : {22, 50, 60, 79, 102, 199}) EXPECT_EQ(t.InjuryNames[k], "") << k;
  EXPECT_EQ(t.InjuryNames[0], "shaken");
  EXPECT_EQ(t.InjuryNames[21], "ribs");
  EXPECT_EQ(t.InjuryNames[58], "hip pointer");
  EXPECT_EQ(t.InjuryNames[91], "ACL");
  EXPECT_EQ(t.InjuryNames[100], "torn patellar tendon");
  EXPECT_EQ(t.InjuryNames[101], "bruised lung");
  // A stored number outside the table shows no name instead of failing.
  EXPECT_EQ(InjuryName(91), "ACL");
  // The table ends at 199, so 200 is the first number past it.
  EXPECT_EQ(InjuryName(200), "");
  EXPECT_EQ(InjuryName(-1), "");
}

TEST_F(LabelsTest, BuiltInColumnSetsKeepWhatTheyDoNotWrite) {
  Arr<FixedString<20>, 0, 100> names;
  Arr2<Integer, 0, 100, 1, 25> columns;
  // 77 marks columns the call leaves alone, while 0 marks those it clears. It is also a real stat
  // code (Hits per 60), so it proves a column untouched only where the set would not list that
  // code.
  columns.Fill(77);
  names[19] = "Mine";
  WriteBuiltInColumnSets(names, columns);
  // Names are fixed at 20 characters, so they are trimmed before comparing; "High Games - Goalie"
  // takes 19 of them.
  EXPECT_EQ(TrimText(names[1].str()), "Basic");
  EXPECT_EQ(TrimText(names[13].str()), "High Games - Goalie");
  EXPECT_EQ(TrimText(names[19].str()), "Mine");
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(columns(1, c), c);
  EXPECT_EQ(columns(1, 14), 0);   // cleared
  EXPECT_EQ(columns(1, 22), 77);  // beyond the cleared columns
  EXPECT_EQ(columns(2, 22), 22);
  // The column number and the code part ways here: code 23 is passed over, and column 23 holds 24.
  EXPECT_EQ(columns(2, 23), 24);
  EXPECT_EQ(columns(2, 24), 0);
  EXPECT_EQ(columns(2, 25), 77);  // kept
  // This set is written across all 25 columns, unlike sets 1 and 2, which keep their tails. Codes
  // 114 and 115 sit at their code less 100, with zeros around them.
  for (int c = 1; c <= 25; ++c) EXPECT_EQ(columns(14, c), c == 14 ? 114 : c == 15 ? 115 : 0) << c;
  EXPECT_EQ(columns(6, 2), 7);
  // From column 3 the goalie codes start at 37, so column 15 holds 37 + 12 = 49.
  EXPECT_EQ(columns(6, 3), 37);
  EXPECT_EQ(columns(6, 15), 49);
  EXPECT_EQ(TrimText(names[7].str()), "Per Game");
  EXPECT_EQ(columns(7, 1), 50);
  // The eleven per-game codes 50 to 60 fill columns 1 to 11, and the zero after them is written by
  // the call.
  EXPECT_EQ(columns(7, 11), 60);
  EXPECT_EQ(columns(7, 12), 0);   // cleared
  EXPECT_EQ(columns(7, 22), 77);  // beyond the cleared columns
  EXPECT_EQ(columns(8, 9), 78);
  EXPECT_EQ(columns(8, 10), 0);
  EXPECT_EQ(columns(9, 16), 94);
  // Codes 79 to 94 take 16 columns, and here the very next column keeps its old value. A zero
  // after the last code is therefore not given for every set, as set 18 shows again at column 10.
  EXPECT_EQ(columns(9, 17), 77);
  EXPECT_EQ(columns(13, 3), 0);
  EXPECT_EQ(columns(13, 4), 77);
  EXPECT_EQ(columns(15, 2), 300);
  EXPECT_EQ(columns(15, 3), 0);
  // Codes 310 to 321 make twelve columns, followed by a cleared one.
  EXPECT_EQ(columns(16, 12), 321);
  EXPECT_EQ(columns(16, 13), 0);
  EXPECT_EQ(columns(18, 9), 358);
  EXPECT_EQ(columns(18, 10), 77);
  // Set 19 keeps its first column as well as the name "Mine" given above, so a set stored there
  // survives the call.
  EXPECT_EQ(columns(19, 1), 77);
}
