#include "players/zero_player.h"

#include <stdexcept>
#include <string>

namespace players {

using league::PlayerRecord;

void ZeroPlayerStatistics(PlayerRecord& p, int s) {
  if (s < league::StatSetReal || s > league::StatSetGame)
    throw std::out_of_range("statistics set " + std::to_string(s));
  const bool replayOrGame = s >= league::StatSetReplay;
  const bool replay = s == league::StatSetReplay;
  const bool realOrReplay = s <= league::StatSetReplay;
  if (replayOrGame) {
    for (int k = 1; k <= 6; ++k) {
      p.ShotsByType(k, s) = 0;
      p.GoalsByType(k, s) = 0;
    }
    p.PowerPlayShots(s) = 0;
  }
  if (replay) {
    p.GamesStarted = 0;
    p.ScoringChances = 0;
    for (int k = 1; k <= 2; ++k) {
      p.OnIceGoals(k) = 0;
      p.OnIceShots(k) = 0;
      p.OnIceMissedShots(k) = 0;
      p.OnIceBlockedShots(k) = 0;
    }
    p.Reserved9 = 0;  // the player scan's mark
    p.HatTricks = 0;
    p.GameFlagTotal = 0;
    p.LastGameGoals = 0;
    p.LastGameAssists = 0;
    p.LastGamePenaltyMinutes = 0;
    p.LastGameGoalsAgainst = 0;
    p.LastGameSaves = 0;
    p.LastGameShutout = 0;
    p.LastOpponent = "";
  }
  if (replayOrGame) {
    p.GreatGames(s) = 0;
    p.GoalieEmptyNetGoals(s) = 0;
  }
  p.SeasonStats(s) = league::StatLine{};
  p.Fights(s) = 0;
  if (realOrReplay) p.PointsHigh(s) = 0;
  p.Reserved14 = 0;
  if (replayOrGame) {
    p.GameHighs(s) = league::StatLine{};
    p.MajorPenalties(s) = 0;
    p.MinorPenalties(s) = 0;
    p.MatchPenalties(s) = 0;
    p.Misconducts(s) = 0;
    p.GameMisconducts(s) = 0;
    p.ConsecutiveGoalieGames(s) = 0;
  }
  if (replay) {
    p.SuspensionGames = 0;
    p.GamesSuspended = 0;
    p.Reserved16 = 0;
    p.LoadCount = 0;
    for (int k = 1; k <= 3; ++k) p.Stars(k) = 0;
    p.PointStreak = 0;
    p.GoalStreak = 0;
    p.AssistStreak = 0;
    p.ShotStreak = 0;
    p.GamesWithoutMisconduct = 0;
    p.ShutoutStreak = 0;
    p.SaveStreak = 0;
  }
  if (realOrReplay) p.HomeStats(s) = league::StatLine{};
}

}  // namespace players
