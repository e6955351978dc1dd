#include "app/opening_screen/opening_screen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/app_state.h"
#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_news.h"
#include "app/opening_screen/opening_snapshot.h"
#include "app/startup.h"
#include "league/media_pictures.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "postgame/box_load.h"
#include "reports/leaders/leader_database.h"
#include "reports/league_reports/league_reports.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "teams/roster/roster_window.h"
#include "teams/team_slots.h"
#include "ui/host.h"

namespace app {

namespace fs = std::filesystem;

OpeningNewsState& OpeningNews() {
  static OpeningNewsState state;
  return state;
}

namespace {

constexpr long kBlack = 0x000000;
constexpr long kWhite = 0xFFFFFF;

bool LeagueOpen() { return NoLeagueReason().empty(); }

bool ScoresExist() {
  std::error_code ec;
  return fs::is_regular_file(league::LeagueFile("SCORES"), ec);
}

// One cell of the page pool: caption, width, alignment, colours and bold,
// then the place. Returns nullptr once the pool is used up.
ui::Label* Cell(QVMAINMENU& w, const std::string& caption, double width, int align, long back, long fore, bool bold,
                double left, double top) {
  const int n = OpeningScreenLinks().Next();
  if (n == 0) return nullptr;
  ui::Label& l = w.Llab[n];
  l.SetCaption(caption);
  l.SetWidth(width);
  l.SetAlignment(align);
  l.SetBackColor(back);
  l.SetForeColor(fore);
  l.SetFontBold(bold);
  l.SetLeft(left);
  l.SetTop(top);
  return &l;
}

// The next cell of a line: left of the previous one + its width - 7.
ui::Label* Follow(QVMAINMENU& w, const std::string& caption, double width, int align, long back = kWhite,
                  long fore = kBlack, bool bold = false) {
  const int last = OpeningScreenLinks().LinkCount;
  if (last < 1) return nullptr;
  const ui::Label& prev = w.Llab[last];
  return Cell(w, caption, width, align, back, fore, bold, prev.Left() + prev.Width() - 7, prev.Top());
}

// The season's notice on label 1: white bold on black, centred.
void NoGamesPlayed(QVMAINMENU& w, double width) {
  Cell(w, "No Games Played", 0.33 * width, ui::vbCenter, kBlack, kWhite, true, 298, 298);
}

// The results file's length in bytes; opening it makes an empty one when
// the league folder has none.
std::uint64_t ResultsFileLength() {
  try {
    league::RecordFile file(league::LeagueFile(league::ResultsFileName), league::GameRecordLength);
    return file.Length();
  } catch (const std::exception&) {
    return 0;
  }
}

// The next line's top under the label drawn last, as it comes: the team
// pages pass it on unrounded.
double LastBottomUnrounded(QVMAINMENU& w, double overlap) {
  const ui::Label& l = w.Llab[std::max(1, OpeningScreenLinks().LinkCount)];
  return l.Top() + l.Height() - overlap;
}

// The same to the whole twip (a half to the even one).
double LastBottom(QVMAINMENU& w, double overlap) { return std::nearbyint(LastBottomUnrounded(w, overlap)); }

std::string Trimmed(const std::string& s) { return league::Trim(s); }

std::string PlayerName(const league::PlayerRecord& p) {
  return "   " + Trimmed(p.FirstName.str()) + " " + Trimmed(p.LastName.str());
}

void ResetLabels(QVMAINMENU& w) {
  OpeningScreenLinks().Clear();
  for (int n = 1; n <= OpeningLabelPool; ++n) {
    ui::Label& l = w.Llab[n];
    l.SetCaption("");
    l.SetVisible(false);
    l.SetBackStyle(ui::vbOpaque);
    l.SetBackColor(kWhite);
    l.SetForeColor(kBlack);
    l.SetFontBold(false);
    l.SetAlignment(ui::vbLeftJustify);
  }
}

// ---- Standings panel

void ResetStandingsLabels(QVMAINMENU& w, OpeningNewsState& news) {
  news.SlabCount = 0;
  news.SlabKind.fill(0);
  news.SlabTeam.fill(0);
  for (int n = 1; n <= 1000; ++n) {
    ui::Label& l = w.Slab[n];
    l.SetCaption("");
    l.SetVisible(false);
    l.SetBackStyle(ui::vbOpaque);
    l.SetBackColor(kWhite);
    l.SetForeColor(kBlack);
    l.SetFontBold(false);
    l.SetAlignment(ui::vbLeftJustify);
  }
}

ui::Label* StandingsCell(QVMAINMENU& w, OpeningNewsState& news, const std::string& caption, double width, double left,
                         double top, int align) {
  if (news.SlabCount >= 1000) return nullptr;
  ui::Label& l = w.Slab[++news.SlabCount];
  l.SetCaption(caption);
  l.SetWidth(width);
  l.SetAlignment(align);
  l.SetLeft(left);
  l.SetTop(top);
  return &l;
}

double LargestTop(QVMAINMENU& w, const OpeningNewsState& news) {
  double largest = 0;
  for (int k = 1; k <= news.SlabCount; ++k) {
    w.Slab[k].SetVisible(true);
    largest = std::max(largest, w.Slab[k].Top());
  }
  return largest;
}

// The playoff module's panel: the heading and one line per series.
double DrawPlayoffList(QVMAINMENU& w, OpeningNewsState& news) {
  const double W = w.NewsPicture.Width();
  ui::Label* head = StandingsCell(w, news, PlayoffListHeading(league::Rules().RegulationPeriods), 0.31 * W, 298, 298,
                                  ui::vbLeftJustify);
  head->SetBackColor(kBlack);
  head->SetForeColor(kWhite);
  head->SetFontBold(true);
  // Read only when the bracket is there: painting creates no file.
  std::error_code ec;
  league::PlayoffRecord none;
  const bool stored = fs::is_regular_file(league::LeagueFile(league::PlayoffFileName), ec);
  if (stored) league::LoadPlayoffs();
  const league::PlayoffRecord& bracket = stored ? league::Playoffs().Bracket : none;
  for (int s = 1; s <= league::PlayoffSeriesCount; ++s) {
    const std::string line = PlayoffSeriesLine(bracket, s, league::Teams().LeagueTeams);
    if (line.empty()) continue;
    const ui::Label& above = w.Slab[news.SlabCount];
    StandingsCell(w, news, line, 0.31 * W, above.Left(), above.Top() + above.Height(), ui::vbLeftJustify);
  }
  return LargestTop(w, news);
}

void ReadScheduleFile() {
  try {
    league::LoadSchedule(league::TrimText(league::Rules().ScheduleFileName.str()));
  } catch (const std::exception&) {
    // A schedule that cannot be read was reported when the league opened;
    // the games already loaded stay.
  }
}

// The team's record as the teams file holds it now, in place of the copy in
// memory (a logo set since the league was read shows). The file is only
// read: without the record there the copy stays.
void RereadTeamRecord(int team) {
  const fs::path path = league::LeagueFile(league::TeamsFileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size < static_cast<std::uintmax_t>(team) * league::TeamRecordLength) return;
  league::TeamRecord& r = league::Teams().LeagueTeams[team];
  try {
    league::RecordFile file(path, league::TeamRecordLength);
    file.Get(team, r);
  } catch (const std::exception&) {
    return;
  }
  // A damaged field read back (a season year before the era table) would
  // index past the league's tables; the loader's repairs put it in range.
  league::RepairTeam(r);
}

// A group leader's logo above its row, when the league's logo rule takes it.
void DisplayStandingsTeamImage(QVMAINMENU& w, int team, int block, const ui::Label& nameCell) {
  if (block < 1 || block > league::MaxTeamBlocks) return;
  ui::Image& image = w.DivisionLeaderImage[block];
  const PicturePlace place = LeaderLogoPlace(nameCell.Left(), nameCell.Top(), w.Slab[1].Height());
  image.Move(place.Left, place.Top, place.Width, place.Height);
  RereadTeamRecord(team);
  const std::string logo =
      StandingsLogoFile(league::Program().LogoFolder, league::Teams().LeagueTeams[team].LogoFile.str());
  image.SetVisible(league::ShowPicture(image, logo));
}

// The groups of the regular season, heading and team rows each, in one or
// two columns, or the series list in the playoffs; returns the largest top
// drawn.
double DrawStandings(QVMAINMENU& w, OpeningNewsState& news) {
  // The rest of the repaint reads the schedule as the file holds it now.
  ReadScheduleFile();
  if (league::ScheduleTables().PlayedGamesCount == 0) RepairRealRecords(league::Teams().LeagueTeams);
  ResetStandingsLabels(w, news);
  for (int b = 1; b <= league::MaxTeamBlocks; ++b) w.DivisionLeaderImage[b].SetVisible(false);
  const league::RulesRecord& rules = league::Rules();
  if (rules.LeagueState == 1) return DrawPlayoffList(w, news);
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  const double W = w.NewsPicture.Width(), H = w.NewsPicture.Height();
  const std::array<bool, 37> inUse = BlocksInUse(teams);
  const int blockCount = BlockCountOf(inUse);
  const int split = ConferenceSplitBlock(inUse, blockCount);
  const std::vector<OpeningStanding> order = OpeningStandings(teams, league::ScheduleTables().PlayedGamesCount, news.StatSet);
  const StandingsGrouping grouping = StandingsGroupingOf(rules.StandingsBy, rules.RegulationPeriods);
  auto groupOf = [&](int t) { return StandingsGroupOf(grouping, league::TeamBlockOf(t), split); };
  // Which groups show their leader's logo: entries are only ever set, so a
  // group that has shown games keeps its logo (the conference halves set none).
  std::array<int, 37>& hasGames = news.BlockHasGames;
  for (const OpeningStanding& s : order) {
    const league::TeamRecord& r = teams[s.Team];
    const int replayGames = r.Wins + r.Losses + r.Ties + r.OvertimeLosses;
    const int group = groupOf(s.Team);
    if (group >= 1 && GroupShowsLeader(grouping, s.Games, replayGames)) hasGames[static_cast<std::size_t>(group)] = 1;
  }
  const bool overtime = rules.OvertimeLossRule == 1;
  StandingsLayoutInput layout;
  layout.Width = W, layout.Height = H, layout.LabelHeight = w.Slab[1].Height();
  for (const OpeningStanding& s : order)
    if (const int group = groupOf(s.Team); group >= 1) ++layout.TeamCount[static_cast<std::size_t>(group)];
  layout.BlockCount = blockCount;
  layout.Grouping = rules.StandingsBy;
  layout.FirstGroup = rules.StandingsScroll;
  const std::vector<StandingsGroupPlace> places = StandingsLayout(layout);
  for (const StandingsGroupPlace& place : places) {
    const int b = place.Group;
    const double x = place.Left, y = place.Top;
    const std::string name = GroupHeadingName(b, rules.StandingsBy);
    const double widths[8] = {0.19 * W, 0.035 * W, 0.035 * W, 0.035 * W, 0.04 * W, 0.05 * W, 0.05 * W, 0.05 * W};
    const char* heads[8] = {"", "GP ", "W ", "L ", overtime ? "  OT " : "T ", "Pts ", "GF ", "GA  "};
    ui::Label* prev = StandingsCell(w, news, "          " + name, widths[0], x, y, ui::vbLeftJustify);
    for (int k = 1; k < 8 && prev; ++k)
      prev = StandingsCell(w, news, heads[k], widths[k], prev->Left() + prev->Width() - 7, prev->Top(),
                           ui::vbRightJustify);
    for (int k = news.SlabCount - 7; k <= news.SlabCount; ++k) {
      if (k < 1) continue;
      w.Slab[k].SetBackColor(kBlack);
      w.Slab[k].SetForeColor(kWhite);
      w.Slab[k].SetFontBold(true);
    }
    bool leaderShown = false;
    for (const OpeningStanding& s : order) {
      if (groupOf(s.Team) != b || news.SlabCount < 1) continue;
      const ui::Label& above = w.Slab[news.SlabCount];
      if (above.Top() > 0.72 * H) continue;
      const league::TeamRecord& r = teams[s.Team];
      std::string city = r.City.str().substr(0, 15);
      const std::string values[8] = {"          " + city,
                                     std::to_string(s.Games) + " ",
                                     std::to_string(s.Wins) + " ",
                                     std::to_string(s.Losses) + " ",
                                     std::to_string(overtime ? s.OvertimeLosses : s.Ties) + " ",
                                     std::to_string(s.Points) + " ",
                                     std::to_string(s.GoalsFor) + " ",
                                     std::to_string(s.GoalsAgainst) + "  "};
      ui::Label* cell =
          StandingsCell(w, news, values[0], widths[0], x, above.Top() + above.Height() - 5, ui::vbLeftJustify);
      for (int k = 1; k < 8 && cell; ++k)
        cell = StandingsCell(w, news, values[k], widths[k], cell->Left() + cell->Width() - 7, cell->Top(),
                             ui::vbRightJustify);
      const bool highlighted = rules.FavoriteTeams[s.Team] != 0 || rules.HighlightAllTeams == 1;
      for (int k = std::max(1, news.SlabCount - 7); k <= news.SlabCount; ++k) {
        news.SlabKind[static_cast<std::size_t>(k)] = 1;
        news.SlabTeam[static_cast<std::size_t>(k)] = s.Team;
        if (highlighted) {
          w.Slab[k].SetBackColor(r.HomeBackColor);
          w.Slab[k].SetForeColor(r.HomeForeColor);
        }
      }
      if (!leaderShown && hasGames[static_cast<std::size_t>(b)] > 0 && news.SlabCount >= 8) {
        leaderShown = true;
        DisplayStandingsTeamImage(w, s.Team, b, w.Slab[news.SlabCount - 7]);
      }
    }
  }
  const double largest = LargestTop(w, news);
  // The scroll bar offers the groups not shown; its own position is the
  // user's, the stored one only chooses the first group.
  ui::ScrollBar& bar = w.StandingsScroll;
  bar.SetVisible(false);
  bar.Move(0.5 * (W - bar.Width()), H - 1.5 * bar.Height());
  if (static_cast<int>(places.size()) < blockCount) {
    bar.SetMax(blockCount);
    bar.SetVisible(true);
  }
  return largest;
}

bool ListedGoalie(const league::PlayerRecord& p, int team, int set) {
  const league::StatLine& s = p.SeasonStats[set];
  return s.GamesPlayed >= 1 && p.TeamCode == team && p.PositionFlags[5] == 1 && s.Saves > 0;
}

// ---- Favourite-team page

void DrawGoaliesAndGames(QVMAINMENU& w, int team, int set) {
  OpeningNewsState& news = OpeningNews();
  const double W = w.LeaderPicture.Width(), H = w.LeaderPicture.Height();
  const double left = std::nearbyint(w.TeamLabel.Left());
  const ui::Label& last = w.Llab[std::max(1, OpeningScreenLinks().LinkCount)];
  double top = std::nearbyint(last.Top() + 1.5 * last.Height());
  if (!Cell(w, "   Goalies", 0.21 * W, ui::vbLeftJustify, kBlack, kWhite, true, left, top)) return;
  const std::pair<const char*, double> heads[8] = {{"GP ", 0.05}, {"Sv% ", 0.07}, {"GAA ", 0.07}, {"W ", 0.05},
                                                   {"L ", 0.05},  {"T ", 0.05},   {"OL ", 0.05},  {"SO ", 0.05}};
  for (const auto& [head, share] : heads) Follow(w, head, share * W, ui::vbRightJustify, kBlack, kWhite);
  top = LastBottom(w, 6);
  std::vector<NewsPlayer> byGames = news.Players.Rows;
  std::stable_sort(byGames.begin(), byGames.end(), [](const NewsPlayer& a, const NewsPlayer& b) {
    if (a.Games != b.Games) return a.Games > b.Games;
    return a.Entry > b.Entry;
  });
  int goalies = 0;
  for (const NewsPlayer& row : byGames) {
    const league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    if (!ListedGoalie(p, team, set)) continue;
    if (!Cell(w, PlayerName(p), 0.21 * W, ui::vbLeftJustify, kWhite, kBlack, false, left, top)) return;
    const std::vector<std::string> cells = GoalieCells(p, set);
    for (std::size_t k = 0; k < cells.size(); ++k) Follow(w, cells[k], heads[k].second * W, ui::vbRightJustify);
    OpeningScreenLinks().LinkLast(9, OpeningPlayerLink, row.Entry);
    top = LastBottom(w, 6);
    if (++goalies == 4) break;
  }

  // The games lists: no line starts below H - 3 line heights.
  const double h = w.Llab[1].Height();
  const double lowest = H - 3 * h;
  top = std::nearbyint(top + h);
  if (lowest < top) return;
  if (!Cell(w, "Recent Games", 0.42 * W, ui::vbCenter, kBlack, kWhite, false, left, top)) return;
  const double titleTop = top;
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  auto cityOf = [&](int t) { return league::IsTeamNumber(t) ? Trimmed(teams[t].City.str()) : std::string(); };
  // "  Apr 5": the first three letters of the season calendar's month name.
  auto dateOf = [](const league::GameRecord& g) {
    return "  " + league::SeasonMonthName(league::SeasonMonthOf(g.Month)).substr(0, 3) + " " + std::to_string(g.Day);
  };
  double y = std::nearbyint(titleTop + h);
  for (const NewsGame& game : RecentGamesOf(team)) {
    if (lowest < y) break;
    const league::GameRecord& g = league::ScheduleTables().PlayedGames[game.Index];
    if (!Cell(w, dateOf(g), 0.08 * W, ui::vbLeftJustify, kWhite, kBlack, false, left, y)) return;
    const std::string result = cityOf(g.Team[1]) + " " + std::to_string(g.Goals[1]) + " " + cityOf(g.Team[2]) + " " +
                               std::to_string(g.Goals[2]);
    if (!Follow(w, result, 0.34 * W + 7, ui::vbLeftJustify)) return;
    OpeningScreenLinks().LinkLast(2, OpeningGameLink, 0, Trimmed(g.BoxFile.str()));
    y = LastBottom(w, 6);
  }
  const double upcomingLeft = std::nearbyint(0.445 * W);
  if (!Cell(w, "Upcoming Games", 0.42 * W, ui::vbCenter, kBlack, kWhite, false, upcomingLeft, titleTop)) return;
  y = std::nearbyint(titleTop + h);
  for (const NewsGame& game : UpcomingGamesOf(team)) {
    if (lowest < y) return;
    const league::GameRecord& g = league::ScheduleTables().Schedule[game.Index];
    if (!Cell(w, dateOf(g), 0.08 * W, ui::vbLeftJustify, kWhite, kBlack, false, upcomingLeft, y)) return;
    const std::string pairing = cityOf(g.Team[1]) + (g.NeutralIce == 1 ? " vs " : " @ ") + cityOf(g.Team[2]);
    if (!Follow(w, pairing, 0.25 * W + 7, ui::vbLeftJustify)) return;
    if (!Follow(w, "", 0.09 * W + 7, ui::vbLeftJustify)) return;
    y = LastBottom(w, 6);
  }
}

void DisplayLogo(QVMAINMENU& w, int team) {
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  const std::string& folder = league::Program().LogoFolder;
  w.TeamImage.SetVisible(false);
  w.TeamImage.SetPicture("");
  const PicturePlace place = TeamLogoPlace(w.LeaderPicture.Width(), w.LeaderPictureList.Top());
  w.TeamImage.Move(place.Left, place.Top, place.Width, place.Height);
  const std::string logo = UsablePicture(folder, r.LogoFile.str(), PictureUse::TeamLogo);
  if (logo.empty()) return;
  try {
    w.TeamImage.SetPicture(ui::LoadPicture(logo));
    w.TeamImage.SetVisible(true);
  } catch (const std::exception&) {
    w.TeamImage.SetVisible(false);
  }
}

void DisplayCoachImage(QVMAINMENU& w, int team) {
  const league::TeamRecord& r = league::Teams().LeagueTeams[team];
  const PicturePlace logo{w.TeamImage.Left(), w.TeamImage.Top(), w.TeamImage.Width(), w.TeamImage.Height()};
  const PicturePlace place =
      CoachPhotoPlace(w.LeaderPicture.Width(), w.LeaderPictureList.Top(), logo, w.TeamImage.Visible());
  w.CoachImage.Move(place.Left, place.Top, place.Width, place.Height);
  w.CoachImage.SetVisible(false);
  const std::string& folder = league::Program().PhotoFolder;
  const std::string photo = UsablePicture(folder, r.CoachPhotoFile.str(), PictureUse::CoachPhoto);
  if (photo.empty()) return;
  try {
    w.CoachImage.SetPicture(ui::LoadPicture(photo));
    w.CoachImage.SetVisible(true);
  } catch (const std::exception&) {
    // An unreadable photo stays unseen.
  }
}

// Leader 1's photo over his line: his own picture, or the stock picture of
// his position. True when his refused photo name was renamed.
bool DisplayScoringLeaderPhoto(QVMAINMENU& w, league::PlayerRecord& p, const ui::Label& rank, const ui::Label& name) {
  ui::Image& image = w.ScoringLeaderImage;
  image.SetVisible(false);
  image.SetToolTipText(" " + Trimmed(p.FirstName.str()) + " " + Trimmed(p.LastName.str()) + " ");
  const PicturePlace place =
      ScoringPhotoPlace(w.LeaderPicture.Width(), rank.Left(), name.Top(), w.Llab[1].Height());
  image.Move(place.Left, place.Top, place.Width, place.Height);
  // A refused name gives way to the conventional one in memory (the card
  // opened from the page sees it); this page shows the stock picture.
  const bool renamed = RenameRefusedScoringPhoto(p);
  const bool own = !renamed && league::ShowPicture(image, ScoringPhotoFile(league::Program().PhotoFolder, p));
  image.SetVisible(own || league::ShowPicture(image, league::GenericPicture(StockPictureOf(p))));
  return renamed;
}

// The league's logo beside the season-mode title's frame.
void DisplayLeagueLogo(QVMAINMENU& w) {
  ui::Image& image = w.LeagueLogoImage;
  image.SetVisible(false);
  const PicturePlace place =
      LeagueLogoPlace(w.VantorImageShape.Left(), w.VantorImageShape.Top(), w.VantorImageShape.Height());
  image.Move(place.Left, place.Top, place.Width, place.Height);
  image.SetPicture("");
  if (!LeagueOpen()) return;
  const std::string logo =
      league::MediaPicture(league::Program().LogoFolder, league::Rules().LeagueLogoFile.str(), league::kAnyPictureRule);
  image.SetVisible(league::ShowPicture(image, logo));
}

// The news area's lists: filled by the news build, placed by the painter.
void FillGameLists(QVMAINMENU& w) {
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  ui::Grid& recent = w.RecentGamesGrid;
  recent.SetVisible(false);
  recent.Clear();
  recent.SetRows(1);
  recent.SetCols(3);
  recent.SetFixedRows(1);
  recent.SetTextMatrix(0, 2, "Recent Games");
  const std::vector<RecentGameRow> played = LeagueOpen() ? RecentGameRows(teams) : std::vector<RecentGameRow>{};
  recent.SetRows(static_cast<int>(played.size()) + 1);
  for (std::size_t k = 0; k < played.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    recent.SetTextMatrix(row, 0, played[k].BoxFile);
    recent.SetTextMatrix(row, 1, played[k].Date);
    recent.SetTextMatrix(row, 2, played[k].Result);
  }
  ui::Grid& upcoming = w.UpcomingGamesGrid;
  std::array<int, 1000>& records = MainWindowData().UpcomingGameRows;
  records.fill(0);
  upcoming.SetVisible(false);
  upcoming.Clear();
  upcoming.SetRows(1);
  upcoming.SetCols(5);
  upcoming.SetFixedRows(1);
  upcoming.SetTextMatrix(0, 1, "Upcoming Games");
  const std::vector<UpcomingGameRow> next = LeagueOpen() ? UpcomingGameRows(teams, league::Rules().LeagueState == 1)
                                                         : std::vector<UpcomingGameRow>{};
  upcoming.SetRows(static_cast<int>(next.size()) + 1);
  for (std::size_t k = 0; k < next.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    records[static_cast<std::size_t>(row)] = next[k].Game;
    upcoming.SetTextMatrix(row, 0, next[k].Date);
    upcoming.SetTextMatrix(row, 1, next[k].Pairing);
    upcoming.SetTextMatrix(row, 4, next[k].LongDate);
  }
  for (ui::Grid* grid : {&recent, &upcoming})
    for (int c = 0; c < grid->Cols(); ++c) grid->SetColAlignment(c, ui::flexAlignLeftCenter);
}

}  // namespace

// Under the standings, from 0.55 of the news area down; the column widths
// are shares of the lists' width.
void PlaceGameLists(QVMAINMENU& w, double standingsBottom) {
  const double W = w.NewsPicture.Width(), H = w.NewsPicture.Height();
  double y = std::nearbyint(standingsBottom + w.StandingsScroll.Height() + w.Slab[1].Height());
  if (0.55 * H > y) y = std::nearbyint(0.55 * H);
  ui::Grid& recent = w.RecentGamesGrid;
  ui::Grid& upcoming = w.UpcomingGamesGrid;
  const double width = std::round(0.49 * W - 298);
  recent.Move(298, y, width);
  upcoming.Move(std::round(0.51 * W), y, width);
  const ui::ScrollBar& bar = w.StandingsScroll;
  if (bar.Visible()) {
    const double room = bar.Top() - y - 0.7 * bar.Height();
    if (room > 500) recent.SetHeight(room);
  } else {
    recent.SetHeight(std::max(0.0, H - y - 0.008 * W));
  }
  upcoming.SetHeight(recent.Height());
  // Recent: hidden box name, date, result; upcoming: date, pairing, an empty
  // column, then the hidden long date.
  const double shares[2][5] = {{0, 0.14, 0.86, 0, 0}, {0.14, 0.60, 0.26, 0, 0}};
  int g = 0;
  for (ui::Grid* grid : {&recent, &upcoming}) {
    for (int c = 0; c < grid->Cols(); ++c)
      grid->SetColWidth(c, static_cast<int>(std::round(shares[g][c] * grid->Width())));
    grid->SetVisible(true);
    ++g;
  }
}

namespace {

// "<" and ">" stand in the page area's top right corner, above the first
// line of every page (its top is 298), right-aligned with the page list.
void PlaceNewsWindowSteps(QVMAINMENU& w) {
  constexpr double kTop = 40, kFirstLine = 298, kGap = 20;
  const ui::ComboBox& list = w.LeaderPictureList;
  const double height = std::min(list.Height(), kFirstLine - kTop - kGap);
  const double right = w.LeaderPicture.Width() - 40;
  w.RightCommand.Move(right - w.RightCommand.Width(), kTop, w.RightCommand.Width(), height);
  w.LeftCommand.Move(w.RightCommand.Left() - w.LeftCommand.Width() - kGap, kTop, w.LeftCommand.Width(), height);
}

// The players behind the pages are read again only when the players or
// teams file has changed since, or another league is open.
std::string PlayersStamp(int statSet) {
  std::string stamp = league::Program().LeagueFolder + "|" + std::to_string(statSet);
  for (const char* name : {league::PlayersFileName, "QVTEAMS"}) {
    std::error_code ec;
    const fs::path path = league::LeagueFile(name);
    const auto size = fs::file_size(path, ec);
    if (ec) {
      stamp += "|-";
      continue;
    }
    const auto when = fs::last_write_time(path, ec).time_since_epoch().count();
    stamp += "|" + std::to_string(size) + "@" + std::to_string(when);
  }
  return stamp;
}

// The file's records read again over entries 1.. of the pages' player table
// (whole records only); the combined entries after them and the ranked rows
// stay as built. A file of fewer than two records leaves the table as it is.
void ReloadPlayerRecords(NewsPlayers& players) {
  std::vector<league::PlayerRecord>& db = players.PlayerDatabase;
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  try {
    league::RecordFile file(path, league::PlayerRecordLength);
    const long count = std::min<long>(static_cast<long>(file.Length() / league::PlayerRecordLength),
                                      static_cast<long>(db.size()) - 1);
    if (count < 2) return;
    for (long k = 1; k <= count; ++k) league::GetPlayer(file, k, db[static_cast<std::size_t>(k)]);
  } catch (const std::exception&) {
    // An unreadable file leaves the table as the news build read it.
  }
}

}  // namespace

void DisplaySnapShotFavoriteTeam(QVMAINMENU& w, int page) {
  OpeningNewsState& news = OpeningNews();
  league::ProgramState& program = league::Program();
  const int entry = page - (OpeningFixedPageCount - 1);
  const int t = entry >= 1 && entry < static_cast<int>(news.TeamPageTeams.size())
                    ? news.TeamPageTeams[static_cast<std::size_t>(entry)]
                    : 0;
  program.CurrentTeam = t;
  if (!league::IsTeamNumber(t)) return;
  const league::TeamRecord& r = league::Teams().LeagueTeams[t];
  const double W = w.LeaderPicture.Width();
  const int games = r.Wins + r.Losses + r.Ties + r.OvertimeLosses;

  w.TeamLabel.SetCaption(FavouriteTeamTitle(r));
  w.TeamLabel.SetBackColor(r.HomeBackColor);
  w.TeamLabel.SetForeColor(r.HomeForeColor);
  w.TeamLabel.Move(40, 40, W - 80);
  w.TeamLabel.SetVisible(true);

  w.CoachLabel.SetCaption(Trimmed(r.CoachName.str()));
  w.CoachLabel.SetBackColor(r.HomeBackColor);
  w.CoachLabel.SetForeColor(r.HomeForeColor);
  // The coach line ends 50 before the page list.
  w.CoachLabel.Move(w.TeamLabel.Left(), w.LeaderPicture.Height() - w.LeaderPictureList.Height() - 60,
                    std::max(0.0, w.LeaderPictureList.Left() - 90), w.LeaderPictureList.Height());
  w.CoachLabel.SetVisible(CoachLineShown(r.CoachName.str()));

  DisplayLogo(w, t);
  DisplayCoachImage(w, t);

  const int set = games >= 1 ? league::StatSetReplay : league::StatSetReal;
  program.StatSet = set;
  const double x = w.TeamLabel.Left();
  const double y = w.TeamLabel.Top() + w.TeamLabel.Height() + 40;
  Cell(w, "   Skaters", 0.21 * W, ui::vbLeftJustify, kBlack, kWhite, true, x, y);
  const std::pair<const char*, double> columns[14] = {
      {"", 0.08},    {"GP", 0.05},  {"G", 0.05},    {"Ast", 0.05}, {"Pts", 0.05},  {"+/-", 0.05}, {"PIM", 0.05},
      {"S%", 0.065}, {"TOI", 0.06}, {"TkA", 0.065}, {"GvA", 0.05}, {"Hits", 0.05}, {"BkS", 0.05}, {"Fights", 0.071}};
  for (const auto& [head, share] : columns)
    Follow(w, std::string(head) + " ", share * W, ui::vbRightJustify, kBlack, kWhite);

  std::vector<NewsPlayer> ranked = news.Players.Rows;
  RankNewsPlayers(ranked, NewsRank::Points);
  double top = LastBottom(w, 6);
  int skaters = 0;
  for (const NewsPlayer& row : ranked) {
    const league::PlayerRecord& p = news.Players.PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    if (p.SeasonStats[set].GamesPlayed < 1 || p.TeamCode != t || p.PositionFlags[5] != 0) continue;
    if (!Cell(w, PlayerName(p), 0.21 * W, ui::vbLeftJustify, kWhite, kBlack, false, x, top)) return;
    const std::vector<std::string> cells = SkaterCells(p, set);
    for (std::size_t k = 0; k < cells.size(); ++k)
      Follow(w, cells[k], columns[k].second * W, k == 0 ? ui::vbLeftJustify : ui::vbRightJustify);
    OpeningScreenLinks().LinkLast(15, OpeningPlayerLink, row.Entry);
    top = LastBottom(w, 6);
    if (++skaters == 20) break;
  }
  DrawGoaliesAndGames(w, t, set);
}

void DisplayOpeningScoring(QVMAINMENU& w) {
  OpeningNewsState& news = OpeningNews();
  // Cell widths are shares of the news area; the second column stands at
  // 0.51 of the leader picture.
  const double W = w.NewsPicture.Width(), LW = w.LeaderPicture.Width();
  // The page counts the games as the results file holds them now.
  try {
    league::LoadScores();
  } catch (const std::exception&) {
    league::ScheduleTables().PlayedGamesCount = 0;
  }
  if (league::ScheduleTables().PlayedGamesCount == 0) {
    NoGamesPlayed(w, W);
    return;
  }
  const int set = news.OpeningStatSet;
  league::Program().StatSet = set;
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  // The leaders are those the news listed and ranked; their figures come
  // from the set shown, which under the hide-real-statistics rule can be
  // the other one.
  NewsPlayers* players = &news.Players;
  std::vector<NewsPlayer> ranked = players->Rows;
  RankNewsPlayers(ranked, NewsRank::Points);
  auto header = [&](double left, const char* title) {
    Cell(w, title, 0.32 * W - 28, ui::vbLeftJustify, kBlack, kWhite, true, left, 298);
    for (const char* head : {"GP", "G", "Ast", "Pts "})
      Follow(w, head, 0.04 * W, ui::vbRightJustify, kBlack, kWhite, true);
  };
  header(298, "          Scoring Leaders");
  const double columnOneLeft = std::nearbyint(w.Llab[1].Left());
  int leaders = 0;
  double left = columnOneLeft;
  for (const NewsPlayer& row : ranked) {
    if (leaders == 30) {
      left = std::nearbyint(0.51 * LW);
      header(left, "         Scoring Leaders");
    }
    league::PlayerRecord& p = players->PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    const league::StatLine& s = p.SeasonStats[set];
    ++leaders;
    const ui::Label& above = w.Llab[OpeningScreenLinks().LinkCount];
    const double top = std::nearbyint(above.Top() + above.Height() - 7);
    if (!Cell(w, " " + std::to_string(leaders) + " ", 0.03 * W, ui::vbRightJustify, kWhite, kBlack, false, left, top))
      return;
    Follow(w, PlayerName(p), 0.23 * W, ui::vbLeftJustify);
    std::string code = " FA ";
    if (league::IsTeamNumber(p.TeamCode)) code = " " + teams[p.TeamCode].Abbrev.str() + " ";
    if (p.TeamCode == reports::ComboTeamCode) code = " " + players->ComboCodes(row.Entry);
    Follow(w, code, 0.06 * W, ui::vbLeftJustify);
    Follow(w, std::to_string(s.GamesPlayed), 0.04 * W, ui::vbRightJustify);
    Follow(w, std::to_string(s.Goals), 0.04 * W, ui::vbRightJustify);
    Follow(w, std::to_string(s.Assists), 0.04 * W, ui::vbRightJustify);
    Follow(w, " " + std::to_string(s.Goals + s.Assists) + " ", 0.04 * W, ui::vbRightJustify);
    OpeningScreenLinks().LinkLast(7, OpeningPlayerLink, row.Entry);
    const int last = OpeningScreenLinks().LinkCount;
    if (league::IsTeamNumber(p.TeamCode) && league::Rules().FavoriteTeams[p.TeamCode] != 0) {
      const league::TeamRecord& r = teams[p.TeamCode];
      for (int k = std::max(1, last - 6); k <= last; ++k) {
        w.Llab[k].SetBackColor(r.HomeBackColor);
        w.Llab[k].SetForeColor(r.HomeForeColor);
      }
    }
    if (leaders == 1 && last >= 7 && DisplayScoringLeaderPhoto(w, p, w.Llab[last - 6], w.Llab[last - 5])) {
      // A renamed photo lives until the next page, for which the painter
      // reads the players again; the card opened from this page sees it.
      news.PlayersStamp.clear();
    }
    if (leaders == 60) break;
  }
}

void DisplayOpeningTeams(QVMAINMENU& w, OpeningPageKind kind) {
  // The tables' widths are shares of the news area, as the standings'.
  const double NW = w.NewsPicture.Width();
  // A results file under 10 bytes holds no game.
  if (ResultsFileLength() < 10) {
    NoGamesPlayed(w, NW);
    return;
  }
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  const std::vector<TeamTableRow> rows = OpeningTeamRows(teams, OpeningNews().OpeningStatSet);
  // Every team in use competes for the bold marks, played or not.
  const std::vector<TeamTableRow> competing = OpeningTeamRows(teams, OpeningNews().OpeningStatSet, true);
  const int limit = kind == OpeningPageKind::TeamStatistics ? 15 : 33;
  const league::RulesRecord& rules = league::Rules();
  double top = 298;
  auto table = [&](bool offence) {
    const std::vector<TeamTableColumn>& columns = offence ? OffenceColumns() : DefenceColumns();
    Cell(w, "", 0.03 * NW, ui::vbLeftJustify, kBlack, kWhite, true, 298, top);
    Follow(w, offence ? "  Offense" : "  Defense", 0.17 * NW, ui::vbLeftJustify, kBlack, kWhite, true);
    for (const TeamTableColumn& c : columns)
      Follow(w, c.Heading, c.Width * NW, ui::vbRightJustify, kBlack, kWhite, true);
    std::vector<TeamTableRow> order = rows;
    SortTeamRows(order, offence);
    int count = 0;
    for (const TeamTableRow& row : order) {
      const double y = LastBottomUnrounded(w, 5);  // team rows overlap by 5
      const league::TeamRecord& r = teams[row.Team];
      const bool favourite = rules.FavoriteTeams[row.Team] != 0;
      const long back = favourite ? r.HomeBackColor : kWhite, fore = favourite ? r.HomeForeColor : kBlack;
      ++count;
      if (!Cell(w, " " + std::to_string(count) + " ", 0.03 * NW, ui::vbRightJustify, back, fore, false, 298, y)) return;
      if (!Follow(w, "  " + Trimmed(r.City.str()), 0.17 * NW, ui::vbLeftJustify, back, fore)) return;
      const std::vector<std::string> cells = TeamCells(row, offence);
      const std::vector<double>& values = offence ? row.Offence : row.Defence;
      for (std::size_t k = 0; k < cells.size(); ++k) {
        // Every team that no competing team betters is bold, equal values alike.
        const bool leader = k >= 1 && TeamColumnLeader(competing, offence, k - 1, values[k - 1]);
        if (!Follow(w, cells[k], columns[k].Width * NW, ui::vbRightJustify, back, fore, leader)) return;
      }
      OpeningScreenLinks().LinkLast(static_cast<int>(cells.size()) + 2, OpeningTeamLink, row.Team);
      if (count == limit) break;
    }
  };
  if (kind != OpeningPageKind::TeamDefense) table(true);
  if (kind == OpeningPageKind::TeamStatistics) top = std::nearbyint(0.51 * w.LeaderPicture.Height());
  if (kind != OpeningPageKind::TeamOffense) table(false);
}

void SetNews(QVMAINMENU& window) {
  league::ProgramState& p = league::Program();
  if (p.GameInProgress == "Y") return;
  window.SetMousePointer(ui::vbHourglass);
  OpeningNewsState& news = OpeningNews();
  const bool open = LeagueOpen();
  if (open) {
    league::LoadTeams();
    if (ScoresExist()) league::LoadScores();
  }
  window.SetOpeningSeasonList();
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  news.TeamPageTeams.assign(league::MaxTeams + 1, 0);
  int n = 0;
  for (int t = 1; t <= league::MaxTeams && open; ++t)
    if (teams[t].InUse == 1) news.TeamPageTeams[static_cast<std::size_t>(++n)] = t;
  news.Filling = true;
  window.LeaderPictureList.Clear();
  for (const char* page : OpeningFixedPages) window.LeaderPictureList.AddItem(page);
  for (int k = 1; k <= n; ++k)
    window.LeaderPictureList.AddItem(teams[news.TeamPageTeams[static_cast<std::size_t>(k)]].City.str());
  // The refilled list has no choice until the painter restores the stored page.
  news.Filling = false;
  if (window.Slab.Exists(1)) window.Slab[1].SetLeft(298);
  news.StatSet = open ? NewsStatSet(teams) : league::StatSetReal;
  news.OpeningStatSet = OpeningStatSetOf(news.StatSet, league::Rules().HideRealStats);
  window.HideRealStatsLabel.SetVisible(open && league::Rules().HideRealStats == 1);
  p.StatSet = news.StatSet;
  news.Players = open ? ReadNewsPlayers(teams, news.StatSet) : NewsPlayers{};
  news.PlayersStamp = open ? PlayersStamp(news.StatSet) : std::string();
  teams::Weights().FightDataPresent = news.Players.FightDataPresent;
  // The upcoming list shows the schedule as the file holds it now.
  if (open) ReadScheduleFile();
  FillGameLists(window);
  news.Built = true;
  window.SetMousePointer(ui::vbDefault);
}

void PaintNews(QVMAINMENU& window) {
  league::ProgramState& p = league::Program();
  OpeningNewsState& news = OpeningNews();
  if (p.ReportFlagA == 1 || p.GameInProgress == "Y" || news.Painting) return;
  // Before the window's load step has made the label pools there is nothing to paint.
  if (!window.Llab.Exists(OpeningLabelPool) || !window.Slab.Exists(1000)) return;
  // A handler reached while painting (the page list's restore) finds the guard set.
  news.Painting = true;
  struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{news.Painting};
  window.SetMousePointer(ui::vbHourglass);
  const bool open = LeagueOpen();
  league::LoadSetupRecord();
  if (open) {
    league::LoadTeams();
    league::LoadRules();
  }
  if (!news.Built) SetNews(window);
  DisplayLeagueLogo(window);
  const league::RulesRecord& rules = league::Rules();
  const NewsTeamTable& teams = league::Teams().LeagueTeams;

  std::string title = open ? league::Trim(league::TrimText(rules.LeagueName.str())) : std::string();
  if (title.size() < 3) title = std::to_string(teams[1].SeasonYear);
  const bool playoffs = rules.LeagueState == 1;
  window.SeasonModeLabel.SetCaption(title + "\r" + (playoffs ? "Playoffs" : "Regular Season"));
  const long modeColour = playoffs ? ui::RGB(255, 0, 0) : ui::RGB(0, 128, 128);
  window.SeasonModeLabel.SetBackColor(modeColour);
  window.SeasonModeLabelShape.SetFillColor(modeColour);
  window.SwitchToPlayoffsMenu.SetCaption(playoffs ? "Switch To Regular Season" : "Switch To Playoffs");
  if (rules.LeagueState == 1) window.PlayoffBracketCommand.SetVisible(true);
  if (rules.LeagueState == 0) window.PlayoffBracketCommand.SetVisible(false);
  window.LeaderPictureList.SetVisible(true);
  window.ScheduledPlayoffGamesMenu.SetEnabled(playoffs);
  window.UnscheduledPlayoffGamesMenu.SetEnabled(playoffs);
  window.TOURNAMENTGAMEMENU.SetEnabled(playoffs);
  window.LEAGUEGAME.SetEnabled(!playoffs);
  window.SCHEDULEDGAME.SetEnabled(!playoffs);
  window.CreatePlayoffFolderMenu.SetEnabled(!playoffs && rules.PlayoffLeagueCreated != 1);
  p.NewsStale = "N";

  const double pageWidth = window.LeaderPicture.Width(), pageHeight = window.LeaderPicture.Height();
  window.LeaderPictureList.SetLeft(pageWidth - window.LeaderPictureList.Width() - 40);
  window.LeaderPictureList.SetTop(pageHeight - window.LeaderPictureList.Height() - 40);
  PlaceNewsWindowSteps(window);

  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.NewsCounter =
      static_cast<league::Integer>(RepairedOpeningPage(setup.NewsCounter, window.LeaderPictureList.ListCount()));
  if (window.LeaderPictureList.ListCount() > 0) window.LeaderPictureList.SetListIndex(setup.NewsCounter);
  window.AlternateRealityModeLabel.SetVisible(open && rules.AlternateReality != 0);

  if (open) {
    PlaceGameLists(window, DrawStandings(window, news));
  } else {
    // No league: nothing of the last one stays on the panel.
    ResetStandingsLabels(window, news);
    for (int b = 1; b <= league::MaxTeamBlocks; ++b) window.DivisionLeaderImage[b].SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&window.StandingsScroll, &window.RecentGamesGrid,
                                                              &window.UpcomingGamesGrid})
      c->SetVisible(false);
  }
  ResetLabels(window);
  window.ScoringLeaderImage.SetVisible(false);
  window.TeamImage.SetVisible(false);
  window.TeamLabel.SetVisible(false);
  window.CoachLabel.SetVisible(false);
  window.CoachImage.SetVisible(false);
  HideLeaderPhotos(window);

  if (open) {
    // The pages read the players as the file holds them now.
    const std::string stamp = PlayersStamp(news.StatSet);
    if (stamp != news.PlayersStamp) {
      // Another file than the table was ranked from: the ranks and combined
      // entries would name other players, so all of it is built anew.
      news.Players = ReadNewsPlayers(teams, news.StatSet);
      news.PlayersStamp = stamp;
      ++news.PlayersReads;
    } else {
      ReloadPlayerRecords(news.Players);
    }
    const int page = setup.NewsCounter;
    const OpeningPageKind kind = OpeningPageKindAt(page);
    switch (kind) {
      case OpeningPageKind::TeamStatistics:
      case OpeningPageKind::TeamOffense:
      case OpeningPageKind::TeamDefense:
        DisplayOpeningTeams(window, kind);
        break;
      case OpeningPageKind::Scoring:
        DisplayOpeningScoring(window);
        break;
      case OpeningPageKind::Snapshot:
      case OpeningPageKind::TheBest:
        if (const OpeningPageProcedure& other = OpeningPageProcedures()[static_cast<std::size_t>(kind)]) other(window);
        break;
      case OpeningPageKind::Team:
        DisplaySnapShotFavoriteTeam(window, page);
        break;
    }
  }
  for (int n = 1; n <= OpeningScreenLinks().LinkCount; ++n) window.Llab[n].SetVisible(true);
  window.SetMousePointer(ui::vbDefault);
  // The start-up montage stays a second more, while the window paints.
  window.HideSplashAfterPause();
}

void ScrollStandings(QVMAINMENU& window, int first) {
  // The painter's own setting of the bar is no move of the user's.
  if (OpeningNews().Painting || !LeagueOpen()) return;
  // The league's own rules, as stored, take the new first group.
  if (!league::LoadRules()) return;
  league::Rules().StandingsScroll = static_cast<league::Byte>(std::clamp(first, 1, 36));
  league::SaveRules();
  PaintNews(window);
}

void StepNewsWindow(QVMAINMENU& window, bool right) {
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.OpeningScreenPage =
      static_cast<league::Byte>(right ? NewsWindowRight(setup.OpeningScreenPage) : NewsWindowLeft(setup.OpeningScreenPage));
  league::SaveSetupRecord();
  league::Program().NewsStale = "Y";
  SetNews(window);
}

std::array<OpeningPageProcedure, OpeningFixedPageCount>& OpeningPageProcedures() {
  static std::array<OpeningPageProcedure, OpeningFixedPageCount> procedures;
  return procedures;
}

void FollowOpeningLink(QVMAINMENU& window, int index) {
  league::ProgramState& p = league::Program();
  if (p.GameInProgress == "Y" || index < 1 || index > OpeningLabelPool) return;
  const OpeningLinks& links = OpeningScreenLinks();
  const int kind = links.LinkKind[static_cast<std::size_t>(index)];
  const int number = links.LinkNumber[static_cast<std::size_t>(index)];
  if (kind == OpeningTeamLink && league::IsTeamNumber(number)) {
    OpenOpeningRoster(window, number);
  } else if (kind == OpeningPlayerLink) {
    OpeningNewsState& news = OpeningNews();
    if (number < 1 || number >= static_cast<int>(news.Players.PlayerDatabase.size())) return;
    // The player goes to team slot 1, roster slot 1 through "TempPlayer".
    league::PlayerRecord& slotOne = teams::Slots().GamePlayers(1, 1);
    players::CopyThroughScratchFile(players::TempPlayerFile,
                                    news.Players.PlayerDatabase[static_cast<std::size_t>(number)], slotOne);
    p.SideSlot = 1;
    p.SelectedPlayer = 1;
    // Slot 1 and the current team are the player's own team code.
    p.GameTeam[1] = slotOne.TeamCode;
    p.CurrentTeam = slotOne.TeamCode;
    players::CardContext context;
    context.Opener = players::CardOpener::OpeningScreen;
    context.TeamSlot = 1;
    context.RosterSlot = 1;
    p.FormModeA = 0;  // no player list
    // A combined entry exists only in memory: it is shown, never changed.
    context.ReadOnly = slotOne.TeamCode == reports::ComboTeamCode;
    players::OpenPlayerCard(context);
  } else if (kind == OpeningGameLink) {
    ShowOpeningBox(links.LinkBoxFile[static_cast<std::size_t>(index)]);
  }
  window.SetMousePointer(ui::vbDefault);
}

void OpenOpeningRoster(QVMAINMENU& window, int team) {
  league::ProgramState& p = league::Program();
  if (p.GameInProgress == "Y" || !league::IsTeamNumber(team)) return;
  p.CurrentTeam = team;
  p.SideSlot = 1;
  p.GameTeam[1] = team;
  teams::OpenRoster(team, 1, teams::RosterOpener::OpeningScreen);
  p.ReportFlagA = 0;
  SetNews(window);
  PaintNews(window);
}

bool ShowOpeningBox(const std::string& boxFile) {
  league::ProgramState& p = league::Program();
  const std::string name = league::Trim(boxFile);
  if (!AcceptedBoxLink(name)) return false;
  std::string error;
  // Read once through the box object: no figures go into a team slot.
  const std::vector<std::string> lines = postgame::BoxReportLines(name, error);
  if (error == postgame::BoxNameRefused) return false;  // it has beeped
  if (!error.empty()) {
    ui::MsgBox("The box score of this game cannot be shown: " + error + ".", ui::vbOKOnly + ui::vbExclamation,
               "Box Score");
    return false;
  }
  league::LoadTeams();
  p.GameInProgress = "N";
  p.BoxFileName = name;
  reports::WriteReport(lines, "BOX");
  reports::StatReport();
  reports::Reports().ReportWordA = 0;
  reports::Reports().ReportScrollRedraw = 0;
  return true;
}

}  // namespace app
