/*
 * Merges the players of the two teams that just played into two league files, one of season
 * leaders and one of best single games. Both updates read a kept record with Get, clear it when
 * its marker byte differs, change it in memory and write it back with Put. UpdateLeaders rewrites
 * rows directly and sorts after each change; UpdateTop40 settles the places first and moves the
 * texts once at the end.
 */
#include "postgame/leaders_top40.h"

#include <algorithm>
#include <array>
#include <vector>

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

// Put throws a logic_error when a packed record is longer than this, so fields added to either
// record must still fit.
constexpr std::size_t kRecordLength = 30000;

// The view spans all N bytes, padding included, and points into f, so callers trim it and use it
// only while the field lives.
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
    // After 10 team games a player needs 7 of his own; with 6 he gets -99.
    case 4: return 0.7 * teamGames > s.GamesPlayed ? -99 : s.PlusMinus;
    case 5: {
      int value = -99;
      // One save at least keeps the divisor above zero. The rate is in ten-thousandths: 180 saves
      // and 20 goals against give 9000. After 20 team games that takes 9 games played, and 5 saves
      // for each of them.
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
  // Index 3 is the line of the game just played; LeaderValueOf reads index 2, the season.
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

// The game's players go into the top-40 lists one by one, each in front of
// the first entry not above him, the 40th dropping out: hundreds of inserts
// a game while the lists still hold zeros. The inserts are made on a list
// of each place's value and where its entry comes from; the entries
// themselves are moved once, at the end.
struct Top40Places {
  std::array<float, 41> value;  // places 1..40
  std::array<int, 41> from;     // > 0: that place of the stored list; < 0: new entry -from - 1
  bool changed = false;
};

// PutTop40Places follows both pointers, so the player slots and the game texts must stay in place
// until it has run.
struct Top40Entry {
  const PlayerRecord* player;
  const std::string* game;
};

// One category's places as the inserts left them.
void PutTop40Places(Top40Record& t, int c, const Top40Places& places, const std::vector<Top40Entry>& entries,
                    const std::string& boxFileName) {
  // The texts are copied out first because places are overwritten in rising order: after an insert
  // at place 3, place 4 takes the old place 3, which is already replaced by then.
  std::array<FixedString<15>, 41> name;
  std::array<FixedString<20>, 41> game, box;
  for (int p = 1; p <= 40; ++p) {
    name[p] = t.Top40Name(c, p);
    game[p] = t.Top40Game(c, p);
    box[p] = t.Top40BoxFile(c, p);
  }
  for (int p = 1; p <= 40; ++p) {
    const int from = places.from[p];
    t.Top40Value(c, p) = places.value[p];
    if (from > 0) {
      t.Top40Name(c, p) = name[from];
      t.Top40Game(c, p) = game[from];
      t.Top40BoxFile(c, p) = box[from];
    } else {
      const Top40Entry& e = entries[static_cast<std::size_t>(-from - 1)];
      t.Top40Name(c, p) = e.player->ShortName.str();
      t.Top40Game(c, p) = *e.game;
      t.Top40BoxFile(c, p) = boxFileName;
    }
  }
}

}  // namespace

void SortLeaderCategory(LeadersRecord& l, int c) {
  // Already in order (a leader whose value kept his place): the sort below
  // would swap nothing.
  bool ordered = true;
  for (int i = 1; i < 10 && ordered; ++i) ordered = !(l.LeaderValue(c, i) < l.LeaderValue(c, i + 1));
  if (ordered) return;
  // Pass i leaves the largest remaining value at place i. The four columns swap together so that a
  // row stays one player's.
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
  static KeptLargeRecord<LeadersRecord> kept;
  LeadersRecord* l = &kept.Get(file, 1);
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
    const std::string_view abbrev = league::TrimmedBlanksView(team.Abbrev.view());
    std::string name;  // Trim(first) & " " & Trim(last), in one buffer kept from player to player
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (pl.TeamCode != prog.GameTeam[side]) continue;
      name.assign(league::TrimmedBlanksView(pl.FirstName.view()))
          .append(1, ' ')
          .append(league::TrimmedBlanksView(pl.LastName.view()));
      for (int c = 1; c <= 8; ++c) {
        const int value = LeaderValueOf(pl, c, teamGames);
        // These two values can fall from game to game, so a listed player's row is refreshed even
        // when his new value is not above place 10.
        const bool entryTest = c != 4 && c != 5;
        if (entryTest && value <= l->LeaderValue(c, 10)) continue;
        // Place 10 stands when the player has no row yet: in sorted order it holds the lowest
        // value, and its holder drops out.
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
        // Sorting here, not after the loops, keeps the lowest value at place 10 for the next
        // player's entry test.
        SortLeaderCategory(*l, c);
      }
    }
  }
  // Get marks the kept image as stale, so without this Put the next Get would read the file again.
  kept.Put(file);
}

void UpdateTop40(const std::string& boxFileName) {
  const league::ProgramState& prog = league::Program();
  league::RecordFile file(league::LeagueFile(Top40FileName), kRecordLength);
  static KeptLargeRecord<Top40Record> kept;
  Top40Record* t = &kept.Get(file, 1);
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
  std::string games[3];
  for (int side = 1; side <= 2; ++side)
    games[side] = TeamOfSide(side).Abbrev.str() + " vs " + TeamOfSide(3 - side).Abbrev.str() + " " +
                  Right(std::to_string(prog.SelectedMonth), 2) + "/" + std::to_string(prog.TodayDay);
  std::array<Top40Places, 11> lists;  // categories 1..10
  for (int c = 1; c <= 10; ++c)
    for (int p = 1; p <= 40; ++p) {
      lists[c].value[p] = t->Top40Value(c, p);
      lists[c].from[p] = p;
    }
  std::vector<Top40Entry> entries;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (pl.TeamCode != prog.GameTeam[side]) continue;
      for (int c = 1; c <= 10; ++c) {
        Top40Places& l = lists[c];
        const float v = Top40ValueOf(pl, c);
        // A value equal to the 40th still enters and pushes it out.
        if (v < l.value[40]) continue;
        // The newcomer goes ahead of equals: among 5, 4, 4, 3 a new 4 takes place 2.
        int place = 1;
        while (place < 40 && l.value[place] > v) ++place;
        // Copying from the back keeps the overlapping ranges intact; at place 40 nothing moves.
        std::copy_backward(l.value.begin() + place, l.value.begin() + 40, l.value.begin() + 41);
        std::copy_backward(l.from.begin() + place, l.from.begin() + 40, l.from.begin() + 41);
        l.value[place] = v;
        // Taken before the push: the first entry is stored as -1, which PutTop40Places turns back
        // into index 0.
        l.from[place] = -static_cast<int>(entries.size()) - 1;
        l.changed = true;
        entries.push_back({&pl, &games[side]});
      }
    }
  }
  for (int c = 1; c <= 10; ++c)
    if (lists[c].changed) PutTop40Places(*t, c, lists[c], entries, boxFileName);
  kept.Put(file);
}

}  // namespace postgame
