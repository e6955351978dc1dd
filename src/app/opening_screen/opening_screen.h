// The opening screen of the main window: the news data behind its pages,
// the painting of its current page and the links of its labels.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/opening_screen/opening_news.h"

namespace app {

class QVMAINMENU;

// What SetNews leaves for the pages and the painter.
struct OpeningNewsState {
  std::vector<int> TeamPageTeams = std::vector<int>(league::MaxTeams + 1, 0);  // list index k + 5 = entry k
  NewsPlayers Players;
  int StatSet = 1, OpeningStatSet = 1;
  bool Built = false;
  bool Painting = false;  // re-entry guard of PaintNews
  bool Filling = false;   // the page list is being refilled or restored
  // The players and teams files as the pages' players were read from them.
  std::string PlayersStamp;
  int PlayersReads = 0;  // reads by the painter (the news build reads anew)
  // The standings panel's links.
  int SlabCount = 0;
  std::array<int, 1001> SlabKind{};
  std::array<int, 1001> SlabTeam{};
  // Groups that have shown games, by group 0..36: set by the standings
  // panel, never cleared by it, so a group keeps its leader's logo for the
  // rest of the run.
  std::array<int, 37> BlockHasGames{};
};
OpeningNewsState& OpeningNews();

// Rebuilds the news data behind the opening screen's pages (unless a game is
// in progress) and refills the season list. Reads only.
void SetNews(QVMAINMENU& window);
// Repaints the opening screen's current page; nothing while ReportFlagA is 1,
// a game is in progress or a repaint is running. Writes no file and lets no
// window events run.
void PaintNews(QVMAINMENU& window);

// The news area's game lists placed under the standings, whose lowest label
// top is standingsBottom, and shown.
void PlaceGameLists(QVMAINMENU& window, double standingsBottom);

// The page procedures, dispatched on the page list's index.
void DisplaySnapShotFavoriteTeam(QVMAINMENU& window, int page);
void DisplayOpeningScoring(QVMAINMENU& window);
void DisplayOpeningTeams(QVMAINMENU& window, OpeningPageKind kind);
// The "Snapshot" and "The Best" pages plug in here by their list index;
// an empty slot draws an empty page.
using OpeningPageProcedure = std::function<void(QVMAINMENU&)>;
std::array<OpeningPageProcedure, OpeningFixedPageCount>& OpeningPageProcedures();

// A click on page label index: the roster, the card or the box score.
void FollowOpeningLink(QVMAINMENU& window, int index);
// A team's roster from the opening screen, then the news rebuilt and repainted.
void OpenOpeningRoster(QVMAINMENU& window, int team);
// The standings scroll bar moved: the first group stored in the league's
// own rules, then a repaint.
void ScrollStandings(QVMAINMENU& window, int first);
// "<" and ">": the stored news window start stepped by 6 (1..37), the news
// rebuilt.
void StepNewsWindow(QVMAINMENU& window, bool right);
// The box score of a game link (a name ending ".BOX") through the report
// router; false when the name or the box loader refuses it or the box
// cannot be read.
bool ShowOpeningBox(const std::string& boxFile);

}  // namespace app
