/*
 * Drives the injury, base year and photo dialogs through scripted modal showings and checks what
 * each one writes into a player record. Each test hands a record to the dialog with UsePlayer,
 * then calls Run, which registers a script under the window's name and shows the window modally.
 * The script sets controls and clicks inside that showing, and the record is compared once Show
 * has returned. Messages the dialogs raise collect in the shared host, so a test that runs several
 * showings clears them in between.
 */
#include "players/windows/card/player_dialogs.h"

#include <gtest/gtest.h>

#include "league/program_state.h"
#include "platform/shell_open.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "ui/dispatch.h"

using namespace players;
using league::PlayerRecord;

namespace {

class PlayerDialogsTest : public testing_support::ProgramTest {
 protected:
  // W must be the window's real type, because the script receives the form through an unchecked
  // static_cast.
  template <class W>
  void Run(W& window, const std::function<void(W&)>& script) {
    // Must be registered before Show. The lambda holds script by reference, so the entry is good
    // only for this call; the next Run of a window with the same name replaces it.
    host.modalScripts[window.Name()] = [&](ui::Form& f) { script(static_cast<W&>(f)); };
    window.Show(ui::vbModal);
  }
  testing_support::TestHost host;
};

// Months are stored as positions in the season-ordered list, not as calendar numbers: 1 is
// September, so 3 is November and 6 is February. The pair 2.5 and 3.5 tells rounding to even (2
// and 4) from truncation (2 and 3) and from rounding halves up (3 and 4).
TEST_F(PlayerDialogsTest, InjuryResetStoresTheChosenDateAndABoundedSuspension) {
  struct Case {
    int month, day;
    const char* suspension;
    int wantMonth, wantDay, wantSuspension;
  } cases[] = {
      {0, 4, "3", 0, 0, 3},      // "Delete Injury" clears the date, keeps the suspension box
      {3, 30, "2.5", 3, 30, 2},  // November 30; halves to even
      {3, 31, "1", 3, 31, 1},    // November 31 is stored as chosen
      {6, 29, "3.5", 6, 29, 4},  // February 29
      {5, 0, "", 5, 0, 0},       // no day chosen; an empty box is 0
      {1, 1, "100", 1, 1, 7},    // out of range: the suspension stays
      {1, 1, "-1", 1, 1, 7},
      {1, 1, "99", 1, 1, 99},
  };
  // One dialog serves all cases, so UsePlayer and the next showing have to replace whatever the
  // previous case left in the controls.
  QvInjuryReset dialog;
  for (const Case& c : cases) {
    PlayerRecord p;
    p.FirstName = "Ilsa";
    p.LastName = "Varn";
    p.InjuryReturnMonth = 6;
    p.InjuryReturnDay = 9;
    // No case types 7, so finding 7 afterwards shows that the suspension was left untouched.
    p.SuspensionGames = 7;
    dialog.UsePlayer(&p);
    host.messages.clear();
    Run<QvInjuryReset>(dialog, [&](QvInjuryReset& w) {
      EXPECT_EQ(w.Caption(), "Reset Injury For Ilsa Varn");
      EXPECT_EQ(w.ReturnMonthList.ListIndex(), 6);
      // Day rows count from zero: day 9 sits at row 8.
      EXPECT_EQ(w.ReturnDayList.ListIndex(), 8);
      w.ReturnMonthList.UserSelect(c.month);
      // The same shift in reverse: day 30 selects row 29, while 0 in the table means no row at
      // all, which is index -1.
      if (c.day >= 1)
        w.ReturnDayList.UserSelect(c.day - 1);
      else
        w.ReturnDayList.SetListIndex(-1);
      w.SuspensionText.SetText(c.suspension);
      ui::Dispatch([&] { w.SaveCommand.UserClick(); });
      // Even a suspension out of range, such as 100, is passed over without a message, and the
      // date is still stored.
      EXPECT_TRUE(host.messages.empty());
    });
    EXPECT_EQ(p.InjuryReturnMonth, c.wantMonth) << c.month << "/" << c.day;
    EXPECT_EQ(p.InjuryReturnDay, c.wantDay) << c.month << "/" << c.day;
    EXPECT_EQ(p.SuspensionGames, c.wantSuspension) << c.suspension;
  }
}

// The lists in season order; each showing presets them from its own player;
// Cancel stores nothing.
TEST_F(PlayerDialogsTest, InjuryResetShowsEachPlayersOwnDate) {
  QvInjuryReset dialog;
  PlayerRecord injured, healthy;
  injured.InjuryReturnMonth = 3;
  injured.InjuryReturnDay = 31;
  injured.SuspensionGames = 2;
  healthy.SuspensionGames = 0;
  dialog.UsePlayer(&injured);
  Run<QvInjuryReset>(dialog, [&](QvInjuryReset& w) {
    ASSERT_EQ(w.ReturnMonthList.ListCount(), 13);
    EXPECT_EQ(w.ReturnMonthList.List(0), "Delete Injury");
    EXPECT_EQ(w.ReturnMonthList.List(1), "September");
    EXPECT_EQ(w.ReturnMonthList.List(3), "November");
    EXPECT_EQ(w.ReturnMonthList.List(12), "August");
    ASSERT_EQ(w.ReturnDayList.ListCount(), 31);
    EXPECT_EQ(w.ReturnDayList.List(30), "31");
    EXPECT_EQ(w.ReturnMonthList.ListIndex(), 3);
    EXPECT_EQ(w.ReturnDayList.ListIndex(), 30);
    EXPECT_EQ(w.SuspensionText.Text(), "2");
    // Both edits differ from the stored 3 and 2, so a Cancel that saved anything would show up
    // below.
    w.ReturnMonthList.UserSelect(0);
    w.SuspensionText.SetText("5");
    ui::Dispatch([&] { w.CancelCommand.UserClick(); });
  });
  EXPECT_EQ(injured.InjuryReturnMonth, 3);
  EXPECT_EQ(injured.InjuryReturnDay, 31);
  EXPECT_EQ(injured.SuspensionGames, 2);
  dialog.UsePlayer(&healthy);
  Run<QvInjuryReset>(dialog, [&](QvInjuryReset& w) {
    // A record without an injury has month 0, which presets the "Delete Injury" row, and day 0,
    // which leaves the day list unselected. Saving that state unchanged must give 0 and 0 again.
    EXPECT_EQ(w.ReturnMonthList.ListIndex(), 0);
    EXPECT_EQ(w.ReturnDayList.ListIndex(), -1);
    EXPECT_EQ(w.SuspensionText.Text(), "0");
    ui::Dispatch([&] { w.SaveCommand.UserClick(); });
  });
  EXPECT_EQ(healthy.InjuryReturnMonth, 0);
  EXPECT_EQ(healthy.InjuryReturnDay, 0);
}

TEST_F(PlayerDialogsTest, BaseYearIsTakenOnlyByADoubleClick) {
  QVPlayerBaseYear dialog;
  PlayerRecord p;
  p.SeasonYear = 2019;
  dialog.UsePlayer(&p);
  Run<QVPlayerBaseYear>(dialog, [](QVPlayerBaseYear& w) {
    EXPECT_EQ(w.YearList.ListCount(), 131);
    w.YearList.UserSelect(0);
    // Command1 leaves the record alone even with a row selected; 2019 must survive.
    ui::Dispatch([&] { w.Command1.UserClick(); });
  });
  EXPECT_EQ(p.SeasonYear, 2019);
  // First and last of the 131 rows: the year is 1920 plus the row, so they give 1920 and 2050.
  for (int index : {0, 130}) {
    Run<QVPlayerBaseYear>(dialog, [&](QVPlayerBaseYear& w) {
      w.YearList.UserSelect(index);
      ui::Dispatch([&] { w.YearList.UserDblClick(); });
    });
    EXPECT_EQ(p.SeasonYear, 1920 + index);
  }
}

TEST_F(PlayerDialogsTest, PhotoAssignmentRefusesABlankChoiceAndDeletesToTheBlankPhoto) {
  QvPlayerPhotoAssignment dialog;
  PlayerRecord p;
  p.FirstName = "Ilsa";
  p.LastName = "Varn";
  p.PhotoFile = "ilsa.jpg";
  dialog.UsePlayer(&p, "");
  Run<QvPlayerPhotoAssignment>(dialog, [&](QvPlayerPhotoAssignment& w) {
    EXPECT_EQ(w.AssignCommand.Caption(), "Assign Above Photo To Ilsa Varn");
    // No file has been picked yet, so there is no preview to assign. The refusal keeps the window
    // open, which lets the same showing go on to Delete.
    ui::Dispatch([&] { w.AssignCommand.UserClick(); });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Can't assign a blank image!");
    EXPECT_TRUE(w.Visible());
    ui::Dispatch([&] { w.DeleteCommand.UserClick(); });
  });
  EXPECT_EQ(league::Trim(p.PhotoFile.str()), "Blank.jpg");
  // The query begins with a space, hence the %20 ahead of the first name.
  EXPECT_EQ(PhotoSearchAddress(p), "https://www.bing.com/search?q=%20Ilsa%20Varn%20hockey%20Images");
}

// A file is previewed, and so can be assigned, from 101 bytes on; a name
// the record's 25 characters cannot hold is refused, one of 25 is stored.
TEST_F(PlayerDialogsTest, PhotoAssignmentNeedsAPreviewedFileAndANameThatFits) {
  const std::filesystem::path folder = root / "photos";
  std::filesystem::create_directories(folder);
  // Set before any dialog is created, so that its file list can show the files written below.
  league::Program().PhotoFolder = folder.string() + "/";
  // With the four characters of ".jpg" the lengths are 21 + 4 = 25 and 22 + 4 = 26, one on each
  // side of the limit.
  const std::string name25 = std::string(21, 'a') + ".jpg", name26 = std::string(22, 'b') + ".jpg";
  struct Case {
    std::string file;
    std::size_t bytes;
    bool assigned;
  };
  const Case cases[] = {
      {"c100.jpg", 100, false}, {"c101.jpg", 101, true}, {name25, 200, true}, {name26, 200, false}};
  for (const Case& c : cases) testing_support::WriteFileBytes(folder / c.file, testing_support::PictureByteVector(c.bytes));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    QvPlayerPhotoAssignment dialog;
    PlayerRecord p;
    p.FirstName = "Ilsa";
    p.LastName = "Varn";
    p.PhotoFile = "old.jpg";
    dialog.UsePlayer(&p, "");
    host.messages.clear();
    Run<QvPlayerPhotoAssignment>(dialog, [&](QvPlayerPhotoAssignment& w) {
      int row = -1;
      // All four files share the folder, so the row is looked up by name rather than assumed from
      // the order of the table.
      for (int i = 0; i < w.File1.ListCount(); ++i)
        if (w.File1.List(i) == c.file) row = i;
      // A failed ASSERT here returns from the script only; the checks after Run still execute.
      ASSERT_GE(row, 0);
      ui::Dispatch([&] { w.File1.UserSelect(row); });
      EXPECT_EQ(w.TempImage.Picture().empty(), c.bytes <= 100);
      ui::Dispatch([&] { w.AssignCommand.UserClick(); });
      // A refused assignment can leave the window open, so it is closed through Exit, which must
      // keep "old.jpg".
      if (w.Visible()) ui::Dispatch([&] { w.ExitCommand.UserClick(); });
    });
    EXPECT_EQ(league::Trim(p.PhotoFile.str()), c.assigned ? c.file : "old.jpg");
    if (c.bytes <= 100) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, "Can't assign a blank image!");
    }
  }
}

TEST_F(PlayerDialogsTest, PhotoSearchOpensWhileTheCardsPointerWaits) {
  // Stands in for the real opener and notes the card's pointer at the moment of the call, since
  // the hourglass is gone again by the time the dialog closes. card must be set before Open runs.
  struct Recorder : platform::AddressOpener {
    const ui::Form* card = nullptr;
    std::vector<std::string> opened;
    std::vector<int> pointers;
    void Open(const std::string& a) override {
      opened.push_back(a);
      pointers.push_back(card->MousePointer());
    }
  } recorder;
  ui::Form card("QVPLAYERCARD");
  recorder.card = &card;
  platform::SetAddressOpener(&recorder);
  QvPlayerPhotoAssignment dialog;
  PlayerRecord p;
  p.FirstName = "Ilsa";
  p.LastName = "Varn";
  dialog.UsePlayer(&p, "", &card);
  Run<QvPlayerPhotoAssignment>(dialog, [&](QvPlayerPhotoAssignment& w) {
    ui::Dispatch([&] { w.InternetCommand.UserClick(); });
    ui::Dispatch([&] { w.ExitCommand.UserClick(); });
  });
  // Takes the local recorder out of the global slot before the ASSERT below, which could otherwise
  // leave the test with a dangling pointer installed.
  platform::SetAddressOpener(nullptr);
  ASSERT_EQ(recorder.opened.size(), 1u);
  EXPECT_EQ(recorder.opened[0], "https://www.bing.com/search?q=%20Ilsa%20Varn%20hockey%20Images");
  EXPECT_EQ(recorder.pointers[0], ui::vbHourglass);
  EXPECT_EQ(card.MousePointer(), ui::vbDefault);
}

}  // namespace
