#include "exchange/internet/session.h"

#include "engine/game_state.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/state_screen.h"
#include "exchange/internet/play_box.h"
#include "exchange/internet/play_by_play.h"
#include "exchange/internet/play_call.h"
#include "exchange/internet/setup_messages.h"
#include "exchange/internet/update.h"
#include "league/program_state.h"
#include "league/record.h"
#include "platform/clock.h"
#include "ui/host.h"

namespace exchange {

namespace {

// Messages that only set a flag or show a line: handled even while another
// message is being handled (the host's waits need the acknowledgements).
bool Light(const std::string& word) {
  return word == "CLIENT-RECEIVED-PBP" || word == "CLIENT-VIEWED-PBP" || word == "READY" || word == "CHAT";
}

std::string ChatText(const Message& m) { return league::Trim(m.Payload.substr(m.Payload.size() - 40)); }

}  // namespace

Session::Session() { InstallBuiltIns(); }

Session::~Session() = default;

Session& TheSession() {
  static Session s;
  return s;
}

void Session::SetHandler(Role receiver, const std::string& word, Handler handler) {
  handlers_[{receiver, word}] = std::move(handler);
}

void Session::InstallBuiltIns() {
  // The host's table: what the client sends.
  SetHandler(Role::Host, "CLIENT-GOALIE-SUB", [](const Message& m) {
    // The client's user chose after this end had played on: no penalty is
    // left to move, and the game goes on.
    if (engine::Game().GoaliePenaltyPending != 1 && engine::GoalieSubSlot(m.Payload) != 0) return true;
    return engine::ApplyClientGoalieSub(league::Program().RemoteSlot, TypeField(m.Type) + m.Payload);
  });
  SetHandler(Role::Host, "CLIENT-RECEIVED-PBP", [this](const Message&) {
    PbpReceivedFlag = 1;
    return true;
  });
  SetHandler(Role::Host, "CLIENT-VIEWED-PBP", [this](const Message&) {
    PbpViewedFlag = 1;
    return true;
  });
  SetHandler(Role::Host, "CLIENT-COA", [this](const Message& m) { return ReceiveCoachData(*this, m.Payload); });
  SetHandler(Role::Host, "PLAYCALL", [](const Message& m) { return ReceivePlayCall(m.Payload); });
  // Both tables.
  for (Role r : {Role::Host, Role::Client}) {
    SetHandler(r, "CHAT", [this](const Message& m) {
      if (Hooks.Chat) Hooks.Chat(ChatText(m));
      return true;
    });
    SetHandler(r, "READY", [this](const Message&) {
      OpponentReady = "Y";
      return true;
    });
  }
  // The client's table: what the host sends.
  SetHandler(Role::Client, "GAMEDATA", [this](const Message& m) {
    if (!ReceiveGameData(*this, m.Payload)) return false;
    // A next game on the same call takes the client role again.
    if (Hooks.RolesChanged) Hooks.RolesChanged();
    return true;
  });
  SetHandler(Role::Client, "TEAMGAMEDATA", [this](const Message& m) { return ReceiveTeamGameData(*this, m.Payload); });
  SetHandler(Role::Client, "PLAYERGAMEDATA", [this](const Message& m) { return ReceivePlayerGameData(*this, m.Payload); });
  SetHandler(Role::Client, "TEAMCOACHDATA", [this](const Message& m) { return ReceiveTeamCoachData(*this, m.Payload); });
  SetHandler(Role::Client, "CLIENT-COA", [this](const Message& m) { return ReceiveCoachData(*this, m.Payload); });
  // A play, box or update with no game of the host's in hand (before
  // GAMEDATA, after the game's end) would bring an ended game back.
  SetHandler(Role::Client, "PLAYBYPLAY",
             [this](const Message& m) { return ClientGameInHand(*this) && ReceivePlayByPlay(*this, m.Payload); });
  // The running state after the game's end only updates the state.
  SetHandler(Role::Client, "UPDATE", [this](const Message& m) {
    return (ClientGameInHand(*this) || ClientGameEnded == 1) && ReceiveUpdate(m.Payload);
  });
  SetHandler(Role::Client, "PLAYBOX",
             [this](const Message& m) { return ClientGameInHand(*this) && ReceivePlayBox(m.Payload); });
  SetHandler(Role::Client, "GAMEDONE", [](const Message&) {
    RestoreLentRecords();
    league::ProgramState& p = league::Program();
    p.InternetClient = "N";
    p.InternetHost = "N";
    p.RemoteSlot = 0;
    engine::ShownGame().LocalSlotA = 0;
    return true;
  });
}

bool Session::StartHosting(int port, std::string& error) {
  if (phase_ != Phase::Idle) {
    error = "An internet game session is already open.";
    return false;
  }
  listener_ = platform::Net().Listen(port, error);
  if (!listener_) return false;
  listener_->Incoming = [this](std::unique_ptr<platform::NetConnection> call) {
    // One call at a time; a call while another rings or plays is refused.
    if (phase_ != Phase::Listening || league::Program().InternetHost == "Y") {
      call->Close();
      return;
    }
    peer_ = call->PeerAddress();
    Adopt(std::move(call), Phase::Ringing);
    if (Hooks.Ringing) Hooks.Ringing(peer_);
  };
  phase_ = Phase::Listening;
  return true;
}

int Session::ListeningPort() const { return listener_ ? listener_->Port() : 0; }

void Session::Adopt(std::unique_ptr<platform::NetConnection> connection, Phase phase) {
  retired_.clear();
  connection_ = std::move(connection);
  reader_.reset();
  queue_.clear();
  phase_ = phase;
  // Events of a connection this session has let go of are ignored.
  platform::NetConnection* c = connection_.get();
  connection_->Received = [this, c](std::string_view bytes) {
    if (connection_.get() == c) OnBytes(bytes);
  };
  connection_->Closed = [this, c](const std::string& why) {
    if (connection_.get() == c) OnClosed(why);
  };
  connection_->Connected = [this, c] {
    if (connection_.get() == c && phase_ == Phase::Calling) {
      phase_ = Phase::Waiting;
      peer_ = connection_->PeerAddress();
      reader_ = std::make_unique<MessageReader>(Role::Client);
    }
  };
}

void Session::AcceptCall() {
  if (phase_ != Phase::Ringing || !connection_) return;
  listener_.reset();  // listens only until a call is taken
  league::ProgramState& p = league::Program();
  p.InternetHost = "Y";
  p.InternetClient = "N";
  OpponentReady = "Y";
  role_ = Role::Host;
  phase_ = Phase::Connected;
  reader_ = std::make_unique<MessageReader>(Role::Host);
  Send(Frame("CALLACCEPTED"));
  if (Hooks.RolesChanged) Hooks.RolesChanged();
}

void Session::DeclineCall() {
  if (phase_ != Phase::Ringing) return;
  Disconnect();
}

void Session::Join(const std::string& address, int port) {
  if (phase_ != Phase::Idle) return;
  std::string host = league::Trim(address);
  for (char& c : host) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Adopt(platform::Net().Connect(host, port), Phase::Calling);
}

void Session::CancelCall() { Disconnect(); }

void Session::Disconnect() {
  listener_.reset();
  if (connection_) {
    connection_->Close();
    retired_.push_back(std::move(connection_));
  }
  reader_.reset();
  queue_.clear();
  phase_ = Phase::Idle;
  ClientGameEnded = 0;  // the next connection's game starts afresh
  ClearRoles();
}

void Session::ClearRoles() {
  league::ProgramState& p = league::Program();
  const bool had = role_ != Role::None || p.InternetHost == "Y" || p.InternetClient == "Y";
  p.InternetHost = "N";
  p.InternetClient = "N";
  p.RemoteSlot = 0;
  // A game in hand, finished on this computer, still marks its schedule entry.
  if (p.GameInProgress != "Y") p.GameBoxFlag = "N";
  engine::ShownGame().LocalSlotA = 0;
  engine::ShownGame().LocalSlotB = 0;
  role_ = Role::None;
  RestoreLentRecords();
  OpponentReady = "N";
  if (had && Hooks.RolesChanged) Hooks.RolesChanged();
}

bool Session::Send(const std::string& message) {
  if (!connection_ || !connection_->IsOpen() || phase_ != Phase::Connected) return false;
  connection_->Send(message);
  return true;
}

bool Session::WaitFor(const std::function<bool()>& done, double seconds) {
  const double start = platform::TheClock().Seconds();
  while (!done()) {
    Run();  // flag messages already in the queue
    if (done()) break;
    if (!Connected() || platform::TheClock().Seconds() - start >= seconds) return false;
    platform::Net().Pump();
    ui::DoEvents();
    if (!done()) ui::Sleep(5);
  }
  return true;
}

void Session::OnBytes(std::string_view bytes) {
  if (!reader_) {
    // The host's user has not answered yet: nothing is read from the caller.
    IgnoredBytes += bytes.size();
    return;
  }
  reader_->Add(bytes);
  while (auto m = reader_->Next()) queue_.push_back(std::move(*m));
  if (!reader_->Error().empty()) {
    // What was complete before the bad bytes is still handled.
    const std::string why = reader_->Error();
    Run();
    Lose(why);
    return;
  }
  Run();
}

void Session::Run() {
  if (dispatching_) {
    // A handler is running (and waits): only the flag messages go now.
    for (auto it = queue_.begin(); it != queue_.end();) {
      if (!Light(it->Type)) {
        ++it;
        continue;
      }
      Message m = std::move(*it);
      it = queue_.erase(it);
      if (!Handle(m)) return;
      if (!connection_) return;
    }
    return;
  }
  dispatching_ = true;
  bool playBoxLast = false;
  while (!queue_.empty() && connection_) {
    Message m = std::move(queue_.front());
    queue_.pop_front();
    playBoxLast = m.Type == "PLAYBOX";
    if (!Handle(m)) {
      playBoxLast = false;
      break;
    }
  }
  dispatching_ = false;
  // Only an arrival that ends with a play box puts it on the screen; the
  // screen's own loop then takes the messages that follow.
  if (playBoxLast && queue_.empty() && role_ == Role::Client && Hooks.PlayBoxArrived) Hooks.PlayBoxArrived();
}

bool Session::Handle(const Message& m) {
  if (role_ == Role::None && phase_ == Phase::Waiting) {
    // The client's first message must be the host's answer.
    if (m.Type != "CALLACCEPTED") {
      Lose("The other computer sent \"" + m.Type + "\" before it accepted the call.");
      return false;
    }
    role_ = Role::Client;
    phase_ = Phase::Connected;
    league::Program().InternetClient = "Y";
    league::Program().InternetHost = "N";
    if (Hooks.CallAccepted) Hooks.CallAccepted();
    if (Hooks.RolesChanged) Hooks.RolesChanged();
    return true;
  }
  auto it = handlers_.find({role_, m.Type});
  if (it == handlers_.end()) return true;  // a known type nothing handles
  if (!it->second(m)) {
    Lose("The other computer sent a \"" + m.Type + "\" message that does not fit the game.");
    return false;
  }
  if (m.Type == "GAMEDONE" && Hooks.GameDone) Hooks.GameDone();
  return true;
}

void Session::OnClosed(const std::string& why) {
  std::string text = why;
  if (reader_ && reader_->Buffered() > 0) text += " A message was cut off.";
  Lose(text);
}

void Session::Lose(const std::string& why) {
  // Only the host runs the game and can finish it alone.
  DroppedSide = role_ == Role::Host ? league::Program().RemoteSlot : 0;
  DroppedRole = role_;
  const bool wasOpen = connection_ != nullptr;
  // A call that never got through lost no connection: it failed.
  const bool neverConnected = phase_ == Phase::Calling;
  Disconnect();
  if (wasOpen && neverConnected && Hooks.CallFailed)
    Hooks.CallFailed(why);
  else if (wasOpen && Hooks.Lost)
    Hooks.Lost(why);
}

}  // namespace exchange
