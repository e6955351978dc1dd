// The session windows of internet play: QVINTERNEThost answers a call,
// QVINTERNETclient makes one. Both are modeless and hidden once the call is
// answered; the session itself lives on in TheSession().
#pragma once

#include <functional>
#include <string>

#include "platform/net.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

// What the windows ask of the program around them.
struct SessionWindowHooks {
  std::function<void()> RolesChanged;                    // the main window's label and menus
  std::function<void(const std::string& line)> ShowChat;  // a chat line on the game screen
  std::function<void(int side)> FinishLocally;           // the dropped side goes to the computer
  std::function<void()> ShowGameScreen;                  // client: the game screen, at the first play box
  std::string BackgroundPicture;
  std::function<std::string()> RingSound;                // path of the ring, "" for none
  int Port = 1452;                                       // tests use a free one
};
SessionWindowHooks& SessionWindowLinks();

class QVINTERNEThost : public ui::Form {
 public:
  QVINTERNEThost();

  ui::Label MESSAGELABEL{*this, "MESSAGELABEL"};
  ui::CommandButton ACCEPTCommand{*this, "ACCEPTCommand"};
  ui::CommandButton DECLINECommand{*this, "DECLINECommand"};
  ui::Image Image2{*this, "Image2"};

  void ACCEPTCommand_Click();
  void DECLINECommand_Click();
  // A call has arrived from that address: the window comes to the front,
  // over the game screen or console the user is in.
  void CallArrived(const std::string& peer);

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

class QVINTERNETclient : public ui::Form {
 public:
  QVINTERNETclient();

  ui::Label MESSAGELABEL{*this, "MESSAGELABEL"};
  ui::TextBox IPText{*this, "IPText"};
  ui::CommandButton CONNECTCommand{*this, "CONNECTCommand"};
  ui::CommandButton CancelCommand{*this, "CancelCommand"};
  ui::Image Image2{*this, "Image2"};
  // Watches a call under way: one not answered in time is given up.
  ui::Timer CallTimer{*this, "CallTimer"};

  void CONNECTCommand_Click();
  void CancelCommand_Click();
  void CallTimer_Timer();
  void CallAccepted();
  // The call did not get through (why: the network's reason).
  void CallFailed(const std::string& why);

 protected:
  void Form_Activate() override;

 private:
  double callStarted_ = 0;  // the program's clock when the call began
};

// "Choose Team For Internet Opponent": the host's user picks the side the
// other computer coaches before a game starts or resumes.
class QVINTCHOOSETEAM : public ui::Form {
 public:
  QVINTCHOOSETEAM();

  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::CommandButton> TeamCommand{*this, "TeamCommand"};
  ui::CommandButton Command1{*this, "Command1"};

  void TeamCommand_Click(int side);
  void Command1_Click();

 protected:
  void Form_Activate() override;
};
// Shows the chooser modally; RemoteSlot 0 afterwards means cancelled.
void ChooseOpponentSide();

// The main window's "Host Game Session" and "Join Game Session": each shows
// its window (made afresh after a connection has ended).
void ShowHostWindow();
void ShowClientWindow();
// The windows shown now, or nullptr (for tests).
QVINTERNEThost* HostWindow();
QVINTERNETclient* ClientWindow();
// Connects the session's events to the windows; run once at start-up.
void InstallSessionWindows();
// Client: an arrival ended with a play box: the play box is set, and the
// game screen opens the first time (nothing once the game or role is over).
void ClientPlayBoxArrived();

// The Internet menu's other commands.
void InternetDisconnect();
void FindIpAddress();
void OpenFirewallPort();
void ForwardPortRouter();
// The firewall command's failure: the rule cannot be added here.
std::string FirewallFailureText();

}  // namespace exchange
