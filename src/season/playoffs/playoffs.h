// The playoff bracket's rules, apart from the window: the pairings of the
// seeded teams, the checks before a series' next game, home ice by game
// number, the series' start dates, clearing the playoff results and the
// next game's launch. Each returns the message for the user (empty when it
// went through); the window shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "league/playoff_file.h"

namespace season {

// "Set Pairings": checks the seeds and places them in the series of the
// bracket size, byes included; clears every series and its dates first.
// The record is left as it was when refused.
std::string SetPlayoffPairings(league::PlayoffRecord& p);

// True when a side of series s has its round's wins.
bool SeriesDecided(const league::PlayoffRecord& p, int s);
// True once any series has a win recorded.
bool PlayoffsBegun(const league::PlayoffRecord& p);
// The board's Play state: the series has a team and is not decided.
bool SeriesPlayable(const league::PlayoffRecord& p, int s);
// The series of the previous round that must be finished before s.
std::vector<int> FeedingSeries(int s);

// True when the series' second team (no home ice) is at home in game
// `gameNumber` of a series of `winsNeeded` wins.
bool SecondTeamAtHome(int winsNeeded, int gameNumber);

// The checks before Play or Auto on series s (round, teams, decided), in
// their order; empty when the next game may be launched.
std::string SeriesLaunchRefusal(const league::PlayoffRecord& p, int s);
// Its first check: a series of the round before still open.
std::string RoundLaunchRefusal(const league::PlayoffRecord& p, int s);
// Its last two: a team missing, the series decided.
std::string SeriesGameRefusal(const league::PlayoffRecord& p, int s);

// A change of round r's length; refused once the round has a win.
std::string ChangeSeriesLength(league::PlayoffRecord& p, int round, int winsNeeded);
// "Clear Seedings": every seed and series emptied; refused once begun.
std::string ClearSeedings(league::PlayoffRecord& p);

struct StartDate {
  int SeasonMonth = 0;    // 1 = September
  int CalendarMonth = 0;  // 1..12
  int Day = 0;
  bool Defaulted = false;  // April 10: nothing bounds the series
  bool RelatedGameFound = false;
};
inline constexpr const char* StartDateDefaultText =
    "A starting date has not been set for this series. This series will start April 10th. To change the "
    "start date click the 'detail' button.";
inline constexpr const char* StartDateDefaultTitle = "Start Date: April 10";

// The earliest date series s may start: two days after the latest of the
// schedule's last game, the last played game of either team and the last
// game of an earlier playoff round. Reloads the schedule and "SCORES" and
// stores the date as the series' next-game date (the caller saves).
StartDate FindStartDate(league::PlayoffRecord& p, int s, int team1, int team2);
// A date clicked for series s (calendar month, day). Without a date yet it
// is refused before the earliest date (then stored); a series with a date
// takes it as it stands; the April 10 text when the earliest date had to
// fall back.
std::string SetSeriesStartDate(league::PlayoffRecord& p, int s, int calendarMonth, int day);

// "Clear Playoffs": the bracket's results emptied (seeds and series kept),
// and "SCORES" written anew without its playoff games through a temporary
// file; every other game keeps its record and box name. Reloads the played
// games. Returns the number of games removed.
int ClearPlayoffResults(league::PlayoffRecord& p);

// The next game of series s prepared in the shared launch state: playoff
// game, series, round, game number, teams by home ice, the date (found
// when the series has none). Refused (message) by the launch checks or
// a defaulted date. Past the round check the bracket is written and the
// series and round are set, and a refusal for a missing team or a decided
// series leaves them so; a defaulted date puts every launch value back.
std::string PrepareSeriesGame(league::PlayoffRecord& p, int s);
// Puts the launch values of a playoff game back to no game.
void ResetPlayoffLaunch();

// A schedule entry played as a playoff game ("Scheduled Playoff Games"):
// the bracket, loaded from its file, gives the series the entry's two teams
// play and have not decided, its round and the game's number in it; the
// posting counts the game there. Series 0 (none) when they play no open
// series. Returns the series.
int ClaimSeriesOfScheduledGame(int visitors, int home);

inline constexpr const char* ViewingPlaysText =
    "This Option Is Not Available When Viewing Computer Play-By-Play Is Selected.";
inline constexpr const char* ViewingPlaysTitle = "Invalid Choice!";

// Auto: the next game of series s played by the computer without display
// and posted (the posting adds the win to the bracket). Reloads the
// bracket first; the launch state is reset afterwards. Refused while
// computer games are shown play by play. `launched` tells whether the
// checks let the game start.
std::string AutoPlaySeriesGame(int s, bool* launched = nullptr, const std::function<void()>& setUpDone = {});
// Play: the same game through the game options window and the game
// screen; the launch state is reset afterwards.
std::string PlaySeriesGame(int s, bool* launched = nullptr);


// The sideways text bracket; empty with the message when no series has
// both teams.
std::vector<std::string> BracketReportLines(const league::PlayoffRecord& p, std::string& message);

}  // namespace season
