// The league set-up windows' rules as tables: the seasons folder refused,
// slot arithmetic, the rules display, the era import line, the playoff
// module's name and the picture names of the league utilities.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "league/era_file.h"
#include "leaguesetup/era_window.h"
#include "leaguesetup/league_tools.h"
#include "leaguesetup/league_utilities.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/setup_form.h"
#include "leaguesetup/team_org.h"
#include "ui/form_scaling.h"

namespace {

using namespace leaguesetup;

// The comparison takes the last path component, ignoring case and one trailing separator of either
// kind. A folder inside Seasons is accepted, and so is a name that merely begins or ends with the
// word, such as Seasons2 or Myseasons.
TEST(SetupFormProbe, OnlyAFolderNamedSeasonsIsRefused) {
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"/home/u/wrqsports-data/vevuda/Seasons", true},
      {"/home/u/wrqsports-data/vevuda/seasons/", true},
      {"C:\\wrqsports-data\\vevuda\\SEASONS\\", true},
      {"/data/SeAsOnS", true},
      {"/home/u/wrqsports-data/vevuda/Seasons/League 2021", false},
      {"/home/u/Myseasons", false},
      {"/home/u/Seasons2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSeasonsFolderItself(c.path), c.refused) << c.path;
}

TEST(SetupFormProbe, DrivesAreTheRootAndTheMountedDevices) {
  // A line counts when its first field is a /dev/ device, which drops proc and tmpfs. Mount tables
  // write a blank inside a path as the octal escape \040, so it has to be decoded before the path
  // is usable. The repeated sdb1 line must give one entry, and the result keeps the table's order
  // instead of being sorted.
  const std::string table =
      "/dev/sda2 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "/dev/sdb1 /media/u/USB\\040Stick vfat rw 0 0\n"
      "/dev/sda1 /boot/efi vfat rw 0 0\n"
      "/dev/sdb1 /media/u/USB\\040Stick vfat rw 0 0\n";
  const std::vector<std::string> want{"/", "/media/u/USB Stick", "/boot/efi"};
  EXPECT_EQ(DrivesOfMountTable(table), want);
  // Root is listed even when the table yields nothing, so the drive list is never empty.
  EXPECT_EQ(DrivesOfMountTable(""), std::vector<std::string>{"/"});
}

TEST(TeamOrganisationProbe, SlotArithmetic) {
  // A page holds 6 columns of 12 rows, 72 slots, and a column is one division. Slots, pages,
  // columns and divisions count from 1 but rows from 0. Slot 145 has 144 before it: 144 / 72 = 2
  // gives page 3, the remainder 0 gives column 1 and row 0, and 144 / 12 + 1 gives division 13.
  const struct {
    int slot, page, column, row, division;
  } cases[] = {{1, 1, 1, 0, 1},  {12, 1, 1, 11, 1},  {13, 1, 2, 0, 2},   {72, 1, 6, 11, 6},
               {73, 2, 1, 0, 7}, {145, 3, 1, 0, 13}, {288, 4, 6, 11, 24}};
  for (const auto& c : cases) {
    const SlotPlace p = PlaceOfSlot(c.slot);
    EXPECT_EQ(p.Page, c.page) << c.slot;
    EXPECT_EQ(p.Column, c.column) << c.slot;
    EXPECT_EQ(p.Row, c.row) << c.slot;
    EXPECT_EQ(p.Division, c.division) << c.slot;
    EXPECT_EQ(SlotAt(c.page, c.column, c.row), c.slot);
  }
  // The two functions must be exact inverses over all 288 slots (4 pages of 72), not just at the
  // column and page edges sampled above.
  for (int t = 1; t <= 288; ++t) {
    const SlotPlace p = PlaceOfSlot(t);
    ASSERT_EQ(SlotAt(p.Page, p.Column, p.Row), t);
  }
  EXPECT_EQ(ListedName("Saskatoon Northside"), "Saskatoon Nor");  // 19 characters listed as 13
  // The cut is by length alone: trailing blanks inside the first 13 characters stay.
  EXPECT_EQ(ListedName("Ottawa              "), "Ottawa       ");
}

TEST(RulesWindowProbe, SkaterLimitShownAsTheGamesReadIt) {
  const std::vector<std::string>& items = RuleSettings()[0].entries;
  // The list is fetched by index, so this stops the test if another setting moves to the front;
  // otherwise the rows below would be checked against the wrong entries.
  ASSERT_EQ(std::string(RuleSettings()[0].control), "SkaterLimitlist");
  // The stored number is not always the number shown: 9 shows as 10 and 13 as 14, 14 is the split
  // road and home limit, while 18 and 25 show as themselves. Values outside the list, such as 0,
  // 8, 27 or 200, must fall back to No Limit, because the result is used directly as an index.
  const struct {
    int stored;
    const char* shown;
  } cases[] = {{18, "18"}, {14, "15 Road, 16 Home"}, {26, "No Limit"}, {9, "10"},       {13, "14"},
               {25, "25"}, {8, "No Limit"},          {27, "No Limit"}, {0, "No Limit"}, {200, "No Limit"}};
  for (const auto& c : cases)
    EXPECT_EQ(items[static_cast<std::size_t>(SkaterLimitPosition(c.stored))], c.shown) << c.stored;
}

TEST(RulesWindowProbe, ListItemsAndUsageSummaries) {
  std::map<std::string, const RuleSetting*> byName;
  // The map keeps addresses of the elements, so RuleSettings() must hand out a lasting table and
  // not a fresh copy per call. Lookups use at(), which throws on a renamed control instead of
  // giving a null pointer.
  for (const RuleSetting& s : RuleSettings()) byName[s.control] = &s;
  const RuleSetting& era = *byName.at("GameEraList");
  EXPECT_EQ(era.entries.size(), 103u);
  EXPECT_EQ(era.entries[71], "2019");
  EXPECT_EQ(era.entries[1], "Average Historical Era");
  EXPECT_EQ(byName.at("Pause4thQuarterTimeList")->entries.back(), "15 Minutes");
  EXPECT_EQ(byName.at("Pause4thQuarterScoreList")->entries[0], "Tied");
  EXPECT_EQ(byName.at("PlayerReachesList0")->entries[3], "Points: 3");
  EXPECT_EQ(byName.at("PlayerReachesList4")->entries[2], ": 2");
  EXPECT_EQ(byName.at("FightFrequencyList")->entries[0], " 0  None");
  EXPECT_EQ(byName.at("Minuteslist")->offset, 1);

  // A penalty starts one percent above a level, and zero levels are skipped. In these rows skaters
  // go by the smallest level in use and goalies by the first one in use: {150, 120, 130} gives 121
  // and 151, {0, 130, 120} gives 121 and 131. With the check off, or with all levels zero, both
  // texts say there are no penalties.
  const struct {
    int levels[3];
    bool check;
    const char* skaters;
    const char* goalies;
  } cases[] = {
      {{150, 120, 130},
       true,
       "Skater penalties start at 121% Of Real Life Usage",
       "Goalie penalties start at 151% Of Real Life Usage"},
      {{104, 114, 124},
       true,
       "Skater penalties start at 105% Of Real Life Usage",
       "Goalie penalties start at 105% Of Real Life Usage"},
      {{104, 114, 124}, false, "No skater usage penalties.", "No goalie usage penalties."},
      {{0, 0, 0}, true, "No skater usage penalties.", "No goalie usage penalties."},
      {{0, 130, 120},
       true,
       "Skater penalties start at 121% Of Real Life Usage",
       "Goalie penalties start at 131% Of Real Life Usage"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SkaterPenaltyText(c.levels, c.check), c.skaters);
    EXPECT_EQ(GoaliePenaltyText(c.levels, c.check), c.goalies);
  }
}

// Every year starts with the same non-zero values, so a test can tell a field that was replaced
// from one cleared or left alone. The framework builds a new fixture for each test, so one import
// cannot affect another test.
class EraImportProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int y = league::FirstEraYear; y <= league::LastEraYear; ++y) {
      era[y].GamesPro = 80;
      era[y].GoalsPerGamePro = 3.0;
      era[y].SavePctPro = 90.5;
      era[y].GamesCollege = 30;
    }
  }
  // Indexed by the year itself, not from zero.
  league::Arr<league::EraRecord, league::FirstEraYear, league::LastEraYear> era;
};

// League totals become figures per team. Each game involves two teams, so 1271 games among 31
// teams give 2 * 1271 / 31 = 82 each, and 6.02 goals a game halve to 3.01. Assists per goal,
// penalty minutes and power play percentage are stored as read. The second row also covers a
// quoted year and a carriage return at the line end.
TEST_F(EraImportProbe, AGoodFileReplacesTheProFields) {
  const EraImport r = ImportEraText(
      "Season,Teams,GP,a,b,c,G/G,A/G,PIM/G,PP%\n"
      "2019,31,1271,x,y,z,6.02,1.69,7.1,20.2\n"
      "\"2020\",31,0,x,y,z,6.0,1.7,7.0,19.5\r\n",
      era);
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(era[2019].GamesPro, 82);
  EXPECT_DOUBLE_EQ(era[2019].GoalsPerGamePro, 3.01);
  EXPECT_DOUBLE_EQ(era[2019].AssistsPerGoalPro, 1.69);
  EXPECT_DOUBLE_EQ(era[2019].PimPerGamePro, 7.1);
  EXPECT_DOUBLE_EQ(era[2019].PowerPlayPctPro, 20.2);
  // Games 0: only the power play; years not in the file: pro fields cleared.
  EXPECT_EQ(era[2020].GamesPro, 0);
  EXPECT_DOUBLE_EQ(era[2020].PowerPlayPctPro, 19.5);
  EXPECT_EQ(era[1990].GamesPro, 0);
  EXPECT_DOUBLE_EQ(era[1990].GoalsPerGamePro, 0);
  // College, save percentages and fights stay.
  EXPECT_EQ(era[1990].GamesCollege, 30);
  EXPECT_DOUBLE_EQ(era[2019].SavePctPro, 90.5);
}

TEST_F(EraImportProbe, ABadLineIsReportedAndChangesNothing) {
  // Each row breaks one rule, and the second string is a fragment the message must contain. Fields
  // count from 1, so the word in the goals column is field 7. The last row has valid fields but an
  // impossible result: 2 * 99999 / 1 games for a single team.
  const struct {
    const char* line;
    const char* why;
  } cases[] = {
      {"1899,31,1271,x,y,z,6.02,1.69,7.1,20.2", "year"}, {"2051,31,1271,x,y,z,6.02,1.69,7.1,20.2", "year"},
      {"2019,0,1271,x,y,z,6.02,1.69,7.1,20.2", "teams"}, {"2019,31,1271,x,y,z,six,1.69,7.1,20.2", "field 7"},
      {"2019,31,1271,x,y,z,6.02,1.69,7.1", "fields"},    {"2019,1,99999,x,y,z,6.02,1.69,7.1,20.2", "games"},
  };
  for (const auto& c : cases) {
    // The bad line is the third, after a header and a valid 2018 line. Had 2018 been written
    // before the whole text was accepted, its games would have gone from 80 to 82.
    const auto before = era;
    const EraImport r =
        ImportEraText(std::string("header,,,,,,,,,\n2018,31,1271,x,y,z,6.0,1.7,7.0,20.0\n") + c.line + "\n", era);
    EXPECT_FALSE(r.Ok) << c.line;
    EXPECT_EQ(r.BadLine, 3) << c.line;
    EXPECT_NE(r.Message.find(c.why), std::string::npos) << r.Message;
    EXPECT_EQ(era[2018].GamesPro, before[2018].GamesPro) << c.line;
    EXPECT_DOUBLE_EQ(era[2018].GoalsPerGamePro, before[2018].GoalsPerGamePro);
  }
  EXPECT_EQ(EraYearCaption(2019), " 2019-2020 Season ");
  // The second year is plain arithmetic, so 2051 appears in the caption although the import
  // refuses it as a season.
  EXPECT_EQ(EraYearCaption(2050), " 2050-2051 Season ");
}

TEST(PlayoffModuleProbe, NameAndTheFilesItLeavesOut) {
  EXPECT_EQ(PlayoffFolderOf("/s/Seasons/MyLeague"), "/s/Seasons/MyLeague-Playoffs");
  // A trailing separator has to go before the suffix is added, or the suffix would name a folder
  // inside the season's.
  EXPECT_EQ(PlayoffFolderOf("/s/Seasons/MyLeague/"), "/s/Seasons/MyLeague-Playoffs");
  EXPECT_EQ(SeasonFolderOfModule("/s/Seasons/MyLeague-Playoffs"), "/s/Seasons/MyLeague");
  EXPECT_EQ(SeasonFolderOfModule("/s/Seasons/MyLeague-Playoffs/"), "/s/Seasons/MyLeague");
  // The switch back takes nine characters off, ten with a final separator,
  // whatever the module's folder is called.
  EXPECT_EQ(SeasonFolderOfModule("C:\\Leagues\\MyLeague-Playoffs\\"), "C:\\Leagues\\MyLeague");
  // MyLeague-PO has eleven characters, so taking off nine leaves My.
  EXPECT_EQ(SeasonFolderOfModule("/s/Seasons/MyLeague-PO"), "/s/Seasons/My");
  // A name of exactly nine characters leaves an empty string.
  EXPECT_EQ(SeasonFolderOfModule("-Playoffs"), "");
  // The extension decides, in any letter case. TempBox stays in because it has no dot, though it
  // ends in the same letters.
  const struct {
    const char* file;
    bool left;
  } cases[] = {{"BOX12.BOX", true}, {"Game.hal", true}, {"Final.flm", true}, {"box3.Box", true},
               {"TempBox", false},  {"SCORES", false},  {"QVPLAYER", false}, {"Sked.skd", false}};
  for (const auto& c : cases) EXPECT_EQ(PlayoffModuleLeavesOut(c.file), c.left) << c.file;
}

TEST(PictureNamesProbe, LogosAndRinksByCity) {
  std::map<std::string, long long> files;
  // Stands in for the disk: it returns a size in bytes, or -1 for a missing file. It captures the
  // map by reference, so each new assignment to files changes what the next call finds.
  auto size = [&](const std::string& f) {
    auto it = files.find(f);
    return it == files.end() ? -1LL : it->second;
  };
  files = {{"Boston.jpg", 5000}};
  LogoNames boston = LogoNamesFor("Boston", size);
  EXPECT_EQ(boston.Logo, "Boston.jpg");
  EXPECT_TRUE(boston.Found);
  EXPECT_EQ(boston.RoadUniform, "Uni-Road-Boston.jpg");
  EXPECT_EQ(boston.HomeUniform, "Uni-Home-Boston.jpg");
  files = {{"Tampa Bay1.jpg", 800}};
  EXPECT_EQ(LogoNamesFor("Tampa Bay", size).Logo, "Tampa Bay1.jpg");
  files = {{"TampaBay1.jpg", 800}};
  EXPECT_EQ(LogoNamesFor("Tampa Bay", size).Logo, "TampaBay1.jpg");
  // A picture needs at least 100 bytes to count. The 99-byte file is passed over although its name
  // is tried earlier.
  files = {{"Regina.jpg", 99}, {"Regina2.jpg", 100}};
  EXPECT_EQ(LogoNamesFor("Regina", size).Logo, "Regina2.jpg");
  files = {};
  const LogoNames none = LogoNamesFor("Halifax", size);
  // With no picture found the plain city name is still returned, so callers must look at Found and
  // not test for an empty name.
  EXPECT_EQ(none.Logo, "Halifax.jpg");
  EXPECT_FALSE(none.Found);

  // Some cities have their own picture names, and the two directions can differ, as Colorado
  // shows. The last row pins the handling of endings: a name already ending in jpg gets no
  // extension, and the horizontal name replaces the last four characters, so Pictonjpg becomes
  // Picto plus -h.jpg.
  const struct {
    const char *city, *vertical, *horizontal;
  } rinks[] = {{"Boston", "Boston.jpg", "Boston-h.jpg"},
               {"Colorado", "Colorado3.jpg", "ColoradoA-h.jpg"},
               {"New York R", "NewYorkR2.jpg", "NewYorkR2-h.jpg"},
               {"Detroit", "Detroit3.jpg", "Detroit3-h.jpg"},
               {"Pictonjpg", "Pictonjpg", "Picto-h.jpg"}};
  for (const auto& r : rinks) {
    const RinkNames names = RinkNamesFor(r.city);
    EXPECT_EQ(names.Vertical, r.vertical) << r.city;
    EXPECT_EQ(names.Horizontal, r.horizontal) << r.city;
  }
}

}  // namespace

namespace {

TEST(AllStarFolderProbe, ConferenceSplit) {
  // The split is the first division of the West: the element at position size / 2, counting from
  // 0, of the sorted divisions in use. Five divisions {1, 3, 4, 9, 24} give position 2, division
  // 4, so an odd one goes to the West. Gaps in the numbering do not matter.
  const struct {
    std::set<int> divisions;
    int split;
  } cases[] = {{{1, 2}, 2}, {{1, 2, 3}, 2}, {{1, 2, 3, 4}, 3}, {{2, 5}, 5}, {{1, 3, 4, 9, 24}, 4}};
  for (const auto& c : cases) EXPECT_EQ(AllStarSplitDivision(c.divisions), c.split) << c.divisions.size();
  // Team slots by division: 12 is East of a split at 2, 13 West.
  EXPECT_EQ(AllStarSideOf(12, 2), 1);
  EXPECT_EQ(AllStarSideOf(13, 2), 2);
}

// Rankings by position slot with player p on team codes[p]; East is team 1
// (division 1), West team 13 (division 2).
TEST(AllStarFolderProbe, PicksBySideQuotaAndOnce) {
  reports::AllStarTable table;
  std::map<int, int> codes;
  // Ranks start at 1; entry 0 and those after the last player keep their default values.
  auto rank = [&](int slot, std::initializer_list<std::pair<int, int>> players) {
    table.Slots[slot].assign(101, reports::RankEntry{});
    int r = 0;
    for (const auto& [number, team] : players) {
      table.Slots[slot][++r].PlayerRecordNumber = number;
      codes[number] = team;
    }
  };
  // Players 1, 3, 4 and 5 fill the East's four places, so 6 is left over. Codes 999 and 1013
  // belong to neither side.
  rank(1, {{1, 1}, {2, 13}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 999}, {8, 1013}});
  rank(2, {{11, 1}, {1, 1}});  // player 1 already taken in pick 1
  rank(3, {});
  // The East takes 21, 22, 23 in the first defence pick and 24, 26, 27 in the second, passing over
  // 25, who is West. 28 is the seventh and stays out.
  rank(4, {{21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 13}, {26, 1}, {27, 1}, {28, 1}});
  rank(6, {{31, 13}, {32, 1}});
  // The count check keeps the lookup from adding unknown numbers to the map; they get team 0.
  const auto choices = ChooseAllStars(table, 2, [&](int n) { return codes.count(n) ? codes[n] : 0; });
  std::vector<std::pair<int, int>> got;
  for (const AllStarChoice& c : choices) got.emplace_back(c.Side, c.PlayerRecordNumber);
  const std::vector<std::pair<int, int>> want = {
      // East: four forwards of list 1 (free agents and former players left out), one of
      // list 2, none of the empty list 3, six defencemen over two picks, one goalie.
      {1, 1},
      {1, 3},
      {1, 4},
      {1, 5},
      {1, 11},
      {1, 21},
      {1, 22},
      {1, 23},
      {1, 24},
      {1, 26},
      {1, 27},
      {1, 32},
      // West afterwards.
      {2, 2},
      {2, 25},
      {2, 31}};
  EXPECT_EQ(got, want);
}

// Each pick's quota: four of each forward list, three and three more of
// the defence list, three goalies; a fifth, seventh or fourth is left.
TEST(AllStarFolderProbe, EachPickTakesItsQuotaAndNoMore) {
  reports::AllStarTable table;
  for (int slot : {1, 2, 3, 4, 6}) {
    table.Slots[slot].assign(201, reports::RankEntry{});
    // The number carries its list, so dividing by 100 below recovers it: 407 came from list 4. Ten
    // candidates exceed every quota, so only the quota can end a pick.
    for (int r = 1; r <= 10; ++r) table.Slots[slot][static_cast<std::size_t>(r)].PlayerRecordNumber = 100 * slot + r;
  }
  const auto choices = ChooseAllStars(table, 2, [](int) { return 1; });  // every player East
  std::map<int, int> bySlot;
  for (const AllStarChoice& c : choices) {
    EXPECT_EQ(c.Side, 1);
    ++bySlot[c.PlayerRecordNumber / 100];
  }
  EXPECT_EQ(bySlot, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 6}, {6, 3}}));
  EXPECT_EQ(choices.size(), 21u);
}

}  // namespace

namespace {

TEST(EraWindowProbe, ScreenWidthSizing) {
  // The width scales by screen width over 18270, and the height follows in proportion: 28800 /
  // 18270 * 9000 is 14187.19, expected as the whole number 14187. In the third row doubling would
  // give 18000 by 12000, but 0.9 * 9000 caps the height at 8100 and the width shrinks with it to
  // 12150. A form never goes below its design size here.
  const struct {
    double screenWidth, screenHeight, width, height;
  } cases[] = {
      {18270, 13000, 9000, 6000},   // the design screen: design size
      {28800, 16200, 14187, 9458},  // 1920 x 1080 pixels: wider in proportion
      {36540, 9000, 12150, 8100},   // a wide, low screen: held to 0.9 of its height
      {1000, 8000, 9000, 6000},     // too small a screen: design size
  };
  for (const auto& c : cases) {
    const ui::FormSize size = ui::ScreenWidthFit(9000, 6000, c.screenWidth, c.screenHeight);
    EXPECT_EQ(size.Width, c.width) << c.screenWidth;
    EXPECT_EQ(size.Height, c.height) << c.screenWidth;
  }
}

}  // namespace
