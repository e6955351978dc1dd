/*
 * Checks how a game left unfinished is named and saved. SaveHaltedGame builds a file name from the
 * dates, team abbreviations and, at a break, score and clock, then has the installed box score
 * writer produce the file and returns the name, or an empty string when nothing was saved. The
 * labels behind HaltLabels() carry state between calls: they let later saves of one game find its
 * own file again. ResetHaltLabels must therefore run before the next game, or that game would
 * inherit them.
 */
#include "league/halted_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "league/program_state.h"
#include "league/team_file.h"
#include "support/fixed_clock.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace league;
using testing_support::ProgramTest;

namespace {

// Stands in for the box score builder: records the calls and writes a file
// under the name it is given, as the real box file would be.
class RecordingBoxWriter : public BoxScoreWriter {
 public:
  // Calls are kept in order, so a test can check that the text is built before the file is saved.
  std::vector<std::string> calls;
  std::string content = "box";
  void WriteBoxScoreText() override { calls.push_back("text"); }
  void SaveBoxScore(const std::string& boxFileName) override {
    calls.push_back("save " + boxFileName);
    std::ofstream(LeagueFile(boxFileName), std::ios::binary | std::ios::trunc) << content;
  }
};

class HaltedGameTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The program keeps a pointer to a member of this fixture, so TearDown has to take it out
    // again before the fixture is destroyed.
    SetBoxScoreWriter(&writer);
    Teams().LeagueTeams[3].Abbrev = "ABC";
    Teams().LeagueTeams[4].Abbrev = "DEF";
    // Slot 0 is unused: entry 1 is the visiting team, number 3, and entry 2 the home team, number
    // 4. Goals below uses the same order, so the score is ABC 2, DEF 1.
    Program().GameTeam = {0, 3, 4};
    Program().GameType = "L";
    Program().TodayMonth = 5;  // the season month named January
    Program().TodayDay = 5;
    game.Period = 1;
    game.ClockSeconds = 734;
    game.Goals = {0, 2, 1};
  }
  void TearDown() override {
    SetBoxScoreWriter(nullptr);
    ProgramTest::TearDown();
  }
  // The game screen's second call at the break before a period.
  std::string SaveAtBreak(Integer period, Long clock) {
    // The keyword in the time label is what marks a break. SaveHaltedGame replaces it with the
    // period and clock and puts the score in the name; without it the name has the plain "ABC at
    // DEF" form.
    HaltLabels().HaltTimeLabel = HaltTimeKeyword;
    game.Period = period;
    game.ClockSeconds = clock;
    return SaveHaltedGame(game);
  }
  static std::string Contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testing_support::TestHost host;
  // File names start with today's date, so the clock must stand still for the expected strings to
  // hold.
  testing_support::FixedClock clock{2024, 12, 31};
  RecordingBoxWriter writer;
  HaltedGameInput game;
};

}  // namespace

TEST_F(HaltedGameTest, NamesOfAGameLeftMidPeriodAndAtABreak) {
  EXPECT_EQ(SaveHaltedGame(game), "12-31-2024 Jan-5 ABC at DEF.HAL");
  // 1200 seconds are 20:00, written without the colon as 2000 after the period. The name differs
  // from the one made mid-period, so the earlier file stays beside it.
  EXPECT_EQ(SaveAtBreak(2, 1200), "12-31-2024 Jan-5 ABC 2 DEF 1 P2 2000.HAL");
  EXPECT_EQ(writer.calls, (std::vector<std::string>{"text", "save 12-31-2024 Jan-5 ABC at DEF.HAL", "text",
                                                    "save 12-31-2024 Jan-5 ABC 2 DEF 1 P2 2000.HAL"}));
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "12-31-2024 Jan-5 ABC at DEF.HAL"));
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "12-31-2024 Jan-5 ABC 2 DEF 1 P2 2000.HAL"));
  EXPECT_EQ(HaltLabels().HaltDateLabel, "12-31-2024 Jan-5");
  EXPECT_EQ(HaltLabels().HaltMatchLabel, "ABC 2 DEF 1");
  EXPECT_EQ(HaltLabels().HaltTimeLabel, " P2 2000");
}

TEST_F(HaltedGameTest, LaterSavesOfTheSameGameReplaceItsOwnFile) {
  SaveAtBreak(2, 1200);
  writer.content = "later";
  game.ClockSeconds = 45;  // the clock label stays as made at the break
  // The break replaced the keyword with a finished label, so this call reuses the stored name
  // instead of forming one from 45 seconds. It also recognises the existing file as its own and
  // adds no number.
  EXPECT_EQ(SaveHaltedGame(game), "12-31-2024 Jan-5 ABC 2 DEF 1 P2 2000.HAL");
  EXPECT_EQ(Contents(leagueDir / "12-31-2024 Jan-5 ABC 2 DEF 1 P2 2000.HAL"), "later");
}

TEST_F(HaltedGameTest, LabelVariants) {
  struct Case {
    const char* name;
    std::string gameType;
    Integer period;
    Long clock;
    bool atBreak;
    std::string expected;
  } cases[] = {
      {"under a minute left", "L", 3, 45, true, "12-31-2024 Jan-5 ABC 2 DEF 1 P3 00.HAL"},
      {"exhibition", "E", 1, 734, false, "Ex  ABC at DEF.HAL"},
      {"exhibition at a break", "E", 2, 1200, true, "Ex  ABC 2 DEF 1 P2 2000.HAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset a row would take over the labels and the file of the row before it.
    ResetHaltLabels();
    Program().GameType = c.gameType;
    game.Period = c.period;
    game.ClockSeconds = c.clock;
    EXPECT_EQ(c.atBreak ? SaveAtBreak(c.period, c.clock) : SaveHaltedGame(game), c.expected);
  }
}

// Either condition is enough to skip the save. The keyword must survive, which shows that the call
// returns before it touches the labels.
TEST_F(HaltedGameTest, NothingIsSavedDuringASimulateAheadRunOrWithoutDisplay) {
  HaltedGameInput ahead = game;
  ahead.PendingAction = "End 2nd Period";
  HaltedGameInput hidden = game;
  hidden.NoDisplay = 1;
  HaltLabels().HaltTimeLabel = HaltTimeKeyword;
  EXPECT_EQ(SaveHaltedGame(ahead), "");
  EXPECT_EQ(SaveHaltedGame(hidden), "");
  EXPECT_TRUE(writer.calls.empty());
  EXPECT_EQ(HaltLabels().HaltTimeLabel, HaltTimeKeyword);
  EXPECT_TRUE(std::filesystem::is_empty(leagueDir));
}

// A slash or backslash left in an abbreviation would turn part of the name into a folder, so such
// characters are dropped and not replaced: "A\C" becomes "AC".
TEST_F(HaltedGameTest, CharactersAFileNameMayNotHoldAreLeftOut) {
  struct Case {
    const char* visitors;
    const char* home;
    std::string expected;
  } cases[] = {
      {"A\\C", "D/F", "12-31-2024 Jan-5 AC at DF.HAL"},
      // Only separators and control characters go: the rest are ordinary.
      {"..:", "<|>", "12-31-2024 Jan-5 ..: at <|>.HAL"},
      {"*?\"", "D\tF", "12-31-2024 Jan-5 *?\" at DF.HAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visitors);
    ResetHaltLabels();
    Teams().LeagueTeams[3].Abbrev = c.visitors;
    Teams().LeagueTeams[4].Abbrev = c.home;
    EXPECT_EQ(SaveHaltedGame(game), c.expected);
    EXPECT_TRUE(std::filesystem::exists(leagueDir / c.expected));
  }
  // Every file landed in the league folder itself.
  for (const auto& e : std::filesystem::recursive_directory_iterator(leagueDir))
    EXPECT_EQ(e.path().parent_path(), leagueDir);
}

TEST_F(HaltedGameTest, AnotherGamesFileOfTheSameNameIsKept) {
  const std::string name = "12-31-2024 Jan-5 ABC at DEF.HAL";
  std::ofstream(leagueDir / name) << "earlier game";
  // The lower-case extension is deliberate: number 2 counts as taken although the case differs, so
  // the new save must go to 3.
  std::ofstream(leagueDir / "12-31-2024 Jan-5 ABC at DEF (2).hal") << "another one";

  EXPECT_EQ(SaveHaltedGame(game), "12-31-2024 Jan-5 ABC at DEF (3).HAL");
  writer.content = "later";
  // The second save returns to number 3 because the labels remember it; searching for a free name
  // again would give 4.
  EXPECT_EQ(SaveHaltedGame(game), "12-31-2024 Jan-5 ABC at DEF (3).HAL");
  EXPECT_EQ(Contents(leagueDir / name), "earlier game");
  EXPECT_EQ(Contents(leagueDir / "12-31-2024 Jan-5 ABC at DEF (3).HAL"), "later");

  // The next game of the run does not take this game's file over.
  ResetHaltLabels();
  EXPECT_EQ(SaveHaltedGame(game), "12-31-2024 Jan-5 ABC at DEF (4).HAL");
  EXPECT_EQ(Contents(leagueDir / "12-31-2024 Jan-5 ABC at DEF (3).HAL"), "later");
}

// A game resumed from a save and left again writes that save over: it is
// this game's own file, numbered or not.
TEST_F(HaltedGameTest, AResumedGameOverwritesTheSaveItCameFrom) {
  const std::string name = "12-31-2024 Jan-5 ABC at DEF.HAL", second = "12-31-2024 Jan-5 ABC at DEF (2).HAL";
  const struct {
    std::string resumed;
    std::string expected;
  } cases[] = {{name, name}, {second, second}, {"", "12-31-2024 Jan-5 ABC at DEF (3).HAL"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resumed);
    // Both files are written anew for each row, since the previous row may have overwritten one of
    // them.
    for (const auto& e : {name, second}) std::ofstream(leagueDir / e) << "stored";
    // Number 3 must be free, or the row without a resumed file would move on to 4.
    std::filesystem::remove(leagueDir / "12-31-2024 Jan-5 ABC at DEF (3).HAL");
    ResetHaltLabels();
    // Naming the resumed file after the reset is what makes an existing file count as this game's
    // own. With an empty name, both stored files belong to other games and are kept.
    HaltLabels().ResumedFile = c.resumed;
    writer.content = "left again";
    EXPECT_EQ(SaveHaltedGame(game), c.expected);
    EXPECT_EQ(Contents(leagueDir / c.expected), "left again");
    for (const auto& e : {name, second})
      if (e != c.expected) EXPECT_EQ(Contents(leagueDir / e), "stored");
  }
}

TEST_F(HaltedGameTest, LabelsDoNotCarryOverToTheNextGame) {
  SaveAtBreak(2, 1200);
  // Were the labels kept, the name would still end in " P2 2000", as repeated saves of one game
  // do.
  ResetHaltLabels();
  game.Period = 1;
  game.ClockSeconds = 300;
  EXPECT_EQ(SaveHaltedGame(game), "12-31-2024 Jan-5 ABC at DEF.HAL");
  EXPECT_EQ(HaltLabels().HaltTimeLabel, "");
  EXPECT_EQ(HaltLabels().HaltMatchLabel, "ABC at DEF");
}

// An empty result is also what a deliberate skip returns, so the message is what tells the user
// that this save failed.
TEST_F(HaltedGameTest, WithoutABoxWriterTheUserIsToldAndNothingIsWritten) {
  SetBoxScoreWriter(nullptr);
  EXPECT_EQ(SaveHaltedGame(game), "");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be saved"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(leagueDir));
}
