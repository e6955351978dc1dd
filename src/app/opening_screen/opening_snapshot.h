// The opening screen's "Snapshot" page: the scoring, goals, assists,
// penalty-minutes and goals-against leader boxes with the leaders' photos
// and, with replay statistics, the offence, defence, power-rankings and
// all-stars lists. Writes no file; a leader without a usable photo name is
// given "Last_First.jpg" in the players in memory.
#pragma once

#include <string>
#include <vector>

#include "app/opening_screen/opening_news.h"
#include "league/player_record.h"

namespace app {

class QVMAINMENU;

void DisplayOpeningSnapshot(QVMAINMENU& window);
// Before every page: the six leader photos hidden.
void HideLeaderPhotos(QVMAINMENU& window);
// The "Snapshot" and "The Best" pages into the page painter's dispatch.
void InstallOpeningSnapshotAndBest();

// ---- Pieces of the page without a window.
// "#.00" (no digit before the point below 1) and one blank.
std::string PerGameText(double value);
// "#0.00" and one blank.
std::string AverageText(double value);
// A leader row's team cell by team code: " ABC " for a team or a former
// player of one (code - 1000), " " + the combined entry's letters for 777,
// " FA " for any other code.
std::string LeaderTeamText(int code, const NewsTeamTable& teams, const std::string& comboCodes);
// The photo name a player record keeps can be shown: at least 6 characters
// beginning with a letter or a digit 1-9, ending ".JPG", ".BMP", ".GIF",
// ".WMF" or ".JPEG" in any case, without "/"; a backslash leads into a
// subfolder of the photo folder.
bool LeaderPhotoNameUsable(const std::string& stored);
// "Last_First.jpg" (the name part cut to 26 and trimmed): the name a leader
// box puts in place of an unusable one, in memory only.
std::string LeaderPhotoFallbackName(const league::PlayerRecord& p);
// The photo file to load for a leader by his stored name, "" when the name
// is not usable or names no file of at least 20 bytes inside folder (a
// name leading out of folder names none).
std::string LeaderPhotoFile(const std::string& folder, const league::PlayerRecord& p);
// The generic picture: 5 a goalie, 4 a defenceman, 1 anybody else.
int GenericPhotoElement(const league::PlayerRecord& p);
// A goalie qualifies with at least one game and 60 % of his team's games.
bool GoalieQualifies(bool goalie, int games, int teamGames);
// The team games a combined (777) entry is measured by: the most games any
// of its own teams has played in the set.
int CombinedTeamGames(const NewsPlayers& players, int entry, const NewsTeamTable& teams, int statSet);

// The team lists' rows: team number and value.
struct SnapshotTeamRow {
  int Team = 0;
  double Value = 0;
};
// Goals for per game, most first (offence), or goals against per game,
// fewest first (defence); teams without replay games left out; at most 7.
std::vector<SnapshotTeamRow> SnapshotTeamRows(const NewsTeamTable& teams, bool offence);
// The power rankings whose value shows above 0.0, best first; at most 7.
std::vector<SnapshotTeamRow> SnapshotPowerRows(const NewsTeamTable& teams);

}  // namespace app
