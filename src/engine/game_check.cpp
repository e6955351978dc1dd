#include "engine/game_check.h"

#include <cstdlib>
#include <map>
#include <string>

#include "engine/game_state.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

constexpr int FirstSlot = 1, LastSlot = 51;

league::PlayerRecord& SlotOf(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
bool IsGoalie(int side, int slot) { return SlotOf(side, slot).PositionFlags[5] == 1; }
int Other(int side) { return side == 1 ? 2 : 1; }
std::string Num(long n) { return std::to_string(n); }
std::string SideText(int side) { return side == 1 ? "visitors" : "home"; }

// Sum of one statistic of set 3 over a side's roster.
template <class Get>
int SideTotal(int side, Get get) {
  int total = 0;
  for (int slot = FirstSlot; slot <= LastSlot; ++slot) total += get(SlotOf(side, slot).SeasonStats[3]);
  return total;
}

// The team's abbreviation as stored (3 characters) and trimmed.
std::string TeamRecordAbbrev(int side) {
  const int team = league::Program().GameTeam.at(static_cast<std::size_t>(side));
  return league::Teams().LeagueTeams[team].Abbrev.str();
}
std::string TeamAbbrev(int side) { return league::Trim(TeamRecordAbbrev(side)); }

// What the event log says of one side: rows by kind, goals and penalty
// rows by the short name they give.
struct SideLog {
  int goals = 0, saved = 0, penalties = 0;
  std::map<std::string, int> goalsByName, penaltiesByName;
};

// The name a penalty row starts with ("name (pim), 2:00 - tripping").
std::string PenaltyRowName(const std::string& text) {
  const std::size_t open = text.find(" (");
  return league::Trim(open == std::string::npos ? text : text.substr(0, open));
}

// Minutes of the side's bench minors: charged to the team, to no player's
// line ("ABR Team, 2:00 - too many men on the ice", after the period and
// time once the game is over).
int BenchMinutes(const std::string& abbrev) {
  const std::string head = abbrev + " Team, ";
  int minutes = 0;
  for (const std::string& line : Game().PenaltySummaryLines) {
    const std::size_t at = line.find(head);
    // The abbreviation starts the line or follows the period and time.
    if (at != std::string::npos && (at == 0 || line[at - 1] == ' '))
      minutes += std::atoi(line.c_str() + at + head.size());
  }
  return minutes;
}

}  // namespace

void GameChecker::Fail(const std::string& invariant, const std::string& detail) {
  if (failure_.empty()) failure_ = invariant + ": " + detail;
}

void GameChecker::GameStarting() {
  failure_.clear();
  plays_ = 0;
  shortPlays_ = 0;
  for (int side = 1; side <= 2; ++side)
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
      const league::StatLine& s = SlotOf(side, slot).SeasonStats[2];
      replayAtStart_(side, slot) = {s.Goals, s.Assists, s.PenaltyMinutes, s.ShotsOnGoal, s.Saves, s.GoalsAgainst};
    }
}

void GameChecker::PlayStarting() {
  ++plays_;
  if (!failure_.empty()) return;
  const GameState& g = Game();
  const std::string at = "play " + Num(plays_) + ", period " + Num(g.Period) + ", " + Num(g.ClockSeconds) + " s left";
  for (int side = 1; side <= 2; ++side) {
    int skaters = 0;
    for (int pos = 1; pos <= 6; ++pos) {
      const int slot = g.OnIce(pos, side);
      if (slot == 0) continue;
      if (slot < FirstSlot || slot > LastSlot) {
        Fail("ice", SideText(side) + " position " + Num(pos) + " holds slot " + Num(slot) + " at " + at);
        return;
      }
      for (int before = 1; before < pos; ++before)
        if (g.OnIce(before, side) == slot)
          Fail("player on the ice twice", SideText(side) + " slot " + Num(slot) + " at positions " + Num(before) +
                                              " and " + Num(pos) + " at " + at);
      if (g.InPenaltyBox(side, slot) == 1)
        Fail("penalised player on the ice", SideText(side) + " slot " + Num(slot) + " at " + at);
      if (pos <= 5 || !IsGoalie(side, slot)) ++skaters;
    }
    // More skaters than the manpower allows is illegal; fewer is a hole the
    // lines have not filled yet (a side may play short), counted apart.
    const int allowed = g.SkatersOnIce[side] + g.PlaySideTable[side];
    if (skaters < allowed && skaters >= 3) ++shortPlays_;
    if (g.SkatersOnIce[side] < 3 || g.SkatersOnIce[side] > 5 || skaters > allowed || skaters < 3) {
      std::string slots;
      for (int pos = 1; pos <= 6; ++pos) slots += " " + Num(g.OnIce(pos, side));
      Fail("skaters for the manpower", SideText(side) + " has " + Num(skaters) + " skaters on the ice (slots" + slots +
                                           "), manpower " + g.Manpower + " allows " + Num(allowed) + " at " + at);
    }
  }
}

void GameChecker::CheckBooks() {
  const GameState& g = Game();
  for (int side = 1; side <= 2; ++side) {
    const int other = Other(side);
    const std::string who = SideText(side);
    const int goals = g.Goals[side];
    const int credited = SideTotal(side, [](const league::StatLine& s) { return int(s.Goals); });
    if (credited != goals) Fail("score equals goals credited", who + " scored " + Num(goals) + ", players credited " + Num(credited));
    int byPeriod = 0, shotsByPeriod = 0;
    for (int period = 0; period <= 20; ++period) {
      byPeriod += g.PeriodGoals(side, period);
      shotsByPeriod += g.PeriodShots(side, period);
    }
    if (byPeriod != goals) Fail("score equals goals by period", who + " " + Num(goals) + " against " + Num(byPeriod));

    // Every goal is charged to a goalie in net or counted as an empty-net goal.
    const int against = SideTotal(other, [](const league::StatLine& s) { return int(s.GoalsAgainst); });
    const int emptyNet = SideTotal(side, [](const league::StatLine& s) { return int(s.EmptyNetGoals); });
    if (against + emptyNet != goals)
      Fail("goals against add up to the score", who + " scored " + Num(goals) + ", goalies charged " + Num(against) +
                                                    ", empty-net goals " + Num(emptyNet));

    const int shots = g.ShotsOnGoal[side];
    const int saves = SideTotal(other, [](const league::StatLine& s) { return int(s.Saves); });
    if (saves + goals != shots)
      Fail("shots equal saves plus goals", who + " " + Num(shots) + " shots, " + Num(saves) + " saves, " + Num(goals) + " goals");
    const int playerShots = SideTotal(side, [](const league::StatLine& s) { return int(s.ShotsOnGoal); });
    if (playerShots != shots)
      Fail("shots credited", who + " " + Num(shots) + " shots, players credited " + Num(playerShots));
    if (shotsByPeriod != shots) Fail("shots by period", who + " " + Num(shots) + " against " + Num(shotsByPeriod));

    const int assists = SideTotal(side, [](const league::StatLine& s) { return int(s.Assists); });
    if (assists != g.GameAssists[side] && g.GameAssists[side] != 0)
      Fail("assists credited", who + " team " + Num(g.GameAssists[side]) + ", players " + Num(assists));
    if (assists > 2 * goals) Fail("assists credited", who + " " + Num(assists) + " assists on " + Num(goals) + " goals");

    const int minutes = SideTotal(side, [](const league::StatLine& s) { return int(s.PenaltyMinutes); });
    const int bench = BenchMinutes(TeamAbbrev(side));
    if (minutes + bench != g.PenaltyMinutes[side])
      Fail("penalty minutes credited",
           who + " team " + Num(g.PenaltyMinutes[side]) + ", players " + Num(minutes) + ", bench " + Num(bench));

    // The replay season gained exactly what the game credited.
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
      const league::StatLine& game = SlotOf(side, slot).SeasonStats[3];
      const league::StatLine& replay = SlotOf(side, slot).SeasonStats[2];
      const Books& start = replayAtStart_(side, slot);
      const struct {
        const char* name;
        int gained, credited;
      } rows[] = {{"goals", replay.Goals - start.Goals, game.Goals},
                  {"assists", replay.Assists - start.Assists, game.Assists},
                  {"penalty minutes", replay.PenaltyMinutes - start.PenaltyMinutes, game.PenaltyMinutes},
                  {"shots", replay.ShotsOnGoal - start.Shots, game.ShotsOnGoal},
                  {"saves", replay.Saves - start.Saves, game.Saves},
                  {"goals against", replay.GoalsAgainst - start.GoalsAgainst, game.GoalsAgainst}};
      for (const auto& r : rows)
        if (r.gained != r.credited)
          Fail("replay season matches the game", who + " slot " + Num(slot) + " " + r.name + " gained " +
                                                     Num(r.gained) + " in set 2, " + Num(r.credited) + " in set 3");
    }
  }
}

void GameChecker::CheckEventLog() {
  const GameState& g = Game();
  // A full log dropped rows: it can no longer be held to the totals.
  if (g.PlayCount >= 350) return;
  SideLog logs[3];
  const std::string abbrev[3] = {"", TeamAbbrev(1), TeamAbbrev(2)};
  for (const EventLogRow& row : g.ScoringPlayText) {
    const std::string team = league::Trim(row.Team), kind = league::Trim(row.Kind);
    int side = 0;
    for (int s = 1; s <= 2; ++s)
      if (team == abbrev[s]) side = s;
    if (side == 0) continue;
    SideLog& log = logs[side];
    if (kind == "GOAL"sv) {
      ++log.goals;
      const std::string name = league::Trim(row.Text);
      if (name.empty()) Fail("event log goal scorers", SideText(side) + " goal row names no scorer");
      ++log.goalsByName[name];
    } else if (kind == "Shot"sv && row.Text.find("(save-") != std::string::npos) {
      ++log.saved;
    } else if (kind == "Penalty"sv) {
      ++log.penalties;
      // A bench minor's row names the skater who serves it, who is charged
      // nothing.
      if (row.Text.find(" - too many men on the ice") == std::string::npos)
        ++log.penaltiesByName[PenaltyRowName(row.Text)];
    }
  }
  const auto& names = teams::Weights().PlayerShortNames;
  // A penalty shot has no row of the log: its goal is told by the "PN" line
  // of the scoring summary, and each one taken is a shot of the side's
  // (its attempts less the shootout's, one a round shot).
  int penaltyShotGoals[3] = {};
  for (const std::string& line : g.ScoringSummaryLines) {
    const std::size_t at = line.find("  PN  ");
    if (at == std::string::npos || line.size() < at + 10) continue;
    const std::string team = league::Trim(line.substr(at + 6, 3));
    const std::size_t open = line.find('(', at + 10);
    const std::string name = line.substr(at + 10, open == std::string::npos ? std::string::npos : open - at - 10);
    for (int side = 1; side <= 2; ++side) {
      if (team != league::Trim(abbrev[side].substr(0, 3))) continue;
      SideLog& log = logs[side];
      ++log.goals;
      ++penaltyShotGoals[side];
      for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        const league::PlayerRecord& p = SlotOf(side, slot);
        if (league::Trim(p.FirstName.str()) + " " + league::Trim(p.LastName.str()) == name) {
          ++log.goalsByName[league::Trim(names(side, slot))];
          break;
        }
      }
    }
  }
  for (int side = 1; side <= 2; ++side) {
    int attempts = 0;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) attempts += SlotOf(side, slot).SeasonStats[3].PenaltyShotAttempts;
    for (int round = 0; round <= 50; ++round)
      if (!g.BoxLines(round, side).empty()) --attempts;
    logs[side].saved += attempts - penaltyShotGoals[side];
  }
  for (int side = 1; side <= 2; ++side) {
    const std::string who = SideText(side);
    const SideLog& log = logs[side];
    if (log.goals != g.Goals[side])
      Fail("event log goals", who + " scored " + Num(g.Goals[side]) + ", the log has " + Num(log.goals));
    if (log.goals + log.saved != g.ShotsOnGoal[side])
      Fail("event log shots", who + " " + Num(g.ShotsOnGoal[side]) + " shots, the log has " + Num(log.goals + log.saved));
    // Goals by name: players who share a short name share the count.
    std::map<std::string, int> credited, penalised;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
      const league::StatLine& s = SlotOf(side, slot).SeasonStats[3];
      const std::string name = league::Trim(names(side, slot));
      if (s.Goals > 0) credited[name] += s.Goals;
      if (s.PenaltyMinutes > 0) penalised[name] += s.PenaltyMinutes;
    }
    if (credited != log.goalsByName) {
      std::string text;
      for (const auto& [name, n] : log.goalsByName) text += " " + name + " " + Num(n);
      Fail("event log goal scorers", who + " log:" + text);
    }
    // Every penalised player has his line in the penalty summary (the
    // penalties after the whistle have no event-log row), and every penalty
    // row of the event log its penalised player.
    const std::string prefix = TeamRecordAbbrev(side) + " ";
    for (const auto& [name, minutes] : penalised) {
      bool named = false;
      for (const std::string& line : g.PenaltySummaryLines) {
        const std::size_t at = line.find(prefix + name);
        const std::size_t after = at + prefix.size() + name.size();
        if (at != std::string::npos && (after == line.size() || line[after] == ' ' || line[after] == ',')) named = true;
      }
      if (!named) Fail("penalty summary", who + " " + name + " has " + Num(minutes) + " minutes and no summary line");
    }
    // A penalty that a goal on the delayed call wiped out keeps its row but
    // carries no minutes: its summary line gives no time ("ABR name - kind").
    auto wipedOut = [&](const std::string& name) {
      for (const std::string& line : g.PenaltySummaryLines)
        if (line.find(prefix + name + " - ") != std::string::npos) return true;
      return false;
    };
    for (const auto& [name, rows] : log.penaltiesByName)
      if (!penalised.contains(name) && !wipedOut(name))
        Fail("event log penalties", who + " row names " + name + " who has no penalty minutes");
  }
}

std::string GameChecker::Finish() {
  const GameState& g = Game();
  if (g.GameOver != "Y"sv) Fail("game ends", "the game did not end");
  CheckBooks();
  CheckEventLog();
  if (g.Goals[1] != g.Goals[2] && g.WinnerSide != (g.Goals[1] > g.Goals[2] ? 1 : 2))
    Fail("winner", "score " + Num(g.Goals[1]) + "-" + Num(g.Goals[2]) + " names side " + Num(g.WinnerSide));
  return failure_;
}

}  // namespace engine
