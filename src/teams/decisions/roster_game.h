// What the roster decisions read of the game being prepared: the game state
// tests, the per-game view of a player's stored status, the team's season
// figures and a player's usage against his real-life season.
#pragma once

#include "league/player_record.h"

namespace teams {

bool GameInProgress();
// An exhibition game is in progress.
bool ExhibitionInProgress();
// An exhibition in progress without the league's exhibition roster limits:
// every player may play it, whatever his stored status or injury.
bool ExhibitionWithoutLimits();

// The player's status and injury as they count for the game in hand. An
// exhibition's exemptions live here, never in the stored record, so playing
// an exhibition neither heals nor activates anyone in the league files.
int GameActiveStatus(const league::PlayerRecord& p);  // InactiveFlag, 0 when exempt
bool InjuredForGame(const league::PlayerRecord& p);   // InjuryReturnMonth above 0, not in an exhibition

// The same two answers for a pass over a roster: the game's state is read
// once, not for every player.
struct GameStatusView {
  bool exhibition = ExhibitionInProgress();
  bool withoutLimits = ExhibitionWithoutLimits();
  int ActiveStatus(const league::PlayerRecord& p) const { return withoutLimits ? 0 : p.InactiveFlag; }
  bool Injured(const league::PlayerRecord& p) const { return p.InjuryReturnMonth > 0 && !exhibition; }
};

// True when the league date lies outside the player's transaction window.
bool OutsideWindow(const league::PlayerRecord& p);
// The player is in his team's daily lineup scratches for the league date.
bool ScratchedToday(const league::PlayerRecord& p);
// Roster slot of the team's starting goalie for the league date, 0 for none.
int DailyStarterToday(int team);

// The team's season figures, the same for every player of one call.
struct SeasonFigures {
  int SeasonGames = 0;      // SeasonGames of the side, as the loader set it
  int SeasonLength = 10;    // SeasonGames, at least 10
  int RawGamesPlayed = 0;   // sum of the team's result counters
  int TeamGamesPlayed = 1;  // the same, 1 when 0
  int GamesRemaining = 9;   // SeasonLength - TeamGamesPlayed
};
SeasonFigures SeasonFiguresOf(int sideSlot, int team);

// Season year used for the era look-up: outside 1900..2050 it is 2018.
int EraYearOf(const league::PlayerRecord& p);
// Games of a season in the player's year, at least 70.
int EraLenOf(const league::PlayerRecord& p);

// A player's usage this season against his real-life season.
struct UsageFigures {
  int GP1 = 0;  // real-life games (set 1)
  int GP2 = 0;  // games this season (set 2)
  double RealShare = 0;
  double NowShare = 0;
  int GamesMissed = 0;
  double Scale = 0;
  long ExpectedGames = 0;
  long ExpectedMissed = 0;
  long StillToMiss = 0;
  long StillToPlay = 0;
};
// The era's season length of a year with no figure (0) is taken as EraLenOf.
UsageFigures UsageOf(const league::PlayerRecord& p, const SeasonFigures& f);

}  // namespace teams
