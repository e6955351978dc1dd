#include "reports/pipeline/report_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "reports/pipeline/report_output.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "reports/save_dialogs.h"
#include "support/fixture.h"
#include "support/test_host.h"

using namespace reports;

namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

class ViewerTest : public testing_support::ProgramTest {
 protected:
  testing_support::TestHost host;
  std::unique_ptr<QVSTATREPORT> viewer;

  void SetUp() override {
    ProgramTest::SetUp();
    league::Settings().ProgramSetup.ReportFontSize = 12;
    Reports() = ReportState{};
  }

  void WriteReport(const std::vector<std::string>& lines, const std::string& kind) {
    std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
    league::Program().ReportKind = kind;
  }
  // Shows a fresh viewer modelessly, as the router would modally.
  QVSTATREPORT& Open(const std::vector<std::string>& lines, const std::string& kind) {
    WriteReport(lines, kind);
    viewer = std::make_unique<QVSTATREPORT>();
    viewer->Show();
    return *viewer;
  }
};

// The router's three modes against the box and text kinds.
TEST_F(ViewerTest, RouterShowsEachKindTheWayItsStyleSays) {
  struct Case {
    int reportStyle, boxStyle;
    std::string kind;
    std::string expect;  // "viewer", "text", "html"
  };
  const Case cases[] = {
      {1, 0, "BOX", "viewer"},    {1, 0, "BOXSCORE", "viewer"}, {1, 0, "DATABASE", "text"},
      {0, 1, "BOX", "text"},      {0, 1, "BOXSCORE", "text"},   {0, 1, "DATABASE", "viewer"},
      {0, 2, "BOXSCORE", "html"}, {2, 0, "DATABASE", "html"},   {2, 1, "BOX", "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.reportStyle) + "/" + std::to_string(c.boxStyle));
    league::Settings().ProgramSetup.ReportOutputMode = c.reportStyle;
    league::Settings().ProgramSetup.BoxOutputMode = c.boxStyle;
    WriteReport({"Title <b>&x", "second line"}, c.kind);
    std::filesystem::remove(leagueDir / "TEMPVZ.htm");
    host.shown.clear();
    host.opened.clear();
    int viewerShown = 0;
    host.modalScripts["QVSTATREPORT"] = [&](ui::Form& f) {
      ++viewerShown;
      auto& v = static_cast<QVSTATREPORT&>(f);
      EXPECT_EQ(Reports().ReportLineCount, 2);
      v.EXITCommand.UserClick();
    };
    engine::Game().PendingAction = "Period End";
    RouteReport();
    EXPECT_EQ(engine::Game().PendingAction, "NONE");
    EXPECT_EQ(Reports().ReportWordA, 0);
    if (c.expect == "viewer") {
      EXPECT_EQ(viewerShown, 1);
      EXPECT_TRUE(host.opened.empty());
    } else if (c.expect == "text") {
      EXPECT_EQ(viewerShown, 0);
      ASSERT_EQ(host.opened.size(), 1u);
      EXPECT_EQ(std::filesystem::path(host.opened[0]).filename(), "VZ.txt");
    } else {
      EXPECT_EQ(viewerShown, 0);
      ASSERT_EQ(host.opened.size(), 1u);
      EXPECT_EQ(std::filesystem::path(host.opened[0]).filename(), "TEMPVZ.htm");
      const auto page = ReadLines(leagueDir / "TEMPVZ.htm");
      EXPECT_NE(std::find(page.begin(), page.end(), "<B>Title &lt;b>&x"), page.end());
      EXPECT_NE(std::find(page.begin(), page.end(), "</B>second line"), page.end());
    }
  }
}

TEST_F(ViewerTest, RouterToldWhenTheDesktopCannotOpenShowsTheViewer) {
  league::Settings().ProgramSetup.ReportOutputMode = 1;
  WriteReport({"Standings"}, "STANDINGS");
  host.documentsOpen = false;
  int viewerShown = 0;
  host.modalScripts["QVSTATREPORT"] = [&](ui::Form& f) {
    ++viewerShown;
    static_cast<QVSTATREPORT&>(f).EXITCommand.UserClick();
  };
  RouteReport();
  EXPECT_EQ(viewerShown, 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("VZ.txt"), std::string::npos);
  // Told once in a run: the next report goes to the viewer without a word.
  RouteReport();
  EXPECT_EQ(viewerShown, 2);
  EXPECT_EQ(host.messages.size(), 1u);

  // A stored style of 3 shows nothing.
  league::Settings().ProgramSetup.ReportOutputMode = 3;
  host.opened.clear();
  RouteReport();
  EXPECT_EQ(viewerShown, 2);
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(ViewerTest, HtmlPageLeavesHiddenLinesOutAndWritesTheLinesAsTheyAre) {
  const std::vector<std::string> head = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>"};
  const std::vector<std::string> tail = {"</PRE>", "</BODY>", "</HEAD>", "</HTML>"};
  auto page = [&](std::vector<std::string> body) {
    std::vector<std::string> all = head;
    all.insert(all.end(), body.begin(), body.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // Three lines, the second hidden: line 1 opens the bold, line 3 closes it.
  EXPECT_EQ(HtmlPageLines({"Standings", ".hidden", "Team 1"}), page({"<B>Standings", "</B>Team 1"}));
  // A hidden first line: nothing opens the bold.
  EXPECT_EQ(HtmlPageLines({".x", "y"}), page({"</B>y"}));
  // An empty report: the fixed lines only.
  EXPECT_EQ(HtmlPageLines({}), page({}));
  // The lines are written unchanged; only a "<" that would open markup
  // (a tag, an end tag, a comment, a declaration) is kept from doing so.
  EXPECT_EQ(HtmlPageLines({"O'Neil & \"Ace\" 3<5 > 2 <", "x <b>y</b> <!-- <?"}),
            page({"<B>O'Neil & \"Ace\" 3<5 > 2 <", "</B>x &lt;b>y&lt;/b> &lt;!-- &lt;?"}));
}

TEST_F(ViewerTest, AReadingKeepsAtMostTenThousandLines) {
  for (int lines : {10000, 10001}) {
    std::vector<std::string> text;
    for (int i = 1; i <= lines; ++i) text.push_back("line " + std::to_string(i));
    WriteReport(text, "DATA");
    EXPECT_EQ(ReadReportText(true), 10000) << lines;
    EXPECT_EQ(ReportLine(10000), "line 10000") << lines;
  }
}

TEST_F(ViewerTest, WheelEntriesJumpToTheirShareOfTheReport) {
  std::vector<std::string> lines(120, "line");
  QVSTATREPORT& v = Open(lines, "DATA");
  EXPECT_EQ(v.VScroll1.Max(), 120);
  const std::pair<int, int> long_[] = {{1, 2}, {25, 60}, {50, 120}, {0, 1}};
  for (auto [entry, line] : long_) {
    v.WheelList.SetListIndex(entry);
    EXPECT_EQ(v.TopLine, line) << "entry " << entry;
  }
  Open(std::vector<std::string>(10, "short"), "DATA");
  const std::pair<int, int> short_[] = {{5, 5}, {10, 10}, {50, 10}, {0, 1}};
  for (auto [entry, line] : short_) {
    viewer->WheelList.SetListIndex(entry);
    EXPECT_EQ(viewer->TopLine, line) << "entry " << entry;
  }
}

TEST_F(ViewerTest, RowsTakeTheFontSizeAndInvertHeaders) {
  const std::pair<int, int> sizes[] = {{12, 366}, {6, 210}, {8, 262}};
  for (auto [size, height] : sizes) {
    league::Settings().ProgramSetup.ReportFontSize = size;
    QVSTATREPORT& v = Open({"Title", "x"}, "ROSTER");
    EXPECT_EQ(v.StatLabel[5].Height(), height);
    EXPECT_EQ(v.StatLabel[5].FontSize(), size + 2);
    EXPECT_EQ(v.StatLabel[1].FontName(), "Courier New");
  }
  league::Settings().ProgramSetup.ReportFontSize = 12;
  QVSTATREPORT& v = Open({"Team", "Goalies  Avg", "Skaters Avg"}, "TEAMREPORT");
  EXPECT_EQ(league::Trim(v.StatLabel[1].Caption()), "");
  EXPECT_EQ(v.StatLabel[1].BackColor(), 0xFFFFFF);
  EXPECT_EQ(league::Trim(v.StatLabel[2].Caption()), "Team");
  EXPECT_EQ(v.StatLabel[2].BackColor(), 0x000000);
  EXPECT_EQ(v.StatLabel[2].ForeColor(), 0xFFFFFF);
  EXPECT_EQ(v.StatLabel[3].BackColor(), 0x000000);  // "  Avg"
  EXPECT_EQ(v.StatLabel[4].BackColor(), 0xFFFFFF);  // " Avg"
  EXPECT_EQ(v.VScroll1.Max(), 3);

  // The font size menu: entry 3 is "8", kept in the setup.
  v.FontSizeSetting[3].UserClick();
  EXPECT_EQ(league::Settings().ProgramSetup.ReportFontSize, 8);
  EXPECT_EQ(v.StatLabel[2].Height(), 262);
  EXPECT_EQ(v.FontSizeSetting.Count(), 9);
  EXPECT_EQ(v.WheelList.ListCount(), 51);
}

// Every row is as wide as the window less the scroll bar less 100, however
// long the report's lines, and all 100 rows are shown one below the other;
// a row holds a blank, the line's first 250 characters and 110 blanks.
TEST_F(ViewerTest, RowsKeepTheWindowsWidthAndShowTheFirst250Characters) {
  for (int length : {10, 250, 300}) {
    std::string longLine;
    for (int k = 0; k < length; ++k) longLine += static_cast<char>('a' + k % 26);
    QVSTATREPORT& v = Open({"Title", longLine, "short"}, "ROSTER");
    const double room = v.ScaleWidth() - v.VScroll1.Width() - 100;
    for (int k : {1, 3, 100}) {
      EXPECT_EQ(v.StatLabel[k].Left(), 100) << length;
      EXPECT_EQ(v.StatLabel[k].Width(), room) << length;
    }
    EXPECT_EQ(v.StatLabel[1].Top(), 100);
    for (int k = 1; k <= kReportRows; ++k) {
      EXPECT_TRUE(v.StatLabel[k].Visible()) << k;
      if (k > 1) {
        EXPECT_EQ(v.StatLabel[k].Top(), v.StatLabel[k - 1].Top() + 366) << k;
      }
    }
    EXPECT_EQ(v.StatLabel[3].Caption(), " " + longLine.substr(0, 250) + std::string(110, ' ')) << length;
  }
}

TEST_F(ViewerTest, HeaderRulesByKind) {
  struct Case {
    std::string kind, line;
    bool header;
  };
  const Case cases[] = {
      {"STANDINGS", "Team   GP  Last 10   ", true},
      {"standings", "Team Last 10", false},
      {"RECORDS", "GOALS (Season)", true},
      {"RECORDS", "GOALS (Season) ", false},
      {"RECORDS", "Goals (Game)  ", true},
      {"DATABASE", "Name   FO%", true},
      {"QUICKLEAGUEREPORT", " Power Rankings", true},
      {"DATA", "Last 10", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsHeaderLine(c.kind, 2, c.line), c.header) << c.kind << " '" << c.line << "'";
}

TEST_F(ViewerTest, PrintChoosesTheFontAndEmphasis) {
  struct Case {
    std::string kind;
    std::vector<std::string> lines;
    int size;
    int line;  // 1-based
    bool bold, underline;
  };
  const Case cases[] = {
      {"DATA", {std::string(70, 'x')}, 9, 1, false, false},
      {"DATA", {std::string(70, 'x'), std::string(71, 'y')}, 8, 1, false, false},
      {"BOXSCORE", {"Game", "  TOTAL      3  4"}, 9, 2, true, false},
      {"BOXSCORE", {"Game", " TOTAL      3  4"}, 9, 2, false, false},
      {"STANDINGS", {"Standings", "Team  Last 10  "}, 9, 2, true, true},
      {"DATABASE", {"Players", "x"}, 9, 1, true, true},
      {"LEADERS", {"Leaders"}, 9, 1, true, false},
      {"PLAYBYPLAY", {"Play"}, 9, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " line " + std::to_string(c.line));
    QVSTATREPORT& v = Open(c.lines, c.kind);
    host.printJobs.clear();
    v.PRINTREPORT.UserClick();
    ASSERT_EQ(host.printJobs.size(), 1u);
    const auto& job = host.printJobs[0];
    EXPECT_EQ(job.fontSize, c.size);
    ASSERT_EQ(job.lines.size(), c.lines.size());
    EXPECT_EQ(job.lines[c.line - 1].Text, c.lines[c.line - 1] + " ");
    EXPECT_EQ(job.lines[c.line - 1].Bold, c.bold);
    EXPECT_EQ(job.lines[c.line - 1].Underline, c.underline);
  }
  // A failing printer is reported.
  host.printerWorks = false;
  host.messages.clear();
  viewer->PRINTREPORT.UserClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be printed"), std::string::npos);
}

TEST_F(ViewerTest, SavedTextIsAppendedAfterTwoEmptyLinesAndAskedFromTwentyBytes) {
  auto typeName = [this](const std::string& name) {
    host.modalScripts["QvVornSaveFile"] = [name](ui::Form& f) {
      auto& d = static_cast<QvVornSaveFile&>(f);
      d.FileNameText.SetText(name);
      d.SaveCommand.UserClick();
    };
  };
  auto answer = [this](const std::string& button) {
    host.modalScripts["QVDISKCHOICE"] = [button](ui::Form& f) {
      auto& d = static_cast<QVDISKCHOICE&>(f);
      (button == "append" ? d.Command2 : button == "cancel" ? d.Command3 : d.Command1).UserClick();
    };
  };
  typeName("standings");
  QVSTATREPORT& v = Open({"Report one", "with its second line"}, "DATA");
  league::Program().CurrentFolder = leagueDir.string();
  v.DISKPRINT.UserClick();
  // Every save ends in the program folder.
  EXPECT_EQ(league::Program().CurrentFolder, league::Program().ProgramFolder);
  // The name typed as standings is written in capitals, in the chosen folder.
  const auto file = leagueDir / "STANDINGS.TXT";
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"Report one", "with its second line"}));
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "standings.txt"));

  Open({"Report two"}, "DATA");
  answer("append");
  viewer->DISKPRINT.UserClick();
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"Report one", "with its second line", "", "", "Report two"}));

  // A file of 19 bytes is overwritten unasked; from 20 bytes the question
  // comes, and Cancel leaves the file as it was.
  for (std::size_t bytes : {19u, 20u}) {
    const std::vector<league::Byte> before(bytes, 'x');
    testing_support::WriteFileBytes(file, before);
    answer("cancel");
    host.shown.clear();
    host.beeps = 0;
    viewer->DISKPRINT.UserClick();
    const bool asked = std::find(host.shown.begin(), host.shown.end(), "QVDISKCHOICE") != host.shown.end();
    EXPECT_EQ(asked, bytes >= 20) << bytes;
    EXPECT_EQ(host.beeps, bytes >= 20 ? 1 : 0) << bytes;  // the text saver beeps before asking
    if (asked)
      EXPECT_EQ(testing_support::ReadFileBytes(file), before);
    else
      EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"Report two"}));
  }

  // HTML: an existing page is asked about without a beep; Cancel keeps it.
  typeName("page");
  const std::vector<league::Byte> page20(20, 'x');
  testing_support::WriteFileBytes(leagueDir / "PAGE.HTM", page20);
  answer("cancel");
  host.shown.clear();
  host.beeps = 0;
  viewer->HTMLREPORTMENU.UserClick();
  EXPECT_NE(std::find(host.shown.begin(), host.shown.end(), "QVDISKCHOICE"), host.shown.end());
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "PAGE.HTM"), page20);

  // HTML: the page, in a new file; a short one is overwritten unasked too.
  typeName("page");
  testing_support::WriteFileBytes(leagueDir / "PAGE.HTM", std::vector<league::Byte>(19, 'x'));
  host.shown.clear();
  league::Program().CurrentFolder = leagueDir.string();
  viewer->HTMLREPORTMENU.UserClick();
  EXPECT_EQ(league::Program().CurrentFolder, league::Program().ProgramFolder);
  EXPECT_EQ(std::find(host.shown.begin(), host.shown.end(), "QVDISKCHOICE"), host.shown.end());
  const auto page = ReadLines(leagueDir / "PAGE.HTM");
  EXPECT_FALSE(std::filesystem::exists(leagueDir / "page.htm"));
  EXPECT_EQ(page, (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>",
                                            "<B>Report two", "</PRE>", "</BODY>", "</HEAD>", "</HTML>"}));

  // A name with a folder part is taken as typed: the file goes where the
  // chosen folder and the name lead, as the user could choose anyway.
  host.messages.clear();
  typeName("../outside");
  viewer->DISKPRINT.UserClick();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ReadLines(leagueDir.parent_path() / "OUTSIDE.TXT"), (std::vector<std::string>{"Report two"}));
}

TEST_F(ViewerTest, ClosingCommandsHideAndClearTheFlags) {
  QVSTATREPORT& v = Open({"Title"}, "DATA");
  EXPECT_EQ(Reports().ReportViewerOpen, 1);
  v.Form::UserMouseDown(1, 0, 10, 10);
  EXPECT_TRUE(v.Visible());
  v.UserMouseDown(2, 0, 10, 10);
  EXPECT_FALSE(v.Visible());
  EXPECT_EQ(Reports().ReportViewerOpen, 0);
  v.Show();
  v.StatLabel[3].UserClick();
  EXPECT_FALSE(v.Visible());

  // The close box unloads the shared viewer: the next report loads it anew,
  // with one wheel list and one font-size menu, not two.
  WriteReport({"Title", "a", "b"}, "DATA");
  QVSTATREPORT* first = &StatReportForm();
  first->Show();
  first->UserClose();
  EXPECT_TRUE(first->WasUnloaded());
  QVSTATREPORT& again = StatReportForm();
  again.Show();
  EXPECT_EQ(again.WheelList.ListCount(), 51);
  EXPECT_EQ(again.FontSizeSetting.Count(), 9);
  EXPECT_EQ(again.VScroll1.Max(), 3);
  EXPECT_EQ(league::Trim(again.StatLabel[2].Caption()), "Title");
  again.Hide();

  // A game message from the peer hides the program's viewer while it is up.
  QVSTATREPORT& shared = StatReportForm();
  shared.Show();
  ASSERT_EQ(Reports().ReportViewerOpen, 1);
  HideStatReport();
  EXPECT_FALSE(shared.Visible());
}

// A box of teams past slot 255: the byte the box keeps is not the team, the
// line-score lines name it; a shootout win counts one goal in the headline.
TEST_F(ViewerTest, BoxHeaderFindsTeamsByNameAndCountsTheShootoutWinner) {
  league::TeamsState& teams = league::Teams();
  teams.LeagueTeams[270].InUse = 1;
  teams.LeagueTeams[270].City = "Far North";
  teams.LeagueTeams[3].InUse = 1;
  teams.LeagueTeams[3].City = "Alder Bay";
  const std::vector<std::string> lines = {" Oct 12, 2005", "                 1  2  3 SO  T",
                                          "Far North        1  1  0  1  2", "Alder Bay        0  2  0  2  3"};
  postgame::BoxFile box;
  box.Score.Head.Team[1] = static_cast<league::Byte>(270 % 256);
  box.Score.Head.Team[2] = 3;
  box.Score.Head.Goals[1] = 2;
  box.Score.Head.Goals[2] = 2;
  box.Score.Head.ShootoutGoals[1] = 1;
  box.Score.Head.ShootoutGoals[2] = 2;
  for (int i = 1; i <= 4; ++i) box.Score.Head.BoxText[i] = lines[i - 1];
  box.Score.Head.BoxTextCount = 4;
  postgame::WriteBoxFile("BOX7.BOX", box);
  league::Program().BoxFileName = "BOX7.BOX";
  league::Program().GameTeam = {0, 11, 12};
  const auto before = testing_support::ReadFileBytes(leagueDir / "BOX7.BOX");

  QVSTATREPORT& v = Open(lines, "BOX");
  ASSERT_TRUE(v.Box.has_value()) << v.BoxError;
  EXPECT_EQ(v.BoxTeam[1], 270);
  EXPECT_EQ(v.BoxTeam[2], 3);
  EXPECT_EQ(v.HeadlineLabel.Caption(), "Far North 2 Alder Bay 3");
  EXPECT_EQ(Reports().ReportWordA, 1);
  EXPECT_FALSE(v.StatLabel[2].Visible());
  EXPECT_EQ(league::Program().GameTeam, (std::array<int, 3>{0, 11, 12}));
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "BOX7.BOX"), before);

  // A name that is not a bare stored box is not read.
  league::Program().BoxFileName = "../BOX7.BOX";
  Open(lines, "BOX");
  EXPECT_FALSE(viewer->Box.has_value());
  EXPECT_EQ(viewer->BoxTeam[1], 270);
}

// A grid as a comma-separated file: trimmed cells, never quoted, a ","
// after every visible column but the grid's last, hidden columns left out;
// the heading gets one more "," after each of columns 0 to 4 whose row-1
// cell holds a comma; value and salary columns as whole numbers.
TEST_F(ViewerTest, CsvOfAGridFollowsItsColumns) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> cells;
    std::vector<int> widths;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a comma in row 1, column 0; a hidden column; formulas; salary",
       {{"Name", "Hidden", "+/-", "Note", "Salary"},
        {" Smith,John ", "x", "-3", "=1+1", "1,250"},
        {"Doe \"JD\"", "y", "12", "@home", "n/a"}},
       {1000, 0, 1000, 1000, 1000},
       {"Name,,+/-,Note,Salary,", "Smith,John,-3,'=1+1,1250", "Doe \"JD\",12,'@home,n/a"}},
      {"cells as they stand, but for those a spreadsheet would run as a formula",
       {{"X"}, {"-"},      {"+/-"},   {"-3"},   {"+12"},  {"-1.5"},   {"-12%"},  {"="},     {"@"},
        {"=1+1"},          {"@home"}, {"-A1"},  {"-- A1"}, {"+cmd|' /C x'!A0"},  {"-1+cmd|' /C x'!A0"},
        {"a,=2*3,-"}},
       {9},
       {"X", "-", "+/-", "-3", "+12", "-1.5", "-12%", "=", "@", "'=1+1", "'@home", "'-A1", "'-- A1",
        "'+cmd|' /C x'!A0", "'-1+cmd|' /C x'!A0", "a,'=2*3,-"}},
      {"a hidden last column: every line ends with a comma",
       {{"A", "B", "C"}, {"1", "2", "3"}},
       {500, 500, 0},
       {"A,B,", "1,2,"}},
      {"a comma in row 1 past column 4 adds nothing to the heading",
       {{"a", "b", "c", "d", "e", "f"}, {"1", "2", "3", "4", "5", "x,y"}},
       {9, 9, 9, 9, 9, 9},
       {"a,b,c,d,e,f", "1,2,3,4,5,x,y"}},
      {"column 4 is the last with a heading comma",
       {{"a", "b", "c", "d", "e", "f"}, {"1", "2", "3", "4", "5,6", "7"}},
       {9, 9, 9, 9, 9, 9},
       {"a,b,c,d,e,,f", "1,2,3,4,5,6,7"}},
      {"Valid counts as a value column; VALUE and SAL too; the heading unchanged",
       {{"Valid", "value", "SALARY", "Other"}, {"1,234,567", "12.6", "abc", "1,234"}},
       {9, 9, 9, 9},
       {"Valid,,value,SALARY,Other,", "1234567,13,abc,1,234"}},
      {"no rows", {}, {9, 9}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Grid& g = CsvForm().Grid;
    g.Clear();
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetCols(static_cast<int>(c.widths.size()));
    g.SetRows(static_cast<int>(c.cells.size()));
    for (std::size_t k = 0; k < c.widths.size(); ++k) g.SetColWidth(static_cast<int>(k), c.widths[k]);
    for (std::size_t r = 0; r < c.cells.size(); ++r)
      for (std::size_t k = 0; k < c.cells[r].size(); ++k)
        g.SetTextMatrix(static_cast<int>(r), static_cast<int>(k), c.cells[r][k]);
    EXPECT_EQ(CsvLines(g), c.lines);
  }
}

TEST_F(ViewerTest, CsvDialogWritesTheFileAndAsksBeforeOverwriting) {
  QvCsv& dialog = CsvForm();
  ui::Grid& g = dialog.Grid;
  g.Clear();
  g.SetCols(2);
  g.SetRows(2);
  g.SetColWidth(0, 1000);
  g.SetColWidth(1, 1000);
  g.SetTextMatrix(0, 0, "Name");
  g.SetTextMatrix(0, 1, "GP");
  g.SetTextMatrix(1, 0, "Lee");
  g.SetTextMatrix(1, 1, "82");
  auto save = [&](const std::string& name) {
    host.modalScripts["QvCsv"] = [name](ui::Form& f) {
      auto& d = static_cast<QvCsv&>(f);
      d.FileNameText.SetText(name);
      d.SaveCommand.UserClick();
      if (d.Visible()) d.CancelCommand.UserClick();
    };
    dialog.Show(ui::vbModal);
  };
  // An empty file is rewritten without a question; a typed ".csv" gets another.
  testing_support::WriteFileBytes(leagueDir / "players.csv", {});
  host.answers.clear();
  save("players");
  EXPECT_EQ(ReadLines(leagueDir / "players.csv"), (std::vector<std::string>{"Name,GP", "Lee,82"}));
  save("players.csv");
  EXPECT_TRUE(std::filesystem::exists(leagueDir / "players.csv.csv"));
  // A file of one byte is asked about: No keeps it, Yes rewrites it.
  testing_support::WriteFileBytes(leagueDir / "players.csv", {'k'});
  host.answers = {ui::vbNo};
  save("players");
  EXPECT_EQ(testing_support::ReadFileBytes(leagueDir / "players.csv"), (std::vector<league::Byte>{'k'}));
  host.answers = {ui::vbYes};
  save("players");
  EXPECT_EQ(ReadLines(leagueDir / "players.csv"), (std::vector<std::string>{"Name,GP", "Lee,82"}));
  // The drive list: the program folder's at activation; choosing another
  // moves the folder list to it, choosing the same one leaves it.
  host.modalScripts["QvCsv"] = [](ui::Form& f) {
    auto& d = static_cast<QvCsv&>(f);
    const int own = d.Drive1.DriveOf(league::Program().ProgramFolder);
    EXPECT_EQ(d.Drive1.ListIndex(), own);
    const std::string folder = d.Dir1.Folder();
    d.Drive1.Click();
    EXPECT_EQ(d.Dir1.Folder(), folder);
    for (int k = 0; k < d.Drive1.ListCount(); ++k) {
      if (k == own) continue;
      d.Drive1.SetListIndex(k);
      d.Drive1.Click();
      EXPECT_EQ(d.Dir1.Folder(), d.Drive1.List(k));
      break;
    }
    d.CancelCommand.UserClick();
  };
  dialog.Show(ui::vbModal);
  // An empty name is refused with the dialog's message.
  host.messages.clear();
  save("  ");
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "Please select a valid file name!");
  // Any other name is taken as typed: one with characters of its own, one
  // naming a folder of the folder shown.
  std::filesystem::create_directories(leagueDir / "sub");
  host.messages.clear();
  save("a*b:c");
  save("sub/inner");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ReadLines(leagueDir / "a*b:c.csv"), (std::vector<std::string>{"Name,GP", "Lee,82"}));
  EXPECT_EQ(ReadLines(leagueDir / "sub" / "inner.csv"), (std::vector<std::string>{"Name,GP", "Lee,82"}));
}

}  // namespace

// Every ending and beginning of the header rules, with a near miss beside
// each: the viewer inverts what the rule names and the printer emphasises
// the same lines for the kinds whose rules agree.
TEST_F(ViewerTest, EveryHeaderRuleOfEachKind) {
  struct Case {
    std::string kind, line;
    bool header;
  };
  const Case cases[] = {
      {"QUICKLEAGUEREPORT", "Team  Last 10  ", true},
      {"QUICKLEAGUEREPORT", "Team  Last 1", false},
      {"QUICKLEAGUEREPORT", "  All-Star Teams", true},
      {"QUICKLEAGUEREPORT", "  All-Star Team", false},
      {"QUICKLEAGUEREPORT", "  League Leaders ", true},
      {"QUICKLEAGUEREPORT", "MVP Award Standings", true},
      {"QUICKLEAGUEREPORT", "MVP Award Standing", false},
      {"REALVSREPLAY", " Name  PROD ", true},
      {"REALVSREPLAY", " Name  Pen%", true},
      {"REALVSREPLAY", " Name  SO", true},
      {"REALVSREPLAY", " Name  BkS", true},
      {"REALVSREPLAY", " Name  Bks", false},
      {"PLAYERREPORT", "   Ratings of the player", true},
      {"PLAYERREPORT", "   Rating of the player", false},
      {"PLAYERREPORT", "GP  SHA", true},
      {"PLAYERREPORT", "GP  Fight  ", true},
      {"PLAYERREPORT", "GP  Deflect", true},
      {"PLAYERREPORT", "GP  Streak", true},
      {"PLAYERREPORT", "GP  Streaks", false},
      {"GAMEPLAN", "  Depth Chart", true},
      {"GAMEPLAN", "  Rotation", true},
      {"GAMEPLAN", "  Dept", false},
      {"TEAMREPORT", "Name  Sport", true},
      {"TEAMREPORT", "Name  Return", true},
      {"TEAMREPORT", "Name  OR%", true},
      {"TEAMREPORT", "Name OR%", false},
      {"TEAMREPORT", "Name  FO%", true},
      {"TEAMREPORT", "Name FO%", false},
      {"TEAMREPORT", "Name Age", true},
      {"TEAMREPORT", "Name Goal", true},
      {"TEAMREPORT", "Name Dur", true},
      {"TEAMREPORT", "Name PSv%", true},
      {"TEAMREPORT", "Name TkA", true},
      {"TEAMREPORT", "Name Fights", true},
      {"TEAMREPORT", "Name Fight", false},
      {"DATABASE", "Name FO%  ", true},
      {"DATABASE", "Name FO", false},
      {"RECORDS", "Goals (SEASON)", true},
      {"RECORDS", "   Goals (game)   ", true},
      {"RECORDS", "Goals (Games)", false},
      {"ROSTER", "Team  Last 10", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " '" + c.line + "'");
    EXPECT_EQ(IsHeaderLine(c.kind, 2, c.line), c.header);
    if (c.kind == "REALVSREPLAY" || c.kind == "PLAYERREPORT" || c.kind == "GAMEPLAN" || c.kind == "TEAMREPORT") {
      const LineEmphasis e = PrintEmphasis(c.kind, 2, c.line);
      EXPECT_EQ(e.Bold, c.header);
      EXPECT_EQ(e.Underline, c.header);
    }
  }
}

// The box kinds' printed emphasis: the section headings bold and underlined,
// the totals lines bold only.
TEST_F(ViewerTest, BoxReportsPrintTheirHeadingsAndTotals) {
  struct Case {
    std::string line;
    bool bold, underline;
  };
  const Case cases[] = {
      {"Player          G  A  EV", true, true},    {"Player          G  A  TOI  ", true, true},
      {"Goalie          W  L  T", true, true},     {"Goalie          W  L T", false, false},
      {"Team       W  L OL", true, true},          {"Team       W  L  OL", true, true},
      {"Power Play Rate", true, true},             {"Penalty Summary", true, true},
      {"Period  1  2  3  SOG12", true, true},      {"Period  1  2  3 SOG 12", false, false},
      {"   Shootout", true, true},                 {"  TOTAL      3  4", true, false},
      {" TOTAL      3  4", false, false},          {"Alder Bay 3", false, false},
  };
  for (const std::string kind : {"BOX", "BOXSCORE"})
    for (const Case& c : cases) {
      SCOPED_TRACE(kind + " '" + c.line + "'");
      const LineEmphasis e = PrintEmphasis(kind, 2, c.line);
      EXPECT_EQ(e.Bold, c.bold);
      EXPECT_EQ(e.Underline, c.underline);
    }
}

namespace {
// A stored box of Alder Bay (3) at Birch Falls (4), named for the viewer.
std::vector<std::string> StoreTwoTeamBox() {
  league::TeamsState& teams = league::Teams();
  teams.LeagueTeams[3].InUse = 1;
  teams.LeagueTeams[3].City = "Alder Bay";
  teams.LeagueTeams[4].InUse = 1;
  teams.LeagueTeams[4].City = "Birch Falls";
  const std::vector<std::string> lines = {" Oct 12, 2005", "                 1  2  3  T",
                                          "Alder Bay        1  1  0  2", "Birch Falls      0  2  1  3"};
  postgame::BoxFile box;
  box.Score.Head.Team[1] = 3;
  box.Score.Head.Team[2] = 4;
  box.Score.Head.Goals[1] = 2;
  box.Score.Head.Goals[2] = 3;
  for (int i = 1; i <= 4; ++i) box.Score.Head.BoxText[i] = lines[i - 1];
  box.Score.Head.BoxTextCount = 4;
  postgame::WriteBoxFile("BOX8.BOX", box);
  league::Program().BoxFileName = "BOX8.BOX";
  return lines;
}
}  // namespace

// A logo or arena picture shows only with a known extension, a trimmed name
// of six characters or more and a file of at least 50 bytes.
TEST_F(ViewerTest, BoxHeaderPicturesNeedSixCharactersAndFiftyBytes) {
  const std::vector<std::string> lines = StoreTwoTeamBox();
  const auto pictures = root / "pictures";
  std::filesystem::create_directories(pictures);
  league::Program().LogoFolder = pictures.string();
  league::Program().ArenaFolder = pictures.string();
  struct Case {
    std::string name;
    std::size_t bytes;
    bool shown;
  };
  const Case cases[] = {
      {"A.JPG", 60, false}, {"AB.JPG", 49, false}, {"AB.JPG", 50, true},  {"ab.jpeg", 50, true},
      {"AB.GIF", 50, true}, {"AB.BMP", 50, true},  {"AB.WMF", 50, true}, {"AB.PNG", 50, false},
      {"NONE.JPG", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.bytes));
    for (const auto& f : std::filesystem::directory_iterator(pictures)) std::filesystem::remove(f.path());
    if (c.bytes > 0) testing_support::WriteFileBytes(pictures / c.name, std::vector<league::Byte>(c.bytes, 'x'));
    league::Teams().LeagueTeams[3].LogoFile = "  " + c.name;
    league::Teams().LeagueTeams[4].ArenaPictureFile = c.name + "  ";
    QVSTATREPORT& v = Open(lines, "BOX");
    ASSERT_EQ(v.BoxTeam[2], 4);
    EXPECT_EQ(v.TeamImage[1].Visible(), c.shown);
    EXPECT_EQ(v.ArenaImage.Visible(), c.shown);
    // Shown or not, the arena picture takes its size from the header band.
    const double height = (v.HeaderShape.Height() - 2 * v.TeamImage[2].Top()) * 1.3;
    EXPECT_DOUBLE_EQ(v.ArenaImage.Height(), height);
    EXPECT_DOUBLE_EQ(v.ArenaImage.Width(), 2 * height);
  }
}

// The box score scrolls 300 twips a step and its bottom never rises above
// the viewport's; a picture no taller than the viewport stays at the top.
TEST_F(ViewerTest, TheBoxPictureMovesThreeHundredTwipsAStep) {
  QVSTATREPORT& v = Open(StoreTwoTeamBox(), "BOX");
  ASSERT_EQ(Reports().ReportWordA, 1);
  v.VScroll1.SetMax(40);
  v.BackgroundPicture.SetHeight(3000);
  v.BoxPicture.SetHeight(9000);
  const std::pair<int, double> steps[] = {{2, -300}, {11, -3000}, {20, -5700}, {21, -6000}, {22, -6000}, {40, -6000}};
  for (auto [value, top] : steps) {
    v.VScroll1.SetValue(value);
    EXPECT_DOUBLE_EQ(v.BoxPicture.Top(), top) << value;
    EXPECT_EQ(Reports().ReportScrollRedraw, 0) << value;
  }
  v.BoxPicture.SetHeight(3000);
  v.VScroll1.SetValue(5);
  EXPECT_DOUBLE_EQ(v.BoxPicture.Top(), 0);
}

namespace {

// The save-file dialog on the league folder: an empty name is refused with
// its message, a typed name gets the extension (once more when typed with
// it), a picked file loses its extension in the name box, Cancel empties
// both answers; the file-exists dialog's buttons answer OUTPUT, APPEND and
// CANCEL.
TEST_F(ViewerTest, SaveFileAndFileExistsDialogsAnswerThroughTheSharedWords) {
  testing_support::WriteFileBytes(leagueDir / "season.txt", std::vector<league::Byte>(5, 'x'));
  testing_support::WriteFileBytes(leagueDir / "other.htm", std::vector<league::Byte>(5, 'x'));
  SaveFileProtocol& p = SaveFiles();
  p.SaveFileExtension = ".txt";
  QvVornSaveFile& d = SaveFileForm();
  d.Show();
  EXPECT_EQ(d.Caption(), "Choose file name and location.");
  EXPECT_EQ(d.FileNameExtLabel.Caption(), ".txt");
  EXPECT_EQ(p.SaveFileFolder, d.Dir1.Folder());
  EXPECT_EQ(std::filesystem::path(d.Dir1.Folder()), leagueDir.lexically_normal());
  ASSERT_EQ(d.File1.ListCount(), 1);  // "*.txt*" only
  d.File1.SetListIndex(0);
  d.File1.UserClick();
  EXPECT_EQ(d.FileNameText.Text(), "season");

  struct Case {
    const char* typed;
    bool taken;
    const char* name;
  };
  const Case cases[] = {{"   ", false, ""},
                        {" report ", true, "report.txt"},
                        {"report.txt", true, "report.txt.txt"},
                        {"a*b", true, "a*b.txt"},
                        {"sub/report", true, "sub/report.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    d.Show();
    host.messages.clear();
    d.FileNameText.SetText(c.typed);
    d.SaveCommand.UserClick();
    EXPECT_EQ(d.Visible(), !c.taken);
    EXPECT_EQ(p.SaveFileName, c.name);
    if (!c.taken) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].prompt, "You must enter a file name!");
      EXPECT_EQ(host.messages[0].title, "You must enter a file name!");
    }
  }
  d.Show();
  d.CancelCommand.UserClick();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(p.SaveFileFolder, "");
  EXPECT_EQ(p.SaveFileName, "");

  QVDISKCHOICE& q = DiskChoiceForm();
  EXPECT_EQ(q.Caption(), "File already exits");
  EXPECT_EQ(q.Label1.Caption(), "Warning , this file already exists!");
  const std::pair<ui::CommandButton*, const char*> answers[] = {
      {&q.Command1, "OUTPUT"}, {&q.Command2, "APPEND"}, {&q.Command3, "CANCEL"}};
  const char* const captions[] = {"&Overwrite file", "&Add to existing file", "&Cancel"};
  for (std::size_t k = 0; k < 3; ++k) {
    q.Show();
    p.DiskChoice.clear();
    EXPECT_EQ(answers[k].first->Caption(), captions[k]);
    answers[k].first->UserClick();
    EXPECT_EQ(p.DiskChoice, answers[k].second);
    EXPECT_FALSE(q.Visible());
  }
}

}  // namespace

// The router's own edge cases: an HTML page holds exactly the report now in
// the file; a style it does not know shows nothing; every way ends with the
// flags clear, no pending action and the program folder current.
TEST_F(ViewerTest, RouterEndsEveryWayTheSameAndPagesHoldOnlyTheNewReport) {
  const std::vector<std::string> head = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>"};
  const std::vector<std::string> tail = {"</PRE>", "</BODY>", "</HEAD>", "</HTML>"};
  auto page = [&](std::vector<std::string> body) {
    std::vector<std::string> all = head;
    all.insert(all.end(), body.begin(), body.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  league::Settings().ProgramSetup.ReportOutputMode = 2;
  WriteReport({"Long report", "two", "three"}, "DATA");
  RouteReport();
  WriteReport({"Short"}, "DATA");
  RouteReport();
  EXPECT_EQ(ReadLines(leagueDir / "TEMPVZ.htm"), page({"<B>Short"}));
  WriteReport({}, "DATA");
  RouteReport();
  EXPECT_EQ(ReadLines(leagueDir / "TEMPVZ.htm"), page({}));
  // The page and the text file open without a word when the desktop can.
  EXPECT_TRUE(host.messages.empty());

  host.modalScripts["QVSTATREPORT"] = [](ui::Form& f) { static_cast<QVSTATREPORT&>(f).EXITCommand.UserClick(); };
  for (int style : {0, 1, 2, 3}) {
    SCOPED_TRACE(style);
    league::Settings().ProgramSetup.ReportOutputMode = static_cast<league::Byte>(style);
    WriteReport({"Title", "a"}, "DATA");
    engine::Game().PendingAction = "Period End";
    league::Program().CurrentFolder = leagueDir.string();
    Reports().ReportWordA = 1;
    Reports().ReportScrollRedraw = 1;
    host.opened.clear();
    host.shown.clear();
    RouteReport();
    EXPECT_EQ(engine::Game().PendingAction, "NONE");
    EXPECT_EQ(Reports().ReportWordA, 0);
    EXPECT_EQ(Reports().ReportScrollRedraw, 0);
    EXPECT_EQ(league::Program().CurrentFolder, league::Program().ProgramFolder);
    if (style == 3) {
      EXPECT_TRUE(host.opened.empty());
      EXPECT_EQ(std::find(host.shown.begin(), host.shown.end(), "QVSTATREPORT"), host.shown.end());
    }
  }
}

// Each showing keeps a stored box section 1 to 9 and makes any other 2; a
// text report hides the arena picture that a box report showed.
TEST_F(ViewerTest, ActivationChecksTheBoxSectionAndHidesTheArenaForText) {
  const std::pair<int, int> sections[] = {{0, 2}, {12, 2}, {1, 1}, {9, 9}, {10, 2}};
  for (auto [stored, kept] : sections) {
    league::Settings().ProgramSetup.BoxScreenOptionB = static_cast<league::Byte>(stored);
    Open({"Title"}, "DATA");
    EXPECT_EQ(league::Settings().ProgramSetup.BoxScreenOptionB, kept) << stored;
  }
  const std::vector<std::string> lines = StoreTwoTeamBox();
  const auto pictures = root / "pictures";
  std::filesystem::create_directories(pictures);
  league::Program().ArenaFolder = pictures.string();
  testing_support::WriteFileBytes(pictures / "ARENA.JPG", std::vector<league::Byte>(60, 'x'));
  league::Teams().LeagueTeams[4].ArenaPictureFile = "ARENA.JPG";
  QVSTATREPORT& v = Open(lines, "BOX");
  EXPECT_TRUE(v.ArenaImage.Visible());
  // The game in hand's box is a box kind too: its showing leaves the arena.
  v.Hide();
  WriteReport(lines, "BOXSCORE");
  v.Show();
  EXPECT_TRUE(v.ArenaImage.Visible());
  v.Hide();
  WriteReport({"Title"}, "ROSTER");
  v.Show();
  EXPECT_FALSE(v.ArenaImage.Visible());
}

// Scrolled to line 2 of a "DATA" report no row is inverted: line 1 is off
// the page and the kind has no rules of its own.
TEST_F(ViewerTest, ScrolledPastTheFirstLineNoRowIsAHeader) {
  QVSTATREPORT& v = Open({"Title", "two", "three", "four"}, "DATA");
  v.VScroll1.UserChange(2);
  EXPECT_EQ(v.TopLine, 2);
  EXPECT_EQ(league::Trim(v.StatLabel[1].Caption()), "two");
  for (int k = 1; k <= kReportRows; ++k) EXPECT_EQ(v.StatLabel[k].BackColor(), 0xFFFFFF) << k;
  // Back at line 1 the title is a header again.
  v.VScroll1.UserChange(1);
  EXPECT_EQ(v.StatLabel[1].BackColor(), 0x000000);
}

// The font size menu's first entry is "6", its last "14"; the choice is in
// the settings file at once.
TEST_F(ViewerTest, FontSizeEntriesSetSixToFourteenAndAreSaved) {
  QVSTATREPORT& v = Open({"Title"}, "DATA");
  const std::pair<int, int> entries[] = {{1, 6}, {9, 14}};
  for (auto [entry, size] : entries) {
    EXPECT_EQ(v.FontSizeSetting[entry].Caption(), std::to_string(size));
    v.FontSizeSetting[entry].UserClick();
    EXPECT_EQ(v.StatLabel[1].Height(), ReportRowHeight(size));
    league::Settings().ProgramSetup.ReportFontSize = 12;
    ASSERT_TRUE(league::ReadSetupRecordBack());
    EXPECT_EQ(league::Settings().ProgramSetup.ReportFontSize, size) << entry;
  }
}

// Printing: a record book line ending "(Season)" is bold only without
// trailing blanks, one ending "(Game)" with them too; an empty report prints
// an empty document; a working printer gets no message.
TEST_F(ViewerTest, PrintedRecordLinesAndAnEmptyReport) {
  struct Case {
    std::string line;
    bool bold;
  };
  const Case cases[] = {{"Goals (Season)", true},  {"Goals (Season)  ", false}, {"Goals (Game)  ", true},
                        {"goals (game)", true},    {"Goals", false}};
  for (const Case& c : cases) {
    const LineEmphasis e = PrintEmphasis("RECORDS", 2, c.line);
    EXPECT_EQ(e.Bold, c.bold) << "'" << c.line << "'";
    EXPECT_FALSE(e.Underline) << "'" << c.line << "'";
  }
  EXPECT_TRUE(PrintEmphasis("RECORDS", 1, "Record Book").Bold);
  EXPECT_FALSE(PrintEmphasis("RECORDS", 1, "Record Book").Underline);

  QVSTATREPORT& v = Open({}, "DATA");
  host.messages.clear();
  v.PRINTREPORT.UserClick();
  ASSERT_EQ(host.printJobs.size(), 1u);
  EXPECT_TRUE(host.printJobs[0].lines.empty());
  EXPECT_EQ(host.printJobs[0].fontSize, 9);
  EXPECT_TRUE(host.messages.empty());
}

// A box whose records keep no team numbers: each side is found by the name
// its line-score line begins with (blanks before it taken off); of two teams
// whose names agree so far, the higher-numbered one is taken.
TEST_F(ViewerTest, BoxTeamsFoundByNameTakeTheHigherOfEqualNames) {
  league::TeamsState& teams = league::Teams();
  teams.LeagueTeams[5].InUse = 1;
  teams.LeagueTeams[5].City = "Northern Lights East";
  teams.LeagueTeams[9].InUse = 1;
  teams.LeagueTeams[9].City = "Northern Lights West";
  teams.LeagueTeams[3].InUse = 1;
  teams.LeagueTeams[3].City = "Alder Bay";
  const std::vector<std::string> lines = {" Oct 12, 2005", "                 1  2  3  T",
                                          "Northern Lights  1  1  0  2", "   Alder Bay      0  2  1  3"};
  postgame::BoxFile box;
  box.Score.Head.Goals[1] = 2;
  box.Score.Head.Goals[2] = 3;
  for (int i = 1; i <= 4; ++i) box.Score.Head.BoxText[i] = lines[i - 1];
  box.Score.Head.BoxTextCount = 4;
  postgame::WriteBoxFile("BOX9.BOX", box);
  league::Program().BoxFileName = "BOX9.BOX";
  QVSTATREPORT& v = Open(lines, "BOX");
  ASSERT_TRUE(v.Box.has_value()) << v.BoxError;
  EXPECT_EQ(v.BoxTeam[1], 9);
  EXPECT_EQ(v.BoxTeam[2], 3);
  EXPECT_EQ(v.HeadlineLabel.Caption(), "Northern Lights West 2 Alder Bay 3");
}

// Dragging the thumb over the box score redraws through the line display
// (which draws the canvas afresh at the viewport's top) and moves nothing by
// the scroll value; letting go moves the picture 300 twips a step.
TEST_F(ViewerTest, DraggingOverTheBoxScoreMovesThePictureOnlyOnRelease) {
  QVSTATREPORT& v = Open(StoreTwoTeamBox(), "BOX");
  ASSERT_EQ(Reports().ReportWordA, 1);
  v.VScroll1.SetMax(40);
  v.BackgroundPicture.SetHeight(3000);
  v.BoxPicture.SetHeight(9000);
  v.VScroll1.SetValue(2);
  ASSERT_DOUBLE_EQ(v.BoxPicture.Top(), -300);
  v.VScroll1.UserScroll(11);
  EXPECT_EQ(v.TopLine, 11);
  EXPECT_EQ(Reports().ReportWordA, 1);
  EXPECT_DOUBLE_EQ(v.BoxPicture.Top(), 0);
  v.VScroll1.SetMax(40);
  v.BackgroundPicture.SetHeight(3000);
  v.BoxPicture.SetHeight(9000);
  v.VScroll1.UserChange(11);
  EXPECT_DOUBLE_EQ(v.BoxPicture.Top(), -3000);
}

// The game in hand has no stored box: the headline carries its score from
// the first drawing on and stands centred on that text.
TEST_F(ViewerTest, HeadlineOfTheGameInHandIsCentredOnItsScore) {
  league::TeamsState& teams = league::Teams();
  teams.LeagueTeams[3].InUse = 1;
  teams.LeagueTeams[3].City = "Alder Bay";
  teams.LeagueTeams[4].InUse = 1;
  teams.LeagueTeams[4].City = "Birch Falls";
  engine::Game().Goals[1] = 10;
  engine::Game().Goals[2] = 2;
  league::Program().GameTeam = {0, 3, 4};
  league::Program().BoxFileName.clear();
  QVSTATREPORT& v = Open({" Oct 12, 2005", "                 1  2  3  T", "Alder Bay        4  3  3 10",
                          "Birch Falls      0  2  0  2"},
                         "BOXSCORE");
  ASSERT_FALSE(v.Box.has_value());
  EXPECT_EQ(v.HeadlineLabel.Caption(), "Alder Bay 10 Birch Falls 2");
  EXPECT_DOUBLE_EQ(v.HeadlineLabel.Left(),
                   std::max(0.0, (v.ScaleWidth() / 2 - v.VScroll1.Width()) - v.HeadlineLabel.Width() / 2));
}
