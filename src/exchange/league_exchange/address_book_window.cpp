/*
 * Edits the active league's address book in a modal window. Activating the window loads the book
 * into shared program state, and edits then go straight into that record as a box loses focus or a
 * member is added or deleted. Only the save button writes the book to disk. The selected member is
 * held as a slot number, 0 for none, and listed_ maps each list line to its slot, so the list has
 * to be rebuilt after every change to names or slots in use.
 */
#include "exchange/league_exchange/address_book_window.h"

#include "league/address_book_file.h"
#include "league/program_state.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace exchange {

namespace {

// Returns a reference, so callers change the shared book itself and not a copy.
league::AddressBookRecord& Book() { return league::AddressBooks().AddressBook[1]; }

}  // namespace

QVADDRESSBOOK::QVADDRESSBOOK() : Form("QVADDRESSBOOK") {
  SetCaption("League Address Book");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 9300, 7200);
  Label1.Move(120, 120, 8640, 300);
  Label3.SetCaption("League Name");
  Label3.Move(120, 540, 1500, 285);
  LeagueNameText.Move(1680, 500, 4200, 315);
  Frame1.SetCaption("League Members");
  Frame1.Move(120, 960, 8640, 4440);
  MemberList.Move(120, 300, 3600, 3480);
  MemberList.Click = [this] {
    // List rows count from 0 and listed_ from 1, so row 2 looks up listed_[3]. An index outside
    // the 50 lines selects nobody.
    const int line = MemberList.ListIndex() + 1;
    current_ = line >= 1 && line <= 50 ? listed_[line] : 0;
    DisplayMember();
  };
  AddCommand.SetCaption("&Add Member");
  AddCommand.Move(120, 3900, 1740, 420);
  AddCommand.Click = [this] { AddCommand_Click(); };
  DeleteCommand.SetCaption("&Delete Member");
  DeleteCommand.Move(1980, 3900, 1740, 420);
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  Label2.SetCaption("Name");
  Label2.Move(3960, 300, 1000, 285);
  MemberText.Move(3960, 600, 4500, 315);
  MemberText.SetMaxLength(70);
  MemberText.LostFocus = [this] {
    // Without a selected member the typed text is dropped, since slot 0 stands for no member.
    if (current_ > 0) Book().MemberName[current_] = league::Trim(MemberText.Text());
    BuildMemberList();
  };
  Label10.SetCaption("Email");
  Label10.Move(3960, 1080, 1000, 285);
  EmailText.Move(3960, 1380, 4500, 315);
  EmailText.SetMaxLength(70);
  EmailText.LostFocus = [this] {
    if (current_ > 0) Book().MemberEmail[current_] = league::Trim(EmailText.Text());
    BuildMemberList();
  };
  Frame2.SetCaption("Status");
  Frame2.Move(3960, 1920, 4500, 1200);
  AutoReportCheck.SetCaption("Send Automatic Game Reports");
  AutoReportCheck.Move(120, 300, 4200, 330);
  AutoReportCheck.LostFocus = [this] {
    const int v = AutoReportCheck.Value();
    // Only 0 and 1 are stored; another check box value leaves the flag as it was.
    if (current_ > 0 && (v == 0 || v == 1)) Book().AutoReport[current_] = static_cast<league::Byte>(v);
  };
  LeagueStatisticianCheck.SetCaption("League Statistician");
  LeagueStatisticianCheck.Move(120, 720, 4200, 330);
  LeagueStatisticianCheck.LostFocus = [this] {
    const int v = LeagueStatisticianCheck.Value();
    if (current_ > 0 && (v == 0 || v == 1)) Book().LeagueStatistician[current_] = static_cast<league::Byte>(v);
  };
  Command2.SetCaption("&Save Changes");
  Command2.SetDefault(true);
  Command2.Move(4800, 5580, 1900, 480);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(6860, 5580, 1900, 480);
  // Hides without saving: edits already made in the shared book are not written to disk here.
  Command1.Click = [this] { Hide(); };
}

void QVADDRESSBOOK::Form_Activate() {
  Label1.SetBackColor(ui::MainWindowLooks().LabelBackColor);
  // Drops a selection left from an earlier showing, which might point at a slot the freshly loaded
  // book uses differently.
  current_ = 0;
  Label1.SetCaption("League Folder:" + league::Program().LeagueFolder);
  // A book that cannot be read is said so by the loader; the window then
  // shows it empty and the league folder stays as it is.
  league::LoadAddressBook();
  BuildMemberList();
  DisplayMember();
}

void QVADDRESSBOOK::BuildMemberList() {
  // Lines past the last member must map to 0, so the old mapping is cleared before it is refilled.
  listed_ = {};
  // The book's league name as stored: a name typed but not saved gives way.
  LeagueNameText.SetText(league::RTrim(Book().AddressBookLeagueName.str()));
  MemberList.Clear();
  int line = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    if (Book().MemberInUse[slot] != 1) continue;
    MemberList.AddItem(league::RTrim(Book().MemberName[slot].str()));
    listed_[++line] = slot;
  }
}

void QVADDRESSBOOK::DisplayMember() {
  // Emptied first, so that with no selection no earlier member's name and address stay on show.
  MemberText.SetText("");
  EmailText.SetText("");
  if (current_ < 1) return;
  league::AddressBookRecord& b = Book();
  MemberText.SetText(league::Trim(b.MemberName[current_].str()));
  EmailText.SetText(league::Trim(b.MemberEmail[current_].str()));
  // A stored flag above 1 is reset in the book itself, so the next save writes the 0 as well.
  if (b.LeagueStatistician[current_] > 1) b.LeagueStatistician[current_] = 0;
  LeagueStatisticianCheck.SetValue(b.LeagueStatistician[current_] == 1 ? ui::vbChecked : ui::vbUnchecked);
  AutoReportCheck.SetValue(b.AutoReport[current_] == 1 ? ui::vbChecked : ui::vbUnchecked);
}

void QVADDRESSBOOK::AddCommand_Click() {
  int slot = 0;
  // Counting down and overwriting leaves the lowest free slot: with 7 and 3 free, slot becomes 7
  // and then 3. It stays 0 when the book is full.
  for (int k = 50; k >= 1; --k)
    if (Book().MemberInUse[k] == 0) slot = k;
  if (slot == 0) {
    ui::MsgBox("The league address book is full!", ui::vbOKOnly);
    return;
  }
  league::AddressBookRecord& b = Book();
  // Selecting the new slot makes DisplayMember show it and lets the name box store what is typed
  // next into it.
  current_ = slot;
  b.MemberInUse[slot] = 1;
  b.MemberName[slot] = "Noname";
  b.MemberEmail[slot] = "";
  b.AutoReport[slot] = 0;
  DisplayMember();
  BuildMemberList();
  // The name box takes the focus with "Noname" selected, so the name typed
  // next replaces it instead of being appended to it.
  if (MemberText.VisibleOnScreen() && MemberText.EnabledOnScreen()) MemberText.SetFocus();
}

void QVADDRESSBOOK::DeleteCommand_Click() {
  if (current_ < 1) {
    ui::MsgBox("You must highlight a member to delete!", ui::vbOKOnly);
    return;
  }
  league::AddressBookRecord& b = Book();
  // The slot is emptied in place and the others are not moved up, so the remaining members keep
  // their slot numbers. AddCommand_Click can hand this slot out again.
  b.MemberInUse[current_] = 0;
  b.MemberName[current_] = "";
  b.MemberEmail[current_] = "";
  b.AutoReport[current_] = 0;
  b.LeagueStatistician[current_] = 0;
  BuildMemberList();
  DisplayMember();
}

void QVADDRESSBOOK::Command2_Click() {
  // The league name reaches the book only here, cut to 40 characters; leaving its box stores
  // nothing.
  Book().AddressBookLeagueName = league::RTrim(LeagueNameText.Text()).substr(0, 40);
  try {
    league::SaveAddressBook();
  } catch (const std::exception& e) {
    ui::MsgBox(std::string("The address book could not be saved: ") + e.what(), ui::vbOKOnly | ui::vbCritical,
               "League Address Book");
    // The window stays open after a failed save, so the edits can be saved again.
    return;
  }
  Hide();
}

namespace {

// A function-local static is built on the first call, so no window slot exists before the address
// book is first asked for.
ui::FormSlot<QVADDRESSBOOK>& Slot() {
  static ui::FormSlot<QVADDRESSBOOK> slot;
  return slot;
}

}  // namespace

void ShowAddressBook() { Slot()().Show(ui::vbModal); }

}  // namespace exchange
