// The main window's game launches: each puts the shared launch state into
// the values the next window expects and shows it, or, for a resumed game
// and a game from the upcoming list, sets up the game itself.
#pragma once

#include <functional>

namespace league {
struct GameRecord;
}
namespace ui {
class Form;
}

namespace app {

// The opening screen's rebuild and repaint (SetNews, PaintNews).
using NewsRefresh = std::function<void()>;

// Exhibition game (scenario 0) and scenario game (scenario 1).
void LaunchExhibitionGame(int scenario);
void LaunchUnscheduledLeagueGame();
void LaunchUnscheduledPlayoffGame();
// The season console; afterwards the opening screen shows the games played.
void LaunchScheduledLeagueGames(const NewsRefresh& refresh);
void LaunchScheduledPlayoffGames();
// The playoff window on the league's bracket, written back afterwards;
// window shows the hourglass meanwhile.
void LaunchPlayoffBracket(ui::Form& window);

// Continues a halted game chosen from the league folder's saved games.
void ResumeSavedGame();
// Previews schedule game `scheduleGame` and plays it when the user chooses to.
void PlayUpcomingGame(int scheduleGame, const NewsRefresh& refresh);

// The league date of a scheduled game's calendar month: the season month
// (September 1 .. August 12) and the year, January to August counting in
// the year after the season year.
struct LeagueDate {
  int Month = 0;
  int Year = 0;
};
LeagueDate LeagueDateOf(int calendarMonth, int seasonYear);
// The league date of a schedule record, as the console dates its games (the
// season's year from the schedule's first record): calendar month, day,
// season month and year.
void SetLeagueDateOf(const league::GameRecord& record);

// Reloads the league's schedule (the file the rules name).
void ReloadSchedule();
// True when a league is open; otherwise tells the user and returns false.
bool RequireLeague();

}  // namespace app
