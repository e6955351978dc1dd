#include "teams/display_names.h"

#include <array>
#include <string>

#include "teams/team_slots.h"

namespace teams {

void BuildPlayerDisplayNames(int sideSlot) {
  std::array<std::string, 51> last, first;
  for (int i = 1; i <= 50; ++i) {
    const PlayerRecord& p = SlotPlayer(sideSlot, i);
    last[i] = league::TrimText(p.LastName.str());
    first[i] = league::TrimText(p.FirstName.str());
  }
  auto& names = Weights().PlayerShortNames;
  for (int i = 1; i <= 50; ++i) {
    names(sideSlot, i) = last[i];
    for (int j = 1; j <= 50; ++j)
      if (j != i && last[j] == last[i]) {
        names(sideSlot, i) = first[i] + " " + last[i];
        break;
      }
  }
}

}  // namespace teams
