/*
 * Keeps one shared season state, made on first use and rebuilt in place.
 */
#include "season/season_state.h"

#include <memory>

namespace season {

SeasonState& Season() {
  static SeasonState s;
  return s;
}

void ResetSeasonState() {
  SeasonState& s = Season();
  std::destroy_at(&s);
  std::construct_at(&s);
}

}  // namespace season
