#include "postgame/leaders_top40.h"

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"
#include "postgame/large_record.h"
#include "postgame/postgame_state.h"
#include "postgame/text_lines.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::PlayerRecord;
using league::Trim;

constexpr std::size_t kRecordLength = 30000;

template <std::size_t N>
std::string_view ViewOf(const league::FixedString<N>& f) {
  return {f.bytes.data(), N};
}


int LeaderValueOf(const PlayerRecord& p, int category, int teamGames) {
  const league::StatLine& s = p.SeasonStats[2];
  switch (category) {
    case 1: return s.Goals + s.Assists;
    case 2: return s.Goals;
    case 3: return s.Assists;
    case 4: return 0.7 * teamGames > s.GamesPlayed ? -99 : s.PlusMinus;
    case 5: {
      int value = -99;
      if (s.GamesPlayed > 0.4 * teamGames && s.Saves >= 1)
        value = static_cast<int>(league::RoundHalfEven(10000.0 * s.Saves / (s.Saves + s.GoalsAgainst)));
      if (s.Saves < 5 * s.GamesPlayed) value = -99;
      if (0.4 * teamGames > s.GamesPlayed) value = -99;
      return value;
    }
    case 6: return s.Shutouts;
    case 7: return s.PenaltyMinutes;
    default: return p.Fights[2];
  }
}

float Top40ValueOf(const PlayerRecord& p, int category) {
  const league::StatLine& s = p.SeasonStats[3];
  switch (category) {
    case 1: return static_cast<float>(s.Goals + s.Assists);
    case 2: return s.Goals;
    case 3: return s.Assists;
    case 4: return s.PenaltyMinutes;
    case 5: return s.Saves;
    case 6: return p.GreatGames[3];
    case 7: return s.Hits;
    case 8: return s.BlockedShots;
    case 9: return s.Takeaways;
    default: return s.Giveaways;
  }
}

// Places place..39 of category c to place+1..40, the 40th dropping out.
// A category's places lie a row apart: the slots are stepped through
// directly, the bounds checked once for the whole move.
template <class A>
void MoveDownOnePlace(A& a, int c, int place) {
  const std::size_t first = A::Index(c, place);
  for (std::size_t i = A::Index(c, 40); i > first; i -= A::Count1) a.items[i] = a.items[i - A::Count1];
}

}  // namespace

void SortLeaderCategory(LeadersRecord& l, int c) {
  // Already in order (a leader whose value kept his place): the sort below
  // would swap nothing.
  bool ordered = true;
  for (int i = 1; i < 10 && ordered; ++i) ordered = !(l.LeaderValue(c, i) < l.LeaderValue(c, i + 1));
  if (ordered) return;
  for (int i = 1; i <= 10; ++i)
    for (int j = i; j <= 10; ++j)
      if (l.LeaderValue(c, i) < l.LeaderValue(c, j)) {
        std::swap(l.LeaderValue(c, i), l.LeaderValue(c, j));
        std::swap(l.LeaderName(c, i), l.LeaderName(c, j));
        std::swap(l.LeaderTeam(c, i), l.LeaderTeam(c, j));
        std::swap(l.LeaderPlayer(c, i), l.LeaderPlayer(c, j));
      }
}

void UpdateLeaders() {
  const league::ProgramState& prog = league::Program();
  if (prog.PlayoffGame == "Y"sv) return;
  league::RecordFile file(league::LeagueFile(LeadersFileName), kRecordLength);
  auto l = NewLargeRecord<LeadersRecord>();
  file.Get(1, *l);
  if (l->LeadersMarker != LeadersMarkerValue) {
    l->LeadersMarker = LeadersMarkerValue;
    for (int c = 1; c <= 30; ++c)
      for (int p = 1; p <= 10; ++p) {
        l->LeaderTeam(c, p) = "0";
        l->LeaderName(c, p) = "";
        l->LeaderValue(c, p) = 0;
      }
  }
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord& team = TeamOfSide(side);
    const int teamGames = team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
    const std::string abbrev = Trim(team.Abbrev.str());
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (pl.TeamCode != prog.GameTeam[side]) continue;
      const std::string name = Trim(pl.FirstName.str()) + " " + Trim(pl.LastName.str());
      for (int c = 1; c <= 8; ++c) {
        const int value = LeaderValueOf(pl, c, teamGames);
        const bool entryTest = c != 4 && c != 5;
        if (entryTest && value <= l->LeaderValue(c, 10)) continue;
        int place = 10;
        // The team first: three bytes against a padded name.
        for (int p = 1; p <= 10; ++p)
          if (TrimmedView(ViewOf(l->LeaderTeam(c, p))) == abbrev && TrimmedView(ViewOf(l->LeaderName(c, p))) == name) {
            place = p;
            break;
          }
        l->LeaderValue(c, place) = Clamp<Integer>(value);
        l->LeaderTeam(c, place) = team.Abbrev.str();
        l->LeaderName(c, place) = name;
        l->LeaderPlayer(c, place) = pl.PlayerNumber;
        SortLeaderCategory(*l, c);
      }
    }
  }
  PutLargeRecord(file, 1, *l);
}

void UpdateTop40(const std::string& boxFileName) {
  const league::ProgramState& prog = league::Program();
  league::RecordFile file(league::LeagueFile(Top40FileName), kRecordLength);
  auto t = NewLargeRecord<Top40Record>();
  file.Get(1, *t);
  if (t->Top40Marker != Top40MarkerValue) {
    t->Top40Marker = Top40MarkerValue;
    for (int c = 1; c <= 12; ++c)
      for (int p = 1; p <= 40; ++p) {
        t->Top40Value(c, p) = 0;
        t->Top40Name(c, p) = "";
        t->Top40Game(c, p) = "";
        t->Top40BoxFile(c, p) = "";
      }
  }
  for (int side = 1; side <= 2; ++side) {
    const std::string game = TeamOfSide(side).Abbrev.str() + " vs " + TeamOfSide(3 - side).Abbrev.str() + " " +
                             Right(std::to_string(prog.SelectedMonth), 2) + "/" + std::to_string(prog.TodayDay);
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (pl.TeamCode != prog.GameTeam[side]) continue;
      for (int c = 1; c <= 10; ++c) {
        const float v = Top40ValueOf(pl, c);
        if (v < t->Top40Value(c, 40)) continue;
        int place = 1;
        while (place < 40 && t->Top40Value(c, place) > v) ++place;
        MoveDownOnePlace(t->Top40Value, c, place);
        MoveDownOnePlace(t->Top40Name, c, place);
        MoveDownOnePlace(t->Top40Game, c, place);
        MoveDownOnePlace(t->Top40BoxFile, c, place);
        t->Top40Value(c, place) = v;
        t->Top40Name(c, place) = pl.ShortName.str();
        t->Top40Game(c, place) = game;
        t->Top40BoxFile(c, place) = boxFileName;
      }
    }
  }
  PutLargeRecord(file, 1, *t);
}

}  // namespace postgame
