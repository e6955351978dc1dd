// The running state of an internet game (UPDATE): after each play the host
// sends score, clock, the per-player game tables and statistics, the team
// totals, the newest play-log entry, the summaries, the stars and the
// shootout lines; the client stores them where the host keeps them. The
// final one carries the game-over mark that ends the game on the client,
// and, after the image, what the host's posting gives its box: goalie
// decisions and form, the winning goal's scorer, the season records.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

inline constexpr int kUpdatePayload = 20000;
inline constexpr int kUpdateImage = 18393;

// Host: the payload of the game in hand (draws no dice, changes nothing).
std::string UpdatePayload();
// Host: sends it; while something waits (PendingAction neither "NONE" nor a
// Zoom target) only the final one, which is always sent.
void SendUpdate();

// Client: stores an UPDATE; false when it does not fit (the connection then
// closes). Its game-over mark ends the client's game once.
bool ReceiveUpdate(std::string_view payload);

}  // namespace exchange
