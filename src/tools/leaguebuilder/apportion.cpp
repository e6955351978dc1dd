/*
 * Divides a whole number by weight using largest remainders, under a cap for each share.
 * Proportional shares are worked out repeatedly, taking out the entries that exceed their caps,
 * until the rest fit. Those are then rounded down and the units lost by rounding are handed out
 * one at a time. The overload without caps runs the same code.
 */
#include "tools/leaguebuilder/apportion.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace tools {

std::vector<long> Apportion(long total, const std::vector<double>& weights, const std::vector<long>& caps) {
  const std::size_t n = weights.size();
  if (caps.size() != n) throw std::invalid_argument("Apportion: weights and caps differ in length");
  std::vector<long> share(n, 0);
  if (total < 0) throw std::invalid_argument("Apportion: negative total " + std::to_string(total));
  long room = 0;
  // Negative caps count as no room. The check that follows guarantees that the last loop can place
  // every unit and therefore ends.
  for (long c : caps) room += std::max(0L, c);
  if (total > room)
    throw std::invalid_argument("Apportion: total " + std::to_string(total) + " exceeds the caps " +
                                std::to_string(room));
  if (total == 0) return share;

  std::vector<bool> fixed(n, false);
  for (std::size_t i = 0; i < n; ++i)
    if (caps[i] <= 0) fixed[i] = true;
  std::vector<double> ideal(n, 0.0);
  long remaining = total;
  // Each pass fixes at least one entry or leaves the loop. Total 10, weights 8, 1, 1 and caps 4,
  // 10, 10: the first ideals are 8, 1, 1, so the first entry is fixed at 4 and the other 6 split
  // as 3 and 3.
  while (std::find(fixed.begin(), fixed.end(), false) != fixed.end()) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
      if (!fixed[i]) sum += std::max(0.0, weights[i]);
    const bool byRoom = sum <= 0;
    if (byRoom)
      for (std::size_t i = 0; i < n; ++i)
        if (!fixed[i]) sum += static_cast<double>(caps[i]);
    for (std::size_t i = 0; i < n; ++i) {
      if (fixed[i]) continue;
      const double w = byRoom ? static_cast<double>(caps[i]) : std::max(0.0, weights[i]);
      ideal[i] = static_cast<double>(remaining) * w / sum;
    }
    bool capped = false;
    // This is a separate loop because all ideals of a pass must come from the same remaining,
    // which changes here.
    for (std::size_t i = 0; i < n; ++i) {
      if (fixed[i] || ideal[i] <= static_cast<double>(caps[i])) continue;
      fixed[i] = true;
      share[i] = caps[i];
      remaining -= caps[i];
      capped = true;
    }
    if (!capped) break;
  }

  long given = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (fixed[i]) continue;
    share[i] = std::min(caps[i], static_cast<long>(std::floor(ideal[i])));
    given += share[i];
  }
  long left = remaining - given;
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Fixed entries sort last with -1. Three equal weights sharing 10 have ideals of 3.33; the
  // floors use 9 and the stable sort gives the spare unit to the first: 4, 3, 3.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const double fa = fixed[a] ? -1.0 : ideal[a] - std::floor(ideal[a]);
    const double fb = fixed[b] ? -1.0 : ideal[b] - std::floor(ideal[b]);
    return fa > fb;
  });
  // Floating-point shares can round a unit too far either way.
  for (auto it = order.rbegin(); left < 0 && it != order.rend(); ++it)
    if (!fixed[*it] && share[*it] > 0) {
      --share[*it];
      ++left;
    }
  // Every pass gives at least one unit while there is room, and the room
  // suffices.
  while (left > 0) {
    for (std::size_t i : order) {
      if (left == 0) break;
      if (share[i] < caps[i]) {
        ++share[i];
        --left;
      }
    }
  }
  return share;
}

std::vector<long> Apportion(long total, const std::vector<double>& weights) {
  // No share can exceed the total, so the total is cap enough.
  return Apportion(total, weights, std::vector<long>(weights.size(), std::max(0L, total)));
}

}  // namespace tools
