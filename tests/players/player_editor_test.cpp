/*
 * Checks the text conversions behind the player editor and roster windows without opening either
 * window. FindEntry looks up a box by name, and the entry it returns drives both directions:
 * EntryValue turns typed text into the number to store, or nothing when the text is refused, and
 * EntryText turns a record's field back into text. The roster helpers are plain number-to-text
 * functions checked at their limits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "players/windows/player_editor_entries.h"
#include "players/windows/roster_management_window.h"

using namespace players;

TEST(PlayerEditorEntries, TypedTextsStoreOrLeaveTheField) {
  struct Case {
    const char* box;
    const char* typed;
    std::optional<long> stored;  // none: the field stays as it was
  };
  // Stored units differ by box: "6.5" in Offensetext becomes 65 tenths, and "17" minutes in
  // TOItext becomes 17 * 60 = 1020 seconds. Passingtext holds whole numbers and rounds halves to
  // even, so 7.5 gives 8 but 6.5 gives 6.
  const Case cases[] = {
      {"Offensetext", "6.5", 65},
      {"Offensetext", "10.5", std::nullopt},
      {"Offensetext", "6.25", 62},  // 62.5 to the even neighbour
      {"Offensetext", " 7 .5", 75},  // blanks are ignored
      {"Passingtext", "7.5", 8},
      {"Passingtext", "6.5", 6},
      {"Passingtext", "abc", 0},
      {"PenaltyMinorText", "0", 0},  // a count can be set back to none
      {"PenaltyMinorText", "200", std::nullopt},
      {"FightsText", "0", 0},
      {"WeightText", "", std::nullopt},
      {"WeightText", "500", std::nullopt},
      {"GPtext", "", 0},
      {"GPtext", "100", std::nullopt},
      {"PPAtext", "255", 255},
      {"PPAtext", "256", std::nullopt},  // a byte field refuses what it cannot hold
      {"SHAtext", "9999", std::nullopt},
      {"TOItext", "17", 1020},
      {"PlusMinusText", "-3", -3},
      {"YearText", "1899", std::nullopt},
      {"YearText", "2100", 2100},
      {"HeightInText", "12", std::nullopt},
      {"HeightInText", "0", 0},
      {"Agetext", "1e2", 100},
  };
  for (const Case& c : cases) {
    const EditorEntry* e = FindEntry(c.box);
    // The assertion ends the whole test on an unknown box name, before the dereference below.
    ASSERT_NE(e, nullptr) << c.box;
    EXPECT_EQ(EntryValue(*e, c.typed), c.stored) << c.box << " '" << c.typed << "'";
  }
}

TEST(PlayerEditorEntries, BoxesShowTheirFields) {
  league::PlayerRecord p;
  p.OffenseRating = 65;
  p.DefenseRating = 0;
  p.GoalieRating = 80;
  // Seconds are shown as the nearest minute: 89 gives 1, 29 gives 0, and 1000 in set 2 gives 17.
  p.SeasonStats[1].TimeOnIce = 89;
  p.SeasonStats[1].PowerPlayTimeOnIce = 29;
  p.SeasonStats[1].PlusMinus = -3;
  p.SeasonStats[1].Assists = 0;
  p.SeasonStats[2].TimeOnIce = 1000;
  struct Case {
    const char* box;
    int set;
    const char* shown;
  };
  // Zero depends on the box: Defensetext shows "0.0" and FightsText "0", while AstText stays
  // blank. TOIPPtext still shows "0" because its 29 stored seconds are not zero.
  for (Case c : {Case{"Offensetext", 1, "6.5"}, Case{"Defensetext", 1, "0.0"}, Case{"Goalietext", 1, "8"},
                 Case{"TOItext", 1, "1"}, Case{"TOIPPtext", 1, "0"}, Case{"TOIPKtext", 1, ""},
                 Case{"PlusMinusText", 1, "-3"}, Case{"AstText", 1, ""}, Case{"FightsText", 1, "0"},
                 Case{"TOItext", 2, "17"}, Case{"Agetext", 1, ""}})
    EXPECT_EQ(EntryText(*FindEntry(c.box), p, c.set), c.shown) << c.box;
  p.GoalieRating = 75;
  EXPECT_EQ(EntryText(*FindEntry("Goalietext"), p, 1), "7.5");
}

TEST(RosterManagementTexts, RatingsAndEstimatedIceTime) {
  struct Case {
    int value;
    const char* text;
  };
  for (Case c : {Case{75, "7.5"}, Case{80, "8"}, Case{101, "10+"}, Case{100, "10"}, Case{0, "0"}})
    EXPECT_EQ(TenthsRatingText(c.value), c.text) << c.value;
  EXPECT_EQ(WholeRatingText(11), "10+");
  EXPECT_EQ(WholeRatingText(12, false), "12");  // skating has no cap
  // The range is two minutes either side, cut at 0 below and at "30+" above; from 30 on, only
  // "30+" remains.
  for (Case c : {Case{16, "Estimated TOI: 14-18"}, Case{1, "Estimated TOI: 0-3"}, Case{29, "Estimated TOI: 27-30+"},
                 Case{30, "Estimated TOI: 30+"}, Case{45, "Estimated TOI: 30+"}})
    EXPECT_EQ(RosterManagementToiText(c.value), c.text) << c.value;
  EXPECT_EQ(GoaliePullItem(0), "Team Setting");
  EXPECT_EQ(GoaliePullItem(1), "After 1 goal allowed");
  EXPECT_EQ(GoaliePullItem(10), "After 10 goals allowed");
}
