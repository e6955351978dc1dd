/*
 * Turns a schedule record number into a finished game without an engine. PlayOnScreen passes on to
 * PlayWithoutDisplay, which calls Post unless the game is set to fail. Post changes the shared
 * schedule and team tables in memory first and then writes the same records to the league folder,
 * so both must be set up beforehand. LoadBoxScore reads back the box files that Post wrote.
 */
#include "support/fake_game_runner.h"

#include <filesystem>
#include <fstream>

#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "season/console/leaders_file.h"
#include "season/schedule/schedule_order.h"

namespace testing_support {

namespace {

std::string Standing(const league::TeamRecord& t) {
  return std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties) + "-" +
         std::to_string(t.OvertimeLosses);
}

}  // namespace

FakeGameRunner::FakeGameRunner() { season::SetRunner(this); }
// Clears the runner instead of restoring an earlier one, so the lifetimes of two runners must not
// overlap.
FakeGameRunner::~FakeGameRunner() { season::SetRunner(nullptr); }

bool FakeGameRunner::Post(int game) {
  if (playing_) ++nestedCalls;
  // Set before duringGame runs, so the hook sees GamePlaying() return true.
  playing_ = true;
  if (duringGame) duringGame();
  auto& s = league::ScheduleTables();
  league::GameRecord& g = s.Schedule[game];
  // Both scores follow from the record number alone and stay within 0 to 5: game 2 gives 14 % 6 =
  // 2 for Team[1] and 11 % 6 = 5 for Team[2].
  int v = (game * 7) % 6, h = (game * 5 + 1) % 6;
  league::Byte decision = 0;
  if (v == h) {
    ++h;
    decision = game % 2 == 0 ? 1 : 2;
  }
  g.Goals[1] = static_cast<league::Integer>(v);
  g.Goals[2] = static_cast<league::Integer>(h);
  g.Decision = decision;
  auto& teams = league::Teams().LeagueTeams;
  league::TeamRecord& winner = teams[v > h ? g.Team[1] : g.Team[2]];
  league::TeamRecord& loser = teams[v > h ? g.Team[2] : g.Team[1]];
  ++winner.Wins;
  if (decision == 0) ++loser.Losses; else ++loser.OvertimeLosses;
  // Taken after the counters above move, so the texts include this game; a first win reads
  // 1-0-0-0.
  g.StandingText[1] = Standing(teams[g.Team[1]]);
  g.StandingText[2] = Standing(teams[g.Team[2]]);
  g.Stars[1] = "Star One";
  g.Stars[2] = "Star Two";
  g.Stars[3] = "Star Three";
  g.Status = "P";
  // Played games are numbered in playing order. This number names the box file and the results
  // record, while the schedule file below is written under the record number game.
  const int n = s.PlayedGamesCount + 1;
  g.BoxFile = "BOX" + std::to_string(n) + ".BOX";
  s.PlayedGames[n] = g;
  s.PlayedGamesCount = static_cast<league::Integer>(n);
  {
    std::ofstream box(league::LeagueFile("BOX" + std::to_string(n) + ".BOX"), std::ios::binary);
    box << "Box score of game " << game << "\r\n" << v << "-" << h << "\r\n";
  }
  // The records this game changed, written in place.
  league::RecordFile(league::LeagueFile(league::ResultsFileName), league::GameRecordLength).Put(n, g);
  {
    league::RecordFile teamsFile(league::LeagueFile(league::TeamsFileName), league::TeamRecordLength);
    teamsFile.Put(g.Team[1], teams[g.Team[1]]);
    teamsFile.Put(g.Team[2], teams[g.Team[2]]);
  }
  league::RecordFile(league::LeagueFile(season::ScheduleFile()), league::GameRecordLength).Put(game, g);
  // The leaders: the league's goals so far on the first place of "Goals".
  season::LeadersRecord leaders = season::ReadLeaders();
  leaders.LeadersMarker = 99;
  leaders.LeaderName[season::LeadersRecord::At(2, 1)] = "Made Up Scorer";
  leaders.LeaderTeam[season::LeadersRecord::At(2, 1)] = "MUS";
  leaders.LeaderValue[season::LeadersRecord::At(2, 1)] =
      static_cast<league::Integer>(leaders.LeaderValue[season::LeadersRecord::At(2, 1)] + v + h);
  season::WriteLeaders(leaders);
  played.push_back(game);
  playing_ = false;
  return true;
}

bool FakeGameRunner::PlayWithoutDisplay(int game, std::string& message) {
  // Refused before Post, so no table or file changes and the game is not added to played.
  if (game == failGame) {
    message = "The teams could not be loaded.";
    return false;
  }
  return Post(game);
}

bool FakeGameRunner::PlayOnScreen(int game, std::string& message) {
  if (!screenEnds) {
    // An empty message with false sets an unfinished game apart from one that failed to load,
    // which has a text.
    message.clear();
    return false;
  }
  return PlayWithoutDisplay(game, message);
}

bool FakeGameRunner::LoadBoxScore(const std::string& boxFile, std::vector<std::string>& lines, std::string& message) {
  const auto path = league::LeagueFile(boxFile);
  std::error_code ec;
  if (boxFile.empty() || (boxFile[0] != 'B' && boxFile[0] != 'b') || !std::filesystem::is_regular_file(path, ec)) {
    message = "The box score " + boxFile + " cannot be loaded.";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  lines.clear();
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return true;
}

bool FakeGameRunner::BoxScoreOfGameInProgress(std::vector<std::string>& lines, std::string&) {
  lines = {"Game in progress"};
  return true;
}

}  // namespace testing_support
