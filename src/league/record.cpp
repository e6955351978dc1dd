#include "league/record.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace league {

std::string LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) { return std::string(RTrimmedView(s)); }

std::string Trim(std::string_view s) { return std::string(TrimmedBlanksView(s)); }

std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  if constexpr (std::endian::native == std::endian::little) {
    if (e >= 8) {
      // Fixed fields end in long runs of padding: eight bytes are read at a
      // time, and a byte is ' ' or NUL exactly when no bit but 0x20 is set,
      // so the last marked byte of a word ends the text.
      const auto marks = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + at, 8);
        return word & ~0x2020202020202020ULL;
      };
      if (blank(s[0])) {
        while (e - b >= 8 && marks(b) == 0) b += 8;
        while (b < e && blank(s[b])) ++b;
      }
      while (e > b) {
        const std::size_t at = e >= 8 ? e - 8 : 0;
        std::uint64_t m = marks(at);
        // Bytes at e and past it are not the text's (those of the word
        // below b are blanks).
        if (e - at < 8) m &= (std::uint64_t{1} << (8 * (e - at))) - 1;
        if (m != 0) return s.substr(b, at + 8 - static_cast<std::size_t>(std::countl_zero(m) / 8) - b);
        e = at;
      }
      return s.substr(b, 0);
    }
  }
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string TrimText(std::string_view s) { return std::string(TrimmedView(s)); }

static char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = Upper(c);
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = Lower(c);
  return r;
}

std::string NumberText(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

long long RoundHalfEven(double v) {
  if (!std::isfinite(v)) return 0;
  double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  if (r >= 9.2e18) return static_cast<long long>(9.2e18);
  if (r <= -9.2e18) return static_cast<long long>(-9.2e18);
  return static_cast<long long>(r);
}

}  // namespace league
