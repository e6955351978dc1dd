/*
 * Checks how WriteTicker turns a game's state into entries of the ticker file: the packed record
 * layout, the slot an entry lands in, the text it carries and the sequence number it takes. The
 * fixture fills a TickerGame and the shared team, program and ticker state. A test then adjusts
 * these, calls WriteTicker, and reads the outcome back from the file and from Ticker().
 * WriteTicker also changes Ticker(), both its sequence and its text, so tests that loop over cases
 * set what they need and delete the file before each one.
 */
#include "league/ticker_file.h"

#include <gtest/gtest.h>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Team 7 visits team 9. The per-side arrays hold the visitors at index 1 and the home side at
// index 2, with index 0 unused. The game keeps raw pointers to the two goalie members, so those
// must live as long as it does.
class TickerTest : public ProgramTest {
 protected:
  std::filesystem::path File() const { return leagueDir / "QvTicker"; }
  void SetUp() override {
    ProgramTest::SetUp();
    Teams().LeagueTeams[7].Abbrev = "ABC";
    Teams().LeagueTeams[9].Abbrev = "DEF";
    Program().GameTeam = {0, 7, 9};
    Program().TodayMonth = 5;
    Program().TodayDay = 14;
    visitorGoalie.LastName = "Varga";
    homeGoalie.LastName = "Holm";
    game.Goalie = {nullptr, &visitorGoalie, &homeGoalie};
    game.Period = 2;
    // 754 seconds is 12:34 on the clock.
    game.ClockSeconds = 754;
  }
  TickerRecord Entry(long n) { return RecordFile(File(), TickerRecordLength).Get<TickerRecord>(n); }
  // Three entries take 2 * 70 + 65 = 205 bytes, not 210, so the 0.5 is what lets the short last
  // entry count as a record.
  long Entries() { return RecordFile(File(), TickerRecordLength).Count(0.5); }

  PlayerRecord visitorGoalie, homeGoalie;
  TickerGame game;
};

}  // namespace

TEST(TickerRecordLayout, PackedLengthAndOffsets) {
  TickerRecord r;
  EXPECT_EQ(PackedSize<TickerRecord>(), 65u);
  // Each offset follows from the widths before it: the clock takes bytes 4 and 5, so the final
  // flag sits at 6. The text starts at 15 and its 50 characters end the record at 65.
  const std::pair<long, long> offsets[] = {
      {FieldOffset(r, r.TickerSequence), 0},      {FieldOffset(r, r.TickerMonth), 1},
      {FieldOffset(r, r.TickerDay), 2},           {FieldOffset(r, r.TickerPeriod), 3},
      {FieldOffset(r, r.TickerClock), 4},         {FieldOffset(r, r.TickerFinal), 6},
      {FieldOffset(r, r.TickerVisitors), 7},      {FieldOffset(r, r.TickerHome), 9},
      {FieldOffset(r, r.TickerVisitorGoals), 11}, {FieldOffset(r, r.TickerHomeGoals), 13},
      {FieldOffset(r, r.TickerLine), 15}};
  for (auto [got, want] : offsets) EXPECT_EQ(got, want);
}

// The entry goes after the last one, whose 65-byte image leaves its slot short.
TEST_F(TickerTest, AppendsAfterTheLastEntry) {
  struct Case {
    std::size_t existingBytes;
    // The record number the new entry must get. 65 and 70 bytes both mean one existing entry, with
    // its slot short or full, and 3 * 70 - 5 = 205 bytes mean three, so the new one is the fourth.
    long record;
  } cases[] = {{0, 1}, {65, 2}, {70, 2}, {3 * 70 - 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.existingBytes);
    std::filesystem::remove(File());
    if (c.existingBytes > 0) WriteFileBytes(File(), std::vector<Byte>(c.existingBytes, 0xAA));
    // Set again for each case, since WriteTicker moves the sequence on after writing.
    Ticker().TickerSequence = 30;
    WriteTicker(game);
    auto bytes = ReadFileBytes(File());
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>((c.record - 1) * 70 + 65));
    // The sequence is the first byte of an entry, so this also proves the entry starts exactly on
    // its 70-byte boundary.
    EXPECT_EQ(bytes[(c.record - 1) * 70], 30);
    if (c.existingBytes > 0) {
      EXPECT_EQ(bytes[c.existingBytes - 1], 0xAA);  // earlier entries untouched
    }
  }
}

TEST_F(TickerTest, EntriesOfAGameCarryRisingSlotsFromTheHomeTimeZone) {
  // Starting a game clears the text as well as setting the first slot, so a text has to be set
  // after this call.
  StartGameTicker(2);
  EXPECT_EQ(Ticker().TickerSequence, 25);
  EXPECT_EQ(Ticker().TickerText, "");
  // With goals on the board the saves text does not replace the goal text in period 2.
  game.Goals = {0, 3, 1};
  Ticker().TickerText = "ABC Varga (Hat Trick) wrist shot";
  WriteTicker(game);
  WriteTicker(game);
  game.Period = 3;
  game.ClockSeconds = 0;
  game.GameOver = "Y";
  WriteTicker(game);

  ASSERT_EQ(Entries(), 3);
  EXPECT_EQ(Entry(1).TickerSequence, 25);
  EXPECT_EQ(Entry(2).TickerSequence, 26);
  TickerRecord last = Entry(3);
  EXPECT_EQ(last.TickerSequence, 27);
  // The state holds the slot for the next entry, one past the last one written.
  EXPECT_EQ(Ticker().TickerSequence, 28);
  EXPECT_EQ(Entry(2).TickerFinal, 0);
  EXPECT_EQ(last.TickerFinal, 1);
  EXPECT_EQ(last.TickerMonth, 5);
  EXPECT_EQ(last.TickerDay, 14);
  EXPECT_EQ(last.TickerPeriod, 3);
  EXPECT_EQ(Entry(1).TickerClock, 754);
  EXPECT_EQ(last.TickerVisitors, 7);
  EXPECT_EQ(last.TickerHome, 9);
  EXPECT_EQ(last.TickerVisitorGoals, 3);
  EXPECT_EQ(last.TickerHomeGoals, 1);
  EXPECT_EQ(TrimText(last.TickerLine.str()), "ABC Varga (Hat Trick) wrist shot");
}

// At 0-0 a saves text replaces the goal text after the first period, and a streak text does so at
// clock 3601 of the first. WriteTicker stores its choice back in Ticker().TickerText, so the goal
// text is put back before each case.
TEST_F(TickerTest, TextRules) {
  const std::string goalText = "DEF Holm (2nd) backhand";
  struct Case {
    const char* name;
    Integer period;
    Long clock;
    Integer visitorGoals, homeGoals;
    Integer visitorSaves, homeSaves;
    // Positive counts are wins and negative ones losses. A streak of 6 or -5 is shown, 4 or -4 is
    // not.
    Integer visitorStreak, homeStreak;
    std::string expected;
  } cases[] = {
      {"tie in saves goes to the home goalie", 2, 600, 0, 0, 12, 12, 0, 0, "DEF Holm 12 Saves"},
      {"busier visiting goalie", 2, 600, 0, 0, 13, 12, 0, 0, "ABC Varga 13 Saves"},
      {"overtime at 0-0", 4, 100, 0, 0, 30, 41, 0, 0, "DEF Holm 41 Saves"},
      {"a goal keeps the goal text", 2, 600, 1, 0, 13, 12, 0, 0, goalText},
      {"first period keeps the text", 1, 1200, 0, 0, 13, 12, 6, -7, goalText},
      {"visitors' win streak", 1, 3601, 0, 0, 0, 0, 6, 2, "ABC - 6 Game Win Streak"},
      {"home streak wins over visitors'", 1, 3601, 0, 0, 0, 0, 6, -5, "DEF - 5 Game Losing Streak"},
      {"four games is no streak", 1, 3601, 0, 0, 0, 0, 4, -4, goalText},
      {"a tied last game is no win streak", 1, 3601, 0, 0, 0, 0, TiedStreak, 0, goalText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(File());
    Ticker().TickerText = goalText;
    game.Period = c.period;
    game.ClockSeconds = c.clock;
    game.Goals = {0, c.visitorGoals, c.homeGoals};
    visitorGoalie.SeasonStats[3].Saves = c.visitorSaves;
    homeGoalie.SeasonStats[3].Saves = c.homeSaves;
    // If this row were read, the 12-12 tie would come out as "ABC Varga 999 Saves".
    visitorGoalie.SeasonStats[2].Saves = 999;  // season totals are not the game's
    Teams().LeagueTeams[7].Streak = c.visitorStreak;
    Teams().LeagueTeams[9].Streak = c.homeStreak;
    WriteTicker(game);
    EXPECT_EQ(Ticker().TickerText, c.expected);
    EXPECT_EQ(TrimText(Entry(1).TickerLine.str()), c.expected);
  }
}

// A goalie pulled for an extra attacker leaves no one in his side's net: that
// side counts with no saves and no name, and the other goalie's saves decide.
TEST_F(TickerTest, SavesTextWithAnEmptyNet) {
  struct Case {
    const char* name;
    bool visitorInNet, homeInNet;
    // Both goalies get their saves even when not in net, so a case passes only if the missing
    // pointer, not a zero count, takes the side out: with the visitors' net empty, 13 is ignored
    // and 12 wins.
    Integer visitorSaves, homeSaves;
    // "DEF  0 Saves" has two spaces because the empty name still stands between its separators.
    std::string expected;
  } cases[] = {
      {"visitors' net empty", false, true, 13, 12, "DEF Holm 12 Saves"},
      {"home net empty", true, false, 13, 12, "ABC Varga 13 Saves"},
      {"home net empty, no saves yet: the home side on the tie", true, false, 0, 12, "DEF  0 Saves"},
      {"both nets empty", false, false, 13, 12, "DEF  0 Saves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(File());
    Ticker().TickerText = "";
    game.Period = 2;
    game.Goals = {0, 0, 0};
    visitorGoalie.SeasonStats[3].Saves = c.visitorSaves;
    homeGoalie.SeasonStats[3].Saves = c.homeSaves;
    game.Goalie = {nullptr, c.visitorInNet ? &visitorGoalie : nullptr, c.homeInNet ? &homeGoalie : nullptr};
    WriteTicker(game);
    EXPECT_EQ(Ticker().TickerText, c.expected);
    EXPECT_EQ(TrimText(Entry(1).TickerLine.str()), c.expected);
  }
}

TEST_F(TickerTest, LongTextIsStoredCutAndKeptWhole) {
  const std::string text(60, 'x');
  Ticker().TickerText = text;
  // A goal keeps WriteTicker from swapping the long text for a saves text.
  game.Goals = {0, 1, 0};
  WriteTicker(game);
  EXPECT_EQ(Entry(1).TickerLine.str(), std::string(50, 'x'));
  EXPECT_EQ(Ticker().TickerText, text);
}

// The sequence is stored in one byte, so it stops at 255. Moving on to 256 would wrap to 0 and put
// later entries before earlier ones.
TEST_F(TickerTest, SlotStaysAtTheLastOneAByteHolds) {
  Ticker().TickerSequence = 254;
  for (int i = 0; i < 3; ++i) WriteTicker(game);
  EXPECT_EQ(Entry(1).TickerSequence, 254);
  EXPECT_EQ(Entry(2).TickerSequence, 255);
  EXPECT_EQ(Entry(3).TickerSequence, 255);
  EXPECT_EQ(Ticker().TickerSequence, 255);
}

// The league folder does not exist, so the write fails. The sequence may move on only after a
// successful write, or a failed entry would leave a gap.
TEST_F(TickerTest, FileErrorReachesTheCallerAndKeepsTheSlot) {
  Program().LeagueFolder = (leagueDir / "missing").string();
  Ticker().TickerSequence = 13;
  EXPECT_THROW(WriteTicker(game), FileError);
  EXPECT_EQ(Ticker().TickerSequence, 13);
}
