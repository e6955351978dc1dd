// Team pictures, player photos, captions and colours, the daily
// starting-goalie grid and the team history pane of the roster window.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "league/file_door.h"
#include "league/game_plan.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/stock_pictures.h"
#include "league/team_file.h"
#include "players/history_files.h"
#include "teams/decisions/roster_decisions.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"

namespace teams {

namespace {

using league::PictureRule;
// Used here for uniform, coach and arena pictures. Player photos go by kPhotoRule, and the team
// logo by league::kTeamLogoRule.
const PictureRule kPictureRule{{".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"}, 6, 50};
const PictureRule kPhotoRule{{".BMP", ".GIF", ".JPG", "JPEG"}, 0, 51};

using league::GenericPicture;

// Shows the file in the image; false (and no picture) when it cannot.
bool ShowIn(ui::Image& image, const std::string& path) {
  // Visibility is switched on here but not off, so a failed load leaves it as it was. The callers
  // therefore hide the image first; without that, an image shown for the previous team would stay
  // on screen.
  if (!league::ShowPicture(image, path)) return false;
  image.SetVisible(true);
  return true;
}

std::string Num(long long v) { return std::to_string(v); }

// A player's photo by the photo rule: a file over 50 bytes is loaded, and
// one that then does not load leaves the place empty; any other file gives
// the generic picture.
void ShowPlayerPhoto(ui::Image& image, const std::string& stored, int generic) {
  // Cleared before the lookup, so a file that does not load leaves a blank place and not the photo
  // of the player shown there before. Visibility is left to the callers.
  image.SetPicture("");
  const std::string path = league::MediaPicture(league::Program().PhotoFolder, stored, kPhotoRule);
  if (path.empty())
    league::ShowPicture(image, GenericPicture(generic));
  else
    league::ShowPicture(image, path);
}

}  // namespace

// Loads the logo once into image 0 and copies the picture, its visibility and its top to image 1.
// Image 0 must be finished first, because a missing logo hides both by way of the copied flag.
void QVROSTER::DisplayLogo() {
  // CurrentTeam must already be a valid team number: it is used as an index without a test here,
  // as in the uniform, coach, arena and caption methods. DisplayDailyGoalieGrid and DisplayHistory
  // test for 1 to 288 themselves.
  const league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  TeamImage[0].SetVisible(false);
  ShowIn(TeamImage[0], league::MediaPicture(league::Program().LogoFolder, league::RTrim(t.LogoFile.str()), league::kTeamLogoRule));
  TeamImage[1].SetPicture(TeamImage[0].Picture());
  TeamImage[1].SetVisible(TeamImage[0].Visible());
  TeamImage[1].SetTop(TeamImage[0].Top());
}

void QVROSTER::DisplayUniformImage() {
  const league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  for (int i = 1; i <= 2; ++i) {
    ui::Image& u = UniformImage[i];
    // The width follows from the height at two to three: a height of 1500 gives 999.
    u.SetWidth(u.Height() * 0.666);
    double left = SSTab1.Left();
    // The second uniform stands to the right of the first only when the first one loaded;
    // otherwise it takes the first one's place. This reads the visibility set at the end of pass
    // 1, so the passes must stay in this order. With the tab strip at 200 and a first picture 999
    // wide, the second starts at 1299.
    if (i == 2 && UniformImage[1].Visible()) left += UniformImage[1].Width() + 100;
    u.SetLeft(left);
    u.SetVisible(false);
    ShowIn(u, league::MediaPicture(league::Program().UniformFolder, t.UniformFiles[i].str(), kPictureRule));
  }
}

void QVROSTER::DisplayCoachImage() {
  const league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  const std::string name = league::Trim(t.CoachName.str());
  CoachLabel.SetCaption(" " + name + " ");
  // Shown again for each team, since the width test below may have hidden the label for the
  // previous one. The width is read after the caption is set because it depends on the text.
  CoachLabel.SetVisible(true);
  // Sized to the name: two blanks alone are too narrow to show.
  if (CoachLabel.Width() < 200) CoachLabel.SetVisible(false);
  CoachImage.SetWidth(CoachImage.Height() * 0.666);
  CoachImage.SetVisible(false);
  ShowIn(CoachImage, league::MediaPicture(league::Program().PhotoFolder, t.CoachPhotoFile.str(), kPictureRule));
}

void QVROSTER::DisplayArenaImage() {
  const league::TeamRecord& t = league::Teams().LeagueTeams[league::Program().CurrentTeam];
  ArenaImage.SetVisible(false);
  ShowIn(ArenaImage, league::MediaPicture(league::Program().ArenaFolder, t.ArenaPictureFile.str(), kPictureRule));
}

// Fills the bar from the roster grid, top row first, so the grid and RosterSlotTable must be
// filled before this runs. PhotoBarCount and PhotoBarSlots carry each placement over to
// DisplayIndividualRosterPhoto.
void QVROSTER::DisplayRosterPhotoBar() {
  const league::ProgramState& p = league::Program();
  // With the option off, or on the usage tab and those after it, the bar is hidden and the slots
  // and count of the last fill stay as they were.
  if (league::Settings().ProgramSetup.RosterOptionA == 0 || SSTab1.Tab() >= UsageTab) {
    PlayerPhotoBox.SetVisible(false);
    return;
  }
  PlayerPhotoBox.SetWidth(RosterGrid.Width());
  PlayerPhotoBox.SetVisible(true);
  PhotoBarSlots.fill(0);
  PhotoBarCount = 0;
  // All places are hidden before the fill, so a shorter roster does not leave old photos at the
  // end of the bar. The loop ends at the first place that has no control.
  for (int k = 1; k <= PhotoBarCapacity && PlayerImage.Exists(k); ++k) {
    PlayerImage[k].SetVisible(false);
    PlayerImageLabel[k].SetVisible(false);
  }
  // The capacity is checked after each placement: the first row always gets its photo.
  for (int r = 1; r < RosterGrid.Rows() && PhotoBarCount < std::max(PhotoBarCapacity, 1); ++r) {
    // Grid row r belongs to the roster slot in entry r; row 0 is the header and is passed over.
    const int slot = RosterSlotTable[static_cast<std::size_t>(r)];
    // A row without a slot from 1 to 50 uses up no place, so the photos stay side by side without
    // gaps.
    if (slot < 1 || slot > 50) continue;
    ++PhotoBarCount;
    // Count and slot are stored before the photo is drawn, because DisplayIndividualRosterPhoto
    // takes no argument and works on the place numbered PhotoBarCount.
    PhotoBarSlots[static_cast<std::size_t>(PhotoBarCount)] = slot;
    ui::Label& l = PlayerImageLabel[PhotoBarCount];
    l.SetForeColor(RosterGridHeader.ForeColor());
    l.SetBackColor(RosterGridHeader.BackColor());
    const PlayerRecord& pl = Slots().GamePlayers(p.SideSlot, slot);
    // PositionFlags is read from 1 to 5, while the array handed to RosterPositionText starts at 0,
    // so flag 1 lands in flags[0].
    const int flags[5] = {pl.PositionFlags[1], pl.PositionFlags[2], pl.PositionFlags[3], pl.PositionFlags[4],
                          pl.PositionFlags[5]};
    l.SetCaption(league::Trim(pl.LastName.str()) + "\r" + RosterPositionText(flags));
    l.SetVisible(true);
    DisplayIndividualRosterPhoto();
  }
}

// Draws the photo of the place last added, which is number PhotoBarCount. It has to be called once
// after each increase of the count; a count outside 1 to 20 draws nothing.
void QVROSTER::DisplayIndividualRosterPhoto() {
  const int k = PhotoBarCount;
  if (k < 1 || k > 20) return;
  // The first photo of a fill reads the rules again, and with them the photo folder.
  if (PhotoBarCount <= 1) league::LoadRules();
  const PlayerRecord& pl = Slots().GamePlayers(league::Program().SideSlot, PhotoBarSlots[static_cast<std::size_t>(k)]);
  ui::Image& image = PlayerImage[k];
  // The generic picture follows the position flags, with flag 5 before flag 4: a player with both
  // gets picture 5, and one with neither gets picture 1.
  ShowPlayerPhoto(image, pl.PhotoFile.str(), pl.PositionFlags[5] == 1 ? 5 : pl.PositionFlags[4] == 1 ? 4 : 1);
  image.SetVisible(true);
}

// Shows the goalie in PickedPlayer, which serves as the argument: ShowCaptionsFirst sets it for
// the call and puts it back afterwards.
void QVROSTER::DisplayRosterGoalieImage() {
  const league::ProgramState& p = league::Program();
  // No goalie (slot 0) has no photo: the generic goalie picture.
  const int slot = PickedPlayer >= 1 && PickedPlayer <= 50 ? PickedPlayer : 0;
  const PlayerRecord& pl = Slots().GamePlayers(p.SideSlot, slot);
  ShowPlayerPhoto(GoalieImage, pl.PhotoFile.str(), 5);
  // Here the height follows from the width, the other way round from the coach and uniform
  // pictures: a width of 1000 gives 1500.
  GoalieImage.SetHeight(GoalieImage.Width() * 1.5);
  GoalieImage.SetVisible(true);
  // Beside the list, over the frame that holds it.
  GoalieImage.ZOrder(0);
}

void QVROSTER::ShowCaptionsFirst() {
  league::ProgramState& p = league::Program();
  const league::TeamRecord& t = league::Teams().LeagueTeams[p.CurrentTeam];
  const int side = p.SideSlot;
  const TeamSlotState& s = Slots();
  // 1. The date of the next game.
  DateLabel.SetVisible(true);
  // The month is cut to three letters, so a month named October and day 5 give "Oct 5 ".
  const std::string date = league::SeasonMonthName(p.TodayMonth).substr(0, 3) + " " + Num(p.TodayDay) + " ";
  if (p.GameInProgress == "Y") {
    DateLabel.SetCaption(date);
    DateLabel.SetToolTipText(" Today's Game ");
  } else {
    DateLabel.SetCaption(" Next Game " + date);
    DateLabel.SetToolTipText(" Next Game ");
  }
  DateLabel.SetForeColor(t.HomeForeColor);
  DateLabel.SetBackColor(t.HomeBackColor);
  DateLabel.SetBackStyle(1);
  // 2. Row 0 is shown by the header grid.
  RosterGrid.SetRowHeight(0, 0);
  // 3. The goalies who may start.
  if (StartingGoalieFrame.Visible()) {
    // Emptied first, so that slots from a longer list of goalies do not remain behind the new
    // ones.
    StartingGoalieSlots.fill(0);
    int n = 0;
    for (int i = 1; i <= 50; ++i) {
      const PlayerRecord& pl = s.GamePlayers(side, i);
      // A goalie is listed when he belongs to the side's team, is not scratched and has position
      // flag 5. The slots are stored from index 1 in the order in which the names are added below,
      // which ties a list line to its player.
      if (pl.TeamCode == p.GameTeam[static_cast<std::size_t>(side)] && s.Scratched(side, i) == 0 &&
          pl.PositionFlags[5] == 1)
        StartingGoalieSlots[static_cast<std::size_t>(++n)] = i;
    }
    StartingGoalieList.Clear();
    for (int k = 1; k <= n; ++k) {
      const PlayerRecord& g = s.GamePlayers(side, StartingGoalieSlots[static_cast<std::size_t>(k)]);
      // The rating is held in tenths: 87 is shown as 8.7.
      StartingGoalieList.AddItem(" " + league::Trim(g.FirstName.str()) + " " + league::Trim(g.LastName.str()) + " " +
                                 FormatFixed(g.GoalieRating / 10.0, 1));
    }
    // The list shows the goalie now in goal for the side, and his picture.
    const int goalie = RosterLinks().StartingGoalie ? RosterLinks().StartingGoalie(side) : 0;
    // A number outside 1 to 50 reads the record of slot 0, which keeps the index inside the table.
    const PlayerRecord& g = s.GamePlayers(side, goalie >= 1 && goalie <= 50 ? goalie : 0);
    StartingGoalieList.SetText("  " + league::Trim(g.FirstName.str()) + " " + league::Trim(g.LastName.str()) + " " +
                               FormatFixed(g.GoalieRating / 10.0, 1));
    // PickedPlayer is borrowed to tell DisplayRosterGoalieImage whom to show. Without restoring
    // it, refreshing the captions would change the player picked in the window.
    const int picked = PickedPlayer;
    PickedPlayer = goalie >= 1 && goalie <= 50 ? goalie : 0;
    DisplayRosterGoalieImage();
    PickedPlayer = picked;
  }
  // 4. Season and team name.
  const std::string city = league::RTrim(t.City.str());
  const std::string nick = league::RTrim(t.Nickname.str());
  std::string label = " " + SeasonYearsText(t.SeasonYear) + " " + city + " ";
  // A city text that begins with a number, such as "1980 Springfield", is used without the season
  // in front. A text beginning with "00" has the value 0 and so needs its own test.
  if (LeadingNumber(city) > 0 || city.rfind("00", 0) == 0) label = league::Trim(city);
  // A team whose city and nickname are the same text has it shown once.
  if (city != nick) label += nick + "  ";
  TeamLabel.SetCaption(label);
  TeamLabel.SetForeColor(t.HomeForeColor);
  TeamLabel.SetBackColor(t.HomeBackColor);
  TeamLabel.SetBackStyle(1);
  // 5. Colours.
  Picture1.SetBackColor(t.HomeBackColor);
  // The options and check boxes take their colours from Picture1 and TeamLabel, so those two must
  // be coloured first or the controls would show the previous team's colours.
  for (int i = 1; i <= 4; ++i) {
    DisplayOption[i].SetBackColor(Picture1.BackColor());
    DisplayOption[i].SetForeColor(TeamLabel.ForeColor());
  }
  for (ui::CheckBox* c : {&PhotosCheck, &LineUsageCheck, &ZCheck, &DisplayAllPlayersCheck}) {
    c->SetBackColor(Picture1.BackColor());
    c->SetForeColor(TeamLabel.ForeColor());
  }
  // RosterGrid is not in this list; ShowCaptionsSecond colours it.
  for (ui::Grid* g :
       {&ForwardLinesGrid, &DefenseLinesGrid, &ExtraAttackerGrid, &ShootOutGrid, &GoalieDailyGrid, &Even3ForwardGrid,
        &Even3DefenseGrid, &EvenDepthGrid, &PowerDepthGrid, &PenaltyDepthGrid, &GoalieGrid}) {
    g->SetForeColorFixed(t.HomeForeColor);
    g->SetBackColorFixed(t.HomeBackColor);
  }
}

// Does the captions and colours that ShowCaptionsFirst leaves out, then loads the logo, uniforms,
// coach and arena and checks the dressed count.
void QVROSTER::ShowCaptionsSecond() {
  league::ProgramState& p = league::Program();
  const league::TeamRecord& t = league::Teams().LeagueTeams[p.CurrentTeam];
  const int side = p.SideSlot;
  const std::string city = league::RTrim(t.City.str());
  SetCaption(city + " Roster");
  LinesLabel.SetCaption(city + " Lines");
  DepthChartLabel.SetCaption(city + " Depth Charts");
  for (ui::Label* l : {&LinesLabel, &DepthChartLabel}) {
    l->SetForeColor(t.HomeForeColor);
    l->SetBackColor(t.HomeBackColor);
    l->SetBackStyle(1);
  }
  RosterGrid.SetForeColorFixed(t.HomeForeColor);
  RosterGrid.SetBackColorFixed(t.HomeBackColor);
  DisplayLogo();
  DisplayUniformImage();
  DisplayCoachImage();
  Shape1.SetBorderColor(t.ThirdColor);
  Shape1.SetFillColor(t.HomeBackColor);
  ArenaLabel.SetCaption(league::Trim(t.ArenaName.str()));
  DisplayArenaImage();
  // The dressed count against the league's limits (99: none).
  CountDressedPlayers(side, p.GameTeam[static_cast<std::size_t>(side)]);
  const TeamSlotState& s = Slots();
  const DressedCountLabel count =
      DressedCountText(s.DressedSkaterCount[side], s.SideCodeA[side], s.DressedGoalieCount[side], s.SideCodeB[side]);
  SkatersAndGoaliesLabel.SetCaption(count.caption);
  // Red marks a count that breaks a limit. The colour is set in both cases, so the label returns
  // to black (0) once the count is in order.
  SkatersAndGoaliesLabel.SetForeColor(count.breach ? ui::RGB(255, 0, 0) : 0);
}

// Builds one row per playoff game or scheduled game. GoalieGridRowMonths and GoalieGridRowDays run
// parallel to the grid rows, so a row number leads back to its entry in the plan; in the playoffs
// they hold round and game instead of month and day.
void QVROSTER::DisplayDailyGoalieGrid() {
  const league::ProgramState& p = league::Program();
  const int side = p.SideSlot;
  ui::Grid& g = GoalieDailyGrid;
  // The single 0 stands for the header row, so that grid row 1 matches entry 1 in both lists.
  GoalieGridRowMonths.assign(1, 0);
  GoalieGridRowDays.assign(1, 0);
  g.Clear();
  g.SetCols(3);
  g.SetRows(1);
  g.SetFixedCols(0);
  const bool playoffs = league::Rules().LeagueState == 1;
  g.SetTextMatrix(0, 0, playoffs ? "Playoffs" : "Date");
  g.SetTextMatrix(0, 1, playoffs ? "  Game" : "    Opp");
  g.SetTextMatrix(0, 2, "Starting Goalie");
  const double w = g.Width();
  // The three shares add up to the whole width: a grid 5000 wide gives 1500, 850 and 2650.
  g.SetColWidth(0, static_cast<int>(std::nearbyint(w * 0.3)));
  g.SetColWidth(1, static_cast<int>(std::nearbyint(w * 0.17)));
  g.SetColWidth(2, static_cast<int>(std::nearbyint(w * 0.53)));
  // Without a valid team the grid keeps its header alone.
  if (p.CurrentTeam < 1 || p.CurrentTeam > 288) return;
  const league::GamePlan& plan = league::GamePlans(p.CurrentTeam);
  // The starter of a table entry, while he is still a goalie of the team.
  auto starter = [&](int a, int b) -> std::string {
    int slot = plan.DailyGoalie(a, b);
    if (slot < 1 || slot > 50) return "";
    const PlayerRecord& pl = Slots().GamePlayers(side, slot);
    // The plan stores a slot number, and the slot may since hold someone else. A player of another
    // team or without flag 5 leaves the cell blank, while the row itself stays.
    if (pl.TeamCode != p.CurrentTeam || pl.PositionFlags[5] != 1) return "";
    return Weights().RosterGridNames(side, slot);
  };
  auto addRow = [&](const std::string& a, const std::string& b, int month, int day) {
    // Tabs part the cells of the new row. Both lists must grow with each added row, or later rows
    // would point to the wrong dates.
    g.AddItem(a + "\t" + b + "\t" + starter(month, day));
    GoalieGridRowMonths.push_back(month);
    GoalieGridRowDays.push_back(day);
  };
  // The playoffs give a fixed 4 times 7, or 28, rows, whether or not a series goes that far. The
  // round is named on its first game alone. A league state other than 0 or 1 adds no rows.
  if (playoffs) {
    for (int round = 1; round <= 4; ++round)
      for (int game = 1; game <= 7; ++game)
        addRow(game == 1 ? "Round " + Num(round) : "", "    " + Num(game), round, game);
  } else if (league::Rules().LeagueState == 0) {
    // The schedule in memory: reloading the file would renumber the games
    // other windows hold by number. A deleted game is one the file no longer
    // holds, so it gets no row, as after a reload.
    const league::ScheduleState& sched = league::ScheduleTables();
    const auto& teams = league::Teams().LeagueTeams;
    // Rows() counts the header, so the limit of 1000 allows 999 games.
    for (int k = 1; k <= sched.ScheduleCount && g.Rows() < 1000; ++k) {
      const league::GameRecord& r = sched.Schedule[k];
      // Team[1] is the visitor and Team[2] the home side; away games are marked with "@".
      const bool away = r.Team[1] == p.CurrentTeam, home = r.Team[2] == p.CurrentTeam;
      if (!away && !home) continue;
      if (r.Status[0] == league::GameStatus::Deleted) continue;
      // The converted month serves three ends: the text of the row, the lookup of the starter and
      // the stored row month.
      const int m = league::SeasonMonthOf(r.Month);
      // A date outside the 12 by 31 table has no starter entry.
      if (m < 1 || m > 12 || r.Day < 1 || r.Day > 31) continue;
      const int other = away ? r.Team[2] : r.Team[1];
      // An opponent number outside 1 to 288 gives a blank name, but the game keeps its row so that
      // its starter still shows.
      const std::string abbrev = other >= 1 && other <= 288 ? teams[other].Abbrev.str() : "";
      addRow(league::SeasonMonthName(m) + " " + Num(r.Day), away ? "@ " + abbrev : "     " + abbrev, m, r.Day);
    }
  }
  // The first two columns become fixed only when there are rows below the header.
  g.SetFixedCols(g.Rows() > 1 ? 2 : 0);
}

// Lists the team's past seasons from the chosen encyclopedia, one row each and oldest first. The
// header is complete before the file is looked for, so each early return after that point leaves a
// tidy empty table.
void QVROSTER::DisplayHistory() {
  const league::ProgramState& p = league::Program();
  if (p.CurrentTeam < 1 || p.CurrentTeam > 288) return;
  const league::TeamRecord& team = league::Teams().LeagueTeams[p.CurrentTeam];
  LineupStrategyBox.SetVisible(false);
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetForeColorFixed(team.HomeForeColor);
  Grid.SetBackColorFixed(team.HomeBackColor);
  static const char* const kHeaders[24] = {"Year",    "Team", "  GP",    "   W",  "   L",  "    T", "  OL", "SoW",
                                           "      G", "  GA", "      A", " SOG",  "   SA", "FO%",   " S%",  "  PIM",
                                           " Sv%",    "So",   "  Hits",  "  BkS", "  TkA", " PP%",  " PK%", "Fights"};
  Grid.SetCols(24);
  // The base widths are meant for a grid 12495 wide. They add up to 12350, so at that size the
  // columns fit with 145 to spare; a grid twice as wide doubles each column.
  const double scale = Grid.Width() / 12495.0;
  for (int c = 0; c < 24; ++c) {
    Grid.SetTextMatrix(0, c, kHeaders[c]);
    // The headers carry blanks for alignment, so they are compared without blanks and in capitals:
    // "   W" becomes "W" and "So" becomes "SO", while "SoW" becomes "SOW" and keeps the width of
    // 500.
    std::string word;
    for (char ch : std::string(kHeaders[c]))
      if (ch != ' ') word += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    int base = c == 0 ? 475 : c == 1 ? 1375 : 500;
    if (word == "W" || word == "L" || word == "OL" || word == "T" || word == "GP" || word == "SO") base = 400;
    if (word == "FIGHTS") base = 600;
    Grid.SetColWidth(c, static_cast<int>(std::nearbyint(base * scale)));
  }
  // The encyclopedia's team seasons. A missing file is opened as an empty
  // one (made empty) and shows the header alone; a file that cannot be made
  // shows the header alone too.
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  const int choice = setup.CurrentEncyclopedia;
  if (choice < 1 || choice > 10) return;
  const std::string base = league::Trim(setup.EncyclopediaNames[choice].str());
  // The name is tested before a path is made from it, so a name that fails touches no file.
  if (!players::IsEncyclopediaName(base)) return;
  std::error_code ec;
  const std::filesystem::path file = players::HistoryFilesNamed(base).Teams;
  if (!std::filesystem::exists(file, ec)) {
    try {
      league::TouchFile(file);
    } catch (const league::FileError&) {
    }
    return;
  }
  // A folder or other special entry under that name is not read.
  if (!std::filesystem::is_regular_file(file, ec)) return;
  league::DoorStream in(file, league::kRecordFileMostBytes);
  if (!in) return;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const long count = players::HistoryRowCount(bytes.size());
  // Every blank goes, as in the header test: "L A" is "LA".
  auto key = [](const std::string& abbrev) {
    std::string k;
    for (char ch : abbrev)
      if (ch != ' ') k += ch;
    return league::UpperCase(k);
  };
  const std::string own = key(team.Abbrev.str());
  // Entry 1 of the list asks for season totals; any other index, including no selection, gives
  // averages per game.
  const bool statTotals = TeamStatsTypeList.ListIndex() == 1;
  league::TeamRecord h;
  for (long n = 0; n < count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * league::TeamRecordLength;
    if (at >= bytes.size()) break;
    // A fresh record for each season, so that a last record cut short does not keep values from
    // the season before.
    h = league::TeamRecord{};
    // Takes no more than the bytes left, so a short last record is not read past the end of the
    // buffer.
    league::Unpack(h, reinterpret_cast<const league::Byte*>(bytes.data()) + at,
                   std::min(league::TeamRecordLength, bytes.size() - at));
    // Shootout wins are not added to the games; they have a column of their own. A record of 10
    // wins, 5 losses, 2 ties and 3 overtime losses counts 20 games. A record with 0 games is
    // skipped, which also keeps the averages from dividing by zero.
    const int games = h.Wins + h.Losses + h.Ties + h.OvertimeLosses;
    if (games == 0) continue;
    const std::string k = key(h.Abbrev.str());
    // Empty abbreviations must not match, here or among the three former ones below; otherwise a
    // team without one would collect each season stored without one.
    bool match = !own.empty() && k == own;
    for (int a = 1; a <= 3; ++a)
      if (!key(team.AkaAbbrevs[a].str()).empty() && k == key(team.AkaAbbrevs[a].str())) match = true;
    if (!match) continue;
    const league::TeamStatTotals& mine = h.TeamTotals[2];
    const league::TeamStatTotals& opp = h.OpponentTotals[2];
    // For 246 goals in 82 games this gives "246" as a total or "3.00" as an average with two
    // decimals.
    auto sw = [&](long total, int decimals) {
      return statTotals ? Num(total) : FormatFixed(games == 0 ? 0 : static_cast<double>(total) / games, decimals);
    };
    // With no faceoffs the share is shown as 0.0 instead of dividing by zero; 60 won and 40 lost
    // give 60.0.
    const int faceoffs = mine.FaceoffsWon + mine.FaceoffsLost;
    const std::string cells[24] = {Num(h.SeasonYear),
                                   h.City.str(),
                                   Num(games),
                                   Num(h.Wins),
                                   Num(h.Losses),
                                   Num(h.Ties),
                                   Num(h.OvertimeLosses),
                                   Num(h.ShootoutWins),
                                   sw(mine.Goals, 2),
                                   sw(opp.Goals, 2),
                                   sw(mine.Assists, 1),
                                   sw(mine.ShotsOnGoal, 1),
                                   sw(opp.ShotsOnGoal, 1),
                                   FormatFixed(faceoffs == 0 ? 0 : mine.FaceoffsWon * 100.0 / faceoffs, 1),
                                   FormatFixed(mine.ShotsOnGoal < 1 ? 0 : mine.Goals * 100.0 / mine.ShotsOnGoal, 1),
                                   sw(mine.PenaltyMinutes, 1),
                                   HistorySavePercentText(opp.ShotsOnGoal, opp.Goals),
                                   Num(h.TimesShutOut),
                                   sw(mine.Hits, 1),
                                   sw(mine.BlockedShots, 1),
                                   sw(mine.Takeaways, 1),
                                   HistoryPowerPlayText(h.PowerPlayGoalsTotal[2], h.PowerPlayChancesTotal[2]),
                                   HistoryPenaltyKillText(h.PenaltyKillGoalsAgainst[2], h.PenaltyKillChances[2]),
                                   HistoryFightsText(h.Fights[2], games)};
    const int row = Grid.Rows();
    Grid.SetRows(row + 1);
    for (int c = 0; c < 24; ++c) Grid.SetTextMatrix(row, c, cells[c]);
  }
  // Rows() includes the header, so sorting starts with two seasons. The selection set here gives
  // the sort its key, the year in column 0, and its range, row 1 to the last.
  if (Grid.Rows() > 2) {
    Grid.SetCol(0);
    Grid.SetRow(1);
    Grid.SetRowSel(Grid.Rows() - 1);
    Grid.SetColSel(0);
    Grid.Sort(ui::flexSortNumericAscending);
  }
}

}  // namespace teams
