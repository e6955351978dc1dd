// What the console shows: the chosen day's games (hidden day grid and
// cards), the leaders, the highlights, the standings and the hover box.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/file_door.h"
#include "league/league_lock.h"
#include "league/media_pictures.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "postgame/box_file.h"
#include "season/console/console_window.h"
#include "season/console/leaders_file.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "teams/roster/roster_texts.h"
#include "ui/host.h"

namespace season {

namespace fs = std::filesystem;
using league::GameRecord;

namespace {

// Draws the console from the schedule, team, leaders and highlights data. DisplaySked is the full
// redraw: it settles the date, counts the day's games, fills the day grid and its cards, then the
// leaders and the highlights. Its count decides HideDayResults, which the grid, leaders and
// standings code read to put stars in place of results. Methods hand values on through members:
// PanelGame and PanelIndex for a card, PreviewTeam and PreviewImageSlot for a hover logo. The
// hover box finds its game through the map the cards fill, so cards must be drawn before it can
// show anything.
const std::string kMask(99, '*');
// Counts items, not lines: one line of the file can hold several items separated by commas.
constexpr int kHighlightsMost = 10000;

// A live reference into the shared schedule table, numbered from 1. Nothing is range-checked here,
// so a number that may be stale has to be tested against ScheduleCount first, as DisplaySked does
// for the hover box.
GameRecord& Game(int n) { return league::ScheduleTables().Schedule[n]; }
league::TeamRecord& TeamOf(int n) { return league::Teams().LeagueTeams[n]; }

// Wins-losses-ties, with the overtime losses as a fourth number only under the overtime loss rule:
// "10-5-2" becomes "10-5-2-1".
std::string RecordText(const league::TeamRecord& t) {
  std::string r = std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties);
  if (league::Rules().OvertimeLossRule == 1) r += "-" + std::to_string(t.OvertimeLosses);
  return r;
}

// A leader's photo file is used from 20 bytes on, whatever its name.
const league::PictureRule kLeaderPhotoFileRule{{}, 1, 20};

// A leader's photo name as stored: a picture name of six characters or more
// that starts, unpadded, with a letter or a digit 1 to 9, and stays in the
// photo folder.
bool UsablePhotoName(const std::string& stored) {
  // The length, folder and ending tests use the trimmed name, but the first character is taken
  // from the stored text, so a name with a leading blank is refused.
  const std::string name = league::TrimText(stored);
  if (stored.empty() || name.size() < 6 || !league::IsPlainFileName(name)) return false;
  const char first = stored[0];
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  // A name starting with 0 is refused along with those starting with a sign or a blank.
  if (!letter && !(first >= '1' && first <= '9')) return false;
  const std::string up = league::UpperCase(name);
  for (const char* e : {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"})
    if (up.ends_with(e)) return true;
  return false;
}

// The highlights file's items: a quoted item runs to the next quote (the rest
// of its line up to a separator is skipped), any other to the next comma or
// line end; blanks before an item are skipped.
std::vector<std::string> ReadItems(const std::string& text) {
  // For example, the text "Goal, late" (in quotes) followed by x,abc and a line end gives two
  // items: Goal, late with its comma kept, and abc. The stray x after the closing quote is
  // dropped.
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto separator = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
  // Takes exactly one separator: a comma, or one line end as CR, LF or both. Two commas in a row
  // therefore give an empty item between them, as does an empty line, while a line end closing the
  // text adds none.
  auto skipSeparator = [&] {
    if (i < n && text[i] == ',') {
      ++i;
    } else {
      if (i < n && text[i] == '\r') ++i;
      if (i < n && text[i] == '\n') ++i;
    }
  };
  while (i < n) {
    while (i < n && text[i] == ' ') ++i;
    std::string item;
    if (i < n && text[i] == '"') {
      const std::size_t end = text.find('"', i + 1);
      // Without a closing quote the item takes all the remaining text, line ends included, and the
      // loop ends.
      item = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? n : end + 1;
      while (i < n && !separator(text[i])) ++i;
    } else {
      const std::size_t start = i;
      while (i < n && !separator(text[i])) ++i;
      item = league::RTrim(text.substr(start, i - start));
    }
    skipSeparator();
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

// Moves the selected day to the latest dated game and leaves the selection alone when no record
// has a date.
void QVAUTOPLAY::SetSeasonCompleteDate() {
  // The last record's date where the records are in date order; generated
  // schedules are stored in placing order, so the latest date of any record.
  const auto& s = league::ScheduleTables();
  int best = 0, month = 0, day = 0;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    const int key = GameDateKey(g);
    // Records without a date are passed over. Equal keys go on and store the same day again, which
    // changes nothing.
    if (key == NoDateKey || key < best) continue;
    best = key;
    month = g.Month;
    day = g.Day;
  }
  if (best == 0) return;
  auto& p = league::Program();
  p.SelectedMonth = month;
  p.TodayDay = day;
  // SelectedMonth keeps the month number as the schedule records hold it, while TodayMonth is its
  // index within the season. The two must be set together, because the month name is looked up by
  // the index.
  p.TodayMonth = SeasonMonthIndex(month);
  DateLabel.SetCaption(league::SeasonMonthName(p.TodayMonth) + league::NumberText(day));
}

// The order matters: the date must be settled before the games are counted, and HideDayResults
// must be set before the grid, cards and leaders are drawn, since each of them reads it.
void QVAUTOPLAY::DisplaySked() {
  auto& p = league::Program();
  SeasonState& st = Season();
  // Month 0 means no day has been chosen yet, so the console starts on day 1 of month 10.
  if (p.SelectedMonth == 0) {
    p.SelectedMonth = 10;
    p.TodayDay = 1;
    p.TodayMonth = SeasonMonthIndex(10);
  }
  // Runs on each redraw, so once the season is complete the last game day replaces whatever day
  // was selected.
  if (st.SeasonComplete == 1) SetSeasonCompleteDate();
  DayUnplayedCount = DayPlayedCount = 0;
  const auto& s = league::ScheduleTables();
  // The hover box of a game the schedule no longer holds as played (a new
  // season's schedule) would show a game that is gone.
  if (MouseBox.Visible()) {
    // PreviewTeam is compared with side 2 because GameBoxCommand_MouseMove draws the logos in side
    // order and so leaves the home team in it. The range test comes first, as the remembered
    // number may lie beyond a shorter new schedule.
    const bool held = PreviewGame >= 1 && PreviewGame <= s.ScheduleCount && Game(PreviewGame).Status[0] == 'P' &&
                      Game(PreviewGame).Team[2] == PreviewTeam;
    if (!held) MouseBox.SetVisible(false);
  }
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    if (g.Month != p.SelectedMonth || g.Day != p.TodayDay) continue;
    // "N" games count as unplayed; deleted ones count on neither side.
    if (g.Status[0] == 'U' || g.Status[0] == 'N') ++DayUnplayedCount;
    if (g.Status[0] == 'P') ++DayPlayedCount;
  }
  // Results are hidden only with the ticker rule on and the day partly played. With 3 games played
  // and 2 open the flag is 1; when all 5 are played it returns to 0 and the next drawing shows
  // them.
  st.HideDayResults = league::Rules().GameScoreTicker == 1 && DayUnplayedCount >= 1 && DayPlayedCount >= 1 ? 1 : 0;
  Grid.Clear();
  Grid.SetRows(1);
  Grid.SetCols(8);
  static const double shares[] = {0.08, 0.17, 0.02, 0.17, 0.02, 0.19, 0.19, 0.19};
  static const char* const titles[] = {"   Score", "Visitor", "", "Home", "", "Star 1", "Star 2", "Star 3"};
  for (int c = 0; c < 8; ++c) {
    Grid.SetColWidth(c, static_cast<int>(league::RoundHalfEven(Grid.Width() * shares[c])));
    Grid.SetTextMatrix(0, c, titles[c]);
  }
  // FillDayGrid raises this once per game, so starting from 0 puts the game of grid row 1 on card
  // 0.
  PanelIndex = 0;
  FillDayGrid();
  const int rows = Grid.Rows();
  // 13 rows are the heading and 12 games; beyond that there is one scroll step for each three
  // games begun. 14 rows give 0.33 + 0.99, cut to 1; 16 rows still give 1 and 17 give 2.
  AutoPlayScroll.SetMax(rows > 13 ? static_cast<int>((rows - 13) / 3.0 + 0.99) : 0);
  // Cards of an earlier date never stay on show.
  HideUnusedCards(rows - 1);
  // Comes before the return for hidden days because DisplayLeaders covers or hides its own
  // contents then.
  DisplayLeaders();
  // While the day's results are hidden the redraw ends with the leaders.
  if (st.HideDayResults == 1) return;
  LeagueNameLabel.SetBackColor(Grid.BackColorFixed());
  ReloadHighlights();
}

// Collects the day's games first so that the grid can be sized once, then writes each row and
// draws its card in the same pass.
void QVAUTOPLAY::FillDayGrid() {
  auto& p = league::Program();
  const int hide = Season().HideDayResults;
  auto& s = league::ScheduleTables();
  // Entry 0 stands for the heading row, which keeps grid row r and GameOfRow[r] on the same game.
  GameOfRow.assign(1, 0);
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const GameRecord& g = s.Schedule[i];
    // Deleted games and games lacking a team on either side get no row; the team test also keeps
    // number 0 out of the team lookups below.
    if (g.Month == p.SelectedMonth && g.Day == p.TodayDay && g.Status[0] != 'D' && g.Team[1] > 0 && g.Team[2] > 0)
      GameOfRow.push_back(i);
  }
  Grid.SetRows(static_cast<int>(GameOfRow.size()));
  for (std::size_t r = 1; r < GameOfRow.size(); ++r) {
    const int i = GameOfRow[r];
    GameRecord& g = s.Schedule[i];
    std::string result;
    if (g.Status[0] == 'P') {
      result = " " + league::NumberText(g.Goals[1]) + "-" + league::Trim(league::NumberText(g.Goals[2]));
      if (g.Decision == 1) result += " (ot)";
      if (g.Decision == 2) result += " (so)";
      // Replaces the whole text, so an overtime or shootout mark is not given away either.
      if (hide == 1) result = kMask;
    } else if (g.Status[0] == 'N') {
      result = "Play Now";
    } else {
      result = "Unplayed";
      // Any status other than "P", "N" or "D" is turned into "U" in the schedule table itself, not
      // just on the screen.
      g.Status = "U";
    }
    const int row = static_cast<int>(r);
    // The schedule number is appended even to a masked score, so the row still tells which game it
    // holds.
    Grid.SetTextMatrix(row, 0, result + " X=" + league::NumberText(i));
    for (int side = 1; side <= 2; ++side) {
      std::string team = league::RTrim(TeamOf(g.Team[side]).City.str());
      // The standing text would reveal the result, so it is left off while the day is hidden.
      if (g.Status[0] == 'P' && hide == 0) team += " (" + league::Trim(g.StandingText[side].str()) + ")";
      Grid.SetTextMatrix(row, side == 1 ? 1 : 3, team);
      Grid.SetTextMatrix(row, side == 1 ? 2 : 4, g.SideControl[side].str());
    }
    if (g.Status[0] == 'P')
      for (int k = 1; k <= 3; ++k) Grid.SetTextMatrix(row, 4 + k, hide == 1 ? kMask : g.Stars[k].str());
    // PanelGame and PanelIndex act as the arguments of DisplayGame2019Format and must both be
    // right before the call.
    PanelGame = i;
    DisplayGame2019Format();
    // Goes on counting past the last card; the drawing method returns early for those games, and
    // they stay in the grid only.
    ++PanelIndex;
  }
}

// The argument is the number of games, which is also the index of the first free card, as cards
// count from 0. With more games than cards the loop does not run at all.
void QVAUTOPLAY::HideUnusedCards(int used) {
  for (int k = std::max(used, 0); k <= LastCard; ++k) {
    ui::Control* parts[] = {&GameShape[k], &VisitorShape[k], &HomeShape[k], &VisitorLabel[k], &HomeLabel[k],
                            &VisitorRecordLabel[k], &HomeRecordLabel[k], &GamePlayCommand[k], &GameAutoCommand[k],
                            &GameBoxCommand[k], &VisitorGameCoachCommand[k], &HomeGameCoachCommand[k],
                            &GameLabel[k], &GameShapeVisitorImage[k], &GameShapeHomeImage[k]};
    for (ui::Control* c : parts) c->SetVisible(false);
  }
  AutoplayInsidePicture.SetVisible(true);
}

// Draws the game PanelGame on card PanelIndex. Cards are reused from day to day, so each property
// that depends on the game is set again in both the played and the unplayed case.
void QVAUTOPLAY::DisplayGame2019Format() {
  const int k = PanelIndex, g = PanelGame;
  if (k > LastCard || k < 0) return;  // the game is in the day grid and still played; it has no card
  // The two maps are each other's reverse. GameBoxCommand_MouseMove reads the second one to get
  // from a card back to its game.
  PanelOfGame[static_cast<std::size_t>(g)] = k;
  GameOfPanel[static_cast<std::size_t>(k)] = g;
  const GameRecord& game = Game(g);
  const bool played = game.Status[0] == 'P';
  const bool ticker = TickerCheck.Value() == 1;
  // Pairs each side's controls so that one loop draws both; the home flag picks the home or road
  // colours.
  struct Side {
    ui::Label& label;
    ui::Label& record;
    ui::Shape& shape;
    ui::CommandButton& coach;
    ui::Image& logo;
    bool home;
  } sides[] = {{VisitorLabel[k], VisitorRecordLabel[k], VisitorShape[k], VisitorGameCoachCommand[k],
                GameShapeVisitorImage[k], false},
               {HomeLabel[k], HomeRecordLabel[k], HomeShape[k], HomeGameCoachCommand[k], GameShapeHomeImage[k],
                true}};
  for (int side = 1; side <= 2; ++side) {
    Side& sd = sides[side - 1];
    league::TeamRecord& t = TeamOf(game.Team[side]);
    std::string score, record;
    // With the ticker box checked both texts stay empty, so the card shows the bare city names.
    if (!ticker) {
      if (!played) {
        // A team that has not played yet gets an empty record instead of "0-0-0".
        if (t.Wins + t.Losses + t.Ties + t.OvertimeLosses > 0) record = RecordText(t);
      } else {
        // A played game shows the standing text stored with it, not the team's present record, so
        // older days keep their own figures.
        record = league::Trim(game.StandingText[side].str());
        score = std::to_string(game.Goals[side]);
      }
    }
    const long back = sd.home ? t.HomeBackColor : t.RoadBackColor;
    const long fore = sd.home ? t.HomeForeColor : t.RoadForeColor;
    // The outer trim removes the blank left behind the city when there is no score.
    const std::string name = league::Trim(league::Trim(t.City.str()) + " " + score);
    sd.label.SetCaption(name);
    sd.label.SetBackColor(back);
    sd.label.SetForeColor(fore);
    sd.label.SetToolTipText("  " + name + "  ");
    sd.record.SetCaption(league::Trim(record));
    sd.record.SetForeColor(fore);
    sd.shape.SetBackStyle(1);
    sd.shape.SetBackColor(back);
    // Written through the reference, so a negative colour becomes 0 in the team table in memory as
    // well.
    if (t.ThirdColor < 0) t.ThirdColor = 0;
    // A border in the background's colour could not be seen, so the text colour takes its place.
    sd.shape.SetBorderColor(t.ThirdColor == back ? fore : t.ThirdColor);
    sd.coach.SetCaption(game.SideControl[side].str());
    for (ui::Control* c : {static_cast<ui::Control*>(&sd.label), static_cast<ui::Control*>(&sd.record),
                           static_cast<ui::Control*>(&sd.coach), static_cast<ui::Control*>(&sd.shape)})
      c->SetVisible(true);
    // Who controls a side can be changed only while the game is still to be played.
    sd.coach.SetEnabled(!played);
    CoachButtonLook(sd.coach);
    // A logo ending in .BMP, .JPG, JPEG or .GIF (any case) of more than 10 bytes.
    sd.logo.SetPicture("");
    // Hidden until a new logo has loaded; otherwise a team without one would show the logo of the
    // card's previous game.
    sd.logo.SetVisible(false);
    const std::string logo =
        league::MediaPicture(league::Program().LogoFolder, league::RTrim(t.LogoFile.str()), league::kTeamLogoRule);
    if (league::ShowPicture(sd.logo, logo)) sd.logo.SetVisible(true);
  }
  HomeRecordLabel[k].ZOrder(0);
  ui::Label& star = GameLabel[k];
  star.SetCaption("");
  star.SetFontBold(false);
  star.SetBorderStyle(0);
  star.SetBackStyle(0);
  star.SetForeColor(ui::RGB(0, 0, 0));
  ui::Shape& shape = GameShape[k];
  shape.SetBackStyle(1);
  shape.SetBorderWidth(2);
  if (!played) {
    GameBoxCommand[k].SetVisible(false);
    GamePlayCommand[k].SetVisible(true);
    GameAutoCommand[k].SetVisible(true);
    // The buttons stay visible but cannot be pressed while the console is busy.
    GamePlayCommand[k].SetEnabled(!busy_);
    GameAutoCommand[k].SetEnabled(!busy_);
    shape.SetBackColor(ui::RGB(255, 255, 255));
    shape.SetBorderColor(ui::RGB(0, 0, 0));
  } else {
    GamePlayCommand[k].SetVisible(false);
    GameAutoCommand[k].SetVisible(false);
    GameBoxCommand[k].SetVisible(true);
    GameBoxCommand[k].SetEnabled(true);
    shape.SetBackColor(ui::RGB(192, 192, 192));
    shape.SetBorderColor(ui::RGB(128, 128, 128));
    // The first star is left out under the ticker rule even when the day's results are not hidden.
    if (Season().HideDayResults != 1 && league::Rules().GameScoreTicker != 1)
      star.SetCaption(league::Trim(game.Stars[1].str()));
  }
  // A shorter caption leaves the label as it was.
  if (league::Trim(star.Caption()).size() > 2) star.SetVisible(true);
  shape.SetVisible(true);
}

// Shows the six divisions of the chosen tab side by side. Points are worked out here for all teams
// in use, the teams are sorted once as a whole, and each block then picks its own from that order.
void QVAUTOPLAY::DisplayStandings() {
  // Both centred on the form, not on each other.
  SSTab1.SetLeft(Width() / 2 - SSTab1.Width() / 2);
  StandingsGrid.SetLeft(Width() / 2 - StandingsGrid.Width() / 2);
  StandingsGrid.Clear();
  // Six blocks of six columns (name, W, L, T, OL, points) and, below the heading, room for twelve
  // teams.
  StandingsGrid.SetCols(36);
  StandingsGrid.SetRows(13);
  const bool wide = static_cast<float>(Width() / Height()) > 1.3f;
  static const char* const narrow[] = {" W", " L", " T", "OL", "  Pts"};
  static const char* const wider[] = {"  W", "   L", "   T", " OL", "   Pts"};
  const double u = StandingsGrid.Width() / 6;
  static const double shares[] = {0.35, 0.12, 0.12, 0.12, 0.12, 0.16};
  auto& teams = league::Teams();
  const int tab = SSTab1.Tab();
  for (int b = 1; b <= 6; ++b) {
    // Tab 1, block 2 is division 6 x 1 + 2 = 8, and its columns start at 6 x (2 - 1) = 6.
    const int division = 6 * tab + b;
    const int col0 = 6 * (b - 1);
    for (int c = 0; c < 6; ++c) StandingsGrid.SetColWidth(col0 + c, static_cast<int>(league::RoundHalfEven(shares[c] * u)));
    // The widths are set before this test, so an unused division leaves an empty gap and the
    // others keep their places.
    if (teams.TeamBlockInUse[division] == 0) continue;
    StandingsGrid.SetTextMatrix(0, col0, league::Rules().GroupNames[division].str() + " ");
    for (int c = 1; c <= 5; ++c) StandingsGrid.SetTextMatrix(0, col0 + c, wide ? wider[c - 1] : narrow[c - 1]);
  }
  // The headers above take the blocks in use as the last team load left
  // them; the rows below take them from this load.
  league::LoadTeams();
  // Overtime and shootout wins from the posted games, of the teams in use
  // that have played.
  std::vector<int> otWins(league::MaxTeams + 1, 0);
  const auto& s = league::ScheduleTables();
  for (int i = 1; i <= s.PlayedGamesCount; ++i) {
    const GameRecord& g = s.PlayedGames[i];
    // Decision 0 is a game ended in regulation; 1 is overtime and 2 a shootout, as the day grid
    // marks them.
    if (g.Decision == 0) continue;
    const int winner = g.Goals[1] > g.Goals[2] ? g.Team[1] : g.Goals[2] > g.Goals[1] ? g.Team[2] : 0;
    if (!league::IsTeamNumber(winner)) continue;
    const league::TeamRecord& r = teams.LeagueTeams[winner];
    if (r.InUse == 1 && r.Wins + r.Losses + r.Ties + r.OvertimeLosses > 0) ++otWins[static_cast<std::size_t>(winner)];
  }
  std::vector<int> order;
  std::vector<double> points(league::MaxTeams + 1, 0);
  const auto& rules = league::Rules();
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const league::TeamRecord& r = teams.LeagueTeams[t];
    if (r.InUse != 1) continue;
    order.push_back(t);
    // With scoring 1 a regulation win is worth 3, an overtime or shootout win 2, and ties nothing.
    // 10 wins, 3 of them after regulation, and 2 overtime losses give 30 - 3 + 2 = 29. Otherwise a
    // win is 2 and a tie 1, and overtime losses count only under their rule: 10 wins, 1 tie and 2
    // such losses give 23.
    double pts = rules.StandingsScoring == 1 ? 3.0 * r.Wins - otWins[static_cast<std::size_t>(t)] : 2.0 * r.Wins + r.Ties;
    if (rules.OvertimeLossRule == 1 || rules.StandingsScoring == 1) pts += r.OvertimeLosses;
    points[static_cast<std::size_t>(t)] = pts;
  }
  const bool hide = Season().HideDayResults == 1;
  // While results are hidden the teams stay in number order, since a sorted table would reveal the
  // ranking behind the stars. The exchange sort puts the highest points first but does not promise
  // number order among equals: 5, 5, 7 swaps the first team behind the second.
  if (!hide)
    for (std::size_t i = 0; i < order.size(); ++i)
      for (std::size_t j = i; j < order.size(); ++j)
        if (points[static_cast<std::size_t>(order[i])] < points[static_cast<std::size_t>(order[j])])
          std::swap(order[i], order[j]);
  for (int b = 1; b <= 6; ++b) {
    const int division = 6 * tab + b;
    if (teams.TeamBlockInUse[division] == 0) continue;
    int row = 0;
    for (int t : order) {
      if (league::TeamBlockOf(t) != division) continue;
      // Row 0 is the heading and the grid ends at row 12, so the row number stops there and any
      // further team is written into that last row.
      row = std::min(row + 1, 12);
      const league::TeamRecord& r = teams.LeagueTeams[t];
      const int col0 = 6 * (b - 1);
      StandingsGrid.SetTextMatrix(row, col0, r.City.str() + " ");
      const long values[] = {r.Wins, r.Losses, r.Ties, r.OvertimeLosses,
                             static_cast<long>(points[static_cast<std::size_t>(t)])};
      for (int c = 1; c <= 5; ++c) StandingsGrid.SetTextMatrix(row, col0 + c, hide ? "***" : std::to_string(values[c - 1]));
    }
  }
}

// Fills the eight top-five tables, then the five photos. The record is kept in leaders_ because
// ShowLeaderPhoto takes the player numbers from it, so it must be read before any photo is shown.
void QVAUTOPLAY::DisplayLeaders() {
  leaders_ = ReadLeaders();
  const LeadersRecord& leaders = leaders_;
  const bool hide = Season().HideDayResults == 1;
  static const char* const headings[] = {"Points", "Goals", "Assists", " +/-", "Save%", "Shutouts", "PIM", "Fights"};
  for (int k = 1; k <= 8; ++k) {
    ui::Grid& g = LeaderGrid[k];
    g.Clear();
    const double w = g.Width();
    g.SetColWidth(0, static_cast<int>(league::RoundHalfEven(w * 0.52)));
    g.SetColWidth(1, static_cast<int>(league::RoundHalfEven(w * 0.21)));
    g.SetColWidth(2, static_cast<int>(league::RoundHalfEven(w * 0.25)));
    g.SetBackColorFixed(Grid.BackColorFixed());
    g.SetForeColorFixed(ui::RGB(255, 255, 255));
    g.SetTextMatrix(0, 0, headings[k - 1]);
    for (int m = 1; m <= 5; ++m) {
      // At turns category k and rank m, both counted from 1, into one index shared by the value,
      // name, team and player lists.
      const int at = LeadersRecord::At(k, m);
      const int value = leaders.LeaderValue[at];
      // Zero or less marks an empty place, so a plus/minus of 0 or below is not listed. This also
      // comes before the masking, so empty places stay blank on hidden days.
      if (value <= 0) continue;
      if (hide) {
        for (int c = 0; c < 3; ++c) g.SetTextMatrix(m, c, std::string(19, '*'));
        continue;
      }
      std::string shown = std::to_string(value);
      // The save percentage is stored as a whole number of ten-thousandths: 9250 is 0.925.
      if (k == 5) shown = teams::FormatThousandths(value / 10000.0);
      g.SetTextMatrix(m, 0, leaders.LeaderName[at].str());
      g.SetTextMatrix(m, 1, leaders.LeaderTeam[at].str());
      g.SetTextMatrix(m, 2, shown);
    }
  }
  ui::Image* photos[] = {&PointsLeaderImage, &GoalsLeaderImage, &AssistsLeaderImage, &SaveLeaderImage,
                         &FightsLeaderImage};
  // The photos would give the leaders away just as the names do.
  if (hide) {
    for (ui::Image* i : photos) i->SetVisible(false);
    return;
  }
  // Goals and Assists take the Points frame's size and top; Save% and Fights keep theirs.
  PointsLeaderImage.SetWidth(0.66 * PointsLeaderImage.Height());
  // Needs the Points frame's new width, so it must follow the line that sets it.
  for (ui::Image* i : {&GoalsLeaderImage, &AssistsLeaderImage})
    i->Move(i->Left(), PointsLeaderImage.Top(), PointsLeaderImage.Width(), PointsLeaderImage.Height());
  ShowLeaderPhoto(1, PointsLeaderImage);
  ShowLeaderPhoto(2, GoalsLeaderImage);
  ShowLeaderPhoto(3, AssistsLeaderImage);
  ShowLeaderPhoto(5, SaveLeaderImage);
  ShowLeaderPhoto(8, FightsLeaderImage);
}

// Shows the category's first-ranked player in the frame, trying the stored photo name, then the
// default name, then a generic picture.
void QVAUTOPLAY::ShowLeaderPhoto(int category, ui::Image& frame) {
  const int n = leaders_.LeaderPlayer[LeadersRecord::At(category, 1)];
  // Cleared before the first return, so a category without a leader does not keep the previous
  // one's photo.
  frame.SetVisible(false);
  frame.SetPicture("");
  if (n <= 0) return;
  // Stays at its defaults when the players file is missing or holds fewer records than the number
  // asks for; the generic picture can still be shown then.
  league::PlayerRecord player;
  const fs::path players = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  if (fs::is_regular_file(players, ec)) {
    league::RecordFile file(players, league::PlayerRecordLength);
    if (file.Count(league::PlayerCountConstant) >= n) file.Get(n, player);
  }
  const std::string first = league::TrimText(player.FirstName.str()), last = league::TrimText(player.LastName.str());
  frame.SetToolTipText(" " + first + " " + last + " ");
  std::string name = player.PhotoFile.str();
  if (!UsablePhotoName(name)) {
    // The name every player's photo has by default; like any photo name it
    // keeps to the field's 25 characters.
    name = league::Trim((last + "_" + first).substr(0, 26)) + ".jpg";
    name = name.substr(0, player.PhotoFile.bytes.size());
  }
  std::string photo = league::MediaPicture(league::Program().PhotoFolder, name, kLeaderPhotoFileRule);
  // A file that is no picture the screen can draw counts as none.
  if (!photo.empty() && !ui::TheHost().PictureReadable(photo)) photo.clear();
  if (!league::ShowPicture(frame, photo)) {
    const bool defence = player.PositionFlags[4] == 1;
    // 5 is used for the save percentage frame, 4 for a player flagged at position 4, and 1 for all
    // others. If that picture fails too, the frame stays hidden.
    if (!league::ShowPicture(frame, league::GenericPicture(&frame == &SaveLeaderImage ? 5 : defence ? 4 : 1))) return;
  }
  frame.SetVisible(true);
}

// Fills the highlights grid from the file, but only while the grid has at most one row. Later
// redraws therefore leave it as it is, with what ShowNewHighlight has added since.
void QVAUTOPLAY::ReloadHighlights() {
  // Opened for appending first: a league without highlights gets its empty
  // file, unless the league is open here to look at only.
  const fs::path path = league::LeagueFile("QvHighlights.txt");
  std::error_code ec;
  if (league::LeagueWriteRefusal(path.parent_path()).empty()) {
    // A failure to create the file is passed over: the size test below treats a missing file like
    // an empty one.
    try {
      league::TouchFile(path);
    } catch (const league::FileError&) {
    }
  }
  const std::uintmax_t length = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0;
  if (ec || length == 0 || HighlightGrid.Rows() > 1) return;
  league::DoorStream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> items = ReadItems(text);
  // The newest highlights are the ones kept when the file holds too many.
  if (items.size() > static_cast<std::size_t>(kHighlightsMost))
    items.erase(items.begin(), items.end() - kHighlightsMost);
  // Returns before the grid is cut to no rows, so its present row survives when there is nothing
  // to show.
  if (items.empty()) return;
  HighlightGrid.SetRows(0);
  // Read from the back, because the file holds the oldest item first and the grid shows the newest
  // on top.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const int r = HighlightGrid.Rows();
    HighlightGrid.SetRows(r + 1);
    HighlightGrid.SetTextMatrix(r, 0, *it);
  }
}

// Puts the text in the top row and moves the others down by one.
void QVAUTOPLAY::ShowNewHighlight(const std::string& text) {
  if (HighlightGrid.Rows() < 1) HighlightGrid.SetRows(1);
  // An empty grid takes the first highlight into its one row.
  if (!HighlightGrid.TextMatrix(0, 0).empty()) {
    HighlightGrid.SetRows(HighlightGrid.Rows() + 1);
    // Works from the bottom up; from the top down, row 0 would be copied into every row.
    for (int k = HighlightGrid.Rows() - 1; k >= 1; --k) HighlightGrid.SetTextMatrix(k, 0, HighlightGrid.TextMatrix(k - 1, 0));
  }
  // Masked by the ticker rule alone, whether or not the day's results are hidden at the moment.
  HighlightGrid.SetTextMatrix(0, 0, league::Rules().GameScoreTicker == 1 ? kMask : text);
}

// Fills and shows the hover box for a card's played game. It is called again with each move of the
// mouse, so the first tests return before any drawing or file reading when the box already shows
// this game.
void QVAUTOPLAY::GameBoxCommand_MouseMove(int k) {
  if (k < 0 || k > LastCard) return;
  const int g = GameOfPanel[static_cast<std::size_t>(k)];
  if (MouseBox.Visible() && g == PreviewGame) return;
  // The auto button is visible only on cards of unplayed games, so it serves as the test for a
  // game without a box.
  if (GameAutoCommand[k].Visible() || g == 0) return;
  if (TickerCheck.Value() == 1) return;
  // Remembered for the test above and for DisplaySked, which closes the box when the schedule no
  // longer holds this game as played.
  PreviewGame = g;
  const GameRecord& game = Game(g);
  ui::Label* labels[] = {nullptr, &MouseVisitorLabel, &MouseHomeLabel};
  ui::Label* records[] = {nullptr, &MouseVisitorRecord, &MouseHomeRecord};
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord& t = TeamOf(game.Team[side]);
    labels[side]->SetCaption(league::Trim(t.City.str()) + " " + std::to_string(game.Goals[side]));
    labels[side]->SetBackColor(t.HomeBackColor);
    labels[side]->SetForeColor(t.HomeForeColor);
    records[side]->SetCaption(league::Trim(game.StandingText[side].str()));
  }
  // PreviewTeam and PreviewImageSlot are the inputs of DisplayMouseImage. The home side must come
  // last, since DisplaySked compares the team left here with side 2.
  for (int side = 1; side <= 2; ++side) {
    PreviewTeam = game.Team[side];
    PreviewImageSlot = side;
    DisplayMouseImage();
  }
  // Every line is reset, as the box is reused and only some of the lines are filled below.
  for (int l = 1; l <= 25; ++l) {
    ui::Label& line = GameBoxStatLabel[l];
    line.SetFontBold(true);
    line.SetBackStyle(0);
    line.SetForeColor(ui::RGB(0, 0, 0));
    line.SetCaption("");
    line.SetVisible(false);
    line.SetAlignment(ui::vbLeftJustify);
    line.SetBackColor(ui::RGB(255, 255, 255));
  }
  // Record 1 of the box file, only looked at: a name that would lead out
  // of the league folder, a missing file or one too short to hold a box
  // shows zeros, and nothing is created.
  postgame::BoxScoreRecord box;
  const std::string name = league::Trim(game.BoxFile.str());
  std::error_code ec;
  const fs::path path = league::IsPlainFileName(name)
                           ? league::ResolvePlainName(league::ToPath(league::Program().LeagueFolder), name)
                           : fs::path();
  if (!path.empty() && fs::is_regular_file(path, ec) && fs::file_size(path, ec) >= 1000 && !ec) {
    // Filled with zeros first, so the part a shorter file does not reach unpacks as zeros.
    std::vector<league::Byte> image(postgame::BoxRecordLength, 0);
    league::DoorStream in(path, league::kRecordFileMostBytes);
    // Reading a file shorter than the record sets the stream's fail state although bytes have
    // arrived; the count lets such a part be used.
    if (in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size())) || in.gcount() > 0)
      postgame::UnpackBoxScore(box, image);
  }
  const auto& h = box.Head;
  // Right-aligns a value in 10 characters. For "27" the padded text is 101 long and the cut starts
  // at 91, leaving 8 blanks and "27".
  auto field = [](const std::string& value) { return (std::string(99, ' ') + value).substr(value.size() + 89); };
  auto line = [&](const std::string& label, const league::Arr<league::Byte, 1, 2>& value) {
    return label + field(std::to_string(value[1])) + field(std::to_string(value[2]));
  };
  // The 7 blanks match the width of the row labels, so the team abbreviations stand above their
  // columns.
  GameBoxStatLabel[2].SetCaption(std::string(7, ' ') + field(league::Trim(TeamOf(game.Team[1]).Abbrev.str())) +
                                 field(league::Trim(TeamOf(game.Team[2]).Abbrev.str())) + std::string(99, ' '));
  GameBoxStatLabel[3].SetCaption(line("  SOG  ", h.ShotsOnGoal));
  GameBoxStatLabel[4].SetCaption(line("  FOW  ", h.FaceoffsWon));
  GameBoxStatLabel[5].SetCaption(line(" Hits  ", h.Hits));
  GameBoxStatLabel[6].SetCaption(line("  BkS  ", h.BlockedShots));
  GameBoxStatLabel[7].SetCaption(line("  MsS  ", h.MissedNet));
  GameBoxStatLabel[8].SetCaption(line("Shots  ", box.Tail.ScoringChances));
  GameBoxStatLabel[9].SetCaption(line("  PIM  ", h.PenaltyMinutes));
  std::string pp = "   PP  ";
  // Goals and chances joined as one field, such as "1-4" for one goal on four power plays.
  for (int side = 1; side <= 2; ++side)
    pp += field(std::to_string(h.PowerPlayGoals[side]) + "-" + std::to_string(h.PowerPlayChances[side]));
  GameBoxStatLabel[10].SetCaption(pp);
  GameBoxStatLabel[2].SetFontUnderline(true);
  GameBoxStatLabel[10].SetFontUnderline(true);
  for (int l = 2; l <= 11; ++l) GameBoxStatLabel[l].SetVisible(true);
  for (int star = 1; star <= 3; ++star) {
    GameBoxStatLabel[15 + star].SetCaption("  Star " + std::to_string(star) + " " + game.Stars[star].str());
    GameBoxStatLabel[15 + star].SetVisible(true);
  }
  MouseBox.SetVisible(true);
  MouseBox.ZOrder(0);
}

// Loads the logo of PreviewTeam into the image of side 1 or 2. Each failed test leaves that image
// empty and hidden, as it is cleared before the tests.
void QVAUTOPLAY::DisplayMouseImage() {
  if (PreviewImageSlot != 1 && PreviewImageSlot != 2) return;
  ui::Image& image = MouseImage[PreviewImageSlot];
  image.SetVisible(false);
  image.SetPicture("");
  if (!league::IsTeamNumber(PreviewTeam)) return;
  const league::TeamRecord& t = TeamOf(PreviewTeam);
  const std::string name = league::Trim(t.LogoFile.str());
  const std::string up = league::UpperCase(name);
  // Compares with the upper-cased name, so the case of the ending does not matter. The length test
  // keeps the subtraction from going below zero for short names.
  auto ends = [&](const std::string& e) { return up.size() >= e.size() && up.compare(up.size() - e.size(), e.size(), e) == 0; };
  const bool ending = ends(".JPG") || ends(".BMP") || ends(".GIF") || ends(".WMF") || ends(".JPEG");
  // The name is a plain file name of the logo folder: it never leads out of it.
  if (!ending || name.size() < 7 || league::Trim(t.City.str()).empty() || !league::IsPlainFileName(name)) return;
  const fs::path path = league::ResolvePlainName(league::ToPath(league::Program().LogoFolder), name);
  std::error_code ec;
  // A missing file, one under 50 bytes or one whose size cannot be read counts as no logo.
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) < 50 || ec) return;
  // A picture that cannot be decoded leaves the image shown and empty.
  image.SetVisible(true);
  image.SetPicture(path.string());
}

}  // namespace season
