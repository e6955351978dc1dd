#include "app/opening_screen.h"

#include "app/main_menu.h"
#include "league/program_state.h"

namespace app {

void SetNews(QVMAINMENU& window) {
  // The news data (standings, power rankings, leaders, recent and upcoming
  // games, UpcomingGameRows) are filled by the opening-screen pages, which
  // are not built yet.
  window.SetOpeningSeasonList();
}

void PaintNews(QVMAINMENU& window) {
  const league::ProgramState& p = league::Program();
  if (p.ReportFlagA == 1 || p.GameInProgress == "Y") return;
  // The current page is painted by the opening-screen pages, which are not
  // built yet.
  window.HideSplashAfterPause();
}

}  // namespace app
