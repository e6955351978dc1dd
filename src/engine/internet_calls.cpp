#include "engine/internet_calls.h"

#include <stdexcept>

namespace engine {

void SendPlayCall() { throw std::runtime_error("Internet play is not available yet."); }

void ClientSendData(const std::string&) { throw std::runtime_error("Internet play is not available yet."); }

void SendChatMessage(const std::string&) { throw std::runtime_error("Internet play is not available yet."); }

}  // namespace engine
