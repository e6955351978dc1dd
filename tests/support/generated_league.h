// A generated league opened as the program opens it: program folder seeded
// from data/, the league made active, every loader run, the play mode
// "Instant". A small one (four teams, six games each, unless a test shapes
// it otherwise), or the whole demo league as the tools make it.
#pragma once

#include "support/fixture.h"

namespace tools {
struct LeagueOptions;
}

namespace testing_support {

class GeneratedLeagueTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual bool WholeDemoLeague() const { return false; }
  // Changes the small league's shape (teams, games) before it is built.
  virtual void ShapeSmallLeague(tools::LeagueOptions&) const {}
};

}  // namespace testing_support
