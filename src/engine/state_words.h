// The state words (IceState, PlayCall, PlayResult ...) are tested against
// fixed words many times a play. Here the fixed word's length is a constant,
// so a test is a length check and a few loads in place; a general compare
// of two views is a call wherever the lengths agree, as most zone words do.
#pragma once

#include <cstddef>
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

}  // namespace engine
