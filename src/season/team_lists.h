// The team list of the draft and transactions windows: the teams in use in
// number order, then exchanged by the stored 20-character name (character
// codes, blanks included) the way the windows always listed them.
#pragma once

#include <vector>

namespace season {

std::vector<int> SortedTeamsByName();

}  // namespace season
