// The demo season played through the season console shown on the desktop
// front-end (real widgets, the run's ticks from the Qt event loop, as in
// the program), "Instant", every game posted. Prints the games a second.
// Run it on a display (an X server such as Xvfb: QT_QPA_PLATFORM=xcb) and
// offscreen (QT_QPA_PLATFORM=offscreen) to weigh what drawing costs; the
// headless run without widgets is bench_console_season's.
//
//   bench-console-on-screen [GAMES]   (default: the whole season)
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/season_runner/posted_season.h"
#include "app/program_state.h"
#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/schedule_file.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/console/console_window.h"
#include "season/game_runner.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  const long most = argc > 1 ? std::atol(argv[1]) : -1;
  const std::filesystem::path home = std::filesystem::temp_directory_path() / "zz-bench-console-on-screen";
  std::filesystem::remove_all(home);
  ResetProgramState();
  ui::qt::QtHost host;
  app::MakeDemoLeague(home);
  postgame::InstallGameEnd();
  app::InstallSeasonRunner();
  reports::SetStatReport([] {});
  league::SeedRandom(17);
  season::QVAUTOPLAY& console = season::ConsoleWindow();
  const league::ScheduleState& sked = league::ScheduleTables();
  std::chrono::steady_clock::time_point start;
  // Once the console shows: "Play All Games", then the run's own timer
  // plays on; a watcher closes the console when the run has ended.
  QTimer watcher;
  bool started = false;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!console.Visible()) return;
    if (!started) {
      started = true;
      start = std::chrono::steady_clock::now();
      ui::Dispatch([&] { console.PlayDayCommand[4].UserClick(); });
      return;
    }
    const bool enough = most >= 0 && sked.PlayedGamesCount >= most;
    if (season::Season().RunActive == "Y" && !enough) return;
    watcher.stop();
    ui::Dispatch([&] { console.Command1.UserClick(); });
  });
  watcher.start(50);
  // The run's end says so in a message box: answered at once.
  host.SetMessageBoxHook([](QMessageBox& box) { box.accept(); });
  ui::Dispatch([] { season::ShowConsole(); });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long games = sked.PlayedGamesCount;
  season::ResetSeasonWindows();
  season::SetRunner(nullptr);
  postgame::UninstallGameEnd();
  reports::SetStatReport(nullptr);
  std::printf("console on %s: %ld games in %.2f s, %.1f games/s\n", qPrintable(QApplication::platformName()), games,
              seconds, seconds > 0 ? static_cast<double>(games) / seconds : 0.0);
  return games > 0 ? 0 : 1;
}
