#include "leaguesetup/season_install.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/season_runner/season_runner.h"
#include "league/checksum.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_folder_windows.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/league_tools_window.h"
#include "leaguesetup_fixture.h"
#include "platform/archive.h"
#include "season/schedule/schedule_order.h"

using namespace league;
using namespace leaguesetup;
namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A zip file made with libzip holding these entries (name, content).
void MakeZip(const fs::path& file, const Entries& entries) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, content] : entries) {
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Every file of a folder as zip entries.
Entries FolderEntries(const fs::path& folder) {
  Entries entries;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    entries.emplace_back(e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return entries;
}

TEST(InstallNames, FolderNameRuleAndArchiveNames) {
  EXPECT_EQ(FolderNameOfArchive("QV2019.zip"), "QV2019");
  EXPECT_EQ(FolderNameOfArchive("QV2020.zip"), "QV2020");
  const std::pair<const char*, const char*> typed[] = {
      {"--2019", "2019"}, {"20-19", "20-19"}, {"  ", ""}, {"#%= *\\/QV", "QV"}, {"QV 2019", "QV 2019"},
  };
  for (const auto& [in, out] : typed) EXPECT_EQ(ApplyFolderNameRule(in), out) << in;
  const std::tuple<const char*, bool, bool> offered[] = {
      {"QV2019.zip", false, true},    {"qv2019.ZIP", false, true},  {"Season2020.zip", false, false},
      {"Season2020.zip", true, true}, {"QVnotes.txt", true, false},
  };
  for (const auto& [name, all, ok] : offered) EXPECT_EQ(OfferedArchive(name, all), ok) << name;
  const std::pair<const char*, bool> names[] = {
      {"QV2019", true}, {"My League", true}, {"", false},    {".", false},   {"..", false},
      {"a/b", false},   {"..\\x", false},    {"C:x", true},  {"a*b", true},  {"a\tb", false},
  };
  for (const auto& [name, ok] : names) EXPECT_EQ(FolderNameProblem(name).empty(), ok) << name;
}

TEST(ArchiveNames, UnsafeEntriesAreNamed) {
  const std::pair<const char*, bool> cases[] = {
      {"QVTEAMS", true}, {"league/QVTEAMS", true}, {"../QVTEAMS", false}, {"a/../../b", false}, {"a\\..\\b", false},
      {"/etc/x", false}, {"\\x", false},           {"C:\\x", false},      {"C:x", false},       {"", false},
      {"..", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(platform::IsSafeEntryName(name), ok) << name;
}

class InstallTest : public leaguesetup_test::DemoLeagueTest {
 protected:
  void SetUp() override {
    DemoLeagueTest::SetUp();
    ASSERT_TRUE(SaveSetup());
    before = Program().LeagueFolder;
  }
  std::string before;
};

TEST_F(InstallTest, CopiesSmallQvArchivesOfTheProgramFolder) {
  std::ofstream(programDir / "qvsmall.zip", std::ios::binary) << std::string(999999, 'x');
  std::ofstream(programDir / "QVbig.zip", std::ios::binary) << std::string(1000000, 'x');
  std::ofstream(programDir / "Other.zip", std::ios::binary) << "x";
  EXPECT_EQ(CopyProgramArchives(programDir, SeasonsFolder()), 1);
  EXPECT_TRUE(fs::exists(SeasonsFolder() / "qvsmall.zip"));
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "QVbig.zip"));
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Other.zip"));
}

TEST_F(InstallTest, EntriesLeavingTheFolderRefuseTheWholeArchive) {
  const char* evil[] = {"../escaped", "/tmp/escaped-abs", "C:\\escaped", "x\\..\\..\\escaped"};
  for (const char* name : evil) {
    SCOPED_TRACE(name);
    const fs::path zip = root / "QVevil.zip";
    MakeZip(zip, {{"QVTEAMS", std::string(1500, '\0')}, {name, "bad"}});
    const InstallResult r = InstallSeason(zip, "Evil");
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message, "Installation Complete!");
    EXPECT_FALSE(fs::exists(SeasonsFolder() / "Evil"));
    EXPECT_FALSE(fs::exists(SeasonsFolder() / "escaped"));
    EXPECT_FALSE(fs::exists(root / "escaped"));
    EXPECT_EQ(Program().LeagueFolder, before);
  }
}

TEST_F(InstallTest, RefusalsChangeNothing) {
  const fs::path zip = root / "QV2019.zip";
  MakeZip(zip, FolderEntries(leagueDir));
  fs::create_directories(SeasonsFolder() / "Taken");
  std::ofstream(SeasonsFolder() / "Taken" / "note.txt") << "mine";
  const std::pair<std::string, std::string> cases[] = {
      {"   ", "You must select a season to install!"},
      {"../Outside", "without \"/\""},
      {std::string(80, 'L'), "70 characters"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    const InstallResult r = InstallSeason(zip, name);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find(message), std::string::npos) << r.Message;
    EXPECT_EQ(Program().LeagueFolder, before);
  }
  EXPECT_EQ(InstallSeason("", "Fresh").Message, "You must select a season to install!");
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Fresh"));
  EXPECT_FALSE(fs::exists(root / "Outside"));
  // A folder holding files: the overwrite question; No changes nothing and
  // tells nothing more.
  int asked = 0;
  const InstallResult no = InstallSeason(zip, "Taken", [&] { return ++asked, false; });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(no.Ok);
  EXPECT_EQ(no.Message, "");
  EXPECT_EQ(Program().LeagueFolder, before);
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "Taken" / "QVTEAMS"));
  EXPECT_TRUE(fs::exists(SeasonsFolder() / "Taken" / "note.txt"));
}

// Yes to "Directory already exists, overwrite?" installs into the folder:
// the archive's files replace theirs, the others stay, and the folder is the
// active league. An empty folder is installed into without a question.
TEST_F(InstallTest, AFolderHoldingFilesIsOverwrittenOnYes) {
  const fs::path zip = root / "QV2019.zip";
  MakeZip(zip, FolderEntries(leagueDir));
  const fs::path taken = SeasonsFolder() / "Taken";
  fs::create_directories(taken);
  std::ofstream(taken / "note.txt") << "mine";
  std::ofstream(taken / "QVTEAMS") << "old";
  int asked = 0;
  const InstallResult r = InstallSeason(zip, "Taken", [&] { return ++asked, true; });
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Installation Complete!");
  EXPECT_EQ(fs::path(Program().LeagueFolder), taken);
  EXPECT_TRUE(fs::exists(taken / "note.txt"));
  EXPECT_EQ(fs::file_size(taken / "QVTEAMS"), fs::file_size(leagueDir / "QVTEAMS"));

  fs::create_directories(SeasonsFolder() / "Empty");
  asked = 0;
  EXPECT_TRUE(InstallSeason(zip, "Empty", [&] { return ++asked, true; }).Ok);
  EXPECT_EQ(asked, 0);
}

// An install that fails in a folder the user let it overwrite takes away
// only what it added: the files and folders that stood there stay.
TEST_F(InstallTest, AFailedInstallOverAFolderKeepsWhatWasThere) {
  struct Case {
    const char* what;
    Entries archive;
  };
  const Case cases[] = {
      {"no league in the archive", {{"readme.txt", "no league"}, {"QVRULES", "r"}}},
      {"not a zip file", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path zip = root / "QVbad.zip";
    if (c.archive.empty())
      std::ofstream(zip, std::ios::binary | std::ios::trunc) << "not really";
    else
      MakeZip(zip, c.archive);
    const fs::path taken = SeasonsFolder() / "Kept";
    fs::remove_all(taken);
    fs::create_directories(taken / "Pictures");
    std::ofstream(taken / "note.txt") << "mine";
    std::ofstream(taken / "Pictures" / "team.jpg") << "picture";
    std::ofstream(taken / ".hidden") << "dot";
    const InstallResult r = InstallSeason(zip, "Kept", [] { return true; });
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find("Installation Failed!"), std::string::npos) << r.Message;
    EXPECT_EQ(Program().LeagueFolder, before);
    EXPECT_TRUE(fs::is_regular_file(taken / "note.txt"));
    EXPECT_TRUE(fs::is_regular_file(taken / "Pictures" / "team.jpg"));
    EXPECT_TRUE(fs::is_regular_file(taken / ".hidden"));
    // What the install itself wrote is gone again.
    EXPECT_FALSE(fs::exists(taken / "readme.txt"));
    EXPECT_FALSE(fs::exists(taken / "QVRULES"));
  }
}

// The window names the folder it installs to, the seasons folder of this
// machine's data root, and the season goes there.
TEST_F(InstallTest, WindowInstallsIntoTheFolderItShows) {
  MakeZip(SeasonsFolder() / "QV2019.zip", FolderEntries(leagueDir));
  std::string shownBefore, shown;
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<QVINSTALLFORM&>(f);
    shownBefore = w.GameDirLabel.Caption();
    w.LookInSeasonFolderCommand.UserClick();
    ASSERT_EQ(w.ZipFileList.ListCount(), 1);
    w.ZipFileList.UserSelect(0);
    shown = w.GameDirLabel.Caption();
    w.Command1.UserClick();
  };
  ShowInstallForm();
  EXPECT_EQ(fs::path(shownBefore), SeasonsFolder() / "");
  EXPECT_EQ(shown.find('\\'), std::string::npos) << shown;
  ASSERT_TRUE(fs::path(shown).is_absolute()) << shown;
  EXPECT_EQ(fs::path(Program().LeagueFolder), fs::path(shown));
  EXPECT_TRUE(fs::exists(fs::path(shown) / "QVTEAMS"));

  // Again into the same folder, now holding files: the question, and No
  // leaves the window open.
  host.messages.clear();
  host.answers = {ui::vbNo};
  bool openAfterNo = false;
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<QVINSTALLFORM&>(f);
    w.LookInSeasonFolderCommand.UserClick();
    w.ZipFileList.UserSelect(0);
    w.Command1.UserClick();
    openAfterNo = w.Visible();
    w.Command2.UserClick();
  };
  ShowInstallForm();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Directory already exists, overwrite?");
  EXPECT_EQ(host.messages[0].title, "Directory already exists, overwrite?");
  EXPECT_EQ(host.messages[0].buttons, ui::vbYesNo + ui::vbCritical);
  EXPECT_TRUE(openAfterNo);
}

// No folder name: the message with an OK button only, its text as title.
TEST_F(InstallTest, WindowWithoutAFolderNameSaysSoWithAnOkButtonOnly) {
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<QVINSTALLFORM&>(f);
    w.NewFolderText.SetText("   ");
    w.Command1.UserClick();
    w.Command2.UserClick();
  };
  ShowInstallForm();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "You must select a season to install!");
  EXPECT_EQ(host.messages[0].title, "You must select a season to install!");
  EXPECT_EQ(host.messages[0].buttons, ui::vbOKOnly);
}

// The drive list: a drive chosen shows its folder and empties the folder
// name; one that cannot be read leaves the folder list where it was.
TEST_F(InstallTest, ADriveChosenShowsItsFolder) {
  const fs::path home = root / "home";
  fs::create_directories(home);
  const char* oldHome = std::getenv("HOME");
  const std::string kept = oldHome ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  std::string shownAfter, nameAfter, shownBack;
  {
    QVINSTALLFORM w;
    host.modalScripts["QVINSTALLFORM"] = [&](ui::Form&) {
      EXPECT_EQ(w.Label3.Caption(), "Drive:");
      const int at = w.Drive1.DriveOf(home.string());
      ASSERT_GE(at, 0);
      w.ShowFolder(SeasonsFolder().string());
      w.NewFolderText.SetText("QV2019");
      w.Drive1.UserSelect(at);
      shownAfter = w.DirLabel.Caption();
      nameAfter = w.NewFolderText.Text();
      fs::remove_all(home);
      w.ShowFolder(SeasonsFolder().string());
      w.Drive1.UserSelect(at);
      shownBack = w.DirLabel.Caption();
      w.Command2.UserClick();
    };
    w.Show(ui::vbModal);
  }
  if (oldHome) setenv("HOME", kept.c_str(), 1); else unsetenv("HOME");
  EXPECT_EQ(fs::path(shownAfter), home);
  EXPECT_EQ(nameAfter, "");
  EXPECT_EQ(fs::path(shownBack), SeasonsFolder());
}

// "Look In Downloads Folder": the user's downloads folder; one that does not
// exist leaves the seasons folder; without a user the users' folder.
TEST_F(InstallTest, LookInDownloadsFolderByTheUser) {
  const char* oldHome = std::getenv("HOME");
  const std::string kept = oldHome ? oldHome : "";
  const fs::path user = root / "user";
  fs::create_directories(user / "Downloads");
  const fs::path users = "/home";
  struct Case {
    std::string home;
    fs::path shown;
  };
  const Case cases[] = {
      {user.string(), user / "Downloads"},
      {(root / "nobody").string(), SeasonsFolder()},
      {"", fs::is_directory(users) ? users : SeasonsFolder()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    setenv("HOME", c.home.c_str(), 1);
    QVINSTALLFORM w;
    std::string shown;
    host.modalScripts["QVINSTALLFORM"] = [&](ui::Form&) {
      w.LookInDownloadsFolderCommand.UserClick();
      shown = w.DirLabel.Caption();
      w.Command2.UserClick();
    };
    w.Show(ui::vbModal);
    EXPECT_EQ(fs::path(shown), c.shown);
  }
  if (oldHome) setenv("HOME", kept.c_str(), 1); else unsetenv("HOME");
}

TEST_F(InstallTest, ArchiveWithoutALeagueIsNeverActive) {
  const fs::path zip = root / "QVempty.zip";
  MakeZip(zip, {{"readme.txt", "no league"}});
  const InstallResult r = InstallSeason(zip, "NoLeague");
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "NoLeague"));
  EXPECT_EQ(Program().LeagueFolder, before);
}

// The zip's bytes with every "from" (names in the local and central
// headers) replaced by "to" of the same length: two names libzip would not
// store side by side.
void RenameInZip(const fs::path& zip, const std::string& from, const std::string& to) {
  ASSERT_EQ(from.size(), to.size());
  std::string bytes;
  {
    std::ifstream in(zip, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  int found = 0;
  for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1), ++found)
    bytes.replace(at, from.size(), to);
  ASSERT_EQ(found, 2) << from;
  std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
}

// Sets the extracted size that the headers of the entry named `name` state.
void StateEntrySize(const fs::path& zip, const std::string& name, std::uint32_t size) {
  std::string bytes;
  {
    std::ifstream in(zip, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto u16 = [&](std::size_t at) { return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8); };
  int patched = 0;
  // Local headers ("PK\3\4": size at 22, name at 30) and central ones
  // ("PK\1\2": size at 24, name at 46).
  for (const auto& [magic, sizeAt, nameAt] :
       {std::tuple<std::string, std::size_t, std::size_t>{std::string("PK\3\4"), 22, 30},
        std::tuple<std::string, std::size_t, std::size_t>{std::string("PK\1\2"), 24, 46}})
    for (std::size_t at = bytes.find(magic); at != std::string::npos; at = bytes.find(magic, at + 1)) {
      const std::uint16_t length = u16(at + (magic[2] == '\3' ? 26 : 28));
      if (bytes.compare(at + nameAt, length, name) != 0 || length != name.size()) continue;
      for (int k = 0; k < 4; ++k) bytes[at + sizeAt + k] = static_cast<char>(size >> (8 * k));
      ++patched;
    }
  ASSERT_EQ(patched, 2) << name;
  std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(InstallTest, ArchivesWhoseEntriesLandOnOneNameOrUnpackTooLargeAreRefused) {
  // Each archive holds the demo league's files and one crafted entry; none
  // is installed, and the active league stays as it was.
  const Entries league = FolderEntries(leagueDir);
  std::string teams;
  for (const auto& [name, content] : league)
    if (name == TeamsFileName) teams = content;
  ASSERT_FALSE(teams.empty());
  struct Case {
    const char* what;
    std::string added, renamedTo;  // an entry added under one name, then renamed in the bytes
    std::uint32_t statedSize;      // the extracted size its headers state (0: its own)
    const char* message;
  };
  const std::uint32_t mb256 = 256u << 20;
  const Case cases[] = {
      {"same name twice", "QVTEAMZ", "QVTEAMS", 0, "would be one file"},
      {"a NUL after the name", "QVTEAMSZ", std::string("QVTEAMS\0", 8), 0, "would be one file"},
      {"another case", "qvteams", "", 0, "would be one file"},
      {"a folder part", "x/QVTEAMS", "", 0, "would be one file"},
      {"an entry past the bound", "Big.flm", "", mb256 + 1, "more than the 256 MB"},
      {"an entry at the bound", "Big.flm", "", mb256, "Big.flm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path zip = root / "QVcrafted.zip";
    Entries entries = league;
    entries.emplace_back(c.added, std::string(1500, '\0'));
    MakeZip(zip, entries);
    if (!c.renamedTo.empty()) RenameInZip(zip, c.added, c.renamedTo);
    if (c.statedSize) StateEntrySize(zip, c.added, c.statedSize);
    const InstallResult r = InstallSeason(zip, "Crafted");
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find(c.message), std::string::npos) << r.Message;
    // At the bound the sizes pass; the entry, shorter than stated, fails.
    if (c.statedSize == mb256) {
      EXPECT_EQ(r.Message.find("more than"), std::string::npos) << r.Message;
    }
    EXPECT_FALSE(fs::exists(SeasonsFolder() / "Crafted"));
    EXPECT_EQ(Program().LeagueFolder, before);
  }
  // All entries together past the bound, each under it.
  {
    const fs::path zip = root / "QVcrafted.zip";
    Entries entries = league;
    for (int k = 0; k < 9; ++k) entries.emplace_back("Big" + std::to_string(k) + ".flm", "x");
    MakeZip(zip, entries);
    for (int k = 0; k < 9; ++k) StateEntrySize(zip, "Big" + std::to_string(k) + ".flm", 250u << 20);
    const InstallResult r = InstallSeason(zip, "Crafted");
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find("more than the 2048 MB"), std::string::npos) << r.Message;
    EXPECT_FALSE(fs::exists(SeasonsFolder() / "Crafted"));
  }
  // A teams file without a team in use (a league whose teams were all
  // deleted, ready for a draft) is a league like any other: it installs.
  {
    const fs::path zip = root / "QVcrafted.zip";
    Entries entries;
    for (const auto& e : league)
      if (e.first != TeamsFileName) entries.push_back(e);
    entries.emplace_back(TeamsFileName, std::string(teams.size(), '\0'));
    MakeZip(zip, entries);
    const InstallResult r = InstallSeason(zip, "Crafted");
    EXPECT_TRUE(r.Ok) << r.Message;
    EXPECT_EQ(r.Message, "Installation Complete!");
    EXPECT_TRUE(fs::is_directory(SeasonsFolder() / "Crafted"));
    EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), SeasonsFolder() / "Crafted"));
    EXPECT_EQ(Teams().TeamsInUse, 0);
  }
}

TEST_F(InstallTest, ASeasonArchiveHoldingAJournalInstallsWithoutApplyingIt) {
  // The journal's one record writes a file of the user's outside the data
  // folder by an absolute name; the installed league never sees it.
  const fs::path victim = root / "victim.txt";
  std::ofstream(victim) << "the user's own file";
  std::vector<Byte> record = {'Z', 'Z', 'P', '1'};
  auto put = [&](auto v) {
    const auto* b = reinterpret_cast<const Byte*>(&v);
    record.insert(record.end(), b, b + sizeof v);
  };
  const std::string name = victim.string();
  put(std::uint32_t{0});
  put(std::uint32_t{1});
  put(static_cast<std::uint16_t>(name.size()));
  record.insert(record.end(), name.begin(), name.end());
  put(std::uint64_t{0});   // cut to nothing first
  put(std::uint64_t{17});  // then 17 bytes
  put(std::uint32_t{1});
  put(std::uint64_t{0});
  put(std::uint32_t{17});
  record.insert(record.end(), 17, 'X');
  const auto length = static_cast<std::uint32_t>(record.size() + 4);
  std::memcpy(record.data() + 4, &length, sizeof length);
  put(RecordChecksum(record.data(), record.size()));
  Entries entries;
  for (const auto& e : FolderEntries(leagueDir))
    if (!IsJournalFileName(e.first)) entries.push_back(e);
  entries.emplace_back("Folder.jnl~", std::string(record.begin(), record.end()));
  entries.emplace_back("QVTEAMS.jnl~", "ZZJ1");
  const fs::path zip = root / "QVjournal.zip";
  MakeZip(zip, entries);
  const InstallResult r = InstallSeason(zip, "Journal");
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Installation Complete!");
  const fs::path installed = SeasonsFolder() / "Journal";
  EXPECT_FALSE(fs::exists(installed / "Folder.jnl~"));
  EXPECT_FALSE(fs::exists(installed / "QVTEAMS.jnl~"));
  LoadTeams();
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's own file");
  EXPECT_GT(Teams().TeamsInUse, 0);
}

// Headless: the demo league from a zip into a new folder, reset for a new
// season with only "Set Statistics To Zero" ticked, then a game played on it.
TEST_F(InstallTest, InstalledLeagueResetsAndPlays) {
  std::ofstream(leagueDir / "QvLeaders") << "old leaders";
  const fs::path zip = root / "QV2019.zip";
  MakeZip(zip, FolderEntries(leagueDir));
  const InstallResult r = InstallSeason(zip, FolderNameOfArchive("QV2019.zip"));
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(r.Message, "Installation Complete!");
  const fs::path installed = SeasonsFolder() / "QV2019";
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), installed));
  EXPECT_EQ(fs::file_size(installed / "QvLeaders"), 0u);
  EXPECT_EQ(StoredLeagueFolder(Settings().ProgramSetup), WithoutTrailingSeparator(installed.string()));
  EXPECT_EQ(Teams().TeamsInUse, static_cast<int>(built.TeamNumbers.size()));

  // A played game, then the reset.
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  app::EngineGameRunner runner;
  auto play = [&](int game) {
    const GameRecord& g = ScheduleTables().Schedule[game];
    Program().SelectedMonth = g.Month;
    Program().TodayDay = g.Day;
    Program().TodayMonth = season::SeasonMonthIndex(g.Month);
    Program().GameInProgress = "Y";
    std::string message;
    EXPECT_TRUE(runner.PlayWithoutDisplay(game, message)) << message;
    Program().GameInProgress = "N";
  };
  SeedRandom(3);
  play(1);
  std::ofstream(installed / "Game1.HAL") << "halted";
  std::ofstream(leagueDir / "Other.HAL") << "other league's";
  const long recordsBefore = static_cast<long>(fs::file_size(installed / PlayersFileName));

  ResetOptions o;
  o.ZeroStatistics = true;
  ResetLeague(o);
  EXPECT_FALSE(fs::exists(installed / "Game1.HAL"));
  EXPECT_TRUE(fs::exists(leagueDir / "Other.HAL"));
  EXPECT_FALSE(fs::exists(installed / ResultsFileName));
  EXPECT_EQ(static_cast<long>(fs::file_size(installed / PlayersFileName)), recordsBefore);

  // The league reloads from the setup and a game plays on it.
  LoadSetup();
  EXPECT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), installed));
  LoadTeams();
  LoadRules();
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  ASSERT_EQ(ScheduleTables().Schedule[1].Status.str(), "U");
  play(1);
  LoadScores();
  EXPECT_EQ(ScheduleTables().PlayedGamesCount, 1);
}

TEST_F(InstallTest, ResetDoesOnlyWhatIsTicked) {
  std::ofstream(leagueDir / "Kept.HAL") << "halted";
  std::ofstream(leagueDir / "Kept.flm") << "film";
  std::ofstream(leagueDir / "QVRECORDS") << "records";
  {
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(1);
    p.InjuryReturnMonth = 3;
    p.InactiveFlag = PlayerInactive;
    p.SeasonStats(2).Goals = 4;
    file.Put(1, p);
  }
  ResetOptions o;
  o.ResetInjuries = true;
  o.LeagueRecords = true;
  ResetLeague(o);
  // Saved games and films go with every reset, ticked or not.
  EXPECT_FALSE(fs::exists(leagueDir / "Kept.HAL"));
  EXPECT_FALSE(fs::exists(leagueDir / "Kept.flm"));
  EXPECT_EQ(fs::file_size(leagueDir / "QVRECORDS"), 0u);
  RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
  const PlayerRecord p = file.Get<PlayerRecord>(1);
  EXPECT_EQ(p.InjuryReturnMonth, 0);
  EXPECT_EQ(p.InactiveFlag, PlayerInactive);
  EXPECT_EQ(p.SeasonStats(2).Goals, 4);
}

TEST_F(InstallTest, EncyclopediaTakesEveryPlayerRecordEachTime) {
  auto& setup = Settings().ProgramSetup;
  setup.CurrentEncyclopedia = 1;
  setup.EncyclopediaNames(1) = "TestPedia";
  // A free agent and a former player are "FA"; the team seasons are not written.
  {
    RecordFile file(LeagueFile(PlayersFileName), PlayerRecordLength);
    PlayerRecord p = file.Get<PlayerRecord>(1);
    p.TeamCode = PlayerTeamCode::FreeAgent;
    file.Put(1, p);
    p = file.Get<PlayerRecord>(2);
    p.TeamCode = static_cast<Integer>(p.TeamCode + PlayerTeamCode::FormerPlayerBase);
    file.Put(2, p);
  }
  const long n = RecordFile(LeagueFile(PlayersFileName), PlayerRecordLength).Count(PlayerCountConstant);
  ASSERT_GT(n, 3);
  ResetOptions o;
  o.AddToEncyclopedia = true;
  ResetLeague(o);
  EXPECT_EQ(fs::file_size(root / "TestPedia"), static_cast<std::uintmax_t>(n) * PlayerRecordLength);
  EXPECT_FALSE(fs::exists(root / "TestPedia-Team"));
  // A second reset appends the same season again.
  ResetLeague(o);
  EXPECT_EQ(fs::file_size(root / "TestPedia"), static_cast<std::uintmax_t>(2 * n) * PlayerRecordLength);
  RecordFile book(root / "TestPedia", PlayerRecordLength);
  RecordFile players(LeagueFile(PlayersFileName), PlayerRecordLength);
  for (long r : {1L, 2L, 3L}) {
    const PlayerRecord player = players.Get<PlayerRecord>(r);
    const std::string abbrev =
        IsTeamNumber(player.TeamCode) ? Trim(Teams().LeagueTeams(player.TeamCode).Abbrev.view()) : "FA";
    for (long at : {r, n + r}) {
      const PlayerRecord row = book.Get<PlayerRecord>(at);
      EXPECT_EQ(Trim(row.EncyclopediaTeam.view()), abbrev) << at;
      EXPECT_EQ(row.PlayerNumber, player.PlayerNumber) << at;
    }
  }
  EXPECT_EQ(Trim(book.Get<PlayerRecord>(1).EncyclopediaTeam.view()), "FA");
  EXPECT_EQ(Trim(book.Get<PlayerRecord>(2).EncyclopediaTeam.view()), "FA");
}

// The same through the windows, as a person does it: the archive picked in
// the seasons folder, installed, the new league reset with "Set Statistics
// To Zero" ticked, and a game played on it.
TEST_F(InstallTest, ThroughTheWindows) {
  MakeZip(SeasonsFolder() / "QV2021.zip", FolderEntries(leagueDir));
  host.modalScripts["QVINSTALLFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<QVINSTALLFORM&>(f);
    w.LookInSeasonFolderCommand.UserClick();
    for (int i = 0; i < w.ZipFileList.ListCount(); ++i)
      if (w.ZipFileList.List(i) == "QV2021.zip") w.ZipFileList.UserSelect(i);
    w.Command1.UserClick();
  };
  ShowInstallForm();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "Installation Complete!");
  EXPECT_EQ(host.messages.back().title, "Season Installed");
  const fs::path installed = SeasonsFolder() / "QV2021";
  ASSERT_TRUE(fs::equivalent(ToPath(Program().LeagueFolder), installed));

  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  app::EngineGameRunner runner;
  auto play = [&] {
    const GameRecord& g = ScheduleTables().Schedule[1];
    Program().SelectedMonth = g.Month;
    Program().TodayDay = g.Day;
    Program().TodayMonth = season::SeasonMonthIndex(g.Month);
    Program().GameInProgress = "Y";
    std::string message;
    EXPECT_TRUE(runner.PlayWithoutDisplay(1, message)) << message;
    Program().GameInProgress = "N";
  };
  SeedRandom(5);
  play();
  LoadScores();
  ASSERT_EQ(ScheduleTables().PlayedGamesCount, 1);
  const std::string box = Trim(ScheduleTables().PlayedGames[1].BoxFile.str());
  ASSERT_TRUE(fs::exists(installed / box)) << box;

  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<QVLEAGUETOOLS&>(f);
    w.ZEROCheck.SetValue(ui::vbChecked);
    w.RESETCommand.UserClick();
  };
  ShowLeagueTools();
  EXPECT_FALSE(fs::exists(installed / box));
  EXPECT_FALSE(fs::exists(installed / ResultsFileName));

  LoadSetup();
  LoadTeams();
  LoadRules();
  LoadSchedule(SafeScheduleFileName(Rules().ScheduleFileName));
  ASSERT_EQ(ScheduleTables().Schedule[1].Status.str(), "U");
  play();
  LoadScores();
  EXPECT_EQ(ScheduleTables().PlayedGamesCount, 1);
}

}  // namespace
