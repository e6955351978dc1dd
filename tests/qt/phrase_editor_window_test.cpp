// The play-by-play phrase editor on the desktop front-end (offscreen, real
// widgets): its list, edit boxes and commands take clicks and keys, Save As
// leaves the list's choice in use and Delete leaves the built-in phrases.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/commentary/phrase_editor_window.h"
#include "engine/commentary/phrase_table.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"
#include "ui/window_looks.h"

namespace fs = std::filesystem;

namespace {

// Drives the phrase editor with mouse and key events on its Qt widgets, then checks what the
// widgets show against the phrase table and the program folder. The helpers find a control's
// widget through the host and sync both sides before looking and after acting, so a check sees the
// result of the last click or key. Message boxes are answered by a hook from SetUp that logs their
// text in prompts. The test is one chain: each step relies on the files and phrases the step
// before left.
class PhraseEditorOnScreen : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    engine::LoadPhraseTable();
    // The hook reads answerNo when a box appears, so a test sets it just before the click that
    // prompts. A box without the wanted Yes or No button gets its default button pressed instead.
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      QAbstractButton* yes = box.button(QMessageBox::Yes);
      QAbstractButton* no = box.button(QMessageBox::No);
      if (yes && !answerNo)
        yes->click();
      else if (no && answerNo)
        no->click();
      else if (QAbstractButton* b = box.defaultButton())
        b->click();
    });
  }
  void TearDown() override {
    // The looks are shared by the whole process, so a picture left here would carry over into
    // later tests.
    ui::MainWindowLooks().BackgroundPicture.clear();
    ProgramTest::TearDown();
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    host.SyncAll();
  }
  void ClickRow(const ui::Control& list, int row) {
    host.SyncAll();
    auto* l = qobject_cast<QListWidget*>(host.WidgetOf(list));
    ASSERT_NE(l, nullptr);
    ASSERT_LT(row, l->count());
    // The click lands at the row's place in the viewport, so a row further down the list must
    // first be scrolled into view.
    l->scrollToItem(l->item(row));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(row)).center());
    host.SyncAll();
  }
  void Type(const ui::Control& box, const std::string& text) {
    host.SyncAll();
    auto* e = qobject_cast<QLineEdit*>(host.WidgetOf(box));
    ASSERT_NE(e, nullptr);
    // Selecting and deleting first makes the typed text replace the old phrase instead of adding
    // to it.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromStdString(text));
    host.SyncAll();
  }
  std::string Text(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    // Button texts can carry an & that marks the shortcut key; it is dropped so that checks
    // compare plain words.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove('&').toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    return "";
  }
  std::vector<std::string> Rows(const ui::Control& list) {
    host.SyncAll();
    std::vector<std::string> rows;
    if (auto* l = qobject_cast<QListWidget*>(host.WidgetOf(list)))
      for (int i = 0; i < l->count(); ++i) rows.push_back(l->item(i)->text().toStdString());
    return rows;
  }
  int Row(const ui::Control& list, const std::string& text) {
    const std::vector<std::string> rows = Rows(list);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == text) return static_cast<int>(i);
    return -1;
  }
  void SaveAs(engine::QVDESCRIPS& w, const std::string& name) {
    Click(w.SaveAsCommand);
    Type(w.SaveAsText, name);
    Click(w.SmallSaveAsCommandCommand);
  }

  ui::qt::QtHost host;
  std::vector<std::string> prompts;
  bool answerNo = false;
};

TEST_F(PhraseEditorOnScreen, SaveAsKeepsTheListsChoiceAndDeleteLeavesTheBuiltInPhrases) {
  const std::string picture = (testing_support::SourceDataFolder() / "Generic Defenseman.bmp").string();
  ui::MainWindowLooks().BackgroundPicture = picture;
  engine::QVDESCRIPS w;
  ui::Dispatch([&] { w.Show(); });
  host.SyncAll();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(w)));
  EXPECT_EQ(host.WindowOf(w)->windowTitle().toStdString(), "Vantor Zareze Play-By-Play");
  EXPECT_EQ(w.Picture(), picture);  // the main window's background
  EXPECT_EQ(Text(w.SearchCommand), "Search PBP");
  EXPECT_EQ(Text(w.SaveAsCommand), "Save As");
  EXPECT_EQ(Text(w.Command1), "Set Default PBP");
  EXPECT_EQ(Rows(w.PBPlist).size(), 223u);

  ClickRow(w.PBPlist, 23);
  EXPECT_EQ(Text(w.PBPtext[5]), "shoots");
  Type(w.PBPtext[5], "lets a rocket go");
  // List rows count from 0 and phrases from 1, so row 23 is phrase 24. The typed text is in the
  // table before any save command.
  EXPECT_EQ(engine::Phrase(24, 5), "lets a rocket go");

  // No file chosen in the list: the standard file stays in use.
  SaveAs(w, "Foo");
  EXPECT_TRUE(fs::exists(programDir / "Foo.QVp"));
  EXPECT_NE(Row(w.PbpFileList, "Foo.QVp"), -1);
  EXPECT_EQ(engine::PhraseFileName(), "QVpbp.QVp");
  EXPECT_EQ(Text(w.PBPtext[5]), "lets a rocket go");  // saved to the file in use too

  // Chosen in the list (and the change declined): that file is used.
  answerNo = true;
  // Declining the prompt still leaves Foo.QVp as the selected row, which the next Save As depends
  // on.
  ClickRow(w.PbpFileList, Row(w.PbpFileList, "Foo.QVp"));
  EXPECT_EQ(prompts.back(), "Change play-by-play file to Foo.QVp?");
  answerNo = false;
  SaveAs(w, "Bar");
  EXPECT_TRUE(fs::exists(programDir / "Bar.QVp"));
  // The selected Foo.QVp comes into use, not Bar.QVp just written.
  EXPECT_EQ(engine::PhraseFileName(), "Foo.QVp");
  EXPECT_EQ(Text(w.PBPtext[5]), "lets a rocket go");

  // Delete the chosen file: the built-in phrases are left chosen.
  prompts.clear();
  Click(w.DeleteCommand);
  // With prompts cleared beforehand, equality proves that deleting asked exactly once.
  EXPECT_EQ(prompts, (std::vector<std::string>{"Delete Foo.QVp?"}));
  EXPECT_FALSE(fs::exists(programDir / "Foo.QVp"));
  EXPECT_EQ(Row(w.PbpFileList, "Foo.QVp"), -1);
  EXPECT_EQ(engine::PhraseFileName(), "ZulyPbp.QVp");
  // The edited wording is gone from the box: phrase 24 reads as it did before the typing.
  EXPECT_EQ(Text(w.PBPtext[5]), "shoots");

  Click(w.CancelCommand);
  EXPECT_FALSE(w.Visible());
}

}  // namespace
