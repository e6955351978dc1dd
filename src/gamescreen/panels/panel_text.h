// Texts the panels write: times, figures with one decimal, numbers with a
// sign position.
#pragma once

#include <string>

namespace gamescreen {

// Seconds as a penalty time: "2:05", "10:00", "0:45", "0:05", "0:00".
// A negative time reads as 0.
std::string PenaltyTimeText(long seconds);
// Seconds left as the ticker's clock: "12:34", "1:05", ":07", ":00".
std::string TickerClockText(long seconds);
// The figure with one decimal and at least one digit before the point.
std::string OneDecimal(double v);
// Decimal digits after a sign position: " 7", "-2".
std::string SignedNumber(long v);
// A number right-aligned in four characters: "   5", " 123".
std::string FourWide(long v);

}  // namespace gamescreen
