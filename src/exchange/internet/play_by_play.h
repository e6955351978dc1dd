// The play-by-play of an internet game (PLAYBYPLAY): after each play the
// host sends what the presentation shows of it and waits until the client
// has it (CLIENT-RECEIVED-PBP); the client shows the play with its own
// presentation and says when its display has reached the point the host
// waits at (CLIENT-VIEWED-PBP).
#pragma once

#include <string>
#include <string_view>

namespace exchange {

class Session;

inline constexpr int kPlayByPlayPayload = 14600;

// Host: the payload of the play just run (changes nothing but what the
// message's limit of 50 lines asks: the play's line count drops to 50).
std::string PlayByPlayPayload();
// Host: sends the play and waits, events running, until the client has it,
// the connection drops or the wait times out.
void SendPlayByPlay();
// Host: waits the same way until the client has shown the play.
void AwaitPlayViewed();

// The Zoom target a pending action names, 1..13; 0 for "NONE" or any other word.
int ZoomTargetNumber(const std::string& pendingAction);

// Client: takes the play into the game, answers, and shows it; false when
// it does not fit. After the game's end it is ignored without an answer.
// A play the host ran while it plays ahead (its Zoom) is taken unseen, as
// the host takes it, and answered at once.
bool ReceivePlayByPlay(Session& session, std::string_view payload);
// Client: its display of the play has reached the host's waiting point.
void SendPlayViewed();

}  // namespace exchange
