// The carrier beating a defender, and a defender pressuring the carrier.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

int Roll(int n) { return league::RandomInt(n); }

bool Silenced() {
  const GameState& g = Game();
  return g.OverGlassPenalty == 1 || g.PlayResult == "CLEAR-SAVE"sv || g.PlayResult == "CLEAR-GOAL"sv;
}

}  // namespace

void DescribeDekePast() {
  if (Silenced()) return;
  static const char* const kLines[] = {"able to deke past him",
                                       "gets around him",
                                       "drives around him",
                                       "protects the puck and gets past him",
                                       "stickhandles around the defender",
                                       "skates around him"};
  const int r = Roll(9);
  AppendPlayLine(r <= 6 ? kLines[r - 1] : "dekes past him");
  if (Game().PlayTextCount == 1) SetPlayLineOf({Game().ActorName, " ", LastLine()});
}

void DescribeDefensivePressure() {
  GameState& g = Game();
  if (Silenced() || g.PressureDescribed == 1) return;
  const std::string& carrier = g.PressuredCarrierName;
  const std::string last = league::Trim(LastLine());
  const bool named = TextNamesPlayer(last, carrier);
  if (g.PlayTextCount == 0 || !named || last.starts_with("..")) {
    const int phrase = 99 + Roll(2);
    AppendPlayLineOf({carrier, " ", RandomPhrase(phrase)});
    MarkLineSide(g.PuckSide);
    g.LastNamedPlayer = carrier;
  }
  const int r = Roll(10);
  AppendPlayLine(RandomPhrase(r <= 3 ? 103 : 183) + " " + g.PressureDefenderName);
  MarkLineSide(g.PuckSide);
  g.PressureDescribed = 1;
}

}  // namespace engine
