/*
 * Pins the packed layout of the address book and what saving and loading do to the file and to
 * memory. The tests work on one shared table, AddressBooks(), so a value planted there before a
 * load shows afterwards whether the load replaced it.
 */
#include "league/address_book_file.h"

#include <gtest/gtest.h>

#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace league;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {
class AddressBookTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path File() const { return leagueDir / "QVADDRESSBOOK"; }
};
}  // namespace

TEST(AddressBookRecordLayout, PackedLengthAndOffsets) {
  AddressBookRecord r;
  // Slots 0 to 50 make 51 entries per array: 51 flags, then 51 names of 70 bytes put MemberEmail
  // at 51 + 3570 = 3621, and the 40-byte league name at 7294 ends the record at 7334.
  EXPECT_EQ(PackedSize<AddressBookRecord>(), 7334u);
  EXPECT_EQ(PackedSize<AddressBookTable>(), 14668u);
  const std::pair<long, long> offsets[] = {
      {FieldOffset(r, r.MemberInUse), 0},     {FieldOffset(r, r.MemberName), 51},
      {FieldOffset(r, r.MemberName[1]), 121}, {FieldOffset(r, r.MemberEmail), 3621},
      {FieldOffset(r, r.AutoReport), 7191},   {FieldOffset(r, r.LeagueStatistician), 7242},
      {FieldOffset(r, r.Reserved7293), 7293}, {FieldOffset(r, r.AddressBookLeagueName), 7294}};
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
  AddressBookTable t;
  EXPECT_EQ(FieldOffset(t, t.AddressBook[1]), 7334);
}

TEST_F(AddressBookTest, SavedBookLoadsBackUnchanged) {
  AddressBookRecord& b = AddressBooks().AddressBook[1];
  b.MemberInUse[1] = 1;
  b.MemberName[1] = "Noname";
  b.MemberEmail[1] = "coach@example.org";
  b.AutoReport[1] = 1;
  // Slot 50 is the last one, so an array cut short by one would show here.
  b.MemberInUse[50] = 1;
  b.MemberName[50] = "Second Coach";
  b.LeagueStatistician[50] = 1;
  b.AddressBookLeagueName = "Northern Ice League";
  SaveAddressBook();
  EXPECT_EQ(std::filesystem::file_size(File()), 14668u);
  auto saved = ReadFileBytes(File());
  EXPECT_EQ(saved, Pack(AddressBooks()));
  // Without this reset the comparison below would pass on values still in memory, even if the load
  // read nothing.
  ResetAddressBooks();
  EXPECT_TRUE(LoadAddressBook());
  EXPECT_EQ(Pack(AddressBooks()), saved);
  EXPECT_EQ(TrimText(AddressBooks().AddressBook[1].MemberEmail[1].str()), "coach@example.org");
}

TEST_F(AddressBookTest, MissingOrEmptyFileGivesAnEmptyBook) {
  // The missing case must come first, since that load leaves a file behind; the second pass then
  // empties it to zero bytes.
  for (bool missing : {true, false}) {
    if (!missing) WriteFileBytes(File(), {});
    AddressBooks().AddressBook[1].MemberInUse[3] = 1;
    EXPECT_TRUE(LoadAddressBook());
    const AddressBookRecord& b = AddressBooks().AddressBook[1];
    for (int k = 0; k <= 50; ++k) {
      EXPECT_EQ(b.MemberInUse[k], 0);
      EXPECT_EQ(b.MemberName[k].str(), std::string(70, ' '));
    }
    EXPECT_TRUE(std::filesystem::exists(File()));
  }
}

TEST_F(AddressBookTest, MissingLeagueFolderIsReportedAndKept) {
  testing_support::TestHost host;
  std::string gone = (root / "Seasons" / "Gone League").string();
  Program().LeagueFolder = gone;
  AddressBooks().AddressBook[1].MemberInUse[3] = 1;
  EXPECT_FALSE(LoadAddressBook());
  // Stops the test here on a wrong count, because the next line indexes the first message.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find(gone), std::string::npos);
  EXPECT_EQ(Program().LeagueFolder, gone);
  // A failed load still clears the table, so no entries of a previous league linger.
  EXPECT_EQ(AddressBooks().AddressBook[1].MemberInUse[3], 0);
  EXPECT_FALSE(std::filesystem::exists(programDir / "QVADDRESSBOOK"));
  EXPECT_FALSE(std::filesystem::exists(gone));
}
