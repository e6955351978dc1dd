#include "engine/pending_commands.h"

#include <stdexcept>

namespace engine {

void EndGame() { throw std::logic_error("EndGame is not built yet"); }
void SendPlayCall() { throw std::logic_error("SendPlayCall is not built yet"); }

}  // namespace engine
