/*
 * Rates the fifty game slots of each side from their game lines and turns the best three into star
 * lines and star counts. SelectThreeStars fills a score table through StarGameScore, settles one
 * star at a time in Post(), then writes names and counts; CountStoredStars starts from the sides
 * and slots already in Post(). Both add to the players' star counts, so a second run for the same
 * game counts its stars twice.
 */
#include "postgame/three_stars.h"

#include <string>

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

// A winning skater with 2 goals, 1 assist and 4 penalty minutes gets 4 + 0.75 - 0.4 + 0.75 = 5.1;
// a winning goalie with a 25-save shutout gets 0.75 + 2.5 + 3 + 0.5 = 6.75.
double StarGameScore(int side, int slot) {
  const engine::GameState& g = engine::Game();
  const league::StatLine& line = teams::Slots().GamePlayers(side, slot).SeasonStats[3];
  const int other = 3 - side;
  const bool won = g.Goals[side] > g.Goals[other];
  const bool shutout = g.Goals[other] == 0;
  double score = 2.0 * line.Goals;
  score += 0.75 * line.Assists;
  score -= 0.1 * line.PenaltyMinutes;
  if (won) score += 0.75;
  score += 0.1 * line.Saves;
  score -= 0.9 * line.GoalsAgainst;
  if (shutout && line.Saves > 10) score += 1;
  if (shutout && line.Saves > 15) score += 1;
  if (shutout && line.Saves > 20) score += 1;
  if (won && line.Saves > 20) score += 0.5;
  // Replaces whatever was added up before; -999 lies below the -99 a star starts from, so such a
  // slot is not picked.
  if (g.TimeOnIce(side, slot) == 0) score = -999;
  return score;
}

namespace {

std::string StarLine(int side, const league::PlayerRecord& p) {
  const league::StatLine& line = p.SeasonStats[3];
  int team = league::Program().GameTeam[side];
  std::string abbrev = league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].Abbrev.str()) : "";
  std::string text = abbrev + " " + league::Trim(p.LastName.str()) + " ";
  if (line.Saves < 1) {
    if (line.Goals >= 1) text += std::to_string(line.Goals) + " G,";
    if (line.Goals == 0 && line.Assists >= 1) text += " " + std::to_string(line.Assists) + " A,";
    if (line.Goals >= 1 && line.Assists >= 1) text += " " + std::to_string(line.Goals + line.Assists) + " Pts,";
    // Drops the last comma (2 goals and 1 assist give "2 G, 3 Pts"), or the blank after the name
    // when he has no points.
    text.pop_back();
  } else {
    text += std::to_string(line.Saves) + " saves";
  }
  return text;
}

}  // namespace

void SelectThreeStars() {
  if (league::Program().InternetClient == "Y"sv) return;
  PostgameState& p = Post();
  Arr2<int, 0, 2, 0, 51> chosen{};
  Arr2<double, 0, 2, 0, 51> scores{};
  for (int k = 1; k <= 3; ++k) {
    p.StarNames[k].clear();
    p.StarSlot[k] = p.StarSide[k] = 0;
    p.StarScore[k] = -99;
  }
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) scores(side, slot) = StarGameScore(side, slot);
  for (int k = 1; k <= 3; ++k) {
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 50; ++slot) {
        // Against the rounded score of the candidate so far: a later player
        // just below an unrounded candidate still takes his place.
        if (scores(side, slot) >= p.StarScore[k] && chosen(side, slot) == 0) {
          p.StarSide[k] = side;
          p.StarSlot[k] = slot;
          // A score of 5.1 is held as 5, so a later 5.0 takes the place.
          p.StarScore[k] = static_cast<int>(league::ToWhole<league::Integer>(scores(side, slot)));
        }
      }
    }
    // Keeps this player out of the passes for the next stars.
    if (p.StarSide[k] > 0) chosen(p.StarSide[k], p.StarSlot[k]) = 1;
  }
  for (int k = 1; k <= 3; ++k) {
    if (p.StarSide[k] <= 0) continue;
    league::PlayerRecord& player = teams::Slots().GamePlayers(p.StarSide[k], p.StarSlot[k]);
    p.StarNames[k] = StarLine(p.StarSide[k], player);
    AddTo(player.Stars[k], 1);
  }
}

void CountStoredStars() {
  PostgameState& p = Post();
  for (int k = 1; k <= 3; ++k) {
    p.StarNames[k].clear();
    const int side = p.StarSide[k], slot = p.StarSlot[k];
    // A place that names no valid slot keeps its cleared name and counts for nobody.
    if (side < 1 || side > 2 || slot < 1 || slot > 50) continue;
    league::PlayerRecord& player = teams::Slots().GamePlayers(side, slot);
    p.StarNames[k] = StarLine(side, player);
    AddTo(player.Stars[k], 1);
  }
}

}  // namespace postgame
