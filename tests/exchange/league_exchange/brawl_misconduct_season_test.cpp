// A season of a rough era in which a bench-clearing brawl hands its first
// joiner a game misconduct ("5:00/GAME - fighting"): the league that played
// it and the league that imports its boxes count the same game misconducts,
// those the boxes give, for every player and every team.
#include <map>

#include "engine/game_state.h"
#include "engine/play_observer.h"
#include "exchange/exchange_fixture.h"
#include "postgame/box_file.h"

namespace {

using namespace exchange_tests;

struct Counts {
  int gameMisconducts = 0, misconducts = 0;
  bool operator==(const Counts&) const = default;
};

class BrawlMisconductSeasonTest : public ExchangeSeasonTest {
 protected:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    ExchangeSeasonTest::ShapeSmallLeague(options);
    options.SeasonYear = 1975;  // benches clear after one fight in four
  }
  // The brawl's first joiners, watched as the season is played: their game
  // misconducts come after the penalty call's own statistics.
  struct JoinerWatch : engine::PlayObserver {
    bool seen = false;
    void PlayEnded() override {
      const engine::GameState& g = engine::Game();
      if (g.BrawlJoinerCount[1] <= 0 || g.BrawlJoinerCount[2] <= 0) return;
      for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 50; ++slot)
          if (g.BrawlJoiner(side, slot) == 1 && g.GameMisconduct(side, slot) == 1) seen = true;
    }
  } watch;
  void SetUp() override {
    engine::SetPlayObserver(&watch);
    ExchangeSeasonTest::SetUp();
    engine::SetPlayObserver(nullptr);
  }
  bool SeasonFits() override {
    const bool fits = watch.seen;
    watch.seen = false;  // a season played again starts afresh
    return fits;
  }

  // Each player's game misconducts and misconducts of the season, by player number.
  static std::map<int, Counts> PlayerCounts() {
    std::map<int, Counts> out;
    for (const league::PlayerRecord& p : league::ReadAllPlayers())
      if (p.PlayerNumber != 0) out[p.PlayerNumber] = {p.GameMisconducts[2], p.Misconducts[2]};
    return out;
  }
  static std::map<int, Counts> TeamCounts() {
    league::LoadTeams();
    std::map<int, Counts> out;
    for (int n = 1; n <= league::MaxTeams; ++n) {
      const league::TeamRecord& t = league::Teams().LeagueTeams[n];
      if (t.InUse == 1) out[n] = {t.GameMisconducts, t.Misconducts};
    }
    return out;
  }
  // The game misconducts the played games' boxes give, by player number.
  static std::map<int, int> BoxGameMisconducts() {
    std::map<int, int> out;
    for (int n = 1; n <= league::ScheduleTables().PlayedGamesCount; ++n) {
      std::string error;
      const auto box = postgame::ReadBoxFile(postgame::BoxNameOf(n), error);
      EXPECT_TRUE(box) << error;
      if (!box) continue;
      const postgame::BoxScoreHead& h = box->Score.Head;
      for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 50; ++slot)
          if (h.GameMisconduct(slot, side) == 1) ++out[h.PlayerNumber(slot, side)];
    }
    return out;
  }
};

TEST_F(BrawlMisconductSeasonTest, BothLeaguesCountTheGameMisconductsTheBoxesGive) {
  const auto played = PlayerCounts();
  const auto playedTeams = TeamCounts();
  const auto fromBoxes = BoxGameMisconducts();
  ASSERT_NO_FATAL_FAILURE(OpenCopy());
  const auto before = PlayerCounts();
  const auto teamsBefore = TeamCounts();
  std::vector<exchange::ImportMessage> told;
  ASSERT_EQ(Import(told).Posted, league::ScheduleTables().PlayedGamesCount);
  const auto imported = PlayerCounts();
  const auto importedTeams = TeamCounts();

  int given = 0;
  for (const auto& [number, was] : before) {
    const auto box = fromBoxes.find(number);
    const int fromBox = box == fromBoxes.end() ? 0 : box->second;
    given += fromBox;
    EXPECT_EQ(played.at(number).gameMisconducts - was.gameMisconducts, fromBox) << "player " << number << " as played";
    EXPECT_EQ(imported.at(number), played.at(number)) << "player " << number;
  }
  EXPECT_GT(given, 0);
  int teamGiven = 0;
  for (const auto& [team, was] : teamsBefore) {
    EXPECT_EQ(importedTeams.at(team), playedTeams.at(team)) << "team " << team;
    teamGiven += playedTeams.at(team).gameMisconducts - was.gameMisconducts;
  }
  EXPECT_EQ(teamGiven, given);
}

}  // namespace
