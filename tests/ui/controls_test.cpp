// Control kinds: control arrays, option groups, lists, timers, menus, tabs,
// the calendar and the colour dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/fixture.h"
#include "support/test_host.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

using testing_support::TestHost;

// The tests drive each kind of control through its public calls and read back state, recorded
// event calls and what the host reports. Every test builds a TestHost first, so it is destroyed
// last and outlives the windows and timers that use it. Setters act as program code does, while
// the User calls act as the person at the screen and have no effect where the control cannot take
// them. Most tests share this Window, whose members are built in the order declared: a container
// must stand above the controls that take it by reference, as Frame1 does above SideOption and
// ReportsMenu above its items.
struct Window : ui::Form {
  Window() : Form("TestWindow") {}
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> MainCommand{*this, "MainCommand"};
  ui::ControlArray<ui::OptionButton> SideOption{Frame1, "SideOption"};
  ui::OptionButton OtherOption{*this, "OtherOption"};
  ui::Menu ReportsMenu{*this, "REPORTSMENU"};
  ui::ControlArray<ui::Menu> ReportsPlayerSubMenu{ReportsMenu, "ReportsPlayerSubMenu"};
  ui::Menu ExitMenu{ReportsMenu, "EXITMENU"};
  ui::Timer KeyPressTimer{*this, "KeyPressTimer"};
  ui::Timer PlateTimer{*this, "PlateTimer"};
  ui::Timer AutoTimer{*this, "AutoTimer"};
};

TEST(ControlArray, LoadCopiesTheLowestElementAndStartsHidden) {
  TestHost host;
  Window w;
  ui::Label& first = w.MainCommand.Add(0);
  first.Move(15, 23, 936, 312);
  first.SetCaption("Play");
  first.SetFontName("Arial");
  first.SetFontSize(9.75);
  first.SetFontBold(true);
  first.SetBackColor(ui::RGB(0, 128, 128));
  first.SetForeColor(ui::vbWhite);
  first.SetToolTipText("Play a game");
  first.Tag = "bar";
  std::vector<int> clicked;
  // Registered while only element 0 exists, so the later clicks on 5 and 7 show that On serves
  // elements still to come.
  w.MainCommand.On(&ui::Label::Click, [&](int index) { clicked.push_back(index); });

  ui::Label& e = w.MainCommand.Load(5);
  // The copy takes the look, position and Tag of element 0 but not its visibility: element 0 is
  // showing and stays so.
  EXPECT_FALSE(e.Visible());
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(e.Index(), 5);
  EXPECT_EQ(e.Name(), "MainCommand");
  EXPECT_EQ(e.Left(), 15);
  EXPECT_EQ(e.Top(), 23);
  EXPECT_EQ(e.Width(), 936);
  EXPECT_EQ(e.Height(), 312);
  EXPECT_EQ(e.Caption(), "Play");
  EXPECT_EQ(e.FontSize(), 9.75);
  EXPECT_TRUE(e.FontBold());
  EXPECT_EQ(e.BackColor(), ui::RGB(0, 128, 128));
  EXPECT_EQ(e.ForeColor(), ui::vbWhite);
  EXPECT_EQ(e.ToolTipText(), "Play a game");
  EXPECT_EQ(e.Tag, "bar");
  // The copy is its own control.
  e.SetCaption("Exit");
  EXPECT_EQ(first.Caption(), "Play");
  EXPECT_EQ(w.FindControl("MainCommand", 5), &e);

  // Indexes may have gaps: elements 0 and 5 give a count of 2 but an upper bound of 5, so looping
  // from LBound to UBound would hit missing elements.
  EXPECT_EQ(w.MainCommand.Count(), 2);
  EXPECT_EQ(w.MainCommand.LBound(), 0);
  EXPECT_EQ(w.MainCommand.UBound(), 5);
  // An index can be loaded once, and reading a missing one such as 3 throws instead of creating
  // it.
  EXPECT_THROW(w.MainCommand.Load(5), ui::ControlError);
  EXPECT_THROW(w.MainCommand[3], ui::ControlError);

  // Handlers reach the array's handler with the element's index, elements
  // loaded before and after On alike; a hidden element takes no clicks.
  w.Show();
  e.SetVisible(true);
  e.UserClick();
  // Loaded elements start hidden, so 7 has to be shown before its click counts.
  w.MainCommand.Load(7).SetVisible(true);
  w.MainCommand[7].UserClick();
  first.UserClick();
  EXPECT_EQ(clicked, (std::vector<int>{5, 7, 0}));

  // The reference e names this element, so the checks after it go by index and name instead.
  w.MainCommand.Unload(5);
  EXPECT_FALSE(w.MainCommand.Exists(5));
  EXPECT_EQ(w.FindControl("MainCommand", 5), nullptr);
  EXPECT_EQ(w.MainCommand.UBound(), 7);
}

// A window that loads array elements at each load, as the roster loads its
// line-set menu items.
struct LoadingWindow : Window {
  // An element made with Add belongs to the window's design and outlasts an unload; those made
  // with Load do not.
  LoadingWindow() { MainCommand.Add(1).SetCaption("Set 1"); }
  void Form_Load() override {
    // Load throws on an index already present, so this loop can run at a second load only if the
    // unload took 2 and 3 away.
    for (int k = 2; k <= 3; ++k) MainCommand.Load(k).SetVisible(true);
  }
};

TEST(ControlArray, ElementsLoadedAtRunTimeGoWhenTheWindowUnloads) {
  TestHost host;
  LoadingWindow w;
  w.Show();
  EXPECT_EQ(w.MainCommand.Indexes(), (std::vector<int>{1, 2, 3}));
  // Changed after 2 and 3 were copied, so only copies made at the next load can carry the new
  // caption.
  w.MainCommand[1].SetCaption("Set One");
  ASSERT_TRUE(w.Unload());
  EXPECT_EQ(w.MainCommand.Indexes(), (std::vector<int>{1}));
  EXPECT_EQ(w.FindControl("MainCommand", 2), nullptr);
  // Shown again, its load runs again without "element 2 is already loaded".
  EXPECT_NO_THROW(w.Show());
  EXPECT_EQ(w.MainCommand.Indexes(), (std::vector<int>{1, 2, 3}));
  // Unload leaves the window object alive, so element 1 keeps "Set One", and Load copies its
  // present state, not the constructor's "Set 1".
  EXPECT_EQ(w.MainCommand[2].Caption(), "Set One");
}

TEST(ControlArray, LoadedMenuItemsFollowTheArrayInItsMenu) {
  TestHost host;
  Window w;
  // Element 1 is created after ExitMenu, yet it comes before it in the menu: the array holds the
  // place where it was declared.
  w.ReportsPlayerSubMenu.Add(1).SetCaption("Skater Stats - Basic");
  std::vector<int> clicked;
  w.ReportsPlayerSubMenu.On(&ui::Menu::Click, [&](int index) { clicked.push_back(index); });
  for (int i = 2; i <= 3; ++i) {
    w.ReportsPlayerSubMenu.Load(i).SetVisible(true);
    w.ReportsPlayerSubMenu[i].SetCaption("Report " + std::to_string(i));
  }
  std::vector<std::string> captions;
  for (ui::Menu* m : w.ReportsMenu.Items()) captions.push_back(m->Caption());
  // The last, empty caption is ExitMenu's, which is never given one here.
  EXPECT_EQ(captions, (std::vector<std::string>{"Skater Stats - Basic", "Report 2", "Report 3", ""}));
  w.Show();
  w.ReportsPlayerSubMenu[3].UserClick();
  EXPECT_EQ(clicked, (std::vector<int>{3}));
}

TEST(Menu, ClickReachesItsHandlerUnlessDisabled) {
  TestHost host;
  Window w;
  int exits = 0;
  w.ExitMenu.SetCaption("Exit");
  w.ExitMenu.Click = [&] { ++exits; };
  w.Show();
  w.ExitMenu.UserClick();
  EXPECT_EQ(exits, 1);
  // ExitMenu itself is still enabled here; disabling the menu that holds it is enough to block the
  // click.
  w.ReportsMenu.SetEnabled(false);  // the whole menu
  w.ExitMenu.UserClick();
  w.ReportsMenu.SetEnabled(true);
  w.ExitMenu.SetEnabled(false);
  w.ExitMenu.UserClick();
  EXPECT_EQ(exits, 1);
  w.ExitMenu.SetChecked(true);
  EXPECT_TRUE(w.ExitMenu.Checked());
  EXPECT_TRUE(w.HasMenuBar());
}

TEST(OptionButton, SelectingClearsTheOthersOfItsContainerOnly) {
  TestHost host;
  Window w;
  // These buttons sit in Frame1 while OtherOption sits on the window itself, which makes two
  // separate groups.
  w.SideOption.Add(0);
  w.SideOption.Load(1);
  w.SideOption.Load(2);
  std::vector<int> clicks;
  w.SideOption.On(&ui::OptionButton::Click, [&](int index) { clicks.push_back(index); });
  w.OtherOption.SetValue(true);
  w.SideOption[2].SetValue(true);
  w.SideOption[0].SetValue(true);
  EXPECT_TRUE(w.SideOption[0].Value());
  EXPECT_FALSE(w.SideOption[2].Value());
  EXPECT_TRUE(w.OtherOption.Value());  // another container
  w.SideOption[0].SetValue(true);      // no change, no click
  // Setting a value from code raises Click too, but only on the button that becomes selected:
  // clearing 2 when 0 is chosen adds no entry.
  EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
}

TEST(CheckBoxAndLists, SettingValuesRaisesTheirEvents) {
  TestHost host;
  Window w;
  ui::CheckBox check(w, "AutoLinesCheck");
  int checkClicks = 0;
  check.Click = [&] { ++checkClicks; };
  check.SetValue(ui::vbChecked);
  check.SetValue(ui::vbChecked);
  EXPECT_EQ(checkClicks, 1);
  w.Show();
  // A user click toggles the box, here from checked to unchecked, and counts as the second change.
  check.UserClick();
  EXPECT_EQ(check.Value(), ui::vbUnchecked);
  EXPECT_EQ(checkClicks, 2);

  ui::ListBox list(w, "TeamList");
  int listClicks = 0;
  list.Click = [&] { ++listClicks; };
  list.SetSorted(true);
  for (const char* name : {"ridge", "Harbour", "valley", "Alpine"}) list.AddItem(name);
  EXPECT_EQ(list.List(0), "Alpine");
  EXPECT_EQ(list.List(3), "valley");
  // NewIndex is where the latest item landed, not the end of the list: "Alpine" was added last and
  // sorted to 0.
  EXPECT_EQ(list.NewIndex(), 0);
  list.SetListIndex(2);
  EXPECT_EQ(list.Text(), "ridge");
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), 1);  // the selection moves with its item
  // Removing "Alpine" shifts "ridge" from 2 to 1 without raising a second Click, since the same
  // item stays selected.
  EXPECT_EQ(listClicks, 1);
  EXPECT_THROW(list.SetListIndex(9), ui::ControlError);

  // A multiple-choice list keeps its choices while items are added and removed.
  ui::ListBox teams(w, "PauseTeamList");
  teams.SetMultiSelect(1);
  for (const char* name : {"Alpine", "Harbour", "ridge"}) {
    teams.AddItem(name);
    // NewIndex finds the item just added, so the choice lands on it wherever AddItem put it.
    teams.SetSelected(teams.NewIndex(), true);
  }
  EXPECT_EQ(teams.SelCount(), 3);
  teams.SetSorted(true);
  teams.AddItem("Coast");  // goes in at 1, unchosen
  EXPECT_EQ(teams.SelCount(), 3);
  EXPECT_FALSE(teams.Selected(1));
  // "Harbour" moved from 1 to 2 when "Coast" went in, and its choice moved with it.
  EXPECT_TRUE(teams.Selected(2));
  teams.RemoveItem(0);
  // "Alpine" was chosen, so removing it takes the count from 3 to 2, and "Coast" and "Harbour"
  // move down to 0 and 1.
  EXPECT_EQ(teams.SelCount(), 2);
  EXPECT_FALSE(teams.Selected(0));
  EXPECT_TRUE(teams.Selected(1));
  teams.Clear();
  EXPECT_EQ(teams.SelCount(), 0);

  ui::ComboBox combo(w, "ShootOutList");
  int changes = 0;
  combo.Change = [&] { ++changes; };
  combo.AddItem("Round 1");
  combo.AddItem("Round 2");
  combo.SetText("Sudden death");  // editable: any text
  // Text that matches no item leaves nothing selected, which reads as -1.
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.SetText("Round 2");
  EXPECT_EQ(combo.ListIndex(), 1);
  // One change for each SetText; adding the items raised none.
  EXPECT_EQ(changes, 2);
  combo.SetStyle(2);
  // With style 2 the text must be one of the items, so "Other" throws while "Round 1" selects
  // index 0.
  EXPECT_THROW(combo.SetText("Other"), ui::ControlError);
  combo.SetText("Round 1");
  EXPECT_EQ(combo.ListIndex(), 0);
}

TEST(Timer, RunningTimersFireInOrderOnRequest) {
  TestHost host;
  Window w;
  std::vector<std::string> fired;
  w.KeyPressTimer.Tick = [&] { fired.push_back("KeyPress"); };
  w.PlateTimer.Tick = [&] {
    fired.push_back("Plate");
    w.AutoTimer.SetEnabled(false);  // a handler stops a later timer
  };
  w.AutoTimer.Tick = [&] { fired.push_back("Auto"); };
  // A nonzero interval is enough to start a timer, as Enabled is on from the beginning; PlateTimer
  // has to be turned off explicitly.
  w.AutoTimer.SetInterval(250);
  w.KeyPressTimer.SetInterval(500);
  w.PlateTimer.SetInterval(1000);
  w.PlateTimer.SetEnabled(false);
  // This is not the order of declaration, where AutoTimer comes last.
  EXPECT_EQ(host.RunningTimers(), (std::vector<ui::Timer*>{&w.AutoTimer, &w.KeyPressTimer}));
  w.PlateTimer.SetEnabled(true);
  // All three fire in this round because Auto has its turn before Plate's handler stops it; the
  // stop shows in the next round.
  EXPECT_EQ(host.FireTimers(), 3);
  EXPECT_EQ(fired, (std::vector<std::string>{"Auto", "KeyPress", "Plate"}));
  fired.clear();
  EXPECT_EQ(host.FireTimers(), 2);  // Auto was stopped
  EXPECT_EQ(fired, (std::vector<std::string>{"KeyPress", "Plate"}));
  EXPECT_FALSE(host.FireTimer(w.AutoTimer));
  // Unloading the window stops its timers.
  w.Show();
  w.Unload();
  EXPECT_TRUE(host.RunningTimers().empty());
}

TEST(Timer, ADestroyedTimerLeavesTheHost) {
  TestHost host;
  Window w;
  {
    // The inner block destroys the timer while window and host live on. The host lists timers by
    // pointer, so one left behind would dangle.
    ui::Timer t(w, "Temporary");
    t.SetInterval(100);
    EXPECT_EQ(host.RunningTimers().size(), 1u);
  }
  EXPECT_TRUE(host.RunningTimers().empty());
}

TEST(TabControl, TabChangeShowsItsControlsAndClicks) {
  TestHost host;
  Window w;
  ui::TabControl tabs(w, "SSTab1", 3);
  ui::Label onFirst(tabs, "OnFirst");
  // The second argument is the tab that holds the control, counted from 0.
  onFirst.SetContainer(&tabs, 0);
  ui::Label onSecond(tabs, "OnSecond");
  onSecond.SetContainer(&tabs, 1);
  int clicks = 0;
  tabs.Click = [&] { ++clicks; };
  w.Show();
  EXPECT_TRUE(onFirst.VisibleOnScreen());
  EXPECT_FALSE(onSecond.VisibleOnScreen());
  tabs.UserSelectTab(1);
  EXPECT_EQ(tabs.Tab(), 1);
  EXPECT_FALSE(onFirst.VisibleOnScreen());
  EXPECT_TRUE(onSecond.VisibleOnScreen());
  tabs.SetTabEnabled(2, false);
  tabs.UserSelectTab(2);
  // Tab 2 exists but is disabled, so the user's choice is ignored and raises no Click.
  EXPECT_EQ(tabs.Tab(), 1);
  tabs.SetTab(1);  // no change, no click
  EXPECT_EQ(clicks, 1);
  // Three tabs have indexes 0 to 2, so 3 is out of range and throws.
  EXPECT_THROW(tabs.SetTab(3), ui::ControlError);
}

TEST(MonthView, ClickMovesTheValueWithinItsRange) {
  TestHost host;
  Window w;
  ui::MonthView cal(w, "MonthView");
  cal.SetMinDate({2024, 9, 1});
  cal.SetMaxDate({2025, 8, 31});
  EXPECT_EQ(cal.Value(), (ui::Date{2024, 9, 1}));  // pulled into range
  std::vector<ui::Date> clicked;
  cal.DateClick = [&](ui::Date d) { clicked.push_back(d); };
  w.Show();
  cal.UserClickDate({2024, 12, 26});
  cal.UserClickDate({2025, 9, 1});  // outside: ignored
  EXPECT_EQ(clicked, (std::vector<ui::Date>{{2024, 12, 26}}));
  EXPECT_EQ(cal.Month(), 12);
  // A date outside the range is ignored when clicked but throws when set from code.
  EXPECT_THROW(cal.SetValue({2023, 1, 1}), ui::ControlError);
  cal.SetDayBold({2024, 12, 28}, true);
  EXPECT_TRUE(cal.DayBold({2024, 12, 28}));
  EXPECT_FALSE(cal.DayBold({2024, 12, 27}));
  EXPECT_EQ((ui::Date{2024, 2, 28}).AddDays(1), (ui::Date{2024, 2, 29}));
  // Days count from Sunday as 1, which makes Thursday 5.
  EXPECT_EQ((ui::Date{2024, 12, 26}).Weekday(), 5);  // a Thursday
}

TEST(ColourDialog, AnswerOrCancel) {
  TestHost host;
  Window w;
  ui::ColourDialog dialog(w, "CommonDialog1");
  dialog.SetColor(ui::vbRed);
  // With no colourAnswer set the host acts as a cancel: the call returns false and the colour
  // stays as it was.
  EXPECT_FALSE(dialog.ShowColor());
  EXPECT_EQ(dialog.Color(), ui::vbRed);
  dialog.SetCancelError(true);
  // With CancelError on, the same cancel is reported by an exception instead of false.
  EXPECT_THROW(dialog.ShowColor(), ui::DialogCancelled);
  host.colourAnswer = ui::RGB(1, 2, 3);
  EXPECT_TRUE(dialog.ShowColor());
  // Red is the lowest byte: 1 + 2 x 256 + 3 x 65,536 = 0x030201.
  EXPECT_EQ(dialog.Color(), 0x030201);
}

TEST(FileList, ListsMatchingFilesIgnoringCase) {
  TestHost host;
  Window w;
  auto dir = testing_support::MakeUniqueTempFolder("zz_filelist_");
  for (const char* name : {"b.JPG", "a.jpg", "c.bmp", "notes.txt"}) std::ofstream(dir / name) << "BM";
  ui::FileList files(w, "HiddenPhotoList");
  // Semicolons separate the patterns, and a file matching either is listed; "notes.txt" matches
  // neither.
  files.SetPattern("*.jpg;*.bmp");
  files.SetPath(dir.string());
  ASSERT_EQ(files.ListCount(), 3);
  // The files were created in another order, so the list is sorted by name.
  EXPECT_EQ(files.List(0), "a.jpg");
  EXPECT_EQ(files.List(1), "b.JPG");
  EXPECT_EQ(files.List(2), "c.bmp");
  files.SetListIndex(1);
  EXPECT_EQ(files.FileName(), "b.JPG");
  EXPECT_EQ(ui::LoadPicture((dir / "a.jpg").string()), (dir / "a.jpg").string());
  EXPECT_THROW(ui::LoadPicture((dir / "missing.jpg").string()), ui::ControlError);
  std::filesystem::remove_all(dir);
}

TEST(Label, AutoSizeFitsTheCaption) {
  TestHost host;  // 10 twips a character a point
  Window w;
  ui::Label label(w, "CurrentLabel");
  label.SetFontSize(10);
  label.SetAutoSize(true);
  label.SetCaption(" League ");
  // Both spaces count: 8 characters x 10 points x 10 twips = 800.
  EXPECT_EQ(label.Width(), 800);
  EXPECT_EQ(label.Height(), 230);
}

// A label in a picture box of a scale of its own is sized in the box's
// units: here two units a twip across and four down.
TEST(Label, AutoSizeInAPictureBoxOfItsOwnScale) {
  TestHost host;
  Window w;
  ui::PictureBox box(w, "UsageBox");
  // Without a border the inner area is the full 1000 x 500, so the scales below give exactly 2000
  // / 1000 = 2 and 2000 / 500 = 4 units a twip.
  box.SetBorderStyle(ui::vbBSNoBorder);
  box.Move(0, 0, 1000, 500);
  box.SetScaleWidth(2000);
  box.SetScaleHeight(2000);
  ui::Label label(box, "UsageLabel");
  label.SetFontSize(10);
  label.SetAutoSize(true);
  label.SetCaption(" League ");
  // The same caption measures 800 x 230 twips, which becomes 800 x 2 = 1600 and 230 x 4 = 920.
  EXPECT_EQ(label.Width(), 1600);
  EXPECT_EQ(label.Height(), 920);
  // Without a scale of its own the box places it in twips.
  ui::PictureBox plain(w, "PlainBox");
  ui::Label inPlain(plain, "PlainLabel");
  inPlain.SetFontSize(10);
  inPlain.SetAutoSize(true);
  inPlain.SetCaption(" League ");
  EXPECT_EQ(inPlain.Width(), 800);
}

}  // namespace
