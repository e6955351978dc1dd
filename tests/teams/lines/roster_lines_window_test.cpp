// The roster window's Lines side over the demo league, headless: a pick in
// the roster grid placed on line 2, the usage box's bars and their rules,
// the line-set menus and a report through the report link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/lines/ice_time.h"
#include "teams/roster/roster_window.h"
#include "teams/strategy/strategy_window.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"

namespace {

using teams::QVROSTER;

class RosterLinesWindowTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::Settings().ProgramSetup.RosterTabOption = 0;
    league::Settings().ProgramSetup.RosterDisplayOption = 1;
    league::Settings().ProgramSetup.RosterOptionA = 0;
    league::Settings().ProgramSetup.RosterOptionB = 0;
  }
  void TearDown() override {
    teams::ResetRosterWindow();
    teams::RosterLinks().ShowReport = nullptr;
    ProgramTest::TearDown();
  }
  void Open(const std::function<void(QVROSTER&)>& script) {
    host.modalScripts["QVROSTER"] = [&, script](ui::Form& form) {
      auto& w = static_cast<QVROSTER&>(form);
      script(w);
      ui::Dispatch([&] { w.OKCommand.UserClick(); });
    };
    teams::OpenRoster(1, 1, teams::RosterOpener::Console);
  }
  testing_support::TestHost host;
};

}  // namespace

TEST_F(RosterLinesWindowTest, APickFromTheRosterGridGoesOnLineTwo) {
  int picked = 0;
  Open([&](QVROSTER& w) {
    // The first forward row of the grid.
    int row = 0;
    for (int r = 1; r < w.RosterGrid.Rows() && row == 0; ++r) {
      const int slot = w.RosterSlotTable[static_cast<std::size_t>(r)];
      if (slot >= 1 && slot <= 50 && teams::SlotPlayer(1, slot).PositionFlags[4] != 1 &&
          teams::SlotPlayer(1, slot).PositionFlags[5] != 1)
        row = r;
    }
    ASSERT_NE(row, 0);
    ui::Dispatch([&] { w.RosterGrid.UserClickCell(row, 2); });
    picked = w.PickedPlayer;
    ASSERT_EQ(picked, w.RosterSlotTable[static_cast<std::size_t>(row)]);
    w.ForwardLinesGrid.SetMouseCell(2, 3);
    w.ForwardLinesGrid.UserMouseDown(1, 0, 0, 0);
    EXPECT_EQ(teams::Slots().LineMembers(picked, 1, 2), 3);
    EXPECT_EQ(w.PickedPlayer, picked);
    EXPECT_EQ(league::Program().SelectedPlayer, picked);
    EXPECT_TRUE(w.ForwardLinesGrid.TextMatrix(2, 3).starts_with(teams::Weights().RosterGridNames(1, picked)))
        << w.ForwardLinesGrid.TextMatrix(2, 3);
    // A right click on the extra-attacker order ends the pick.
    w.ExtraAttackerGrid.SetMouseCell(1, 1);
    w.ExtraAttackerGrid.UserMouseDown(2, 0, 0, 0);
    EXPECT_EQ(w.PickedPlayer, 0);
    // With no pick a right click on the dashed penalty-kill centre blanks
    // that cell only: nothing is redrawn, so the dashes do not come back.
    ASSERT_TRUE(w.ForwardLinesGrid.TextMatrix(11, 2).starts_with("---"));
    const std::string wing = w.ForwardLinesGrid.TextMatrix(11, 1);
    w.ForwardLinesGrid.SetMouseCell(11, 2);
    w.ForwardLinesGrid.UserMouseDown(2, 0, 0, 0);
    EXPECT_EQ(w.ForwardLinesGrid.TextMatrix(11, 2), "");
    EXPECT_EQ(w.ForwardLinesGrid.TextMatrix(11, 1), wing);
    w.DisplayLines();
    EXPECT_TRUE(w.ForwardLinesGrid.TextMatrix(11, 2).starts_with("---"));
  });
  // The window's exit saved the team: the spot is in the player's record.
  ASSERT_NE(picked, 0);
  EXPECT_EQ(teams::SlotPlayer(1, picked).ForwardLinePositions[2], 3);
}

TEST_F(RosterLinesWindowTest, UsageBarsKeepTheirRules) {
  Open([&](QVROSTER& w) {
    league::GamePlan& plan = league::GamePlans(1);
    const int weights[] = {10, 5, 4, 3};
    for (int k = 1; k <= 4; ++k) plan.LineUsage[k] = static_cast<league::Byte>(weights[k - 1]);
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.RosterOptionA = 1;  // photos
    ui::Dispatch([&] { w.LineUsageCheck.UserClick(); });
    EXPECT_EQ(setup.RosterOptionB, 1);
    EXPECT_EQ(setup.RosterOptionA, 0);
    EXPECT_TRUE(w.LineupStrategyBox.Visible());
    // Stored at once: the setup file holds the choice.
    setup.RosterOptionB = 0;
    league::LoadSetupRecord();
    EXPECT_EQ(league::Settings().ProgramSetup.RosterOptionB, 1);
    EXPECT_EQ(league::Settings().ProgramSetup.RosterOptionA, 0);
    ui::Dispatch([&] { w.LineUsageCheck.UserClick(); });
    EXPECT_EQ(league::Settings().ProgramSetup.RosterOptionB, 0);
    EXPECT_FALSE(w.LineupStrategyBox.Visible());
    ui::Dispatch([&] { w.LineUsageCheck.UserClick(); });
    w.DisplayLineUsageBox();
    EXPECT_EQ(w.LineUsageScroll[1].Value(), 10);
    EXPECT_EQ(w.LineUsagePct[1].Caption(), "45%");
    EXPECT_TRUE(w.LineUsageLabel[2].Caption().starts_with("Line 2:  ")) << w.LineUsageLabel[2].Caption();

    // Line 2 above line 1: a beep, and the bar is back on 5.
    w.LineUsageScroll[2].UserChange(11);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(w.LineUsageScroll[2].Value(), 5);
    EXPECT_EQ(plan.LineUsage[2], 5);
    // Line 1 to 25: the 50 % message, and line 1 shows 12.
    host.messages.clear();
    w.LineUsageScroll[1].UserChange(25);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "50% Is The Maximum Line Usage!");
    EXPECT_EQ(w.LineUsageScroll[1].Value(), 12);
    EXPECT_EQ(w.LineUsagePct[1].Caption(), "50%");
    EXPECT_EQ(w.LineUsageMin[1].Caption(), "30 Min");
    // The move redrew the last roster column with the usage ranges, capped
    // at 30 for forwards and defencemen alike.
    int highest = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r) {
      const int slot = w.RosterSlotTable[static_cast<std::size_t>(r)];
      if (slot < 1 || slot > 50) continue;
      const int e = teams::LineUsage().EstimatedToi(1, slot);
      const bool out = teams::Slots().Scratched(1, slot) == 1;
      highest = std::max(highest, teams::SlotPlayer(1, slot).PositionFlags[5] == 1 ? 0 : e);
      const int lo = std::max(e - 2, 0), hi = e + 2;
      std::string want = e >= 30 ? "30+" : hi > 30 ? std::to_string(lo) + "-30+" : std::to_string(lo) + "-" + std::to_string(hi);
      if (out && lo == 0) want = "";
      EXPECT_EQ(w.RosterGrid.TextMatrix(r, w.RosterGrid.Cols() - 1), want) << "row " << r << " E " << e;
    }
    EXPECT_GE(highest, 26);  // a skater past the old 25 cap: the rows above tell the caps apart
    // Power play 15, 6 and unit 1 to 20: unit 1 becomes 18.
    plan.PowerPlayUsage[1] = 15;
    plan.PowerPlayUsage[2] = 6;
    w.DisplayLineUsageBox();
    w.SpecialUsageScroll[1].UserChange(20);
    EXPECT_EQ(host.messages.back().prompt, "75% Is The Maximum Line Usage!");
    EXPECT_EQ(plan.PowerPlayUsage[1], 18);
    EXPECT_EQ(w.SpecialUsageScroll[1].Value(), 18);
    // On the "Goalies" tab the last column is "Consec", no estimate: a move
    // of a bar leaves it as the redraw wrote it.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(teams::GoaliesTab); });
    ASSERT_TRUE(w.LineupStrategyBox.Visible());
    ASSERT_GT(w.RosterGrid.Rows(), 1);
    const int last = w.RosterGrid.Cols() - 1;
    ASSERT_EQ(w.RosterGrid.TextMatrix(0, last), "Consec");
    const std::string consec = w.RosterGrid.TextMatrix(1, last);
    w.LineUsageScroll[4].UserChange(2);
    EXPECT_EQ(plan.LineUsage[4], 2);
    EXPECT_EQ(w.RosterGrid.TextMatrix(1, last), consec);
  });
}

TEST_F(RosterLinesWindowTest, LineSetsAndTheGamePlanReport) {
  int reports = 0;
  std::string kind;
  teams::RosterLinks().ShowReport = [&] {
    ++reports;
    kind = league::Program().ReportKind;
  };
  Open([&](QVROSTER& w) {
    const std::string centre = w.ForwardLinesGrid.TextMatrix(1, 2);
    ASSERT_FALSE(centre.empty());
    ui::Dispatch([&] { w.SaveAsLine[4].UserClick(); });
    ui::Dispatch([&] { w.ClearAllLines.UserClick(); });
    EXPECT_EQ(w.ForwardLinesGrid.TextMatrix(1, 2), "");
    ui::Dispatch([&] { w.LoadAsLine[4].UserClick(); });
    EXPECT_EQ(w.ForwardLinesGrid.TextMatrix(1, 2), centre);
    ui::Dispatch([&] { w.GamePlanReportMenu.UserClick(); });
    // No one to send the plan to: the address book check says so.
    host.messages.clear();
    ui::Dispatch([&] { w.EMAILGAMEPLAN.UserClick(); });
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, "Your address book is empty!");
  });
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(kind, "GAMEPLAN");
  const auto bytes = testing_support::ReadFileBytes(leagueDir / "VZ.txt");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_TRUE(text.ends_with(" Coach\r\n\r\nDepth Chart\r\n")) << text;
}

TEST_F(RosterLinesWindowTest, TheNameTagFollowsTheMouseAndTheLinesColumnFollowsAPlacement) {
  Open([&](QVROSTER& w) {
    ui::Dispatch([&] { w.DisplayOption[4].UserClick(); });  // the lines columns
    ASSERT_EQ(w.RosterView, 5);
    int row = 0;
    for (int r = 1; r < w.RosterGrid.Rows() && row == 0; ++r) {
      const int slot = w.RosterSlotTable[static_cast<std::size_t>(r)];
      if (slot >= 1 && slot <= 50 && teams::SlotPlayer(1, slot).PositionFlags[5] != 1) row = r;
    }
    ASSERT_NE(row, 0);
    ui::Dispatch([&] { w.RosterGrid.UserClickCell(row, 2); });
    const int picked = w.PickedPlayer;
    ASSERT_NE(picked, 0);
    // Over the roster grid: left of the tab strip + x + 500; top from the
    // tab strip, the header and its first row, times 1.06.
    w.RosterGrid.UserMouseMove(0, 0, 1000, 600);
    EXPECT_EQ(w.DragPicture.Left(), w.SSTab1.Left() + 1000 + 500);
    const double top = 2 * w.SSTab1.Top() - w.RosterGridHeader.Top() + w.SSTab1.TabHeight() + (600 - 100) +
                       2.5 * w.RosterGridHeader.RowHeight(0);
    EXPECT_DOUBLE_EQ(w.DragPicture.Top(), std::nearbyint(top) * 1.06);
    EXPECT_TRUE(w.DragPicture.Visible());
    // Over a line grid: the tab strip's and the grid's corners + x + 200, y - 100.
    w.ForwardLinesGrid.UserMouseMove(0, 0, 300, 400);
    EXPECT_EQ(w.DragPicture.Left(), w.Linestab.Left() + w.ForwardLinesGrid.Left() + 300 + 200);
    EXPECT_DOUBLE_EQ(w.DragPicture.Top(), (w.Linestab.Top() + w.ForwardLinesGrid.Top() + 400 - 100) * 1.06);
    // Over a depth chart the grid's own top is left out.
    w.EvenDepthGrid.UserMouseMove(0, 0, 300, 400);
    EXPECT_DOUBLE_EQ(w.DragPicture.Top(), (w.DepthTab.Top() + 400 - 100) * 1.06);

    // Placed on line 3's left wing: the grid keeps its rows, and his row's
    // "Current Lines" cell names the line at once.
    w.ForwardLinesGrid.SetMouseCell(3, 1);
    w.ForwardLinesGrid.UserMouseDown(1, 0, 0, 0);
    ASSERT_EQ(teams::Slots().LineMembers(picked, 1, 3), 1);
    EXPECT_EQ(w.RosterSlotTable[static_cast<std::size_t>(row)], picked);
    EXPECT_NE(w.RosterGrid.TextMatrix(row, 7).find("L3 "), std::string::npos) << w.RosterGrid.TextMatrix(row, 7);
  });
}

TEST_F(RosterLinesWindowTest, ANamelessPlayersTagShowsOnlyOnTheClickThatAddsItsBlank) {
  Open([&](QVROSTER& w) {
    const int slot = w.RosterSlotTable[1];
    league::PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
    p.FirstName = "";
    p.LastName = "";
    for (int k = 1; k <= 5; ++k) p.PositionFlags[k] = 0;
    w.DisplayRoster();
    int row = 0;
    for (int r = 1; r < w.RosterGrid.Rows(); ++r)
      if (w.RosterSlotTable[static_cast<std::size_t>(r)] == slot) row = r;
    ASSERT_NE(row, 0);
    w.DragPicture.SetVisible(false);
    w.RosterGrid.SetRow(row);
    w.RosterGrid_EnterCell();
    EXPECT_EQ(w.DragLabel.Caption(), "  ");
    EXPECT_FALSE(w.DragPicture.Visible());
    EXPECT_EQ(w.PickedPlayer, slot);
    w.RosterGrid_Click();
    EXPECT_EQ(w.DragLabel.Caption(), "   ");
    EXPECT_TRUE(w.DragPicture.Visible());
    EXPECT_EQ(w.DragPicture.Width(), w.DragLabel.Width() + 200);
    EXPECT_EQ(w.DragLabel.Left(), 100);
  });
}

TEST_F(RosterLinesWindowTest, TabCaptionsAndARightClickOnTheShootoutEndsThePick) {
  Open([&](QVROSTER& w) {
    const char* const lines[] = {"Fwd", "Def", "X-Att", "Sh-Out", "Daily", "Misc"};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(w.Linestab.TabCaption(t), lines[t]);
    const char* const depth[] = {"Even", "Power", "Penalty", "Goalie"};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(w.DepthTab.TabCaption(t), depth[t]);

    ui::Dispatch([&] { w.RosterGrid.UserClickCell(1, 2); });
    const int picked = w.PickedPlayer;
    ASSERT_NE(picked, 0);
    w.ShootOutGrid.SetMouseCell(1, 1);
    w.ShootOutGrid.UserMouseDown(1, 0, 0, 0);
    EXPECT_EQ(teams::SlotPlayer(1, picked).ShootoutRank, 15);
    const std::string caption = w.DragLabel.Caption();
    ASSERT_GT(caption.size(), 2u);
    // A right click empties rank 15 and ends the pick; the tag keeps its caption.
    w.ShootOutGrid.UserMouseDown(2, 0, 0, 0);
    EXPECT_EQ(teams::SlotPlayer(1, picked).ShootoutRank, 0);
    EXPECT_EQ(w.PickedPlayer, 0);
    EXPECT_EQ(w.ShootOutGrid.TextMatrix(1, 1), "");
    EXPECT_EQ(w.DragLabel.Caption(), caption);
  });
}

TEST_F(RosterLinesWindowTest, CoachOnAnInternetClientOpensOnlyItsOwnSide) {
  int strategyShown = 0;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    ++strategyShown;
    form.Hide();
  };
  Open([&](QVROSTER& w) {
    league::Program().InternetClient = "Y";
    league::Program().RemoteSlot = 2;  // the host's team is shown
    ui::Dispatch([&] { w.CoachCommand.UserClick(); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(strategyShown, 0);
    league::Program().RemoteSlot = 1;  // the client's own side
    ui::Dispatch([&] { w.CoachCommand.UserClick(); });
    EXPECT_EQ(strategyShown, 1);
    league::Program().InternetClient = "N";
    league::Program().RemoteSlot = 2;  // no internet game: it always opens
    ui::Dispatch([&] { w.CoachCommand.UserClick(); });
    EXPECT_EQ(strategyShown, 2);
    EXPECT_EQ(host.beeps, 1);
  });
  teams::ResetTeamStrategyWindow();
}

namespace {
// Halves go to the even neighbour.
int Even(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

TEST_F(RosterLinesWindowTest, DisplayAllLinesShowsOrHidesTheSpareUnitsAndTheGridsShareTheirWidths) {
  Open([&](QVROSTER& w) {
    auto shows = [&](const ui::Grid& g, int r) { return g.RowHeight(r) != 0; };
    ui::Dispatch([&] { w.DisplayAllLinesCheck.SetValue(0); });
    const int head = w.ForwardLinesGrid.RowHeight(0);
    ASSERT_GT(head, 0);
    for (int r = 1; r <= 21; ++r) {
      const bool spare = r == 5 || r == 6 || r == 9 || r == 10 || r == 13 || r == 14 || r == 19;
      EXPECT_EQ(w.ForwardLinesGrid.RowHeight(r), spare ? 0 : head) << r;
      EXPECT_EQ(shows(w.DefenseLinesGrid, r), !spare && r != 4) << r;
    }
    // Hidden rows are still filled.
    EXPECT_EQ(w.ForwardLinesGrid.TextMatrix(13, 2), std::string(99, '-'));
    ui::Dispatch([&] { w.DisplayAllLinesCheck.SetValue(1); });
    for (int r = 1; r <= 21; ++r) {
      EXPECT_EQ(w.ForwardLinesGrid.RowHeight(r), head) << r;
      EXPECT_EQ(w.DefenseLinesGrid.RowHeight(r), head) << r;
    }
    const int width = w.ForwardLinesGrid.Width();
    EXPECT_EQ(w.ForwardLinesGrid.ColWidth(0), Even(width * 0.21));
    EXPECT_EQ(w.ForwardLinesGrid.ColWidth(1), Even((width - Even(width * 0.21)) / 3.0));
    EXPECT_EQ(w.Even3ForwardGrid.ColWidth(2), 0);
    EXPECT_EQ(w.Even3ForwardGrid.ColWidth(3), w.DefenseLinesGrid.ColWidth(1));
    EXPECT_EQ(w.ExtraAttackerGrid.ColWidth(0), 300);
    EXPECT_EQ(w.ExtraAttackerGrid.ColWidth(1), w.ExtraAttackerGrid.Width() - 300);
    EXPECT_EQ(w.EvenDepthGrid.ColWidth(0), 350);
    EXPECT_EQ(w.PenaltyDepthGrid.ColWidth(3), Even((w.PenaltyDepthGrid.Width() - 350) / 3.0));
  });
}

TEST_F(RosterLinesWindowTest, DraftAndImportRoomTests) {
  std::vector<std::string> opened;
  teams::RosterLinks().OpenWindow = [&](const std::string& window) { opened.push_back(window); };
  Open([&](QVROSTER& w) {
    const int team = league::Program().CurrentTeam;
    const std::string city = league::Trim(league::Teams().LeagueTeams[team].City.view());
    auto fill = [&](int code50, int games50, int code49) {
      for (int k = 1; k <= 50; ++k) teams::SlotPlayer(1, k).TeamCode = static_cast<league::Integer>(team);
      teams::SlotPlayer(1, 50).TeamCode = static_cast<league::Integer>(code50);
      teams::SlotPlayer(1, 50).SeasonStats[league::StatSetReplay].GamesPlayed = static_cast<league::Integer>(games50);
      teams::SlotPlayer(1, 49).TeamCode = static_cast<league::Integer>(code49);
    };
    // A former player with replay games holds his slot for the draft.
    fill(team + 1000, 1, team);
    ui::Dispatch([&] { w.DRAFTMENU.UserClick(); });
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, city + " has a full roster!");
    EXPECT_EQ(host.messages.back().title, city + " has a full roster!");
    EXPECT_TRUE(opened.empty());
    // The import counts a kept free agent and every former player as held.
    fill(team + 1000, 0, 999);
    ui::Dispatch([&] { w.ImportPlayerMenu.UserClick(); });
    EXPECT_EQ(host.messages.back().prompt, "This team is full!");
    EXPECT_EQ(host.messages.back().title, "This team is full!");
    EXPECT_TRUE(opened.empty());
    // A former player without replay games gives the draft room.
    fill(team + 1000, 0, team);
    host.messages.clear();
    ui::Dispatch([&] { w.DRAFTMENU.UserClick(); });
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(opened, std::vector<std::string>{"QVDRAFTFORM"});
    EXPECT_EQ(league::Program().CurrentTeam, team);
  });
  teams::RosterLinks().OpenWindow = nullptr;
}
