// Rebounds after a save, and the loose puck that starts a counter-rush.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

int Roll(int n) { return league::RandomInt(n); }

// Draws of a rush shooter or carrier before giving up.
constexpr int kRushDraws = 1000;

// On-ice position k joins the rush.
bool InRush(int k) { return Game().SlotFlagA[k] == 1; }

// A flagged rush position that holds a player, drawn at most kRushDraws
// times; 0 when none came up.
int DrawRushPosition() {
  GameState& g = Game();
  bool anyHeld = false;
  for (int k = 1; k <= 6 && !anyHeld; ++k) anyHeld = InRush(k) && g.OnIce(k, g.PuckSide) > 0;
  // No draw can succeed: the dice are still spent, as the draws would spend them.
  if (!anyHeld) {
    league::SkipDraws(kRushDraws);
    return 0;
  }
  for (int tries = 0; tries < kRushDraws; ++tries) {
    const int k = Roll(6);
    if (InRush(k) && g.OnIce(k, g.PuckSide) > 0) return k;
  }
  return 0;
}

void BreakawayLine() {
  GameState& g = Game();
  g.Assist1Slot = g.Assist2Slot = 0;
  g.Assist1Name.clear();
  g.Assist2Name.clear();
  const int fallRoll = Roll(50);
  const int n = g.PlayTextCount;
  const std::string next = g.PlayText.InRange(n + 1) ? g.PlayText[n + 1] : "";
  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  if (fallRoll == 1 && n >= 4 && spot >= 4 && !(next.size() >= 4 && next.substr(next.size() - 4) == "down"sv)) {
    AppendPlayLineOf({g.LastNamedPlayer, " fell down!"});
    MarkLineSide(g.PuckSide);
  }
  int limit = Roll(20);
  if (limit == 10 || limit == 20) limit = 1;
  auto breakaway = [limit] {
    const int variant = Roll(limit);
    return Phrase(213, variant);
  };
  AppendPlayLineOf({TeamName(g.PuckSide), " ", breakaway()});
  if (Roll(4) == 1) SetPlayLineOf({TeamNickname(g.PuckSide), " breakaway!"});
  for (int k = 1; k <= 6; ++k) {
    if (g.LoneRusherSlot < 1 || g.OnIce(k, g.PuckSide) != g.LoneRusherSlot) continue;
    g.PlayStep = k;
    SetPlayLineOf({league::Trim(ShortNameOf(g.PuckSide, g.LoneRusherSlot)), " ", breakaway()});
    if (Roll(5) == 1) {
      const league::PlayerRecord& p = teams::Slots().GamePlayers(g.PuckSide, g.LoneRusherSlot);
      SetPlayLineOf({league::TrimText(p.FirstName.view()), " ", league::TrimText(p.LastName.view()), " ", breakaway()});
    }
  }
  g.ShotKind = "BREAKAWAY";
}

}  // namespace

void DescribeRebound() {
  GameState& g = Game();
  const int roll = Roll(10);
  const std::string& goalie = g.GoalieName;
  AppendPlayLine(roll == 1   ? std::string("allows a rebound")
                 : roll == 2 ? goalie + " can't control it"
                 : roll == 3 ? goalie + " leaves a rebound"
                 : roll == 4 ? goalie + " has it bounce away"
                 : roll == 5 ? "rebound in front"
                 : roll == 6 ? "loose in front"
                 : roll == 7 ? "loose puck in the crease"
                             : "rebound");
  MarkLineSide(g.OtherSide);
  const int clearRoll = Roll(5);
  if (g.MissDefenderSlot > 0 && (g.SaveDestination == "REBOUND-NEUTRAL-ZONE"sv ||
                                 (g.SaveDestination == "REBOUND-OFFENSE-ZONE"sv && clearRoll == 1))) {
    if (Roll(3) == 1) {
      const int phrase = 83 + Roll(3);
      AppendPlayLine(SkewedPhrase(phrase));
    }
    const std::string name =
        league::TrimText(teams::Slots().GamePlayers(g.OtherSide, g.MissDefenderSlot).ShortName.view());
    const int r = Roll(10);
    AppendPlayLine(r <= 3 ? name + " gets it out" : "knocked away by " + name);
    MarkLineSide(g.OtherSide);
  }
  if (g.SaveDestination == "REBOUND-SHOT"sv) {
    g.ShotKind = "REBOUND";
    if (Roll(100) < 50) AddToLastLine("!");
  } else if (Roll(100) < 10) {
    AddToLastLine("!");
  }
}

void DescribeLoosePuck() {
  GameState& g = Game();
  if (g.PlayResult == "NO-PLAY"sv) return;
  g.ShotKind = "RUSH";
  g.PlayStep = DrawRushPosition();
  if (g.PlayStep > 0) {
    g.ShooterSlot = g.OnIce(g.PlayStep, g.PuckSide);
    g.ActorName = league::Trim(ShortNameOf(g.PuckSide, g.ShooterSlot));
  }
  g.RushCarrierName.clear();
  const int carrierPosition = DrawRushPosition();
  g.RushCarrierSlot = carrierPosition > 0 ? g.OnIce(carrierPosition, g.PuckSide) : 0;
  if (g.OddManRush == "1-0"sv) {
    g.RushCarrierSlot = g.LoneRusherSlot;
    for (int k = 1; k <= 6; ++k)
      if (g.RushCarrierSlot > 0 && g.OnIce(k, g.PuckSide) == g.RushCarrierSlot) g.PlayStep = k;
  }
  g.RushCarrierName = league::Trim(ShortNameOf(g.PuckSide, g.RushCarrierSlot));
  // The partner pick of the rush play may credit the team-mate named here.
  g.RushMateSlot = g.RushCarrierSlot;
  const std::string& carrier = g.RushCarrierName;
  const int roll = Roll(10);
  AppendPlayLine(roll <= 2   ? "scooped up by " + carrier
                 : roll <= 5 ? "controlled by " + carrier
                 : roll == 6 ? "picked up by " + carrier
                 : roll <= 8 ? carrier + " in control"
                             : carrier + " with the puck");
  MarkLineSide(g.PuckSide);

  const std::string team = TeamName(g.PuckSide);
  const std::string& rush = g.OddManRush;
  if (rush == "1-0"sv) {
    BreakawayLine();
  } else if (rush == "2-1"sv || rush == "3-1"sv || rush == "3-2"sv) {
    const int r = Roll(10);
    if (r <= 2) {
      AppendPlayLineOf({team, " ", RandomPhrase(214)});
    } else if (r <= 5) {
      AppendPlayLine(RandomPhrase(215));
    } else if (rush == "3-1"sv) {
      AppendPlayLine("3 on 1 rush!");
    } else {
      AppendPlayLine(RandomPhrase(rush == "2-1"sv ? 217 : 216));
    }
  } else if (rush.empty()) {
    // A game's first rush of four or five keeps the word it had: none. The
    // line goes without it rather than with a hole.
    AppendPlayLineOf({team, " on a rush!"});
  } else {
    AppendPlayLineOf({team, " on a ", rush, " rush!"});
  }
  MarkLineSide(g.PuckSide);
  if (g.PuckSide == 2 && (rush == "1-0"sv || rush == "2-1"sv || rush == "3-1"sv)) SetLineSound(1);
}

}  // namespace engine
