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
