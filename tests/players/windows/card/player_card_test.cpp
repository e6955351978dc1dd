// The player card over a small generated league: its grid layout, the
// texts of a shown player, and that looking changes nothing; then a played
// season opened from the roster, moved through, its game log and a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "app/played_season.h"
#include "engine/game_state.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/shell_open.h"
#include "players/windows/card/player_card_window.h"
#include "postgame/post_game.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "support/team_outside_game.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/dispatch.h"

namespace {

namespace fs = std::filesystem;
using league::PlayerRecord;
using players::CardContext;
using players::CardOpener;
using players::QVPLAYERCARD;

// Every field of the record, as it is stored.
std::vector<league::Byte> Bytes(const PlayerRecord& p) { return league::Pack(p); }

class PlayerCardTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    testing_support::LoadTeamOutsideAGame(1);
    players::InstallPlayerCard();
  }
  // The card opened over the roster window, as the user opens it there.
  static void ShowRoster() { ui::Dispatch([] { teams::RosterWindow().Show(); }); }
  void TearDown() override {
    players::SetPlayerCardWindow({});
    players::ResetPlayerCard();
    teams::ResetRosterWindow();
    platform::SetAddressOpener(nullptr);
    GeneratedLeagueTest::TearDown();
  }
  static int FirstSlot() {
    for (int slot = 1; slot <= 50; ++slot)
      if (teams::Slots().GamePlayers(1, slot).PlayerNumber != 0) return slot;
    return 0;
  }
  // The player of side 1's slot as a 25-year-old of team 1 in 2020,
  // playing only `position` when it is 1..6.
  static PlayerRecord& SeasonOf2020(int slot, int position) {
    PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
    if (position >= 1 && position <= 6) {
      for (int k = 1; k <= 6; ++k) p.PositionFlags[k] = 0;
      p.PositionFlags[position] = 1;
    }
    p.SeasonYear = 2020;
    p.Age = 25;
    p.TeamCode = 1;
    return p;
  }
  // The program-wide player list as an opener leaves it for the card.
  static void LeaveList(const std::vector<int>& slots) {
    league::ProgramState& p = league::Program();
    p.FormModeA = static_cast<int>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) p.RosterSlotTable[i + 1] = slots[i];
  }
  // Opens the card on the context and runs the script while it shows.
  void OnCard(const CardContext& context, const std::function<void(QVPLAYERCARD&)>& script) {
    bool shown = false;
    host.modalScripts["QVPLAYERCARD"] = [&](ui::Form& form) {
      shown = true;
      auto& card = static_cast<QVPLAYERCARD&>(form);
      script(card);
      ui::Dispatch([&] { card.Command1.UserClick(); });
    };
    players::OpenPlayerCard(context);
    EXPECT_TRUE(shown);
  }
  // The roster window beneath the card, as its double-click leaves it.
  static void OverRoster() {
    if (!teams::RosterWindowVisible()) ui::Dispatch([] { teams::RosterWindow().Show(); });
  }
  CardContext RosterCard(int slot) const {
    CardContext c;
    c.Opener = CardOpener::Roster;
    c.TeamSlot = 1;
    c.RosterSlot = slot;
    return c;
  }
  testing_support::TestHost host;
};

TEST_F(PlayerCardTest, GridsAreLaidOutByTheirWidths) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  OnCard(RosterCard(slot), [](QVPLAYERCARD& card) {
    struct Case {
      const ui::Grid* grid;
      double width;
    } cases[] = {{&card.Statsgrid, 7425},
                 {&card.StatsGrid2, 9985},
                 {&card.STeamsGrid, 4875},
                 {&card.PenaltiesGrid, 4600},
                 {&card.GoalieGrid, 8525}};
    for (const Case& c : cases) EXPECT_EQ(c.grid->Width(), c.width) << c.grid->Name();
    const int teams[] = {675, 700, 870, 700, 700, 615, 615};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(card.STeamsGrid.ColWidth(col), teams[col]) << col;
    EXPECT_EQ(card.Statsgrid.ColWidth(9), 600);
    EXPECT_EQ(card.Statsgrid.ColWidth(12), 670);
    EXPECT_EQ(card.PenaltiesGrid.ColWidth(5), 0);
    EXPECT_EQ(card.PenaltiesGrid.TextMatrix(0, 5), "Match");
    EXPECT_EQ(card.Statsgrid.TextMatrix(0, 0), "");
    EXPECT_EQ(card.Statsgrid.TextMatrix(2, 0), "Replay");
    EXPECT_EQ(card.ShotGrid.TextMatrix(1, 0), "Replay");
    // The shot columns share the grid's width beyond its label column.
    card.ShotGrid.SetWidth(2685);
    card.SetGrids();
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(card.ShotGrid.ColWidth(col), 404) << col;
    EXPECT_EQ(card.ShotGrid.ColWidth(0), 675);
  });
}

TEST_F(PlayerCardTest, ShowingAPlayerWritesTheCapsAndTheUsageTabsSteps) {
  OverRoster();
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  // Values the display would once have repaired or re-activated.
  p.SeasonYear = 0;
  p.GamesWithoutMisconduct = 200;
  p.InactiveFlag = league::PlayerInactive;
  p.AlwaysActiveWhenAvailable = 1;
  p.GoaliePullAfterGoalsAllowed = 14;
  teams::Slots().Scratched(1, slot) = 1;
  p.DepthLW = 10;
  p.DepthRW = p.DepthC = p.DepthDef = p.DepthGoalie = 0;
  p.DepthPowerPlayLW = p.DepthPowerPlayRW = p.DepthPowerPlayC = p.DepthPowerPlayDef = 0;
  p.DepthPenaltyKillLW = p.DepthPenaltyKillC = p.DepthPenaltyKillRW = 0;
  p.ExtraAttackerRank = 13;
  p.SeasonStats[league::StatSetReplay].GamesPlayed = 35;
  // What showing changes: a season year of 0 becomes 2011, G w/o Misc no
  // higher than the replay games; on the usage tab, a pull count beyond the
  // list becomes the team's setting, and ticking "Always Active When
  // Available" ticks "Active", so he is active.
  PlayerRecord expected = p;
  expected.SeasonYear = 2011;
  expected.GamesWithoutMisconduct = 35;
  expected.GoaliePullAfterGoalsAllowed = 0;
  expected.InactiveFlag = league::PlayerActive;
  const std::vector<league::Byte> before = Bytes(expected);
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    // The first drawing shows the year as stored; the next ones the 2011 it became.
    EXPECT_EQ(card.YearLabel.Caption(), " 0-1 ");
    EXPECT_EQ(card.RatingsGrid.ForeColor(), 0);
    for (int tab = 0; tab <= 3; ++tab) ui::Dispatch([&] { card.SSTab1.UserSelectTab(tab); });
    EXPECT_EQ(card.YearLabel.Caption(), " 2011-12 ");
    EXPECT_EQ(card.DepthLabel.Caption(), "LW #1\r\rXA #3\r");
    EXPECT_EQ(card.ActiveCheck.Value(), 1);
    EXPECT_EQ(card.AlwaysActiveWhenAvailableCheck.Value(), 1);
    EXPECT_EQ(card.GoaliePullAfterGoalsAllowedList.List(card.GoaliePullAfterGoalsAllowedList.ListIndex()),
              "Team Setting");
    EXPECT_TRUE(card.AvailabilityFrame.Enabled());
    EXPECT_TRUE(card.PlayingTimeFrame.Enabled());
  });
  EXPECT_EQ(Bytes(p), before);
  EXPECT_EQ(teams::Slots().Scratched(1, slot), 0);

  // During a game, shown after the box was clear, "Active" shows ticked
  // while he stays inactive.
  p.InactiveFlag = league::PlayerInactive;
  p.AlwaysActiveWhenAvailable = 0;
  league::Program().GameInProgress = "Y";
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_EQ(card.ActiveCheck.Value(), 0);
    p.AlwaysActiveWhenAvailable = 1;
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(0); });
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_EQ(card.ActiveCheck.Value(), 1);
  });
  league::Program().GameInProgress = "N";
  EXPECT_EQ(p.InactiveFlag, league::PlayerInactive);
}

// The usage lists show the record: a start month of 0 selects nothing, 1
// September; an inactive period of 0 shows "None"; a pull count of 10 is
// an entry, 11 and 12 become "Team Setting" in the record too; the target
// of starts is red while the real games played are below it.
TEST_F(PlayerCardTest, UsageListsShowTheRecordsValues) {
  OverRoster();
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  struct Case {
    int startMonth, pull, target, games;
    int monthIndex;
    const char* month;
    int pullAfter;
    const char* pullText;
    long colour;
  } cases[] = {
      {0, 10, 30, 25, -1, "", 10, "After 10 goals allowed", 255},
      {1, 11, 30, 30, 0, "September", 0, "Team Setting", 0},
      {1, 12, 30, 31, 0, "September", 0, "Team Setting", 0},
      {2, 1, 30, 29, 1, "October", 1, "After 1 goal allowed", 255},
  };
  for (const Case& c : cases) {
    p.StartMonth = static_cast<league::Byte>(c.startMonth);
    p.GoaliePullAfterGoalsAllowed = static_cast<league::Byte>(c.pull);
    p.GoalieTargetStarts = static_cast<league::Byte>(c.target);
    p.SeasonStats[league::StatSetReal].GamesPlayed = static_cast<league::Byte>(c.games);
    p.InactiveStartMonth[3] = 0;
    p.InactiveStartDay[3] = 0;
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
      EXPECT_EQ(card.StartMonthList.ListIndex(), c.monthIndex) << c.startMonth;
      EXPECT_EQ(p.StartMonth, c.startMonth);  // shown back unchanged
      if (c.monthIndex >= 0) EXPECT_EQ(card.StartMonthList.List(c.monthIndex), c.month);
      EXPECT_EQ(card.InactiveStartMonth[3].List(card.InactiveStartMonth[3].ListIndex()), "None");
      EXPECT_EQ(card.InactiveStartDay[3].List(card.InactiveStartDay[3].ListIndex()), "None");
      EXPECT_EQ(card.GoaliePullAfterGoalsAllowedList.List(card.GoaliePullAfterGoalsAllowedList.ListIndex()),
                c.pullText)
          << c.pull;
      EXPECT_EQ(card.GoalieTargetStartsList.ForeColor(), c.colour) << c.games;
    });
    EXPECT_EQ(p.GoaliePullAfterGoalsAllowed, c.pullAfter) << c.pull;
  }
}

TEST_F(PlayerCardTest, UsageEditsReachOnlyARostersPlayerOutsideAGame) {
  OverRoster();
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  p.InactiveFlag = league::PlayerInactive;
  p.InactiveStartMonth[2] = 3;
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    ui::Dispatch([&] { card.UsageList[0].UserSelect(0); });
    ui::Dispatch([&] { card.PullWhenFatigueBelowList.UserSelect(100); });
    ui::Dispatch([&] { card.AlwaysActiveWhenAvailableCheck.UserClick(); });
    ui::Dispatch([&] { card.Command2.UserClick(); });
  });
  EXPECT_EQ(p.ShotAggressionOffensiveZone, 1);  // "Very Conservative"
  EXPECT_EQ(p.PullWhenFatigueBelow, 100);
  EXPECT_EQ(p.AlwaysActiveWhenAvailable, 1);
  EXPECT_EQ(p.InactiveFlag, league::PlayerActive);  // ticked "Active" with it
  EXPECT_EQ(teams::Slots().Scratched(1, slot), 0);
  EXPECT_EQ(p.InactiveStartMonth[2], 0);

  // From the game screen, or during a game, the frames take nothing from
  // the user; during a game the "Active" box stores nothing at all.
  const std::vector<league::Byte> before = Bytes(p);
  CardContext fromGame = RosterCard(slot);
  fromGame.Opener = CardOpener::GameScreen;
  ui::Dispatch([] { teams::RosterWindow().Hide(); });  // the game screen lies beneath
  OnCard(fromGame, [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_FALSE(card.UsageFrame.Enabled());
    EXPECT_FALSE(card.PlayingTimeFrame.Enabled());
    ui::Dispatch([&] { card.UsageList[1].UserSelect(4); });
    ui::Dispatch([&] { card.ActiveCheck.UserClick(); });
  });
  league::Program().GameInProgress = "Y";
  ui::Dispatch([] { teams::RosterWindow().Show(); });
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_FALSE(card.AvailabilityFrame.Enabled());
    EXPECT_FALSE(card.PlayingTimeFrame.Enabled());
    card.ActiveCheck.SetValue(0);
  });
  league::Program().GameInProgress = "N";
  EXPECT_EQ(Bytes(p), before);
}

TEST_F(PlayerCardTest, UsageListsStoreTheirPositions) {
  OverRoster();
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  p.SeasonStats[league::StatSetReal].GamesPlayed = 30;
  p.InactiveFlag = league::PlayerActive;
  p.AlwaysActiveWhenAvailable = 1;
  for (int k = 1; k <= 5; ++k) p.InactiveStartMonth[k] = p.InactiveStartDay[k] = p.InactiveStopMonth[k] = p.InactiveStopDay[k] = 4;
  struct Case {
    const char* what;
    std::function<ui::ComboBox&(QVPLAYERCARD&)> list;
    const char* item;
    std::function<int(const PlayerRecord&)> stored;
    int expected;
  };
  const std::vector<Case> cases = {
      {"start month", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.StartMonthList; }, "September",
       [](const PlayerRecord& r) { return int{r.StartMonth}; }, 1},
      {"end month", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.EndMonthList; }, "August",
       [](const PlayerRecord& r) { return int{r.EndMonth}; }, 12},
      {"start day", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.StartDayList; }, " 1",
       [](const PlayerRecord& r) { return int{r.StartDay}; }, 1},
      {"period none", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.InactiveStartMonth[1]; }, "None",
       [](const PlayerRecord& r) { return int{r.InactiveStartMonth[1]}; }, 0},
      {"period month", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.InactiveStopMonth[2]; }, "September",
       [](const PlayerRecord& r) { return int{r.InactiveStopMonth[2]}; }, 1},
      {"aggressive first", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.UsageList[2]; }, "Very Conservative",
       [](const PlayerRecord& r) { return int{r.ShotAggressionDeflect}; }, 1},
      {"real life", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.UsageList[3]; }, "Real Life",
       [](const PlayerRecord& r) { return int{r.ShotAggressionRush}; }, 3},
      {"fatigue 0", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.PullWhenFatigueBelowList; }, "  0",
       [](const PlayerRecord& r) { return int{r.PullWhenFatigueBelow}; }, 0},
      {"fatigue 100", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.PullWhenFatigueBelowList; }, "100",
       [](const PlayerRecord& r) { return int{r.PullWhenFatigueBelow}; }, 100},
      {"pull after one", [](QVPLAYERCARD& c) -> ui::ComboBox& { return c.GoaliePullAfterGoalsAllowedList; },
       "After 1 goal allowed", [](const PlayerRecord& r) { return int{r.GoaliePullAfterGoalsAllowed}; }, 1},
  };
  struct Colour {
    const char* item;
    long colour;
  };
  bool activeKept = false, listsNone = true;
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    for (const Case& c : cases) {
      ui::ComboBox& list = c.list(card);
      int index = -1;
      for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == c.item) index = i;
      ASSERT_GE(index, 0) << c.what;
      ui::Dispatch([&] { list.UserSelect(index); });
      EXPECT_EQ(c.stored(p), c.expected) << c.what;
    }
    // A target above the real-life games played shows in red.
    for (Colour c : {Colour{" 31", 255}, Colour{" 30", 0}}) {
      int index = -1;
      for (int i = 0; i < card.GoalieTargetStartsList.ListCount(); ++i)
        if (card.GoalieTargetStartsList.List(i) == c.item) index = i;
      ui::Dispatch([&] { card.GoalieTargetStartsList.UserSelect(index); });
      EXPECT_EQ(card.GoalieTargetStartsList.ForeColor(), c.colour) << c.item;
    }
    // Clearing "Always Active When Available" leaves "Active" as it was.
    ui::Dispatch([&] { card.AlwaysActiveWhenAvailableCheck.UserClick(); });
    activeKept = card.ActiveCheck.Value() == 1;
    ui::Dispatch([&] { card.Command2.UserClick(); });
    for (int k = 1; k <= 5; ++k)
      for (auto* lists : {&card.InactiveStartMonth, &card.InactiveStartDay, &card.InactiveStopMonth, &card.InactiveStopDay})
        listsNone = listsNone && (*lists)[k].ListIndex() == 0 && (*lists)[k].Text() == "None";
  });
  EXPECT_EQ(p.AlwaysActiveWhenAvailable, 0);
  EXPECT_TRUE(activeKept);
  EXPECT_EQ(p.InactiveFlag, league::PlayerActive);
  EXPECT_TRUE(listsNone);
  int sum = 0;
  for (int k = 1; k <= 5; ++k) sum += p.InactiveStartMonth[k] + p.InactiveStartDay[k] + p.InactiveStopMonth[k] + p.InactiveStopDay[k];
  EXPECT_EQ(sum, 0);
}

TEST_F(PlayerCardTest, HiddenRealStatisticsEmptyTheRealRowsAndTheRatings) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  p.SeasonStats[league::StatSetReal].GamesPlayed = 40;
  p.SeasonStats[league::StatSetReal].Goals = 12;
  p.SeasonStats[league::StatSetReplay].GamesPlayed = 5;
  auto realRowEmpty = [](const ui::Grid& g) {
    for (int c = 1; c < g.Cols(); ++c)
      if (!league::Trim(g.TextMatrix(1, c)).empty()) return false;
    return true;
  };
  auto ratingsEmpty = [](const ui::Grid& g) {
    for (int r = 0; r < g.Rows(); ++r)
      if (!league::Trim(g.TextMatrix(r, 1)).empty()) return false;
    return true;
  };
  for (const bool hide : {true, false}) {
    league::Rules().HideRealStats = hide ? 1 : 0;
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      for (const ui::Grid* g : {&card.Statsgrid, &card.StatsGrid2, &card.STeamsGrid, &card.PenaltiesGrid})
        EXPECT_EQ(realRowEmpty(*g), hide) << g->Name() << " hide " << hide;
      EXPECT_TRUE(realRowEmpty(card.GoalieGrid) || !hide);
      EXPECT_EQ(ratingsEmpty(card.RatingsGrid), hide);
      EXPECT_EQ(league::Trim(card.Statsgrid.TextMatrix(2, 1)), "5");  // the Replay row stays
    });
  }
}

TEST_F(PlayerCardTest, ACopyIsShownWithoutTouchingTheLoadedTeam) {
  const PlayerRecord slotOne = teams::Slots().GamePlayers(1, 1);
  PlayerRecord copy;
  copy.PlayerNumber = 999;
  copy.FirstName = "Tavo";
  copy.LastName = "Brenk";
  copy.TeamCode = 1002;  // a former player of team 2
  copy.PositionFlags[4] = 1;
  copy.UniformNumber = "00";
  copy.DepthLW = 10;
  CardContext c;
  c.Opener = CardOpener::Viewer;
  c.Records = {copy};
  c.ReadOnly = true;
  OnCard(c, [&](QVPLAYERCARD& card) {
    EXPECT_EQ(card.Shown().TeamCode, 2);
    EXPECT_EQ(card.PlayerLabel.Caption().rfind("00  Tavo Brenk - ", 0), 0u) << card.PlayerLabel.Caption();
    EXPECT_EQ(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available");
    // A copy's own real time and depth places; no line places.
    EXPECT_EQ(card.RealToiLabel.Caption(), "Real TOI: 0.0");
    EXPECT_EQ(card.LinesLabel.Caption(), "");
    EXPECT_EQ(card.DepthLabel.Caption(), "LW #1\r");
    EXPECT_EQ(card.InternetCommand.Caption(), "Tavo Brenk on the Web");
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_FALSE(card.GoalieFrame.Enabled());
  });
  EXPECT_EQ(Bytes(teams::Slots().GamePlayers(1, 1)), Bytes(slotOne));
}

// The injury label opens the injury window on whatever card shows the
// player: the roster's, a copy handed over in a team slot (the viewer, the
// search, the opening screen, a combined entry there too, the draft's
// slot 51) and the card's own copy. "Delete Injury" and Save: the card
// shows him healthy at once.
TEST_F(PlayerCardTest, TheInjuryLabelOpensTheInjuryWindowOnEveryCard) {
  const int first = FirstSlot();
  ASSERT_GT(first, 0);
  struct Case {
    CardOpener opener;
    int slot;  // 0: the card's own copy
    bool readOnly;
    int teamCode;
  } cases[] = {
      {CardOpener::Roster, first, false, 1},       {CardOpener::Viewer, 1, false, 1},
      {CardOpener::Search, 1, false, 1},           {CardOpener::OpeningScreen, 1, false, 1},
      {CardOpener::OpeningScreen, 1, true, 777},   {CardOpener::Draft, 51, false, 999},
      {CardOpener::TeamReports, 0, true, 1},
  };
  const PlayerRecord model = teams::Slots().GamePlayers(1, first);
  for (const Case& k : cases) {
    PlayerRecord player = model;
    player.TeamCode = static_cast<league::Integer>(k.teamCode);
    player.InjuryReturnMonth = 6;
    player.InjuryReturnDay = 12;
    player.SuspensionGames = 0;
    CardContext c;
    c.Opener = k.opener;
    c.ReadOnly = k.readOnly;
    if (k.slot == 0) {
      c.Records = {player};
    } else {
      teams::Slots().GamePlayers(1, k.slot) = player;
      c.TeamSlot = 1;
      c.RosterSlot = k.slot;
      if (k.opener != CardOpener::Roster) {
        league::Program().RosterSlotTable[1] = k.slot;
        league::Program().FormModeA = 1;
      }
    }
    int opened = 0;
    host.modalScripts["QvInjuryReset"] = [&](ui::Form& form) {
      ++opened;
      auto& w = static_cast<players::QvInjuryReset&>(form);
      w.ReturnMonthList.UserSelect(0);  // "Delete Injury"
      ui::Dispatch([&] { w.SaveCommand.UserClick(); });
    };
    const int line = static_cast<int>(&k - cases);
    OnCard(c, [&](QVPLAYERCARD& card) {
      EXPECT_NE(card.InjuryLabel.Caption().find("Injury Status: Out"), std::string::npos) << line;
      ui::Dispatch([&] { card.InjuryLabel.UserClick(); });
      EXPECT_EQ(opened, 1) << line;
      EXPECT_EQ(card.Shown().InjuryReturnMonth, 0) << line;
      EXPECT_NE(card.InjuryLabel.Caption().find("Injury Status: Healthy"), std::string::npos)
          << line << card.InjuryLabel.Caption();
    });
    EXPECT_TRUE(host.messages.empty()) << line;
    host.modalScripts.erase("QvInjuryReset");
  }
  teams::Slots().GamePlayers(1, first) = model;
}

// Showing a player sets the usage controls, and a control whose value
// changes runs its handler, from whichever window the card was opened.
TEST_F(PlayerCardTest, ShowingPlayersInTurnStoresWhatTheBoxesChangeTo) {
  std::vector<int> slots;
  for (int slot = 1; slot <= 50 && slots.size() < 4; ++slot)
    if (teams::Slots().GamePlayers(1, slot).PlayerNumber != 0) slots.push_back(slot);
  ASSERT_EQ(slots.size(), 4u);
  auto at = [](int slot) -> PlayerRecord& { return teams::Slots().GamePlayers(1, slot); };
  const int inactive = slots[0], scratched = slots[1], always = slots[2], odd = slots[3];
  at(inactive).InactiveFlag = league::PlayerInactive;
  at(inactive).AlwaysActiveWhenAvailable = 0;
  at(scratched).InactiveFlag = league::PlayerActive;
  at(scratched).AlwaysActiveWhenAvailable = 0;
  teams::Slots().Scratched(1, scratched) = 1;
  at(always).InactiveFlag = league::PlayerInactive;
  at(always).AlwaysActiveWhenAvailable = 1;
  at(odd).InactiveFlag = 5;
  at(odd).AlwaysActiveWhenAvailable = 0;
  CardContext c;
  c.Opener = CardOpener::TeamReports;  // the frames take nothing from the user
  c.TeamSlot = 1;
  c.RosterSlot = inactive;
  LeaveList({inactive, scratched, always, inactive, odd});
  OnCard(c, [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_FALSE(card.AvailabilityFrame.Enabled());
    EXPECT_EQ(card.ActiveCheck.Value(), 0);
    // Active after inactive: the box changes, his Dressed entry follows.
    ui::Dispatch([&] { card.PlayerList.UserSelect(1); });
    EXPECT_EQ(teams::Slots().Scratched(1, scratched), 0);
    EXPECT_EQ(at(scratched).InactiveFlag, league::PlayerActive);
    // Inactive and always active after a cleared box: both ticked, made active.
    ui::Dispatch([&] { card.PlayerList.UserSelect(2); });
    EXPECT_EQ(card.ActiveCheck.Value(), 1);
    EXPECT_EQ(card.AlwaysActiveWhenAvailableCheck.Value(), 1);
    EXPECT_EQ(at(always).InactiveFlag, league::PlayerActive);
    EXPECT_EQ(teams::Slots().Scratched(1, always), 0);
    EXPECT_EQ(at(always).AlwaysActiveWhenAvailable, 1);
    // Back to the inactive one: he is kept out of the next game.
    ui::Dispatch([&] { card.PlayerList.UserSelect(3); });
    EXPECT_EQ(at(inactive).InactiveFlag, league::PlayerInactive);
    EXPECT_EQ(teams::Slots().Scratched(1, inactive), 1);
    EXPECT_EQ(at(inactive).AlwaysActiveWhenAvailable, 0);
    // Any status but 99 shows ticked, and the change stores 0.
    ui::Dispatch([&] { card.PlayerList.UserSelect(4); });
    EXPECT_EQ(card.ActiveCheck.Value(), 1);
    EXPECT_EQ(at(odd).InactiveFlag, league::PlayerActive);
  });
  // The box left as the player before left it: nothing stored.
  at(odd).InactiveFlag = 7;
  teams::Slots().Scratched(1, odd) = 1;
  c.RosterSlot = odd;
  OnCard(c, [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
    EXPECT_EQ(card.ActiveCheck.Value(), 1);
  });
  EXPECT_EQ(at(odd).InactiveFlag, 7);
  EXPECT_EQ(teams::Slots().Scratched(1, odd), 1);
}

TEST_F(PlayerCardTest, AnAvailabilityListWithNoPlayerShownAsksForOne) {
  CardContext none;
  none.Opener = CardOpener::Roster;  // no team slot: nobody is shown
  OnCard(none, [&](QVPLAYERCARD& card) {
    for (ui::ComboBox* list : {&card.StartMonthList, &card.EndMonthList, &card.StartDayList, &card.EndDayList}) {
      host.messages.clear();
      ui::Dispatch([&] { list->SetListIndex(2); });
      ASSERT_EQ(host.messages.size(), 1u) << list->Name();
      EXPECT_EQ(host.messages[0].prompt, "You must highlight a player!");
      EXPECT_EQ(host.messages[0].title, "You must highlight a player!");
    }
  });
}

// The viewer's hand-over: the record through "VIEWPLAYER" into team slot 1,
// roster slot 1; a former player is shown as a player of his old team, and
// the copy carries that team number.
TEST_F(PlayerCardTest, TheViewersFormerPlayerIsShownWithHisOldTeam) {
  PlayerRecord listed;
  listed.PlayerNumber = 999;
  listed.FirstName = "Tavo";
  listed.LastName = "Brenk";
  listed.TeamCode = 1002;
  listed.PositionFlags[4] = 1;
  listed.SeasonStats[league::StatSetReal].GamesPlayed = 20;
  listed.SeasonStats[league::StatSetReal].TimeOnIce = 16200;
  listed.DepthLW = 10;
  const std::string city = league::Trim(league::Teams().LeagueTeams[2].City.str());
  host.modalScripts["QVPLAYERCARD"] = [&](ui::Form& form) {
    auto& card = static_cast<QVPLAYERCARD&>(form);
    EXPECT_NE(card.PlayerLabel.Caption().find(" - " + city), std::string::npos) << card.PlayerLabel.Caption();
    EXPECT_EQ(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available");
    // Roster slot 1 holds him: his own real time and depth places, but not
    // the line places of the team's player whose slot he borrows.
    EXPECT_EQ(card.RealToiLabel.Caption(), "Real TOI: 13.5");
    EXPECT_EQ(card.DepthLabel.Caption(), "LW #1\r");
    EXPECT_EQ(card.LinesLabel.Caption(), "");
    ui::Dispatch([&] { card.Command1.UserClick(); });
  };
  teams::Slots().LineMembers(1, 1, 2) = 1;
  players::ShowDatabasePlayer(CardOpener::Viewer, listed, teams::Slots().GamePlayers(1, 1));
  teams::Slots().LineMembers(1, 1, 2) = 0;
  EXPECT_EQ(teams::Slots().GamePlayers(1, 1).TeamCode, 2);
  EXPECT_EQ(league::Program().CurrentTeam, 2);
  EXPECT_EQ(league::Program().GameTeam[1], 1002);
  EXPECT_EQ(league::Program().SideSlot, 1);
  EXPECT_EQ(league::Program().SelectedPlayer, 1);
  league::RecordFile scratch(league::ProgramFile("VIEWPLAYER"), league::PlayerRecordLength);
  EXPECT_EQ(league::Pack(scratch.Get<PlayerRecord>(1)), league::Pack(listed));
}

// The draft's view: the spare roster slot 51 gets only the estimate label.
TEST_F(PlayerCardTest, RosterSlot51ShowsOnlyTheEstimate) {
  OverRoster();
  PlayerRecord& spare = teams::Slots().GamePlayers(1, 51);
  spare.PlayerNumber = 998;
  spare.FirstName = "Ivo";
  spare.LastName = "Sarnek";
  spare.SeasonStats[league::StatSetReal].GamesPlayed = 20;
  spare.SeasonStats[league::StatSetReal].TimeOnIce = 16200;
  spare.DepthLW = 10;
  CardContext c;
  c.Opener = CardOpener::Draft;
  c.TeamSlot = 1;
  c.RosterSlot = 51;
  league::Program().FormModeA = 1;
  OnCard(c, [](QVPLAYERCARD& card) {
    EXPECT_EQ(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available");
    EXPECT_EQ(card.RealToiLabel.Caption(), "");
    EXPECT_EQ(card.LinesLabel.Caption(), "");
    EXPECT_EQ(card.DepthLabel.Caption(), "");
  });
  // Slot 50 is a roster slot: every label is written.
  const int slot = FirstSlot();
  PlayerRecord& last = teams::Slots().GamePlayers(1, 50);
  last = teams::Slots().GamePlayers(1, slot);
  last.SeasonStats[league::StatSetReal].GamesPlayed = 20;
  last.SeasonStats[league::StatSetReal].TimeOnIce = 16200;
  OnCard(RosterCard(50), [](QVPLAYERCARD& card) {
    EXPECT_NE(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available");
    EXPECT_EQ(card.RealToiLabel.Caption(), "Real TOI: 13.5");
  });
}

TEST_F(PlayerCardTest, WebSearchOpensTheEncodedAddressAndTheMetricsHelpShowsAndHides) {
  // The opener ran and no page opened: not examined, no message; an error
  // in starting the request: "Unable To Find Find Page!".
  struct Recorder : platform::AddressOpener {
    std::vector<std::string> opened;
    int fail = 0;  // 1 refused, 2 not started
    void Open(const std::string& a) override {
      opened.push_back(a);
      if (fail == 1) throw platform::ShellOpenRefused("no page");
      if (fail == 2) throw platform::ShellOpenError("not started");
    }
  } recorder;
  platform::SetAddressOpener(&recorder);
  PlayerRecord& p = teams::Slots().GamePlayers(1, FirstSlot());
  p.FirstName = "Jo&Jo";
  p.SeasonYear = 1985;
  OnCard(RosterCard(FirstSlot()), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.InternetCommand.UserClick(); });
    recorder.fail = 1;
    ui::Dispatch([&] { card.InternetCommand.UserClick(); });
    EXPECT_TRUE(host.messages.empty());
    recorder.fail = 2;
    ui::Dispatch([&] { card.InternetCommand.UserClick(); });
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Unable To Find Find Page!");
    EXPECT_EQ(host.messages[0].title, "Unable To Find Find Page!");
    recorder.fail = 0;
    // The help: right edge 20 twips left of the metrics grid, centred on
    // the tab control; at the same place when opened again.
    for (int k = 0; k < 2; ++k) {
      ui::Dispatch([&] { card.MetricsInfoLabel.UserClick(); });
      EXPECT_TRUE(card.MetricsFrame.Visible());
      EXPECT_DOUBLE_EQ(card.MetricsFrame.Left() + card.MetricsFrame.Width() + 20,
                       card.SSTab1.Left() + card.OnIceMetricsGrid.Left());
      EXPECT_DOUBLE_EQ(card.MetricsFrame.Top() + card.MetricsFrame.Height() / 2,
                       card.SSTab1.Top() + card.SSTab1.Height() / 2);
      ui::Dispatch([&] { card.MetricFrameX.UserClick(); });
      EXPECT_FALSE(card.MetricsFrame.Visible());
    }
    EXPECT_EQ(card.MetricsLabel[4].Caption(), "PDO");
  });
  ASSERT_EQ(recorder.opened.size(), 3u);
  EXPECT_EQ(recorder.opened[0].rfind("https://", 0), 0u);
  EXPECT_NE(recorder.opened[0].find("Jo%26Jo"), std::string::npos);
  EXPECT_NE(recorder.opened[0].find("Zareze%201985"), std::string::npos);
  EXPECT_THROW(platform::OpenWebAddress("file:///etc/passwd"), platform::ShellOpenError);
}

TEST_F(PlayerCardTest, ThePhotoWindowOpensOnlyWhileTheRosterWindowShows) {
  struct Case {
    const char* what;
    CardOpener opener;
    bool rosterShown;
    bool opens;
    bool ownCopy = false;  // the card's read-only copy (a team report's in a game)
  };
  const Case cases[] = {
      {"from the roster, roster shown", CardOpener::Roster, true, true},
      {"from the strategy window, roster shown", CardOpener::Strategy, true, true},
      {"from the roster's link, roster hidden", CardOpener::Roster, false, false},
      {"from the strategy window, roster hidden", CardOpener::Strategy, false, false},
      {"a team report's copy, roster shown", CardOpener::TeamReports, true, true, true},
      {"a team report's copy, roster hidden", CardOpener::TeamReports, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int shown = 0;
    host.modalScripts["QvPlayerPhotoAssignment"] = [&](ui::Form& f) {
      ++shown;
      f.Hide();
    };
    if (c.rosterShown)
      ui::Dispatch([] { teams::RosterWindow().Show(); });
    else if (teams::RosterWindowVisible())
      ui::Dispatch([] { teams::RosterWindow().Hide(); });
    CardContext context = RosterCard(FirstSlot());
    context.Opener = c.opener;
    if (c.ownCopy) {
      context = CardContext{};
      context.Opener = c.opener;
      context.Records = {teams::Slots().GamePlayers(1, FirstSlot())};
      context.ReadOnly = true;
    }
    OnCard(context, [&](QVPLAYERCARD& card) { ui::Dispatch([&] { card.PlayerImage.UserClick(); }); });
    EXPECT_EQ(shown, c.opens ? 1 : 0);
  }
}

// The usage frames, the estimate and the year's tool tip follow the roster
// window beneath the card, whichever window opened it.
TEST_F(PlayerCardTest, UsageEditsAndTheEstimateNeedTheRosterWindowBeneath) {
  const struct {
    const char* what;
    CardOpener opener;
    bool rosterShown;
  } cases[] = {
      {"roster, shown", CardOpener::Roster, true},
      {"strategy window over the roster", CardOpener::Strategy, true},
      {"roster's link, roster hidden", CardOpener::Roster, false},
      {"team reports, roster hidden", CardOpener::TeamReports, false},
  };
  const int slot = FirstSlot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rosterShown)
      OverRoster();
    else if (teams::RosterWindowVisible())
      ui::Dispatch([] { teams::RosterWindow().Hide(); });
    PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
    p.PullWhenFatigueBelow = 80;
    CardContext context = RosterCard(slot);
    context.Opener = c.opener;
    OnCard(context, [&](QVPLAYERCARD& card) {
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
      EXPECT_EQ(card.UsageFrame.Enabled(), c.rosterShown);
      EXPECT_EQ(card.EstimateToiLabel.Caption() == "Estimated TOI: Not Available", !c.rosterShown);
      EXPECT_EQ(card.YearLabel.ToolTipText(), c.rosterShown ? " Click to change player year. " : "");
      ui::Dispatch([&] { card.PullWhenFatigueBelowList.UserSelect(50); });
    });
    EXPECT_EQ(p.PullWhenFatigueBelow, c.rosterShown ? 50 : 80);
  }
}

// The usage frames and the year label answer to the roster window being
// shown, whichever window opened the card; the frames also to the game.
TEST_F(PlayerCardTest, UsageAndYearLabelFollowTheRosterWindowBeingShown) {
  struct Case {
    const char* what;
    CardOpener opener;
    bool rosterShown;
    const char* game;
    bool editable;
  };
  const Case cases[] = {
      {"from the roster, no game", CardOpener::Roster, true, "N", true},
      {"from the strategy window over the roster", CardOpener::Strategy, true, "N", true},
      {"roster hidden", CardOpener::Roster, false, "N", false},
      {"strategy window, roster hidden", CardOpener::Strategy, false, "N", false},
      {"from the roster during a game", CardOpener::Roster, true, "Y", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int yearDialogs = 0;
    host.modalScripts["QVPlayerBaseYear"] = [&](ui::Form& f) {
      ++yearDialogs;
      f.Hide();
    };
    if (c.rosterShown)
      ui::Dispatch([] { teams::RosterWindow().Show(); });
    else if (teams::RosterWindowVisible())
      ui::Dispatch([] { teams::RosterWindow().Hide(); });
    league::Program().GameInProgress = c.game;
    CardContext context = RosterCard(FirstSlot());
    context.Opener = c.opener;
    OnCard(context, [&](QVPLAYERCARD& card) {
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(2); });
      for (ui::Frame* f : {&card.AvailabilityFrame, &card.InactiveFrame, &card.UsageFrame, &card.SubbingFrame,
                           &card.GoalieFrame, &card.PlayingTimeFrame})
        EXPECT_EQ(f->Enabled(), c.editable);
      ui::Dispatch([&] { card.YearLabel.UserClick(); });
    });
    league::Program().GameInProgress = "N";
    EXPECT_EQ(yearDialogs, c.rosterShown ? 1 : 0);
  }
}

class PlayerCardSeasonTest : public PlayerCardTest {
 protected:
  void SetUp() override {
    PlayerCardTest::SetUp();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    postgame::UninstallGameEnd();
    PlayerCardTest::TearDown();
  }
};

TEST_F(PlayerCardSeasonTest, FromTheRosterThroughThePlayersTheLogAndABoxNothingChanges) {
  ASSERT_NO_FATAL_FAILURE(app_tests::PlayScheduledSeason(46));
  league::LoadTeams();
  league::ProgramState& program = league::Program();
  program.GameInProgress = "N";
  program.TodayMonth = 5;
  program.TodayDay = 17;
  program.SelectedGame = 3;
  program.ReportFlagA = 0;
  std::map<std::string, std::string> files, after;

  int logged = 0, viewed = 0, playersSeen = 0;
  host.modalScripts["QVSTATREPORT"] = [&](ui::Form& form) {
    ++viewed;
    form.Hide();
  };
  host.modalScripts["QVROSTER"] = [&](ui::Form& form) {
    auto& roster = static_cast<teams::QVROSTER&>(form);
    std::vector<std::vector<league::Byte>> before;
    for (int s = 0; s <= 51; ++s) before.push_back(Bytes(teams::Slots().GamePlayers(1, s)));
    int slot = 0;
    for (int s = 1; s <= 50 && slot == 0; ++s) {
      const PlayerRecord& p = teams::Slots().GamePlayers(1, s);
      if (p.PositionFlags[5] != 1 && p.SeasonStats[league::StatSetReplay].GamesPlayed > 0) slot = s;
    }
    ASSERT_GT(slot, 0);
    host.modalScripts["QVPLAYERCARD"] = [&](ui::Form& f) {
      auto& card = static_cast<QVPLAYERCARD&>(f);
      EXPECT_EQ(card.Statsgrid.TextMatrix(2, 1),
                std::to_string(teams::Slots().GamePlayers(1, slot).SeasonStats[league::StatSetReplay].GamesPlayed));
      EXPECT_NE(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available");
      ASSERT_GT(card.PlayerList.ListCount(), 1);
      // The list is the roster grid's rows, in the grid's order.
      ASSERT_EQ(card.PlayerList.ListCount(), roster.FormModeA);
      for (int i = 0; i < roster.FormModeA; ++i) {
        const PlayerRecord& p = teams::Slots().GamePlayers(1, roster.RosterSlotTable[static_cast<std::size_t>(i + 1)]);
        EXPECT_EQ(card.PlayerList.List(i), league::Trim(p.LastName.str()) + ", " + league::Trim(p.FirstName.str()));
        EXPECT_EQ(std::to_string(roster.RosterSlotTable[static_cast<std::size_t>(i + 1)]),
                  roster.RosterGrid.TextMatrix(i + 1, 0));
      }
      for (int i = 0; i < card.PlayerList.ListCount(); ++i) {
        ui::Dispatch([&] { card.PlayerList.UserSelect(i); });
        EXPECT_NE(card.PlayerLabel.Caption(), "");
        ++playersSeen;
      }
      // Back to a skater who played, on his log.
      for (int i = 0; i < card.PlayerList.ListCount(); ++i) {
        ui::Dispatch([&] { card.PlayerList.UserSelect(i); });
        if (card.Shown().PlayerNumber == teams::Slots().GamePlayers(1, slot).PlayerNumber) break;
      }
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(1); });
      logged = static_cast<int>(card.GameLogRows().size());
      ASSERT_GT(logged, 0);
      EXPECT_EQ(card.GameLogGrid.Rows(), logged + 1);
      EXPECT_EQ(card.HeaderGrid.TextMatrix(0, 1), "Opp");
      // Row 1 holds the running totals of every game logged.
      const int games = card.Shown().SeasonStats[league::StatSetReplay].GamesPlayed;
      long minutes = 0;
      for (int r = 1; r <= logged; ++r)
        if (!card.GameLogGrid.TextMatrix(r, 3).empty()) minutes += std::stol(card.GameLogGrid.TextMatrix(r, 3));
      EXPECT_GE(logged, games);
      EXPECT_NEAR(std::stol(card.GameLogGrid.TextMatrix(1, 13)), minutes, logged);
      // Looking at players and a log leaves every file as it was.
      EXPECT_TRUE(testing_support::FolderBytes(leagueDir) == files);
      ui::Dispatch([&] { card.GameLogGrid.UserClickCell(1, 3); });
      // Back from the box: the card's activation ran with its drawing left
      // out, so the statistics grids are laid out empty and the log stays.
      EXPECT_EQ(card.Statsgrid.TextMatrix(2, 1), "");
      EXPECT_EQ(card.GameLogGrid.Rows(), logged + 1);
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(0); });
      EXPECT_EQ(card.Statsgrid.TextMatrix(2, 1), std::to_string(games));
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(1); });
      // A left press on the goals header: most goals first, each row keeping its game.
      card.HeaderGrid.SetCol(4);
      ui::Dispatch([&] { card.HeaderGrid.UserMouseDown(1, 0, 0, 0); });
      for (int r = 2; r <= logged; ++r)
        EXPECT_GE(teams::LeadingNumber(card.GameLogGrid.TextMatrix(r - 1, 4)),
                  teams::LeadingNumber(card.GameLogGrid.TextMatrix(r, 4)));
      const league::ScheduleState& sked = league::ScheduleTables();
      auto gamesKeepTheirRows = [&] {
        for (int r = 1; r <= logged; ++r) {
          const league::GameRecord& g =
              sked.PlayedGames[card.GameLogRows()[static_cast<std::size_t>(r - 1)].PlayedGame];
          EXPECT_NE(card.GameLogGrid.TextMatrix(r, 0).find(" " + std::to_string(g.Day)), std::string::npos) << r;
        }
      };
      gamesKeepTheirRows();
      // With rows 2 to 4 selected a right press sorts only those, fewest first.
      ASSERT_GE(logged, 5);
      std::vector<std::string> dates;
      for (int r = 1; r <= logged; ++r) dates.push_back(card.GameLogGrid.TextMatrix(r, 0));
      ui::Dispatch([&] { card.GameLogGrid.UserDragCells(2, 0, 4, 0); });
      ui::Dispatch([&] { card.HeaderGrid.UserMouseDown(2, 0, 0, 0); });
      for (int r : {1, 5}) EXPECT_EQ(card.GameLogGrid.TextMatrix(r, 0), dates[static_cast<std::size_t>(r - 1)]) << r;
      for (int r = 3; r <= 4; ++r)
        EXPECT_LE(teams::LeadingNumber(card.GameLogGrid.TextMatrix(r - 1, 4)),
                  teams::LeadingNumber(card.GameLogGrid.TextMatrix(r, 4)));
      std::vector<std::string> moved(dates.begin() + 1, dates.begin() + 4), now;
      for (int r = 2; r <= 4; ++r) now.push_back(card.GameLogGrid.TextMatrix(r, 0));
      std::sort(moved.begin(), moved.end());
      std::sort(now.begin(), now.end());
      EXPECT_EQ(now, moved);
      gamesKeepTheirRows();
      const auto report = players::GameLogReportLines(card);
      EXPECT_EQ(static_cast<int>(report.size()), logged + 2);
      ui::Dispatch([&] { card.Command1.UserClick(); });
    };
    program.SelectedPlayer = slot;
    program.TodayMonth = 5;
    program.TodayDay = 17;
    program.SelectedGame = 3;
    const auto gameTeams = program.GameTeam;
    files = testing_support::FolderBytes(leagueDir);
    ui::Dispatch([&] { roster.RosterGrid.UserDblClick(); });
    after = testing_support::FolderBytes(leagueDir);
    EXPECT_EQ(program.TodayMonth, 5);
    EXPECT_EQ(program.TodayDay, 17);
    EXPECT_EQ(program.SelectedGame, 3);
    EXPECT_EQ(program.ReportFlagA, 0);
    EXPECT_EQ(program.GameTeam, gameTeams);
    for (int s = 0; s <= 51; ++s)
      EXPECT_EQ(Bytes(teams::Slots().GamePlayers(1, s)), before[static_cast<std::size_t>(s)]) << s;
    ui::Dispatch([&] { roster.OKCommand.UserClick(); });
  };
  teams::OpenRoster(1, 1, teams::RosterOpener::Console);
  EXPECT_GT(playersSeen, 1);
  EXPECT_GT(logged, 0);
  EXPECT_EQ(viewed, 1);
  // After the box view: the report file is the viewer's, and the store
  // settles its journal before writing it; every league file is as it was.
  auto was = files;
  for (auto* m : {&after, &was}) {
    m->erase("VZ.txt");
    m->erase("Folder.jnl~");
  }
  EXPECT_EQ(after.size(), was.size());
  for (const auto& [name, bytes] : was) EXPECT_TRUE(after[name] == bytes) << name;
}

}  // namespace

namespace {

TEST_F(PlayerCardTest, EveryShowingSavesTheEncyclopediaChoice) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::SaveSetupRecord();
  // The card's first showing reads the setup file: a choice held only in
  // memory gives way to the stored one.
  league::Settings().ProgramSetup.CurrentEncyclopedia = 5;
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) { EXPECT_EQ(card.EncyclopediaList.ListIndex(), 0); });
  // Chosen in memory only, later: the next showing writes it to the file.
  league::Settings().ProgramSetup.CurrentEncyclopedia = 3;
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) { EXPECT_EQ(card.EncyclopediaList.ListIndex(), 2); });
  league::Settings().ProgramSetup.CurrentEncyclopedia = 7;
  league::LoadSetupRecord();
  EXPECT_EQ(league::Settings().ProgramSetup.CurrentEncyclopedia, 3);
}

// The first showing takes the history choices from the setup file and
// stores them again, through the save that names the league folder.
TEST_F(PlayerCardTest, TheFirstShowingTakesTheHistoryChoicesFromTheSetupFile) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  struct Case {
    int kind, seasons;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases) {
    players::ResetPlayerCard();
    players::InstallPlayerCard();
    setup.CardEncyclopediaOption = static_cast<league::Byte>(c.kind);
    setup.HistorySeasonsOption = static_cast<league::Byte>(c.seasons);
    setup.LeagueFolder = "";
    league::SaveSetupRecord();
    setup.CardEncyclopediaOption = static_cast<league::Byte>(1 - c.kind);  // in memory only
    setup.HistorySeasonsOption = static_cast<league::Byte>(1 - c.seasons);
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      EXPECT_EQ(card.EncyclopediaZlist.ListIndex(), c.kind);
      EXPECT_EQ(card.EncyclopediaZlist.Text(), c.kind == 1 ? "Replay History" : "Real History");
      EXPECT_EQ(card.HistorySeasons.ListIndex(), c.seasons);
      EXPECT_EQ(card.HistorySeasons.Text(), c.seasons == 1 ? "Previous Seasons" : "All Seasons");
    });
    EXPECT_EQ(setup.CardEncyclopediaOption, c.kind);
    EXPECT_EQ(setup.HistorySeasonsOption, c.seasons);
    league::LoadSetupRecord();
    EXPECT_EQ(setup.CardEncyclopediaOption, c.kind);
    EXPECT_EQ(setup.HistorySeasonsOption, c.seasons);
    EXPECT_EQ(fs::path(league::StoredLeagueFolder(setup)), fs::path(league::Program().LeagueFolder));
  }
}

TEST_F(PlayerCardTest, HistoryFindsTheEncyclopediaSeasonsOfThePlayer) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SeasonOf2020(slot, 2);
  // Two seasons of his name: one of his own (born 1995), one of a namesake born 1985.
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardHistory";
  league::SaveSetupRecord();  // the choice as the user saves it
  {
    league::RecordFile file(fs::path(league::Program().DataRoot) / "CardHistory", league::PlayerRecordLength);
    PlayerRecord season = p;
    season.SeasonYear = 2018;
    season.Age = 23;
    season.EncyclopediaTeam = "OLD";
    season.SeasonStats[league::StatSetReal] = {};
    season.SeasonStats[league::StatSetReal].GamesPlayed = 10;
    season.SeasonStats[league::StatSetReal].TimeOnIce = 600;
    season.SeasonStats[league::StatSetReal].Goals = 1;
    season.SeasonStats[league::StatSetReal].Assists = 1;
    file.Put(1, season);
    season.SeasonYear = 2010;
    season.Age = 35;
    file.Put(2, season);
  }
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(1); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(0); });  // real history
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 1");
    ASSERT_EQ(card.HistoryGrid.Rows(), 4);  // header, 2018, 2020, total
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 0), "2018");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 1), "OLD");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 13), "5:00");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(2, 0), "2020");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 0), " Total");
    ui::Dispatch([&] { card.HistorySeasons.UserSelect(1); });
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 1");
    p.SeasonYear = 2018;  // his 2018 season is then no earlier season
    ui::Dispatch([&] { card.HistorySeasons.UserSelect(0); });
    ui::Dispatch([&] { card.HistorySeasons.UserSelect(1); });
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 0");
  });
  EXPECT_EQ(league::Settings().ProgramSetup.HistorySeasonsOption, 1);
}

}  // namespace

namespace {

TEST_F(PlayerCardTest, UniformPicturesNeedAPictureNameOfSixAndFiftyBytes) {
  const fs::path folder = programDir / "UniformPictures";
  fs::create_directories(folder);
  struct Case {
    const char* name;
    std::size_t bytes;
    bool shown;
  } cases[] = {
      {"Road.jpg", 49, false}, {"Road2.jpg", 50, true}, {"a.gif", 500, false},        {"Uni.png", 500, false},
      {"UNI.JPE", 500, true},  {"Uni.jpeg", 500, true}, {"../Road2.jpg", 500, false}, {"ab.gif", 500, true},
  };
  for (const Case& c : cases) {
    if (std::string(c.name).find('/') == std::string::npos)
      std::ofstream(folder / c.name, std::ios::binary) << testing_support::PictureBytes(c.bytes);
    EXPECT_EQ(!league::MediaPicture(folder.string() + "/", c.name, players::kUniformRule).empty(), c.shown) << c.name;
  }
}

// A team with a road picture of 60 bytes and a blank home name shows the
// road picture only; a card of no league team shows none. "Year" over the
// roster opens the base-year dialog, and the card then shows the new year.
TEST_F(PlayerCardTest, UniformPicturesOfTheCardsTeamAndTheYearDialog) {
  const fs::path folder = programDir / "CardUniforms";
  fs::create_directories(folder);
  std::ofstream(folder / "Road.jpg", std::ios::binary) << testing_support::PictureBytes(60);
  league::Program().UniformFolder = folder.string();
  league::TeamRecord& team = league::Teams().LeagueTeams[1];
  team.UniformFiles[1] = "Road.jpg";
  team.UniformFiles[2] = "";
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  league::Program().GameTeam[1] = 1;
  OverRoster();
  host.modalScripts["QVPlayerBaseYear"] = [&](ui::Form& f) {
    teams::Slots().GamePlayers(1, slot).SeasonYear = 1999;
    f.Hide();
  };
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    EXPECT_TRUE(card.UniformImage[1].Visible());
    EXPECT_FALSE(card.UniformImage[2].Visible());
    ui::Dispatch([&] { card.YearLabel.UserClick(); });
    EXPECT_EQ(card.YearLabel.Caption(), " 1999-00 ");
  });
  for (int code : {0, 999}) {
    PlayerRecord copy = teams::Slots().GamePlayers(1, slot);
    copy.TeamCode = static_cast<league::Integer>(code);
    CardContext c;
    c.Opener = CardOpener::TeamReports;
    c.Records = {copy};
    OnCard(c, [&](QVPLAYERCARD& card) {
      EXPECT_FALSE(card.UniformImage[1].Visible()) << code;
      EXPECT_FALSE(card.UniformImage[2].Visible()) << code;
    });
  }
}

TEST_F(PlayerCardTest, PlayerReportPrintsTheGridsAsTheyStand) {
  OnCard(RosterCard(FirstSlot()), [&](QVPLAYERCARD& card) {
    const auto lines = players::PlayerReportLines(card);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              card.YearLabel.Caption() + "     " + card.PlayerLabel.Caption() + "     " + card.PositionLabel.Caption());
    EXPECT_EQ(lines[2].rfind("   Season     GP  Goals    Ast ", 0), 0u) << lines[2];
    EXPECT_NE(lines.back().find("Durability"), std::string::npos) << lines.back();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ratings"), lines.end());
    // Without game rows the game-log report is refused.
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(1); });
    EXPECT_EQ(card.GameLogGrid.Rows(), 1);
    EXPECT_TRUE(card.Command3.VisibleOnScreen());
    ui::Dispatch([&] { card.Command3.UserClick(); });
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, "No games played!");
  });
}

TEST_F(PlayerCardTest, ReportCellsAreCutAndTabbedByTheirWidths) {
  OnCard(RosterCard(FirstSlot()), [&](QVPLAYERCARD& card) {
    card.Statsgrid.SetTextMatrix(1, 1, "1234567");  // width 6: the first character goes
    card.STeamsGrid.SetTextMatrix(1, 1, "");        // width 12, padding 11
    card.STeamsGrid.SetTextMatrix(1, 2, "x");
    card.RatingsGrid.SetTextMatrix(0, 0, "Abcdefghijklmnop");   // 16: the value follows at once
    card.RatingsGrid.SetTextMatrix(0, 1, "7");
    card.RatingsGrid.SetTextMatrix(1, 0, "Abcdefghijklmnopq");  // 17: the rest goes to a new line
    card.RatingsGrid.SetTextMatrix(1, 1, "5");
    const auto lines = players::PlayerReportLines(card);
    const std::size_t block1 = 2, block3 = block1 + card.Statsgrid.Rows() + card.StatsGrid2.Rows();
    ASSERT_GT(lines.size(), block3 + 1);
    EXPECT_EQ(lines[block1 + 1].substr(10, 7), "234567 ") << lines[block1 + 1];
    const std::string teams = lines[block3 + 1];
    ASSERT_GE(teams.size(), 35u) << teams;
    EXPECT_EQ(teams.substr(10, 12), std::string(12, ' ')) << teams;
    EXPECT_EQ(teams.substr(22, 13), std::string(11, ' ') + "x ") << teams;
    const auto ratings = std::find(lines.begin(), lines.end(), "Ratings");
    ASSERT_LE(std::distance(ratings, lines.end()), 12);
    ASSERT_GT(std::distance(ratings, lines.end()), 3);
    EXPECT_EQ(ratings[1].rfind("Abcdefghijklmnop 7", 0), 0u) << ratings[1];
    EXPECT_EQ(ratings[2], "Abcdefghijklmnopq");
    EXPECT_EQ(ratings[3].rfind(std::string(16, ' ') + " 5", 0), 0u) << ratings[3];

    // The game-log report: column 0 left-aligned in 12, the others right-aligned in 4.
    card.GameLogGrid.SetRows(2);
    card.GameLogGrid.SetCols(4);
    card.GameLogGrid.SetTextMatrix(0, 0, "Name");
    card.GameLogGrid.SetTextMatrix(1, 0, "September 30 (long)");
    card.GameLogGrid.SetTextMatrix(1, 3, "12345");
    const auto log = players::GameLogReportLines(card);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], std::string(14, ' ') + card.PlayerLabel.Caption());
    EXPECT_EQ(log[1].substr(0, 13), std::string(13, ' '));  // the corner prints empty
    EXPECT_EQ(log[2], "September 30      " + std::string("    ") + " 2345 ");
  });
}

}  // namespace

namespace {

TEST_F(PlayerCardTest, AnInternetGameShowsTheEstimateOnlyForThisSidesPlayers) {
  OverRoster();
  league::ProgramState& program = league::Program();
  program.InternetClient = "Y";
  program.RemoteSlot = 2;
  OnCard(RosterCard(FirstSlot()),
         [](QVPLAYERCARD& card) { EXPECT_EQ(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available"); });
  program.RemoteSlot = 1;
  OnCard(RosterCard(FirstSlot()),
         [](QVPLAYERCARD& card) { EXPECT_NE(card.EstimateToiLabel.Caption(), "Estimated TOI: Not Available"); });
  program.InternetClient = "N";
  program.RemoteSlot = 0;
}

}  // namespace

namespace {

TEST_F(PlayerCardTest, DuringAGameTheGameRowIsLiveAndTheLogAndInjuryWait) {
  const int slot = FirstSlot();
  league::ProgramState& program = league::Program();
  program.GameInProgress = "Y";
  program.GameType = "L";
  engine::Game().TimeOnIce(1, slot) = 300;
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  p.SeasonStats[league::StatSetReplay].GamesPlayed = 10;
  const std::vector<league::Byte> before = Bytes(p);
  CardContext c = RosterCard(slot);
  c.Opener = CardOpener::GameScreen;
  OnCard(c, [&](QVPLAYERCARD& card) {
    EXPECT_EQ(card.Statsgrid.TextMatrix(2, 1), "11");  // the game in progress counts
    EXPECT_EQ(card.Statsgrid.TextMatrix(3, 1), "1");
    EXPECT_EQ(card.Statsgrid.TextMatrix(3, 10), "5");
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(1); });
    EXPECT_EQ(card.GameLogGrid.TextMatrix(0, 0), "Not Available During A Game.");
    ui::Dispatch([&] { card.InjuryLabel.UserClick(); });
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, "You may not reset an injury during a game!");
  });
  program.GameInProgress = "N";
  engine::Game().TimeOnIce(1, slot) = 0;
  EXPECT_EQ(Bytes(p), before);
}

// A season of the card's year and team is his current season, whatever its
// figures: it is not listed. The same year with another team is.
// Namesakes: both ages above 14, a birth year 4 away is his, 5 away is
// not; with either age 14 or less only the name counts. Seasons before
// 1900 or of a team outside 1..288 never show.
// A goalie's totals: GA, saves and games summed, Sv% and GAA of the sums,
// and every other column, the last one ("Pen") too, as a whole-number sum.
TEST_F(PlayerCardTest, HistoryTotalsOfAGoalie) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SeasonOf2020(slot, 5);
  p.SeasonStats[league::StatSetReal] = {};
  p.SeasonStats[league::StatSetReal].GamesPlayed = 10;
  p.SeasonStats[league::StatSetReal].GoalsAgainst = 20;
  p.SeasonStats[league::StatSetReal].Saves = 180;
  p.SeasonStats[league::StatSetReal].TimeOnIce = 36000;
  p.SeasonStats[league::StatSetReal].Wins = 6;
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardGoalie";
  league::SaveSetupRecord();  // the choice as the user saves it
  {
    league::RecordFile file(fs::path(league::Program().DataRoot) / "CardGoalie", league::PlayerRecordLength);
    PlayerRecord season = p;
    season.SeasonYear = 2018;
    season.Age = 23;
    season.EncyclopediaTeam = "OLD";
    season.SeasonStats[league::StatSetReal].GoalsAgainst = 30;
    season.SeasonStats[league::StatSetReal].Saves = 270;
    season.SeasonStats[league::StatSetReal].Wins = 4;
    season.SeasonStats[league::StatSetReal].TimeOnIce = 30000;  // 500 minutes
    file.Put(1, season);
  }
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(1); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(0); });  // real history
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 1");
    ASSERT_EQ(card.HistoryGrid.Rows(), 4);  // header, 2018, 2020, total
    ASSERT_EQ(card.HistoryGrid.Cols(), 16);
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 5), "3.60");  // 30 against in 500 minutes
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 7), ".900");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 15), "");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 0), " Total");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 2), "20");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 4), "50");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 5), "2.50");  // 50 against in 20 games, not per 1100 minutes
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 6), "450");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 7), ".900");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 10), "10");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 15), "0");
  });
}

// A goalie's GS: empty at 0 in an encyclopedia row, "0" in the current
// one. Under the overtime-loss rule with real statistics an OL of 0 shows
// the ties; with replay statistics, or without the rule, OL stands. A
// skater of no league team shows "FA", and without points "      n/a".
TEST_F(PlayerCardTest, HistoryRowsOfGoalieDecisionsAndOfAFreeAgent) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SeasonOf2020(slot, 5);
  p.GamesStarted = 0;
  for (int set : {league::StatSetReal, league::StatSetReplay}) {
    p.SeasonStats[set] = {};
    p.SeasonStats[set].GamesPlayed = 2;
  }
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardDecisions";
  league::SaveSetupRecord();
  {
    league::RecordFile file(fs::path(league::Program().DataRoot) / "CardDecisions", league::PlayerRecordLength);
    PlayerRecord season = p;
    season.SeasonYear = 2018;
    season.Age = 23;
    for (int set : {league::StatSetReal, league::StatSetReplay}) {
      season.SeasonStats[set].Losses = 4;
      season.SeasonStats[set].Ties = 3;
      season.SeasonStats[set].OvertimeLosses = 0;
    }
    file.Put(1, season);
  }
  struct Case {
    int rule, list;  // EncyclopediaZlist: 0 real, 1 replay
    const char* ol;
  } cases[] = {{1, 0, "3"}, {1, 1, "0"}, {0, 0, "0"}};
  for (const Case& c : cases) {
    league::Rules().OvertimeLossRule = static_cast<league::Byte>(c.rule);
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
      ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(1 - c.list); });
      ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(c.list); });
      ASSERT_EQ(card.HistoryGrid.Rows(), 4);
      EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 3), "");
      EXPECT_EQ(card.HistoryGrid.TextMatrix(2, 3), "0");
      EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 11), "4");
      EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 12), "3");
      EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 13), c.ol) << c.rule << " " << c.list;
    });
  }
  league::Rules().OvertimeLossRule = 0;
  for (int code : {999, 1001}) {
    PlayerRecord& skater = SeasonOf2020(slot, 2);
    skater.TeamCode = static_cast<league::Integer>(code);
    skater.SeasonStats[league::StatSetReal] = {};
    skater.SeasonStats[league::StatSetReal].TimeOnIce = 600;
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
      ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(1); });
      ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(0); });
      const int current = card.HistoryGrid.Rows() - 2;  // above the totals
      EXPECT_EQ(card.HistoryGrid.TextMatrix(current, 0), "2020");
      EXPECT_EQ(card.HistoryGrid.TextMatrix(current, 1), "FA") << code;
      EXPECT_EQ(card.HistoryGrid.TextMatrix(current, 13), "      n/a") << code;
    });
  }
}

TEST_F(PlayerCardTest, HistoryTellsNamesakesByBirthYearAndTakesOnlyLeagueSeasons) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SeasonOf2020(slot, 0);  // born 1995
  struct Season {
    int year, age, team;
    bool shown;
  };
  const Season seasons[] = {
      {2010, 19, 2, true},     // born 1991: 4 years off
      {2011, 21, 2, false},    // born 1990: 5 years off
      {2000, 14, 2, true},     // age 14: the name alone counts
      {2001, 15, 2, false},    // age 15, born 1986
      {2014, 15, 288, true},   // the last team
      {2015, 24, 289, false},  // no team of the league
      {1900, 0, 2, true},      // no age: the year is the first one taken
      {1899, 0, 2, false},
  };
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardNamesakes";
  league::SaveSetupRecord();
  std::vector<int> expected;
  {
    league::RecordFile file(fs::path(league::Program().DataRoot) / "CardNamesakes", league::PlayerRecordLength);
    long n = 0;
    for (const Season& s : seasons) {
      PlayerRecord season = p;
      season.SeasonYear = static_cast<league::Integer>(s.year);
      season.Age = static_cast<league::Byte>(s.age);
      season.TeamCode = static_cast<league::Integer>(s.team);
      file.Put(++n, season);
      if (s.shown) expected.push_back(s.year);
    }
  }
  std::sort(expected.begin(), expected.end());
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
    std::vector<int> years;  // the seasons above the current one and the totals
    for (int r = 1; r < card.HistoryGrid.Rows() - 2; ++r) years.push_back(std::stoi(card.HistoryGrid.TextMatrix(r, 0)));
    EXPECT_EQ(years, expected);
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: " + std::to_string(expected.size()));
  });
}

TEST_F(PlayerCardTest, HistorySkipsTheSeasonOfTheCardsYearAndTeam) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SeasonOf2020(slot, 0);
  p.SeasonStats[league::StatSetReplay] = {};
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardCurrent";
  league::SaveSetupRecord();  // the choice as the user saves it
  {
    league::RecordFile file(fs::path(league::Program().DataRoot) / "CardCurrent", league::PlayerRecordLength);
    PlayerRecord season = p;
    season.EncyclopediaTeam = "ARC";
    season.SeasonStats[league::StatSetReplay].GamesPlayed = 8;
    file.Put(1, season);  // year and team of the card: skipped
    season.TeamCode = 2;
    season.EncyclopediaTeam = "TWO";
    season.SeasonStats[league::StatSetReplay].GamesPlayed = 5;
    file.Put(2, season);  // the same year for another team: listed
  }
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(1); });  // replay history
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 1");
    ASSERT_EQ(card.HistoryGrid.Rows(), 4);  // header, 2020 TWO, current 2020, total
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 1), "TWO");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 2), "5");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(2, 2), "0");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(3, 2), "5");
  });
}

// A missing encyclopedia is created empty: the current season and totals only.
TEST_F(PlayerCardTest, HistoryOfAMissingEncyclopediaCreatesItEmpty) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  p.SeasonYear = 2020;
  p.SeasonStats[league::StatSetReal] = {};
  p.SeasonStats[league::StatSetReal].GamesPlayed = 12;
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardMissing";
  league::SaveSetupRecord();  // the choice as the user saves it
  const fs::path file = fs::path(league::Program().DataRoot) / "CardMissing";
  fs::remove(file);
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(1); });
    ui::Dispatch([&] { card.EncyclopediaZlist.UserSelect(0); });
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 0");
    ASSERT_EQ(card.HistoryGrid.Rows(), 3);  // header, current season, total
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 2), "12");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(2, 2), "12");
  });
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
}

}  // namespace

namespace {

TEST_F(PlayerCardTest, HistoryTakesTheSecondNameOfTheAliasAndTheStatsFont) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SeasonOf2020(slot, 0);
  p.FirstName = "Orvel";
  p.LastName = "Zanthik";
  league::Settings().ProgramSetup.CurrentEncyclopedia = 1;
  league::Settings().ProgramSetup.EncyclopediaNames[1] = "CardAlias";
  league::SaveSetupRecord();  // the choice as the user saves it
  {
    league::RecordFile file(fs::path(league::Program().DataRoot) / "CardAlias", league::PlayerRecordLength);
    PlayerRecord season = p;
    season.SeasonYear = 2017;
    season.Age = 22;
    season.LastName = "Zantik";  // the same person under his other name
    file.Put(1, season);
    season.SeasonYear = 2016;
    season.LastName = "Zantiko";  // only a likeness
    file.Put(2, season);
  }
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    card.Statsgrid.SetFontName("Courier New");
    card.Statsgrid.SetFontSize(10);
    ui::Dispatch([&] { card.SSTab1.UserSelectTab(3); });
    EXPECT_EQ(card.HistoryLabel.Caption(), "Records Found: 1");
    EXPECT_EQ(card.HistoryGrid.TextMatrix(1, 0), "2017");
    EXPECT_EQ(card.HistoryGrid.FontName(), "Courier New");
    EXPECT_EQ(card.HistoryGrid.FontSize(), 10);
  });
}

// The photo two thirds as wide as high; the logo square, a uniform on each
// side of it 100 twips away, as high and two thirds as wide.
TEST_F(PlayerCardTest, PicturesStandAroundTheSquareLogo) {
  OnCard(RosterCard(FirstSlot()), [&](QVPLAYERCARD& card) {
    EXPECT_NEAR(card.PlayerImage.Width(), card.PlayerImage.Height() * 0.666, 0.01);
    EXPECT_DOUBLE_EQ(card.TeamImage.Width(), card.TeamImage.Height());
    for (int k = 1; k <= 2; ++k) {
      EXPECT_DOUBLE_EQ(card.UniformImage[k].Height(), card.TeamImage.Height()) << k;
      EXPECT_NEAR(card.UniformImage[k].Width(), card.TeamImage.Height() * 0.666, 0.01) << k;
      EXPECT_DOUBLE_EQ(card.UniformImage[k].Top(), card.TeamImage.Top()) << k;
    }
    EXPECT_DOUBLE_EQ(card.UniformImage[1].Left() + card.UniformImage[1].Width(), card.TeamImage.Left() - 100);
    EXPECT_DOUBLE_EQ(card.UniformImage[2].Left(), card.TeamImage.Left() + card.TeamImage.Width() + 100);
  });
}

TEST_F(PlayerCardTest, MetricNamesAndDescriptionsStackAndTheBiographyFitsItsText) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    const double nameHeight = card.MetricsLabel[0].Height(), textHeight = card.MetricDescriptionLabel[0].Height();
    EXPECT_EQ(card.MetricDescriptionLabel[0].Top(), card.MetricsLabel[0].Top() + nameHeight + 15);
    EXPECT_EQ(card.MetricDescriptionLabel[0].Left(), card.MetricsLabel[0].Left());
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(card.MetricsLabel[k].Top(), card.MetricDescriptionLabel[k - 1].Top() + textHeight + 20) << k;
      EXPECT_EQ(card.MetricDescriptionLabel[k].Top(), card.MetricsLabel[k].Top() + nameHeight + 5) << k;
      EXPECT_EQ(card.MetricsLabel[k].Left(), card.MetricsLabel[0].Left()) << k;
    }
    EXPECT_EQ(card.MetricsLabel[4].Caption(), "PDO");
    EXPECT_EQ(card.MetricDescriptionLabel[6].Caption(), "Corsi relative to team. (Avg=0).");
    for (ui::Label* l : {&card.AgeLabel, &card.HeightWeightLabel, &card.OriginalTeamLabel, &card.SalaryLabel,
                         &card.CollegeLabel, &card.InjuryLabel, &card.NicknameLabel, &card.PositionLabel})
      EXPECT_TRUE(l->AutoSize()) << l->Name();
  });
}

}  // namespace

// The biography and status labels of a roster player, each case from a
// fresh showing: the injury label's meter bounds (1 and 99 shown, 0 and 100
// healthy), a stored injury in white on red, the suspension's one game and
// more, the goalie streak, the age, and a free agent on the roster.
TEST_F(PlayerCardTest, ThePlayerListShowsTheOpenersOrderOfTwoOrMore) {
  std::vector<int> slots;
  for (int slot = 1; slot <= 50 && slots.size() < 2; ++slot)
    if (teams::Slots().GamePlayers(1, slot).PlayerNumber != 0) slots.push_back(slot);
  ASSERT_EQ(slots.size(), 2u);
  PlayerRecord& a = teams::Slots().GamePlayers(1, slots[0]);
  PlayerRecord& b = teams::Slots().GamePlayers(1, slots[1]);
  a.FirstName = " Ilo ";
  a.LastName = "Varsk";
  b.FirstName = "Dane";
  b.LastName = " Orrel ";
  CardContext one = RosterCard(slots[0]);
  LeaveList({slots[0]});  // a list of one: none shown
  OnCard(one, [&](QVPLAYERCARD& card) { EXPECT_EQ(card.PlayerList.ListCount(), 0); });
  CardContext two = RosterCard(slots[0]);
  LeaveList({slots[1], slots[0]});
  OnCard(two, [&](QVPLAYERCARD& card) {
    ASSERT_EQ(card.PlayerList.ListCount(), 2);
    EXPECT_EQ(card.PlayerList.List(0), "Orrel, Dane");
    EXPECT_EQ(card.PlayerList.List(1), "Varsk, Ilo");
  });
}

// The strategy, daily-lineup and game-screen openers set no list: the card
// offers the list an earlier opener left, as roster slots of its own team
// slot, and shows the opener's player whether listed or not.
TEST_F(PlayerCardTest, AnOpenerWithoutAListOffersTheOneLeftBefore) {
  std::vector<int> slots;
  for (int slot = 1; slot <= 50 && slots.size() < 3; ++slot)
    if (teams::Slots().GamePlayers(1, slot).PlayerNumber != 0) slots.push_back(slot);
  ASSERT_EQ(slots.size(), 3u);
  teams::Slots().GamePlayers(1, slots[0]).LastName = "Varsk";
  teams::Slots().GamePlayers(1, slots[0]).FirstName = "Ilo";
  teams::Slots().GamePlayers(1, slots[1]).LastName = "Orrel";
  teams::Slots().GamePlayers(1, slots[1]).FirstName = "Dane";
  teams::Slots().GamePlayers(1, slots[2]).LastName = "Tamm";
  teams::Slots().GamePlayers(1, slots[2]).FirstName = "Eero";
  PlayerRecord& away = teams::Slots().GamePlayers(2, slots[1]);
  away.PlayerNumber = 4401;
  away.LastName = "Kuusk";
  away.FirstName = "Rein";
  PlayerRecord& awayToo = teams::Slots().GamePlayers(2, slots[0]);
  awayToo.PlayerNumber = 4402;
  awayToo.LastName = "Lepp";
  awayToo.FirstName = "Ott";
  const struct {
    CardOpener opener;
    int side;
    std::vector<std::string> names;
  } cases[] = {
      {CardOpener::Strategy, 1, {"Orrel, Dane", "Varsk, Ilo"}},
      {CardOpener::GameScreen, 2, {"Kuusk, Rein", "Lepp, Ott"}},
  };
  for (const auto& c : cases) {
    LeaveList({slots[1], slots[0]});  // as the roster window left it
    CardContext context;
    context.Opener = c.opener;
    context.TeamSlot = c.side;
    context.RosterSlot = slots[2];  // not in the list
    if (c.side == 2) teams::Slots().GamePlayers(2, slots[2]).PlayerNumber = 4403;
    OnCard(context, [&](QVPLAYERCARD& card) {
      ASSERT_EQ(card.PlayerList.ListCount(), 2);
      EXPECT_EQ(card.PlayerList.List(0), c.names[0]);
      EXPECT_EQ(card.PlayerList.List(1), c.names[1]);
      EXPECT_EQ(card.Shown().PlayerNumber, teams::Slots().GamePlayers(c.side, slots[2]).PlayerNumber);
      ui::Dispatch([&] { card.PlayerList.UserSelect(1); });
      EXPECT_EQ(card.Shown().PlayerNumber, teams::Slots().GamePlayers(c.side, slots[0]).PlayerNumber);
      ui::Dispatch([&] { card.PlayerList.UserSelect(0); });
      EXPECT_EQ(card.Shown().PlayerNumber, teams::Slots().GamePlayers(c.side, slots[1]).PlayerNumber);
    });
    EXPECT_EQ(league::Program().FormModeA, 2);
    EXPECT_EQ(league::Program().RosterSlotTable[1], slots[1]);
  }
}

TEST_F(PlayerCardTest, BiographyAndStatusLabelsFollowThePlayer) {
  const int slot = FirstSlot();
  ASSERT_GT(slot, 0);
  PlayerRecord& p = teams::Slots().GamePlayers(1, slot);
  p.FirstName = "Tavo";
  p.LastName = "Brenk";
  p.UniformNumber = "  ";
  p.InjuryReturnMonth = 0;
  p.SuspensionGames = 0;
  const league::TeamRecord& team = league::Teams().LeagueTeams[1];
  ASSERT_NE(team.City.str(), team.Nickname.str());
  struct Case {
    int meter, injuryMonth, suspension;
    const char* caption;
    long back, fore;
  };
  const Case cases[] = {
      {100, 0, 0, "  Injury Status: Healthy ", 16777215, 0},
      {0, 0, 0, "  Injury Status: Healthy ", 16777215, 0},
      {99, 0, 0, "  Injury Status: TOI Meter 99%  ", 255, 16777215},
      {1, 0, 0, "  Injury Status: TOI Meter 1%  ", 255, 16777215},
      {85, 2, 0, "  Injury Status: Out ", 255, 16777215},
      {100, 2, 1, "Suspended 1 game.", 255, 16777215},
      {100, 0, 2, "Suspended 2 games.", 16777215, 0},
  };
  for (const Case& k : cases) {
    teams::Weights().SideByteTableA(slot, 1) = static_cast<league::Byte>(k.meter);
    p.InjuryReturnMonth = static_cast<league::Byte>(k.injuryMonth);
    p.InjuryReturnDay = k.injuryMonth == 0 ? 0 : 12;
    p.SuspensionGames = static_cast<league::Byte>(k.suspension);
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      EXPECT_EQ(card.InjuryLabel.Caption(), k.caption) << k.meter << " " << k.injuryMonth << " " << k.suspension;
      if (k.back == 255) EXPECT_EQ(card.InjuryLabel.BackColor(), k.back) << k.caption;
      EXPECT_EQ(card.InjuryLabel.ForeColor(), k.fore) << k.caption;
    });
  }
  // During a game: out for the game looks like a stored injury; playing hurt
  // turns the text red over whatever look the steps before left.
  league::Program().GameInProgress = "Y";
  const struct {
    int state, injuryMonth;
    const char* caption;
    long back, fore;
  } inGame[] = {
      {99, 0, "  Injury Status: Out ", 255, 16777215},
      {2, 0, "  Injury Status: Temporary Injury ", -1, 255},
      {2, 3, "  Injury Status: Temporary Injury ", 255, 255},
      {0, 0, "  Injury Status: Healthy ", -1, 0},
  };
  teams::Weights().SideByteTableA(slot, 1) = 100;
  p.SuspensionGames = 0;
  for (const auto& k : inGame) {
    engine::Game().InjuryState(1, slot) = k.state;
    p.InjuryReturnMonth = static_cast<league::Byte>(k.injuryMonth);
    p.InjuryReturnDay = k.injuryMonth == 0 ? 0 : 12;
    CardContext c = RosterCard(slot);
    c.Opener = CardOpener::GameScreen;
    OnCard(c, [&](QVPLAYERCARD& card) {
      EXPECT_EQ(card.InjuryLabel.Caption(), k.caption) << k.state << " " << k.injuryMonth;
      if (k.back >= 0) EXPECT_EQ(card.InjuryLabel.BackColor(), k.back) << k.state << " " << k.injuryMonth;
      EXPECT_EQ(card.InjuryLabel.ForeColor(), k.fore) << k.state << " " << k.injuryMonth;
    });
  }
  engine::Game().InjuryState(1, slot) = 0;
  league::Program().GameInProgress = "N";
  teams::Weights().SideByteTableA(slot, 1) = 100;
  p.InjuryReturnMonth = 0;
  p.SuspensionGames = 0;

  const struct {
    int streak, limit, age;
    const char *streakText, *ageText;
  } bios[] = {{4, 6, 31, "Consecutive games at goalie:4 (6)", "31 years old"}, {0, 6, 0, "", ""}};
  for (const auto& b : bios) {
    p.ConsecutiveGoalieGames[league::StatSetReplay] = static_cast<league::Integer>(b.streak);
    p.MaxConsecutiveGoalieGames = static_cast<league::Byte>(b.limit);
    p.Age = static_cast<league::Byte>(b.age);
    OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
      EXPECT_EQ(card.GoalieConseqLabel.Caption(), b.streakText);
      EXPECT_EQ(card.AgeLabel.Caption(), b.ageText);
    });
  }

  // A free agent in the slot: his label says so, the team's nickname follows,
  // and the free agents' entry of the team table reads "Free Agent".
  p.TeamCode = league::PlayerTeamCode::FreeAgent;
  OnCard(RosterCard(slot), [&](QVPLAYERCARD& card) {
    EXPECT_EQ(card.PlayerLabel.Caption(), " Tavo Brenk - Free Agent " + league::Trim(team.Nickname.str()));
  });
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[league::MaxTeams + 1].City.str()), "Free Agent");
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[0].Abbrev.str()), "FA");
}

// The logo and the original team come from the team loaded in the shown
// player's slot: from the database viewer, a current player of team 2 shows
// its logo and where he came from; a former player of team 2, whose code
// the slot's team keeps, shows neither.
TEST_F(PlayerCardTest, TheViewersPicturesFollowTheSlotsTeam) {
  league::TeamRecord& two = league::Teams().LeagueTeams[2];
  two.LogoFile = "Two.bmp";
  league::Program().LogoFolder = (leagueDir / "Logos").string();
  fs::create_directories(league::Program().LogoFolder);
  std::ofstream(fs::path(league::Program().LogoFolder) / "Two.bmp") << testing_support::PictureBytes(64);
  const struct {
    int code;
    bool logo;
    const char* original;
  } cases[] = {{2, true, "(XQZ)"}, {1002, false, ""}};
  for (const auto& k : cases) {
    PlayerRecord listed;
    listed.PlayerNumber = 999;
    listed.FirstName = "Tavo";
    listed.LastName = "Brenk";
    listed.TeamCode = static_cast<league::Integer>(k.code);
    listed.OriginalTeam = "XQZ";
    bool shown = false;
    host.modalScripts["QVPLAYERCARD"] = [&](ui::Form& form) {
      auto& card = static_cast<QVPLAYERCARD&>(form);
      shown = true;
      EXPECT_EQ(card.TeamImage.Visible(), k.logo) << k.code;
      EXPECT_EQ(card.OriginalTeamLabel.Caption(), k.original) << k.code;
      ui::Dispatch([&] { card.Command1.UserClick(); });
    };
    players::ShowDatabasePlayer(CardOpener::Viewer, listed, teams::Slots().GamePlayers(1, 1));
    EXPECT_TRUE(shown);
  }
}

// A former player found by the search keeps his code 1000 + team: his label
// names the team he left, its city and nickname.
TEST_F(PlayerCardTest, AFormerPlayersLabelNamesTheTeamHeLeft) {
  const league::TeamRecord& two = league::Teams().LeagueTeams[2];
  ASSERT_NE(two.City.str(), two.Nickname.str());
  PlayerRecord listed;
  listed.PlayerNumber = 999;
  listed.FirstName = "Tavo";
  listed.LastName = "Brenk";
  listed.TeamCode = 1002;
  listed.UniformNumber = "  ";
  bool shown = false;
  host.modalScripts["QVPLAYERCARD"] = [&](ui::Form& form) {
    auto& card = static_cast<QVPLAYERCARD&>(form);
    shown = true;
    EXPECT_EQ(card.PlayerLabel.Caption(),
              " Tavo Brenk - " + league::Trim(two.City.str()) + " " + league::Trim(two.Nickname.str()));
    ui::Dispatch([&] { card.Command1.UserClick(); });
  };
  players::ShowDatabasePlayer(CardOpener::Search, listed, teams::Slots().GamePlayers(1, 1));
  EXPECT_TRUE(shown);
}
