// A generated league opened as the program opens it: program folder seeded
// from data/, the league made active, every loader run, the play mode
// "Instant". A small one (four teams, six games each), or the whole demo
// league as the tools make it.
#pragma once

#include "support/fixture.h"

namespace testing_support {

class GeneratedLeagueTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual bool WholeDemoLeague() const { return false; }
};

}  // namespace testing_support
