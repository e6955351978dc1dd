// Every read of a file of a league, the program folder or the data root
// goes through the file door: a FIFO, a link to a device or a device there
// is refused at once with a message, never waited on and never read without
// end; a file is read no further than its format allows, and a copy goes in
// blocks, refusing a source larger than its format.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "exchange/league_exchange/game_export.h"
#include "exchange/league_exchange/other_league.h"
#include "league/data_table.h"
#include "league/file_door.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_state.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "support/within_seconds.h"
#include "league_folder_fixture.h"

namespace {

namespace fs = std::filesystem;
using league::Byte;
using league_tests::LeagueFolderTest;
using league_tests::Pattern;
using league_tests::Prompts;
using testing_support::ReadFileBytes;
using testing_support::WithinSeconds;
using testing_support::WriteFileBytes;

// What stands at a reader's file instead of it.
struct Hostile {
  const char* name;
  std::function<bool(const fs::path&)> make;  // false: not to be had here
  const char* word;                           // the refusal says it
};

const Hostile kHostiles[] = {
    {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "FIFO"},
    {"a link to /dev/zero",
     [](const fs::path& p) {
       std::error_code ec;
       fs::create_symlink("/dev/zero", p, ec);
       return !ec;
     },
     "symbolic link"},
    {"a device (/dev/zero's own)",
     [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; }, "not a plain file"},
    {"a folder",
     [](const fs::path& p) {
       std::error_code ec;
       return fs::create_directory(p, ec);
     },
     "folder"},
};

class DoorReadsTest : public LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    NewRun();
  }
  void Plant(const Hostile& h, const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
    made = h.make(p);
  }
  bool made = false;
};

TEST_F(DoorReadsTest, EveryReaderRefusesAFifoADeviceOrALinkAtOnceWithAMessage) {
  // Each reader: the file it opens, and the call; it returns what it told
  // (its error, its FileError) beside the messages shown.
  struct Reader {
    const char* name;
    std::function<fs::path(DoorReadsTest&)> file;
    std::function<std::string(const fs::path&)> read;
  };
  const Reader readers[] = {
      {"the Highlights report", [this](DoorReadsTest&) { return this->leagueDir / "QvHighlights.txt"; },
       [](const fs::path&) {
         const std::vector<std::string> lines = reports::HighlightsLines();
         EXPECT_EQ(lines.size(), 1u) << "more than the title";
         return std::string();
       }},
      {"the game export's box file",
       [this](DoorReadsTest&) {
         league::ScheduleState& s = league::ScheduleTables();
         s.PlayedGamesCount = 1;
         s.PlayedGames[1].BoxFile = "BOX1.BOX";
         return this->leagueDir / "BOX1.BOX";
       },
       [](const fs::path& file) {
         std::string error;
         EXPECT_FALSE(exchange::WriteExportFile({1}, file.parent_path() / "out.QVX", error));
         EXPECT_FALSE(fs::exists(file.parent_path() / "out.QVX"));
         return error;
       }},
      {"the report text", [](DoorReadsTest&) { return fs::path(reports::ReportTextPath()); },
       [](const fs::path&) {
         EXPECT_EQ(reports::ReadReportText(true), 0);
         return std::string();
       }},
      {"another league's teams", [this](DoorReadsTest&) { return this->outside / league::TeamsFileName; },
       [](const fs::path& file) {
         std::string error;
         EXPECT_FALSE(exchange::ReadOtherLeagueTeams(file.parent_path(), error));
         return error;
       }},
      {"a data table", [this](DoorReadsTest&) { return this->programDir / "table.txt"; },
       [](const fs::path& file) {
         try {
           league::ReadDataTable(file, 3);
         } catch (const league::FileError& e) {
           return std::string(e.what());
         }
         ADD_FAILURE() << "read";
         return std::string();
       }},
      {"a coach file", [this](DoorReadsTest&) { return this->outside / "coach.QVC"; },
       [](const fs::path& file) {
         league::GamePlan plan;
         try {
           league::ReadCoachFile(file, plan);
         } catch (const league::FileError& e) {
           return std::string(e.what());
         }
         ADD_FAILURE() << "read";
         return std::string();
       }},
  };
  for (const Reader& reader : readers) {
    for (const Hostile& h : kHostiles) {
      SCOPED_TRACE(std::string(reader.name) + ", " + h.name);
      const fs::path file = reader.file(*this);
      Plant(h, file);
      if (!made) continue;  // a device node needs the super-user
      testing_support::TestHost host;
      std::string said;
      WithinSeconds(20, [&] { said = reader.read(file); });
      for (const auto& m : host.messages) said += "\n" + m.prompt;
      EXPECT_LE(host.messages.size(), 1u) << Prompts(host);
      EXPECT_NE(said.find(file.filename().string()), std::string::npos) << said;
      // A file the user names (a coach file) is read through its link.
      EXPECT_NE(said.find("not a plain file"), std::string::npos) << said;
      std::error_code ec;
      fs::remove_all(file, ec);
    }
  }
}

TEST_F(DoorReadsTest, AFileIsReadUpToItsBoundAndRefusedPastIt) {
  const fs::path file = leagueDir / "QvHighlights.txt";
  struct Row {
    std::size_t size, most;
    bool read;
  } rows[] = {{100, 100, true}, {101, 100, false}, {0, 100, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.size) + " bytes, " + std::to_string(row.most) + " at most");
    WriteFileBytes(file, Pattern(row.size, 3));
    std::string bytes, why;
    EXPECT_EQ(league::ReadWholeFile(file, row.most, bytes, why) == league::ReadOutcome::kRead, row.read) << why;
    if (row.read) EXPECT_EQ(std::vector<Byte>(bytes.begin(), bytes.end()), Pattern(row.size, 3));
    league::DoorStream in(file, row.most, false);
    EXPECT_EQ(static_cast<bool>(in), row.read) << in.Refusal();
    if (!row.read) EXPECT_NE(in.Refusal().find("larger"), std::string::npos) << in.Refusal();
  }
  // Missing: nothing said.
  fs::remove(file);
  testing_support::TestHost host;
  EXPECT_FALSE(league::ReadFileOrTell(file));
  EXPECT_TRUE(host.messages.empty()) << Prompts(host);
}

TEST_F(DoorReadsTest, ADoorStreamReadsSeeksAndStopsAtItsBound) {
  const fs::path file = leagueDir / "history";
  const std::vector<Byte> bytes = Pattern(200000, 9);
  WriteFileBytes(file, bytes);
  league::DoorStream in(file, league::kRecordFileMostBytes);
  ASSERT_TRUE(in);
  std::vector<char> got(1500);
  in.seekg(70001);
  in.read(got.data(), static_cast<std::streamsize>(got.size()));
  ASSERT_EQ(in.gcount(), 1500);
  EXPECT_TRUE(std::equal(got.begin(), got.end(), bytes.begin() + 70001,
                         [](char a, Byte b) { return static_cast<Byte>(a) == b; }));
  in.seekg(0, std::ios::end);
  EXPECT_EQ(in.tellg(), 200000);
  in.seekg(0);
  const std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all.size(), bytes.size());
}

TEST_F(DoorReadsTest, ATeamImportFromALeagueWithAHugeSparsePlayersFileIsRefusedUnread) {
  // 4 GiB of players file, a few kB on the disk: larger than any players
  // file (the loader's largest number of records) and so refused, nothing
  // of it copied or read into memory.
  const fs::path other = root / "other";
  fs::create_directories(other);
  fs::copy_file(leagueDir / league::TeamsFileName, other / league::TeamsFileName);
  const fs::path players = other / league::PlayersFileName;
  WriteFileBytes(players, Pattern(league::PlayerRecordLength, 1));
  fs::resize_file(players, std::uint64_t{4} << 30);
  std::string error;
  std::optional<exchange::OtherTeam> team;
  WithinSeconds(20, [&] { team = exchange::ReadOtherLeagueTeam(other, 1, error); });
  EXPECT_FALSE(team);
  EXPECT_NE(error.find(players.string()), std::string::npos) << error;
  EXPECT_NE(error.find("larger"), std::string::npos) << error;
  // At its bound the file is taken; one record past it, refused.
  const std::uint64_t most = std::uint64_t{league::MaxPlayerNumber + 1} * league::PlayerRecordLength;
  for (const std::uint64_t size : {most, most + league::PlayerRecordLength}) {
    SCOPED_TRACE(size);
    fs::resize_file(players, size);
    std::error_code ec;
    std::string why;
    const bool copied = league::CopyFileTo(players, root / "copy", ec, most, &why);
    EXPECT_EQ(copied, size <= most) << why;
    if (copied) EXPECT_EQ(fs::file_size(root / "copy"), size);
  }
}

TEST_F(DoorReadsTest, ACopyStreamsInBlocksAndRefusesWhatIsNoPlainFile) {
  const fs::path from = leagueDir / "source", to = leagueDir / "target";
  const std::vector<Byte> bytes = Pattern(300001, 4);
  WriteFileBytes(from, bytes);
  std::error_code ec;
  ASSERT_TRUE(league::CopyFileTo(from, to, ec)) << ec.message();
  EXPECT_EQ(ReadFileBytes(to), bytes);
  for (const Hostile& h : kHostiles) {
    SCOPED_TRACE(h.name);
    Plant(h, from);
    if (!made) continue;
    std::string why;
    bool copied = true;
    WithinSeconds(20, [&] { copied = league::CopyFileTo(from, to, ec, league::kCopyMostBytes, &why); });
    EXPECT_FALSE(copied);
    EXPECT_NE(why.find(h.word), std::string::npos) << why;
    EXPECT_EQ(ReadFileBytes(to), bytes);  // the target as it was
    EXPECT_FALSE(fs::exists(leagueDir / "target.tmp~"));
  }
}

}  // namespace
