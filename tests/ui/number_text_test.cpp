#include <gtest/gtest.h>

#include "ui/number_text.h"

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(NumberText, RoundsAnExactHalfAwayFromZero) {
  const FixedCase cases[] = {
      // "##0.0": 50.25 is exact in binary; printf gives "50.2".
      {50.25, 1, "50.3"},
      {50.2499, 1, "50.2"},  // just below the half
      {-50.25, 1, "-50.3"},
      {0.25, 1, "0.3"},
      {0.05, 1, "0.1"},  // stored a hair below .05
      // "#0.00": 25 goals in 8 games is 3.125, printf "3.12".
      {25.0 / 8, 2, "3.13"},
      {3.1249, 2, "3.12"},
      {1.005, 2, "1.01"},  // 1.00499999... in binary
      {2.675, 2, "2.68"},
      // "###.000"
      {0.0625 * 10, 3, "0.625"},
      {1.0 / 16, 3, "0.063"},  // .0625
      {0.0624, 3, "0.062"},
      // "0": whole numbers.
      {2.5, 0, "3"},
      {0.5, 0, "1"},
      {-0.5, 0, "-1"},
      {0.49, 0, "0"},
      // No "-0.0" for a value that rounds to nothing.
      {-0.04, 1, "0.0"},
      {0.0, 2, "0.00"},
  };
  for (const FixedCase& c : cases) EXPECT_EQ(ui::FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberText, ThousandthsDropTheLeadingZero) {
  EXPECT_EQ(ui::FormatThousandths(0.9155), ".916");  // the half, up
  EXPECT_EQ(ui::FormatThousandths(0.9154), ".915");
  EXPECT_EQ(ui::FormatThousandths(1.0), "1.000");
  EXPECT_EQ(ui::FormatThousandths(-0.5), "-.500");
  EXPECT_EQ(ui::FormatThousandths(0.0), ".000");
}

}  // namespace
