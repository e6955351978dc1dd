// Pop-up menus: what the host is shown, and the chosen command's Click.
#include <gtest/gtest.h>

#include "support/test_host.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/popup_menu.h"

namespace {

using testing_support::TestHost;

// Builds a small menu tree whose commands write to a log, and checks what PopupMenu hands to the
// host and which Click it then runs. The test host stands in for the user: popupPicks holds the
// captions to choose, and popups records what was shown. Parent menus are declared before their
// children because each child is constructed with a reference to its parent.
class MenuWindow : public ui::Form {
 public:
  MenuWindow() : Form("MenuWindow") {
    OptionsMenu.SetCaption("Options");
    // These entries are added after ZoomMenu exists, yet they are listed before it, in the array's
    // place.
    for (int i = 0; i <= 2; ++i) OptionMenu.Add(i);
    OptionMenu[0].SetCaption("Sound");
    OptionMenu[0].SetChecked(true);
    OptionMenu[1].SetCaption("-");
    OptionMenu[2].SetCaption("Rules");
    OptionMenu[2].SetEnabled(false);
    ZoomMenu.SetCaption("Zoom");
    EndMenu.SetCaption("End Period");
    HiddenMenu.SetCaption("Hidden");
    HiddenMenu.SetVisible(false);
    // One handler serves the whole array and receives the index, so "Sound" logs "Option 0".
    OptionMenu.On(&ui::Menu::Click, [this](int i) { clicked.push_back("Option " + std::to_string(i)); });
    EndMenu.Click = [this] { clicked.push_back("End"); };
  }
  ui::Menu OptionsMenu{*this, "OptionsMenu"};
  ui::ControlArray<ui::Menu> OptionMenu{OptionsMenu, "OptionMenu"};
  ui::Menu ZoomMenu{OptionsMenu, "ZoomMenu"};
  ui::Menu EndMenu{ZoomMenu, "EndMenu"};
  ui::Menu HiddenMenu{OptionsMenu, "HiddenMenu"};
  std::vector<std::string> clicked;
};

TEST(PopupMenuTest, ShowsVisibleItemsWithTheirMarksAndSubMenus) {
  TestHost host;
  MenuWindow w;
  EXPECT_EQ(ui::PopupMenu(w.OptionsMenu), nullptr);  // closed without a choice
  ASSERT_EQ(host.popups.size(), 1u);
  const std::vector<ui::PopupItem>& items = host.popups[0].items;
  EXPECT_EQ(host.popups[0].form, "MenuWindow");
  ASSERT_EQ(items.size(), 4u);  // the hidden item is left out
  EXPECT_EQ(items[0].Caption, "Sound");
  EXPECT_TRUE(items[0].Checked);
  EXPECT_EQ(items[1].Caption, "-");
  // Separators and sub-menu headings carry -1 because neither is a command that can be chosen.
  EXPECT_EQ(items[1].Id, -1);
  EXPECT_FALSE(items[2].Enabled);
  EXPECT_EQ(items[3].Caption, "Zoom");
  EXPECT_EQ(items[3].Id, -1);
  ASSERT_EQ(items[3].Items.size(), 1u);
  EXPECT_EQ(items[3].Items[0].Caption, "End Period");
  EXPECT_TRUE(w.clicked.empty());
}

TEST(PopupMenuTest, TheChosenCommandClicksOnItsWindow) {
  TestHost host;
  MenuWindow w;
  // Each call uses up one pick, in order; the first is found inside the Zoom sub-menu.
  host.popupPicks = {"End Period", "Sound"};
  EXPECT_EQ(ui::PopupMenu(w.OptionsMenu), &w.EndMenu);
  EXPECT_EQ(ui::PopupMenu(w.OptionsMenu), &w.OptionMenu[0]);
  EXPECT_EQ(w.clicked, (std::vector<std::string>{"End", "Option 0"}));
  EXPECT_EQ(host.popups[1].chosen, "Sound");
}

TEST(PopupMenuTest, DisabledCommandsAndDisabledWindowsDoNotRun) {
  TestHost host;
  MenuWindow w;
  host.popupPicks = {"Rules"};
  ui::PopupMenu(w.OptionsMenu);
  // EndMenu itself stays enabled; its disabled parent is enough to block it.
  w.ZoomMenu.SetEnabled(false);
  host.popupPicks = {"End Period"};
  ui::PopupMenu(w.OptionsMenu);
  // Enabled again so that only the disabled window can stop the last pick.
  w.ZoomMenu.SetEnabled(true);
  w.SetEnabled(false);
  host.popupPicks = {"Sound"};
  ui::PopupMenu(w.OptionsMenu);
  EXPECT_TRUE(w.clicked.empty());
}

// EndMenu has no items of its own, so the call returns before the host is asked to show anything.
TEST(PopupMenuTest, AMenuWithNothingVisibleShowsNothing) {
  TestHost host;
  MenuWindow w;
  EXPECT_EQ(ui::PopupMenu(w.EndMenu), nullptr);
  EXPECT_TRUE(host.popups.empty());
}

}  // namespace
