// The client's play call (PLAYCALL): the command word, the call and the
// client's live settings of its own side. The host checks it against the
// game before anything of it is applied.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr int kPlayCallPayload = 5000;
inline constexpr int kPlayCallImage = 360;

struct PlayCallMessage {
  std::string InternetCommand;  // 30 characters on the wire
  std::string PlayCall;         // 30
  int ShooterSlot = 0;
  int PlayListChoice = 0;
  std::array<int, 51> Dressed{};  // 1..50, filled by the client, never read by the host
  std::array<int, 7> OnIce{};     // positions 1..6
  int LineChoiceB[4][31]{};       // (k 1..3, line slot 1..30)
  int LineChoiceA[3][31]{};       // (k 1..2, line slot 1..30)
  int PlaySideTable = 0;
  double PlayCallValue = 0;
  int SideSettingB = 0, StrategyOptionC = 0, StrategyOptionD = 0, StrategyOptionA = 0, StrategyOptionB = 0;
  int Forecheck = 0, PkForecheck = 0, StrategyOptionE = 0, ZoneEntry = 0, SideFlagA = 0;
  std::string LineChangeState;  // 40
  std::string ShownPlayCall;    // 20
  std::array<int, 6> LineSetB{}, LineSetA{};  // 1..5
  int SideFlagE = 0;
  int SideSettingC = 0;
  int ThreeManEvenChoice = 0;
};

// The 5000-byte payload (a value outside 0..255 is clamped into its byte).
std::string PackPlayCall(const PlayCallMessage& m);
PlayCallMessage UnpackPlayCall(std::string_view payload);

// The client's side of the game as a play call with that command word.
PlayCallMessage CurrentPlayCall(const std::string& command);
// Client: sends the play call of the command word in the engine's
// RemoteCommand (nothing without a remote side or after the game).
void SendPlayCall();

// Why the host refuses the call, or "" when it may be applied: the game
// must be live, on the client's turn, the players put on the ice dressed
// and free, each setting in its range (or the host's own value), and a
// shooter the client names one of its side that may shoot.
std::string PlayCallRefusal(const PlayCallMessage& m);
// Host: checks, applies and carries out a PLAYCALL payload; false refuses it.
bool ReceivePlayCall(std::string_view payload);

}  // namespace exchange
