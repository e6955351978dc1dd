/*
 * Reads the players file record by record, keeps the records that pass the name, team and year
 * tests, and lists them for the user to pick from. Command2_Click fills matches_ and List1 from
 * one search in the same order, so a line's index in the list is also its index in matches_.
 * List1_DblClick depends on that to find the record for the card, so a change that sorts or thins
 * out one of the two must do the same to the other.
 */
#include "players/windows/database/player_search.h"

#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "players/card_entry.h"
#include "teams/team_slots.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace players {

namespace fs = std::filesystem;

namespace {

// Only the stored name is trimmed and upper-cased here, so typed must arrive in that form: "AND"
// finds a stored "Anderson", "and" finds nothing.
bool Begins(const std::string& stored, const std::string& typed) {
  if (typed.empty()) return true;
  const std::string name = league::UpperCase(league::Trim(stored));
  return name.size() >= typed.size() && name.compare(0, typed.size(), typed) == 0;
}

}  // namespace

std::vector<league::PlayerRecord> SearchPlayers(const std::string& first, const std::string& last, int limit,
                                                bool* more) {
  std::vector<league::PlayerRecord> found;
  if (more) *more = false;
  const fs::path path = league::LeagueFile(league::PlayersFileName);
  std::error_code ec;
  // The error code form keeps a failing file test from throwing; without a players file the search
  // just finds nothing.
  if (!fs::is_regular_file(path, ec)) return found;
  const std::string f = league::UpperCase(league::Trim(first)), l = league::UpperCase(league::Trim(last));
  league::RecordFile file(path, league::PlayerRecordLength);
  const long count = league::PlayersToRead(file);
  league::PlayerRecord w;
  for (long n = 1; n <= count; ++n) {
    league::GetPlayer(file, n, w);
    const int code = w.TeamCode;
    const bool team = league::IsTeamNumber(code);
    if (!team && code != league::PlayerTeamCode::CombinedTotals && code != league::PlayerTeamCode::FreeAgent) continue;
    if (!Begins(w.FirstName.str(), f) || !Begins(w.LastName.str(), l)) continue;
    // Only a team number may index LeagueTeams, so the codes for combined totals and free agents
    // skip this test.
    if (team && league::Teams().LeagueTeams[code].InUse != 1) continue;
    if (w.SeasonYear < 1800 || w.SeasonYear > 2050) continue;
    if (league::Trim(w.FirstName.str()).empty() && league::Trim(w.LastName.str()).empty()) continue;
    // Stands after the filters, so it takes one more match to set more: with a limit of 5000,
    // exactly 5000 matches leave it false, and the next one sets it and ends the reading.
    if (static_cast<int>(found.size()) >= limit) {
      if (more) *more = true;
      break;
    }
    found.push_back(w);
  }
  return found;
}

// The team code must be one that SearchPlayers lets through, since a code that is neither combined
// totals nor free agent is used as an index into LeagueTeams.
std::string SearchLine(const league::PlayerRecord& p) {
  std::string name = league::RTrim(p.LastName.str()) + "," + league::RTrim(p.FirstName.str()) + std::string(20, ' ');
  name.resize(25);
  if (p.TeamCode == league::PlayerTeamCode::CombinedTotals) return name + "Combo";
  if (p.TeamCode == league::PlayerTeamCode::FreeAgent) return name + "Free Agent";
  return name + league::Teams().LeagueTeams[p.TeamCode].Abbrev.str();
}

QVPLAYERSEARCH::QVPLAYERSEARCH() : Form("QVPLAYERSEARCH") {
  SetCaption("Player Search");
  Move(0, 0, 6600, 6900);
  SearchFrame.SetCaption("Search Data");
  SearchFrame.Move(120, 60, 4560, 1380);
  FirstLabel.SetCaption("First Name");
  FirstLabel.Move(120, 330, 1200, 255);
  Firsttext.Move(1440, 300, 2940, 315);
  LastLabel.SetCaption("Last Name");
  LastLabel.Move(120, 810, 1200, 255);
  Lasttext.Move(1440, 780, 2940, 315);
  Command2.SetCaption("&Search");
  Command2.SetDefault(true);
  Command2.Move(4920, 240, 1440, 375);
  Command1.SetCaption("E&xit");
  Command1.SetCancel(true);
  Command1.Move(4920, 780, 1440, 375);
  ListLabel.SetCaption("Double-click to view player stats and ratings.");
  ListLabel.Move(120, 1560, 6240, 255);
  List1.SetFontName("Courier New");
  List1.Move(120, 1860, 6240, 4440);

  Command2.Click = [this] { Command2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  List1.DblClick = [this] { List1_DblClick(); };
}

void QVPLAYERSEARCH::Form_Load() { ui::FitToScreenWidth(*this); }

void QVPLAYERSEARCH::Command2_Click() {
  List1.Clear();
  matches_.clear();
  SetMousePointer(ui::vbHourglass);
  bool more = false;
  matches_ = SearchPlayers(Firsttext.Text(), Lasttext.Text(), MaxSearchMatches, &more);
  for (const league::PlayerRecord& p : matches_) List1.AddItem(SearchLine(p));
  SetMousePointer(ui::vbDefault);
  if (more)
    ui::MsgBox("More than " + std::to_string(MaxSearchMatches) + " players match. The list shows the first " +
                   std::to_string(MaxSearchMatches) + "; type more of a name to narrow the search.",
               ui::vbOKOnly + ui::vbInformation, "Player Search");
}

void QVPLAYERSEARCH::List1_DblClick() {
  const int k = List1.ListIndex();
  // With no line picked the index is negative, and matches_ must not be read.
  if (k < 0 || k >= static_cast<int>(matches_.size())) return;
  ShowDatabasePlayer(CardOpener::Search, matches_[k], teams::Slots().GamePlayers(1, 1));
}

void QVPLAYERSEARCH::Command1_Click() { Hide(); }

QVPLAYERSEARCH& PlayerSearchWindow() {
  static ui::FormSlot<QVPLAYERSEARCH> slot;
  return slot();
}

void ShowPlayerSearch() {
  QVPLAYERSEARCH& w = PlayerSearchWindow();
  w.Show(ui::vbModal);
  w.SetMousePointer(ui::vbDefault);
}

}  // namespace players
