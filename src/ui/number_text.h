// Numbers shown or written in a fixed number of decimals ("##0.0", "#0.00",
// "###.000"): one rounding for every screen, report and file, an exact half
// away from zero (50.25 -> "50.3"), where printf would round it to even.
#pragma once

#include <string>

namespace ui {

// value in `decimals` places; a value within 1e-9 of a half after scaling
// counts as the half, so 1.005 (stored a hair below) still gives "1.01".
std::string FormatFixed(double value, int decimals);
// "#.000": ".915", "1.000", "-.500" (no leading zero before the point).
std::string FormatThousandths(double value);

}  // namespace ui
