// Windows: the derived-form pattern, modal showing, activation, unloading,
// the dispatcher and message boxes.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "league/record_file.h"
#include "support/test_host.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/dispatch.h"
#include "ui/form.h"

namespace {

using testing_support::TestHost;

// A small window written the way every window of the program is.
class SaveWindow : public ui::Form {
 public:
  SaveWindow() : Form("QVSAVE") {
    SetCaption("Save");
    SaveCommand.SetCaption("&Save");
    SaveCommand.Move(120, 120, 1200, 375);
    SaveCommand.Click = [this] { SaveCommand_Click(); };
    CloseCommand.SetCaption("Close");
    CloseCommand.Click = [this] { CloseCommand_Click(); };
  }
  ui::CommandButton SaveCommand{*this, "SaveCommand"};
  ui::CommandButton CloseCommand{*this, "CloseCommand"};
  ui::Label StatusLabel{*this, "StatusLabel"};
  int loads = 0, activations = 0, saves = 0;
  bool refuseClose = false;
  std::function<void()> onActivate;

 private:
  void Form_Load() override { ++loads; }
  void Form_Activate() override {
    ++activations;
    if (onActivate) onActivate();
  }
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    if (refuseClose && UnloadMode == ui::vbFormControlMenu) Cancel = 1;
  }
  void SaveCommand_Click() {
    ++saves;
    StatusLabel.SetCaption("Saved");
  }
  void CloseCommand_Click() { Hide(); }
};

// Opens a SaveWindow modally from its button.
class MainWindow : public ui::Form {
 public:
  MainWindow() : Form("QVMAIN") {
    OpenCommand.Click = [this] {
      child.Show(ui::vbModal);
      afterModal = child.Visible() ? "child showing" : "child hidden";
    };
  }
  ui::CommandButton OpenCommand{*this, "OpenCommand"};
  SaveWindow child;
  std::string afterModal;
  int activations = 0;

 private:
  void Form_Activate() override { ++activations; }
};

TEST(Form, ModalWindowReturnsOnlyWhenHidden) {
  TestHost host;
  MainWindow main;
  main.Show();
  EXPECT_EQ(main.activations, 1);
  bool sawShowing = false;
  host.modalScripts["QVSAVE"] = [&](ui::Form& f) {
    auto& w = static_cast<SaveWindow&>(f);
    sawShowing = w.Visible() && ui::ActiveForm() == &w;
    w.SaveCommand.UserClick();
    w.CloseCommand.UserClick();
  };
  main.OpenCommand.UserClick();
  EXPECT_TRUE(sawShowing);
  EXPECT_EQ(main.afterModal, "child hidden");
  EXPECT_EQ(main.child.saves, 1);
  EXPECT_EQ(main.child.StatusLabel.Caption(), "Saved");
  EXPECT_EQ(main.child.loads, 1);
  EXPECT_EQ(main.child.activations, 1);
  // The window that opened it is activated again.
  EXPECT_EQ(main.activations, 2);
  EXPECT_EQ(ui::ActiveForm(), &main);
  // Hidden, not destroyed: a second showing keeps its state and loads once.
  main.OpenCommand.UserClick();
  EXPECT_EQ(main.child.loads, 1);
  EXPECT_EQ(main.child.saves, 2);
  EXPECT_EQ(host.shown, (std::vector<std::string>{"QVMAIN", "QVSAVE", "QVSAVE"}));
}

TEST(Form, ModalWindowLeftShowingFailsLoudly) {
  TestHost host;
  SaveWindow w;
  host.onModal = [](ui::Form&) {};  // forgets to close it
  EXPECT_NONFATAL_FAILURE(ui::Dispatch([&] { w.Show(ui::vbModal); }), "still showing");
  EXPECT_FALSE(w.Visible());
  ASSERT_EQ(host.messages.size(), 1u);  // the error reached the dispatcher's box
  EXPECT_NE(host.messages[0].prompt.find("left showing"), std::string::npos);
}

TEST(Form, ActivationIsNotEnteredAgainWhileItRuns) {
  TestHost host;
  SaveWindow main;
  SaveWindow install;
  // The first activation shows a modal window; its closing must not start a
  // second activation of the window that is still activating.
  main.onActivate = [&] {
    if (main.activations == 1) install.Show(ui::vbModal);
  };
  host.onModal = [](ui::Form& f) { f.Hide(); };
  main.Show();
  EXPECT_EQ(main.activations, 1);
  EXPECT_EQ(install.activations, 1);
}

TEST(Form, CloseBoxRunsQueryUnloadWhichMayRefuse) {
  TestHost host;
  ui::FormSlot<SaveWindow> slot;
  slot().Show();
  slot().refuseClose = true;
  slot().UserClose();
  EXPECT_TRUE(slot().Visible());
  slot().refuseClose = false;
  SaveWindow* first = &slot();
  first->SaveCommand.UserClick();
  first->UserClose();
  EXPECT_FALSE(first->Visible());
  EXPECT_TRUE(first->WasUnloaded());
  // The next use builds the window from scratch and loads it again.
  SaveWindow& second = slot();
  EXPECT_NE(&second, first);
  EXPECT_EQ(second.StatusLabel.Caption(), "");
  second.Show();
  EXPECT_EQ(second.loads, 1);
}

TEST(Dispatch, HandlerErrorIsShownAndTheProgramGoesOn) {
  TestHost host;
  SaveWindow w;
  w.Show();
  w.SaveCommand.Click = [] { throw league::FileError("Cannot write QVTEAMS"); };
  int later = 0;
  w.CloseCommand.Click = [&] { ++later; };
  w.SaveCommand.UserClick();
  w.CloseCommand.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Cannot write QVTEAMS");
  EXPECT_EQ(later, 1);
  // Any exception, and one thrown by the platform layer itself.
  ui::Dispatch([] { throw 42; });
  ui::Dispatch([&] { w.StatusLabel.SetFontSize(-1); });
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[1].prompt, "Unexpected error");
  EXPECT_NE(host.messages[2].prompt.find("StatusLabel"), std::string::npos);
}

TEST(MsgBox, ReturnsQueuedAnswersAndRecordsTheCall) {
  TestHost host;
  host.answers = {ui::vbNo, ui::vbCancel};
  EXPECT_EQ(ui::MsgBox("Delete this league?", ui::vbYesNo + ui::vbQuestion, "Delete League"), ui::vbNo);
  EXPECT_EQ(ui::MsgBox("Save first?", ui::vbYesNoCancel), ui::vbCancel);
  EXPECT_EQ(ui::MsgBox("Done"), ui::vbOK);  // queue empty: the first button
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0].prompt, "Delete this league?");
  EXPECT_EQ(host.messages[0].title, "Delete League");
  EXPECT_EQ(host.messages[0].buttons, ui::vbYesNo + ui::vbQuestion);
  EXPECT_EQ(host.messages[1].answer, ui::vbCancel);
}

TEST(Form, DisabledControlsAndWindowsIgnoreTheUser) {
  TestHost host;
  SaveWindow w;
  w.Show();
  w.SaveCommand.SetEnabled(false);
  w.SaveCommand.UserClick();
  w.SaveCommand.SetEnabled(true);
  w.SetEnabled(false);
  w.SaveCommand.UserClick();
  EXPECT_EQ(w.saves, 0);
  w.SetEnabled(true);
  w.SaveCommand.UserClick();
  EXPECT_EQ(w.saves, 1);
}

TEST(Form, ChangedControlsReachTheHostOncePerSync) {
  struct CountingHost : TestHost {
    int changes = 0;
    void FormChanged(ui::Form&) override { ++changes; }
  } host;
  SaveWindow w;
  w.Show();
  w.TakeDirty();
  w.StatusLabel.SetCaption("a");
  w.StatusLabel.SetCaption("b");
  w.SaveCommand.SetLeft(500);
  w.CloseCommand.SetLeft(w.CloseCommand.Left());  // no change
  EXPECT_EQ(host.changes, 1);
  std::vector<ui::Control*> dirty = w.TakeDirty();
  EXPECT_EQ(dirty, (std::vector<ui::Control*>{&w.StatusLabel, &w.SaveCommand}));
  EXPECT_FALSE(w.StatusLabel.Dirty());
  w.StatusLabel.SetCaption("c");
  EXPECT_EQ(host.changes, 2);
}

TEST(Form, SetFocusNeedsAShownEnabledControl) {
  TestHost host;
  SaveWindow w;
  EXPECT_THROW(w.SaveCommand.SetFocus(), ui::ControlError);  // window not shown
  w.Show();
  w.SaveCommand.SetFocus();
  EXPECT_EQ(host.focus, &w.SaveCommand);
  w.CloseCommand.SetVisible(false);
  EXPECT_THROW(w.CloseCommand.SetFocus(), ui::ControlError);
}

}  // namespace

namespace {

// Escape clicks the window's cancel button and Enter its default button,
// even one kept off the window; a disabled one, or none, takes no key.
TEST(Form, EscapeAndEnterClickTheCancelAndDefaultButtons) {
  TestHost host;
  SaveWindow w;
  w.Show();
  EXPECT_FALSE(w.UserPressedButtonKey(true));
  EXPECT_FALSE(w.UserPressedButtonKey(false));

  w.SaveCommand.SetDefault(true);
  w.CloseCommand.SetCancel(true);
  w.CloseCommand.Move(-9999, -9999);
  EXPECT_TRUE(w.UserPressedButtonKey(false));
  EXPECT_EQ(w.saves, 1);
  EXPECT_TRUE(w.Visible());
  w.SaveCommand.SetEnabled(false);
  EXPECT_FALSE(w.UserPressedButtonKey(false));
  EXPECT_EQ(w.saves, 1);
  EXPECT_TRUE(w.UserPressedButtonKey(true));
  EXPECT_FALSE(w.Visible());
}

}  // namespace
