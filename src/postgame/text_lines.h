// Fixed-width report lines: columns from 1, tabs that move to the next line
// when the line already reaches past the column, right-aligned values that
// keep their last characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace postgame {

class TextLines {
 public:
  // Pads to column col, or ends the line and pads the next one when the
  // line already reaches past it.
  TextLines& Tab(int col);
  // Pads to column col on the same line; past it the line goes on after
  // a blank (a heading line that must stay one line).
  TextLines& TabInLine(int col);
  // Inline: a box score puts some thirty pieces per skater line.
  TextLines& Put(std::string_view text) {
    cur_ += text;
    return *this;
  }
  // Put(Right(text, w)) without building the aligned text first. Inline
  // too: most columns of a skater line go through it.
  TextLines& PutRight(std::string_view text, int w) {
    const auto n = static_cast<std::size_t>(w);
    if (text.size() >= n) {
      cur_ += text.substr(text.size() - n);
    } else {
      cur_.append(n - text.size(), ' ');
      cur_ += text;
    }
    return *this;
  }
  // Put(MinSec(seconds, minutesWidth)), or with w above 0
  // Put(Right(MinSec(seconds, minutesWidth), w)), formatted in the line.
  TextLines& PutMinSec(long long seconds, int minutesWidth, int w = 0);
  TextLines& Line(std::string_view text = {});  // puts text and ends the line
  void End();
  std::vector<std::string>& Lines() { return lines_; }
  int Column() const { return static_cast<int>(cur_.size()) + 1; }

 private:
  std::vector<std::string> lines_;
  std::string cur_;
};

// The text right-aligned in w: blanks before it, or only its last w characters.
std::string Right(const std::string& text, int w);
// A number with its sign position (" 5", "-3").
std::string Signed(long long n);
// Seconds as M:SS; with minutesWidth above 0 the minutes right-aligned in it.
std::string MinSec(long long seconds, int minutesWidth = 0);
// Appends MinSec(seconds, minutesWidth) to out.
void AppendMinSec(std::string& out, long long seconds, int minutesWidth = 0);
// The quotient n / d (d above 0) with the given decimals (1 to 3), an
// exact half away from zero: a box holds one per skater.
std::string Decimals(long long n, long long d, int decimals);
// The first n characters of a text, padded with blanks to n.
std::string Left(const std::string& text, std::size_t n);

// Trim (blanks off both ends) without a copy, for texts compared or copied
// once per play or per player.
inline std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// Writes lines to the league's report text file "VZ.txt" (CR LF line ends),
// replacing what it held.
void WriteReportFile(const std::vector<std::string>& lines);

}  // namespace postgame
