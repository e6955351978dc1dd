// A small generated league (four teams, six games each) opened as the
// program opens it: program folder seeded from data/, the league made
// active, every loader run, the play mode "Instant".
#pragma once

#include "support/fixture.h"

namespace testing_support {

class GeneratedLeagueTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace testing_support
