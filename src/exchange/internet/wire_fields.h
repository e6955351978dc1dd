// The fields of the fixed-layout internet messages, one layout function
// for both directions: a Writer fills a payload from the game state, a
// Reader stores the payload back. Bytes are unsigned, wider numbers
// little-endian; texts are blank-padded and cut to their width.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace exchange::wire {

inline constexpr int kFlagTrue = 255;

// Writes a message's fields into its payload.
class Writer {
 public:
  static constexpr bool kReading = false;
  explicit Writer(std::string& out) : out_(out) {}
  template <class T>
  void U8(int at, const T& v) {
    out_[static_cast<std::size_t>(at)] = static_cast<char>(std::clamp(static_cast<int>(v), 0, 255));
  }
  template <class T>
  void I16(int at, const T& v) {
    const auto x = static_cast<std::int16_t>(std::clamp(static_cast<int>(v), -32768, 32767));
    std::memcpy(out_.data() + at, &x, sizeof x);
  }
  void I32(int at, const int& v) {
    const auto x = static_cast<std::int32_t>(v);
    std::memcpy(out_.data() + at, &x, sizeof x);
  }
  void F64(int at, const double& v) { std::memcpy(out_.data() + at, &v, sizeof v); }
  void F32(int at, const float& v) { std::memcpy(out_.data() + at, &v, sizeof v); }
  void Flag(int at, const int& v) { out_[static_cast<std::size_t>(at)] = static_cast<char>(v ? kFlagTrue : 0); }
  void Text(int at, int width, const std::string& s) {
    std::string field = s.substr(0, static_cast<std::size_t>(width));
    field.resize(static_cast<std::size_t>(width), ' ');
    out_.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(width), field);
  }

 private:
  std::string& out_;
};

// Reads a payload's fields back into the game state.
class Reader {
 public:
  static constexpr bool kReading = true;
  explicit Reader(std::string_view in) : in_(in) {}
  template <class T>
  void U8(int at, T& v) {
    v = static_cast<T>(static_cast<unsigned char>(in_[static_cast<std::size_t>(at)]));
  }
  template <class T>
  void I16(int at, T& v) {
    std::int16_t x = 0;
    std::memcpy(&x, in_.data() + at, sizeof x);
    v = static_cast<T>(x);
  }
  void I32(int at, int& v) {
    std::int32_t x = 0;
    std::memcpy(&x, in_.data() + at, sizeof x);
    v = x;
  }
  void F64(int at, double& v) { std::memcpy(&v, in_.data() + at, sizeof v); }
  void F32(int at, float& v) { std::memcpy(&v, in_.data() + at, sizeof v); }
  void Flag(int at, int& v) { v = in_[static_cast<std::size_t>(at)] != 0 ? 1 : 0; }
  void Text(int at, int width, std::string& s) {
    s = std::string(in_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(width)));
    const auto last = s.find_last_not_of(' ');
    s.erase(last == std::string::npos ? 0 : last + 1);
    if (!TrimLeading) return;
    const auto first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
  }
  // A text kept whole, trailing blanks and all (the play-call list).
  void Raw(int at, int width, std::string& s) {
    s = std::string(in_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(width)));
  }
  bool TrimLeading = true;  // false: texts keep their leading blanks
  int Byte(int at) const { return static_cast<unsigned char>(in_[static_cast<std::size_t>(at)]); }

 private:
  std::string_view in_;
};

}  // namespace exchange::wire
