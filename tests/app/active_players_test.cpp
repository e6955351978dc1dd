// The active-player list as start-up reads it from a damaged players file.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/startup.h"
#include "league/player_record.h"
#include "league/record_file.h"
#include "support/fixture.h"
#include "support/test_host.h"

namespace {

using ActivePlayersFileTest = testing_support::ProgramTest;

TEST_F(ActivePlayersFileTest, ReadNoFurtherThanTheLastPlayerNumberAndNumberedByRecord) {
  testing_support::TestHost host;
  const auto path = leagueDir / league::PlayersFileName;
  {
    league::RecordFile file(path, league::PlayerRecordLength);
    league::PlayerRecord p;
    p.TeamCode = 1;
    p.PlayerNumber = 1;
    file.Put(1, p);
    p.PlayerNumber = 7;  // hand-edited: record 2 holds player 2
    file.Put(2, p);
    p.PlayerNumber = 1;
    file.Put(40000, p);  // far past the last player number (a sparse file)
  }
  app::ReadPlayersIntoDatabase(true);
  ASSERT_EQ(app::ActivePlayers().PlayerCount, 2);
  EXPECT_EQ(app::PlayerDatabase(1).PlayerNumber, 1);
  EXPECT_EQ(app::PlayerDatabase(2).PlayerNumber, 2);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find(path.string()), std::string::npos);
}

}  // namespace
