/*
 * Turns doubles into fixed-decimal text; the thousandths form reuses the fixed one and strips its
 * leading zero.
 */
#include "ui/number_text.h"

#include <cmath>
#include <cstdio>

namespace ui {

std::string FormatFixed(double value, int decimals) {
  // Halves away from zero, as the patterns round.
  const double scale = std::pow(10.0, decimals);
  const double r = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
  char buf[64];
  // A result of minus zero prints as plain zero: -0.0004 in three places gives 0.000.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r == 0 ? 0.0 : r);
  return buf;
}

std::string FormatThousandths(double value) {
  std::string t = FormatFixed(value, 3);
  if (t.rfind("0.", 0) == 0) t.erase(0, 1);
  if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
  return t;
}

}  // namespace ui
