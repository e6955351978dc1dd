/*
 * Exercises the creation, copying, deletion and installing of league folders, the league tools and
 * the picture file names, against real folders on disk. Most tests run on a fixture that has a
 * demo league built and active. A window test stores a lambda in host.modalScripts under the
 * form's name, and the matching Show function then runs it in the place of the user. Replies to
 * questions are queued in host.answers, and each box shown is recorded in host.messages, so
 * wording, files and global state can be checked together. Several tests close a record file, or
 * save and reload, between preparing data and checking it, so that they compare what is on disk.
 */
#include "leaguesetup/league_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/dice.h"
#include "league/draft_file.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_folder_windows.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/league_tools_window.h"
#include "leaguesetup_fixture.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/window_looks.h"

using namespace league;
using namespace leaguesetup;
namespace fs = std::filesystem;

namespace {

// Adds to the demo league a setup that is already saved and a note of which league was active, the
// two things the folder commands are expected to change or to leave alone.
class FoldersTest : public leaguesetup_test::DemoLeagueTest {
 protected:
  void SetUp() override {
    DemoLeagueTest::SetUp();
    // A fatal failure inside SetUp keeps the test body from running, so no test works on a league
    // whose setup could not be written.
    ASSERT_TRUE(SaveSetup());
    before = Program().LeagueFolder;
  }
  bool Told(const std::string& text) const {
    for (const auto& m : host.messages)
      if (m.prompt.find(text) != std::string::npos) return true;
    return false;
  }
  // The active league's path as the set-up left it. It may end with a separator, which
  // SetLeagueFolder drops. A test that has called SetLeagueFolder(before) therefore compares with
  // WithoutTrailingSeparator(before), while one where the active folder was never touched compares
  // with before itself.
  std::string before;
};

// Each division owns a block of twelve team numbers and fills it from the start, so division d
// begins at 12 * (d - 1) + 1. Two divisions of three give 1 to 3 and 13 to 15.
TEST(BlankLeagueNumbers, DivisionsTakeTheFirstNumbersOfTheirBlocks) {
  EXPECT_EQ(BlankLeagueTeamNumbers(2, 3), (std::vector<int>{1, 2, 3, 13, 14, 15}));
  const std::vector<int> full = BlankLeagueTeamNumbers(8, 10);
  ASSERT_EQ(full.size(), 80u);
  // The tenth team of division one has number 10 and the next entry is 13: numbers 11 and 12 stay
  // free. Division eight begins at 85, so its tenth team is 94.
  EXPECT_EQ(full[9], 10);
  EXPECT_EQ(full[10], 13);
  EXPECT_EQ(full.back(), 94);
  // A zero on either side gives an empty list and not an error; a blank league with no teams at
  // all depends on this.
  EXPECT_TRUE(BlankLeagueTeamNumbers(0, 5).empty());
  EXPECT_TRUE(BlankLeagueTeamNumbers(3, 0).empty());
}

// A colour is drawn as three parts and packed as first + 256 * second + 65536 * third. When two or
// more parts are above 200, all three are drawn again, not just the high ones.
TEST(BlankLeagueColours, DrawnAgainWhileTwoPartsAreAbove200) {
  struct Case {
    std::vector<int> draws;
    long colour;
  };
  // In the last case {250, 250, 10}, {250, 10, 250} and {10, 250, 250} each have two high parts
  // and are dropped, in every pairing of positions. {255, 200, 200} has one and is taken.
  const Case cases[] = {
      {{250, 10, 10}, 250 + 256 * 10 + 65536 * 10},
      {{201, 201, 0, 200, 201, 0}, 200 + 256 * 201},  // 200 is not above 200
      {{250, 250, 10, 250, 10, 250, 10, 250, 250, 255, 200, 200}, 255 + 256 * 200 + 65536 * 200},
  };
  for (const Case& c : cases) {
    std::size_t next = 0;
    // Drawing too often makes at() throw, and drawing too seldom leaves next short of the size, so
    // both the result and the exact number of draws are fixed.
    EXPECT_EQ(BlankTeamColour([&] { return c.draws.at(next++); }), c.colour);
    EXPECT_EQ(next, c.draws.size());
  }
}

TEST_F(FoldersTest, BlankLeagueIsBuiltAndActive) {
  // Two divisions of three teams, which gives the team numbers 1, 2, 3, 13, 14 and 15 listed
  // below.
  const FolderResult r = CreateBlankLeague("Blank One", 2, 3, 2019);
  ASSERT_TRUE(r.Ok) << r.Message;
  // The message shows the name in capitals, while the folder and the league name keep the case as
  // typed.
  EXPECT_EQ(r.Message, "BLANK ONE Created!");
  EXPECT_EQ(r.Title, "New League Folder Created!");
  const fs::path folder = SeasonsFolder() / "Blank One";
  // Compared as folders on disk and not as text, because the two paths may be spelled differently,
  // for example by a final separator.
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), folder));
  // The players file must exist with no records: file_size throws if it is missing.
  EXPECT_EQ(fs::file_size(folder / PlayersFileName), 0u);
  const int numbers[] = {1, 2, 3, 13, 14, 15};
  // Counts the teams in order, apart from their numbers: the names run on without a gap, so team
  // number 13 is "Team 4".
  int n = 0;
  for (int t : numbers) {
    const TeamRecord& team = Teams().LeagueTeams(t);
    EXPECT_EQ(team.InUse, 1) << t;
    EXPECT_EQ(Trim(team.City.str()), "Team " + std::to_string(++n));
    EXPECT_EQ(team.Abbrev.str(), "Tea");
    EXPECT_EQ(team.SeasonYear, 2019);
    // 16777215 is 255 + 256 * 255 + 65536 * 255, plain white.
    EXPECT_EQ(team.HomeBackColor, 16777215);
    // The colour is random here, so only its rule can be checked. The three divisions take the
    // packed value apart again, and at most one part may be above 200.
    const long c = team.HomeForeColor;
    EXPECT_LE((c % 256 > 200) + (c / 256 % 256 > 200) + (c / 65536 > 200), 1) << c;
    EXPECT_EQ(team.RoadBackColor, team.HomeForeColor);
  }
  // Number 4 belongs to the first division's block but lies past its three teams, so it must not
  // be in use.
  EXPECT_EQ(Teams().LeagueTeams(4).InUse, 0);
  EXPECT_EQ(Teams().TeamsInUse, 6);
  EXPECT_EQ(Rules().RegulationPeriods, 2);
  EXPECT_EQ(Rules().PeriodMinutes, 20);
  EXPECT_EQ(Rules().Injuries, 1);
  EXPECT_EQ(Trim(Rules().LeagueName.str()), "Blank One");
  // The stored setup must name the new folder as well as the running program.
  EXPECT_EQ(StoredLeagueFolder(Settings().ProgramSetup), folder.string());
}

TEST_F(FoldersTest, BlankLeagueRefusalsLeaveTheActiveLeague) {
  fs::create_directories(SeasonsFolder() / "Used");
  std::ofstream(SeasonsFolder() / "Used" / "QVTEAMS") << "x";
  // Each text is only a part of the expected message. The last name has 75 characters, five over
  // the limit of 70.
  const std::pair<std::string, std::string> cases[] = {
      {"  ", "You Must Specify A Folder Name!"},
      {"../Out", "without"},
      {std::string(75, 'x'), "70 characters"},
  };
  for (const auto& [name, message] : cases) {
    // The confirmation always says Yes, so a refusal here can come only from the check of the
    // name.
    const FolderResult r = CreateBlankLeague(name, 1, 1, 2019, [](const std::string&) { return true; });
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find(message), std::string::npos) << r.Message;
    // Equal to the last character, separator included: a refused name must not even set the same
    // folder again.
    EXPECT_EQ(Program().LeagueFolder, before);
  }
  EXPECT_EQ(fs::file_size(SeasonsFolder() / "Used" / "QVTEAMS"), 1u);
}

// A folder that holds files is reused only after two Yes answers; it then
// keeps its other files. An existing empty folder asks nothing.
TEST_F(FoldersTest, BlankLeagueReusesAFolderWithFilesAfterTwoYes) {
  const fs::path used = SeasonsFolder() / "Used";
  fs::create_directories(used);
  fs::create_directories(SeasonsFolder() / "Empty");
  // A hidden file does not count.
  fs::create_directories(SeasonsFolder() / "Hidden");
  // The dot makes this file hidden, so the folder counts as empty and is taken without a question.
  std::ofstream(SeasonsFolder() / "Hidden" / ".keep") << "k";
  // One showing of the window: the name typed, the replies queued for the questions, how many
  // questions must come, and whether the league is built in the end.
  struct Case {
    std::string name;
    std::deque<int> answers;
    std::size_t questions;
    bool created;
  };
  const Case cases[] = {
      {"Used", {ui::vbNo}, 1, false},
      {"Used", {ui::vbYes, ui::vbNo}, 2, false},
      {"Used", {ui::vbYes, ui::vbYes}, 2, true},
      {"Empty", {}, 0, true},
      {"Hidden", {}, 0, true},
  };
  // The questions come under the normal pointer, the hourglass after them.
  ui::Form* window = nullptr;
  // Collects the pointer shape at the moment each box appears; after the command has ended it
  // would be too late to see it.
  std::vector<int> pointers;
  // The callback reads window, which the modal script sets before its first click, so no message
  // of this form can arrive while it is still null.
  host.onMessage = [&](const testing_support::MessageBoxCall&) { pointers.push_back(window->MousePointer()); };
  for (const Case& c : cases) {
    // A round that creates a league makes that one active, so each round first goes back to the
    // demo league.
    SetLeagueFolder(before);
    // Opening the stream truncates, so the team file is one byte again even after the round that
    // built a league over it. That size is how a later check tells a kept file from a rewritten
    // one.
    std::ofstream(used / "QVTEAMS") << "x";
    std::ofstream(used / "keep.txt") << "k";
    host.messages.clear();
    pointers.clear();
    host.answers = c.answers;
    host.modalScripts["QVCREATEBLANKLEAGUE"] = [&](ui::Form& f) {
      window = &f;
      auto& w = static_cast<QVCREATEBLANKLEAGUE&>(f);
      w.BlankFolderText.SetText(c.name);
      // The two list positions together make a league of two teams, the count checked further
      // down.
      w.CreateDivisionsList.SetListIndex(1);
      w.CreateTeamsPerDivisionList.SetListIndex(2);
      w.Command2.UserClick();
      w.Command1.UserClick();
    };
    ShowCreateBlankLeague();
    // Joining an empty name adds the final separator that the question shows after the folder.
    const std::string shown = (SeasonsFolder() / c.name / "").string() + "\r\rAlready Exists!\r\r";
    // A finished creation tells its own message after the questions, so Used with two Yes answers
    // gives three boxes and Empty gives one.
    const std::size_t told = c.created ? 1 : 0;
    ASSERT_EQ(host.messages.size(), c.questions + told) << c.name;
    if (c.questions >= 1) {
      EXPECT_EQ(host.messages[0].prompt, shown + "Overwrite Teams And Players?");
      EXPECT_EQ(host.messages[0].title, "Invalid Choice!");
      EXPECT_EQ(host.messages[0].buttons, ui::vbYesNo + ui::vbCritical);
    }
    if (c.questions == 2) {
      EXPECT_EQ(host.messages[1].prompt, shown + "Please Confirm!\r\rWARNING: Overwrite Teams And Players?");
      EXPECT_EQ(host.messages[1].title, "Invalid Choice!");
    }
    for (int pointer : pointers) EXPECT_EQ(pointer, ui::vbDefault) << c.name;
    // Holds in every round, also after the one that built a league in this folder: the overwriting
    // touches league files, not others.
    EXPECT_EQ(fs::file_size(used / "keep.txt"), 1u);
    if (c.created) {
      EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), SeasonsFolder() / c.name)) << c.name;
      EXPECT_EQ(Teams().TeamsInUse, 2);
      // More than the one byte written at the start of the round shows that the team file was
      // really replaced.
      if (c.name == "Used") EXPECT_GT(fs::file_size(used / TeamsFileName), 1u);
    } else {
      EXPECT_EQ(Program().LeagueFolder, WithoutTrailingSeparator(before));
      EXPECT_EQ(fs::file_size(used / "QVTEAMS"), 1u);
    }
  }
  // The callback refers to local variables of this test, so it is taken off the host before they
  // go out of scope.
  host.onMessage = nullptr;
}

// An active league without files: told, then copied all the same (into a
// folder left empty), and the setup names the copy.
TEST_F(FoldersTest, CopyOfAnEmptyLeagueIsToldAndGoesOn) {
  const fs::path empty = SeasonsFolder() / "Hollow";
  fs::create_directories(empty);
  SetLeagueFolder(empty.string());
  // The window proposes the active folder's name with a "b" added, hence Hollowb for Hollow.
  const fs::path target = SeasonsFolder() / "Hollowb";
  host.modalScripts["QVCOPYDATABASE"] = [&](ui::Form& f) {
    auto& w = static_cast<QVCOPYDATABASE&>(f);
    EXPECT_EQ(w.Text1.Text(), target.string());
    w.Command2.UserClick();
  };
  // Set to zero so that the count below belongs to this showing alone.
  host.beeps = 0;
  ShowCopyDatabase();
  // At least one and not exactly one: the first message is fixed here, and what may follow once
  // the empty copy is opened is left open.
  ASSERT_GE(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "There are no files to install!");
  EXPECT_EQ(host.messages[0].title, "There are no files to install!");
  EXPECT_EQ(host.messages[0].buttons, ui::vbOKOnly);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(fs::is_directory(target));
  // The setup names the copy (the setup's loader then opens what it holds).
  EXPECT_EQ(StoredLeagueFolder(Settings().ProgramSetup), target.string());
}

TEST_F(FoldersTest, CopyBecomesActiveOnlyWhenWhole) {
  // A sub-folder with a file in it, to show that a copy takes the league's files but does not go
  // down into folders.
  fs::create_directories(leagueDir / "Sub");
  std::ofstream(leagueDir / "Sub" / "inner.txt") << "x";
  const fs::path target = SeasonsFolder() / "Copy";
  // The overwrite callback answers No, yet the copy succeeds: the target does not exist, so there
  // is nothing to ask about.
  const FolderResult r = CopyLeague(target.string(), [] { return false; });
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), target));
  EXPECT_TRUE(fs::exists(target / TeamsFileName));
  EXPECT_FALSE(fs::exists(target / "Sub"));
  // Into a folder with files: asked; No changes nothing.
  SetLeagueFolder(before);
  std::ofstream(SeasonsFolder() / "Copy" / "extra") << "y";
  // The same call as the first one now fails, because the target holds files and the No counts.
  EXPECT_FALSE(CopyLeague(target.string(), [] { return false; }).Ok);
  EXPECT_EQ(Program().LeagueFolder, WithoutTrailingSeparator(before));
  // Onto itself, over a file, or too long: refused.
  EXPECT_FALSE(CopyLeague(before, [] { return true; }).Ok);
  std::ofstream(root / "plainfile") << "z";
  // A plain file stands where the folder would go. It gets the title for an existing folder, and
  // again Yes does not overrule it.
  EXPECT_EQ(CopyLeague((root / "plainfile").string(), [] { return true; }).Title, "Folder already exists!");
  EXPECT_NE(CopyLeague((SeasonsFolder() / std::string(75, 'c')).string(), [] { return true; }).Message.find("70"),
            std::string::npos);
  EXPECT_EQ(Program().LeagueFolder, WithoutTrailingSeparator(before));
}

TEST_F(FoldersTest, DeletionOnlyOfOtherSeasonFolders) {
  fs::create_directories(SeasonsFolder() / "Old" / "deep");
  std::ofstream(SeasonsFolder() / "Old" / "QVTEAMS") << "x";
  // Pairs a path with the reason it may not be deleted, where an empty text means it may. The
  // "Old/../Test League" row needs the path to be resolved before it is compared with the active
  // league; as text the two differ.
  const std::pair<fs::path, std::string> cases[] = {
      {SeasonsFolder(), "Double-Click A Valid Season Folder!"},
      {SeasonsFolder() / "Old" / "deep", ""},
      {root, "Double-Click A Valid Season Folder!"},
      {SeasonsFolder() / "Missing", "Double-Click A Valid Season Folder!"},
      {leagueDir, "You Can't Delete The Active League Folder!"},
      {SeasonsFolder() / "Old" / ".." / "Test League", "You Can't Delete The Active League Folder!"},
      {SeasonsFolder() / "Old", ""},
  };
  // DeletionProblem only judges and deletes nothing, so all rows can share the same folders.
  for (const auto& [folder, message] : cases) EXPECT_EQ(DeletionProblem(folder), message) << folder;
  // A sub-folder stops the deletion without a message: the files are gone,
  // the folder stays.
  const FolderResult stopped = DeleteLeagueFolder(SeasonsFolder() / "Old");
  // Not Ok with an empty message is a result of its own: the deletion stopped half-way and the
  // user is told nothing.
  EXPECT_FALSE(stopped.Ok);
  EXPECT_EQ(stopped.Message, "");
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Old" / "QVTEAMS"));
  EXPECT_TRUE(fs::is_directory(SeasonsFolder() / "Old" / "deep"));
  // The deeper folder, then the now empty one.
  EXPECT_TRUE(DeleteLeagueFolder(SeasonsFolder() / "Old" / "deep").Ok);
  EXPECT_TRUE(DeleteLeagueFolder(SeasonsFolder() / "Old").Ok);
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Old"));
  EXPECT_TRUE(fs::exists(leagueDir / TeamsFileName));
}

TEST_F(FoldersTest, DeleteWindowAsksTwiceWithThreeLines) {
  fs::create_directories(SeasonsFolder() / "Gone");
  host.modalScripts["QvDeleteLeagueFolders"] = [&](ui::Form& f) {
    auto& w = static_cast<QvDeleteLeagueFolders&>(f);
    for (int i = 0; i < w.Dir1.ListCount(); ++i)
      if (w.Dir1.List(i) == "Gone") w.Dir1.UserSelect(i);
    // Only highlighted: the open folder is still the seasons folder.
    w.DeleteCommand.UserClick();
    // A fatal failure in here leaves only this lambda; the checks after the Show call would still
    // run.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Double-Click A Valid Season Folder!");
    EXPECT_EQ(host.messages[0].title, "Invalid Selection!");
    // Cleared so that the count after the showing covers just the two questions of the real
    // deletion.
    host.messages.clear();
    // The double-click opens the highlighted folder, and the delete command works on the open
    // folder, not on the highlighted row.
    w.Dir1.UserDblClick();
    w.DeleteCommand.UserClick();
    w.ExitCommand.UserClick();
  };
  ShowDeleteLeagueFolders();
  // No replies were queued, and the folder is gone at the end: the host takes an unanswered
  // question as Yes. Other tests here rely on the same default.
  ASSERT_EQ(host.messages.size(), 2u);
  const std::string path = (SeasonsFolder() / "Gone").string();
  EXPECT_EQ(host.messages[0].prompt, "Delete?\r" + path);
  EXPECT_EQ(host.messages[1].prompt, "Please Confirm!\rDelete?\r" + path);
  EXPECT_EQ(host.messages[1].title, "Delete Season Folder?");
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Gone"));
}

TEST_F(FoldersTest, ResumeChoicesSetsTheChosenBoxName) {
  std::ofstream(leagueDir / "Game7.HAL") << "h";
  // Emptied first, so the name checked below can have come only from the window.
  Program().BoxFileName.clear();
  host.modalScripts["QVRESUMECHOICES"] = [&](ui::Form& f) {
    auto& w = static_cast<QVRESUMECHOICES&>(f);
    ASSERT_EQ(w.File1.ListCount(), 1);
    w.File1.UserSelect(0);
    // The double-click on the selected row both chooses the game and ends the showing.
    w.File1.UserDblClick();
  };
  ShowResumeChoices();
  EXPECT_EQ(Program().BoxFileName, "Game7.HAL");
  // Clear: every saved game goes and nothing is chosen.
  Program().BoxFileName.clear();
  // Replaces the script stored under the same form name; the next showing runs this one.
  host.modalScripts["QVRESUMECHOICES"] = [&](ui::Form& f) {
    static_cast<QVRESUMECHOICES&>(f).ClearCommand.UserClick();
  };
  ShowResumeChoices();
  EXPECT_TRUE(Program().BoxFileName.empty());
  EXPECT_FALSE(fs::exists(leagueDir / "Game7.HAL"));
  // Another league made active between showings: its saved games are listed.
  const fs::path other = SeasonsFolder() / "Other";
  fs::create_directories(other);
  std::ofstream(other / "Other1.HAL") << "h";
  SetLeagueFolder(other.string());
  // Filled inside the script and compared after it, so the whole list is checked at once: one
  // entry from the new folder and none left from the old one.
  std::vector<std::string> listed;
  host.modalScripts["QVRESUMECHOICES"] = [&](ui::Form& f) {
    auto& w = static_cast<QVRESUMECHOICES&>(f);
    for (int i = 0; i < w.File1.ListCount(); ++i) listed.push_back(w.File1.List(i));
    w.CancelCommand.UserClick();
  };
  ShowResumeChoices();
  EXPECT_EQ(listed, std::vector<std::string>{"Other1.HAL"});
}

TEST_F(FoldersTest, ResumeChoicesDeleteOneExitAndAnEmptyList) {
  std::ofstream(leagueDir / "Game3.HAL") << "h";
  Program().BoxFileName.clear();
  int listedAfterNo = 0, listedAfterYes = 0;
  bool stillShown = false;
  // Used up in order, one reply for each right-button press.
  host.answers = {ui::vbNo, ui::vbYes};
  host.modalScripts["QVRESUMECHOICES"] = [&](ui::Form& f) {
    auto& w = static_cast<QVRESUMECHOICES&>(f);
    ASSERT_EQ(w.File1.ListCount(), 1);
    w.File1.UserSelect(0);
    w.File1.UserMouseDown(ui::vbRightButton, 0, 0, 0);  // No: kept
    listedAfterNo = w.File1.ListCount();
    w.File1.UserSelect(0);
    w.File1.UserMouseDown(ui::vbRightButton, 0, 0, 0);  // Yes: gone at once
    // Read while the window is still open, because the list must lose the row at once and not at
    // the next showing.
    listedAfterYes = w.File1.ListCount();
    stillShown = w.Visible();
    w.CancelCommand.UserClick();
  };
  ShowResumeChoices();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].prompt, "Delete Game3.HAL");
  EXPECT_EQ(host.messages[0].title, "Delete Game3.HAL");
  EXPECT_EQ(listedAfterNo, 1);
  EXPECT_EQ(listedAfterYes, 0);
  EXPECT_TRUE(stillShown);
  EXPECT_FALSE(fs::exists(leagueDir / "Game3.HAL"));
  EXPECT_TRUE(Program().BoxFileName.empty());  // "Exit" resumes nothing

  // No saved game: a press beeps, and Clear answered Yes deletes nothing and closes.
  const int beeps = host.beeps;
  host.messages.clear();
  host.modalScripts["QVRESUMECHOICES"] = [&](ui::Form& f) {
    auto& w = static_cast<QVRESUMECHOICES&>(f);
    EXPECT_EQ(w.File1.ListCount(), 0);
    w.File1.UserMouseDown(ui::vbLeftButton, 0, 0, 0);
    w.ClearCommand.UserClick();
  };
  ShowResumeChoices();
  // Compared with the count before the showing, so exactly one beep belongs to the press on the
  // empty list; the Clear command adds none.
  EXPECT_EQ(host.beeps, beeps + 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Clear All Saved Games?");
  EXPECT_TRUE(Program().BoxFileName.empty());
}

TEST(PictureNames, FromTheCity) {
  EXPECT_EQ(LogoFileOf("Capital"), "Capital1.jpg");
  EXPECT_EQ(VerticalRinkFileOf("Capital"), "Capital.jpg");
  EXPECT_EQ(HorizontalRinkFileOf("Capital"), "Capital-h.jpg");
  // Blanks at both ends go, the one inside the name stays. City fields can therefore be passed
  // with their padding.
  EXPECT_EQ(LogoFileOf("  Port Merrow "), "Port Merrow1.jpg");
}

TEST(PhotoNames, FormatsYearsAndTheCut) {
  PhotoOptions o;
  // The format decides order and separator, the two flags put the year before or after with a
  // hyphen. The names carry blanks at their ends, which must not reach the file name.
  const std::tuple<PhotoFormat, bool, bool, const char*> cases[] = {
      {PhotoFormat::FirstLast, false, false, "First_Last.jpg"},
      {PhotoFormat::LastFirst, false, false, "Last_First.jpg"},
      {PhotoFormat::CommaFirstLast, true, false, "1957-First,Last.jpg"},
      {PhotoFormat::CommaLastFirst, false, true, "Last,First-1957.jpg"},
  };
  for (const auto& [format, prefix, suffix, expected] : cases) {
    o.Format = format;
    o.YearPrefix = prefix;
    o.YearSuffix = suffix;
    EXPECT_EQ(PhotoFileName(" First ", "Last ", 1957, o), expected);
  }
  // Back to the default options, which drops the year suffix left by the last row above.
  o = {};
  o.Format = PhotoFormat::FirstLast;
  o.Extension = "bmp";
  // Blanks inside a name are removed as well, unlike in the city pictures.
  EXPECT_EQ(PhotoFileName("Ann Marie", "Le Roux", 2001, o), "AnnMarie_LeRoux.bmp");
  // The 25-character cut: a 21-character name keeps the whole extension, a
  // longer one loses its end, one of 25 or more keeps only the name.
  o.Extension = "jpg";
  // The cut is made twice. In the last row the joined names are "Abc defghijklmn_Abcdefghij", 26
  // characters, cut to 25; removing the blank leaves 24; adding ".jpg" and cutting to 25 again
  // keeps just the ".". Removing the blank first would have kept the last "j" instead.
  const std::pair<std::string, std::string> cuts[] = {
      {"Abcdefghij", "Abcdefghij_Abcdefghij.jpg"},           // 21 + 4 = 25
      {"Abcdefghijk", "Abcdefghijk_Abcdefghij.jp"},          // 22: the "g" is lost
      {"Abcdefghijklm", "Abcdefghijklm_Abcdefghij."},        // 24: only the "."
      {"Abcdefghijklmn", "Abcdefghijklmn_Abcdefghij"},       // 25: the name alone
      {"Abcdefghijklmno", "Abcdefghijklmno_Abcdefghi"},      // 26: its first 25
      {"Abc defghijklmn", "Abcdefghijklmn_Abcdefghi."},      // blanks go after the first cut
  };
  for (const auto& [first, expected] : cuts) {
    EXPECT_EQ(PhotoFileName(first, "Abcdefghij", 2001, o), expected) << first;
    // Checks the table itself: no expected name may be longer than the limit it is meant to show.
    EXPECT_LE(expected.size(), 25u);
  }
  // Teams 1 to 80, 99 and 101 to 180 only.
  const std::pair<int, bool> codes[] = {{0, false}, {1, true}, {80, true}, {81, false}, {98, false}, {99, true},
                                        {100, false}, {101, true}, {180, true}, {181, false}, {999, false}};
  for (const auto& [code, named] : codes) EXPECT_EQ(PhotoNamedTeamCode(code), named) << code;
  // The type is the list's text as it stands: emptied, the names end ".".
  o.Extension = "";
  EXPECT_EQ(PhotoFileName("Ann", "Lee", 2001, o), "Ann_Lee.");
  // The question's example is shown whole, both years and a long type too.
  o.YearPrefix = o.YearSuffix = true;
  o.Extension = "jpeg2000";
  // This text has 29 characters, four more than a photo name's limit, so the example must not pass
  // through the same cut.
  EXPECT_EQ(PhotoExample(o), "1957-First_Last-1957.jpeg2000");
}

TEST_F(FoldersTest, LeagueToolsWindowResetsOnlyWhatIsTicked) {
  std::ofstream(leagueDir / "Kept.HAL") << "h";
  {
    // The block closes the file before the window opens it, so the changed record is on disk when
    // the reset reads it.
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(1);
    // Two values that different boxes would reset: the injury box is ticked and this one must go,
    // the statistics box is not and the goals must stay.
    p.InjuryReturnMonth = 2;
    p.SeasonStats(2).Goals = 6;
    file.Put(1, p);
  }
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    EXPECT_FALSE(w.DeletePlayoffFolderCommand.Enabled());
    EXPECT_EQ(w.ZEROCheck.Value(), ui::vbUnchecked);
    w.InjuryCheck.SetValue(ui::vbChecked);
    // The question is answered by the host's default Yes.
    w.RESETCommand.UserClick();
  };
  ShowLeagueTools();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].prompt, "Reset League?");
  // The confirmed reset deletes the saved games, whatever is ticked.
  EXPECT_FALSE(fs::exists(leagueDir / "Kept.HAL"));
  // Opened afresh, so the record read is the one the reset wrote.
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  const PlayerRecord p = file.Get<PlayerRecord>(1);
  EXPECT_EQ(p.InjuryReturnMonth, 0);
  EXPECT_EQ(p.SeasonStats(2).Goals, 6);
}

TEST_F(FoldersTest, DraftToolsReleaseEveryTeamAndClearTheFirst80Picks) {
  LoadDraftFiles();
  // The five values lie on both sides of the limit: picks 81 and 200 must survive, pick 80 and the
  // first pick of round 35 must not, and the log of taken players is cleared too.
  Drafts().DraftGrid(1).PickPlayer(1, 200) = 5;
  Drafts().DraftGrid(1).PickPlayer(1, 81) = 6;
  Drafts().DraftGrid(1).PickPlayer(1, 80) = 4;
  Drafts().DraftGrid(1).PickPlayer(35, 1) = 3;
  Drafts().DraftTakenLog(1).TakenPlayers(8000, 2) = 7;
  SaveDraftFiles();
  // The first flag releases the players and clears the draft; the second, off here, deletes all
  // teams.
  RunDraftTools({true, false});
  // Read back from disk, so that the values left in memory cannot pass for saved ones.
  LoadDraftFiles();
  // Picks 1 to 80 of every round are cleared; the picks above keep theirs.
  EXPECT_EQ(Drafts().DraftGrid(1).PickPlayer(1, 200), 5);
  EXPECT_EQ(Drafts().DraftGrid(1).PickPlayer(1, 81), 6);
  EXPECT_EQ(Drafts().DraftGrid(1).PickPlayer(1, 80), 0);
  EXPECT_EQ(Drafts().DraftGrid(1).PickPlayer(35, 1), 0);
  EXPECT_EQ(Drafts().DraftTakenLog(1).TakenPlayers(8000, 2), 0);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  // Player records are numbered from 1, so the loop includes the count itself.
  for (long r = 1; r <= file.Count(PlayerCountConstant); ++r) {
    const int code = file.Get<PlayerRecord>(r).TeamCode;
    EXPECT_FALSE(IsTeamNumber(code)) << r;
  }
  for (int t : built.TeamNumbers)
    for (int i = 1; i <= 50; ++i) ASSERT_EQ(Teams().LeagueTeams(t).RosterPlayers(i), 0);
}

TEST_F(FoldersTest, TeamSetupToolsNameThePictures) {
  // Sets the kind to "C" and the year to 2001 and, with the last two flags, has both pictures
  // named.
  RunTeamSetupTools({false, "C", 2001, true, true});
  LoadTeams();
  const int t = built.TeamNumbers.front();
  const TeamRecord& team = Teams().LeagueTeams(t);
  EXPECT_EQ(team.Kind.str(), "C");
  EXPECT_EQ(team.SeasonYear, 2001);
  // The stored names are trimmed before comparing, as they come from record fields; the city goes
  // in as it is, since the naming function trims it itself.
  EXPECT_EQ(Trim(team.LogoFile.str()), LogoFileOf(team.City.str()));
  EXPECT_EQ(Trim(team.RinkFile.str()), HorizontalRinkFileOf(team.City.str()));
}

TEST_F(FoldersTest, InstallWindowProposesTheArchivesFolder) {
  // The list at first shows only the archive whose name starts with QV; Season2020.zip appears
  // once all zip files are asked for.
  std::ofstream(SeasonsFolder() / "QV2019.zip") << "not really";
  std::ofstream(SeasonsFolder() / "Season2020.zip") << "x";
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<QVINSTALLFORM&>(f);
    w.LookInSeasonFolderCommand.UserClick();
    ASSERT_EQ(w.ZipFileList.ListCount(), 1);
    w.ZipDisplayAllZipFilesCheck.SetValue(ui::vbChecked);
    // The list is rebuilt by a direct call after the box is set, and must then hold both archives.
    w.BuildZipFileList();
    EXPECT_EQ(w.ZipFileList.ListCount(), 2);
    for (int i = 0; i < w.ZipFileList.ListCount(); ++i)
      if (w.ZipFileList.List(i) == "QV2019.zip") w.ZipFileList.UserSelect(i);
    // Selecting an archive proposes its name without the extension, and the label shows the full
    // path that would result.
    EXPECT_EQ(w.NewFolderText.Text(), "QV2019");
    EXPECT_EQ(w.GameDirLabel.Caption(), (SeasonsFolder() / "QV2019").string());
    // Goes through the box's own edit handling, which takes the leading hyphens away.
    w.NewFolderText.UserEdit("--2019");
    EXPECT_EQ(w.NewFolderText.Text(), "2019");
    // Not a zip file: the install fails and nothing becomes active.
    w.Command1.UserClick();
    EXPECT_TRUE(w.Visible());
    w.Command2.UserClick();
  };
  ShowInstallForm();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().prompt.find("Installation Failed!"), std::string::npos);
  // A failed install must not leave behind the folder it was going to fill.
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "2019"));
  EXPECT_EQ(Program().LeagueFolder, before);
}

TEST_F(FoldersTest, DraftLeagueWindowListsTheMainWindowsSeasonFolders) {
  ProgramState& p = Program();
  // Every row is emptied first, so that only the four names set here can show up in the lists.
  for (auto& name : p.SeasonFolderNames) name.clear();
  p.SeasonFolderNames[1] = "Zeta Loop";
  p.SeasonFolderNames[2] = "ab";  // two characters: not offered
  p.SeasonFolderNames[3] = "abc";
  // A high row after a long gap: the search may not stop at the first empty name.
  p.SeasonFolderNames[999] = "Last Row";
  std::vector<std::string> teams, players;
  host.modalScripts["QvCreateNewDraftLeagueForm"] = [&](ui::Form& f) {
    auto& w = static_cast<QvCreateNewDraftLeagueForm&>(f);
    for (int i = 0; i < w.TeamFolderList.ListCount(); ++i) teams.push_back(w.TeamFolderList.List(i));
    for (int i = 0; i < w.PlayerFolderList.ListCount(); ++i) players.push_back(w.PlayerFolderList.List(i));
    EXPECT_EQ(w.TeamFolderList.ListIndex(), 0);
    w.Hide();
  };
  ShowCreateNewDraftLeague();
  // The first row is a line of 99 hyphens, selected at the start, so no real folder is chosen
  // until the user picks one. The names follow in table order, not sorted.
  const std::vector<std::string> expected{std::string(99, '-'), "Zeta Loop", "abc", "Last Row"};
  EXPECT_EQ(teams, expected);
  EXPECT_EQ(players, expected);
}

TEST_F(FoldersTest, CopyWindowProposesTheFolderWithB) {
  host.modalScripts["QVCOPYDATABASE"] = [&](ui::Form& f) {
    auto& w = static_cast<QVCOPYDATABASE&>(f);
    // The final separator goes before the "b" is added; otherwise the proposal would be a folder
    // named "b" inside the league.
    EXPECT_EQ(w.Text1.Text(), WithoutTrailingSeparator(before) + "b");
    // The current folder in the main window's label colour, white text.
    EXPECT_EQ(w.Label1.Caption(), RTrim(before));
    EXPECT_EQ(w.Label1.BackColor(), ui::MainWindowLooks().LabelBackColor);
    EXPECT_EQ(w.Label1.ForeColor(), 0xFFFFFF);
    w.Command2.UserClick();
  };
  ShowCopyDatabase();
  // The proposed path is accepted as it stands, so the copy lies beside the league and is active
  // afterwards.
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), SeasonsFolder() / "Test Leagueb"));
  EXPECT_TRUE(fs::exists(SeasonsFolder() / "Test Leagueb" / TeamsFileName));
}

TEST_F(FoldersTest, CoachingToolsClearWhatIsTickedOnEveryTeam) {
  CoachingOptions o;
  o.ClearLines = true;
  o.ClearAlwaysActive = true;
  o.SetStartStop = true;
  RunCoachingTools(o);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  // Counts the teams really looked at. The loop skips a team with an empty first place, and
  // without the final comparison it could pass having checked nothing.
  int checked = 0;
  for (int t : built.TeamNumbers) {
    // A roster place holds the player's record number in the players file, with 0 for an empty
    // place.
    const int n = Teams().LeagueTeams(t).RosterPlayers(1);
    if (n == 0) continue;
    const PlayerRecord p = file.Get<PlayerRecord>(n);
    EXPECT_EQ(p.AlwaysActiveWhenAvailable, 0) << n;
    // The start and stop dates are set for every player, here checked by the first month and by
    // day 31 at the end.
    EXPECT_EQ(p.StartMonth, 1) << n;
    EXPECT_EQ(p.EndDay, 31) << n;
    for (int l = 1; l <= 21; ++l) ASSERT_EQ(p.ForwardLinePositions(l) + p.DefensePairPositions(l), 0) << n << " " << l;
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(built.TeamNumbers.size()));
}

// "Default Strategy Settings" derives the unit settings of a team the
// loader has defaulted before: a first line of three forwards rated 80 in
// offence and defence, 50 shooting in and out, plays Cycle Low (2), forechecks
// 5 and is aggressive 1; slot 5 holds the plain defaults 0 / 4 / 0.
TEST_F(FoldersTest, DefaultStrategySettingsDeriveTheUnitsOfEveryTeam) {
  const int first = built.TeamNumbers.front();
  auto& prog = Program();
  // The loader works with the current team and side, so these three are set before the team is
  // loaded into side 1.
  prog.CurrentTeam = first;
  prog.SideSlot = 1;
  prog.GameTeam[1] = first;
  teams::LoadTeam(first, 1);
  // The marker shows that the loader has already given this team its defaults. Without it, a load
  // could fill in the settings itself and hide what the tool does.
  ASSERT_EQ(Teams().LeagueTeams(first).LineStrategyMarker, TeamMarker::LineStrategyMarker);
  auto& s = teams::Slots();
  int forwards = 0;
  for (int i = 1; i <= 50; ++i) {
    const int spot = s.LineMembers(i, 1, 1);
    // Spots 1 to 3 are the forwards of the first line; everyone else keeps his ratings.
    if (spot < 1 || spot > 3) continue;
    PlayerRecord& p = s.GamePlayers(1, i);
    p.OffenseRating = 80;
    p.DefenseRating = 80;
    p.ScoringInsideRating = 50;
    p.ScoringOutsideRating = 50;
    ++forwards;
  }
  ASSERT_EQ(forwards, 3);
  GamePlan& plan = GamePlans(first);
  for (int n : {1, 5}) {
    // Planted values that differ from all the expected ones, so a setting the tool passed over
    // would show up below.
    plan.LineSystem[n] = 1;
    plan.LineForecheck[n] = 1;
    plan.LineDzAggressiveness[n] = -1;
  }
  // Writes the ratings and the planted plan to the league, where the tool finds them; until here
  // they exist only in memory.
  teams::SaveTeam(first, 1);
  CoachingOptions o;
  o.DefaultStrategy = true;
  RunCoachingTools(o);
  // Loaded again, so the settings checked are those the tool saved.
  teams::LoadTeam(first, 1);
  const GamePlan& after = GamePlans(first);
  EXPECT_EQ(after.LineSystem[1], 2);
  EXPECT_EQ(after.LineForecheck[1], 5);
  EXPECT_EQ(after.LineDzAggressiveness[1], 1);
  EXPECT_EQ(after.LineSystem[5], 0);
  EXPECT_EQ(after.LineForecheck[5], 4);
  EXPECT_EQ(after.LineDzAggressiveness[5], 0);
}

TEST_F(FoldersTest, RostersToLeagueLimitOnlyAdjustsToTheLimits) {
  // With the computer manager free to make changes the dressing would also
  // scratch for rest; the tool asks for the adjustment to the limits alone,
  // as the roster window's own roster-limit command does.
  Rules().ComputerGmRosterChanges = 1;
  for (int t : built.TeamNumbers) GamePlans(t).UseDailyLineups = 0;
  const int first = built.TeamNumbers.front();
  // No lower number is in use, so the tool reaches this team first. That matters because both runs
  // must meet the same random numbers.
  for (int t = 1; t < first; ++t) ASSERT_NE(Teams().LeagueTeams(t).InUse, 1);
  auto& prog = Program();
  prog.CurrentTeam = first;
  prog.SideSlot = 1;
  prog.GameTeam[1] = first;
  // The same seed is set again just before the tool runs; any draw made in between would otherwise
  // make the two dressings differ.
  SeedRandom(11);
  teams::LoadTeam(first, 1);
  auto& s = teams::Slots();
  // Clears the scratches of both sides, with the places 0 and 51 around the 50 players, so nothing
  // left from an earlier load affects the dressing.
  for (int side = 1; side <= 2; ++side)
    for (int i = 0; i <= 51; ++i) s.Scratched(side, i) = 0;
  for (int i = 1; i <= 50; ++i) {
    s.Scratched(1, i) = 0;
    s.GamePlayers(1, i).InactiveFlag = PlayerActive;
  }
  // The mode is on only around this call and put back to 0, which is also what the tool must leave
  // behind.
  s.RosterLimitMode = 1;
  teams::AutoDressRoster(1, first);
  s.RosterLimitMode = 0;
  std::vector<int> expected;
  // Place i is stored at index i - 1, which the comparison below undoes. These results are not
  // saved, so the tool starts from the league on disk.
  for (int i = 1; i <= 50; ++i) expected.push_back(s.GamePlayers(1, i).InactiveFlag);

  CoachingOptions o;
  o.RostersToLeagueLimit = true;
  SeedRandom(11);
  RunCoachingTools(o);
  EXPECT_EQ(s.RosterLimitMode, 0);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  int checked = 0;
  for (int i = 1; i <= 50; ++i) {
    const int n = Teams().LeagueTeams(first).RosterPlayers(i);
    if (n == 0) continue;
    EXPECT_EQ(file.Get<PlayerRecord>(n).InactiveFlag, expected[static_cast<std::size_t>(i - 1)]) << i;
    ++checked;
  }
  // Empty places are skipped, so this makes sure that the comparison covered a real roster.
  EXPECT_GT(checked, 20);
}

TEST_F(FoldersTest, DeleteAllTeamsEmptiesTeamsAndSchedule) {
  RunDraftTools({false, true});
  EXPECT_EQ(Teams().TeamsInUse, 0);
  // The schedule file is emptied, not removed; file_size would throw if it were missing.
  EXPECT_EQ(fs::file_size(LeagueFile(SafeScheduleFileName(Rules().ScheduleFileName))), 0u);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  EXPECT_TRUE(IsTeamNumber(file.Get<PlayerRecord>(1).TeamCode));  // players keep their codes
}

TEST_F(FoldersTest, PlayoffFolderGoesWithItsFlag) {
  // The final separator must be dropped before the suffix is added, which gives a folder beside
  // the league and not one inside it.
  const fs::path playoffs = PlayoffFolderOf(leagueDir.string() + "/");
  EXPECT_EQ(playoffs, fs::path(leagueDir.string() + "-Playoffs"));
  fs::create_directories(playoffs);
  std::ofstream(playoffs / "QVTEAMS") << "x";
  std::ofstream(leagueDir / "QVPLAYOFF") << "bracket";
  // The command is enabled when the flag is set and the league is not in its playoffs, so both
  // values are written.
  Rules().PlayoffLeagueCreated = 1;
  Rules().LeagueState = 0;
  SaveRules();
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    ASSERT_TRUE(w.DeletePlayoffFolderCommand.Enabled());
    w.DeletePlayoffFolderCommand.UserClick();
  };
  ShowLeagueTools();
  EXPECT_EQ(host.messages.at(0).prompt, "Delete League Playoff Folder?");
  // One message in all: the question, with nothing told after a successful deletion.
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(fs::exists(playoffs));
  // The bracket file lies in the league's own folder and stays there, but empty.
  EXPECT_EQ(fs::file_size(leagueDir / "QVPLAYOFF"), 0u);
  // Read from disk again to show that the cleared flag was saved.
  LoadRules();
  EXPECT_EQ(Rules().PlayoffLeagueCreated, 0);
  // In the playoffs the command stays off whatever the flag says.
  Rules().PlayoffLeagueCreated = 1;
  Rules().LeagueState = 1;
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    EXPECT_FALSE(w.DeletePlayoffFolderCommand.Enabled());
    w.EXITCommand.UserClick();
  };
  ShowLeagueTools();
}

// The playoff folder's files go, then the folder; a folder of its own inside
// keeps it in place. The command says nothing of it and hides the window.
TEST_F(FoldersTest, APlayoffFolderHoldingAFolderKeepsItAndLosesItsFiles) {
  const fs::path playoffs = PlayoffFolderOf(leagueDir.string());
  fs::create_directories(playoffs / "Inner");
  std::ofstream(playoffs / "QVTEAMS") << "x";
  std::ofstream(playoffs / "Inner" / "QVPLAYER") << "y";
  // False because the folder itself is still there, even though its own files were deleted.
  EXPECT_FALSE(DeletePlayoffFolder());
  EXPECT_TRUE(fs::exists(playoffs / "Inner" / "QVPLAYER"));
  EXPECT_FALSE(fs::exists(playoffs / "QVTEAMS"));
  LoadRules();
  // The flag goes although the folder stays, so the league no longer counts as having a playoff
  // league.
  EXPECT_EQ(Rules().PlayoffLeagueCreated, 0);
  // Through the window: the question alone, and the window hides.
  std::ofstream(playoffs / "QVTEAMS") << "x";
  Rules().PlayoffLeagueCreated = 1;
  Rules().LeagueState = 0;
  SaveRules();
  host.messages.clear();
  // Starts as false, so it is the single question counted below that proves the script got as far
  // as the click.
  bool shown = false;
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    ASSERT_TRUE(w.DeletePlayoffFolderCommand.Enabled());
    w.DeletePlayoffFolderCommand.UserClick();
    shown = f.Visible();
  };
  ShowLeagueTools();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages.at(0).prompt, "Delete League Playoff Folder?");
  EXPECT_FALSE(shown);
  EXPECT_FALSE(fs::exists(playoffs / "QVTEAMS"));
  EXPECT_TRUE(fs::exists(playoffs / "Inner" / "QVPLAYER"));
  // No playoff folder at all: nothing to tell.
  fs::remove_all(playoffs);
  // A missing folder counts as success, since the wanted state is already reached.
  EXPECT_TRUE(DeletePlayoffFolder());
}

}  // namespace

// The new-season reset: the news is stale and no game is in progress as soon
// as the command starts, also when the question is answered No; Yes clears
// roster places that hold 999 with the others that name no player of the team.
TEST_F(FoldersTest, ResetMarksTheNewsBeforeItsQuestionAndClearsMarkedRosterPlaces) {
  // Set to the opposite of what the command must leave, so the check after the No shows a real
  // change.
  Program().NewsStale = "N";
  Program().GameInProgress = "Y";
  std::ofstream(leagueDir / "Kept.HAL") << "h";
  host.answers = {ui::vbNo};
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    w.ZEROCheck.SetValue(ui::vbChecked);
    w.RESETCommand.UserClick();
    EXPECT_TRUE(w.Visible());  // No leaves the window open
    w.EXITCommand.UserClick();
  };
  ShowLeagueTools();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Reset League?");
  EXPECT_EQ(host.messages[0].buttons, ui::vbYesNo + ui::vbCritical);
  EXPECT_EQ(Program().NewsStale, "Y");
  EXPECT_EQ(Program().GameInProgress, "N");
  // The saved game survives the No: only the two state marks are set ahead of the question.
  EXPECT_TRUE(fs::exists(leagueDir / "Kept.HAL"));

  const int t = built.TeamNumbers.front();
  // 999 is no empty place and no player of this team either; the plain 0 beside it is there to
  // show that empty places stay as they are.
  Teams().LeagueTeams(t).RosterPlayers(49) = 999;
  Teams().LeagueTeams(t).RosterPlayers(50) = 0;
  SaveTeams();
  // A place with a real player, which must come through the reset unchanged; the assertion makes
  // sure it is not empty.
  const int kept = Teams().LeagueTeams(t).RosterPlayers(1);
  ASSERT_NE(kept, 0);
  ResetOptions o;
  o.ZeroStatistics = true;
  // Called directly, so no question is involved, and reloaded afterwards so that the saved teams
  // are compared.
  ResetLeague(o);
  LoadTeams();
  EXPECT_EQ(Teams().LeagueTeams(t).RosterPlayers(1), kept);
  EXPECT_EQ(Teams().LeagueTeams(t).RosterPlayers(49), 0);
  EXPECT_EQ(Teams().LeagueTeams(t).RosterPlayers(50), 0);
}

// "Execute &Coaching Tools" asks nothing and ends with its one message;
// "Reset Player Salaries" stands in the team set-up frame, changes no salary
// and is unticked by "Cancel".
TEST_F(FoldersTest, CoachingToolsAskNothingAndResetSalariesChangesNoSalary) {
  std::vector<long> salaries;
  {
    // The block closes the file before the tools window works on it.
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    for (long r = 1; r <= file.Count(PlayerCountConstant); ++r) salaries.push_back(file.Get<PlayerRecord>(r).Salary);
  }
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    w.ClearAlwaysActiveCheck.SetValue(ui::vbChecked);
    w.Command2.UserClick();
  };
  ShowLeagueTools();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Coaching Tools Complete!");

  host.messages.clear();
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    EXPECT_EQ(w.ResetSalariesCheck.Caption(), "Reset Player Salaries");
    // The frame tells which command the box belongs to: team set-up and not coaching.
    EXPECT_EQ(w.ResetSalariesCheck.Container(), &w.Frame5);
    w.ResetSalariesCheck.SetValue(ui::vbChecked);
    // Answered by the default Yes, so the tools really run with the box ticked; the salaries below
    // would otherwise prove nothing.
    w.SetupToolsCommand.UserClick();
  };
  ShowLeagueTools();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Execute Team Setup Tools?");
  {
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    ASSERT_EQ(file.Count(PlayerCountConstant), static_cast<long>(salaries.size()));
    for (long r = 1; r <= file.Count(PlayerCountConstant); ++r)
      ASSERT_EQ(file.Get<PlayerRecord>(r).Salary, salaries[static_cast<std::size_t>(r - 1)]) << r;
  }
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    // The window keeps its boxes from one showing to the next, until its exit command unticks
    // them.
    EXPECT_EQ(w.ResetSalariesCheck.Value(), ui::vbChecked);  // kept between showings
    w.EXITCommand.UserClick();
    EXPECT_EQ(w.ResetSalariesCheck.Value(), ui::vbUnchecked);
  };
  ShowLeagueTools();
}

// A target that names a folder with files: typed with its final separator it
// is "Folder already exists!" (a beep, the critical icon); without it the
// overwrite question is asked, and the box then shows the separator.
TEST_F(FoldersTest, CopyTargetWithAFinalSeparatorIsAnExistingFolder) {
  const fs::path target = SeasonsFolder() / "Full";
  fs::create_directories(target);
  std::ofstream(target / "extra") << "y";
  // What is typed as the target, the one message it must bring with its buttons, and what the box
  // shows afterwards.
  struct Case {
    std::string typed;
    std::string first;
    int buttons;
    std::string shown;
  };
  const Case cases[] = {
      {target.string() + "/", target.string() + "/ already exists!", ui::vbOKOnly + ui::vbCritical,
       target.string() + "/"},
      {target.string(), "Directory already exists, overwrite?", ui::vbYesNo + ui::vbCritical, target.string() + "/"},
  };
  // Every message comes under the normal pointer.
  ui::Form* window = nullptr;
  std::vector<int> pointers;
  host.onMessage = [&](const testing_support::MessageBoxCall&) { pointers.push_back(window->MousePointer()); };
  for (const Case& c : cases) {
    host.messages.clear();
    host.beeps = 0;
    // Declines the overwrite question in the second case, so the target's files and the active
    // league must both stay as they are.
    host.answers = {ui::vbNo};
    pointers.clear();
    host.modalScripts["QVCOPYDATABASE"] = [&](ui::Form& f) {
      window = &f;
      auto& w = static_cast<QVCOPYDATABASE&>(f);
      w.Text1.SetText(c.typed);
      w.Command2.UserClick();
      EXPECT_EQ(w.Text1.Text(), c.shown) << c.typed;
      w.Command1.UserClick();
    };
    ShowCopyDatabase();
    ASSERT_EQ(host.messages.size(), 1u) << c.typed;
    EXPECT_EQ(host.messages[0].prompt, c.first);
    EXPECT_EQ(host.messages[0].buttons, c.buttons);
    // Only the refusal beeps; the question with its Yes and No comes without a sound.
    EXPECT_EQ(host.beeps, c.buttons == ui::vbYesNo + ui::vbCritical ? 0 : 1);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0], ui::vbDefault) << c.typed;
    EXPECT_EQ(Program().LeagueFolder, WithoutTrailingSeparator(before));
    EXPECT_FALSE(fs::exists(target / TeamsFileName));
  }
  // Taken off before the locals it refers to are gone.
  host.onMessage = nullptr;
}

// The blank league empties the schedule file the league active before
// named, keeps a leading blank of the typed name, and tells an empty name
// without an icon.
TEST_F(FoldersTest, BlankLeagueEmptiesThePreviousLeaguesScheduleNameAndKeepsLeadingBlanks) {
  // The blanks around the name must be removed before it is used as a file name: the file looked
  // for below is "Other.skd".
  Rules().ScheduleFileName = "  Other.skd ";
  const FolderResult r = CreateBlankLeague(" Lead", 1, 2, 2019);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, " LEAD Created!");
  const fs::path folder = SeasonsFolder() / " Lead";
  ASSERT_TRUE(fs::is_directory(folder));
  ASSERT_TRUE(fs::exists(folder / "Other.skd"));
  EXPECT_EQ(fs::file_size(folder / "Other.skd"), 0u);
  // The old name is used just for emptying a file in the new folder; the new league's own rules
  // name the default schedule.
  EXPECT_EQ(Trim(Rules().ScheduleFileName.str()), DefaultScheduleFileName);
  // Only the right end is trimmed here, because the leading blank is what is being checked.
  EXPECT_EQ(RTrim(Rules().LeagueName.str()), " Lead");

  // Trailing blanks go from the folder (no league path here keeps them);
  // the message shows the name as typed.
  const FolderResult trailing = CreateBlankLeague("Tail  ", 0, 0, 2019);
  ASSERT_TRUE(trailing.Ok) << trailing.Message;
  // Three blanks in a row: two typed after the name and one in front of "Created!".
  EXPECT_EQ(trailing.Message, "TAIL   Created!");
  EXPECT_TRUE(fs::is_directory(SeasonsFolder() / "Tail"));
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), SeasonsFolder() / "Tail"));

  host.messages.clear();
  host.modalScripts["QVCREATEBLANKLEAGUE"] = [&](ui::Form& f) {
    auto& w = static_cast<QVCREATEBLANKLEAGUE&>(f);
    // Blanks alone count as no name at all.
    w.BlankFolderText.SetText("   ");
    w.Command2.UserClick();
    w.Command1.UserClick();
  };
  ShowCreateBlankLeague();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You Must Specify A Folder Name!");
  EXPECT_EQ(host.messages[0].title, "Invalid Choice!");
  EXPECT_EQ(host.messages[0].buttons, ui::vbOKOnly);
}

// The model league's three frames each hold a path and a folder list: the
// original league's list opens the active league, the data list the
// seasons folder; a double-click opens a folder anywhere (".." its parent)
// and puts its path in that frame's box.
TEST_F(FoldersTest, ModelLeagueFramesEachFollowTheirFolderList) {
  fs::create_directories(SeasonsFolder() / "Next Year");
  host.modalScripts["QvModelLeague"] = [&](ui::Form& f) {
    auto& w = static_cast<QvModelLeague&>(f);
    EXPECT_EQ(w.NewDir.Container(), &w.NewFrame);
    EXPECT_EQ(w.NewText.Text(), (SeasonsFolder() / "New Folder").string());
    EXPECT_EQ(w.OldText.Text(), before);
    EXPECT_EQ(w.SourceText.Text(), SeasonsFolder().string());
    // Opens a row by name the way a user does, by selecting and then double-clicking. If the name
    // is not listed, the assertion leaves this helper only and the script goes on.
    const auto open = [](ui::ListBox& list, const std::string& name) {
      int at = -1;
      for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name) at = i;
      ASSERT_GE(at, 0) << list.Name() << " " << name;
      list.UserSelect(at);
      list.UserDblClick();
    };
    // A click alone opens nothing.
    w.FromDir.UserSelect(w.FromDir.ListCount() - 1);
    EXPECT_EQ(w.SourceText.Text(), SeasonsFolder().string());
    // The first list starts inside the active league, so it has to go up once before it can show
    // "Next Year" like the other two.
    open(w.OldDir, "..");
    EXPECT_EQ(w.OldText.Text(), SeasonsFolder().string());
    const std::pair<ui::ListBox*, ui::TextBox*> frames[] = {
        {&w.OldDir, &w.OldText}, {&w.FromDir, &w.SourceText}, {&w.NewDir, &w.NewText}};
    for (const auto& [list, text] : frames) {
      open(*list, "Next Year");
      EXPECT_EQ(text->Text(), (SeasonsFolder() / "Next Year").string()) << list->Name();
    }
    // Outside the seasons folder too.
    open(w.FromDir, "..");
    open(w.FromDir, "..");
    EXPECT_EQ(w.SourceText.Text(), SeasonsFolder().parent_path().string());
    // An empty path is refused before the new folder gets its separator.
    w.OldText.SetText("");
    w.Command1.UserClick();
    // Still without a separator: the refusal of the empty path came before the box was changed.
    EXPECT_EQ(w.NewText.Text(), (SeasonsFolder() / "Next Year").string());
    // Past that test it is shown with it, whatever the build then says.
    w.OldText.SetText(before);
    w.Command1.UserClick();
    EXPECT_EQ(w.NewText.Text(), (SeasonsFolder() / "Next Year").string() + "/");
    w.CancelCommand.UserClick();
  };
  ShowModelLeague();
  // One message for the empty path and one from the second attempt, whose text is left open. In
  // neither case does the active league change.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].prompt, "You must specify an 'Original' folder for the new league file!");
  EXPECT_EQ(Program().LeagueFolder, before);
}
