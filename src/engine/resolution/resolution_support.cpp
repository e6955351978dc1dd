/*
 * Finds the players, rates and team records of the two sides, and writes a play's text lines and
 * event-log rows. The look-ups read the global league, team and weight tables. Text lines hang on
 * PlayTextCount and log rows on PlayCount, both kept in Game(), so EventRow(PlayCount) reaches the
 * row that OpenEventRow opened last.
 */
#include "engine/resolution/resolution_support.h"

#include "engine/commentary/commentary_lines.h"
#include "league/program_state.h"
#include "league/record.h"
#include "teams/loader/game_weights.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine::resolution {

int EffectiveSkaters(int side) { return Game().SkatersOnIce[side] + ExtraAttacker(side); }

bool OnTeam(int side, int slot) {
  return IsSlot(slot) && Player(side, slot).TeamCode == league::Program().GameTeam.at(side);
}

// An invalid side or slot gives one shared empty string. Otherwise the reference points at the
// names table, or at this slot's kept copy, which the next call for the same slot rewrites.
const std::string& TrimmedShortName(int side, int slot) {
  static const std::string kNone;
  if (!IsSide(side) || !IsSlot(slot)) return kNone;
  const std::string& name = teams::Weights().PlayerShortNames(side, slot);
  const std::string_view trimmed = league::TrimmedView(name);
  if (trimmed.size() == name.size()) return name;
  // A name with edge blanks (an empty slot, a blank first name) is trimmed
  // into a copy of its own per slot, so two names in one expression never
  // share a buffer.
  static Arr2<std::string, 1, 2, 1, 50> trimmedNames;
  std::string& copy = trimmedNames(side, slot);
  copy.assign(trimmed);
  return copy;
}

// These wrappers take side before slot, while the weight tables take slot before side. Both are
// ints, so a swapped pair still compiles and reads another player's figure.
double GoalRate(int side, int slot, int set) { return teams::Weights().GoalsPer60(slot, side, set); }
double HitRate(int side, int slot, int set) { return teams::Weights().HitsPer60(slot, side, set); }
double PimRate(int side, int slot, int set) { return teams::Weights().PenaltyMinutesPer60(slot, side, set); }
double PenaltyRate(int side, int slot, int set) {
  return teams::Weights().OtherPenaltyMinutesPer60(slot, side, set);
}
double MinutesPerGame(int side, int slot, int set) { return teams::Weights().PlayerWeight(slot, side, set); }

league::TeamRecord& ScoringTeam(int side) {
  int team = league::Program().GameTeam.at(side);
  // A team number outside 0 to 289 falls back to record 0, and counters raised through the
  // returned reference then land there too.
  if (team < 0 || team > 289) team = 0;
  return league::Teams().LeagueTeams(team);
}

const league::TeamRecord& TeamOf(int side) { return ScoringTeam(side); }

std::string TrimmedTeamAbbrev(int side) { return Trim(TeamOf(side).Abbrev.view()); }
std::string TeamCity(int side) { return Trim(TeamOf(side).City.view()); }
std::string_view TeamCityView(int side) { return league::TrimmedView(TeamOf(side).City.view()); }

std::string Trim(std::string_view s) { return league::TrimText(s); }

bool EndsWith(std::string_view s, std::string_view p) {
  // The size test must come first: with a longer p the unsigned subtraction would wrap and substr
  // would throw.
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

void AddLine(const std::string& text, int side) {
  auto& g = Game();
  if (g.PlayTextCount < 100) ++g.PlayTextCount;
  if (g.PlayTextCount < 1) g.PlayTextCount = 1;
  NoteLineHigh(g);
  g.PlayText(g.PlayTextCount) = text;
  if (IsSide(side)) g.PlayTextSide(g.PlayTextCount) = side;
}

void LastLineTo(int side) {
  auto& g = Game();
  if (g.PlayTextCount >= 0 && g.PlayTextCount <= 100) g.PlayTextSide(g.PlayTextCount) = side;
}

void ReplaceLastLine(const std::string& text) {
  auto& g = Game();
  if (g.PlayTextCount < 1) {
    AddLine(text);
    return;
  }
  g.PlayText(std::min(g.PlayTextCount, 100)) = text;
}

EventLogRow& EventRow(int n) {
  auto& log = Game().ScoringPlayText;
  if (n < 0) n = 0;
  if (static_cast<std::size_t>(n) >= log.size()) log.resize(static_cast<std::size_t>(n) + 1);
  return log[static_cast<std::size_t>(n)];
}

EventLogRow& OpenEventRow() {
  auto& g = Game();
  if (g.PlayCount < 0) g.PlayCount = 0;
  // The count rises before the row is fetched, so the first row opened is row 1.
  ++g.PlayCount;
  EventLogRow& row = EventRow(g.PlayCount);
  row = EventLogRow{};
  return row;
}

void WriteShotRow(EventLogRow& row) {
  auto& g = Game();
  const std::string& r = g.PlayResult;
  if (r == "MISS"sv) {
    row.Kind = "Shot";
    row.Text = g.ActorName + "(miss)";
  } else if (r == "SAVE"sv || r == "CLEAR-SAVE"sv) {
    row.Kind = "Shot";
    row.Text = g.ActorName + "(save-" + g.GoalieName + ")";
  } else if (r == "BLOCK"sv) {
    row.Kind = "Shot";
    row.Text = g.ActorName;
    // A block row gets only the shooter's name here; CountBlockStatistics adds the blocker to the
    // text later.
    row.Team = TrimmedTeamAbbrev(g.OtherSide);
  } else if (r == "GOAL"sv || r == "CLEAR-GOAL"sv) {
    row.Kind = "GOAL";
    row.Text = g.ActorName;
  }
}

std::string StrengthTag(int puckSide) {
  int other = Other(puckSide);
  std::string tag = "EV";
  // Five skaters against four give "PP", four against five "PK", equal numbers "EV". An extra
  // attacker is not counted, unlike in EffectiveSkaters.
  if (Game().SkatersOnIce[other] < Game().SkatersOnIce[puckSide]) tag = "PP";
  if (Game().SkatersOnIce[puckSide] < Game().SkatersOnIce[other]) tag = "PK";
  return tag;
}

std::string_view FaceoffWord(std::string_view kind, int side) {
  // Built in one kept buffer: the word is copied into the state's own.
  static thread_local std::string word;
  word.assign(kind);
  word += std::to_string(side);
  word += "-1";
  return word;
}

}  // namespace engine::resolution
