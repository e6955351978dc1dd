/*
 * Makes SendPlayCall linkable: calling it raises std::logic_error and sends nothing.
 */
#include "engine/pending_commands.h"

#include <stdexcept>

namespace engine {

void SendPlayCall() { throw std::logic_error("SendPlayCall is not built yet"); }

}  // namespace engine
