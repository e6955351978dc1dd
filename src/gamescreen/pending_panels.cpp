/*
 * Satisfies callers of the on-ice refresh with an empty body.
 */
#include "gamescreen/pending_panels.h"

namespace gamescreen {

void RefreshIcePlayers() {}

}  // namespace gamescreen
