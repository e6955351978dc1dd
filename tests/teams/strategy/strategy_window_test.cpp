// The strategy window on the demo league, headless, opened from the roster as
// a person does: line 2's forecheck, a shadow and a scratch on the next game
// date, saved and stored by the roster on exit; then a shadow chosen and the
// window cancelled.
#include "teams/strategy/strategy_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "league/dice.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "players/card_entry.h"
#include "support/test_host.h"
#include "teams/daily/daily_lineups.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_pick.h"
#include "teams/roster/roster_window.h"
#include "teams/strategy/daily_tab.h"
#include "teams/strategy/strategy_defaults.h"
#include "teams/strategy/strategy_texts.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/colour.h"
#include "ui/date.h"
#include "ui/dispatch.h"
#include "ui/host.h"

using namespace league;
using namespace teams;

namespace {

constexpr int kTeam = 1, kSide = 1;

class StrategyWindowTest : public testing_support::GeneratedLeagueTest {
 protected:
  bool WholeDemoLeague() const override { return true; }
  void TearDown() override {
    ResetTeamStrategyWindow();
    ResetRosterWindow();
    GeneratedLeagueTest::TearDown();
  }
  std::vector<Byte> File(const char* name) { return testing_support::ReadFileBytes(leagueDir / name); }
  // Opens the team's roster, its "Game Plan" menu, runs the script on the
  // strategy window and leaves the roster by OK (which saves the team).
  void FromRoster(const std::function<void(QVTEAMSTRATEGY&)>& script) {
    host.modalScripts["QVTEAMSTRATEGY"] = [script](ui::Form& form) { script(static_cast<QVTEAMSTRATEGY&>(form)); };
    host.modalScripts["QVROSTER"] = [](ui::Form& form) {
      auto& r = static_cast<QVROSTER&>(form);
      ui::Dispatch([&] { r.GamePlanMenu.UserClick(); });
      ui::Dispatch([&] { r.OKCommand.UserClick(); });
    };
    OpenRoster(kTeam, kSide, RosterOpener::Console);
  }
  static void Save(QVTEAMSTRATEGY& w) {
    ui::Dispatch([&] { w.SaveCommand.UserClick(); });
  }
  // Offsets at which two images differ.
  static std::vector<long> Differences(const std::vector<Byte>& a, const std::vector<Byte>& b) {
    std::vector<long> at;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
      if (i >= a.size() || i >= b.size() || a[i] != b[i]) at.push_back(static_cast<long>(i));
    return at;
  }
  testing_support::TestHost host;
};

}  // namespace

TEST_F(StrategyWindowTest, ChangesFromTheRosterReachTheFilesAndTheDressing) {
  const std::vector<Byte> players0 = File(PlayersFileName), teams0 = File(TeamsFileName),
                          plans0 = File(GamePlanFileName);
  // A control run that opens the window and saves it unchanged: the repairs
  // of loading and showing are in both runs.
  SeedRandom(45);
  FromRoster([](QVTEAMSTRATEGY& w) { Save(w); });
  const std::vector<Byte> playersC = File(PlayersFileName), teamsC = File(TeamsFileName),
                          plansC = File(GamePlanFileName);
  testing_support::WriteFileBytes(leagueDir / PlayersFileName, players0);
  testing_support::WriteFileBytes(leagueDir / TeamsFileName, teams0);
  testing_support::WriteFileBytes(leagueDir / GamePlanFileName, plans0);
  LoadTeams();
  ResetTeamStrategyWindow();
  ResetRosterWindow();

  SeedRandom(45);
  int scratched = 0, opponent = 0, target = 0, forecheckBefore = 0;
  Integer key = 0;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    ASSERT_EQ(w.Caption(), Trim(Teams().LeagueTeams[kTeam].City.view()) + " - Strategy");
    // Line 2's forecheck, one click on its cell.
    forecheckBefore = GamePlans(kTeam).LineForecheck[2];
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(LineStrategyTab); });
    ui::Dispatch([&] { w.LinesGrid.UserClickCell(2, 7); });
    // A shadow: the first opponent listed and his first skater.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(ShadowTab); });
    ASSERT_GT(w.ShadowOpponentList[1].ListCount(), 1);
    ui::Dispatch([&] { w.ShadowOpponentList[1].UserSelect(1); });
    opponent = w.OpponentTeamTable[1];
    ASSERT_GT(w.ShadowOffenseList1[1].ListCount(), 1);
    ui::Dispatch([&] { w.ShadowOffenseList1[1].UserSelect(1); });
    target = w.ShadowOpponentSlots[1][1];
    // A skater scratched on the date the tab opens on.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    key = DateKeyOf(w.SelectedSeasonMonth, w.SelectedDay);
    for (int r = 1; r < w.Grid.Rows() && scratched == 0; ++r) {
      const int slot = w.GridRowSlots[static_cast<std::size_t>(r)];
      if (w.Grid.TextMatrix(r, 0) != "Dress" || SlotPlayer(kSide, slot).PositionFlags[5] == 1 ||
          SlotPlayer(kSide, slot).AlwaysActiveWhenAvailable == 1)
        continue;
      const std::string before = w.DressedLabel.Caption();
      ui::Dispatch([&] { w.Grid.UserClickCell(r, 0); });
      EXPECT_EQ(w.Grid.TextMatrix(r, 0), "Scratch");
      EXPECT_NE(w.DressedLabel.Caption(), before);
      scratched = slot;
    }
    ASSERT_NE(scratched, 0);
    EXPECT_EQ(w.DailyGridChanged, 1);
    // Save asks to use the daily lineups: Yes.
    host.answers.push_back(ui::vbYes);
    Save(w);
  });
  ASSERT_NE(opponent, kTeam);
  ASSERT_NE(scratched, 0);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().title, "Daily Lineups Not Selected!");

  // The plan differs from the control run in exactly the four fields.
  const GamePlan& plan = GamePlans(kTeam);
  const long base = static_cast<long>((kTeam - 1) * GamePlanRecordLength);
  struct Field {
    long at, size;
  };
  const Field fields[] = {{FieldOffset(plan, plan.LineForecheck[2]), 1},
                          {FieldOffset(plan, plan.ShadowOpponent[1]), 2},
                          {FieldOffset(plan, plan.ShadowTarget(1, 1)), 1},
                          {FieldOffset(plan, plan.UseDailyLineups), 1}};
  std::vector<long> allowed;
  for (const Field& f : fields)
    for (long i = 0; i < f.size; ++i) allowed.push_back(base + f.at + i);
  for (long at : Differences(plansC, File(GamePlanFileName)))
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), at), allowed.end()) << "plan byte " << at - base;
  EXPECT_EQ(teamsC, File(TeamsFileName));

  // The players file differs only in the scratched player's scratch dates.
  const PlayerRecord& p = SlotPlayer(kSide, scratched);
  const long recordAt = static_cast<long>((p.PlayerNumber - 1) * PlayerRecordLength);
  const long datesAt = recordAt + FieldOffset(p, p.UnavailableDates);
  const std::vector<long> playerBytes = Differences(playersC, File(PlayersFileName));
  EXPECT_FALSE(playerBytes.empty());
  for (long at : playerBytes) {
    EXPECT_GE(at, datesAt);
    EXPECT_LT(at, datesAt + 200);
  }

  // Reloaded: the stored plan and dates hold the changes, and the automatic
  // dressing for that date (the team's next game) leaves the player out.
  LoadTeam(kTeam, kSide);
  const GamePlan& stored = GamePlans(kTeam);
  EXPECT_EQ(stored.LineForecheck[2], forecheckBefore + 1 > 7 ? 1 : forecheckBefore + 1);
  EXPECT_EQ(stored.ShadowOpponent[1], opponent);
  EXPECT_EQ(stored.ShadowTarget(1, 1), target);
  EXPECT_EQ(stored.UseDailyLineups, 1);
  const PlayerRecord& reloaded = SlotPlayer(kSide, scratched);
  EXPECT_EQ(std::count(reloaded.UnavailableDates.begin(), reloaded.UnavailableDates.end(), key), 1);
  EXPECT_EQ(DateKeyOf(Program().TodayMonth, Program().TodayDay), key);
  AutoDressRoster(kSide, kTeam);
  EXPECT_EQ(Slots().Scratched(kSide, scratched), 1);
}

TEST_F(StrategyWindowTest, AFullScratchListGivesTheDateToEveryEntryWithoutAGame) {
  bool clicked = false;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    const Integer key = DateKeyOf(w.SelectedSeasonMonth, w.SelectedDay);
    std::vector<Integer> games = TeamGameKeys(kTeam);
    std::erase(games, key);
    std::sort(games.begin(), games.end());
    games.erase(std::unique(games.begin(), games.end()), games.end());
    ASSERT_GE(games.size(), 4u);
    for (int r = 1; r < w.Grid.Rows() && !clicked; ++r) {
      const int slot = w.GridRowSlots[static_cast<std::size_t>(r)];
      PlayerRecord& p = SlotPlayer(kSide, slot);
      if (w.Grid.TextMatrix(r, 0) != "Dress" || p.AlwaysActiveWhenAvailable == 1) continue;
      // Column 2 opens his card and makes him the selected player; column 1
      // does nothing.
      // The card gets the player list an earlier window left, untouched.
      int cardSlot = 0;
      std::vector<int> cardList;
      Program().FormModeA = 3;
      Program().RosterSlotTable[1] = 50;
      Program().RosterSlotTable[2] = 7;
      Program().RosterSlotTable[3] = 2;
      players::SetPlayerCardWindow([&](const players::CardContext& c) {
        cardSlot = c.RosterSlot;
        cardList.assign(Program().RosterSlotTable.begin() + 1,
                        Program().RosterSlotTable.begin() + 1 + Program().FormModeA);
      });
      Program().SelectedPlayer = 0;
      ui::Dispatch([&] { w.Grid.UserClickCell(r, 2); });
      EXPECT_EQ(cardSlot, slot);
      EXPECT_EQ(cardList, (std::vector<int>{50, 7, 2}));
      EXPECT_EQ(Program().SelectedPlayer, slot);
      players::SetPlayerCardWindow(nullptr);
      ui::Dispatch([&] { w.Grid.UserClickCell(r, 1); });
      EXPECT_EQ(w.Grid.TextMatrix(r, 0), "Dress");
      // Entries 1-3 and 100 game dates of the team, 4-99 dates in month 0
      // (no game): each of 4-99 takes the key, the game dates stay.
      for (int j = 1; j <= 3; ++j) p.UnavailableDates[j] = games[static_cast<std::size_t>(j - 1)];
      for (int j = 4; j <= 99; ++j) p.UnavailableDates[j] = static_cast<Integer>(j);
      p.UnavailableDates[100] = games[3];
      const std::size_t messages = host.messages.size();
      ui::Dispatch([&] { w.Grid.UserClickCell(r, 0); });
      EXPECT_EQ(w.Grid.TextMatrix(r, 0), "Scratch");
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(p.UnavailableDates[j], games[static_cast<std::size_t>(j - 1)]) << j;
      for (int j = 4; j <= 99; ++j) EXPECT_EQ(p.UnavailableDates[j], key) << j;
      EXPECT_EQ(p.UnavailableDates[100], games[3]);
      EXPECT_EQ(host.messages.size(), messages);
      // Dressing him again frees every copy of the date.
      ui::Dispatch([&] { w.Grid.UserClickCell(r, 0); });
      EXPECT_EQ(w.Grid.TextMatrix(r, 0), "Dress");
      for (int j = 4; j <= 99; ++j) EXPECT_EQ(p.UnavailableDates[j], 0) << j;
      EXPECT_EQ(p.UnavailableDates[100], games[3]);
      clicked = true;
    }
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_TRUE(clicked);
}

// A status click: the heading and the columns without a command do nothing;
// a row shown as not available gives its message and changes nothing; an
// inactive mark goes before the always-active question, whose No leaves the
// date, the cell and the counts as they were.
TEST_F(StrategyWindowTest, AStatusClickRefusesAnUnavailableDayAndAsksAboutAlwaysActive) {
  bool clicked = false;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    const Integer key = DateKeyOf(w.SelectedSeasonMonth, w.SelectedDay);
    int row = 0;
    for (int r = 1; r < w.Grid.Rows() && row == 0; ++r)
      if (w.Grid.TextMatrix(r, 0) == "Dress" &&
          SlotPlayer(kSide, w.GridRowSlots[static_cast<std::size_t>(r)]).PositionFlags[5] != 1)
        row = r;
    ASSERT_NE(row, 0);
    const int slot = w.GridRowSlots[static_cast<std::size_t>(row)];
    PlayerRecord& p = SlotPlayer(kSide, slot);
    p.AlwaysActiveWhenAvailable = 0;
    const std::string last = Trim(p.LastName.view());
    auto copies = [&] { return std::count(p.UnavailableDates.begin(), p.UnavailableDates.end(), key); };
    auto click = [&](int r, int c) { ui::Dispatch([&] { w.Grid.UserClickCell(r, c); }); };

    w.DailyGridChanged = 0;
    host.answers.clear();
    const std::size_t shown = host.messages.size();
    for (int c : {0, 1, 3, 4, 5}) click(0, c);
    for (int c : {1, 3, 4, 5}) click(row, c);
    EXPECT_EQ(w.Grid.TextMatrix(row, 0), "Dress");
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(w.DailyGridChanged, 0);
    EXPECT_EQ(host.messages.size(), shown);

    // Dashes: the message, and nothing else, the inactive mark included.
    w.Grid.SetTextMatrix(row, 0, std::string(15, '-'));
    p.InactiveFlag = PlayerInactive;
    const std::vector<Byte> record = Pack(p);
    click(row, 0);
    ASSERT_EQ(host.messages.size(), shown + 1);
    EXPECT_EQ(host.messages.back().prompt, last + " is not available for this day!");
    EXPECT_EQ(host.messages.back().title, last + " is not available for this day!");
    EXPECT_EQ(Pack(p), record);
    EXPECT_EQ(w.DailyGridChanged, 0);
    // The card still opens on his name.
    int cardSlot = 0;
    players::SetPlayerCardWindow([&](const players::CardContext& c) { cardSlot = c.RosterSlot; });
    click(row, 2);
    players::SetPlayerCardWindow(nullptr);
    EXPECT_EQ(cardSlot, slot);

    // Scratched, then marked inactive and always active.
    w.Grid.SetTextMatrix(row, 0, "Dress");
    click(row, 0);
    EXPECT_EQ(w.Grid.TextMatrix(row, 0), "Scratch");
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(p.InactiveFlag, 0);  // the mark is cleared by a status click
    w.DailyGridChanged = 0;
    p.InactiveFlag = PlayerInactive;
    p.AlwaysActiveWhenAvailable = 1;
    const std::string dressed = w.DressedLabel.Caption();
    host.answers = {ui::vbNo};
    click(row, 0);
    EXPECT_EQ(host.messages.back().prompt, last + " is set to always be active. Remove this setting?");
    EXPECT_EQ(host.messages.back().title, "Remove " + last + " Always Active Setting?");
    EXPECT_EQ(p.InactiveFlag, 0);
    EXPECT_EQ(p.AlwaysActiveWhenAvailable, 1);
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(w.Grid.TextMatrix(row, 0), "Scratch");
    EXPECT_EQ(w.DressedLabel.Caption(), dressed);
    EXPECT_EQ(w.DailyGridChanged, 1);
    // Yes: the setting goes and he is dressed.
    host.answers = {ui::vbYes};
    click(row, 0);
    EXPECT_EQ(p.AlwaysActiveWhenAvailable, 0);
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(w.Grid.TextMatrix(row, 0), "Dress");
    EXPECT_NE(w.DressedLabel.Caption(), dressed);
    clicked = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_TRUE(clicked);
}

// "Inactivate Player - Season" scratches the chosen player for every game of
// the team, adds the dates to those he holds, and tells nothing when his
// table runs full.
TEST_F(StrategyWindowTest, TheSeasonInactivationListAppendsEveryGameDateSilently) {
  bool clicked = false;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    const std::vector<Integer> games = TeamGameKeys(kTeam);
    ASSERT_GE(games.size(), 2u);
    ASSERT_GT(w.InactivatePlayerList.ListCount(), 0);
    const int slot = w.GridRowSlots[1];
    PlayerRecord& p = SlotPlayer(kSide, slot);
    ClearScratchDates(p.UnavailableDates);
    // 99 entries taken: only the first game date finds room.
    for (int j = 2; j <= 100; ++j) p.UnavailableDates[j] = static_cast<Integer>(1000 + j);
    p.InactiveFlag = 0;
    const std::size_t shown = host.messages.size();
    ui::Dispatch([&] { w.InactivatePlayerList.UserSelect(0); });
    EXPECT_EQ(p.InactiveFlag, 1);
    EXPECT_EQ(p.UnavailableDates[1], games[0]);
    EXPECT_EQ(host.messages.size(), shown);
    clicked = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_TRUE(clicked);
}

// A date click shows the date's stored line set without a second redraw and
// hands the focus to the grid at the next mouse move over the tabs, once; a
// line set chosen while the tab redraws is stored and redraws nothing.
TEST_F(StrategyWindowTest, DateClickLineSetAndTheFocusAfterIt) {
  bool clicked = false;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    GamePlan& plan = GamePlans(kTeam);
    const ui::Date day = w.MonthView.Value();
    plan.DailyLineSet(w.SelectedSeasonMonth, w.SelectedDay) = 4;
    host.focus = nullptr;
    ui::Dispatch([&] { w.MonthView.UserClickDate(day); });
    EXPECT_EQ(w.DailyLinePreferenceList.ListIndex(), 4);
    EXPECT_EQ(plan.DailyLineSet(w.SelectedSeasonMonth, w.SelectedDay), 4);
    EXPECT_EQ(host.focus, nullptr);
    ui::Dispatch([&] { w.SSTab1.UserMouseMove(0, 0, 100, 100); });
    EXPECT_EQ(host.focus, &w.Grid);
    host.focus = nullptr;
    ui::Dispatch([&] { w.SSTab1.UserMouseMove(0, 0, 120, 100); });
    EXPECT_EQ(host.focus, nullptr);

    ASSERT_GT(w.Grid.Rows(), 1);
    const std::string cell = w.Grid.TextMatrix(1, 2);
    w.Grid.SetTextMatrix(1, 2, "marker");
    w.SuppressLineSetClick = 1;
    ui::Dispatch([&] { w.DailyLinePreferenceList.UserSelect(2); });
    w.SuppressLineSetClick = 0;
    EXPECT_EQ(plan.DailyLineSet(w.SelectedSeasonMonth, w.SelectedDay), 2);
    EXPECT_EQ(w.Grid.TextMatrix(1, 2), "marker");
    ui::Dispatch([&] { w.DailyLinePreferenceList.UserSelect(0); });
    EXPECT_EQ(plan.DailyLineSet(w.SelectedSeasonMonth, w.SelectedDay), 0);
    EXPECT_EQ(w.Grid.TextMatrix(1, 2), cell);  // redrawn
    // The check box stores its value.
    ui::Dispatch([&] { w.UseDailyLinesIfAvailableCheck.UserClick(); });
    EXPECT_EQ(plan.UseDailyLineups, w.UseDailyLinesIfAvailableCheck.Value());
    clicked = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_TRUE(clicked);
}

// A shadow opponent's skaters as the team loader loads him: a short name of
// two characters lists as the last name, and before the team's first game a
// player of the team missing from its roster is listed too.
TEST_F(StrategyWindowTest, ShadowOpponentsAreListedAsTheTeamLoaderLoadsThem) {
  int opponent = 0;
  for (int t = 2; t <= MaxTeams && opponent == 0; ++t)
    if (Teams().LeagueTeams[t].InUse == 1) opponent = t;
  ASSERT_NE(opponent, 0);
  RecordFile teamsFile(LeagueFile(TeamsFileName), TeamRecordLength);
  TeamRecord t = teamsFile.Get<TeamRecord>(opponent);
  t.Wins = t.Losses = t.Ties = t.OvertimeLosses = 0;
  std::vector<int> skaters;  // roster entries of two skaters
  for (int i = 1; i <= 50 && skaters.size() < 2; ++i) {
    if (t.RosterPlayers[i] < 1) continue;
    const PlayerRecord p = ReadPlayerRecord(t.RosterPlayers[i]);
    if (p.TeamCode == opponent && p.PositionFlags[5] != 1) skaters.push_back(i);
  }
  ASSERT_EQ(skaters.size(), 2u);
  auto ready = [](PlayerRecord& p, const char* shortName, const char* lastName) {
    p.ShortName = shortName;
    p.LastName = lastName;
    p.InjuryReturnMonth = 0;
    p.InactiveFlag = PlayerActive;
    p.StartMonth = 1, p.StartDay = 1, p.EndMonth = 12, p.EndDay = 31;
    WritePlayerRecord(p);
  };
  PlayerRecord twoLetters = ReadPlayerRecord(t.RosterPlayers[skaters[0]]);
  ready(twoLetters, "Bo", "Vastrinok");
  PlayerRecord unlisted = ReadPlayerRecord(t.RosterPlayers[skaters[1]]);
  ready(unlisted, "Unlisted", "Unlisted");
  t.RosterPlayers[skaters[1]] = 0;
  teamsFile.Put(opponent, t);
  LoadTeams();
  std::vector<std::string> names;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    const auto at = std::find(w.OpponentTeamTable.begin(), w.OpponentTeamTable.end(), opponent);
    ASSERT_NE(at, w.OpponentTeamTable.end());
    ui::Dispatch([&] { w.ShadowOpponentList[1].UserSelect(static_cast<int>(at - w.OpponentTeamTable.begin())); });
    for (int i = 0; i < w.ShadowOffenseList1[1].ListCount(); ++i) names.push_back(RTrim(w.ShadowOffenseList1[1].List(i)));
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_EQ(std::count(names.begin(), names.end(), "Vastrinok"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Bo"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Unlisted"), 1);
}

TEST_F(StrategyWindowTest, AShadowOpponentAndCancelLeaveTheOpponentAlone) {
  // The opponent is loaded in slot 2 with a change not saved yet.
  int opponent = 0;
  for (int t = 2; t <= MaxTeams && opponent == 0; ++t)
    if (Teams().LeagueTeams[t].InUse == 1) opponent = t;
  ASSERT_NE(opponent, 0);
  Program().GameTeam[2] = opponent;
  LoadTeam(opponent, 2);
  GamePlans(opponent).Forecheck = 7;
  const std::vector<Byte> opponentPlan = Pack(GamePlans(opponent)), opponentTeam = Pack(Teams().LeagueTeams[opponent]);
  std::vector<std::vector<Byte>> slot2;
  for (int s = 1; s <= 50; ++s) slot2.push_back(Pack(SlotPlayer(2, s)));
  const std::vector<Byte> plans0 = File(GamePlanFileName);

  FromRoster([&](QVTEAMSTRATEGY& w) {
    // The team itself is not offered.
    EXPECT_EQ(std::count(w.OpponentTeamTable.begin(), w.OpponentTeamTable.end(), kTeam), 0);
    const auto at = std::find(w.OpponentTeamTable.begin(), w.OpponentTeamTable.end(), opponent);
    ASSERT_NE(at, w.OpponentTeamTable.end());
    ui::Dispatch([&] { w.ShadowOpponentList[2].UserSelect(static_cast<int>(at - w.OpponentTeamTable.begin())); });
    EXPECT_GT(w.ShadowOffenseList1[2].ListCount(), 1);  // his skaters are listed
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_EQ(Pack(GamePlans(opponent)), opponentPlan);
  EXPECT_EQ(Pack(Teams().LeagueTeams[opponent]), opponentTeam);
  EXPECT_EQ(Program().GameTeam[2], opponent);
  for (int s = 1; s <= 50; ++s) EXPECT_EQ(Pack(SlotPlayer(2, s)), slot2[static_cast<std::size_t>(s - 1)]) << s;
  // On disk only team 1's records moved (the roster saved them on OK).
  const std::vector<Byte> plans1 = File(GamePlanFileName);
  const std::size_t from = (opponent - 1) * GamePlanRecordLength;
  ASSERT_GE(plans1.size(), from + GamePlanRecordLength);
  EXPECT_TRUE(std::equal(plans0.begin() + static_cast<long>(from),
                         plans0.begin() + static_cast<long>(from + GamePlanRecordLength),
                         plans1.begin() + static_cast<long>(from)));
  // The shadow itself is kept (choices store at once; Cancel undoes only the controls).
  EXPECT_EQ(GamePlans(kTeam).ShadowOpponent[2], opponent);
}

// A skater choice stores the slot behind its list position; an opponent
// choice keeps the row's stored skaters, "None" included; one own skater
// may shadow in several rows and for both skaters of a row.
TEST_F(StrategyWindowTest, ShadowChoicesStoreTheirSlotsAndAnOpponentChangeKeepsTheSkaters) {
  bool clicked = false;
  FromRoster([&](QVTEAMSTRATEGY& w) {
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(ShadowTab); });
    GamePlan& plan = GamePlans(kTeam);
    ASSERT_GT(w.ShadowOpponentList[3].ListCount(), 2);
    ui::Dispatch([&] { w.ShadowOpponentList[3].UserSelect(1); });
    EXPECT_EQ(plan.ShadowOpponent[3], w.OpponentTeamTable[1]);
    ASSERT_GT(w.ShadowOffenseList2[3].ListCount(), 2);
    ASSERT_GT(w.ShadowDefenseList1[3].ListCount(), 1);
    ui::Dispatch([&] { w.ShadowOffenseList1[3].UserSelect(2); });
    ui::Dispatch([&] { w.ShadowOffenseList2[3].UserSelect(1); });
    ui::Dispatch([&] { w.ShadowDefenseList1[3].UserSelect(1); });
    ui::Dispatch([&] { w.ShadowDefenseList2[3].UserSelect(1); });  // the same skater for both
    EXPECT_EQ(plan.ShadowTarget(3, 1), w.ShadowOpponentSlots[3][2]);
    EXPECT_EQ(plan.ShadowTarget(3, 2), w.ShadowOpponentSlots[3][1]);
    EXPECT_EQ(plan.ShadowPlayer(3, 1), w.ShadowOwnSlots[1]);
    EXPECT_EQ(plan.ShadowPlayer(3, 2), w.ShadowOwnSlots[1]);
    EXPECT_NE(plan.ShadowPlayer(3, 1), 0);
    // Row 1 takes the same own skater.
    ui::Dispatch([&] { w.ShadowOpponentList[1].UserSelect(1); });
    ui::Dispatch([&] { w.ShadowDefenseList1[1].UserSelect(1); });
    EXPECT_EQ(plan.ShadowPlayer(1, 1), plan.ShadowPlayer(3, 1));
    // "None" in a skater list stores 0.
    ui::Dispatch([&] { w.ShadowOffenseList2[3].UserSelect(0); });
    EXPECT_EQ(plan.ShadowTarget(3, 2), 0);
    // Another opponent, then "None": the row's skaters stay in the plan.
    const int target = plan.ShadowTarget(3, 1), shadow = plan.ShadowPlayer(3, 1);
    ui::Dispatch([&] { w.ShadowOpponentList[3].UserSelect(2); });
    EXPECT_EQ(plan.ShadowOpponent[3], w.OpponentTeamTable[2]);
    EXPECT_EQ(plan.ShadowTarget(3, 1), target);
    EXPECT_EQ(plan.ShadowPlayer(3, 1), shadow);
    ui::Dispatch([&] { w.ShadowOpponentList[3].UserSelect(0); });
    EXPECT_EQ(plan.ShadowOpponent[3], 0);
    EXPECT_EQ(plan.ShadowTarget(3, 1), target);
    EXPECT_EQ(plan.ShadowPlayer(3, 1), shadow);
    EXPECT_EQ(plan.ShadowPlayer(3, 2), shadow);
    clicked = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  });
  EXPECT_TRUE(clicked);
}

// A player of line 1 not dressed for the game is listed with a star, in
// capitals; the window has no note to explain it.
TEST_F(StrategyWindowTest, AnUnavailableLinePlayerIsStarredWithoutANote) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  int member = 0;
  for (int r = 1; r <= 50 && member == 0; ++r)
    if (Slots().LineMembers(r, kSide, 1) == 1 && SlotPlayer(kSide, r).TeamCode == kTeam) member = r;
  ASSERT_NE(member, 0);
  Slots().Scratched(kSide, member) = 1;
  std::string name(Trim(SlotPlayer(kSide, member).ShortName.view()));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  bool shown = false;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    EXPECT_NE(w.LineUsageLabel[1].Caption().find("*" + name), std::string::npos) << w.LineUsageLabel[1].Caption();
    for (const ui::Control* c : w.Controls()) EXPECT_NE(c->Name(), "NotAvailableForThisGameLabel");
    shown = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(shown);
}

TEST_F(StrategyWindowTest, DefaultAllThenSaveKeepsTheDefaults) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan defaults = GamePlans(kTeam);
  DefaultCoach(defaults);
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    const int other = defaults.Forecheck == 7 ? 1 : 7;
    ui::Dispatch([&] { w.ForecheckScroll.UserChange(other); });
    ui::Dispatch([&] { w.ZoneEntryScroll.UserChange(defaults.ZoneEntry == 5 ? 1 : 5); });
    EXPECT_EQ(w.ForecheckLabel.Caption(), ForecheckLabelText(other));
    host.answers.push_back(ui::vbNo);  // "Default All Team Strategies?" No: nothing changes
    ui::Dispatch([&] { w.DefaultAllTeamStrategiesCommand.UserClick(); });
    EXPECT_EQ(w.ForecheckScroll.Value(), other);
    host.answers.push_back(ui::vbYes);
    ui::Dispatch([&] { w.DefaultAllTeamStrategiesCommand.UserClick(); });
    EXPECT_EQ(w.ForecheckScroll.Value(), defaults.Forecheck);  // the controls show the defaults
    Save(w);
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(GamePlans(kTeam).Forecheck, defaults.Forecheck);
  EXPECT_EQ(GamePlans(kTeam).ZoneEntry, defaults.ZoneEntry);
  EXPECT_EQ(GamePlans(kTeam).DzDepth, defaults.DzDepth);
}

TEST_F(StrategyWindowTest, SaveReachesTheLiveGameAndTheHostWithTheEditedPlan) {
  // An internet client whose side is 2, coaching league team 1; league
  // team 2 is another team whose plan must not be sent.
  int other = 0;
  for (int t = 2; t <= MaxTeams && other == 0; ++t)
    if (Teams().LeagueTeams[t].InUse == 1) other = t;
  Program().GameTeam[1] = other;
  Program().GameTeam[2] = kTeam;
  LoadTeam(other, 1);
  LoadTeam(kTeam, 2);
  ProgramState& p = Program();
  p.GameInProgress = "Y";
  p.InternetClient = "Y";
  p.RemoteSlot = 2;
  int liveSide = 0, liveForecheck = 0;
  std::vector<GamePlan> sent;
  StrategyLinks().CopyLiveSettings = [&](int side, const GamePlan& plan) {
    liveSide = side;
    liveForecheck = plan.Forecheck;
  };
  StrategyLinks().SendClientCoachData = [&](const GamePlan& plan) { sent.push_back(plan); };
  const int chosen = GamePlans(kTeam).Forecheck == 6 ? 2 : 6;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    EXPECT_TRUE(w.NoShadowLabel.Visible());
    EXPECT_FALSE(w.Grid.Enabled());
    EXPECT_FALSE(w.ShadowOpponentList[1].Enabled());
    ui::Dispatch([&] { w.ForecheckScroll.UserChange(chosen); });
    Save(w);
  };
  OpenTeamStrategy(kTeam, 2, StrategyOpener::GameScreen);
  StrategyLinks() = StrategyHooks{};
  EXPECT_EQ(liveSide, 2);
  EXPECT_EQ(liveForecheck, chosen);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Forecheck, chosen);
  EXPECT_EQ(Pack(sent[0]), Pack(GamePlans(kTeam)));
}

TEST_F(StrategyWindowTest, TabsUsageBarsAndLineSets) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan& plan = GamePlans(kTeam);
  for (int n = 1; n <= 4; ++n) plan.LineUsage[n] = static_cast<Byte>(7 - n);  // 6, 5, 4, 3
  // A remembered tab outside 0..4 opens "Line Strategy" and is stored as 1.
  Settings().ProgramSetup.PairUsageOption = 7;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    EXPECT_EQ(w.SSTab1.Tab(), LineStrategyTab);
    EXPECT_EQ(w.LineUsagePct[1].Caption(), "33%");
    // Line 2 above line 1 breaks the order: the bar springs back to 5.
    ui::Dispatch([&] { w.LineUsageScroll[2].UserChange(7); });
    EXPECT_EQ(plan.LineUsage[2], 5);
    EXPECT_EQ(w.LineUsageScroll[2].Value(), 5);
    // Lowering lines 4, 3 and 2 to 0: the 50 % rule brings line 1 to 5, then
    // to 0, and every line shows 0 % and 0 Min.
    for (int n = 4; n >= 3; --n) ui::Dispatch([&] { w.LineUsageScroll[n].UserChange(0); });
    EXPECT_EQ(plan.LineUsage[1], 5);
    ui::Dispatch([&] { w.LineUsageScroll[2].UserChange(0); });
    EXPECT_EQ(plan.LineUsage[1], 0);
    EXPECT_EQ(host.messages.back().prompt, "50% Is The Maximum Line Usage!");
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(w.LineUsageScroll[n].Value(), 0) << n;
      EXPECT_EQ(w.LineUsagePct[n].Caption(), "0%") << n;
      EXPECT_EQ(w.LineUsageMin[n].Caption(), "0 Min") << n;
    }
    // Penalty kill 15, 6 and unit 2 to 7: stored, 68 % and 32 %.
    plan.PenaltyKillUsage[1] = 15;
    plan.PenaltyKillUsage[2] = 6;
    w.UpdateLineScrollNumbers();
    ui::Dispatch([&] { w.SpecialUsageScroll[4].UserChange(7); });
    EXPECT_EQ(plan.PenaltyKillUsage[2], 7);
    EXPECT_EQ(w.SpecialUsagePct[3].Caption(), "68%");
    EXPECT_EQ(w.SpecialUsagePct[4].Caption(), "32%");
    // Power play 15, 6 and unit 1 to 20: above 26 x 0.75, so 18 and the message.
    plan.PowerPlayUsage[1] = 15;
    plan.PowerPlayUsage[2] = 6;
    w.UpdateLineScrollNumbers();
    ui::Dispatch([&] { w.SpecialUsageScroll[1].UserChange(20); });
    EXPECT_EQ(plan.PowerPlayUsage[1], 18);
    EXPECT_EQ(w.SpecialUsageScroll[1].Value(), 18);
    EXPECT_EQ(host.messages.back().prompt, "75% Is The Maximum Line Usage!");
    EXPECT_EQ(host.messages.back().title, "Invalid Setting!");
    const char* const special[] = {"Power Play Line 1", "Power Play Line 2", "Penalty Kill Line 1",
                                   "Penalty Kill Line 2"};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(w.SpecialUsageLabel[n].Caption(), special[n - 1]) << n;
    // The box and its controls stand where the roster's box has them.
    EXPECT_EQ(w.LineupStrategyBox.Left(), 180);
    EXPECT_EQ(w.LineupStrategyBox.Top(), 630);
    EXPECT_EQ(w.LineUsageTeamLabel.Width(), 12390);
    for (int n = 1; n <= 4; ++n) {
      const double top = 540 + 675 * (n - 1);
      EXPECT_EQ(w.LineUsageLabel[n].Left(), 180) << n;
      EXPECT_EQ(w.LineUsageLabel[n].Top(), top) << n;
      EXPECT_EQ(w.LineUsageLabel[n].FontName(), "Arial") << n;
      EXPECT_EQ(w.LineUsageLabel[n].FontSize(), 9) << n;
      EXPECT_TRUE(w.LineUsageLabel[n].FontBold()) << n;
      EXPECT_EQ(w.LineUsageScroll[n].Width(), 1905) << n;
      EXPECT_EQ(w.LineUsageScroll[n].Height(), 285) << n;
      if (n > 1) {
        EXPECT_EQ(w.LineUsageScroll[n].Top(), top + 225) << n;
      }
      EXPECT_EQ(w.LineUsagePct[n].Left(), 2160) << n;
      EXPECT_EQ(w.LineUsageMin[n].Left(), 2745) << n;
      EXPECT_EQ(w.SpecialUsageLabel[n].Left(), 9810) << n;
      EXPECT_EQ(w.SpecialUsagePct[n].Left(), 11790) << n;
    }
    EXPECT_DOUBLE_EQ(w.LineUsageScroll[1].Top(), w.LineUsageLabel[1].Top() + 1.2 * w.LineUsageLabel[1].Height());
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(w.PairUsageLabel[n].Left(), 4905) << n;
      EXPECT_EQ(w.PairUsageScroll[n].Left(), 4905) << n;
      EXPECT_EQ(w.PairUsagePct[n].Left(), 6885) << n;
      EXPECT_EQ(w.PairUsageMin[n].Left(), 7470) << n;
    }
    // A line set chosen for the date is stored at once.
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    ui::Dispatch([&] { w.DailyLinePreferenceList.UserSelect(3); });
    EXPECT_EQ(plan.DailyLineSet(w.SelectedSeasonMonth, w.SelectedDay), 3);
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(Settings().ProgramSetup.PairUsageOption, DailyDressedTab);  // the tab last shown
  // Once loaded, the window keeps the tab it showed last: the roster's Daily
  // Dressed menu stores its tab for the next first showing only.
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(StrategiesTab); });
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  int shown = -1;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    shown = w.SSTab1.Tab();
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster, DailyDressedTab);
  EXPECT_EQ(shown, StrategiesTab);
  EXPECT_EQ(Settings().ProgramSetup.PairUsageOption, DailyDressedTab);
  // A window loaded afresh opens on it, and the tab's selection is stored at once.
  ResetTeamStrategyWindow();
  Settings().ProgramSetup.PairUsageOption = StrategiesTab;
  SaveSetupRecord();
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster, DailyDressedTab);
  EXPECT_EQ(shown, DailyDressedTab);
  Settings().ProgramSetup.PairUsageOption = StrategiesTab;
  LoadSetupRecord();
  EXPECT_EQ(Settings().ProgramSetup.PairUsageOption, DailyDressedTab);
}

TEST_F(StrategyWindowTest, LineStrategyGridsShowUnitsRatingsAndValueTexts) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  TeamSlotState& s = Slots();
  // Line 1 of three forwards rated 70, 80 and 90; penalty kill 1 of two wings
  // and no centre; power play 2 empty.
  for (int i = 1; i <= 50; ++i)
    for (int n : {1, 8, 11}) s.LineMembers(i, kSide, n) = 0;
  const int offence[] = {70, 80, 90};
  for (int spot = 1; spot <= 3; ++spot) {
    SlotPlayer(kSide, spot).OffenseRating = static_cast<Byte>(offence[spot - 1]);
    SlotPlayer(kSide, spot).DefenseRating = 30;
    s.LineMembers(spot, kSide, 1) = static_cast<Byte>(spot);
  }
  s.LineMembers(1, kSide, 11) = 1;
  s.LineMembers(3, kSide, 11) = 3;
  GamePlan& plan = GamePlans(kTeam);
  plan.LineSystem[1] = 0;
  plan.LineForecheck[1] = 0;
  plan.LineDzAggressiveness[1] = -2;
  plan.LineSystem[7] = 3;
  plan.LineForecheck[11] = 2;
  plan.LineDzAggressiveness[11] = 1;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    const double width = w.LinesGrid.Width();
    struct Share {
      ui::Grid* grid;
      int col;
      double share;
    };
    const Share shares[] = {{&w.LinesGrid, 0, 0.04},   {&w.LinesGrid, 1, 0.17},   {&w.LinesGrid, 6, 0.15},
                            {&w.LinesGrid, 7, 0.10},   {&w.LinesGrid, 8, 0.12},   {&w.PPLinesGrid, 6, 0.165},
                            {&w.PKLinesGrid, 5, 0.05}, {&w.PKLinesGrid, 3, 0.17}, {&w.PPLinesGrid, 4, 0.04}};
    for (const Share& c : shares)
      EXPECT_EQ(c.grid->ColWidth(c.col), static_cast<int>(std::nearbyint(c.share * width))) << c.col;
    EXPECT_EQ(w.LinesGrid.TextMatrix(0, 4), " Off");
    EXPECT_EQ(w.LinesGrid.TextMatrix(0, 8), "    DZ Agg");
    EXPECT_EQ(w.PKLinesGrid.TextMatrix(0, 6), "Forecheck");
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 0), "  1");
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 2), std::string(SlotPlayer(kSide, 2).ShortName.view()));
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 4), "8.0");
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 5), "3.0");
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 6), "Balanced");
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 7), "0");
    EXPECT_EQ(w.LinesGrid.TextMatrix(1, 8), "-2");
    EXPECT_EQ(w.PPLinesGrid.TextMatrix(1, 6), "Defensive");
    EXPECT_EQ(w.PPLinesGrid.TextMatrix(2, 0), "  2");
    EXPECT_EQ(w.PPLinesGrid.TextMatrix(2, 1), "");
    EXPECT_EQ(w.PPLinesGrid.TextMatrix(2, 4), "0.0");
    EXPECT_EQ(w.PKLinesGrid.TextMatrix(1, 2), std::string(44, '-'));
    EXPECT_EQ(w.PKLinesGrid.TextMatrix(1, 4), "5.3");  // (70 + 90) / 30
    EXPECT_EQ(w.PKLinesGrid.TextMatrix(1, 6), "0-1");
    EXPECT_EQ(w.PKLinesGrid.TextMatrix(1, 7), "1");
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
}

// A click steps the field of its grid and column: on the even-strength grid
// columns 6, 7 and 8 are system, forecheck and DZ aggressiveness of line r;
// on the power-play grid column 6 is the system of unit r + 6; on the
// penalty-kill grid columns 6 and 7 are forecheck (1 to 3) and DZ
// aggressiveness of unit r + 10. Other columns change nothing.
TEST_F(StrategyWindowTest, AGridClickStepsTheFieldOfItsColumn) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  enum Grid { Even, Power, Kill };
  enum Field { System, Forecheck, Dz };
  const struct {
    Grid grid;
    int row, col;
    Field field;
    int slot, before, after;
  } cases[] = {
      {Even, 2, 6, System, 2, 3, 0},     {Even, 2, 7, Forecheck, 2, 7, 1}, {Even, 3, 7, Forecheck, 3, 3, 4},
      {Even, 2, 8, Dz, 2, 2, -2},        {Power, 1, 6, System, 7, 1, 2},   {Power, 2, 7, Forecheck, 8, 7, 7},
      {Kill, 1, 6, Forecheck, 11, 3, 1}, {Kill, 2, 6, Forecheck, 12, 2, 3}, {Kill, 1, 7, Dz, 11, -1, 0},
      {Kill, 1, 5, Forecheck, 11, 2, 2}, {Even, 1, 5, System, 1, 2, 2},
      // The heading row changes nothing; unit 1 just below it steps.
      {Even, 0, 6, System, 1, 2, 2},      {Even, 1, 6, System, 1, 2, 3},    {Kill, 0, 6, Forecheck, 11, 2, 2},
      {Power, 0, 6, System, 7, 1, 1},
  };
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(LineStrategyTab); });
    for (const auto& c : cases) {
      GamePlan& plan = GamePlans(kTeam);
      const int slot = c.slot;
      auto value = [&]() -> int {
        return c.field == System ? plan.LineSystem[slot] : c.field == Forecheck ? plan.LineForecheck[slot]
                                                                                : plan.LineDzAggressiveness[slot];
      };
      if (c.field == System) plan.LineSystem[slot] = static_cast<Byte>(c.before);
      if (c.field == Forecheck) plan.LineForecheck[slot] = static_cast<Byte>(c.before);
      if (c.field == Dz) plan.LineDzAggressiveness[slot] = static_cast<Integer>(c.before);
      ui::Grid& g = c.grid == Even ? w.LinesGrid : c.grid == Power ? w.PPLinesGrid : w.PKLinesGrid;
      ui::Dispatch([&] { g.UserClickCell(c.row, c.col); });
      EXPECT_EQ(value(), c.after) << c.grid << " row " << c.row << " col " << c.col;
    }
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
}

// The opponents are listed by name: each position in turn takes every later
// team whose name sorts before its own, so of two teams of one name the
// later-numbered may come first.
TEST_F(StrategyWindowTest, ShadowOpponentsByNameInTheListsExchangeOrder) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  std::vector<int> inUse;
  for (int t = 1; t <= MaxTeams; ++t)
    if (t != kTeam && Teams().LeagueTeams[t].InUse == 1) inUse.push_back(t);
  ASSERT_GE(inUse.size(), 4u);
  Teams().LeagueTeams[inUse[0]].City = "Bay";
  Teams().LeagueTeams[inUse[1]].City = "Bay";
  Teams().LeagueTeams[inUse[2]].City = "Ash";
  for (std::size_t i = 3; i < inUse.size(); ++i)
    Teams().LeagueTeams[inUse[i]].City = "Cove " + std::to_string(100 + i);
  std::vector<int> table;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    table = w.OpponentTeamTable;
    EXPECT_EQ(w.ShadowOpponentList[1].List(1), std::string(Teams().LeagueTeams[inUse[2]].City.view()));
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  ASSERT_EQ(table.size(), inUse.size() + 1);
  EXPECT_EQ(table[0], 0);  // "None"
  EXPECT_EQ(table[1], inUse[2]);
  EXPECT_EQ(table[2], inUse[1]);
  EXPECT_EQ(table[3], inUse[0]);
  for (std::size_t i = 3; i < inUse.size(); ++i) EXPECT_EQ(table[i + 1], inUse[i]) << i;
}

// The opponent's skaters are those the team loader dresses on the date it
// loads him for: a player inside one of his inactive periods (here the whole
// season), or one set inactive, is not offered; the team slots and the
// league date are left as they were.
TEST_F(StrategyWindowTest, ShadowListsOfferTheOpponentsSkatersDressedToday) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  Rules().UseTransactionDates = 0;
  Program().TodayMonth = 7;  // March
  Program().TodayDay = 10;
  int opponent = 0;
  for (int t = 1; t <= MaxTeams && opponent == 0; ++t)
    if (t != kTeam && Teams().LeagueTeams[t].InUse == 1) opponent = t;
  ASSERT_NE(opponent, 0);
  std::vector<PlayerRecord> skaters;
  for (int i = 1; i <= 50 && skaters.size() < 3; ++i) {
    const int number = Teams().LeagueTeams[opponent].RosterPlayers[i];
    if (number < 1) continue;
    PlayerRecord p = ReadPlayerRecord(number);
    if (p.TeamCode != opponent || IsGoalie(p) || p.InjuryReturnMonth != 0 || p.InactiveFlag != 0) continue;
    bool sameName = false;
    for (const PlayerRecord& q : skaters) sameName = sameName || q.ShortName.view() == p.ShortName.view();
    if (!sameName) skaters.push_back(p);
  }
  ASSERT_EQ(skaters.size(), 3u);
  skaters[0].InactiveStartMonth[1] = 1;
  skaters[0].InactiveStartDay[1] = 1;
  skaters[0].InactiveStopMonth[1] = 12;
  skaters[0].InactiveStopDay[1] = 31;
  skaters[1].InactiveFlag = PlayerInactive;
  WritePlayerRecord(skaters[0]);
  WritePlayerRecord(skaters[1]);
  GamePlans(kTeam).ShadowOpponent[1] = static_cast<Integer>(opponent);
  std::vector<std::vector<Byte>> slots;
  for (int side = 0; side <= 2; ++side)
    for (int s = 1; s <= 50; ++s) slots.push_back(Pack(SlotPlayer(side, s)));
  std::vector<std::string> offered;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    for (int k = 0; k < w.ShadowOffenseList1[1].ListCount(); ++k) offered.push_back(w.ShadowOffenseList1[1].List(k));
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  auto listed = [&](const PlayerRecord& p) {
    return std::count(offered.begin(), offered.end(), std::string(p.ShortName.view())) > 0;
  };
  ASSERT_GT(offered.size(), 1u);
  EXPECT_FALSE(listed(skaters[0]));
  EXPECT_FALSE(listed(skaters[1]));
  EXPECT_TRUE(listed(skaters[2]));
  std::size_t at = 0;
  for (int side = 0; side <= 2; ++side)
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(Pack(SlotPlayer(side, s)), slots[at++]) << side << " " << s;
  EXPECT_EQ(Program().TodayMonth, 7);
  EXPECT_EQ(Program().TodayDay, 10);
}

// Loading the plan into the window repairs what a plan may lack: a zero zone
// entry becomes 3, a zero forecheck brings the built-in plan, a zero
// penalty-kill aggressiveness becomes 1; the rest is shown as stored.
TEST_F(StrategyWindowTest, LoadingThePlanRepairsItsZeroFields) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan& plan = GamePlans(kTeam);
  struct Seen {
    int zoneEntry, forecheck, dzDepth, pkAggressiveness;
    bool balanced;
    int startingLine, offZoneLine;
  } seen{};
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    seen = {w.ZoneEntryScroll.Value(), w.ForecheckScroll.Value(), w.dzDepthScroll.Value(),
            w.PKdzAggressivenessScroll.Value(), w.BalancedOption.Value(), w.StartingFWDLineList.ListIndex(),
            w.OffZoneFWDLineList.ListIndex()};
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  plan.ZoneEntry = 0;
  plan.Forecheck = 6;
  plan.PkForecheck = 2;
  plan.DzDepth = 5;
  plan.PkDzAggressiveness = 0;
  plan.OffenseSystem = 255;
  plan.StartingForwardLine = 4;
  plan.OffZoneFaceoffForwardLine = 0;
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(plan.ZoneEntry, 3);
  EXPECT_EQ(seen.zoneEntry, 3);
  EXPECT_EQ(seen.forecheck, 6);  // kept: only the zone entry was missing
  EXPECT_EQ(seen.dzDepth, 5);
  EXPECT_EQ(plan.PkDzAggressiveness, 1);
  EXPECT_EQ(seen.pkAggressiveness, 1);
  EXPECT_TRUE(seen.balanced);  // any system but 1..3
  EXPECT_EQ(seen.startingLine, 3);  // "FWD 4"
  EXPECT_EQ(seen.offZoneLine, 0);  // "No Pref"

  plan.PkForecheck = 0;  // a zero forecheck: the built-in plan first
  plan.DzDepth = 5;
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(plan.Forecheck, 4);
  EXPECT_EQ(plan.PkForecheck, 1);
  EXPECT_EQ(plan.DzDepth, 3);
  EXPECT_EQ(seen.forecheck, 4);
  EXPECT_EQ(seen.dzDepth, 3);
}

// "Clear All Shadows" asks first; Yes empties all five rows and gives the
// opponent lists their black on white again.
TEST_F(StrategyWindowTest, ClearAllShadowsAsksThenEmptiesEveryRow) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan& plan = GamePlans(kTeam);
  for (int k = 1; k <= 5; ++k)
    for (int m = 1; m <= 2; ++m) {
      plan.ShadowTarget(k, m) = static_cast<Byte>(k + m);
      plan.ShadowPlayer(k, m) = static_cast<Byte>(k);
    }
  for (int t = 1; t <= MaxTeams && plan.ShadowOpponent[1] == 0; ++t)
    if (t != kTeam && Teams().LeagueTeams[t].InUse == 1) plan.ShadowOpponent[1] = static_cast<Integer>(t);
  ASSERT_NE(plan.ShadowOpponent[1], 0);
  plan.ShadowOpponent[3] = 0;  // a row without an opponent is cleared too
  const std::vector<Byte> before = Pack(plan);
  const std::string question = "Clear all shadows for " + Trim(Teams().LeagueTeams[kTeam].City.view()) + "?";
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    host.answers = {ui::vbNo};
    ui::Dispatch([&] { w.ClearShadowsCommand.UserClick(); });
    EXPECT_EQ(Pack(plan), before);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, question);
    EXPECT_EQ(host.messages.back().title, question);
    w.ShadowOpponentList[2].SetBackColor(ui::RGB(1, 2, 3));
    host.answers = {ui::vbYes};
    ui::Dispatch([&] { w.ClearShadowsCommand.UserClick(); });
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(plan.ShadowOpponent[k], 0) << k;
      for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(plan.ShadowTarget(k, m), 0) << k;
        EXPECT_EQ(plan.ShadowPlayer(k, m), 0) << k;
      }
      EXPECT_EQ(w.ShadowOpponentList[k].BackColor(), ui::RGB(255, 255, 255)) << k;
      EXPECT_EQ(w.ShadowOpponentList[k].ForeColor(), ui::RGB(0, 0, 0)) << k;
      EXPECT_EQ(w.ShadowOpponentList[k].ListIndex(), 0) << k;  // "None"
    }
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
}

// Save copies the general controls as the plan stores them: lists as their
// index, the starting units one past it, the option groups as 0 or 1; the
// daily lineups question names the team, and No leaves the plan's choice.
TEST_F(StrategyWindowTest, SaveStoresEachControlAsThePlanHoldsIt) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan& plan = GamePlans(kTeam);
  plan.UseDailyLineups = 0;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] {
      w.YankGoalieList[2].UserSelect(3);
      w.FaceoffOption[1].UserClick();
      w.DefenseRosterCountList.UserSelect(2);
      w.CycleLowOption.UserClick();
      w.DefVsScoringOption.UserClick();
      w.FillFromDepthOption.UserClick();
      w.StartingFWDLineList.UserSelect(2);
      w.StartingDEFPairList.UserSelect(0);
      w.OffZoneFWDLineList.UserSelect(2);
      w.DefZoneDEFLineList.UserSelect(1);
    });
    w.UseDailyLinesIfAvailableCheck.SetValue(0);
    w.DailyGridChanged = 1;
    host.answers.push_back(ui::vbNo);
    Save(w);
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "'Use Daily Lineups' is not selected for " +
                                             Trim(Teams().LeagueTeams[kTeam].City.str()) +
                                             "! Would you like to use daily lineups?");
  EXPECT_EQ(plan.UseDailyLineups, 0);
  EXPECT_EQ(plan.GoalieHook[2], 3);
  EXPECT_EQ(plan.FaceoffTaker, 1);
  EXPECT_EQ(plan.ActiveDefensemen, 2);
  EXPECT_EQ(plan.OffenseSystem, 2);
  EXPECT_EQ(plan.DefVsScoring, 1);
  EXPECT_EQ(plan.BalancedMatching, 0);
  EXPECT_EQ(plan.RotateLines, 0);
  EXPECT_EQ(plan.FillFromDepth, 1);
  EXPECT_EQ(plan.StartingForwardLine, 3);
  EXPECT_EQ(plan.StartingDefensePair, 1);
  EXPECT_EQ(plan.OffZoneFaceoffForwardLine, 2);
  EXPECT_EQ(plan.DefZoneFaceoffDefensePair, 1);
}

TEST_F(StrategyWindowTest, LineDefaultsInAGameReadTheGameLineup) {
  Program().CurrentTeam = kTeam;
  Program().SideSlot = kSide;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  for (int s = 1; s <= 3; ++s) {
    PlayerRecord& p = SlotPlayer(kSide, s);
    p.OffenseRating = 70, p.DefenseRating = 70, p.ScoringInsideRating = 3, p.ScoringOutsideRating = 1;
  }
  for (int s = 1; s <= 50; ++s) Slots().LineMembers(s, kSide, 1) = 0;
  StrategyLinks().LineChoice = [](int spot, int side, int line) { return side == kSide && line == 1 ? spot : 0; };
  GamePlan& plan = GamePlans(kTeam);
  auto at = [&](int slot) {
    return LineStrategy{plan.LineSystem[slot], plan.LineForecheck[slot], plan.LineDzAggressiveness[slot]};
  };
  // During a game the units are the game's lineup, not the line table.
  Program().GameInProgress = "Y";
  TeamStrategyWindow().DefaultLineStrategy();
  EXPECT_EQ(at(1), (LineStrategy{1, 5, 1}));
  EXPECT_EQ(at(2), (LineStrategy{0, 0, 0}));
  // Outside a game the line table, here empty for line 1.
  Program().GameInProgress = "N";
  TeamStrategyWindow().DefaultLineStrategy();
  EXPECT_EQ(at(1), (LineStrategy{0, 0, 0}));
  StrategyLinks().LineChoice = nullptr;
}

// During a game the shadow lists read "Not Available" and are closed with the
// daily tools, and the label says why; the window opened afterwards from the
// roster has them open again. The computer GM rule: 0 closes both boxes, 2
// opens both, 1 leaves them as the last showing left them.
TEST_F(StrategyWindowTest, AGameClosesTheShadowsAndTheRuleSetsTheGmBoxes) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  struct Seen {
    std::vector<std::string> texts;
    bool anyListEnabled = false, grid = false, month = false, tools = false, prefs = false, label = false;
    bool gm0 = false, gm1 = false;
  } seen;
  std::function<void(QVTEAMSTRATEGY&)> extra;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    seen = Seen{};
    for (int k = 1; k <= 5; ++k)
      for (auto* arr : {&w.ShadowOpponentList, &w.ShadowOffenseList1, &w.ShadowOffenseList2, &w.ShadowDefenseList1,
                        &w.ShadowDefenseList2}) {
        seen.texts.push_back((*arr)[k].Text());
        seen.anyListEnabled = seen.anyListEnabled || (*arr)[k].Enabled();
      }
    seen.grid = w.Grid.Enabled();
    seen.month = w.MonthView.Enabled();
    seen.tools = w.DailyToolsFrame.Enabled();
    seen.prefs = w.DailyPreferencesFrame.Enabled();
    seen.label = w.NoShadowLabel.Visible();
    seen.gm0 = w.ActivateAdditionalPlayersCheck[0].Enabled();
    seen.gm1 = w.ActivateAdditionalPlayersCheck[1].Enabled();
    if (extra) extra(w);
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  Program().GameInProgress = "Y";
  Rules().ComputerGmRosterChanges = 0;
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::GameScreen);
  ASSERT_EQ(seen.texts.size(), 25u);
  for (const std::string& t : seen.texts) EXPECT_EQ(t, "Not Available");
  EXPECT_FALSE(seen.anyListEnabled);
  EXPECT_FALSE(seen.grid || seen.month || seen.tools || seen.prefs);
  EXPECT_TRUE(seen.label);
  EXPECT_FALSE(seen.gm0 || seen.gm1);

  Program().GameInProgress = "N";
  Rules().ComputerGmRosterChanges = 1;
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(seen.anyListEnabled);
  EXPECT_EQ(std::count(seen.texts.begin(), seen.texts.end(), "Not Available"), 0);
  EXPECT_TRUE(seen.grid && seen.month && seen.tools && seen.prefs);
  EXPECT_FALSE(seen.label);
  EXPECT_FALSE(seen.gm0 || seen.gm1);  // 1: as the game's showing left them

  // 2 opens both; a click on the daily tab's box stores at once and leaves
  // the other tab's box as it was.
  Rules().ComputerGmRosterChanges = 2;
  GamePlans(kTeam).ActivateAdditionalPlayers = 0;
  int stored = -1, otherBox = -1;
  extra = [&](QVTEAMSTRATEGY& w) {
    w.ActivateAdditionalPlayersCheck[1].SetValue(0);
    w.ActivateAdditionalPlayersCheck[0].SetValue(0);
    ui::Dispatch([&] { w.ActivateAdditionalPlayersCheck[0].UserClick(); });
    stored = GamePlans(kTeam).ActivateAdditionalPlayers;
    otherBox = w.ActivateAdditionalPlayersCheck[1].Value();
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(seen.gm0 && seen.gm1);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(otherBox, 0);
  extra = nullptr;
  Rules().ComputerGmRosterChanges = 1;
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(seen.gm0 && seen.gm1);  // 1 again: kept open
}

// Every offensive system but 1..3 shows "Balanced Offense"; a line-matching or
// substitution byte shows its option selected when non-zero, cleared at 0; the
// starting line's list shows the stored line less one.
TEST_F(StrategyWindowTest, LoadingShowsSystemsOptionsAndStartingLines) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan& plan = GamePlans(kTeam);
  struct Row {
    int system;
    bool balanced, point;
    int matching, vsScoring, rotate, fill;
    int startLine, startPair;
    int lineIndex, pairIndex;
  };
  const Row rows[] = {{0, true, false, 1, 0, 0, 9, 1, 3, 0, 2},
                      {4, true, false, 0, 2, 255, 0, 4, 1, 3, 0},
                      {1, false, true, 0, 0, 1, 0, 2, 2, 1, 1}};
  for (const Row& r : rows) {
    plan.OffenseSystem = static_cast<Byte>(r.system);
    plan.BalancedMatching = static_cast<Byte>(r.matching);
    plan.DefVsScoring = static_cast<Byte>(r.vsScoring);
    plan.RotateLines = static_cast<Byte>(r.rotate);
    plan.FillFromDepth = static_cast<Byte>(r.fill);
    plan.StartingForwardLine = static_cast<Byte>(r.startLine);
    plan.StartingDefensePair = static_cast<Byte>(r.startPair);
    host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
      auto& w = static_cast<QVTEAMSTRATEGY&>(form);
      EXPECT_EQ(w.BalancedOption.Value(), r.balanced) << r.system;
      EXPECT_EQ(w.PointOption.Value(), r.point) << r.system;
      EXPECT_EQ(w.OffenseSystemLabel.Caption(), OffenseSystemDescription(r.point ? 1 : 0)) << r.system;
      EXPECT_EQ(w.BalancedMatchingOption.Value(), r.matching != 0) << r.system;
      EXPECT_EQ(w.DefVsScoringOption.Value(), r.vsScoring != 0) << r.system;
      EXPECT_EQ(w.RotateLinesOption.Value(), r.rotate != 0) << r.system;
      EXPECT_EQ(w.FillFromDepthOption.Value(), r.fill != 0) << r.system;
      EXPECT_EQ(w.StartingFWDLineList.ListIndex(), r.lineIndex) << r.system;
      EXPECT_EQ(w.StartingDEFPairList.ListIndex(), r.pairIndex) << r.system;
      ui::Dispatch([&] { w.Command3.UserClick(); });
    };
    OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  }
}

// No question when the daily grid was not changed; outside a game the live
// settings are not touched; Cancel leaves a moved bar's field as it was and
// keeps what "Default All Team Strategies" wrote.
TEST_F(StrategyWindowTest, SaveAsksOnlyAfterAGridChangeAndCancelKeepsThePlan) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  GamePlan& plan = GamePlans(kTeam);
  plan.UseDailyLineups = 0;
  int liveCopies = 0;
  StrategyLinks().CopyLiveSettings = [&](int, const GamePlan&) { ++liveCopies; };
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    w.UseDailyLinesIfAvailableCheck.SetValue(0);
    Save(w);
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(liveCopies, 0);

  const int before = plan.Forecheck;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.ForecheckScroll.UserChange(before == 7 ? 1 : 7); });
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(plan.Forecheck, before);

  GamePlan defaults = plan;
  DefaultCoach(defaults);
  plan.Forecheck = defaults.Forecheck == 7 ? 1 : 7;
  plan.LineUsage[1] = static_cast<Byte>(defaults.LineUsage[1] + 3);
  int shownUsage = -1;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    const int usageBefore = w.LineUsageScroll[1].Value();
    host.answers.push_back(ui::vbYes);
    ui::Dispatch([&] { w.DefaultAllTeamStrategiesCommand.UserClick(); });
    // The usage box is not redrawn by the command.
    shownUsage = w.LineUsageScroll[1].Value() - usageBefore;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  StrategyLinks() = StrategyHooks{};
  EXPECT_EQ(shownUsage, 0);
  EXPECT_EQ(plan.Forecheck, defaults.Forecheck);
  EXPECT_EQ(plan.LineUsage[1], defaults.LineUsage[1]);
}

// The remembered tab at its last value 4 opens unchanged; 5, one past it,
// opens "Line Strategy" and the setup file holds 1.
TEST_F(StrategyWindowTest, ARememberedTabPastTheLastOpensLineStrategy) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  int shown = -1;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    shown = w.SSTab1.Tab();
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  const int rows[][2] = {{4, ShadowTab}, {5, LineStrategyTab}, {0, StrategiesTab}};
  for (const auto& r : rows) {
    ResetTeamStrategyWindow();
    Settings().ProgramSetup.PairUsageOption = static_cast<Byte>(r[0]);
    SaveSetupRecord();
    OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
    EXPECT_EQ(shown, r[1]) << r[0];
    LoadSetupRecord();
    EXPECT_EQ(Settings().ProgramSetup.PairUsageOption, r[1]) << r[0];
  }
}

// The own lists: "None", then every skater of the team in the slot, injured
// ones too, by stored name ascending; goalies are left out, so a goalie's
// stored slot leaves its list without a selection. The opponent's lists are
// in name order too, and a stored slot selects whoever holds it now.
TEST_F(StrategyWindowTest, ShadowListsByNameWithTheStoredSlotsSelected) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  int injured = 0, goalie = 0, skater = 0;
  std::vector<std::string> names;
  for (int i = 1; i <= 50; ++i) {
    PlayerRecord& p = SlotPlayer(kSide, i);
    if (p.TeamCode != kTeam) continue;
    if (IsGoalie(p)) {
      if (goalie == 0) goalie = i;
      continue;
    }
    if (injured == 0) {
      injured = i;
      p.InjuryReturnMonth = 5;
    } else if (skater == 0) {
      skater = i;
    }
    names.push_back(std::string(p.ShortName.view()));
  }
  ASSERT_TRUE(injured != 0 && goalie != 0 && skater != 0);
  std::sort(names.begin(), names.end());
  int opponent = 0;
  for (int t = 1; t <= MaxTeams && opponent == 0; ++t)
    if (t != kTeam && Teams().LeagueTeams[t].InUse == 1) opponent = t;
  GamePlan& plan = GamePlans(kTeam);
  plan.ShadowOpponent[1] = static_cast<Integer>(opponent);
  plan.ShadowPlayer(1, 1) = static_cast<Byte>(skater);
  plan.ShadowPlayer(1, 2) = static_cast<Byte>(goalie);
  std::vector<std::string> own, theirs;
  int ownPick1 = -2, ownPick2 = -2, theirPick = -2, theirSlot = 0;
  std::string pickedName, skaterName = std::string(SlotPlayer(kSide, skater).ShortName.view());
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    for (int k = 0; k < w.ShadowDefenseList1[1].ListCount(); ++k) own.push_back(w.ShadowDefenseList1[1].List(k));
    for (int k = 0; k < w.ShadowOffenseList1[1].ListCount(); ++k) theirs.push_back(w.ShadowOffenseList1[1].List(k));
    ownPick1 = w.ShadowDefenseList1[1].ListIndex();
    ownPick2 = w.ShadowDefenseList2[1].ListIndex();
    if (ownPick1 >= 0) pickedName = w.ShadowDefenseList1[1].List(ownPick1);
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  ASSERT_EQ(own.size(), names.size() + 1);
  EXPECT_EQ(own[0], "None");
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(own[i + 1], names[i]) << i;
  EXPECT_EQ(pickedName, skaterName);
  EXPECT_EQ(ownPick2, -1);  // the goalie's slot is not listed
  ASSERT_GT(theirs.size(), 2u);
  EXPECT_EQ(theirs[0], "None");
  EXPECT_TRUE(std::is_sorted(theirs.begin() + 1, theirs.end()));

  // The opponent's second listed skater stored, then the list shown again.
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.ShadowOffenseList2[1].UserSelect(2); });
    theirSlot = plan.ShadowTarget(1, 2);
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_NE(theirSlot, 0);
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    theirPick = w.ShadowOffenseList2[1].ListIndex();
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(theirPick, 2);
}

// Two players in one spot: the higher roster slot's name, both ratings in
// the sums; a centre's name covers the dashes. In a game the names come from
// the game's unit choices, not from the line tables.
TEST_F(StrategyWindowTest, LineGridsSharedSpotsAndTheGamesUnits) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  TeamSlotState& s = Slots();
  for (int i = 1; i <= 50; ++i)
    for (int n : {1, 12}) s.LineMembers(i, kSide, n) = 0;
  for (int slot : {4, 5}) {
    SlotPlayer(kSide, slot).OffenseRating = 60;
    SlotPlayer(kSide, slot).DefenseRating = 45;
    s.LineMembers(slot, kSide, 12) = 2;
  }
  s.LineMembers(7, kSide, 1) = 1;
  ASSERT_NE(SlotPlayer(kSide, 4).ShortName.view(), SlotPlayer(kSide, 5).ShortName.view());
  ASSERT_NE(SlotPlayer(kSide, 7).ShortName.view(), SlotPlayer(kSide, 9).ShortName.view());
  std::string pkCentre, pkOff, pkDef, lineWing;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    pkCentre = w.PKLinesGrid.TextMatrix(2, 2);
    pkOff = w.PKLinesGrid.TextMatrix(2, 4);
    pkDef = w.PKLinesGrid.TextMatrix(2, 5);
    lineWing = w.LinesGrid.TextMatrix(1, 1);
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_EQ(pkCentre, std::string(SlotPlayer(kSide, 5).ShortName.view()));
  EXPECT_EQ(pkOff, "4.0");  // (60 + 60) / 30
  EXPECT_EQ(pkDef, "3.0");
  EXPECT_EQ(lineWing, std::string(SlotPlayer(kSide, 7).ShortName.view()));

  Program().GameInProgress = "Y";
  StrategyLinks().LineChoice = [](int spot, int side, int lineSlot) {
    return spot == 1 && side == kSide && lineSlot == 1 ? 9 : 0;
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::GameScreen);
  StrategyLinks() = StrategyHooks{};
  Program().GameInProgress = "N";
  EXPECT_EQ(lineWing, std::string(SlotPlayer(kSide, 9).ShortName.view()));
  EXPECT_EQ(pkCentre, std::string(44, '-'));  // the game's units hold no centre here
}

TEST_F(StrategyWindowTest, DailyRedrawRepairsDatesExceptDuringAGame) {
  // A window opening on October 1 is moved to September 1 by the
  // availability check each redraw runs, but not during a game, whose
  // flags the check would reset.
  struct Case {
    int side;
    const char* gameInProgress;
    int startMonth;
  };
  for (Case c : {Case{1, "Y", 2}, Case{1, "N", 1}, Case{2, "N", 1}}) {
    Program().GameInProgress = "N";
    LoadTeam(kTeam, c.side);
    PlayerRecord& p = SlotPlayer(c.side, 1);
    p.StartMonth = 2;
    p.StartDay = 1;
    Slots().AvailabilitySettled[c.side] = 0;
    Program().GameInProgress = c.gameInProgress;
    host.modalScripts["QVTEAMSTRATEGY"] = [](ui::Form& form) {
      auto& w = static_cast<QVTEAMSTRATEGY&>(form);
      ui::Dispatch([&] { w.Command3.UserClick(); });
    };
    OpenTeamStrategy(kTeam, c.side, StrategyOpener::Roster, DailyDressedTab);
    EXPECT_EQ(SlotPlayer(c.side, 1).StartMonth, c.startMonth) << c.side << c.gameInProgress;
    Program().GameInProgress = "N";
  }
}

TEST_F(StrategyWindowTest, DailyRedrawHeadingRowsCountsAndLists) {
  LoadTeam(kTeam, kSide);
  const ScheduleState& sched = ScheduleTables();
  // The team's first game, and the opponent of the last record on its date.
  int month = 0, day = 0, records = 0;
  for (int g = 1; g <= sched.ScheduleCount; ++g) {
    const GameRecord& r = sched.Schedule[g];
    if (r.Team[1] != kTeam && r.Team[2] != kTeam) continue;
    ++records;
    if (month == 0) month = r.Month, day = r.Day;
  }
  ASSERT_NE(month, 0);
  int opponent = 0;
  bool freeDay[32] = {};
  for (int d = 1; d <= 28; ++d) freeDay[d] = true;
  for (int g = 1; g <= sched.ScheduleCount; ++g) {
    const GameRecord& r = sched.Schedule[g];
    if (r.Team[1] != kTeam && r.Team[2] != kTeam) continue;
    if (r.Month == month && r.Day == day) opponent = r.Team[1] == kTeam ? r.Team[2] : r.Team[1];
    if (r.Month == month && r.Day <= 28) freeDay[r.Day] = false;
  }
  int noGameDay = 0;
  for (int d = 1; d <= 28 && noGameDay == 0; ++d)
    if (freeDay[d]) noGameDay = d;
  ASSERT_NE(noGameDay, 0);
  const int sm = SeasonMonthOf(month);
  int year = Teams().LeagueTeams[kTeam].SeasonYear;
  if (year < 1800) year = 2000;
  year = CalendarYearOf(year, month, day);
  const std::string monthName = SeasonMonthName(sm);
  const std::string shortDate = monthName.substr(0, 3) + " " + std::to_string(day);

  // Slot 1 is scratched on the date, slot 2 is outside his window.
  int scratchedSlot = 0, awaySlot = 0;
  for (int s = 1; s <= 50 && awaySlot == 0; ++s) {
    if (SlotPlayer(kSide, s).TeamCode != kTeam) continue;
    (scratchedSlot == 0 ? scratchedSlot : awaySlot) = s;
  }
  ScratchOn(SlotPlayer(kSide, scratchedSlot).UnavailableDates, DateKeyOf(sm, day));
  PlayerRecord& away = SlotPlayer(kSide, awaySlot);
  away.StartMonth = static_cast<Byte>(sm);
  away.StartDay = static_cast<Byte>(day + 1);
  Rules().UseTransactionDates = 1;
  Slots().SideCodeB[kSide] = 99;

  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    ui::Dispatch([&] { w.MonthView.UserClickDate(ui::Date{year, month, day}); });
    const TeamRecord& o = Teams().LeagueTeams[opponent];
    EXPECT_EQ(w.DailyOpponentLabel.Caption(), shortDate + " Opponent: " + Trim(o.City.view()));
    EXPECT_EQ(w.DailyOpponentLabel.BackColor(), o.HomeBackColor);
    EXPECT_EQ(w.DailyOpponentLabel.ForeColor(), o.HomeForeColor);
    const char* heads[] = {"Today", "Pos", "Player", "   GP", "Tot Active", "        Availability - Other"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(w.Grid.TextMatrix(0, c), heads[c]);

    int rows = 0;
    for (int r = 1; r < w.Grid.Rows(); ++r) {
      const int slot = w.GridRowSlots[static_cast<std::size_t>(r)];
      const PlayerRecord& p = SlotPlayer(kSide, slot);
      ++rows;
      const std::string item = Trim(p.LastName.view()) + "," + Trim(p.FirstName.view()) + " " + w.Grid.TextMatrix(r, 1);
      EXPECT_EQ(w.ActivatePlayerList.List(r - 1), item);
      EXPECT_EQ(w.InactivatePlayerList.List(r - 1), item);
      if (slot == scratchedSlot) {
        EXPECT_EQ(w.Grid.TextMatrix(r, 0), "Scratch");
        EXPECT_EQ(w.Grid.TextMatrix(r, 4), std::to_string(records - 1));
      } else if (slot == awaySlot) {
        EXPECT_EQ(w.Grid.TextMatrix(r, 0), "---------------");
        EXPECT_EQ(w.Grid.TextMatrix(r, 5), "Not available " + monthName + " " + std::to_string(day));
      } else {
        EXPECT_EQ(w.Grid.TextMatrix(r, 0), "Dress");
        EXPECT_EQ(w.Grid.TextMatrix(r, 4), std::to_string(records));
        EXPECT_EQ(w.Grid.TextMatrix(r, 5), "");
      }
    }
    EXPECT_EQ(w.ActivatePlayerList.ListCount(), rows);
    // The two players out on the date count nowhere; 99 goalies is a limit like any other.
    const DressedCounts c = CountDressedOn(kSide, kTeam, sm, day);
    EXPECT_EQ(c.Dressed, rows - 2);
    EXPECT_EQ(w.DressedLabel.Caption(), "Dressed: " + std::to_string(rows - 2));
    EXPECT_EQ(w.GoalieLabel.Caption(), "Goalies " + std::to_string(c.Goalies) + " (Max-99)");
    EXPECT_EQ(w.GoalieLabel.ForeColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(w.ForwardLabel.Caption(), "Forwards: " + std::to_string(c.Forwards));
    EXPECT_EQ(w.DefensemenLabel.Caption(), "Defensemen: " + std::to_string(c.Defensemen));
    EXPECT_EQ(w.AllActiveDateCommand.Caption(), "All DRESS - " + monthName + " " + std::to_string(day));
    EXPECT_EQ(w.AllInactiveDateCommand.Caption(), "All SCRATCH - " + monthName + " " + std::to_string(day));

    // The available-only filter drops the player outside his window.
    ui::Dispatch([&] { w.RosterDisplayList.UserSelect(1); });
    ui::Dispatch([&] { w.MonthView.UserClickDate(ui::Date{year, month, day}); });
    EXPECT_EQ(w.Grid.Rows() - 1, rows - 1);
    EXPECT_EQ(w.ActivatePlayerList.ListCount(), rows - 1);
    for (int r = 1; r < w.Grid.Rows(); ++r) EXPECT_NE(w.GridRowSlots[static_cast<std::size_t>(r)], awaySlot);

    // A day without a game, then the playoffs.
    ui::Dispatch([&] { w.MonthView.UserClickDate(ui::Date{year, month, noGameDay}); });
    EXPECT_EQ(w.DailyOpponentLabel.Caption(), monthName.substr(0, 3) + " " + std::to_string(noGameDay) + " Opponent: NONE");
    EXPECT_EQ(w.DailyOpponentLabel.ForeColor(), ui::RGB(255, 255, 255));
    EXPECT_EQ(w.DailyOpponentLabel.BackColor(), ui::RGB(0, 0, 0));
    Rules().LeagueState = 1;
    ui::Dispatch([&] { w.MonthView.UserClickDate(ui::Date{year, month, day}); });
    EXPECT_EQ(w.DailyOpponentLabel.Caption(), "Playoff Game");
    EXPECT_EQ(w.DailyOpponentLabel.BackColor(), ui::RGB(0, 0, 0));
    // Any other state names no opponent, even on a game's date.
    Rules().LeagueState = 2;
    ui::Dispatch([&] { w.MonthView.UserClickDate(ui::Date{year, month, day}); });
    EXPECT_EQ(w.DailyOpponentLabel.Caption(), monthName.substr(0, 3) + " " + std::to_string(day) + " Opponent: NONE");
    Rules().LeagueState = 0;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster, DailyDressedTab);
}

TEST_F(StrategyWindowTest, DailyTabBulkCommandsListsChecksAndLineSet) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  const std::vector<Integer> games = TeamGameKeys(kTeam);
  ASSERT_GT(games.size(), 10u);
  ASSERT_LE(games.size(), 100u);
  auto keysOf = [](const PlayerRecord& p) {
    return std::count_if(p.UnavailableDates.begin(), p.UnavailableDates.end(), [](Integer k) { return k != 0; });
  };
  bool ran = false;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    // The tab opens on the team's next game, in the season's calendar year.
    const SeasonDay opening = DailyTabOpeningDate(kTeam);
    EXPECT_EQ(w.SelectedSeasonMonth, opening.SeasonMonth);
    EXPECT_EQ(w.SelectedDay, opening.Day);
    EXPECT_EQ(w.MonthView.Year(), Teams().LeagueTeams[kTeam].SeasonYear);
    const std::string date = SeasonMonthName(w.SelectedSeasonMonth) + " " + std::to_string(w.SelectedDay);
    EXPECT_EQ(w.AllInactiveDateCommand.Caption(), "All SCRATCH - " + date);
    auto column0 = [&](const std::string& text) {
      for (int r = 1; r < w.Grid.Rows(); ++r)
        if (w.Grid.TextMatrix(r, 0) != "---------------" && w.Grid.TextMatrix(r, 0) != text) return false;
      return w.Grid.Rows() > 1;
    };
    // The date commands: every player scratched, then dressed, on the date.
    ui::Dispatch([&] { w.AllInactiveDateCommand.UserClick(); });
    EXPECT_TRUE(column0("Scratch"));
    EXPECT_EQ(w.DressedLabel.Caption(), "Dressed: 0");
    ui::Dispatch([&] { w.AllActiveDateCommand.UserClick(); });
    EXPECT_TRUE(column0("Dress"));
    // The season commands ask first; No leaves the grid as it is (not redrawn).
    const std::string scratchAll = "Inactivate all players for every game?";
    host.answers.push_back(ui::vbNo);
    w.Grid.SetTextMatrix(1, 4, "mark");
    ui::Dispatch([&] { w.AllInactiveSeasonCommand.UserClick(); });
    EXPECT_EQ(host.messages.back().prompt, scratchAll);
    EXPECT_EQ(host.messages.back().title, scratchAll);
    EXPECT_EQ(w.Grid.TextMatrix(1, 4), "mark");
    EXPECT_EQ(keysOf(SlotPlayer(kSide, w.GridRowSlots[1])), 0);
    host.answers.push_back(ui::vbYes);
    ui::Dispatch([&] { w.AllInactiveSeasonCommand.UserClick(); });
    EXPECT_NE(w.Grid.TextMatrix(1, 4), "mark");
    for (int r = 1; r < w.Grid.Rows(); ++r)
      EXPECT_EQ(keysOf(SlotPlayer(kSide, w.GridRowSlots[static_cast<std::size_t>(r)])),
                static_cast<long>(std::set<Integer>(games.begin(), games.end()).size()))
          << r;
    // Again: the dates take the lists' free entries and the rest are
    // dropped, and nothing is said of it.
    host.answers.push_back(ui::vbYes);
    const std::size_t said = host.messages.size();
    ui::Dispatch([&] { w.AllInactiveSeasonCommand.UserClick(); });
    ASSERT_EQ(host.messages.size(), said + 1);
    EXPECT_EQ(host.messages.back().prompt, scratchAll);
    host.answers.push_back(ui::vbYes);
    ui::Dispatch([&] { w.AllActiveSeasonCommand.UserClick(); });
    EXPECT_EQ(host.messages.back().prompt, "Activate all players for every game?");
    EXPECT_TRUE(column0("Dress"));
    // The season lists: item i is the player of grid row i + 1.
    ASSERT_GE(w.InactivatePlayerList.ListCount(), 3);
    const int slot = w.GridRowSlots[3];
    PlayerRecord& p = SlotPlayer(kSide, slot);
    EXPECT_EQ(w.InactivatePlayerList.List(2),
              Trim(p.LastName.view()) + "," + Trim(p.FirstName.view()) + " " + DailyPositionText(p));
    ui::Dispatch([&] { w.InactivatePlayerList.UserSelect(2); });
    EXPECT_EQ(p.InactiveFlag, 1);
    for (Integer g : games) EXPECT_TRUE(IsScratchedOn(p.UnavailableDates, g)) << g;
    EXPECT_EQ(w.Grid.TextMatrix(3, 0), "Scratch");
    EXPECT_EQ(w.InactivatePlayerList.ListIndex(), -1);  // refilled: nothing stays chosen
    p.InactiveFlag = PlayerInactive;
    ui::Dispatch([&] { w.ActivatePlayerList.UserSelect(2); });
    EXPECT_EQ(p.InactiveFlag, 0);
    EXPECT_EQ(keysOf(p), 0);
    // The checks store at once; the other copy shows it after the next redraw.
    const int allow = GamePlans(kTeam).ActivateAdditionalPlayers;
    ui::Dispatch([&] { w.ActivateAdditionalPlayersCheck[1].UserClick(); });
    EXPECT_EQ(GamePlans(kTeam).ActivateAdditionalPlayers, allow == 1 ? 0 : 1);
    const int daily = GamePlans(kTeam).UseDailyLineups;
    ui::Dispatch([&] { w.UseDailyLinesIfAvailableCheck.UserClick(); });
    EXPECT_EQ(GamePlans(kTeam).UseDailyLineups, daily == 1 ? 0 : 1);
    // A date click moves the grid to that date.
    const ui::Date other{w.MonthView.Year(), w.MonthView.Month(), w.SelectedDay == 1 ? 2 : 1};
    ui::Dispatch([&] { w.MonthView.UserClickDate(other); });
    EXPECT_EQ(w.SelectedDay, other.Day);
    EXPECT_EQ(w.FocusGridPending, 1);
    EXPECT_EQ(w.ActivateAdditionalPlayersCheck[0].Value(), allow == 1 ? 0 : 1);
    // Line set 3 for the date: stored, and the two lists follow it.
    int skater = 0;
    for (int s = 1; s <= 50 && skater == 0; ++s)
      if (SlotPlayer(kSide, s).TeamCode == kTeam && SlotPlayer(kSide, s).PositionFlags[5] != 1) skater = s;
    ASSERT_NE(skater, 0);
    PlayerRecord& q = SlotPlayer(kSide, skater);
    for (int n = 1; n <= 30; ++n) q.LineSetForwardPositions(3, n) = q.LineSetDefensePositions(3, n) = 0;
    q.LineSetDefensePositions(3, 7) = 1;
    const Integer otherKey = DateKeyOf(w.SelectedSeasonMonth, w.SelectedDay);
    ScratchOn(q.UnavailableDates, otherKey);
    ui::Dispatch([&] { w.DailyLinePreferenceList.UserSelect(3); });
    EXPECT_EQ(GamePlans(kTeam).DailyLineSet(w.SelectedSeasonMonth, w.SelectedDay), 3);
    const std::string item = Trim(q.LastName.view()) + " " + DailyPositionText(q);
    bool listed = false;
    for (int i = 0; i < w.ScratchListedInLineSetList.ListCount(); ++i) listed |= w.ScratchListedInLineSetList.List(i) == item;
    EXPECT_TRUE(listed);
    for (int i = 0; i < w.DressNotListedInLineSetList.ListCount(); ++i)
      EXPECT_NE(w.DressNotListedInLineSetList.List(i), item);
    // No line set: both lists empty.
    ui::Dispatch([&] { w.DailyLinePreferenceList.UserSelect(0); });
    EXPECT_EQ(w.ScratchListedInLineSetList.ListCount(), 0);
    EXPECT_EQ(w.DressNotListedInLineSetList.ListCount(), 0);
    ran = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(ran);
}

TEST_F(StrategyWindowTest, DailyGridClickAsksAboutAlwaysActiveAndRefusesTheUnavailable) {
  Program().CurrentTeam = kTeam;
  Program().GameTeam[kSide] = kTeam;
  LoadTeam(kTeam, kSide);
  bool ran = false;
  host.modalScripts["QVTEAMSTRATEGY"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMSTRATEGY&>(form);
    ui::Dispatch([&] { w.SSTab1.UserSelectTab(DailyDressedTab); });
    const Integer key = DateKeyOf(w.SelectedSeasonMonth, w.SelectedDay);
    // Row 1 (a goalie, the order puts them first): scratched, always active, inactive.
    const int slot = w.GridRowSlots[1];
    PlayerRecord& p = SlotPlayer(kSide, slot);
    const std::string last = Trim(p.LastName.view());
    ScratchOn(p.UnavailableDates, key);
    p.AlwaysActiveWhenAvailable = 1;
    p.InactiveFlag = PlayerInactive;
    w.Grid.SetTextMatrix(1, 0, "Scratch");
    w.DailyGridChanged = 0;
    // Columns 1 and 3 do nothing.
    ui::Dispatch([&] { w.Grid.UserClickCell(1, 1); });
    ui::Dispatch([&] { w.Grid.UserClickCell(1, 3); });
    EXPECT_EQ(w.DailyGridChanged, 0);
    EXPECT_EQ(p.InactiveFlag, PlayerInactive);
    // No to the question: only the flag and the status change.
    host.answers.push_back(ui::vbNo);
    const std::string goalies = w.GoalieLabel.Caption();
    ui::Dispatch([&] { w.Grid.UserClickCell(1, 0); });
    EXPECT_EQ(host.messages.back().prompt, last + " is set to always be active. Remove this setting?");
    EXPECT_EQ(host.messages.back().title, "Remove " + last + " Always Active Setting?");
    EXPECT_EQ(w.DailyGridChanged, 1);
    EXPECT_EQ(p.InactiveFlag, 0);
    EXPECT_EQ(p.AlwaysActiveWhenAvailable, 1);
    EXPECT_TRUE(IsScratchedOn(p.UnavailableDates, key));
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), "Scratch");
    EXPECT_EQ(w.GoalieLabel.Caption(), goalies);
    // Yes: dressed, the setting removed, the goalies recounted with the
    // click's own form of the limit.
    host.answers.push_back(ui::vbYes);
    ui::Dispatch([&] { w.Grid.UserClickCell(1, 0); });
    EXPECT_EQ(p.AlwaysActiveWhenAvailable, 0);
    EXPECT_FALSE(IsScratchedOn(p.UnavailableDates, key));
    EXPECT_EQ(w.Grid.TextMatrix(1, 0), "Dress");
    const DressedCounts c = CountDressedOn(kSide, kTeam, w.SelectedSeasonMonth, w.SelectedDay);
    const int limit = Slots().SideCodeB[kSide];
    EXPECT_EQ(w.GoalieLabel.Caption(),
              "Goalies " + std::to_string(c.Goalies) + (c.Goalies == limit ? "" : "  Max-" + std::to_string(limit)));
    EXPECT_EQ(w.GoalieLabel.ForeColor(), c.Goalies == limit ? ui::RGB(0, 0, 0) : ui::RGB(255, 0, 0));
    // A player not available on the date: the message only.
    Rules().UseTransactionDates = 1;
    p.StartMonth = static_cast<Byte>(w.SelectedSeasonMonth + 1);
    p.StartDay = 1;
    p.EndMonth = 12;
    p.EndDay = 31;
    w.DisplayDailyGrid();
    int row = 0;
    for (int r = 1; r < w.Grid.Rows(); ++r)
      if (w.GridRowSlots[static_cast<std::size_t>(r)] == slot) row = r;
    ASSERT_NE(row, 0);
    ASSERT_EQ(w.Grid.TextMatrix(row, 0), "---------------");
    w.DailyGridChanged = 0;
    const ScratchDateList before = p.UnavailableDates;
    ui::Dispatch([&] { w.Grid.UserClickCell(row, 0); });
    EXPECT_EQ(host.messages.back().prompt, last + " is not available for this day!");
    EXPECT_EQ(host.messages.back().title, last + " is not available for this day!");
    EXPECT_EQ(w.DailyGridChanged, 0);
    EXPECT_EQ(p.UnavailableDates.items, before.items);
    ran = true;
    ui::Dispatch([&] { w.Command3.UserClick(); });
  };
  OpenTeamStrategy(kTeam, kSide, StrategyOpener::Roster);
  EXPECT_TRUE(ran);
}
