#include "league/record_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "league/address_book_file.h"
#include "league/checksum.h"
#include "league/draft_file.h"
#include "league/folder_listing.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "support/fixture.h"
#include "support/journal_records.h"
#include "support/test_host.h"

using namespace league;
using testing_support::OneFileJournalRecord;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

struct Inner {
  Integer A = 0;
  FixedString<3> B;
  template <class V>
  void Fields(V& v) {
    v(A);
    v(B);
  }
};

struct Sample {
  Byte Flag = 0;
  Integer Count = 0;
  Long Total = 0;
  Single Rate = 0;
  Double Precise = 0;
  FixedString<5> Name;
  Arr2<Integer, 1, 10, 1, 2> Grid;
  Arr<Inner, 0, 1> Pairs;
  EmptyVariant Spare;
  template <class V>
  void Fields(V& v) {
    v(Flag);
    v(Count);
    v(Total);
    v(Rate);
    v(Precise);
    v(Name);
    v(Grid);
    v(Pairs);
    v(Spare);
  }
};

class RecordFileTest : public ProgramTest {};

}  // namespace

TEST(RecordImage, PacksFieldsWithoutGapsLittleEndian) {
  Sample s;
  s.Flag = 7;
  s.Count = 0x0102;
  s.Total = -2;
  s.Name = "AB";
  s.Grid(2, 1) = 0x0304;
  s.Grid(1, 2) = 0x0506;
  s.Pairs[1].B = "xyz";
  auto img = Pack(s);
  ASSERT_EQ(img.size(), PackedSize<Sample>());
  EXPECT_EQ(PackedSize<Sample>(), 1u + 2 + 4 + 4 + 8 + 5 + 40 + 10 + 2);
  EXPECT_EQ(img[0], 7);
  EXPECT_EQ(img[1], 0x02);
  EXPECT_EQ(img[2], 0x01);
  EXPECT_EQ(img[3], 0xFE);
  EXPECT_EQ(img[6], 0xFF);
  // The name is padded with blanks.
  EXPECT_EQ(std::string(img.begin() + 19, img.begin() + 24), "AB   ");
  // (1 To 10, 1 To 2): the first index varies fastest.
  EXPECT_EQ(FieldOffset(s, s.Grid), 24);
  EXPECT_EQ(FieldOffset(s, s.Grid(2, 1)), 26);
  EXPECT_EQ(FieldOffset(s, s.Grid(1, 2)), 44);
  EXPECT_EQ(img[26], 0x04);
  EXPECT_EQ(img[44], 0x06);
  EXPECT_EQ(FieldOffset(s, s.Pairs[1].B), 64 + 5 + 2);
  EXPECT_EQ(FieldOffset(s, s.Spare), 74);

  Sample back;
  Unpack(back, img);
  EXPECT_EQ(Pack(back), img);
  EXPECT_EQ(back.Pairs[1].B.str(), "xyz");
}

TEST(RecordImage, ShortImageReadsZerosAndNulStrings) {
  Sample s;
  std::vector<Byte> img = {9};
  Unpack(s, img);
  EXPECT_EQ(s.Flag, 9);
  EXPECT_EQ(s.Count, 0);
  EXPECT_TRUE(s.Name.IsNul());
  // A NUL text is not blanks, and trimming blanks keeps it.
  EXPECT_NE(s.Name.str(), "     ");
  EXPECT_EQ(Trim(s.Name.str()).size(), 5u);
  EXPECT_EQ(TrimText(s.Name.str()), "");
  EXPECT_EQ(TrimmedView(s.Name.view()), "");
  s.Name = " Ab ";
  EXPECT_EQ(s.Name.view(), " Ab  ");
  EXPECT_EQ(TrimmedView(s.Name.view()), "Ab");
}

// Padding of blanks and NULs goes from both ends, whatever its length and
// mix; a character next to blanks or NULs (tab, 0x40, 0xA0) stays.
TEST(RecordImage, TrimmedViewTakesPaddingOfAnyLength) {
  using namespace std::string_literals;
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {std::string(40, ' '), ""},
      {"  \0 \0"s + std::string(17, ' ') + "\0"s, ""},
      {"Kestrel Bay" + std::string(19, ' '), "Kestrel Bay"},
      {"  Kestrel  Bay \0\0\0\0\0\0\0\0\0 "s, "Kestrel  Bay"},
      {"x" + std::string(8, ' '), "x"},
      {"x\t" + std::string(16, ' '), "x\t"},
      {"\t" + std::string(16, ' '), "\t"},
      {"@" + std::string(16, ' '), "@"},
      {"\xA0" + std::string(16, '\0'), "\xA0"},
      {std::string(9, ' ') + "y" + std::string(7, ' '), "y"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimmedView(c.in), c.out) << c.in.size();
}

// The first and last characters that are not padding are found wherever
// they stand: every pair of offsets in texts of up to 40 bytes of mixed
// blanks and NULs, with characters that differ from a blank by one bit.
TEST(RecordImage, TrimmedViewFindsTheEdgesAtEveryOffset) {
  for (const char mark : {'a', '\x60', '\x01', '\xA0'}) {
    for (std::size_t size = 1; size <= 40; ++size) {
      for (std::size_t first = 0; first < size; ++first) {
        for (std::size_t last = first; last < size; ++last) {
          std::string text(size, ' ');
          for (std::size_t k = 0; k < size; k += 3) text[k] = '\0';
          text[first] = text[last] = mark;
          const std::string_view trimmed = TrimmedView(text);
          ASSERT_EQ(trimmed.data(), text.data() + first) << size << " " << first << " " << last;
          ASSERT_EQ(trimmed.size(), last - first + 1) << size << " " << first << " " << last;
        }
      }
    }
  }
}

// The blank-only trims keep NULs and inner blanks, as stored texts are
// compared; the views point into the text itself.
TEST(RecordImage, BlankTrimsKeepNulsAndInnerBlanks) {
  using namespace std::string_literals;
  struct Case {
    std::string in, both, right;
  } cases[] = {{"", "", ""},
               {"   ", "", ""},
               {"a", "a", "a"},
               {"  a b  ", "a b", "  a b"},
               {" \0a\0 "s, "\0a\0"s, " \0a\0"s},
               {"\0  "s, "\0"s, "\0"s}};
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both);
    EXPECT_EQ(RTrim(c.in), c.right);
    const std::string_view view = TrimmedBlanksView(c.in), right = RTrimmedView(c.in);
    EXPECT_EQ(view, c.both);
    EXPECT_EQ(right, c.right);
    EXPECT_TRUE(view.empty() || (view.data() >= c.in.data() && view.data() + view.size() <= c.in.data() + c.in.size()));
    std::string inPlace = c.in;
    TrimInPlace(inPlace);
    EXPECT_EQ(inPlace, c.both);
  }
}

TEST(RecordImage, RoundHalfEven) {
  struct Case {
    double in;
    long long out;
  } cases[] = {{90.5, 90}, {91.5, 92}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(ToWhole<Byte>(300.0), 255);
  EXPECT_EQ(ToWhole<Integer>(-40000.0), -32768);
}

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndCountsZero) {
  auto path = leagueDir / "NEWFILE";
  RecordFile f(path, 100);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(f.Length(), 0u);
  for (double c : {0.5, 0.75, 0.9}) EXPECT_EQ(f.Count(c), 0);
}

TEST_F(RecordFileTest, WritingBeyondTheEndLeavesZeroSlots) {
  auto path = leagueDir / "F";
  Sample s;
  s.Flag = 1;
  const std::size_t L = 200, P = PackedSize<Sample>();
  {
    RecordFile f(path, L);
    f.Put(3, s);
    EXPECT_EQ(f.Length(), 2 * L + P);
    Sample r;
    r.Flag = 5;
    f.Get(1, r);
    EXPECT_EQ(r.Flag, 0);
    f.Get(3, r);
    EXPECT_EQ(r.Flag, 1);
    f.Get(9, r);  // past the end: zeros, no error
    EXPECT_EQ(r.Flag, 0);
    EXPECT_THROW(f.Get(0, r), std::out_of_range);
  }
  auto bytes = ReadFileBytes(path);
  for (std::size_t i = 0; i < 2 * L; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(RecordFileTest, CountConstantAbsorbsShortLastImage) {
  // n full slots count n for any constant below 1; a P-byte last image with
  // P >= L/2 counts one more with 0.5, 0.75 and 0.9.
  for (double c : {0.0, 0.5, 0.75, 0.9, 0.999}) EXPECT_EQ(RecordCount(5 * 200, 200, c), 5) << c;
  // At P = L/2 the last slot still counts with 0.5; one byte less it does not.
  EXPECT_EQ(RecordCount(4 * 200 + 100, 200, 0.5), 5);
  EXPECT_EQ(RecordCount(4 * 200 + 99, 200, 0.5), 4);
  for (double c : {0.5, 0.75, 0.9}) EXPECT_EQ(RecordCount(4 * 200 + 198, 200, c), 5) << c;
  EXPECT_EQ(RecordCount(4 * 200 + 50, 200, 0.75), 5);
  EXPECT_EQ(RecordCount(4 * 200 + 50, 200, 0.5), 4);
}

TEST_F(RecordFileTest, TruncateThenWriteLeavesGapsZero) {
  auto path = leagueDir / "T";
  Sample s;
  s.Count = 77;
  {
    RecordFile f(path, 100);
    for (int n = 1; n <= 6; ++n) f.Put(n, s);
  }
  TruncateFile(path);
  {
    RecordFile f(path, 100);
    EXPECT_EQ(f.Length(), 0u);
    f.Put(1, s);
    f.Put(5, s);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(f.Get<Sample>(n).Count, 0) << n;
    EXPECT_EQ(f.Get<Sample>(5).Count, 77);
  }
}

TEST_F(RecordFileTest, RewriteReplacesOnlyOnCommit) {
  auto path = leagueDir / "R";
  Sample s;
  s.Count = 1;
  { RecordFile(path, 100).Put(1, s); }
  {
    FileRewrite w(path, 100);
    s.Count = 2;
    w.File().Put(1, s);
    // dropped without Commit: the old file stays
  }
  EXPECT_EQ(RecordFile(path, 100).Get<Sample>(1).Count, 1);
  {
    FileRewrite w(path, 100);
    s.Count = 3;
    w.File().Put(1, s);
    w.Commit();
  }
  EXPECT_EQ(RecordFile(path, 100).Get<Sample>(1).Count, 3);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "R.tmp~"));
}

TEST_F(RecordFileTest, NamesMatchWithoutRegardToCase) {
  { RecordFile(leagueDir / "QVgameplan", 10); }
  EXPECT_EQ(ResolveName(leagueDir, "QvGamePlan").filename(), "QVgameplan");
  EXPECT_EQ(LeagueFile("qvgameplan").filename(), "QVgameplan");
  EXPECT_EQ(LeagueFile("NotThere").filename(), "NotThere");
}

TEST_F(RecordFileTest, ANameNotFoundResolvesToItsStoredSpellingInTheFolder) {
  // Separators, stored backslashes, blanks and absolute names, in and out of
  // a batch: the path is the folder joined with the name as stored.
  const std::string dir = leagueDir.native();
  struct Case {
    std::string folder, name, path;
  };
  const Case cases[] = {
      {dir, "Teams", dir + "/Teams"},
      {dir + "/", "Teams", dir + "/Teams"},
      {dir, "Sub\\Teams", dir + "/Sub/Teams"},
      {dir, "  Teams  ", dir + "/Teams"},
      {dir, "", dir + "/"},
      {dir + "/", "", dir + "/"},
      {dir, "/elsewhere/Teams", "/elsewhere/Teams"},
      {dir, "\\elsewhere\\Teams", "/elsewhere/Teams"},
      {"", "Teams", "Teams"},
      {"/", "Teams", "/Teams"},
      {dir + "/..", "Teams", dir + "/../Teams"},
  };
  for (bool inBatch : {false, true}) {
    FolderSyncBatch batch;
    if (!inBatch) batch.Finish();
    for (const Case& c : cases) {
      SCOPED_TRACE("\"" + c.folder + "\" + \"" + c.name + "\"" + (inBatch ? " in a batch" : ""));
      EXPECT_EQ(ResolveName(c.folder, c.name).native(), c.path);
    }
  }
}

TEST_F(RecordFileTest, KeptFolderListingsFollowEveryChangeOfTheFolder) {
  // The listing is kept between lookups: names the store adds or removes,
  // and files made or removed by other means, are all seen.
  auto resolved = [&](const std::string& name) { return ResolveName(leagueDir, name).filename().string(); };
  EXPECT_EQ(resolved("BOX1.BOX"), "BOX1.BOX");  // listed, not there
  { RecordFile(leagueDir / "Box1.box", 10); }
  EXPECT_EQ(resolved("BOX1.BOX"), "Box1.box");
  WriteFileAtomically(leagueDir / "Film.FLM", nullptr, 0);
  EXPECT_EQ(resolved("film.flm"), "Film.FLM");
  EXPECT_EQ(resolved("Film.flm.tmp~"), "Film.flm.tmp~");  // the temporary file is gone
  WriteFileBytes(leagueDir / "Other.txt", {1});
  EXPECT_EQ(resolved("OTHER.TXT"), "Other.txt");
  {
    // Two spellings: removing one leaves the other found.
    FolderSyncBatch batch;
    RecordFile(leagueDir / "BOX1.box", 10);
  }  // dropped: the file it made is removed
  EXPECT_EQ(resolved("box1.BOX"), "Box1.box");
  std::filesystem::remove(leagueDir / "Box1.box");
  EXPECT_EQ(resolved("BOX1.BOX"), "BOX1.BOX");
}

TEST_F(RecordFileTest, WithinABatchTheListingIsCheckedOnceAndFollowsTheStore) {
  auto resolved = [&](const std::string& name) { return ResolveName(leagueDir, name).filename().string(); };
  // Made by other means before a batch: its first lookup checks the folder.
  WriteFileBytes(leagueDir / "Sked.Skd", {1});
  EXPECT_EQ(resolved("SKED.SKD"), "Sked.Skd");
  {
    FolderSyncBatch batch;
    WriteFileBytes(leagueDir / "Late.Txt", {1});
    EXPECT_EQ(resolved("LATE.TXT"), "Late.Txt");
    // Names the store adds, renames and removes within the batch.
    { RecordFile(leagueDir / "Box2.box", 10).PutBytes(1, "x", 1); }
    EXPECT_EQ(resolved("BOX2.BOX"), "Box2.box");
    std::vector<Byte> film(100000, 4);
    WriteFileAtomically(leagueDir / "Game.Flm", film.data(), film.size());
    EXPECT_EQ(resolved("GAME.FLM.NEW~"), "Game.Flm.new~");
    batch.Finish();
    EXPECT_EQ(resolved("game.flm"), "Game.Flm");
    EXPECT_EQ(resolved("Game.flm.new~"), "Game.flm.new~");
  }
  // After the batch, changes by other means are seen again.
  std::filesystem::remove(leagueDir / "Box2.box");
  WriteFileBytes(leagueDir / "BOX2.Box", {1});
  EXPECT_EQ(resolved("box2.box"), "BOX2.Box");
  EXPECT_EQ(resolved("sked.skd"), "Sked.Skd");
}

TEST_F(RecordFileTest, ANameResolvedAgainFollowsTheChangesOfItsFolder) {
  // The same names looked up again and again, as a posting does, with the
  // folder changed in between: by the store within a batch, by other means
  // between batches, and in a folder below.
  auto resolved = [&](const std::string& name) { return ResolveName(leagueDir, name).filename().string(); };
  std::filesystem::create_directory(leagueDir / "Sub");
  {
    FolderSyncBatch batch;
    EXPECT_EQ(resolved("BOX3.BOX"), "BOX3.BOX");
    EXPECT_EQ(resolved("Sub/PLAN"), "PLAN");
    { RecordFile(leagueDir / "box3.box", 10).PutBytes(1, "x", 1); }
    EXPECT_EQ(resolved("BOX3.BOX"), "box3.box");
    EXPECT_EQ(resolved("BOX3.BOX"), "box3.box");
    EXPECT_EQ(resolved("Sub/PLAN"), "PLAN");
    batch.Finish();
  }
  std::filesystem::rename(leagueDir / "box3.box", leagueDir / "Box3.BOX");
  WriteFileBytes(leagueDir / "Sub" / "plan", {1});
  {
    FolderSyncBatch batch;
    EXPECT_EQ(resolved("BOX3.BOX"), "Box3.BOX");
    EXPECT_EQ(resolved("Sub/PLAN"), "plan");
    EXPECT_EQ(resolved("Sub/PLAN"), "plan");
    batch.Finish();
  }
  std::filesystem::remove(leagueDir / "Sub" / "plan");
  EXPECT_EQ(resolved("Sub/PLAN"), "PLAN");
}

TEST_F(RecordFileTest, ATrustedListingTellsWhetherAFileIsThere) {
  WriteFileBytes(leagueDir / "Kept", {1});
  bool present = true;
  EXPECT_FALSE(ListedFile(leagueDir / "Kept", present));  // no batch: nothing trusted
  {
    FolderSyncBatch batch;
    ResolveName(leagueDir, "Kept");
    ASSERT_TRUE(ListedFile(leagueDir / "Kept", present));
    EXPECT_TRUE(present);
    ASSERT_TRUE(ListedFile(leagueDir / "KEPT", present));
    EXPECT_FALSE(present);  // another spelling is another file here
    ASSERT_TRUE(ListedFile(leagueDir / "Made", present));
    EXPECT_FALSE(present);
    { RecordFile(leagueDir / "Made", 10).PutBytes(1, "x", 1); }
    ASSERT_TRUE(ListedFile(leagueDir / "Made", present));
    EXPECT_TRUE(present);
    EXPECT_FALSE(ListedFile(leagueDir / "no-such-folder" / "X", present));
    batch.Finish();
  }
  EXPECT_FALSE(ListedFile(leagueDir / "Made", present));
}

TEST_F(RecordFileTest, AGroupsNewFilesTakeTheirNamesInTheKeptListing) {
  // The new files renamed at the group's end are in the listing by their
  // names; a file made behind the store's back in the group is found too.
  {
    FolderSyncBatch group(FolderSyncBatch::Group);
    ResolveName(leagueDir, "BOX1.BOX");
    for (const char* name : {"BOX1.BOX", "BOX2.BOX"}) {
      FolderSyncBatch posting;
      const std::vector<Byte> bytes(3000, static_cast<Byte>(name[3]));
      WriteFileAtomically(leagueDir / name, bytes.data(), bytes.size());
      posting.Finish();
    }
    WriteFileBytes(leagueDir / "Outside", {1});
    group.Finish();
  }
  EXPECT_EQ(ReadFileBytes(leagueDir / "BOX2.BOX"), std::vector<Byte>(3000, '2'));
  FolderSyncBatch batch;
  bool present = false;
  for (const char* name : {"BOX1.BOX", "BOX2.BOX"}) {
    ASSERT_TRUE(ListedFile(leagueDir / name, present));
    EXPECT_TRUE(present) << name;
    ASSERT_TRUE(ListedFile(leagueDir / (std::string(name) + ".new~"), present));
    EXPECT_FALSE(present) << name;
  }
  EXPECT_EQ(ResolveName(leagueDir, "box2.box").filename(), "BOX2.BOX");
  EXPECT_EQ(ResolveName(leagueDir, "OUTSIDE").filename(), "Outside");
  batch.Finish();
}

TEST_F(RecordFileTest, UnopenableFileIsAFileError) {
  EXPECT_THROW(RecordFile(root / "no-such-folder" / "X", 10), FileError);
}

namespace {
// Write calls (write, pwrite ...) the process has made, or -1 when the
// system does not count them.
long WriteCalls() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value)
    if (key == "syscw:") return value;
  return -1;
}
}  // namespace

TEST_F(RecordFileTest, RecordIsPutInOneWrite) {
  // A kill between two writes would leave a record half old, half new.
  if (WriteCalls() < 0) GTEST_SKIP() << "no write count in /proc/self/io";
  const auto path = leagueDir / "QVgameplan";
  RecordFile file(path, 32000);
  std::vector<Byte> image(31337, 7);
  for (long n = 1; n <= 6; ++n) file.PutBytes(n, image.data(), image.size());
  image.assign(image.size(), 9);
  const long before = WriteCalls();
  file.PutBytes(3, image.data(), image.size());
  EXPECT_EQ(WriteCalls() - before, 1);
  std::vector<Byte> back(image.size());
  file.GetBytes(3, back.data(), back.size());
  EXPECT_EQ(back, image);
}

// Puts rec as each of `records` in turn, the file cut to cutAfter2 bytes
// (0: not cut) after the first two, and makes `expected` follow.
void PutRecordsCutAfterTwo(RecordFile& f, const std::vector<long>& records, std::uint64_t cutAfter2,
                           const std::vector<Byte>& rec, std::vector<Byte>& expected) {
  const std::size_t L = rec.size();
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (k == 2 && cutAfter2) {
      f.Resize(cutAfter2);
      expected.resize(cutAfter2);
    }
    const long n = records[k];
    f.PutBytes(n, rec.data(), L);
    if (expected.size() < n * L) expected.resize(n * L);
    std::copy(rec.begin(), rec.end(), expected.begin() + (n - 1) * static_cast<long>(L));
  }
}

TEST_F(RecordFileTest, NearbyHeldWritesAreMadeAsOneWriteOfTheirSpan) {
  // A posting's records a few apart reach the file in one write, the
  // records between as the file has them (zeros past a cut); far ones on
  // their own.
  if (WriteCalls() < 0) GTEST_SKIP() << "no write count in /proc/self/io";
  constexpr std::size_t L = 300;
  const auto path = leagueDir / "QvRecords";
  std::vector<Byte> old(40 * L);
  for (std::size_t k = 0; k < old.size(); ++k) old[k] = static_cast<Byte>(k / L + 1);
  const std::vector<Byte> rec(L, 0xEE);
  struct Case {
    const char* name;
    std::vector<long> records;
    std::uint64_t cutAfter2;  // the file cut to this after the first two records (0: none)
    long writes;              // the journal's record, then the spans in place
  };
  const Case cases[] = {
      {"spread", {2, 3, 6, 38}, 0, 3},
      {"cut inside the span", {2, 3, 7}, 5 * L, 2},  // cut, then lengthened
      {"past the file's end", {38, 42}, 0, 2},       // the bytes between: the file's, then zeros
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetWholeImages();
    WriteFileBytes(path, old);
    std::vector<Byte> expected = old;
    long before = 0;
    {
      FolderSyncBatch batch;
      RecordFile f(path, L);
      PutRecordsCutAfterTwo(f, c.records, c.cutAfter2, rec, expected);
      f.Close();
      before = WriteCalls();
      batch.Finish();
    }
    EXPECT_EQ(WriteCalls() - before, c.writes);
    EXPECT_EQ(ReadFileBytes(path), expected);
  }
}

// Bytes of a journal record of one file's writes of these lengths.
// A file of the league folder's; the record carries the data root's
// identity (16 bytes), names the league folder and the data root the
// posting had, and the name has its folder's byte before it.
std::size_t JournalRecordBytes(const std::string& name, const std::vector<std::size_t>& writes) {
  std::size_t bytes = 4 + 4 + 16 + 4 + 2 + 1 + name.size() + 8 + 8 + 4 + 4 + 4;
  bytes += 2 + Program().LeagueFolder.size() + 2 + Program().DataRoot.size();
  for (std::size_t n : writes) bytes += 8 + 4 + n;
  return bytes;
}

// n bytes no two neighbouring records repeat.
std::vector<Byte> PatternedBytes(std::size_t n) {
  std::vector<Byte> bytes(n);
  for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<Byte>(k % 251);
  return bytes;
}

// The batch's journal alone, replayed over the old file as a kill just
// after the journal's sync leaves the folder, makes the file the batch made.
void ExpectJournalAloneRemakes(const std::filesystem::path& path, std::size_t length, const std::vector<Byte>& old,
                               const std::vector<Byte>& made, const std::vector<Byte>& journal) {
  ForgetWholeImages();
  WriteFileBytes(path, old);
  WriteFileBytes(path.parent_path() / "Folder.jnl~", journal);
  RecordFile(path, length).Close();
  EXPECT_EQ(ReadFileBytes(path), made);
}

TEST_F(RecordFileTest, AJournalRecordHoldsNearbyWritesWithoutTheBytesBetween) {
  // Joined in place, the writes still go to the journal as they were held:
  // the unchanged records between are not in it, and a replay of it alone
  // over the old file makes the same file.
  constexpr std::size_t L = 300;
  const auto path = leagueDir / "QvRecords";
  std::vector<Byte> old(40 * L);
  for (std::size_t k = 0; k < old.size(); ++k) old[k] = static_cast<Byte>(k / L + 1);
  const std::vector<Byte> rec(L, 0xEE);
  struct Case {
    const char* name;
    std::vector<long> records;
    std::uint64_t cutAfter2;  // the file cut to this after the first two records (0: none)
  };
  const Case cases[] = {
      {"spread", {2, 3, 6, 9}, 0},
      {"cut inside the span", {2, 3, 7}, 5 * L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetWholeImages();
    WriteFileBytes(path, old);
    std::vector<Byte> expected = old;
    {
      FolderSyncBatch batch;
      RecordFile f(path, L);
      PutRecordsCutAfterTwo(f, c.records, c.cutAfter2, rec, expected);
      f.Close();
      batch.Finish();
    }
    EXPECT_EQ(ReadFileBytes(path), expected);
    const std::vector<Byte> journal = ReadFileBytes(leagueDir / "Folder.jnl~");
    // Records 2 and 3 are one write as held.
    std::vector<std::size_t> writes{2 * L};
    for (std::size_t k = 2; k < c.records.size(); ++k) writes.push_back(L);
    EXPECT_EQ(journal.size(), JournalRecordBytes("QvRecords", writes));
    ExpectJournalAloneRemakes(path, L, old, expected, journal);
  }
}

TEST_F(RecordFileTest, ChangedBytesGoToTheJournalAloneAndReplayWhole) {
  // PutChangedBytes in a posting: only the 8-byte words that differ from
  // the stored bytes go to the journal (equal words a few apart with them),
  // the file ends as a whole write leaves it, and a replay of the journal
  // alone does too.
  constexpr std::size_t L = 200;
  const auto path = leagueDir / "QVPLAYER";
  const std::vector<Byte> old = PatternedBytes(5 * L);
  struct Case {
    const char* name;
    long record;
    std::vector<std::size_t> changed;  // bytes of the record changed
    std::size_t count;                 // bytes written from the record's start
    std::vector<std::size_t> writes;   // lengths of the journal's writes (none: no record)
  };
  const Case cases[] = {
      {"equal bytes beside a changed one", 2, {40}, L, {8}},
      {"two parts far apart", 2, {3, 150}, L, {8, 8}},
      {"two parts close together", 2, {10, 20, 39}, L, {32}},  // three equal words apart: one part
      {"four equal words apart", 2, {0, 40}, L, {8, 8}},
      {"in the first and last words", 3, {0, 2 * L - 1}, 2 * L, {8, 8}},
      {"in a short last word", 2, {0, 101}, 102, {8, 6}},
      {"nothing changed", 2, {}, L, {}},
      {"past the file's end", 5, {7}, 2 * L, {2 * L}},  // grows the file: written whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetWholeImages();
    WriteFileBytes(path, old);
    std::vector<Byte> stored(c.count);
    std::vector<Byte> image;
    {
      FolderSyncBatch batch;
      RecordFile f(path, L);
      f.GetBytes(c.record, stored.data(), stored.size());
      image = stored;
      for (std::size_t at : c.changed) image[at] ^= 0x5A;
      f.PutChangedBytes(c.record, image.data(), stored.data(), image.size());
      f.Close();
      batch.Finish();
    }
    std::vector<Byte> expected = old;
    const std::size_t start = static_cast<std::size_t>(c.record - 1) * L;
    expected.resize(std::max(expected.size(), start + image.size()));
    std::copy(image.begin(), image.end(), expected.begin() + static_cast<long>(start));
    EXPECT_EQ(ReadFileBytes(path), expected);
    const std::vector<Byte> journal = ReadFileBytes(leagueDir / "Folder.jnl~");
    EXPECT_EQ(journal.size(), c.writes.empty() ? 0 : JournalRecordBytes("QVPLAYER", c.writes));
    ExpectJournalAloneRemakes(path, L, old, expected, journal);
  }
}

TEST_F(RecordFileTest, ChangedBytesMixedWithOtherWritesReplayAsMade) {
  // Where a batch's other writes touch the bytes PutChangedBytes left out of
  // the journal (a held write it puts back, a write or a cut after it), the
  // journal alone still makes the file the batch made.
  constexpr std::size_t L = 120;
  const auto path = leagueDir / "QVPLAYER";
  std::vector<Byte> old(4 * L);
  for (std::size_t k = 0; k < old.size(); ++k) old[k] = static_cast<Byte>(k % 253 + 1);
  const std::vector<Byte> marks(L, 0xAB);
  struct Case {
    const char* name;
    std::function<void(RecordFile&)> write;
  };
  // Record 2 with its byte 5 changed, from the bytes read just before.
  auto putChanged = [](RecordFile& f) {
    std::vector<Byte> stored(L);
    f.GetBytes(2, stored.data(), L);
    std::vector<Byte> image = stored;
    image[5] ^= 0xFF;
    f.PutChangedBytes(2, image.data(), stored.data(), L);
  };
  const Case cases[] = {
      {"over a held write",
       [&](RecordFile& f) {
         f.PutBytes(2, marks.data(), L);
         putChanged(f);
       }},
      {"then a write over it", [&](RecordFile& f) {
         putChanged(f);
         f.PutBytes(2, marks.data(), 60);
       }},
      {"then a write beside it", [&](RecordFile& f) {
         putChanged(f);
         f.PutBytes(3, marks.data(), L);
       }},
      {"then a cut inside it", [&](RecordFile& f) {
         putChanged(f);
         f.Resize(L + 50);
         f.PutBytes(4, marks.data(), L);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetWholeImages();
    WriteFileBytes(path, old);
    {
      FolderSyncBatch batch;
      RecordFile f(path, L);
      c.write(f);
      f.Close();
      batch.Finish();
    }
    const std::vector<Byte> made = ReadFileBytes(path);
    EXPECT_NE(made, old);
    ExpectJournalAloneRemakes(path, L, old, made, ReadFileBytes(leagueDir / "Folder.jnl~"));
  }
}

TEST_F(RecordFileTest, ChangedBytesPutTwiceInABatchGoToTheJournalAsTheirParts) {
  // A record changed twice in one batch (a team saved after each game of a
  // group): the journal takes the parts of both changes, not the whole
  // record, and a replay of it alone makes the file the batch made.
  constexpr std::size_t L = 200;
  const auto path = leagueDir / "QVPLAYER";
  const std::vector<Byte> old = PatternedBytes(5 * L);
  struct Case {
    const char* name;
    std::vector<std::size_t> first, second;  // bytes of record 2 flipped by each put
    std::vector<std::size_t> writes;         // lengths of the journal's writes
  };
  const Case cases[] = {
      {"far apart", {40}, {150}, {8, 8}},
      {"in the same word", {40}, {44}, {8}},
      {"in words side by side", {40}, {48}, {16}},
      {"a word apart", {10}, {30}, {8, 8}},
      {"the first change put back", {40}, {40, 150}, {8, 8}},
      {"the second inside a wider first", {0, 30}, {17}, {32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetWholeImages();
    WriteFileBytes(path, old);
    std::vector<Byte> expected = old;
    {
      FolderSyncBatch batch;
      RecordFile f(path, L);
      for (const auto* flips : {&c.first, &c.second}) {
        std::vector<Byte> stored(L);
        f.GetBytes(2, stored.data(), L);
        std::vector<Byte> image = stored;
        for (std::size_t at : *flips) image[at] ^= 0x5A;
        f.PutChangedBytes(2, image.data(), stored.data(), L);
        std::vector<Byte> seen(L);
        f.GetBytes(2, seen.data(), L);
        EXPECT_EQ(seen, image);
        std::copy(image.begin(), image.end(), expected.begin() + L);
      }
      f.Close();
      batch.Finish();
    }
    EXPECT_EQ(ReadFileBytes(path), expected);
    const std::vector<Byte> journal = ReadFileBytes(leagueDir / "Folder.jnl~");
    EXPECT_EQ(journal.size(), JournalRecordBytes("QVPLAYER", c.writes));
    ExpectJournalAloneRemakes(path, L, old, expected, journal);
  }
}

TEST_F(RecordFileTest, ChangedBytesOutsideABatchAreOneWrite) {
  // No journal to make parts one change: the bytes go out whole, in one
  // write, so a stop leaves them old or new.
  if (WriteCalls() < 0) GTEST_SKIP() << "no write count in /proc/self/io";
  constexpr std::size_t L = 100;
  const auto path = leagueDir / "QVPLAYER";
  const std::vector<Byte> old(3 * L, 7);
  WriteFileBytes(path, old);
  std::vector<Byte> image(L, 7);
  image[1] = image[90] = 9;
  const std::vector<Byte> stored(L, 7);
  RecordFile f(path, L);
  const long before = WriteCalls();
  f.PutChangedBytes(2, image.data(), stored.data(), image.size());
  EXPECT_EQ(WriteCalls() - before, 1);
  f.Close();
  std::vector<Byte> expected = old;
  std::copy(image.begin(), image.end(), expected.begin() + L);
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(RecordFileTest, AJournalRecordOfMoreWritesThanOneSystemCallTakesIsWhole) {
  // Far-apart records each make a write of the journal's record: more of
  // them than one gathered write may carry. The record on the disk replays
  // them all.
  constexpr std::size_t L = 10;
  constexpr long kRecords = 700, kEvery = 500;
  const auto path = leagueDir / "QVplayers";
  const std::vector<Byte> old(kRecords * kEvery * L, 1);
  WriteFileBytes(path, old);
  std::vector<Byte> expected = old;
  {
    FolderSyncBatch batch;
    RecordFile f(path, L);
    for (long k = 0; k < kRecords; ++k) {
      const std::vector<Byte> rec(L, static_cast<Byte>(k % 200 + 2));
      f.PutBytes(k * kEvery + 1, rec.data(), L);
      std::copy(rec.begin(), rec.end(), expected.begin() + k * kEvery * static_cast<long>(L));
    }
    f.Close();
    batch.Finish();
  }
  EXPECT_EQ(ReadFileBytes(path), expected);
  const std::vector<Byte> journal = ReadFileBytes(leagueDir / "Folder.jnl~");
  ForgetWholeImages();
  // As a kill just after the journal's sync leaves the folder.
  WriteFileBytes(path, old);
  WriteFileBytes(leagueDir / "Folder.jnl~", journal);
  RecordFile(path, L).Close();
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(RecordFileTest, TextsSavedWholeInABatchEndAtTheirNewLength) {
  const auto path = leagueDir / "VZ.txt";
  for (const std::string old : {"a longer old text", "old"}) {
    SCOPED_TRACE(old);
    WriteTextFileAtomically(path, old);
    FolderSyncBatch batch;
    WriteTextFileAtomically(path, "the new one");
    batch.Finish();
    const std::vector<Byte> now = ReadFileBytes(path);
    EXPECT_EQ(std::string(now.begin(), now.end()), "the new one");
  }
}

TEST_F(RecordFileTest, WholeFileSavesReplaceTheFileAtOnce) {
  // Each save writes a new file and renames it over the old one: a second
  // name of the old file keeps the old bytes, the file's name the new ones.
  struct Case {
    std::vector<const char*> files;
    std::function<void()> change, save;
  } cases[] = {
      {{"QVRULES"}, [] { Rules().LeagueName = "Renamed"; }, SaveRules},
      {{"QVADDRESSBOOK"}, [] { AddressBooks().AddressBook[1].MemberName[1] = "Someone"; }, SaveAddressBook},
      {{"DraftLog", "DraftRegister"},
       [] {
         Drafts().DraftSettings[1].DraftRounds = 3;
         Drafts().DraftGrid[1].PickPlayer(1, 1) = 5;
       },
       SaveDraftFiles},
  };
  for (const Case& c : cases) {
    c.save();
    std::vector<std::vector<Byte>> old;
    for (const char* name : c.files) {
      old.push_back(ReadFileBytes(leagueDir / name));
      std::filesystem::create_hard_link(leagueDir / name, root / (std::string(name) + ".old"));
    }
    c.change();
    c.save();
    for (std::size_t k = 0; k < c.files.size(); ++k) {
      const std::string name = c.files[k];
      EXPECT_EQ(ReadFileBytes(root / (name + ".old")), old[k]) << name;
      EXPECT_NE(ReadFileBytes(leagueDir / name), old[k]) << name;
      EXPECT_FALSE(std::filesystem::exists(leagueDir / (name + ".tmp~"))) << name;
    }
  }
}

// The file's inode: the same one after a write made in place.
ino_t InodeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(RecordFileTest, WholeImageSavesWriteChangedRecordsInPlace) {
  // A save writes the records that differ where they are and sets the
  // length (a second name of the file sees the new bytes), also when the
  // file changed behind the save; an unchanged image writes nothing. The
  // file always ends up as the image.
  const auto path = leagueDir / "Sked.skd";
  auto image = [](int first, int third) {
    std::vector<Byte> bytes(4 * 50, 1);
    bytes[0] = static_cast<Byte>(first);
    bytes[100] = static_cast<Byte>(third);
    return bytes;
  };
  struct Case {
    const char* name;
    std::vector<Byte> next;
    std::function<void()> behind;  // a change of the file not made through the save
  } cases[] = {
      {"unchanged", image(1, 1), nullptr},
      {"one record", image(2, 1), nullptr},
      {"two records", image(3, 3), nullptr},
      {"shorter", std::vector<Byte>(150, 1), nullptr},
      {"longer", std::vector<Byte>(260, 1), nullptr},
      {"file rewritten behind the save", image(1, 1),
       [&] {
         FileRewrite w(path, 50);
         std::vector<Byte> other(200, 5);
         w.File().PutBytes(1, other.data(), other.size());
         w.Commit();
       }},
      {"record changed behind the save", image(2, 1),
       [&] {
         Byte b = 9;
         RecordFile(path, 50).PutBytes(1, &b, 1);
       }},
  };
  for (const Case& c : cases) {
    ForgetWholeImages();
    std::filesystem::remove(path);
    SaveWholeImage(path, 50, image(1, 1));
    if (c.behind) c.behind();
    const std::vector<Byte> before = ReadFileBytes(path);
    // In place: the file keeps its inode (a hard link's second name, which
    // a write through it would change too, is refused).
    const auto inode = InodeOf(path);
    SaveWholeImage(path, 50, c.next);
    EXPECT_EQ(ReadFileBytes(path), c.next) << c.name;
    EXPECT_EQ(InodeOf(path), inode) << c.name;
    EXPECT_FALSE(std::filesystem::exists(leagueDir / "Sked.skd.tmp~")) << c.name;
  }
}

// An image of many kilobytes: records changed far apart, next to each
// other, at the end (the last one cut short) or behind the save, each found.
TEST_F(RecordFileTest, LargeWholeImageSavesFindEachChangedRecord) {
  const auto path = leagueDir / "Sked.skd";
  const std::vector<Byte> first(300 * 40 - 15, 1);
  for (const std::vector<std::size_t>& changes :
       std::vector<std::vector<std::size_t>>{{0}, {4100}, {4079, 4080}, {200, 8000, 11984}, {}}) {
    for (bool behind : {false, true}) {
      ForgetWholeImages();
      std::filesystem::remove(path);
      SaveWholeImage(path, 40, first);
      if (behind) {
        Byte b = 9;
        RecordFile(path, 40).PutBytes(250, &b, 1);
      }
      std::vector<Byte> next = first;
      for (std::size_t at : changes) next[at] = 2;
      SaveWholeImage(path, 40, next);
      EXPECT_EQ(ReadFileBytes(path), next) << changes.size() << " changes, behind " << behind;
    }
  }
}

// A save told which records changed since its last one compares only those
// while the file's note is still that save's; the file rewritten behind it,
// or the note changed since, has the whole image compared.
TEST_F(RecordFileTest, WholeImageSavesToldTheirChangesStillEndAsTheImage) {
  const auto path = leagueDir / "Sked.skd";
  const std::vector<Byte> first(200 * 40, 1);
  std::vector<Byte> next = first;
  next[3 * 40] = next[150 * 40 + 7] = 2;
  const std::vector<std::size_t> told{3 * 40, 150 * 40};
  struct Case {
    const char* name;
    std::function<void()> between;
  } cases[] = {
      {"nothing between", nullptr},
      {"file rewritten behind the save",
       [&] {
         FileRewrite w(path, 40);
         std::vector<Byte> other(first.size(), 5);
         w.File().PutBytes(1, other.data(), other.size());
         w.Commit();
       }},
      {"changed and read whole again",
       [&] {
         Byte b = 9;
         RecordFile(path, 40).PutBytes(81, &b, 1);
         NoteWholeImage(path, ReadFileBytes(path));
       }},
  };
  for (const Case& c : cases) {
    ForgetWholeImages();
    std::filesystem::remove(path);
    SaveWholeImage(path, 40, first);
    const std::uint64_t version = NotedImageVersion(path);
    if (c.between) c.between();
    SaveWholeImage(path, 40, next, &told, version);
    EXPECT_EQ(ReadFileBytes(path), next) << c.name;
  }
}

TEST_F(RecordFileTest, AStopAtAnyStepOfASaveLeavesTheOldFileOrTheNew) {
  // Each case stops the save at one write, sync or rename; the program then
  // starts again (nothing remembered) and opens the file: it is the old
  // image or the new one, and the new one once the save got past its
  // journal.
  const auto path = leagueDir / "QvRecords";
  std::vector<Byte> old(5 * 40, 1), fresh = old, whole(6 * 40, 3);
  fresh[0] = fresh[85] = fresh[199] = 2;  // records 1, 3 and 5
  struct Case {
    const char* name;
    const std::vector<Byte>& next;
  } cases[] = {{"several records", fresh}, {"whole file", whole}};
  for (const Case& c : cases) {
    bool sawOld = false, sawNew = false;
    long step = 1;
    for (bool stopped = true; stopped; ++step) {
      ForgetWholeImages();
      std::filesystem::remove(path);
      std::filesystem::remove(leagueDir / "Folder.jnl~");
      SaveWholeImage(path, 40, old);
      StopAtFileStep(step);
      stopped = false;
      try {
        SaveWholeImage(path, 40, c.next);
      } catch (const FileError&) {
        stopped = true;
      }
      StopAtFileStep(0);
      ForgetWholeImages();
      RecordFile(path, 40).Close();
      const std::vector<Byte> now = ReadFileBytes(path);
      ASSERT_TRUE(now == old || now == c.next) << c.name << ", stopped at step " << step;
      (now == old ? sawOld : sawNew) = true;
      // Once replayed, an applied journal changes nothing again.
      if (now == c.next) {
        SaveWholeImage(path, 40, old);
        ForgetWholeImages();
        RecordFile(path, 40).Close();
        EXPECT_EQ(ReadFileBytes(path), old) << c.name << ", step " << step;
      }
    }
    EXPECT_TRUE(sawOld && sawNew) << c.name;
    EXPECT_GT(step, 3) << c.name;
  }
}

TEST_F(RecordFileTest, WholeImageNotedFromAReadIsSavedInPlace) {
  const auto path = leagueDir / "QvRecords";
  std::vector<Byte> image(3 * 40, 4);
  SaveWholeImage(path, 40, image);
  ForgetWholeImages();  // as after a restart: the next save learns the file from a read
  NoteWholeImage(path, ReadFileBytes(path));
  const auto inode = InodeOf(path);
  image[45] = 8;
  SaveWholeImage(path, 40, image);
  EXPECT_EQ(ReadFileBytes(path), image);
  EXPECT_EQ(InodeOf(path), inode);
}

TEST_F(RecordFileTest, RecordsNotedAsWrittenLeaveTheKeptImageTheFilesOwn) {
  // Only the records named are copied into the kept image; whatever else
  // differs from the image last kept is still taken over whole.
  const auto path = leagueDir / "QvRecords";
  const std::vector<Byte> old(5 * 40, 1);
  std::vector<Byte> twoChanged = old;
  twoChanged[45] = twoChanged[165] = 2;  // records 2 and 5
  struct Case {
    const char* name;
    std::vector<Byte> next;
    std::vector<std::size_t> offsets;
    bool keptBefore;
  } cases[] = {
      {"the changed records", twoChanged, {40, 160}, true},
      {"one changed record left out", twoChanged, {40}, true},
      {"no record named", twoChanged, {}, true},
      {"a shorter image", std::vector<Byte>(3 * 40 + 10, 3), {0, 40, 80}, true},
      {"nothing kept before", twoChanged, {40, 160}, false},
  };
  for (const Case& c : cases) {
    ForgetWholeImages();
    std::filesystem::remove(path);
    SaveWholeImage(path, 40, old);
    if (!c.keptBefore) ForgetWholeImages();
    {
      RecordFile file(path, 40);
      file.PutBytes(1, c.next.data(), c.next.size());
      file.Resize(c.next.size());
    }
    NoteWrittenRecords(path, 40, c.offsets, c.next);
    FileStamp noted, now;
    EXPECT_TRUE(NotedImageStamp(path, c.next, noted)) << c.name;
    ASSERT_TRUE(StampOf(path, now));
    EXPECT_TRUE(noted == now) << c.name;
    EXPECT_FALSE(NotedImageStamp(path, old, noted)) << c.name;
  }
}

TEST_F(RecordFileTest, RecordsNotedAsWrittenTrustAVersionOnlyWhileTheNoteHasIt) {
  // The caller's image was noted at a version and changed since in the
  // records written: while the note keeps that version, copying them makes
  // it the new image; once the note moved on, the image is compared whole.
  const auto path = leagueDir / "QvRecords";
  const std::vector<Byte> first(4 * 40, 1);
  std::vector<Byte> other = first, next = first;
  other[130] = 3;  // record 4, noted in between by someone else
  next[50] = 2;    // record 2, the one written
  for (bool stale : {false, true}) {
    SCOPED_TRACE(stale ? "the note moved on" : "the note kept its version");
    ForgetWholeImages();
    SaveWholeImage(path, 40, first);
    const std::uint64_t version = NotedImageVersion(path);
    ASSERT_NE(version, 0u);
    if (stale) NoteWholeImage(path, other);
    WriteFileBytes(path, next);
    NoteWrittenRecords(path, 40, {40}, next, version);
    FileStamp noted, now;
    EXPECT_TRUE(NotedImageStamp(path, next, noted));
    ASSERT_TRUE(StampOf(path, now));
    EXPECT_TRUE(noted == now);
    EXPECT_FALSE(NotedImageStamp(path, other, noted));
  }
}

TEST_F(RecordFileTest, ANotedImageVersionVouchesOnlyForTheImageItWasTakenWith) {
  // A caller that kept its image since the note was taken skips the
  // compare; once the note changes, the old version vouches for nothing
  // and the image is compared again.
  const auto path = leagueDir / "QvRecords";
  const std::vector<Byte> first(3 * 40, 1);
  std::vector<Byte> second = first;
  second[50] = 2;
  SaveWholeImage(path, 40, first);
  const std::uint64_t version = NotedImageVersion(path);
  ASSERT_NE(version, 0u);
  FileStamp noted, now;
  EXPECT_TRUE(NotedImageStamp(path, first, version, noted));
  ASSERT_TRUE(StampOf(path, now));
  EXPECT_TRUE(noted == now);
  SaveWholeImage(path, 40, second);
  EXPECT_NE(NotedImageVersion(path), version);
  EXPECT_FALSE(NotedImageStamp(path, first, version, noted));
  EXPECT_TRUE(NotedImageStamp(path, second, version, noted));  // compared: it is the file's
  // Held by a posting: no stamp until the writes land, version or not.
  {
    FolderSyncBatch batch;
    SaveWholeImage(path, 40, first);
    EXPECT_FALSE(NotedImageStamp(path, first, NotedImageVersion(path), noted));
    batch.Finish();
  }
  EXPECT_TRUE(NotedImageStamp(path, first, NotedImageVersion(path), noted));
  ForgetWholeImages();
  EXPECT_EQ(NotedImageVersion(path), 0u);
  EXPECT_FALSE(NotedImageStamp(path, first, version, noted));
}

TEST_F(RecordFileTest, AJournalIsSettledBeforeItsFileIsWrittenAnotherWay) {
  // The files a journal wrote are left to the system until it is settled; a
  // later write of such a file by another way first settles it (the files
  // synced, the journal emptied), so no replay after a power cut can undo
  // the later write. Once is enough.
  const auto path = leagueDir / "QvRecords";
  std::vector<Byte> image(5 * 40, 1);
  SaveWholeImage(path, 40, image);
  image[0] = image[85] = 2;
  SaveWholeImage(path, 40, image);  // through the journal
  const Byte b = 7;
  const auto journal = leagueDir / "Folder.jnl~";
  auto stopAtThirdStepOfAWrite = [&] {
    StopAtFileStep(3);
    std::string stoppedAt;
    try {
      RecordFile(path, 40).PutBytes(2, &b, 1);
    } catch (const FileError& e) {
      stoppedAt = e.what();
    }
    StopAtFileStep(0);
    return stoppedAt;
  };
  EXPECT_GT(std::filesystem::file_size(journal), 0u);
  // The file synced, then the journal emptied and synced, then the write.
  EXPECT_NE(stopAtThirdStepOfAWrite().find("Folder.jnl~"), std::string::npos);
  RecordFile(path, 40).PutBytes(2, &b, 1);
  EXPECT_EQ(std::filesystem::file_size(journal), 0u);
  EXPECT_EQ(stopAtThirdStepOfAWrite(), "");  // one step: nothing left to settle
  EXPECT_EQ(ReadFileBytes(path)[40], 7);
}

TEST_F(RecordFileTest, ReplacementsInABatchTakeTheirPlaceAtItsFinish) {
  // Within a batch a whole-file replacement and a save of a whole image
  // leave their files as they were until Finish; a batch ended without
  // Finish drops them, temporary file and all.
  const auto film = leagueDir / "1 0101 Oct 1 A 1 B 2.flm";
  const auto text = leagueDir / "VZ.txt";
  const auto sked = leagueDir / "Sked.skd";
  const std::vector<Byte> oldBytes(60, 1), newBytes(90, 2);
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finished" : "dropped");
    WriteTextFileAtomically(text, "old");
    SaveWholeImage(sked, 30, oldBytes);
    {
      FileRewrite w(film, 30);
      w.File().PutBytes(1, oldBytes.data(), oldBytes.size());
      w.Commit();
    }
    {
      FolderSyncBatch batch;
      FileRewrite w(film, 30);
      w.File().PutBytes(1, newBytes.data(), newBytes.size());
      w.Commit();
      WriteTextFileAtomically(text, "new");
      SaveWholeImage(sked, 30, newBytes);
      EXPECT_EQ(ReadFileBytes(sked), oldBytes);
      EXPECT_EQ(ReadFileBytes(film), oldBytes);
      EXPECT_EQ(ReadFileBytes(text), std::vector<Byte>({'o', 'l', 'd'}));
      if (finish) batch.Finish();
    }
    EXPECT_EQ(ReadFileBytes(film), finish ? newBytes : oldBytes);
    EXPECT_EQ(ReadFileBytes(sked), finish ? newBytes : oldBytes);
    EXPECT_EQ(ReadFileBytes(text), finish ? std::vector<Byte>({'n', 'e', 'w'}) : std::vector<Byte>({'o', 'l', 'd'}));
    for (const auto& entry : std::filesystem::directory_iterator(leagueDir))
      EXPECT_FALSE(entry.path().string().ends_with(".tmp~")) << entry.path();
  }
}

TEST_F(RecordFileTest, AFileReadOrReplacedAgainInABatchIsReplacedFirst) {
  // A text saved in a batch is held with its writes; a whole-file
  // replacement waiting is put in place before the file is read again.
  const auto path = leagueDir / "Sked.skd";
  const std::vector<Byte> first(60, 1), second(90, 2), third(30, 3);
  FolderSyncBatch batch;
  WriteTextFileAtomically(path, std::string(first.begin(), first.end()));
  EXPECT_EQ(RecordFile(path, 30).Length(), first.size());
  WriteTextFileAtomically(path, std::string(second.begin(), second.end()));
  {
    std::vector<Byte> seen(second.size());
    RecordFile(path, 30).GetBytes(1, seen.data(), seen.size());
    EXPECT_EQ(seen, second);
  }
  {
    FileRewrite rewrite(path, 30);
    rewrite.File().PutBytes(1, first.data(), first.size());
    rewrite.Commit();
  }
  FileRewrite rewrite(path, 30);
  EXPECT_EQ(ReadFileBytes(path), first);
  rewrite.File().PutBytes(1, third.data(), third.size());
  rewrite.Commit();
  batch.Finish();
  EXPECT_EQ(ReadFileBytes(path), third);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "Sked.skd.tmp~"));
}

TEST_F(RecordFileTest, AFileKeptOpenInABatchIsNotReadOnceReplaced) {
  // A batch keeps closed files open for their next open; one replaced whole
  // meanwhile is opened again by its name.
  const auto path = leagueDir / "Plan";
  WriteFileBytes(path, std::vector<Byte>(20, 1));
  FolderSyncBatch batch;
  const Byte two[10] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  RecordFile(path, 10).PutBytes(1, two, sizeof two);
  {
    FileRewrite rewrite(path, 10);
    rewrite.File().PutBytes(1, std::vector<Byte>(30, 3).data(), 30);
    rewrite.Commit();
  }
  RecordFile file(path, 10);
  EXPECT_EQ(file.Length(), 30u);
  std::vector<Byte> seen(30);
  file.GetBytes(1, seen.data(), seen.size());
  EXPECT_EQ(seen, std::vector<Byte>(30, 3));
  file.Close();
  batch.Finish();
  EXPECT_EQ(ReadFileBytes(path), std::vector<Byte>(30, 3));
}

TEST_F(RecordFileTest, ABatchHoldsInPlaceWritesAndItsReadsSeeThem) {
  // Writes and length changes wait for Finish while reads of the file see
  // them; a batch dropped leaves every file as it was, one it made gone.
  const auto teams = leagueDir / "Teams", fresh = leagueDir / "B001";
  const std::vector<Byte> old(3 * 20, 1);
  WriteFileBytes(teams, old);
  const Byte two[20] = {2, 2}, three[5] = {3, 3, 3, 3, 3};
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finished" : "dropped");
    {
      FolderSyncBatch batch;
      RecordFile f(teams, 20);
      f.PutBytes(2, two, sizeof two);
      f.PutBytes(5, two, sizeof two);  // past the end: record 4 reads as zeros
      f.PutBytes(2, three, sizeof three);
      RecordFile(fresh, 20).PutBytes(1, three, sizeof three);
      EXPECT_EQ(f.Length(), 100u);
      std::vector<Byte> seen(100);
      f.GetBytes(1, seen.data(), seen.size());
      std::vector<Byte> expected = old;
      expected.resize(100);
      std::copy(two, two + 20, expected.begin() + 20);
      std::copy(three, three + 5, expected.begin() + 20);
      std::copy(two, two + 20, expected.begin() + 80);
      EXPECT_EQ(seen, expected);
      f.Resize(30);  // cut into record 2, then lengthened again by a write
      f.PutBytes(4, three, sizeof three);
      f.GetBytes(1, seen.data(), seen.size());
      expected.resize(30);
      expected.resize(100);
      std::copy(three, three + 5, expected.begin() + 60);
      expected.resize(65);
      seen.resize(65);
      EXPECT_EQ(seen, expected);
      EXPECT_EQ(f.Length(), 65u);
      EXPECT_EQ(ReadFileBytes(teams), old);
      if (finish) {
        batch.Finish();
        EXPECT_EQ(ReadFileBytes(teams), expected);
        EXPECT_EQ(ReadFileBytes(fresh), std::vector<Byte>(three, three + 5));
      }
    }
    if (!finish) {
      EXPECT_EQ(ReadFileBytes(teams), old);
      EXPECT_FALSE(std::filesystem::exists(fresh));
    }
  }
}

TEST_F(RecordFileTest, AFileSpelledTwoWaysInABatchHoldsOneSetOfWrites) {
  // "League//Teams" and "League/Teams" name one file: each spelling's reads
  // see the other's held writes, a cut through one drops them for both, and
  // Finish writes them once.
  const auto plain = leagueDir / "Teams";
  const std::filesystem::path doubled(leagueDir.native() + "//Teams");
  const std::vector<Byte> old(20, 1);
  const Byte two[20] = {2, 2}, three[20] = {3, 3, 3};
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finished" : "dropped");
    WriteFileBytes(plain, old);
    {
      FolderSyncBatch batch;
      RecordFile a(doubled, 20), b(plain, 20);
      a.PutBytes(2, two, sizeof two);
      EXPECT_EQ(b.Length(), 40u);
      b.PutBytes(3, three, sizeof three);
      EXPECT_EQ(a.Length(), 60u);
      std::vector<Byte> seen(60), expected = old;
      expected.insert(expected.end(), two, two + 20);
      expected.insert(expected.end(), three, three + 20);
      a.GetBytes(1, seen.data(), seen.size());
      EXPECT_EQ(seen, expected);
      b.Resize(30);
      EXPECT_EQ(a.Length(), 30u);
      expected.resize(30);
      a.Close();
      b.Close();
      EXPECT_EQ(ReadFileBytes(plain), old);
      if (finish) {
        batch.Finish();
        EXPECT_EQ(ReadFileBytes(plain), expected);
      }
    }
    if (!finish) {
      EXPECT_EQ(ReadFileBytes(plain), old);
    }
  }
}

TEST_F(RecordFileTest, HeldWritesThatGrowJoinOrOverlapReadAsWritten) {
  // A file written piece by piece in a batch (a box score record by
  // record): each read, and the file after Finish, as the writes left it.
  const auto path = leagueDir / "BOX3.BOX";
  struct Put {
    long slot;
    std::size_t count;
    Byte value;
  };
  const Put puts[] = {
      {1, 20, 1}, {2, 5, 2},  {2, 20, 3},  // appended, then grown over its own tail
      {5, 20, 4}, {3, 20, 5},              // a gap, then a write joining both sides
      {4, 7, 6},  {4, 20, 7}, {1, 3, 8},   // the gap filled, then inside a write
      {7, 10, 9}, {6, 20, 10},             // a write before one it then reaches
      {8, 5, 11}, {9, 5, 12}, {7, 42, 13}, // a write over two, past the first, into the second
  };
  std::vector<Byte> expected;
  FolderSyncBatch batch;
  RecordFile f(path, 20);
  for (const Put& put : puts) {
    SCOPED_TRACE("slot " + std::to_string(put.slot) + " value " + std::to_string(put.value));
    const std::vector<Byte> bytes(put.count, put.value);
    f.PutBytes(put.slot, bytes.data(), bytes.size());
    const std::size_t at = static_cast<std::size_t>(put.slot - 1) * 20;
    expected.resize(std::max(expected.size(), at + put.count));
    std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<long>(at));
    std::vector<Byte> seen(expected.size());
    f.GetBytes(1, seen.data(), seen.size());
    ASSERT_EQ(seen, expected);
  }
  f.Close();
  batch.Finish();
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(RecordFileTest, ALargeFileSavedWholeInABatchIsSeenByItsReadsAndDroppedWithIt) {
  const auto path = leagueDir / "1 Game.flm";
  const std::vector<Byte> film = PatternedBytes(200000);
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finished" : "dropped");
    {
      FolderSyncBatch batch;
      WriteFileAtomically(path, film.data(), film.size());
      EXPECT_TRUE(HoldsWritesFor(path));
      if (finish) {
        // Opened again within the batch: its reads see the new bytes.
        RecordFile f(path, 1000);
        std::vector<Byte> seen(film.size());
        f.GetBytes(1, seen.data(), seen.size());
        EXPECT_EQ(seen, film);
        EXPECT_EQ(f.Length(), film.size());
        f.Close();
        batch.Finish();
      }
    }
    EXPECT_EQ(std::filesystem::exists(path), finish);
    if (finish) {
      EXPECT_EQ(ReadFileBytes(path), film);
    }
    EXPECT_FALSE(std::filesystem::exists(leagueDir / "1 Game.flm.new~"));
  }
}

TEST_F(RecordFileTest, ALargeFileSavedWholeTwiceInABatchLandsAsTheSecondSave) {
  // The first save's new file is dropped when the second replaces it
  // within the batch: the second's bytes land, and no new file is left.
  const auto path = leagueDir / "2 Game.flm";
  const std::vector<Byte> first(150000, 3), second(120000, 4);
  {
    FolderSyncBatch batch;
    WriteFileAtomically(path, first.data(), first.size());
    WriteFileAtomically(path, second.data(), second.size());
    batch.Finish();
  }
  EXPECT_EQ(ReadFileBytes(path), second);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "2 Game.flm.new~"));
}

TEST_F(RecordFileTest, LargeFilesSavedWholeBatchAfterBatchLandAsSaved) {
  // Each new file's sync runs beside its batch, on a descriptor of its own:
  // batches finished, dropped while that sync may still run, and saving a
  // name again must each leave exactly what the finished ones saved, and
  // no new file behind.
  struct Case {
    const char* name;
    Byte fill;
    bool finish;
  };
  const Case cases[] = {{"5 Game.flm", 1, true}, {"6 Game.flm", 2, false}, {"6 Game.flm", 3, true},
                        {"5 Game.flm", 4, false}, {"7 Game.flm", 5, true}, {"5 Game.flm", 6, true}};
  std::map<std::string, std::vector<Byte>> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.finish ? " finished" : " dropped"));
    std::vector<Byte> film(90000 + 1000 * c.fill, c.fill);
    film.front() = film.back() = static_cast<Byte>(c.fill + 100);
    {
      FolderSyncBatch batch;
      WriteFileAtomically(leagueDir / c.name, film.data(), film.size());
      RecordFile other(leagueDir / "A", 10);  // another file held by the same batch
      const Byte ten[10] = {c.fill, c.fill, c.fill, c.fill, c.fill, c.fill, c.fill, c.fill, c.fill, c.fill};
      other.PutBytes(1, ten, sizeof ten);
      other.Close();
      if (c.finish) batch.Finish();
    }
    if (c.finish) {
      expected[c.name] = film;
      expected["A"] = std::vector<Byte>(10, c.fill);
    }
    for (const auto& [name, bytes] : expected) EXPECT_EQ(ReadFileBytes(leagueDir / name), bytes) << name;
    for (const auto& entry : std::filesystem::directory_iterator(leagueDir))
      EXPECT_FALSE(entry.path().filename().string().ends_with(".new~")) << entry.path();
  }
}

TEST(JournalChecksums, MatchTheirKnownValues) {
  const std::string check = "123456789";
  const auto* digits = reinterpret_cast<const Byte*>(check.data());
  EXPECT_EQ(Crc32c(digits, check.size()), 0xE3069283u);
  EXPECT_EQ(Crc32cByTable(digits, check.size()), 0xE3069283u);
  EXPECT_EQ(Crc32c(nullptr, 0), 0u);
  // What journals of earlier versions hold: these must never change.
  EXPECT_EQ(RecordChecksum(digits, check.size()), 0x46332417u);
  EXPECT_EQ(WideChecksum(digits, check.size()), 0xD2106091u);
  std::vector<Byte> bytes(100003);
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<Byte>(k * 131 + (k >> 9));
  EXPECT_EQ(WideChecksum(bytes.data(), bytes.size()), 0x9A9B393Cu);
  // The processor's instruction (three streams for long runs, or 256-byte
  // folds where it multiplies wide) agrees with the table at every length,
  // aligned or not, whatever is left past the last fold.
  for (std::size_t n : {1u, 7u, 8u, 9u, 1023u, 1024u, 1025u, 1031u, 1279u, 1280u, 1535u, 8191u, 8192u, 8193u, 24577u,
                        100003u})
    for (std::size_t from : {0u, 3u}) {
      SCOPED_TRACE(std::to_string(n) + " bytes from " + std::to_string(from));
      const std::size_t count = std::min(n, bytes.size() - from);
      EXPECT_EQ(Crc32c(bytes.data() + from, count), Crc32cByTable(bytes.data() + from, count));
    }
}

TEST(JournalChecksums, ContinueOverPiecesAsOverTheWhole) {
  // A journal record is checked piece by piece, its pieces of any length.
  std::vector<Byte> bytes(30011);
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<Byte>(k * 37 + (k >> 7));
  const std::uint32_t whole = Crc32c(bytes.data(), bytes.size());
  for (std::size_t cut : {0u, 1u, 7u, 8u, 4099u, 8192u, 20000u, 30010u, 30011u}) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::uint32_t head = Crc32cMore(0, bytes.data(), cut);
    EXPECT_EQ(head, Crc32c(bytes.data(), cut));
    EXPECT_EQ(Crc32cMore(head, bytes.data() + cut, bytes.size() - cut), whole);
  }
}

TEST_F(RecordFileTest, JournalRecordsOfEveryFormAreReplayed) {
  // "ZZP1" (checksum of the first versions), "ZZP2" (wide checksum, files
  // saved whole named), "ZZP3" (CRC-32C), "ZZP4" (names relative to a
  // folder the first byte gives) and "ZZP5" (the data root's identity
  // first, zeros for a record that names no file of it): each replayed
  // whole, with its file saved whole renamed into place; a byte changed,
  // ignored.
  struct Form {
    char version;
    std::function<std::uint32_t(const Byte*, std::size_t)> sum;
  };
  const Form forms[] = {{'1', RecordChecksum}, {'2', WideChecksum}, {'3', Crc32c}, {'4', Crc32c}, {'5', Crc32c}};
  const std::vector<Byte> film(70000, 6);
  for (const Form& form : forms) {
    const bool withFiles = form.version != '1';
    const bool based = form.version == '4' || form.version == '5';
    std::vector<Byte> record = {'Z', 'Z', 'P', static_cast<Byte>(form.version)};
    auto put = [&](auto v) {
      const auto* b = reinterpret_cast<const Byte*>(&v);
      record.insert(record.end(), b, b + sizeof v);
    };
    put(std::uint32_t{0});   // the length, below
    if (form.version == '5') record.insert(record.end(), 16, 0);
    if (based) {
      // The folder and data root of the posting: this league's.
      for (const std::string& folder : {leagueDir.string(), dataRoot.string()}) {
        put(static_cast<std::uint16_t>(folder.size()));
        record.insert(record.end(), folder.begin(), folder.end());
      }
    }
    put(std::uint32_t{1});   // one file
    put(static_cast<std::uint16_t>(based ? 2 : 1));  // its name, "A" (in the journal's folder)
    if (based) record.push_back(0);
    record.push_back('A');
    put(~std::uint64_t{0});  // no cut
    put(std::uint64_t{10});  // its length
    put(std::uint32_t{1});   // one write: 10 bytes at 0
    put(std::uint64_t{0});
    put(std::uint32_t{10});
    record.insert(record.end(), 10, 9);
    if (withFiles) {
      put(std::uint32_t{1});  // one file saved whole, "F"
      put(static_cast<std::uint16_t>(based ? 2 : 1));
      if (based) record.push_back(0);
      record.push_back('F');
      put(std::uint64_t{film.size()});
      put(form.sum(film.data(), film.size()));
    }
    const auto length = static_cast<std::uint32_t>(record.size() + 4);
    std::memcpy(record.data() + 4, &length, sizeof length);
    put(form.sum(record.data(), record.size()));
    for (bool intact : {true, false}) {
      SCOPED_TRACE(std::string("ZZP") + form.version + (intact ? " intact" : " changed"));
      ForgetWholeImages();
      WriteFileBytes(leagueDir / "A", std::vector<Byte>(10, 1));
      std::filesystem::remove(leagueDir / "F");
      WriteFileBytes(leagueDir / "F.new~", film);
      std::vector<Byte> journal = record;
      if (!intact) journal[30] ^= 1;
      WriteFileBytes(leagueDir / "Folder.jnl~", journal);
      RecordFile(leagueDir / "A", 10).Close();
      EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, intact ? 9 : 1));
      if (withFiles) {
        EXPECT_EQ(std::filesystem::exists(leagueDir / "F"), intact);
      }
      EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~").size(), 0u);
    }
  }
}

TEST_F(RecordFileTest, AStopAnywhereInAFinishLeavesAllFilesOldOrAllNew) {
  // A batch writes two files; each case stops its Finish at one write or
  // sync. The folder as the stop left it is copied, as after a kill, and a
  // new run opens the copy: both files are old or both new, the new ones
  // once the journal was on the disk. A journal cut short changes nothing.
  const std::vector<Byte> oldA(4 * 10, 1), oldB(2 * 10, 5);
  const Byte nine[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  // A third file, new, is written whole (as a game's film is): too large
  // for the journal, it goes to a new file of its own that the journal
  // names. A fourth, a short text, is saved whole through the journal.
  std::vector<Byte> film(100000);
  for (std::size_t k = 0; k < film.size(); ++k) film[k] = static_cast<Byte>(k * 7);
  const std::string text = "short";
  auto post = [&] {
    FolderSyncBatch batch;
    RecordFile a(leagueDir / "A", 10), b(leagueDir / "B", 10);
    a.PutBytes(1, nine, sizeof nine);
    a.PutBytes(4, nine, sizeof nine);
    WriteFileAtomically(leagueDir / "C.flm", film.data(), film.size());
    WriteTextFileAtomically(leagueDir / "D.txt", text);
    b.PutBytes(3, nine, sizeof nine);
    b.Resize(25);
    batch.Finish();
  };
  std::vector<Byte> newA = oldA, newB = oldB;
  std::fill_n(newA.begin(), 10, 9);
  std::fill_n(newA.begin() + 30, 10, 9);
  newB.resize(25);
  std::fill_n(newB.begin() + 20, 5, 9);
  const auto copy = root / "copy";
  // The folder as a kill would leave it, new files included.
  auto restartOnCopy = [&](const std::vector<Byte>& journal) {
    ForgetWholeImages();
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(leagueDir))
      if (entry.is_regular_file()) WriteFileBytes(copy / entry.path().filename(), ReadFileBytes(entry.path()));
    WriteFileBytes(copy / "Folder.jnl~", journal);
    RecordFile(copy / "B", 10).Close();
    // The film and the text are there whole exactly when the other files are new.
    const bool isNew = ReadFileBytes(copy / "B") == newB;
    const bool filmWhole = std::filesystem::exists(copy / "C.flm") && ReadFileBytes(copy / "C.flm") == film;
    EXPECT_EQ(filmWhole, isNew);
    const std::vector<Byte> textNow =
        std::filesystem::exists(copy / "D.txt") ? ReadFileBytes(copy / "D.txt") : std::vector<Byte>{};
    EXPECT_EQ(std::string(textNow.begin(), textNow.end()) == text, isNew);
    return std::make_pair(ReadFileBytes(copy / "A"), ReadFileBytes(copy / "B"));
  };
  auto fresh = [&] {
    ForgetWholeImages();
    std::filesystem::remove(leagueDir / "Folder.jnl~");
    WriteFileBytes(leagueDir / "A", oldA);
    WriteFileBytes(leagueDir / "B", oldB);
    std::filesystem::remove(leagueDir / "C.flm");
    std::filesystem::remove(leagueDir / "C.flm.new~");
    std::filesystem::remove(leagueDir / "D.txt");
  };
  bool sawOld = false, sawNew = false;
  long step = 1;
  for (bool stopped = true; stopped; ++step) {
    SCOPED_TRACE("stopped at step " + std::to_string(step));
    fresh();
    StopAtFileStep(step);
    stopped = false;
    try {
      post();
    } catch (const FileError&) {
      stopped = true;
    }
    StopAtFileStep(0);
    const auto journal = ReadFileBytes(leagueDir / "Folder.jnl~");
    const auto [a, b] = restartOnCopy(journal);
    ASSERT_TRUE((a == oldA && b == oldB) || (a == newA && b == newB));
    (a == oldA ? sawOld : sawNew) = true;
  }
  EXPECT_TRUE(sawOld && sawNew);
  EXPECT_GT(step, 4);
  // A whole journal beside the old files and the film's new file (a kill
  // just after the journal's sync) finishes them; one byte short, it is
  // ignored.
  fresh();
  post();
  std::vector<Byte> journal = ReadFileBytes(leagueDir / "Folder.jnl~");
  ASSERT_FALSE(journal.empty());
  for (bool whole : {true, false}) {
    WriteFileBytes(leagueDir / "A", oldA);
    WriteFileBytes(leagueDir / "B", oldB);
    std::filesystem::remove(leagueDir / "C.flm");
    std::filesystem::remove(leagueDir / "D.txt");
    WriteFileBytes(leagueDir / "C.flm.new~", film);
    if (!whole) journal.pop_back();
    EXPECT_EQ(restartOnCopy(journal), whole ? std::make_pair(newA, newB) : std::make_pair(oldA, oldB));
    EXPECT_EQ(ReadFileBytes(copy / "Folder.jnl~").size(), 0u);  // settled
  }
}

TEST_F(RecordFileTest, SavesOneAfterAnotherKeepTheImageTheyWrote) {
  // Each save is compared against the image the one before kept: a record
  // changed and then changed back must reach the file both times, alone or
  // within a posting's batch.
  const auto path = leagueDir / "QvRecords";
  const std::vector<Byte> a(4 * 40, 1);
  std::vector<Byte> b = a, c = a;
  b[50] = 2;              // record 2
  c[0] = c[159] = 3;      // records 1 and 4
  const std::vector<Byte>* sequence[] = {&a, &b, &a, &c, &c, &b, &a};
  for (bool inBatch : {false, true}) {
    ForgetWholeImages();
    std::filesystem::remove(path);
    for (std::size_t k = 0; k < std::size(sequence); ++k) {
      if (inBatch) {
        FolderSyncBatch batch;
        SaveWholeImage(path, 40, *sequence[k]);
        batch.Finish();
      } else {
        SaveWholeImage(path, 40, *sequence[k]);
      }
      EXPECT_EQ(ReadFileBytes(path), *sequence[k]) << "save " << k << (inBatch ? " in a batch" : "");
    }
  }
}

TEST_F(RecordFileTest, ASettleWhoseSyncFailsKeepsTheJournalForTheNextOpen) {
  // Files of two folders in one posting, one in each: the league folder's
  // journal takes them (it names the data root's file; the data root's would
  // name the league's as a file of a sub-folder). The settle syncs each
  // file system once. Stopped at that sync, the journal must stay to be
  // replayed.
  const auto other = dataRoot;
  const std::vector<Byte> rec(8, 7);
  {
    FolderSyncBatch batch;
    RecordFile a(leagueDir / "A", 8), b(other / "B", 8);
    a.PutBytes(1, rec.data(), rec.size());
    b.PutBytes(2, rec.data(), rec.size());
    a.Close();
    b.Close();
    batch.Finish();
  }
  const auto journal = leagueDir / "Folder.jnl~";
  ASSERT_GT(ReadFileBytes(journal).size(), 0u);
  StopAtFileStep(1);
  EXPECT_THROW(ForgetWholeImages(), FileError);
  StopAtFileStep(0);
  EXPECT_GT(ReadFileBytes(journal).size(), 0u);
  ForgetWholeImages();
  EXPECT_EQ(ReadFileBytes(journal).size(), 0u);
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), rec);
  std::vector<Byte> second(16, 0);
  std::copy(rec.begin(), rec.end(), second.begin() + 8);
  EXPECT_EQ(ReadFileBytes(other / "B"), second);
}

TEST_F(RecordFileTest, ANewRunRemovesWhatAPostingStoppedBeforeItsCommitLeft) {
  // A film's new file never renamed into place, a box file made and never
  // written; kept: a box file with its bytes, the film in place, and an
  // empty file of another name.
  WriteFileBytes(leagueDir / "G1.flm.new~", std::vector<Byte>(100, 3));
  WriteFileBytes(leagueDir / "BOX7.BOX", {});
  WriteFileBytes(leagueDir / "BOX8.BOX", std::vector<Byte>(10, 1));
  WriteFileBytes(leagueDir / "G1.flm", std::vector<Byte>(5, 2));
  WriteFileBytes(leagueDir / "BOXES.BOX", {});
  ForgetWholeImages();
  RecordFile(leagueDir / "A", 10).Close();
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "G1.flm.new~"));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "BOX7.BOX"));
  EXPECT_EQ(ReadFileBytes(leagueDir / "BOX8.BOX"), std::vector<Byte>(10, 1));
  EXPECT_EQ(ReadFileBytes(leagueDir / "G1.flm"), std::vector<Byte>(5, 2));
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "BOXES.BOX"));
}

TEST_F(RecordFileTest, AJournalNamingAFileOutsideItsFolderIsSetAsideWithNothingApplied) {
  // A received league's journal: a sound record writing "A", then one whose
  // name is not a plain name of a file of the folder itself. Nothing of the
  // journal is applied, the file outside stays as it was, the journal is
  // kept aside, the user told why, and the league then opens.
  namespace fs = std::filesystem;
  const fs::path outside = root / "outside";
  const std::string absolute = outside.string();
  const std::string k0(1, '\0'), k1(1, '\1'), k2(1, '\2');
  const std::string out = "outside the league folder", sub = "in a sub-folder of the league folder";
  struct Row {
    char form;
    std::string name, why;
  };
  const Row rows[] = {
      {'1', absolute, out},
      {'1', "../../outside", out},
      {'1', "..\\..\\outside", out},
      {'1', "sub/../../../outside", out},
      {'1', std::string("A\0x", 3), out},
      {'1', "sub/inner.txt", sub},
      {'4', k2 + absolute, out},
      {'4', k0 + "../../outside", out},
      {'4', k0 + "/" + absolute, out},
      {'4', k0 + "..\\..\\outside", out},
      {'4', k0 + "./A", out},
      {'4', k0 + "sub/inner.txt", sub},
      {'4', k1 + "../outside", out},
      {'4', k1 + "Seasons/Other/QVTEAMS", out},
      {'4', k1 + absolute, out},
      {'5', k0 + "sub/inner.txt", sub},
      {'5', k0 + "../../outside", out},
  };
  const std::vector<Byte> mine(17, 4), nine(10, 9);
  for (const auto& [form, name, why] : rows) {
    SCOPED_TRACE(std::string("ZZP") + form + " " + name.substr(form == '1' ? 0 : 1));
    testing_support::TestHost host;
    ForgetWholeImages();
    WriteFileBytes(outside, mine);
    WriteFileBytes(leagueDir / "A", std::vector<Byte>(10, 1));
    std::error_code ec;
    fs::remove(leagueDir / "Folder.jnl~.refused", ec);
    std::vector<Byte> journal = OneFileJournalRecord(form, form == '1' ? "A" : k0 + "A", nine, leagueDir, dataRoot);
    const std::vector<Byte> bad = OneFileJournalRecord(form, name, std::vector<Byte>(30, 7), leagueDir, dataRoot);
    journal.insert(journal.end(), bad.begin(), bad.end());
    WriteFileBytes(leagueDir / "Folder.jnl~", journal);
    RecordFile(leagueDir / "A", 10).Close();
    EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, 1));
    EXPECT_EQ(ReadFileBytes(outside), mine);
    EXPECT_FALSE(fs::exists(root / "Seasons" / "Other"));
    EXPECT_FALSE(fs::exists(leagueDir / "sub"));
    EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~"));
    EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~.refused"), journal);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].prompt.find("Folder.jnl~.refused"), std::string::npos) << host.messages[0].prompt;
    EXPECT_NE(host.messages[0].prompt.find(why), std::string::npos) << host.messages[0].prompt;
    // The next run opens the league as it is, and says nothing more.
    ForgetWholeImages();
    EXPECT_NO_THROW(RecordFile(leagueDir / "A", 10).Close());
    EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, 1));
    EXPECT_EQ(host.messages.size(), 1u);
  }
  // The same sound record alone is applied: the refusal was the name's.
  ForgetWholeImages();
  WriteFileBytes(leagueDir / "Folder.jnl~", OneFileJournalRecord('4', k0 + "A", nine, leagueDir, dataRoot));
  RecordFile(leagueDir / "A", 10).Close();
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), nine);
}

namespace {

// The names of the files that differ between two images of a folder.
std::string Differences(const std::map<std::string, std::string>& now, const std::map<std::string, std::string>& was) {
  std::string names;
  for (const auto& [name, bytes] : now)
    if (auto it = was.find(name); it == was.end() || it->second != bytes) names += " " + name;
  for (const auto& [name, bytes] : was)
    if (!now.contains(name)) names += " " + name + " (gone)";
  return names;
}

}  // namespace

TEST_F(RecordFileTest, AJournalNamingAFileOfTheDataRootReplaysOnlyInTheDataRootThatWroteIt) {
  // A league folder's journal of three records: "A" of the folder written,
  // 17 bytes over the data root's record book, a new file beside it. A
  // record that does not carry this data root's identity (another data
  // root's, zeros, one where this data root has none, or a record of an
  // earlier version) refuses the whole journal: every file of the data
  // root, its league folders and the program folder stays byte for byte,
  // none is made, the journal is set aside and the user told once. With
  // the identity it is replayed; made in another league folder of this data
  // root, it leaves the data root's files to that folder's journal.
  namespace fs = std::filesystem;
  const std::string k0(1, '\0'), k1(1, '\1');
  const std::vector<Byte> oldA(10, 1), nine(10, 9), crafted(17, 7), book = PatternedBytes(240);
  const fs::path identityFile = dataRoot / kDataRootIdentityFileName;
  {
    // A posting of the league that writes the record book makes the
    // data root's identity.
    FolderSyncBatch batch;
    RecordFile a(leagueDir / "A", 10), b(dataRoot / "QvRecords", 10);
    a.PutBytes(1, nine.data(), nine.size());
    b.PutBytes(1, nine.data(), nine.size());
    a.Close();
    b.Close();
    batch.Finish();
  }
  const testing_support::JournalIdentity ours = testing_support::JournalIdentityOf(dataRoot);
  ASSERT_NE(ours, testing_support::JournalIdentity{});
  EXPECT_EQ(fs::status(identityFile).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::vector<Byte> identityBytes = ReadFileBytes(identityFile);
  testing_support::JournalIdentity other = ours;
  other[15] ^= 1;
  enum Outcome { kRefused, kReplayed, kRootFilesLeft };
  struct Case {
    const char* what;
    char form;
    testing_support::JournalIdentity identity;
    fs::path origin, originRoot;
    bool rootHasIdentity;
    Outcome outcome;
  };
  const fs::path otherLeague = dataRoot / "Seasons" / "Other";
  const Case cases[] = {
      {"another data root's identity", '5', other, leagueDir, dataRoot, true, kRefused},
      {"zeros", '5', {}, leagueDir, dataRoot, true, kRefused},
      {"this data root having none", '5', ours, leagueDir, dataRoot, false, kRefused},
      {"an earlier version's, from another data root", '4', {}, leagueDir, "/nowhere", true, kRefused},
      {"an earlier version's, from this data root", '4', {}, leagueDir, dataRoot, true, kRefused},
      {"this data root's", '5', ours, leagueDir, dataRoot, true, kReplayed},
      {"this data root's, from a whole copy of it elsewhere", '5', ours, "/elsewhere/Seasons/Test League", "/elsewhere",
       true, kReplayed},
      {"this data root's, made in another of its league folders", '5', ours, otherLeague, dataRoot, true,
       kRootFilesLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetWholeImages();
    WriteFileBytes(leagueDir / "A", oldA);
    WriteFileBytes(dataRoot / "QvRecords", book);
    std::error_code ec;
    fs::remove(dataRoot / "QvNew", ec);
    fs::remove(leagueDir / "Folder.jnl~.refused", ec);
    if (c.rootHasIdentity)
      WriteFileBytes(identityFile, identityBytes);
    else
      fs::remove(identityFile, ec);
    std::vector<Byte> journal;
    for (const auto& [name, bytes] :
         {std::pair{k0 + "A", nine}, {k1 + "QvRecords", crafted}, {k1 + "QvNew", crafted}}) {
      const auto record = OneFileJournalRecord(c.form, name, bytes, c.origin, c.originRoot, c.identity);
      journal.insert(journal.end(), record.begin(), record.end());
    }
    WriteFileBytes(leagueDir / "Folder.jnl~", journal);
    const auto before = testing_support::FolderBytes(root);
    testing_support::TestHost host;
    RecordFile(leagueDir / "A", 10).Close();
    const auto now = testing_support::FolderBytes(root);
    if (c.outcome == kRefused) {
      auto expected = before;
      const std::string journalName = (fs::relative(leagueDir, root) / "Folder.jnl~").string();
      expected[journalName + ".refused"] = expected[journalName];
      expected.erase(journalName);
      EXPECT_TRUE(Differences(now, expected).empty()) << Differences(now, expected);
      ASSERT_EQ(host.messages.size(), 1u);
      const std::string& prompt = host.messages[0].prompt;
      EXPECT_NE(prompt.find(leagueDir.string()), std::string::npos) << prompt;
      EXPECT_NE(prompt.find("data root"), std::string::npos) << prompt;
      continue;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ReadFileBytes(leagueDir / "A"), nine);
    EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~").size(), 0u);
    if (c.outcome == kReplayed) {
      EXPECT_EQ(ReadFileBytes(dataRoot / "QvRecords"), crafted);
      EXPECT_EQ(ReadFileBytes(dataRoot / "QvNew"), crafted);
    } else {
      EXPECT_EQ(ReadFileBytes(dataRoot / "QvRecords"), book);
      EXPECT_FALSE(fs::exists(dataRoot / "QvNew"));
    }
  }
}

TEST_F(RecordFileTest, APostingWithoutTheDataRootsIdentityWritesNothing) {
  // The data root's identity can be neither read nor made (something else
  // of its name is there): a posting that writes the record book fails with
  // a message naming it, and no file, the journal included, is written. A
  // journal that names the book then has no identity to match: it is
  // refused, and the league opens.
  namespace fs = std::filesystem;
  const std::vector<Byte> oldA(10, 1), oldBook(20, 2), nine(10, 9);
  WriteFileBytes(leagueDir / "A", oldA);
  WriteFileBytes(dataRoot / "QvRecords", oldBook);
  fs::create_directories(dataRoot / kDataRootIdentityFileName);
  try {
    FolderSyncBatch batch;
    RecordFile a(leagueDir / "A", 10), book(dataRoot / "QvRecords", 10);
    a.PutBytes(1, nine.data(), nine.size());
    book.PutBytes(1, nine.data(), nine.size());
    a.Close();
    book.Close();
    batch.Finish();
    ADD_FAILURE() << "posted";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(kDataRootIdentityFileName), std::string::npos) << e.what();
  }
  ForgetWholeImages();
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), oldA);
  EXPECT_EQ(ReadFileBytes(dataRoot / "QvRecords"), oldBook);
  EXPECT_EQ(ReadFileBytes(leagueDir / "Folder.jnl~").size(), 0u);
  testing_support::TestHost host;
  WriteFileBytes(leagueDir / "Folder.jnl~",
                 OneFileJournalRecord('5', std::string(1, '\1') + "QvRecords", nine, leagueDir, dataRoot, {1}));
  EXPECT_NO_THROW(RecordFile(leagueDir / "A", 10).Close());
  EXPECT_EQ(ReadFileBytes(dataRoot / "QvRecords"), oldBook);
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(RecordFileTest, AGroupStoppedAnywhereReplaysToBeforeOrAfterItDataRootFilesIncluded) {
  // A group of two postings, each writing records of "A" and of the data
  // root's record book and saving a film whole (a new file of its own);
  // the second also saves the data root's leaders whole. Each case stops
  // the group at one write, sync or rename; the files as the stop left them
  // are put back as a kill would leave them, and a new run opens the league
  // and the book: every file of the league and the data root is as before
  // the group or as after it. The group's journal alone beside the old
  // files replays it; cut short anywhere, it changes nothing.
  namespace fs = std::filesystem;
  const std::vector<Byte> oldA(40, 1), oldBook(60, 2), nine(10, 9);
  std::vector<Byte> film = PatternedBytes(100000);
  auto post = [&] {
    FolderSyncBatch group(FolderSyncBatch::Group);
    for (int game = 1; game <= 2; ++game) {
      FolderSyncBatch batch;
      RecordFile a(leagueDir / "A", 10), book(dataRoot / "QvRecords", 10);
      a.PutBytes(game, nine.data(), nine.size());
      book.PutBytes(game + 3, nine.data(), nine.size());
      a.Close();
      book.Close();
      film[0] = static_cast<Byte>(game);
      WriteFileAtomically(leagueDir / ("G" + std::to_string(game) + ".flm"), film.data(), film.size());
      if (game == 2) WriteTextFileAtomically(dataRoot / "QvLeaders", "leaders");
      batch.Finish();
    }
    group.Finish();
  };
  using Files = std::map<fs::path, std::vector<Byte>>;
  auto filesNow = [&] {
    Files files;
    for (const fs::path& folder : {leagueDir, dataRoot})
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = ReadFileBytes(entry.path());
    return files;
  };
  // The league's and the data root's own files: not the journal's.
  auto dataFiles = [&] {
    Files files = filesNow();
    files.erase(leagueDir / "Folder.jnl~");
    files.erase(dataRoot / kDataRootIdentityFileName);
    return files;
  };
  // A new run on these files: the journal replayed, the league and the
  // book opened.
  auto restart = [&](const Files& files) {
    ForgetWholeImages();
    for (const auto& [path, bytes] : filesNow())
      if (path.filename() != kDataRootIdentityFileName) fs::remove(path);
    for (const auto& [path, bytes] : files) WriteFileBytes(path, bytes);
    ForgetWholeImages();
    RecordFile(leagueDir / "A", 10).Close();
    RecordFile(dataRoot / "QvRecords", 10).Close();
    return dataFiles();
  };
  const Files old = {{leagueDir / "A", oldA}, {dataRoot / "QvRecords", oldBook}};
  EXPECT_EQ(restart(old), old);
  post();
  ForgetWholeImages();
  const Files made = dataFiles();
  ASSERT_EQ(made.size(), 5u);
  ASSERT_TRUE(fs::exists(dataRoot / kDataRootIdentityFileName));

  bool sawOld = false, sawNew = false;
  long step = 1;
  for (bool stopped = true; stopped; ++step) {
    SCOPED_TRACE("stopped at step " + std::to_string(step));
    restart(old);
    StopAtFileStep(step);
    stopped = false;
    try {
      post();
    } catch (const FileError&) {
      stopped = true;
    }
    StopAtFileStep(0);
    const Files now = restart(filesNow());
    ASSERT_TRUE(now == old || now == made) << "the group was left half made";
    (now == old ? sawOld : sawNew) = true;
  }
  EXPECT_TRUE(sawOld && sawNew);
  EXPECT_GT(step, 6);

  restart(old);
  post();
  const std::vector<Byte> journal = ReadFileBytes(leagueDir / "Folder.jnl~");
  ASSERT_FALSE(journal.empty());
  for (std::size_t cut : {journal.size(), journal.size() - 1, journal.size() / 2, std::size_t{8}}) {
    SCOPED_TRACE("the journal's first " + std::to_string(cut) + " of " + std::to_string(journal.size()) + " bytes");
    Files left = old;
    left[leagueDir / "Folder.jnl~"] = std::vector<Byte>(journal.begin(), journal.begin() + static_cast<long>(cut));
    for (const char* name : {"G1.flm", "G2.flm"}) {
      fs::path fresh = leagueDir / name;
      fresh += ".new~";
      left[fresh] = made.at(leagueDir / name);
    }
    EXPECT_TRUE(restart(left) == (cut == journal.size() ? made : old));
  }
}

TEST_F(RecordFileTest, AJournalLargerThanAnyThisProgramWritesIsSetAsideUnread) {
  // A sparse journal of 4 GiB: refused by its size, never read.
  namespace fs = std::filesystem;
  testing_support::TestHost host;
  WriteFileBytes(leagueDir / "A", std::vector<Byte>(10, 1));
  {
    std::vector<Byte> journal =
        OneFileJournalRecord('4', std::string(1, '\0') + "A", std::vector<Byte>(10, 9), leagueDir, dataRoot);
    WriteFileBytes(leagueDir / "Folder.jnl~", journal);
  }
  fs::resize_file(leagueDir / "Folder.jnl~", std::uint64_t{4} << 30);
  ForgetWholeImages();
  RecordFile(leagueDir / "A", 10).Close();
  EXPECT_EQ(ReadFileBytes(leagueDir / "A"), std::vector<Byte>(10, 1));
  EXPECT_FALSE(fs::exists(leagueDir / "Folder.jnl~"));
  EXPECT_EQ(fs::file_size(leagueDir / "Folder.jnl~.refused"), std::uint64_t{4} << 30);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("larger"), std::string::npos);
}
