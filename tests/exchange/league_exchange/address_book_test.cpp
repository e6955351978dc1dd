// The league address book window: members keep their slots, a freed slot
// is the next one taken, a full book is refused, and only Save writes.
#include <gtest/gtest.h>

#include "exchange/league_exchange/address_book_window.h"
#include "league/address_book_file.h"
#include "league/program_state.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "ui/window_looks.h"

namespace {

class AddressBookTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  league::AddressBookRecord& Book() { return league::AddressBooks().AddressBook[1]; }
  void Fill(int members) {
    league::ResetAddressBooks();
    for (int k = 1; k <= members; ++k) {
      Book().MemberInUse[k] = 1;
      Book().MemberName[k] = "Member " + std::to_string(k);
    }
    league::SaveAddressBook();
  }
};

TEST_F(AddressBookTest, AFreedSlotIsReusedAndAFullBookRefused) {
  Fill(5);
  exchange::QVADDRESSBOOK w;
  w.Show();
  ASSERT_EQ(w.MemberList.ListCount(), 5);
  w.MemberList.SetListIndex(2);
  w.MemberList.Click();
  EXPECT_EQ(w.CurrentMember(), 3);
  EXPECT_EQ(w.MemberText.Text(), "Member 3");
  w.DeleteCommand_Click();
  EXPECT_EQ(w.MemberList.ListCount(), 4);
  EXPECT_EQ(w.MemberText.Text(), "");
  w.AddCommand_Click();
  EXPECT_EQ(w.CurrentMember(), 3);
  ASSERT_EQ(w.MemberList.ListCount(), 5);
  EXPECT_EQ(w.MemberList.List(2), "Noname");
  EXPECT_EQ(w.AutoReportCheck.Value(), ui::vbUnchecked);
  w.EmailText.SetText("  new@example.org ");
  w.EmailText.LostFocus();
  w.AutoReportCheck.SetValue(ui::vbChecked);
  w.AutoReportCheck.LostFocus();
  w.LeagueNameText.SetText(std::string(45, 'L'));
  w.Command2_Click();
  EXPECT_FALSE(w.Visible());

  league::ResetAddressBooks();
  ASSERT_TRUE(league::LoadAddressBook());
  EXPECT_EQ(league::RTrim(Book().MemberEmail[3].str()), "new@example.org");
  EXPECT_EQ(Book().AutoReport[3], 1);
  EXPECT_EQ(league::RTrim(Book().AddressBookLeagueName.str()), std::string(40, 'L'));

  // Cancel writes nothing: the next showing has the book as saved.
  w.Show();
  w.DeleteCommand_Click();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "You must highlight a member to delete!");
  w.MemberList.SetListIndex(0);
  w.MemberList.Click();
  w.DeleteCommand_Click();
  w.Command1.Click();
  w.Show();
  EXPECT_EQ(w.MemberList.ListCount(), 5);
}

TEST_F(AddressBookTest, FiftyMembersFillTheBook) {
  Fill(50);
  exchange::QVADDRESSBOOK w;
  w.Show();
  w.AddCommand_Click();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "The league address book is full!");
  EXPECT_EQ(w.CurrentMember(), 0);
  EXPECT_EQ(w.MemberList.ListCount(), 50);
}

TEST_F(AddressBookTest, FortyNineMembersLeaveSlotFiftyForTheNext) {
  Fill(49);
  exchange::QVADDRESSBOOK w;
  w.Show();
  host.messages.clear();
  w.AddCommand_Click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(w.CurrentMember(), 50);
  EXPECT_EQ(w.MemberList.ListCount(), 50);
  EXPECT_EQ(w.MemberList.List(49), "Noname");
}

// The folder label reads "League Folder:" and the folder, on the main
// window's label colour; every rebuild of the list shows the book's league
// name as stored, so a name typed and not saved gives way to it.
TEST_F(AddressBookTest, TheListRebuildShowsTheStoredLeagueName) {
  Fill(2);
  Book().AddressBookLeagueName = "  Metro League";
  league::SaveAddressBook();
  ui::MainWindowLooks().LabelBackColor = 0x00336699;
  exchange::QVADDRESSBOOK w;
  w.Show();
  EXPECT_EQ(w.Label1.Caption(), "League Folder:" + league::Program().LeagueFolder);
  EXPECT_EQ(w.Label1.BackColor(), 0x00336699);
  EXPECT_EQ(w.LeagueNameText.Text(), "  Metro League");
  w.LeagueNameText.SetText("Typed League");
  w.MemberList.SetListIndex(1);
  w.MemberList.Click();
  w.MemberText.SetText("Renamed");
  w.MemberText.LostFocus();
  EXPECT_EQ(w.MemberList.List(1), "Renamed");
  EXPECT_EQ(w.LeagueNameText.Text(), "  Metro League");
  w.LeagueNameText.SetText("Typed League");
  w.AddCommand_Click();
  EXPECT_EQ(w.LeagueNameText.Text(), "  Metro League");
  w.Command1.Click();
}

// Values as the window shows and keeps them: a statistician value of 2 or
// more shows unticked and becomes 0 at once, an automatic-report value of 2
// or more shows unticked and stays; names and addresses lose their blanks at
// both ends, the league name only its trailing ones.
TEST_F(AddressBookTest, StoredValuesAsShownAndKept) {
  Fill(3);
  Book().LeagueStatistician[1] = 2;
  Book().AutoReport[1] = 2;
  Book().LeagueStatistician[2] = 1;
  Book().AutoReport[2] = 1;
  league::SaveAddressBook();
  exchange::QVADDRESSBOOK w;
  w.Show();
  struct Row {
    int line, statistician, autoReport, statisticianShown, autoReportShown;
  };
  for (const Row& r : {Row{0, 0, 2, ui::vbUnchecked, ui::vbUnchecked}, Row{1, 1, 1, ui::vbChecked, ui::vbChecked}}) {
    SCOPED_TRACE(r.line);
    w.MemberList.SetListIndex(r.line);
    w.MemberList.Click();
    EXPECT_EQ(w.LeagueStatisticianCheck.Value(), r.statisticianShown);
    EXPECT_EQ(w.AutoReportCheck.Value(), r.autoReportShown);
    EXPECT_EQ(Book().LeagueStatistician[r.line + 1], r.statistician);
    EXPECT_EQ(Book().AutoReport[r.line + 1], r.autoReport);
  }
  w.MemberList.SetListIndex(2);
  w.MemberList.Click();
  w.MemberText.SetText("  Third Member  ");
  w.MemberText.LostFocus();
  w.EmailText.SetText("  third@example.org  ");
  w.EmailText.LostFocus();
  EXPECT_EQ(w.MemberList.List(2), "Third Member");
  w.LeagueNameText.SetText("  Metro League  ");
  w.Command2_Click();
  league::ResetAddressBooks();
  ASSERT_TRUE(league::LoadAddressBook());
  EXPECT_EQ(Book().LeagueStatistician[1], 0);
  EXPECT_EQ(Book().AutoReport[1], 2);
  EXPECT_EQ(league::RTrim(Book().MemberName[3].str()), "Third Member");
  EXPECT_EQ(league::RTrim(Book().MemberEmail[3].str()), "third@example.org");
  EXPECT_EQ(league::RTrim(Book().AddressBookLeagueName.str()), "  Metro League");
}

// With no member current the edits change nothing; after a deletion the
// freed slot stays current: a name typed there is kept but not listed, a
// second deletion clears it without a message, and the next addition takes
// the slot as "Noname" with the statistician flag it holds.
TEST_F(AddressBookTest, NoMemberAndAFreedSlot) {
  Fill(2);
  const league::AddressBookRecord before = Book();
  exchange::QVADDRESSBOOK w;
  w.Show();
  w.MemberText.SetText("Nobody");
  w.MemberText.LostFocus();
  w.EmailText.SetText("nobody@example.org");
  w.EmailText.LostFocus();
  w.AutoReportCheck.SetValue(ui::vbChecked);
  w.AutoReportCheck.LostFocus();
  w.LeagueStatisticianCheck.SetValue(ui::vbChecked);
  w.LeagueStatisticianCheck.LostFocus();
  EXPECT_TRUE(league::Pack(Book()) == league::Pack(before));

  w.MemberList.SetListIndex(1);
  w.MemberList.Click();
  w.LeagueStatisticianCheck.SetValue(ui::vbChecked);
  w.LeagueStatisticianCheck.LostFocus();
  EXPECT_EQ(Book().LeagueStatistician[2], 1);
  w.DeleteCommand_Click();
  EXPECT_EQ(w.CurrentMember(), 2);
  EXPECT_EQ(Book().LeagueStatistician[2], 0);
  w.MemberText.SetText("Ghost");
  w.MemberText.LostFocus();
  EXPECT_EQ(league::RTrim(Book().MemberName[2].str()), "Ghost");
  EXPECT_EQ(w.MemberList.ListCount(), 1);
  host.messages.clear();
  w.DeleteCommand_Click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(league::RTrim(Book().MemberName[2].str()), "");
  w.MemberText.SetText("Ghost");
  w.MemberText.LostFocus();
  Book().LeagueStatistician[2] = 1;
  w.AddCommand_Click();
  EXPECT_EQ(w.CurrentMember(), 2);
  EXPECT_EQ(w.MemberList.List(1), "Noname");
  EXPECT_EQ(w.EmailText.Text(), "");
  EXPECT_EQ(w.AutoReportCheck.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.LeagueStatisticianCheck.Value(), ui::vbChecked);
}

}  // namespace
