// The game-over window on the desktop front-end, offscreen, after a posted
// game of a generated league: "Summary" then "Send Box To League Members"
// clicked as a person does mails the summary, once; the buttons read as
// captioned.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/headless_game.h"
#include "league/address_book_file.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/schedule_file.h"
#include "platform/mail.h"
#include "postgame/game_over_window.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_state.h"
#include "support/generated_league.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

// Stands in for real mail delivery: each message is kept in order, so a test can count the sends
// and read body and recipients afterwards.
struct RecordingMailer : platform::Mailer {
  std::vector<platform::MailMessage> sent;
  void Send(const platform::MailMessage& m) override { sent.push_back(m); }
};

class GameOverOnScreen : public testing_support::GeneratedLeagueTest {
 protected:
  ui::qt::QtHost host;
  std::vector<std::string> prompts;
  RecordingMailer mailer;

  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    // The platform keeps a pointer to this fixture member, so TearDown must put it back to null
    // before the fixture is destroyed.
    platform::SetMailer(&mailer);
    // As the main window links it.
    postgame::GameOverLinks().ReportLines = []() -> std::vector<std::string>& {
      return reports::Reports().ReportLines;
    };
    // The text is recorded before the click, so a test can tell whether any box came up. A box
    // with no default button is recorded but left unanswered.
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QAbstractButton* b = box.defaultButton()) b->click();
    });
  }
  void TearDown() override {
    platform::SetMailer(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }
  // Syncs first so the widget's state and place are current, then sends the click to the top-level
  // window at the button's centre, leaving Qt to find the widget under it as with a real mouse.
  // False means nothing visible to click; a disabled button still returns true.
  bool Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    QWidget* window = host.WindowOf(c.ParentForm());
    if (!w || !window || !w->isVisible()) return false;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(window, w->rect().center()));
    return true;
  }
  // Reads the caption from the Qt widget, not from the control, so it proves what is on screen.
  // Widgets other than push buttons and labels give an empty string.
  std::string Text(const ui::Control& c) {
    host.SyncAll();
    if (auto* b = qobject_cast<QPushButton*>(host.WidgetOf(c))) return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(host.WidgetOf(c))) return l->text().toStdString();
    return "";
  }
  bool Enabled(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    return w && w->isEnabled();
  }
};

TEST_F(GameOverOnScreen, SummaryThenTheMailSendsTheSummaryOnce) {
  const league::GameRecord& game = league::ScheduleTables().Schedule[1];
  // A fixed seed makes the game repeatable from run to run.
  league::SeedRandom(21);
  ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished);
  auto& book = league::AddressBooks().AddressBook[1];
  book.MemberInUse[1] = 1;
  book.MemberName[1] = "Member One";
  book.MemberEmail[1] = "one@example.org";
  book.AutoReport[1] = 1;
  league::SaveAddressBook();
  prompts.clear();  // the posting's own notes

  postgame::QVGAMEDONE w;
  ui::Dispatch([&] { w.Show(); });
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(Text(w.Command3), "Summary");
  EXPECT_EQ(Text(w.SendBoxScoreCommand), "Send Box To League Members");
  EXPECT_EQ(Text(w.StatisticianCommand), "Send Game Data To League Statistician");
  ASSERT_TRUE(Enabled(w.SendBoxScoreCommand));

  ASSERT_TRUE(Click(w.Command3));
  // Binary mode keeps the "\r\n" line ends that the comparisons below count on.
  std::ifstream in(league::LeagueFile("VZ.txt"), std::ios::binary);
  const std::string summary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Guards the subtraction below: with fewer than two characters, size() - 2 would wrap around.
  ASSERT_GT(summary.size(), 2u);
  // Emptying the shared report state means any lines found there later were put there by the mail
  // click, not left over from the summary.
  reports::Reports() = reports::ReportState{};
  ASSERT_TRUE(Click(w.SendBoxScoreCommand));
  ASSERT_EQ(mailer.sent.size(), 1u);
  // The body is a line break, the file less its last two characters, then twelve blanks:
  // "A\r\nB\r\n" would be mailed as "\r\nA\r\nB" and the blanks.
  EXPECT_EQ(mailer.sent[0].Body, "\r\n" + summary.substr(0, summary.size() - 2) + std::string(12, ' '));
  // The mailed lines are the shared report lines from entry 1.
  const std::string& first = reports::Reports().ReportLines[1];
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(summary.starts_with(first + "\r\n"));
  EXPECT_EQ(mailer.sent[0].Recipients, std::vector<std::string>{"one@example.org"});
  EXPECT_TRUE(prompts.empty()) << "no box before the mail";
  EXPECT_FALSE(Enabled(w.SendBoxScoreCommand));
  // A click on the disabled button sends nothing more.
  Click(w.SendBoxScoreCommand);
  EXPECT_EQ(mailer.sent.size(), 1u);
  ui::Dispatch([&] { w.Hide(); });
}

}  // namespace
