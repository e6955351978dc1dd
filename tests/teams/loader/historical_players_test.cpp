/*
 * Checks that uniform number, nickname and sportsmanship rating reach a roster player from tables
 * keyed by his full name and from his penalty-minute figures.
 */
#include "teams/loader/historical_players.h"

#include <gtest/gtest.h>

#include "league/era_file.h"
#include "players/historical_tables.h"
#include "teams/roster_builders.h"
#include "support/fixture.h"

using namespace league;
using namespace teams;
using testing_support::ProgramTest;

namespace {
class HistoricalPlayersTest : public ProgramTest {};
}  // namespace

TEST_F(HistoricalPlayersTest, AppliedToARosterSlot) {
  players::HistoricalTables().UniformNumbers["Anna Vale"] = "9 ";
  players::HistoricalTables().Nicknames["Anna Vale"] = "The Kite";
  // Put takes 2 before 4, the setters below 4 before 2; both orders reach this same record.
  PlayerRecord& p = roster_test::Put(2, 4, 7, {1});
  p.FirstName = "Anna";
  p.LastName = "Vale";
  EraTable().Era[1990].PimPerGamePro = 100;
  Weights().PenaltyMinutesPer60(4, 2, 1) = 3;  // the real-life figure: R = 0.3
  Weights().PenaltyMinutesPer60(4, 2, 2) = 90;

  SetHistoricalUniformNumber(4, 2);
  SetHistoricalNickname(4, 2);
  SetHistoricalSportsmanship(4, 2);
  // Compared untrimmed, so the trailing space must survive the copy.
  EXPECT_EQ(p.UniformNumber.str(), "9 ");
  EXPECT_EQ(TrimText(p.Nickname.str()), "The Kite");
  EXPECT_EQ(p.SportsmanshipRating, 9);
  // No expectation follows these two calls; they need only return.
  SetHistoricalSportsmanship(51, 2);  // outside the roster: ignored
  SetHistoricalUniformNumber(4, 3);
}
