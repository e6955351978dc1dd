// The league's e-mail address book: up to 50 members in "QVADDRESSBOOK" of
// the league folder.
#pragma once

#include "league/record.h"

namespace league {

// Member slots 1..50; entry 0 of each table is not used.
struct AddressBookRecord {
  Arr<Byte, 0, 50> MemberInUse;            // 1 = the slot holds a member
  Arr<FixedString<70>, 0, 50> MemberName;  // a new member starts as "Noname"
  Arr<FixedString<70>, 0, 50> MemberEmail;
  Arr<Byte, 0, 50> AutoReport;          // 1 = receives automatic game reports
  Arr<Byte, 0, 50> LeagueStatistician;  // 1 = the league statistician
  Byte Reserved7293 = 0;
  FixedString<40> AddressBookLeagueName;

  template <class V>
  void Fields(V& v) {
    v(MemberInUse);
    v(MemberName);
    v(MemberEmail);
    v(AutoReport);
    v(LeagueStatistician);
    v(Reserved7293);
    v(AddressBookLeagueName);
  }
};

constexpr std::size_t kAddressBookRecordLength = 30000;
inline constexpr const char* kAddressBookFileName = "QVADDRESSBOOK";

// Record 1 of the file holds element 0 (never used, kept) and element 1,
// the league's book.
struct AddressBookTable {
  Arr<AddressBookRecord, 0, 1> AddressBook;

  template <class V>
  void Fields(V& v) {
    v(AddressBook);
  }
};

AddressBookTable& AddressBooks();
void ResetAddressBooks();

// Reads the league's address book; a missing or empty file gives an empty
// book. When the file cannot be read (the league folder is gone) it says so
// in a message, leaves the book empty and LeagueFolder as it is, and returns
// false.
bool LoadAddressBook();
// Replaces the whole file at once with the book.
void SaveAddressBook();

}  // namespace league
