/*
 * Puts up a window of buttons that run batch commands over the open league folder. Apart from the
 * test area and Exit, the buttons lead to Run, some after a question or a check. Run calls the
 * command, turns a stop or file error into a message box, and on success reloads the shared tables
 * before it shows reports, printouts and messages. The main window and game screen hand in their
 * parts as functions through setters, normally before the window is used. CreateProjectionLeague
 * is itself such a command, and it changes which league is active.
 */
#include "leaguesetup/vorns_tool_form.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_folders.h"
#include "reports/league_reports/league_reports.h"
#include "tools/seasondata/commands.h"
#include "ui/form_registry.h"
#include "ui/host.h"

namespace leaguesetup {

namespace {

constexpr double kButtonWidth = 6300;
constexpr double kButtonHeight = 480;
// With buttons 480 high, a step of 560 leaves 80 between rows.
constexpr double kRowStep = 560;
// The 27 buttons fill three columns of nine exactly. One more would start a fourth column, outside
// a frame sized for three, so raise this number when adding a button.
constexpr int kRows = 9;

// Returns a reference to a static made on first use, so a setter can fill it at any point of the
// start-up. The function is empty until then; the three holders below work the same way.
std::function<void()>& DisplayTestArea() {
  static std::function<void()> show;
  return show;
}

std::function<void()>& ActivePlayerListRebuild() {
  static std::function<void()> rebuild;
  return rebuild;
}

std::function<void(const std::string&)>& MainWindowCaption() {
  static std::function<void(const std::string&)> set;
  return set;
}

// The number is a pointer code such as ui::vbHourglass or ui::vbDefault.
std::function<void(int)>& MainWindowPointer() {
  static std::function<void(int)> set;
  return set;
}

}  // namespace

// A later call replaces the function set before; the other setters do the same.
void SetDisplayTestArea(std::function<void()> show) { DisplayTestArea() = std::move(show); }

// The unused parameter keeps the signature Run expects of a command.
tools::CommandResult CreateProjectionLeague(const std::filesystem::path&) {
  const std::filesystem::path folder = tools::ProjectionFolder();
  // Tested before the build, so a refusal leaves no half-made league behind. Run catches the stop
  // and shows its text.
  if (!league::LeagueFolderFits(folder.string()))
    throw tools::CommandStop("The folder path is longer than the 70 characters the setup keeps:\r" + folder.string());
  tools::CommandResult result = tools::CreateProjectionStarter();
  // If the switch fails, the built files stay and the result is still returned, with its message
  // replaced by one that says so.
  if (!ActivateLeague(folder)) {
    result.Message =
        "The projection league was built in " + folder.string() + " but could not be made the active league.";
    return result;
  }
  // Set only after the switch, so a failed one does not mark the news of the league still open.
  league::Program().NewsStale = "Y";
  return result;
}

void SetActivePlayerListRebuild(std::function<void()> rebuild) { ActivePlayerListRebuild() = std::move(rebuild); }

void SetMainWindowCaption(std::function<void(const std::string&)> set) { MainWindowCaption() = std::move(set); }

void SetMainWindowPointer(std::function<void(int)> set) { MainWindowPointer() = std::move(set); }

// Makes the window on first use and again after it was unloaded. A reference from an earlier call
// ends with the old window, so fetch it anew instead of keeping it.
QvVornsToolForm& VornsToolWindow() {
  static std::unique_ptr<QvVornsToolForm> window;
  if (!window || window->WasUnloaded()) window = std::make_unique<QvVornsToolForm>();
  return *window;
}

void ShowVornsTools() { VornsToolWindow().Show(ui::vbModal); }

QvVornsToolForm::QvVornsToolForm() : Form("QvVornsToolForm") {
  SetCaption("Vorn's Tool Form");
  SetBorderStyle(ui::vbFixedDialog);
  Frame1.SetCaption("Hidden Tools");
  // Three buttons and four gaps of 180 make a width of 19620; the last column starts at 13140 and
  // ends at 19440, one gap short of the edge.
  Frame1.Move(120, 120, 3 * kButtonWidth + 4 * 180, kRows * kRowStep + 420);
  Move(0, 0, 3 * kButtonWidth + 4 * 180 + 360, kRows * kRowStep + 1380);

  // The order of this list fixes each button's place: it runs down the first column, then the
  // second and third.
  const std::vector<std::pair<ui::CommandButton*, const char*>> buttons = {
      {&CORRECTSkatersCommand, "*** CORRECT  'QV2010Skaters'"},
      {&CorrectGoaliesCommand, "*** CORRECT  'QV2010Goalies'"},
      {&Command2, "Import TOI  'QVxxxxTOI.csv' - Created March 8, 2011"},
      {&Command3, "Import Uniform Numbers"},
      {&Command4, "Command4"},
      {&ImportCorrectTOICommand, "Import\\Correct TOI From Skaters.csv "},
      {&ImportTOIcommand, "Import TOI  'QVxxxxTOI.csv'"},
      {&Base82GamesCommand, "Base 82 Games"},
      {&BaseNewSeasonRatingsPartiallyOnLastSeasonCommand,
       "Adjust Current Season Ratings By A Percentage of Last Season OR other season. "},
      {&AddPartialPlayerPenaltiesForFreeAgentTotalsCommand, "Add Partial Player Penalty Stats For Free Agents"},
      {&CreateCombinedPlayerFreeAgentsCommand, "Create Combined Player Free Agents"},
      {&CreateProjectionStarterCommand, "Create Projection Starter - Orvath"},
      {&GoalieProjectionsCommand, "Goalie Projections - Txt File"},
      {&VevudaReferenceCommand, "Import Seasons 'QV2010Skaters', 'QV2010Goalies'"},
      {&ImportAgeOnlyCommand, "Import AGE ONLY!"},
      {&ImportHeightWeightCommand, "Import Team-Player-Height-Weight"},
      {&ImportFightStatsCommand, "Import FIGHT Stats"},
      {&ImportCollegePlayersCommand, "Import College Players"},
      {&ImportProjectionScheduleCommand, "Import Projection Schedule"},
      {&PossibleBadLineupPlayersCommand, "Check-Up: Looks at positions, lines, etc. Generates report."},
      {&YorlImportCommand, "Yorl Import 2008-09"},
      {&YorlImportBCommand, "Yorl Import B"},
      {&ImportPenaltyStatsCommand, "Import PENALTY Stats"},
      {&ImportSchedulesCommand, "Import Schedule(add the word END to the end of the schedule file!)"},
      {&ImportSpecialStatsCommand, "Import Special Stats ('GP, Hits, BkS, MsS..)      'QVxxxxStats.csv'"},
      {&DisplayTestAreaCommand, "Ice Display Test Area"},
      {&ExitCommand, "Exit"},
  };
  int i = 0;
  for (auto& [button, caption] : buttons) {
    button->SetCaption(caption);
    // The quotient gives the column and the remainder the row. The fourteenth button has i = 13,
    // so column 1 and row 4: left 180 + 6480 = 6660, top 300 + 4 * 560 = 2540.
    button->Move(180 + (i / kRows) * (kButtonWidth + 180), 300 + (i % kRows) * kRowStep, kButtonWidth, kButtonHeight);
    ++i;
  }
  // The longest caption fits its button in a smaller type.
  BaseNewSeasonRatingsPartiallyOnLastSeasonCommand.SetFontSize(7);
  CORRECTSkatersCommand.Click = [this] { CORRECTSkatersCommand_Click(); };
  CorrectGoaliesCommand.Click = [this] { CorrectGoaliesCommand_Click(); };
  Command2.Click = [this] { Run(tools::ImportRosterTimeOnIce, Busy::None); };
  ImportTOIcommand.Click = [this] { Run(tools::ImportTimeOnIce, Busy::MainWindow); };
  ImportCorrectTOICommand.Click = [this] { Run(tools::CorrectTimeOnIce, Busy::None); };
  Command3.Click = [this] { Run(tools::ImportUniformNumbers, Busy::None); };
  Command4.Click = [this] { Run(tools::DampenTimeOnIce, Busy::None); };
  VevudaReferenceCommand.Click = [this] { VevudaReferenceCommand_Click(); };
  Base82GamesCommand.Click = [this] { Base82GamesCommand_Click(); };
  BaseNewSeasonRatingsPartiallyOnLastSeasonCommand.Click = [this] {
    const std::string question = "Adjust New Season File?";
    if (ui::MsgBox(question, ui::vbYesNo, question) != ui::vbYes) return;
    // The season folder "QV" & year under the seasons folder, the year that
    // of team 1 as held; it becomes the open folder, not stored in the setup.
    const int year = league::Teams().LeagueTeams(1).SeasonYear;
    // A season year of 2011 gives the folder name "QV2011".
    const std::filesystem::path folder = SeasonsFolder() / ("QV" + std::to_string(year));
    // With an error code the test does not throw; a folder that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      ui::MsgBox("The season folder " + folder.string() + " is missing: nothing was changed.", ui::vbOKOnly,
                 "Vorn's Tool Form");
      return;
    }
    // The report names the teams as the open league holds them.
    std::vector<std::string> held(league::MaxTeams + 1);
    for (int n = 1; n <= league::MaxTeams; ++n) held[n] = league::Teams().LeagueTeams(n).Abbrev.str();
    // Run takes its folder from the program state, so this must be set before the call. The
    // abbreviations were copied above, before Run reloads the team table.
    league::Program().LeagueFolder = folder.string();
    Run([year, held](const std::filesystem::path& f) { return tools::AdjustNewSeason(f, year, held); });
  };
  AddPartialPlayerPenaltiesForFreeAgentTotalsCommand.Click = [this] { Run(tools::TotalFreeAgentPenalties, Busy::None); };
  CreateCombinedPlayerFreeAgentsCommand.Click = [this] { Run(tools::CombineFreeAgents, Busy::MainWindow); };
  CreateProjectionStarterCommand.Click = [this] { CreateProjectionStarterCommand_Click(); };
  // With no Busy argument, the hourglass shows on this window itself.
  GoalieProjectionsCommand.Click = [this] { Run(tools::ProjectGoalies); };
  // These two tell a stop in a plain box, as their other messages.
  ImportPenaltyStatsCommand.Click = [this] { Run(tools::ImportPenalties, Busy::None, Stop::Plain); };
  ImportSchedulesCommand.Click = [this] { Run(tools::ImportSchedule); };
  ImportCollegePlayersCommand.Click = [this] {
    // The caption setter is fetched when the command runs, not when the window is built, so one
    // set in between is still used.
    Run(
        [](const std::filesystem::path& folder) {
          // The main window's caption follows the rows read and keeps the
          // last one shown.
          return tools::ImportCollegePlayers(folder, MainWindowCaption());
        },
        Busy::MainWindow);
  };
  ImportSpecialStatsCommand.Click = [this] {
    // The export is named after team 1's season as the team table holds it.
    const int year = league::Teams().LeagueTeams(1).SeasonYear;
    // The year is copied before Run starts, as Run reloads the team table once the command is
    // done.
    Run([year](const std::filesystem::path& f) { return tools::ImportSpecialStats(f, year); }, Busy::MainWindow,
        Stop::Plain);
  };
  PossibleBadLineupPlayersCommand.Click = [this] { Run(tools::CheckUpLineups); };
  ImportProjectionScheduleCommand.Click = [this] { Run(tools::ImportProjectionSchedule); };
  YorlImportBCommand.Click = [this] {
    const std::string question = std::string("Import extra stats for ") + tools::ExtraStatsFileName + "?";
    if (ui::MsgBox(question, ui::vbYesNo, question) == ui::vbYes) Run(tools::ImportExtraStats);
  };
  YorlImportCommand.Click = [this] { Run(tools::ImportSeasonFile); };
  ImportAgeOnlyCommand.Click = [this] { Run(tools::ImportAges); };
  ImportHeightWeightCommand.Click = [this] { Run(tools::ImportHeightsAndWeights); };
  ImportFightStatsCommand.Click = [this] { Run(tools::ImportFights); };
  DisplayTestAreaCommand.Click = [this] { DisplayTestAreaCommand_Click(); };
  ExitCommand.SetCancel(true);
  ExitCommand.Click = [this] { ExitCommand_Click(); };
}

// Busy::None changes no pointer, and neither does Busy::MainWindow while no setter has been given.
void QvVornsToolForm::SetBusyPointer(Busy busy, int pointer) {
  if (busy == Busy::ToolWindow) SetMousePointer(pointer);
  // The first brackets fetch the stored function, the second call it with the pointer.
  if (busy == Busy::MainWindow && MainWindowPointer()) MainWindowPointer()(pointer);
}

// A stop or file error ends the run after its message, without the reload, report or printout.
// Those steps follow only a command that returned.
void QvVornsToolForm::Run(const std::function<tools::CommandResult(const std::filesystem::path&)>& command,
                          Busy busy, Stop stopBox) {
  // Kept as a copy, because a command may switch the active league while it runs.
  const std::string folder = league::Program().LeagueFolder;
  if (folder.empty()) {
    ui::MsgBox("No league is open.", ui::vbOKOnly + ui::vbExclamation, "Vorn's Tool Form");
    return;
  }
  SetBusyPointer(busy, ui::vbHourglass);
  tools::CommandResult result;
  try {
    result = command(league::ToPath(folder));
  } catch (const tools::CommandStop& stop) {
    // The pointer is put back before the box opens, so the user does not answer it under an
    // hourglass.
    SetBusyPointer(busy, ui::vbDefault);
    // Every command ends with a box of a single OK button and no icon.
    ui::MsgBox(stop.what(), ui::vbOKOnly, stopBox == Stop::Plain ? stop.what() : std::string("Vorn's Tool Form"));
    return;
  } catch (const league::FileError& e) {
    SetBusyPointer(busy, ui::vbDefault);
    ui::MsgBox(e.what(), ui::vbOKOnly + ui::vbExclamation, "Vorn's Tool Form");
    return;
  }
  // The normal end restores the pointer as well, before the reload and the boxes.
  SetBusyPointer(busy, ui::vbDefault);
  // The league's team table and rules follow the files the command may have
  // rewritten (rosters, real records, the 82-game mark), so no later save
  // undoes it; the active-player list follows the players file.
  league::LoadTeams();
  league::LoadRules();
  // Calling an empty std::function throws, so the rebuild is tested first and skipped when none
  // was given.
  if (ActivePlayerListRebuild()) ActivePlayerListRebuild()();
  if (!result.ReportLines.empty()) reports::PublishReport(result.ReportLines, result.ReportKind);
  // The check also protects front(), which needs at least one line. That first line is passed on
  // its own and is also part of the text.
  if (!result.PrintedLines.empty()) {
    std::string text;
    for (const std::string& line : result.PrintedLines) text += line + "\r\n";
    ui::TheHost().PrintText(result.PrintedLines.front(), text);
  }
  // Shown last, after the report and printout; an empty message opens no box.
  if (!result.Message.empty()) ui::MsgBox(result.Message, ui::vbOKOnly, "Vorn's Tool Form");
}

void QvVornsToolForm::CORRECTSkatersCommand_Click() {
  const std::string question = "Correct SKATER and GOALIE Stats?";
  if (ui::MsgBox(question, ui::vbYesNo, question) != ui::vbYes) return;
  Run(tools::CorrectSkaters, Busy::None);
}

// Starts at once, without the question the skater correction asks.
void QvVornsToolForm::CorrectGoaliesCommand_Click() { Run(tools::CorrectGoalies, Busy::None); }

void QvVornsToolForm::Base82GamesCommand_Click() {
  // Team 1's simulated record as held, before anything is loaded.
  const league::TeamRecord& first = league::Teams().LeagueTeams(1);
  const std::string folder = league::Program().LeagueFolder;
  // Two signs stop the scaling: 82 or more results for team 1, or the mark in the folder. A record
  // of 50, 20, 5 and 7 adds up to 82 and stops; 81 goes on to the mark. With no folder the mark is
  // not looked for, and Run later tells that no league is open.
  if (first.Wins + first.Losses + first.Ties + first.OvertimeLosses >= 82 ||
      (!folder.empty() && tools::ScaledTo82Games(league::ToPath(folder)))) {
    ui::MsgBox("Already Done!", ui::vbOKOnly, "Base 82 Games");
    return;
  }
  const std::string question = "Base 82 Tool?";
  if (ui::MsgBox(question, ui::vbYesNo + ui::vbCritical, question) != ui::vbYes) return;
  Run(tools::ScaleTo82Games, Busy::None);
}

void QvVornsToolForm::CreateProjectionStarterCommand_Click() {
  // An existing projection is rewritten without a question.
  Run(CreateProjectionLeague, Busy::MainWindow);
}

void QvVornsToolForm::VevudaReferenceCommand_Click() {
  int shown = 0;
  // Capturing the counter by reference works because Run calls the command and finishes before
  // this method returns.
  Run([this, &shown](const std::filesystem::path& folder) {
    return tools::ImportOutsideExports(folder, [this, &shown](const std::string& text) {
      // The caption follows every player; the screen is brought in step
      // now and then.
      VevudaReferenceCommand.SetCaption(text);
      // Refreshes on the 1st, 101st, 201st call and so on, so the first name appears at once and
      // redrawing does not slow each player.
      if (++shown % 100 == 1) VevudaReferenceCommand.Refresh();
    });
  });
}

void QvVornsToolForm::DisplayTestAreaCommand_Click() {
  if (!DisplayTestArea()) ui::NoSuchWindow("QvaaaaDisplayTestArea");
  DisplayTestArea()();
}

// Hides the window without unloading it; VornsToolWindow makes a new one only after an unload.
void QvVornsToolForm::ExitCommand_Click() { Hide(); }

}  // namespace leaguesetup
