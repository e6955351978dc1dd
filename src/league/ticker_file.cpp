#include "league/ticker_file.h"

#include <algorithm>
#include <cstdlib>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/team_file.h"

using namespace std::string_view_literals;

namespace league {

TickerState& Ticker() {
  static TickerState s;
  return s;
}

void ResetTickerState() { Ticker() = TickerState{}; }

void StartGameTicker(int homeTimeZone) {
  TickerState& t = Ticker();
  t.TickerSequence = static_cast<Integer>(std::clamp(homeTimeZone, 0, 3) * 12 + 1);
  t.TickerText.clear();
}

namespace {

constexpr double TickerCountConstant = 0.5;
constexpr Integer LongStreak = 4;  // a streak counts from five games

// The team of a side, or null when GameTeam holds no team number.
const TeamRecord* SideTeam(int side) {
  const int team = Program().GameTeam[side];
  if (team < 1 || team > MaxTeams) return nullptr;
  return &Teams().LeagueTeams[team];
}

std::string SideAbbrev(int side) {
  const TeamRecord* t = SideTeam(side);
  return t ? TrimText(t->Abbrev.str()) : std::string();
}

// At 0-0: the goalie who has made more saves, the home goalie on a tie. A
// side with its net empty counts as a goalie without name or saves.
void SavesText(const TickerGame& game, std::string& text) {
  static const PlayerRecord emptyNet{};
  const PlayerRecord& visitor = game.Goalie[1] ? *game.Goalie[1] : emptyNet;
  const PlayerRecord& home = game.Goalie[2] ? *game.Goalie[2] : emptyNet;
  const int side = home.SeasonStats[3].Saves < visitor.SeasonStats[3].Saves ? 1 : 2;
  const PlayerRecord& g = side == 1 ? visitor : home;
  text = SideAbbrev(side) + " " + TrimText(g.LastName.str()) + NumberText(g.SeasonStats[3].Saves) + " Saves";
}

// The home team's streak wins when both sides have one.
void StreakText(std::string& text) {
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord* t = SideTeam(side);
    if (!t) continue;
    const Integer streak = t->Streak;
    // 99 marks a last game tied, not a run of wins.
    if (streak > LongStreak && streak != TiedStreak)
      text = SideAbbrev(side) + " -" + NumberText(std::abs(streak)) + " Game Win Streak";
    else if (streak < -LongStreak)
      text = SideAbbrev(side) + " -" + NumberText(std::abs(streak)) + " Game Losing Streak";
  }
}

}  // namespace

void WriteTicker(const TickerGame& game) {
  const ProgramState& p = Program();
  TickerState& t = Ticker();

  TickerRecord entry;
  entry.TickerSequence = static_cast<Byte>(std::clamp<Integer>(t.TickerSequence, 0, MaxTickerSequence));
  entry.TickerMonth = static_cast<Byte>(p.TodayMonth);
  entry.TickerDay = static_cast<Byte>(p.TodayDay);
  entry.TickerPeriod = static_cast<Byte>(std::clamp<Integer>(game.Period, 0, 255));
  entry.TickerClock = static_cast<Integer>(std::clamp<Long>(game.ClockSeconds, -32768, 32767));
  entry.TickerFinal = game.GameOver == "Y"sv ? 1 : 0;
  entry.TickerVisitors = static_cast<Integer>(p.GameTeam[1]);
  entry.TickerHome = static_cast<Integer>(p.GameTeam[2]);
  entry.TickerVisitorGoals = game.Goals[1];
  entry.TickerHomeGoals = game.Goals[2];

  const bool scoreless = game.Goals[1] == 0 && game.Goals[2] == 0;
  if (scoreless && game.Period >= 2) SavesText(game, t.TickerText);
  if (scoreless && game.Period == 1 && game.ClockSeconds > 3600) StreakText(t.TickerText);
  entry.TickerLine = t.TickerText;

  {
    RecordFile file(LeagueFile(TickerFileName), TickerRecordLength);
    file.Put(file.Count(TickerCountConstant) + 1, entry);
    file.Flush();  // a failed write is reported, not lost at close
  }
  if (t.TickerSequence < MaxTickerSequence) ++t.TickerSequence;
}

}  // namespace league
