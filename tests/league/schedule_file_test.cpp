/*
 * Checks how a league's schedule and scores files are loaded, repaired and saved, by comparing the
 * shared tables in memory with the bytes left on disk. A test typically marks teams as in use,
 * writes game records, loads them and reads the file back, because a schedule load also saves: it
 * can drop games from the file while they keep their slots in memory. Teams must come first, since
 * a load with no team in use leaves the file alone. Records sit in 200-byte slots but pack to 198
 * bytes, and the last one is written unpadded.
 */
#include "league/schedule_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "support/fixture.h"

using namespace league;
using testing_support::ProgramTest;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

// Puts teams straight into the shared table and games straight into the files, so the loads and
// saves under test do not prepare their own input.
class ScheduleFileTest : public ProgramTest {
 protected:
  std::filesystem::path Sked() const { return leagueDir / "Sked.skd"; }

  // Teams in use (and their season) straight into the shared table.
  void UseTeams(std::initializer_list<int> teams, int year = 2010) {
    // Slots outside the list keep their contents, so a second call adds or overwrites teams but
    // takes none out of use. SeasonPatches calls again with the same two teams to change their
    // season.
    for (int n : teams) {
      TeamRecord& t = Teams().LeagueTeams[n];
      t.InUse = 1;
      // In a buffer as long as the field: GCC 12 at -O3 misreads a short
      // string's bounds when the field copies from it.
      char city[24];
      std::snprintf(city, sizeof city, "City%d", n);
      t.City = city;
      t.SeasonYear = static_cast<Integer>(year);
    }
  }
  static GameRecord Game(int visitors, int home, int month = 10, int day = 5, char status = 'U') {
    // Year stays unset, so a year found in an entry after a load was put there by the load. Team
    // is indexed from 1: the visitors are Team[1], the home team is Team[2].
    GameRecord g;
    g.Team[1] = static_cast<Integer>(visitors);
    g.Team[2] = static_cast<Integer>(home);
    g.Month = static_cast<Byte>(month);
    g.Day = static_cast<Byte>(day);
    g.Status = std::string(1, status);
    return g;
  }
  void WriteGames(const std::filesystem::path& path, const std::vector<GameRecord>& games) {
    // Put writes over single slots and leaves the rest, so without emptying the file first a
    // shorter list would be followed by records of the longer one before it.
    TruncateFile(path);
    RecordFile f(path, GameRecordLength);
    for (std::size_t i = 0; i < games.size(); ++i) f.Put(static_cast<long>(i + 1), games[i]);
  }
  std::vector<std::pair<int, int>> GamesInFile(const std::filesystem::path& path) {
    RecordFile f(path, GameRecordLength);
    std::vector<std::pair<int, int>> out;
    for (long i = 1; i <= f.Count(0.75); ++i) {
      auto g = f.Get<GameRecord>(i);
      out.emplace_back(g.Team[1], g.Team[2]);
    }
    return out;
  }
  const GameRecord& Entry(int i) { return ScheduleTables().Schedule[i]; }
};

using Pairs = std::vector<std::pair<int, int>>;

}  // namespace

TEST(GameRecordLayout, PackedLengthAndOffsets) {
  EXPECT_EQ(PackedSize<GameRecord>(), 198u);
  GameRecord g;
  // The length alone would not notice one field a byte too wide beside another a byte too narrow;
  // the offsets do. They also give element sizes: Stars starts at 121 and its third element at
  // 171, so each takes 25 bytes.
  struct Case {
    long expected, actual;
    const char* name;
  } cases[] = {
      {0, FieldOffset(g, g.Reserved0), "Reserved0"},
      {2, FieldOffset(g, g.SideControl), "SideControl"},
      {3, FieldOffset(g, g.SideControl[2]), "SideControl(2)"},
      {4, FieldOffset(g, g.Month), "Month"},
      {5, FieldOffset(g, g.Day), "Day"},
      {6, FieldOffset(g, g.Year), "Year"},
      {8, FieldOffset(g, g.PostedOn), "PostedOn"},
      {20, FieldOffset(g, g.MonthFormat), "MonthFormat"},
      {21, FieldOffset(g, g.Reserved21), "Reserved21"},
      {37, FieldOffset(g, g.ShorthandedMarker), "ShorthandedMarker"},
      {38, FieldOffset(g, g.ShorthandedGoals), "ShorthandedGoals"},
      {40, FieldOffset(g, g.Assists), "Assists"},
      {42, FieldOffset(g, g.ShotsOnGoal), "ShotsOnGoal"},
      {44, FieldOffset(g, g.PenaltyMinutes), "PenaltyMinutes"},
      {46, FieldOffset(g, g.PowerPlayChances), "PowerPlayChances"},
      {48, FieldOffset(g, g.PowerPlayGoals), "PowerPlayGoals"},
      {50, FieldOffset(g, g.TimesShorthanded), "TimesShorthanded"},
      {52, FieldOffset(g, g.PowerPlayGoalsAgainst), "PowerPlayGoalsAgainst"},
      {54, FieldOffset(g, g.TimeOfAttack), "TimeOfAttack"},
      {58, FieldOffset(g, g.FaceoffsWon), "FaceoffsWon"},
      {60, FieldOffset(g, g.StandingText), "StandingText"},
      {70, FieldOffset(g, g.StandingText[2]), "StandingText(2)"},
      {80, FieldOffset(g, g.Status), "Status"},
      {81, FieldOffset(g, g.Goals), "Goals"},
      {85, FieldOffset(g, g.Reserved85), "Reserved85"},
      {99, FieldOffset(g, g.BoxFile), "BoxFile"},
      {114, FieldOffset(g, g.Team), "Team"},
      {116, FieldOffset(g, g.Team[2]), "Team(2)"},
      {118, FieldOffset(g, g.NeutralIce), "NeutralIce"},
      {119, FieldOffset(g, g.PlayoffFlag), "PlayoffFlag"},
      {120, FieldOffset(g, g.Decision), "Decision"},
      {121, FieldOffset(g, g.Stars), "Stars"},
      {171, FieldOffset(g, g.Stars[3]), "Stars(3)"},
      {196, FieldOffset(g, g.GameKind), "GameKind"},
      {197, FieldOffset(g, g.PlayoffSeries), "PlayoffSeries"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;

  std::mt19937 gen(9);
  std::vector<Byte> img(198);
  for (auto& b : img) b = static_cast<Byte>(gen() & 0xFF);
  Unpack(g, img);
  EXPECT_EQ(Pack(g), img);
}

TEST_F(ScheduleFileTest, MissingFileGivesAnEmptySchedule) {
  UseTeams({3, 5}, 1998);
  Teams().LeagueTeams[3].SeasonYear = 2001;
  LoadSchedule("Sked.skd");
  EXPECT_EQ(ScheduleTables().ScheduleCount, 0);
  EXPECT_TRUE(std::filesystem::exists(Sked()));
  EXPECT_EQ(std::filesystem::file_size(Sked()), 0u);
  // Looking for the template of the default name creates it empty.
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "SKED"));
  EXPECT_EQ(std::filesystem::file_size(leagueDir / "SKED"), 0u);
  EXPECT_EQ(Program().SeasonYear, 2001);  // the lowest-numbered team in use
}

TEST_F(ScheduleFileTest, OnlyTheDefaultNameLooksForTheTemplate) {
  UseTeams({1, 2});
  LoadSchedule("Other.skd");
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "Other.skd"));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "SKED"));
}

TEST_F(ScheduleFileTest, ZeroFilledAndOutOfRangeGamesAreDeleted) {
  UseTeams({1, 2});
  // Entries 2, 3 and 4 fail in three ways: both teams zero, a visitor number above the table and a
  // home number below it. One bad side is enough to clear both, so entry 4 loses its valid team 1
  // as well.
  std::vector<GameRecord> games = {Game(1, 2), GameRecord{}, Game(289, 2), Game(1, -1), Game(2, 1)};
  WriteGames(Sked(), games);
  LoadSchedule("Sked.skd");
  const ScheduleState& s = ScheduleTables();
  ASSERT_EQ(s.ScheduleCount, 5);
  for (int i : {2, 3, 4}) {
    EXPECT_EQ(Entry(i).Status.str(), "D") << i;
    EXPECT_EQ(Entry(i).Team[1], 0) << i;
    EXPECT_EQ(Entry(i).Team[2], 0) << i;
  }
  EXPECT_EQ(Entry(1).Year, 2010);
  EXPECT_EQ(Entry(5).Status.str(), "U");
  // The load saves back: only the two valid games remain, and no old tail.
  EXPECT_EQ(GamesInFile(Sked()), (Pairs{{1, 2}, {2, 1}}));
  EXPECT_EQ(std::filesystem::file_size(Sked()), 200u + 198u);
  EXPECT_EQ(RecordFile(Sked(), GameRecordLength).Get<GameRecord>(2).Year, 2010);
}

TEST_F(ScheduleFileTest, RecordCountAbsorbsTheShortLastImage) {
  UseTeams({1, 2});
  // The count is (length + 150) / 200 in whole numbers: 198 gives 348 / 200 = 1, 598 gives 748 /
  // 200 = 3, 649 gives 799 / 200 = 3 and 650 gives 800 / 200 = 4. A tail of 50 bytes or more
  // therefore counts as another game.
  struct Case {
    std::size_t length;
    int count;
  } cases[] = {{198, 1}, {3 * 200 - 2, 3}, {3 * 200 + 49, 3}, {3 * 200 + 50, 4}};
  for (auto c : cases) {
    std::vector<Byte> bytes(c.length, 0);
    WriteFileBytes(Sked(), bytes);
    LoadSchedule("Sked.skd");
    EXPECT_EQ(ScheduleTables().ScheduleCount, c.count) << c.length;
  }
}

TEST_F(ScheduleFileTest, TemplateReplacesAShortDefaultSchedule) {
  UseTeams({1, 2});
  // A default schedule of 49 bytes holds no game, since (49 + 150) / 200 is 0, and gives way to a
  // template longer than 50 bytes: 51 is copied, 50 is not. The default name matches regardless of
  // letter case. A schedule with one record is kept, and Other.skd does not take the template even
  // when empty.
  struct Case {
    const char* name;
    std::size_t skedLength, templateLength;
    bool copied;
  } cases[] = {
      {"sked.SKD", 49, 400, true},   {"Sked.skd", 49, 51, true},   {"Sked.skd", 49, 50, false},
      {"Sked.skd", 198, 400, false}, {"Other.skd", 0, 400, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(leagueDir / "Sked.skd");
    std::filesystem::remove(leagueDir / "Other.skd");
    WriteGames(leagueDir / "SKED", {Game(1, 2), Game(2, 1)});
    std::filesystem::resize_file(leagueDir / "SKED", c.templateLength);
    WriteFileBytes(leagueDir / c.name, std::vector<Byte>(c.skedLength, 0));
    LoadSchedule(c.name);
    const std::size_t length = c.copied ? c.templateLength : c.skedLength;
    EXPECT_EQ(ScheduleTables().ScheduleCount, static_cast<int>((length + 150) / 200));
    // The team numbers start at byte 114 of a record, which a template cut to 51 or 50 bytes does
    // not reach, so only the full template can show whose games were loaded.
    if (c.templateLength == 400) {
      EXPECT_EQ(Entry(1).Team[1], c.copied ? 1 : 0);
    }
  }
}

TEST_F(ScheduleFileTest, SaveLeavesOutDeletedAndInvalidGamesAndDropsTheOldTail) {
  UseTeams({1, 2, 3});
  Teams().LeagueTeams[4].City = "Idle";  // slot not in use
  WriteGames(Sked(), {Game(1, 2), Game(2, 3), Game(3, 4), Game(3, 1), Game(1, 3)});
  LoadSchedule("Sked.skd");
  // The game with the slot not in use stays in memory, numbered as before,
  // but the load's save does not write it.
  EXPECT_EQ(GamesInFile(Sked()), (Pairs{{1, 2}, {2, 3}, {3, 1}, {1, 3}}));
  EXPECT_EQ(ScheduleTables().ScheduleCount, 5);
  EXPECT_EQ(Entry(3).Team[2], 4);
  EXPECT_EQ(Entry(3).Status.str(), "U");

  // Of the five entries only the first survives the next save: 2 and 5 are marked deleted, 3 names
  // the team out of use, and 4 names team 3, whose city goes blank below.
  ScheduleTables().Schedule[2].Status = "D";
  ScheduleTables().Schedule[5].Status = "D";
  Teams().LeagueTeams[3].City = "   ";  // a blank city makes its games invalid
  SaveSchedule("Sked.skd");
  EXPECT_EQ(GamesInFile(Sked()), (Pairs{{1, 2}}));
  EXPECT_EQ(std::filesystem::file_size(Sked()), 198u);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "Sked.skd.tmp~"));
  EXPECT_EQ(ScheduleTables().ScheduleCount, 5);
}

TEST_F(ScheduleFileTest, ADamagedTeamsFileIsReportedAndTheScheduleKept) {
  // A schedule of 8 teams with one game played.
  std::vector<GameRecord> games;
  for (int v = 1; v <= 8; ++v) games.push_back(Game(v, v % 8 + 1, 10, v, v == 1 ? 'P' : 'U'));
  WriteGames(Sked(), games);
  const auto before = ReadFileBytes(Sked());
  struct Case {
    const char* what;
    std::uint64_t teamsFileLength;
    std::initializer_list<int> inUse;
  } cases[] = {
      {"cut one byte into the second record", TeamRecordLength + 1, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetTeamsState();
    ResetScheduleState();
    UseTeams(c.inUse);
    WriteFileBytes(leagueDir / TeamsFileName, std::vector<Byte>(c.teamsFileLength, 0));
    try {
      LoadSchedule("Sked.skd");
      ADD_FAILURE() << "the load was not refused";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("The schedule was not loaded"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(Sked()), before);
    EXPECT_EQ(ScheduleTables().ScheduleCount, 0);
  }
  // Whole records: loaded, and the file keeps the games of the teams in use.
  ResetTeamsState();
  UseTeams({1, 2, 3, 4, 5, 6, 7, 8});
  // The eighth record stops after its packed bytes, without the padding of its slot, which must
  // not count as damage. The content is all zero, so the games are kept on the word of the table
  // in memory, not of this file.
  WriteFileBytes(leagueDir / TeamsFileName, std::vector<Byte>(7 * TeamRecordLength + PackedSize<TeamRecord>(), 0));
  LoadSchedule("Sked.skd");
  EXPECT_EQ(ScheduleTables().ScheduleCount, 8);
  EXPECT_EQ(GamesInFile(Sked()).size(), 8u);
  EXPECT_EQ(RecordFile(Sked(), GameRecordLength).Get<GameRecord>(1).Status.str(), "P");
}

TEST_F(ScheduleFileTest, ALeagueWithMostTeamsOutOfUseLoads) {
  // 8 teams scheduled, 3 left in use: more than twice as many named as used.
  std::vector<GameRecord> games;
  for (int v = 1; v <= 8; ++v) games.push_back(Game(v, v % 8 + 1, 10, v));
  WriteGames(Sked(), games);
  UseTeams({1, 2, 3});
  LoadSchedule("Sked.skd");
  EXPECT_EQ(ScheduleTables().ScheduleCount, 8);
  EXPECT_EQ(Entry(5).Team[1], 5);
  EXPECT_EQ(Entry(5).Status.str(), "U");
  EXPECT_EQ(GamesInFile(Sked()), (Pairs{{1, 2}, {2, 3}}));
}

TEST_F(ScheduleFileTest, WithoutTeamsInUseTheFileIsLeftAlone) {
  // With no team in use, no game would qualify to be written and a save would empty the file. Load
  // and save both skip the writing in that state, so a schedule loaded before the teams keeps its
  // games.
  WriteGames(Sked(), {Game(1, 2), Game(2, 1)});
  auto before = ReadFileBytes(Sked());
  LoadSchedule("Sked.skd");  // teams not loaded yet
  EXPECT_EQ(ScheduleTables().ScheduleCount, 2);
  EXPECT_EQ(ReadFileBytes(Sked()), before);
  SaveSchedule("Sked.skd");
  EXPECT_EQ(ReadFileBytes(Sked()), before);
}

TEST_F(ScheduleFileTest, SeasonPatches) {
  // 1990: a repeated game (same date and teams) is written once.
  UseTeams({1, 2}, 1990);
  // Only the third game repeats an earlier one. The second has the same date with the sides
  // swapped, the fourth the same teams a day later, and both stay. The later copy is the one
  // marked deleted.
  WriteGames(Sked(), {Game(1, 2, 11, 3), Game(2, 1, 11, 3), Game(1, 2, 11, 3), Game(1, 2, 11, 4)});
  LoadSchedule("Sked.skd");
  EXPECT_EQ(GamesInFile(Sked()), (Pairs{{1, 2}, {2, 1}, {1, 2}}));
  EXPECT_EQ(Entry(3).Status.str(), "D");

  // Other seasons keep both.
  UseTeams({1, 2}, 1991);
  WriteGames(Sked(), {Game(1, 2, 11, 3), Game(1, 2, 11, 3)});
  LoadSchedule("Sked.skd");
  EXPECT_EQ(GamesInFile(Sked()).size(), 2u);

  // 1992: Washington's game of 6 October moves to the 7th.
  UseTeams({1, 2}, 1992);
  Teams().LeagueTeams[2].City = "Washington";
  // Team 2 is Washington. Only the first game matches on both date and side: the second has
  // Washington at home, the third is on another day, and neither moves.
  WriteGames(Sked(), {Game(2, 1, 10, 6), Game(1, 2, 10, 6), Game(2, 1, 10, 8)});
  LoadSchedule("Sked.skd");
  EXPECT_EQ(Entry(1).Day, 7);
  EXPECT_EQ(Entry(2).Day, 6);
  EXPECT_EQ(Entry(3).Day, 8);
  EXPECT_EQ(RecordFile(Sked(), GameRecordLength).Get<GameRecord>(1).Day, 7);
}

TEST_F(ScheduleFileTest, ScheduleNameCannotLeaveTheLeagueFolder) {
  // Surrounding blanks are trimmed. A name with either kind of slash or a drive colon, an empty
  // one, ".." and thirty zero bytes all fall back to the default name instead of being cut down to
  // a usable part.
  struct Case {
    std::string rules;
    const char* used;
  } cases[] = {
      {"  Season.skd  ", "Season.skd"},
      {"../Escape.skd", "Sked.skd"},
      {"..\\Escape.skd", "Sked.skd"},
      {"C:Escape.skd", "Sked.skd"},
      {"sub/x.skd", "Sked.skd"},
      {"", "Sked.skd"},
      {"..", "Sked.skd"},
      {std::string(30, '\0'), "Sked.skd"},
  };
  for (auto c : cases) EXPECT_EQ(SafeScheduleFileName(c.rules), c.used) << c.rules;

  UseTeams({1, 2});
  // A save would drop the deleted game of the file outside the folder.
  WriteGames(root / "Seasons" / "Escape.skd", {Game(1, 2), Game(2, 1, 10, 5, 'D')});
  LoadSchedule("../Escape.skd");
  EXPECT_EQ(ScheduleTables().ScheduleCount, 0);
  EXPECT_TRUE(std::filesystem::exists(Sked()));
  EXPECT_EQ(std::filesystem::file_size(root / "Seasons" / "Escape.skd"), 398u);
}

TEST_F(ScheduleFileTest, MoreGamesThanTheTableHoldsAreRefused) {
  UseTeams({1, 2});
  // This counts as 10001 records, an index the table itself rejects with out_of_range. The refusal
  // has to come before the load's save, which would drop these zero-filled games from the file.
  WriteFileBytes(Sked(), std::vector<Byte>(10001 * 200, 0));
  EXPECT_THROW(LoadSchedule("Sked.skd"), FileError);
  EXPECT_EQ(std::filesystem::file_size(Sked()), 10001u * 200);
  EXPECT_EQ(ScheduleTables().ScheduleCount, 0);
  EXPECT_THROW(ScheduleTables().Schedule[10001], std::out_of_range);

  WriteFileBytes(leagueDir / "SCORES", std::vector<Byte>(10001 * 200, 0));
  EXPECT_THROW(LoadScores(), FileError);
}

TEST_F(ScheduleFileTest, ScoresLoadAndSave) {
  // Missing: none.
  LoadScores();
  EXPECT_EQ(ScheduleTables().PlayedGamesCount, 0);

  GameRecord bad = Game(300, 2, 1, 2, 'P');
  bad.PlayoffSeries = 16;
  WriteGames(leagueDir / "SCORES", {Game(1, 2, 1, 2, 'P'), bad, Game(2, 1, 1, 3, 'P')});
  std::filesystem::resize_file(leagueDir / "SCORES", 2 * 200 + 100);  // Int(L/200 + 0.5)
  LoadScores();
  const ScheduleState& s = ScheduleTables();
  ASSERT_EQ(s.PlayedGamesCount, 3);
  // Scores are repaired field by field: the visitor number 300 becomes 0 while the home team
  // stays, unlike a schedule game, where one bad side clears both and deletes the game.
  EXPECT_EQ(s.PlayedGames[2].Team[1], 0);
  EXPECT_EQ(s.PlayedGames[2].Team[2], 2);
  EXPECT_EQ(s.PlayedGames[2].PlayoffSeries, 0);

  // A record appended to the file after the load survives the save.
  auto full = ReadFileBytes(leagueDir / "SCORES");
  WriteGames(leagueDir / "SCORES", {Game(1, 2, 1, 2, 'P'), bad, Game(2, 1, 1, 3, 'P'), Game(1, 2, 1, 9, 'P')});
  ScheduleTables().PlayedGames[1].Goals[1] = 4;
  // Three games are in memory and four in the file. SaveScores updates the first three slots and
  // leaves the fourth, so the length stays 3 * 200 + 198 = 798; SaveSchedule would have cut it
  // off.
  SaveScores();
  RecordFile f(leagueDir / "SCORES", GameRecordLength);
  EXPECT_EQ(f.Length(), 3u * 200 + 198);
  EXPECT_EQ(f.Get<GameRecord>(1).Goals[1], 4);
  EXPECT_EQ(Pack(f.Get<GameRecord>(3)), Pack(s.PlayedGames[3]));
  EXPECT_EQ(f.Get<GameRecord>(4).Day, 9);
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "SCORES.tmp~"));
}

// Saves in a row, as postings make them: each must write the schedule as
// packing every kept entry afresh would, whichever entries changed or moved
// to another slot since the save before.
TEST_F(ScheduleFileTest, SavesInARowWriteEachChangeAndEachShift) {
  UseTeams({1, 2, 3});
  WriteGames(Sked(), {Game(1, 2), Game(2, 3), Game(3, 1), Game(1, 3), Game(2, 1)});
  LoadSchedule("Sked.skd");
  auto expectFileAsTable = [&](const char* what) {
    std::vector<Byte> expected;
    for (int i = 1; i <= ScheduleTables().ScheduleCount; ++i) {
      const GameRecord& g = Entry(i);
      if (g.Status.str() == "D") continue;
      // Padding goes in front of each image but the first: two zero bytes fill the slot of the
      // record before, and the last record stays unpadded.
      expected.resize(expected.empty() ? 0 : expected.size() + GameRecordLength - PackedSize<GameRecord>());
      const std::vector<Byte> image = Pack(g);
      expected.insert(expected.end(), image.begin(), image.end());
    }
    EXPECT_EQ(ReadFileBytes(Sked()), expected) << what;
  };
  GameRecord& first = ScheduleTables().Schedule[1];
  first.Goals[1] = 4;
  first.Status = "P";
  first.Stars[2] = "Second Star";
  SaveSchedule("Sked.skd");
  expectFileAsTable("one entry posted");
  ScheduleTables().Schedule[2].Status = "D";  // the later games move up a slot
  SaveSchedule("Sked.skd");
  expectFileAsTable("one entry deleted");
  // Entry 5 changes while it also moves: it was record 4 after the deletion and becomes record 5
  // again when entry 2 returns, so this save has to get both right at once.
  ScheduleTables().Schedule[5].ShotsOnGoal[2] = 31;
  ScheduleTables().Schedule[2].Status = "U";  // back in its slot
  SaveSchedule("Sked.skd");
  expectFileAsTable("the last entry changed, the deleted one back");
  ScheduleTables().ScheduleCount = 3;  // a shorter schedule ends the file sooner
  SaveSchedule("Sked.skd");
  expectFileAsTable("a shorter schedule");
}
