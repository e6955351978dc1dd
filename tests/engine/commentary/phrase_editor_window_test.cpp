#include "engine/commentary/phrase_editor_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/commentary/phrase_table.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PhraseEditorTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    LoadPhraseTable();  // writes the built-in and the standard file
    editor.Show();
  }
  // Variant v of phrase p as stored in a file.
  std::string Stored(const std::string& file, int p, int v) {
    auto bytes = testing_support::ReadFileBytes(programDir / file);
    std::size_t at = static_cast<std::size_t>((p - 1) * 20 + v - 1) * 40;
    if (bytes.size() < at + 40) return "";
    return league::Trim(std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 40)));
  }
  void SaveAs(const std::string& name) {
    editor.SaveAsCommand.UserClick();
    editor.SaveAsText.UserEdit(name);
    editor.SmallSaveAsCommandCommand.UserClick();
  }
  int FileIndex(const std::string& name) {
    for (int i = 0; i < editor.PbpFileList.ListCount(); ++i)
      if (editor.PbpFileList.List(i) == name) return i;
    return -1;
  }

  testing_support::TestHost host;
  QVDESCRIPS editor;
};

TEST_F(PhraseEditorTest, ListsThePhrasesAndEditsWriteThroughToTheTable) {
  ASSERT_EQ(editor.PBPlist.ListCount(), 223);
  EXPECT_EQ(editor.PBPlist.List(0), "1 at the left point");
  EXPECT_EQ(editor.PBPlist.List(159), "160 wins the draw cleanly");
  EXPECT_EQ(editor.Label8.Caption(), "Play-by-play file: QVpbp.QVp");
  editor.PBPlist.UserSelect(23);
  EXPECT_EQ(editor.CurrentPhrase, 24);
  EXPECT_EQ(editor.PBPframe.Caption(), "'shoots'");
  EXPECT_EQ(editor.PBPtext[5].Text(), "shoots");
  editor.PBPtext[5].UserEdit("lets a rocket go  ");
  EXPECT_EQ(Phrase(24, 5), "lets a rocket go");
  // A variant is taken as typed and cut to its 40 characters in the file.
  const std::string longer = "lets a rocket go from way out past the point";  // 44
  editor.PBPtext[6].UserEdit(longer);
  EXPECT_EQ(Phrase(24, 6), longer);
  // Nothing reaches the file until Save.
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 5), "");
  editor.SaveCommand.UserClick();
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 5), "lets a rocket go");
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 6), longer.substr(0, 40));
  LoadPhraseTable();
  EXPECT_EQ(Phrase(24, 5), "lets a rocket go");
}

// Short variants and variant 1 are saved as typed; the next load gives
// them the default again. Five characters stay.
TEST_F(PhraseEditorTest, ShortVariantsAndVariantOneComeBackAsTheDefault) {
  editor.PBPlist.UserSelect(23);
  editor.PBPtext[1].UserEdit("lets a rocket go");
  editor.PBPtext[7].UserEdit("zips");   // 4 characters
  editor.PBPtext[8].UserEdit("zips!");  // 5 characters
  editor.SaveCommand.UserClick();
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 1), "lets a rocket go");
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 7), "zips");
  editor.Show();
  EXPECT_EQ(Phrase(24, 1), "shoots");
  EXPECT_EQ(Phrase(24, 7), "shoots");
  EXPECT_EQ(Phrase(24, 8), "zips!");
}

TEST_F(PhraseEditorTest, CancelAndSetDefaultLeaveTheFileAlone) {
  editor.PBPlist.UserSelect(23);
  editor.PBPtext[5].UserEdit("lets a rocket go");
  editor.Command1.UserClick();
  EXPECT_EQ(Phrase(100, 9), "has control");
  editor.CancelCommand.UserClick();
  EXPECT_EQ(Phrase(24, 5), "shoots");
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 5), "");
}

TEST_F(PhraseEditorTest, SearchIgnoresCaseAndSurroundingBlanks) {
  editor.SearchText.UserEdit("");
  editor.SearchCommand.UserClick();
  EXPECT_EQ(editor.SearchList.ListCount(), 5000);  // every variant, empty ones too
  PhraseTable().Phrases(240, 2) = "a fresh text";
  editor.SearchText.UserEdit("  SLAP shot ");
  editor.SearchCommand.UserClick();
  ASSERT_GT(editor.SearchList.ListCount(), 0);
  EXPECT_EQ(editor.SearchList.List(0), " 28 with a slap shot");
  for (int i = 0; i < editor.SearchList.ListCount(); ++i)
    EXPECT_NE(league::UpperCase(editor.SearchList.List(i)).find("SLAP SHOT"), std::string::npos);
  editor.SearchText.UserEdit("FRESH");
  editor.SearchCommand.UserClick();
  ASSERT_EQ(editor.SearchList.ListCount(), 1);
  EXPECT_EQ(editor.SearchList.List(0), "240 a fresh text");
}

// The search and the reset reach phrase 250, the last of the table; a hit
// starts at position 40 at the latest.
TEST_F(PhraseEditorTest, SearchAndResetReachTheLastPhrase) {
  PhraseTableState& t = PhraseTable();
  t.Phrases(245, 3) = std::string(39, 'a') + "QQZ";  // starts at 40
  t.Phrases(246, 3) = std::string(40, 'a') + "QQZ";  // starts at 41
  t.Phrases(250, 20) = "ends with qqz";
  editor.SearchText.UserEdit("qqz");
  editor.SearchCommand.UserClick();
  ASSERT_EQ(editor.SearchList.ListCount(), 2);
  EXPECT_EQ(editor.SearchList.List(0), "245 " + std::string(39, 'a') + "QQZ");
  EXPECT_EQ(editor.SearchList.List(1), "250 ends with qqz");

  t.Phrases(250, 1) = "the last phrase";
  editor.Command1.UserClick();
  EXPECT_EQ(Phrase(250, 20), "the last phrase");
  EXPECT_EQ(Phrase(1, 20), "at the left point");
  editor.SaveCommand.UserClick();
  EXPECT_EQ(Stored("QVpbp.QVp", 250, 20), "the last phrase");
  EXPECT_EQ(Stored("QVpbp.QVp", 1, 20), "at the left point");
}

// Save As writes the new file and lists it; the commentary goes on with the
// file chosen in the list, the standard file when none is.
TEST_F(PhraseEditorTest, SaveAsWritesTheNewFileAndKeepsTheListsChoice) {
  editor.PBPlist.UserSelect(23);
  editor.PBPtext[5].UserEdit("lets a rocket go");
  SaveAs("Foo.QVp");
  EXPECT_EQ(Stored("Foo.QVp", 24, 5), "lets a rocket go");
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 5), "lets a rocket go");  // the file in use gets the edits first
  EXPECT_NE(FileIndex("Foo.QVp"), -1);
  EXPECT_EQ(PhraseFileName(), "QVpbp.QVp");
  EXPECT_EQ(Phrase(24, 5), "lets a rocket go");  // the standard file's phrases again, as just saved
  EXPECT_EQ(editor.PBPtext[5].Text(), "lets a rocket go");

  SaveAs("Foo.qvp");
  EXPECT_TRUE(fs::exists(programDir / "Foo.qvp.QVp"));
  EXPECT_EQ(PhraseFileName(), "QVpbp.QVp");

  // With a file chosen in the list (the change declined), that file is the one used.
  host.answers = {ui::vbNo};
  editor.PbpFileList.UserSelect(FileIndex("Foo.QVp"));
  editor.PBPtext[6].UserEdit("rips a wrister");
  SaveAs("Bar");
  EXPECT_EQ(Stored("Bar.QVp", 24, 6), "rips a wrister");
  EXPECT_EQ(PhraseFileName(), "Foo.QVp");
  EXPECT_EQ(league::Trim(league::Settings().ProgramSetup.PhraseFileName.str()), "Foo.QVp");
  EXPECT_EQ(Phrase(24, 5), "lets a rocket go");
  EXPECT_NE(Stored("Foo.QVp", 24, 6), "rips a wrister");
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 6), "rips a wrister");  // the file in use when Save As was clicked
}

// The window is only hidden: shown again it keeps the file chosen in its
// list, and Save As goes on with that file.
TEST_F(PhraseEditorTest, ShownAgainTheListKeepsItsChoiceForSaveAs) {
  SaveAs("Foo");
  host.answers = {ui::vbYes};
  editor.PbpFileList.UserSelect(FileIndex("Foo.QVp"));
  ASSERT_EQ(PhraseFileName(), "Foo.QVp");
  editor.SaveCommand.UserClick();
  editor.Show();
  EXPECT_EQ(editor.Label8.Caption(), "Play-by-play file: Foo.QVp");
  EXPECT_EQ(editor.PbpFileList.FileName(), "Foo.QVp");
  SaveAs("Bar");
  EXPECT_TRUE(fs::exists(programDir / "Bar.QVp"));
  EXPECT_EQ(PhraseFileName(), "Foo.QVp");
  EXPECT_EQ(league::Trim(league::Settings().ProgramSetup.PhraseFileName.str()), "Foo.QVp");
}

TEST_F(PhraseEditorTest, SaveAsRefusesNamesOutsideTheProgramFolder) {
  for (const char* name : {"../Outside", "/tmp/Outside", "sub/Inner", "tab\tname"}) {
    host.messages.clear();
    SaveAs(name);
    ASSERT_EQ(host.messages.size(), 1u) << name;
    EXPECT_NE(host.messages[0].prompt.find("cannot be used as a file name"), std::string::npos);
    EXPECT_EQ(PhraseFileName(), "QVpbp.QVp");
  }
  EXPECT_FALSE(fs::exists(root / "Outside.QVp"));
  // The setup's name field holds 50 characters: a file name that fits is
  // written, one past it refused rather than written under a cut name.
  host.messages.clear();
  SaveAs(std::string(46, 'n'));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(fs::exists(programDir / (std::string(46, 'n') + ".QVp")));
  SaveAs(std::string(47, 'n'));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(fs::exists(programDir / (std::string(47, 'n') + ".QVp")));
  const int beeps = host.beeps;
  SaveAs("   ");
  EXPECT_EQ(host.beeps, beeps + 1);
}

// Only a "/" or a control character leaves the program folder or garbles the
// name; a device name, a backslash, a colon and points are ordinary here,
// for Save As and Delete alike.
TEST_F(PhraseEditorTest, OrdinaryNamesAreSavedAndDeleted) {
  for (const std::string name : {"NUL", "a\\b", "x:y", "Smith Jr.", "..", "*?<>|"}) {
    host.messages.clear();
    SaveAs(name);
    EXPECT_TRUE(host.messages.empty()) << name;
    const std::string file = name + ".QVp";
    ASSERT_TRUE(fs::is_regular_file(programDir / file)) << name;
    SetPhraseFileName(file);
    host.answers = {ui::vbYes};
    editor.DeleteCommand.UserClick();
    EXPECT_EQ(host.messages.back().prompt, "Delete " + file + "?");
    EXPECT_FALSE(fs::exists(programDir / file)) << name;
    EXPECT_EQ(PhraseFileName(), "ZulyPbp.QVp");
  }
  EXPECT_FALSE(fs::exists(root / "b.QVp"));
}

TEST_F(PhraseEditorTest, DeleteRefusesTheStandardFileAndDeletesAnotherWithoutEmptyingItFirst) {
  SetPhraseFileName("qvPBP.qvp");
  editor.DeleteCommand.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You may not delete the standard play-by-play file!");

  SaveAs("Mine");
  host.answers = {ui::vbYes};
  editor.PbpFileList.UserSelect(FileIndex("Mine.QVp"));
  ASSERT_EQ(PhraseFileName(), "Mine.QVp");
  host.messages.clear();
  host.answers = {ui::vbNo};
  editor.DeleteCommand.UserClick();
  EXPECT_EQ(host.messages.at(0).prompt, "Delete Mine.QVp?");
  EXPECT_EQ(fs::file_size(programDir / "Mine.QVp"), kPhraseFileLength);

  host.answers = {ui::vbYes};
  editor.DeleteCommand.UserClick();
  EXPECT_FALSE(fs::exists(programDir / "Mine.QVp"));
  // The built-in phrases are left chosen: every phrase its default.
  EXPECT_EQ(PhraseFileName(), "ZulyPbp.QVp");
  EXPECT_EQ(league::Trim(league::Settings().ProgramSetup.PhraseFileName.str()), "ZulyPbp.QVp");
  EXPECT_EQ(Phrase(24, 5), "shoots");
  EXPECT_EQ(FileIndex("Mine.QVp"), -1);
}

// The edits go to the file in use before the question, on No and on Yes;
// Yes then takes the chosen file's phrases.
TEST_F(PhraseEditorTest, ChoosingAFileSavesTheEditsThenAsks) {
  std::ofstream(programDir / "Other.QVp") << std::string(40, ' ');
  editor.PbpFileList.Refresh();
  editor.PBPlist.UserSelect(23);
  editor.PBPtext[5].UserEdit("lets a rocket go");
  host.answers = {ui::vbNo};
  editor.PbpFileList.UserSelect(FileIndex("Other.QVp"));
  EXPECT_EQ(host.messages.at(0).prompt, "Change play-by-play file to Other.QVp?");
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 5), "lets a rocket go");
  EXPECT_EQ(PhraseFileName(), "QVpbp.QVp");

  host.answers = {ui::vbYes};
  editor.PbpFileList.SetListIndex(-1);
  editor.PbpFileList.UserSelect(FileIndex("Other.QVp"));
  EXPECT_EQ(PhraseFileName(), "Other.QVp");
  EXPECT_EQ(Phrase(24, 5), "shoots");  // the chosen file's phrases
  EXPECT_EQ(fs::file_size(programDir / "Other.QVp"), 40u);
  EXPECT_EQ(Stored("QVpbp.QVp", 24, 5), "lets a rocket go");
}

}  // namespace
}  // namespace engine
