/*
 * Checks how the shared table behind SavedIceDisplays() is laid out, loaded, sorted and saved to
 * the QvDisplay file. Tests fill that table in memory with Append, and SortIceDisplays then puts
 * it in order, drops entries and writes the file; LoadIceDisplays goes the other way and sets the
 * count from the file's length. The expected counts hold only when the table starts empty in each
 * test.
 */
#include "league/ice_display_file.h"

#include <gtest/gtest.h>

#include "league/program_state.h"
#include "league/record_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

class IceDisplayTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path File() const { return programDir / "QvDisplay"; }
  // The mark goes into AttackX[1], so a test can tell which record landed where after sorting,
  // even when zone and carrier are equal.
  static IceDisplayRecord Display(const char* zone, int carrier, Byte inUse = 1, double mark = 0) {
    IceDisplayRecord d;
    d.DisplayInUse = inUse;
    d.DisplayZone = zone;
    d.DisplayManpower = "5-5";
    d.DisplayPuckCarrier = static_cast<Byte>(carrier);
    d.AttackX[1] = mark;
    return d;
  }
  // Entries are numbered from 1, so the count is raised before it is used as the index. Nothing
  // reaches the disk until SortIceDisplays runs.
  void Append(const IceDisplayRecord& d) {
    auto& t = SavedIceDisplays();
    t.IceDisplays[++t.IceDisplaysCount] = d;
  }
};

}  // namespace

TEST(IceDisplayRecordLayout, PackedLengthAndOffsets) {
  IceDisplayRecord r;
  EXPECT_EQ(PackedSize<IceDisplayRecord>(), 227u);
  // Each offset is the sum of the packed widths before it: AttackX at 28 holds six 8-byte doubles,
  // so AttackY starts at 28 + 48 = 76. A changed width shifts all later fields and makes saved
  // files unreadable.
  const std::pair<long, long> offsets[] = {{FieldOffset(r, r.DisplayInUse), 0},
                                           {FieldOffset(r, r.DisplayZone), 1},
                                           {FieldOffset(r, r.DisplayManpower), 21},
                                           {FieldOffset(r, r.DisplayPuckCarrier), 24},
                                           {FieldOffset(r, r.DisplayUsage), 25},
                                           {FieldOffset(r, r.DisplayShotQuality), 26},
                                           {FieldOffset(r, r.DisplayForecheckers), 27},
                                           {FieldOffset(r, r.AttackX), 28},
                                           {FieldOffset(r, r.AttackY), 76},
                                           {FieldOffset(r, r.DisplayFlags), 124},
                                           {FieldOffset(r, r.DefendX), 130},
                                           {FieldOffset(r, r.DefendY), 178},
                                           {FieldOffset(r, r.LastSaved), 226}};
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
}

TEST_F(IceDisplayTest, MissingFileIsCreatedEmptyAndLoadsNoDisplay) {
  LoadIceDisplays();
  EXPECT_EQ(SavedIceDisplays().IceDisplaysCount, 0);
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ(std::filesystem::file_size(File()), 0u);
}

TEST_F(IceDisplayTest, CountAbsorbsTheShortLastImage) {
  // The count is Int(length / 300 + 0.9): a tail of 30 bytes is a record.
  const std::pair<std::size_t, int> cases[] = {{227, 1}, {300 * 3 - 73, 3}, {29, 0}, {30, 1}, {31, 1},
                                               {300, 1}, {329, 1}, {330, 2}, {600, 2}};
  // Worked through: 29 / 300 + 0.9 is 0.997 and gives 0, while 30 gives exactly 1.0. Three records
  // end at 827 bytes because the last is not padded, and 2.757 + 0.9 still cuts to 3.
  for (auto [length, count] : cases) {
    WriteFileBytes(File(), std::vector<Byte>(length, 0));
    LoadIceDisplays();
    EXPECT_EQ(SavedIceDisplays().IceDisplaysCount, count) << length;
  }
}

TEST_F(IceDisplayTest, SortWritesZonesInOrderAndKeepsTheOtherZones) {
  Append(Display("DEFENSE", 1, 1, 1));
  Append(Display("NEUTRAL", 2, 1, 2));
  Append(Display("DEFENSE", 1, 0, 3));  // deleted
  Append(Display("SHOOTER", 1, 1, 4));  // another zone: kept after the three
  Append(Display("OFFENSE", 6, 1, 5));  // choice outside 1..5
  Append(Display("NEUTRAL", 1, 1, 6));
  Append(Display("OFFENSE", 1, 1, 7));   // the display just added
  Append(Display("OFFENSE ", 3, 1, 8));  // trailing blanks do not count
  Append(Display("SHOOTER", 2, 0, 9));   // deleted, whatever its zone
  Append(Display("CORNER", 3, 1, 10));  // another zone
  SortIceDisplays();

  const auto& t = SavedIceDisplays();
  // The deleted displays and the odd carrier's go; the other zones stay.
  ASSERT_EQ(t.IceDisplaysCount, 7);
  // OFFENSE comes first, then NEUTRAL, then DEFENSE, each by carrier, so 7 (carrier 1) precedes 8
  // (carrier 3). SHOOTER and CORNER follow in the order they were added.
  const double order[] = {7, 8, 6, 2, 1, 4, 10};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(t.IceDisplays[i].AttackX[1], order[i - 1]) << i;
  // Entries past the count no longer hold the dropped displays.
  for (int i = 8; i <= 10; ++i) EXPECT_EQ(t.IceDisplays[i].DisplayInUse, 0) << i;
  // Records start every 300 bytes but the last is written at its packed 227, so seven take 2027
  // bytes.
  EXPECT_EQ(std::filesystem::file_size(File()), 6u * 300 + 227);
  EXPECT_FALSE(std::filesystem::exists(programDir / "QvDisplay.tmp~"));
}

TEST_F(IceDisplayTest, FailedRewriteLeavesTheOldFile) {
  Append(Display("OFFENSE", 1, 1, 1));
  Append(Display("NEUTRAL", 1, 1, 2));
  SortIceDisplays();
  auto before = ReadFileBytes(File());
  // The temporary file cannot be made: the rewrite must fail before it
  // touches the displays already saved.
  std::filesystem::create_directories(programDir / "QvDisplay.tmp~" / "x");
  Append(Display("DEFENSE", 1, 1, 3));
  EXPECT_THROW(SortIceDisplays(), FileError);
  EXPECT_EQ(ReadFileBytes(File()), before);
}

TEST_F(IceDisplayTest, RoundTripKeepsEveryByte) {
  // Values are set up to the last element of an array and the last byte, LastSaved at offset 226,
  // so a record cut short would show.
  IceDisplayRecord d = Display("NEUTRAL", 4, 1, 0.125);
  d.DisplayUsage = 2;
  d.DisplayShotQuality = 3;
  d.DisplayForecheckers = 1;
  d.DisplayFlags[6] = 9;
  d.DefendY[6] = -12.5;
  d.LastSaved = 1;
  Append(d);
  SortIceDisplays();
  auto first = ReadFileBytes(File());
  ASSERT_EQ(first.size(), 227u);
  EXPECT_EQ(first, Pack(d));
  // Sorting an already sorted table must write the same bytes again.
  SortIceDisplays();
  EXPECT_EQ(ReadFileBytes(File()), first);
}
