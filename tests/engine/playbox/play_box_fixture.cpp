#include "play_box_fixture.h"

#include "app/program_state.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine::testing {

PartCalls& Calls() {
  static PartCalls calls;
  return calls;
}

namespace {
void NoOp() {}
void CountLineChange() { ++Calls().lineChanges; }
void CountRecount() { ++Calls().recounts; }
void CountFaceoffTakers() { ++Calls().faceoffTakers; }
void CountExtraAttacker() { ++Calls().extraAttackers; }
void CountDefender() { ++Calls().defenders; }
// The view points into a static string, so it outlives the call, but the next call overwrites the
// text.
std::string_view PhraseText(int phrase, int) {
  static std::string text;
  text = "phrase " + std::to_string(phrase);
  return text;
}
}  // namespace

// GameTeam must be filled first, because the team code is read from it. Numbers stay distinct
// across sides: side 2, slot 3 gives 203.
void PlayBoxTest::AddPlayer(int side, int slot, int positionFlag, const std::string& last) {
  league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  p.PlayerNumber = static_cast<league::Integer>(side * 100 + slot);
  p.TeamCode = static_cast<league::Integer>(league::Program().GameTeam[static_cast<std::size_t>(side)]);
  p.FirstName = "Test";
  p.LastName = last;
  p.ShortName = last;
  p.SeasonYear = 2005;
  p.PositionFlags[positionFlag] = 1;
  teams::Weights().PlayerShortNames(side, slot) = last;
  Game().Energy(side, slot) = 100;
}

// Skaters in slots 2 to 6 take positions 1 to 5; the goalie in slot 1 takes position 6.
void PlayBoxTest::PutLinesOnIce() {
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 5; ++k) Game().OnIce(k, side) = k + 1;
    Game().OnIce(6, side) = 1;
    Game().GoalieSlot[side] = 1;
  }
}

void PlayBoxTest::SetUp() {
  ResetProgramState();
  Calls() = PartCalls{};
  auto& program = league::Program();
  program.GameTeam = {0, 1, 2};
  program.GameScreenShown = "Y";
  league::Teams().LeagueTeams(1).City = "Avalon";
  league::Teams().LeagueTeams(1).Abbrev = "AVA";
  league::Teams().LeagueTeams(2).City = "Brixton";
  league::Teams().LeagueTeams(2).Abbrev = "BRX";
  league::Rules().RegulationPeriods = 3;
  league::Rules().PeriodMinutes = 20;
  league::Settings().ProgramSetup.InstantPlay = 0;
  Game().ClockSeconds = 1200;

  static const char* const kNames[2][7] = {{"", "Gale", "Ames", "Birch", "Cole", "Dunn", "Eads"},
                                           {"", "Hart", "Ivey", "Jude", "Kemp", "Lund", "Moss"}};
  // Indexed by slot, with entry 0 unused: slot 1 is the goalie (5), and slots 5 and 6 share flag
  // 4.
  static const int kFlags[7] = {0, 5, 1, 2, 3, 4, 4};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 6; ++slot) AddPlayer(side, slot, kFlags[slot], kNames[side - 1][slot]);
  PutLinesOnIce();

  PlayBoxLinks& links = Links();
  links.AutoLineChange = &CountLineChange;
  links.ApplyGamePlanAdjustments = &NoOp;
  links.CountAvailableSkaters = &CountRecount;
  links.DetectLineChange = &NoOp;
  links.DisplayGameLines = &NoOp;
  links.FillOpenIcePositions = &NoOp;
  links.PickFaceoffTakers = &CountFaceoffTakers;
  links.ChooseExtraAttacker = &CountExtraAttacker;
  links.PickDefendingSkater = &CountDefender;
  links.Phrases = &PhraseText;
  SetScreenPort(&screen);
}

void PlayBoxTest::TearDown() { ResetProgramState(); }

}  // namespace engine::testing
