// A generated league whose games post and whose opening screen has every
// page installed; the openers the pages reach are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "app/opening_screen/opening_screen.h"
#include "app/opening_screen/opening_snapshot.h"
#include "players/card_entry.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "support/generated_league.h"
#include "teams/roster/roster_window.h"

namespace app_tests {

class OpeningPagesTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    app::InstallOpeningSnapshotAndBest();
  }
  void TearDown() override {
    app::OpeningPageProcedures() = {};
    players::SetPlayerCardWindow(nullptr);
    reports::SetStatReport(nullptr);
    teams::ResetRosterWindow();
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // The first label of the page with a link of this kind; 0 for none.
  static int FirstLink(int kind) {
    const app::OpeningLinks& links = app::OpeningScreenLinks();
    for (int n = 1; n <= links.LinkCount; ++n)
      if (links.LinkKind[static_cast<std::size_t>(n)] == kind) return n;
    return 0;
  }
};

}  // namespace app_tests
