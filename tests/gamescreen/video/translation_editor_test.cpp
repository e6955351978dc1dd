// The narrator translation editor.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "gamescreen/video/narrator_table.h"
#include "gamescreen/video/translation_editor_window.h"
#include "support/test_host.h"

namespace gamescreen {
namespace {

// Drives the translation editor as a user would, by edits and clicks, and checks its boxes, the
// shared narrator table, the spoken texts and the host's beeps and messages. SetUp puts one pair
// in the table before showing the window, so a saved new word makes two entries and a changed one
// leaves one. Tests of the stored file empty the table and load it again.
class TranslationEditorTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AddNarratorTranslation("Vrtnik", "Vurtnik");
    editor.Show();
  }
  // True when at least one of the three is enabled, so expecting false proves that all three are
  // off.
  bool AnyButtonEnabled() const {
    return editor.NameSpeechCommand.Enabled() || editor.TestTranslationCommand.Enabled() ||
           editor.SaveTranslationCommand.Enabled();
  }

  // Declared before the editor, so the host is built first and destroyed last.
  testing_support::TestHost host;
  QvTranslationEditor editor;
};

TEST_F(TranslationEditorTest, OpensEmptyAndTypingAKnownWordShowsItsTranslation) {
  EXPECT_EQ(editor.NameText.Text(), "");
  EXPECT_FALSE(AnyButtonEnabled());
  // The case differs from the stored "Vrtnik" on purpose: the lookup ignores it.
  editor.NameText.UserEdit("vRTNIK");
  EXPECT_EQ(editor.TranslationText.Text(), "Vurtnik");
  EXPECT_TRUE(editor.NameSpeechCommand.Enabled());
  EXPECT_TRUE(editor.TestTranslationCommand.Enabled());
  EXPECT_TRUE(editor.SaveTranslationCommand.Enabled());
}

TEST_F(TranslationEditorTest, TestButtonsSpeakTheWordAsTheAnnouncerWouldAndTheTranslationAsTyped) {
  editor.NameText.UserEdit("Vrtnik");
  // The name goes through the table, so the stored replacement is spoken; the other button speaks
  // its box without saving it. Both texts get a leading blank.
  editor.NameSpeechCommand.UserClick();
  editor.TranslationText.UserEdit("Ver tnik");
  editor.TestTranslationCommand.UserClick();
  ASSERT_EQ(voice.spoken.size(), 2u);
  EXPECT_EQ(voice.spoken[0].first, " Vurtnik");
  EXPECT_EQ(voice.spoken[1].first, " Ver tnik");
}

TEST_F(TranslationEditorTest, SavingANewWordAppendsItAndWritesTheFile) {
  // For a new word the blanks around both texts are trimmed before they are stored.
  editor.NameText.UserEdit("  Kowalczyk ");
  editor.TranslationText.UserEdit(" Ko-val-chick ");
  editor.SaveTranslationCommand.UserClick();
  ASSERT_EQ(Narrator().Entries.size(), 2u);
  EXPECT_EQ(Narrator().Entries[1].Word, "Kowalczyk");
  EXPECT_EQ(Narrator().Entries[1].Replacement, "Ko-val-chick");
  EXPECT_EQ(editor.TranslationSaveLabel.Caption(), "'Kowalczyk' - 'Ko-val-chick' Saved!");
  EXPECT_EQ(editor.NameText.Text(), "");
  EXPECT_EQ(editor.TranslationText.Text(), "");
  EXPECT_FALSE(AnyButtonEnabled());
  // Emptied first, so that the two entries counted below can come only from the file.
  ResetNarratorTable();
  LoadNarratorTranslations();
  EXPECT_EQ(Narrator().Entries.size(), 2u) << "the file holds both pairs";
}

TEST_F(TranslationEditorTest, SavingAKnownWordChangesItInPlaceAsTyped) {
  editor.NameText.UserEdit("VRTNIK");
  // Unlike a new word's, the replacement of a known word keeps its outer blanks.
  editor.TranslationText.UserEdit(" Vurt, \"nik\" ");
  editor.SaveTranslationCommand.UserClick();
  ASSERT_EQ(Narrator().Entries.size(), 1u);
  EXPECT_EQ(Narrator().Entries[0].Replacement, " Vurt, \"nik\" ");
  ResetNarratorTable();
  LoadNarratorTranslations();
  ASSERT_EQ(Narrator().Entries.size(), 1u);
  EXPECT_EQ(Narrator().Entries[0].Replacement, " Vurt, \"nik\" ") << "commas and quotes survive the file";
}

TEST_F(TranslationEditorTest, EmptyInputOnlyBeeps) {
  editor.NameText.UserEdit("Vrtnik");
  // Blanks alone count as empty: saving and testing beep once each, and the emptied name gives the
  // third beep.
  editor.TranslationText.UserEdit("   ");
  editor.SaveTranslationCommand.UserClick();
  editor.TestTranslationCommand.UserClick();
  editor.NameText.UserEdit("");
  editor.NameSpeechCommand.UserClick();
  EXPECT_EQ(host.beeps, 3);
  EXPECT_EQ(Narrator().Entries[0].Replacement, "Vurtnik");
  EXPECT_TRUE(voice.spoken.empty());
}

TEST_F(TranslationEditorTest, AFileThatCannotBeWrittenKeepsThePairAndSaysSo) {
  // Without the sound folder the file cannot be written. The user gets one message, and the new
  // pair stays in the table beside the one from SetUp.
  league::Program().SoundFolder.clear();
  editor.NameText.UserEdit("Lahti");
  editor.TranslationText.UserEdit("Lakh-tee");
  editor.SaveTranslationCommand.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Narrator().Entries.size(), 2u);
}

// Emptying either box disables nothing; each showing starts empty again.
TEST_F(TranslationEditorTest, EmptiedBoxesDisableNothingAndEachShowingStartsEmpty) {
  editor.NameText.UserEdit("Vrtnik");
  editor.NameText.UserEdit("");
  EXPECT_EQ(editor.TranslationText.Text(), "");
  EXPECT_TRUE(editor.NameSpeechCommand.Enabled());
  EXPECT_TRUE(editor.TestTranslationCommand.Enabled());
  EXPECT_TRUE(editor.SaveTranslationCommand.Enabled());
  editor.NameText.UserEdit("Vrtnik");
  // Saving the same translation again still reports "Saved!" but adds no second entry.
  editor.TranslationText.UserEdit("Vurtnik");
  editor.SaveTranslationCommand.UserClick();
  EXPECT_EQ(editor.TranslationSaveLabel.Caption(), "'Vrtnik' - 'Vurtnik' Saved!");
  EXPECT_EQ(Narrator().Entries.size(), 1u);
  // Left unsaved, so that the next showing has something to clear; the same window object is shown
  // again.
  editor.NameText.UserEdit("Lahti");
  editor.ExitCommand.UserClick();
  editor.Show();
  EXPECT_EQ(editor.NameText.Text(), "");
  EXPECT_EQ(editor.TranslationText.Text(), "");
  EXPECT_EQ(editor.TranslationSaveLabel.Caption(), "");
  EXPECT_FALSE(AnyButtonEnabled());
}

TEST_F(TranslationEditorTest, ExitHidesTheWindow) {
  editor.ExitCommand.UserClick();
  EXPECT_FALSE(editor.Visible());
}

}  // namespace
}  // namespace gamescreen
