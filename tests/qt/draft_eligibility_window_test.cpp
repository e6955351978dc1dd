// The draft eligibility window on the desktop front-end, offscreen, over the
// demo league: it shows the rules' ranges, takes typed limits, repairs them
// and saves them with "Ok". With ZZ_SCREENSHOT_DIR set the picture is
// written there.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "league/rules_file.h"
#include "season/draft/draft_eligibility_window.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

class DraftEligibilityOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
};

TEST_F(DraftEligibilityOnScreen, TypedLimitsAreRepairedAndSaved) {
  ui::qt::QtHost host;
  league::Rules().DraftAgeMin = 18;
  league::Rules().DraftAgeMax = 40;
  season::QvDraftEligibility w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  EXPECT_EQ(w.AgeMinText.Text(), "18");
  EXPECT_EQ(w.AgeMaxText.Text(), "40");
  EXPECT_EQ(w.Frame1.Caption(), "Set Player Eligibility Range");
  if (const char* dir = std::getenv("ZZ_SCREENSHOT_DIR")) {
    QWidget* window = host.WindowOf(w);
    ASSERT_NE(window, nullptr);
    window->grab().save(QString::fromStdString((std::filesystem::path(dir) / "draft-eligibility.png").string()),
                        "PNG");
  }
  w.AgeMinText.UserEdit("10");
  w.AgeMaxText.UserEdit("5");
  w.GMaxText.UserEdit("12.5");
  w.MMaxText.UserEdit("abc");
  ui::Dispatch([&] { w.Command1.UserClick(); });
  EXPECT_FALSE(w.Visible());
  league::ResetRules();
  league::LoadRules();
  EXPECT_EQ(league::Rules().DraftAgeMin, 0);
  EXPECT_EQ(league::Rules().DraftAgeMax, 5);
  EXPECT_EQ(league::Rules().DraftGamesMax, 12);
  EXPECT_EQ(league::Rules().DraftMinutesMax, 0);

  // The minutes minimum is shown and taken as typed, up to the maximum.
  league::Rules().DraftMinutesMin = 30;
  league::Rules().DraftMinutesMax = 900;
  season::QvDraftEligibility again;
  ui::Dispatch([&] { again.Show(); });
  host.SyncAll();
  EXPECT_EQ(again.MMinText.Text(), "30");
  again.MMinText.UserEdit("450");
  ui::Dispatch([&] { again.Command1.UserClick(); });
  league::ResetRules();
  league::LoadRules();
  EXPECT_EQ(league::Rules().DraftMinutesMin, 450);
  EXPECT_EQ(league::Rules().DraftMinutesMax, 900);
}

}  // namespace
