// The game-plan e-mail: only members with a usable address are offered;
// the recipient is shown and asked for; the zipped coach file goes to the
// mailer, and a failure of the mailer is told, not reported as sent. The
// opponent picked in the chooser is named in the message.
#include <gtest/gtest.h>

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
  void Send(const platform::MailMessage& m) override {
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
    const char* addresses[] = {"", "a@b.cd", "ab@c.de", "  "};
    for (int k = 1; k <= 3; ++k) {
      b.MemberInUse[k] = 1;
      b.MemberName[k] = "Member " + std::to_string(k);
      b.MemberEmail[k] = addresses[k];
    }
    league::SaveAddressBook();
    int team = 1;
    while (!league::TeamInUse(team)) ++team;
    league::Program().CurrentTeam = team;
    league::Program().SideSlot = 1;
    teams::LoadTeam(team, 1);
    // The chooser takes "No specific team" unless a test picks otherwise.
    ChooseLines({0});
  }
  // The chooser's script: double-clicks these lines in turn (-1: Cancel),
  // recording what it listed.
  void ChooseLines(std::vector<int> lines) {
    host.modalScripts["QvGamePlanTeamChoose"] = [this, lines](ui::Form& f) {
      auto& c = dynamic_cast<exchange::QvGamePlanTeamChoose&>(f);
      chooserCaption = c.Caption();
      listed.clear();
      for (int k = 0; k < c.TeamList.ListCount(); ++k) listed.push_back(c.TeamList.List(k));
      listedTeams = c.ListedTeams();
      for (int line : lines) {
        if (line < 0) {
          c.Command1.Click();
          continue;
        }
        c.TeamList.SetListIndex(line);
        c.TeamList_DblClick();
        stillOpen.push_back(c.Visible());
      }
    };
  }
  int LineOf(int team) const {
    for (std::size_t k = 1; k < listedTeams.size(); ++k)
      if (listedTeams[k] == team) return static_cast<int>(k);
    return -1;
  }
  std::string chooserCaption;
  std::vector<std::string> listed;
  std::vector<int> listedTeams;
  std::vector<bool> stillOpen;
  void TearDown() override {
    platform::SetMailer(nullptr);
    platform::SetZipper(nullptr);
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(GamePlanMailTest, TheDoubleClickedMemberGetsTheZippedCoachFile) {
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  ASSERT_EQ(w.List1.ListCount(), 1);  // a 6-character address is not offered, 7 is
  EXPECT_EQ(w.List1.List(0), "Member 2");
  // The double click sends at once: the closing message is the only one.
  w.List1.SetListIndex(0);
  host.messages.clear();
  w.List1_DblClick();
  ASSERT_EQ(mailer.sent.size(), 1u);
  ASSERT_EQ(host.messages.size(), 1u);
  const std::string city = league::Trim(league::Teams().LeagueTeams[league::Program().CurrentTeam].City.str());
  const platform::MailMessage& m = mailer.sent[0];
  EXPECT_EQ(m.Recipients, std::vector<std::string>{"ab@c.de"});
  EXPECT_EQ(m.Subject, city + ".coa gameplan file.");
  EXPECT_EQ(m.Body, "Attached please find the following .coa file in zipped format:\r\n" + city + ".coa ");
  EXPECT_EQ(fs::path(m.Attachment), leagueDir / (city + " Coach.zip"));
  ASSERT_EQ(zipper.zipped.size(), 1u);
  EXPECT_TRUE(fs::exists(leagueDir / (city + ".coa")));
  EXPECT_EQ(host.messages.back().prompt, city + " gameplan sent to Member 2");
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
  EXPECT_TRUE(w.Visible());
}

TEST_F(GamePlanMailTest, TheChooserRefusesTheCurrentTeamAndTheMessageStaysFixed) {
  const int current = league::Program().CurrentTeam;
  int other = current + 1;
  while (!league::TeamInUse(other)) ++other;
  league::Teams().LeagueTeams[other + 1].InUse = 2;  // not a team in use: not offered
  teams::GamePlanNumber() = 0;
  exchange::QvGamePlanTeamChoose probe;
  probe.Show();
  listedTeams = probe.ListedTeams();
  const int own = LineOf(current);
  const int pick = LineOf(other);
  ASSERT_GT(own, 0);
  ASSERT_GT(pick, 0);
  // The current team is refused and the chooser stays; another is taken.
  ChooseLines({own, pick});
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  w.List1.SetListIndex(0);
  host.answers = {ui::vbOK};
  w.List1_DblClick();
  EXPECT_EQ(chooserCaption, "Choose Opponent For Game Plan Number 0");
  EXPECT_EQ(stillOpen, (std::vector<bool>{true, false}));
  ASSERT_GE(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].prompt, "Please choose a different team!");
  EXPECT_EQ(host.messages[0].title, "Please choose a different team!");
  EXPECT_NE(host.messages[1].prompt.find(" gameplan sent to Member 2"), std::string::npos);
  ASSERT_EQ(mailer.sent.size(), 1u);
  // The text stays the fixed one, whatever opponent was chosen.
  EXPECT_EQ(mailer.sent[0].Body, "Attached please find the following .coa file in zipped format:\r\n" +
                                     teams::CoachFileName(league::Teams().LeagueTeams[current].City.str()) + " ");

  // The list: "No specific team", then the teams in use by their whole city field.
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed[0], "No specific team");
  EXPECT_EQ(listed.size(), listedTeams.size());
  for (std::size_t k = 1; k < listedTeams.size(); ++k) {
    EXPECT_EQ(listed[k], league::Teams().LeagueTeams[listedTeams[k]].City.str());
    EXPECT_EQ(league::Teams().LeagueTeams[listedTeams[k]].InUse, 1);
    if (k > 1) {
      EXPECT_LE(listed[k - 1], listed[k]);
    }
  }
  EXPECT_EQ(LineOf(other + 1), -1);
}

TEST_F(GamePlanMailTest, CancellingTheChooserSendsNothing) {
  ChooseLines({-1});
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  w.List1.SetListIndex(0);
  w.List1_DblClick();
  EXPECT_TRUE(mailer.sent.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(w.Visible());
}

}  // namespace
