#include "teams/display_names.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>

#include "teams/team_slots.h"

namespace teams {

void BuildPlayerDisplayNames(int sideSlot) {
  // Views of the slots' own bytes: the names are copied once, into the table.
  std::array<std::string_view, 51> last;
  for (int i = 1; i <= 50; ++i) last[i] = league::TrimmedView(SlotPlayer(sideSlot, i).LastName.view());
  // Slots whose last name another slot shares: neighbours once sorted by it.
  std::array<int, 50> order;
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return last[a] < last[b]; });
  std::array<bool, 51> shared{};
  for (std::size_t k = 1; k < order.size(); ++k)
    if (last[order[k]] == last[order[k - 1]]) shared[order[k]] = shared[order[k - 1]] = true;
  auto& names = Weights().PlayerShortNames;
  for (int i = 1; i <= 50; ++i)
    if (shared[i]) {
      std::string& name = names(sideSlot, i);
      name = league::TrimmedView(SlotPlayer(sideSlot, i).FirstName.view());
      name += ' ';
      name += last[i];
    } else {
      names(sideSlot, i) = last[i];
    }
}

}  // namespace teams
