// The other computer of an internet game, for the tests: a program of its
// own that opens its own league, calls the host over TCP, takes the game's
// set-up, coaches its side with the computer's calls and answers every play,
// as the client's game screen does. It writes what the test checks into a
// report file, one "key value" line each:
//   box N       a play box applied; "box-differs N AT" when the state shown
//               after it is not the host's (AT: the first byte that differs)
//   calls N     play calls sent
//   updates N   UPDATE messages taken; final-update Y when the last one
//               carried the game-over mark; periods N the highest period
//               an UPDATE before the final one named
//   gamedone N  GAMEDONE received
//   goals V H   the score as this end has it at the end
//   pnumbers L  each player's penalties of the game (the box score's
//               "P#") as this end has them at the end: "SIDE.SLOT.COUNT"
//               of every player with one or more, apart by blanks
//   exit WHY    "done", or why it stopped
//
// Usage: zz-internet-peer HOME LEAGUE PORT REPORT
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/startup.h"
#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/update.h"
#include "league/program_state.h"
#include "tools/leaguebuilder/league_activation.h"
#include "ui/qt/qt_network.h"

namespace {

// A hang fails the test rather than holding it.
constexpr qint64 kGuardMilliseconds = 100000;

// Bytes of the play box the client sets for itself, not taken from the
// host: its panel and the draws of its own offers, its pending action, the
// strategy options it works out from the plans it holds, and its own
// side's players on the ice after its automatic line change. The state
// shown is compared without them.
bool ClientsOwnByte(int at, int side, bool autoLines) {
  if (at >= 58 && at < 78) return true;      // the pending action
  if (at >= 1544 && at < 1560) return true;  // the strategy options
  if (autoLines && at >= 1528 + 6 * (side - 1) && at < 1534 + 6 * (side - 1)) return true;
  if (at >= 1977 && at < 2430) return true;  // headline, potential line, pictures, commands
  if (at >= 2863 && at < 2903) return true;  // the line-change label
  return at >= exchange::kPlayBoxImage;      // the shooter's rating and penalty-shot lines
}

int FirstDifference(const std::string& shown, const std::string& received) {
  if (shown.size() != received.size()) return 0;
  const int side = league::Program().RemoteSlot;
  const bool autoLines = (side == 1 || side == 2) && engine::Game().SideSettingB[side] == 1;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != received[i] && !ClientsOwnByte(static_cast<int>(i), side, autoLines)) return static_cast<int>(i);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 5) {
    std::cerr << "usage: zz-internet-peer HOME LEAGUE PORT REPORT\n";
    return 2;
  }
  const std::filesystem::path home = argv[1], leagueFolder = argv[2];
  const int port = std::atoi(argv[3]);
  std::ofstream report(argv[4], std::ios::trunc);

  setenv("VEVUDA_HOME", home.c_str(), 1);
  const app::ProgramFolders folders = app::ResolveProgramFolders();
  app::UseProgramFolders(folders);
  app::SeedProgramFolder(folders);
  if (!tools::MakeActiveLeague(league::Program().ProgramFolder, leagueFolder)) {
    report << "exit the league could not be opened\n";
    return 1;
  }
  app::RunLoaders();

  ui::qt::QtNetServices net;
  exchange::InstallSessionWindows();
  exchange::Session& session = exchange::TheSession();
  int boxes = 0, calls = 0, updates = 0, gameDone = 0, periods = 0;
  bool finalUpdate = false;
  std::string exit, answered, lastBox;

  session.SetHandler(exchange::Role::Client, "PLAYBOX", [&](const exchange::Message& m) {
    if (!exchange::ReceivePlayBox(m.Payload)) return false;
    if (engine::Game().GameOver == "Y") return true;
    ++boxes;
    lastBox = m.Payload;
    const int at = FirstDifference(exchange::PlayBoxPayload(), m.Payload);
    if (at >= 0) report << "box-differs " << boxes << " " << at << "\n";
    return true;
  });
  session.SetHandler(exchange::Role::Client, "UPDATE", [&](const exchange::Message& m) {
    if (!exchange::ReceiveUpdate(m.Payload)) return false;
    ++updates;
    finalUpdate = m.Payload[0] == 'Y';
    if (!finalUpdate) periods = std::max(periods, engine::Game().Period);
    return true;
  });
  session.Hooks.PlayBoxArrived = [&] {
    exchange::ClientPlayBoxArrived();
    const engine::GameState& g = engine::Game();
    // A box sent twice is one decision: it is answered once.
    if (g.GameOver == "Y" || g.TurnSide != league::Program().RemoteSlot || lastBox == answered) return;
    answered = lastBox;
    // The client's "computer call" command, as its game screen sends it:
    // the host's coach makes the call for this side.
    engine::Game().RemoteCommand = "CPU";
    engine::SendPlayCall();
    ++calls;
  };
  session.Hooks.GameDone = [&] {
    ++gameDone;
    exit = "done";
  };
  session.Hooks.Lost = [&](const std::string& why) {
    if (exit.empty()) exit = "lost: " + why;
  };

  session.Join("127.0.0.1", port);
  QElapsedTimer clock;
  clock.start();
  while (exit.empty()) {
    if (clock.elapsed() > kGuardMilliseconds) exit = "the game did not end in time";
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  const engine::GameState& g = engine::Game();
  std::string pnumbers;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot)
      if (g.GamePenaltyCount(side, slot) > 0)
        pnumbers += (pnumbers.empty() ? "" : " ") + std::to_string(side) + "." + std::to_string(slot) + "." +
                    std::to_string(g.GamePenaltyCount(side, slot));
  report << "pnumbers " << pnumbers << "\n";
  report << "box " << boxes << "\ncalls " << calls << "\nupdates " << updates << "\nfinal-update "
         << (finalUpdate ? "Y" : "N") << "\nperiods " << periods << "\ngamedone " << gameDone << "\ngoals "
         << g.Goals[1] << " " << g.Goals[2] << "\nexit " << exit << "\n";
  report.close();
  session.Disconnect();
  // The last bytes leave before the program does.
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return exit == "done" ? 0 : 1;
}
