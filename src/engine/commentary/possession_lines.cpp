// Who has the puck: the goalie's freeze, possession after a shot, plain
// possession and the opening puck-carrier line.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {

void DescribeGoalieFreeze() {
  GameState& g = Game();
  if (g.GoalReviewed == 1 || g.FreezeDescribed == 1) return;
  AppendPlayLine(RandomPhrase(57));
  SetLineSound(2);
}

void DescribePossession() {
  GameState& g = Game();
  g.MessageText = g.ActorName;
  AppendPlayLineOf({g.MessageText, " ", PossessionPhrase()});
  g.LastNamedPlayer = g.ActorName;
  MarkLineSide(g.CarrierSide);
}

void DescribePossessionAfterShot() {
  GameState& g = Game();
  const std::string& r = g.PlayResult;
  if (r != "MISS"sv && r != "BLOCK"sv && r != "SAVE"sv && r != "HIT"sv) return;
  g.MessageText = g.ActorName;
  const int roll = league::RandomInt(10);
  const int phrase = roll <= 2 ? 100 : roll <= 4 ? 101 : 102;
  AppendPlayLineOf({g.MessageText, " ", RandomPhrase(phrase)});
  MarkLineSide(g.CarrierSide);
  g.LastNamedPlayer = g.ActorName;
  if (r != "BLOCK"sv && g.PlayTextCount >= 3 && LineNamesPlayer(g.PlayTextCount - 1, g.ActorName)) TakeBackLine();
}

void DescribePuckCarrier() {
  GameState& g = Game();
  const std::string& r = g.PlayResult;
  if (r == "MOVE-UP"sv || r == "CLEAR-SAVE"sv || r == "CLEAR-GOAL"sv || r == "NO-PLAY"sv) return;
  // Nor on a shot after the goalie's outlet, nor on a shot in the period's
  // last seconds: the shot's own lines tell who has the puck.
  if (g.PlayFlagD == 1 || g.OverGlassPenalty == 1 || g.GoaliePassPlay == 1 || g.LastSecondsShot == 1)
    return;
  if (g.PlayTextCount >= 3) return;
  bool onIce = false;
  for (int pos = 1; pos <= 5 && !onIce; ++pos) {
    // An empty position holds slot 0, whose names are empty: it matches an
    // empty carrier name, so that carrier stays unnamed.
    const int slot = g.OnIce(pos, g.PuckSide);
    const league::PlayerRecord& p = teams::Slots().GamePlayers(g.PuckSide, slot);
    // The full name "first last" is compared piece by piece, not built.
    const std::string_view name = g.PuckCarrierName;
    const std::string_view first = league::TrimmedView(p.FirstName.view());
    const std::string_view last = league::TrimmedView(p.LastName.view());
    const bool fullName = name.size() == first.size() + 1 + last.size() && name.starts_with(first) &&
                          name[first.size()] == ' ' && name.ends_with(last);
    onIce = g.PuckCarrierName == ShortNameOf(g.PuckSide, slot) || fullName;
  }
  if (!onIce) g.PuckCarrierName = ShortNameOf(g.PuckSide, g.ShooterSlot);
  static const char* const kCarrying[] = {" with the puck",         " trying to create",  " trying to make a play",
                                          " is being pressured",    " getting pressured", " looks for help",
                                          " with the puck",         " in control",        " looking to make a play",
                                          " looking to make a play"};
  const int roll = league::RandomInt(10);
  AppendPlayLineOf({g.PuckCarrierName, kCarrying[roll - 1]});
  MarkLineSide(g.PuckSide);
  if (g.PuckCarrierName.empty()) SetPlayLineOf({TeamName(g.PuckSide), " in control"});
  g.LastNamedPlayer = g.PuckCarrierName;
}

}  // namespace engine
