// The byte stream of an internet game: a message is a type field (the type
// word, left-aligned, padded with blanks to 20 characters) and a payload
// whose length depends on the type alone. Each receiving end cuts its own
// stream with a MessageReader; payloads stay raw bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

inline constexpr int kTypeFieldLength = 20;
inline constexpr int kInternetPort = 1452;

// Which program a message is for: the host runs the game, the client
// coaches one side.
enum class Role { None, Host, Client };

struct MessageKind {
  std::string_view Word;
  int Total;        // type field and payload
  bool ToHost;      // in the host's receive table
  bool ToClient;    // in the client's receive table
};

// Every message type of the game, in the catalogue's order.
const std::vector<MessageKind>& Catalogue();
// The type of that word, or nullptr.
const MessageKind* FindKind(std::string_view word);
// The message's total length for a receiver of that role; 0 when the word is
// not in its table.
int ReceiveLength(Role receiver, std::string_view word);

// "READY" -> "READY" and 15 blanks; a longer word is cut to 20.
std::string TypeField(std::string_view word);
// The whole message: the type field, the payload cut or blank-padded to the
// type's payload length (an unknown word carries the payload as given).
std::string Frame(std::string_view word, std::string_view payload = {});

struct Message {
  std::string Type;     // the type word, blanks removed at both ends
  std::string Payload;  // the raw payload bytes
};

// One connection's receive buffer: bytes are added as they arrive and taken
// out message by message, only once a message's last byte is in.
class MessageReader {
 public:
  explicit MessageReader(Role receiver) : receiver_(receiver) {}

  void Add(std::string_view bytes);
  // The next complete message; nothing while it is incomplete. A type field
  // that names no type of the receiver's table sets the error text and the
  // reader takes nothing more: the connection has to close.
  std::optional<Message> Next();
  const std::string& Error() const { return error_; }
  std::size_t Buffered() const { return buffer_.size() - read_; }
  void Clear() {
    buffer_.clear();
    read_ = 0;
  }

 private:
  Role receiver_;
  // Bytes from read_ on are not taken yet; the taken front goes only when
  // it is most of the buffer, so reading stays linear in what arrives.
  std::string buffer_;
  std::size_t read_ = 0;
  std::string error_;
};

}  // namespace exchange
