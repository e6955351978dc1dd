#include "league/labels.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

using namespace league;

class LabelsTest : public testing_support::ProgramTest {};

TEST_F(LabelsTest, OrdinalsTakeTheirSuffixFromTheLastTwoDigits) {
  LoadStatLabels();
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
  for (int code = 0; code <= 400; ++code) {
    bool hasLong = !t.StatLabelLong[code].empty();
    EXPECT_EQ(hasLong, !t.StatLabelShort[code].empty()) << code;
    if (hasLong) ++labelled;
  }
  EXPECT_EQ(labelled, 163);
  for (int code : {0, 61, 69, 95, 100, 146, 149, 264, 266, 299, 301, 309, 322, 329, 338, 349, 359, 400})
    EXPECT_EQ(t.StatLabelLong[code], "") << code;
  EXPECT_EQ(t.StatLabelShort[23], "PenA");
  EXPECT_EQ(t.StatLabelShort[47], "PenA");
  for (int code = 311; code <= 337; code += 2) {
    if (code < 322 || code > 329) {
      EXPECT_EQ(t.StatLabelShort[code], "Rep") << code;
    }
  }
  EXPECT_EQ(t.StatLabelLong[27], "Time on Ice: Penalty Kill");
  EXPECT_EQ(t.StatLabelShort[300], "Hidden Salary");
  EXPECT_EQ(t.StatLabelLong[358], "Fenwick Rel");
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
  EXPECT_EQ(t.LineSetNames[16], "3-Man PK 2    ");
  EXPECT_EQ(t.LineSetNames[19], "4-Man PP 3    ");
  EXPECT_EQ(t.LineSetNames[21], "4-Man Even 2 ");
  EXPECT_EQ(t.LineSetNames[23], "3-Man Even 2 ");
}

TEST_F(LabelsTest, InjuryNamesFillThreeGroups) {
  Labels().InjuryNames[150] = "kept";
  LoadInjuryNames();
  const LabelTables& t = Labels();
  int named = 0;
  for (int k = 0; k <= 199; ++k) named += t.InjuryNames[k].empty() ? 0 : 1;
  EXPECT_EQ(named, 54);  // 53 names and the entry set before, which loading leaves alone
  EXPECT_EQ(t.InjuryNames[150], "kept");
  for (int k : {22, 50, 60, 79, 102, 199}) EXPECT_EQ(t.InjuryNames[k], "") << k;
  EXPECT_EQ(t.InjuryNames[0], "shaken");
  EXPECT_EQ(t.InjuryNames[21], "ribs");
  EXPECT_EQ(t.InjuryNames[58], "hip pointer");
  EXPECT_EQ(t.InjuryNames[91], "ACL");
  EXPECT_EQ(t.InjuryNames[100], "torn patellar tendon");
  EXPECT_EQ(t.InjuryNames[101], "bruised lung");
  // A stored number outside the table shows no name instead of failing.
  EXPECT_EQ(InjuryName(91), "ACL");
  EXPECT_EQ(InjuryName(200), "");
  EXPECT_EQ(InjuryName(-1), "");
}

TEST_F(LabelsTest, BuiltInColumnSetsKeepWhatTheyDoNotWrite) {
  Arr<FixedString<20>, 0, 100> names;
  Arr2<Integer, 0, 100, 1, 25> columns;
  columns.Fill(77);
  names[19] = "Mine";
  WriteBuiltInColumnSets(names, columns);
  EXPECT_EQ(TrimText(names[1].str()), "Basic");
  EXPECT_EQ(TrimText(names[13].str()), "High Games - Goalie");
  EXPECT_EQ(TrimText(names[19].str()), "Mine");
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(columns(1, c), c);
  EXPECT_EQ(columns(1, 14), 0);   // cleared
  EXPECT_EQ(columns(1, 22), 77);  // beyond the cleared columns
  EXPECT_EQ(columns(2, 22), 22);
  EXPECT_EQ(columns(2, 23), 24);
  EXPECT_EQ(columns(2, 24), 0);
  EXPECT_EQ(columns(2, 25), 77);  // kept
  for (int c = 1; c <= 25; ++c) EXPECT_EQ(columns(14, c), c == 14 ? 114 : c == 15 ? 115 : 0) << c;
  EXPECT_EQ(columns(6, 2), 7);
  EXPECT_EQ(columns(6, 3), 37);
  EXPECT_EQ(columns(6, 15), 49);
  EXPECT_EQ(columns(8, 9), 78);
  EXPECT_EQ(columns(8, 10), 0);
  EXPECT_EQ(columns(9, 16), 94);
  EXPECT_EQ(columns(9, 17), 77);
  EXPECT_EQ(columns(13, 3), 0);
  EXPECT_EQ(columns(13, 4), 77);
  EXPECT_EQ(columns(15, 2), 300);
  EXPECT_EQ(columns(15, 3), 0);
  EXPECT_EQ(columns(16, 12), 321);
  EXPECT_EQ(columns(16, 13), 0);
  EXPECT_EQ(columns(18, 9), 358);
  EXPECT_EQ(columns(18, 10), 77);
  EXPECT_EQ(columns(19, 1), 77);
}
