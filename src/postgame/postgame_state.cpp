#include "postgame/postgame_state.h"

#include "ui/host.h"

namespace postgame {

namespace {
PostgameState& State() {
  static PostgameState state;
  return state;
}
}  // namespace

PostgameState& Post() { return State(); }

void ResetPostgameState() { State() = PostgameState{}; }

void Report(const std::string& message) {
  State().Messages.push_back(message);
  ui::MsgBox(message, ui::vbOKOnly, "Game Over");
}

}  // namespace postgame
