#include "postgame/text_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "ui/number_text.h"

namespace postgame {

TextLines& TextLines::Tab(int col) {
  const std::size_t want = static_cast<std::size_t>(std::max(col - 1, 0));
  if (cur_.size() > want) End();
  cur_.append(want - cur_.size(), ' ');
  return *this;
}

TextLines& TextLines::TabInLine(int col) {
  const std::size_t want = static_cast<std::size_t>(std::max(col - 1, 0));
  if (cur_.size() < want)
    cur_.append(want - cur_.size(), ' ');
  else if (!cur_.empty() && cur_.back() != ' ')
    cur_ += ' ';
  return *this;
}

TextLines& TextLines::PutMinSec(long long seconds, int minutesWidth, int w) {
  const std::size_t at = cur_.size();
  AppendMinSec(cur_, seconds, minutesWidth);
  if (w <= 0) return *this;
  const std::size_t n = cur_.size() - at, want = static_cast<std::size_t>(w);
  if (n < want)
    cur_.insert(at, want - n, ' ');
  else if (n > want)
    cur_.erase(at, n - want);  // Right keeps the last w characters
  return *this;
}

TextLines& TextLines::Line(std::string_view text) {
  cur_ += text;
  End();
  return *this;
}

void TextLines::End() {
  // A copy: the line under way keeps its room for the next.
  lines_.push_back(cur_);
  cur_.clear();
}

std::string Right(const std::string& text, int w) {
  const auto n = static_cast<std::size_t>(w);
  if (text.size() >= n) return text.substr(text.size() - n);
  return std::string(n - text.size(), ' ') + text;
}

std::string Signed(long long n) { return league::NumberText(n); }

std::string MinSec(long long seconds, int minutesWidth) {
  std::string text;
  AppendMinSec(text, seconds, minutesWidth);
  return text;
}

void AppendMinSec(std::string& out, long long seconds, int minutesWidth) {
  if (seconds < 0) seconds = 0;
  char minutes[24];
  const std::size_t n = static_cast<std::size_t>(std::to_chars(minutes, minutes + sizeof minutes, seconds / 60).ptr - minutes);
  // The minutes as Right(minutes, minutesWidth) gives them.
  const std::size_t want = minutesWidth > 0 ? static_cast<std::size_t>(minutesWidth) : n;
  if (n >= want) {
    out.append(minutes + (n - want), want);
  } else {
    out.append(want - n, ' ');
    out.append(minutes, n);
  }
  const auto sec = static_cast<int>(seconds % 60);
  const char digits[] = {':', static_cast<char>('0' + sec / 10), static_cast<char>('0' + sec % 10)};
  out.append(digits, sizeof digits);
}

std::string Decimals(long long n, long long d, int decimals) {
  // Counts of a game: the exact quotient, counted in integers; a tie (an
  // exact half) rounds away from zero, as the patterns do.
  constexpr long long kLargest = 1'000'000;
  static constexpr long long kScale[] = {1, 10, 100, 1000};
  const bool small = decimals >= 1 && decimals <= 3 && d > 0 && n > -kLargest && n < kLargest && d < kLargest;
  const long long m = n < 0 ? -n : n;
  const long long scaled = small ? m * kScale[decimals] : 0;
  const long long rest = small ? scaled % d : 0;
  if (!small || 2 * rest == d) {
    return ui::FormatFixed(static_cast<double>(n) / static_cast<double>(d), decimals);
  }
  const long long units = scaled / d + (2 * rest > d ? 1 : 0);
  char text[48];
  char* at = text;
  if (n < 0) *at++ = '-';
  at = std::to_chars(at, text + sizeof text, units / kScale[decimals]).ptr;
  *at++ = '.';
  long long fraction = units % kScale[decimals];
  for (int k = decimals - 1; k >= 0; --k) {
    at[k] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return std::string(text, static_cast<std::size_t>(at + decimals - text));
}

std::string Left(const std::string& text, std::size_t n) {
  std::string s = text.substr(0, n);
  s.append(n - s.size(), ' ');
  return s;
}

void WriteReportFile(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string content;
  content.reserve(size);
  for (const std::string& line : lines) content.append(line).append("\r\n");
  league::WriteTextFileAtomically(league::LeagueFile("VZ.txt"), content);
}

}  // namespace postgame
