// The play box of an internet game (PLAYBOX): before every decision the host
// sends the situation of the coming play and what its play box shows; the
// client takes it whole into its game state and sets its own play box up
// for the situation, so its user can make the call when it is its side's.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

inline constexpr int kPlayBoxPayload = 13300;
inline constexpr int kPlayBoxImage = 3583;
inline constexpr int kPlayBoxMarker = 99;  // the three per-player blocks from 3113 on are present

// Host: the 13300-byte payload of the play box in hand (draws no dice and
// changes nothing). A value that does not fit its field is clamped into it.
std::string PlayBoxPayload();
// Host: sends the play box on the session (nothing after the game's end or
// without a client).
void SendPlayBox();
// Host: play boxes sent so far (a call that sent none left the decision open).
long PlayBoxesSent();

// Client: takes a PLAYBOX payload into the game and its play box; false when
// it does not fit (the connection then closes). Ignored after the game's end.
bool ReceivePlayBox(std::string_view payload);

}  // namespace exchange
