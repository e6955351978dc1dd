/*
 * Draws page text by taking labels in order from the shared link pool. Placing a cell beside
 * another and recolouring a row both work back from the pool's count, so they must directly follow
 * the cells they refer to.
 */
#include "app/opening_screen/opening_page_cells.h"

#include <algorithm>
#include <cmath>

#include "app/main_window/main_menu.h"
#include "league/rules_file.h"
#include "league/team_file.h"

namespace app {

double WholeTwips(double v) { return std::nearbyint(v); }

ui::Label* PageCell(QVMAINMENU& w, const std::string& caption, double width, int align, double left, double top,
                    bool heading) {
  const int n = OpeningScreenLinks().Next();
  if (n == 0) return nullptr;
  ui::Label& l = w.Llab[n];
  l.SetCaption(caption);
  l.SetWidth(std::max(0.0, width));
  l.SetAlignment(align);
  // Other cells set no colours and rely on the painter having reset every label to plain black on
  // white.
  if (heading) {
    l.SetBackColor(OpeningBlack);
    l.SetForeColor(OpeningWhite);
    l.SetFontBold(true);
  }
  l.SetLeft(left);
  l.SetTop(top);
  return &l;
}

ui::Label* PageCellBeside(QVMAINMENU& w, const std::string& caption, double width, int align, bool heading) {
  if (OpeningScreenLinks().LinkCount < 1) return nullptr;
  const ui::Label& prev = LastPageCell(w);
  // After a label at 298 that is 100 wide, the next stands at 391.
  return PageCell(w, caption, width, align, prev.Left() + prev.Width() - OpeningOverlap, prev.Top(), heading);
}

const ui::Label& LastPageCell(QVMAINMENU& w) { return w.Llab[std::max(1, OpeningScreenLinks().LinkCount)]; }

void FavouriteColours(QVMAINMENU& w, int n, int team) {
  if (!league::IsTeamNumber(team) || league::Rules().FavoriteTeams[team] == 0) return;
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  const int last = OpeningScreenLinks().LinkCount;
  // With 3 labels drawn and n = 7 this starts at 1, as the pool has no label 0.
  for (int k = std::max(1, last - n + 1); k <= last; ++k) {
    w.Llab[k].SetBackColor(r.HomeBackColor);
    w.Llab[k].SetForeColor(r.HomeForeColor);
  }
}

}  // namespace app
