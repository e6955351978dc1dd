// The step clock, the energy cell and the marker labels of a shown step.
#include "gamescreen/video/step_texts.h"

#include <gtest/gtest.h>

#include "league/labels.h"
#include "league/setup_file.h"
#include "support/fixture.h"

namespace gamescreen {
namespace {

// Checks the two text builders of a shown step, StepClockText and MarkerLabelText, against tables
// of inputs and expected strings. The fixture loads the word tables after the base set-up, and
// Player builds a record in memory with just the fields given. MarkerLabelText gets the player, a
// position and a flag, but takes the label choices from the shared ProgramSetup record, so each
// test sets them before the call.
class StepTextsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::LoadWordTables();
  }
  static league::PlayerRecord Player(const char* first, const char* display, const char* number, int rating = 0) {
    league::PlayerRecord p;
    p.FirstName = first;
    p.ShortName = display;
    p.UniformNumber = number;
    p.OffenseRating = static_cast<league::Byte>(rating);
    return p;
  }
};

// From 60 seconds up the tenths are dropped: 725 is 12 * 60 + 5, "12:05". Below that the seconds
// are padded to two digits and keep their tenths, and a clock at or below zero gives no text, even
// with tenths left.
TEST_F(StepTextsTest, TheStepClock) {
  struct Case {
    int clock, tenths;
    const char* text;
  } cases[] = {{725, 0, "12:05"}, {600, 0, "10:00"}, {65, 0, "1:05"}, {60, 4, "1:00"},
               {45, 3, "45.3"},   {5, 7, "05.7"},    {0, 3, ""},      {-4, 0, ""},
               {70, 0, "1:10"},   {10, 2, "10.2"},   {9, 1, "09.1"},  {69, 0, "1:09"}};
  for (const Case& c : cases) EXPECT_EQ(StepClockText(c.clock, c.tenths), c.text) << c.clock;
}

TEST_F(StepTextsTest, HorizontalLabelsFollowTheLabelChoice) {
  const league::PlayerRecord p = Player("John", "Smith", " 9", 85);
  struct Case {
    int choice;
    const char* text;
  } cases[] = {{0, "8.5"}, {1, "JS"}, {2, "9"}, {3, "RW"}, {4, "Smith"}, {9, "JS"}};
  // Choice 9 is no listed choice and gives the initials, as 1 does.
  for (const Case& c : cases) {
    league::Settings().ProgramSetup.HorizontalPlayerLabels = static_cast<league::Byte>(c.choice);
    EXPECT_EQ(MarkerLabelText(p, 3, false), c.text) << c.choice;
  }
  league::Settings().ProgramSetup.HorizontalPlayerLabels = 0;
  EXPECT_EQ(MarkerLabelText(Player("A", "B", "", 100), 1, false), "10.0");
  EXPECT_EQ(MarkerLabelText(Player("A", "B", "", 5), 1, false), "0.5");
}

TEST_F(StepTextsTest, UprightLabelsFitNamePositionAndNumberInFourteen) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.VerticalRink = 1;
  s.DisplayUniform = 1;
  struct Case {
    const char* display;
    const char* number;
    bool stickLost;
    const char* text;
  } cases[] = {
      {"Smith", "9", false, "9-Smith-LW"},
      {"Smith", "9", true, "9-NS! Smith-LW"},
      {"Abcdefghijklm", "9", false, "Abcdefghijklm"},  // 13 + 2 > 14
      {"Abcdefghijkl", "9", false, "Abcdefghijkl-LW"},
      {"Smith", "00", false, "00-Smith-LW"},
      {"Smith", "0", false, "0-Smith-LW"},
      {"Smith", "X", false, "Smith-LW"},
      {"Smith", "", false, "Smith-LW"},
  };
  // The hyphen is not counted: 12 + 2 = 14 keeps the position though the text is 15 long.
  for (const Case& c : cases)
    EXPECT_EQ(MarkerLabelText(Player("John", c.display, c.number), 1, c.stickLost), c.text) << c.display;
  s.DisplayUniform = 0;
  EXPECT_EQ(MarkerLabelText(Player("John", "Smith", "9"), 1, false), "Smith-LW");
}

}  // namespace
}  // namespace gamescreen
