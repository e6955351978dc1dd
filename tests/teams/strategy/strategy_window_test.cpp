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
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "support/generated_league.h"
#include "players/card_entry.h"
#include "support/test_host.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/decisions/roster_pick.h"
#include "teams/roster/roster_window.h"
#include "teams/strategy/daily_tab.h"
#include "teams/strategy/strategy_defaults.h"
#include "teams/strategy/strategy_texts.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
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
      int cardSlot = 0;
      players::SetPlayerCardWindow([&](const players::CardContext& c) { cardSlot = c.RosterSlot; });
      Program().SelectedPlayer = 0;
      ui::Dispatch([&] { w.Grid.UserClickCell(r, 2); });
      EXPECT_EQ(cardSlot, slot);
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

// The opponent's skaters are those a load would dress on the league date:
// a player inside one of his inactive periods, or one set inactive, is not
// offered; the team slots are left as they were.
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
  skaters[0].InactiveStartMonth[1] = 7;
  skaters[0].InactiveStartDay[1] = 1;
  skaters[0].InactiveStopMonth[1] = 7;
  skaters[0].InactiveStopDay[1] = 10;  // the period's last day is today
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
      w.RotateLinesOption.UserClick();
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
  EXPECT_EQ(plan.RotateLines, 1);
  EXPECT_EQ(plan.FillFromDepth, 0);
  EXPECT_EQ(plan.StartingForwardLine, 3);
  EXPECT_EQ(plan.StartingDefensePair, 1);
  EXPECT_EQ(plan.OffZoneFaceoffForwardLine, 2);
  EXPECT_EQ(plan.DefZoneFaceoffDefensePair, 1);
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
    EXPECT_EQ(w.MonthView.Year(), CalendarYearOf(Teams().LeagueTeams[kTeam].SeasonYear, opening.SeasonMonth));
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
