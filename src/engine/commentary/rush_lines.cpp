// The odd-man rush: who is back, the breakaway, the passes up to the
// shooter, and skaters beating a defender or falling.
#include <array>

#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

int Roll(int n) { return league::RandomInt(n); }

// The defender at on-ice position k is back.
bool DefenderBack(int k) { return Game().SlotFlagB[k] == 1; }

std::string DefenderLastName(int k) {
  const GameState& g = Game();
  const int slot = g.OnIce(k, g.OtherSide);
  return slot > 0 ? league::TrimText(teams::Slots().GamePlayers(g.OtherSide, slot).LastName.view()) : "";
}

// A roll of 10 at most `limit` by the result word (the go and quick-pass chances).
bool ChanceByResult() {
  const std::string& r = Game().PlayResult;
  if (r == "GOAL"sv) return true;
  const int roll = Roll(10);
  if (r == "SAVE"sv) return roll <= 8;
  if (r == "BLOCK"sv || r == "MISS"sv) return roll <= 5;
  return roll == 1;
}

struct RushLines {
  bool defendersLine = false;

  bool SecondPartner() const { return Game().Assist2Slot > 0 && Game().Assist2Slot != Game().RushCarrierSlot; }
  bool FirstPartner() const { return Game().Assist1Slot > 0 && Game().Assist1Slot != Game().RushCarrierSlot; }

  std::string LeadIn(bool consult) {
    const GameState& g = Game();
    const std::string lead = consult && defendersLine && !g.RushCarrierName.empty() ? g.RushCarrierName + " " : "";
    defendersLine = false;
    return lead;
  }

  void PassLine(const std::string& to, bool consult = true) {
    const std::string lead = LeadIn(consult);
    const int r = Roll(10);
    AppendPlayLine(r <= 5 ? lead + "to " + to : lead + RandomPhrase(64) + " " + to);
  }

  void PlayOrDeke(const std::string& name) {
    const int phrase = 103 + Roll(2);
    AppendPlayLineOf({name, " ", RandomPhrase(phrase)});
  }

  void WhoIsBack(char digit) {
    GameState& g = Game();
    g.RushDefenderNames.clear();
    const int order = Roll(2);
    for (int k : order == 1 ? std::array<int, 2>{4, 5} : std::array<int, 2>{5, 4})
      if (DefenderBack(k)) g.RushDefenderNames = DefenderLastName(k);
    if (digit == '2') {
      std::string a = DefenderLastName(4), b = DefenderLastName(5);
      if (Roll(2) == 1) std::swap(a, b);
      g.RushDefenderNames = a + " and " + b;
    }
  }

  void DefendersLine(char digit) {
    GameState& g = Game();
    bool considered = digit == '1';
    if (digit == '2' && Roll(3) == 1) considered = true;
    if (considered) {
      const std::string& r = g.PlayResult;
      bool written = true;
      if (r == "GOAL"sv || r == "SAVE"sv || r == "BLOCK"sv || r == "MISS"sv) {
        const int roll = Roll(10);
        written = roll <= (r == "GOAL"sv ? 2 : r == "SAVE"sv ? 4 : 8);
      }
      if (written && !g.RushDefenderNames.empty()) {
        const std::string& names = g.RushDefenderNames;
        const int a = Roll(10);
        AppendPlayLine(names + (a <= 2 ? " back on defense" : a == 3 ? " on defense" : " back to defend"));
        defendersLine = true;
        if (digit == '1' && Roll(3) == 1) {
          const int b = Roll(10);
          SetPlayLine(names + (b <= 3 ? " back alone to defend" : b <= 5 ? " alone to defend" : " back alone"));
        }
        const int toRoll = Roll(5);
        const int anyRoll = Roll(50);
        if ((r == "TO"sv && toRoll == 1) || anyRoll == 1) {
          const int c = Roll(10);
          if (digit == '1')
            SetPlayLine(names + (c <= 2 ? " slows them down" : " slows things down"));
          else if (digit == '2')
            SetPlayLine(names + (c <= 2 ? " slow them down" : " slow things down"));
        }
      }
    }
    g.RushDefenderNames.clear();
  }

  // True when the breakaway was told.
  bool Breakaway() {
    GameState& g = Game();
    if (!ChanceByResult()) return false;
    if (Roll(3) == 1) {
      const int r = Roll(10);
      g.RushDefenderNames = r <= 4   ? DefenderLastName(4)
                            : r <= 8 ? DefenderLastName(5)
                                     : DefenderLastName(5) + " and " + DefenderLastName(4);
      DescribeSkatePast(g.ActorName);
      g.RushDefenderNames.clear();
    }
    static const char* const kLines[] = {"open ice!", "he'll take it all the way!", "wide open ice!"};
    const int r = Roll(10);
    AppendPlayLine(r <= 3 ? kLines[r - 1] : r <= 6 ? "he splits the defense!" : "he'll go end to end!");
    const int n = g.PlayTextCount;
    if (n >= 2) {
      g.PlayText[n - 1] = league::Trim(g.PlayText[n - 1]);
      if (!LineNamesPlayer(n - 1, g.ActorName)) SetPlayLineOf({g.ActorName, " will go end to end!"});
    }
    return true;
  }

  void Quick() {
    GameState& g = Game();
    if (Roll(5) == 1) PlayOrDeke(g.RushCarrierName);
    if (SecondPartner()) PassLine(g.Assist2Name);
    if (FirstPartner()) PassLine(g.Assist1Name);
    PassLine(g.ActorName);
    if (Roll(5) == 1) AppendPlayLineOf({g.ActorName, " ", SkewedPhrase(115)});
    g.LastNamedPlayer = g.ActorName;
    DescribeFall(g.ActorName);
  }

  void BuildUp() {
    GameState& g = Game();
    const std::string& r = g.PlayResult;
    const int stop = Roll(5);
    const int stopAny = Roll(3);
    if (!WordIs(g.OddManRush, "1-0") && stop == 1 && (r.starts_with("TO") || stopAny == 1)) {
      AppendPlayLineOf({g.RushCarrierName, " ", SkewedPhrase(113)});
      AppendPlayLine(SkewedPhrase(114));
      if (Roll(3) == 1) AppendPlayLine(SkewedPhrase(115));
    }
    if (Roll(3) == 1) DescribeFall(g.RushCarrierName);
    bool buildUp = r == "GOAL"sv;
    if (r == "SAVE"sv || r == "MISS"sv)
      buildUp = Roll(3) == 1;
    else if (r != "GOAL"sv)
      buildUp = Roll(50) == 1;
    const int giveGo = Roll(20);
    const int giveGoAny = Roll(5);
    if (giveGo == 1 && (giveGoAny == 1 || !buildUp)) {
      const bool second = Roll(2) == 1;
      if (second ? SecondPartner() : FirstPartner()) {
        AppendPlayLine(LeadIn(true) + "to " + (second ? g.Assist2Name : g.Assist1Name));
        AppendPlayLineOf({"right back to ", g.RushCarrierName});
        g.LastNamedPlayer = g.RushCarrierName;
      }
    }
    if (buildUp && Roll(5) == 1) PlayOrDeke(g.RushCarrierName);
    if (SecondPartner()) {
      PassLine(g.Assist2Name);
      g.LastNamedPlayer = g.Assist2Name;
      if (buildUp && Roll(10) == 1) PlayOrDeke(g.Assist2Name);
    }
    if (FirstPartner()) {
      PassLine(g.Assist1Name, false);
      g.LastNamedPlayer = g.Assist1Name;
      if (buildUp && Roll(10) == 1) PlayOrDeke(g.Assist1Name);
    }
    defendersLine = false;
    const int t = Roll(10);
    const std::string& a = g.ActorName;
    if (g.RushCarrierSlot == g.ShooterSlot && (g.Assist2Slot > 0 || g.Assist1Slot > 0))
      AppendPlayLine(t <= 3 ? "back to " + a : t <= 5 ? "to " + a : RandomPhrase(64) + " " + a);
    else
      AppendPlayLine(t <= 5 ? "to " + a : RandomPhrase(64) + " " + a);
    g.LastNamedPlayer = a;
    const int beat = Roll(5);
    const int beatAny = Roll(5);
    if (!WordIs(g.OddManRush, "1-0") && beat == 1 && ((beatAny == 1 && !r.starts_with("TO")) || r == "GOAL"sv))
      AppendPlayLineOf({a, " ", SkewedPhrase(109)});
    DescribeFall(a);
  }
};

}  // namespace

void DescribeRush() {
  GameState& g = Game();
  RushLines rush;
  const char digit = g.OddManRush.empty() ? ' ' : g.OddManRush.back();
  rush.WhoIsBack(digit);
  rush.DefendersLine(digit);
  if ((WordIs(g.OddManRush, "1-0") || (g.Assist1Slot == 0 && g.Assist2Slot == 0)) && rush.Breakaway()) return;
  if (WordIs(g.OddManRush, "1-0") && g.RushCarrierSlot == g.ShooterSlot) return;
  bool quick = ChanceByResult();
  const int both = Roll(2);
  if (WordIs(g.OddManRush, "1-0") || g.RushCarrierSlot == g.ShooterSlot ||
      (both == 1 && g.Assist1Slot > 0 && g.Assist2Slot > 0))
    quick = false;
  const int quickRoll = Roll(3);
  if (quick && quickRoll == 1)
    rush.Quick();
  else
    rush.BuildUp();
}

void DescribeSkatePast(const std::string& skater) {
  GameState& g = Game();
  if (g.RushDefenderNames.empty() || WordIs(g.OddManRush, "1-0")) return;
  const int r = Roll(10);
  static const char* const kVerbs[] = {" gets past ", " jets past ", " flys past ", " skates past "};
  AppendPlayLine(skater + (r <= 4 ? kVerbs[r - 1] : " gets by ") + g.RushDefenderNames + "!");
  const int open = Roll(4);
  if (skater == g.ActorName && open == 1 && (WordIs(g.PlayResult, "SAVE") || WordIs(g.PlayResult, "GOAL")))
    AppendPlayLine(Roll(10) <= 3 ? "wide open ice!" : "open ice!");
}

void DescribeFall(const std::string& player) {
  GameState& g = Game();
  const int fall = Roll(20);
  const int any = Roll(20);
  if (!(fall == 1 && (WordIs(g.PlayResult, "TO") || any == 1))) return;
  AppendPlayLine(player + (Roll(10) <= 3 ? " tripped and fell!" : " slipped and fell!"));
  const int up = Roll(10);
  if (up == 1 || !WordIs(g.PlayResult, "TO"))
    AppendPlayLine(Roll(10) <= 3 ? "he's back up" : "he's back up with the puck!");
}

}  // namespace engine
