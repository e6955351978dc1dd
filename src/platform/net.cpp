/*
 * Provides an in-process network whose ends are joined by a queue, and a test of a real TCP port.
 * Net gives the installed service or the loopback one; CheckPort opens its own socket and uses
 * neither. Connect, Send and Close only queue work for the other side, and Pump runs it in order,
 * which is when the callbacks fire. The loopback ends and listeners share one State, which has no
 * lock, so they belong on one thread.
 */
#include "platform/net.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>

namespace platform {

namespace {

NetService*& Installed() {
  static NetService* s = nullptr;
  return s;
}

}  // namespace

NetService& Net() {
  static LoopbackNet loopback;
  return Installed() ? *Installed() : loopback;
}

void SetNetService(NetService* service) { Installed() = service; }

PortCheck CheckPort(int port) {
  PortCheck check;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) {
    check.Error = std::strerror(errno);
    return check;
  }
  // As a listener would bind it: a connection of this port still in its
  // closing wait does not hold the port.
  const int on = 1;
  if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
    check.Error = std::strerror(errno);
    ::close(fd);
    return check;
  }
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_ANY);
  at.sin_port = htons(static_cast<uint16_t>(port));
  check.Checked = true;
  // Free needs both calls to succeed. The socket is closed right after, so the answer holds for
  // this moment only. A port that is taken leaves Checked true and Error unset.
  check.Free = ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && ::listen(fd, 1) == 0;
  ::close(fd);
  return check;
}

// ---- Loopback

struct LoopbackNet::State {
  // The maps hold plain pointers: ends and listeners enter themselves when built and remove
  // themselves when destroyed. They share ownership of the state, so it can outlive the
  // LoopbackNet.
  int nextId = 1;
  std::map<int, NetConnection*> connections;  // live ends by id
  std::map<int, NetListener*> listeners;      // by port
  std::deque<std::function<void()>> pending;
};

namespace {

class LoopbackEnd : public NetConnection {
 public:
  LoopbackEnd(std::shared_ptr<LoopbackNet::State> state, int id, int peer)
      : state_(std::move(state)), id_(id), peer_(peer) {
    state_->connections[id_] = this;
  }
  ~LoopbackEnd() override {
    Close();
    state_->connections.erase(id_);
  }
  void Send(std::string_view bytes) override {
    if (!open_) return;
    std::weak_ptr<LoopbackNet::State> weak = state_;
    // The bytes are copied, since the caller's view may be gone by delivery. Whether the receiver
    // is open is asked only then.
    state_->pending.push_back([weak, to = peer_, data = std::string(bytes)] {
      auto state = weak.lock();
      if (!state) return;
      auto it = state->connections.find(to);
      if (it != state->connections.end() && it->second->IsOpen() && it->second->Received)
        it->second->Received(data);
    });
  }
  void Close() override {
    if (!open_) return;
    // This side closes at once and gets no Closed call; the peer stays open until Pump reaches the
    // notice. Bytes sent earlier stand before it in the queue and are delivered first.
    open_ = false;
    std::weak_ptr<LoopbackNet::State> weak = state_;
    state_->pending.push_back([weak, to = peer_] {
      auto state = weak.lock();
      if (!state) return;
      auto it = state->connections.find(to);
      if (it == state->connections.end()) return;
      auto* end = static_cast<LoopbackEnd*>(it->second);
      if (!end->open_) return;
      end->open_ = false;
      if (end->Closed) end->Closed("The other computer closed the connection.");
    });
  }
  bool IsOpen() const override { return open_; }
  std::string PeerAddress() const override { return "127.0.0.1"; }
  // Closes without queuing a notice, as no other end was built to receive one.
  void Refuse() { open_ = false; }

 private:
  std::shared_ptr<LoopbackNet::State> state_;
  int id_;
  int peer_;
  bool open_ = true;
};

class LoopbackListener : public NetListener {
 public:
  LoopbackListener(std::shared_ptr<LoopbackNet::State> state, int port) : state_(std::move(state)), port_(port) {
    state_->listeners[port_] = this;
  }
  ~LoopbackListener() override { state_->listeners.erase(port_); }
  int Port() const override { return port_; }

 private:
  std::shared_ptr<LoopbackNet::State> state_;
  int port_;
};

}  // namespace

LoopbackNet::LoopbackNet() : state_(std::make_shared<State>()) {}
LoopbackNet::~LoopbackNet() = default;

std::unique_ptr<NetListener> LoopbackNet::Listen(int port, std::string& error) {
  // With 40000 and 40001 taken, port 0 gets 40002.
  if (port == 0)
    for (port = 40000; state_->listeners.count(port); ++port) {
    }
  if (state_->listeners.count(port)) {
    error = "Port " + std::to_string(port) + " is in use.";
    return nullptr;
  }
  return std::make_unique<LoopbackListener>(state_, port);
}

std::unique_ptr<NetConnection> LoopbackNet::Connect(const std::string& /*address*/, int port) {
  // Both ids are given out now: 1 and 2 for the first call, 3 and 4 for the next. The caller may
  // Send before Pump runs, because the bytes queue behind the connect below, which builds the
  // answering end first.
  const int id = state_->nextId++;
  const int peer = state_->nextId++;
  auto caller = std::make_unique<LoopbackEnd>(state_, id, peer);
  // Held weakly: the queue lives in the state it would otherwise keep alive.
  std::weak_ptr<State> weak = state_;
  state_->pending.push_back([weak, id, peer, port] {
    auto state = weak.lock();
    if (!state) return;
    auto me = state->connections.find(id);
    if (me == state->connections.end()) return;
    auto* end = static_cast<LoopbackEnd*>(me->second);
    auto at = state->listeners.find(port);
    if (at == state->listeners.end() || !at->second->Incoming) {
      end->Refuse();
      if (end->Closed) end->Closed("Connection refused.");
      return;
    }
    auto answer = std::make_unique<LoopbackEnd>(state, peer, id);
    at->second->Incoming(std::move(answer));
    // Looked up again, because Incoming may have destroyed the calling end and left the earlier
    // iterator invalid.
    me = state->connections.find(id);
    if (me != state->connections.end() && me->second->IsOpen() && me->second->Connected) me->second->Connected();
  });
  return caller;
}

void LoopbackNet::Pump() {
  // Deliveries queued by what runs here are delivered too, in order.
  while (!state_->pending.empty()) {
    // Taken off the queue before it runs, because running it may add to the queue.
    auto next = std::move(state_->pending.front());
    state_->pending.pop_front();
    next();
  }
}

}  // namespace platform
