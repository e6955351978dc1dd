/*
 * Lets the user pick where a report is saved and turns a grid into CSV text. AskSaveFilePath and
 * AskDiskChoice set up the shared SaveFiles() record, show a modal form and read the answer from
 * the record once Show returns, so the order of these steps matters. The export form asks nothing
 * through that record: it joins its own path and writes the lines from CsvLines itself. Both
 * pickers share one layout and one wiring, in which a drive moves the folder list and the folder
 * list's FolderChange event updates the file list and the folder label.
 */
#include "reports/save_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "league/file_door.h"
#include "league/program_state.h"
#include "league/record.h"
#include "ui/host.h"

namespace reports {

namespace {

namespace fs = std::filesystem;

constexpr const char* kEnterName = "You must enter a file name!";
constexpr const char* kValidName = "Please select a valid file name!";

// Falls back to the program folder while the league folder is empty.
std::string StartFolder() {
  const std::string& league = league::Program().LeagueFolder;
  return league.empty() ? league::Program().ProgramFolder : league;
}

// The folder list, the file list, the name box and its extension label
// laid out alike in both dialogs.
void LayOutPicker(DriveList& drives, ui::Label& folderLabel, FolderList& dirs, ui::FileList& files, ui::TextBox& name,
                  ui::Label& ext, ui::CommandButton& save, ui::CommandButton& cancel, double top) {
  drives.Move(120, top, 3500, 315);
  // Everything below the drive list hangs from this new top. With 120 passed in, the label stands
  // at 540, the lists run from 900 to 3900, the name box stands at 4040 and the buttons end at
  // 4960, within the forms' height of 5620.
  top += 420;
  folderLabel.Move(120, top, 7200, 300);
  dirs.Move(120, top + 360, 3500, 3000);
  files.Move(3800, top + 360, 3500, 3000);
  name.Move(120, top + 3500, 5400, 330);
  ext.Move(5600, top + 3540, 900, 300);
  save.Move(3800, top + 4000, 1700, 420);
  cancel.Move(5600, top + 4000, 1700, 420);
  save.SetCaption("Save");
  save.SetDefault(true);
  cancel.SetCaption("Cancel");
  cancel.SetCancel(true);
}

// The handlers keep references to the controls, so the controls must live as long as the events
// that call them; both callers pass members of one form.
void WireFolders(DriveList& drives, FolderList& dirs, ui::FileList& files, ui::Label& folderLabel, ui::TextBox& name) {
  // A drive chosen moves the folder list to it; one that cannot be read
  // leaves the list where it was.
  drives.Click = [&drives, &dirs] {
    const std::string drive = drives.Drive();
    // A folder already held by the chosen drive stays as it is: with "/home/u/docs" shown,
    // choosing "/home/u" does not jump back to its top. The same test ends the matter if SetDrive
    // below raises Click again.
    if (drive.empty() || drives.DriveOf(dirs.Folder()) == drives.ListIndex()) return;
    std::error_code ec;
    if (fs::is_directory(drive, ec)) dirs.SetFolder(drive);
    // SetFolder keeps the old folder when it fails, so a difference here means that the move did
    // not happen and the drive list must return to the entry of the folder still shown.
    if (dirs.Folder() != fs::path(drive).lexically_normal().string()) {
      ui::Beep();
      drives.SetDrive(dirs.Folder());
    }
  };
  dirs.DblClick = [&dirs] {
    if (dirs.ListIndex() >= 0) dirs.OpenEntry(dirs.ListIndex());
  };
  dirs.FolderChange = [&dirs, &files, &folderLabel] {
    files.SetPath(dirs.Folder());
    folderLabel.SetCaption(dirs.Folder());
  };
  // The last four characters come off because saving adds the extension again: "teams.csv" puts
  // "teams" in the box. A name of four characters or fewer empties the box, and no selection
  // leaves it alone.
  files.Click = [&files, &name] {
    const std::string picked = files.FileName();
    if (!picked.empty()) name.SetText(picked.size() > 4 ? picked.substr(0, picked.size() - 4) : "");
  };
}

// The folder, a separator and the name as typed: a name that begins with a
// separator or names a folder of its own still lies inside the folder.
std::string InFolder(const std::string& folder, const std::string& name) {
  // Folder() ends in a slash just for the root, so "/" gives "/a.txt" and "/home" gives
  // "/home/a.txt".
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// Commas and blanks are dropped wherever they stand; what is left must be an optional sign, digits
// and at most one point. "1,250", "- 3.5" and ".5" pass, while "1e5", "12%" and "" do not.
bool LooksNumeric(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != ' ') digits += c;
  if (digits.empty()) return false;
  std::size_t k = 0;
  if (digits[0] == '-' || digits[0] == '+') k = 1;
  bool any = false, point = false;
  for (; k < digits.size(); ++k) {
    if (std::isdigit(static_cast<unsigned char>(digits[k]))) {
      any = true;
    } else if (digits[k] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // At least one digit is required, so "-" and "." are not numbers; WholeNumber depends on this,
  // as std::stod throws on them.
  return any;
}

// Call it only with text that LooksNumeric accepts. Halves round away from zero: "1,250.5" becomes
// "1251" and "-2.5" becomes "-3".
std::string WholeNumber(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != ' ') digits += c;
  return std::to_string(static_cast<long long>(std::llround(std::stod(digits))));
}

bool SignChar(char c) { return c == '+' || c == '-' || c == '@' || c == '='; }

// What can open an operand of a formula: a name, function or reference
// (a letter, "_", "\\", "$", a byte above 127), a number, a group, a text,
// an error value or an array.
bool OperandStart(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || u >= 0x80 || c == '_' || c == '\\' || c == '$' || c == '.' || c == '(' || c == '"' ||
         c == '\'' || c == '#' || c == '{';
}

// A cell a spreadsheet runs as a formula when the file is opened: "=" with
// anything after it; or "+", "-" or "@" (past further signs and blanks)
// before an operand, unless all that follows is a plain number. So "-",
// "+/-", "-3", "+1.5" and "-12%" are values as they stand, while "=1+1",
// "@home", "-A1" and "-1+cmd|..." are formulas.
bool RunsAsFormula(const std::string& cell) {
  // Expects the cell without leading blanks, as CsvField passes it, because the first character
  // decides.
  if (cell.size() < 2 || !SignChar(cell[0])) return false;
  if (cell[0] == '=') return true;
  std::size_t k = 1;
  while (k < cell.size() && (SignChar(cell[k]) || cell[k] == ' ')) ++k;
  if (k == cell.size() || !OperandStart(cell[k])) return false;
  // The rest starts with an operand character and so is not empty when back() reads it. For "-12%"
  // it is "12%", then "12", a plain number; for "-A1" it is "A1", which makes the cell a formula.
  std::string rest = cell.substr(k);
  if (rest.back() == '%') rest.pop_back();
  return !LooksNumeric(rest);
}

// Cells are written unquoted, so each piece between commas is a cell of its
// own to the spreadsheet; only a piece that would run as a formula is kept
// as text by an apostrophe before it.
std::string CsvField(const std::string& cell) {
  std::string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = cell.find(',', from);
    std::string piece = cell.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const std::size_t first = piece.find_first_not_of(' ');
    // The apostrophe goes behind the piece's leading blanks, right before the sign: "12, =A1"
    // becomes "12, '=A1". A piece that is blank or empty passes unchanged.
    if (first != std::string::npos && RunsAsFormula(piece.substr(first))) piece.insert(first, "'");
    out += piece;
    if (comma == std::string::npos) return out;
    out += ',';
    from = comma + 1;
  }
}

}  // namespace

// The one record lives from the first call to the end of the program, so each question overwrites
// the answer of the one before; callers must take what they need before asking again.
SaveFileProtocol& SaveFiles() {
  static SaveFileProtocol protocol;
  return protocol;
}

bool TypedNameFits(const std::string& name) { return name.find('\0') == std::string::npos; }

// When the folder is not a directory, nothing changes and FolderChange is not raised; the drive
// handler in WireFolders relies on the old folder staying.
void FolderList::SetFolder(const std::string& folder) {
  std::error_code ec;
  fs::path path = league::ToPath(folder);
  if (!fs::is_directory(path, ec)) return;
  folder_ = path.lexically_normal().string();
  // DriveOf, InFolder and OpenEntry count on a folder without a trailing slash; the length test
  // keeps "/" itself.
  if (folder_.size() > 1 && (folder_.back() == '/')) folder_.pop_back();
  Clear();
  // The parent of "/" is "/" again, so the root gets no ".." entry.
  if (path.has_parent_path() && path.parent_path() != path) AddItem("..");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path, fs::directory_options::skip_permission_denied, ec))
    if (entry.is_directory(ec)) names.push_back(entry.path().filename().string());
  // A directory is read in no particular order. The sort compares bytes, so capitals come before
  // small letters.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) AddItem(n);
  // Raised last, since the handlers read Folder() and should find the list already filled.
  FolderChange();
}

void FolderList::OpenEntry(int index) {
  if (index < 0 || index >= ListCount()) return;
  const std::string entry = List(index);
  // parent_path takes off the last part, so ".." in "/home/u" opens "/home"; with a trailing slash
  // it would merely drop the slash.
  const fs::path next = entry == ".." ? fs::path(folder_).parent_path() : fs::path(folder_) / entry;
  SetFolder(next.string());
}

// The roots are gathered once, here, so media mounted later are missing until a new list is made.
DriveList::DriveList(ui::Form& form, std::string name) : ui::ComboBox(form, std::move(name)) { Fill(); }

void DriveList::Fill() {
  SetStyle(2);
  std::vector<std::string> roots{"/"};
  std::error_code ec;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/' && fs::is_directory(home, ec))
    roots.push_back(fs::path(home).lexically_normal().string());
  const char* user = std::getenv("USER");
  std::vector<fs::path> media{"/mnt"};
  // A USER with a slash is not used: joining an absolute path replaces the left side, so "/etc"
  // would list "/etc" and not a folder under "/media".
  if (user != nullptr && *user != '\0' && std::string(user).find('/') == std::string::npos) {
    media.push_back(fs::path("/media") / user);
    media.push_back(fs::path("/run/media") / user);
  }
  // A media folder that does not exist sets ec, and its loop ends before the first entry.
  for (const fs::path& m : media)
    for (fs::directory_iterator it(m, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec))
      if (it->is_directory(ec)) roots.push_back(it->path().string());
  // Trailing slashes go first so that equal roots compare equal; a HOME of "/" does not list "/"
  // twice.
  for (std::string& r : roots) {
    if (r.size() > 1 && r.back() == '/') r.pop_back();
    if (std::find(items_.begin(), items_.end(), r) == items_.end()) AddItem(r);
  }
}

// Selects only on a real change, so the current entry is not set again.
void DriveList::SetDrive(const std::string& folder) {
  const int best = DriveOf(folder);
  if (best >= 0 && best != ListIndex()) SetListIndex(best);
}

// The longest matching root wins: "/home/u/docs" lies under both "/" and "/home/u", and the second
// is returned.
int DriveList::DriveOf(const std::string& folder) const {
  const std::string path = league::ToPath(folder).lexically_normal().string();
  int best = -1;
  std::size_t bestLength = 0;
  for (int i = 0; i < ListCount(); ++i) {
    const std::string& root = List(i);
    // The slash added to the root keeps "/home/u2" from counting as lying under "/home/u".
    const bool under = root == "/" || path == root || path.rfind(root + "/", 0) == 0;
    if (under && root.size() >= bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  return best;
}

QvVornSaveFile::QvVornSaveFile() : Form("QvVornSaveFile") {
  SetCaption("Choose file name and location.");
  SetBorderStyle(ui::vbFixedDialog);
  SetWidth(7700);
  SetHeight(5620);
  LayOutPicker(Drive1, FolderLabel, Dir1, File1, FileNameText, FileNameExtLabel, SaveCommand, CancelCommand, 120);
  WireFolders(Drive1, Dir1, File1, FolderLabel, FileNameText);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

void QvVornSaveFile::Form_Load() {}

// SaveFileExtension must be set before the form is shown, because the file pattern and the label
// are taken from it here.
void QvVornSaveFile::Form_Activate() {
  SaveFileProtocol& p = SaveFiles();
  Drive1.SetDrive(league::Program().ProgramFolder);
  File1.SetPattern("*" + p.SaveFileExtension + "*");
  // The folder is set after the drive, so the start folder holds even if the drive change moved
  // the folder list.
  if (Dir1.Folder().empty()) Dir1.SetFolder(StartFolder());
  if (Dir1.Folder() != StartFolder()) Dir1.SetFolder(StartFolder());
  // Needed when Dir1 already stood at the start folder, since then SetFolder was not called and no
  // FolderChange reached the file list.
  File1.SetPath(Dir1.Folder());
  p.SaveFileFolder = Dir1.Folder();
  // With the name empty, AskSaveFilePath reports a cancel unless Save fills it in.
  p.SaveFileName.clear();
  FileNameText.SetText("");
  FileNameExtLabel.SetCaption(p.SaveFileExtension);
}

// A refused name leaves the dialog open and the record's name empty; only an accepted one is
// stored, with its folder, before the form hides.
void QvVornSaveFile::SaveCommand_Click() {
  SaveFileProtocol& p = SaveFiles();
  const std::string name = league::Trim(FileNameText.Text());
  if (name.empty()) {
    ui::MsgBox(kEnterName, ui::vbOKOnly, kEnterName);
    return;
  }
  if (!TypedNameFits(name)) {
    ui::MsgBox("A file name may not hold a null character.", ui::vbOKOnly, "File Name");
    return;
  }
  p.SaveFileFolder = Dir1.Folder();
  p.SaveFileName = name + p.SaveFileExtension;
  Hide();
}

// Empty strings are how a cancel reaches AskSaveFilePath, which then returns "".
void QvVornSaveFile::CancelCommand_Click() {
  SaveFiles().SaveFileFolder.clear();
  SaveFiles().SaveFileName.clear();
  Hide();
}

void QvVornSaveFile::Form_QueryUnload(int& cancel, int) {
  // The close box cancels, and the dialog stays for its next use.
  cancel = 1;
  CancelCommand_Click();
}

QVDISKCHOICE::QVDISKCHOICE() : Form("QVDISKCHOICE") {
  SetCaption("File already exits");
  SetBorderStyle(ui::vbFixedDialog);
  SetWidth(5600);
  SetHeight(2400);
  Label1.SetCaption("Warning , this file already exists!");
  Label1.Move(240, 240, 5000, 300);
  Command1.SetCaption("&Overwrite file");
  Command1.Move(240, 900, 1600, 500);
  Command2.SetCaption("&Add to existing file");
  Command2.Move(1960, 900, 1800, 500);
  Command3.SetCaption("&Cancel");
  Command3.SetCancel(true);
  Command3.Move(3880, 900, 1400, 500);
  Command1.Click = [this] { Answer("OUTPUT"); };
  Command2.Click = [this] { Answer("APPEND"); };
  Command3.Click = [this] { Answer("CANCEL"); };
}

// The answer is stored before Hide, as AskDiskChoice reads it when Show returns.
void QVDISKCHOICE::Answer(const std::string& choice) {
  SaveFiles().DiskChoice = choice;
  Hide();
}

// The close box counts as Cancel, and setting cancel keeps the form loaded.
void QVDISKCHOICE::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  Answer("CANCEL");
}

QvCsv::QvCsv() : Form("QvCsv") {
  SetCaption("Export To CSV File");
  SetBorderStyle(ui::vbFixedDialog);
  SetWidth(7700);
  SetHeight(5620);
  // The grid is not for the user to see; it holds the cells that saving passes to CsvLines.
  Grid.SetVisible(false);
  LayOutPicker(Drive1, FolderLabel, Dir1, File1, FileNameText, FileNameExtLabel, SaveCommand, CancelCommand, 120);
  FileNameExtLabel.SetCaption(".csv");
  File1.SetPattern("*.csv*");
  WireFolders(Drive1, Dir1, File1, FolderLabel, FileNameText);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

void QvCsv::Form_Load() {}

void QvCsv::Form_Activate() {
  Drive1.SetDrive(league::Program().ProgramFolder);
  Dir1.SetFolder(StartFolder());
  File1.SetPath(Dir1.Folder());
}

void QvCsv::SaveCommand_Click() {
  const std::string name = league::Trim(FileNameText.Text());
  if (name.empty() || !TypedNameFits(name)) {
    ui::MsgBox(kValidName, ui::vbOKOnly, kValidName);
    return;
  }
  const std::string path = InFolder(Dir1.Folder(), name + ".csv");
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(league::ToPath(path), ec);
  // An error from file_size is taken as no file there, so nothing is asked; an empty file is
  // replaced without a question too.
  if (!ec && length > 0) {
    const std::string question = path + " Already Exists. Overwrite?";
    if (ui::MsgBox(question, ui::vbYesNo, question) != ui::vbYes) return;
  }
  // The user's own choice of file: written where it stands.
  std::string text;
  for (const std::string& line : CsvLines(Grid)) text += line + "\r\n";
  // On failure the dialog stays open, so another name or folder can be tried.
  if (!league::WriteUserFile(league::ToPath(path), text, false)) {
    ui::MsgBox("The file " + path + " could not be written.", ui::vbOKOnly + ui::vbExclamation, "Export To CSV File");
    return;
  }
  Hide();
}

void QvCsv::CancelCommand_Click() { Hide(); }

// The slot is made at the first call and kept, so every caller reaches the form through the same
// slot; the two functions below work alike.
QvVornSaveFile& SaveFileForm() {
  static ui::FormSlot<QvVornSaveFile> slot;
  return slot();
}

QVDISKCHOICE& DiskChoiceForm() {
  static ui::FormSlot<QVDISKCHOICE> slot;
  return slot();
}

QvCsv& CsvForm() {
  static ui::FormSlot<QvCsv> slot;
  return slot();
}

std::string AskSaveFilePath(const std::string& extension) {
  SaveFileProtocol& p = SaveFiles();
  // Set before Show because Form_Activate reads it.
  p.SaveFileExtension = extension;
  SaveFileForm().Show(ui::vbModal);
  if (p.SaveFileFolder.empty() || p.SaveFileName.empty()) return "";
  return InFolder(p.SaveFileFolder, p.SaveFileName);
}

std::string AskDiskChoice(const std::string& path, bool beep) {
  SaveFileProtocol& p = SaveFiles();
  // A missing file counts as empty; one of fewer than 20 bytes is overwritten unasked.
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(league::ToPath(path), ec);
  if (ec || length < 20) {
    p.DiskChoice = "OUTPUT";
    return p.DiskChoice;
  }
  if (beep) ui::Beep();
  // Preset so that a dialog ending without an answer counts as a cancel and the file is left
  // alone.
  p.DiskChoice = "CANCEL";
  DiskChoiceForm().Show(ui::vbModal);
  return p.DiskChoice;
}

// Works in two passes: the headings and row 1 first settle how each column is treated, then every
// row is written by those settings.
std::vector<std::string> CsvLines(const ui::Grid& grid) {
  std::vector<std::string> lines;
  const int cols = grid.Cols();
  std::vector<bool> whole(static_cast<std::size_t>(std::max(cols, 0)), false);
  // The heading keeps in line with rows whose first five cells split at a
  // comma, as row 1's do.
  std::vector<bool> split(whole.size(), false);
  if (grid.Rows() > 0)
    for (int c = 0; c < cols; ++c) {
      const std::string head = league::UpperCase(league::Trim(grid.TextMatrix(0, c)));
      whole[static_cast<std::size_t>(c)] = head.starts_with("VAL") || head.starts_with("SAL");
      // With "Boston, MA" in row 1 the cell fills two spreadsheet columns, so a heading "City" is
      // written as "City,,": its own comma and one more.
      split[static_cast<std::size_t>(c)] = c <= 4 && grid.Rows() > 1 && grid.TextMatrix(1, c).find(',') != std::string::npos;
    }
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line;
    for (int c = 0; c < cols; ++c) {
      if (grid.ColWidth(c) <= 0) continue;
      std::string cell = league::Trim(grid.TextMatrix(r, c));
      // Done before CsvField so that the thousands comma is gone: "1,250.4" under "Salary" becomes
      // "1250" and stays one cell. Text such as "n/a" is kept as it is.
      if (r > 0 && whole[static_cast<std::size_t>(c)] && LooksNumeric(cell)) cell = WholeNumber(cell);
      line += CsvField(cell);
      if (c != cols - 1) line += ',';
      if (r == 0 && split[static_cast<std::size_t>(c)]) line += ',';
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace reports
