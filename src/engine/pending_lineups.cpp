/*
 * Gives ClientSendData a body that throws and ignores its message.
 */
#include "engine/pending_lineups.h"

#include <stdexcept>

namespace engine {

void ClientSendData(const std::string&) { throw std::logic_error("ClientSendData is not built yet"); }

}  // namespace engine
