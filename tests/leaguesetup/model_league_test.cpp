#include "leaguesetup/model_league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup_fixture.h"

using namespace league;
using namespace leaguesetup;
namespace fs = std::filesystem;

namespace {

PlayerRecord Named(const std::string& first, const std::string& last) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  return p;
}

TEST(ModelNameKey, TrimmedNamesJoinedDirectly) {
  EXPECT_EQ(ModelNameKey(Named("AB", "C")), ModelNameKey(Named("A", "BC")));
  EXPECT_EQ(ModelNameKey(Named(" Ari ", "Vale")), ModelNameKey(Named("Ari", " Vale")));
  EXPECT_NE(ModelNameKey(Named("ari", "Vale")), ModelNameKey(Named("Ari", "Vale")));
  EXPECT_EQ(ModelNameKey(Named("", "")), "");
}

class ModelLeagueTest : public leaguesetup_test::DemoLeagueTest {};

TEST_F(ModelLeagueTest, BaseTeamsWithTheDataFoldersPlayers) {
  ASSERT_TRUE(SaveSetup());
  const fs::path data = SeasonsFolder() / "Data";
  fs::create_directories(data);
  fs::copy_file(leagueDir / PlayersFileName, data / PlayersFileName);
  const int team = built.TeamNumbers.front();
  const int year = Teams().LeagueTeams(team).SeasonYear;
  const fs::path model = SeasonsFolder() / "Model";

  EXPECT_EQ(BuildModelLeague("", data.string(), model.string()).Message,
            "You must specify an 'Original' folder for the new league file!");
  // Any folder the user names will do, outside the seasons folder too.
  EXPECT_TRUE(BuildModelLeague(leagueDir.string(), data.string(), (root / "Elsewhere").string()).Ok);
  EXPECT_TRUE(fs::exists(root / "Elsewhere" / PlayersFileName));

  const FolderResult r = BuildModelLeague(leagueDir.string(), data.string(), model.string());
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "");  // a finished build hides without a word
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), model));
  const TeamRecord& t = Teams().LeagueTeams(team);
  EXPECT_EQ(t.SeasonYear, year + 1);
  EXPECT_EQ(t.Wins + t.Losses, 0);
  int rostered = 0;
  RecordFile players(model / PlayersFileName, PlayerRecordLength);
  for (int i = 1; i <= 50; ++i) {
    const int n = t.RosterPlayers(i);
    if (n == 0) continue;
    ++rostered;
    EXPECT_EQ(players.Get<PlayerRecord>(n).TeamCode, team) << n;
  }
  EXPECT_GT(rostered, 15);
  EXPECT_EQ(fs::file_size(model / PlayersFileName), fs::file_size(data / PlayersFileName));
}

// A base-roster player whose names are both blank matches nobody, not even
// the data folder's blank records.
TEST_F(ModelLeagueTest, ABlankRosteredNameMatchesNobody) {
  ASSERT_TRUE(SaveSetup());
  const fs::path data = SeasonsFolder() / "Data";
  fs::create_directories(data);
  fs::copy_file(leagueDir / PlayersFileName, data / PlayersFileName);
  const int team = built.TeamNumbers.front();
  const int k = Teams().LeagueTeams(team).RosterPlayers(1);
  ASSERT_GT(k, 0);
  {
    RecordFile base(leagueDir / PlayersFileName, PlayerRecordLength);
    PlayerRecord p = base.Get<PlayerRecord>(k);
    p.FirstName = "";
    p.LastName = "";
    base.Put(k, p);
  }
  long blank = 0;
  {
    RecordFile file(data / PlayersFileName, PlayerRecordLength);
    blank = file.Count(PlayerCountConstant) + 1;
    PlayerRecord p;
    p.PlayerNumber = static_cast<Integer>(blank);
    p.TeamCode = 0;
    file.Put(blank, p);
  }
  const fs::path model = SeasonsFolder() / "Model";
  ASSERT_TRUE(BuildModelLeague(leagueDir.string(), data.string(), model.string()).Ok);
  EXPECT_EQ(RecordFile(model / PlayersFileName, PlayerRecordLength).Get<PlayerRecord>(blank).TeamCode, 0);
}

// The names compared reach the new players file without their surrounding
// blanks, and still match.
TEST_F(ModelLeagueTest, ComparedNamesAreStoredTrimmed) {
  ASSERT_TRUE(SaveSetup());
  const fs::path data = SeasonsFolder() / "Data";
  fs::create_directories(data);
  fs::copy_file(leagueDir / PlayersFileName, data / PlayersFileName);
  const int team = built.TeamNumbers.front();
  const int k = Teams().LeagueTeams(team).RosterPlayers(1);
  ASSERT_GT(k, 0);
  const std::string first = Trim(RecordFile(data / PlayersFileName, PlayerRecordLength).Get<PlayerRecord>(k).FirstName.str());
  {
    RecordFile file(data / PlayersFileName, PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(k);
    p.FirstName = "  " + first;
    file.Put(k, p);
  }
  const fs::path model = SeasonsFolder() / "Model";
  ASSERT_TRUE(BuildModelLeague(leagueDir.string(), data.string(), model.string()).Ok);
  const PlayerRecord p = RecordFile(model / PlayersFileName, PlayerRecordLength).Get<PlayerRecord>(k);
  EXPECT_EQ(RTrim(p.FirstName.str()), first);
  EXPECT_EQ(p.TeamCode, team);
}

// A new folder that holds files: asked; No writes nothing, Yes builds over
// it, leaving a players file of exactly the data folder's records and its
// other files in place.
TEST_F(ModelLeagueTest, AnExistingFolderIsBuiltOverOnlyAfterYes) {
  ASSERT_TRUE(SaveSetup());
  const std::string before = Program().LeagueFolder;
  const fs::path data = SeasonsFolder() / "Data";
  fs::create_directories(data);
  fs::copy_file(leagueDir / PlayersFileName, data / PlayersFileName);
  const fs::path model = SeasonsFolder() / "Model";
  fs::create_directories(model);
  const std::uintmax_t longer = fs::file_size(data / PlayersFileName) + 10 * PlayerRecordLength;
  std::ofstream(model / PlayersFileName, std::ios::binary);
  fs::resize_file(model / PlayersFileName, longer);
  std::ofstream(model / "keep.txt") << "k";
  std::vector<std::string> asked;
  const FolderResult no = BuildModelLeague(leagueDir.string(), data.string(), model.string(), [&](const std::string& q) {
    asked.push_back(q);
    return false;
  });
  EXPECT_FALSE(no.Ok);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (model / "").string() + " already exists, overwrite?");
  EXPECT_EQ(fs::file_size(model / PlayersFileName), longer);
  EXPECT_EQ(Program().LeagueFolder, before);
  const FolderResult yes =
      BuildModelLeague(leagueDir.string(), data.string(), model.string(), [](const std::string&) { return true; });
  ASSERT_TRUE(yes.Ok) << yes.Message;
  EXPECT_EQ(yes.Message, "");
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), model));
  EXPECT_EQ(fs::file_size(model / PlayersFileName), fs::file_size(data / PlayersFileName));
  EXPECT_TRUE(fs::exists(model / "keep.txt"));
}

// The data folder's players file counts Int(length / 1500 + 0.75) records:
// a part of a record from a quarter on is one more.
TEST_F(ModelLeagueTest, APartRecordFromAQuarterOnCounts) {
  ASSERT_TRUE(SaveSetup());
  const fs::path data = SeasonsFolder() / "Data";
  fs::create_directories(data);
  fs::copy_file(leagueDir / PlayersFileName, data / PlayersFileName);
  const std::uintmax_t whole = fs::file_size(data / PlayersFileName) / PlayerRecordLength;
  struct Row {
    std::uintmax_t extra, records;
  } rows[] = {{374, whole}, {375, whole + 1}, {400, whole + 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.extra);
    fs::resize_file(data / PlayersFileName, whole * PlayerRecordLength + r.extra);
    const fs::path model = SeasonsFolder() / ("Model" + std::to_string(r.extra));
    const FolderResult built = BuildModelLeague(leagueDir.string(), data.string(), model.string());
    ASSERT_TRUE(built.Ok) << built.Message;
    EXPECT_EQ(fs::file_size(model / PlayersFileName), r.records * PlayerRecordLength);
    Program().LeagueFolder = leagueDir.string();
  }
}

// The new folder may be the data folder itself (its players are read before
// anything is written there); the original league's own folder is refused,
// as building there would match against the rosters just emptied.
TEST_F(ModelLeagueTest, BuiltOverTheDataFolderButNotTheOriginal) {
  ASSERT_TRUE(SaveSetup());
  const std::string before = Program().LeagueFolder;
  const std::uintmax_t baseTeams = fs::file_size(leagueDir / TeamsFileName);
  const FolderResult own = BuildModelLeague(leagueDir.string(), leagueDir.string(), leagueDir.string(),
                                            [](const std::string&) { return true; });
  EXPECT_FALSE(own.Ok);
  EXPECT_EQ(Program().LeagueFolder, before);
  EXPECT_EQ(fs::file_size(leagueDir / TeamsFileName), baseTeams);

  const fs::path data = SeasonsFolder() / "Data";
  fs::create_directories(data);
  fs::copy_file(leagueDir / PlayersFileName, data / PlayersFileName);
  const int team = built.TeamNumbers.front();
  const FolderResult r =
      BuildModelLeague(leagueDir.string(), data.string(), data.string(), [](const std::string&) { return true; });
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), data));
  int rostered = 0;
  RecordFile players(data / PlayersFileName, PlayerRecordLength);
  for (int i = 1; i <= 50; ++i)
    if (const int n = Teams().LeagueTeams(team).RosterPlayers(i); n != 0) {
      ++rostered;
      EXPECT_EQ(players.Get<PlayerRecord>(n).TeamCode, team) << n;
    }
  EXPECT_GT(rostered, 15);
}

}  // namespace
