// The text forms of the calibration report: numbers through format patterns,
// the shortest decimal form of a count, right-aligned fields, and a writer
// that builds the report's lines with column tabs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools::calibration {

// A sum of the walk. An empty total (never added to) counts as 0 in
// arithmetic and writes nothing as a plain count.
struct Total {
  double value = 0;
  bool empty = true;

  Total() = default;
  static Total Zero() {
    Total t;
    t.empty = false;
    return t;
  }
  Total& operator+=(double v) {
    value += v;
    empty = false;
    return *this;
  }
  operator double() const { return value; }
  // Divisor guard: a total of 0 (or empty) becomes 1 and keeps that value.
  void RaiseZero() {
    if (value == 0) SetOne();
  }
  void RaiseBelowOne() {
    if (value < 1) SetOne();
  }
  void SetOne() {
    value = 1;
    empty = false;
  }
};

// v through a pattern such as "#0.00", "#.000" or "##0.0": "0" digits are
// always written, "#" digits only when significant; halves round away from
// zero.
std::string Format(double v, std::string_view pattern);
// The shortest decimal form: at most 15 significant digits, no trailing
// zeros, no zero before the point (".5", "-.25").
std::string ShortestText(double v);
// A number joined to a label: a leading blank when not negative.
std::string NumberText(double v);
std::string NumberText(const Total& t);  // empty: nothing
// A count written as an item: the joined form and one trailing blank.
std::string PlainText(double v);
std::string PlainText(const Total& t);  // empty: nothing
// Blanks in front; a longer text keeps its last n characters.
std::string RightAligned(std::string_view text, int n);

// The report's lines as print statements write them.
class ReportWriter {
 public:
  ReportWriter& operator<<(std::string_view item) {
    line_ += item;
    return *this;
  }
  // Moves to column n (1-based); past it, to that column of the next line.
  ReportWriter& Tab(int n);
  // Ends the line (an empty line when nothing was written on it).
  ReportWriter& End();
  ReportWriter& Blank(int count = 1);
  // Every finished line, and the unfinished one if any.
  std::vector<std::string> Lines() const;
  // The whole text, lines ended with CR LF.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

}  // namespace tools::calibration
