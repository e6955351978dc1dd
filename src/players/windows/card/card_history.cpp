// The card's History tab: the player's seasons in the chosen encyclopedia,
// found by name (and birth year), his current season and a totals row. The
// encyclopedia is read, never written; its name index is rebuilt whenever
// another encyclopedia is chosen or the file's length changes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "league/file_door.h"
#include "league/media_pictures.h"
#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "players/history_files.h"
#include "players/windows/card/card_texts.h"
#include "players/windows/card/player_card_window.h"
#include "teams/roster/roster_texts.h"

namespace players {

namespace {

using league::PlayerRecord;
using league::Trim;

// Turns one player's seasons into a grid of text rows with a totals row beneath. The three list
// handlers store the user's choice in the setup and then call DisplayHistory, which rebuilds the
// whole grid each time. DisplayHistory looks names up in an index kept on the card between calls,
// reads only the matching records in full, adds the season on the card, sorts by year and writes
// the rows. SeasonCells builds the stored and the current rows alike, so both share one column
// order, and the totals row relies on that order through fixed column numbers.
std::string Num(long long v) { return std::to_string(v); }

// The key holds names only, in capitals and with no blank between first and last name. Namesakes
// therefore share a key, and DisplayHistory tells them apart by birth year.
std::string NameKey(const PlayerRecord& p) {
  return league::UpperCase(Trim(p.FirstName.str())) + league::UpperCase(Trim(p.LastName.str()));
}

// One person who played under two names: his seasons under the second name
// are his too.
constexpr const char* kAliasKey = "ORVELZANTHIK";
// Both keys must be written exactly as NameKey builds them, in capitals and without a blank, or
// the comparison fails. The link runs one way: a card under the first key also collects rows of
// the second.
constexpr const char* kAliasOtherKey = "ORVELZANTIK";

// Grid headers carry padding blanks, so they are trimmed and put in capitals before being compared
// with words such as PROD or GAA.
std::string HeaderWord(const std::string& header) { return league::UpperCase(Trim(header)); }

// The row of one season (columns 2 ..): goalie or skater layout.
std::vector<std::string> SeasonCells(const PlayerRecord& p, int set, bool goalie, bool encyclopediaRow) {
  const league::StatLine& s = p.SeasonStats[set];
  if (goalie) {
    // Cell i lands in grid column i + 2, after year and team. The last of the 14 cells stays
    // empty.
    std::vector<std::string> v(14);
    v[0] = Num(s.GamesPlayed);
    // An encyclopedia row with zero starts shows a blank, while the current season shows the 0.
    v[1] = encyclopediaRow && p.GamesStarted == 0 ? "" : Num(p.GamesStarted);
    v[2] = Num(s.GoalsAgainst);
    v[3] = GoalsAgainstAverageText(s.GoalsAgainst, s.TimeOnIce, s.GamesPlayed);
    v[4] = Num(s.Saves);
    v[5] = SavePercentText(s.Saves, s.GoalsAgainst);
    v[6] = set == league::StatSetReal ? "" : Num(p.GoalieEmptyNetGoals[set]);
    v[7] = set == league::StatSetReal ? "" : Num(p.GreatGames[set]);
    v[8] = Num(s.Wins);
    v[9] = Num(s.Losses);
    v[10] = Num(s.Ties);
    // Under this rule a real season without overtime losses repeats its ties in the overtime
    // column: 6 ties and 0 overtime losses show 6 in both, and both columns are totalled that way.
    const bool tiesAsOl = league::Rules().OvertimeLossRule == 1 && set == league::StatSetReal && s.OvertimeLosses == 0;
    v[11] = Num(tiesAsOl ? s.Ties : s.OvertimeLosses);
    v[12] = Num(s.Shutouts);
    return v;
  }
  const int points = s.Goals + s.Assists;
  // The divisions are guarded, so no shots or no games gives 0.0. 20 goals on 160 shots give 12.5,
  // and 72000 seconds over 60 games give 20.0 minutes a game.
  return {Num(s.GamesPlayed),
          Num(s.Goals),
          Num(s.Assists),
          Num(points),
          Num(s.PenaltyMinutes),
          Num(s.PlusMinus),
          Num(s.ShotsOnGoal),
          teams::FormatFixed(s.ShotsOnGoal > 0 ? 100.0 * s.Goals / s.ShotsOnGoal : 0.0, 1),
          Num(s.Shifts),
          Num(WholeMinutes(s.TimeOnIce)),
          teams::FormatFixed(s.GamesPlayed != 0 ? s.TimeOnIce / 60.0 / s.GamesPlayed : 0.0, 1),
          TimePerPointText(s.TimeOnIce, points)};
}

}  // namespace

// The order of the added items matters: DisplayHistory tests for index 1, and the handlers save
// the index itself in the setup.
void QVPLAYERCARD::LayOutHistoryTab() {
  EncyclopediaList.Move(120, 420, 2600, 315);
  EncyclopediaZlist.Move(2840, 420, 2000, 315);
  EncyclopediaZlist.AddItem("Real History");
  EncyclopediaZlist.AddItem("Replay History");
  HistorySeasons.Move(4960, 420, 2000, 315);
  HistorySeasons.AddItem("All Seasons");
  HistorySeasons.AddItem("Previous Seasons");
  HistoryGrid.Move(120, 840, 12600, 6000);
  HistoryGrid.SetFixedCols(0);
  HistoryLabel.Move(120, 6950, 4000, 285);
  HistoryLabel.SetCaption("Records Found: 0");
  // Page 3 is also the page DisplayHistory checks for before it draws; the two numbers must stay
  // the same.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EncyclopediaList, &EncyclopediaZlist, &HistorySeasons,
                                                            &HistoryGrid, &HistoryLabel})
    c->SetContainer(&SSTab1, 3);
  EncyclopediaList.Click = [this] { EncyclopediaList_Click(); };
  EncyclopediaZlist.Click = [this] { EncyclopediaZlist_Click(); };
  HistorySeasons.Click = [this] { HistorySeasons_Click(); };
}

void QVPLAYERCARD::EncyclopediaList_Click() {
  // While filling_ is set, a selection made by code must not be saved as the user's choice; an
  // index below 0 means nothing is selected.
  if (filling_ || EncyclopediaList.ListIndex() < 0) return;
  // The list counts from 0 and the encyclopedias from 1, so the first entry is stored as 1.
  league::Settings().ProgramSetup.CurrentEncyclopedia = static_cast<league::Byte>(EncyclopediaList.ListIndex() + 1);
  league::SaveSetupRecord();
  // No readable file has length -1, so the next display builds the name index afresh.
  indexedLength_ = -1;
  DisplayHistory();
}

void QVPLAYERCARD::EncyclopediaZlist_Click() {
  if (filling_ || EncyclopediaZlist.ListIndex() < 0) return;
  league::Settings().ProgramSetup.CardEncyclopediaOption = static_cast<league::Byte>(EncyclopediaZlist.ListIndex());
  league::SaveSetup();
  DisplayHistory();
}

void QVPLAYERCARD::HistorySeasons_Click() {
  if (filling_ || HistorySeasons.ListIndex() < 0) return;
  league::Settings().ProgramSetup.HistorySeasonsOption = static_cast<league::Byte>(HistorySeasons.ListIndex());
  league::SaveSetup();
  DisplayHistory();
}

void QVPLAYERCARD::DisplayHistory() {
  if (suppressHistory_ || SSTab1.Tab() != 3) return;
  const PlayerRecord& player = Shown();
  const bool goalie = player.PositionFlags[5] == 1;
  const ui::Grid& model = goalie ? GoalieGrid : Statsgrid;
  HistoryGrid.SetBackColorFixed(Statsgrid.BackColorFixed());
  HistoryGrid.SetForeColorFixed(Statsgrid.ForeColorFixed());
  HistoryGrid.SetFontName(Statsgrid.FontName());
  HistoryGrid.SetFontSize(Statsgrid.FontSize());
  HistoryGrid.SetFontBold(Statsgrid.FontBold());
  HistoryGrid.Clear();
  HistoryGrid.SetRows(1);
  // A skater's grid has one column more than its model because year and team take the place of the
  // model's first column. A goalie's grid keeps the model's count, so the model's last header is
  // not used.
  const int cols = goalie ? GoalieGrid.Cols() : Statsgrid.Cols() + 1;
  HistoryGrid.SetCols(cols);
  const int narrow = static_cast<int>(std::nearbyint(0.8 * Statsgrid.ColWidth(0)));
  HistoryGrid.SetColWidth(0, narrow);
  HistoryGrid.SetColWidth(1, narrow);
  for (int k = 2; k < cols; ++k) {
    // Headers shift by one: column 2 here takes the model's column 1.
    const std::string header = k - 1 < model.Cols() ? model.TextMatrix(0, k - 1) : "";
    const bool prod = HeaderWord(header) == "PROD";
    HistoryGrid.SetTextMatrix(0, k, header + (goalie ? " " : prod ? "" : "  "));
    HistoryGrid.SetColWidth(k, static_cast<int>(std::nearbyint((goalie ? 1.1 : 1.18) * model.ColWidth(2))));
  }
  const int set = EncyclopediaZlist.ListIndex() == 1 ? league::StatSetReplay : league::StatSetReal;
  const bool previousOnly = HistorySeasons.ListIndex() == 1;

  struct Row {
    int year;
    std::vector<std::string> cells;
  };
  std::vector<Row> rows;
  // Ice time is summed in seconds apart from the cells, which hold only whole minutes; the PROD
  // total needs the seconds.
  long seconds = 0;
  int found = 0;
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  const int choice = setup.CurrentEncyclopedia;
  // A choice outside 1..10 gives an empty name, which fails the name check, and the grid then
  // shows just the current season and the total.
  const std::string base = choice >= 1 && choice <= 10 ? Trim(setup.EncyclopediaNames[choice].str()) : "";
  if (IsEncyclopediaName(base)) {
    const std::filesystem::path file = HistoryFilesNamed(base).Players;
    std::error_code ec;
    // A missing encyclopedia is opened as an empty one.
    try {
      league::TouchFile(file);
    } catch (const league::FileError&) {
    }
    if (std::filesystem::is_regular_file(file, ec)) {
      try {
        league::RecordFile records(file, league::PlayerRecordLength);
        const long length = static_cast<long>(std::filesystem::file_size(file, ec));
        const long count = HistoryRowCount(static_cast<std::uintmax_t>(length));
        PlayerRecord r;
        // The length test alone cannot notice a record edited in place, so any EncyclopediaLoaded
        // value other than 1 forces a rebuild as well.
        if (indexedFile_ != file.string() || indexedLength_ != length || league::Program().EncyclopediaLoaded != 1) {
          // The empty entry at 0 makes an index position equal to its record number.
          nameIndex_.assign(1, "");
          for (long i = 1; i <= count; ++i) {
            records.Get(i, r);
            nameIndex_.push_back(NameKey(r));
          }
          // Noted only after the loop, so a read that throws midway leaves the test above true for
          // this file and the next display tries again.
          indexedFile_ = file.string();
          indexedLength_ = length;
          league::Program().EncyclopediaLoaded = 1;
        }
        const std::string key = NameKey(player);
        const std::string other = key == kAliasKey ? kAliasOtherKey : "";
        for (long i = 1; i < static_cast<long>(nameIndex_.size()); ++i) {
          const std::string& at = nameIndex_[static_cast<std::size_t>(i)];
          if (at != key && (other.empty() || at != other)) continue;
          records.Get(i, r);
          // Seasons whose birth years differ by 5 or more belong to a namesake. A 1985 row at age
          // 25 means 1960: a card of 1995 at age 31 means 1964 and keeps it, at age 30 it means
          // 1965 and drops it. If either age is 14 or less the test is skipped.
          if (r.Age > 14 && player.Age > 14 && std::abs((r.SeasonYear - r.Age) - (player.SeasonYear - player.Age)) >= 5)
            continue;
          if (previousOnly && r.SeasonYear >= player.SeasonYear) continue;
          // The current season itself.
          if (r.SeasonYear == player.SeasonYear && r.TeamCode == player.TeamCode) continue;
          if (r.TeamCode < 1 || r.TeamCode > league::MaxTeams || r.SeasonYear < 1900) continue;
          // Counts encyclopedia rows only; the current season added later is not in the caption's
          // number.
          ++found;
          std::vector<std::string> cells{Num(r.SeasonYear), r.EncyclopediaTeam.str()};
          for (std::string& c : SeasonCells(r, set, goalie, true)) cells.push_back(std::move(c));
          if (!goalie) seconds += r.SeasonStats[set].TimeOnIce;
          rows.push_back({r.SeasonYear, cells});
        }
      } catch (const std::exception&) {
        // An encyclopedia that cannot be read shows no seasons.
      }
    }
  }
  const int team = player.TeamCode;
  std::vector<std::string> current{Num(player.SeasonYear), team >= 1 && team <= league::MaxTeams
                                                               ? league::Teams().LeagueTeams[team].Abbrev.str()
                                                               : "FA"};
  for (std::string& c : SeasonCells(player, set, goalie, false)) current.push_back(std::move(c));
  if (!goalie) seconds += player.SeasonStats[set].TimeOnIce;
  rows.push_back({player.SeasonYear, current});
  // The sort is stable and the current season was added last, so it follows any encyclopedia rows
  // of the same year, which stay in file order.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.year < b.year; });

  HistoryGrid.SetRows(static_cast<int>(rows.size()) + 2);
  std::vector<double> sums(static_cast<std::size_t>(cols), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].cells.size() && static_cast<int>(c) < cols; ++c) {
      HistoryGrid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r].cells[c]);
      // Totals add the displayed text, not the records. Sums of averages and percentages mean
      // nothing and are replaced below.
      if (c >= 2) sums[c] += teams::LeadingNumber(rows[r].cells[c]);
    }
  }
  const int total = static_cast<int>(rows.size()) + 1;
  HistoryGrid.SetTextMatrix(total, 0, " Total");
  for (int c = 2; c < cols; ++c) {
    // The numbers below are grid columns. For skaters 2 is games, 3 goals, 4 assists, 8 shots and
    // 11 minutes; for goalies 2 is games, 4 goals against and 6 saves. Reordering SeasonCells
    // means changing them too.
    const std::string word = HeaderWord(HistoryGrid.TextMatrix(0, c));
    const auto sum = [&](int k) { return sums[static_cast<std::size_t>(k)]; };
    std::string text = Num(static_cast<long long>(std::llround(sum(c))));
    // The total's average is per game played, whatever the seasons' ice time.
    if (goalie && word == "GAA") text = GoalsAgainstAverageText(static_cast<int>(sum(4)), 0, static_cast<int>(sum(2)));
    if (goalie && word == "SV%") text = SavePercentText(static_cast<int>(sum(6)), static_cast<int>(sum(4)));
    if (!goalie && word == "S%") text = teams::FormatFixed(sum(8) > 0 ? sum(3) / sum(8) * 100 : 0.0, 1);
    if (!goalie && word == "PROD") text = TimePerPointText(seconds, static_cast<int>(sum(3) + sum(4)));
    if (!goalie && word == "AVG") text = teams::FormatFixed(sum(2) > 0 ? sum(11) / sum(2) : 0.0, 1);
    HistoryGrid.SetTextMatrix(total, c, text);
  }
  HistoryLabel.SetCaption("Records Found: " + Num(found));
}

}  // namespace players
