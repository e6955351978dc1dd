// What the engine sends to the other copy in an internet game. Internet play
// is not built yet: these are reached only in an internet game, and say so.
#pragma once

#include <string>

namespace engine {

// Client: sends the play call of the local side to the host.
void SendPlayCall();
// Client: sends a message of the lineup dialogs to the host.
void ClientSendData(const std::string& message);
// Host or client: sends a chat message to the other computer.
void SendChatMessage(const std::string& message);

}  // namespace engine
