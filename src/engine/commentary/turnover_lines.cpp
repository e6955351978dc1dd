// Turnovers and scrambles for a loose puck.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/setup_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Rolls 1 to n inclusive, as the tables indexed with roll - 1 require.
int Roll(int n) { return league::RandomInt(n); }

// Draws of a battler before his side is left without one.
constexpr int kBattlerDraws = 1000;

// Judges a player by the job his side has at the moment: offense for the side with the puck,
// defense for the other.
int Rating(int side, int slot) {
  const league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  return side == Game().PuckSide ? p.OffenseRating : p.DefenseRating;
}

// One battler of a side: a forward of the side with the puck, mostly a
// defenceman of the other; the winning side favours the better player.
std::string Battler(int side) {
  const GameState& g = Game();
  int pick = 0;
  for (int tries = 0; tries < kBattlerDraws && pick == 0; ++tries) {
    int k;
    if (side == g.PuckSide) {
      k = Roll(3);
    } else {
      // Starts from position 4 or 5, then one time in four draws again from 1 to 3, so the side
      // without the puck sends a defenceman in about 75% of the draws.
      k = 3 + Roll(2);
      if (Roll(4) == 1) k = Roll(3);
    }
    const int p = g.OnIce(k, side);
    // An empty position costs a try; the limit on tries keeps a side with nobody in these
    // positions from looping forever.
    if (p < 1) continue;
    const int take = Roll(3);
    const bool winner = side == g.ScrambleSide;
    if (take == 1 || (winner && Rating(side, p) > Rating(side, pick)) ||
        (!winner && Rating(side, p) < Rating(side, pick)))
      pick = p;
  }
  return ShortNameOf(side, pick);
}

// Stamps the line at the current PlayTextCount, so call it after the last line of the turnover has
// been written.
void Banner(const std::string& kind) {
  const GameState& g = Game();
  SetLineBanner(kind, g.PuckSide);
  if (g.PbpSideCodes.InRange(g.PlayTextCount)) Game().PbpSideCodes[g.PlayTextCount] = g.PlayZoneLetter;
}

// Rewrites the turnover's own log entry (none when the log was full).
void SetLogEntry(bool logged, std::initializer_list<std::string_view> parts) {
  GameState& g = Game();
  // Rewrites whatever entry is newest, so it has to run before anything else is appended to the
  // log. Entries count from 1, which is why a count of 0 is refused.
  if (logged && g.PbpLineCount >= 1) JoinInto(g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)], parts);
}

// The taker's first and last name.
std::string TakerFullName() {
  const GameState& g = Game();
  const league::PlayerRecord& p = teams::Slots().GamePlayers(g.OtherSide, g.TakeawaySlot);
  return league::TrimText(p.FirstName.view()) + " " + league::TrimText(p.LastName.view());
}

// Tells the turnover of a play called as a pass. The service call comes first because it picks the
// players named below, and a hit already described replaces the whole line.
void ChosenPassTurnover() {
  GameState& g = Game();
  CommentaryServices().PickTurnoverPlayer();
  if (g.HitDescribed != 0) return;
  const std::string& taker = g.TakeawayName;
  const int r = Roll(10);
  if (r <= 2)
    AppendPlayLineOf({RandomPhrase(177), " ", taker});
  else if (r <= 4)
    AppendPlayLineOf({taker, " ", RandomPhrase(190)});
  else
    AppendPlayLineOf({g.ActorName, " ", RandomPhrase(123)});
  MarkLineSide(g.OtherSide);
  // One line in ten is reworded with the taker's first name, and half of those again with his full
  // name after the phrase, so each form ends up on about 5% of these turnovers.
  if (Roll(10) == 1) {
    const league::PlayerRecord& p = teams::Slots().GamePlayers(g.OtherSide, g.TakeawaySlot);
    SetPlayLine(league::TrimText(p.FirstName.view()) + " " + ShortNameOf(g.OtherSide, g.TakeawaySlot) + " " +
                RandomPhrase(190));
    if (Roll(2) == 1) SetPlayLineOf({RandomPhrase(177), " ", TakerFullName()});
  }
}

// A hit that is pending and already told explains the loss, so no line is added then.
void LostPuck() {
  GameState& g = Game();
  if (g.HitPending == 1 && g.HitDescribed == 1) return;
  static const char* const kLines[] = {"lost the puck", "they'll turn it over", "they lost possession", "loose puck",
                                       "lost the puck", "lost control",         "puck is loose"};
  const int r = Roll(10);
  AppendPlayLine(r <= 7 ? kLines[r - 1] : "they lost the puck");
  if (g.PlayTextCount <= 2) SetPlayLineOf({g.ActorName, " lost the puck"});
  if (g.PlayTextCount >= 2 && IsPauseLine(g.PlayTextCount - 1))
    SetPlayLine(g.ActorName + " lost the puck" + (WordIs(g.PlayResult, "TO-NEUTRAL") ? " in the neutral zone" : ""));
  MarkLineSide(g.OtherSide);
}

// Up to two lines follow the follow-up: the carrier in trouble (three times in ten, unless a hit
// is pending), marked for his own side, then the loss, marked for the side that gains the puck.
void Giveaway(bool logged, std::string_view place) {
  GameState& g = Game();
  SetLogEntry(logged, {"giveaway by ", g.ActorName, place});
  DescribeTurnoverFollowUp();
  const int trouble = Roll(10);
  if (trouble < 4 && g.HitPending != 1) {
    const std::string& phrase = RandomPhrase(122);
    if (LineNamesPlayer(g.PlayTextCount, g.ActorName))
      AppendPlayLine(phrase);
    else
      AppendPlayLineOf({g.ActorName, " ", phrase});
    MarkLineSide(g.PuckSide);
  }
  const std::string& lost = RandomPhrase(123);
  // Checked afresh because the trouble line may have just named him: if it did, this one starts
  // with "he"; if it used the bare phrase, he is named here.
  if (LineNamesPlayer(g.PlayTextCount, g.ActorName))
    AppendPlayLineOf({"he ", lost});
  else
    AppendPlayLineOf({g.ActorName, " ", lost});
  MarkLineSide(g.OtherSide);
  Banner("G");
}

void HitTakeaway(bool logged, std::string_view place) {
  GameState& g = Game();
  const std::string& h = g.HitterName;
  SetLogEntry(logged, {"turnover, hit by ", h, place});
  // The hit has to be told before the line that says who came away with the puck.
  if (g.HitPending == 1 && g.HitDescribed == 0) DescribeHit();
  const int r = Roll(10);
  if (r <= 3)
    AppendPlayLineOf({"taken away by ", h});
  else if (r == 4)
    AppendPlayLineOf({h, " with the puck"});
  else if (r == 5)
    AppendPlayLineOf({h, " has it"});
  else if (r <= 8)
    AppendPlayLineOf({"stolen by ", h});
  else
    AppendPlayLineOf({"turnover"});
  MarkLineSide(g.OtherSide);
}

// Logs the takeaway, perhaps tells the pressure that led to it, then opens one empty line that the
// roll below fills in.
void Takeaway(bool logged, std::string_view place) {
  GameState& g = Game();
  const std::string& taker = g.TakeawayName;
  SetLogEntry(logged, {"takeaway by ", taker, place});
  const int pressure = Roll(2);
  if (pressure == 1 && !WordIs(g.PlayResult, "TO") && g.HitPending != 1) {
    // DescribeDefensivePressure works from these two names, so they are set before the call.
    g.PressureDefenderName = taker;
    g.PressuredCarrierName = g.ActorName;
    DescribeDefensivePressure();
  }
  AppendPlayLine("");
  MarkLineSide(g.OtherSide);
  const int r = Roll(10);
  if (r == 1) {
    // A diving poke check needs a 1 in 10 and then a 1 in 30, about one takeaway in 300.
    if (Roll(30) == 1)
      SetPlayLineOf({taker, " with a diving poke check!"});
    else
      SetPlayLineOf({taker, " ", RandomPhrase(182)});
  } else if (r == 2) {
    SetPlayLineOf({RandomPhrase(177), " ", taker});
    // DescribeScramble lets ScrambleSide win, so the taker's side must be stored first or the
    // scramble could go to the wrong team.
    g.ScrambleSide = g.OtherSide;
    DescribeScramble();
  } else if (r <= 5) {
    SetPlayLineOf({taker, " ", RandomPhrase(190)});
    if (Roll(3) == 1) {
      SetPlayLineOf({ShortNameOf(g.OtherSide, g.TakeawaySlot), " ", RandomPhrase(190)});
      if (Roll(2) == 1) SetPlayLineOf({RandomPhrase(177), " ", TakerFullName()});
    }
  } else if (r == 6) {
    // Removes the empty line opened above so that the pass is told in its place. For a TO result
    // the split is 45% centering pass, 25% pass to the point and 30% pass to a shooter.
    TakeBackLine();
    if (WordIs(g.PlayResult, "TO")) {
      const int pass = Roll(20);
      if (pass <= 9)
        DescribeCenteringPass();
      else if (pass <= 14)
        DescribePassToPoint();
      else
        DescribePassToShooter();
    } else {
      DescribeBackPass();
    }
    SetPlayLineOf({taker, " ", RandomPhrase(189)});
  } else {
    SetPlayLineOf({RandomPhrase(176), " ", taker});
  }
  g.LastNamedPlayer = taker;
  Banner("T");
}

}  // namespace

// Logs a generic turnover entry first, then lets the branch for the play or the turnover kind
// replace it with a more exact one. A recovered dump and a failed penetration end with the log
// entry and add no play line here.
void DescribeTurnover() {
  GameState& g = Game();
  // Sides are 1 and 2, so 3 minus one gives the other. The helpers read OtherSide, hence it is set
  // before any of them runs.
  g.OtherSide = 3 - g.PuckSide;
  const std::string& r = g.PlayResult;
  // Kept from turnover to turnover: the place is built in its own buffer.
  static std::string place;
  if (r == "TO-NEUTRAL"sv)
    place = " in the neutral zone";
  else if (r == "TO-RUSH"sv)
    place = ", odd man rush";
  else
    JoinInto(place, {" in the ", TeamNameView(r == "TO-DEFENSE"sv ? g.PuckSide : g.OtherSide), " zone"});
  const bool logged = AppendPbpLineOf({"turnover", place});
  if (g.DumpRecovered == 1) {
    SetLogEntry(logged, {TeamNameView(g.PuckSide), " dumps the puck in, recovered by ", TeamNameView(g.OtherSide)});
    return;
  }
  if (WordIs(g.PlayCall, "PENETRATE")) {
    SetLogEntry(logged, {g.ActorName, " failed to penetrate against ", g.DefenderName});
    return;
  }
  const bool shortStyle = league::Settings().ProgramSetup.PbpOption == 1;
  auto logSide = [&] {
    // The log grows through the whole game while PlayTextSide ends at 100, so later entries skip
    // the mark.
    if (shortStyle && g.PlayTextSide.InRange(g.PbpLineCount)) g.PlayTextSide[g.PbpLineCount] = g.OtherSide;
  };
  logSide();
  if (WordIs(g.PlayCall, "PLAY-TO")) {
    ChosenPassTurnover();
    return;
  }
  const std::string& kind = g.TurnoverKind;
  if (kind == "LOST"sv)
    LostPuck();
  else if (kind == "GIVEAWAY"sv)
    Giveaway(logged, place);
  else if (kind == "HIT/TAKEAWAY"sv)
    HitTakeaway(logged, place);
  else if (kind == "TAKEAWAY"sv)
    Takeaway(logged, place);
  // Marks the final line for the side that gained the puck whichever helper ran, including when
  // LostPuck returned early and left the hit line as the last one.
  MarkLineSide(g.OtherSide);
  logSide();
}

// Tells a fight for a loose puck, ending with the side the caller stored in ScrambleSide.
void DescribeScramble() {
  GameState& g = Game();
  const int late = Roll(3);
  // Too little time for a scramble: the cutoff varies from 5 to 7 seconds. With 6 left, a late of
  // 1 goes on, while 2 or 3 returns without a line.
  if (g.ClockSeconds <= 4 + late) return;
  const int loose = Roll(10);
  AppendPlayLine(RandomPhrase(loose <= 3 ? 63 : 84));
  bool battle = false;
  const int battleRoll = Roll(10);
  if (WordIs(g.PlayResult, "TO") && battleRoll == 1) battle = true;
  const int rewriteRoll = Roll(3);
  // A miss or save rewords the line one time in three, and a roll above 2 also allows a battle.
  // With the coin flip below, a battle is told after about 13% of misses and saves, but only 5% of
  // turnovers.
  if ((WordIs(g.PlayResult, "MISS") || WordIs(g.PlayResult, "SAVE")) && rewriteRoll == 1) {
    const int r = Roll(10);
    SetPlayLine(RandomPhrase(r == 1 ? 85 : r == 2 ? 86 : r <= 5 && r >= 4 ? 89 : r >= 6 && r <= 8 ? 91 : 88));
    if (r > 2) battle = true;
  }
  MarkLineSide(g.PuckSide);
  const int battleLineRoll = Roll(2);
  if (battle && battleLineRoll == 1) {
    DescribePuckBattle();
    MarkLineSide(g.PuckSide);
  }
  // Both names are kept because the closing line must credit one of the two men announced here.
  const std::string visitors = Battler(1);
  const std::string home = Battler(2);
  AppendPlayLineOf({visitors, " and ", home, ".."});
  MarkLineSide(g.PuckSide);
  const int r = Roll(10);
  AppendPlayLine(r <= 2   ? RandomPhrase(93)
                 : r == 3 ? "scrambling for the puck"
                 : r == 4 ? "battling for the puck"
                          : RandomPhrase(92));
  // A PlayStep outside the table counts as spot 0, which never matches the behind-the-net test
  // below.
  const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
  const int behind = Roll(10);
  if (spot == 1 && behind <= 3) SetPlayLine(RandomPhrase(93));
  MarkLineSide(g.PuckSide);
  // Any ScrambleSide other than 1, including 0, credits the home player.
  const std::string& w = g.ScrambleSide == 1 ? visitors : home;
  static const char* const kWinner[] = {" comes away with it", " gets it",          " has it now",
                                        " gets the puck",      " gains possession", " wins the battle"};
  const int win = Roll(10);
  AppendPlayLine(win <= 6   ? w + kWinner[win - 1]
                 : win == 7 ? "won by " + w
                 : win == 8 ? w + " comes out with the puck"
                            : w + " wins that one");
  MarkLineSide(g.ScrambleSide);
}

}  // namespace engine
