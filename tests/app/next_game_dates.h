// Each team's next game as the schedule file holds it, and what its roster
// window says of it: for the tests of the league date after games were
// played or imported and the program started again.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/main_window/main_menu.h"
#include "app/program_state.h"
#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/folder_journal.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "season/posting_group.h"
#include "support/test_host.h"
#include "teams/roster/roster_window.h"

namespace app_tests {

inline int DateKeyOfGame(const league::GameRecord& g) { return league::SeasonMonthOf(g.Month) * 100 + g.Day; }

// Each team's next game as the schedule file holds it: the open game
// ("U" or "N") with the smallest date.
inline std::map<int, int> NextGamesInFile() {
  const auto path = league::LeagueFile(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  league::RecordFile file(path, league::GameRecordLength);
  std::map<int, int> next;
  for (long i = 1; i <= file.Count(0.75); ++i) {
    league::GameRecord g;
    file.Get(i, g);
    if (g.Status[0] != 'U' && g.Status[0] != 'N') continue;
    for (int side = 1; side <= 2; ++side) {
      auto [it, added] = next.emplace(g.Team[side], DateKeyOfGame(g));
      if (!added) it->second = std::min(it->second, DateKeyOfGame(g));
    }
  }
  return next;
}

// Plays and posts, in date order, the season's next `least` open games and the
// rest of the last day they reach; the schedule entries played. Grouped:
// posted in groups, as the season console's run posts them.
inline std::vector<int> PlayOpeningGames(int least, int seed, bool grouped = false) {
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  const league::ScheduleState& sked = league::ScheduleTables();
  std::vector<int> order;
  for (int i = 1; i <= sked.ScheduleCount; ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return DateKeyOfGame(sked.Schedule[a]) < DateKeyOfGame(sked.Schedule[b]);
  });
  league::SeedRandom(seed);
  app::EngineGameRunner runner;
  std::vector<int> played;
  season::PostingGroup group;
  int lastDay = 0;
  for (int i : order) {
    if (sked.Schedule[i].Status[0] != 'U' && sked.Schedule[i].Status[0] != 'N') continue;
    if (static_cast<int>(played.size()) >= least && DateKeyOfGame(sked.Schedule[i]) != lastDay) break;
    lastDay = DateKeyOfGame(sked.Schedule[i]);
    std::string message;
    if (grouped) group.BeforeGame();
    EXPECT_TRUE(runner.PlayOnItsDate(i, message)) << message;
    if (grouped) EXPECT_TRUE(group.AfterGame(message)) << message;
    played.push_back(i);
  }
  std::string message;
  if (grouped) EXPECT_TRUE(group.End(message)) << message;
  league::Program().GameInProgress = "N";
  return played;
}

// Each team's roster window, opened as the team list opens it, says the
// team's next game as the schedule file holds it.
inline void ExpectRostersShowNextGames(testing_support::TestHost& host, const char* when) {
  const std::map<int, int> next = NextGamesInFile();
  ASSERT_GE(next.size(), 4u);
  league::ProgramState& p = league::Program();
  for (const auto& [team, key] : next) {
    std::string shown;
    host.modalScripts["QVROSTER"] = [&](ui::Form& form) {
      shown = static_cast<teams::QVROSTER&>(form).DateLabel.Caption();
      form.Hide();
    };
    p.GameInProgress = "N";
    teams::OpenRoster(team, 1, teams::RosterOpener::TeamOrganisation);
    const std::string expected =
        " Next Game " + league::SeasonMonthName(key / 100).substr(0, 3) + " " + std::to_string(key % 100) + " ";
    EXPECT_EQ(shown, expected) << when << ": team " << team;
  }
}

// The program started again on the active league: nothing kept in memory,
// the main window opened as at start-up.
inline void StartProgramAgain() {
  // A program that ends leaves its folders' journals as they stand on the
  // disk: nothing of them is settled on the way out.
  league::detail::Journals().clear();
  const league::ProgramState before = league::Program();
  ResetProgramState();
  league::ProgramState& p = league::Program();
  p.ProgramFolder = before.ProgramFolder;
  p.CurrentFolder = before.ProgramFolder;
  p.LeagueFolder = before.LeagueFolder;
  p.DataRoot = before.DataRoot;
}

// Every roster shows its team's next game in this program (`played`: what
// it did), then in the program started again on the league.
inline void ExpectRostersBeforeAndAfterRestart(const char* played) {
  {
    testing_support::TestHost host;
    ExpectRostersShowNextGames(host, played);
  }
  StartProgramAgain();
  testing_support::TestHost host;
  app::QVMAINMENU window;
  window.Form_Initialize();
  window.Show();
  ExpectRostersShowNextGames(host, "the program started again");
}

}  // namespace app_tests
