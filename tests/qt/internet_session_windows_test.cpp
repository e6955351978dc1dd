// The internet session windows on the desktop front-end (offscreen, real
// widgets) over real TCP on the loopback address: the host window answers
// a bare caller's call by a click on Accept, the client window calls a bare
// listener by typing its address and clicking Connect; Disconnect clears
// the roles.
#include "exchange/internet/session_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWindow>

#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "league/program_state.h"
#include "ui/form.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_network.h"

namespace {

class InternetWindowsOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    league::Program() = league::ProgramState{};
    exchange::SessionWindowLinks().Port = 0;  // any free port
    exchange::InstallSessionWindows();
    host.SetMessageBoxHook([this](QMessageBox& box) {
      prompts.push_back(box.text().toStdString());
      if (QPushButton* b = box.defaultButton())
        b->click();
      else
        box.close();
    });
  }
  void TearDown() override {
    exchange::InternetDisconnect();
    exchange::SessionWindowLinks().Port = exchange::kInternetPort;
    league::Program() = league::ProgramState{};
  }
  void Click(const ui::Control& c) {
    host.SyncAll();
    QWidget* w = host.WidgetOf(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
  std::string LabelText(const ui::Control& c) {
    host.SyncAll();
    auto* label = qobject_cast<QLabel*>(host.WidgetOf(c));
    return label ? label->text().toStdString() : "";
  }

  ui::qt::QtHost host;
  ui::qt::QtNetServices net;
  std::vector<std::string> prompts;
};

TEST_F(InternetWindowsOnScreen, HostAnswersACallWithAccept) {
  exchange::ShowHostWindow();
  exchange::QVINTERNEThost* window = exchange::HostWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LabelText(window->MESSAGELABEL), "Waiting For Incoming Call...");
  EXPECT_FALSE(window->ACCEPTCommand.Enabled());
  const int port = exchange::TheSession().ListeningPort();
  ASSERT_GT(port, 0);

  QTcpSocket caller;
  caller.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->ACCEPTCommand.Enabled(); }, 5000));
  EXPECT_EQ(LabelText(window->MESSAGELABEL), "Call has arrived, accept or decline?");
  // Sent before the answer: never read.
  caller.write(exchange::Frame("READY").c_str(), 20);
  caller.flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return exchange::TheSession().IgnoredBytes >= 20; }, 5000));

  ASSERT_NO_FATAL_FAILURE(Click(window->ACCEPTCommand));
  EXPECT_EQ(league::Program().InternetHost, "Y");
  EXPECT_FALSE(window->Visible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return caller.bytesAvailable() >= 20; }, 5000));
  EXPECT_EQ(caller.readAll().toStdString(), exchange::Frame("CALLACCEPTED"));

  // The caller leaves: the user is told and the roles are cleared.
  caller.disconnectFromHost();
  ASSERT_TRUE(QTest::qWaitFor([&] { return league::Program().InternetHost == "N"; }, 5000));
  ASSERT_FALSE(prompts.empty());
  EXPECT_NE(prompts.back().find("connection was lost"), std::string::npos);
}

// A call that rings while the user is in a modal window (his own game's
// screen) comes to the front and is answered by a click on Accept there.
TEST_F(InternetWindowsOnScreen, ACallDuringAModalWindowIsAnsweredOverIt) {
  exchange::ShowHostWindow();
  exchange::QVINTERNEThost* window = exchange::HostWindow();
  ASSERT_NE(window, nullptr);
  const int port = exchange::TheSession().ListeningPort();
  ui::Form screen("QvGamescreen");
  screen.Move(0, 0, 9000, 7000);
  QTcpSocket caller;
  bool ran = false;
  host.SetModalHook([&](ui::Form& f) {
    if (&f != &screen) return;
    ran = true;
    caller.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->ACCEPTCommand.Enabled(); }, 5000));
    host.SyncAll();
    QWidget* accept = host.WidgetOf(window->ACCEPTCommand);
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == accept->window(); }, 5000));
    // The click comes as the desktop's would, through the window: one a
    // modal window blocks never reaches the button.
    QWindow* answering = accept->window()->windowHandle();
    ASSERT_NE(answering, nullptr);
    QTest::mouseClick(answering, Qt::LeftButton, Qt::NoModifier, accept->mapTo(accept->window(), accept->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return league::Program().InternetHost == "Y"; }, 2000));
    screen.Hide();
  });
  screen.Show(ui::vbModal);
  host.SetModalHook(nullptr);
  EXPECT_TRUE(ran);
  EXPECT_EQ(league::Program().InternetHost, "Y");
  EXPECT_FALSE(window->Visible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return caller.bytesAvailable() >= 20; }, 5000));
  EXPECT_EQ(caller.readAll().toStdString(), exchange::Frame("CALLACCEPTED"));
}

TEST_F(InternetWindowsOnScreen, ClientCallsTheTypedAddress) {
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  exchange::SessionWindowLinks().Port = listener.serverPort();
  exchange::ShowClientWindow();
  exchange::QVINTERNETclient* window = exchange::ClientWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LabelText(window->MESSAGELABEL), "Enter IP address of host computer and select connect.");
  host.SyncAll();
  auto* edit = qobject_cast<QLineEdit*>(host.WidgetOf(window->IPText));
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, " 127.0.0.1 ");
  ASSERT_NO_FATAL_FAILURE(Click(window->CONNECTCommand));
  EXPECT_EQ(LabelText(window->MESSAGELABEL), "Locating host computer...");
  EXPECT_FALSE(window->CONNECTCommand.Enabled());

  ASSERT_TRUE(QTest::qWaitFor([&] { return listener.hasPendingConnections(); }, 5000));
  QTcpSocket* hostEnd = listener.nextPendingConnection();
  ASSERT_TRUE(QTest::qWaitFor([&] { return exchange::TheSession().State() == exchange::Phase::Waiting; }, 5000))
      << static_cast<int>(exchange::TheSession().State());
  const std::string answer = exchange::Frame("CALLACCEPTED") + exchange::Frame("CHAT", "HOM>hello");
  hostEnd->write(answer.data(), static_cast<qint64>(answer.size()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return league::Program().InternetClient == "Y"; }, 5000));
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->MESSAGELABEL.Caption(), "Call Accepted!");

  // The client's messages reach the host.
  EXPECT_TRUE(exchange::TheSession().Send(exchange::Frame("READY")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostEnd->bytesAvailable() >= 20; }, 5000));
  EXPECT_EQ(hostEnd->readAll().toStdString(), exchange::Frame("READY"));

  exchange::InternetDisconnect();
  EXPECT_EQ(league::Program().InternetClient, "N");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostEnd->state() == QAbstractSocket::UnconnectedState; }, 5000));
  // The next Join shows a fresh window.
  exchange::ShowClientWindow();
  EXPECT_NE(exchange::ClientWindow(), nullptr);
  EXPECT_TRUE(exchange::ClientWindow()->CONNECTCommand.Enabled());
}

}  // namespace
