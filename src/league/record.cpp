#include "league/record.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace league {

std::string LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (b < e && blank(s[b])) ++b;
  // Fixed fields end in long runs of padding: eight bytes are passed at a
  // time while all are blank (a byte is ' ' or NUL exactly when no bit but
  // 0x20 is set).
  while (e - b >= 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + e - 8, 8);
    if ((word & ~0x2020202020202020ULL) != 0) break;
    e -= 8;
  }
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
