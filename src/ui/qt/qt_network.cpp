#include "ui/qt/qt_network.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/net.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Sockets go with deleteLater: a connection may be let go inside its own signal.
struct Later {
  void operator()(QObject* o) const { o->deleteLater(); }
};

class QtConnection : public platform::NetConnection {
 public:
  explicit QtConnection(QTcpSocket* socket) : socket_(socket) {
    QObject::connect(socket, &QTcpSocket::connected, socket, [this] {
      if (Connected) Connected();
    });
    // Not readyRead: that one is not emitted again while its handler runs,
    // and the host's handler waits, events running, for the client's answer.
    QObject::connect(socket, &QTcpSocket::channelReadyRead, socket, [this](int) {
      const QByteArray bytes = socket_->readAll();
      if (Received && !bytes.isEmpty()) Received(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket,
                     [this] { Finish("The other computer closed the connection."); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError) {
      Finish(FromQ(socket_->errorString()) + ".");
    });
  }
  ~QtConnection() override {
    socket_->disconnect();
    socket_->abort();
  }
  void Send(std::string_view bytes) override {
    if (!IsOpen()) return;
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  void Close() override {
    closed_ = true;
    socket_->disconnectFromHost();
  }
  bool IsOpen() const override { return !closed_ && socket_->state() != QAbstractSocket::UnconnectedState; }
  std::string PeerAddress() const override {
    QHostAddress a = socket_->peerAddress();
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? FromQ(QHostAddress(v4).toString()) : FromQ(a.toString());
  }

 private:
  void Finish(const std::string& why) {
    if (closed_) return;
    closed_ = true;
    if (Closed) Closed(why);
  }
  std::unique_ptr<QTcpSocket, Later> socket_;
  bool closed_ = false;
};

class QtListener : public platform::NetListener {
 public:
  QtListener() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        s->setParent(nullptr);
        auto c = std::make_unique<QtConnection>(s);
        if (Incoming)
          Incoming(std::move(c));
      }
    });
  }
  bool Listen(int port, std::string& error) {
    if (server_.listen(QHostAddress::Any, static_cast<quint16>(port))) return true;
    error = FromQ(server_.errorString());
    return false;
  }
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

QtNetServices::~QtNetServices() { platform::SetNetService(nullptr); }

}  // namespace ui::qt
