/*
 * Keeps one static ViewState; a reset assigns over it, so held references stay valid.
 */
#include "gamescreen/view_state.h"

namespace gamescreen {

namespace {
ViewState& Storage() {
  static ViewState state;
  return state;
}
}  // namespace

ViewState& View() { return Storage(); }

void ResetViewState() { Storage() = ViewState{}; }

}  // namespace gamescreen
