// A whole internet game over real TCP on the loopback address, the other
// computer a program of its own (tests/qt/internet_peer) with its own copy of
// the league: this end hosts a scheduled game and coaches the visitors with
// the computer, the other end coaches the home side with the computer's
// calls and answers every play. The game reaches its end on both; every box
// the client applied shows the host's game; the host posts the game once and
// the client's league files stay as they were.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/state_screen.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/setup_messages.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "postgame/game_records.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "teams/team_slots.h"
#include "ui/qt/qt_network.h"

namespace {

namespace fs = std::filesystem;

// Far beyond a game's few seconds: only a hang reaches it.
constexpr qint64 kGuardMilliseconds = 120000;

class InternetGameTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    // The other computer's league: this one as it stands before the game,
    // its postings settled (a copy of a journal not yet settled would be
    // settled there on opening).
    league::ForgetWholeImages();
    peerHome = testing_support::MakeUniqueTempFolder("zzpeer");
    peerLeague = peerHome / "Seasons" / "Peer League";
    fs::create_directories(peerLeague.parent_path());
    fs::copy(leagueDir, peerLeague, fs::copy_options::recursive);
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    exchange::InstallSessionWindows();
    exchange::TheSession().Hooks.Lost = [this](const std::string& why) { lost = why; };
  }
  void TearDown() override {
    if (peer.state() != QProcess::NotRunning) {
      peer.kill();
      peer.waitForFinished(5000);
    }
    exchange::InternetDisconnect();
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    std::error_code ec;
    fs::remove_all(peerHome, ec);
    GeneratedLeagueTest::TearDown();
  }
  bool PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > kGuardMilliseconds) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
  }
  std::map<std::string, std::string> Report() const {
    std::map<std::string, std::string> lines;
    std::ifstream in(peerHome / "report.txt");
    for (std::string line; std::getline(in, line);) {
      const std::size_t blank = line.find(' ');
      std::string& value = lines[line.substr(0, blank)];
      value += (value.empty() ? "" : "; ") + (blank == std::string::npos ? "" : line.substr(blank + 1));
    }
    return lines;
  }
  static int BoxFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".BOX") ++n;
    return n;
  }

  ui::qt::QtNetServices net;
  QProcess peer;
  fs::path peerHome, peerLeague;
  std::string lost;
};

TEST_F(InternetGameTest, AGameCoachedFromAnotherProgramIsPlayedToItsEnd) {
  const auto peerFiles = testing_support::FolderBytes(peerLeague);
  exchange::Session& host = exchange::TheSession();
  std::string error;
  ASSERT_TRUE(host.StartHosting(0, error)) << error;
  peer.setProgram(ZZ_INTERNET_PEER);
  peer.setArguments({QString::fromStdString(peerHome.string()), QString::fromStdString(peerLeague.string()),
                     QString::number(host.ListeningPort()),
                     QString::fromStdString((peerHome / "report.txt").string())});
  peer.setProcessChannelMode(QProcess::ForwardedChannels);
  peer.start();
  ASSERT_TRUE(peer.waitForStarted(30000)) << peer.errorString().toStdString();
  ASSERT_TRUE(
      PumpUntil([&] { return host.State() == exchange::Phase::Ringing || peer.state() == QProcess::NotRunning; }));
  ASSERT_EQ(host.State(), exchange::Phase::Ringing) << "the other program did not call";
  EXPECT_EQ(host.PeerAddress(), "127.0.0.1");
  host.AcceptCall();
  ASSERT_TRUE(host.Connected());

  // The first game of the schedule, as the launcher prepares it.
  league::ProgramState& p = league::Program();
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  p.SelectedGame = 1;
  p.GameType = "L";
  p.PlayoffGame = "N";
  p.GameBoxFlag = "Y";
  p.SelectedMonth = game.Month;
  p.TodayDay = game.Day;
  p.TodayMonth = season::SeasonMonthIndex(game.Month);
  engine::PrepareNewGame(game.Team[1], game.Team[2], "C", "H");
  engine::GameState& g = engine::Game();
  g.NoDisplay = 0;
  // The other computer coaches the home side.
  p.RemoteSlot = 2;
  engine::ShownGame().LocalSlotA = engine::ShownGame().LocalSlotB = 1;
  host.OpponentReady = "N";
  exchange::SendGameSetup(host);
  ASSERT_TRUE(PumpUntil([&] { return host.OpponentReady == "Y" || !host.Connected(); }));
  ASSERT_TRUE(host.Connected()) << lost;

  const int scoresBefore = postgame::PlayedGameFileCount();
  const int boxesBefore = BoxFiles(leagueDir);
  league::SeedRandom(52);
  engine::StartGame();
  ASSERT_TRUE(PumpUntil([&] { return peer.state() == QProcess::NotRunning; })) << "the other program still runs";
  const std::map<std::string, std::string> report = Report();
  ASSERT_EQ(report.count("exit"), 1u) << "the other program wrote no report";
  EXPECT_EQ(peer.exitCode(), 0) << report.at("exit");
  EXPECT_EQ(g.GameOver, "Y") << lost;

  // The client saw the game to its end, every box as the host had it.
  EXPECT_EQ(report.at("exit"), "done");
  EXPECT_EQ(report.at("gamedone"), "1");
  EXPECT_EQ(report.at("final-update"), "Y");
  // The running state crossed every period's end.
  EXPECT_GE(std::stoi(report.at("periods")), 3);
  EXPECT_EQ(report.count("box-differs"), 0u) << report.at("box-differs");
  EXPECT_GT(std::stoi(report.at("box")), 20);
  EXPECT_GT(std::stoi(report.at("calls")), 10);
  EXPECT_EQ(report.at("goals"), std::to_string(g.Goals[1]) + " " + std::to_string(g.Goals[2]));
  // Each player's penalties ("P#") there as the host's box file counts them.
  std::string pnumbers;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      const int n = pl.MinorPenalties[3] + pl.MajorPenalties[3] + pl.Misconducts[3];
      if (n > 0)
        pnumbers += (pnumbers.empty() ? "" : " ") + std::to_string(side) + "." + std::to_string(slot) + "." +
                    std::to_string(n);
    }
  ASSERT_FALSE(pnumbers.empty()) << "a game without a penalty shows nothing of them";
  EXPECT_EQ(report.at("pnumbers"), pnumbers);

  // Posted here once; nothing written there.
  EXPECT_EQ(postgame::PlayedGameFileCount(), scoresBefore + 1);
  EXPECT_EQ(BoxFiles(leagueDir), boxesBefore + 1);
  EXPECT_EQ(league::ScheduleTables().Schedule[1].Status.str(), "P");
  auto peerFilesAfter = testing_support::FolderBytes(peerLeague);
  // Only the box and report text that the end of a game shows (as on every
  // computer) may be new there.
  peerFilesAfter.erase("TempBox");
  peerFilesAfter.erase("VZ.txt");
  for (const auto& [name, bytes] : peerFilesAfter) {
    const auto was = peerFiles.find(name);
    EXPECT_TRUE(was != peerFiles.end() && was->second == bytes) << name << " of the client's league was written";
  }
  EXPECT_EQ(peerFilesAfter.size(), peerFiles.size());
}

}  // namespace
