/*
 * Loads, edits and saves the phrase table in a temporary program folder and checks the result both
 * in memory and in the bytes on disk. A phrase file is a flat run of fixed-length records, 20
 * variants for each of 250 phrases, so WritePhraseFile and Record share one numbering that turns a
 * phrase and a variant into a place in the file. Most tests put files in place first, then call
 * LoadPhraseTable, and only then read Phrase, since the load is what mixes file texts with
 * defaults. The table is shared state reached through PhraseTable(), so an edit made there stays
 * until the next load replaces it.
 */
#include "engine/commentary/phrase_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "league/program_state.h"
#include "league/record.h"
#include "support/fixture.h"
#include "support/test_host.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

class PhraseTableTest : public testing_support::ProgramTest {
 protected:
  fs::path File(const std::string& name) { return programDir / name; }

  // A phrase file of `records` records, each text given by text(p, v).
  void WritePhraseFile(const std::string& name, int records, const std::function<std::string(int, int)>& text) {
    std::string image;
    // Records count from 1 while phrases and variants both start at 1 too: record 25 gives p = 24
    // / 20 + 1 = 2 and v = 24 % 20 + 1 = 5.
    for (int r = 1; r <= records; ++r) {
      std::string t = text((r - 1) / kPhraseVariants + 1, (r - 1) % kPhraseVariants + 1);
      // Pads a short text with blanks and cuts a long one, so that each record starts at a
      // multiple of the record length.
      t.resize(kPhraseRecordLength, ' ');
      image += t;
    }
    std::ofstream(File(name), std::ios::binary) << image;
  }

  // The text of record (p - 1) x 20 + v of a file.
  std::string Record(const std::string& name, int p, int v) {
    auto bytes = ReadFileBytes(File(name));
    // Phrase 160, variant 7 is the 3187th record and starts at byte 3186 x 40 = 127440. The file
    // must reach the end of the record asked for, as nothing here checks its length.
    std::size_t at = static_cast<std::size_t>((p - 1) * kPhraseVariants + v - 1) * kPhraseRecordLength;
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 40));
  }

  testing_support::TestHost host;
};

TEST_F(PhraseTableTest, MissingFilesGiveDefaultsAndAFullBuiltInFile) {
  LoadPhraseTable();
  EXPECT_EQ(fs::file_size(File(kBuiltInPhraseFile)), kPhraseFileLength);
  EXPECT_TRUE(fs::exists(File(kStandardPhraseFile)));
  EXPECT_EQ(PhraseFileName(), "QVpbp.QVp");
  EXPECT_EQ(league::Trim(Record(kBuiltInPhraseFile, 160, 7)), "wins the draw cleanly");
  // Texts longer than a record are cut in the file, whole in memory.
  EXPECT_EQ(Record(kBuiltInPhraseFile, 210, 3), "some pushing and shoving after the whist");
  EXPECT_EQ(Phrase(210, 1), "some pushing and shoving after the whistle");
  EXPECT_EQ(league::Trim(Record(kBuiltInPhraseFile, 230, 1)), "");
  // Phrase 0 has a text of its own, 223 is the last phrase with a default, and 224 is empty in all
  // its variants.
  for (int v = 1; v <= kPhraseVariants; ++v) {
    EXPECT_EQ(Phrase(0, v), "at the point");
    EXPECT_EQ(Phrase(223, v), "We'll go to yet another overtime period");
    EXPECT_EQ(Phrase(224, v), "");
  }
  // Phrase 64 does not repeat one default through its variants: single cells hold texts of their
  // own.
  EXPECT_EQ(Phrase(64, 11), "passes it to");
  EXPECT_EQ(Phrase(64, 14), "gives to");
  EXPECT_EQ(Phrase(213, 20), "with a breakaway!");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PhraseTableTest, UserFileVariantsShortTextsVariantOneAndFixedCells) {
  WritePhraseFile(kStandardPhraseFile, 5000, [](int p, int v) {
    if (v == 2) return std::string("abcd");      // 4 characters: default
    if (v == 3) return std::string("  abcde ");  // 5 once trimmed: kept
    return "p" + std::to_string(p) + " v" + std::to_string(v);
  });
  LoadPhraseTable();
  EXPECT_EQ(Phrase(24, 1), "shoots");
  EXPECT_EQ(Phrase(24, 2), "shoots");
  EXPECT_EQ(Phrase(24, 3), "abcde");
  EXPECT_EQ(Phrase(24, 9), "p24 v9");
  // The file says "p64 v11" here, yet the fixed text wins, although the record is long enough to
  // be kept. Variant 7 of phrase 101 behaves the same way.
  EXPECT_EQ(Phrase(64, 11), "passes it to");
  EXPECT_EQ(Phrase(101, 7), "has it");
  EXPECT_EQ(Phrase(230, 1), "");  // no default: variant 1 stays empty
  EXPECT_EQ(Phrase(230, 9), "p230 v9");
}

TEST_F(PhraseTableTest, ShortUserFileIsFilledWithDefaults) {
  // 25 records cover the 20 variants of phrase 1 and the first 5 of phrase 2.
  WritePhraseFile(kStandardPhraseFile, 25, [](int, int v) { return "custom " + std::to_string(v); });
  LoadPhraseTable();
  EXPECT_EQ(Phrase(1, 20), "custom 20");
  EXPECT_EQ(Phrase(2, 5), "custom 5");
  EXPECT_EQ(Phrase(2, 6), "at the right point");  // past the end of the file
  EXPECT_EQ(Phrase(100, 12), "has control");
}

// Below 150000 bytes the built-in file is written again from the defaults;
// from 150000 on it is kept as it stands.
TEST_F(PhraseTableTest, IncompleteBuiltInFileIsRewrittenCompleteOneKept) {
  for (std::uintmax_t size : {std::uintmax_t{1000}, std::uintmax_t{149999}}) {
    // All 5000 records are written before the cut, so the size alone decides whether the file is
    // replaced.
    WritePhraseFile(kBuiltInPhraseFile, 5000, [](int, int) { return std::string("damaged"); });
    fs::resize_file(File(kBuiltInPhraseFile), size);
    LoadPhraseTable();
    EXPECT_EQ(fs::file_size(File(kBuiltInPhraseFile)), kPhraseFileLength) << size;
    EXPECT_EQ(league::Trim(Record(kBuiltInPhraseFile, 1, 1)), "at the left point") << size;
  }
  for (std::uintmax_t size : {std::uintmax_t{150000}, kPhraseFileLength - 1}) {
    WritePhraseFile(kBuiltInPhraseFile, 5000, [](int, int) { return std::string("short"); });
    fs::resize_file(File(kBuiltInPhraseFile), size);
    LoadPhraseTable();
    EXPECT_EQ(fs::file_size(File(kBuiltInPhraseFile)), size);
    EXPECT_EQ(league::Trim(Record(kBuiltInPhraseFile, 1, 1)), "short") << size;
  }
  WritePhraseFile(kBuiltInPhraseFile, 5000, [](int, int) { return std::string("complete"); });
  LoadPhraseTable();
  EXPECT_EQ(league::Trim(Record(kBuiltInPhraseFile, 1, 1)), "complete");
}

TEST_F(PhraseTableTest, FileNamesWithoutTheExtensionOrOutsideTheFolderBecomeTheStandardFile) {
  struct Case {
    std::string stored, used;
  } cases[] = {{"", "QVpbp.QVp"},         {"Mine.qvp", "Mine.qvp"},    {"MineQVP", "MineQVP"},
               {"Mine.txt", "QVpbp.QVp"}, {"../Out.QVp", "QVpbp.QVp"}, {"/tmp/Out.QVp", "QVpbp.QVp"},
               {" Pad.QVp ", "Pad.QVp"},  {"Tab\tX.QVp", "QVpbp.QVp"},
               // Only a "/" or a control character is refused: a backslash is
               // part of a name of the program folder, as any other name
               // ending in QVP.
               {"..\\Out.QVp", "..\\Out.QVp"}, {"CON.QVp", "CON.QVp"}, {"Mine:2.QVp", "Mine:2.QVp"}};
  // The name is read back after the load, so each case covers what the load makes of the stored
  // name. The ending counts in either case and without a point before it, as "MineQVP" shows.
  for (const Case& c : cases) {
    SetPhraseFileName(c.stored);
    LoadPhraseTable();
    EXPECT_EQ(PhraseFileName(), c.used) << c.stored;
  }
}

TEST_F(PhraseTableTest, SaveAndLoadRoundTripsEditsExceptRestoredCells) {
  LoadPhraseTable();
  // A reference to the live table: these edits reach the file only through SavePhraseTable.
  PhraseTableState& t = PhraseTable();
  t.Phrases(24, 5) = "lets a rocket go";
  t.Phrases(24, 1) = "edited default";
  t.Phrases(64, 11) = "edited fixed cell";
  t.Phrases(240, 3) = "a phrase without a default";
  t.Phrases(30, 4) = std::string(45, 'x');
  SavePhraseTable();
  EXPECT_EQ(fs::file_size(File(kStandardPhraseFile)), kPhraseFileLength);
  LoadPhraseTable();
  EXPECT_EQ(Phrase(24, 5), "lets a rocket go");
  EXPECT_EQ(Phrase(24, 1), "shoots");
  EXPECT_EQ(Phrase(64, 11), "passes it to");
  EXPECT_EQ(Phrase(240, 3), "a phrase without a default");
  EXPECT_EQ(Phrase(30, 4), std::string(40, 'x'));
}

TEST_F(PhraseTableTest, SaveKeepsRecordsPastTheTable) {
  // One record more than the table's 250 x 20. The extra one is addressed below as phrase 251,
  // variant 1, at byte 200000; a save that cut the file to the table's size would lose it.
  WritePhraseFile(kStandardPhraseFile, 5001, [](int, int) { return std::string("old text"); });
  LoadPhraseTable();
  SavePhraseTable();
  EXPECT_EQ(fs::file_size(File(kStandardPhraseFile)), kPhraseFileLength + kPhraseRecordLength);
  EXPECT_EQ(league::Trim(Record(kStandardPhraseFile, 251, 1)), "old text");
}

TEST_F(PhraseTableTest, UnwritableProgramFolderGivesAMessageAndTheDefaults) {
  // A plain file stands where a folder is needed, so no path below it can be opened or created,
  // whatever rights the user running the test has.
  std::ofstream(root / "not-a-folder") << "x";
  league::Program().ProgramFolder = league::Program().CurrentFolder = (root / "not-a-folder" / "program").string();
  LoadPhraseTable();
  // Both phrase files lie in that folder, yet the load reports the failure just once.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("phrases could not be read or written"), std::string::npos);
  EXPECT_EQ(Phrase(24, 7), "shoots");
  EXPECT_EQ(Phrase(64, 11), "passes it to");
}

TEST_F(PhraseTableTest, ShippedFilesAreCompleteAndLoadWithVariants) {
  for (const char* name : {kBuiltInPhraseFile, kStandardPhraseFile})
    fs::copy_file(testing_support::SourceDataFolder() / name, File(name));
  const auto builtIn = ReadFileBytes(File(kBuiltInPhraseFile));
  LoadPhraseTable();
  EXPECT_EQ(ReadFileBytes(File(kBuiltInPhraseFile)), builtIn);  // complete: untouched
  // Five characters is the shortest text a load keeps from a file. ASSERT stops at the first
  // phrase that falls short instead of reporting thousands.
  for (int p = 1; p <= 223; ++p)
    for (int v = 1; v <= kPhraseVariants; ++v) ASSERT_GE(Phrase(p, v).size(), 5u) << p << " " << v;
  EXPECT_NE(Phrase(24, 2), Phrase(24, 1));  // the standard file words phrases its own way
  // Every phrase has wordings beyond its built-in text.
  for (int p = 1; p <= 223; ++p) {
    // A set drops repeats, so its size is the number of different wordings among the 20 variants.
    std::set<std::string> wordings;
    for (int v = 1; v <= kPhraseVariants; ++v) wordings.insert(Phrase(p, v));
    EXPECT_GE(wordings.size(), 3u) << p;
  }
}

}  // namespace
}  // namespace engine
