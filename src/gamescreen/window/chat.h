// The chat of an internet game: a line typed on the game screen is listed
// there and sent to the other computer.
#pragma once

#include <string>

namespace gamescreen {

// The line as listed: the team's three-letter abbreviation, ">", and the
// text without its trailing blanks.
std::string ChatLine(const std::string& abbreviation, const std::string& text);
// The message sent: "CHAT" in a 20-character type field, then the line in
// 40 characters (padded, or cut).
std::string ChatMessage(const std::string& line);

}  // namespace gamescreen
