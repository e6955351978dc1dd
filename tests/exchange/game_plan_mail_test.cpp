// The game-plan e-mail: only members with a usable address are offered;
// the recipient is shown and asked for; the zipped coach file goes to the
// mailer, and a failure of the mailer is told, not reported as sent.
#include <gtest/gtest.h>

#include "exchange/game_plan_mail.h"
#include "exchange_fixture.h"
#include "league/address_book_file.h"
#include "platform/mail.h"
#include "support/test_host.h"
#include "teams/team_loader.h"

namespace {

using namespace exchange_tests;

// Throws before recording, so sent holds only the messages that were accepted.
struct FakeMailer : platform::Mailer {
  std::vector<platform::MailMessage> sent;
  bool fail = false;
  void Send(const platform::MailMessage& m) override {
    if (fail) throw platform::MailError("the mail client did not take the message");
    sent.push_back(m);
  }
};
// Records the two paths and writes no archive, so a test can check the request but will find no
// zip file on disk.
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
    // Finds the lowest team number in use. The loop has no upper bound, so it relies on the
    // generated league having at least one team.
    int team = 1;
    while (!league::TeamInUse(team)) ++team;
    league::Program().CurrentTeam = team;
    league::Program().SideSlot = 1;
    teams::LoadTeam(team, 1);
  }
  // The fakes are members of this fixture, so both pointers are reset before the fakes are
  // destroyed.
  void TearDown() override {
    platform::SetMailer(nullptr);
    platform::SetZipper(nullptr);
    GeneratedLeagueTest::TearDown();
  }
};

TEST_F(GamePlanMailTest, TheConfirmedMemberGetsTheZippedCoachFile) {
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  ASSERT_EQ(w.List1.ListCount(), 1);  // a 6-character address is not offered, 7 is
  // The list row is not the member number: row 0 holds member 2, as members 1 and 3 are left out.
  EXPECT_EQ(w.List1.List(0), "Member 2");
  w.List1.SetListIndex(0);
  // Answering no must send nothing, yet the question has to have shown the address.
  host.answers = {ui::vbNo};
  w.List1_DblClick();
  EXPECT_TRUE(mailer.sent.empty());
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().prompt.find("ab@c.de"), std::string::npos);

  host.answers = {ui::vbYes};
  w.List1_DblClick();
  // A count of exactly one also shows that the refused attempt above queued nothing for later.
  ASSERT_EQ(mailer.sent.size(), 1u);
  // The trimmed city name is the stem of the subject, the coach file and the zip, so the expected
  // names are built from it.
  const std::string city = league::Trim(league::Teams().LeagueTeams[league::Program().CurrentTeam].City.str());
  const platform::MailMessage& m = mailer.sent[0];
  EXPECT_EQ(m.Recipients, std::vector<std::string>{"ab@c.de"});
  EXPECT_EQ(m.Subject, city + ".coa gameplan file.");
  EXPECT_EQ(fs::path(m.Attachment), leagueDir / (city + " Coach.zip"));
  ASSERT_EQ(zipper.zipped.size(), 1u);
  EXPECT_TRUE(fs::exists(leagueDir / (city + ".coa")));
  EXPECT_EQ(host.messages.back().prompt, city + " gameplan sent to Member 2");
  EXPECT_FALSE(w.Visible());
}

TEST_F(GamePlanMailTest, AFailedSendIsToldAndTheWindowStays) {
  // The double click has to catch the MailError itself; if it escaped, the test would fail before
  // the checks on the message and the window.
  mailer.fail = true;
  exchange::QVEMAILGAMEPLAN w;
  w.Show();
  w.List1.SetListIndex(0);
  host.answers = {ui::vbYes};
  w.List1_DblClick();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().prompt.find("was not sent"), std::string::npos);
  EXPECT_TRUE(w.Visible());
}

}  // namespace
