#include "postgame/record_book.h"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/record_book_file.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::RecordBookRecord;
using league::StatLine;

// A player's values the lists are checked with (GameValues).
enum GameValue {
  kGoals,
  kAssists,
  kShots,
  kPoints,
  kPim,
  kPlusMinus,
  kFaceoffsWon,
  kFaceoffsLost,
  kHits,
  kBlocks,
  kTakeaways,
  kMissedNet,
  kShifts,
  kGiveaways,
  kPowerPlayGoals,
  kPowerPlayAssists,
  kShorthandGoals,
  kShorthandAssists,
  kFights,
  kTotalPenalties,
  kMinorPenalties,
  kMajorPenalties,
  kSaves,
  kGoalsAllowed,
  kGameValues
};

// Player categories a game fills, by their names in capitals; every other
// category gives 0 and never receives an entry from a game.
const std::map<std::string, GameValue>& Categories() {
  static const std::map<std::string, GameValue> table = {
      {"GOALS", kGoals},
      {"ASSISTS", kAssists},
      {"SHOTS", kShots},
      {"POINTS", kPoints},
      {"PIM", kPim},
      {"PLUS/MINUS", kPlusMinus},
      {"FACEOFFS WON", kFaceoffsWon},
      {"FACEOFFS LOST", kFaceoffsLost},
      {"HITS", kHits},
      {"BLOCKS", kBlocks},
      {"TAKEAWAYS", kTakeaways},
      {"MISSED NET", kMissedNet},
      {"SHIFTS", kShifts},
      {"GIVEAWAYS", kGiveaways},
      {"POWER PLAY GOALS", kPowerPlayGoals},
      {"POWER PLAY ASSISTS", kPowerPlayAssists},
      {"SHORTHAND GOALS", kShorthandGoals},
      {"SHORTHAND ASSISTS", kShorthandAssists},
      {"FIGHTS", kFights},
      {"TOTAL PENALTIES", kTotalPenalties},
      {"MINOR PENALTIES", kMinorPenalties},
      {"MAJOR PENALTIES", kMajorPenalties},
      {"SAVES", kSaves},
      {"GOALS ALLOWED", kGoalsAllowed},
  };
  return table;
}

// A player's values of set s, read at once: each is checked against lists
// of both books.
void GameValues(const league::PlayerRecord& p, int s, int (&v)[kGameValues]) {
  const StatLine& st = p.SeasonStats[s];
  v[kGoals] = int(st.Goals);
  v[kAssists] = int(st.Assists);
  v[kShots] = int(st.ShotsOnGoal);
  v[kPoints] = st.Goals + st.Assists;
  v[kPim] = int(st.PenaltyMinutes);
  v[kPlusMinus] = int(st.PlusMinus);
  v[kFaceoffsWon] = int(st.FaceoffsWon);
  v[kFaceoffsLost] = int(st.FaceoffsLost);
  v[kHits] = int(st.Hits);
  v[kBlocks] = int(st.BlockedShots);
  v[kTakeaways] = int(st.Takeaways);
  v[kMissedNet] = int(st.MissedShots);
  v[kShifts] = int(st.Shifts);
  v[kGiveaways] = int(st.Giveaways);
  v[kPowerPlayGoals] = int(st.PowerPlayGoals);
  v[kPowerPlayAssists] = int(st.PowerPlayAssists);
  v[kShorthandGoals] = int(st.ShortHandedGoals);
  v[kShorthandAssists] = int(st.ShortHandedAssists);
  v[kFights] = int(p.Fights[s]);
  v[kTotalPenalties] = p.MinorPenalties[s] + p.MajorPenalties[s];
  v[kMinorPenalties] = int(p.MinorPenalties[s]);
  v[kMajorPenalties] = int(p.MajorPenalties[s]);
  v[kSaves] = int(st.Saves);
  v[kGoalsAllowed] = int(st.GoalsAgainst);
}

using league::RecordBookRecords;
using Touched = std::vector<std::pair<int, int>>;

// A named category: its value, found by its name once rather than per
// player, and where each set's list lives in a book (its fifth entry read
// as it stands each time: an entry made for one player raises the bar for
// the next).
struct Filled {
  int category;
  int value;  // place in GameValues, or -1: none
  std::size_t at[2];  // sets 2 and 3
  bool operator==(const Filled&) const = default;
};

std::vector<Filled> BuildFilled(const league::RecordBookTables& books) {
  const auto& names = books.RecordCategoryNames;
  std::vector<Filled> filled;
  for (int category = 1; category <= 300; ++category) {
    if (names[category].empty()) continue;
    auto it = Categories().find(league::UpperCase(names[category]));
    filled.push_back({category, it == Categories().end() ? -1 : it->second,
                      {RecordBookRecords::Index(category, 2), RecordBookRecords::Index(category, 3)}});
  }
  return filled;
}

// Set true to build the table every time and abort where the kept one differs.
constexpr bool kCheckFilledCache = false;

// The table kept while the category names are the ones it was built from:
// both books a game posts load the same names.
const std::vector<Filled>& FilledCategories(const league::RecordBookTables& books) {
  static std::vector<Filled> filled;
  static std::vector<std::string> builtFrom;
  const auto& names = books.RecordCategoryNames;
  bool same = builtFrom.size() == names.items.size();
  for (std::size_t k = 0; k < names.items.size() && same; ++k) same = names.items[k] == builtFrom[k];
  if (!same) {
    filled = BuildFilled(books);
    builtFrom.assign(names.items.begin(), names.items.end());
  }
  if constexpr (kCheckFilledCache) {
    if (BuildFilled(books) != filled) std::abort();
  }
  return filled;
}

void SwapPlaces(RecordBookRecord& r, int a, int b) {
  std::swap(r.RecordValues[a], r.RecordValues[b]);
  std::swap(r.RecordHolders[a], r.RecordHolders[b]);
  std::swap(r.RecordTeams[a], r.RecordTeams[b]);
  std::swap(r.RecordOpponents[a], r.RecordOpponents[b]);
  std::swap(r.RecordDates[a], r.RecordDates[b]);
}

void EnterRecord(RecordBookRecord& r, int side, int slot, int set, int value) {
  const league::ProgramState& prog = league::Program();
  const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
  const std::string year = std::to_string(prog.TodayYear);
  // A season entry is dated by the year its season began: a game from
  // January on falls in the year after, which would give one season's
  // list two years.
  const bool secondHalf = prog.SelectedMonth >= 1 && prog.SelectedMonth <= 8;
  const std::string season = std::to_string(prog.TodayYear - (secondHalf ? 1 : 0));
  auto fill = [&](int place, const std::string& date) {
    r.RecordValues[place] = Clamp<league::Integer>(value);
    r.RecordHolders[place] = pl.ShortName.str();
    r.RecordDates[place] = date;
    r.RecordTeams[place] = SideAbbrev(side);
    r.RecordOpponents[place] = SideAbbrev(3 - side);
  };
  if (set == league::kSingleGameRecords) {
    fill(5, std::to_string(prog.SelectedMonth) + "/" + std::to_string(prog.TodayDay) + "/" + year);
    for (int i = 5; i >= 2; --i)
      if (r.RecordValues[i - 1] < r.RecordValues[i]) SwapPlaces(r, i - 1, i);
    return;
  }
  // Compared as RTrim would give them, without a copy per place.
  using league::RTrimmedView;
  const std::string abbrev = SideAbbrev(side);
  const std::string_view holder = RTrimmedView(pl.ShortName.view()), team = RTrimmedView(abbrev);
  int match = 0;
  for (int k = 1; k <= 5; ++k) {
    if (RTrimmedView(r.RecordHolders[k].view()) == holder && RTrimmedView(r.RecordTeams[k].view()) == team) {
      r.RecordValues[k] = Clamp<league::Integer>(value);
      match = k;
    }
  }
  if (match == 0 || match == 5) fill(5, season);
  for (int i = 1; i <= 5; ++i)
    for (int j = i; j <= 5; ++j)
      if (r.RecordValues[i] < r.RecordValues[j]) SwapPlaces(r, i, j);
}

// CheckPlayerGameRecords into book, the (category, set) of each list
// entered into put in touched.
void CheckGameRecordsInto(RecordBookRecords& book, Touched& touched) {
  const league::ProgramState& prog = league::Program();
  if (prog.PlayoffGame == "Y"sv) return;
  const std::vector<Filled>& filled = FilledCategories(league::RecordBooks());
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 50; ++slot) {
      const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (engine::Game().TimeOnIce(side, slot) == 0 || pl.TeamCode != prog.GameTeam[side]) continue;
      for (int set = 2; set <= 3; ++set) {
        int values[kGameValues];
        GameValues(pl, set, values);
        for (const Filled& f : filled) {
          const int value = f.value >= 0 ? values[f.value] : 0;
          RecordBookRecord& r = book.items[f.at[set - 2]];
          if (value <= r.RecordValues[5]) continue;
          EnterRecord(r, side, slot, set, value);
          touched.emplace_back(f.category, set);
        }
      }
    }
  }
}

void RunBook(const std::string& folder) {
  league::Program().RecordsFolder = folder;
  league::LoadRecords();
  Touched touched;
  CheckGameRecordsInto(league::RecordBooks().RecordBook, touched);
  league::SaveRecords(touched);
}

}  // namespace

void CheckRecordCategory(int side, int slot, int category, int set, int value) {
  EnterRecord(league::RecordBooks().RecordBook(category, set), side, slot, set, value);
}

void CheckPlayerGameRecords() {
  Touched touched;
  CheckGameRecordsInto(league::RecordBooks().RecordBook, touched);
}

void UpdateLeagueRecordBook() { RunBook(league::Program().LeagueFolder); }

void UpdateRecordBooks() {
  const league::ProgramState& prog = league::Program();
  if (league::Rules().AllTimeRecordBook != 1) {
    RunBook(prog.LeagueFolder);
    return;
  }
  // The all-time book is loaded into the table next: the league's, when
  // kept, is changed where it is kept rather than copied into the table.
  league::Program().RecordsFolder = prog.LeagueFolder;
  if (!league::ChangeKeptRecords(CheckGameRecordsInto)) RunBook(prog.LeagueFolder);
  RunBook(prog.DataRoot);
}

}  // namespace postgame
