#include "postgame/season_posting.h"

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "postgame/box_file.h"
#include "postgame/box_store.h"
#include "postgame/postgame_state.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::StatLine;
using league::TeamRecord;


bool OvertimeReached() { return engine::Game().GoalieOtLoss != 0; }

void RaiseHigh(auto& high, long long value) {
  if (high < value) high = Clamp<std::remove_reference_t<decltype(high)>>(value);
}

}  // namespace

void AddStatLine(league::TeamStatTotals& t, const StatLine& s) {
  AddTo(t.GamesPlayed, s.GamesPlayed);
  AddTo(t.StatReserved, s.StatReserved);
  AddTo(t.Goals, s.Goals);
  AddTo(t.Assists, s.Assists);
  AddTo(t.PenaltyMinutes, s.PenaltyMinutes);
  AddTo(t.TimeOnIce, s.TimeOnIce);
  AddTo(t.PowerPlayTimeOnIce, s.PowerPlayTimeOnIce);
  AddTo(t.ShortHandedTimeOnIce, s.ShortHandedTimeOnIce);
  if (t.Shifts > 30000) t.Shifts = 30000;
  AddTo(t.Shifts, s.Shifts);
  AddTo(t.ShotsOnGoal, s.ShotsOnGoal);
  AddTo(t.PowerPlayGoals, s.PowerPlayGoals);
  AddTo(t.PowerPlayAssists, s.PowerPlayAssists);
  AddTo(t.ShortHandedGoals, s.ShortHandedGoals);
  AddTo(t.ShortHandedAssists, s.ShortHandedAssists);
  AddTo(t.FaceoffsWon, s.FaceoffsWon);
  AddTo(t.FaceoffsLost, s.FaceoffsLost);
  AddTo(t.GameWinningGoals, s.GameWinningGoals);
  AddTo(t.MissedShots, s.MissedShots);
  AddTo(t.PenaltyShotAttempts, s.PenaltyShotAttempts);
  AddTo(t.PenaltyShotGoals, s.PenaltyShotGoals);
  AddTo(t.Giveaways, s.Giveaways);
  AddTo(t.EmptyNetGoals, s.EmptyNetGoals);
  AddTo(t.Hits, s.Hits);
  AddTo(t.BlockedShots, s.BlockedShots);
  AddTo(t.Takeaways, s.Takeaways);
}

void PostTeamGameTotals(int s, bool imported) {
  const engine::GameState& g = engine::Game();
  const int o = 3 - s;
  TeamRecord& t = TeamOfSide(s);
  // An imported game brings no goals by period.
  for (int k = 1; k <= 10 && !imported; ++k) {
    AddTo(t.GoalsByPeriod(k, s), g.PeriodGoals(s, k));
    AddTo(t.GoalsByPeriod(k, o), g.PeriodGoals(o, k));
  }
  AddTo(t.ScoringChancesFor, g.ScoringChances[s]);
  AddTo(t.ScoringChancesAgainst, g.ScoringChances[o]);
  AddTo(t.PowerPlayChancesTotal[2], g.PowerPlayChances[s]);
  AddTo(t.PowerPlayGoalsTotal[2], g.PowerPlayGoals[s]);
  AddTo(t.PenaltyKillChances[2], g.PowerPlayChances[o]);
  AddTo(t.PenaltyKillGoalsAgainst[2], g.PowerPlayGoals[o]);
  AddTo(t.GoalsFiveOnFive[2], t.GoalsFiveOnFive[3]);
  // A game played here restarts a full 5-4 count; an imported game adds to it.
  if (!imported && t.GoalsFiveOnFour[2] >= 251) t.GoalsFiveOnFour[2] = 0;
  for (auto* m : {&t.GoalsFiveOnFour, &t.GoalsFiveOnThree, &t.GoalsFourOnFour, &t.GoalsFourOnThree,
                  &t.GoalsThreeOnThree, &t.GoalsThreeOnFour, &t.GoalsThreeOnFive, &t.GoalsFourOnFive,
                  &t.GoalsEmptyNet, &t.GoalsPenaltyShot})
    AddTo((*m)[2], (*m)[3]);
  // The team record counts games it lost without scoring, a shootout lost
  // after 0-0 among them.
  if (g.Goals[s] == 0 && g.Goals[s] + g.ShootoutGoals[s] < g.Goals[o] + g.ShootoutGoals[o]) AddTo(t.TimesShutOut, 1);
  if (g.Goals[s] == g.Goals[o] && g.ShootoutGoals[s] > g.ShootoutGoals[o] && g.ShootoutRound >= 2)
    AddTo(t.ShootoutWins, 1);
}

void PostPlayerSeasonStatistics(int side, const BoxFile* imported) {
  engine::GameState& g = engine::Game();
  PostgameState& p = Post();
  const league::ProgramState& prog = league::Program();
  const int other = 3 - side;
  const int own = g.Goals[side] + g.ShootoutGoals[side];
  const int opp = g.Goals[other] + g.ShootoutGoals[other];
  const int team = prog.GameTeam[side];
  g.GameAssists[side] = 0;
  // The box stores the side's shutout goalie: none unless this game has one.
  if (!imported) p.PlayerGameFlagD[side] = 0;
  int goaliesPlayed = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
    if (pl.TeamCode == team && pl.PositionFlags[5] == 1 && g.TimeOnIce(side, slot) >= 1) ++goaliesPlayed;
  }
  const std::string opponentCity =
      league::IsTeamNumber(prog.GameTeam[other]) ? league::Teams().LeagueTeams[prog.GameTeam[other]].City.str() : "";

  for (int slot = 1; slot <= 50; ++slot) {
    league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
    if (pl.TeamCode != team) continue;
    StatLine& game = pl.SeasonStats[3];
    StatLine& season = pl.SeasonStats[2];
    const long long toi = g.TimeOnIce(side, slot);
    g.GameAssists[side] += game.Assists;

    pl.LastGameGoals = game.Goals;
    pl.LastGameAssists = Clamp<league::Byte>(game.Assists);
    pl.LastGamePenaltyMinutes = Clamp<league::Byte>(game.PenaltyMinutes);
    pl.LastGameGoalsAgainst = Clamp<league::Byte>(game.GoalsAgainst);
    pl.LastGameSaves = Clamp<league::Byte>(game.Saves);
    pl.LastGameShutout = (toi / 60.0 >= 50.0 && game.Saves >= 16 && g.Goals[other] == 0 && g.Goals[side] >= 1) ? 1 : 0;
    pl.LastOpponent = opponentCity.substr(0, 15);
    pl.LastGameMarker = league::PlayerMarker::LastGameMarker;

    if (g.Goals[other] < g.Goals[side] && slot == p.GwgScorer) {
      AddTo(season.GameWinningGoals, 1);
      game.GameWinningGoals = 1;
    }
    AddTo(pl.GameFlagTotal, g.PlayerGameFlagA(side, slot));
    if (game.GamesPlayed != 0) {
      pl.GoalStreak = game.Goals != 0 ? Clamp<league::Byte>(pl.GoalStreak + 1) : 0;
      pl.AssistStreak = game.Assists < 1 ? 0 : Clamp<league::Byte>(pl.AssistStreak + 1);
      pl.PointStreak = game.Goals + game.Assists < 1 ? 0 : Clamp<league::Byte>(pl.PointStreak + 1);
    }
    if (imported) {
      const BoxScoreHead& h = imported->Score.Head;
      // Every player of the roster, played or not: the run is held to 199
      // before it grows.
      if (pl.GamesWithoutMisconduct > 199) pl.GamesWithoutMisconduct = 199;
      // A match penalty comes from the box; any value but 0 and 1 is not one.
      if (imported->Score.Tail.MatchPenalty(slot, side) <= 1)
        AddTo(pl.MatchPenalties[2], imported->Score.Tail.MatchPenalty(slot, side));
      pl.GamesWithoutMisconduct =
          h.GameMisconduct(slot, side) == 0 ? static_cast<league::Byte>(pl.GamesWithoutMisconduct + 1) : league::Byte{0};
      // A suspension handed out in the game is served from the next game;
      // what it hands out counts for the season.
      if (h.SuspensionImposed(slot, side) != 1 && pl.SuspensionGames > 0) --pl.SuspensionGames;
      AddTo(pl.GamesSuspended, h.SuspensionImposed(slot, side));
    } else {
      if (game.GamesPlayed == 1)
        pl.GamesWithoutMisconduct = g.MisconductThisGame(side, slot) != 0 ? 0 : Clamp<league::Byte>(pl.GamesWithoutMisconduct + 1);
      if (g.PlayedFlag(side, slot) == 0 && pl.SuspensionGames != 0) --pl.SuspensionGames;
    }
    // An imported game's return dates are the box's, as they stood there.
    if (!imported && pl.InjuryReturnMonth != 0 &&
        (pl.InjuryReturnMonth < prog.TodayMonth ||
         (pl.InjuryReturnMonth == prog.TodayMonth && prog.TodayDay >= pl.InjuryReturnDay))) {
      pl.InjuryReturnMonth = pl.InjuryReturnDay = 0;
      pl.InactiveFlag = 0;
    }
    // An imported game counts the run in the playoffs too. A box value above
    // 1 goes on with the run; so does 1, the mark this program's boxes give
    // a goalie who was in goal, or no imported game could ever extend it.
    if (imported ? true : prog.PlayoffGame != "Y"sv) {
      const int inGoal = pl.ConsecutiveGoalieGames[3];
      if (imported ? inGoal >= 1 : inGoal == 1)
        AddTo(pl.ConsecutiveGoalieGames[2], 1);
      else
        pl.ConsecutiveGoalieGames[2] = 0;
    }
    // An imported game's great saves come from its box (up to 30 of them).
    if (imported) AddTo(pl.GreatGames[2], pl.GreatGames[3]);
    if (game.StatReserved == 1) AddTo(season.StatReserved, 1);
    if (toi >= 1) AddTo(season.GamesPlayed, 1);
    AddTo(season.TimeOnIce, toi);
    AddTo(season.ShortHandedTimeOnIce, g.ShorthandedSeconds(side, slot));
    AddTo(season.PowerPlayTimeOnIce, g.PowerPlaySeconds(side, slot));

    if (imported) {
      // The decisions as the box names them: the winning side's shutout
      // goalie, the winning and losing goalies, each side's goalie of record
      // in a tie.
      const BoxScoreHead& h = imported->Score.Head;
      const BoxScoreTail& bt = imported->Score.Tail;
      const bool won = h.GoalieWinCredit == side, lost = h.GoalieLossCredit == side;
      if (won && slot == h.GoalieWinSlot) AddTo(season.Wins, 1);
      if (won && slot == bt.PlayerGameFlagD[side]) AddTo(season.Shutouts, 1);
      if (lost && slot == h.GoalieLossSlot) {
        if (league::Rules().OvertimeLossRule == 1 && h.OvertimeReached == 1)
          AddTo(season.OvertimeLosses, 1);
        else
          AddTo(season.Losses, 1);
      }
      if (own == opp && slot == bt.GoalieSlot[side]) AddTo(season.Ties, 1);
    } else {
      // Two goalies who both played share no shutout.
      if (g.Goals[other] == 0 && toi >= 1 && pl.PositionFlags[5] == 1 && goaliesPlayed == 1) {
        p.PlayerGameFlagD[side] = slot;
        AddTo(season.Shutouts, 1);
      }
      if (own > opp && slot == DecisionSlot(g.GoalieWinSlot)) AddTo(season.Wins, 1);
      if (own == opp && slot == g.GoalieSlot[side]) AddTo(season.Ties, 1);
    }
    if (!imported && own < opp && slot == DecisionSlot(g.GoalieLossSlot)) {
      if (league::Rules().OvertimeLossRule == 1 && OvertimeReached())
        AddTo(season.OvertimeLosses, 1);
      else
        AddTo(season.Losses, 1);
    }
    RaiseHigh(pl.PointsHigh[2], game.Goals + game.Assists);

    StatLine& high = pl.GameHighs[2];
    RaiseHigh(high.ShotsOnGoal, game.ShotsOnGoal);
    RaiseHigh(high.Goals, game.Goals);
    RaiseHigh(high.Assists, game.Assists);
    RaiseHigh(high.Hits, game.Hits);
    RaiseHigh(high.MissedShots, game.MissedShots);
    RaiseHigh(high.BlockedShots, game.BlockedShots);
    RaiseHigh(high.PenaltyMinutes, game.PenaltyMinutes);
    RaiseHigh(high.PowerPlayGoals, game.PowerPlayGoals);
    RaiseHigh(high.Giveaways, game.Giveaways);
    RaiseHigh(high.Takeaways, game.Takeaways);
    RaiseHigh(high.FaceoffsWon, game.FaceoffsWon);
    RaiseHigh(high.FaceoffsLost, game.FaceoffsLost);
    RaiseHigh(high.TimeOnIce, static_cast<long long>(toi / 60.0 + 0.5));  // whole minutes
    RaiseHigh(high.GoalsAgainst, game.GoalsAgainst);
    RaiseHigh(high.Saves, game.Saves);

    if (side == 2) {
      StatLine& home = pl.HomeStats[2];
      if (toi >= 1) AddTo(home.GamesPlayed, 1);
      AddTo(home.TimeOnIce, toi);
      AddTo(home.ShotsOnGoal, game.ShotsOnGoal);
      AddTo(home.Goals, game.Goals);
      AddTo(home.Assists, game.Assists);
      AddTo(home.MissedShots, game.MissedShots);
      AddTo(home.Giveaways, game.Giveaways);
      AddTo(home.Takeaways, game.Takeaways);
      AddTo(home.BlockedShots, game.BlockedShots);
      AddTo(home.FaceoffsWon, game.FaceoffsWon);
      AddTo(home.FaceoffsLost, game.FaceoffsLost);
      AddTo(home.PowerPlayGoals, game.PowerPlayGoals);
      AddTo(home.ShortHandedGoals, game.ShortHandedGoals);
      AddTo(home.Hits, game.Hits);
      AddTo(home.PenaltyMinutes, game.PenaltyMinutes);
      AddTo(home.PlusMinus, game.PlusMinus);
      AddTo(home.GoalsAgainst, game.GoalsAgainst);
      AddTo(home.Saves, game.Saves);
    }
  }
}

void PostPlayerTeamTotals(int side, int slot) {
  const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
  if (pl.TeamCode != league::Program().GameTeam[side]) return;
  TeamRecord& t = TeamOfSide(side);
  TeamRecord& u = TeamOfSide(3 - side);
  AddTo(t.GameMisconducts, pl.GameMisconducts[3]);
  AddTo(t.MinorPenalties, pl.MinorPenalties[3]);
  AddTo(t.MajorPenalties, pl.MajorPenalties[3]);
  AddTo(t.Misconducts, pl.Misconducts[3]);
  AddTo(t.Fights[2], pl.Fights[3]);
  AddStatLine(t.TeamTotals[2], pl.SeasonStats[3]);
  // Home games add the home players' game lines: their home lines of the
  // game are never written by a game.
  if (side == 2) AddStatLine(t.HomeTotals[2], pl.SeasonStats[3]);
  AddStatLine(u.OpponentTotals[2], pl.SeasonStats[3]);
}

void PostStandings(bool imported) {
  const engine::GameState& g = engine::Game();
  PostgameState& p = Post();
  const league::ProgramState& prog = league::Program();
  const int otRule = league::Rules().OvertimeLossRule;
  const bool shootout = g.ShootoutRound >= 2;
  const bool overtime = OvertimeReached();
  const bool level = g.Goals[1] == g.Goals[2];

  int& win = p.GoalieWinCredit;
  int& loss = p.GoalieLossCredit;
  win = g.Goals[1] < g.Goals[2] ? 2 : 1;
  loss = 3 - win;
  // An imported game is decided by its goals with the shootout goals added,
  // whatever round count its box gives.
  const bool shootoutDecided =
      level && (imported ? g.ShootoutGoals[1] != g.ShootoutGoals[2] : shootout);
  if (level) win = loss = 0;
  if (shootoutDecided) {
    win = g.ShootoutGoals[1] < g.ShootoutGoals[2] ? 2 : 1;
    loss = 3 - win;
    // The deciding goal of a shootout counts for and against in a game
    // played here; an imported game's shootout decides it and adds no goal.
    if (shootout && !imported) {
      AddTo(TeamOfSide(win).TeamTotals[2].Goals, 1);
      AddTo(TeamOfSide(loss).OpponentTotals[2].Goals, 1);
    }
  }
  // An imported game's loss after regulation is apart only under rule 1;
  // any other rule value makes it a loss, so the loser has a result.
  const bool importedOvertimeLoss = overtime && otRule == 1;
  const bool decided = win != 0;
  if (!decided) {
    AddTo(TeamOfSide(1).Ties, 1);
    AddTo(TeamOfSide(2).Ties, 1);
  } else {
    TeamRecord& loser = TeamOfSide(loss);
    AddTo(TeamOfSide(win).Wins, 1);
    // A loss after regulation counts as an overtime loss only under the
    // overtime-loss rule; under any other rule value it is a loss, so the
    // standings always add up.
    if (imported ? importedOvertimeLoss : (shootout || (overtime && otRule == 1)))
      AddTo(loser.OvertimeLosses, 1);
    else
      AddTo(loser.Losses, 1);
    TeamRecord& winner = TeamOfSide(win);
    winner.Streak = winner.Streak < 0 ? 1 : Clamp<league::Integer>(winner.Streak + 1);
    if (winner.Streak >= 100) winner.Streak = 1;
    loser.Streak = loser.Streak >= 1 ? -1 : Clamp<league::Integer>(loser.Streak - 1);
  }
  if (level && !shootoutDecided) TeamOfSide(1).Streak = TeamOfSide(2).Streak = league::TiedStreak;

  // The loss the loser's record got: the home record counts it alike.
  const bool overtimeLoss = decided && (imported ? importedOvertimeLoss : (shootout || (overtime && otRule == 1)));
  if (g.NeutralIce != "Y"sv) {
    TeamRecord& home = TeamOfSide(2);
    if (win == 1 && !overtimeLoss) AddTo(home.HomeLosses, 1);
    if (win == 2) AddTo(home.HomeWins, 1);
    if (!decided) AddTo(home.HomeTies, 1);
    if (win == 1 && overtimeLoss) AddTo(home.HomeOvertimeLosses, 1);
  }

  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = TeamOfSide(side);
    for (int k = 10; k >= 2; --k) t.RecentResults[k] = t.RecentResults[k - 1];
    std::string mark;
    if (level && !shootoutDecided) mark = "T";
    if (side == win) mark = "W";
    if (side == loss) mark = (imported ? overtimeLoss : overtime) ? "O" : "L";
    t.RecentResults[1] = mark;
  }

  if (!imported && decided && (prog.GameTeam[1] + 11) / 12 == (prog.GameTeam[2] + 11) / 12) {
    AddTo(TeamOfSide(loss).DivisionLosses, 1);
    AddTo(TeamOfSide(win).DivisionWins, 1);
  }
}

}  // namespace postgame
