// A league another copy of the program holds, opened here to look at only:
// its windows with a save on close close at one click, each close's refused
// save said once, nothing of the league written, and the main window marks it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "app/main_window/main_menu.h"
#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/schedule_file.h"
#include "leaguesetup/team_org.h"
#include "reports/league_reports/game_recaps.h"
#include "season/console/console_window.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "teams/roster/roster_window.h"

namespace {

class LookOnlyWindowsTest : public testing_support::GeneratedLeagueTest {
 protected:
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    league::ReleaseLeagueFolder();  // the start held it: now another copy does
    other = ::open((leagueDir / league::kLeagueLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_FALSE(league::HoldLeagueFolder(leagueDir));
    ASSERT_EQ(host.messages.size(), 1u);  // the league is in use: told once
    host.messages.clear();
  }
  void TearDown() override {
    if (other >= 0) ::close(other);
    league::ResetLeagueLock();
    GeneratedLeagueTest::TearDown();
  }
  int Refusals() const {
    int n = 0;
    for (const auto& m : host.messages) n += m.prompt.find("nothing was saved") != std::string::npos;
    return n;
  }

  testing_support::TestHost host;
  int other = -1;
};

TEST_F(LookOnlyWindowsTest, TheConsoleAndTheRosterCloseAtOneClickEachRefusalSaidOnce) {
  const auto before = testing_support::FolderBytes(leagueDir);

  // The console: its cards show the schedule's games on their date, and
  // Cancel closes it.
  std::string firstCard, date;
  bool shownAfterCancel = true;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    firstCard = c.VisitorLabel[0].Caption();
    date = c.DateLabel.Caption();
    c.Command1.UserClick();
    shownAfterCancel = c.Visible();
    if (c.Visible()) c.Hide();  // leaves the test's modal loop either way
  };
  season::ShowConsole();
  EXPECT_FALSE(league::TrimText(firstCard).empty());
  EXPECT_NE(date, "Today");
  EXPECT_FALSE(shownAfterCancel);
  EXPECT_LE(Refusals(), 1);

  // The roster window of each of two teams: Exit closes it.
  for (int team : {1, 2}) {
    bool shownAfterExit = true;
    host.modalScripts["QVROSTER"] = [&](ui::Form& f) {
      auto& r = static_cast<teams::QVROSTER&>(f);
      r.OKCommand.UserClick();
      shownAfterExit = r.Visible();
      if (r.Visible()) r.Hide();
    };
    league::Program().GameInProgress = "N";
    teams::OpenRoster(team, 1, teams::RosterOpener::TeamOrganisation);
    EXPECT_FALSE(shownAfterExit) << team;
  }
  // The team list's Exit and the game recaps' Exit save the rules as they close.
  bool orgShown = true, recapsShown = true;
  host.modalScripts["QVTEAMORG"] = [&](ui::Form& f) {
    auto& w = static_cast<leaguesetup::QVTEAMORG&>(f);
    w.Command6.UserClick();
    orgShown = w.Visible();
    if (w.Visible()) w.Hide();
  };
  leaguesetup::TeamOrganisationWindow().Show(ui::vbModal);
  EXPECT_FALSE(orgShown);
  host.modalScripts["QvGameRecaps"] = [&](ui::Form& f) {
    auto& w = static_cast<reports::QvGameRecaps&>(f);
    w.ExitCommand.UserClick();
    recapsShown = w.Visible();
    if (w.Visible()) w.Hide();
  };
  reports::ShowGameRecaps();
  EXPECT_FALSE(recapsShown);

  // One refusal for each close that saved (the console, two rosters, the
  // team list, the recaps), with the league's words: no change is dropped
  // unsaid.
  EXPECT_EQ(Refusals(), 5);
  EXPECT_EQ(host.messages.size(), 5u);
  for (const auto& m : host.messages)
    EXPECT_NE(m.prompt.find("in use by another copy of the program"), std::string::npos) << m.prompt;
  const auto after = testing_support::FolderBytes(leagueDir);
  for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name)) << name << " was made";
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    EXPECT_TRUE(it != after.end() && it->second == bytes) << name << " was written";
  }

  // The main window says the league is open to look at only.
  app::QVMAINMENU window;
  window.ShowLeagueFolder();
  EXPECT_NE(window.CurrentLabel.Caption().find("(open to look at only)"), std::string::npos)
      << window.CurrentLabel.Caption();
  // Any other error of a save still reaches the caller.
  EXPECT_THROW(league::SaveUnlessLookOnly([] { throw league::FileError("The disk is full."); }), league::FileError);
}

// The same windows in a league held here save and say nothing of it; the
// main window shows the bare folder.
TEST(LookOnlyNote, ALeagueHeldHereHasNoNote) {
  league::ResetLeagueLock();
  league::Program().LeagueFolder.clear();
  EXPECT_EQ(league::LookOnlyNote(), "");
  int saves = 0;
  EXPECT_TRUE(league::SaveUnlessLookOnly([&] { ++saves; }));
  EXPECT_EQ(saves, 1);
}

}  // namespace
