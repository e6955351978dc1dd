/*
 * Builds the small game that the commentary tests start from: two named teams, five attacking
 * skaters, a goalie, and a play with the puck on side 1. SetUp fills the roster through AddPlayer
 * and then places the same slots on the ice, so names, slots and positions must agree. Lines reads
 * the resulting text back.
 */
#include "commentary_fixture.h"

#include "league/program_state.h"
#include "league/team_file.h"
#include "teams/team_slots.h"

namespace engine {

void CommentaryTest::SetUp() {
  ProgramTest::SetUp();
  LoadPhraseTable();
  // gtest makes a new fixture object for each test, so the counter is bound again each time; the
  // callback holds this and must not run once the fixture is gone.
  CommentaryServices().TallyScoringChance = [this] { ++tallies; };
  auto& program = league::Program();
  program.GameTeam = {0, 1, 2};
  auto& teams = league::Teams().LeagueTeams;
  teams[1].City = "Kestrel";
  teams[1].Abbrev = "KTR";
  teams[1].SeasonYear = 2001;
  teams[2].City = "Osprey";
  teams[2].Abbrev = "OSP";
  teams[2].SeasonYear = 2001;
  // Visitors attack: LW Ilves, C Tarvo, RW Kaare, LD Mikko, RD Oskari;
  // the home goalie is Hannu Rask.
  AddPlayer(1, 5, "Jussi", "Ilves");
  AddPlayer(1, 7, "Tuomo", "Tarvo");
  AddPlayer(1, 9, "Aki", "Kaare");
  AddPlayer(1, 11, "Pekka", "Mikko");
  AddPlayer(1, 12, "Olli", "Oskari");
  AddPlayer(2, 1, "Hannu", "Rask");
  GameState& g = Game();
  // Entry 0 is a filler, so that positions 1 to 5 index their roster slots directly.
  const int onIce[] = {0, 5, 7, 9, 11, 12};
  for (int pos = 1; pos <= 5; ++pos) g.OnIce(pos, 1) = onIce[pos];
  g.OnIce(6, 2) = 1;
  g.PuckSide = 1;
  g.OtherSide = 2;
  g.ShooterSlot = 7;
  g.ActorName = "Tarvo";
  g.GoalieName = "Rask";
  g.Period = 1;
  g.NoDisplay = 1;
  for (int slot = 0; slot <= 51; ++slot) teams::Weights().PlayerWeights(slot, 1, 1) = 1.0;
}

void CommentaryTest::AddPlayer(int side, int slot, const std::string& first, const std::string& last) {
  league::PlayerRecord& p = teams::Slots().GamePlayers(side, slot);
  p.FirstName = first;
  p.LastName = last;
  p.ShortName = last;
  p.ScoringInsideRating = 5;
  p.OffenseRating = 70;
  p.ShotAggressionDeflect = 3;
  p.SeasonYear = 2001;
  // The short name is kept in two tables, which must hold the same text.
  teams::Weights().PlayerShortNames(side, slot) = last;
}

std::vector<std::string> CommentaryTest::Lines() const {
  std::vector<std::string> lines;
  // The count alone sets the end, so setting it to 0 empties the result whatever the slots still
  // hold.
  for (int n = 1; n <= Game().PlayTextCount; ++n) lines.push_back(Game().PlayText[n]);
  return lines;
}

}  // namespace engine
