// A small game for the incident tests: two made-up teams with eight players
// each, slots 1..6 on the ice (6 the goalie), the usual league rules.
#pragma once

#include <string>
#include <vector>

#include "app/program_state.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/game_plan.h"
#include "league/playoff_file.h"
#include "league/setup_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/team_file.h"
#include "support/fixture.h"
#include "teams/team_slots.h"

namespace engine::testing {

using Dice = std::vector<float>;

// Scripted dice of consecutive steps.
inline Dice operator+(Dice a, const Dice& b) {
  // The left operand is taken by value, so appending here leaves the caller's script unchanged:
  // {0.1} + {0.5, 0.9} gives {0.1, 0.5, 0.9}.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The draw that makes RandomInt(n) return k.
inline float Die(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

// Every test starts from the game BuildGame writes into the shared program objects; tests then
// adjust single fields before running a step.
class IncidentTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    BuildGame();
  }

  // A fresh game again, within the same test.
  void Restart() {
    // BuildGame assigns only the fields it names, so without this reset other changes made by the
    // test would carry over.
    ResetProgramState();
    BuildGame();
  }

  void BuildGame() {
    league::ProgramState& prog = league::Program();
    // Sides 1 and 2 map to league teams 1 and 2, which lets the loop below use s for both.
    prog.GameTeam = {0, 1, 2};
    prog.GameType = "L";
    const char* cities[3] = {"", "Northport", "Southfield"};
    const char* abbrevs[3] = {"", "NOR", "SOU"};
    for (int s = 1; s <= 2; ++s) {
      league::TeamRecord& t = league::Teams().LeagueTeams(s);
      t.City = cities[s];
      t.Abbrev = abbrevs[s];
      t.SeasonYear = 1995;
      t.CoachName = "";
      for (int slot = 1; slot <= 8; ++slot) {
        league::PlayerRecord& p = teams::Slots().GamePlayers(s, slot);
        p.TeamCode = static_cast<league::Integer>(s);
        p.FirstName = "First" + std::to_string(s) + std::to_string(slot);
        p.LastName = "Last" + std::to_string(s) + std::to_string(slot);
        p.UniformNumber = std::to_string(10 + slot);
        p.SportsmanshipRating = 5;
        p.FaceoffRating = 5;
        // Ratings run from 51 to 58 by slot, so teammates differ here while their other ratings
        // tie.
        p.DefenseRating = static_cast<league::Byte>(50 + slot);
        p.SeasonYear = 1995;
        teams::Weights().PlayerShortNames(s, slot) = Short(s, slot);
        // The index order is slot, then side, the reverse of the short names above.
        teams::Weights().PlayerWeight(slot, s, 1) = 15;
      }
      teams::Slots().GamePlayers(s, 6).PositionFlags[5] = 1;
      // Slots 7 and 8 are left off the ice as spare players.
      for (int k = 1; k <= 6; ++k) Game().OnIce(k, s) = k;
    }
    league::RulesRecord& r = league::Rules();
    r.MinorPenalties = 1;
    // Lengths are codes, not minutes, and don't rise with time: 2 is longer than 3.
    r.MinorLength = 1;  // 2:00
    r.MajorPenalties = 1;
    r.MajorLength = 3;  // 5:00
    r.MisconductLength = 2;  // 10:00
    r.Injuries = 1;
    r.FightFrequency = 3;
    r.RegulationPeriods = 3;
    r.PeriodMinutes = 20;
    GameState& g = Game();
    // The puck side and attacking side agree; a test that switches sides must change all four
    // fields.
    g.PuckSide = g.PlayAttackSide = 1;
    g.OtherSide = g.PlayDefendSide = 2;
    g.PlayResult = "PENALTY";
    g.IceState = "OFFENSE-ZONE";
    g.Period = 1;
    g.ClockSeconds = 600;
  }

  static std::string Short(int side, int slot) {
    // Row 0 and column 0 are padding for 1-based lookups. Row 0 holds null pointers, so side must
    // be 1 or 2.
    static const char* names[3][9] = {
        {},
        {"", "Abel", "Brisk", "Corder", "Dunmore", "Eskel", "Falk", "Garro", "Hollin"},
        {"", "Ivers", "Jorum", "Kettle", "Lorne", "Mabry", "Nolde", "Orrin", "Pettis"}};
    return names[side][slot];
  }

  static league::PlayerRecord& P(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    // PlayText counts from 1, so its entry 1 becomes element 0 of the result.
    for (int i = 1; i <= Game().PlayTextCount; ++i) out.push_back(Game().PlayText[i]);
    return out;
  }
};

}  // namespace engine::testing
