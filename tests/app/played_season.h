// Plays and posts every game of the loaded schedule without a display, in
// schedule order, as the console does: the league date follows each game.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/season_runner.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "season/schedule_order.h"

namespace app_tests {

inline void PlayScheduledSeason(int seed) {
  league::SeedRandom(seed);
  app::EngineGameRunner runner;
  league::ProgramState& p = league::Program();
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= sked.ScheduleCount; ++i) {
    const league::GameRecord& game = sked.Schedule[i];
    p.SelectedMonth = game.Month;
    p.TodayDay = game.Day;
    p.TodayMonth = season::SeasonMonthIndex(game.Month);
    p.GameInProgress = "Y";
    p.GameScreenShown = "N";
    std::string message;
    ASSERT_TRUE(runner.PlayWithoutDisplay(i, message)) << "game " << i << ": " << message;
  }
  p.GameInProgress = "N";
}

}  // namespace app_tests
