// What the engine sends to the other copy in an internet game. The internet
// session installs the senders; until then a call says internet play is not
// available.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Client: sends the play call of the local side to the host.
void SendPlayCall();
// Client: sends a message of the lineup dialogs to the host.
void ClientSendData(const std::string& message);
// Host or client: sends a chat message to the other computer.
void SendChatMessage(const std::string& message);
// Host: the game is over and posted; the client leaves the game.
void SendGameDone();
// Host: the game is over and not yet posted: what the other computer lent
// to it (its plan of its side) gives way to this computer's own records.
void HostGameEnds();
// Host: sends the finished play box to the client (nothing without a session).
void SendPlayBox();
// Host: sends the running state after a play, and the final one at the end.
void SendUpdate();
// Host: sends the play just run and waits until the client has it; then,
// once the play is shown here, until the client has shown it.
void SendPlayByPlay();
void AwaitPlayViewed();
// Client: the play is shown here as far as the host waits for.
void SendPlayViewed();
// Client: its game screen closed before the game's end; its part in the
// game ends here (nothing without a session).
void LeaveClientGame();
// Host: its user ended the game before its end; the call ends, and the
// client, which cannot go on without the host, is told by the drop
// (nothing without a session).
void LeaveHostGame();

// The senders behind the calls above.
struct InternetSenders {
  std::function<void()> SendPlayCall;
  std::function<void(const std::string&)> ClientSendData;
  std::function<void(const std::string&)> SendChatMessage;
  std::function<void()> SendGameDone;
  std::function<void()> HostGameEnds;
  std::function<void()> SendPlayBox;
  std::function<void()> SendUpdate;
  std::function<void()> SendPlayByPlay;
  std::function<void()> AwaitPlayViewed;
  std::function<void()> SendPlayViewed;
  std::function<void()> LeaveClientGame;
  std::function<void()> LeaveHostGame;
};
void SetInternetSenders(InternetSenders senders);

}  // namespace engine
