// Text in memory is Windows-1252, one byte a character; the screen speaks
// Unicode. These convert between the two (UTF-8 on the Unicode side).
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Every byte maps to one character; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, so a round trip keeps every byte.
std::string Cp1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and malformed UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view text);
// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);

}  // namespace ui
