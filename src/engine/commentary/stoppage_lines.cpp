// Forced retreats, the forecheck winning the puck back, a defender's broken
// stick and the pushing after a whistle.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Rolls 1 to n inclusive; the phrase tables in these functions rely on that when they index with
// roll - 1.
int Roll(int n) { return league::RandomInt(n); }

// Draws of a skater position for a broken stick before giving up.
constexpr int kStickBreakerDraws = 9;

// The jawing lines name a player by his list name.
std::string ListNameOf(int side, int slot) {
  // A slot below 1 means nobody, so the name comes back empty and the roster is not read.
  if (slot < 1) return "";
  return league::TrimText(teams::Slots().GamePlayers(side, slot).ShortName.view());
}

}  // namespace

// Tells how the side with the puck was pushed back. The log entry is opened empty and filled only
// for the two retreat states, so with any other IceState it stays blank, while the play text gets
// its line in every case.
void DescribeForcedBack() {
  GameState& g = Game();
  const std::string team = TeamName(g.PuckSide);
  const bool logged = AppendPbpLine("");
  const int roll = Roll(12);
  static const char* const kPlain[] = {"forced to turn back with it", "forced back out of the zone"};
  static const char* const kTeam[] = {" is forced out of the zone", " turns it back towards center",
                                      " couldn't hold the zone", " is forced out but keeps possession"};
  // Rolls 1 and 2 give a line without the team, 3 to 6 one from kTeam: a 5 reads kTeam[2],
  // "couldn't hold the zone". Rolls 11 and 12 share the last wording.
  AppendPlayLine(roll <= 2    ? std::string(kPlain[roll - 1])
                 : roll <= 6  ? team + kTeam[roll - 3]
                 : roll == 7  ? "forced to regroup"
                 : roll == 8  ? "forced out and they'll need to tag up"
                 : roll == 9  ? team + " retreats with the puck"
                 : roll == 10 ? team + " retreating"
                              : team + " retreats back to center");
  std::string unlogged;
  // The new entry sits at index PbpLineCount only if the append succeeded; otherwise the writes
  // below go to a local string that is thrown away. The reference is taken after the append
  // because a growing vector may move its strings.
  std::string& log = logged ? g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)] : unlogged;
  if (g.IceState == "NEUTRAL-ZONE-RETREAT"sv) {
    log = team + " regroups to the neutral zone";
    // Half of the neutral-zone retreats get a second line. The defensive-zone branch uses
    // SetPlayLine instead, so its wording replaces the line above.
    if (Roll(10) <= 5) {
      static const char* const kCenter[] = {"regroups at center ice",        "regroups in the neutral zone",
                                            "played back to center",         "skates with it at center",
                                            "moved back to center ice",      "controlled at center",
                                            "looks back up ice from center", "looking to regain the zone from center"};
      const int r = Roll(11);
      AppendPlayLine(r <= 8 ? kCenter[r - 1] : "played back to the neutral zone");
    }
  } else if (g.IceState == "DEFENSE-ZONE-RETREAT"sv) {
    log = team + " regroups to the defensive zone";
    const int r = Roll(8);
    SetPlayLine(r == 1   ? std::string("they'll regroup to their own end")
                : r == 2 ? "passed back to the defensive zone"
                : r == 3 ? "moved all the way back to their own end"
                : r == 4 ? "forced back to the " + team + " end"
                : r == 5 ? "skates it back into the " + team + " end"
                         : "played back to the defensive zone");
  }
}

// PuckSide must already be the side that won the puck back, since it is the one credited. Rolls 9
// and 10 share the last wording.
void DescribeForecheck() {
  const std::string team = TeamName(Game().PuckSide);
  const int roll = Roll(10);
  AppendPlayLine(roll == 1   ? team + " wins it back"
                 : roll == 2 ? "won back by " + team
                 : roll == 3 ? "the forecheck wins it back"
                 : roll == 4 ? "but " + team + " wins it back"
                 : roll == 5 ? "taken back by the forecheck"
                 : roll == 6 ? "but the forecheck keeps control"
                 : roll == 7 ? "but " + team + " keeps control"
                 : roll == 8 ? team + " wins it back on the forecheck"
                             : "but " + team + " recovers the puck");
}

// Picks at most one skater of OtherSide to lose his stick. When the draws find nobody,
// StickBreakerSlot is 0 but StickBreakerSide and StickBreakerName keep their earlier values, so
// test the slot or PlayFlagF first.
void PickStickBreaker() {
  GameState& g = Game();
  const int side = g.OtherSide;
  if (g.StickBroken == 1 || g.SkatersOnIce[side] == 3 || g.PlayResult == "PENALTY"sv) return;
  // One player barred from the puck is enough: if anybody on the ice for this side already carries
  // the flag, goalie included, nobody else breaks a stick.
  for (int pos = 1; pos <= 6; ++pos) {
    const int slot = g.OnIce(pos, side);
    if (slot > 0 && g.PlayerGameFlagB(side, slot) == 1) return;
  }
  g.PlayFlagF = 1;
  g.StickBreakerSlot = 0;
  // Roll(5) leaves out position 6, the goalie. An empty position or an earlier victim uses up a
  // draw, so the pick can fail even with an eligible skater on the ice.
  for (int draw = 0; draw < kStickBreakerDraws && g.StickBreakerSlot == 0; ++draw) {
    const int pos = Roll(5);
    const int slot = g.OnIce(pos, side);
    // Nobody there, or a player whose stick already broke in this game.
    if (slot < 1 || g.BrokeStickInGame(side, slot) == 1) continue;
    g.PlayerGameFlagB(side, slot) = 1;
    g.BrokeStickInGame(side, slot) = 1;
    g.StickBreakerSlot = slot;
    g.StickBreakerSide = side;
  }
  if (g.StickBreakerSlot == 0) {
    g.PlayFlagF = 0;
    return;
  }
  g.StickBreakerName = league::Trim(ShortNameOf(side, g.StickBreakerSlot));
}

// Tells the pushing after a whistle, in up to three lines: the scrum itself, a goalie run over,
// and two named players jawing. Only a FACEOFF ice state gets any of them.
void DescribeWhistleScrum() {
  GameState& g = Game();
  if (g.FightScrum == 1) return;
  // Set ahead of the ice state test, so it is raised even when no line follows.
  g.PlayWordC = 1;
  if (g.IceState.substr(0, 7) != "FACEOFF"sv) return;
  static const char* const kLines[] = {
      "some pushing after the whistle",     "some post whistle shoving",
      "a little shoving after the whistle", "a little jawing after the whistle",
      "some action after the whistle",      "some shoving after the whistle",
      "tempers flaring on the ice",         "some pushing and shoving after the whistle"};
  const int roll = Roll(10);
  std::string line = roll <= 8 ? kLines[roll - 1] : SkewedPhrase(210);
  line = league::Trim(line);
  // Completes a phrase that ends in a cut-off word: "shoving after the whist" becomes "shoving
  // after the whistle". The length test must come first, because size() - 5 would wrap around on a
  // shorter string and substr would throw.
  if (line.size() >= 5 && line.substr(line.size() - 5) == "whist"sv) line += "le";
  AppendPlayLine(line);
  MarkLineSide(g.PuckSide);
  // After a save, one time in three, the line is reworded to place the scrum at the net.
  if (g.PlayResult == "SAVE"sv && Roll(3) == 1) {
    const int r = Roll(10);
    SetPlayLine(r <= 2   ? "some pushing and shoving in front of the net"
                : r <= 4 ? "some jawing in front of the net"
                : r == 5 ? "some trash talk in front of the net"
                         : "a little scrum in front of the net");
  }
  const int runRoll = Roll(20);
  const int defending = g.PlayDefendSide;
  // One chance in twenty, and InRange has to pass before the table is indexed. Position 6 below is
  // the goalie.
  if (runRoll == 1 && g.PlaySideTable.InRange(defending) && g.PlaySideTable[defending] == 0) {
    const std::string goalie = OnIceName(defending, 6);
    const int r = Roll(10);
    AppendPlayLine(r <= 2   ? "someone just ran over " + goalie + "!"
                   : r <= 4 ? goalie + " just got plowed into!"
                   : r == 5 ? goalie + " just got leveled!"
                   : r == 6 ? goalie + " just got knocked down!"
                   : r == 7 ? goalie + " was run into!"
                            : goalie + " just got run over!");
  }
  // Needs a candidate from both sides; with one missing, a name would come out empty and the line
  // would read " and ...".
  if (g.ScrumCandidate[1] > 0 && g.ScrumCandidate[2] > 0 && g.PlaySideTable.InRange(defending)) {
    const std::string a = ListNameOf(g.PlayAttackSide, g.ScrumCandidate[g.PlayAttackSide]);
    const std::string b = ListNameOf(defending, g.ScrumCandidate[defending]);
    const int r = Roll(10);
    AppendPlayLine(a + " and " + b +
                   (r <= 2   ? " jawing"
                    : r <= 4 ? " getting heated"
                    : r <= 6 ? " are upset"
                             : " exchanging words"));
    MarkLineSide(g.PuckSide);
  }
}

}  // namespace engine
