// The league set-up windows on a small generated league: a team created in
// team organisation, the rules edited (Cancel undoes, Save keeps) and a game
// played on them; deletion refused after any result and releasing the
// players; the season folder choice; the playoff module and the switch; the
// picture names and the clean-ups.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/season_runner/season_runner.h"
#include "app/startup.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/era_window.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/league_utilities.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/season_install.h"
#include "leaguesetup/setup_form.h"
#include "leaguesetup/setup_links.h"
#include "leaguesetup/team_org.h"
#include "postgame/post_game.h"
#include "season/schedule/schedule_order.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

namespace fs = std::filesystem;
using namespace leaguesetup;

// Fixture for these tests. A window is driven by a script stored in the host under the window's
// name; the matching Show call opens the window and runs the script in place of a user. Links(),
// the windows, the progress callback and the loaded league records are reached through global
// functions and outlive a single test, so a new test that changes such state must see that it is
// put back. Tests read the records from file again wherever they want proof that something was
// written and not merely held in memory.
class SetupSeasonTest : public testing_support::GeneratedLeagueTest {
 protected:
  // Two divisions keep the league small. The picture name test counts on this size: it needs
  // exactly four teams in use and asserts that number.
  void ShapeSmallLeague(tools::LeagueOptions& options) const override { options.Divisions = 2; }
  void SetUp() override {
    // The base builds the league and its folders first; the folder tree, the media paths and the
    // game-end hook are laid on top of it.
    GeneratedLeagueTest::SetUp();
    // The media folders as the main window makes them at start.
    app::CreateDataRootTree();
    app::SetMediaFolders();
    postgame::InstallGameEnd();
  }
  void TearDown() override {
    // Tests store lambdas here that capture their own local variables by reference. A link left in
    // place would reach into a finished test when a later one opens a window, so the whole set is
    // replaced by an empty one.
    Links() = SetupLinks{};
    // The four windows keep state between showings, such as the year chosen in the era window, so
    // each is reset before the next test shows it.
    ResetTeamOrganisationWindow();
    ResetRulesWindow();
    ResetSetupFormWindow();
    ResetEraWindow();
    postgame::UninstallGameEnd();
    // The base goes last, mirroring SetUp, where it went first.
    GeneratedLeagueTest::TearDown();
  }
  // Team slots are counted from 1, which leaves 0 free to mean that no slot was found. A slot is
  // blank when InUse is anything but 1, not just when it is 0.
  static int FirstBlankSlot() {
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::Teams().LeagueTeams[t].InUse != 1) return t;
    return 0;
  }
  // Returns the lowest slot whose InUse is exactly 1, or 0 when the league has no team.
  static int FirstTeam() {
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (league::Teams().LeagueTeams[t].InUse == 1) return t;
    return 0;
  }
  // Clicks the grid cell of a slot as a user would. The click makes the slot the program's
  // CurrentTeam, which the window's commands then work on.
  static void Select(QVTEAMORG& w, int slot) {
    const SlotPlace p = PlaceOfSlot(slot);
    // SlotPlace counts pages from 1 and the tab control counts from 0, so page 2 is tab 1.
    w.SSTab1.SetTab(p.Page - 1);
    w.TeamList[p.Column].UserClickCell(p.Row, 0);
  }
  // Looks for the text inside the prompt of each message collected since the list was last
  // cleared. A false result therefore covers the earlier steps of the test too, not just the last
  // call.
  bool Said(const std::string& text) const {
    for (const auto& m : host.messages)
      if (m.prompt.find(text) != std::string::npos) return true;
    return false;
  }
  // Stands in for the user and the screen: it keeps the messages and beeps, hands out the queued
  // answers and runs the modal scripts. Since messages pile up over a test, the tests clear them
  // before they check an index or a count.
  testing_support::TestHost host;
};

// Follows one league through three steps that build on each other: a team is created, the rules
// are changed, and a game is played with both in place.
TEST_F(SetupSeasonTest, ATeamIsCreatedTheRulesEditedAndAGamePlaysOnThem) {
  const int slot = FirstBlankSlot();
  ASSERT_GT(slot, 0);
  // The team editor's Ok, as that window stores a new team.
  Links().OpenWindow = [](const std::string& window) {
    // A fatal assertion returns from the function it stands in without a value, so it can be used
    // here because the lambda returns nothing. It ends the lambda, not the test.
    ASSERT_EQ(window, "QVMODIFYTEAM");
    league::ProgramState& p = league::Program();
    // CurrentTeam is how the slot reaches the editor; the link itself passes just the window's
    // name.
    league::TeamRecord& t = league::Teams().LeagueTeams[p.CurrentTeam];
    t.City = "Port Hawkesbury Sea";
    t.Nickname = "Gulls";
    t.Abbrev = "PHG";
    t.InUse = 1;
    // The editor stores the team itself. Create looks at the slot when the editor returns, and a
    // slot left blank there gets none of the defaults checked below.
    league::SaveTeams();
  };
  bool listed = false;
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, slot);
    EXPECT_EQ(league::Program().CurrentTeam, slot);
    w.CreateCommand.UserClick();
    const SlotPlace p = PlaceOfSlot(slot);
    // The list shows the first 13 characters of the city: "Port Hawkesbury Sea" has 19 and is cut
    // after "Port Hawkesbu". The text is compared while the window is open, and the result is
    // carried out in a flag.
    listed = w.TeamList[p.Column].TextMatrix(p.Row, 0) == "Port Hawkesbu";
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  EXPECT_TRUE(listed);
  // Reading the teams from file again makes the following checks cover what was stored, not what
  // is still in memory.
  league::LoadTeams();
  const league::TeamRecord& created = league::Teams().LeagueTeams[slot];
  EXPECT_EQ(created.InUse, 1);
  // The editor lambda sets neither the logo nor the season year, so both values come from the
  // Create command after the editor returns.
  EXPECT_EQ(league::Trim(created.LogoFile.str()), "DEFAULT.BMP");
  EXPECT_EQ(created.SeasonYear, 2011);

  // Cancel writes nothing; the team bytes were written into the shared
  // record when clicked and stay there until the next load.
  const int minutes = league::Rules().PeriodMinutes;
  const int injuries = league::Rules().Injuries;
  // The script picks 15 minutes. If the generated league already had 15, neither the Cancel check
  // nor the Save check could tell a change from no change.
  ASSERT_NE(minutes, 15);
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // The list starts at one minute, so index 14 stands for 15 minutes and index 9, used further
    // down, for 10.
    static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->UserSelect(14);
    w.SettingControl("InjuryCheck")->UserClick();
    w.SSTab1.SetTab(4);
    w.SelectAllTeamsFavoriteCommand.UserClick();
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  // In memory the two fields differ after Cancel. The minutes wait for Save and are unchanged,
  // while the favourites button has already written 255 for each team into the shared record. The
  // load that follows brings the favourite back to 0, because Cancel wrote no file.
  EXPECT_EQ(league::Rules().PeriodMinutes, minutes);
  EXPECT_EQ(league::Rules().FavoriteTeams[slot], 255);
  league::LoadRules();
  EXPECT_EQ(league::Rules().PeriodMinutes, minutes);
  EXPECT_EQ(league::Rules().Injuries, injuries);
  EXPECT_EQ(league::Rules().FavoriteTeams[slot], 0);

  // Save stores them; the next showing shows them.
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->UserSelect(14);
    w.SettingControl("InjuryCheck")->UserClick();
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();
  league::LoadRules();
  EXPECT_EQ(league::Rules().PeriodMinutes, 15);
  // The script clicks the box once, so the stored value is the opposite of the first one: 1
  // becomes 0, and anything else becomes 1.
  EXPECT_EQ(league::Rules().Injuries, injuries == 1 ? 0 : 1);
  // Starts false and is set inside the script, so the test also fails if the window never opens.
  bool shownAgain = false;
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    shownAgain = static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->Text() == "15:00";
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  EXPECT_TRUE(shownAgain);


  // The league reloads and a game plays on the saved rules.
  league::LoadTeams();
  // The game below is picked out of this table by its number, so the schedule has to be loaded
  // before the record is read.
  league::LoadSchedule(season::ScheduleFile());
  // A fixed seed gives the engine the same dice on each run, so the outcome does not vary from run
  // to run.
  league::SeedRandom(7);
  app::EngineGameRunner runner;
  league::ProgramState& p = league::Program();
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  // The runner is given a game number, and the program's current date is set to match that game.
  // TodayMonth takes the month's index within the season and not the calendar month, hence the
  // conversion.
  p.SelectedMonth = game.Month;
  p.TodayDay = game.Day;
  p.TodayMonth = season::SeasonMonthIndex(game.Month);
  // The flag is "Y" for as long as the game runs and goes back to "N" before the results are read.
  p.GameInProgress = "Y";
  std::string message;
  ASSERT_TRUE(runner.PlayWithoutDisplay(1, message)) << message;
  p.GameInProgress = "N";
  // The count of played games is taken after loading the scores, so it shows that the result
  // reached the results file.
  league::LoadScores();
  ASSERT_GE(league::ScheduleTables().PlayedGamesCount, 1);
  EXPECT_EQ(league::Rules().PeriodMinutes, 15);
}

// Every rule of a page stands in its frame, and the frames carry their captions.
TEST_F(SetupSeasonTest, RulesWindowGroupsItsRulesInCaptionedFrames) {
  // The window is examined without being shown: its controls and captions exist once the object
  // does, so no modal script is needed.
  QVRULESFORM& w = RulesWindow();
  // Finds the frame around a control. The name is tried as a rule setting first and then as a
  // plain control name, which covers lists such as "File1". The search climbs from the control's
  // container outwards and stops at the first frame, so a nested control reports its innermost
  // frame. A null result means that the control does not exist or stands in no frame.
  auto frameOf = [&](const std::string& name) -> const ui::Frame* {
    const ui::Control* c = w.SettingControl(name);
    if (!c) c = w.FindControl(name);
    for (const ui::Control* up = c ? c->Container() : nullptr; up; up = up->Container())
      if (up->Kind() == ui::ControlKind::Frame) return static_cast<const ui::Frame*>(up);
    return nullptr;
  };
  const struct {
    const char* control;
    const char* frame;
  } cases[] = {
      {"SkaterLimitlist", "Roster Management Rules"},
      {"UniversalDurabilityList", "Roster Management Rules"},
      {"Periodslist", "Game Rules"},
      {"OTTypelist", "Regular Season Overtime"},
      {"ThreeOption", "Regular Season Overtime"},
      {"PlayoffShootoutlist", "Playoff Overtime"},
      {"GameEraList", "League Era"},
      {"OnePointForOvertimeLossCheck", "Standings Scoring"},
      {"AutolineFaceoffsCheck", "Computer Auto-Lines"},
      {"MaxVadedecheck", "Penalties"},
      {"PShotAnyoption", "Penalty Shots"},
      {"FightFrequencyList", "Misc"},
      {"AlternateRealityCheck", "Misc. Rules"},
      {"TeamList", "Opening Menu Favorite Teams"},
      {"ROWStandingsCheck", "League Displays"},
      {"PrivateLeaguePhotoFolderCheck", "Misc"},
      {"SalaryValueList", "Salary\\Value Display"},
      {"File1", "League Logo"},
      {"PauseTeamList", "Pause Teams"},
      {"BlowoutSkipPauseCheck", "Key Play Pauses"},
      {"Pause4thQuarterTimeList", "Last Period"},
      {"KeyPlayPauseTimeList", "Now Playing Pause Settings"},
      {"HighSchoolcheck", "Invisible Rules"},
  };
  for (const auto& c : cases) {
    const ui::Frame* f = frameOf(c.control);
    // This one must be fatal, since the next line reads the caption through the pointer.
    ASSERT_NE(f, nullptr) << c.control;
    EXPECT_EQ(f->Caption(), c.frame) << c.control;
  }
  // The table above names chosen controls; this loop runs over the window's own list of settings,
  // so a rule added there without a frame is caught even if nobody extends the table.
  for (const RuleSetting& s : RuleSettings()) EXPECT_NE(frameOf(s.control), nullptr) << s.control;
  std::vector<std::string> texts;
  for (const ui::Control* c : w.Controls())
    if (c->Kind() == ui::ControlKind::Label) texts.push_back(static_cast<const ui::Label*>(c)->Caption());
  // Each text must equal a whole label caption, so rewording a label means changing it here too.
  // The order of the labels does not matter.
  for (const char* text : {"Maximum Players Dressed", "Note: Settings may be changed by teams during the game.",
                           "Select team(s) to be highlighted on the opening program display.", "Player Reaches:",
                           "Quick play pauses apply when LIVE tab on the scheduled games screen is selected.",
                           "Conference 1", "Conference 2"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

// Stores unusual values first, then opens the window and copies out what the controls show. The
// checks run after the window has closed.
TEST_F(SetupSeasonTest, RulesWindowShowsTheStoredRules) {
  std::vector<int> used;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) used.push_back(t);
  // The names below go to the first three teams in use, so the league must have that many.
  ASSERT_GE(used.size(), 3u);
  league::Teams().LeagueTeams[used[0]].City = "Ottawa";
  // The lower-case "b" is deliberate. The list sorts by character code, where "B" is 66, "O" is 79
  // and "b" is 98, which gives the order Boston, Ottawa, boston.
  league::Teams().LeagueTeams[used[1]].City = "boston";
  league::Teams().LeagueTeams[used[2]].City = "Boston";
  const int unused = FirstBlankSlot();
  ASSERT_GT(unused, 0);
  league::Teams().LeagueTeams[unused].City = "Abbotsford";  // not in use: not listed
  league::SaveTeams();
  league::RulesRecord& r = league::Rules();
  // Two overtime formats are switched on at once, though the window can show one choice.
  // Four-on-four is expected to win over three-on-three.
  r.Overtime3on3 = 255;
  r.Overtime4on4 = 255;
  r.Overtime5on5 = 0;
  // Type 1 is the continuous overtime, which allows no shootout. The 3 stored beside it must
  // therefore be shown as "None" in a disabled list.
  r.PlayoffOvertimeType = 1;
  r.PlayoffShootout = 3;
  r.FavoriteTeams[used[1]] = 1;  // written by other means: still a favourite
  r.PauseSettingsMarker = 0;     // the pause default is applied at the load
  league::SaveRules();

  // Holds what the script saw. The flag shootoutEnabled starts true and the others false, the
  // opposite of what is expected for most of them, so a script that never ran cannot pass.
  struct Shown {
    std::vector<std::string> teams;
    bool favourite = false, three = false, four = false, five = false, shootoutEnabled = true;
    std::string shootout, alternateCaption;
    bool alternateEnabled = false;
    int pauseSelected = 0;
  };
  Shown shown;
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    for (int i = 0; i < w.TeamList.ListCount(); ++i) shown.teams.push_back(w.TeamList.List(i));
    // On the first showing the place found in the copied names is also the row in the list,
    // because both were filled in the same order from row 0.
    const auto at = std::find(shown.teams.begin(), shown.teams.end(), "boston");
    shown.favourite = at != shown.teams.end() && w.TeamList.Selected(static_cast<int>(at - shown.teams.begin()));
    shown.pauseSelected = w.PauseTeamList.SelCount();
    shown.three = w.ThreeOption.Value();
    shown.four = w.Fouroption.Value();
    shown.five = w.Fiveoption.Value();
    auto* shootout = static_cast<ui::ComboBox*>(w.SettingControl("PlayoffShootoutlist"));
    shown.shootoutEnabled = shootout->Enabled();
    shown.shootout = shootout->Text();
    shown.alternateEnabled = w.AlternateRealityCheck.Enabled();
    shown.alternateCaption = w.AlternateRealityCheck.Caption();
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  // A name that is missing gives the length of the list. The chain of comparisons below ends with
  // "boston" being less than that length, which proves that all three names were found as well as
  // their order.
  auto pos = [&](const std::string& name) {
    return std::find(shown.teams.begin(), shown.teams.end(), name) - shown.teams.begin();
  };
  // Equal sizes show that the slot out of use, "Abbotsford", was left out.
  EXPECT_EQ(shown.teams.size(), used.size());
  EXPECT_LT(pos("Boston"), pos("Ottawa"));
  EXPECT_LT(pos("Ottawa"), pos("boston"));
  EXPECT_LT(pos("boston"), static_cast<long>(shown.teams.size()));
  EXPECT_TRUE(shown.favourite);
  EXPECT_EQ(shown.pauseSelected, static_cast<int>(used.size()));  // the pause default: every team
  EXPECT_FALSE(shown.three);
  EXPECT_TRUE(shown.four);
  EXPECT_FALSE(shown.five);
  EXPECT_FALSE(shown.shootoutEnabled);
  EXPECT_EQ(shown.shootout, "None");
  EXPECT_TRUE(shown.alternateEnabled);
  EXPECT_EQ(shown.alternateCaption, "Alternate Reality (Play analysis disabled)");

  // One result anywhere in the league: the season has started.
  league::Teams().LeagueTeams[used[2]].OvertimeLosses = 1;
  league::SaveTeams();
  // The same script runs again and adds the team names to the list a second time. Just the two
  // values for alternate reality are overwritten cleanly enough to be checked after this showing.
  ShowRulesWindow();
  EXPECT_FALSE(shown.alternateEnabled);
  EXPECT_EQ(shown.alternateCaption, "Alternate Reality (Season started!)");
}

// With the league in the playoff state and the marker cleared, the load fills in the usage levels,
// and the lists show them as text.
TEST_F(SetupSeasonTest, RulesWindowShowsThePlayoffUsageLevelsInThePlayoffs) {
  league::LoadRules();
  league::RulesRecord& r = league::Rules();
  // State 1 is the playoffs and 0 the regular season, as the playoff module test further down also
  // shows.
  r.LeagueState = 1;
  r.PlayoffUsageMarker = 0;  // the playoff defaults are applied at the load
  league::SaveRules();
  std::vector<std::string> skaters, goalies;
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // The usage lists and the levels behind them are counted from 1 to 3.
    for (int k = 1; k <= 3; ++k) {
      skaters.push_back(w.SkaterUsageList[k].Text());
      goalies.push_back(w.GoalieUsageList[k].Text());
    }
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  const std::vector<std::string> want{"35% Of Real Life Usage", "45% Of Real Life Usage", "55% Of Real Life Usage"};
  EXPECT_EQ(skaters, want);
  EXPECT_EQ(goalies, want);
}

// Fixes the exact order for equal names, which depends on how the sort swaps its entries. A stable
// library sort would list the two equal teams the other way round.
TEST_F(SetupSeasonTest, RulesWindowTeamsOfOneNameChangePlacesInTheSort) {
  std::vector<int> used;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) used.push_back(t);
  ASSERT_GE(used.size(), 3u);
  // Adding 100 keeps the numbers at three digits, so that text order is also number order, and
  // "Zulu" puts these teams behind the three under test.
  for (std::size_t k = 3; k < used.size(); ++k)
    league::Teams().LeagueTeams[used[k]].City = "Zulu " + std::to_string(100 + k);
  league::Teams().LeagueTeams[used[0]].City = "Same";
  league::Teams().LeagueTeams[used[1]].City = "Same";
  league::Teams().LeagueTeams[used[2]].City = "Abe";
  // The first "Same" goes to the third place when "Abe" is swapped into the
  // first; the second "Same" is not swapped with it (equal names).
  const std::vector<int> listed = TeamsByName();
  ASSERT_EQ(listed.size(), used.size());
  EXPECT_EQ(listed[0], used[2]);
  EXPECT_EQ(listed[1], used[1]);
  EXPECT_EQ(listed[2], used[0]);
  EXPECT_EQ(listed[3], used[3]);
}

// Walks through the handlers that change other controls, then saves and compares the file with
// what was chosen. The last part covers the logo button, which does not wait for Save.
TEST_F(SetupSeasonTest, RulesWindowHandlersAndSave) {
  const fs::path logos = league::ToPath(league::Program().LogoFolder);
  fs::create_directories(logos);
  // The sizes lie on both sides of the preview's limit: 19 bytes is too small and 20 is enough.
  // The 40-byte file is large enough, so if it is turned down the reason must be its extension.
  std::ofstream(logos / "small.JPG", std::ios::binary) << std::string(19, 'x');
  std::ofstream(logos / "ok.JPG", std::ios::binary) << std::string(20, 'x');
  std::ofstream(logos / "big.jpeg", std::ios::binary) << std::string(40, 'x');
  struct Seen {
    bool shootoutOff = false, shootoutOn = false, faceoffsAfterAlways = false, faceoffsAfterClear = false;
    bool onePointCleared = false;
    // jpegPicture starts as "unset" so that the empty text expected later proves that the preview
    // was really tried.
    std::string shootoutShown, smallPicture, okPicture, jpegPicture = "unset";
  } seen;
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // These helpers cast without a check, so the name must belong to a control of that kind.
    auto list = [&](const char* name) { return static_cast<ui::ComboBox*>(w.SettingControl(name)); };
    auto check = [&](const char* name) { return static_cast<ui::CheckBox*>(w.SettingControl(name)); };
    // Continuous SD turns the playoff shootout off; Sudden Death brings it back at "6 Shooters".
    list("playoffOTTypelist")->UserSelect(1);
    seen.shootoutOff = !list("PlayoffShootoutlist")->Enabled();
    // Puts "None" into the disabled list. When sudden death is chosen next, "6 Shooters" can then
    // only come from the handler and not from an earlier choice.
    list("PlayoffShootoutlist")->SetListIndex(0);
    list("playoffOTTypelist")->UserSelect(0);
    seen.shootoutOn = list("PlayoffShootoutlist")->Enabled();
    seen.shootoutShown = list("PlayoffShootoutlist")->Text();
    // "Always" checks "Faceoffs"; clearing it leaves "Faceoffs" alone.
    if (check("AutoLinesCheck")->Value() == 1) check("AutoLinesCheck")->UserClick();
    if (check("AutolineFaceoffsCheck")->Value() == 1) check("AutolineFaceoffsCheck")->UserClick();
    check("AutoLinesCheck")->UserClick();
    seen.faceoffsAfterAlways = check("AutolineFaceoffsCheck")->Value() == 1;
    check("AutoLinesCheck")->UserClick();
    seen.faceoffsAfterClear = check("AutolineFaceoffsCheck")->Value() == 1;
    // No shootout: no point for an overtime loss, until it is checked again.
    if (check("OnePointForOvertimeLossCheck")->Value() == 0) check("OnePointForOvertimeLossCheck")->UserClick();
    // Entry 0 is "no shootout". The box for the overtime loss point was checked just before, so
    // finding it empty afterwards is the handler's doing.
    list("ShootOutList")->UserSelect(0);
    seen.onePointCleared = check("OnePointForOvertimeLossCheck")->Value() == 0;
    // Checking the box again by hand is accepted even without a shootout, and it is saved as
    // OvertimeLossRule 1.
    check("OnePointForOvertimeLossCheck")->UserClick();
    // Index 1 stands for two periods, as the list starts at one.
    list("Periodslist")->UserSelect(1);
    list("Minuteslist")->UserSelect(14);
    // The entries of both limit lists lie nine above their index: 5 is saved as 14 skaters here,
    // and 17 as 26 in the list below.
    list("SkaterLimitlist")->UserSelect(5);
    list("Dec1Limitlist")->UserSelect(17);
    // The name is trimmed before it is cut to 15 characters. Of the 18 letters "Abcdefghijklmno"
    // remains; cutting first would have spent two places on the leading spaces.
    w.ConferenceText[1].UserEdit("  Abcdefghijklmnopqr  ");
    // The three overtime buttons save as one choice: the chosen format is stored as 255 and the
    // other two as 0.
    w.Fouroption.UserClick();
    // The preview shows pictures of 20 bytes or more.
    auto preview = [&](const std::string& name) {
      // Picks the file by name in the list and returns whatever picture is then shown. A name not
      // in the list selects nothing, and the previous picture comes back.
      for (int i = 0; i < w.File1.ListCount(); ++i)
        if (w.File1.List(i) == name) w.File1.UserSelect(i);
      return w.Image1.Picture();
    };
    seen.smallPicture = preview("small.JPG");
    seen.okPicture = preview("ok.JPG");
    w.File1.SetPattern("*.*");  // the list shows no .jpeg; its preview is tried all the same
    w.File1.SetPath(league::Program().LogoFolder);
    seen.jpegPicture = preview("big.jpeg");  // its last four characters read "JPEG"
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();
  EXPECT_TRUE(seen.shootoutOff);
  EXPECT_TRUE(seen.shootoutOn);
  EXPECT_EQ(seen.shootoutShown, "6 Shooters");
  EXPECT_TRUE(seen.faceoffsAfterAlways);
  EXPECT_TRUE(seen.faceoffsAfterClear);
  EXPECT_TRUE(seen.onePointCleared);
  EXPECT_EQ(seen.smallPicture, "");
  EXPECT_NE(seen.okPicture.find("ok.JPG"), std::string::npos);
  // The picture before this one was accepted, so empty text also shows that a refused file clears
  // the preview and does not leave the old image standing.
  EXPECT_EQ(seen.jpegPicture, "");

  league::LoadRules();
  const league::RulesRecord& r = league::Rules();
  // The stored number is a code and not the count of shooters: "6 Shooters" is kept as 4.
  EXPECT_EQ(r.PlayoffShootout, 4);
  EXPECT_EQ(r.OvertimeLossRule, 1);
  EXPECT_EQ(r.RegulationPeriods, 2);
  EXPECT_EQ(r.PeriodMinutes, 15);
  EXPECT_EQ(r.SkaterLimit, 14);
  EXPECT_EQ(r.Dec1SkaterLimit, 26);
  EXPECT_EQ(league::RTrim(r.ConferenceNames[1].str()), "Abcdefghijklmno");
  EXPECT_EQ(r.Overtime4on4, 255);
  EXPECT_EQ(r.Overtime3on3, 0);
  EXPECT_EQ(r.Overtime5on5, 0);
  EXPECT_NE(league::Trim(r.LeagueLogoFile.str()), "ok.JPG");  // a preview assigns nothing

  // "Assign Logo" asks for a file first; with one it writes the logo at once.
  host.messages.clear();
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // With nothing highlighted the first click must give the message. The second click, after the
    // file is chosen, must assign the logo.
    w.File1.SetListIndex(-1);
    w.USELOGOCommand.UserClick();
    for (int i = 0; i < w.File1.ListCount(); ++i)
      if (w.File1.List(i) == "ok.JPG") w.File1.UserSelect(i);
    w.USELOGOCommand.UserClick();
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].prompt, "You must highlight a logo!");
  EXPECT_EQ(host.messages[0].title, "You must highlight a logo!");
  // The script ended with Cancel, so a logo found in the file was written by the button itself.
  league::LoadRules();
  EXPECT_EQ(league::Trim(league::Rules().LeagueLogoFile.str()), "ok.JPG");
}

// Covers two things Save does: it stores a pair of playoff settings that the loader later
// corrects, and it points the program at the right photo folder.
TEST_F(SetupSeasonTest, RulesSaveWritesWhatTheControlsShowAndSetsThePhotoFolder) {
  // "Full Period" with "None" is saved as shown; the loader turns the 0 into
  // 4 only at the next load.
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // Entry 2 is "Full Period". The shootout is set to "None" after it, since choosing the
    // overtime type can itself change the shootout.
    static_cast<ui::ComboBox*>(w.SettingControl("playoffOTTypelist"))->UserSelect(2);
    static_cast<ui::ComboBox*>(w.SettingControl("PlayoffShootoutlist"))->UserSelect(0);
    auto* photos = static_cast<ui::CheckBox*>(w.SettingControl("PrivateLeaguePhotoFolderCheck"));
    if (photos->Value() == 0) photos->UserClick();
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();
  EXPECT_EQ(league::Rules().PlayoffOvertimeType, 2);
  EXPECT_EQ(league::Rules().PlayoffShootout, 0);
  // The league's own photos go into a folder named after the last part of the league's path, below
  // the common photo folder.
  const fs::path own = league::ToPath(league::Program().DataRoot) / "PlayerPhotos" / leagueDir.filename();
  // The folder is kept as text with a closing slash, which the comparison has to include.
  EXPECT_EQ(league::Program().PhotoFolder, own.string() + "/");
  EXPECT_TRUE(fs::is_directory(own));
  league::LoadRules();
  EXPECT_EQ(league::Rules().PlayoffShootout, 4);

  // Unchecked: the data root's photo folder.
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // One click is enough to clear the box, because the save above stored it as checked and the
    // window shows the stored value.
    static_cast<ui::CheckBox*>(w.SettingControl("PrivateLeaguePhotoFolderCheck"))->UserClick();
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();
  EXPECT_EQ(league::Program().PhotoFolder,
            (league::ToPath(league::Program().DataRoot) / "PlayerPhotos").string() + "/");
}

// Separates two kinds of control: those whose handler writes into the shared record at the click,
// and those read by Save alone. The logo button then writes the record as it stands, with the
// handlers' changes in it.
TEST_F(SetupSeasonTest, RulesHandlersWriteTheSharedRecordAtOnceAndTheLogoCommandsWriteIt) {
  league::LoadRules();
  // In the playoff state a load can fill in other usage levels, which would disturb the values
  // checked below.
  ASSERT_EQ(league::Rules().LeagueState, 0);
  const fs::path logos = league::ToPath(league::Program().LogoFolder);
  fs::create_directories(logos);
  // Exactly 20 bytes, the smallest size that counts as a picture.
  std::ofstream(logos / "ok.JPG", std::ios::binary) << std::string(20, 'x');
  int firstListed = 0;
  host.messages.clear();
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    auto list = [&](const char* name) { return static_cast<ui::ComboBox*>(w.SettingControl(name)); };
    // A reference to the shared record and not a copy, so that each check sees what the click just
    // before it wrote.
    const league::RulesRecord& shared = league::Rules();
    // Continuous overtime does two things at once: it stores its own type and sets the shooters to
    // 0. That 0 is what the next choice starts from.
    list("playoffOTTypelist")->UserSelect(1);
    EXPECT_EQ(shared.PlayoffOvertimeType, 1);
    EXPECT_EQ(shared.PlayoffShootout, 0);
    list("playoffOTTypelist")->UserSelect(2);  // Full Period: 0 shooters become 3
    EXPECT_EQ(shared.PlayoffOvertimeType, 2);
    EXPECT_EQ(shared.PlayoffShootout, 3);
    // In the usage lists the index is the percentage itself, so entry 150 is 150 percent.
    w.SkaterUsageList[2].UserSelect(150);
    EXPECT_EQ(shared.SkaterUsageLevels[2], 150);
    w.GoalieUsageList[1].UserSelect(99);
    EXPECT_EQ(shared.GoalieUsageLevels[1], 99);
    w.SelectAllTeamsFavoriteCommand.UserClick();
    for (int t : {1, 288}) EXPECT_EQ(shared.FavoriteTeams[t], 255) << t;
    ASSERT_GT(w.PauseTeamList.ListCount(), 0);
    // Rows are sorted by team name while the record is indexed by slot; ListedTeams translates row
    // 0 into its slot.
    firstListed = w.ListedTeams()[0];
    w.PauseTeamList.UserSelect(0);
    EXPECT_EQ(shared.PauseTeams[firstListed], 255);
    w.PauseTeamList.SetSelected(0, false);
    w.PauseTeamList.UserSelect(0);  // the click that deselects it: 0 at once
    EXPECT_EQ(shared.PauseTeams[firstListed], 0);
    const int reality = w.AlternateRealityCheck.Value();
    // The box is disabled once the season has results, so it is clicked only when the window
    // allows it.
    if (w.AlternateRealityCheck.Enabled()) {
      w.AlternateRealityCheck.UserClick();
      EXPECT_EQ(shared.AlternateReality, reality == 0 ? 1 : 0);
    }
    // A field only "Save" stores stays as loaded.
    const int periods = shared.RegulationPeriods;
    // Chooses whichever entry differs from the present value: two periods if it is one, otherwise
    // one. Without a real change the check after it would prove nothing.
    list("Periodslist")->UserSelect(periods == 1 ? 1 : 0);
    EXPECT_EQ(shared.RegulationPeriods, periods);
    for (int i = 0; i < w.File1.ListCount(); ++i)
      if (w.File1.List(i) == "ok.JPG") w.File1.UserSelect(i);
    w.USELOGOCommand.UserClick();
    w.CancelCommand.UserClick();
  };
  ShowRulesWindow();
  // The text after the check is worked out only if the check fails, and then the list has a first
  // message to read.
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].prompt;  // the logo is assigned without a message
  // Cancel keeps the handler-written values in memory...
  EXPECT_EQ(league::Rules().SkaterUsageLevels[2], 150);
  EXPECT_EQ(league::Rules().PauseTeams[firstListed], 0);
  // ...and "Assign Logo" wrote them to the file with the logo.
  league::LoadRules();
  // The load replaces the values left in memory, so from here on the checks describe the rules
  // file.
  EXPECT_EQ(league::Trim(league::Rules().LeagueLogoFile.str()), "ok.JPG");
  EXPECT_EQ(league::Rules().SkaterUsageLevels[2], 150);
  EXPECT_EQ(league::Rules().GoalieUsageLevels[1], 99);
  EXPECT_EQ(league::Rules().FavoriteTeams[288], 255);
  EXPECT_EQ(league::Rules().PauseTeams[firstListed], 0);
  EXPECT_EQ(league::Rules().PlayoffOvertimeType, 2);
}

// Tries the same deletion twice, first with a tie on record and then without any result, and
// follows the second one into the team, player and schedule files.
TEST_F(SetupSeasonTest, DeleteIsRefusedAfterAnyResultAndReleasesThePlayers) {
  const int team = FirstTeam();
  league::Teams().LeagueTeams[team].Ties = 1;  // a tie is a result too
  league::SaveTeams();
  // The city is copied while the team still exists, because the refusal message is built from it.
  const std::string name = league::Trim(league::Teams().LeagueTeams[team].City.str());
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, team);
    w.EraseCommand.UserClick();
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].prompt, name + " has already played games and may not be deleted!");
  EXPECT_EQ(host.messages[0].title, name + " may not be deleted!");
  // The refusal must also have left the team in the file, not just on the screen.
  league::LoadTeams();
  EXPECT_EQ(league::Teams().LeagueTeams[team].InUse, 1);

  // Without results (other season counters set): two Yes answers delete;
  // the players then belong to no team, neither free agents nor former players.
  league::Teams().LeagueTeams[team].Ties = 0;
  // Home wins are a separate counter and do not count as a result here, so the deletion goes ahead
  // although the value is not zero.
  league::Teams().LeagueTeams[team].HomeWins = 2;
  league::SaveTeams();
  std::vector<int> roster;
  // Roster places run from 1 to 50, and a value of 0 or less is an empty place. The player numbers
  // are gathered before the deletion, as they are the key for finding the players afterwards.
  for (int r = 1; r <= 50; ++r)
    if (league::Teams().LeagueTeams[team].RosterPlayers[r] > 0)
      roster.push_back(league::Teams().LeagueTeams[team].RosterPlayers[r]);
  ASSERT_FALSE(roster.empty());
  host.messages.clear();
  // The deletion asks two questions, and each takes one answer from the front of the queue.
  host.answers = {ui::vbYes, ui::vbYes};
  bool emptyListed = false;
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, team);
    w.EraseCommand.UserClick();
    const SlotPlace p = PlaceOfSlot(team);
    emptyListed = w.TeamList[p.Column].TextMatrix(p.Row, 0).empty();
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  EXPECT_TRUE(emptyListed);
  league::LoadTeams();
  EXPECT_NE(league::Teams().LeagueTeams[team].InUse, 1);
  // The players are read straight from their file by record number. TeamCode 0 is the value for a
  // player who belongs to no team.
  league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  for (int n : roster) EXPECT_EQ(players.Get<league::PlayerRecord>(n).TeamCode, 0) << n;
  league::LoadSchedule(season::ScheduleFile());
  const league::ScheduleState& s = league::ScheduleTables();
  // Guards the loop below, which would pass without checking anything if the schedule were empty.
  ASSERT_GT(s.ScheduleCount, 0);
  for (int g = 1; g <= s.ScheduleCount; ++g) {
    // The deleted slot must not be left as either side of a game, or the schedule would refer to a
    // team that is gone.
    EXPECT_NE(s.Schedule[g].Team[1], team);
    EXPECT_NE(s.Schedule[g].Team[2], team);
  }
}

// Runs a table of commands that must be refused, then the ways of backing out, and last the name
// boxes and what Exit stores.
TEST_F(SetupSeasonTest, TeamCommandsRefuseWithTheirMessagesAndTheNameBoxesStoreTheirNames) {
  const int team = FirstTeam(), blank = FirstBlankSlot();
  ASSERT_GT(team, 0);
  ASSERT_GT(blank, 0);
  const std::string name = league::Trim(league::Teams().LeagueTeams[team].City.str());
  // A win alone must count as a game played, even with no loss beside it, so that the move in the
  // last table row is refused.
  league::Teams().LeagueTeams[team].Wins = 1;  // one win, no loss: played
  league::SaveTeams();
  // The team editor left without Ok, the move window never reached.
  std::vector<std::string> opened;
  // Records the windows that are asked for and does nothing else, so Create sees an editor that
  // was left without storing a team.
  Links().OpenWindow = [&](const std::string& window) { opened.push_back(window); };
  const std::string blankLocation = "You must select a blank location!", aTeam = "You must select a team to work with!";
  // One refused click. The pointer to member lets a row name the button to press, which keeps the
  // whole table outside the window script.
  struct Case {
    int slot;  // -1: no slot chosen yet (CurrentTeam 0)
    ui::CommandButton QVTEAMORG::*command;
    std::string message;  // empty: only a beep
  };
  // The move refusal has to stay the last row, because its title is read from the last message
  // after the loop.
  const Case cases[] = {
      {-1, &QVTEAMORG::CreateCommand, blankLocation},
      {-1, &QVTEAMORG::Command1, blankLocation},
      {team, &QVTEAMORG::CreateCommand, blankLocation},
      {team, &QVTEAMORG::Command1, blankLocation},
      {-1, &QVTEAMORG::EraseCommand, ""},
      {blank, &QVTEAMORG::EraseCommand, "There is not a team here!"},
      {-1, &QVTEAMORG::ModifyCommand, aTeam},
      {blank, &QVTEAMORG::MoveCommand, aTeam},
      {blank, &QVTEAMORG::RosterCommand, aTeam},
      {team, &QVTEAMORG::MoveCommand, name + " has already played games and may not be moved!"},
  };
  std::vector<std::string> typed(2);
  int createdAt = 0;
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    for (const Case& c : cases) {
      // A click always chooses some slot, so the state with no choice is made by writing 0
      // directly.
      if (c.slot < 0)
        league::Program().CurrentTeam = 0;
      else
        Select(w, c.slot);
      // Counts are taken before each click, since messages and beeps add up over the rows and just
      // the difference belongs to this one.
      const std::size_t messages = host.messages.size();
      const int beeps = host.beeps;
      (w.*c.command).UserClick();
      if (c.message.empty()) {
        EXPECT_EQ(host.beeps, beeps + 1) << c.slot;
        EXPECT_EQ(host.messages.size(), messages) << c.slot;
      } else {
        ASSERT_EQ(host.messages.size(), messages + 1) << c.message;
        EXPECT_EQ(host.messages.back().prompt, c.message);
      }
    }
    EXPECT_EQ(host.messages.back().title, name + " may not be moved!");
    // A double-click on an empty slot.
    Select(w, blank);
    const SlotPlace p = PlaceOfSlot(blank);
    // The double-click is refused with the same message as the Modify command on an empty slot.
    w.TeamList[p.Column].UserDblClickCell(p.Row, 0);
    EXPECT_EQ(host.messages.back().prompt, aTeam);
    // Delete: No to the first, then to the second question changes nothing.
    league::Teams().LeagueTeams[team].Wins = 0;
    league::SaveTeams();
    for (int no = 0; no < 2; ++no) {
      // The first round says No at once. The second says Yes and then No, which shows that the
      // second question can still stop the deletion.
      host.answers = no == 0 ? std::deque<int>{ui::vbNo} : std::deque<int>{ui::vbYes, ui::vbNo};
      Select(w, team);
      w.EraseCommand.UserClick();
      EXPECT_EQ(league::Teams().LeagueTeams[team].InUse, 1) << no;
    }
    // Create left without Ok: the slot stays blank.
    Select(w, blank);
    w.CreateCommand.UserClick();
    // Counts the windows opened so far. The expected value of 1 shows that none of the refused
    // commands, nor the double-click, had opened one.
    createdAt = static_cast<int>(opened.size());
    // Names: a division box of page 2 and the league name box, cut to their fields.
    w.SSTab1.UserSelectTab(1);
    // Box 2 on the second page is stored as group name 8, so the boxes of that page lie six above
    // their own number. The 20 letters typed are cut to the 15 the field holds.
    w.DIVLABEL[2].UserEdit(std::string(20, 'D'));
    // The league name field is twice as long: 35 letters typed, 30 kept.
    w.Text1.UserEdit(std::string(35, 'L'));
    // The names are copied before the window closes, which shows that typing alone puts them into
    // the shared record.
    typed = {league::Rules().GroupNames[8].str(), league::Rules().LeagueName.str()};
    // With the file removed, finding it again after the window closes proves that Exit wrote it.
    fs::remove(leagueDir / league::kRulesFileName);
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  EXPECT_EQ(opened, std::vector<std::string>{"QVMODIFYTEAM"});
  EXPECT_EQ(createdAt, 1);
  EXPECT_EQ(league::Teams().LeagueTeams[blank].InUse == 1, false);
  // The default logo and the season year are given when the editor has stored a team. Leaving it
  // without Ok must add neither.
  EXPECT_NE(league::Trim(league::Teams().LeagueTeams[blank].LogoFile.str()), "DEFAULT.BMP");
  EXPECT_NE(league::Teams().LeagueTeams[blank].SeasonYear, 2011);
  EXPECT_EQ(typed[0], std::string(15, 'D'));
  EXPECT_EQ(typed[1], std::string(30, 'L'));
  // Exit wrote the rules file with the names.
  ASSERT_TRUE(fs::exists(leagueDir / league::kRulesFileName));
  league::LoadRules();
  EXPECT_EQ(league::Rules().GroupNames[8].str(), std::string(15, 'D'));
}

// Covers which folders can become the league folder: not the seasons folder itself, yet one
// without league files, and none whose path is too long for the setup record. The last part makes
// the same choice through the window.
TEST_F(SetupSeasonTest, TheSeasonFolderChoiceRefusesTheSeasonsFolderAndTakesOneWithoutALeague) {
  const std::string before = league::Program().LeagueFolder;
  const fs::path seasons = SeasonsFolder();
  fs::create_directories(seasons / "Empty");
  EXPECT_EQ(ChooseLeagueFolder(seasons.string()), FolderChoice::SeasonsFolder);
  EXPECT_EQ(league::Program().LeagueFolder, before);
  // The refusal has to leave the active league alone as well as give its message.
  EXPECT_TRUE(Said("Please select a season or hit cancel."));
  // No check that the folder holds league files: it is stored in the setup
  // file, which is read back, and it is the league folder from then on; its
  // loaders make the files it lacks.
  EXPECT_EQ(ChooseLeagueFolder((seasons / "Empty").string()), FolderChoice::Chosen);
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), seasons / "Empty");
  // Choosing the empty folder ran the loaders on it, and they made the team file.
  EXPECT_TRUE(fs::exists(seasons / "Empty" / "QVTEAMS"));
  EXPECT_FALSE(Said("The folder " + (seasons / "Empty").string() + " holds no league."));
  // The remaining steps copy and compare against the first league, so coming back to it must
  // succeed before they run.
  ASSERT_EQ(ChooseLeagueFolder(before), FolderChoice::Chosen);

  // A path the setup record cannot hold whole is refused, not cut.
  const fs::path deep = root / std::string(80, 'x');
  fs::create_directories(deep);
  fs::copy(leagueDir, deep, fs::copy_options::recursive);
  EXPECT_EQ(ChooseLeagueFolder(deep.string()), FolderChoice::TooLong);
  EXPECT_EQ(league::Program().LeagueFolder, before);
  // The record's 70 characters: a league folder of the seasons folder whose
  // stored path ("C:\wrqsports-data\vevuda\Seasons\" and the name) is 71
  // long is refused, one of 70 is taken whole.
  const std::size_t stored = std::string("C:\\wrqsports-data\\vevuda\\").size() +
                             fs::relative(seasons, league::Program().DataRoot).string().size() + 1;
  // A name of 38 letters gives 71 characters and must be refused; 37 letters give 70 and fit
  // exactly.
  for (const std::size_t length : {std::size_t{71}, std::size_t{70}}) {
    const fs::path at = seasons / std::string(length - stored, 'y');
    fs::copy(leagueDir, at, fs::copy_options::recursive);
    const FolderChoice got = ChooseLeagueFolder(at.string());
    EXPECT_EQ(got, length == 70 ? FolderChoice::Chosen : FolderChoice::TooLong) << length;
    if (got == FolderChoice::Chosen) {
      // The full 70 characters are in the record, so the longest path allowed loses nothing at its
      // end.
      EXPECT_EQ(league::RTrim(league::Settings().ProgramSetup.LeagueFolder.str()).size(), 70u);
      EXPECT_EQ(fs::path(league::Program().LeagueFolder), at);
      ASSERT_EQ(ChooseLeagueFolder(before), FolderChoice::Chosen);
    }
  }

  // Through the window: another league of the seasons folder becomes active.
  const fs::path other = seasons / "Other";
  fs::copy(leagueDir, other, fs::copy_options::recursive);
  host.modalScripts["QVSETUPFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVSETUPFORM&>(form);
    EXPECT_EQ(fs::path(w.OpenFolder()), seasons);
    // The drive list shows the drive of the open folder; choosing the root
    // opens it, and the seasons folder is opened again by its path.
    ASSERT_GE(w.Drive1.ListCount(), 1);
    EXPECT_EQ(w.Drive1.List(0), "/");
    EXPECT_GE(w.Drive1.ListIndex(), 0);
    w.Drive1.UserSelect(0);
    EXPECT_EQ(w.OpenFolder(), "/");
    EXPECT_EQ(w.PLAYERDIRLABEL.Caption(), "/");
    w.OpenFolderPath(seasons.string());
    w.SaveCommand.UserClick();  // the seasons folder itself: refused, still shown
    w.OpenFolderPath(other.string());
    w.SaveCommand.UserClick();
  };
  ShowSetupForm();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), other);
  // The setup record keeps the path in its own written form. Turning it back must give the folder
  // that was chosen, or the next start would open another league.
  EXPECT_EQ(league::StoredLeagueFolder(league::Settings().ProgramSetup), other.string());
}

// Builds the playoff folder from the season, checks what is copied, changed or left out, and then
// switches from one to the other and back.
TEST_F(SetupSeasonTest, ThePlayoffModuleTakesTheLeagueButItsBoxesAndTheSwitchGoesBoth) {
  const fs::path season = leagueDir;
  // The first three files are kinds that belong to the season's played games and must stay behind.
  // "TempBox" is copied although "Box" is part of its name, as it lacks the .BOX extension.
  std::ofstream(season / "BOX12.BOX") << "box";
  std::ofstream(season / "Game.hal") << "halted";
  std::ofstream(season / "Final.flm") << "film";
  std::ofstream(season / "TempBox") << "temp";
  // A schedule template the season folder holds, enough to refill an empty
  // schedule file.
  std::ofstream(season / league::ScheduleTemplateFileName, std::ios::binary)
      << std::string(2 * league::GameRecordLength, 'x');
  host.answers = {ui::vbYes};  // there are unplayed games: go on
  std::vector<std::string> progress;
  // The callback captures a local list, so it is removed again as soon as the command returns.
  SetPlayoffModuleProgress([&](const std::string& caption) { progress.push_back(caption); });
  CreatePlayoffFolderCommand();
  SetPlayoffModuleProgress({});
  EXPECT_EQ(progress, (std::vector<std::string>{"Creating Playoffs..", "Creating Playoffs..", "Creating Playoffs...",
                                                "Creating Playoffs...."}));
  // The module lies beside the season folder and takes its name with "-Playoffs" added.
  const fs::path module = season.string() + "-Playoffs";
  ASSERT_TRUE(fs::is_directory(module));
  EXPECT_FALSE(fs::exists(module / "BOX12.BOX"));
  EXPECT_FALSE(fs::exists(module / "Game.hal"));
  EXPECT_FALSE(fs::exists(module / "Final.flm"));
  EXPECT_TRUE(fs::exists(module / "TempBox"));
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), module);
  EXPECT_EQ(league::Rules().LeagueState, 1);
  // The field holds 100 characters including the closing slash. A season path of up to 99
  // characters is stored with its slash, and a longer one is left blank, not cut.
  EXPECT_EQ(league::Trim(league::Rules().RegularSeasonFolder.str()),
            season.string().size() < 100 ? season.string() + "/" : "");
  // A template with records in it would refill an empty playoff schedule with the season's games,
  // so the copy in the module is emptied while the season keeps its own.
  EXPECT_EQ(fs::file_size(module / league::ScheduleTemplateFileName), 0u);
  EXPECT_GT(fs::file_size(season / league::ScheduleTemplateFileName), 0u);
  // Only the template is emptied: the copied season schedule stays, its
  // games unplayed again by the statistics reset.
  league::LoadSchedule(season::ScheduleFile());
  ASSERT_GT(league::ScheduleTables().ScheduleCount, 0);
  for (int g = 1; g <= league::ScheduleTables().ScheduleCount; ++g)
    EXPECT_EQ(league::ScheduleTables().Schedule[g].Status.str(), "U") << g;
  // The season's own files stay.
  EXPECT_TRUE(fs::exists(season / "BOX12.BOX"));

  // The switch works from the rules of the active league: from the module it leads back to the
  // season, whose own rules note that a playoff league exists.
  SwitchSeasonMode();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), season);
  EXPECT_EQ(league::Rules().LeagueState, 0);
  EXPECT_EQ(league::Rules().PlayoffLeagueCreated, 1);
  // A Yes is queued for this direction, from the season into the playoffs.
  host.answers = {ui::vbYes};
  SwitchSeasonMode();
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), module);
  // Cleared so that the refusal can be counted as the one message of the command that follows.
  host.messages.clear();
  CreatePlayoffFolderCommand();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "This is a playoff module!");
}

TEST_F(SetupSeasonTest, AFailedPlayoffModuleLeavesTheSeasonWithoutOne) {
  const fs::path season = leagueDir;
  // A plain file with the module's name stops the folder from being created, which makes the
  // command fail partway.
  std::ofstream(season.string() + "-Playoffs") << "a file where the folder goes";
  host.answers = {ui::vbYes};
  EXPECT_FALSE(CreatePlayoffModule());
  EXPECT_EQ(fs::path(league::Program().LeagueFolder), season);
  // The rules are read from the file, since a mark left there would block each later attempt even
  // if memory looked right.
  league::LoadRules();
  EXPECT_EQ(league::Rules().PlayoffLeagueCreated, 0);  // a later try is not refused
}

// An empty text from AllStarRefusal means that the league may be used. The checks go from no
// results file, through one that is too short, to a folder that is an All-Star folder already.
TEST_F(SetupSeasonTest, TheAllStarFolderChecks) {
  const fs::path scores = league::LeagueFile(league::ResultsFileName);
  fs::remove(scores);
  EXPECT_EQ(AllStarRefusal(), "No games have been played in this league!");
  ASSERT_TRUE(fs::exists(scores));  // opened as a record file: made empty
  EXPECT_EQ(fs::file_size(scores), 0u);
  // The limit is 20 bytes: 19 still count as no game played. Opening the stream again empties the
  // file first, so the second write leaves 20 bytes and not 39.
  std::ofstream(scores, std::ios::binary) << std::string(19, 'x');
  EXPECT_EQ(AllStarRefusal(), "No games have been played in this league!");
  std::ofstream(scores, std::ios::binary) << std::string(20, 'x');
  EXPECT_EQ(AllStarRefusal(), "");
  const fs::path allStar = leagueDir.string() + "-All-Star";
  fs::create_directories(allStar);
  // The second folder gets results of its own, so that the missing games cannot be the reason for
  // its refusal.
  std::ofstream(allStar / league::ResultsFileName, std::ios::binary) << std::string(20, 'x');
  // The file paths follow this setting, so changing it moves the check to the other folder without
  // loading that league.
  league::Program().LeagueFolder = allStar.string();
  EXPECT_EQ(AllStarRefusal(), "This folder is already an All-Star folder!");
}

// Sets up one city for each case: a logo found at once, none at all, one found under a second
// name, and a city that would lead out of the folder. It then compares the messages, the files
// left behind and the stored names.
TEST_F(SetupSeasonTest, PictureNamesByCityTheProbesLeaveEmptyFilesAndMissingLogosAreToldTeamByTeam) {
  const fs::path logos = league::ToPath(league::Program().LogoFolder);
  const fs::path rinks = league::ToPath(league::Program().RinkFolder);
  fs::create_directories(logos);
  fs::create_directories(rinks);
  // The four teams in use get these cities; a slot out of use names a logo.
  const char* cities[] = {"Boston", "Colorado", "Regina", "../Escape"};
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    league::TeamRecord& r = league::Teams().LeagueTeams[t];
    if (r.InUse == 1) {
      // Keeps the index inside the list of four cities should the generated league ever grow.
      ASSERT_LT(teams.size(), 4u);
      r.City = cities[teams.size()];
      teams.push_back(t);
    }
  }
  ASSERT_EQ(teams.size(), 4u);
  // The fifth entry is a slot out of use. It has a city and a logo name, so any attempt to process
  // it would show.
  teams.push_back(FirstBlankSlot());
  league::Teams().LeagueTeams[teams[4]].City = "Halifax";
  league::Teams().LeagueTeams[teams[4]].LogoFile = "Kept.jpg";
  league::SaveTeams();
  std::ofstream(logos / "Boston.jpg", std::ios::binary) << std::string(5000, 'x');
  // A logo counts from 100 bytes. "Regina.jpg" with 99 is passed over, and "Regina1.jpg" with
  // exactly 100 is taken.
  std::ofstream(logos / "Regina.jpg", std::ios::binary) << std::string(99, 'x');
  std::ofstream(logos / "Regina1.jpg", std::ios::binary) << std::string(100, 'x');

  host.messages.clear();
  AssignLogos();
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0].prompt, "Unable to find logo: Colorado.jpg");
  EXPECT_EQ(host.messages[1].prompt, "Unable to find logo: ../Escape.jpg");
  EXPECT_EQ(host.messages[2].prompt, "Assignment Complete!");
  // The search tries the plain name and then 1, 2 and 3, and each probe that finds nothing leaves
  // an empty file behind. These files show which names were tried.
  for (const char* empty : {"Colorado.jpg", "Colorado1.jpg", "Colorado2.jpg", "Colorado3.jpg"}) {
    ASSERT_TRUE(fs::exists(logos / empty)) << empty;
    EXPECT_EQ(fs::file_size(logos / empty), 0u) << empty;
  }
  // Probes stop at the first name found: no Boston1.jpg, no Regina2.jpg.
  EXPECT_FALSE(fs::exists(logos / "Boston1.jpg"));
  EXPECT_FALSE(fs::exists(logos / "Regina2.jpg"));
  // A city leading out of the folder makes nothing anywhere.
  EXPECT_FALSE(fs::exists(logos.parent_path() / "Escape.jpg"));
  EXPECT_FALSE(fs::exists(logos.parent_path() / "Escape1.jpg"));

  host.messages.clear();
  AssignRinks();
  // Missing rinks are not reported team by team as logos are; the closing message is the only one.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Assignment Complete!");
  for (const char* empty : {"Boston.jpg", "Boston-h.jpg", "Colorado3.jpg", "ColoradoA-h.jpg"})
    EXPECT_TRUE(fs::exists(rinks / empty)) << empty;

  league::LoadTeams();
  // The names expected for each team. Uniform 1 is the road uniform and uniform 2 the home one,
  // and both are built from the city whether or not a picture exists. Rink names are not uniform:
  // Boston and Regina get the plain name and "-h", while Colorado gets "3" and "A-h".
  const struct {
    const char *logo, *road, *home, *vertical, *horizontal;
  } rows[] = {
      {"Boston.jpg", "Uni-Road-Boston.jpg", "Uni-Home-Boston.jpg", "Boston.jpg", "Boston-h.jpg"},
      {"Colorado.jpg", "Uni-Road-Colorado.jpg", "Uni-Home-Colorado.jpg", "Colorado3.jpg", "ColoradoA-h.jpg"},
      {"Regina1.jpg", "Uni-Road-Regina.jpg", "Uni-Home-Regina.jpg", "Regina.jpg", "Regina-h.jpg"},
  };
  // The fourth team, with the city that leads out of the folder, is left out of this comparison;
  // its checks are the message and the missing files above.
  for (std::size_t k = 0; k < 3; ++k) {
    const league::TeamRecord& r = league::Teams().LeagueTeams[teams[k]];
    SCOPED_TRACE(cities[k]);
    EXPECT_EQ(league::Trim(r.LogoFile.str()), rows[k].logo);
    EXPECT_EQ(league::Trim(r.UniformFiles[1].str()), rows[k].road);
    EXPECT_EQ(league::Trim(r.UniformFiles[2].str()), rows[k].home);
    EXPECT_EQ(league::Trim(r.VerticalRinkFile.str()), rows[k].vertical);
    EXPECT_EQ(league::Trim(r.RinkFile.str()), rows[k].horizontal);
  }
  // A slot out of use is neither loaded nor saved.
  EXPECT_EQ(league::Trim(league::Teams().LeagueTeams[teams[4]].LogoFile.str()), "Kept.jpg");
  EXPECT_FALSE(fs::exists(logos / "Halifax.jpg"));
}

// Covers both clean-ups: the league one, which drops players no team lists, and the media one,
// which deletes pictures too small to hold an image.
TEST_F(SetupSeasonTest, CleanUpsDropFormerPlayersAndOnlyBlankPictures) {
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  long count = 0;
  int former = 0, stray = 0;
  {
    // The inner block closes the players file before the clean-up opens and shortens it.
    league::RecordFile players(path, league::PlayerRecordLength);
    count = players.Count(0.5);
    league::PlayerRecord p = players.Get<league::PlayerRecord>(1);
    // A former player carries his team's slot added to a base value, so the code still tells which
    // team he left.
    p.TeamCode = static_cast<league::Integer>(league::PlayerTeamCode::FormerPlayerBase + FirstTeam());
    // The two copies go right behind the last record: in a file of 100 players they would be
    // numbers 101 and 102.
    former = static_cast<int>(count) + 1;
    stray = former + 1;
    players.Put(former, p);
    p.TeamCode = 200;  // a copy of a team no longer in use: no roster lists it
    players.Put(stray, p);
  }
  const league::PlayerRecord first = league::RecordFile(path, league::PlayerRecordLength).Get<league::PlayerRecord>(1);
  EXPECT_EQ(CleanLeagueFolder(false), 2);
  league::RecordFile players(path, league::PlayerRecordLength);
  EXPECT_EQ(players.Count(0.5), count);  // both dropped, the file ends where it did
  // The first record was the source of both copies. It belongs to the league and has to survive
  // unchanged.
  EXPECT_EQ(players.Get<league::PlayerRecord>(1).LastName, first.LastName);
  EXPECT_TRUE(Said("Clean Complete!"));

  const fs::path logos = league::ToPath(league::Program().LogoFolder);
  fs::create_directories(logos);
  // A picture of up to 10 bytes is taken as blank, and 11 bytes are enough to keep it. The empty
  // text file stays because it is not a picture.
  std::ofstream(logos / "Blank.jpg", std::ios::binary) << std::string(10, 'x');
  std::ofstream(logos / "Small.BMP", std::ios::binary) << std::string(11, 'x');
  std::ofstream(logos / "notes.txt", std::ios::binary) << "";
  const std::vector<std::string> deleted = CleanMediaFolders(false);
  EXPECT_EQ(deleted, std::vector<std::string>{"Blank.jpg"});
  EXPECT_TRUE(fs::exists(logos / "Small.BMP"));
  EXPECT_TRUE(fs::exists(logos / "notes.txt"));

  // A folder that cannot be listed ends the command there: the logo folder's
  // blank file is gone, the photo folder after it is not reached.
  const fs::path uniforms = league::ToPath(league::Program().UniformFolder);
  const fs::path photos = league::ToPath(league::Program().PhotoFolder);
  fs::create_directories(photos);
  std::ofstream(logos / "Empty.gif", std::ios::binary) << "";
  std::ofstream(photos / "Blank.jpg", std::ios::binary) << std::string(10, 'x');
  // Removing the uniform folder makes its listing fail, which happens after the logo folder and
  // before the photo folder.
  fs::remove_all(uniforms);
  host.messages.clear();
  // The names deleted before the stop are still returned, so the caller learns what has gone even
  // though the command did not finish.
  EXPECT_EQ(CleanMediaFolders(false), std::vector<std::string>{"Empty.gif"});
  EXPECT_TRUE(fs::exists(photos / "Blank.jpg"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be listed"), std::string::npos);
}

// Shows one season's averages, checks how they are rounded and written back, and then types values
// around each limit.
TEST_F(SetupSeasonTest, TheEraWindowStoresWhatItShowsAndWhatIsTyped) {
  league::Program().SeasonYear = 2005;  // the window opens on 2019 whatever the league's season
  // The row is a reference into the shared table, so the checks inside the script see each change
  // the window makes.
  league::EraRecord& row = league::EraTable().Era[2019];
  row.GoalsPerGamePro = 3.14159;
  row.PimPerGamePro = 25.37;
  row.AssistsPerGoalPro = 1.666;
  host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVERAFORM&>(form);
    EXPECT_EQ(w.YearLabel.Caption(), " 2019-2020 Season ");
    EXPECT_EQ(w.Frame1.Caption(), " 2019-2020 Season  Average");
    EXPECT_EQ(w.GoalsText[0].Text(), "3.1");
    // The penalty box shows half of the stored value: 25.37 halves to 12.685 and appears as 12.7.
    // Doubling the shown value then stores 25.4, as checked below.
    EXPECT_EQ(w.PimText[0].Text(), "12.7");
    EXPECT_EQ(w.AstText[0].Text(), "1.67");
    // Showing stores the shown values; the assists wait for the box to be left.
    EXPECT_DOUBLE_EQ(row.GoalsPerGamePro, 3.1);
    EXPECT_DOUBLE_EQ(row.PimPerGamePro, 25.4);
    EXPECT_DOUBLE_EQ(row.AssistsPerGoalPro, 1.666);
    // One typed value and the number expected in the record afterwards. The rows depend on their
    // order: a value out of range is refused and the record keeps what an earlier row left there.
    // "0.5" therefore expects 24, which is the 12 typed before it, doubled.
    struct Typed {
      ui::TextBox& box;
      const char* text;
      double want;
      double league::EraRecord::*field;
    } typed[] = {
        {w.PimText[0], "12", 24, &league::EraRecord::PimPerGamePro},
        {w.PimText[0], "0.5", 24, &league::EraRecord::PimPerGamePro},   // below 1
        {w.PimText[0], "50", 100, &league::EraRecord::PimPerGamePro},   // at the bound
        {w.PimText[0], "50.1", 100, &league::EraRecord::PimPerGamePro}, // one past
        {w.GoalsText[0], "10", 10, &league::EraRecord::GoalsPerGamePro},
        {w.GoalsText[0], "10.1", 10, &league::EraRecord::GoalsPerGamePro},
        {w.FightsPerGameText, "20", 20, &league::EraRecord::FightsPerGame},
        {w.FightsPerGameText, "20.5", 20, &league::EraRecord::FightsPerGame},
        {w.GoalsText[0], "1", 1, &league::EraRecord::GoalsPerGamePro},
        {w.GoalsText[0], "0.9", 1, &league::EraRecord::GoalsPerGamePro},
        {w.PowerPlayText[0], "75", 75, &league::EraRecord::PowerPlayPctPro},
        {w.PowerPlayText[0], "75.1", 75, &league::EraRecord::PowerPlayPctPro},
        {w.PowerPlayText[0], "1", 1, &league::EraRecord::PowerPlayPctPro},
        {w.PowerPlayText[0], "0.9", 1, &league::EraRecord::PowerPlayPctPro},
        {w.SavePctText[0], "99", 99, &league::EraRecord::SavePctPro},
        {w.SavePctText[0], "99.1", 99, &league::EraRecord::SavePctPro},
        {w.PimText[0], "1", 2, &league::EraRecord::PimPerGamePro},
        // Only a leading decimal number counts; text without one reads 0.
        {w.FightsPerGameText, "3.5 a game", 3.5, &league::EraRecord::FightsPerGame},
        {w.FightsPerGameText, "nan", 0, &league::EraRecord::FightsPerGame},
        {w.FightsPerGameText, "2", 2, &league::EraRecord::FightsPerGame},
        {w.FightsPerGameText, "inf", 0, &league::EraRecord::FightsPerGame},
        {w.GoalsText[0], "0x5", 1, &league::EraRecord::GoalsPerGamePro},  // reads 0: below 1
    };
    for (const Typed& t : typed) {
      t.box.UserEdit(t.text);
      // Checked after each edit without leaving the box, as these fields are stored while they are
      // typed.
      EXPECT_DOUBLE_EQ(row.*t.field, t.want) << t.text;
    }
    // The assists are taken when the box is left, between 0.3 and 1.9.
    for (const auto& [text, want] : {std::pair{"1.9", 1.9}, std::pair{"2.0", 1.9}, std::pair{"0.3", 0.3},
                                     std::pair{"0.29", 0.3}}) {
      w.AstText[0].UserEdit(text);
      // The value is taken at this event, so the edit alone would leave the record unchanged. A
      // refused entry keeps the one before it: "2.0" leaves 1.9 and "0.29" leaves 0.3.
      w.AstText[0].UserLostFocus();
      EXPECT_DOUBLE_EQ(row.AssistsPerGoalPro, want) << text;
    }
    // Games are whole numbers, and a half goes to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4. The negative entry is refused, so 4 stays.
    for (const auto& [text, want] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"-1", 4}}) {
      w.GText[0].UserEdit(text);
      EXPECT_EQ(row.GamesPro, want) << text;
    }
    host.answers = {ui::vbNo};
    w.OKCommand.UserClick();
  };
  ShowEraWindow();
  // No: the table is read back from the file.
  EXPECT_NE(league::EraTable().Era[2019].PimPerGamePro, 100);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Save Era Changes?");
  EXPECT_EQ(host.messages[0].title, "Save Era Changes?");
}

// The window neither follows the league's season nor skips its question, and it remembers the year
// that was last chosen.
TEST_F(SetupSeasonTest, TheEraWindowKeepsItsYearAndAlwaysAsks) {
  // Neither the season nor the answer changes anything: both rounds must ask the same single
  // question.
  for (const auto& [seasonYear, answer] : {std::pair{2018, ui::vbYes}, std::pair{0, ui::vbNo}}) {
    league::Program().SeasonYear = seasonYear;
    host.messages.clear();
    host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
      auto& w = static_cast<QVERAFORM&>(form);
      w.OKCommand.UserClick();  // nothing changed: still asked
    };
    host.answers = {answer};
    ShowEraWindow();
    ASSERT_EQ(host.messages.size(), 1u) << seasonYear;
    EXPECT_EQ(host.messages[0].prompt, "Save Era Changes?");
  }
  // Loaded once on 2019; a year chosen later is shown again at the next showing.
  host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVERAFORM&>(form);
    EXPECT_EQ(w.YearLabel.Caption(), " 2019-2020 Season ");
    // The list starts at 1900, so entry 150 is the season of 2050.
    w.YearList.UserSelect(150);
    EXPECT_EQ(w.YearLabel.Caption(), " 2050-2051 Season ");
    host.answers = {ui::vbNo};
    w.OKCommand.UserClick();
  };
  ShowEraWindow();
  host.modalScripts["QVERAFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVERAFORM&>(form);
    // The window is the same object as in the showing before, so it comes up with the year chosen
    // there and not with 2019 again.
    EXPECT_EQ(w.SelectedYear(), 2050);
    EXPECT_EQ(w.YearLabel.Caption(), " 2050-2051 Season ");
    host.answers = {ui::vbNo};
    w.OKCommand.UserClick();
  };
  ShowEraWindow();
}

// The longest path through the program: a league is packed, installed, organised, given new rules,
// played, reset and played once more.
TEST_F(SetupSeasonTest, AnInstalledLeagueIsOrganisedResetAndPlayed) {
  // The league as an archive, made here, installed into a new folder.
  const fs::path zipFile = programDir / "QVSmall.zip";
  {
    int err = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& e : fs::directory_iterator(leagueDir)) {
      // The archive is flat: subfolders are skipped, and each file is stored under its bare name.
      if (!e.is_regular_file()) continue;
      // The range from 0 with length -1 means the whole file. The library reads it when the
      // archive is closed, so the league's files must stay in place until then.
      zip_source_t* src = zip_source_file(z, e.path().c_str(), 0, -1);
      ASSERT_NE(src, nullptr);
      ASSERT_GE(zip_file_add(z, e.path().filename().c_str(), src, 0), 0);
    }
    // Closing is what writes the archive to disk. It has to come before the installation, which
    // opens the file by its path.
    ASSERT_EQ(zip_close(z), 0);
  }
  const InstallResult installed = InstallSeason(zipFile, "Installed");
  ASSERT_TRUE(installed.Ok) << installed.Message;
  const fs::path folder = SeasonsFolder() / "Installed";
  // The installation makes the new folder the active league, so from here on each load and save
  // goes there and not to the generated one.
  ASSERT_EQ(fs::path(league::Program().LeagueFolder), folder);

  // A team created in team organisation.
  const int slot = FirstBlankSlot();
  Links().OpenWindow = [](const std::string&) {
    league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
    t.City = "Lakeview";
    t.InUse = 1;
    league::SaveTeams();
  };
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& form) {
    auto& w = static_cast<QVTEAMORG&>(form);
    Select(w, slot);
    w.CreateCommand.UserClick();
    w.Command6.UserClick();
  };
  ShowTeamOrganisation();
  // The rules edited and saved.
  host.modalScripts["QVRULESFORM"] = [&](ui::Form& form) {
    auto& w = static_cast<QVRULESFORM&>(form);
    // Entry 9 is ten minutes, the value looked for again after the reset.
    static_cast<ui::ComboBox*>(w.SettingControl("Minuteslist"))->UserSelect(9);
    w.SaveCommand.UserClick();
  };
  ShowRulesWindow();

  // A game played, then the league reset for a new season.
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  league::SeedRandom(3);
  app::EngineGameRunner runner;
  league::ProgramState& p = league::Program();
  // Plays one game by its schedule number. It looks the game up at each call, so it can be used
  // again after the schedule has been loaded anew.
  auto play = [&](int game) {
    const league::GameRecord& g = league::ScheduleTables().Schedule[game];
    p.SelectedMonth = g.Month;
    p.TodayDay = g.Day;
    p.TodayMonth = season::SeasonMonthIndex(g.Month);
    p.GameInProgress = "Y";
    std::string message;
    EXPECT_TRUE(runner.PlayWithoutDisplay(game, message)) << message;
    p.GameInProgress = "N";
  };
  play(1);
  league::LoadTeams();
  int results = 0;
  // One game gives one win in the whole league. The sum relies on the fixed seed, with which the
  // game does not end in a tie.
  for (int t = 1; t <= league::MaxTeams; ++t) results += league::Teams().LeagueTeams[t].Wins;
  EXPECT_EQ(results, 1);
  ResetOptions reset;
  // Only the statistics are asked for; the other reset options keep their default values.
  reset.ZeroStatistics = true;
  ResetLeague(reset);

  // The league reloads from its folder and a game plays on it.
  league::LoadSetup();
  league::LoadRules();
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  EXPECT_EQ(fs::path(p.LeagueFolder), folder);
  // Rules and teams outlive the reset: the ten minutes and the created team are still there while
  // the wins are back at zero.
  EXPECT_EQ(league::Rules().PeriodMinutes, 10);
  EXPECT_EQ(league::Teams().LeagueTeams[slot].InUse, 1);
  results = 0;
  for (int t = 1; t <= league::MaxTeams; ++t) results += league::Teams().LeagueTeams[t].Wins;
  EXPECT_EQ(results, 0);
  // Game 1 can be played a second time because the reset made it open again.
  play(1);
  league::LoadScores();
  // Exactly one game is counted, so the result from before the reset is gone from the results
  // file.
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, 1);
}

}  // namespace
