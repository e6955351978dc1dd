// TCP connections for internet play, behind a small interface. The Qt
// front-end installs the real one; without it (and in tests) the in-process
// loopback stands in, whose bytes travel only inside this program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One open (or opening) connection. The handlers run from the event loop,
// one at a time; a handler may close or drop the connection.
class NetConnection {
 public:
  virtual ~NetConnection() = default;
  // Queues bytes for sending; nothing happens on a closed connection.
  virtual void Send(std::string_view bytes) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // The other end's address ("192.168.1.20"), empty before it is known.
  virtual std::string PeerAddress() const = 0;

  std::function<void()> Connected;                 // an outgoing call got through
  std::function<void(std::string_view)> Received;  // bytes, as they arrive
  std::function<void(const std::string&)> Closed;  // the other end left, or an error (its text)
};

// A listening port; each call that arrives is handed over open.
class NetListener {
 public:
  virtual ~NetListener() = default;
  virtual int Port() const = 0;
  std::function<void(std::unique_ptr<NetConnection>)> Incoming;
};

class NetService {
 public:
  virtual ~NetService() = default;
  // Listens on port (0: any free port); nullptr and the reason when it cannot.
  virtual std::unique_ptr<NetListener> Listen(int port, std::string& error) = 0;
  // Starts a call; Connected or Closed tells how it went.
  virtual std::unique_ptr<NetConnection> Connect(const std::string& address, int port) = 0;
  // Lets pending network events run (the loopback delivers its bytes here).
  virtual void Pump() {}
};

// The installed service, or the loopback.
NetService& Net();
// Installs a service (nullptr: the loopback); the caller keeps it alive.
void SetNetService(NetService* service);

// Whether another program on this computer holds the TCP port: listens on
// it for a moment and lets it go. A port left waiting by a connection that
// just ended counts as free. When the check itself cannot be made (no socket
// to be had), Checked is false and Error says why.
struct PortCheck {
  bool Checked = false;
  bool Free = false;
  std::string Error;
};
PortCheck CheckPort(int port);

// Connections inside this process: a call to a port someone listens on here
// gets through; bytes are delivered by Pump, in order, in the chunks sent.
class LoopbackNet : public NetService {
 public:
  LoopbackNet();
  ~LoopbackNet() override;
  std::unique_ptr<NetListener> Listen(int port, std::string& error) override;
  std::unique_ptr<NetConnection> Connect(const std::string& address, int port) override;
  void Pump() override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
