/*
 * Runs the windows that install, resume, copy, delete and create league folders, and leaves most
 * of the file work to functions that answer with a result holding Ok, Title and Message.
 * Constructors lay out the controls and bind their events, Form_Load fills lists once for a loaded
 * window, and Form_Activate brings in whatever depends on the program state. A click handler
 * gathers the fields, calls the worker under the hourglass and hands it lambdas for questions that
 * come up on the way. On failure the window stays open with its fields for another try; on success
 * it is usually hidden, so the same object is shown next time. League::Program() is the state
 * shared with the rest of the program.
 */
#include "leaguesetup/league_folder_windows.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "league/program_state.h"
#include "league/record.h"
#include "leaguesetup/draft_league.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/model_league.h"
#include "leaguesetup/season_install.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace leaguesetup {

namespace fs = std::filesystem;

namespace {

// Handlers recognise the parent row by comparing its text with this. No real sub-folder can be
// mistaken for it, because a directory iterator skips "." and "..".
constexpr const char* kParentEntry = "..";
constexpr const char* kUsersFolder = "/home";
// The blank-league window adds this to a list index to get the year back, so its list has to start
// here and go up by one: index 99 is 2019.
constexpr int kFirstTeamYear = 1920;
constexpr int kLastTeamYear = 2050;

// Keeps one window object per type, made at first use. A hidden window is returned with its fields
// as they were, while an unloaded one is replaced by a new object, which destroys the old one; a
// reference kept from an earlier call would then dangle.
template <class W>
W& Window() {
  static std::unique_ptr<W> window;
  if (!window || window->WasUnloaded()) window = std::make_unique<W>();
  return *window;
}

// Returns bare names, without the parent row, which callers add themselves. A folder that cannot
// be opened gives an empty list, because the iterator made with an error code then equals the end.
std::vector<std::string> SubFolders(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_directory(ec)) names.push_back(e.path().filename().string());
  // The order of a directory iterator is unspecified, so the names are sorted. The comparison goes
  // by character code: "Zeta" comes before "alpha".
  std::sort(names.begin(), names.end());
  return names;
}

// Shows a failed result. The icon hangs on the exact title text, so rewording a title where the
// result is made changes the icon here as well. An empty message shows nothing, and the failure
// then ends silently.
void Tell(const std::string& message, const std::string& title) {
  if (message.empty()) return;
  // An existing folder is told with the critical icon, a missing name
  // ("Invalid Choice!", "Missing Selection!", no season chosen) with none.
  int icon = ui::vbExclamation;
  if (title == kFolderExistsTitle) icon = ui::vbCritical;
  if (title == "Invalid Choice!" || title == "Missing Selection!" || title == "Invalid Selection!" ||
      title == "You must select a season to install!")
    icon = 0;
  ui::MsgBox(message, ui::vbOKOnly + icon, title);
}

}  // namespace

// These openers share the objects kept by Window, so what a user typed before a Hide is still
// there at the next showing unless Form_Activate resets it.
void ShowInstallForm() { Window<QVINSTALLFORM>().Show(ui::vbModal); }
void ShowResumeChoices() { Window<QVRESUMECHOICES>().Show(ui::vbModal); }
void ShowCopyDatabase() { Window<QVCOPYDATABASE>().Show(ui::vbModal); }
void ShowDeleteLeagueFolders() { Window<QvDeleteLeagueFolders>().Show(ui::vbModal); }
void ShowCreateBlankLeague() { Window<QVCREATEBLANKLEAGUE>().Show(ui::vbModal); }
void ShowModelLeague() { Window<QvModelLeague>().Show(ui::vbModal); }
void ShowCreateNewDraftLeague() { Window<QvCreateNewDraftLeagueForm>().Show(ui::vbModal); }

// Season installation.

QVINSTALLFORM::QVINSTALLFORM() : Form("QVINSTALLFORM") {
  SetCaption("Vantor Zareze Season Installation");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 9600, 7440);

  Frame1.SetCaption("Install From:");
  Frame1.Move(120, 120, 3000, 1980);
  LookInGameCommand.SetCaption("Look In Game Folder");
  LookInGameCommand.Move(120, 300, 2760, 420);
  // The program folder is read at the click, not when the button is bound, so a later change of
  // the program state counts.
  LookInGameCommand.Click = [this] { ShowFolder(league::Program().ProgramFolder); };
  LookInDownloadsFolderCommand.SetCaption("Look In Downloads Folder");
  LookInDownloadsFolderCommand.Move(120, 840, 2760, 420);
  // The seasons folder, then the user's downloads folder; without a user
  // the folder of the users' own folders. A folder that is not there leaves
  // the list on the seasons folder.
  LookInDownloadsFolderCommand.Click = [this] {
    ShowFolder(SeasonsFolder().string());
    const char* home = std::getenv("HOME");
    // An empty HOME counts as no user; joined with "Downloads" it would give a path relative to
    // the working directory.
    const bool user = home != nullptr && *home != '\0';
    ShowFolder(user ? (fs::path(home) / "Downloads").string() : std::string(kUsersFolder));
  };
  LookInSeasonFolderCommand.SetCaption("Look In Seasons Folder");
  LookInSeasonFolderCommand.Move(120, 1380, 2760, 420);
  LookInSeasonFolderCommand.Click = [this] { ShowFolder(SeasonsFolder().string()); };

  Label3.SetCaption("Drive:");
  Label3.Move(120, 2250, 700, 285);
  Drive1.Move(840, 2220, 2280, 315);
  // A drive chosen shows its folder; one that cannot be read leaves the
  // folder list where it was, without a message.
  Drive1.Click = [this] {
    const std::string drive = Drive1.Drive();
    // Does nothing when the shown folder is already on the chosen drive. That also stops the round
    // if setting the drive in ShowFolder raises Click again.
    if (drive.empty() || Drive1.DriveOf(folder_) == Drive1.ListIndex()) return;
    std::error_code ec;
    if (fs::is_directory(drive, ec)) ShowFolder(drive);
    // ShowFolder leaves folder_ alone when it refuses a folder. A mismatch here therefore means
    // the drive was not opened, and the drive list goes back to the folder still on show.
    if (Drive1.DriveOf(folder_) != Drive1.ListIndex()) Drive1.SetDrive(folder_);
  };
  DirLabel.Move(120, 2640, 3000, 540);
  DirLabel.SetWordWrap(true);
  Dir1.Move(120, 3240, 3000, 2640);
  Dir1.SetToolTipText("Double click to open a folder.");
  Dir1.DblClick = [this] {
    if (Dir1.ListIndex() < 0) return;
    const std::string entry = Dir1.List(Dir1.ListIndex());
    const fs::path here = league::ToPath(folder_);
    // With "/x/y" open, ".." leads to "/x" and the entry "z" to "/x/y/z". The label holds the full
    // path, but the list rows are bare names, so they must be joined to the open folder.
    ShowFolder((entry == kParentEntry ? here.parent_path() : here / entry).string());
  };
  // This invisible list reads the folder; BuildZipFileList filters it into the list the user sees.
  // The trailing star also lets through names that go on after ".zip".
  HiddenZipFileList.SetPattern("*.zip*");
  HiddenZipFileList.SetVisible(false);

  Label2.SetCaption("Highlight Season To Install:");
  Label2.Move(3360, 120, 6000, 285);
  ZipFileList.Move(3360, 420, 6000, 3780);
  ZipFileList.Click = [this] {
    if (ZipFileList.ListIndex() < 0) return;
    NewFolderText.SetText(FolderNameOfArchive(ZipFileList.Text()));
    // Read back from the box rather than from FolderNameOfArchive, so the label shows the name as
    // the box holds it after its Change handler.
    GameDirLabel.SetCaption(SeasonsFolderLabel() + NewFolderText.Text());
  };
  ZipDisplayAllZipFilesCheck.SetCaption("Display All Zip Files");
  ZipDisplayAllZipFilesCheck.Move(3360, 4260, 6000, 285);
  // Only filters again what the hidden list has already read; the folder itself is not read a
  // second time.
  ZipDisplayAllZipFilesCheck.MouseUp = [this](int, int, double, double) { BuildZipFileList(); };

  Label1.SetCaption("Install To:");
  Label1.Move(3360, 4680, 6000, 285);
  GameDirLabel.Move(3360, 4980, 6000, 285);
  NewFolderText.Move(3360, 5340, 6000, 315);
  NewFolderText.Change = [this] {
    const std::string ruled = ApplyFolderNameRule(NewFolderText.Text());
    // Written back only when the rule alters the name. If SetText raises Change, an unconditional
    // write would call this handler without end, and for the same reason the rule must leave its
    // own output unchanged.
    if (ruled != NewFolderText.Text()) NewFolderText.SetText(ruled);
  };
  Command1.SetCaption("Begin &Installation");
  Command1.SetDefault(true);
  Command1.Move(3360, 6060, 2880, 480);
  Command1.Click = [this] { Command1_Click(); };
  Command2.SetCaption("&Cancel");
  Command2.SetCancel(true);
  Command2.Move(6480, 6060, 2880, 480);
  Command2.Click = [this] { Command2_Click(); };
}

// Deals with the program folder's archives once per loaded window. Cancel unloads the window and a
// finished installation only hides it, so the step runs again after a Cancel but not after an
// installation.
void QVINSTALLFORM::Form_Load() {
  ui::TakeBackground(*this);
  CopyProgramArchives(league::ToPath(league::Program().ProgramFolder), SeasonsFolder());
}

// Opening the window is enough to mark the news stale and to end the game in progress; a Cancel
// does not restore these values. ShowFolder comes last and also empties the folder name left from
// an earlier showing.
void QVINSTALLFORM::Form_Activate() {
  GameDirLabel.SetCaption(SeasonsFolderLabel());
  league::ProgramState& p = league::Program();
  p.NewsStale = "Y";
  p.ReportFlagA = 0;
  p.GameInProgress = "N";
  LookInDownloadsFolderCommand.SetEnabled(true);
  ShowFolder(p.ProgramFolder);
}

void QVINSTALLFORM::ShowFolder(const std::string& folder) {
  std::error_code ec;
  // A folder that is not there changes nothing at all. The downloads and drive buttons rely on
  // this to stay on the folder shown before.
  if (!fs::is_directory(league::ToPath(folder), ec)) return;
  // Set before the drive list is moved, so that a Click raised by SetDrive compares the drive with
  // the new folder and returns at once.
  folder_ = folder;
  Drive1.SetDrive(folder);
  DirLabel.SetCaption(folder);
  Dir1.Clear();
  // Both tests are needed: the standard library says that "/" has a parent path, namely itself, so
  // without the root comparison the root would offer a parent row leading nowhere.
  if (league::ToPath(folder).has_parent_path() && league::ToPath(folder) != league::ToPath(folder).root_path())
    Dir1.AddItem(kParentEntry);
  for (const std::string& name : SubFolders(league::ToPath(folder))) Dir1.AddItem(name);
  HiddenZipFileList.SetPath(folder);
  HiddenZipFileList.Refresh();
  // The name belonged to an archive of the folder just left, so it is cleared before the new
  // archives are listed.
  NewFolderText.SetText("");
  BuildZipFileList();
}

// Takes its names from HiddenZipFileList, so that list must have its path set and be refreshed
// first. Clearing the visible list also drops the highlighted archive, and the user has to choose
// again.
void QVINSTALLFORM::BuildZipFileList() {
  ZipFileList.Clear();
  const bool all = ZipDisplayAllZipFilesCheck.Value() == ui::vbChecked;
  for (int i = 0; i < HiddenZipFileList.ListCount(); ++i)
    if (OfferedArchive(HiddenZipFileList.List(i), all)) ZipFileList.AddItem(HiddenZipFileList.List(i));
}

void QVINSTALLFORM::Command1_Click() {
  const std::string chosen = ZipFileList.Text();
  // With nothing highlighted an empty path is passed. Joining the folder with an empty name would
  // give the folder itself, which InstallSeason could not tell from a choice.
  const fs::path archive = chosen.empty() ? fs::path() : league::ToPath(folder_) / chosen;
  SetMousePointer(ui::vbHourglass);
  // InstallSeason calls the lambda when it needs leave to overwrite; No is handed back as false
  // and the outcome then arrives in the result like any other.
  const InstallResult r = InstallSeason(archive, NewFolderText.Text(), [this] {
    // Asked before the work starts: the hourglass comes after the answer.
    SetMousePointer(ui::vbDefault);
    const std::string question = "Directory already exists, overwrite?";
    const bool yes = ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) == ui::vbYes;
    SetMousePointer(ui::vbHourglass);
    return yes;
  });
  // Reset before the result is looked at, so that the failure box and the success box both appear
  // under the normal pointer.
  SetMousePointer(ui::vbDefault);
  if (!r.Ok) {
    Tell(r.Message, r.Title);
    return;
  }
  ui::MsgBox(r.Message, ui::vbOKOnly, r.Title);
  league::Program().NewsStale = "Y";
  // Hidden, not unloaded: the object stays, and its next activation starts again from the program
  // folder.
  Hide();
}

// Cancel and the close box discard the window: its next showing loads it
// again.
void QVINSTALLFORM::Command2_Click() { Unload(); }

// Saved-game choices.

QVRESUMECHOICES::QVRESUMECHOICES() : Form("QVRESUMECHOICES") {
  SetCaption("Resume Game");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5400, 5520);
  Label1.SetCaption("Double click to resume game.");
  Label1.Move(240, 120, 4800, 285);
  File1.SetPattern("*.HAL*");
  File1.Move(240, 480, 4800, 3720);
  File1.DblClick = [this] {
    // The choice leaves this window through BoxFileName in the program state. Exit does not touch
    // that field, so it then keeps the value it had before the window was shown.
    league::Program().BoxFileName = File1.FileName();
    Hide();
  };
  File1.MouseDown = [this](int button, int, double, double) { File1_MouseDown(button); };
  ClearCommand.SetCaption("&Clear Saved Games");
  ClearCommand.Move(240, 4380, 2280, 480);
  ClearCommand.Click = [this] { ClearCommand_Click(); };
  CancelCommand.SetCaption("Exit");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(2760, 4380, 2280, 480);
  CancelCommand.Click = [this] {
    File1.SetPath(league::Program().ProgramFolder);
    Hide();
  };
}

void QVRESUMECHOICES::Form_Activate() { Reread(); }

// The list always ends on the league folder. The detour makes the second SetPath a real change of
// path when the two folders differ, and Refresh asks for a new reading when they are the same.
void QVRESUMECHOICES::Reread() {
  File1.SetPath(league::Program().ProgramFolder);
  File1.SetPath(league::Program().LeagueFolder);
  File1.Refresh();
}

// With no file chosen, any button beeps. Otherwise only the right button acts: it offers to delete
// the list's current file, after one question.
void QVRESUMECHOICES::File1_MouseDown(int button) {
  const std::string name = File1.FileName();
  if (name.empty()) {
    ui::Beep();
    return;
  }
  if (button != ui::vbRightButton) return;
  const std::string question = "Delete " + name;
  if (ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) != ui::vbYes) return;
  std::error_code ec;
  // Removing a file that is already gone sets no error, so it is not reported; the reread below
  // simply drops it from the list.
  fs::remove(league::LeagueFile(name), ec);
  if (ec) Tell(name + " could not be deleted:\r" + ec.message(), "Resume Game");
  Reread();
}

// Deletes the files the list shows, that is those matching its pattern, not everything in the
// league folder.
void QVRESUMECHOICES::ClearCommand_Click() {
  const std::string question = "Clear All Saved Games?";
  if (ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) != ui::vbYes) return;
  std::string failed;
  // The list is not reread inside the loop: rows would move up after each deletion and the index
  // would skip files.
  for (int i = 0; i < File1.ListCount(); ++i) {
    std::error_code ec;
    fs::remove(league::LeagueFile(File1.List(i)), ec);
    // One file that cannot be deleted does not stop the rest; the names are gathered and told
    // together afterwards.
    if (ec) failed += "\r" + File1.List(i);
  }
  Reread();
  if (!failed.empty()) Tell("These saved games could not be deleted:" + failed, "Resume Game");
  Hide();
}

// The copy of the league.

QVCOPYDATABASE::QVCOPYDATABASE() : Form("QVCOPYDATABASE") {
  SetCaption("Copy Data Base");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 8400, 3480);
  Label4.SetCaption("Copy current data base.");
  Label4.SetFontBold(true);
  Label4.Move(240, 120, 7800, 285);
  Label3.SetCaption("Current Folder:");
  Label3.Move(240, 540, 1500, 285);
  Label1.Move(1800, 510, 6240, 315);
  Label2.SetCaption("Copy To:");
  Label2.Move(240, 1020, 1500, 285);
  Text1.Move(1800, 990, 6240, 315);
  Command2.SetCaption("Copy &Data Base");
  Command2.Move(1800, 1740, 2880, 480);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(5160, 1740, 2880, 480);
  Command1.Click = [this] { Hide(); };
}

void QVCOPYDATABASE::Form_Activate() {
  // The main window's current-league label lends its colour.
  Label1.SetBackColor(ui::MainWindowLooks().LabelBackColor);
  Label1.SetForeColor(0xFFFFFF);
  const std::string folder = league::RTrim(league::Program().LeagueFolder);
  Label1.SetCaption(folder);
  // Proposes a sibling folder: "/x/League/" becomes "/x/Leagueb". The separator has to go first,
  // or the "b" would name a folder inside the league. This runs at each activation and replaces a
  // target typed before.
  Text1.SetText(league::WithoutTrailingSeparator(folder) + "b");
}

void QVCOPYDATABASE::Command2_Click() {
  const std::string typed = league::RTrim(Text1.Text());
  SetMousePointer(ui::vbHourglass);
  // CopyLeague takes two callbacks: the first asks for leave to overwrite, the second tells that
  // there is nothing to copy. Both set the hourglass again before they return, because the call is
  // still running.
  const FolderResult r = CopyLeague(
      typed,
      // Asked and told under the normal pointer: the hourglass is for the
      // copying itself.
      [this] {
        SetMousePointer(ui::vbDefault);
        const std::string question = "Directory already exists, overwrite?";
        const bool yes = ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) == ui::vbYes;
        SetMousePointer(ui::vbHourglass);
        return yes;
      },
      [this] {
        SetMousePointer(ui::vbDefault);
        const std::string text = "There are no files to install!";
        ui::MsgBox(text, ui::vbOKOnly, text);
        ui::Beep();
        SetMousePointer(ui::vbHourglass);
      });
  SetMousePointer(ui::vbDefault);
  // An existing folder that may not be overwritten is treated apart from other failures: it beeps,
  // and it returns before the box is rewritten, so the path stays as typed.
  if (!r.Ok && r.Title == kFolderExistsTitle) {
    ui::Beep();
    ui::MsgBox(r.Message, ui::vbOKOnly + ui::vbCritical, r.Title);
    return;
  }
  // Past that test the target is shown with its closing separator.
  if (!typed.empty() && typed.back() != '/' && typed.back() != '\\') Text1.SetText(typed + "/");
  if (!r.Ok) {
    Tell(r.Message, r.Title);
    return;
  }
  Hide();
}

// Folder deletion.

QvDeleteLeagueFolders::QvDeleteLeagueFolders() : Form("QvDeleteLeagueFolders") {
  SetCaption("Delete League Folder");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 6000, 6240);
  DirLabel.Move(240, 120, 5400, 480);
  DirLabel.SetWordWrap(true);
  Dir1.Move(240, 660, 5400, 4260);
  Dir1.SetToolTipText("Double click to open a folder.");
  Dir1.DblClick = [this] {
    if (Dir1.ListIndex() < 0) return;
    const std::string entry = Dir1.List(Dir1.ListIndex());
    // Both branches make a new path, so ShowFolder can assign open_ without changing its own
    // argument.
    ShowFolder(entry == kParentEntry ? open_.parent_path() : open_ / entry);
  };
  DeleteCommand.SetCaption("Delete Highlighted Folder");
  DeleteCommand.Move(240, 5100, 2580, 480);
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  ExitCommand.SetCaption("Exit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(3060, 5100, 2580, 480);
  ExitCommand.Click = [this] { Hide(); };
}

// Each showing goes back to the seasons folder, so a folder opened last time is not still the one
// to be deleted.
void QvDeleteLeagueFolders::Form_Activate() { ShowFolder(SeasonsFolder()); }

// The folder deleted is the one opened by a double-click, not the one only
// highlighted.
void QvDeleteLeagueFolders::ShowFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Reached only once the folder is known to exist. Path, label and list change together, so the
  // label names the folder that the delete button will act on.
  open_ = folder;
  DirLabel.SetCaption(folder.string());
  Dir1.Clear();
  if (folder.has_parent_path() && folder != folder.root_path()) Dir1.AddItem(kParentEntry);
  for (const std::string& name : SubFolders(folder)) Dir1.AddItem(name);
}

void QvDeleteLeagueFolders::DeleteCommand_Click() {
  // A copy, so that the check, both questions and the deletion all concern the same folder.
  const fs::path folder = open_;
  // An empty text means the folder may be deleted; anything else is the reason shown to the user,
  // and no question is asked.
  if (const std::string problem = DeletionProblem(folder); !problem.empty()) {
    ui::MsgBox(problem, ui::vbOKOnly, "Invalid Selection!");
    return;
  }
  const std::string title = "Delete Season Folder?";
  const std::string path = folder.string();
  if (ui::MsgBox("Delete?\r" + path, ui::vbYesNo + ui::vbCritical, title) != ui::vbYes) return;
  // Both questions must be answered Yes; any other answer leaves without touching the disk.
  if (ui::MsgBox("Please Confirm!\rDelete?\r" + path, ui::vbYesNo + ui::vbCritical, title) != ui::vbYes) return;
  if (!DeleteLeagueFolder(folder).Ok) return;
  // The open folder no longer exists, so the list cannot stay on it.
  ShowFolder(SeasonsFolder());
}

// The blank league.

QVCREATEBLANKLEAGUE::QVCREATEBLANKLEAGUE() : Form("QVCREATEBLANKLEAGUE") {
  SetCaption("Create Blank Data Base");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7200, 4800);
  Label1.SetCaption("New Folder");
  Label1.Move(240, 120, 6600, 285);
  FolderLabel.SetCaption("Enter a new league folder name.");
  FolderLabel.Move(240, 480, 6600, 285);
  BlankFolderText.Move(240, 780, 4800, 315);
  YearLabel.SetCaption("Year");
  YearLabel.Move(5280, 480, 1560, 285);
  TeamYearList.SetStyle(2);
  TeamYearList.Move(5280, 780, 1560, 315);
  NewFolderOptionsFrame.SetCaption("Create Blank Teams");
  NewFolderOptionsFrame.Move(240, 1320, 6600, 1560);
  DivisionsLabel.SetCaption("Divisions");
  DivisionsLabel.Move(180, 360, 3000, 285);
  CreateDivisionsList.SetStyle(2);
  CreateDivisionsList.Move(180, 720, 3000, 315);
  TeamsLabel.SetCaption("Teams/Division");
  TeamsLabel.Move(3420, 360, 3000, 285);
  CreateTeamsPerDivisionList.SetStyle(2);
  CreateTeamsPerDivisionList.Move(3420, 720, 3000, 315);
  Command2.SetCaption("C&reate League");
  Command2.SetDefault(true);
  Command2.Move(240, 3240, 3120, 480);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(3720, 3240, 3120, 480);
  Command1.Click = [this] { Hide(); };
}

void QVCREATEBLANKLEAGUE::Form_Load() {
  BlankFolderText.SetText("");
  for (int y = kFirstTeamYear; y <= kLastTeamYear; ++y) TeamYearList.AddItem(std::to_string(y));
  TeamYearList.SetListIndex(2019 - kFirstTeamYear);
  // "None" takes index 0 and "1 Division" index 1, so in this list, and in the teams list below,
  // the index is the number itself. Command2_Click passes it on unchanged; a row added in front
  // would shift every count.
  CreateDivisionsList.AddItem("None");
  CreateDivisionsList.AddItem("1 Division");
  for (int k = 2; k <= 8; ++k) CreateDivisionsList.AddItem(std::to_string(k) + " Divisions");
  CreateDivisionsList.SetListIndex(0);
  CreateTeamsPerDivisionList.AddItem("None");
  CreateTeamsPerDivisionList.AddItem("1 Team");
  for (int k = 2; k <= 10; ++k) CreateTeamsPerDivisionList.AddItem(std::to_string(k) + " Teams");
  CreateTeamsPerDivisionList.SetListIndex(0);
}

void QVCREATEBLANKLEAGUE::Form_Activate() { Label1.SetCaption(SeasonsFolder().string() + "/"); }

void QVCREATEBLANKLEAGUE::Command2_Click() {
  SetMousePointer(ui::vbHourglass);
  // A list with nothing selected reports -1, which max turns into 0: no divisions, no teams, or
  // the year 1920. Index 3 of the divisions passes 3, and year index 99 gives 1920 + 99 = 2019.
  const FolderResult r = CreateBlankLeague(
      BlankFolderText.Text(), std::max(0, CreateDivisionsList.ListIndex()),
      std::max(0, CreateTeamsPerDivisionList.ListIndex()), kFirstTeamYear + std::max(0, TeamYearList.ListIndex()),
      [this](const std::string& question) {
        SetMousePointer(ui::vbDefault);
        const bool yes = ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, "Invalid Choice!") == ui::vbYes;
        SetMousePointer(ui::vbHourglass);
        return yes;
      });
  SetMousePointer(ui::vbDefault);
  if (!r.Ok) {
    Tell(r.Message, r.Title);
    return;
  }
  ui::MsgBox(r.Message, ui::vbOKOnly, r.Title);
  Hide();
}

// The draft league.

namespace {
// The first row of both folder lists, standing for no folder chosen; CreateCommand_Click goes by
// its index, not its text.
const std::string kDashes(99, '-');
}  // namespace

QvCreateNewDraftLeagueForm::QvCreateNewDraftLeagueForm() : Form("QvCreateNewDraftLeagueForm") {
  SetCaption("Create New Draft League");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7680, 7920);
  FolderFrame.SetCaption("League Folder");
  FolderFrame.Move(120, 120, 7320, 1740);
  FolderNameLabel.SetCaption("New Folder Name");
  FolderNameLabel.Move(180, 300, 4500, 285);
  LeagueFolderLabel.Move(180, 600, 4500, 315);
  YearLabel.SetCaption("Year");
  YearLabel.Move(4920, 300, 2160, 285);
  // Unlike the other lists here, this one is not given style 2, and its text is parsed as a number
  // when the league is created.
  YearList.Move(4920, 600, 2160, 315);
  CreateCommand.SetCaption("Create League");
  CreateCommand.Move(180, 1080, 3000, 480);
  CreateCommand.Click = [this] { CreateCommand_Click(); };
  CancelCommand.SetCaption("Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(4080, 1080, 3000, 480);
  CancelCommand.Click = [this] { Hide(); };

  TeamFrame.SetCaption("Teams Names");
  TeamFrame.Move(120, 1980, 7320, 3480);
  TeamOption0.SetCaption("None");
  TeamOption0.Move(180, 300, 6900, 285);
  TeamOption1.SetCaption("Import Teams From Existing League");
  TeamOption1.Move(180, 600, 6900, 285);
  TeamFolderList.SetStyle(2);
  TeamFolderList.Move(480, 900, 6600, 315);
  TeamOption2.SetCaption("Create New Teams");
  TeamOption2.Move(180, 1320, 6900, 285);
  NewTeamsFrame.Move(480, 1680, 6600, 1620);
  DivisionsLabel.SetCaption("Divisions");
  DivisionsLabel.Move(180, 300, 3000, 285);
  DivisionsList.SetStyle(2);
  DivisionsList.Move(180, 600, 3000, 315);
  TeamsLabel.SetCaption("Teams/Division");
  TeamsLabel.Move(3360, 300, 3000, 285);
  TeamsList.SetStyle(2);
  TeamsList.Move(3360, 600, 3000, 315);

  PlayerFrame.SetCaption("Players");
  PlayerFrame.Move(120, 5580, 7320, 1560);
  PlayerOptions0.SetCaption("None");
  PlayerOptions0.Move(180, 300, 6900, 285);
  PlayerOptions1.SetCaption("Import Players From Existing League");
  PlayerOptions1.Move(180, 600, 6900, 285);
  PlayerFolderList.SetStyle(2);
  PlayerFolderList.Move(480, 930, 6600, 315);
}

// Runs once per loaded window, so the year, counts and options chosen survive a Hide; the folder
// name and the two folder lists do not, as Form_Activate resets them.
void QvCreateNewDraftLeagueForm::Form_Load() {
  for (int y = kFirstTeamYear; y <= kLastTeamYear; ++y) YearList.AddItem(std::to_string(y));
  YearList.SetText("2020");
  for (int k = 1; k <= 4; ++k)
    DivisionsList.AddItem(std::to_string(k) + (k == 1 ? " Division" : " Divisions") + "/League");
  // There is no "None" row here, so the count is the index plus one: index 1 is "2
  // Divisions/League", and index 7 of the teams list is "8 Teams/Division".
  DivisionsList.SetListIndex(1);
  TeamsList.AddItem("1 Team/Division");
  for (int k = 2; k <= 10; ++k) TeamsList.AddItem(std::to_string(k) + " Teams/Division");
  TeamsList.SetListIndex(7);
  TeamOption0.SetValue(true);
  PlayerOptions0.SetValue(true);
}

void QvCreateNewDraftLeagueForm::Form_Activate() {
  LeagueFolderLabel.SetText("");
  for (ui::ComboBox* list : {&TeamFolderList, &PlayerFolderList}) {
    list->Clear();
    list->AddItem(kDashes);
    // The main window's season list, in its order.
    const auto& names = league::Program().SeasonFolderNames;
    // Begins at 1, so element 0 is left out, and names of one or two characters are skipped. The
    // row numbers therefore need not match the positions in SeasonFolderNames, which is why the
    // text of the row is used later.
    for (std::size_t n = 1; n < names.size(); ++n)
      if (names[n].size() > 2) list->AddItem(names[n]);
    list->SetListIndex(0);
  }
}

void QvCreateNewDraftLeagueForm::CreateCommand_Click() {
  DraftLeagueOptions o;
  o.FolderName = LeagueFolderLabel.Text();
  // Not a whole number: a year no team record holds, refused.
  o.Year = WholeYear(YearList.Text()).value_or(std::numeric_limits<int>::min());
  // The create option is looked at only when import is off; with neither set the result is None.
  o.Teams = TeamOption1.Value() ? DraftTeams::Import : TeamOption2.Value() ? DraftTeams::Create : DraftTeams::None;
  // Index 0 is the dashes and -1 means no selection; both leave TeamFolder as it was constructed.
  // The folder is passed on whichever team option is set.
  if (TeamFolderList.ListIndex() > 0) o.TeamFolder = TeamFolderList.Text();
  // Turns the index into a count: index 1 gives 2 divisions, and no selection (-1) gives 0.
  o.Divisions = DivisionsList.ListIndex() + 1;
  o.TeamsPerDivision = TeamsList.ListIndex() + 1;
  o.ImportPlayers = PlayerOptions1.Value();
  if (PlayerFolderList.ListIndex() > 0) o.PlayerFolder = PlayerFolderList.Text();
  SetMousePointer(ui::vbHourglass);
  const FolderResult r = CreateDraftLeague(o);
  SetMousePointer(ui::vbDefault);
  if (!r.Ok) {
    Tell(r.Message, r.Title);
    return;
  }
  ui::MsgBox(r.Message, ui::vbOKOnly, r.Title);
  Hide();
}

// The model league.

QvModelLeague::QvModelLeague() : Form("QvModelLeague") {
  SetCaption("Model League");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 11520, 5760);
  // Three frames side by side, each a path and the folder list it follows.
  OldFrame.SetCaption("Original League Folder");
  OldFrame.Move(120, 120, 3600, 4320);
  OldText.Move(120, 300, 3360, 315);
  OldDir.Move(120, 720, 3360, 3420);
  FromFrame.SetCaption("Use New Data From");
  FromFrame.Move(3840, 120, 3600, 4320);
  SourceText.Move(120, 300, 3360, 315);
  FromDir.Move(120, 720, 3360, 3420);
  NewFrame.SetCaption("New League Folder");
  NewFrame.Move(7560, 120, 3600, 4320);
  NewText.Move(120, 300, 3360, 315);
  NewDir.Move(120, 720, 3360, 3420);
  // A double-click opens the folder (or its parent, ".."), anywhere.
  const auto opener = [this](ui::ListBox& list, fs::path& open, ui::TextBox& text) {
    // The handler outlives the constructor, but what it refers to are members of the window, so
    // the references hold as long as the window does.
    return [this, &list, &open, &text] {
      if (list.ListIndex() < 0) return;
      const std::string entry = list.List(list.ListIndex());
      OpenFolder(list, open, text, entry == kParentEntry ? open.parent_path() : open / entry);
    };
  };
  for (ui::ListBox* list : {&OldDir, &FromDir, &NewDir}) list->SetToolTipText("Double click to open a folder.");
  OldDir.DblClick = opener(OldDir, oldOpen_, OldText);
  FromDir.DblClick = opener(FromDir, fromOpen_, SourceText);
  NewDir.DblClick = opener(NewDir, newOpen_, NewText);
  Command1.SetCaption("&Begin Model");
  Command1.Move(5640, 4620, 2700, 480);
  Command1.Click = [this] { Command1_Click(); };
  CancelCommand.SetCaption("&Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(8460, 4620, 2700, 480);
  CancelCommand.Click = [this] { Hide(); };
}

void QvModelLeague::OpenFolder(ui::ListBox& list, fs::path& open, ui::TextBox& text, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Must be worked out before open is assigned, most of all because folder may be the very same
  // object as open; compared afterwards, the two would always be equal and the box would never
  // follow.
  const bool moved = folder != open;
  open = folder;
  list.Clear();
  if (folder.has_parent_path() && folder != folder.root_path()) list.AddItem(kParentEntry);
  for (const std::string& name : SubFolders(folder)) list.AddItem(name);
  // Opening the same folder again rereads the list but keeps the path in the box, including one
  // typed by hand.
  if (moved) text.SetText(folder.string());
}

void QvModelLeague::Form_Activate() {
  const fs::path active = league::ToPath(league::WithoutTrailingSeparator(league::Program().LeagueFolder));
  // OpenFolder writes the box only when the list moves. So the league folder is put there first as
  // stored, and a move then replaces it with the path without its closing separator.
  OldText.SetText(league::Program().LeagueFolder);
  OpenFolder(OldDir, oldOpen_, OldText, active);
  NewText.SetText((SeasonsFolder() / "New Folder").string());
  // The data list moves to the seasons folder; its box follows only when
  // the list moves.
  OpenFolder(FromDir, fromOpen_, SourceText, SeasonsFolder());
  // The new folder's list starts there too, leaving the proposed path.
  if (newOpen_.empty()) {
    // The first time newOpen_ is empty, so opening the seasons folder counts as a move and
    // overwrites the box; the proposed path is saved and put back.
    std::string proposed = NewText.Text();
    OpenFolder(NewDir, newOpen_, NewText, SeasonsFolder());
    NewText.SetText(proposed);
  } else {
    // Passing the folder already open refreshes its sub-folders without counting as a move, so the
    // proposed path stays.
    OpenFolder(NewDir, newOpen_, NewText, newOpen_);
  }
}

void QvModelLeague::Command1_Click() {
  // Past the three empty-path tests the new folder is shown with its
  // closing separator.
  const std::string target = league::RTrim(NewText.Text());
  if (!league::RTrim(OldText.Text()).empty() && !league::RTrim(SourceText.Text()).empty() && !target.empty() &&
      target.back() != '/' && target.back() != '\\')
    NewText.SetText(target + "/");
  SetMousePointer(ui::vbHourglass);
  // The three boxes decide, not the folder lists, so a path typed by hand counts. NewText is read
  // again here and carries the separator added above: "/x/New Folder" is passed as "/x/New
  // Folder/".
  const FolderResult r =
      BuildModelLeague(OldText.Text(), SourceText.Text(), NewText.Text(), [this](const std::string& question) {
        SetMousePointer(ui::vbDefault);
        const bool yes = ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) == ui::vbYes;
        SetMousePointer(ui::vbHourglass);
        return yes;
      });
  SetMousePointer(ui::vbDefault);
  if (!r.Ok) {
    Tell(r.Message, r.Title);
    return;
  }
  // A success may come without a message; the window then just closes.
  if (!r.Message.empty()) ui::MsgBox(r.Message, ui::vbOKOnly, r.Title);
  Hide();
}

}  // namespace leaguesetup
