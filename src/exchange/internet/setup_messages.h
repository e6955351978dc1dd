// The set-up of an internet game: the host sends the game state (GAMEDATA),
// both teams (TEAMGAMEDATA), both rosters (PLAYERGAMEDATA) and the plan of
// the client's side (TEAMCOACHDATA); the client checks each and takes it
// into the game in hand only, answering READY once it holds the players.
#pragma once

#include <string>
#include <string_view>

#include "league/game_plan.h"

namespace exchange {

class Session;

inline constexpr int kGameDataImage = 7178;

// Host: the payloads of the four messages from the game in hand.
std::string GameDataPayload();
std::string TeamGameDataPayload();
std::string PlayerGameDataPayload();
std::string TeamCoachDataPayload();
// Host: sends the four, in order (after the opponent's side is chosen).
void SendGameSetup(Session& session);

// Client: takes a payload into the game; false when it does not fit (the
// connection then closes). Teams and plans of the host are lent to the
// league tables for the game and put back when it ends.
bool ReceiveGameData(Session& session, std::string_view payload);
bool ReceiveTeamGameData(Session& session, std::string_view payload);
bool ReceivePlayerGameData(Session& session, std::string_view payload);
bool ReceiveTeamCoachData(Session& session, std::string_view payload);

// Sender: a payload's records go through the scratch file "TEMPVZ" of the
// program folder at their record length (each as record 1, or as records
// 1, 2, ...) and are read back from there; where the file cannot be
// written or read the payload goes as built.
std::string SentThroughScratchFile(const std::string& payload, std::size_t recordLength, bool eachAsRecordOne);
// Client: "CLIENT-COA" with the plan of the side it coaches.
std::string ClientCoachDataMessage(const league::GamePlan& plan);

// Client: a payload goes as one line into the scratch file "TEMPVZ" of the
// program folder and its records are read back from there; where the file
// cannot be written or read the payload itself is decoded.
std::string ThroughScratchFile(std::string_view payload);

// Client: a game set up by GAMEDATA is in hand (PLAYBOX and UPDATE belong
// to it; without one they are refused).
bool ClientGameInHand(const Session& session);

// Host and client (CLIENT-COA): the other computer's plan of the side the
// client coaches becomes that team's plan for the game in hand; nothing of
// it is applied to the play at once. False when no game is in hand or the
// plan needs repairs.
bool ReceiveCoachData(Session& session, std::string_view payload);
// The team's plan as the game in hand uses it: a change stays with the game,
// and this computer's own plan comes back when it ends.
league::GamePlan& LentPlan(int team);

// The game in hand ends (on the host before it is posted): puts back this
// computer's teams and plans lent to it.
void RestoreLentRecords();

}  // namespace exchange
