/*
 * Defines the message types of an internet game and turns them into bytes and back. One table
 * gives each type its fixed total length and the roles that accept it. Frame uses it to pad or cut
 * an outgoing message, and MessageReader uses it to find where an incoming message ends. There is
 * no length on the wire, so both ends need the same table.
 */
#include "exchange/internet/catalogue.h"

#include "league/record.h"

namespace exchange {

const std::vector<MessageKind>& Catalogue() {
  // Built on the first call and kept, so pointers handed out by FindKind stay valid. A total of 20
  // means a type field with no payload.
  static const std::vector<MessageKind> kinds = {
      {"CALLACCEPTED", 20, false, true},
      {"READY", 20, true, true},
      {"CHAT", 60, true, true},
      {"CLIENT-COA", 32020, true, true},
      {"CLIENT-GOALIE-SUB", 22, true, false},
      {"CLIENT-VIEWED-PBP", 20, true, false},
      {"CLIENT-RECEIVED-PBP", 20, true, false},
      {"PLAYCALL", 5020, true, false},
      {"GAMEDATA", 13020, false, true},
      {"TEAMGAMEDATA", 3020, false, true},
      {"PLAYERGAMEDATA", 150020, false, true},
      {"TEAMCOACHDATA", 32020, false, true},
      {"PLAYBOX", 13320, false, true},
      {"PLAYBYPLAY", 14620, false, true},
      {"UPDATE", 20020, false, true},
      {"GAMEDONE", 20, false, true},
      // Known lengths that nothing sends: taken and dropped.
      {"STRATEGY", 520, false, true},
      {"CLIENT-DISPLAY", 1020, false, true},
  };
  return kinds;
}

const MessageKind* FindKind(std::string_view word) {
  for (const MessageKind& k : Catalogue())
    if (k.Word == word) return &k;
  return nullptr;
}

int ReceiveLength(Role receiver, std::string_view word) {
  const MessageKind* k = FindKind(word);
  if (!k) return 0;
  if (receiver == Role::Host && k->ToHost) return k->Total;
  if (receiver == Role::Client && k->ToClient) return k->Total;
  // Also reached by a known word going the wrong way, such as PLAYCALL at a client.
  return 0;
}

std::string TypeField(std::string_view word) {
  std::string field(word.substr(0, kTypeFieldLength));
  field.resize(kTypeFieldLength, ' ');
  return field;
}

std::string Frame(std::string_view word, std::string_view payload) {
  std::string message = TypeField(word);
  const MessageKind* k = FindKind(word);
  if (!k) return message.append(payload);
  const std::size_t length = static_cast<std::size_t>(k->Total - kTypeFieldLength);
  message.append(payload.substr(0, length));
  // CHAT with a payload of 2 characters gets 38 blanks, 60 in all. The receiver gets those blanks
  // as part of the payload.
  message.resize(kTypeFieldLength + length, ' ');
  return message;
}

void MessageReader::Add(std::string_view bytes) {
  // With 60 of 100 bytes taken, the 40 left move to the front; with 40 taken nothing moves yet.
  if (read_ > 0 && read_ >= buffer_.size() / 2) {
    buffer_.erase(0, read_);
    read_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<Message> MessageReader::Next() {
  // Once set, the error stops all further reading, since the start of the next message can't be
  // found.
  if (!error_.empty() || Buffered() < static_cast<std::size_t>(kTypeFieldLength)) return std::nullopt;
  const std::string_view rest = std::string_view(buffer_).substr(read_);
  const std::string word = league::Trim(rest.substr(0, kTypeFieldLength));
  const int length = ReceiveLength(receiver_, word);
  if (length == 0) {
    error_ = "The other computer sent a message this program does not know (\"" + word + "\").";
    return std::nullopt;
  }
  // read_ has not moved, so the next call starts again at the same type field.
  if (rest.size() < static_cast<std::size_t>(length)) return std::nullopt;
  Message m{word, std::string(rest.substr(kTypeFieldLength, static_cast<std::size_t>(length - kTypeFieldLength)))};
  read_ += static_cast<std::size_t>(length);
  return m;
}

}  // namespace exchange
