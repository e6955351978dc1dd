#include "teams/display_names.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "teams/team_slots.h"

using namespace teams;

class DisplayNamesTest : public testing_support::ProgramTest {
 protected:
  void Name(int slot, const char* first, const char* last) {
    SlotPlayer(2, slot).FirstName = first;
    SlotPlayer(2, slot).LastName = last;
  }
  const std::string& Short(int slot) { return Weights().PlayerShortNames(2, slot); }
};

TEST_F(DisplayNamesTest, ClashingLastNamesTakeTheFirstName) {
  for (int i = 1; i <= 50; ++i) Name(i, "Ari", ("Name" + std::to_string(i)).c_str());
  Name(1, "Tomo", "Karsk");
  Name(2, "Vell", " Karsk ");
  Name(3, "Ilo", "Karskov");
  Name(4, "Ena", "KARSK");
  Name(5, "", "Ovel");
  Name(6, "Ras", "Ovel");
  BuildPlayerDisplayNames(2);
  EXPECT_EQ(Short(1), "Tomo Karsk");
  EXPECT_EQ(Short(2), "Vell Karsk");
  EXPECT_EQ(Short(3), "Karskov");
  EXPECT_EQ(Short(4), "KARSK");
  EXPECT_EQ(Short(5), " Ovel");
  EXPECT_EQ(Short(7), "Name7");
  EXPECT_EQ(Weights().PlayerShortNames(1, 1), "");  // the other side untouched
}

// Long names that agree in their first bytes and their length are told
// apart by their full text; equal long names clash wherever they stand.
TEST_F(DisplayNamesTest, LongNamesClashOnlyWhenEqualInFull) {
  struct Case {
    int slot;
    const char* last;
    const char* shown;
  };
  const Case cases[] = {
      {1, "Vanderberghe", "A1 Vanderberghe"},  // equal to slot 50's
      {2, "Vanderberght", "Vanderberght"},     // same head and length
      {3, "Vanderbergh", "Vanderbergh"},       // same head, shorter
      {4, "Vanderberghen", "Vanderberghen"},   // same head, longer
      {5, "Oskarsson", "A5 Oskarsson"},
      {6, "Oskarssen", "Oskarssen"},
      {7, " Oskarsson", "A7 Oskarsson"},  // blanks trimmed first
      {8, "Lund", "A8 Lund"},
      {9, "Lunde", "Lunde"},
      {50, "Vanderberghe", "A50 Vanderberghe"},
  };
  for (int i = 1; i <= 50; ++i) Name(i, ("A" + std::to_string(i)).c_str(), ("Name" + std::to_string(i)).c_str());
  Name(40, "A40", "Lund");
  for (const Case& c : cases) Name(c.slot, ("A" + std::to_string(c.slot)).c_str(), c.last);
  BuildPlayerDisplayNames(2);
  for (const Case& c : cases) EXPECT_EQ(Short(c.slot), c.shown) << c.slot;
  EXPECT_EQ(Short(40), "A40 Lund");
  EXPECT_EQ(Short(41), "Name41");
}

// Slots without a name all share the empty one.
TEST_F(DisplayNamesTest, EmptySlotsShareTheEmptyName) {
  for (int i = 1; i <= 50; ++i) Name(i, i % 2 ? "F" : "", i <= 3 ? "" : ("Name" + std::to_string(i)).c_str());
  BuildPlayerDisplayNames(2);
  EXPECT_EQ(Short(1), "F ");
  EXPECT_EQ(Short(2), " ");
  EXPECT_EQ(Short(3), "F ");
  EXPECT_EQ(Short(4), "Name4");
}
