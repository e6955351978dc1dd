// The commentary of a saved shot, of a shooter without a goal, and the
// milestone saves of a shutout.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "engine/state_words.h"
#include "league/dice.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

int Roll(int n) { return league::RandomInt(n); }

constexpr int kCurrentGame = 3;  // statistics block of the game in progress
// Stick saves redrawn for a goalie without his stick: bounded, then a
// blocker save.
constexpr int kMaxSaveRedraws = 100;

int GoalieSlotOf() { return Game().OnIce(6, Game().OtherSide); }

const league::PlayerRecord& Goalie() { return teams::Slots().GamePlayers(Game().OtherSide, GoalieSlotOf()); }

bool GoalieWithoutStick() {
  const int slot = GoalieSlotOf();
  return slot > 0 && Game().PlayerGameFlagB(Game().OtherSide, slot) == 1;
}

// The upgrade chain that opens every repertoire.
void UpgradeChain(const std::string& name) {
  GameState& g = Game();
  SetPlayLineOf({RandomPhrase(52), " ", name});
  if (Goalie().GoalieRating < Roll(100)) return;
  SetPlayLineOf({league::Trim(RandomPhrase(54)), " ", name, "!"});
  if (Roll(3) == 1) {
    SetPlayLineOf({name, " ", RandomPhrase(55)});
    g.AcrobaticSave = 1;
  }
}

void HomeUpgrade(const std::string& name) {
  GameState& g = Game();
  SetPlayLineOf({RandomPhrase(52), " ", name});
  const int first = Roll(3);
  const int rating = Roll(100);
  const int third = Roll(3);
  if (first == 1 && !g.MessageText.empty() && g.OtherSide == 2 && (third == 1 || Goalie().GoalieRating >= rating)) {
    SetPlayLineOf({league::Trim(RandomPhrase(54)), " ", g.GoalieName, "!"});
    if (Roll(3) == 1) {
      SetPlayLineOf({name, " ", RandomPhrase(55)});
      g.AcrobaticSave = 1;
    }
  }
}

// One roll of the repertoire; false when it drew a stick save the goalie
// cannot make (the choice is made again).
bool Repertoire(const std::string& name) {
  GameState& g = Game();
  const std::string& outcome = g.SaveDestination;
  auto stickSave = [&] {
    SetPlayLine(RandomPhrase(51));
    return !GoalieWithoutStick();
  };
  if (outcome == "FREEZE"sv || outcome == "GOALIE-PASS"sv) {
    const int roll = Roll(100);
    if (roll <= 5)
      UpgradeChain(name);
    else if (roll <= 25)
      SetPlayLine(RandomPhrase(49));
    else if (roll <= 35)
      SetPlayLineOf({RandomPhrase(56), " ", name});
    else if (roll <= 40)
      SetPlayLineOf({name, " covers up the five hole"});
    else if (roll == 41)
      return stickSave();
    else if (roll == 42)
      SetPlayLine(RandomPhrase(50));
    else if (roll <= 70)
      SetPlayLineOf({name, " ", RandomPhrase(53)});
    else
      HomeUpgrade(name);
    return true;
  }
  if (outcome == "SHOOTOUT-SAVE"sv) {
    const int roll = Roll(100);
    if (roll <= 15)
      UpgradeChain(name);
    else if (roll <= 17)
      SetPlayLine(RandomPhrase(49));
    else if (roll <= 35)
      SetPlayLineOf({RandomPhrase(56), " ", name});
    else if (roll <= 40)
      SetPlayLineOf({name, " covers up the five hole"});
    else if (roll <= 46)
      return stickSave();
    else if (roll <= 51)
      SetPlayLine(RandomPhrase(50));
    else if (roll <= 66)
      SetPlayLineOf({name, " ", RandomPhrase(53)});
    else
      SetPlayLineOf({RandomPhrase(52), " ", name});
    return true;
  }
  const int roll = Roll(110);
  if (roll <= 5) {
    UpgradeChain(name);
  } else if (roll <= 10) {
    const int glove = Roll(10);
    SetPlayLine(glove <= 2   ? name + " with a glove save"
                : glove <= 4 ? name + " got a glove on it"
                             : "glove save by " + name);
  } else if (roll <= 30)
    SetPlayLineOf({RandomPhrase(56), " ", name});
  else if (roll <= 32)
    SetPlayLineOf({name, " covers up the five hole"});
  else if (roll <= 43)
    return stickSave();
  else if (roll <= 50)
    SetPlayLine(RandomPhrase(50));
  else if (roll <= 75)
    SetPlayLineOf({name, " ", RandomPhrase(53)});
  else if (roll <= 79)
    SetPlayLineOf({name, " kicks it away"});
  else if (roll <= 82)
    SetPlayLineOf({name, " with a kick save"});
  else if (roll <= 86)
    SetPlayLineOf({"kick save ", g.GoalieName});
  else
    SetPlayLineOf({RandomPhrase(52), " ", name});
  return true;
}

void SaveText(const std::string& name) {
  for (int tries = 0; tries < kMaxSaveRedraws; ++tries) {
    CrowdReaction();
    if (Repertoire(name)) return;
  }
  SetPlayLine(RandomPhrase(50));
}

void FinishRepertoireA() {
  GameState& g = Game();
  const int nickRoll = Roll(10);
  const int ratingRoll = Roll(80);
  const std::string nickname = league::TrimText(Goalie().Nickname.view());
  if (nickRoll == 1 && g.OtherSide == 2 && !WordIs(g.ShotKind, "WEAK") && !nickname.empty() &&
      Goalie().GoalieRating >= ratingRoll + 20)
    SetPlayLineOf({"great save by ", nickname});
}

void Exclamation() {
  if (Game().ShotKind == "WEAK"sv) return;
  if (Roll(100) < 10) AddToLastLine("!");
}

void MilestoneSave() {
  GameState& g = Game();
  const int slot = GoalieSlotOf();
  if (slot < 1) return;
  g.MessageText = ShortNameOf(g.OtherSide, slot);
  const league::StatLine& game = Goalie().SeasonStats[kCurrentGame];
  const int n = game.Saves + 1;
  if (game.GoalsAgainst != 0 || n % 10 != 0 || !(n >= 30 || n > 15 * g.Period)) return;
  const int roll = Roll(10);
  const std::string count = std::to_string(n);
  AppendPlayLine(roll <= 3 ? g.MessageText + " with save number " + count
                           : "save number " + count + " for " + g.MessageText);
  if (n >= 40) AddToLastLine("!");
}

}  // namespace

void DescribeShotAndSave() {
  GameState& g = Game();
  const int disallowRoll = Roll(200);
  const int rushRoll = Roll(10);
  if (disallowRoll == 1 && WordIs(g.SaveDestination, "FREEZE") && league::Rules().VideoReview == 1 &&
      g.PlaySideTable[g.OtherSide] == 0 && (rushRoll == 1 || !WordIs(g.IceState, "RUSH")) && g.PlayTextCount < 10 &&
      !WordIs(g.ShotKind, "REBOUND") && !WordIs(g.ShotKind, "REBOUND-SHOT") && !WordIs(g.ShotKind, "DEFLECTION")) {
    DescribeGoalDisallowed();
    return;
  }
  const std::string word = ShotWords(g.ShotKind);
  AppendPbpLineOf(
      {g.ActorName, word, WordIs(g.SaveDestination, "FREEZE") ? " saved and held by " : " saved by ", g.GoalieName});
  if (g.PlaySideTable[g.OtherSide] == 1 && !WordIs(g.IceState, "SHOOTOUT") && !WordIs(g.IceState, "PENALTY-SHOT"))
    return;

  g.MessageText = g.GoalieName;
  const int firstNameRoll = Roll(7);
  if (firstNameRoll == 1 && g.OtherSide == 2 && GoalieSlotOf() > 0)
    g.MessageText = league::TrimText(Goalie().FirstName.view()) + " " + league::TrimText(Goalie().LastName.view());
  const std::string name = g.MessageText;

  g.FreezeDescribed = 0;
  AppendPlayLine("");
  const int holdRoll = Roll(3);
  if (WordIs(g.SaveDestination, "FREEZE") && holdRoll == 1) {
    g.FreezeDescribed = 1;
    const int roll = Roll(6);
    const std::string& G = g.GoalieName;
    if (roll == 1)
      SetPlayLineOf({"gloved and held by ", G});
    else if (roll == 2)
      SetPlayLineOf({G, " saves it and holds on"});
    else if (roll == 3)
      SetPlayLineOf({G, " makes the save and holds on"});
    else if (roll == 4)
      SetPlayLineOf({G, " saves it and freezes the puck"});
    else
      SetPlayLineOf({"saved and held by ", G});
    CrowdReaction();
    return;
  }
  SetLineSound(8);
  SaveText(name);
  if (WordIs(g.SaveDestination, "FREEZE") || WordIs(g.SaveDestination, "GOALIE-PASS")) {
    FinishRepertoireA();
    Exclamation();
    if (g.AcrobaticSave == 1) SetLineKind("S");
  } else {
    Exclamation();
  }

  const int stickRoll = Roll(1000);
  if (stickRoll == 1 && !WordIs(g.SaveDestination, "FREEZE")) {
    AppendPlayLineOf({g.GoalieName, " lost his stick"});
    if (Roll(4) == 1) SetPlayLineOf({g.GoalieName, " dropped his stick"});
    if (GoalieSlotOf() > 0) g.PlayerGameFlagB(g.OtherSide, GoalieSlotOf()) = 1;
  }
  MilestoneSave();
  if (g.ShooterSlot > 0) {
    const league::StatLine& shooter = teams::Slots().GamePlayers(g.PuckSide, g.ShooterSlot).SeasonStats[kCurrentGame];
    if (shooter.Goals == 0 && shooter.ShotsOnGoal >= 7) DescribeShotsWithoutGoal();
  }
}

void DescribeShotsWithoutGoal() {
  GameState& g = Game();
  if (g.ShooterSlot < 1) return;
  const league::PlayerRecord& p = teams::Slots().GamePlayers(g.PuckSide, g.ShooterSlot);
  g.MessageText = league::TrimText(p.LastName.view());
  const int n = p.SeasonStats[kCurrentGame].ShotsOnGoal + 1;
  const int r3 = Roll(3);
  const int r5 = Roll(5);
  if (r3 == 1 || n == 10 || n == 15 || n == 20 || (n >= 11 && r5 == 1)) {
    const int roll = Roll(10);
    const std::string count = std::to_string(n);
    AppendPlayLine(g.MessageText + " with " + count +
                   (roll <= 3 ? " shots, and nothing to show for it" : " shots, no goals"));
  }
}

}  // namespace engine
