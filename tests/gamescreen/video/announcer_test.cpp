// The pronunciation table and its file, and the announcer's word rewriting
// and voice.
#include "gamescreen/video/announcer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "audio_fixture.h"
#include "gamescreen/video/narrator_table.h"
#include "league/record_file.h"
#include "league/setup_file.h"

namespace gamescreen {
namespace {

// The helpers read and write the table file as raw bytes in the folder AudioTest sets as the sound
// folder, so a test sees exactly which line ends stand on disk.
class AnnouncerTest : public AudioTest {
 protected:
  static int EntryCount() { return static_cast<int>(Narrator().Entries.size()); }
  std::filesystem::path TableFile() const { return dataRoot / "Sounds" / NarratorTranslationFile; }
  void WriteTable(const std::string& text) const {
    testing_support::WriteFileBytes(TableFile(), {text.begin(), text.end()});
  }
  std::string TableText() const {
    auto bytes = testing_support::ReadFileBytes(TableFile());
    return {bytes.begin(), bytes.end()};
  }
};

// Only the first entry is checked byte for byte; the others just have to come back unchanged.
// Blanks round an unquoted field are lost on reading, so " padded " survives only if the save
// protects them.
TEST_F(AnnouncerTest, EntriesWithCommasQuotesAndBlanksSurviveASaveAndALoad) {
  const std::vector<NarratorEntry> entries = {
      {"Vrtnik", "Vurtnik"}, {"O'Hara, Jr", "oh hara"}, {"Big \"Bo\"", "big bo, the \"boss\""},
      {"Plain", " padded "}, {"Quote\"", "\""},
  };
  for (const NarratorEntry& e : entries) ASSERT_TRUE(AddNarratorTranslation(e.Word, e.Replacement));
  SaveNarratorTranslations();
  // 16 characters are the whole first line: 6 for the word, the comma, 7 for the replacement and 2
  // for the line end.
  EXPECT_EQ(TableText().substr(0, 16), "Vrtnik,Vurtnik\r\n") << "plain entries are written as they stand";
  LoadNarratorTranslations();
  ASSERT_EQ(EntryCount(), 5) << "a load replaces the table in memory, never doubles it";
  for (std::size_t k = 0; k < entries.size(); ++k) {
    EXPECT_EQ(Narrator().Entries[k].Word, entries[k].Word);
    EXPECT_EQ(Narrator().Entries[k].Replacement, entries[k].Replacement);
  }
}

// A line end separates fields as a comma does. "Aaa," still yields an empty second field, while a
// blank line yields none, and an odd field at the end gets an empty replacement.
TEST_F(AnnouncerTest, TheFileIsReadInPairsOfFields) {
  struct Case {
    const char* text;
    std::vector<NarratorEntry> entries;
  } cases[] = {
      {"Aaa,Bbb\r\nCcc,Ddd\r\n", {{"Aaa", "Bbb"}, {"Ccc", "Ddd"}}},
      {"  Aaa ,  Bbb  \nCcc,\"D, d\"\n", {{"Aaa", "Bbb"}, {"Ccc", "D, d"}}},
      {"Single\r\nAaa,Bbb\r\n", {{"Single", "Aaa"}, {"Bbb", ""}}},  // a line of one field pairs with the next
      {"Aaa,Bbb\r\nLast word\r\n", {{"Aaa", "Bbb"}, {"Last word", ""}}},
      {"Aaa,\r\nBbb,Ccc\r\n", {{"Aaa", ""}, {"Bbb", "Ccc"}}},
      {"\r\n\r\nAaa,Bbb", {{"Aaa", "Bbb"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<NarratorEntry> got = ParseNarratorFile(c.text);
    ASSERT_EQ(got.size(), c.entries.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].Word, c.entries[k].Word);
      EXPECT_EQ(got[k].Replacement, c.entries[k].Replacement);
    }
  }
}

// A file under 10 bytes is not taken over, not even to empty the table: the entry loaded from the
// 10-byte file outlives both the 9-byte file and the empty one.
TEST_F(AnnouncerTest, AShortFileHoldsNothingAndAMissingOneIsCreatedEmpty) {
  LoadNarratorTranslations();
  EXPECT_EQ(EntryCount(), 0);
  EXPECT_TRUE(std::filesystem::exists(TableFile()));
  WriteTable("Abc,Defgh");  // 9 bytes
  LoadNarratorTranslations();
  EXPECT_EQ(EntryCount(), 0);
  WriteTable("Abc,Defghi");  // 10 bytes
  LoadNarratorTranslations();
  EXPECT_EQ(EntryCount(), 1);
  WriteTable("Abc,Defgh");
  LoadNarratorTranslations();
  EXPECT_EQ(EntryCount(), 1) << "a short file leaves the table unchanged";
  WriteTable("");
  LoadNarratorTranslations();
  EXPECT_EQ(EntryCount(), 1);
}

// Written as stored, one line per entry: the word, a comma, the replacement.
TEST_F(AnnouncerTest, SavingThreeEntriesWritesThreeLinesAndKeepsARepeatedWord) {
  // "Aaa" and "aaa" differ only in letter case, yet the second is neither refused nor merged into
  // the first.
  for (const auto& [word, replacement] :
       std::vector<std::pair<std::string, std::string>>{{"Aaa", "Bbb"}, {"aaa", "Ccc"}, {"Ddd", "Eee"}})
    ASSERT_TRUE(AddNarratorTranslation(word, replacement));
  SaveNarratorTranslations();
  EXPECT_EQ(TableText(), "Aaa,Bbb\r\naaa,Ccc\r\nDdd,Eee\r\n");
  LoadNarratorTranslations();
  ASSERT_EQ(EntryCount(), 3);
  EXPECT_EQ(Narrator().Entries[0].Word, "Aaa");
  EXPECT_EQ(Narrator().Entries[1].Word, "aaa");
  EXPECT_EQ(Narrator().Entries[1].Replacement, "Ccc");
}

TEST_F(AnnouncerTest, WithoutASoundFolderTheTableStaysEmptyAndSavingSaysWhy) {
  league::Program().SoundFolder.clear();
  LoadNarratorTranslations();
  EXPECT_EQ(EntryCount(), 0);
  AddNarratorTranslation("A", "B");
  EXPECT_THROW(SaveNarratorTranslations(), league::FileError);
  EXPECT_EQ(EntryCount(), 1) << "the pair stays in memory";
}

TEST_F(AnnouncerTest, TheTableRefusesEntriesPastItsSize) {
  // The resize fills the table with blank entries up to its limit, so the next add is the first
  // one too many.
  Narrator().Entries.resize(MaxNarratorTranslations);
  EXPECT_FALSE(AddNarratorTranslation("One", "Too many"));
  EXPECT_EQ(EntryCount(), MaxNarratorTranslations);
}

// Each word is put out with a blank before it, and a dropped word leaves its blank behind, hence
// the two in " Smith  scores". A rule must match the whole word: "9" is rewritten, "99" and "9,"
// are not. The table ignores letter case, but "Vrtnik," with its comma misses its entry.
TEST_F(AnnouncerTest, WordsAreRewrittenForTheVoice) {
  AddNarratorTranslation("Vrtnik", "Vurtnik");
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Smith Jr. scores", " Smith  scores"},
      {"the 1st period", " the first period"},
      {"the 12th goal", " the 12th goal"},
      {"a 2:00 minor", " a two minutes minor"},
      {"number 9 and 99 and 9,", " number nine and 99 and 9,"},
      {"VRTNIK and vrtnik and Vrtnik,", " Vurtnik and Vurtnik and Vrtnik,"},
      {"  Sr III 10th 5:00  ", "   tenth five minutes"},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitAndRewriteSpeech(c.in), c.out) << c.in;
}

// The table is walked once from top to bottom, each entry working on what the earlier ones left.
// With A to B first, "a" becomes B and then C; with B to C first, that entry is already past when
// B appears. The built-in rules come after the table and turn "1st" back into "first".
TEST_F(AnnouncerTest, TableEntriesChainInTableOrder) {
  AddNarratorTranslation("A", "B");
  AddNarratorTranslation("B", "C");
  EXPECT_EQ(RewriteSpokenWord("a"), "C");
  ResetNarratorTable();
  AddNarratorTranslation("B", "C");
  AddNarratorTranslation("A", "B");
  EXPECT_EQ(RewriteSpokenWord("a"), "B");
  ResetNarratorTable();
  AddNarratorTranslation("First", "1st");
  EXPECT_EQ(RewriteSpokenWord("first"), "first") << "a replacement passes the built-in rules too";
}

// The setting runs against the rate: a higher speed number gives a lower rate. The cases sit on
// both sides of each step, 4 and 5, then 15 and 16.
TEST_F(AnnouncerTest, SpeedGivesTheVoicesRate) {
  struct Case {
    int speed, rate;
  } cases[] = {{0, 1}, {4, 1}, {5, 0}, {10, 0}, {15, 0}, {16, -1}, {20, -1}};
  for (const Case& c : cases) EXPECT_EQ(NarratorRate(c.speed), c.rate) << c.speed;
}

TEST_F(AnnouncerTest, SpeakTextSendsTheRewrittenSentenceWithTheOptions) {
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.NarratorVoice = 1;
  s.NarratorSpeed = 20;
  s.NarratorVolume = 70;
  View().SpeakFlags = 2;
  std::string text = "Smith Jr. scores";
  // SpeakText rewrites the caller's own string, so the variable is checked after the call as well
  // as what the voice received.
  SpeakText(text);
  EXPECT_EQ(text, " Smith  scores");
  ASSERT_EQ(voice.spoken.size(), 1u);
  EXPECT_EQ(voice.spoken[0].first, " Smith  scores");
  EXPECT_EQ(voice.spoken[0].second, 2);
  EXPECT_EQ(voice.voice, 1);
  EXPECT_EQ(voice.rate, -1);
  EXPECT_EQ(voice.volume, 70);

  std::string empty;
  SpeakText(empty);
  EXPECT_EQ(voice.spoken.size(), 1u);
}

// The starting lineups are said only when their text is longer than 20
// characters, and then at once, cutting off what is queued.
TEST_F(AnnouncerTest, StartingLineupsAreSaidOnlyPastTwentyCharacters) {
  // The length is taken before the rewriting adds its leading blank: the 20-character text would
  // reach 21 with it and is still not said. A trailing blank counts too, although it is not
  // spoken.
  struct Case {
    std::string text;
    bool said;
    const char* spoken;
  } cases[] = {{"", false, ""},
               {"first for the Gulls", false, ""},                          // 19
               {"first for the Gulls,", false, ""},                         // 20: not said
               {"first for the Gulls, ", true, " first for the Gulls,"},    // 21
               {"first for the Gulls ,", true, " first for the Gulls ,"}};  // 21
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" " + std::to_string(c.text.size()));
    // All cases share one voice and one view, so both are reset; starting the flags at 1 makes a
    // change to 2 visible.
    voice.spoken.clear();
    View().SpeakFlags = 1;
    SpeakStartingLineups(c.text);
    if (!c.said) {
      EXPECT_TRUE(voice.spoken.empty());
      EXPECT_EQ(View().SpeakFlags, 1) << "nothing said, nothing changed";
      continue;
    }
    ASSERT_EQ(voice.spoken.size(), 1u);
    EXPECT_EQ(voice.spoken[0].first, c.spoken);
    EXPECT_EQ(voice.spoken[0].second, 2);
    EXPECT_EQ(View().SpeakFlags, 2);
  }
}

// The recording voice offers two voices, so index 7 is refused and 0 is used. Each of the 1500
// words goes out as a blank and four letters: 999 x 5 = 4995 characters in the first part, 501 x 5
// = 2505 in the second.
TEST_F(AnnouncerTest, AStaleVoiceFallsBackToTheFirstAndALongSentenceIsSpokenInParts) {
  league::Settings().ProgramSetup.NarratorVoice = 7;
  std::string text;
  for (int k = 0; k < 1500; ++k) text += "word ";
  SpeakText(text);
  EXPECT_EQ(voice.voice, 0);
  ASSERT_EQ(voice.spoken.size(), 2u);
  EXPECT_EQ(voice.spoken[0].first.size(), 999u * 5);
  EXPECT_EQ(voice.spoken[1].first.size(), 501u * 5);
}

TEST_F(AnnouncerTest, AFailingVoiceFallsSilentAndTheCallerGoesOn) {
  struct BrokenVoice : RecordingVoice {
    bool SelectVoice(int) override { throw std::runtime_error("no speech engine"); }
    void Speak(const std::string&, int) override { throw std::runtime_error("no audio device"); }
  } broken;
  platform::SetSpeechVoice(&broken);
  std::string text = "he shoots";
  EXPECT_NO_THROW(SpeakText(text));
  // Besides bringing in the silent voice, this drops the pointer to broken before that local
  // variable goes out of scope.
  platform::SetSpeechVoice(nullptr);
  std::string again = "he scores";
  EXPECT_NO_THROW(SpeakText(again)) << "the silent voice";
}

}  // namespace
}  // namespace gamescreen
