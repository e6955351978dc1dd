/*
 * Writes a recap of selected games, as plain text or HTML, from the text lines kept in their box
 * files. In the window, picking a team runs BuildBoxList, which fills the game list and, position
 * for position, the box names behind it. The create button turns the selected positions into box
 * names, has RecapLines build the whole report and only then writes and opens the file. The
 * include choices are read from the league rules on activation and put back on exit, while the
 * file type is saved in the program setup as soon as it is picked.
 */
#include "reports/league_reports/game_recaps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "league/league_lock.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "postgame/box_file.h"
#include "postgame/box_load.h"
#include "postgame/text_lines.h"
#include "reports/web_site/web_site.h"
#include "ui/host.h"

namespace reports {

namespace {

namespace fs = std::filesystem;

std::string TeamName(int t) {
  return league::IsTeamNumber(t) ? league::Trim(league::Teams().LeagueTeams[t].City.str()) : std::string();
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Dashes rather than slashes, because the text becomes part of a file name.
std::string TodayText() {
  const platform::CalendarDate d = platform::TheClock().Today();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.Month, d.Day, d.Year);
  return buf;
}

// A box text line as stored: 115 characters.
std::string Full(const std::vector<std::string>& text, int line) {
  // Line numbers start at 1, and one outside the text gives an empty string. RecapLines depends on
  // this when it reads past the end of a short box.
  const std::string& l =
      line >= 1 && line <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(line - 1)] : "";
  return postgame::Left(l, 115);
}

// A side's final goals as the results keep them: a shootout's winner has
// one goal more than the box's count.
int FinalGoals(const postgame::BoxScoreHead& h, int side) {
  // A box at 3 to 3 with the win credited to side 2 becomes 3 to 4. Without this a shootout game
  // would not match its schedule entry.
  return h.Goals[side] + (h.ShootoutTurn >= 2 && side == h.GoalieWinCredit ? 1 : 0);
}

// The stars come from the last schedule entry with the box's two teams, day
// and final score. Two games alike in all of these but their month would
// both take the later one's stars, so then the box's own month decides.
const league::GameRecord* ScheduleEntryOf(const postgame::BoxScoreHead& h) {
  const league::ScheduleState& s = league::ScheduleTables();
  const league::GameRecord* last = nullptr;
  // Runs from the end, so the first match is the latest entry and stays as the fallback. An
  // earlier entry replaces it only if its month also agrees. The result points into the schedule
  // tables, and is null when nothing matches.
  for (int k = std::min<int>(s.ScheduleCount, league::MaxGames); k >= 1; --k) {
    const league::GameRecord& e = s.Schedule[k];
    if (e.Team[1] != h.Team[1] || e.Team[2] != h.Team[2] || e.Day != h.GameDay || e.Goals[1] != FinalGoals(h, 1) ||
        e.Goals[2] != FinalGoals(h, 2))
      continue;
    if (!last) last = &e;
    if (league::SeasonMonthOf(e.Month) == h.GameMonth) return &e;
  }
  return last;
}

ui::FormSlot<QvGameRecaps>& Slot() {
  static ui::FormSlot<QvGameRecaps> slot;
  return slot;
}

}  // namespace

std::string RecapListEntry(const league::GameRecord& g) {
  char day[8];
  std::snprintf(day, sizeof day, "%2d", static_cast<int>(g.Day));
  return league::SeasonMonthName(league::SeasonMonthOf(g.Month)) + " " + day + " " + TeamName(g.Team[1]) + " " +
         std::to_string(g.Goals[1]) + " " + TeamName(g.Team[2]) + " " + std::to_string(g.Goals[2]);
}

bool IsBareFileName(const std::string& name) { return league::IsPlainFileName(name); }

// All or nothing: the report grows in a local list and reaches lines only at the end, so one
// unreadable or empty box returns false and leaves the caller's lines as they were. The box choice
// takes the place of the stars and goals sections, which are added only without it.
bool RecapLines(const std::vector<std::string>& boxNames, const RecapChoice& choice, std::vector<std::string>& lines,
                std::string& error) {
  std::vector<std::string> out;
  // Game text is escaped for HTML here; the page's own tags bypass put, or they would show up as
  // text.
  auto put = [&](const std::string& l) { out.push_back(choice.Html ? HtmlEscape(l) : l); };
  if (choice.Html)
    for (const char* l : {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"})
      out.emplace_back(l);
  const std::string rule(132, '_');
  bool first = true;
  for (const std::string& box : boxNames) {
    const std::optional<postgame::BoxFile> file = postgame::LoadBoxFile(box, error, true);
    std::vector<std::string> text;
    // The stored count is held to 0 to 150 before it is used as an index into the box text.
    if (file)
      for (int k = 1; k <= std::clamp<int>(file->Score.Head.BoxTextCount, 0, 150); ++k)
        text.push_back(league::RTrim(file->Score.Head.BoxText[k].str()));
    if (text.empty()) {
      if (error.empty()) error = box + ": no box score text";
      return false;
    }
    // Only the first game gets a rule above it. Every game ends with one, so neighbours are parted
    // by a single rule.
    if (first) {
      put("");
      put(rule);
      first = false;
    }
    for (int l = 1; l <= 5; ++l) put(Full(text, l));
    put("");
    const int count = static_cast<int>(text.size());
    if (choice.Stars && !choice.Box) {
      if (const league::GameRecord* entry = ScheduleEntryOf(file->Score.Head)) {
        for (int k = 1; k <= 3; ++k) put(entry->Stars[k].str());
        for (int l = 7; l <= std::min(90, count); ++l)
          if (league::Trim(text[static_cast<std::size_t>(l - 1)]).starts_with("Notables")) {
            put("");
            put(Full(text, l));
          }
      }
    }
    if (choice.Goals && !choice.Box)
      for (int l = 6; l <= 65; ++l) {
        put(Full(text, l));
        if (Upper(league::Trim(Full(text, l + 2))).starts_with("PENALTY")) break;
      }
    // The "GAME MVP" line is itself copied before the loop ends; without one, the text runs to its
    // last line.
    if (choice.Box)
      for (int l = 7; l <= count; ++l) {
        put(Full(text, l));
        if (Upper(league::Trim(Full(text, l))).starts_with("GAME MVP")) break;
      }
    put(rule);
    put("");
  }
  if (choice.Html)
    for (const char* l : {"</BODY>", "</HTML>"}) out.emplace_back(l);
  lines = std::move(out);
  return true;
}

QvGameRecaps::QvGameRecaps() : Form("QvGameRecaps") {
  SetCaption("Game Recaps");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 9840, 7560);
  Label1.SetCaption("Display Boxes For:");
  Label1.Move(240, 180, 2400, 255);
  TeamList.SetStyle(2);
  TeamList.Move(240, 450, 4200, 315);
  // Form_Activate also relies on this handler: setting the list position there is what fills the
  // game list.
  TeamList.Click = [this] { BuildBoxList(); };
  Label2.SetCaption("Select Games To Include");
  Label2.Move(240, 900, 4200, 255);
  BoxList.SetMultiSelect(2);
  BoxList.SetFontName("Courier New");
  BoxList.Move(240, 1170, 5880, 4500);
  SelectAllCommand.SetCaption("Select All");
  SelectAllCommand.Move(240, 5790, 1440, 420);
  SelectAllCommand.Click = [this] {
    if (BoxList.ListCount() == 0) return ui::Beep();
    for (int i = 0; i < BoxList.ListCount(); ++i) BoxList.SetSelected(i, true);
  };
  ClearCommand.SetCaption("Clear");
  ClearCommand.Move(1800, 5790, 1440, 420);
  ClearCommand.Click = [this] {
    if (BoxList.ListCount() == 0) return ui::Beep();
    for (int i = 0; i < BoxList.ListCount(); ++i) BoxList.SetSelected(i, false);
  };
  Label3.SetCaption("Include:");
  Label3.Move(6360, 1170, 3000, 255);
  LeadersCheck.SetCaption("Game Stars");
  LeadersCheck.Move(6360, 1470, 3000, 300);
  GameScoringPlaysCheck.SetCaption("Goals");
  GameScoringPlaysCheck.Move(6360, 1800, 3000, 300);
  BoxScoreCheck.SetCaption("Box");
  BoxScoreCheck.Move(6360, 2130, 3000, 300);
  Label4.SetCaption("File Type");
  Label4.Move(6360, 2580, 3000, 255);
  RecapFileTypeList.SetStyle(2);
  RecapFileTypeList.Move(6360, 2850, 3000, 315);
  RecapFileTypeList.AddItem("Text File");
  RecapFileTypeList.AddItem("Html file");
  // Each pick changes the extension shown, which is later joined to the file name, and saves the
  // setup at once. With nothing selected the position is -1, so it is raised to 0 before it is
  // narrowed to a byte.
  RecapFileTypeList.Click = [this] {
    FileExtLabel.SetCaption(RecapFileTypeList.ListIndex() == 1 ? ".htm" : ".txt");
    league::Settings().ProgramSetup.RecapOption = static_cast<league::Byte>(std::max(0, RecapFileTypeList.ListIndex()));
    league::SaveSetupRecord();
  };
  Label5.SetCaption("File Name");
  Label5.Move(6360, 3300, 3000, 255);
  RecapText.Move(6360, 3570, 2580, 315);
  FileExtLabel.Move(8970, 3600, 600, 255);
  Label6.SetCaption(
      "A Recap file will be created in your league folder. In order to maintain report formatting when copying and "
      "pasting to the body of an email your email font should be a fixed width font such as Courier.");
  Label6.SetWordWrap(true);
  Label6.Move(6360, 4020, 3240, 1620);
  CreateRecapReportCommand.SetCaption("Create Recap Report");
  CreateRecapReportCommand.Move(6240, 5790, 1860, 420);
  CreateRecapReportCommand.Click = [this] { CreateRecapReportCommand_Click(); };
  ExitCommand.SetCaption("Exit");
  ExitCommand.SetCancel(true);
  ExitCommand.Move(8220, 5790, 1200, 420);
  ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void QvGameRecaps::Form_Load() {
  // Selecting the stored type runs the list's step, which stores it again.
  RecapFileTypeList.SetListIndex(league::Settings().ProgramSetup.RecapOption == 1 ? 1 : 0);
}

void QvGameRecaps::Form_Activate() {
  league::ProgramState& p = league::Program();
  // CreateRecapReportCommand_Click sets this flag because its message boxes and the opened
  // document can make the window activate again. Rebuilding the lists then would lose the selected
  // games and the typed file name. The flag is used up by one activation.
  if (p.RecapsSkipActivation == 1) {
    p.RecapsSkipActivation = 0;
    return;
  }
  league::LoadRules();
  RecapText.SetText("Recap-" + fs::path(p.LeagueFolder).filename().string() + " " + TodayText());
  RecapTeamOrder.clear();
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::TeamInUse(t)) RecapTeamOrder.push_back(t);
  // Exchange order by the stored names (equal names as the swaps leave them).
  const auto& teams = league::Teams().LeagueTeams;
  for (std::size_t i = 0; i < RecapTeamOrder.size(); ++i)
    for (std::size_t j = i; j < RecapTeamOrder.size(); ++j)
      if (teams[RecapTeamOrder[i]].City.str() > teams[RecapTeamOrder[j]].City.str())
        std::swap(RecapTeamOrder[i], RecapTeamOrder[j]);
  TeamList.Clear();
  TeamList.AddItem("All Teams");
  for (int t : RecapTeamOrder) TeamList.AddItem(TeamName(t));
  league::RulesRecord& rules = league::Rules();
  // The stored choice is a list position, not a team number, and may lie beyond the end when the
  // league now has fewer teams; it then falls back to "All Teams".
  if (rules.RecapTeamChoice >= TeamList.ListCount()) rules.RecapTeamChoice = 0;
  // Has to follow the sorting of RecapTeamOrder, which BuildBoxList uses to turn the position into
  // a team.
  TeamList.SetListIndex(rules.RecapTeamChoice);
  LeadersCheck.SetValue(rules.RecapGameStars == 1 ? 1 : 0);
  BoxScoreCheck.SetValue(rules.RecapBox == 1 ? 1 : 0);
  GameScoringPlaysCheck.SetValue(rules.RecapGoals == 1 ? 1 : 0);
}

void QvGameRecaps::BuildBoxList() {
  BoxList.Clear();
  RecapBoxNames.clear();
  const int k = TeamList.ListIndex();
  std::vector<char> chosen(league::MaxTeams + 1, 0);
  // Position 0 or no selection chooses all teams. Otherwise position k is entry k - 1 of
  // RecapTeamOrder, since that list has no entry for "All Teams".
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (k <= 0 ||
        (k <= static_cast<int>(RecapTeamOrder.size()) && RecapTeamOrder[static_cast<std::size_t>(k - 1)] == t))
      chosen[static_cast<std::size_t>(t)] = 1;
  league::LoadScores();
  const league::ScheduleState& s = league::ScheduleTables();
  // Counts down so that the last played game is on top. The list line and its box name are added
  // together; skipping one of them would shift the later games onto the wrong boxes.
  for (int g = s.PlayedGamesCount; g >= 1; --g) {
    const league::GameRecord& game = s.PlayedGames[g];
    const bool ours = (league::IsTeamNumber(game.Team[1]) && chosen[static_cast<std::size_t>(game.Team[1])]) ||
                      (league::IsTeamNumber(game.Team[2]) && chosen[static_cast<std::size_t>(game.Team[2])]);
    if (!ours) continue;
    BoxList.AddItem(RecapListEntry(game));
    RecapBoxNames.push_back(league::Trim(game.BoxFile.str()));
  }
}

void QvGameRecaps::CreateRecapReportCommand_Click() {
  const std::string name = league::Trim(RecapText.Text());
  if (RecapText.Text().size() < 3) {
    ui::MsgBox("Please specify a recap file name!", ui::vbOKOnly, "Please specify a recap file name!");
    return;
  }
  std::vector<std::string> boxes;
  // Walks the list from the bottom up, which puts the games back in the order they were played.
  for (int i = BoxList.ListCount() - 1; i >= 0; --i)
    if (BoxList.Selected(i)) boxes.push_back(RecapBoxNames[static_cast<std::size_t>(i)]);
  if (boxes.empty()) {
    ui::MsgBox("You must select at least one game!", ui::vbOKOnly, "Invalid Selection!");
    return;
  }
  league::Program().RecapsSkipActivation = 1;
  // Shared exit for a bad name, a box that fails and a failed write: it restores the pointer and
  // replaces the typed name with a default one built from the league name.
  auto refuse = [this] {
    SetMousePointer(ui::vbDefault);
    ui::MsgBox("Invalid file name or missing box file! Path not required. Text file name only!", ui::vbOKOnly,
               "Invalid File Name!");
    RecapText.SetText("Recap-" + league::Trim(league::Rules().LeagueName.str()) + " " + TodayText());
  };
  const std::string fileName = name + FileExtLabel.Caption();
  // Checked with the extension attached and before the path is formed, so only a plain name is
  // joined to the league folder.
  if (!IsBareFileName(fileName)) return refuse();
  SetMousePointer(ui::vbHourglass);
  const fs::path path = league::ResolvePlainName(league::ToPath(league::Program().LeagueFolder), fileName);
  std::error_code ec;
  // The question comes up only for an existing file with content; an empty one is replaced without
  // asking.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 &&
      ui::MsgBox("Overwrite existing file?", ui::vbYesNo, "Overwrite existing file?") == ui::vbNo) {
    SetMousePointer(ui::vbDefault);
    return;
  }
  RecapChoice choice;
  choice.Stars = LeadersCheck.Value() == 1;
  choice.Goals = GameScoringPlaysCheck.Value() == 1;
  choice.Box = BoxScoreCheck.Value() == 1;
  choice.Html = RecapFileTypeList.ListIndex() == 1;
  std::vector<std::string> lines;
  std::string error;
  // The report is complete before the file is touched, so a box that fails leaves an existing
  // recap as it was.
  if (!RecapLines(boxes, choice, lines, error)) return refuse();
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  try {
    league::WriteTextFileAtomically(path, text);
  } catch (const std::exception&) {
    return refuse();
  }
  ui::TheHost().OpenDocument(path.string());
  SetMousePointer(ui::vbDefault);
}

// The choices go into the rules here rather than when they are clicked. Each check is stored as 1
// or 0, the form Form_Activate tests for, and the team as its list position. The rules in memory
// change in any case; writing them out is left to SaveUnlessLookOnly.
void QvGameRecaps::ExitCommand_Click() {
  league::RulesRecord& rules = league::Rules();
  rules.RecapTeamChoice = static_cast<league::Byte>(std::max(0, TeamList.ListIndex()));
  rules.RecapGameStars = static_cast<league::Byte>(LeadersCheck.Value() == 1);
  rules.RecapBox = static_cast<league::Byte>(BoxScoreCheck.Value() == 1);
  rules.RecapGoals = static_cast<league::Byte>(GameScoringPlaysCheck.Value() == 1);
  league::SaveUnlessLookOnly([] { league::SaveRules(); });
  Hide();
}

QvGameRecaps& GameRecapsWindow() { return Slot()(); }
void ShowGameRecaps() { GameRecapsWindow().Show(ui::vbModal); }
void ResetGameRecapsWindow() { Slot().Reset(); }

}  // namespace reports
