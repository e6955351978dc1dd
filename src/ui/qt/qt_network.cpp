/*
 * Carries the platform's network connections over Qt TCP sockets, for both the listening and the
 * connecting end. Socket signals do little themselves: arriving bytes are collected, and their
 * delivery, like the news of a close, is posted to the application's event loop. Handlers
 * therefore run outside the socket's own signals, and only while events are processed, by the main
 * loop or by Pump. A flag shared with the posted steps turns them into no-ops once their
 * connection is destroyed.
 */
#include "ui/qt/qt_network.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <utility>

#include "platform/net.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Sockets go with deleteLater: a connection may be let go inside its own signal.
struct DeleteLater {
  void operator()(QObject* o) const { o->deleteLater(); }
};

class QtConnection : public platform::NetConnection {
 public:
  explicit QtConnection(QTcpSocket* socket) : socket_(socket) {
    QObject::connect(socket, &QTcpSocket::connected, socket, [this] {
      if (Connected) Connected();
    });
    // The bytes are handed on from the event loop, not from inside the
    // signal: a handler may run a modal window (the client's game screen, a
    // host's wait), and a socket never signals readyRead again while its
    // slot still runs.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] {
      pending_.append(socket_->readAll());
      // One posted delivery serves all bytes that arrive before it runs: 10 bytes and then 5 reach
      // the handler as one block of 15, so block borders mean nothing to the receiver.
      if (pending_.isEmpty() || posted_) return;
      posted_ = true;
      Later([this] { Deliver(); });
    });
    // The end comes after the bytes that arrived before it.
    QObject::connect(socket, &QTcpSocket::disconnected, socket,
                     [this] { Later([this] { Finish("The other computer closed the connection."); }); });
    // When the peer closes, both this signal and disconnected post a Finish; the second finds
    // closed_ set and does nothing. A connection attempt that fails is reported through here as
    // well.
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError e) {
      // The peer is the other computer, whichever end this is.
      const std::string why = e == QAbstractSocket::RemoteHostClosedError
                                  ? std::string("The other computer closed the connection.")
                                  : FromQ(socket_->errorString()) + ".";
      Later([this, why] { Finish(why); });
    });
  }
  ~QtConnection() override {
    *alive_ = false;
    // Signals are cut first, so that abort() cannot call back into a half-destroyed object.
    // abort() also drops bytes not yet written.
    socket_->disconnect();
    socket_->abort();
  }
  void Send(std::string_view bytes) override {
    if (!IsOpen()) return;
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  void Close() override {
    // Set before disconnecting, so a close from this end never raises Closed, and bytes still
    // waiting are not delivered.
    closed_ = true;
    socket_->disconnectFromHost();
  }
  // Also true while the connection is still being made.
  bool IsOpen() const override { return !closed_ && socket_->state() != QAbstractSocket::UnconnectedState; }
  std::string PeerAddress() const override {
    QHostAddress a = socket_->peerAddress();
    bool ok = false;
    // An IPv4 peer seen through an IPv6 socket converts too, and is then shown in plain dotted
    // form.
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? FromQ(QHostAddress(v4).toString()) : FromQ(a.toString());
  }

 private:
  // Runs the step from the event loop, unless this connection is gone by then.
  void Later(std::function<void()> step) {
    // The closure holds its own reference to the flag, so it can test it after the connection is
    // gone.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive = alive_, step = std::move(step)] {
          if (*alive) step();
        },
        Qt::QueuedConnection);
  }
  void Deliver() {
    // Both the flag and the buffer are reset before the handler runs: if it opens a nested event
    // loop, new bytes post their own delivery and the old ones are not handed out twice.
    posted_ = false;
    const QByteArray bytes = std::exchange(pending_, QByteArray());
    if (Received && !bytes.isEmpty() && !closed_)
      Received(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
  void Finish(const std::string& why) {
    if (pending_.size() > 0 && !closed_) Deliver();
    // Tested again because the handler that just got the last bytes may have called Close().
    if (closed_) return;
    closed_ = true;
    if (Closed) Closed(why);
  }
  std::unique_ptr<QTcpSocket, DeleteLater> socket_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  QByteArray pending_;
  bool posted_ = false;
  bool closed_ = false;
};

class QtListener : public platform::NetListener {
 public:
  QtListener() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        // The server is the socket's parent and would delete it; from here the connection alone
        // owns it.
        s->setParent(nullptr);
        auto c = std::make_unique<QtConnection>(s);
        // With no handler set, the connection is dropped at the end of this pass, which aborts it.
        if (Incoming)
          Incoming(std::move(c));
      }
    });
  }
  bool Listen(int port, std::string& error) {
    if (server_.listen(QHostAddress::Any, static_cast<quint16>(port))) return true;
    if (server_.serverError() == QAbstractSocket::AddressInUseError)
      error = "port " + std::to_string(port) +
              " is taken by another program on this computer (perhaps another copy of this program is "
              "hosting). Close that program, or choose Internet, Disconnect in it, then choose Host Game "
              "Session here again.";
    else
      error = FromQ(server_.errorString());
    return false;
  }
  // The port really bound: after listening on port 0 it is the one the system picked.
  int Port() const override { return server_.serverPort(); }

 private:
  QTcpServer server_;
};

class QtNet : public platform::NetService {
 public:
  std::unique_ptr<platform::NetListener> Listen(int port, std::string& error) override {
    auto l = std::make_unique<QtListener>();
    if (!l->Listen(port, error)) return nullptr;
    return l;
  }
  std::unique_ptr<platform::NetConnection> Connect(const std::string& address, int port) override {
    auto* socket = new QTcpSocket;
    auto c = std::make_unique<QtConnection>(socket);
    // Returns without waiting; the outcome arrives later through Connected or Closed, so the
    // caller sets these on the returned object.
    socket->connectToHost(ToQ(address), static_cast<quint16>(port));
    return c;
  }
  void Pump() override { QCoreApplication::processEvents(); }
};

}  // namespace

struct QtNetServices::Impl {
  QtNet net;
};

QtNetServices::QtNetServices() : impl_(std::make_unique<Impl>()) { platform::SetNetService(&impl_->net); }

// Withdraws the service while impl_ still exists.
QtNetServices::~QtNetServices() { platform::SetNetService(nullptr); }

}  // namespace ui::qt
