#include "teams/display_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "teams/team_slots.h"

namespace teams {

namespace {

// A last name's length and first eight bytes: equal names have equal keys,
// and names of up to eight bytes with equal keys are equal.
struct NameKey {
  std::uint64_t head = 0;
  std::size_t size = 0;
  int slot = 0;
  bool SameKey(const NameKey& o) const { return head == o.head && size == o.size; }
};

NameKey KeyOf(std::string_view name, int slot) {
  NameKey key;
  std::memcpy(&key.head, name.data(), std::min<std::size_t>(name.size(), sizeof key.head));
  key.size = name.size();
  key.slot = slot;
  return key;
}

}  // namespace

void BuildPlayerDisplayNames(int sideSlot) {
  // Views of the slots' own bytes: the names are copied once, into the table.
  std::array<std::string_view, 51> last;
  std::array<NameKey, 50> keys;
  for (int i = 1; i <= 50; ++i) {
    last[i] = league::TrimmedView(SlotPlayer(sideSlot, i).LastName.view());
    keys[static_cast<std::size_t>(i - 1)] = KeyOf(last[i], i);
  }
  // Slots whose last name another slot shares lie in one run of equal keys
  // once sorted by them (whole integers compare where names took a string
  // compare each); only names longer than a key are compared in full.
  std::sort(keys.begin(), keys.end(), [](const NameKey& a, const NameKey& b) {
    return a.head != b.head ? a.head < b.head : a.size < b.size;
  });
  std::array<bool, 51> shared{};
  for (std::size_t start = 0, end = 0; start < keys.size(); start = end) {
    end = start + 1;
    while (end < keys.size() && keys[end].SameKey(keys[start])) ++end;
    if (end - start < 2) continue;
    if (keys[start].size <= sizeof keys[start].head) {
      for (std::size_t k = start; k < end; ++k) shared[keys[k].slot] = true;
      continue;
    }
    for (std::size_t a = start; a < end; ++a)
      for (std::size_t b = a + 1; b < end; ++b)
        if (last[keys[a].slot] == last[keys[b].slot]) shared[keys[a].slot] = shared[keys[b].slot] = true;
  }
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
