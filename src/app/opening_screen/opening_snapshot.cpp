/*
 * Draws a page of player leader boxes and, with replay statistics, team and all-star lists along
 * its foot. DisplayOpeningSnapshot chooses the statistic set, has RankedLeaders or GoalieLeaders
 * turn the news table into rows of text, and hands them to DrawLeaderBox, which sets them out as
 * labels with links and a photo. A Pen carries the position from box to box, and a new row hangs
 * under the last label drawn, so the order of drawing is part of the layout. DrawLeaderBox and
 * TeamList return false when a label cannot be had, and the page stops there.
 */
#include "app/opening_screen/opening_snapshot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_best.h"
#include "app/opening_screen/opening_page_cells.h"
#include "app/opening_screen/opening_screen.h"
#include "league/era_file.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "reports/league_reports/all_stars.h"
#include "reports/leaders/leader_database.h"
#include "reports/league_reports/standings.h"
#include "ui/number_text.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which
  // accented letters can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The length is compared first; without that the subtraction would wrap for a string shorter
  // than tail, and compare would throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A photo file inside folder of at least 20 bytes; "" otherwise. A
// backslash in the stored name leads into a subfolder of folder; a name
// whose ".." parts would lead out of folder names no file.
std::string PhotoInFolder(const std::string& folder, const std::string& name) {
  if (!LeaderPhotoNameUsable(name)) return "";
  std::error_code ec;
  fs::path path = league::ToPath(folder);
  const std::string trimmed = league::Trim(name);
  // Counts how far below folder the path stands. "a\..\b.jpg" runs 1, 0, 1 and is accepted.
  int depth = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = trimmed.find('\\', start);
    const std::string part = trimmed.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") --depth;
    else if (!part.empty() && part != ".") ++depth;
    // Tested after each part, not once at the end: "a\..\..\b\c.jpg" runs 1, 0, -1 and is refused
    // here, though its final count would be 1 again.
    if (depth < 0) return "";
    path /= part;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  path = path.lexically_normal();
  // The overloads taking ec report a failure through it instead of throwing, so a missing folder
  // ends in "" and the page goes on.
  if (!fs::is_regular_file(path, ec)) return "";
  const std::uintmax_t size = fs::file_size(path, ec);
  // On failure file_size returns the largest possible number, which would pass the 20-byte test,
  // hence the check of ec as well.
  return !ec && size >= 20 ? path.string() : "";
}

// Games played are not read from a field but added up from the four kinds of result.
int ReplayGames(const league::TeamRecord& r) { return r.Wins + r.Losses + r.Ties + r.OvertimeLosses; }

// ---- Leader boxes

struct LeaderRow {
  // Index into PlayerDatabase, also used as the target of the row's link.
  int Entry = 0;
  // The texts after the team cell, in column order; DrawLeaderBox reads Cells[k + 3] for value k.
  std::vector<std::string> Values;
};

// Layout of one box. Cells needs three entries more than each row has values. The first three
// shares add up to the title's share (0.03 + 0.22 + 0.05 = 0.3 on the right), which keeps the
// captions over their columns.
struct LeaderBox {
  std::string Title;
  double TitleWidth = 0;
  std::vector<std::pair<std::string, double>> Heads;  // caption, share of the news area
  std::vector<double> Cells;                          // place, name, team, then the values
  std::string NameLead;                               // blanks before the name
  bool Scoring = false;
  ui::Image* Photo = nullptr;
};

// Where the next label row starts, in window coordinates. DrawLeaderBox moves it and the next box
// starts from it.
struct Pen {
  double X = 0, Y = 0;
};

// One leader box at the pen; false once the label pool is used up. The pen
// is left at the next box's origin in the right-hand column. A leader
// whose photo name cannot be used gets "Last_First.jpg" in players and in
// the news players (the page's table) until the players are read again
// before the next page.
bool DrawLeaderBox(QVMAINMENU& w, const LeaderBox& box, const std::vector<LeaderRow>& rows, NewsPlayers& players,
                   NewsPlayers& newsPlayers, Pen& pen) {
  const double N = w.NewsPicture.Width(), L = w.LeaderPicture.Width();
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  if (!PageCell(w, box.Title, box.TitleWidth, ui::vbLeftJustify, pen.X, pen.Y, true)) return false;
  for (const auto& [caption, share] : box.Heads)
    if (!PageCellBeside(w, caption, N * share, ui::vbRightJustify, true)) return false;
  int place = 0;
  for (const LeaderRow& row : rows) {
    const league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(row.Entry)];
    ++place;
    const double rowLeft = box.Scoring ? WholeTwips(w.Llab[1].Left()) : WholeTwips(L * 0.51);
    // The last label is looked up before the new cell is made, because the new cell then becomes
    // the last one. In the first row it is the last heading.
    const ui::Label& above = LastPageCell(w);
    pen.Y = WholeTwips(above.Top() + above.Height() - OpeningOverlap);
    pen.X = rowLeft;
    const ui::Label* first =
        PageCell(w, " " + std::to_string(place) + " ", N * box.Cells[0], ui::vbRightJustify, pen.X, pen.Y);
    if (!first) return false;
    // Position of the place cell, kept for the photo, which is placed once the rest of the row is
    // drawn.
    const double rowTop = first->Top(), rowFirstLeft = first->Left();
    const std::string name = box.NameLead + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str());
    if (!PageCellBeside(w, name, N * box.Cells[1], ui::vbLeftJustify)) return false;
    if (!PageCellBeside(w, LeaderTeamText(p.TeamCode, teams, players.ComboCodes(row.Entry)), N * box.Cells[2],
                        ui::vbLeftJustify))
      return false;
    for (std::size_t k = 0; k < row.Values.size(); ++k)
      if (!PageCellBeside(w, row.Values[k], N * box.Cells[k + 3], ui::vbRightJustify)) return false;
    // The labels of this row: 7 in the scoring box (3 + 4 values), 6 in the others (3 + 3). Link
    // and colours are applied to that many of the latest labels, so no other label may be made in
    // between.
    const int cells = 3 + static_cast<int>(row.Values.size());
    OpeningScreenLinks().LinkLast(cells, OpeningPlayerLink, row.Entry);
    FavouriteColours(w, cells, p.TeamCode);
    if (place == 1 && box.Photo) {
      ui::Image& image = *box.Photo;
      // Hidden first, so that a leader without a player entry leaves no photo of an earlier leader
      // on the page.
      image.SetVisible(false);
      if (row.Entry < 1) continue;
      image.SetToolTipText(" " + league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()) + " ");
      // The right-hand photos follow the scoring photo's width as it stands.
      image.SetWidth(box.Scoring ? L * 0.04 : w.ScoringLeaderImage.Width() * 0.83);
      // Taken from the width just set, so the width has to come first; the frame is three high to
      // two wide.
      image.SetHeight(1.5 * image.Width());
      image.SetLeft(rowFirstLeft - (box.Scoring ? L * 0.007 : 0));
      // Puts the bottom edge slightly above the bottom of the first row, so that the photo extends
      // upwards over the title.
      image.SetTop(rowTop + w.Llab[1].Height() - image.Height() - L * 0.003);
      std::string photo;
      if (LeaderPhotoNameUsable(p.PhotoFile.str())) {
        photo = LeaderPhotoFile(league::Program().PhotoFolder, p);
      } else {
        // photo stays empty on this branch, so the generic picture is shown this time and the new
        // name is only stored.
        const std::string fallback = LeaderPhotoFallbackName(p);
        for (NewsPlayers* table : {&players, &newsPlayers})
          if (static_cast<std::size_t>(row.Entry) < table->PlayerDatabase.size())
            table->PlayerDatabase[static_cast<std::size_t>(row.Entry)].PhotoFile = fallback;
        // The repair lasts until the next page: the painter reads the players again.
        OpeningNews().PlayersStamp.clear();
      }
      // An empty name is not tried at all, and a file that fails to load ends at the same generic
      // picture.
      if (photo.empty() || !league::ShowPicture(image, photo))
        league::ShowPicture(image, league::GenericPicture(GenericPhotoElement(p)));
      image.SetVisible(true);
      image.ZOrder(0);  // over the labels it overlaps
    }
  }
  const ui::Label& last = LastPageCell(w);
  // After the scoring box the pen returns to the top for the right-hand column. After any other
  // box it goes 1.66 label heights below the top of the last label, which leaves a gap between
  // boxes.
  pen.Y = box.Scoring ? WholeTwips(w.Slab[1].Top()) : WholeTwips(last.Top() + last.Height() * 1.66);
  pen.X = WholeTwips(L * 0.51);
  return true;
}

// A listed player's figures in the set the page shows. The news table
// ranks by the set it was built from; under "Hide Real Stats" before the
// first result that is the real one, and the rows then show the replay
// figures of the player's record.
NewsPlayer ShownFigures(const NewsPlayers& players, const NewsPlayer& row, int shownSet, int rankedSet) {
  if (shownSet == rankedSet || row.Entry < 1 || row.Entry >= static_cast<int>(players.PlayerDatabase.size()))
    return row;
  const league::StatLine& s = players.PlayerDatabase[static_cast<std::size_t>(row.Entry)].SeasonStats[shownSet];
  // A copy is changed, so the news table keeps the figures it is ranked by. Team and TeamGames
  // stay those of the ranked set.
  NewsPlayer shown = row;
  shown.Games = s.GamesPlayed;
  shown.Goals = s.Goals;
  shown.Assists = s.Assists;
  shown.PenaltyMinutes = s.PenaltyMinutes;
  // Points are added up anew from the same line as the goals and assists, so the three shown
  // figures agree.
  shown.Points = s.Goals + s.Assists;
  shown.GoalsAgainst = NewsGoalsAgainstAverage(s);
  return shown;
}

// The points ranking's key is points x 10000 + entry: a key below 1 lists
// no player.
bool ListedByPoints(const NewsPlayer& r) { return static_cast<long>(r.Points) * 10000 + r.Entry >= 1; }

std::vector<LeaderRow> RankedLeaders(const NewsPlayers& players, NewsRank by, int limit, int shownSet, int rankedSet) {
  // Sorted on a copy; the news table's own order is left alone for the other boxes.
  std::vector<NewsPlayer> ranked = players.Rows;
  RankNewsPlayers(ranked, by);
  std::vector<LeaderRow> rows;
  for (const NewsPlayer& listed : ranked) {
    if (static_cast<int>(rows.size()) >= limit) break;
    // Games are not looked at in this ranking. A player with 0 points and entry 7 has the key 7
    // and is listed; entry 0 with 0 points is not.
    if (by == NewsRank::Points && !ListedByPoints(listed)) continue;
    // Tests the games of the ranked set, so a player can pass here and still show 0 games in the
    // other set.
    if (by != NewsRank::Points && listed.Games < 1) continue;
    // Order and selection come from listed, the printed figures from r. When the two sets differ,
    // the column need not fall from row to row.
    const NewsPlayer r = ShownFigures(players, listed, shownSet, rankedSet);
    int value = 0;
    std::vector<std::string> cells = {std::to_string(r.Games)};
    switch (by) {
      case NewsRank::Points:
        value = r.Points;
        cells.push_back(std::to_string(r.Goals));
        cells.push_back(std::to_string(r.Assists));
        cells.push_back(" " + std::to_string(r.Points) + " ");
        break;
      case NewsRank::Goals:
        value = r.Goals;
        break;
      case NewsRank::Assists:
        value = r.Assists;
        break;
      case NewsRank::PenaltyMinutes:
        value = r.PenaltyMinutes;
        break;
    }
    // One without points or goals still fills an empty place.
    if (by != NewsRank::Points) {
      cells.push_back(std::to_string(value));
      // The shown set may have no games even though the ranked one has, so the division is guarded
      // and such a row shows ".00".
      cells.push_back(PerGameText(r.Games > 0 ? static_cast<double>(value) / r.Games : 0));
    }
    rows.push_back({r.Entry, cells});
  }
  return rows;
}

std::vector<LeaderRow> GoalieLeaders(const NewsPlayers& players, const NewsTeamTable& teams, int set, int rankedSet,
                                     int limit) {
  // Pointers into players.Rows, which must not grow or be reordered while they are held.
  std::vector<const NewsPlayer*> goalies;
  for (const NewsPlayer& r : players.Rows) {
    const league::PlayerRecord& p = players.PlayerDatabase[static_cast<std::size_t>(r.Entry)];
    // A combined entry stands for several teams, so its own TeamGames is replaced by the largest
    // count among them. The count is taken in the ranked set, like r.Games beside it.
    const int teamGames =
        r.Team == reports::ComboTeamCode ? CombinedTeamGames(players, r.Entry, teams, rankedSet) : r.TeamGames;
    if (GoalieQualifies(p.PositionFlags[5] == 1, r.Games, teamGames)) goalies.push_back(&r);
  }
  // Lowest average first; goalies with equal averages keep the order of the news table.
  std::stable_sort(goalies.begin(), goalies.end(),
                   [](const NewsPlayer* a, const NewsPlayer* b) { return a->GoalsAgainst < b->GoalsAgainst; });
  std::vector<LeaderRow> rows;
  for (const NewsPlayer* r : goalies) {
    if (static_cast<int>(rows.size()) >= limit) break;
    // In the stat line GoalsAgainst is the number of goals, in a NewsPlayer it is the average; the
    // row shows both, side by side.
    const league::StatLine& s = players.PlayerDatabase[static_cast<std::size_t>(r->Entry)].SeasonStats[set];
    const NewsPlayer shown = ShownFigures(players, *r, set, rankedSet);
    rows.push_back(
        {r->Entry, {std::to_string(shown.Games), std::to_string(s.GoalsAgainst), AverageText(shown.GoalsAgainst)}});
  }
  return rows;
}

// ---- Team lists along the foot of the page (replay statistics only)

bool TeamTitle(QVMAINMENU& w, const char* title, double left, double top) {
  // The width matches a list row, whose two cells take 0.17 and 0.06 of the news area, together
  // 0.23.
  return PageCell(w, title, w.NewsPicture.Width() * 0.23 - OpeningOverlap, ui::vbCenter, left, top, true) != nullptr;
}

bool TeamList(QVMAINMENU& w, const char* title, double left, double top, const std::vector<SnapshotTeamRow>& rows,
              bool tenths) {
  const double N = w.NewsPicture.Width();
  if (!TeamTitle(w, title, left, top)) return false;
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  for (const SnapshotTeamRow& row : rows) {
    const ui::Label& above = LastPageCell(w);
    // Each row starts 5 units above the lower edge of the one before, so neighbouring labels
    // overlap a little.
    if (!PageCell(w, " " + league::Trim(teams[row.Team].City.str()), N * 0.17, ui::vbLeftJustify, left,
                  above.Top() + above.Height() - 5))
      return false;
    const std::string value = tenths ? OneDecimal(row.Value) + " " : AverageText(row.Value);
    if (!PageCellBeside(w, value, N * 0.06, ui::vbRightJustify)) return false;
    // City and value are two labels, and both lead to the team.
    OpeningScreenLinks().LinkLast(2, OpeningTeamLink, row.Team);
    FavouriteColours(w, 2, row.Team);
  }
  return true;
}

// The second defenceman's row is coloured by the team code of his own
// player entry (entry 0, no player, when the slot is empty); the other rows
// by the team kept with the all-star entry.
void AllStarsList(QVMAINMENU& w, double top, const NewsPlayers& players) {
  const double N = w.NewsPicture.Width(), left = WholeTwips(w.LeaderPicture.Width() * 0.76);
  const reports::AllStarTable table = reports::AllStarTeams();
  if (!TeamTitle(w, "All-Stars", left, top)) return;
  // Slot 4 supplies two rows, its first and second rank; the other slots listed give their first
  // rank.
  const std::pair<int, int> rows[6] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {6, 1}};  // slot, rank
  for (const auto& [slot, rank] : rows) {
    const reports::RankEntry& e = table.Slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rank)];
    const ui::Label& above = LastPageCell(w);
    if (!PageCell(w, " " + e.EntryText, N * 0.23 - OpeningOverlap, ui::vbLeftJustify, left,
                  above.Top() + above.Height() - 5))
      return;
    OpeningScreenLinks().LinkLast(1, OpeningPlayerLink, e.PlayerRecordNumber);
    int team = e.TeamNumber;
    if (slot == 4 && rank == 2) {
      // A negative record number is raised to 0 before the cast, which would otherwise turn it
      // into a huge index.
      const std::size_t entry = static_cast<std::size_t>(std::max(0, e.PlayerRecordNumber));
      team = entry < players.PlayerDatabase.size() ? players.PlayerDatabase[entry].TeamCode : 0;
    }
    FavouriteColours(w, 1, team);
  }
}

}  // namespace

// ---- Pieces

std::string PerGameText(double value) {
  // Formatted first and shortened afterwards: 12 goals in 20 games give 0.6, then "0.60", then
  // ".60 ". A value such as 1.25 keeps its leading digit.
  std::string text = ui::FormatFixed(value, 2);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  // Removes the zero behind the minus sign, so "-0.25" becomes "-.25".
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text + " ";
}

std::string AverageText(double value) { return ui::FormatFixed(value, 2) + " "; }

std::string LeaderTeamText(int code, const NewsTeamTable& teams, const std::string& comboCodes) {
  // Each range is tested before teams is indexed. For code 1005 the first two tests fail and the
  // third reads team 5.
  if (league::IsTeamNumber(code)) return " " + teams[code].Abbrev.str() + " ";
  if (code == reports::ComboTeamCode) return " " + comboCodes;
  if (league::IsTeamNumber(code - 1000)) return " " + teams[code - 1000].Abbrev.str() + " ";
  return " FA ";
}

bool LeaderPhotoNameUsable(const std::string& stored) {
  // Length and ending are judged on the trimmed name, the first character on the stored one.
  // Trailing blanks are therefore accepted and a leading blank is refused.
  const std::string name = league::Trim(stored);
  const std::string upper = Upper(name);
  const bool ending = EndsWith(upper, ".JPG") || EndsWith(upper, ".BMP") || EndsWith(upper, ".GIF") ||
                      EndsWith(upper, ".WMF") || EndsWith(upper, ".JPEG");
  // The six-character minimum leaves at least two characters before a three-letter ending:
  // "AB.JPG" passes, "A.JPG" does not.
  if (!ending || name.size() < 6 || stored.empty() || stored[0] == ' ') return false;
  const unsigned char c = static_cast<unsigned char>(stored[0]);
  // A letter A to Z in either case, whatever the locale says of other bytes.
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (!letter && !(c >= '1' && c <= '9')) return false;
  return name.find('/') == std::string::npos;
}

std::string LeaderPhotoFallbackName(const league::PlayerRecord& p) {
  const std::string stem = league::Trim(league::Trim(p.LastName.str()) + "_" + league::Trim(p.FirstName.str()));
  // Trimmed again after the cut, since the cut can fall just behind a blank. With ".jpg" the name
  // has at most 30 characters.
  return league::Trim(stem.substr(0, 26)) + ".jpg";
}

std::string LeaderPhotoFile(const std::string& folder, const league::PlayerRecord& p) {
  return PhotoInFolder(folder, p.PhotoFile.str());
}

int GenericPhotoElement(const league::PlayerRecord& p) {
  // The goalie flag is tested first, so a player carrying both flags gets the goalie picture.
  if (p.PositionFlags[5] == 1) return 5;
  if (p.PositionFlags[4] == 1) return 4;
  return 1;
}

// With 82 team games the limit is 49.2, so 50 games qualify and 49 do not. With 0 team games, as
// CombinedTeamGames returns when it finds no team, one game is enough.
bool GoalieQualifies(bool goalie, int games, int teamGames) { return goalie && games >= 1 && 0.6 * teamGames <= games; }

int CombinedTeamGames(const NewsPlayers& players, int entry, const NewsTeamTable& teams, int statSet) {
  const std::vector<league::PlayerRecord>& db = players.PlayerDatabase;
  if (entry < 1 || entry >= static_cast<int>(db.size())) return 0;
  const league::PlayerRecord& c = db[static_cast<std::size_t>(entry)];
  int most = 0;
  // Finds the player's separate entries by scanning the whole database for the same first and last
  // name. Entry 0 is no player and is passed over.
  for (std::size_t k = 1; k < db.size(); ++k) {
    const league::PlayerRecord& p = db[k];
    // Combined entries are skipped, the one being measured included, because their code names no
    // single team.
    if (p.TeamCode == reports::ComboTeamCode || p.FirstName.str() != c.FirstName.str() ||
        p.LastName.str() != c.LastName.str())
      continue;
    // Code 1005 marks a former player of team 5, whose games count as well.
    const int team = p.TeamCode > 1000 ? p.TeamCode - 1000 : p.TeamCode;
    if (!league::IsTeamNumber(team)) continue;
    // In the real set the count comes from the era row of the player's season, in the replay set
    // from the team's own results.
    const int games = statSet == league::StatSetReal
                          ? league::EraRow(p.SeasonYear > 2050 ? 2014 : p.SeasonYear).GamesPro
                          : ReplayGames(teams[team]);
    most = std::max(most, games);
  }
  return most;
}

std::vector<SnapshotTeamRow> SnapshotTeamRows(const NewsTeamTable& teams, bool offence) {
  std::vector<SnapshotTeamRow> rows;
  for (int t = 1; t <= league::MaxTeams; ++t) {
    const league::TeamRecord& r = teams[t];
    const int games = ReplayGames(r);
    // Leaving out teams without games also keeps the division below from dividing by zero.
    if (r.InUse != 1 || games <= 0) continue;
    const double goals =
        offence ? r.TeamTotals[league::StatSetReplay].Goals : r.OpponentTotals[league::StatSetReplay].Goals;
    rows.push_back({t, goals / games});
  }
  // Compared as shown, to the hundredth; equal values in team order.
  auto shown = [](double v) { return std::nearbyint(v * 100); };
  std::stable_sort(rows.begin(), rows.end(), [&](const SnapshotTeamRow& a, const SnapshotTeamRow& b) {
    return offence ? shown(a.Value) > shown(b.Value) : shown(a.Value) < shown(b.Value);
  });
  // Cut only after sorting, so the rows dropped are the lowest placed.
  if (rows.size() > 7) rows.resize(7);
  return rows;
}

std::vector<SnapshotTeamRow> SnapshotPowerRows(const NewsTeamTable& teams) {
  std::vector<SnapshotTeamRow> rows;
  // The order is taken over from ComputePowerRankings; nothing is sorted here.
  for (const reports::PowerPlace& place : reports::ComputePowerRankings(teams)) {
    if (rows.size() == 7) break;
    // The test reads the value as shown: one that shows as 0.0 is left out.
    if (std::stod(OneDecimal(place.Rating)) <= 0 || !league::IsTeamNumber(place.Team)) continue;
    rows.push_back({place.Team, place.Rating});
  }
  return rows;
}

// ---- The page

void HideLeaderPhotos(QVMAINMENU& w) {
  // A page without leader boxes does not touch these images, so photos from the page before would
  // stay visible over it.
  for (ui::Image* image : {&w.ScoringLeaderImage, &w.GoalsLeaderImage, &w.AssistsLeaderImage, &w.PIMLeaderImage,
                           &w.SavesLeaderImage, &w.GAALeaderImage})
    image->SetVisible(false);
}

void DisplayOpeningSnapshot(QVMAINMENU& w) {
  OpeningNewsState& news = OpeningNews();
  const NewsTeamTable& teams = league::Teams().LeagueTeams;
  const int set = news.OpeningStatSet;
  // The choice is stored program-wide, so it stays in force after the page is drawn.
  league::Program().StatSet = set;
  // The boxes list and rank the players as the news table holds them, and
  // show the figures of the set the page shows.
  NewsPlayers* players = &news.Players;
  const int ranked = news.StatSet;
  const bool real = set == league::StatSetReal;
  const double N = w.NewsPicture.Width();
  // Builds the layout shared by the four right-hand boxes; title, captions and photo differ. The
  // box only points to the photo, which belongs to the window.
  auto rightColumn = [&](const std::string& title, const char* stat, const char* average, ui::Image& photo) {
    LeaderBox box;
    box.Title = "           " + title;
    box.TitleWidth = N * 0.3;
    box.Heads = {{" GP", 0.05}, {stat, 0.06}, {average, 0.05}};
    box.Cells = {0.03, 0.22, 0.05, 0.05, 0.06, 0.05};
    box.NameLead = "    ";
    box.Photo = &photo;
    return box;
  };
  LeaderBox scoring;
  scoring.Title = "          Scoring Leaders";
  scoring.TitleWidth = N * 0.32 - 28;
  scoring.Heads = {{" GP", 0.04}, {"G ", 0.04}, {"Ast ", 0.04}, {"Pts ", 0.04}};
  scoring.Cells = {0.03, 0.23, 0.06, 0.04, 0.04, 0.04, 0.04};
  scoring.NameLead = "   ";
  scoring.Scoring = true;
  scoring.Photo = &w.ScoringLeaderImage;

  // The team lists' titles stand at 0.76 of the picture's height.
  const double LW = w.LeaderPicture.Width();
  const double teamTop = WholeTwips(w.LeaderPicture.Height() * 0.76);
  // Real statistics have no lists at the foot, so the boxes may run longer: 33 scorers and 7 rows
  // on the right, against 25 and 5.
  const int rightLimit = real ? 7 : 5;

  Pen pen{155, 298};
  NewsPlayers& table = news.Players;
  // Has to come first: it sets the photo width the other boxes scale from and moves the pen to the
  // right-hand column.
  if (!DrawLeaderBox(w, scoring, RankedLeaders(*players, NewsRank::Points, real ? 33 : 25, set, ranked), *players,
                     table, pen))
    return;
  if (!DrawLeaderBox(w, rightColumn("Goals", "Goals ", "Avg ", w.GoalsLeaderImage),
                     RankedLeaders(*players, NewsRank::Goals, rightLimit, set, ranked), *players, table, pen))
    return;
  if (!DrawLeaderBox(w, rightColumn("Assists", "Ast ", "Avg ", w.AssistsLeaderImage),
                     RankedLeaders(*players, NewsRank::Assists, rightLimit, set, ranked), *players, table, pen))
    return;
  if (!DrawLeaderBox(w, rightColumn("PIM", "PIM ", "Avg ", w.PIMLeaderImage),
                     RankedLeaders(*players, NewsRank::PenaltyMinutes, rightLimit, set, ranked), *players, table, pen))
    return;
  // The goalie box keeps to 5 rows in both sets.
  if (!DrawLeaderBox(w, rightColumn("GAA", "GA ", "GAA ", w.SavesLeaderImage),
                     GoalieLeaders(*players, teams, set, ranked, 5), *players, table, pen))
    return;
  if (real) return;

  // The lists share one top and differ in their left edge, so a long list does not push the next
  // one down.
  if (!TeamList(w, "Offense", WholeTwips(w.Llab[1].Left()), teamTop, SnapshotTeamRows(teams, true), false)) return;
  if (!TeamList(w, "Defense", WholeTwips(LW * 0.262), teamTop, SnapshotTeamRows(teams, false), false)) return;
  if (!TeamList(w, "Power Rankings", WholeTwips(LW * 0.51), teamTop, SnapshotPowerRows(teams), true)) return;
  AllStarsList(w, teamTop, news.Players);
}

void InstallOpeningSnapshotAndBest() {
  // Slots are indexed by the page kind's value. Until this has run the two slots are empty and
  // their pages are drawn empty.
  std::array<OpeningPageProcedure, OpeningFixedPageCount>& pages = OpeningPageProcedures();
  pages[static_cast<std::size_t>(OpeningPageKind::Snapshot)] = DisplayOpeningSnapshot;
  pages[static_cast<std::size_t>(OpeningPageKind::TheBest)] = DisplayOpeningBest;
}

}  // namespace app
