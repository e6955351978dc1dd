// The internet session: one connection between a host, which runs the game,
// and a client, which coaches one side. It owns the connection and its
// receive buffer, keeps the roles and hands each complete message to the
// handler of its type, one message at a time.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange/internet/catalogue.h"
#include "platform/net.h"

namespace exchange {

// What the session tells the windows.
struct SessionHooks {
  std::function<void(const std::string& peer)> Ringing;  // host: a call waits for an answer
  std::function<void()> CallAccepted;                    // client: the host took the call
  std::function<void(const std::string& why)> Lost;      // the connection ended (not by Disconnect)
  std::function<void(const std::string& why)> CallFailed;  // client: the call never reached the host
  std::function<void(const std::string& line)> Chat;     // a chat line to show
  std::function<void()> GameDone;                        // client: the host's game is over
  std::function<void()> RolesChanged;                    // the main window's label and menus
  // Client: an arrival ended with a play box; the game screen shows it.
  std::function<void()> PlayBoxArrived;
};

// The phases of a connection, as the session windows show them.
enum class Phase { Idle, Listening, Ringing, Calling, Waiting, Connected };

class Session {
 public:
  // A message handler: false means the message is bad and the connection
  // closes.
  using Handler = std::function<bool(const Message&)>;

  Session();
  ~Session();

  // --- host ---
  // Listens for a call (port 0: any free one, for tests).
  bool StartHosting(int port, std::string& error);
  int ListeningPort() const;
  void AcceptCall();
  void DeclineCall();
  // --- client ---
  // The address is trimmed and upper-cased as typed.
  void Join(const std::string& address, int port);
  void CancelCall();

  // Closes the connection and clears the roles and sides.
  void Disconnect();

  Phase State() const { return phase_; }
  Role CurrentRole() const { return role_; }
  const std::string& PeerAddress() const { return peer_; }
  bool Connected() const { return phase_ == Phase::Connected; }

  // Sends a whole message (type field and payload); false when there is no
  // connection.
  bool Send(const std::string& message);
  // Runs events until done(), the connection drops or the seconds pass
  // (the program's clock); returns done().
  bool WaitFor(const std::function<bool()>& done, double seconds);

  // The handler of a type for this end's role (replaces the built-in one).
  void SetHandler(Role receiver, const std::string& word, Handler handler);

  SessionHooks Hooks;
  std::string OpponentReady = "N";
  int PbpReceivedFlag = 0;
  int PbpViewedFlag = 0;
  // Client: 1 once the host's final update ended the game in hand (until
  // the next game's set-up).
  int ClientGameEnded = 0;
  // Client: the clock and period the last shown play left (-1: none yet).
  int ClockAtLastPlay = -1;
  int PeriodAtLastPlay = 0;
  // Client: a play call went for the box in hand; the next box clears it.
  bool CallSent = false;
  // Bytes that arrived before the host's user accepted the call (dropped).
  std::size_t IgnoredBytes = 0;
  // Host: the side the other computer coached when the connection was lost (0: none).
  int DroppedSide = 0;
  // The role this end had when the connection was lost.
  Role DroppedRole = Role::None;

 private:
  void Adopt(std::unique_ptr<platform::NetConnection> connection, Phase phase);
  void OnBytes(std::string_view bytes);
  void OnClosed(const std::string& why);
  void Run();
  bool Handle(const Message& m);
  void Lose(const std::string& why);
  void ClearRoles();
  void InstallBuiltIns();

  std::unique_ptr<platform::NetListener> listener_;
  std::unique_ptr<platform::NetConnection> connection_;
  // Closed connections, dropped at the next safe moment (not inside their own events).
  std::vector<std::unique_ptr<platform::NetConnection>> retired_;
  std::unique_ptr<MessageReader> reader_;
  std::deque<Message> queue_;
  std::map<std::pair<Role, std::string>, Handler> handlers_;
  Phase phase_ = Phase::Idle;
  Role role_ = Role::None;
  std::string peer_;
  bool dispatching_ = false;
};

// The program's one session.
Session& TheSession();

// Seconds the host waits for an acknowledgement of the client.
inline constexpr double kAcknowledgeSeconds = 30;
// Seconds a call waits to reach the host and be answered there.
inline constexpr double kCallAnswerSeconds = 60;

}  // namespace exchange
