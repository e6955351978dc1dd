/*
 * Turns numbers into report text and gathers that text into lines. Format and ShortestText do the
 * conversion, and NumberText and PlainText add the blanks that separate a number from its label.
 * ReportWriter appends to one open line, which End, or a Tab that is already passed, moves to the
 * finished ones.
 */
#include "tools/calibration/report_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tools::calibration {

std::string Format(double v, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  int minimumDigits = 0;
  for (char c : whole)
    if (c == '0') ++minimumDigits;
  const double scale = std::pow(10.0, decimals);
  double scaled = std::fabs(v) * scale;
  // A decimal half held as a binary fraction just below it still rounds up.
  scaled = std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled));
  // Catches NaN too, for which v < 0 is false: 0 / 0 prints "Infinity".
  if (!std::isfinite(scaled)) return v < 0 ? "-Infinity" : "Infinity";
  const double intPart = std::floor(scaled / scale);
  const double fracPart = scaled - intPart * scale;
  std::string digits;
  // With "#.00" a 0.25 prints as .25, with "0.00" as 0.25.
  if (intPart > 0 || minimumDigits > 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", intPart);
    digits = buf;
    while (static_cast<int>(digits.size()) < minimumDigits) digits.insert(0, "0");
  }
  std::string text = digits;
  if (decimals > 0) {
    char buf[64];
    // Pads with zeros on the left, or 3.05 would read 3.5.
    std::snprintf(buf, sizeof buf, "%0*.0f", decimals, fracPart);
    text += ".";
    text += buf;
  }
  // Tests the rounded value, so -0.004 with "0.00" prints 0.00 without a sign.
  if (v < 0 && scaled > 0) text.insert(0, "-");
  return text;
}

std::string ShortestText(double v) {
  // Also covers negative zero, which would otherwise print with a minus.
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

std::string NumberText(double v) { return v < 0 ? ShortestText(v) : " " + ShortestText(v); }
// Tests empty first, because a Total turned into a double would print as 0.
std::string NumberText(const Total& t) { return t.empty ? std::string() : NumberText(t.value); }
std::string PlainText(double v) { return NumberText(v) + " "; }
std::string PlainText(const Total& t) { return t.empty ? std::string() : PlainText(t.value); }

std::string RightAligned(std::string_view text, int n) {
  // n must not be negative: the cast would make it an enormous width.
  const std::size_t width = static_cast<std::size_t>(n);
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

ReportWriter& ReportWriter::Tab(int n) {
  const std::size_t target = static_cast<std::size_t>(n > 1 ? n - 1 : 0);
  // A line that ends just before the column stays: Tab(5) accepts four characters, and a fifth
  // starts a new line.
  if (line_.size() > target) {
    lines_.push_back(line_);
    line_.clear();
  }
  line_.append(target - line_.size(), ' ');
  return *this;
}

ReportWriter& ReportWriter::End() {
  lines_.push_back(line_);
  line_.clear();
  return *this;
}

ReportWriter& ReportWriter::Blank(int count) {
  // On an open line the first End only closes it, leaving one empty line fewer.
  for (int i = 0; i < count; ++i) End();
  return *this;
}

std::vector<std::string> ReportWriter::Lines() const {
  std::vector<std::string> all = lines_;
  if (!line_.empty()) all.push_back(line_);
  return all;
}

std::string ReportWriter::Text() const {
  std::string text;
  for (const std::string& l : lines_) text += l + "\r\n";
  // The open line goes in without CR LF, so text ends with a line break only after End.
  text += line_;
  return text;
}

}  // namespace tools::calibration
