// The main window's links to the draft order, general managers and
// transactions windows: each is available once start-up installs them and
// opens its window, which ends by its own command.
#include <gtest/gtest.h>

#include <utility>

#include "app/main_window/linked_windows.h"
#include "app/startup.h"
#include "main_window_fixture.h"
#include "season/draft/draft_managers_window.h"
#include "season/draft/draft_order_window.h"
#include "season/transactions/transactions_window.h"

namespace {

class DraftOrderLinksTest : public app_tests::MainWindowTest {};

TEST_F(DraftOrderLinksTest, EveryLinkOpensItsWindow) {
  using app::Link;
  app::InstallDraftOrderLinks();
  host.modalScripts["QVDRAFTORDER"] = [](ui::Form& f) { static_cast<season::QVDRAFTORDER&>(f).Command1.UserClick(); };
  host.modalScripts["QVDRAFTGENERALMANAGERS"] = [](ui::Form& f) {
    static_cast<season::QVDRAFTGENERALMANAGERS&>(f).Command1.UserClick();
  };
  host.modalScripts["QvTransactions"] = [](ui::Form& f) {
    static_cast<season::QvTransactions&>(f).OKCommand.UserClick();
  };
  const std::pair<Link, const char*> windows[] = {{Link::QVDRAFTORDER, "QVDRAFTORDER"},
                                                  {Link::QVDRAFTGENERALMANAGERS, "QVDRAFTGENERALMANAGERS"},
                                                  {Link::QvTransactions, "QvTransactions"}};
  for (const auto& [link, name] : windows) {
    app::RunLink(link);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back(), name);
  }
}

}  // namespace
