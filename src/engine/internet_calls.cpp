/*
 * Passes the engine's internet calls on to functions held in one shared InternetSenders object,
 * which SetInternetSenders fills. Play calls, client data and chat throw std::logic_error when
 * their sender is empty, while the other calls then do nothing, so the engine can make them in a
 * local game too.
 */
#include "engine/internet_calls.h"

#include <stdexcept>

namespace engine {

namespace {

// A local static is built at first use, so it exists however early a caller comes.
InternetSenders& Senders() {
  static InternetSenders s;
  return s;
}

// Start-up installs the senders with the session; a call before is a fault.
[[noreturn]] void NotAvailable() { throw std::logic_error("Internet play's senders are not installed."); }

}  // namespace

// Replaces the whole set: a member left empty in the new one is no longer installed.
void SetInternetSenders(InternetSenders senders) { Senders() = std::move(senders); }

void SendPlayCall() {
  if (!Senders().SendPlayCall) NotAvailable();
  Senders().SendPlayCall();
}

void ClientSendData(const std::string& message) {
  if (!Senders().ClientSendData) NotAvailable();
  Senders().ClientSendData(message);
}

void SendChatMessage(const std::string& message) {
  if (!Senders().SendChatMessage) NotAvailable();
  Senders().SendChatMessage(message);
}

void SendGameDone() {
  // A host without a session has no client to tell.
  if (Senders().SendGameDone) Senders().SendGameDone();
}

void HostGameEnds() {
  if (Senders().HostGameEnds) Senders().HostGameEnds();
}

void SendPlayBox() {
  if (Senders().SendPlayBox) Senders().SendPlayBox();
}

void SendUpdate() {
  if (Senders().SendUpdate) Senders().SendUpdate();
}

void SendPlayByPlay() {
  if (Senders().SendPlayByPlay) Senders().SendPlayByPlay();
}

void AwaitPlayViewed() {
  if (Senders().AwaitPlayViewed) Senders().AwaitPlayViewed();
}

void SendPlayViewed() {
  if (Senders().SendPlayViewed) Senders().SendPlayViewed();
}

void LeaveClientGame() {
  if (Senders().LeaveClientGame) Senders().LeaveClientGame();
}

void LeaveHostGame() {
  if (Senders().LeaveHostGame) Senders().LeaveHostGame();
}

}  // namespace engine
