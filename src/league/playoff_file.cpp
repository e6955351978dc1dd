/*
 * Holds the playoff bracket in one shared state object, loads it from record 1 of the playoff file
 * and saves it back there. Loading does more than read: it clears impossible team numbers, fills
 * in settings whose markers are missing, orders and re-pairs series that have not begun when
 * reseeding is on, then moves winners into their next series. These steps depend on that order,
 * since ranks need cleaned seeds and advancing needs valid win counts. A fixed table of links
 * between the series drives the advance.
 */
#include "league/playoff_file.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"

namespace league {

PlayoffState& Playoffs() {
  static PlayoffState s;
  return s;
}

// Rebuilds the object where it stands, so a reference obtained from Playoffs() earlier still names
// the live state.
void ResetPlayoffState() {
  PlayoffState& s = Playoffs();
  std::destroy_at(&s);
  std::construct_at(&s);
}

namespace {

// The winner goes on to series next. The sibling is the other series of that round where reseeding
// may have put him; where no re-pairing happens it repeats next.
struct SeriesLinks {
  int round, next, sibling;
};

// By series 1..15 (entry 0 unused).
constexpr SeriesLinks Links[] = {
    {0, 0, 0},                                                                     // unused
    {1, 9, 10},  {1, 9, 10},  {1, 10, 9},  {1, 10, 9},  {1, 11, 12}, {1, 11, 12},  // 1-6
    {1, 12, 11}, {1, 12, 11},                                                      // 7-8
    {2, 13, 13}, {2, 13, 13}, {2, 14, 14}, {2, 14, 14},                            // 9-12
    {3, 15, 15}, {3, 15, 15},                                                      // 13-14
    {4, 0, 0},                                                                     // 15
};

// Refuses 0 as well, although the table has an entry there, so the public lookups below throw for
// it too.
const SeriesLinks& LinksOf(int series) {
  if (series < 1 || series > PlayoffSeriesCount) throw std::out_of_range("playoff series " + std::to_string(series));
  return Links[series];
}

// Compares behind the seeded teams, so an unseeded team sorts last and never displaces a seeded
// one.
constexpr int Unranked = 999;

// A team number outside the league's slots is no team of the bracket.
void ClearOutOfRange(Integer& team) {
  if (team < 0 || team > MaxTeams) team = 0;
}

class SeedRanks {
 public:
  explicit SeedRanks(const PlayoffRecord& p) : rank_(MaxTeams + 1, Unranked) {
    for (int k = 1; k <= PlayoffSeeds; ++k) {
      const int t = p.Seeds[k];
      // Seeds after the eighth count from 1 again: seeds 3 and 11 both get rank 3. A team listed
      // twice keeps the rank of its later place.
      if (TeamInUse(t)) rank_[static_cast<std::size_t>(t)] = k > 8 ? k - 8 : k;
    }
  }
  int operator()(int team) const { return IsTeamNumber(team) ? rank_[static_cast<std::size_t>(team)] : Unranked; }

 private:
  std::vector<int> rank_;
};

bool NoGameWon(const PlayoffRecord& p, int s) { return p.TeamAWins[s] == 0 && p.TeamBWins[s] == 0; }

// The better seed (smaller rank) takes TeamA of a series not yet started.
void OrderSeries(PlayoffRecord& p, const SeedRanks& rank, int s, bool respectSwap) {
  // With respectSwap set, a series marked as swapped keeps its sides even if the better seed is in
  // TeamB.
  if (respectSwap && p.HomeIceSwapped[s] == 1) return;
  if (p.TeamA[s] > 0 && p.TeamB[s] > 0 && NoGameWon(p, s) && rank(p.TeamB[s]) < rank(p.TeamA[s]))
    std::swap(p.TeamA[s], p.TeamB[s]);
}

// The four teams of two second-round series, re-paired best seed against worst.
void ReseedPair(PlayoffRecord& p, const SeedRanks& rank, int first, int second) {
  // AdvanceWinners fills TeamA before TeamB, so a filled TeamB in both series normally means all
  // four teams are known. One game won in either series freezes both pairings.
  if (!NoGameWon(p, first) || !NoGameWon(p, second) || p.TeamB[first] <= 0 || p.TeamB[second] <= 0) return;
  std::vector<int> list;
  for (int t : {int(p.TeamB[first]), int(p.TeamA[first]), int(p.TeamB[second]), int(p.TeamA[second])})
    if (t > 0) list.push_back(t);
  p.TeamA[first] = p.TeamB[first] = p.TeamA[second] = p.TeamB[second] = 0;
  const std::size_t n = list.size();
  // Both loops cover the whole list, yet it ends up ascending by rank: 4, 1, 3 becomes 1, 4, 3 in
  // pass i = 1 and 1, 3, 4 in pass i = 2.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (rank(list[i]) < rank(list[j])) std::swap(list[i], list[j]);
  auto at = [&](std::size_t k) { return static_cast<Integer>(list[k - 1]); };
  if (n == 2) {
    p.TeamA[first] = at(1);
    p.TeamB[first] = at(2);
  } else if (n == 3) {
    // With three teams the best one waits in the first series, its TeamB left at 0, while the
    // other two meet.
    p.TeamA[first] = at(1);
    p.TeamA[second] = at(2);
    p.TeamB[second] = at(3);
  } else if (n == 4) {
    // Ranks 1, 3, 4, 6 become 1 against 6 and 3 against 4, the better seed in TeamA each time.
    p.TeamA[first] = at(1);
    p.TeamB[first] = at(4);
    p.TeamA[second] = at(2);
    p.TeamB[second] = at(3);
  }
}

void AdvanceWinners(PlayoffRecord& p) {
  for (int s = 1; s <= PlayoffSeriesCount; ++s) {
    const SeriesLinks& l = LinksOf(s);
    Program().PlayoffRound = l.round;
    // Must not be 0, or a series without a game would already count as won; LoadPlayoffs replaces
    // zeros before calling this.
    const Byte needed = p.WinsNeeded[l.round];
    int winner = 0;
    if (p.TeamBWins[s] == needed) winner = p.TeamB[s];
    if (p.TeamAWins[s] == needed) winner = p.TeamA[s];
    if (winner <= 0) continue;
    const int n = l.next, sib = l.sibling;
    // A saved bracket already contains earlier winners, so this keeps repeated loads from placing
    // them twice. The sibling matters after reseeding: the winner of series 1 may have been moved
    // from series 9 to 10.
    if (winner == p.TeamA[n] || winner == p.TeamB[n] || winner == p.TeamA[sib] || winner == p.TeamB[sib]) continue;
    if (p.TeamA[n] != 0)
      p.TeamB[n] = static_cast<Integer>(winner);
    else
      p.TeamA[n] = static_cast<Integer>(winner);
  }
}

}  // namespace

int RoundOfSeries(int series) { return LinksOf(series).round; }
int NextSeriesOf(int series) { return LinksOf(series).next; }
int SiblingOfNextSeries(int series) { return LinksOf(series).sibling; }

void LoadPlayoffs() {
  // A reference, so every repair below changes the shared state itself; the file keeps its old
  // contents until SavePlayoffs.
  PlayoffRecord& p = Playoffs().Bracket;
  {
    RecordFile file(LeagueFile(PlayoffFileName), PlayoffRecordLength);
    file.Get(1, p);
  }
  for (auto& t : p.Seeds) ClearOutOfRange(t);
  for (auto& t : p.TeamA) ClearOutOfRange(t);
  for (auto& t : p.TeamB) ClearOutOfRange(t);

  for (int r = 1; r <= 5; ++r) {
    if (p.WinsNeeded[r] == 0) p.WinsNeeded[r] = 4;
    // A series holds eight games at most.
    if (p.WinsNeeded[r] > MaxWinsNeeded) p.WinsNeeded[r] = MaxWinsNeeded;
  }
  if (p.ReseedMarker != ReseedMarkerValue) {
    p.ReseedRounds = 1;
    p.ReseedMarker = ReseedMarkerValue;
  }
  if (p.HomeIceMarker != HomeIceMarkerValue) {
    p.HomeIceMarker = HomeIceMarkerValue;
    for (int s : {13, 14, 15}) p.HomeIceSwapped[s] = 0;
  }
  // Must follow the reseed default above, because it overwrites ReseedRounds: with both markers
  // missing and season 2015, the value goes to 1 and then to 0.
  if (p.BracketMarker != BracketMarkerValue) {
    p.BracketMarker = BracketMarkerValue;
    // The season of the visitors of the game set up; with none (team 0) the
    // year is 0 and the older defaults apply.
    const long visitors = Program().GameTeam[1];
    const int year = IsTeamNumber(visitors) ? Teams().LeagueTeams[static_cast<int>(visitors)].SeasonYear : 0;
    // Season 2012 gives 1 and 2013 gives 0.
    const Byte older = year < 2013 ? 1 : 0;
    p.TeamsPerBracket = older;
    p.ReseedRounds = older;
  }

  if (p.ReseedRounds == 1) {
    // Built once from the cleaned seeds; the steps below move teams between series but leave the
    // seeds alone.
    const SeedRanks rank(p);
    for (int s = 1; s <= 13; ++s) OrderSeries(p, rank, s, true);
    for (int s : {13, 14}) OrderSeries(p, rank, s, false);
    ReseedPair(p, rank, 9, 10);
    ReseedPair(p, rank, 11, 12);
  }
  // Comes after the ordering, so a team that moves up here is ordered or re-paired only at the
  // next load.
  AdvanceWinners(p);
}

void SavePlayoffs() {
  FileRewrite rewrite(LeagueFile(PlayoffFileName), PlayoffRecordLength);
  rewrite.File().Put(1, Playoffs().Bracket);
  rewrite.Commit();
}

}  // namespace league
