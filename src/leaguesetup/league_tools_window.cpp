/*
 * Builds the league tools dialog in code and turns its ticks into the option structs of the
 * batches in league_tools.h. The constructor captions and places the controls and binds the
 * buttons to their handlers; Form_Load fills the lists, and Form_Activate sets what depends on the
 * open league. Most handlers copy the ticks into a struct, run one batch under the hourglass and
 * hide the window. Hiding keeps the one window object alive, so a tick that nothing clears is
 * still there at the next showing, which is why Form_Activate and Cancel untick boxes.
 */
#include "leaguesetup/league_tools_window.h"

#include <memory>
#include <string>

#include "league/program_state.h"
#include "league/rules_file.h"
#include "leaguesetup/league_tools.h"
#include "ui/form_scaling.h"
#include "ui/host.h"
#include "ui/window_looks.h"

namespace leaguesetup {

namespace {

// Entry i of the year list stands for 1900 + i. SetupToolsCommand_Click turns the picked index
// back into a year with this same constant, so the list must start here and have no gaps.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;
constexpr double kRow = 300;

// Row 0 has its top at 300 and each further row lies 300 lower. Rows may be fractional to line a
// box up with a list beside it: 2.3 gives 300 + 690 = 990, the top of YearList.
void Place(ui::Control& c, double row, double width = 5640) { c.Move(180, 300 + row * kRow, width, 285); }

bool Ticked(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

void Untick(std::initializer_list<ui::CheckBox*> boxes) {
  for (ui::CheckBox* c : boxes) c->SetValue(ui::vbUnchecked);
}

// The question serves as both text and title; an answer other than Yes counts as a refusal.
bool AskCritical(const std::string& question) {
  return ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) == ui::vbYes;
}

}  // namespace

// The window is made at first use and again once it has been unloaded. The assignment destroys the
// old object, so a reference from an earlier call must not be kept across an unload; after a mere
// Hide the same object comes back.
QVLEAGUETOOLS& LeagueToolsWindow() {
  static std::unique_ptr<QVLEAGUETOOLS> window;
  if (!window || window->WasUnloaded()) window = std::make_unique<QVLEAGUETOOLS>();
  return *window;
}

void ShowLeagueTools() { LeagueToolsWindow().Show(ui::vbModal); }

// The handlers bound here capture this, so the window must stay at one address for its whole life;
// LeagueToolsWindow holds it behind a unique_ptr and does not move it.
QVLEAGUETOOLS::QVLEAGUETOOLS() : Form("QVLEAGUETOOLS") {
  SetCaption("Vantor Zareze League Tools");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 18720, 7980);

  // Left: the reset and the draft tools.
  Frame1.SetCaption("Reset Statistics");
  Frame1.Move(120, 120, 6000, 3900);
  EncyclopediaCheck.SetCaption("Add Data To Encyclopedia");
  ZEROCheck.SetCaption("Set Statistics To Zero");
  SetAllActiveCheck.SetCaption("Set All Players Active");
  InjuryCheck.SetCaption("Reset Injuries");
  RECORDCheck.SetCaption("Reset LEAGUE Records");
  AllTimeRecordCheck.SetCaption("Reset ALL-TIME Records");
  int row = 0;
  // The order of the list is the order on the screen. The sixth box ends at 300 + 5 * 300 + 285 =
  // 2085, clear of the buttons at 2220; a seventh would reach 2385 and run under them.
  for (ui::CheckBox* c :
       {&EncyclopediaCheck, &ZEROCheck, &SetAllActiveCheck, &InjuryCheck, &RECORDCheck, &AllTimeRecordCheck})
    Place(*c, row++);
  RESETCommand.SetCaption("Begin &Reset");
  RESETCommand.Move(180, 2220, 2400, 420);
  RESETCommand.Click = [this] { RESETCommand_Click(); };
  DeletePlayoffFolderCommand.SetCaption("Delete Playoff Folder For This League");
  DeletePlayoffFolderCommand.Move(2700, 2220, 3120, 420);
  DeletePlayoffFolderCommand.Click = [this] { DeletePlayoffFolderCommand_Click(); };
  Label2.Move(180, 2820, 5640, 900);
  Label2.SetWordWrap(true);

  Frame2.SetCaption("Draft Tools");
  Frame2.Move(120, 4140, 6000, 1620);
  ReleaseALLPlayersCheck.SetCaption("Release All Players");
  DeleteALLTeamsCheck.SetCaption("Delete All Teams");
  Place(ReleaseALLPlayersCheck, 0);
  Place(DeleteALLTeamsCheck, 1);
  Command1.SetCaption("Execute &Draft Tools");
  Command1.Move(180, 1020, 2400, 420);
  Command1.Click = [this] { Command1_Click(); };

  // Middle: the coaching tools and Cancel.
  Frame3.SetCaption("Coaching Tools");
  Frame3.Move(6240, 120, 6000, 4200);
  SetAllRostersToLeagueLimitCheck.SetCaption("Set All Rosters To League Limit");
  ClearAlwaysActiveCheck.SetCaption("Clear 'Always Active If Available' Settings For All Players");
  ClearAlwaysActiveCheck.SetToolTipText(" Uncheck This Setting For All Players ");
  LoadLineSetCheck.SetCaption("Load Team Line Set #1");
  DefaultStrategyCheck.SetCaption("Default Strategy Settings");
  DefaultPlayerUsageSettingsCheck.SetCaption("Default Player Usage Settings");
  ClearLinesCheck.SetCaption("Clear Lines");
  ComputerLinesCheck.SetCaption("Computer Lines");
  ClearDepthCheck.SetCaption("Clear Depth Charts");
  ComputerDepthCheck.SetCaption("Computer Depth Charts");
  SetStartStopCheck.SetCaption("Set All Players Available Sept 1 Through Aug 31");
  row = 0;
  // Ten rows end at 300 + 9 * 300 + 285 = 3285, just above the button at 3420, so one more box
  // needs the button moved down.
  for (ui::CheckBox* c : {&SetAllRostersToLeagueLimitCheck, &ClearAlwaysActiveCheck, &LoadLineSetCheck,
                          &DefaultStrategyCheck, &DefaultPlayerUsageSettingsCheck, &ClearLinesCheck,
                          &ComputerLinesCheck, &ClearDepthCheck, &ComputerDepthCheck, &SetStartStopCheck})
    Place(*c, row++);
  Command2.SetCaption("Execute &Coaching Tools");
  Command2.Move(180, 3420, 2400, 420);
  Command2.Click = [this] { Command2_Click(); };

  EXITCommand.SetCaption("Cancel");
  // Makes the Escape key press this button, so Escape also goes through EXITCommand_Click.
  EXITCommand.SetCancel(true);
  EXITCommand.Move(9840, 6900, 2400, 480);
  EXITCommand.Click = [this] { EXITCommand_Click(); };

  // Right: the team set-up and photo tools.
  Frame5.SetCaption("Team Setup Tools");
  Frame5.Move(12360, 120, 6120, 3300);
  ClearPlayerPreviousTeamAbbreviationsCheck.SetCaption("Clear Player Previous Team Abbreviations");
  Place(ClearPlayerPreviousTeamAbbreviationsCheck, 0);
  SetTeamTypeCheck.SetCaption("Team Type");
  // The width of 2400 ends the box at 2580, short of the list that starts at 2700 in the same row.
  Place(SetTeamTypeCheck, 1, 2400);
  TeamTypeList.SetStyle(2);
  TeamTypeList.Move(2700, 600, 2400, 315);
  SetTeamYearCheck.SetCaption("Team Year");
  Place(SetTeamYearCheck, 2.3, 2400);
  YearList.SetStyle(2);
  YearList.Move(2700, 990, 2400, 315);
  AssignTeamNameCheck.SetCaption("Assign Team Logo As 'TeamName1.jpg'");
  Place(AssignTeamNameCheck, 3.6);
  AssignTeamCourtGraphicCheck.SetCaption("Assign Team Rink Graphic As 'TeamName.jpg'");
  Place(AssignTeamCourtGraphicCheck, 4.6);
  ResetSalariesCheck.SetCaption("Reset Player Salaries");
  Place(ResetSalariesCheck, 5.6);
  SetupToolsCommand.SetCaption("Execute Team Setup Tools");
  SetupToolsCommand.Move(180, 2640, 2700, 420);
  SetupToolsCommand.Click = [this] { SetupToolsCommand_Click(); };

  Frame4.SetCaption("Player Photo Tools");
  Frame4.Move(12360, 3540, 6120, 3840);
  PlayerYearSuffixCheck.SetCaption("Player Year Suffix (Name-Year)");
  PlayerYearPrefixCheck.SetCaption("Player Year Prefix (Year-Name)");
  Place(PlayerYearSuffixCheck, 0);
  Place(PlayerYearPrefixCheck, 1);
  PhotoTypeLabel.SetCaption("Photo File Type");
  PhotoTypeLabel.Move(180, 960, 1800, 285);
  PhotoTypeList.Move(2040, 930, 1200, 315);
  LastFirstCheck.SetCaption("Default Photo Names - Last_First");
  FirstLastCheck.SetCaption("Default Photo Names - First_Last");
  ComaLastFirstCheck.SetCaption("Default Photo Names - Last,First");
  ComaFirstLastCheck.SetCaption("Default Photo Names - First,Last");
  // Row 3.4 is a top of 1320, below the photo type list that ends at 1245. The fourth box then
  // ends at 2505, above the note at 2580.
  double formatRow = 3.4;
  for (ui::CheckBox* c : {&LastFirstCheck, &FirstLastCheck, &ComaLastFirstCheck, &ComaFirstLastCheck}) {
    Place(*c, formatRow++);
    // The pointer c is captured by value because the loop variable is gone by the time the mouse
    // is used. A box ticked from the keyboard does not pass through here, so Command3_Click counts
    // the ticks again.
    c->MouseUp = [this, c](int, int, double, double) { OnlyFormat(*c); };
  }
  PhotoNoteLabel.SetCaption("Note: Photo Names May Not Exceed 25 Characters.");
  PhotoNoteLabel.Move(180, 2580, 5640, 285);
  Command3.SetCaption("Default Photo Names");
  Command3.Move(180, 3000, 2700, 420);
  Command3.Click = [this] { Command3_Click(); };
}

// The lists are filled at load and not at activation, because AddItem appends and a second showing
// would double the entries.
void QVLEAGUETOOLS::Form_Load() {
  ui::FitToScreenWidth(*this);
  Label2.SetCaption("");
  for (int y = kFirstYear; y <= kLastYear; ++y) YearList.AddItem(std::to_string(y));
  // The order must match kKinds in SetupToolsCommand_Click, which reads the choice back by its
  // index.
  for (const char* kind : {"Pro", "Draft", "College"}) TeamTypeList.AddItem(kind);
  PhotoTypeList.AddItem("jpg");
  PhotoTypeList.AddItem("bmp");
  // Gives the photo command an extension even when the user picks none.
  PhotoTypeList.SetText("jpg");
}

void QVLEAGUETOOLS::Form_Activate() {
  ui::TakeBackground(*this);
  const league::RulesRecord& rules = league::Rules();
  // The button works while a season league is open (LeagueState 0) whose rules mark a playoff
  // folder as made. It is worked out again at each activation, since another league may have been
  // opened in between.
  DeletePlayoffFolderCommand.SetEnabled(rules.LeagueState == 0 && rules.PlayoffLeagueCreated == 1);
  Label2.SetCaption("");
  Untick({&ClearPlayerPreviousTeamAbbreviationsCheck, &ClearLinesCheck, &ComputerDepthCheck, &ComputerLinesCheck,
          &RECORDCheck, &ReleaseALLPlayersCheck, &DeleteALLTeamsCheck, &ZEROCheck, &InjuryCheck, &SetAllActiveCheck,
          &AllTimeRecordCheck, &ClearAlwaysActiveCheck, &SetAllRostersToLeagueLimitCheck});
}

// The batch runs inside the click handler, so without the Refresh the new caption would not be
// painted until the batch had returned.
void QVLEAGUETOOLS::Status(const std::string& text) {
  Label2.SetCaption(text);
  Refresh();
}

// Makes the four format boxes behave like one choice. The clicked box keeps the state the click
// gave it, so clicking a ticked box can leave none ticked.
void QVLEAGUETOOLS::OnlyFormat(ui::CheckBox& kept) {
  for (ui::CheckBox* c : {&LastFirstCheck, &FirstLastCheck, &ComaLastFirstCheck, &ComaFirstLastCheck})
    if (c != &kept) c->SetValue(ui::vbUnchecked);
}

void QVLEAGUETOOLS::RESETCommand_Click() {
  // The news goes stale and no game is in progress even when the answer is No.
  league::Program().NewsStale = "Y";
  league::Program().GameInProgress = "N";
  if (!AskCritical("Reset League?")) return;
  ResetOptions o;
  o.AddToEncyclopedia = Ticked(EncyclopediaCheck);
  o.ZeroStatistics = Ticked(ZEROCheck);
  o.SetAllActive = Ticked(SetAllActiveCheck);
  o.ResetInjuries = Ticked(InjuryCheck);
  o.LeagueRecords = Ticked(RECORDCheck);
  o.AllTimeRecords = Ticked(AllTimeRecordCheck);
  SetMousePointer(ui::vbHourglass);
  // The batch reports its progress through this lambda, which puts the text into Label2.
  ResetLeague(o, [this](const std::string& t) { Status(t); });
  SetMousePointer(ui::vbDefault);
  Hide();
}

void QVLEAGUETOOLS::DeletePlayoffFolderCommand_Click() {
  const std::string question = "Delete League Playoff Folder?";
  if (ui::MsgBox(question, ui::vbYesNo, question) != ui::vbYes) return;
  // What would not go stays in place; the command goes on without a word.
  DeletePlayoffFolder();
  Hide();
}

void QVLEAGUETOOLS::Command1_Click() {
  if (!AskCritical("Execute Draft Tools?")) return;
  SetMousePointer(ui::vbHourglass);
  // The two ticks are matched to the fields of DraftToolOptions by position. Both are bool, so
  // swapping the fields there would swap the tools here without a compile error.
  RunDraftTools({Ticked(ReleaseALLPlayersCheck), Ticked(DeleteALLTeamsCheck)});
  SetMousePointer(ui::vbDefault);
  ui::MsgBox("Draft Tools Complete!");
  Hide();
}

// Starts at the click without a question, unlike the reset, draft, photo and set-up commands.
void QVLEAGUETOOLS::Command2_Click() {
  CoachingOptions o;
  o.DefaultPlayerUsage = Ticked(DefaultPlayerUsageSettingsCheck);
  o.ComputerDepth = Ticked(ComputerDepthCheck);
  o.ComputerLines = Ticked(ComputerLinesCheck);
  o.ClearDepth = Ticked(ClearDepthCheck);
  o.ClearLines = Ticked(ClearLinesCheck);
  o.DefaultStrategy = Ticked(DefaultStrategyCheck);
  o.LoadLineSet = Ticked(LoadLineSetCheck);
  o.ClearAlwaysActive = Ticked(ClearAlwaysActiveCheck);
  o.SetStartStop = Ticked(SetStartStopCheck);
  o.RostersToLeagueLimit = Ticked(SetAllRostersToLeagueLimitCheck);
  SetMousePointer(ui::vbHourglass);
  RunCoachingTools(o);
  SetMousePointer(ui::vbDefault);
  ui::MsgBox("Coaching Tools Complete!");
  Hide();
}

void QVLEAGUETOOLS::Command3_Click() {
  const std::pair<ui::CheckBox*, PhotoFormat> formats[] = {{&FirstLastCheck, PhotoFormat::FirstLast},
                                                           {&LastFirstCheck, PhotoFormat::LastFirst},
                                                           {&ComaFirstLastCheck, PhotoFormat::CommaFirstLast},
                                                           {&ComaLastFirstCheck, PhotoFormat::CommaLastFirst}};
  // With two boxes ticked Format holds the later one in the table, but the count of 2 ends the
  // command before it is used.
  int ticked = 0;
  PhotoOptions o;
  for (const auto& [box, format] : formats)
    if (Ticked(*box)) {
      ++ticked;
      o.Format = format;
    }
  if (ticked == 0) {
    ui::MsgBox("You must select a photo format!");
    return;
  }
  if (ticked > 1) {
    ui::MsgBox("You may select only one photo format!");
    return;
  }
  o.YearPrefix = Ticked(PlayerYearPrefixCheck);
  o.YearSuffix = Ticked(PlayerYearSuffixCheck);
  o.Extension = PhotoTypeList.Text();
  // The options are filled in before the question because PhotoExample builds its sample from
  // them; the same struct then goes to the batch.
  const std::string question = "Assign photo names in the format: " + PhotoExample(o) + "?";
  if (ui::MsgBox(question, ui::vbYesNo, question) != ui::vbYes) return;
  SetMousePointer(ui::vbHourglass);
  AssignPhotoNames(o);
  SetMousePointer(ui::vbDefault);
  ui::MsgBox("Player Photos Have Been Reset!");
  Hide();
}

void QVLEAGUETOOLS::SetupToolsCommand_Click() {
  if (!AskCritical("Execute Team Setup Tools?")) return;
  TeamSetupOptions o;
  o.ClearPreviousTeams = Ticked(ClearPlayerPreviousTeamAbbreviationsCheck);
  static const char* const kKinds[] = {"P", "D", "C"};
  // With nothing picked ListIndex is -1 and Kind stays "", which leaves the team type alone even
  // though the box is ticked. Picking "Draft" is index 1 and gives "D"; the upper bound keeps the
  // index inside kKinds.
  if (Ticked(SetTeamTypeCheck) && TeamTypeList.ListIndex() >= 0 && TeamTypeList.ListIndex() < 3)
    o.Kind = kKinds[TeamTypeList.ListIndex()];
  // Entry 124 gives 1900 + 124 = 2024. Without a pick Year stays 0, which leaves the team year
  // alone.
  if (Ticked(SetTeamYearCheck) && YearList.ListIndex() >= 0) o.Year = kFirstYear + YearList.ListIndex();
  o.AssignLogo = Ticked(AssignTeamNameCheck);
  o.AssignRinks = Ticked(AssignTeamCourtGraphicCheck);
  o.ResetSalaries = Ticked(ResetSalariesCheck);
  SetMousePointer(ui::vbHourglass);
  RunTeamSetupTools(o);
  SetMousePointer(ui::vbDefault);
  Hide();
}

// No batch runs. The boxes are unticked by hand because the hidden window would otherwise bring
// them back at the next showing; Form_Activate clears a list of its own that overlaps this one.
void QVLEAGUETOOLS::EXITCommand_Click() {
  Untick({&ClearDepthCheck, &ComputerLinesCheck, &ComputerDepthCheck, &SetAllRostersToLeagueLimitCheck,
          &DefaultPlayerUsageSettingsCheck, &DefaultStrategyCheck, &LoadLineSetCheck, &ClearAlwaysActiveCheck,
          &SetStartStopCheck, &ComaLastFirstCheck, &ComaFirstLastCheck, &PlayerYearPrefixCheck, &PlayerYearSuffixCheck,
          &SetTeamTypeCheck, &SetTeamYearCheck, &AssignTeamNameCheck, &AssignTeamCourtGraphicCheck,
          &ResetSalariesCheck});
  Hide();
}

}  // namespace leaguesetup
