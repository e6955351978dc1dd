// The roster's maintenance windows over the demo league, headless: opened
// from the roster window's commands as a user would, their edits reach the
// league files and nothing else does.
#include "players/windows/player_windows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/sound.h"
#include "players/default_ratings.h"
#include "players/card_entry.h"
#include "players/windows/card/player_card_window.h"
#include "players/windows/editors/player_editor_window.h"
#include "players/editor_entry.h"
#include "players/windows/editors/player_editor_entries.h"
#include "players/windows/editors/player_photos_window.h"
#include "players/windows/roster_tools/roster_management_window.h"
#include "players/windows/editors/team_editor_window.h"
#include "players/windows/roster_tools/trade_windows.h"
#include "support/fixture.h"
#include "support/test_host.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster/roster_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"

namespace {

using league::Byte;
using league::PlayerRecord;
using Files = std::map<std::string, std::vector<Byte>>;

class PlayerWindowsTest : public testing_support::ProgramTest {
 protected:
  // The base set-up runs first, then the demo league is built into leagueDir, and the roster
  // options and the window link are set last. The tests read the built team numbers from what
  // BuildLeague returns.
  void SetUp() override {
    ProgramTest::SetUp();
    built = tools::BuildLeague(leagueDir,
                               tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
    league::Settings().ProgramSetup.RosterTabOption = 0;
    league::Settings().ProgramSetup.RosterDisplayOption = 1;
    // Roster commands name the window they want and this link opens it. A name that
    // OpenPlayerWindow does not know fails the test here, because otherwise the window's script
    // would simply not run and its checks would be skipped without notice.
    teams::RosterLinks().OpenWindow = [](const std::string& window) {
      if (!players::OpenPlayerWindow(window)) ADD_FAILURE() << "no window " << window;
    };
  }
  // Undoes SetUp in reverse: the link is cleared and the roster window reset before the base class
  // tears down what they rely on.
  void TearDown() override {
    teams::RosterLinks().OpenWindow = nullptr;
    teams::ResetRosterWindow();
    ProgramTest::TearDown();
  }
  // Team 1's roster, the script run while it shows; OK closes (and saves) it.
  void Roster(const std::function<void(teams::QVROSTER&)>& script) {
    // The script is captured by value because this entry stays in the host's table after Roster
    // has returned, until the next Roster call replaces it. The rest of the capture reaches the
    // fixture's own members.
    host.modalScripts["QVROSTER"] = [&, script](ui::Form& form) {
      auto& w = static_cast<teams::QVROSTER&>(form);
      script(w);
      // OK is clicked after the script whatever its checks found: a failed ASSERT inside the
      // script returns from the script alone. The script must therefore leave the roster open, and
      // whatever state it leaves in the loaded records is what gets saved.
      ui::Dispatch([&] { w.OKCommand.UserClick(); });
    };
    // The tests read the league files directly after this call, so they count on the roster having
    // been shown, scripted, closed and saved by the time it returns.
    teams::OpenRoster(1, 1, teams::RosterOpener::Console);
  }
  // The league's files; the posting journal is the writes' own book-keeping.
  Files LeagueFiles() const {
    // Takes a snapshot of whole file contents keyed by bare file name. The iterator does not
    // descend, so folders that tests create below leagueDir, such as photos or media, never show
    // up as a difference.
    Files files;
    for (const auto& e : std::filesystem::directory_iterator(leagueDir))
      if (e.is_regular_file() && e.path().filename() != "Folder.jnl~")
        files[e.path().filename().string()] = testing_support::ReadFileBytes(e.path());
    return files;
  }
  // Player records that differ beyond their form, which every load of a
  // team draws again.
  static std::set<long> ChangedPlayers(const std::vector<Byte>& a, const std::vector<Byte>& b) {
    // Narrows the records that differ by bytes to those that differ in more than Form. A record
    // past the end of the older file is compared with a default record, so with 40 old and 41 new
    // records number 41 is reported as soon as it holds something other than the defaults. The
    // second file must contain each differing record, hence it may not be the shorter one.
    std::set<long> changed;
    for (long n : ChangedRecords(a, b, league::PlayerRecordLength)) {
      PlayerRecord was =
          n <= static_cast<long>(a.size() / league::PlayerRecordLength) ? RecordIn(a, n) : PlayerRecord{};
      const PlayerRecord now = RecordIn(b, n);
      // Form is copied across before both records are packed, so a difference in Form alone makes
      // the packed bytes equal and the player is left out.
      was.Form = now.Form;
      if (league::Pack(was) != league::Pack(now)) changed.insert(n);
    }
    return changed;
  }
  static std::set<std::string> ChangedFiles(const Files& a, const Files& b) {
    // Works in both directions: the first loop collects files that are new or have other bytes,
    // the second those that have disappeared. Comparing the result with an exact set therefore
    // also proves that no other file was touched.
    std::set<std::string> names;
    for (const auto& [name, bytes] : b)
      if (!a.count(name) || a.at(name) != bytes) names.insert(name);
    for (const auto& [name, bytes] : a)
      if (!b.count(name)) names.insert(name);
    return names;
  }
  // Records (1-based) of a file of fixed-length records whose bytes differ.
  static std::set<long> ChangedRecords(const std::vector<Byte>& a, const std::vector<Byte>& b, std::size_t length) {
    // The shorter file is read as if padded with zeros, so an appended record counts as changed
    // from its first non-zero byte, and one made up of zeros alone is not reported. Byte offsets
    // are turned into record numbers by division: with a length of 10, offset 9 belongs to record
    // 1 and offset 10 to record 2.
    std::set<long> changed;
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const Byte x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
      if (x != y) changed.insert(static_cast<long>(i / length) + 1);
    }
    return changed;
  }
  // Record n starts at (n - 1) * PlayerRecordLength, so n begins at 1. The length is capped at
  // what is left of the file, which allows a last record that is cut short, but n must start
  // inside the file because the subtraction is unsigned.
  static PlayerRecord RecordIn(const std::vector<Byte>& file, long n) {
    PlayerRecord p;
    const std::size_t at = static_cast<std::size_t>(n - 1) * league::PlayerRecordLength;
    league::Unpack(p, file.data() + at, std::min(league::PlayerRecordLength, file.size() - at));
    return p;
  }
  // The table leads from a row of the roster's grid to a slot of the side. Rows count from 1, and
  // the slot it yields is what SlotPlayer and Program().SelectedPlayer expect.
  int FirstRosterSlot(const teams::QVROSTER& w) const { return w.RosterSlotTable[1]; }

  // The tests take other teams from TeamNumbers, whose positions count from 0. Team 1 is the one
  // Roster opens, and at(1) and at(2) serve as further teams.
  tools::BuiltLeague built;
  // Filled by the release test inside the window's script and read after that window has closed.
  std::vector<int> released;
  // Stands in for the user and the screen: modalScripts acts in a window by form name, answers
  // supplies the replies to message boxes, colourAnswer the reply of the colour dialog, and
  // messages records what was said.
  testing_support::TestHost host;
};

}  // namespace

// The player is prepared so that merely showing him must change his record in two places, then
// each control is worked and the live record checked after it. The steps build on each other: the
// click on the Active box relies on the showing having ticked it, and the later "still inactive"
// check relies on that click.
TEST_F(PlayerWindowsTest, RosterManagementShowingRunsTheStepsAndStoresEdits) {
  Roster([&](teams::QVROSTER& roster) {
    const int side = league::Program().SideSlot;
    const int slot = FirstRosterSlot(roster);
    // A reference to the record in the slot, not a copy, so what the window stores can be checked
    // through p while the window is still open.
    PlayerRecord& p = teams::SlotPlayer(side, slot);
    // An inactive player who is always active when available: showing him
    // ticks both boxes and so makes him active; a pull count of 11 becomes
    // the team's setting. Nothing else of his record changes.
    p.InactiveFlag = league::PlayerInactive;
    p.AlwaysActiveWhenAvailable = 1;
    p.GoaliePullAfterGoalsAllowed = 11;
    p.ExtraAttackerRank = 15;
    // Inactivity is held twice, as the flag in the record and as the scratch mark of the slot.
    // Both are set here because the test checks that the window changes them together.
    teams::Slots().Scratched(side, slot) = 1;
    // The copy is taken after all preparation and only the two expected changes are applied to it.
    // Comparing packed records afterwards catches a change to any other stored field.
    PlayerRecord expected = p;
    expected.InactiveFlag = league::PlayerActive;
    expected.GoaliePullAfterGoalsAllowed = 0;
    host.modalScripts["QVAVAIL"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVAVAIL&>(form);
      // FormModeA holds the number of rows in the roster's grid, and the window lists one player
      // for each row.
      EXPECT_EQ(w.PlayerList.ListCount(), roster.FormModeA);
      // The caption, the team frame's caption and the grid's headings.
      const std::string city = league::Trim(league::Teams().LeagueTeams[league::Program().CurrentTeam].City.view());
      EXPECT_EQ(w.Caption(), city + " Roster Management");
      EXPECT_EQ(w.TeamRosterManagementPreferencesFrame.Caption(), "Roster Management");
      const char* headings[] = {"", "   Off", "     In", "   Out", "Pass", " Skt", "  Def"};
      for (int c = 0; c <= 6; ++c) EXPECT_EQ(w.PlayerGrid.TextMatrix(0, c), headings[c]) << c;
      // The six setting frames are enabled outside a game the game screen shows.
      for (const ui::Frame* f : {&w.Frame1, &w.Frame2, &w.Frame3, &w.Frame4, &w.Frame5, &w.Frame6})
        EXPECT_TRUE(f->Enabled()) << f->Caption();
      // Read before anyone is selected, since the selection itself activates the player and raises
      // the count.
      const std::string activeForwards = w.ActiveForwardsLabel.Caption();
      ui::Dispatch([&] { w.PlayerList.UserSelect(0); });
      EXPECT_EQ(w.ShownPlayer(), slot);
      EXPECT_EQ(league::Pack(p), league::Pack(expected));
      EXPECT_EQ(teams::Slots().Scratched(side, slot), 0);
      EXPECT_EQ(w.ActiveCheck.Value(), ui::vbChecked);
      EXPECT_EQ(w.AlwaysActiveWhenAvailableCheck.Value(), ui::vbChecked);
      EXPECT_EQ(w.GoaliePullAfterGoalsAllowedList.Text(), "Team Setting");
      // The carriage returns on both sides pin down the whole entry. Without the closing one, "XA
      // #1" would also be found in "XA #10".
      EXPECT_NE(w.DepthLabel.Caption().find("\rXA #1\r"), std::string::npos);
      EXPECT_EQ(w.EstimateToiLabel.Caption().rfind("Estimated TOI: ", 0), 0u);
      EXPECT_EQ(w.PlayerGrid.TextMatrix(1, 1), players::TenthsRatingText(p.OffenseRating));
      EXPECT_TRUE(w.Frame2.Enabled());
      // The forward count moves only for a player who is uninjured and flagged neither as defence
      // (4) nor as goalie (5). Who stands in the first row depends on the built league, so the
      // checks on the count are made only when he qualifies.
      const bool forward = p.InjuryReturnMonth == 0 && p.PositionFlags[4] != 1 && p.PositionFlags[5] != 1;
      if (forward) {
        EXPECT_EQ(std::stoi(w.ActiveForwardsLabel.Caption()), std::stoi(activeForwards) + 1);
      }
      // The user's edits are stored.
      ui::Dispatch([&] { w.ActiveCheck.UserClick(); });
      EXPECT_EQ(p.InactiveFlag, league::PlayerInactive);
      EXPECT_EQ(teams::Slots().Scratched(side, slot), 1);
      if (forward) {
        EXPECT_EQ(w.ActiveForwardsLabel.Caption(), activeForwards);
      }
      // "Clear Inactive Dates" shows him again: the "Always" box stays ticked,
      // so he stays inactive.
      p.InactiveStopDay[5] = 9;
      ui::Dispatch([&] { w.Command2.UserClick(); });
      EXPECT_EQ(p.InactiveFlag, league::PlayerInactive);
      EXPECT_EQ(p.InactiveStopDay[5], 0);
      EXPECT_EQ(w.InactiveStopDay[5].ListIndex(), 0);
      p.InactiveStartMonth[2] = 3;
      // The period lists have "None" as row 0, so row 0 stores 0 here. The month was set to 3 in
      // the record first, so that a selection which stored nothing would be noticed.
      ui::Dispatch([&] { w.InactiveStartMonth[2].UserSelect(0); });  // "None"
      EXPECT_EQ(p.InactiveStartMonth[2], 0);
      // Usage rows count from 0 and their stored values from 1: row 4 gives 5.
      ui::Dispatch([&] { w.UsageList[3].UserSelect(4); });
      EXPECT_EQ(p.ShotAggressionRush, 5);
      const int daily = league::GamePlans(1).UseDailyLineups;
      ui::Dispatch([&] { w.UseDailyLinesIfAvailableCheck.UserClick(); });
      EXPECT_EQ(league::GamePlans(1).UseDailyLineups, daily);  // stored by Ok only
      ui::Dispatch([&] { w.Command1.UserClick(); });
      EXPECT_EQ(league::GamePlans(1).UseDailyLineups, daily == 1 ? 0 : 1);
    };
    ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
    // Shows that a window was opened at all. If the menu command had opened nothing, the script
    // above would not have run and none of its checks could have failed.
    EXPECT_FALSE(host.shown.empty());
  });
}

// The settings act on the player the roster has highlighted, also before
// one is chosen in the list; with none highlighted they say so and change
// nothing, except the inactive periods and the target starts, which change
// nothing without a word, and "Clear Inactive Dates", which beeps.
TEST_F(PlayerWindowsTest, RosterManagementSettingsGoToTheHighlightedPlayer) {
  Roster([&](teams::QVROSTER& roster) {
    const int side = league::Program().SideSlot;
    const int slot = FirstRosterSlot(roster);
    PlayerRecord& p = teams::SlotPlayer(side, slot);
    // The three fields start at 0 so that a tick, row 30 or row 3 would alter the record if it
    // were stored, which makes the unchanged comparison below meaningful.
    p.NeverUseOnPowerPlay = 0;
    p.GoalieTargetStarts = 0;
    p.InactiveStartMonth[1] = 0;
    host.modalScripts["QVAVAIL"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVAVAIL&>(form);
      // Slot 0 stands for nobody highlighted. It is set after the window has opened, so the
      // controls meet it at the moment they are used.
      league::Program().SelectedPlayer = 0;
      const PlayerRecord before = p;
      // Messages are counted from here, since earlier steps may already have left some in the
      // list.
      const std::size_t said = host.messages.size();
      ui::Dispatch([&] { w.NeverUseOnPowerPlayCheck.UserClick(); });
      // This has to be an ASSERT, because the next lines call back() on the list and that needs at
      // least one message.
      ASSERT_EQ(host.messages.size(), said + 1);
      EXPECT_EQ(host.messages.back().prompt, "You must highlight a player!");
      EXPECT_EQ(host.messages.back().title, "You must highlight a player!");
      ui::Dispatch([&] { w.UsageList[0].UserSelect(2); });
      EXPECT_EQ(host.messages.size(), said + 2);
      ui::Dispatch([&] { w.GoalieTargetStartsList.UserSelect(30); });
      ui::Dispatch([&] { w.InactiveStartMonth[1].UserSelect(3); });
      EXPECT_EQ(host.messages.size(), said + 2);  // these two say nothing
      EXPECT_EQ(league::Pack(p), league::Pack(before));
      // The roster's highlighted player takes a setting made before any
      // player is chosen here.
      league::Program().SelectedPlayer = slot;
      ui::Dispatch([&] { w.GoalieTargetStartsList.UserSelect(30); });
      EXPECT_EQ(p.GoalieTargetStarts, 30);
      // The setting went to the roster's highlighted player while the window's own choice is still
      // 0. The two are separate: the store follows Program().SelectedPlayer, not ShownPlayer.
      EXPECT_EQ(w.ShownPlayer(), 0);
      EXPECT_EQ(host.messages.size(), said + 2);
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
  });
}

// The lists store their first items as 1 (days, months) or 0 ("Team
// Setting"), "Clear Inactive Dates" empties all five periods, a tick of
// "Always Active When Available" activates an inactive player, and the
// panel shows the record: unset months select nothing, ratings capped at
// "10+" but skating, and the photo only of a known kind above 10 bytes.
TEST_F(PlayerWindowsTest, RosterManagementListsAndPanelFollowTheRecord) {
  namespace fs = std::filesystem;
  const fs::path photos = leagueDir / "photos";
  fs::create_directories(photos);
  auto put = [&](const char* name, std::size_t bytes) {
    testing_support::WriteFileBytes(photos / name, testing_support::PictureByteVector(bytes, 7));
  };
  // The sizes and endings lie on both sides of each limit: 11 bytes is just enough and 10 is not,
  // "x.jpeg" is recognised by its last four letters, and "x.png" has ample bytes but a kind that
  // is not shown.
  put("x.jpeg", 11);
  put("eleven.JPG", 11);
  put("ten.jpg", 10);
  put("x.png", 100);
  // Joining an empty name adds the closing separator to the path, so a file name can be appended
  // directly to the stored folder text.
  league::Program().PhotoFolder = (photos / "").string();
  Roster([&](teams::QVROSTER& roster) {
    const int side = league::Program().SideSlot;
    const int slot = FirstRosterSlot(roster);
    PlayerRecord& p = teams::SlotPlayer(side, slot);
    host.modalScripts["QVAVAIL"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVAVAIL&>(form);
      league::Program().SelectedPlayer = slot;
      auto show = [&] { ui::Dispatch([&] { w.DisplayPlayer(); }); };
      // Months are stored as 1 to 12 beginning with September, and the row is the month less one:
      // 12 reads "August", 1 reads "September", and 0 gives row -1, which is no selection.
      p.StartMonth = 0;
      p.EndMonth = 12;
      // Starting values other than the result expected from row 0 make each store visible: the day
      // goes from 5 to 1, the pull count further down from 3 to 0.
      p.StartDay = 5;
      p.GoaliePullAfterGoalsAllowed = 3;
      show();
      EXPECT_EQ(w.StartMonthList.ListIndex(), -1);
      EXPECT_EQ(w.EndMonthList.Text(), "August");
      ui::Dispatch([&] { w.EndMonthList.UserSelect(0); });
      EXPECT_EQ(w.EndMonthList.Text(), "September");
      EXPECT_EQ(p.EndMonth, 1);
      ui::Dispatch([&] { w.StartDayList.UserSelect(0); });
      // Numbers in the day lists carry a leading space, here " 1" and below " 25" for a stop day
      // of 25.
      EXPECT_EQ(w.StartDayList.Text(), " 1");
      EXPECT_EQ(p.StartDay, 1);
      ui::Dispatch([&] { w.GoaliePullAfterGoalsAllowedList.UserSelect(0); });
      EXPECT_EQ(w.GoaliePullAfterGoalsAllowedList.Text(), "Team Setting");
      EXPECT_EQ(p.GoaliePullAfterGoalsAllowed, 0);
      p.StartMonth = 1;
      show();
      EXPECT_EQ(w.StartMonthList.Text(), "September");

      // All 20 inactive-period values go to 0 and the periods show "None".
      for (int k = 1; k <= 5; ++k) {
        // Each of the four fields gets its own value per period, so a field missed by the clearing
        // would stand out. For k = 5 they are month 5, day 15, month 6 and day 25.
        p.InactiveStartMonth[k] = static_cast<Byte>(k);
        p.InactiveStartDay[k] = static_cast<Byte>(10 + k);
        p.InactiveStopMonth[k] = static_cast<Byte>(k + 1);
        p.InactiveStopDay[k] = static_cast<Byte>(20 + k);
      }
      show();
      EXPECT_EQ(w.InactiveStopDay[5].Text(), " 25");
      ui::Dispatch([&] { w.Command2.UserClick(); });
      for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(p.InactiveStartMonth[k] + p.InactiveStartDay[k] + p.InactiveStopMonth[k] + p.InactiveStopDay[k], 0)
            << k;
        for (const ui::ComboBox* l :
             {&w.InactiveStartMonth[k], &w.InactiveStartDay[k], &w.InactiveStopMonth[k], &w.InactiveStopDay[k]})
          EXPECT_EQ(l->Text(), "None") << k;
      }

      // The user ticks "Always Active When Available" for an inactive player.
      p.AlwaysActiveWhenAvailable = 0;
      p.InactiveFlag = league::PlayerInactive;
      // With no injury he can enter the active count, which is what lets the total rise by one.
      p.InjuryReturnMonth = 0;
      teams::Slots().Scratched(side, slot) = 1;
      show();
      EXPECT_EQ(w.ActiveCheck.Value(), ui::vbUnchecked);
      const int total = std::stoi(w.TotalActiveLabel.Caption());
      // Confirms that showing him left the flag alone, so the activation checked next comes from
      // the click.
      ASSERT_EQ(p.InactiveFlag, league::PlayerInactive);
      ui::Dispatch([&] { w.AlwaysActiveWhenAvailableCheck.UserClick(); });
      EXPECT_EQ(p.AlwaysActiveWhenAvailable, 1);
      EXPECT_EQ(p.InactiveFlag, league::PlayerActive);
      EXPECT_EQ(teams::Slots().Scratched(side, slot), 0);
      EXPECT_EQ(std::stoi(w.TotalActiveLabel.Caption()), total + 1);

      // The ratings row and the name.
      p.OffenseRating = 75;
      p.ScoringInsideRating = 11;
      p.ScoringOutsideRating = 0;
      p.PassingRating = 10;
      p.SkatingRating = 12;
      p.DefenseRating = 101;
      p.FirstName = "Ivo";
      p.LastName = "Brask";
      // On no line and no chart: both texts empty.
      for (int n = 0; n <= 30; ++n) {
        teams::Slots().LineMembers(slot, side, n) = 0;
        teams::Slots().LineMembersB(slot, side, n) = 0;
      }
      p.DepthLW = p.DepthC = p.DepthRW = p.DepthDef = p.DepthGoalie = 0;
      p.DepthPowerPlayLW = p.DepthPowerPlayC = p.DepthPowerPlayRW = p.DepthPowerPlayDef = 0;
      p.DepthPenaltyKillLW = p.DepthPenaltyKillC = p.DepthPenaltyKillRW = 0;
      p.ExtraAttackerRank = 0;
      show();
      const char* row[] = {"Brask          ", "7.5", "10+", "0", "10", "12", "10+"};
      for (int c = 0; c <= 6; ++c) EXPECT_EQ(w.PlayerGrid.TextMatrix(1, c), row[c]) << c;
      EXPECT_EQ(w.PlayerLabel.Caption(), "Ivo Brask");
      EXPECT_EQ(w.LinesLabel.Caption(), "");
      EXPECT_EQ(w.DepthLabel.Caption(), "");

      // The photo: ".BMP", ".JPG", "JPEG" or ".GIF" at the end, above 10 bytes.
      struct Photo {
        const char* name;
        bool shown;
      };
      // The two photos that can be shown come first, so each later case also proves that the
      // picture of the previous showing is taken down. "missing.jpg" has an accepted ending but no
      // file behind it.
      for (Photo ph : {Photo{"x.jpeg", true}, Photo{"eleven.JPG", true}, Photo{"ten.jpg", false},
                       Photo{"x.png", false}, Photo{"missing.jpg", false}}) {
        p.PhotoFile = ph.name;
        show();
        EXPECT_EQ(w.PlayerImage.Visible(), ph.shown) << ph.name;
      }
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
  });
}

// The target starts show red while the real games played are fewer.
TEST_F(PlayerWindowsTest, RosterManagementTargetStartsRedBelowTheTarget) {
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    PlayerRecord& p = teams::SlotPlayer(league::Program().SideSlot, slot);
    host.modalScripts["QVAVAIL"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVAVAIL&>(form);
      struct Case {
        int target, played;
        long colour;
      };
      // The cases sit around the limit: 29 of 30 is still red (255), 30 of 30 and 31 of 30 are
      // black (0). A target of 0 with 0 games is not below its target and so stays black as well.
      for (const Case& c : {Case{30, 25, 255}, Case{30, 29, 255}, Case{30, 30, 0}, Case{30, 31, 0}, Case{0, 0, 0}}) {
        p.GoalieTargetStarts = static_cast<Byte>(c.target);
        p.SeasonStats[league::StatSetReal].GamesPlayed = static_cast<Byte>(c.played);
        // DisplayPlayer takes the player from the program state, so the highlight is set again
        // before each showing.
        league::Program().SelectedPlayer = slot;
        w.DisplayPlayer();
        EXPECT_EQ(w.GoalieTargetStartsList.ListIndex(), c.target);
        EXPECT_EQ(w.GoalieTargetStartsList.ForeColor(), c.colour) << c.target << " " << c.played;
      }
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
  });
}

// Starts from a team that counts nowhere and then gives five players one role each, so every
// expected number can be traced to a single line of the table. Active are one goalie, one
// defenceman and one forward, which makes 2 skaters and 3 in total; the injured forward is counted
// apart.
TEST_F(PlayerWindowsTest, RosterManagementCountsOnlyTheTeamsPlayers) {
  Roster([&](teams::QVROSTER& roster) {
    const int side = league::Program().SideSlot;
    const int team = league::Program().CurrentTeam;
    // Every player of the team uninjured and inactive: counted nowhere.
    std::vector<int> slots;
    for (int k = 1; k <= 50; ++k) {
      PlayerRecord& p = teams::SlotPlayer(side, k);
      // The side's 50 slots may hold records that do not belong to the team. They are passed over,
      // so the cases below are laid on real team members.
      if (p.TeamCode != team) continue;
      p.InjuryReturnMonth = 0;
      p.InactiveFlag = league::PlayerInactive;
      slots.push_back(k);
    }
    ASSERT_GE(slots.size(), 5u);
    struct Case {
      int forward, defense, goalie;  // position flags 2, 4, 5
      bool injured, active, former;
    };
    const Case cases[] = {
        {1, 0, 0, true, false, false},   // injured and inactive: injured forward
        {0, 1, 1, false, true, false},   // goalie flagged as defence too: goalie
        {0, 1, 0, false, true, false},   // active defenceman
        {1, 0, 0, false, true, false},   // active forward
        {1, 0, 0, false, true, true},    // former player still listed: nowhere
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      PlayerRecord& p = teams::SlotPlayer(side, slots[i]);
      // All five flags are cleared first, because the built player brings his own positions and a
      // leftover flag could move him to another count.
      for (int k = 1; k <= 5; ++k) p.PositionFlags[k] = 0;
      p.PositionFlags[2] = static_cast<Byte>(cases[i].forward);
      p.PositionFlags[4] = static_cast<Byte>(cases[i].defense);
      p.PositionFlags[5] = static_cast<Byte>(cases[i].goalie);
      p.InjuryReturnMonth = cases[i].injured ? 3 : 0;
      p.InactiveFlag = cases[i].active ? league::PlayerActive : league::PlayerInactive;
      // A team code raised by 1000 marks a player who has left the team but still sits in its
      // slots. He is given the same data as the counted forward, so the team code alone keeps him
      // out.
      if (cases[i].former) p.TeamCode = static_cast<league::Integer>(team + 1000);
    }
    int shown = 0;
    // Kept in a local because the roster's row count is set to 0 before the second showing, while
    // the script still has to know the first one's number.
    const int listed = roster.FormModeA;
    host.modalScripts["QVAVAIL"] = [&](ui::Form& form) {
      ++shown;
      auto& w = static_cast<players::QVAVAIL&>(form);
      // The second showing over an empty grid lists nobody and counts the same.
      EXPECT_EQ(w.PlayerList.ListCount(), shown == 1 ? listed : 0);
      EXPECT_EQ(w.ActiveForwardsLabel.Caption(), "1");
      EXPECT_EQ(w.ActiveDefensemenLabel.Caption(), "1");
      EXPECT_EQ(w.ActiveGoaliesLabel.Caption(), "1");
      EXPECT_EQ(w.InjuredForwardsLabel.Caption(), "1");
      EXPECT_EQ(w.InjuredDefensemenLabel.Caption(), "0");
      EXPECT_EQ(w.InjuredGoaliesLabel.Caption(), "0");
      EXPECT_EQ(w.ActiveSkatersLabel.Caption(), "2");
      EXPECT_EQ(w.TotalActiveLabel.Caption(), "3");
      // The second showing comes during a game the game screen shows: the
      // six setting frames are disabled, the list and "&Ok" are not.
      for (const ui::Frame* f : {&w.Frame1, &w.Frame2, &w.Frame3, &w.Frame4, &w.Frame5, &w.Frame6})
        EXPECT_EQ(f->Enabled(), shown == 1) << f->Caption();
      EXPECT_TRUE(w.PlayerList.Enabled());
      EXPECT_TRUE(w.TeamRosterManagementPreferencesFrame.Enabled());
      EXPECT_TRUE(w.Command1.Enabled());
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
    roster.FormModeA = 0;
    // Both fields are set for the second showing, as the frames are disabled for a game that is in
    // progress and shown by the game screen.
    league::Program().GameInProgress = "Y";
    league::Program().GameScreenShown = "Y";
    ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
    // Returned to "N" while the roster is still open, so its closing OK runs outside a game as in
    // the other tests.
    league::Program().GameInProgress = "N";
    league::Program().GameScreenShown = "N";
    // Counts the showings, because a menu command that opened no window would skip the checks
    // silently.
    EXPECT_EQ(shown, 2);
  });
}

// After the window closes, the roster reselects the game's units only in a
// game at period 1 with 1200 seconds left, whatever the league's period length.
TEST_F(PlayerWindowsTest, RosterManagementReselectsUnitsOnlyBeforeTheFirstSecond) {
  Roster([&](teams::QVROSTER& roster) {
    teams::RosterHooks& links = teams::RosterLinks();
    const teams::RosterHooks kept = links;
    const league::Byte minutes = league::Rules().PeriodMinutes;
    int period = 0, clock = 0, reselected = 0, opened = 0;
    links.ClockAt = [&](int p, int s) { return period == p && clock == s; };
    // Answers yes in all cases, including 1199 seconds and period 2, so the roster's decision
    // cannot rest on this link alone.
    links.ClockNotStarted = [] { return true; };
    league::Program().SideControl = {"C", "H", "H"};  // a person coaches: the menu stays open
    links.SelectUnitsForSituation = [&](int side) {
      EXPECT_EQ(side, league::Program().SideSlot);
      ++reselected;
    };
    host.modalScripts["QVAVAIL"] = [&](ui::Form& form) {
      ++opened;
      ui::Dispatch([&] { static_cast<players::QVAVAIL&>(form).Command1.UserClick(); });
    };
    struct Case {
      const char* inGame;
      int periodMinutes, period, clock;
      bool reselects;
    };
    // The two cases with 15-minute periods make the point: such a period begins at 15 * 60 = 900
    // seconds, yet 900 does not reselect and 1200 does. The last case has the right clock but no
    // game in progress.
    const Case cases[] = {
        {"Y", 20, 1, 1200, true},  {"Y", 20, 1, 1199, false}, {"Y", 20, 2, 1200, false},
        {"Y", 15, 1, 1200, true},  {"Y", 15, 1, 900, false},  {"N", 20, 1, 1200, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.inGame << " " << c.periodMinutes << " min, period " << c.period << " "
                                      << c.clock << " s");
      league::Program().GameInProgress = c.inGame;
      league::Program().GameScreenShown = "N";
      league::Rules().PeriodMinutes = static_cast<league::Byte>(c.periodMinutes);
      period = c.period;
      clock = c.clock;
      reselected = 0;
      ui::Dispatch([&] { roster.RosterManagementMenu.UserClick(); });
      EXPECT_EQ(reselected, c.reselects ? 1 : 0);
    }
    // A case without reselection expects a count of 0, which a window that never opened would give
    // too. This check rules that out.
    EXPECT_EQ(opened, static_cast<int>(std::size(cases)));
    league::Program().GameInProgress = "N";
    league::Rules().PeriodMinutes = minutes;
    links = kept;
  });
}

// Returns the position, counted from 1, of the first roster entry that holds a player number. With
// no entry filled it returns 1, so a caller then reads an entry without a player; the teams it is
// used on are expected to have players.
static int FirstFilledEntry(int team) {
  for (int k = 1; k <= 50; ++k)
    if (league::Teams().LeagueTeams[team].RosterPlayers[k] > 0) return k;
  return 1;
}

// Besides the note it checks the layout of the statistics: each group frame sits in the stats
// frame, and each sampled box belongs to its group and fits inside it.
TEST_F(PlayerWindowsTest, EditorShowsTheRatingFileNoteOfItsPlayer) {
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    players::ResetRatingNotes();
    players::RatingNotes().DatabaseRatingNotes(1, slot) = " Bk: 7";
    players::RatingNotes().DatabaseRatingNotes(2, slot) = " Hi: 3";  // the other side's slot
    league::Program().SelectedPlayer = slot;
    // The starting text shows whether the script ran: if the editor never opened, the comparison
    // after the menu command finds "unset" and fails.
    std::string caption = "unset";
    host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvModifyPlayer&>(form);
      caption = w.DBratingsLabel.Caption();
      // The replay set's notice, shown with that set only.
      EXPECT_EQ(w.NotAvailableForReplayLabel.Caption(), " Not Available For Replay Stats. ");
      // The statistics in their six groups of the "Stats" frame.
      const std::pair<const ui::Frame*, const char*> groups[] = {
          {&w.BasicFrame, "Basic"},   {&w.OffenseFrame, "Offense"}, {&w.DefenseFrame, "Defense"},
          {&w.GoalieFrame, "Goalie"}, {&w.TimeFrame, "Time"},       {&w.PenaltiesFrame, "Penalties"}};
      // Inside this loop caption means the expected title from the table and hides the outer
      // string, which must keep the rating note for the check after the window has closed.
      for (const auto& [frame, caption] : groups) {
        EXPECT_EQ(frame->Caption(), caption);
        EXPECT_EQ(frame->Container(), &w.StatsFrame) << caption;
      }
      const std::pair<const char*, const ui::Frame*> members[] = {
          {"GPtext", &w.BasicFrame},        {"PlusMinusText", &w.BasicFrame}, {"TOItext", &w.TimeFrame},
          {"SHFTtext", &w.TimeFrame},       {"SogText", &w.OffenseFrame},     {"ENGtext", &w.OffenseFrame},
          {"Hitstext", &w.DefenseFrame},    {"TkAtext", &w.DefenseFrame},     {"gGAtext", &w.GoalieFrame},
          {"gPenGtext", &w.GoalieFrame},    {"FightsText", &w.PenaltiesFrame}, {"PenaltyMinorText", &w.PenaltiesFrame}};
      for (const auto& [box, frame] : members) {
        // An unknown box name gives null, so the check has to stop the script before the box is
        // used.
        ASSERT_NE(w.Box(box), nullptr) << box;
        EXPECT_EQ(w.Box(box)->Container(), frame) << box;
        // Inside its group's frame.
        EXPECT_LE(w.Box(box)->Left() + w.Box(box)->Width(), frame->Width()) << box;
        EXPECT_LE(w.Box(box)->Top() + w.Box(box)->Height(), frame->Height()) << box;
      }
      EXPECT_EQ(w.gGPtext.Container(), &w.GoalieFrame);
      EXPECT_FALSE(w.NotAvailableForReplayLabel.Visible());
      ui::Dispatch([&] { w.Computeropt.UserClick(); });
      EXPECT_TRUE(w.NotAvailableForReplayLabel.Visible());
      ui::Dispatch([&] { w.Realopt.UserClick(); });
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.ModifyPlayerMenu.UserClick(); });
    EXPECT_EQ(caption, " Bk: 7");
    players::ResetRatingNotes();
  });
}

// Three actions run one after the other, each compared with the file snapshot taken just before
// it. The order matters: the trade creates the player record whose move with his new team is
// checked last, and the edited rating provides the record he is compared with.
TEST_F(PlayerWindowsTest, EditTradeAndMoveChangeExactlyTheirRecords) {
  // The loads' own repairs of both teams reach the files first.
  const int receiving = built.TeamNumbers.at(1);
  teams::LoadTeam(receiving, 2);
  teams::SaveTeam(receiving, 2);
  Roster([](teams::QVROSTER&) {});
  const Files start = LeagueFiles();

  // Edit: the player's offence through the editor, saved by the roster.
  long number = 0;
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    number = teams::SlotPlayer(1, slot).PlayerNumber;
    league::Program().SelectedPlayer = slot;
    host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvModifyPlayer&>(form);
      EXPECT_EQ(w.EditedSlot(), slot);
      // The box shows tenths as a decimal number, so "9.5" is stored as 95.
      ui::Dispatch([&] { w.Box("Offensetext")->UserEdit("9.5"); });
      // In the player editor Command2 saves and Command1 cancels. The team editor has them the
      // other way round, which is easy to mix up when copying a script.
      ui::Dispatch([&] { w.Command2.UserClick(); });
    };
    ui::Dispatch([&] { roster.ModifyPlayerMenu.UserClick(); });
  });
  const Files edited = LeagueFiles();
  EXPECT_EQ(ChangedFiles(start, edited), std::set<std::string>{league::PlayersFileName});
  const auto& before = start.at(league::PlayersFileName);
  const auto& after = edited.at(league::PlayersFileName);
  EXPECT_EQ(ChangedPlayers(before, after), std::set<long>{number});
  PlayerRecord stored = RecordIn(after, number);
  EXPECT_EQ(stored.OffenseRating, 95);
  // The permitted differences, the offence and the drawn Form, are set back to the old values.
  // After that the whole record must match, which covers the fields not named here.
  stored.OffenseRating = RecordIn(before, number).OffenseRating;
  stored.Form = RecordIn(before, number).Form;
  EXPECT_EQ(league::Pack(stored), league::Pack(RecordIn(before, number)));  // nothing else of him

  // Trade him to the second team.
  const long newNumber = static_cast<long>(after.size() / league::PlayerRecordLength) + 1;
  Roster([&](teams::QVROSTER& roster) {
    league::Program().SelectedPlayer = FirstRosterSlot(roster);
    host.modalScripts["QVTRADEPLAYER"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVTRADEPLAYER&>(form);
      // The row is looked up by team number, because the order of the list need not follow the
      // numbers.
      int row = -1;
      for (std::size_t i = 0; i < w.TeamNumbers.size(); ++i)
        if (w.TeamNumbers[i] == receiving) row = static_cast<int>(i);
      ASSERT_GE(row, 0);
      // His own team is listed among the others.
      EXPECT_NE(std::find(w.TeamNumbers.begin(), w.TeamNumbers.end(), 1), w.TeamNumbers.end());
      // The replies are given in order: the first question is answered Yes, the following one No.
      host.answers = {ui::vbYes, ui::vbNo};
      ui::Dispatch([&] { w.TeamList.UserSelect(row); });
      ui::Dispatch([&] { w.TradeCommand.UserClick(); });
      EXPECT_FALSE(w.Visible());
    };
    ui::Dispatch([&] { roster.TRADEPLAYER.UserClick(); });
  });
  const Files traded = LeagueFiles();
  const auto& players = traded.at(league::PlayersFileName);
  // Exactly two records may differ: the old one, which leaves team 1, and the appended one, which
  // carries the player's name and the receiving team's code.
  EXPECT_EQ(ChangedPlayers(after, players), (std::set<long>{number, newNumber}));
  EXPECT_EQ(RecordIn(players, newNumber).TeamCode, receiving);
  EXPECT_EQ(league::Trim(RecordIn(players, newNumber).LastName.view()), league::Trim(stored.LastName.view()));
  EXPECT_NE(RecordIn(players, number).TeamCode, 1);
  const std::set<long> teamsChanged =
      ChangedRecords(edited.at(league::TeamsFileName), traded.at(league::TeamsFileName), league::TeamRecordLength);
  // Only the receiving team is required to change. A change in team 1 is allowed but not demanded,
  // and any other team fails. The file check below is equally a list of what is permitted, not of
  // what must happen.
  for (long t : teamsChanged) EXPECT_TRUE(t == 1 || t == receiving) << t;
  EXPECT_TRUE(teamsChanged.count(receiving));
  for (const std::string& name : ChangedFiles(edited, traded))
    EXPECT_TRUE(name == league::PlayersFileName || name == league::TeamsFileName || name == league::GamePlanFileName)
        << name;

  // Move the receiving team to an empty slot.
  int target = 1;
  while (league::Teams().LeagueTeams[target].InUse == 1) ++target;
  // The move command works on the current team and side of the program state, so both are pointed
  // at the receiving team first.
  league::Program().CurrentTeam = receiving;
  league::Program().SideSlot = 1;
  // The teams file as a save writes it (its blank slots repaired), so only
  // the move differs.
  league::LoadTeams();
  league::SaveTeams();
  const Files beforeMove = LeagueFiles();
  host.modalScripts["QVMOVETEAM"] = [&](ui::Form& form) {
    auto& w = static_cast<players::QVMOVETEAM&>(form);
    host.answers = {ui::vbYes};
    // The list shows team slots from row 0, so slot number target stands in row target - 1. The
    // double-click starts the move and the prepared Yes confirms it.
    ui::Dispatch([&] { w.List1.UserSelect(target - 1); });
    ui::Dispatch([&] { w.List1.UserDblClick(); });
  };
  players::ShowMoveTeam();
  const Files moved = LeagueFiles();
  // Loads the teams again so that the following checks see what the move wrote, not what it left
  // in memory.
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[target].InUse, 1);
  EXPECT_EQ(league::Teams().LeagueTeams[receiving].InUse, 0);
  EXPECT_EQ(
      ChangedRecords(beforeMove.at(league::TeamsFileName), moved.at(league::TeamsFileName), league::TeamRecordLength),
      (std::set<long>{receiving, target}));
  EXPECT_EQ(RecordIn(moved.at(league::PlayersFileName), newNumber).TeamCode, target);
  // Only his team's players changed, and only their team code.
  for (long n : ChangedPlayers(players, moved.at(league::PlayersFileName))) {
    PlayerRecord was = RecordIn(players, n), now = RecordIn(moved.at(league::PlayersFileName), n);
    // The team's former players, marked by the code plus 1000, may change together with its
    // present ones. Team code and Form are then evened out, so any other difference in the record
    // fails.
    EXPECT_TRUE(was.TeamCode == receiving || was.TeamCode == receiving + 1000) << n;
    was.TeamCode = now.TeamCode;
    was.Form = now.Form;
    EXPECT_EQ(league::Pack(was), league::Pack(now)) << n;
  }
}

// A created player as the editor shows him; the generator's presets come
// from the real set within their bounds; a list of one player offers none.
TEST_F(PlayerWindowsTest, EditorShowsACreatedPlayerAndPresetsTheGenerator) {
  Roster([&](teams::QVROSTER& roster) {
    const int year = league::Teams().LeagueTeams[1].SeasonYear;
    // Stays 0 unless the editor opens, which the ASSERT after the create command would catch.
    // Otherwise it becomes the slot the new player was put into.
    int shown = 0;
    host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvModifyPlayer&>(form);
      shown = w.EditedSlot();
      // Create keeps the roster's hourglass while its editor is shown.
      EXPECT_EQ(roster.MousePointer(), ui::vbHourglass);
      EXPECT_GT(w.PlayerList.ListCount(), 1);
      for (ui::TextBox* box : {&w.Firsttext, &w.Lasttext, &w.Shorttext}) EXPECT_EQ(box->Text(), "Noname");
      EXPECT_EQ(w.PlayerLabel.Caption(), "Noname Noname");
      for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.PositionCheck[k].Value(), k == 2 ? ui::vbChecked : ui::vbUnchecked);
      EXPECT_EQ(w.Box("YearText")->Text(), std::to_string(year));
      // The loop looks at both statistic sets, since a new player must be empty in the replay set
      // as well. Entries that are not statistics are skipped because ratings and the like have
      // values of their own.
      for (const bool replay : {false, true}) {
        ui::Dispatch([&] { (replay ? w.Computeropt : w.Realopt).UserClick(); });
        for (const players::EditorEntry& e : players::NumericEntries()) {
          if (!e.statistic) continue;
          const std::string control = e.control;
          const bool zero = control == "PlusMinusText" || control == "FightsText";
          EXPECT_EQ(w.Box(control)->Text(), zero ? "0" : "") << control << replay;
        }
      }
      ui::Dispatch([&] { w.Realopt.UserClick(); });
      PlayerRecord& p = teams::SlotPlayer(1, shown);
      struct Case {
        int games;
        long seconds;
        int gameIndex, toiIndex;
      };
      // The games row equals the games up to 97, and 98 falls back to row 0. The time row is whole
      // minutes per game less one: 97 * 3600 s over 97 games is 60 minutes and row 59. 3660 s in
      // one game is 61 minutes and the last row, 60; at 62 minutes it is row 0. In ten games 36606
      // s is still 61 whole minutes. No games gives row 0 in both lists.
      for (const Case& c : {Case{97, 97 * 60 * 60, 97, 59}, Case{98, 98 * 20 * 60, 0, 19}, Case{0, 600, 0, 0},
                            Case{1, 60 * 60 + 60, 1, 60}, Case{1, 61 * 60 + 60, 1, 0}, Case{10, 10 * 61 * 60 + 6, 10, 60},
                            Case{10, 10 * 62 * 60, 10, 0}}) {
        p.SeasonStats[1].GamesPlayed = static_cast<decltype(p.SeasonStats[1].GamesPlayed)>(c.games);
        p.SeasonStats[1].TimeOnIce = static_cast<decltype(p.SeasonStats[1].TimeOnIce)>(c.seconds);
        // The replay set gets a different number of games, so presets taken from the wrong set
        // would show row 50.
        p.SeasonStats[2].GamesPlayed = 50;
        w.DisplayPlayer();
        EXPECT_EQ(w.GameList.ListIndex(), c.gameIndex) << c.games << " " << c.seconds;
        EXPECT_EQ(w.ToiList.ListIndex(), c.toiIndex) << c.games << " " << c.seconds;
        // The replay set shown: the presets are still the real set's.
        ui::Dispatch([&] { w.Computeropt.UserClick(); });
        EXPECT_EQ(w.GameList.ListIndex(), c.gameIndex) << c.games << " " << c.seconds;
        EXPECT_EQ(w.ToiList.ListIndex(), c.toiIndex) << c.games << " " << c.seconds;
        ui::Dispatch([&] { w.Realopt.UserClick(); });
      }
      host.answers = {ui::vbYes};
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.CREATEPLAYER.UserClick(); });
    ASSERT_GE(shown, 1);
    EXPECT_EQ(roster.MousePointer(), ui::vbDefault);
    // One player offered: the list stays empty.
    players::OfferEditorPlayers({shown});
    league::Program().SelectedPlayer = shown;
    host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvModifyPlayer&>(form);
      EXPECT_EQ(w.PlayerList.ListCount(), 0);
      ui::Dispatch([&] { w.Command2.UserClick(); });
    };
    ui::Dispatch([&] { roster.ModifyPlayerMenu.UserClick(); });
  });
}

// The save reads every box of the shown set; only a time left as shown in
// whole minutes keeps its seconds.
TEST_F(PlayerWindowsTest, EditorSaveReadsEveryBoxOfTheShownSet) {
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    // A second row is needed, as the test later switches to the player found there.
    ASSERT_GE(roster.FormModeA, 2);
    const int other = roster.RosterSlotTable[2];
    PlayerRecord& p = teams::SlotPlayer(1, slot);
    // 1000 seconds are 16.67 minutes and shown as 17. Left alone, the box keeps the 1000 instead
    // of becoming 17 * 60 = 1020, while the second time, typed as 18, is stored as 18 * 60 = 1080.
    p.SeasonStats[1].TimeOnIce = 1000;            // shown as 17, left so
    p.SeasonStats[1].PowerPlayTimeOnIce = 1000;   // shown as 17, typed 18
    p.SeasonStats[1].ShortHandedTimeOnIce = -5;   // shown empty: stores 0
    p.SeasonStats[1].Assists = -2;                // shown empty: stores 0
    p.PositionFlags[3] = 2;                       // shown unticked: stores 0
    // Minor penalties are held in different fields for the two sets. The values 7 and 3 differ, so
    // a box read from or stored to the wrong set is noticed.
    p.MinorPenaltiesReal = 7;
    p.MinorPenalties[2] = 3;
    const Byte salaryDisplay = league::Rules().SalaryDisplay;
    // With this setting the salary box shows a computed value, so what is typed into it must not
    // reach the stored 2500. The league's own setting is put back at the end of the script.
    league::Rules().SalaryDisplay = 0;
    p.Salary = 2500;
    league::Program().SelectedPlayer = slot;
    host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvModifyPlayer&>(form);
      EXPECT_EQ(w.Box("TOItext")->Text(), "17");
      EXPECT_EQ(w.Box("AstText")->Text(), "");
      EXPECT_EQ(w.PositionCheck[3].Value(), ui::vbUnchecked);
      ui::Dispatch([&] { w.Box("TOIPPtext")->UserEdit("18"); });
      // Twenty letters between spaces: the outer spaces are dropped and the name is cut to 15
      // letters, "Abcdefghijklmno".
      ui::Dispatch([&] { w.Firsttext.UserEdit("  Abcdefghijklmnopqrst  "); });
      ui::Dispatch([&] { w.Box("Salarytext")->UserEdit("99"); });
      // The replay set: the real boxes are stored first.
      ui::Dispatch([&] { w.Computeropt.UserClick(); });
      EXPECT_EQ(p.SeasonStats[1].TimeOnIce, 1000);
      EXPECT_EQ(p.SeasonStats[1].PowerPlayTimeOnIce, 1080);
      EXPECT_EQ(p.SeasonStats[1].ShortHandedTimeOnIce, 0);
      EXPECT_EQ(p.SeasonStats[1].Assists, 0);
      EXPECT_EQ(p.PositionFlags[3], 0);
      EXPECT_EQ(league::Trim(p.FirstName.view()), "Abcdefghijklmno");
      EXPECT_EQ(p.Salary, 2500);  // the computed value's box is not read
      EXPECT_EQ(w.Box("PenaltyMinorText")->Text(), "3");
      ui::Dispatch([&] { w.Box("PenaltyMinorText")->UserEdit("4"); });
      // Back to the real set: the replay boxes are stored, the real set shown.
      ui::Dispatch([&] { w.Realopt.UserClick(); });
      EXPECT_EQ(p.MinorPenalties[2], 4);
      EXPECT_EQ(p.MinorPenaltiesReal, 7);
      EXPECT_EQ(w.Box("PenaltyMinorText")->Text(), "7");
      // Another player with the special editing on: No drops the edit.
      ui::Dispatch([&] { w.AllStatEditingCheck.UserClick(); });
      ui::Dispatch([&] { w.Box("Offensetext")->UserEdit("2.5"); });
      // The stored rating before the switch. It must survive it, as the typed 2.5 is refused by
      // the No.
      const int offence = p.OffenseRating;
      host.answers = {ui::vbNo};
      ui::Dispatch([&] { w.PlayerList.UserSelect(1); });
      EXPECT_EQ(host.messages.back().prompt,
                "Save " + league::Trim(p.FirstName.view()) + " " + league::Trim(p.LastName.view()) + "?");
      EXPECT_EQ(p.OffenseRating, offence);
      EXPECT_EQ(w.EditedSlot(), other);
      EXPECT_EQ(league::Program().SelectedPlayer, other);
      // Cancel answered No keeps the window open with the boxes as typed.
      ui::Dispatch([&] { w.Box("Offensetext")->UserEdit("3.5"); });
      host.answers = {ui::vbNo};
      ui::Dispatch([&] { w.Command1.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "Exit without saving?");
      EXPECT_TRUE(w.Visible());
      EXPECT_EQ(w.Box("Offensetext")->Text(), "3.5");
      // Special editing is switched off again before saving. The 3.5 typed for the second player
      // is still in its box, and the check after the window has closed finds it stored as 35 in
      // his record.
      ui::Dispatch([&] { w.AllStatEditingCheck.UserClick(); });
      ui::Dispatch([&] { w.Command2.UserClick(); });
    };
    ui::Dispatch([&] { roster.ModifyPlayerMenu.UserClick(); });
    EXPECT_EQ(teams::SlotPlayer(1, other).OffenseRating, 35);
    league::Rules().SalaryDisplay = salaryDisplay;
  });
}

// The players' copies start at 9 and the team at 4, so any copy that the editor passed over would
// keep its 9. Checking the first and the last of the 50 slots covers both ends of the loop.
TEST_F(PlayerWindowsTest, TeamEditorShowingRepairsTheTeamAndCarriesItsStrength) {
  Roster([&](teams::QVROSTER& roster) {
    league::TeamRecord& team = league::Teams().LeagueTeams[1];
    team.TeamStrength = 4;
    // Lies outside the zones the window offers. It is shown as the first row and repaired to 0.
    team.TimeZone = 7;
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(1, k).TeamStrengthCopy = 9;
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      EXPECT_EQ(w.TimeZoneList.Text(), "Eastern");
      EXPECT_EQ(w.SkedLabel.Caption(), "4");
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
    EXPECT_EQ(team.TimeZone, 0);
    for (int k : {1, 50}) EXPECT_EQ(teams::SlotPlayer(1, k).TeamStrengthCopy, 4) << k;
    // A strength above 10 becomes 0 at activation, for the team and its players.
    team.TeamStrength = 11;
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      EXPECT_EQ(w.SkedLabel.Caption(), "0");
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
    EXPECT_EQ(team.TeamStrength, 0);
    EXPECT_EQ(teams::SlotPlayer(1, 1).TeamStrengthCopy, 0);
  });
}

// The last strength and time zone the window offers stay; one past each
// becomes 0.
TEST_F(PlayerWindowsTest, TeamEditorKeepsStrengthTenAndPacificAndRepairsOnePast) {
  struct Case {
    int strength, zone;
    const char* label;
    const char* zoneRow;
    int storedStrength, storedZone;
    int anthem;  // one past the list's last row shows its first and stays stored
    const char* anthemRow;
  };
  for (const Case& c : {Case{10, 3, "10", "Pacific", 10, 3, 1, "Canada"},
                        Case{11, 4, "0", "Eastern", 0, 0, 2, "United States"}}) {
    Roster([&](teams::QVROSTER& roster) {
      league::TeamRecord& team = league::Teams().LeagueTeams[1];
      team.TeamStrength = static_cast<Byte>(c.strength);
      team.TimeZone = static_cast<Byte>(c.zone);
      team.Anthem = static_cast<Byte>(c.anthem);
      host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
        auto& w = static_cast<players::QVMODIFYTEAM&>(form);
        EXPECT_EQ(w.SkedLabel.Caption(), c.label);
        EXPECT_EQ(w.TimeZoneList.Text(), c.zoneRow);
        EXPECT_EQ(w.AnthemList.Text(), c.anthemRow);
        // Closed by Cancel, and yet the repaired strength and zone are found in the team
        // afterwards: the repair happens when the team is shown and does not wait for Ok.
        ui::Dispatch([&] { w.Command2.UserClick(); });
      };
      ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
      EXPECT_EQ(team.TeamStrength, c.storedStrength) << c.strength;
      EXPECT_EQ(team.TimeZone, c.storedZone) << c.zone;
      EXPECT_EQ(team.Anthem, c.anthem);
    });
  }
}

// Colour picks go straight into the team record, but the repair of black on black belongs to
// showing the team. The order of picks below separates the two: a home pick stays black on black
// until the third colour causes the team to be shown again.
TEST_F(PlayerWindowsTest, TeamColoursStoreThePickAndRepairBlackOnBlack) {
  Roster([&](teams::QVROSTER& roster) {
    league::TeamRecord& team = league::Teams().LeagueTeams[1];
    team.HomeForeColor = 0;
    team.HomeBackColor = 0;
    team.RoadBackColor = 0x123456;
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      EXPECT_EQ(team.HomeBackColor, 16777215);  // stored as black on white
      EXPECT_EQ(w.TeamLabel.BackColor(), 16777215);
      host.colourAnswer = -1;  // cancelled: nothing changes
      ui::Dispatch([&] { w.RoadBackgroundCommand.UserClick(); });
      EXPECT_EQ(team.RoadBackColor, 0x123456);
      host.colourAnswer = 0x00FF00;
      ui::Dispatch([&] { w.RoadBackgroundCommand.UserClick(); });
      EXPECT_EQ(team.RoadBackColor, 0x00FF00);
      EXPECT_EQ(w.RoadTeamLabel.BackColor(), 0x00FF00);
      // A home pick repaints its label as picked: black on black is
      // repaired only when the team is shown again.
      host.colourAnswer = 0;
      ui::Dispatch([&] { w.BACKGROUNDCommand2.UserClick(); });
      EXPECT_EQ(team.HomeBackColor, 0);
      EXPECT_EQ(w.TeamLabel.BackColor(), 0);
      // The third colour shows the whole team again: a typed city goes back.
      ui::Dispatch([&] { w.CITYText.UserEdit("Typed"); });
      host.colourAnswer = 0x0000FF;
      ui::Dispatch([&] { w.Command7.UserClick(); });
      EXPECT_EQ(team.ThirdColor, 0x0000FF);
      EXPECT_EQ(w.ThirdLabel.ForeColor(), 0x0000FF);
      EXPECT_EQ(w.CITYText.Text(), league::Trim(team.City.view()));
      // The black background picked above lasted only until this showing. Foreground and
      // background were both 0, so the background became 16777215, which is white (0xFFFFFF).
      EXPECT_EQ(team.HomeBackColor, 16777215);
      EXPECT_EQ(w.TeamLabel.BackColor(), 16777215);
      // A cancelled dialog gives back the colour it started from: the third
      // colour stays and the team is shown again all the same.
      ui::Dispatch([&] { w.CITYText.UserEdit("Typed again"); });
      host.colourAnswer = -1;
      ui::Dispatch([&] { w.Command7.UserClick(); });
      EXPECT_EQ(team.ThirdColor, 0x0000FF);
      EXPECT_EQ(w.CITYText.Text(), league::Trim(team.City.view()));
      // The colour answer is still -1 from the step before, so this pick is cancelled too and the
      // foreground must keep its value.
      const long homeFore = team.HomeForeColor;
      ui::Dispatch([&] { w.FOREGROUNDCommand.UserClick(); });
      EXPECT_EQ(team.HomeForeColor, homeFore);
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
  });
}

// Three showings of the same team: the first is cancelled, the second confirmed, the third runs
// during a game. Each continues from the state the one before it left, in particular the strength
// and base year that survive the first Cancel.
TEST_F(PlayerWindowsTest, TeamEditorCancelStoresNoBoxAndOkStoresABlankCity) {
  Roster([&](teams::QVROSTER& roster) {
    league::TeamRecord& team = league::Teams().LeagueTeams[1];
    team.LogoFile = "Norrow.bmp";
    const std::string city = league::Trim(team.City.view());
    // Strength and year are chosen to differ from what the team has now, so the checks cannot pass
    // on values that were there before.
    const int strength = team.TeamStrength == 7 ? 6 : 7;
    const int oldYear = team.SeasonYear, year = oldYear == 2000 ? 2001 : 2000;
    const int slot = FirstRosterSlot(roster);
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      EXPECT_EQ(w.CITYText.Text(), city);
      ui::Dispatch([&] { w.TeamOption[3].UserClick(); });
      ui::Dispatch([&] { w.SkedScroll.UserChange(strength); });
      // A base year with era data, and one without: refused.
      league::EraTable().Era[year].GamesPro = 82;
      league::EraTable().Era[year].GoalsPerGamePro = 3.1;
      league::EraTable().Era[1901].GamesPro = 0;
      // The list begins with 1900, so a year stands in row year - 1900: row 1 is 1901, the year
      // without data.
      ui::Dispatch([&] { w.YearList.UserSelect(1); });
      ui::Dispatch([&] { w.YEARCommand.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "You must select a year that already contains era data!");
      EXPECT_EQ(team.SeasonYear, oldYear);
      ui::Dispatch([&] { w.YearList.UserSelect(year - 1900); });
      ui::Dispatch([&] { w.YEARCommand.UserClick(); });
      ui::Dispatch([&] { w.CITYText.UserEdit("Elsewhere"); });
      ui::Dispatch([&] { w.Command6.UserClick(); });  // Delete Logo
      ui::Dispatch([&] { w.Command2.UserClick(); });
    };
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
    // Cancel: the city box is not stored; the other controls' changes stay.
    EXPECT_EQ(league::Trim(team.City.view()), city);
    EXPECT_EQ(league::Trim(team.Kind.view()), "C");
    EXPECT_EQ(team.TeamStrength, strength);
    EXPECT_EQ(team.SeasonYear, year);
    EXPECT_EQ(league::Trim(team.LogoFile.view()), "");
    EXPECT_EQ(teams::SlotPlayer(1, slot).TeamStrengthCopy, strength);
    EXPECT_EQ(teams::SlotPlayer(1, slot).SeasonYear, year);

    // Ok stores a blank city of a team in use; the slot stays in use.
    const std::size_t said = host.messages.size();
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      ui::Dispatch([&] { w.CITYText.UserEdit("  "); });
      // The record boxes treat odd input differently. "-3" leaves the wins as they were, "abc"
      // stores 0, and halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
      ui::Dispatch([&] { w.WinText.UserEdit("-3"); });
      ui::Dispatch([&] { w.LossText.UserEdit("2.5"); });
      ui::Dispatch([&] { w.TieText.UserEdit("abc"); });
      ui::Dispatch([&] { w.OverTimeLossText.UserEdit("3.5"); });
      ui::Dispatch([&] { w.Command1.UserClick(); });
      EXPECT_FALSE(w.Visible());
    };
    const int wins = team.RealWins;
    // Opened from the roster, Ok writes the teams file only: the roster saves its players.
    const std::vector<Byte> players = LeagueFiles().at("QVPLAYER");
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
    EXPECT_EQ(LeagueFiles().at("QVPLAYER"), players);
    EXPECT_EQ(host.messages.size(), said);
    // Replaces the teams in memory by those in the file, so the stored values checked next are
    // what Ok really wrote.
    league::LoadTeams();
    const league::TeamRecord& stored = league::Teams().LeagueTeams[1];
    EXPECT_EQ(league::Trim(stored.City.view()), "");
    EXPECT_EQ(stored.InUse, 1);
    EXPECT_EQ(stored.RealWins, wins);
    EXPECT_EQ(stored.RealLosses, 2);
    EXPECT_EQ(stored.RealTies, 0);
    EXPECT_EQ(stored.RealOvertimeLosses, 4);

    // During a game the kind, base year and strength stay open.
    league::Program().GameInProgress = "Y";
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      EXPECT_TRUE(w.YearFrame.Enabled());
      EXPECT_TRUE(w.KindFrame.Enabled());
      EXPECT_TRUE(w.SkedScroll.Enabled());
      ui::Dispatch([&] { w.TeamOption[2].UserClick(); });
      // A draft team's base year changes the team only.
      const int draftYear = year == 2000 ? 1999 : 2000;
      league::EraTable().Era[draftYear].GamesPro = 80;
      league::EraTable().Era[draftYear].GoalsPerGamePro = 3.0;
      ui::Dispatch([&] { w.YearList.UserSelect(draftYear - 1900); });
      ui::Dispatch([&] { w.YEARCommand.UserClick(); });
      EXPECT_EQ(league::Teams().LeagueTeams[1].SeasonYear, draftYear);
      EXPECT_EQ(teams::SlotPlayer(1, slot).SeasonYear, year);
      ui::Dispatch([&] { w.Command2.UserClick(); });
    };
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
    EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].Kind.view()), "D");
    league::Program().GameInProgress = "N";
  });
}

// A blank slot, as the create command hands it over, is shown blank; Ok
// with a blank city stores the other boxes and writes the teams file but
// leaves the slot blank, Ok with a city makes it a team.
TEST_F(PlayerWindowsTest, TeamEditorShowsACreatedSlotBlankUntilItHasACity) {
  league::ProgramState& p = league::Program();
  int blank = 1;
  while (blank < league::MaxTeams && league::Teams().LeagueTeams[blank].InUse == 1) ++blank;
  // The search also stops at the last slot when all are taken, so it has to be confirmed that the
  // slot found is free.
  ASSERT_NE(league::Teams().LeagueTeams[blank].InUse, 1);
  // The slot has a logo name and a year but no city. The missing city alone makes the window treat
  // it as blank, which is why no logo is expected below although one is named.
  league::Teams().LeagueTeams[blank].LogoFile = "DEFAULT.BMP";
  league::Teams().LeagueTeams[blank].SeasonYear = 2011;
  league::Teams().LeagueTeams[blank].City = "";
  p.CurrentTeam = blank;
  p.SideSlot = 1;
  p.TeamEditorScope = "TEAM";
  // The coach and arena tabs show their folders' "Logo.jpg" (blank names).
  namespace fs = std::filesystem;
  const fs::path media = leagueDir / "media";
  // Each pair joins a folder field of the program state to a folder name, so one loop can create
  // the folder, place its "Logo.jpg" and point the field at it. The empty last part adds the
  // closing separator.
  for (auto [field, name] : {std::pair{&league::ProgramState::PhotoFolder, "Photos"},
                             std::pair{&league::ProgramState::ArenaFolder, "Arenas"},
                             std::pair{&league::ProgramState::UniformFolder, "Uniforms"}}) {
    fs::create_directories(media / name);
    std::ofstream(media / name / "Logo.jpg", std::ios::binary) << testing_support::PictureBytes(64);
    p.*field = (media / name / "").string();
  }
  struct Case {
    const char* city;
    int inUse;
  };
  // The blank city must come first. It leaves the slot unused, so the second pass meets the same
  // blank window even though the nickname was stored, and only then does the city turn the slot
  // into a team.
  for (Case c : {Case{"  ", 0}, Case{" Nova ", 1}}) {
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      EXPECT_EQ(w.Caption(), "Modify ");
      EXPECT_EQ(w.TeamLabel.Caption(), "");
      EXPECT_EQ(w.TeamLabel.ForeColor(), 0);
      EXPECT_EQ(w.TeamLabel.BackColor(), 16777215);
      EXPECT_EQ(w.RoadTeamLabel.ForeColor(), 16777215);
      EXPECT_EQ(w.RoadTeamLabel.BackColor(), 0);
      EXPECT_EQ(w.LOGOImage.Picture(), "");
      EXPECT_EQ(w.CoachImage.Picture(), (media / "Photos" / "Logo.jpg").string());
      EXPECT_EQ(w.ArenaImage.Picture(), (media / "Arenas" / "Logo.jpg").string());
      EXPECT_EQ(w.UniformImage[1].Picture(), "");  // the uniforms only with a team
      EXPECT_EQ(w.HomeGoalWavFrame.Caption(), "Home Goal Wav(None)");
      ui::Dispatch([&] { w.CITYText.UserEdit(c.city); });
      ui::Dispatch([&] { w.NicknameText.UserEdit("Owls"); });
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    players::ShowTeamEditor();
    // Both cases are judged on the file's contents. Reloading also gives the second pass the slot
    // as the first one saved it.
    league::LoadTeams();
    const league::TeamRecord& stored = league::Teams().LeagueTeams[blank];
    EXPECT_EQ(stored.InUse, c.inUse) << c.city;
    EXPECT_EQ(league::Trim(stored.Nickname.view()), "Owls") << c.city;
    EXPECT_EQ(league::Trim(stored.City.view()), league::Trim(c.city));
  }
}

// The team switch and the tab change store the boxes each its own way.
TEST_F(PlayerWindowsTest, TeamEditorTeamSwitchAndTabChangeCommits) {
  league::ProgramState& p = league::Program();
  // No team is given in league scope, so the editor has to choose the first one in its list and
  // make it current itself.
  p.CurrentTeam = 0;
  p.TeamEditorScope = "LEAGUE";
  int first = 0, second = 0;
  league::TeamRecord a{}, b{};
  long aPlayer = 0;
  host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
    auto& w = static_cast<players::QVMODIFYTEAM&>(form);
    first = p.CurrentTeam;
    ASSERT_TRUE(league::IsTeamNumber(first));
    EXPECT_EQ(w.TeamList.ListIndex(), 0);
    EXPECT_EQ(w.CITYText.Text(), league::Trim(league::Teams().LeagueTeams[first].City.view()));
    league::TeamRecord& team = league::Teams().LeagueTeams[first];
    a = team;
    ui::Dispatch([&] { w.SkedScroll.UserChange(5); });
    // Written past the window's control, since the scroll bar has just set a valid 5. It proves
    // that the switch repairs the strength of the team it leaves and carries the 0 into the saved
    // players.
    team.TeamStrength = 12;  // above 10: the switch stores 0, in the players too
    const int entry = FirstFilledEntry(first);
    aPlayer = team.RosterPlayers[entry];
    // Emptied so that the abbreviation found there later must have been filled in by the commit.
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(1, k).OriginalTeam = "";
    ui::Dispatch([&] { w.CITYText.UserEdit("   "); });
    ui::Dispatch([&] { w.NicknameText.UserEdit("  Hawks  "); });
    ui::Dispatch([&] { w.AbbrevText.UserEdit(""); });
    ui::Dispatch([&] { w.COACHText.UserEdit("  Ann Coach "); });
    ui::Dispatch([&] { w.AkaText[1].UserEdit("XYZ"); });
    ui::Dispatch([&] { w.WinText.UserEdit("7"); });
    ui::Dispatch([&] { w.TimeZoneList.UserSelect(2); });
    // This selection is the commit under test: the boxes go to the team being left before the next
    // one is shown.
    ui::Dispatch([&] { w.TeamList.UserSelect(1); });
    second = p.CurrentTeam;
    ASSERT_NE(second, first);
    const league::TeamRecord& was = league::Teams().LeagueTeams[first];
    EXPECT_EQ(league::RTrim(was.City.view()), league::RTrim(a.City.view()));  // blank: not stored
    // RTrim shows what Trim would hide: the nickname keeps its leading spaces, while the coach's
    // name loses them on both sides. A blank city or abbreviation leaves the old value standing.
    EXPECT_EQ(league::RTrim(was.Nickname.view()), "  Hawks");
    EXPECT_EQ(league::RTrim(was.Abbrev.view()), league::RTrim(a.Abbrev.view()));
    EXPECT_EQ(league::RTrim(was.CoachName.view()), "Ann Coach");
    EXPECT_EQ(league::RTrim(was.AkaAbbrevs[1].view()), "XYZ");
    EXPECT_EQ(was.RealWins, 7);
    EXPECT_EQ(was.TimeZone, 2);
    EXPECT_EQ(was.TeamStrength, 0);
    EXPECT_EQ(was.InUse, 1);

    // The tab change: names only when not blank, no AKA, no real record.
    league::TeamRecord& next = league::Teams().LeagueTeams[second];
    b = next;
    for (int k = 1; k <= 50; ++k) teams::SlotPlayer(1, k).OriginalTeam = "";
    ui::Dispatch([&] { w.CITYText.UserEdit("  Nova  "); });
    ui::Dispatch([&] { w.AkaText[1].UserEdit("QQQ"); });
    ui::Dispatch([&] { w.WinText.UserEdit("99"); });
    ui::Dispatch([&] { w.ARENAText.UserEdit(" Rink Hall "); });
    ui::Dispatch([&] { w.IceImageTab.UserSelectTab(2); });
    EXPECT_EQ(league::RTrim(next.City.view()), "  Nova");
    EXPECT_EQ(w.CITYText.Text(), "Nova");
    // The stored city keeps its two leading spaces and the caption shows them after "Modify ",
    // while the text box shows the trimmed "Nova".
    EXPECT_EQ(w.Caption(), "Modify   Nova");
    EXPECT_EQ(league::RTrim(next.AkaAbbrevs[1].view()), league::RTrim(b.AkaAbbrevs[1].view()));
    EXPECT_EQ(next.RealWins, b.RealWins);
    EXPECT_EQ(league::RTrim(next.ArenaName.view()), "Rink Hall");
    const std::string abbrev = league::Trim(next.Abbrev.view());
    for (int k : {1, 50}) EXPECT_EQ(league::Trim(teams::SlotPlayer(1, k).OriginalTeam.view()), abbrev) << k;
    ui::Dispatch([&] { w.Command2.UserClick(); });
  };
  players::ShowTeamEditor();
  p.TeamEditorScope = "TEAM";
  // The switch saved the first team's roster: the original team filled, the strength 0.
  const league::PlayerRecord saved = league::ReadPlayerRecord(aPlayer);
  EXPECT_EQ(league::Trim(saved.OriginalTeam.view()), league::Trim(a.Abbrev.view()));
  EXPECT_EQ(saved.TeamStrengthCopy, 0);
  // Cancel wrote nothing more: the second team's city is the file's.
  league::LoadTeams();
  // The city typed for the second team was stored in memory by the tab change and then abandoned,
  // so the file must still have the value copied into b before the edit.
  EXPECT_EQ(league::RTrim(league::Teams().LeagueTeams[second].City.view()), league::RTrim(b.City.view()));
}

// A double-click on a goal song plays it on the sound output and stores nothing.
TEST_F(PlayerWindowsTest, TeamEditorPlaysTheGoalSongDoubleClicked) {
  // A silent player that notes each path it is told to open, so the test can tell what would have
  // been heard.
  struct Heard : platform::SilentPlayer {
    std::vector<std::string> urls;
    void SetUrl(const std::string& path) override { urls.push_back(path); }
  };
  struct Device : platform::SoundDevice {
    Heard players[3];
    platform::MediaPlayer& Player(platform::MediaChannel c) override { return players[static_cast<int>(c)]; }
  } device;
  // The device is a local object registered globally. It must be taken out again before the test
  // ends, as happens right after the editor closes.
  platform::SetSoundDevice(&device);
  league::ProgramState& p = league::Program();
  const std::filesystem::path sounds = leagueDir.parent_path() / "Sounds";
  std::filesystem::create_directories(sounds);
  testing_support::WriteFileBytes(sounds / "horn.wav", std::vector<Byte>(64, 1));
  p.SoundFolder = sounds.string() + "/";
  p.CurrentTeam = 1;
  const league::TeamRecord before = league::Teams().LeagueTeams[1];
  host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
    auto& w = static_cast<players::QVMODIFYTEAM&>(form);
    ASSERT_EQ(w.WavFileList.ListCount(), 1);
    ui::Dispatch([&] { w.WavFileList.UserSelect(0); });
    w.WavFileList.UserDblClick();
    ui::Dispatch([&] { w.Command2.UserClick(); });  // Cancel
  };
  players::ShowTeamEditor();
  platform::SetSoundDevice(nullptr);
  // Must hold before element 0 is read. It also proves that the double-click started the song once
  // and that the single selection before it played nothing on this player.
  ASSERT_EQ(device.players[0].urls.size(), 1u);
  EXPECT_EQ(device.players[0].urls[0], p.SoundFolder + "horn.wav");
  // Compares the whole packed team, so a song name stored by the double-click, or any other change
  // to the team, would be found.
  EXPECT_EQ(league::Pack(league::Teams().LeagueTeams[1]), league::Pack(before));
}

// In league scope no roster stands behind the editor to save the players, so Ok has to write them
// along with the team. Both are therefore read back from the files, the player through the team's
// roster entry.
TEST_F(PlayerWindowsTest, TeamEditorOverTheLeagueSavesTheTeamOnScreen) {
  league::ProgramState& p = league::Program();
  p.CurrentTeam = 0;
  p.TeamEditorScope = "LEAGUE";
  int team = 0, strength = 0;
  host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
    auto& w = static_cast<players::QVMODIFYTEAM&>(form);
    ui::Dispatch([&] { w.TeamList.UserSelect(0); });
    team = p.CurrentTeam;
    // A strength other than the present one, so that finding it in the files proves the save.
    strength = league::Teams().LeagueTeams[team].TeamStrength == 7 ? 6 : 7;
    ui::Dispatch([&] { w.SkedScroll.UserChange(strength); });
    ui::Dispatch([&] { w.Command1.UserClick(); });
  };
  players::ShowTeamEditor();
  p.TeamEditorScope = "TEAM";
  ASSERT_TRUE(league::IsTeamNumber(team));
  // Read back from the files: the players carry the new strength too.
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[team].TeamStrength, strength);
  const long number = league::Teams().LeagueTeams[team].RosterPlayers[FirstFilledEntry(team)];
  EXPECT_EQ(league::ReadPlayerRecord(number).TeamStrengthCopy, strength);
}

// League scope lists the teams in use by city with the exchange sort (equal
// cities not in number order; capitals first); with none, 2009 is selected.
TEST_F(PlayerWindowsTest, TeamEditorListsTheLeagueByCityOrShowsNoTeam) {
  league::ProgramState& p = league::Program();
  auto& teams = league::Teams().LeagueTeams;
  std::vector<int> inUse;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (teams[t].InUse == 1) inUse.push_back(t);
  ASSERT_GE(inUse.size(), 4u);
  // Four teams stay in use so that the order can be worked out by hand. The others are removed
  // from memory only.
  for (std::size_t k = 4; k < inUse.size(); ++k) teams[inUse[k]].InUse = 0;
  // Teams 0 to 3 of the list start as Bay0, Bay1, arden2, Arden3. The first pass swaps Bay0 with
  // Arden3, giving Arden3, Bay1, arden2, Bay0. Bay1 then stays, as equal names are not swapped,
  // and the last pass swaps arden2 with Bay0. The result is Arden3, Bay1, Bay0, arden2, so the two
  // Bays end up reversed, which the selections of rows 1 and 2 check.
  const char* cities[] = {"Bay", "Bay", "arden", "Arden"};
  for (int k = 0; k < 4; ++k) teams[inUse[k]].City = cities[k];
  p.CurrentTeam = 0;
  p.TeamEditorScope = "LEAGUE";
  host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
    auto& w = static_cast<players::QVMODIFYTEAM&>(form);
    ASSERT_EQ(w.TeamList.ListCount(), 4);
    const char* rows[] = {"Arden", "Bay", "Bay", "arden"};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(w.TeamList.List(r), rows[r]) << r;
    EXPECT_EQ(p.CurrentTeam, inUse[3]);
    ui::Dispatch([&] { w.TeamList.UserSelect(1); });
    EXPECT_EQ(p.CurrentTeam, inUse[1]);
    ui::Dispatch([&] { w.TeamList.UserSelect(2); });
    EXPECT_EQ(p.CurrentTeam, inUse[0]);
    ui::Dispatch([&] { w.Command2.UserClick(); });
  };
  players::ShowTeamEditor();
  for (int t : inUse) teams[t].InUse = 0;
  p.CurrentTeam = 0;
  const std::filesystem::path otherRinks = leagueDir / "OtherRinks", otherArenas = leagueDir / "OtherArenas";
  std::filesystem::create_directories(otherRinks);
  std::filesystem::create_directories(otherArenas);
  // Folders that the window has not been given before, so lists still pointing at earlier ones
  // would fail the check.
  p.RinkFolder = (otherRinks / "").string();
  p.ArenaFolder = (otherArenas / "").string();
  host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
    auto& w = static_cast<players::QVMODIFYTEAM&>(form);
    EXPECT_EQ(w.TeamList.ListCount(), 0);
    // The rows begin with 1900, hence 2009 stands in row 109.
    EXPECT_EQ(w.YearList.ListIndex(), 109);
    EXPECT_EQ(w.YearList.Text(), "2009");
    EXPECT_EQ(p.CurrentTeam, 0);
    // The picture lists point at their folders with no team shown too.
    EXPECT_EQ(w.CourtFileList[0].Path(), p.RinkFolder);
    EXPECT_EQ(w.ArenaFileList.Path(), p.ArenaFolder);
    ui::Dispatch([&] { w.Command2.UserClick(); });
  };
  players::ShowTeamEditor();
  p.TeamEditorScope = "TEAM";
}

// The record is packed before the editor opens and compared again after the generator and after
// Cancel. The base year is the one permitted change, so it is set to 0 for each comparison, as it
// was at the start.
TEST_F(PlayerWindowsTest, CreateStatsAndProjectionWriteOnlyTheTeamsBaseYearBeforeSave) {
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    league::PlayerRecord& p = teams::SlotPlayer(1, slot);
    p.SeasonYear = 0;  // the team's year is taken into his record at once
    const int year = league::Teams().LeagueTeams[1].SeasonYear;
    league::EraRecord& era = league::EraTable().Era[year];
    era.SavePctPro = 90;
    era.GoalsPerGamePro = 3;
    era.AssistsPerGoalPro = 1.7;
    era.PimPerGamePro = 24;
    era.FightsPerGame = 0.6;
    const std::vector<Byte> before = league::Pack(p);
    league::Program().SelectedPlayer = slot;
    host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvModifyPlayer&>(form);
      EXPECT_FALSE(w.CreateStatsCommand.EnabledOnScreen());  // until the special editing is allowed
      // Both tools refuse with the switch off, and with the replay set shown.
      host.messages.clear();
      // Click calls the command although its button is not enabled on screen, which reaches the
      // command's own refusal. The calls give four messages in a fixed order: two for the switch
      // being off, then two for the replay set.
      w.CreateStatsCommand.Click();
      w.ProjectionAdjustmentCommand[1].Click();
      ui::Dispatch([&] { w.AllStatEditingCheck.UserClick(); });
      ui::Dispatch([&] { w.Computeropt.UserClick(); });
      const std::string games = w.Box("GPtext")->Text();
      w.CreateStatsCommand.Click();
      w.ProjectionAdjustmentCommand[1].Click();
      EXPECT_EQ(w.Box("GPtext")->Text(), games);
      ui::Dispatch([&] { w.Realopt.UserClick(); });
      ASSERT_EQ(host.messages.size(), 4u);
      for (int i : {0, 1}) EXPECT_EQ(host.messages[i].prompt, "'Allow Special Real Stat Editing' is not selected!");
      for (int i : {2, 3}) EXPECT_EQ(host.messages[i].prompt, "Only available for real stats!");
      EXPECT_TRUE(w.Frame2.Enabled());
      // All positions are unticked first, so that the generator meets a player without any and has
      // to ask for one.
      for (int k = 1; k <= 5; ++k)
        if (w.PositionCheck[k].Value() == ui::vbChecked) ui::Dispatch([&] { w.PositionCheck[k].UserClick(); });
      ui::Dispatch([&] { w.CreateStatsCommand.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "You Must Select At Least One Position!");
      ui::Dispatch([&] { w.PositionCheck[2].UserClick(); });
      // Row 82 stands for 82 games. Together with the time row, the position and the era values
      // set above, it yields the 20 goals expected below.
      ui::Dispatch([&] { w.GameList.UserSelect(82); });
      ui::Dispatch([&] { w.ToiList.UserSelect(20); });
      ui::Dispatch([&] { w.CreateStatsCommand.UserClick(); });
      EXPECT_EQ(w.Box("GoalsText")->Text(), "20");
      EXPECT_EQ(w.gGtext.Text(), "20");  // the goalie section's copy follows
      // Games and goals appear twice, in the general boxes and in the goalie section. Typing into
      // the goalie copy must change the general box too; the value then goes back to 82 for the
      // projection.
      ui::Dispatch([&] { w.gGPtext.UserEdit("81"); });
      EXPECT_EQ(w.Box("GPtext")->Text(), "81");
      ui::Dispatch([&] { w.gGPtext.UserEdit("82"); });
      EXPECT_EQ(w.Box("YearText")->Text(), "");  // the box is not refreshed
      EXPECT_EQ(p.SeasonYear, year);
      p.SeasonYear = 0;
      EXPECT_EQ(league::Pack(p), before);
      p.SeasonYear = static_cast<league::Integer>(year);
      // Lowered by the initial 10 percent: 82 games become 74, the 20 goals
      // 18 in both goal boxes.
      ui::Dispatch([&] { w.ProjectionAdjustmentCommand[0].UserClick(); });
      EXPECT_EQ(w.Box("GPtext")->Text(), "74");
      EXPECT_EQ(w.gGPtext.Text(), "74");
      EXPECT_EQ(w.Box("GoalsText")->Text(), "18");
      EXPECT_EQ(w.gGtext.Text(), "18");
      EXPECT_EQ(p.SeasonYear, year);
      host.answers = {ui::vbYes};
      ui::Dispatch([&] { w.Command1.UserClick(); });  // Cancel: "Exit without saving?"
    };
    ui::Dispatch([&] { roster.ModifyPlayerMenu.UserClick(); });
    // Cancel drops the generated line; the base year stays in his record.
    EXPECT_EQ(p.SeasonYear, year);
    p.SeasonYear = 0;
    EXPECT_EQ(league::Pack(p), before);
  });
}

// Showing a player already rewrites his nickname, so the expected record is prepared with the
// quotes and compared as a whole. Each edit after that is checked in the live record at once,
// before the window closes.
TEST_F(PlayerWindowsTest, PhotosWindowQuotesTheNicknameAndKeepsTheChosenPhoto) {
  // The photo folder the league's rules name, as the window reads them.
  league::LoadRules();
  const std::string folder = league::Program().PhotoFolder;
  const std::filesystem::path photos = league::ToPath(folder);
  std::filesystem::create_directories(photos);
  // Points the program somewhere else on purpose. The folder label then proves that the window
  // took the folder from the league's rules and not from the state it found.
  league::Program().PhotoFolder = (root / "elsewhere").string() + "/";  // read again at each showing
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    league::PlayerRecord& p = teams::SlotPlayer(1, slot);
    p.Nickname = "Ace";  // stored without its quotes: showing him adds them
    p.UniformNumber = "A1";  // kept: only an edit of the box stores a number
    p.PhotoFile = "NotInTheFolder.jpg";
    const std::string last = league::Trim(p.LastName.view()), first = league::Trim(p.FirstName.view());
    // Two of the four names contain the last name and should be suggested, the other two should
    // not. The one that holds the first name as well is expected at the top.
    for (const std::string& name :
         std::vector<std::string>{"a.jpg", "b.jpg", last + "_" + first + ".jpg", "x_" + last + ".jpg"})
      testing_support::WriteFileBytes(photos / name, testing_support::PictureByteVector(200));
    PlayerRecord expected = p;
    expected.Nickname = "'Ace'";
    const std::vector<Byte> before = league::Pack(expected);
    host.modalScripts["QVPHOTOS"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVPHOTOS&>(form);
      EXPECT_EQ(w.FolderLabel.Caption(), "Photo Folder: " + folder);
      int row = -1;
      for (int i = 0; i < w.PlayerList.ListCount(); ++i)
        if (w.PlayerList.List(i) == last + "," + first) row = i;
      ASSERT_GE(row, 0);
      // A photo chosen before any player is selected stays chosen.
      ui::Dispatch([&] { w.PhotoList[3].UserSelect(w.PhotoList[3].ListCount() - 1); });
      const std::string chosen = w.ChosenPhoto();
      EXPECT_FALSE(chosen.empty());
      ui::Dispatch([&] { w.PlayerList.UserSelect(row); });
      EXPECT_EQ(w.CurrentSlot(), slot);
      EXPECT_EQ(league::Pack(p), before);
      EXPECT_EQ(w.ChosenPhoto(), chosen);  // his own photo is not in the folder
      EXPECT_TRUE(w.AssignAllCommand.Enabled());
      ASSERT_EQ(w.SuggestedList.ListCount(), 2);
      EXPECT_EQ(w.SuggestedList.List(0), last + "_" + first + ".jpg");  // both names first
      ui::Dispatch([&] { w.SuggestedList.UserSelect(0); });
      ui::Dispatch([&] { w.USECommand.UserClick(); });
      EXPECT_EQ(league::Trim(p.PhotoFile.view()), last + "_" + first + ".jpg");
      // The number is cut to two characters as it is typed, so "123" is stored as "12". It
      // replaces the "A1" that merely showing him left alone.
      ui::Dispatch([&] { w.UniformText.UserEdit("123"); });
      EXPECT_EQ(league::Trim(p.UniformNumber.view()), "12");
      ui::Dispatch([&] { w.NicknameText.UserEdit("Rocket"); });
      EXPECT_EQ(league::Trim(p.Nickname.view()), "'Rocket'");
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.PLAYERPHOTOSMENU.UserClick(); });
  });
}

// A player without a last name: the empty name occurs in every file name,
// so every photo is suggested, those with his first name first.
TEST_F(PlayerWindowsTest, PhotosWindowSuggestsEveryPhotoForABlankLastName) {
  league::LoadRules();
  const std::filesystem::path photos = league::ToPath(league::Program().PhotoFolder);
  std::filesystem::create_directories(photos);
  for (const char* name : {"a.jpg", "x_ILSA.jpg"}) testing_support::WriteFileBytes(photos / name, testing_support::PictureByteVector(200));
  bool shown = false;
  Roster([&](teams::QVROSTER& roster) {
    const int slot = FirstRosterSlot(roster);
    league::PlayerRecord& p = teams::SlotPlayer(1, slot);
    p.FirstName = "Ilsa";
    p.LastName = "";
    p.PhotoFile = "X_ilsa.JPG";  // the file's name in other letters
    host.modalScripts["QVPHOTOS"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVPHOTOS&>(form);
      int row = -1;
      // The rows read last name, comma, first name, so an empty last name leaves the comma in
      // front.
      for (int i = 0; i < w.PlayerList.ListCount(); ++i)
        if (w.PlayerList.List(i) == ",Ilsa") row = i;
      ASSERT_GE(row, 0);
      ui::Dispatch([&] { w.PlayerList.UserSelect(row); });
      ASSERT_EQ(w.SuggestedList.ListCount(), 2);
      EXPECT_EQ(w.SuggestedList.List(0), "x_ILSA.jpg");
      EXPECT_EQ(w.SuggestedList.List(1), "a.jpg");
      EXPECT_EQ(w.MousePointer(), ui::vbDefault);
      // His photo is found whatever its letters' case, selected and chosen.
      EXPECT_EQ(w.ChosenPhoto(), "x_ILSA.jpg");
      EXPECT_TRUE(w.AssignAllCommand.Enabled());
      // The folder's photos are spread over three lists. Exactly one of them may have a selection,
      // and it must be on his photo.
      int selected = 0;
      for (int i = 1; i <= 3; ++i)
        if (w.PhotoList[i].ListIndex() >= 0) {
          ++selected;
          EXPECT_EQ(w.PhotoList[i].Text(), "x_ILSA.jpg");
        }
      EXPECT_EQ(selected, 1);
      // Set after the checks, so an ASSERT that ended the script early leaves it false and the
      // test fails at its end as well.
      shown = true;
      ui::Dispatch([&] { w.Command1.UserClick(); });
    };
    ui::Dispatch([&] { roster.PLAYERPHOTOSMENU.UserClick(); });
  });
  EXPECT_TRUE(shown);
}

// Goes through the refusals before the release: trading without a team, a trade answered No, and
// releasing with nothing selected. The window must stay open through all of them, because the
// steps after each refusal use the same window.
TEST_F(PlayerWindowsTest, SeveralPlayersReleasedFromTheRoster) {
  Roster([&](teams::QVROSTER& roster) {
    host.modalScripts["QvMoveMultiplePlayers"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QvMoveMultiplePlayers&>(form);
      ASSERT_GE(w.PlayerList.ListCount(), 3);
      // Trading needs a team first, then asks the single-player trade's question.
      ui::Dispatch([&] { w.TradeCommand.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "You must select a team to trade these player(s) to!");
      // Entry 0 is the invitation to select a team, so the search begins at 1, and team 1 is
      // skipped since it is the players' own.
      int entry = 1;
      while (entry < w.TeamList.ListCount() && w.TradeTeams[static_cast<std::size_t>(entry)] == 1) ++entry;
      ASSERT_LT(entry, w.TeamList.ListCount());
      ui::Dispatch([&] { w.TeamList.UserSelect(entry); });
      EXPECT_EQ(w.TradeTeam, w.TradeTeams[static_cast<std::size_t>(entry)]);
      w.PlayerList.SetSelected(1, true);
      const int traded = w.PlayerSlots[1];
      host.answers = {ui::vbNo};
      ui::Dispatch([&] { w.TradeCommand.UserClick(); });
      EXPECT_TRUE(host.messages.back().prompt.starts_with("Trade ")) << host.messages.back().prompt;
      EXPECT_EQ(teams::SlotPlayer(1, traded).TeamCode, 1);
      EXPECT_TRUE(w.Visible());
      w.PlayerList.SetSelected(1, false);
      ui::Dispatch([&] { w.ReleaseCommand.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "No Players Selected!");
      w.PlayerList.SetSelected(0, true);
      w.PlayerList.SetSelected(2, true);
      // The slots are noted before the release, because the list and its table belong to the
      // window that the release closes.
      released = {w.PlayerSlots[0], w.PlayerSlots[2]};
      host.answers = {ui::vbYes};
      ui::Dispatch([&] { w.ReleaseCommand.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "Release 2 Players To The Free Agent Pool?");
      EXPECT_FALSE(w.Visible());
    };
    ui::Dispatch([&] { roster.DeleteReleaseMultiplePlayersMenu.UserClick(); });
    // The released players are still found in their slots: the team code no longer names team 1,
    // while the original team stays filled.
    for (int slot : released) {
      const league::PlayerRecord& p = teams::SlotPlayer(1, slot);
      EXPECT_NE(p.TeamCode, 1) << slot;
      EXPECT_EQ(league::Trim(p.OriginalTeam.view()).empty(), false);
    }
  });
}

TEST_F(PlayerWindowsTest, TeamEditorPicturesFallBackAndAssignWavStoresTheBoxesFirst) {
  namespace fs = std::filesystem;
  const fs::path media = leagueDir / "media";
  league::ProgramState& p = league::Program();
  // Pairs a folder field of the program state with a folder name, so that the loop can set all six
  // through the member pointer.
  struct Folder {
    std::string league::ProgramState::*field;
    const char* name;
  };
  for (Folder f : {Folder{&league::ProgramState::RinkFolder, "Rinks"}, Folder{&league::ProgramState::LogoFolder, "Logos"},
                   Folder{&league::ProgramState::PhotoFolder, "Photos"},
                   Folder{&league::ProgramState::ArenaFolder, "Arenas"},
                   Folder{&league::ProgramState::UniformFolder, "Uniforms"},
                   Folder{&league::ProgramState::SoundFolder, "Sounds"}}) {
    fs::create_directories(media / f.name);
    p.*f.field = (media / f.name / "").string();
  }
  auto put = [](const fs::path& file) { std::ofstream(file, std::ios::binary) << "BM picture"; };
  // The two "VZ" names are the built-in rinks, "-h" for the first rink picture and the plain one
  // for the second. They are what appears when a team's own file is missing or unusable.
  for (const char* f : {"VZ Rink-h.bmp", "VZ Rink.bmp", "Own.bmp"}) put(media / "Rinks" / f);
  for (const char* f : {"Logos", "Photos", "Arenas", "Uniforms"}) put(media / f / "Logo.jpg");
  put(media / "Logos" / "crest.gif");
  put(media / "Sounds" / "goal.wav");
  std::ofstream(media / "Rinks" / "Broken.bmp", std::ios::binary).close();  // no picture in it
  Roster([&](teams::QVROSTER& roster) {
    // Each name stands for a different fall-back: the logo and the first rink exist, the second
    // rink and the arena are blank, the coach's file is of another kind, and of the uniforms one
    // is missing and one has an ending that shows nothing.
    league::TeamRecord& team = league::Teams().LeagueTeams[1];
    team.LogoFile = "crest.gif";
    team.RinkFile = "Own.bmp";
    team.VerticalRinkFile = "";
    team.CoachPhotoFile = "coach.txt";  // another kind: "Logo.jpg"
    team.ArenaPictureFile = "";
    team.UniformFiles[1] = "road.jpg";  // named right but missing: nothing shown
    team.UniformFiles[2] = "home.wmf";
    host.modalScripts["QVMODIFYTEAM"] = [&](ui::Form& form) {
      auto& w = static_cast<players::QVMODIFYTEAM&>(form);
      // Compares by file name only, which is enough for the logo and rinks. The coach and arena
      // are checked by full path, because every folder has a "Logo.jpg".
      auto shows = [](const ui::Image& image) { return fs::path(image.Picture()).filename().string(); };
      EXPECT_EQ(w.GraphicsFrame.Caption(), "Graphics");  // the picture tabs sit in it
      EXPECT_EQ(w.IceImageTab.Container(), &w.GraphicsFrame);
      EXPECT_EQ(shows(w.LOGOImage), "crest.gif");
      EXPECT_EQ(shows(w.CourtImage[0]), "Own.bmp");
      EXPECT_EQ(shows(w.CourtImage[1]), "VZ Rink.bmp");
      EXPECT_EQ(w.CoachImage.Picture(), (media / "Photos" / "Logo.jpg").string());
      EXPECT_EQ(w.ArenaImage.Picture(), (media / "Arenas" / "Logo.jpg").string());
      EXPECT_EQ(w.UniformImage[1].Picture(), "");
      EXPECT_EQ(w.UniformImage[2].Picture(), "");
      // "Assign Logo" with no file chosen stores a blank name; the logo
      // stays on screen until the team is shown again.
      ASSERT_LT(w.File1.ListIndex(), 0);
      ui::Dispatch([&] { w.Command3.UserClick(); });
      EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].LogoFile.view()), "");
      EXPECT_EQ(shows(w.LOGOImage), "crest.gif");
      // Deleting a rink shows the built-in one at once.
      ui::Dispatch([&] { w.IceImageTab.UserSelectTab(0); });
      ui::Dispatch([&] { w.Command5[0].UserClick(); });
      EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].RinkFile.view()), "");
      EXPECT_EQ(shows(w.CourtImage[0]), "VZ Rink-h.bmp");
      // A rink file that holds no picture leaves the built-in one, shown
      // with the team or previewed from the list.
      league::Teams().LeagueTeams[1].VerticalRinkFile = "Broken.bmp";
      ui::Dispatch([&] { w.IceImageTab.UserSelectTab(1); });
      EXPECT_EQ(shows(w.CourtImage[1]), "VZ Rink.bmp");
      int broken = -1;
      for (int r = 0; r < w.CourtFileList[1].ListCount(); ++r)
        if (w.CourtFileList[1].List(r) == "Broken.bmp") broken = r;
      ASSERT_GE(broken, 0);
      ui::Dispatch([&] { w.CourtFileList[1].UserSelect(broken); });
      EXPECT_EQ(shows(w.CourtImage[1]), "VZ Rink.bmp");
      // "Assign Wav" stores the boxes even when no file is chosen.
      ui::Dispatch([&] { w.COACHText.UserEdit("Tamsin Orlo"); });
      ui::Dispatch([&] { w.AssignWavCommand.UserClick(); });
      EXPECT_EQ(host.messages.back().prompt, "You must select a file!");
      EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].CoachName.view()), "Tamsin Orlo");
      ui::Dispatch([&] { w.WavFileList.UserSelect(0); });
      ui::Dispatch([&] { w.AssignWavCommand.UserClick(); });
      // The song is stored without its ending, and the frame's caption adds ".wav" again.
      EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[1].GoalSongFile.view()), "goal");
      EXPECT_EQ(w.HomeGoalWavFrame.Caption(), "Home Goal Wav(goal.wav)");
      ui::Dispatch([&] { w.Command2.UserClick(); });
    };
    ui::Dispatch([&] { roster.MODIFYTEAMMENU.UserClick(); });
  });
}

// Each display setting is run through both windows, and the number read in the editor is compared
// with the card's label. Setting 0 uses the computed SalaryValue and setting 1 the stored Salary,
// which is also the only one that opens the box for typing.
TEST_F(PlayerWindowsTest, TheEditorsSalaryIsTheCardsInThousands) {
  players::InstallPlayerCard();
  for (const int display : {0, 1}) {
    league::Rules().SalaryDisplay = static_cast<Byte>(display);
    Roster([&](teams::QVROSTER& roster) {
      const int slot = FirstRosterSlot(roster);
      league::PlayerRecord& p = teams::SlotPlayer(1, slot);
      p.Salary = 2500;
      p.EnforcerFlag = 3;  // no flag: the editor's display repairs it to 0
      league::Program().SelectedPlayer = slot;
      std::string box;
      host.modalScripts["QvModifyPlayer"] = [&](ui::Form& form) {
        auto& w = static_cast<players::QvModifyPlayer&>(form);
        box = w.Box("Salarytext")->Text();
        EXPECT_EQ(w.Box("Salarytext")->Enabled(), display == 1);
        EXPECT_EQ(teams::SlotPlayer(1, slot).EnforcerFlag, 0);
        EXPECT_EQ(w.EnforcerCheck.Value(), ui::vbUnchecked);
        // Any other display setting: an empty box that keeps its state.
        league::Rules().SalaryDisplay = 2;
        w.DisplayPlayer();
        EXPECT_EQ(w.Box("Salarytext")->Text(), "");
        EXPECT_EQ(w.Box("Salarytext")->Enabled(), display == 1);
        league::Rules().SalaryDisplay = static_cast<Byte>(display);
        ui::Dispatch([&] { w.Command1.UserClick(); });
      };
      ui::Dispatch([&] { roster.ModifyPlayerMenu.UserClick(); });
      // Taken after the editor has closed, so the computed value is the one in the record when the
      // card is opened.
      const long stored = display == 1 ? 2500 : static_cast<long>(teams::SlotPlayer(1, slot).SalaryValue);
      EXPECT_EQ(box, std::to_string(stored)) << display;
      std::string label;
      host.modalScripts["QVPLAYERCARD"] = [&](ui::Form& form) {
        auto& card = static_cast<players::QVPLAYERCARD&>(form);
        label = card.SalaryLabel.Caption();
        ui::Dispatch([&] { card.Command1.UserClick(); });
      };
      league::Program().SelectedPlayer = slot;
      // The card is opened directly and not through the roster's menu, so the context has to name
      // the opener, the side and the slot itself.
      players::CardContext c;
      c.Opener = players::CardOpener::Roster;
      c.TeamSlot = 1;
      c.RosterSlot = slot;
      players::OpenPlayerCard(c);
      // The record counts in thousands and the card shows the full amount with grouping: 2500 *
      // 1000 reads "2,500,000".
      EXPECT_EQ(label, "Salary: " + teams::FormatGrouped(static_cast<long long>(stored) * 1000)) << display;
      if (display == 1) {
        EXPECT_EQ(label, "Salary: 2,500,000");
      }
    });
  }
  // The card was installed for the whole program by this test, so it is removed again to leave the
  // other tests without it.
  players::SetPlayerCardWindow({});
  players::ResetPlayerCard();
}

namespace {

// With no rows in the roster's grid nobody is listed, and the commands do
// nothing; a college team of a named group shows the group in the trade list.
TEST_F(PlayerWindowsTest, SeveralPlayersListsOnlyTheGridsRowsAndNamesCollegeGroups) {
  // The local name hides the namespace for plain use, but a name in front of :: is looked up among
  // types and namespaces only, so teams::QVROSTER below still works.
  auto& teams = league::Teams().LeagueTeams;
  const int college = built.TeamNumbers.at(1), pro = built.TeamNumbers.at(2);
  // Group names belong to a block of teams. With both teams in the same block, the group missing
  // from the professional team's row is due to its kind and not to an unnamed block.
  ASSERT_EQ(league::TeamBlockOf(college), league::TeamBlockOf(pro));
  teams[college].Kind = "C";
  teams[pro].Kind = "P";
  const std::string collegeCity = league::Trim(teams[college].City.view());
  const std::string proCity = league::Trim(teams[pro].City.view());
  struct Case {
    const char* group;
    std::string collegeRow;
  };
  // The shortest name that is shown has two letters. A single letter counts as no name, and the
  // row then holds the city alone.
  const Case cases[] = {{"Big North", collegeCity + " - Big North"}, {"Bn", collegeCity + " - Bn"}, {"N", collegeCity}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    league::Rules().GroupNames[league::TeamBlockOf(college)] = c.group;
    Roster([&](teams::QVROSTER& roster) {
      roster.FormModeA = 0;  // the grid shows no rows
      host.modalScripts["QvMoveMultiplePlayers"] = [&](ui::Form& form) {
        auto& w = static_cast<players::QvMoveMultiplePlayers&>(form);
        EXPECT_EQ(w.PlayerList.ListCount(), 0);
        // Neither command may say anything, not even the "No Players Selected!" that an unselected
        // but filled list gives, so the number of messages must not move.
        const std::size_t shown = host.messages.size();
        ui::Dispatch([&] { w.DeleteCommand.UserClick(); });
        ui::Dispatch([&] { w.ReleaseCommand.UserClick(); });
        EXPECT_EQ(host.messages.size(), shown);
        EXPECT_EQ(w.TeamList.List(0), "Select A Trade Team");
        // Both teams must be met in the list. Without these marks a team missing from it would
        // skip its row check unnoticed.
        bool sawCollege = false, sawPro = false;
        for (int i = 1; i < w.TeamList.ListCount(); ++i) {
          const int t = w.TradeTeams[static_cast<std::size_t>(i)];
          if (t == college) {
            EXPECT_EQ(w.TeamList.List(i), c.collegeRow);
            sawCollege = true;
          } else if (t == pro) {
            EXPECT_EQ(w.TeamList.List(i), proCity);
            sawPro = true;
          }
        }
        EXPECT_TRUE(sawCollege && sawPro);
        ui::Dispatch([&] { w.ExitCommand.UserClick(); });
      };
      ui::Dispatch([&] { roster.DeleteReleaseMultiplePlayersMenu.UserClick(); });
    });
  }
}

}  // namespace
