/*
 * Lets the user browse to a league folder and makes the open one the active league. The drive list
 * and the folder list both lead to OpenFolderPath, which refills the list and keeps openFolder_,
 * the path label and the selected drive in step. Saving passes the label's path to
 * ChooseLeagueFolder, which stores it in the setup and reloads the league data. settingDrive_ is
 * raised while code changes the drive list, so that its click handler does not mistake this for a
 * user's choice.
 */
#include "leaguesetup/setup_form.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_folders.h"
#include "leaguesetup/setup_links.h"
#include "season/schedule/schedule_order.h"
#include "ui/host.h"

namespace leaguesetup {

namespace fs = std::filesystem;

// Only the last part of the path counts: "/games/Seasons//" gives "SEASONS" and is true,
// "/games/Seasons/QV2019" is false. A path of separators alone is stripped to "" and is false.
bool IsSeasonsFolderItself(const std::string& path) {
  std::string p = league::Trim(path);
  while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.pop_back();
  const std::size_t cut = p.find_last_of("/\\");
  std::string name = cut == std::string::npos ? p : p.substr(cut + 1);
  std::transform(name.begin(), name.end(), name.begin(), ::toupper);
  return name == "SEASONS";
}

std::vector<std::string> DrivesOfMountTable(const std::string& mounts) {
  std::vector<std::string> drives{"/"};
  std::istringstream lines(mounts);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, point;
    // Entries without a device file, such as proc or tmpfs, are dropped here, as are lines with
    // fewer than two fields.
    if (!(fields >> device >> point) || !device.starts_with("/dev/")) continue;
    // The table writes a blank in a name as \040 (octal escapes).
    std::string name;
    for (std::size_t i = 0; i < point.size(); ++i) {
      auto digit = [&](std::size_t k) { return point[k] >= '0' && point[k] <= '7'; };
      // The length test must stay ahead of the digit tests, which index point without a check. For
      // "/media/My\040Disk" the digits 040 are octal for 32, a blank, giving "/media/My Disk"; i
      // then skips the three digits.
      if (point[i] == '\\' && i + 3 < point.size() && digit(i + 1) && digit(i + 2) && digit(i + 3)) {
        name += static_cast<char>(std::stoi(point.substr(i + 1, 3), nullptr, 8));
        i += 3;
      } else {
        name += point[i];
      }
    }
    // "/" is in the list from the start, so the root's own line in the table adds no second entry.
    if (std::find(drives.begin(), drives.end(), name) == drives.end()) drives.push_back(name);
  }
  return drives;
}

FolderChoice ChooseLeagueFolder(const std::string& path) {
  league::ProgramState& p = league::Program();
  // Set before the path is tested, so a refused choice marks the news stale too.
  p.NewsStale = "Y";
  const std::string folder = league::Trim(path);
  if (IsSeasonsFolderItself(folder)) {
    p.MessageText = "Please select a season or hit cancel.";
    ui::MsgBox(p.MessageText, ui::vbOKCancel + ui::vbCritical, p.MessageText);
    return FolderChoice::SeasonsFolder;
  }
  // A path the setup record cannot hold whole is refused (with its message).
  if (!league::SetLeagueFolder(folder)) return FolderChoice::TooLong;
  if (!league::SaveSetup()) return FolderChoice::TooLong;
  league::LoadSetup();
  league::LoadRules();
  league::LoadTeams();
  league::LoadSchedule(season::ScheduleFile());
  return FolderChoice::Chosen;
}

QVSETUPFORM::QVSETUPFORM() : Form("QVSETUPFORM") {
  SetCaption("Active Season Folder Selection");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 7800, 6600);
  Label1.SetCaption("Player Folder:");
  Label1.Move(240, 240, 7200, 255);
  PLAYERDIRLABEL.Move(240, 540, 7200, 495);
  Label2.Move(240, 5520, 7200, 495);
  Drive1.SetStyle(2);
  Drive1.Move(240, 1140, 4800, 315);
  Drive1.Click = [this] { Drive1_Change(); };
  Dir1.Move(240, 1560, 4800, 3780);
  // Only a double-click is wired to the folder list. Highlighting a folder does not open it, and
  // "&Save" takes the open folder, not the highlighted one.
  Dir1.DblClick = [this] { Dir1_DblClick(); };
  SaveCommand.SetCaption("&Save");
  Command1.SetCaption("&Cancel");
  InstallSeasonCommand.SetCaption("Install New Season");
  SaveCommand.Move(5280, 1140, 2160, 495);
  Command1.Move(5280, 1740, 2160, 495);
  InstallSeasonCommand.Move(5280, 2640, 2160, 495);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &PLAYERDIRLABEL, &Label2, &SaveCommand, &Command1,
                                                            &InstallSeasonCommand})
    c->SetFontName("Arial");
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  InstallSeasonCommand.Click = [this] { InstallSeasonCommand_Click(); };
}

void QVSETUPFORM::Form_Load() {
  std::ifstream table("/proc/self/mounts");  // not a league file: the system's table of mounts
  std::stringstream mounts;
  // If the table cannot be read the text stays empty, and DrivesOfMountTable still returns "/".
  mounts << table.rdbuf();
  settingDrive_ = true;
  Drive1.Clear();
  for (const std::string& d : DrivesOfMountTable(mounts.str())) Drive1.AddItem(d);
  settingDrive_ = false;
  for (ui::Label* l : {&PLAYERDIRLABEL, &Label1, &Label2}) l->SetBackColor(Links().CurrentLabelBackColor);
  PLAYERDIRLABEL.SetForeColor(0xFFFFFF);
  Label2.SetForeColor(0xFFFFFF);
}

void QVSETUPFORM::Form_Activate() {
  league::ProgramState& p = league::Program();
  p.ReportFlagA = 0;
  p.NewsStale = "Y";
  SetPicture(Links().LeaderPicture);
  // Label2 shows the league active now, while PLAYERDIRLABEL follows the folder being browsed.
  Label2.SetCaption(p.LeagueFolder);
  std::error_code ec;
  // While the seasons folder exists, each activation returns to it, even if another folder was
  // open.
  if (fs::is_directory(SeasonsFolder(), ec) || openFolder_.empty()) OpenFolderPath(SeasonsFolder().string());
}

void QVSETUPFORM::OpenFolderPath(const std::string& path) {
  std::error_code ec;
  const fs::path folder = league::ToPath(path);
  if (!fs::is_directory(folder, ec)) return;  // the list stays where it was
  // Names are gathered here first and the controls changed only after the folder has been opened,
  // so a failed open leaves the window as it was.
  std::vector<std::string> names;
  fs::directory_iterator it(folder, ec);
  if (ec) return;  // a folder that cannot be read: likewise
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    // kind is separate from ec so that one entry whose type cannot be read is skipped without
    // ending the loop, which stops on ec.
    std::error_code kind;
    if (it->is_directory(kind) && !kind) names.push_back(it->path().filename().string());
  }
  // Normalising turns "/a/b/../" into "/a/", and the loop then cuts it to "/a". The size test
  // keeps the root "/" from becoming empty.
  openFolder_ = folder.lexically_normal().string();
  while (openFolder_.size() > 1 && openFolder_.back() == '/') openFolder_.pop_back();
  PLAYERDIRLABEL.SetCaption(openFolder_);
  ShowDriveOf(openFolder_);
  // The order is by character code, so "Zeta" comes before "alpha".
  std::sort(names.begin(), names.end());
  Dir1.Clear();
  // The parent path of "/" is "/" itself, so the root gets no ".." entry.
  if (folder.has_parent_path() && folder.parent_path() != folder) Dir1.AddItem("..");
  for (const std::string& n : names) Dir1.AddItem(n);
}

void QVSETUPFORM::ShowDriveOf(const std::string& folder) {
  int best = -1;
  std::size_t length = 0;
  for (int i = 0; i < Drive1.ListCount(); ++i) {
    const std::string d = Drive1.List(i);
    // The character after the drive's name must be a separator: "/media/usb" holds "/media/usb/QV"
    // but not "/media/usb2". The longest match wins, so "/media/usb" is preferred to "/", which
    // holds both.
    const bool holds = folder == d || (folder.starts_with(d) && (d.back() == '/' || folder[d.size()] == '/'));
    if (holds && d.size() >= length) {
      best = i;
      length = d.size();
    }
  }
  // Without the flag, a click raised by setting the index would run Drive1_Change and move the
  // list from the open folder to the top of its drive.
  settingDrive_ = true;
  Drive1.SetListIndex(best);
  settingDrive_ = false;
}

void QVSETUPFORM::Drive1_Change() {
  if (settingDrive_ || Drive1.ListIndex() < 0) return;
  const std::string drive = Drive1.List(Drive1.ListIndex());
  OpenFolderPath(drive);
  // A drive that cannot be read leaves the list where it was.
  ShowDriveOf(openFolder_);
}

void QVSETUPFORM::Dir1_DblClick() {
  const int i = Dir1.ListIndex();
  // A double-click with no entry selected gives -1 and does nothing.
  if (i < 0) return;
  const std::string item = Dir1.List(i);
  const fs::path folder = league::ToPath(openFolder_);
  OpenFolderPath((item == ".." ? folder.parent_path() : folder / item).string());
}

void QVSETUPFORM::SaveCommand_Click() {
  // Any other result keeps the window open, so another folder can be chosen.
  if (ChooseLeagueFolder(PLAYERDIRLABEL.Caption()) == FolderChoice::Chosen) EXITSETUP();
}

void QVSETUPFORM::InstallSeasonCommand_Click() {
  OpenLinkedWindow("QVINSTALLFORM");
  EXITSETUP();
}

void QVSETUPFORM::Form_QueryUnload(int&, int) {
  league::Program().NewsStale = "Y";
  EXITSETUP();
}

namespace {
// The slot is created on first use and shared by the three functions below, so they work on the
// same window.
ui::FormSlot<QVSETUPFORM>& Slot() {
  static ui::FormSlot<QVSETUPFORM> slot;
  return slot;
}
}  // namespace

QVSETUPFORM& SetupFormWindow() { return Slot()(); }
void ResetSetupFormWindow() { Slot().Reset(); }
void ShowSetupForm() { SetupFormWindow().Show(ui::vbModal); }

}  // namespace leaguesetup
