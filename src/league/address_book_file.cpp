#include "league/address_book_file.h"

#include "league/program_state.h"
#include "league/record_file.h"
#include "ui/host.h"

namespace league {

AddressBookTable& AddressBooks() {
  static AddressBookTable s;
  return s;
}

void ResetAddressBooks() { AddressBooks() = AddressBookTable{}; }

bool LoadAddressBook() {
  AddressBookTable& t = AddressBooks();
  t = AddressBookTable{};  // zero bytes, blank names
  try {
    RecordFile file(LeagueFile(kAddressBookFileName), kAddressBookRecordLength);
    // An empty file is an empty book with blank names.
    if (file.Length() > 0) file.Get(1, t);
  } catch (const FileError& e) {
    // The league folder stays what it is: league files must not start going
    // to another folder unnoticed.
    t = AddressBookTable{};
    ui::MsgBox("The league address book could not be read from the league folder\n" + Program().LeagueFolder + "\n(" +
                   e.what() + ").",
               ui::vbOKOnly + ui::vbExclamation, "League Address Book");
    return false;
  }
  return true;
}

void SaveAddressBook() {
  FileRewrite rewrite(LeagueFile(kAddressBookFileName), kAddressBookRecordLength);
  rewrite.File().Put(1, AddressBooks());
  rewrite.Commit();
}

}  // namespace league
