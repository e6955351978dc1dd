// The state words (IceState, PlayCall, PlayResult ...) are tested against
// fixed words many times a play. Here the fixed word's length is a constant,
// so a test is a length check and a few loads in place; a general compare
// of two views is a call wherever the lengths agree, as most zone words do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

template <std::size_t N>
inline bool WordIs(std::string_view s, const char (&word)[N]) {
  return s.size() == N - 1 && std::memcmp(s.data(), word, N - 1) == 0;
}

// True when the word begins with the fixed prefix.
template <std::size_t N>
inline bool WordStarts(std::string_view s, const char (&prefix)[N]) {
  return s.size() >= N - 1 && std::memcmp(s.data(), prefix, N - 1) == 0;
}

// True when the word is any of the fixed words.
template <std::size_t... N>
inline bool WordIn(std::string_view s, const char (&... words)[N]) {
  return (WordIs(s, words) || ...);
}

// Two texts of any length alike, for kept captions and list texts checked
// before every rewrite: these are short (4..16 bytes nearly all), so two
// overlapping word loads settle them without a library call.
[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (b.size() != n) return false;
  const char* x = a.data();
  const char* y = b.data();
  const auto load8 = [](const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  };
  const auto load4 = [](const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  };
  if (n > 16) return std::memcmp(x, y, n) == 0;
  if (n >= 8) return ((load8(x) ^ load8(y)) | (load8(x + n - 8) ^ load8(y + n - 8))) == 0;
  if (n >= 4) return ((load4(x) ^ load4(y)) | (load4(x + n - 4) ^ load4(y + n - 4))) == 0;
  for (std::size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return false;
  return true;
}

}  // namespace engine
