#include <gtest/gtest.h>

#include "ui/cp1252.h"

namespace {

TEST(Cp1252, ConvertsBothWays) {
  // ASCII, Latin-1 letters and the 0x80..0x9F block.
  EXPECT_EQ(ui::Cp1252ToUtf8("Gagn\xE9 \x80 5 \x96 Z\x9E"), "Gagn\u00e9 \u20ac 5 \u2013 Z\u017e");
  EXPECT_EQ(ui::Utf8ToCp1252("Gagn\u00e9 \u20ac 5 \u2013 Z\u017e"), "Gagn\xE9 \x80 5 \x96 Z\x9E");
  EXPECT_EQ(ui::Cp1252ToUnicode(0x93), U'\u201c');
  EXPECT_EQ(ui::Cp1252ToUnicode(0xFF), U'\u00ff');
  // Every byte survives a round trip, the undefined ones and NUL included.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(ui::Utf8ToCp1252(ui::Cp1252ToUtf8(all)), all);
  // What the code page cannot hold, and broken UTF-8, become '?'.
  EXPECT_EQ(ui::Utf8ToCp1252("\u4e2d x \xC3"), "? x ?");
  EXPECT_EQ(ui::Utf8ToCp1252("\xE2\x82"), "??");
  EXPECT_EQ(ui::Utf8ToCp1252("\U0001F600"), "?");
}

}  // namespace
