// The game-plan e-mail: only members in use with an address of more than 6
// characters and a name are offered, whatever their flags; a double click
// sends at once: the zipped coach file goes to the mailer, and a failure of
// the mailer is told, not reported as sent. The opponent chooser is a window
// of its own that refuses the current team.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "exchange/league_exchange/game_plan_mail.h"
#include "exchange/exchange_fixture.h"
#include "league/address_book_file.h"
#include "platform/mail.h"
#include "support/test_host.h"
#include "teams/roster/coach_export.h"
#include "teams/loader/team_loader.h"

namespace {

using namespace exchange_tests;

struct FakeMailer : platform::Mailer {
  std::vector<platform::MailMessage> sent;
  bool fail = false;
  std::function<void()> onSend;
  void Send(const platform::MailMessage& m) override {
    if (onSend) onSend();
    if (fail) throw platform::MailError("the mail client did not take the message");
    sent.push_back(m);
  }
};
struct FakeZipper : platform::Zipper {
  std::vector<std::pair<fs::path, fs::path>> zipped;
  void ZipOneFile(const fs::path& zip, const fs::path& file) override { zipped.emplace_back(zip, file); }
};

class GamePlanMailTest : public testing_support::GeneratedLeagueTest {
 protected:
  testing_support::TestHost host;
  FakeMailer mailer;
  FakeZipper zipper;
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    platform::SetMailer(&mailer);
    platform::SetZipper(&zipper);
    league::ResetAddressBooks();
    auto& b = league::AddressBooks().AddressBook[1];
    // Slot: name, address, in use, automatic reports, statistician.
    struct Member {
      const char* name;
      const char* address;
      int inUse, autoReport, statistician;
    };
    const Member members[] = {{"Member 1", "a@b.cd", 1, 0, 0},        // 6 characters: not offered
                              {" Member 2 ", " ab@c.de ", 1, 0, 0},   // 7 once trimmed: offered
                              {"Member 3", "  ", 1, 0, 0},            // no address
                              {"   ", "blank@name.org", 1, 0, 0},     // no name
                              {"Member 5", "flags@both.org", 1, 1, 1},  // flags play no part
                              {"Member 6", "out@of.use", 0, 0, 0}};   // not in use
    for (int k = 1; k <= 6; ++k) {
      const Member& m = members[k - 1];
      b.MemberInUse[k] = static_cast<league::Byte>(m.inUse);
      b.MemberName[k] = m.name;
      b.MemberEmail[k] = m.address;
      b.AutoReport[k] = static_cast<league::Byte>(m.autoReport);
      b.LeagueStatistician[k] = static_cast<league::Byte>(m.statistician);
    }
    league::SaveAddressBook();
    int team = 1;
    while (!league::TeamInUse(team)) ++team;
    league::Program().CurrentTeam = team;
    league::Program().SideSlot = 1;
    teams::LoadTeam(team, 1);
  }
  void TearDown() override {
    platform::SetMailer(nullptr);
    platform::SetZipper(nullptr);
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(GamePlanMailTest, TheDoubleClickedMemberGetsTheZippedCoachFile) {
  // The file names keep the city's leading blank and lose its trailing
  // ones; the closing message trims the city and the name at both ends.
  league::TeamRecord& team = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  team.City = " Lakeview  ";
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  ASSERT_EQ(w.List1.ListCount(), 2);
  EXPECT_EQ(w.List1.List(0), "Member 2");
  EXPECT_EQ(w.List1.List(1), "Member 5");
  // The double click sends at once, with no other window: the closing
  // message is the only one.
  w.List1.SetListIndex(0);
  host.messages.clear();
  host.shown.clear();
  int pointerWhileSending = -1;
  mailer.onSend = [&] { pointerWhileSending = w.MousePointer(); };
  w.List1_DblClick();
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(pointerWhileSending, ui::vbHourglass);
  ASSERT_EQ(mailer.sent.size(), 1u);
  ASSERT_EQ(host.messages.size(), 1u);
  const platform::MailMessage& m = mailer.sent[0];
  // Only the trailing blanks of the address go.
  EXPECT_EQ(m.Recipients, std::vector<std::string>{" ab@c.de"});
  EXPECT_EQ(m.Subject, " Lakeview.coa gameplan file.");
  EXPECT_EQ(m.Body, "Attached please find the following .coa file in zipped format:\r\n Lakeview.coa ");
  EXPECT_EQ(fs::path(m.Attachment), leagueDir / " Lakeview Coach.zip");
  ASSERT_EQ(zipper.zipped.size(), 1u);
  EXPECT_EQ(zipper.zipped[0].first, leagueDir / " Lakeview Coach.zip");
  EXPECT_EQ(zipper.zipped[0].second.filename(), " Lakeview.coa");
  EXPECT_TRUE(fs::exists(leagueDir / " Lakeview.coa"));
  EXPECT_EQ(host.messages.back().prompt, "Lakeview gameplan sent to Member 2");
  EXPECT_EQ(host.messages.back().title, "Lakeview gameplan sent to Member 2");
  EXPECT_EQ(host.messages.back().buttons, ui::vbOKOnly);
  EXPECT_EQ(w.MousePointer(), ui::vbDefault);
  EXPECT_FALSE(w.Visible());
}

TEST_F(GamePlanMailTest, AFailedSendIsToldAndTheWindowStays) {
  mailer.fail = true;
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  w.List1.SetListIndex(0);
  w.List1_DblClick();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().prompt.find("was not sent"), std::string::npos);
  EXPECT_EQ(w.MousePointer(), ui::vbDefault);
  EXPECT_TRUE(w.Visible());
}

TEST_F(GamePlanMailTest, CancelHidesTheWindowAndSendsNothing) {
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  EXPECT_EQ(w.Caption(), "Email Gameplan");
  EXPECT_EQ(w.Label1.Caption(), "Double-click recipient name to send .coa file.");
  EXPECT_EQ(w.Command1.Caption(), "&Cancel");
  w.Command1.Click();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(mailer.sent.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(GamePlanMailTest, TheChooserRefusesTheCurrentTeam) {
  const int current = league::Program().CurrentTeam;
  int other = current + 1;
  while (!league::TeamInUse(other)) ++other;
  league::Teams().LeagueTeams[other + 1].InUse = 2;  // not a team in use: not offered
  teams::GamePlanNumber() = 0;
  exchange::QvGamePlanTeamChoose c;
  c.Show();
  EXPECT_EQ(c.Caption(), "Choose Opponent For Game Plan Number 0");
  const std::vector<int>& teamsListed = c.ListedTeams();
  const auto lineOf = [&](int team) {
    const auto at = std::find(teamsListed.begin() + 1, teamsListed.end(), team);
    return at == teamsListed.end() ? -1 : static_cast<int>(at - teamsListed.begin());
  };
  // The list: "No specific team", then the teams in use by their whole city field.
  ASSERT_EQ(c.TeamList.ListCount(), static_cast<int>(teamsListed.size()));
  EXPECT_EQ(c.TeamList.List(0), "No specific team");
  for (int k = 1; k < c.TeamList.ListCount(); ++k) {
    const int t = teamsListed[static_cast<std::size_t>(k)];
    EXPECT_EQ(c.TeamList.List(k), league::Teams().LeagueTeams[t].City.str());
    EXPECT_EQ(league::Teams().LeagueTeams[t].InUse, 1);
    if (k > 1) EXPECT_LE(c.TeamList.List(k - 1), c.TeamList.List(k));
  }
  EXPECT_EQ(lineOf(other + 1), -1);
  // The current team is refused and the chooser stays; another team closes it.
  c.TeamList.SetListIndex(lineOf(current));
  c.TeamList_DblClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Please choose a different team!");
  EXPECT_EQ(host.messages[0].title, "Please choose a different team!");
  EXPECT_TRUE(c.Visible());
  c.TeamList.SetListIndex(lineOf(other));
  c.TeamList_DblClick();
  EXPECT_FALSE(c.Visible());
  // "No specific team" closes it too.
  c.Show();
  c.TeamList.SetListIndex(0);
  c.TeamList_DblClick();
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(mailer.sent.empty());
}

// The command shows the opponent chooser, then the e-mail window, whatever
// the chooser's answer (Cancel included): nothing reads the choice.
TEST_F(GamePlanMailTest, TheCommandAsksTheOpponentThenOpensTheMailWindow) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    host.shown.clear();
    host.modalScripts["QvGamePlanTeamChoose"] = [&](ui::Form& f) {
      auto& c = dynamic_cast<exchange::QvGamePlanTeamChoose&>(f);
      EXPECT_EQ(c.TeamList.List(0), "No specific team");
      if (cancel) {
        c.Command1.UserClick();
      } else {
        c.TeamList.SetListIndex(0);
        c.TeamList_DblClick();
      }
    };
    host.modalScripts["QVEMAILGAMEPLAN"] = [&](ui::Form& f) { f.Hide(); };
    exchange::ShowEmailGamePlan();
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0], "QvGamePlanTeamChoose");
    EXPECT_EQ(host.shown[1], "QVEMAILGAMEPLAN");
  }
  EXPECT_TRUE(mailer.sent.empty());
}

}  // namespace
