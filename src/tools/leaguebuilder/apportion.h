// Splitting a whole-number total into whole shares: how the league builder
// hands a team's season totals (goals, games, penalty minutes ...) to its
// players so that the players' figures add up to the team's exactly.
#pragma once

#include <vector>

namespace tools {

// Shares of total proportional to weights, share i at most caps[i], adding
// up to total exactly. Entries whose proportional share exceeds their cap
// get the cap and the rest is split again among the others; the whole parts
// left over go to the largest remainders (the earlier entry on a tie).
// Negative weights count as 0; when every entry with room weighs 0, the
// room itself is the weight. A total beyond the sum of the caps is a
// std::invalid_argument.
std::vector<long> Apportion(long total, const std::vector<double>& weights, const std::vector<long>& caps);
// The same without caps.
std::vector<long> Apportion(long total, const std::vector<double>& weights);

}  // namespace tools
