/*
 * Runs three windows that can rename, empty, generate or import the league's schedule. The name
 * window moves or creates a schedule file, then points the rules record and the season state at
 * it. The generator window turns its boxes into a GeneratorInput and drives a ScheduleGenerator
 * until its result is stored. The import window goes from drive to folder to file and hands the
 * chosen path to ImportCsvSchedule. Control comes in through the handlers that the constructors
 * attach to the controls, and a refused input leaves its window open for another try.
 */
#include "season/schedule/schedule_dialogs.h"

#include <filesystem>

#include "league/file_door.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "season/game_runner.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace season {

namespace fs = std::filesystem;

std::string CheckScheduleName(const std::string& name) {
  // Refused only where the schedule loader would not take the name (a
  // folder part, a drive or a control character); an empty name gives ".skd".
  for (unsigned char c : name)
    if (c < 0x20 || c == '/' || c == '\\' || c == ':')
      return "A schedule name may not hold the character \"" + std::string(1, static_cast<char>(c)) + "\".";
  // The limit is on the whole file name: a stem of 26 bytes passes (26 + 4 = 30), one of 27 is
  // refused.
  if (name.size() + 4 > ScheduleNameLength)
    return "A schedule name may have at most " + std::to_string(ScheduleNameLength - 4) + " characters.";
  return "";
}

// ---------------------------------------------------------------- name window

QVNEWSCHEDULE::QVNEWSCHEDULE() : Form("QVNEWSCHEDULE") {
  SetCaption("Edit Schedule Name");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5400, 2100);
  Label1.SetCaption("Schedule Name");
  Label1.Move(240, 240, 3000, 255);
  Text1.SetText("ScheduleName");
  Text1.Move(240, 540, 3600, 315);
  // Shown beside the box because Command1_Click adds the extension itself: typing "Season.skd"
  // would give "Season.skd.skd".
  Label2.SetCaption(".skd");
  Label2.Move(3900, 570, 600, 255);
  Command1.SetCaption("&Ok");
  Command1.SetDefault(true);
  Command1.Move(2400, 1080, 1200, 375);
  Command1.Click = [this] { Command1_Click(); };
  Command2.SetCaption("&Cancel");
  Command2.SetCancel(true);
  Command2.Move(3720, 1080, 1200, 375);
  Command2.Click = [this] { Command2_Click(); };
}

// "MODIFY" moves the current schedule file to the new name; any other mode makes an empty file of
// that name. Both ways then meet at the rules update. Every early return comes before that update,
// so after a refusal, a "No" or a failed write the league still names its old schedule.
void QVNEWSCHEDULE::Command1_Click() {
  SeasonState& st = Season();
  const std::string stem = league::Trim(Text1.Text());
  if (const std::string bad = CheckScheduleName(stem); !bad.empty()) return Message(bad);
  const std::string name = stem + ".skd";
  const std::string old = st.CurrentScheduleName;
  const fs::path target = league::LeagueFile(name);
  std::error_code ec;
  const bool exists = fs::exists(target, ec);
  if (st.ScheduleNameMode == "MODIFY") {
    // Compared without regard to case, so a change of capitals alone also just closes the window.
    if (league::EqualsNoCase(name, old)) return Hide();  // the same name: nothing to do
    const fs::path from = league::LeagueFile(old);
    if (exists && !league::EqualsNoCase(target.filename().string(), from.filename().string())) {
      const std::string q = "A schedule named " + name + " already exists. Replace it?";
      if (ui::MsgBox(q, ui::vbYesNo + ui::vbQuestion, q) != ui::vbYes) return;
    }
    // The move is a copy followed by a removal. The old file goes only after the copy has
    // succeeded, so a failed copy leaves it in place under the name the rules still hold.
    league::CopyFileTo(from, target, ec);
    if (ec) return Message("The schedule could not be copied to " + name + ": " + ec.message());
    fs::remove(from, ec);
  } else {
    if (exists) {
      const std::string q = "A schedule named " + name + " already exists. Empty it?";
      if (ui::MsgBox(q, ui::vbYesNo + ui::vbQuestion, q) != ui::vbYes) return;
    }
    // A failed write comes as an exception; it is caught here so that the games in memory and the
    // rules stay as they were.
    try {
      league::WriteTextFileAtomically(target, "");
    } catch (const std::exception& e) {
      return Message("The schedule " + name + " could not be created: " + e.what());
    }
    // The new file holds no games, so the table in memory is emptied to match.
    league::ScheduleTables().ScheduleCount = 0;
  }
  // The order matters from here: the name goes into the rules record and the season state first,
  // the record is saved before LoadRules reads it back, and the schedule is loaded last, once the
  // new name is in force.
  league::Rules().ScheduleFileName = name;
  league::Rules().ScheduleFileMarker = 99;
  st.CurrentScheduleName = name;
  league::SaveRules();
  league::LoadRules();
  league::LoadSchedule(ScheduleFile());
  Hide();
}

void QVNEWSCHEDULE::Command2_Click() { Hide(); }

// ---------------------------------------------------------- generator window

QVCOMPUTERSCHEDULE::QVCOMPUTERSCHEDULE() : Form("QVCOMPUTERSCHEDULE") {
  SetCaption("Computer Generate  Schedule");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 5520, 3780);
  Frame1.SetCaption("Computer Scheduler");
  Frame1.Move(120, 120, 5160, 2400);
  Label1.SetCaption("Start");
  Label1.Move(120, 360, 900, 255);
  MonthList.SetStyle(2);
  MonthList.Move(1080, 300, 2040, 315);
  DayList.SetStyle(2);
  DayList.Move(3240, 300, 900, 315);
  Label3.SetCaption("Games/Team");
  Label3.Move(120, 840, 2400, 255);
  GAMETEXT.SetText("82");
  GAMETEXT.SetToolTipText(" Schedules must be an even number of games between 10 and 98. ");
  GAMETEXT.Move(2640, 780, 900, 315);
  Label5.SetCaption("Divisional Games/Opp");
  Label5.Move(120, 1320, 2400, 255);
  DIVISIONTEXT.SetText("4");
  DIVISIONTEXT.SetToolTipText(" Divisional Games must be zero or an even number between 2 and 20 games. ");
  DIVISIONTEXT.Move(2640, 1260, 900, 315);
  GENERATECommand.SetCaption("&Generate Schedule");
  GENERATECommand.Move(1200, 2700, 2160, 375);
  GENERATECommand.Click = [this] { GENERATECommand_Click(); };
  Command1.SetCaption("&Cancel");
  Command1.SetCancel(true);
  Command1.Move(3480, 2700, 1200, 375);
  Command1.Click = [this] { Command1_Click(); };
}

void QVCOMPUTERSCHEDULE::Form_Load() {
  ui::TakeBackground(*this);
  // Both lists are emptied before filling, so that loading the form again does not double their
  // entries.
  MonthList.Clear();
  for (int k = 1; k <= 12; ++k) MonthList.AddItem(league::SeasonMonthName(k));
  DayList.Clear();
  for (int d = 1; d <= 31; ++d) DayList.AddItem(std::to_string(d));
  // List positions count from 0 and season months from September, so position 1 is October and
  // position 29 below is day 30: the window opens with October 30 as the start.
  MonthList.SetListIndex(1);
  DayList.SetListIndex(29);
}

void QVCOMPUTERSCHEDULE::GENERATECommand_Click() {
  const std::string q = "Overwrite Existing Schedule?";
  if (ui::MsgBox(q, ui::vbYesNo + ui::vbCritical, q) == ui::vbNo) return;
  COMPUTERGENERATESCHEDULE();
}

void QVCOMPUTERSCHEDULE::COMPUTERGENERATESCHEDULE() {
  GeneratorInput in;
  in.GamesPerTeam = GeneratorNumber(GAMETEXT.Text());
  in.DivisionalGames = GeneratorNumber(DIVISIONTEXT.Text());
  // With nothing selected the start falls back to position 1, which is season month 2, October
  // (calendar month 10), and to day 1. A selected day is its position plus one.
  const int month = MonthList.ListIndex() < 0 ? 1 : MonthList.ListIndex();
  in.StartMonth = league::CalendarMonthOf(month + 1);
  in.StartDay = DayList.ListIndex() < 0 ? 1 : DayList.ListIndex() + 1;
  // This has to come before the generator is built: its constructor casts and halves the number of
  // games without checking it.
  if (const std::string bad = CheckGeneratorInput(in); !bad.empty()) return Message(bad);
  ScheduleGenerator generator(in);
  SetCaption("Please Wait..");
  // A dot in the caption for every pass.
  for (bool done = false; !done;) {
    // Each Step is one whole attempt at a schedule. It returns false while the result is
    // unbalanced and tries remain, and the generator's own pass counter ends the loop.
    SetCaption(Caption() + ".");
    SetMousePointer(ui::vbHourglass);
    done = generator.Step();
  }
  // Up to here the league is untouched; Store replaces the schedule in memory and on disk and
  // returns the text to show.
  const std::string outcome = generator.Store();
  SetCaption("");
  ui::MsgBox(outcome, ui::vbOKOnly, outcome);
  SetMousePointer(ui::vbDefault);
  Hide();
}

void QVCOMPUTERSCHEDULE::Command1_Click() {
  // Cancel generates nothing, but it still writes the schedule now in memory to its file before
  // closing.
  league::SaveSchedule(ScheduleFile());
  Hide();
}

// ------------------------------------------------------------- import window

QvImportCsvSchedule::QvImportCsvSchedule() : Form("QvImportCsvSchedule") {
  SetCaption("Import CSV Schedule");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 8400, 6000);
  // The lists start at the current folder, the program folder.
  const std::string& start = league::Program().ProgramFolder;
  Drive1.Move(240, 240, 4200, 315);
  Drive1.SetDrive(start);
  Drive1.Click = [this] { Drive1_Change(); };
  Dir1.Move(240, 660, 4200, 1500);
  Dir1.DblClick = [this] {
    if (Dir1.ListIndex() >= 0) Dir1.OpenEntry(Dir1.ListIndex());
  };
  Dir1.FolderChange = [this] { Dir1_Change(); };
  File1.SetPattern("*.csv*;*.txt*");
  File1.Move(240, 2280, 4200, 1440);
  // Set after FolderChange is attached, so that a change it raises reaches Dir1_Change and File1
  // lists the same folder.
  Dir1.SetFolder(start);
  ImportCommand.SetCaption("Import");
  ImportCommand.Move(4800, 960, 1440, 375);
  ImportCommand.Click = [this] { ImportCommand_Click(); };
  SaveCommand.SetCaption("Save");
  SaveCommand.Move(4800, 1440, 1440, 375);
  // Save and Cancel both just close the window. A successful import has by then already replaced
  // and saved the schedule, so Cancel does not take it back.
  SaveCommand.Click = [this] { Hide(); };
  CancelCommand.SetCaption("Cancel");
  CancelCommand.SetCancel(true);
  CancelCommand.Move(4800, 1920, 1440, 375);
  CancelCommand.Click = [this] { Hide(); };
  Label2.SetCaption("Required File Format:");
  Label2.Move(240, 3900, 2400, 255);
  Label1.SetCaption(" Month, Day, Visitor, Home");
  Label1.SetFontBold(true);
  Label1.Move(2640, 3900, 5400, 255);
  Label4.SetCaption("File Format Notes:");
  Label4.Move(240, 4320, 2400, 255);
  Label3.SetCaption(
      "Note: Month may be a number (1-12), full name (April) or three letter abbreviation (Apr). Team name must be "
      "the full city name used in your game folder.");
  Label3.SetWordWrap(true);
  Label3.Move(2640, 4320, 5400, 900);
}

void QvImportCsvSchedule::Drive1_Change() {
  const std::string drive = Drive1.Drive();
  // A folder already on that drive stays where it is.
  if (drive.empty() || Drive1.DriveOf(Dir1.Folder()) == Drive1.ListIndex()) return;
  std::error_code ec;
  // A drive is accepted only when its folder exists and Dir1 really moved there, which the
  // comparison with the normalized path below tells. Otherwise the code falls through to the beep,
  // and the drive list returns to the program folder's drive.
  if (fs::is_directory(drive, ec)) {
    Dir1.SetFolder(drive);
    if (Dir1.Folder() == fs::path(drive).lexically_normal().string()) return;
  }
  ui::Beep();
  Drive1.SetDrive(league::Program().ProgramFolder);
}

void QvImportCsvSchedule::Dir1_Change() { File1.SetPath(Dir1.Folder()); }

void QvImportCsvSchedule::ImportCommand_Click() {
  const std::string file = File1.FileName();
  if (file.empty()) return Message("Please choose the file to import.");
  const std::string q = "Import " + file + " from " + File1.Path() + "?";
  if (ui::MsgBox(q, ui::vbYesNo, q) == ui::vbNo) return;
  const CsvImportResult r = ImportCsvSchedule(league::ToPath(File1.Path()) / file);
  // The text must match, letter for letter, the one ImportCsvSchedule returns when the number of
  // fields is not a multiple of four (10 fields, say). Rewording it there alone would send that
  // case to the plain message box.
  if (r.Message == "This file is not in the proper format!")
    Message(r.Message);
  else
    ui::MsgBox(r.Message);
}

}  // namespace season
