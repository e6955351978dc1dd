// A small league played in one folder and exported, with a copy of it as
// it stood before the season to import into.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/played_season.h"
#include "app/startup.h"
#include "exchange/league_exchange/game_export.h"
#include "exchange/league_exchange/game_import.h"
#include "exchange/internet/session.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/net.h"
#include "postgame/box_file.h"
#include "postgame/game_records.h"
#include "support/fixed_clock.h"
#include "tools/leaguebuilder/league_activation.h"

namespace exchange_tests {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

inline std::map<std::string, std::vector<league::Byte>> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::vector<league::Byte>> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadFileBytes(e.path());
  return files;
}

inline std::vector<league::Byte> SeasonLines(const fs::path& folder) {
  const fs::path path = folder / league::PlayersFileName;
  const long count = static_cast<long>(fs::file_size(path) / league::PlayerRecordLength);
  league::RecordFile file(path, league::PlayerRecordLength);
  std::vector<league::Byte> all;
  for (long n = 1; n <= count; ++n) {
    league::PlayerRecord p;
    file.Get(n, p);
    std::vector<league::Byte> image;
    league::PackInto(p.SeasonStats[2], image);
    all.insert(all.end(), image.begin(), image.end());
    all.push_back(p.GamesStarted);
    all.push_back(p.HatTricks);
    all.push_back(p.Stars[1]);
    // What a game adds to the record as it is played.
    all.push_back(p.Fights[2]);
    all.push_back(p.GoalieEmptyNetGoals[2]);
    all.push_back(p.SaveStreak);
  }
  return all;
}

struct Standing {
  int w, l, t, otl, streak;
  std::string last;
  bool operator==(const Standing&) const = default;
};

inline std::map<int, Standing> Standings() {
  league::LoadTeams();
  std::map<int, Standing> s;
  for (int n = 1; n <= league::MaxTeams; ++n) {
    const league::TeamRecord& t = league::Teams().LeagueTeams[n];
    if (t.InUse != 1) continue;
    std::string last;
    for (int k = 1; k <= 10; ++k) last += t.RecentResults[k].str();
    s[n] = {t.Wins, t.Losses, t.Ties, t.OvertimeLosses, t.Streak, last};
  }
  return s;
}

class ExchangeSeasonTest : public app_tests::PostingLeagueTest {
 protected:
  testing_support::FixedClock clock{2021, 5, 19};
  fs::path copy;
  fs::path exportFile;

  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 4;
    options.ScheduleGames = 6;
  }
  void SetUp() override {
    PostingLeagueTest::SetUp();
    copy = root / "copy";
    fs::copy(leagueDir, copy, fs::copy_options::recursive);
    // The season has the game it needs (a game lost after regulation): a
    // season of twelve games may have none, and is then played again from
    // the copy as it stood.
    const league::ProgramState before = league::Program();
    bool fits = false;
    for (int attempt = 0; attempt < kSeasonAttempts && !fits; ++attempt) {
      if (attempt > 0) ASSERT_NO_FATAL_FAILURE(RestoreLeague(before));
      ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(5213 + attempt));
      fits = SeasonFits();
    }
    ASSERT_TRUE(fits) << "no season with the game needed in " << kSeasonAttempts << " seasons";
    league::LoadTeams();
    league::LoadScores();
    std::vector<int> games;
    for (const auto& row : exchange::ExportableGames()) games.push_back(row.Game);
    ASSERT_EQ(static_cast<int>(games.size()), league::ScheduleTables().PlayedGamesCount);
    exportFile = root / "season.QVX";
    std::string error;
    ASSERT_TRUE(exchange::WriteExportFile(games, exportFile, error)) << error;
  }
  static constexpr int kSeasonAttempts = 40;
  virtual bool SeasonFits() {
    for (const auto& [team, s] : Standings())
      if (s.otl > 0) return true;
    return false;
  }
  // The league folder and the program's date back as they stood before the
  // season, the league opened again.
  void RestoreLeague(const league::ProgramState& before) {
    league::Program() = before;
    fs::remove_all(leagueDir);
    fs::copy(copy, leagueDir, fs::copy_options::recursive);
    ASSERT_TRUE(tools::MakeActiveLeague(league::Program().ProgramFolder, leagueDir));
    app::RunLoaders();
    league::LoadSchedule();
    league::LoadScores();
    league::Settings().ProgramSetup.InstantPlay = 0;  // "Instant"
  }
  void OpenCopy() {
    ASSERT_TRUE(tools::MakeActiveLeague(league::Program().ProgramFolder, copy));
    app::RunLoaders();
  }
  exchange::ImportResult Import(std::vector<exchange::ImportMessage>& told) {
    return exchange::ImportGameFiles({exportFile}, [&](const exchange::ImportMessage& m) { told.push_back(m); });
  }
};

// This computer hosts and accepts the call of `client`, a second session
// over `net` (a test's own end of the connection).
inline void HostTheCallOf(exchange::Session& client, platform::LoopbackNet& net) {
  std::string error;
  ASSERT_TRUE(exchange::TheSession().StartHosting(0, error)) << error;
  client.Join("127.0.0.1", exchange::TheSession().ListeningPort());
  net.Pump();
  exchange::TheSession().AcceptCall();
  net.Pump();
  ASSERT_EQ(client.CurrentRole(), exchange::Role::Client);
}

}  // namespace exchange_tests
