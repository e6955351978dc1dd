/*
 * Holds the one posting state, created on first use, and small team, date and message helpers for
 * the posting steps.
 */
#include "postgame/postgame_state.h"

#include <cstdio>

#include "league/program_state.h"
#include "platform/clock.h"
#include "ui/host.h"

namespace postgame {

namespace {
PostgameState& State() {
  static PostgameState state;
  return state;
}
}  // namespace

PostgameState& Post() { return State(); }

// Assigns over the same object, so references from Post() stay valid but see the defaults.
void ResetPostgameState() { State() = PostgameState{}; }

league::TeamRecord& TeamOfSide(int side) {
  int team = league::Program().GameTeam[side];
  // A number that is no team's falls back to element 0, keeping the index in range.
  return league::Teams().LeagueTeams[league::IsTeamNumber(team) ? team : 0];
}

std::string TeamRecordText(int team) {
  const league::TeamRecord& t = league::Teams().LeagueTeams[league::IsTeamNumber(team) ? team : 0];
  return std::to_string(t.Wins) + "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties) + "-" +
         std::to_string(t.OvertimeLosses);
}

std::string ComputerDateText() {
  platform::CalendarDate d = platform::TheClock().Today();
  char text[16];
  // The remainders cap the digits, so the text fits the buffer.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.Month % 100, d.Day % 100, d.Year % 10000);
  return text;
}

void Report(const std::string& message) {
  ui::MsgBox(message, ui::vbOKOnly, "Game Over");
}

}  // namespace postgame
