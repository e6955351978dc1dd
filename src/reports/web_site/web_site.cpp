#include "reports/web_site/web_site.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "postgame/box_load.h"
#include "postgame/text_lines.h"
#include "reports/league_reports/league_reports.h"
#include "reports/league_reports/league_reports_window.h"
#include "reports/league_reports/standings.h"
#include "reports/league_reports/team_compare.h"
#include "reports/pipeline/report_output.h"
#include "reports/team_reports/team_grid.h"
#include "reports/team_reports/team_reports_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace reports {

namespace {

namespace fs = std::filesystem;
using league::TeamRecord;

std::string Field(long long v, int w) {
  const std::string text = std::to_string(v);
  return text.size() >= static_cast<std::size_t>(w) ? text : std::string(w - text.size(), ' ') + text;
}

std::string LeagueTitle() { return league::Trim(league::Rules().LeagueName.str()); }

const TeamRecord& Team(int t) { return league::Teams().LeagueTeams[t]; }

// A page's lines, written whole at the end with CR LF line ends. Pieces
// put without a break go on the same line, as the pages' fixed parts are
// laid out; text from league files goes in escaped.
class Page {
 public:
  void Put(const std::string& raw) { line_ += raw; }
  void Line(const std::string& raw = "") {
    line_ += raw;
    lines_.push_back(std::move(line_));
    line_.clear();
  }
  void Text(const std::string& text) { Line(HtmlEscape(text)); }
  // Head lines 1 to 11 of a league page: title, heading in blue, the rule
  // under it when asked, the preformatted block and its base font.
  void Head(const std::string& title, const std::string& heading, bool rule) {
    Line("<htmL>");
    Line("<HEAD>");
    Line("<TITLE>" + HtmlEscape(title) + "</TITLE>");
    Line("<FONT  COLOR=BLUE>");
    Line("<H1>" + HtmlEscape(heading) + "</H1>");
    Line("</FONT>");
    if (rule) Line("<HR>");
    Body("<BASEFONT FACE=COURIER NEW>");
  }
  void Body(const std::string& baseFont) {
    Line("<FONT   FACE=COURIER NEW>");
    Line("<BODY>");
    Line("<PRE>");
    Line(baseFont);
  }
  void Foot(bool dated) {
    Line("</PRE>");
    Line("</FONT>");
    Line("<HR>");
    Line("<ADDRESS>");
    Line("Made with Vantor Zareze");
    if (dated) {
      const platform::CalendarDate d = platform::TheClock().Today();
      const long s = static_cast<long>(platform::SecondsSinceMidnight());
      char buf[64];
      std::snprintf(buf, sizeof buf, "%02d-%02d-%04d %02ld:%02ld:%02ld", d.Month, d.Day, d.Year, s / 3600, s / 60 % 60,
                    s % 60);
      Line();
      Line("           Last Updated:" + std::string(buf));
    }
    Line("</ADDRESS>");
    Line("</BODY>");
    Line("</HEAD>");
    Line("</htmL>");
  }
  // Writes the page; false with the error added when it cannot.
  bool Write(const fs::path& path, std::vector<std::string>& errors) const {
    std::string text;
    for (const std::string& l : lines_) text += l + "\r\n";
    if (!line_.empty()) text += line_;
    try {
      league::WriteTextFileAtomically(path, text);
      return true;
    } catch (const std::exception& e) {
      errors.push_back(path.filename().string() + ": " + e.what());
      return false;
    }
  }

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

std::string GameText(const league::GameRecord& g) {
  auto side = [&](int s) {
    const int t = g.Team[s];
    return (league::IsTeamNumber(t) ? league::Trim(Team(t).City.str()) : std::string()) + " " +
           std::to_string(g.Goals[s]);
  };
  return side(1) + " " + side(2);
}

bool HasTeamPage(int t) { return league::TeamInUse(t) && !league::Trim(Team(t).City.str()).empty(); }

// A logo name as the SRC value: bare as stored, quoted only when a blank,
// quote, "=", "<", ">" or "`" in it would end the bare value and let the
// rest of the name stand as markup.
std::string LogoAttribute(const std::string& logo) {
  const bool bare = logo.find_first_of(" \t\r\n\f\"'=<>`") == std::string::npos;
  return bare ? HtmlEscape(logo) : "\"" + HtmlEscape(logo) + "\"";
}

std::string TeamPageName(int t) { return "teampage" + std::to_string(t) + ".htm"; }

// A page's text goes through the report text file as the report pipeline
// keeps it, so the file holds what the last page was made from.
void ThroughReportFile(const std::vector<std::string>& lines, const std::string& kind,
                       std::vector<std::string>& errors) {
  try {
    WriteReport(lines, kind);
  } catch (const std::exception& e) {
    errors.push_back(std::string("VZ.txt: ") + e.what());
  }
}

void IndexPage(const WebSiteOptions& o, const std::vector<std::string>& standings, const fs::path& folder,
               std::vector<std::string>& errors) {
  Page page;
  page.Head(LeagueTitle(), LeagueTitle(), true);
  if (o.Standings)
    for (const std::string& l : standings) page.Text(l);
  // The league pages' links, then the 14 blanks; what follows goes on
  // their line.
  if (o.Records) {
    page.Line("<HR>");
    page.Line("<A HREF=");
    page.Put("records.htm>League Record Book</A>");
  }
  page.Put(std::string(14, ' '));
  if (o.TeamCompare) {
    page.Line("<A HREF=");
    page.Put("teamcharts.htm>Team Charts</A><HR>");
  }
  if (o.GameList > 0) {
    league::LoadScores();
    page.Line("<FONT  COLOR=BLUE FACE=ARIAL>");
    page.Line("<H1>Recent Games</H1>");
    page.Line("</FONT>");
    const league::ScheduleState& s = league::ScheduleTables();
    for (int k : RecentWebGames(o.GameList)) {
      const league::GameRecord& g = s.PlayedGames[k];
      const std::string name = BoxPageName(league::Trim(g.BoxFile.str()));
      // A game without a box page of its own is listed without a link.
      if (name.empty()) {
        page.Text(GameText(g));
        continue;
      }
      page.Line("<A HREF=");
      page.Line(name + ">" + HtmlEscape(GameText(g)) + "</A>");
    }
    page.Line("<HR>");
  }
  if (o.TeamPages) {
    std::vector<std::pair<std::string, int>> teams;
    // Every team in use is linked, a blank name too.
    for (int t = 1; t <= league::MaxTeams; ++t)
      if (Team(t).InUse == 1) teams.emplace_back(league::Trim(Team(t).City.str()), t);
    // Exchange order by name (equal names as the swaps leave them).
    for (std::size_t i = 0; i < teams.size(); ++i)
      for (std::size_t j = i; j < teams.size(); ++j)
        if (teams[i].first > teams[j].first) std::swap(teams[i], teams[j]);
    for (const auto& [name, t] : teams) {
      std::string text = name;
      const std::string nick = league::Trim(Team(t).Nickname.str());
      if (nick != name) text += "  " + nick;
      text += "  " + league::Trim(Team(t).CoachName.str());
      page.Line("<A HREF=");
      page.Line(TeamPageName(t) + ">" + HtmlEscape(text));
      page.Line("</A>");
    }
  }
  page.Foot(true);
  page.Write(folder / "index.htm", errors);
}

void RecordsPage(const fs::path& folder, std::vector<std::string>& errors) {
  Page page;
  page.Head(LeagueTitle(), LeagueTitle() + " Records", true);
  const std::vector<std::string> records = IndividualRecordsLines();
  ThroughReportFile(records, "RECORDS", errors);
  for (const std::string& l : records) page.Text(l);
  page.Foot(false);
  page.Write(folder / "records.htm", errors);
}

void TeamChartsPage(const fs::path& folder, std::vector<std::string>& errors) {
  Page page;
  page.Head(LeagueTitle(), LeagueTitle() + " Team Charts", false);
  // The league reports window shows all teams: its list holds "All Teams"
  // alone, selected (its own handler marks every team shown); its grid
  // then holds the "General" table as the window's Averages or Totals give it.
  QVLEAGUEREPORTS& reportsWindow = LeagueReportsWindow();
  reportsWindow.TeamList.Clear();
  reportsWindow.TeamList.AddItem("All Teams");
  reportsWindow.TeamList.SetListIndex(0);
  reportsWindow.DisplayGrid();
  ui::Grid& grid = reportsWindow.Grid;
  const int cols = grid.Cols();
  // Most fights first, by the grid's own sort; the heading row stays on top.
  if (grid.Rows() > 2 && cols > 0) {
    grid.SetRow(1);
    grid.SetCol(cols - 1);
    grid.Sort(ui::flexSortGenericDescending);
  }
  auto line = [&](int row) {
    std::string out = postgame::Left(league::Trim(grid.TextMatrix(row, 0)).substr(0, 11), 11);
    for (int c = 1; c < cols; ++c) {
      if (c == cols - 3 || c == cols - 2) continue;
      const std::string key = league::Trim(grid.TextMatrix(0, c));
      const int w = key == "W" || key == "L" || key == "T" || key == "OL" ? 3 : key == "Fights" ? 8 : 5;
      out += postgame::Right(std::string(static_cast<std::size_t>(w), ' ') + league::Trim(grid.TextMatrix(row, c)), w);
    }
    return out;
  };
  std::vector<std::string> lines;
  for (int r = 0; r < grid.Rows(); ++r) lines.push_back(line(r));
  lines.emplace_back();
  ThroughReportFile(lines, league::Program().ReportKind, errors);
  for (const std::string& l : lines) {
    if (league::LTrim(l).starts_with("League Le")) {
      page.Line("<HR>");
      page.Line("<FONT COLOR=RED FACE=ARIAL>");
      page.Line("<H2>" + HtmlEscape(l) + "  </H2>");
      page.Line("</FONT>");
      page.Line();
    } else {
      page.Text(l);
    }
  }
  page.Foot(false);
  page.Write(folder / "teamcharts.htm", errors);
}

void TeamPages(const fs::path& folder, std::vector<std::string>& errors) {
  // The team reports window is left as the pages read the teams: "Replay"
  // statistics on its first tab.
  QVTEAMREPORTS& window = TeamReportsWindow();
  window.Load();
  window.ComputerOption.SetValue(true);
  window.StatSet = league::StatSetReplay;
  league::Program().StatSet = league::StatSetReplay;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!HasTeamPage(t)) continue;
    const TeamRecord& r = Team(t);
    std::vector<std::string> body;
    const std::string city = league::Trim(r.City.str());
    if (r.Wins + r.Losses + r.Ties + r.OvertimeLosses != 0) {
      window.SSTab1.SetTab(0);
      // Loaded into slot 1, which keeps the last team; its roster as loaded.
      league::ProgramState& program = league::Program();
      const int month = program.TodayMonth, day = program.TodayDay;
      program.CurrentTeam = t;
      program.SideSlot = 1;
      teams::LoadTeam(t, 1);
      program.TodayMonth = month, program.TodayDay = day;
      std::vector<league::PlayerRecord> players;
      for (int k = 1; k <= 50; ++k)
        if (r.RosterPlayers[k] >= 1 && teams::SlotPlayer(1, k).TeamCode == t)
          players.push_back(teams::SlotPlayer(1, k));
      TeamGrid grid = TeamStatsGrid(r, players, league::StatSetReplay);
      SortTeamGridByName(grid);
      body = TeamGridLines(grid);
      body.emplace_back();
      body.emplace_back();
    } else {
      body.push_back(city + " has not played any games.");
    }
    ThroughReportFile(body, league::Program().ReportKind, errors);
    std::string name = city;
    const std::string nick = league::Trim(r.Nickname.str());
    if (nick != city) name += " " + nick;
    Page page;
    page.Line("<htmL>");
    page.Line("<HEAD>");
    // The logo by its stored name; the picture stays where the user keeps it.
    page.Line("<TITLE>" + HtmlEscape(name) + "</TITLE><IMG SRC=" + LogoAttribute(league::Trim(r.LogoFile.str())) +
              " Align = RIGHT HEIGHT = 100>");
    page.Line("<FONT  COLOR=BLUE>");
    page.Line("<H1>" + HtmlEscape(name) + "    </H1></FONT>");
    page.Line("<H1>" + HtmlEscape(r.CoachName.str()) + "</H1>");
    page.Line("<HR>");
    page.Body("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
    for (const std::string& l : body) {
      if (league::LTrim(l).starts_with(".")) {
        page.Line("<HR>");
        page.Line();
      } else {
        page.Text(l);
      }
    }
    page.Foot(false);
    page.Write(folder / TeamPageName(t), errors);
  }
}

void BoxPages(int gameList, const fs::path& folder, std::vector<std::string>& errors) {
  const league::ScheduleState& s = league::ScheduleTables();
  for (int k : RecentWebGames(gameList)) {
    const league::GameRecord& g = s.PlayedGames[k];
    const std::string box = league::Trim(g.BoxFile.str());
    const std::string name = BoxPageName(box);
    if (name.empty()) continue;  // listed without a link
    std::string error;
    const std::vector<std::string> lines = postgame::BoxReportLines(box, error);
    Page page;
    page.Line("<htmL>");
    page.Line("<HEAD>");
    page.Line("<H1>" + HtmlEscape(GameText(g)) + "</H1>");
    page.Line("<HR>");
    page.Body("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
    if (lines.empty()) {
      page.Text("The box score of this game is not available.");
      errors.push_back(box + ": " + (error.empty() ? "no box score text" : error));
    }
    // Each line as the box stores it, 115 characters.
    for (const std::string& l : lines) page.Text(postgame::Left(l, 115));
    page.Foot(false);
    page.Write(folder / name, errors);
  }
}

// A result that was played: posted results carry "P" or no letter; an
// unplayed, deleted or marked record is no game.
bool IsPlayedResult(const league::GameRecord& g) {
  const std::string status = g.Status.str();
  return status != "U" && status != "D" && status != "N";
}

ui::FormSlot<QVCREATEWEBSITE>& Slot() {
  static ui::FormSlot<QVCREATEWEBSITE> slot;
  return slot;
}

}  // namespace

std::string HtmlEscape(const std::string& text) { return HtmlEscaped(text); }

std::string BoxPageName(const std::string& boxName) {
  static const std::regex kBox("BOX([0-9]{1,9})\\.BOX");
  std::smatch m;
  if (!std::regex_match(boxName, m, kBox)) return "";
  return "box" + m[1].str() + ".htm";
}

std::vector<std::string> WebStandingsLines() {
  const league::RulesRecord& rules = league::Rules();
  const bool otRule = rules.OvertimeLossRule == 1;
  struct Row {
    int Team;
    double Pct;
  };
  std::vector<Row> rows;
  bool used[37] = {};
  for (int t = 1; t <= league::MaxTeams; ++t) {
    if (!league::TeamInUse(t)) continue;
    const TeamRecord& r = Team(t);
    rows.push_back({t, r.Wins + r.Losses > 0 ? static_cast<double>(r.Wins) / (r.Wins + r.Losses) : 0});
    used[league::TeamBlockOf(t)] = true;
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (rows[i].Pct < rows[j].Pct) std::swap(rows[i], rows[j]);
  postgame::TextLines out;
  out.Line(league::RTrim(rules.LeagueName.str()) + " Standings").Line();
  for (int d = 1; d <= league::MaxTeamBlocks; ++d) {
    if (!used[d]) continue;
    out.Line();
    out.Line(postgame::Left(league::LTrim(rules.GroupNames[d].str()).substr(0, 13), 14) +
             (otRule ? " W  L OL  PTS   GF  GA" : " W  L  T  PTS   GF  GA"));
    for (const Row& row : rows) {
      if (league::TeamBlockOf(row.Team) != d) continue;
      // Counts past 100 are damaged: repaired in the league's team table in
      // memory (nothing is saved), so the pages made after this one read
      // the same counts.
      TeamRecord& r = league::Teams().LeagueTeams[row.Team];
      if (r.Losses > 100 || r.Wins > 100 || r.Streak > 100) r.Wins = r.Losses = r.Streak = 0;
      const int shownW = r.Wins, shownL = r.Losses;
      if (r.OvertimeLosses > 100 || r.Ties > 100 || r.Losses > 100) r.OvertimeLosses = r.Ties = r.Wins = r.Losses = 0;
      const int points = 2 * r.Wins + r.Ties + (otRule ? r.OvertimeLosses : 0);
      auto& gf = r.TeamTotals[league::StatSetReplay].Goals;
      auto& ga = r.OpponentTotals[league::StatSetReplay].Goals;
      if (r.Wins == 0 && r.Losses == 0 && r.Ties == 0 && r.OvertimeLosses == 0) gf = ga = 0;
      out.Line(postgame::Left(r.City.str(), 13) + Field(shownW, 3) + Field(shownL, 3) +
               Field(otRule ? r.OvertimeLosses : r.Ties, 3) + "  " + Field(points, 3) + " " + Field(gf, 4) +
               Field(ga, 4));
    }
  }
  return out.Lines();
}

std::vector<int> RecentWebGames(int gameList) {
  std::vector<int> games;
  if (gameList <= 0) return games;
  const std::size_t limit = gameList >= 6 ? SIZE_MAX : static_cast<std::size_t>(10 * gameList);
  const league::ScheduleState& s = league::ScheduleTables();
  for (int k = s.PlayedGamesCount; k >= 1 && games.size() < limit; --k)
    if (IsPlayedResult(s.PlayedGames[k])) games.push_back(k);
  return games;
}

std::vector<std::string> BuildWebSite(const WebSiteOptions& options) {
  std::vector<std::string> errors;
  if (league::Program().LeagueFolder.empty()) return {"No league is open."};
  league::LoadScores();
  const fs::path folder = league::LeagueFile("WEBSITE");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return {"The folder " + folder.string() + " cannot be made."};
  league::LoadTeams();
  league::LoadSchedule();
  // The standings block takes every team as the loader makes it.
  if (options.Standings) LoadStandingsTeams();
  // One batch for the whole site: the pages are synced and the folder
  // settled once at the end, not once a page.
  league::FolderSyncBatch batch;
  std::vector<std::string> standings;
  if (options.Standings) {
    standings = WebStandingsLines();
    ThroughReportFile(standings, "STANDINGS", errors);
  }
  IndexPage(options, standings, folder, errors);
  if (options.Records) RecordsPage(folder, errors);
  if (options.TeamCompare) TeamChartsPage(folder, errors);
  if (options.TeamPages) TeamPages(folder, errors);
  if (options.GameList > 0) BoxPages(options.GameList, folder, errors);
  try {
    batch.Finish();
    league::RemoveFolderJournal(folder);
  } catch (const std::exception& e) {
    errors.push_back(std::string("The pages could not be saved: ") + e.what());
  }
  return errors;
}

std::string& WebSiteBackground() {
  static std::string picture;
  return picture;
}

QVCREATEWEBSITE::QVCREATEWEBSITE() : Form("QVCREATEWEBSITE") {
  SetCaption("Create Website");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 4560, 4200);
  Frame1.SetCaption("Reports To Include");
  Frame1.Move(240, 180, 4020, 2760);
  struct Box {
    ui::CheckBox* box;
    const char* caption;
  } boxes[] = {{&StandingsCheck, "Standings"},
               {&TeamPagesCheck, "Team Pages"},
               {&RecordsCheck, "League Records"},
               {&TeamCompareCheck, "Team Compare Charts"}};
  int top = 300;
  for (const Box& b : boxes) {
    b.box->SetCaption(b.caption);
    b.box->Move(240, top, 3000, 300);
    top += 390;
  }
  Label2.SetCaption("Boxscores");
  Label2.Move(240, 1860, 2400, 255);
  GameList.SetStyle(2);
  GameList.Move(240, 2130, 2400, 315);
  Command2.SetCaption("&Cancel");
  Command2.SetCancel(true);
  Command2.Move(240, 3120, 1920, 480);
  Command2.Click = [this] { Command2_Click(); };
  Command1.SetCaption("&Build Website");
  Command1.Move(2340, 3120, 1920, 480);
  Command1.Click = [this] { Command1_Click(); };
}

void QVCREATEWEBSITE::Form_Load() {
  league::Program().GameInProgress = "N";
  SetPicture(WebSiteBackground());
  for (const char* item : {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"})
    GameList.AddItem(item);
  GameList.SetListIndex(0);
}

void QVCREATEWEBSITE::Form_Activate() { league::Program().GameInProgress = "N"; }

void QVCREATEWEBSITE::Command2_Click() { Hide(); }

void QVCREATEWEBSITE::Command1_Click() {
  WebSiteOptions o;
  o.Standings = StandingsCheck.Value() == 1;
  o.TeamPages = TeamPagesCheck.Value() == 1;
  o.Records = RecordsCheck.Value() == 1;
  o.TeamCompare = TeamCompareCheck.Value() == 1;
  o.GameList = std::max(0, GameList.ListIndex());
  SetMousePointer(ui::vbHourglass);
  const std::vector<std::string> errors = BuildWebSite(o);
  SetMousePointer(ui::vbDefault);
  if (errors.empty()) {
    ui::MsgBox("Website finished!", ui::vbOKOnly, "Website finished!");
  } else {
    std::string text = "The website was built, but these pages have problems:";
    for (std::size_t k = 0; k < errors.size() && k < 12; ++k) text += "\n" + errors[k];
    if (errors.size() > 12) text += "\n(" + std::to_string(errors.size() - 12) + " more)";
    ui::MsgBox(text, ui::vbOKOnly + ui::vbExclamation, "Website");
  }
  Hide();
}

QVCREATEWEBSITE& CreateWebSiteWindow() { return Slot()(); }
void ShowCreateWebSite() { CreateWebSiteWindow().Show(ui::vbModal); }
void ResetCreateWebSiteWindow() { Slot().Reset(); }

}  // namespace reports
