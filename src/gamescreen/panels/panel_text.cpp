#include "gamescreen/panels/panel_text.h"

#include <cmath>
#include <cstdio>

#include "ui/number_text.h"

namespace gamescreen {

std::string PenaltyTimeText(long seconds) {
  if (seconds < 0) seconds = 0;
  long m = seconds / 60, s = seconds - 60 * m;
  std::string text = m >= 1 ? std::to_string(m) + ":" : "";
  text += s == 0 ? "00" : s < 10 ? "0" + std::to_string(s) : std::to_string(s);
  return text.size() == 2 ? "0:" + text : text;
}

std::string TickerClockText(long seconds) {
  if (seconds < 0) seconds = 0;
  long m = seconds / 60, s = seconds - 60 * m;
  char two[24];
  std::snprintf(two, sizeof two, "%02ld", s);
  return (m >= 1 ? std::to_string(m) : std::string()) + ":" + two;
}

std::string OneDecimal(double v) {
  return ui::FormatFixed(v, 1);
}

std::string SignedNumber(long v) { return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v); }

std::string FourWide(long v) {
  std::string t = "    " + SignedNumber(v);
  return t.substr(t.size() - 4);
}

}  // namespace gamescreen
