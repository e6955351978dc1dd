/*
 * Builds a text picture of the finished play from the game state and puts it to the user as a
 * question. TracePlay is the entry point; it asks PlayDebugTraceText for the text, which reads the
 * start state, the result, the commentary lines and the new ice state. AfterPlay calls it before
 * clearing the commentary lines, since afterwards there would be nothing to show.
 */
#include "engine/flow/play_trace.h"

#include <algorithm>
#include <cstdlib>

#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"

namespace engine {

namespace {

// A number with the blank a non-negative value keeps for its sign.
std::string Num(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Gives an empty name when the side has no valid team number, so the team table is never indexed
// with one.
std::string City(int side) {
  const int team = league::Program().GameTeam[static_cast<std::size_t>(side)];
  return league::IsTeamNumber(team) ? league::Trim(league::Teams().LeagueTeams[team].City.str()) : "";
}

}  // namespace

std::string PlayDebugTraceText() {
  GameState& g = Game();
  const std::string cr = "\r";
  std::string t = City(1) + " " + City(2) + "  " + g.TraceStrength;
  t += cr + "Clockticks:" + Num(g.ClockSeconds);
  t += cr + "TestingPlayboxStartPlay$:" + g.PlayStartIceState;
  t += cr + "PlayResult: " + g.PlayResult;
  t += cr + "PlayStartedWithFaceoff:" + Num(g.TraceFromFaceoff);
  t += cr + "FaceoffWonInOpponentZone:" + Num(g.TraceZoneDrawWon);
  t += cr + cr + ShownGame().PlaySummaryLine + cr + cr;
  const int count = std::clamp(g.PlayTextCount, 0, 100);
  for (int k = 1; k <= count; ++k) t += g.PlayText[k] + cr;
  t += cr + "New Playbox: " + g.IceState + cr;
  t += cr + "AssisterTx: " + g.Assist1Name + "     Assister2Tx: " + g.Assist2Name + "  Shooter:" + g.ActorName;
  // The counts after the play, recounted (which the game keeps).
  CountAvailableSkaters();
  t += cr + cr + Num(g.SkatersOnIce[1]) + "-" + Num(g.SkatersOnIce[2]) + cr + "Playresult:" + g.PlayResult;
  return t;
}

void TracePlay() {
  GameState& g = Game();
  if (g.PlayTraceSwitch == 1) {
    // No ends the program there and then: nothing asked, nothing saved.
    std::string& text = league::Program().MessageText;
    text = PlayDebugTraceText();
    // _Exit runs no destructors or exit handlers.
    if (!Screen().AskYesNo(text, true)) std::_Exit(0);
  }
  // Stands outside the test, so any other switch value is reset too.
  g.PlayTraceSwitch = 0;
}

}  // namespace engine
