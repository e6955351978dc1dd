/*
 * Builds the messages that set up an internet game and takes them in at the other end. The host
 * packs the game's state, both team records, all hundred players and one game plan into byte
 * images of fixed layout, and SendGameSetup sends them in that order. The client accepts GAMEDATA
 * first; until that has set GameSet, the handlers of the other three refuse their messages.
 * Records, plans and side controls of this computer that the game overwrites are kept in one
 * shared Lent, and RestoreLentRecords puts them back. Both directions pass their bytes through the
 * file TEMPVZ, falling back on the payload in memory.
 */
#include "exchange/internet/setup_messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "league/file_door.h"
#include "league/game_plan.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "postgame/game_over_window.h"
#include "reports/pipeline/report_viewer.h"
#include "teams/team_slots.h"

namespace exchange {

namespace {

// The fields end at byte 6877, the last cell of the second line table; the rest of the message
// stays zero.
constexpr int kGameDataPayload = 13000;
constexpr int kRecordBlock = 1500;
// A goalie's rest is 360000 seconds: nothing rests longer.
constexpr std::int32_t kRestSecondsMost = 360000;

// This computer's own records that an internet game overwrote, by team.
struct Lent {
  // Keyed by team number and filled before the first overwrite, so a later message for the same
  // team cannot replace the saved record.
  std::map<int, league::TeamRecord> Teams;
  std::map<int, league::GamePlan> Plans;
  // Empty until a GAMEDATA is taken: a host that lent only a plan gets no side controls put back.
  std::optional<std::array<std::string, 3>> SideControl;
  bool GameSet = false;  // a GAMEDATA was taken for the game in hand
};
Lent& Lent_() {
  static Lent l;
  return l;
}

// Does no bounds check: out must already have its full size. The copy goes through memcpy because
// many offsets, such as 7 and 31, are not aligned for their type.
template <class T>
void Put(std::string& out, int at, T value) {
  std::memcpy(out.data() + at, &value, sizeof value);  // little-endian, as the league files
}
template <class T>
T Get(std::string_view in, int at) {
  T value{};
  std::memcpy(&value, in.data() + at, sizeof value);
  return value;
}
// Goes through unsigned char so that a byte of 200 reads as 200, not as -56 where char is signed.
int U8(std::string_view in, int at) { return static_cast<unsigned char>(in[static_cast<std::size_t>(at)]); }

// Index of a player among both sides, from 0 (side 1, slot 1) to 99 (side 2, slot 50); callers
// multiply it by the size of their element.
int PairAt(int side, int slot) { return (side - 1) * 50 + (slot - 1); }
int LineAt(int side, int slot, int line) { return (line - 1) * 100 + (side - 1) * 50 + (slot - 1); }

int Team(int side) { return league::Program().GameTeam[static_cast<std::size_t>(side)]; }

template <class R>
std::string Image(const R& record, std::size_t block) {
  std::vector<league::Byte> bytes = league::Pack(record);
  std::string out(bytes.begin(), bytes.end());
  out.resize(block, '\0');
  return out;
}
template <class R>
void FromImage(R& record, std::string_view bytes) {
  league::Unpack(record, reinterpret_cast<const league::Byte*>(bytes.data()), bytes.size());
}

// The gate for whatever follows GAMEDATA: being the client is not enough, the game must have been
// set and its records not yet restored.
bool ClientGame(const Session& session) {
  return session.CurrentRole() == Role::Client && Lent_().GameSet;
}

// The plan of the side the client coaches, lent to its team: a plan that
// needs repairs is refused whole, before anything is lent.
bool TakePlan(std::string_view in) {
  if (in.size() < league::GamePlanRecordLength) return false;
  league::GamePlan plan;
  FromImage(plan, in);
  // The check works on a copy, so anything it alters there stays out of the plan that is lent.
  league::GamePlan checked = plan;
  if (!league::ValidateGamePlan(checked).empty()) return false;
  // LentPlan saves the own plan before it returns the reference, so this assignment never destroys
  // the only copy.
  LentPlan(Team(league::Program().RemoteSlot)) = plan;
  return true;
}

}  // namespace

// ReceiveGameData reads the same offsets back, so a field moved here must move there too.
std::string GameDataPayload() {
  const league::ProgramState& p = league::Program();
  const engine::GameState& g = engine::Game();
  std::string out(kGameDataPayload, '\0');
  for (int side = 1; side <= 2; ++side) {
    // Team 300 leaves 44 in this byte and 300 in the spare bytes.
    out[static_cast<std::size_t>(side - 1)] = static_cast<char>(Team(side) & 0xFF);
    // The whole number in the spare bytes: teams above 255 do not fit one byte.
    Put<std::int16_t>(out, 435 + 2 * (side - 1), static_cast<std::int16_t>(Team(side)));
  }
  out[2] = static_cast<char>(p.RemoteSlot);
  out[3] = static_cast<char>(engine::ShownGame().LocalSlotA);
  out[4] = static_cast<char>(p.TodayMonth);
  out[5] = static_cast<char>(p.SelectedMonth);
  out[6] = static_cast<char>(p.TodayDay);
  Put<std::int16_t>(out, 7, static_cast<std::int16_t>(p.TodayYear));
  out[9] = static_cast<char>(g.TurnSide);
  // Exactly 20 characters, cut or padded, so the replace below shifts no later offset; the
  // receiver trims the blanks.
  std::string ice = g.IceState.substr(0, 20);
  ice.resize(20, ' ');
  out.replace(10, 20, ice);
  out[30] = 1;  // the period: the first play box gives the game's own
  Put<std::int32_t>(out, 31, g.ClockSeconds);
  // One hundred 32-bit values fill bytes 35 to 434, right up to the spare team numbers at 435.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot)
      Put<std::int32_t>(out, 35 + 4 * PairAt(side, slot),
                        static_cast<std::int32_t>(teams::Weights().RestSeconds(slot, side)));
  for (int side = 1; side <= 2; ++side) {
    // Clamped, not masked: 300 arrives as 255 instead of wrapping to 44.
    out[static_cast<std::size_t>(453 + side)] = static_cast<char>(std::clamp(g.StepValues[side], 0, 255));
    // Side 1 fills bytes 464 to 469 and side 2 bytes 471 to 476, just below the puck's side at
    // 477.
    for (int k = 1; k <= 6; ++k) out[static_cast<std::size_t>(456 + side * 7 + k)] = static_cast<char>(g.OnIce(k, side));
    for (int slot = 1; slot <= 50; ++slot) {
      Put<std::int16_t>(out, 478 + 2 * PairAt(side, slot), static_cast<std::int16_t>(g.Energy(side, slot)));
      Put<std::int16_t>(out, 678 + 2 * PairAt(side, slot), static_cast<std::int16_t>(g.ShiftSeconds(side, slot)));
      for (int line = 1; line <= 30; ++line) {
        out[static_cast<std::size_t>(878 + LineAt(side, slot, line))] =
            static_cast<char>(teams::Slots().LineMembers(slot, side, line));
        out[static_cast<std::size_t>(3878 + LineAt(side, slot, line))] =
            static_cast<char>(teams::Slots().LineMembersB(slot, side, line));
      }
    }
  }
  out[477] = static_cast<char>(g.PuckSide);
  return out;
}

std::string TeamGameDataPayload() {
  std::string out;
  for (int side = 1; side <= 2; ++side) out += Image(league::Teams().LeagueTeams[Team(side)], kRecordBlock);
  return out;
}

// Side 1's fifty slots come first, so side 2's slot 1 starts at byte 75000; the receiver finds
// each player by that position alone.
std::string PlayerGameDataPayload() {
  std::string out;
  out.reserve(150000);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) out += Image(teams::Slots().GamePlayers(side, slot), kRecordBlock);
  return out;
}

// RemoteSlot must already be 1 or 2, as it picks the team whose plan is sent.
std::string TeamCoachDataPayload() {
  return Image(league::GamePlans(Team(league::Program().RemoteSlot)), league::GamePlanRecordLength);
}

// Writes each record to the scratch file, reads it back and joins what was read. Any failure gives
// back the payload unchanged, so file trouble never stops a message.
std::string SentThroughScratchFile(const std::string& payload, std::size_t recordLength, bool eachAsRecordOne) {
  const std::string& folder = league::Program().ProgramFolder;
  // A record length of 0 would keep the loop below from ever advancing.
  if (league::Trim(folder).empty() || recordLength == 0) return payload;
  const std::filesystem::path scratch = league::ToPath(folder) / "TEMPVZ";
  // Records are written in place, as into a file of fixed-length records:
  // a longer file left by an earlier message keeps its tail.
  int fd = -1;
  try {
    fd = league::OpenToWrite(scratch, O_RDWR | O_CREAT);
  } catch (const league::FileError&) {
    return payload;
  }
  std::string out;
  out.reserve(payload.size());
  for (std::size_t at = 0; at < payload.size(); at += recordLength) {
    const std::string record = payload.substr(at, recordLength);
    // With eachAsRecordOne each record overwrites the one before at offset 0; otherwise the second
    // team record goes to 1500.
    const off_t place = eachAsRecordOne ? 0 : static_cast<off_t>(at);
    std::string back(record.size(), '\0');
    if (::pwrite(fd, record.data(), record.size(), place) != static_cast<ssize_t>(record.size()) ||
        ::pread(fd, back.data(), back.size(), place) != static_cast<ssize_t>(back.size())) {
      ::close(fd);
      return payload;
    }
    out += back;
  }
  ::close(fd);
  return out;
}

// The order matters: the client refuses the later three before GAMEDATA, and it finds the teams
// and the coached side for them in what GAMEDATA set.
void SendGameSetup(Session& s) {
  s.Send(Frame("GAMEDATA", SentThroughScratchFile(GameDataPayload(), kGameDataPayload, false)));
  s.Send(Frame("TEAMGAMEDATA", SentThroughScratchFile(TeamGameDataPayload(), kRecordBlock, false)));
  s.Send(Frame("PLAYERGAMEDATA", SentThroughScratchFile(PlayerGameDataPayload(), kRecordBlock, true)));
  s.Send(Frame("TEAMCOACHDATA", SentThroughScratchFile(TeamCoachDataPayload(), league::GamePlanRecordLength, false)));
}

std::string ClientCoachDataMessage(const league::GamePlan& plan) {
  return Frame("CLIENT-COA", SentThroughScratchFile(Image(plan, league::GamePlanRecordLength),
                                                    league::GamePlanRecordLength, false));
}

// The result is as long as the payload on every path, so a size checked before the call still
// holds for the image.
std::string ThroughScratchFile(std::string_view payload) {
  const std::string& folder = league::Program().ProgramFolder;
  if (league::Trim(folder).empty()) return std::string(payload);
  const std::filesystem::path scratch = league::ToPath(folder) / "TEMPVZ";
  try {
    league::WriteWholeFile(scratch, std::string(payload) + "\r\n");
  } catch (const league::FileError&) {
    return std::string(payload);
  }
  // The two extra bytes are the line end written above; it is left out of what is read back.
  league::DoorStream in(scratch, payload.size() + 2, false);
  std::string records(payload.size(), '\0');
  in.read(records.data(), static_cast<std::streamsize>(records.size()));
  if (!in || in.gcount() != static_cast<std::streamsize>(records.size())) return std::string(payload);
  return records;
}

// Works in two passes: the first only reads and checks, the second changes the game. A refusal in
// the first pass therefore leaves the game in hand as it was.
bool ReceiveGameData(Session& session, std::string_view payload) {
  if (session.CurrentRole() != Role::Client || payload.size() < static_cast<std::size_t>(kGameDataImage)) return false;
  const std::string image = ThroughScratchFile(payload);
  const std::string_view in = image;
  // A game of this computer's own under way (the call stays between the
  // host's games) is not taken over.
  if (league::Program().GameInProgress == "Y" && !Lent_().GameSet) return false;
  // Every number is checked before anything is taken.
  int teams[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side) {
    // A team above 255 does not fit its byte: its whole number is in the
    // spare bytes, whose low byte is the team byte. Anything else there is
    // the sender's own and the byte holds the team.
    const int team = U8(in, side - 1);
    const int wide = Get<std::int16_t>(in, 435 + 2 * (side - 1));
    // Byte 44 with 300 beside it gives team 300; with 299, whose low byte is 43, it stays team 44.
    teams[side] = wide > 255 && (wide & 0xFF) == team ? wide : team;
    if (!league::IsTeamNumber(teams[side])) return false;
  }
  const int remote = U8(in, 2), localA = U8(in, 3), turn = U8(in, 9), puck = U8(in, 477);
  // The two sides must differ: remote 1 requires localA 2. The puck's side may also be 0.
  if ((remote != 1 && remote != 2) || localA != 3 - remote || (turn != 1 && turn != 2) || puck > 2) return false;
  const int clock = Get<std::int32_t>(in, 31);
  if (clock < 0 || clock > 100000) return false;
  const int period = U8(in, 30);
  if (period < 1 || period > 20) return false;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot) {
      const std::int32_t rest = Get<std::int32_t>(in, 35 + 4 * PairAt(side, slot));
      if (rest < 0 || rest > kRestSecondsMost) return false;
    }
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 6; ++k)
      if (U8(in, 456 + side * 7 + k) > 50) return false;
    for (int slot = 1; slot <= 50; ++slot)
      for (int line = 1; line <= 30; ++line)
        if (U8(in, 878 + LineAt(side, slot, line)) > 3 || U8(in, 3878 + LineAt(side, slot, line)) > 3) return false;
  }
  const std::string ice = league::Trim(in.substr(10, 20));
  for (char c : ice)
    if (static_cast<unsigned char>(c) < 32) return false;

  // The last game's report and game-over windows give way to the new game
  // (an OK there would end it).
  reports::HideStatReport();
  if (league::Program().GameEndWordA == 1) postgame::HideGameOver();
  // Must come before the side controls are saved below: after an earlier host's game they still
  // hold that game's "H" values, which would otherwise be kept as this computer's own. It also
  // clears GameSet.
  RestoreLentRecords();
  // Runs before the fields are filled, so nothing it sets can replace the host's values.
  engine::InitNewGame();
  league::ProgramState& p = league::Program();
  // Both sides have their coaches: this computer's user and the host's.
  // Neither is this computer's to play, so nothing here runs the game
  // unshown as between two computer teams.
  Lent_().SideControl = p.SideControl;
  p.SideControl[1] = p.SideControl[2] = "H";
  engine::GameState& g = engine::Game();
  g.GameOver = "N";
  session.ClientGameEnded = 0;
  session.ClockAtLastPlay = -1;
  session.CallSent = false;
  session.OpponentReady = "Y";
  p.GameInProgress = "Y";
  p.GameTeam[1] = teams[1];
  p.GameTeam[2] = teams[2];
  engine::ShownGame().LocalSlotA = localA;
  p.RemoteSlot = remote;
  g.PuckSide = puck;
  // This computer's own side: with remote 1, LocalSlotA is 2 and LocalSlotB is 1.
  engine::ShownGame().LocalSlotB = remote;
  p.InternetClient = "Y";
  p.TodayMonth = U8(in, 4);
  p.SelectedMonth = U8(in, 5);
  p.TodayDay = U8(in, 6);
  p.TodayYear = Get<std::int16_t>(in, 7);
  g.IceState = ice;
  g.TurnSide = turn;
  g.Period = period;
  g.ClockSeconds = clock;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 50; ++slot) {
      // The argument order differs between the tables: RestSeconds and LineMembers take the slot
      // first, Energy and ShiftSeconds the side.
      teams::Weights().RestSeconds(slot, side) = Get<std::int32_t>(in, 35 + 4 * PairAt(side, slot));
      g.Energy(side, slot) = Get<std::int16_t>(in, 478 + 2 * PairAt(side, slot));
      g.ShiftSeconds(side, slot) = Get<std::int16_t>(in, 678 + 2 * PairAt(side, slot));
      for (int line = 1; line <= 30; ++line) {
        teams::Slots().LineMembers(slot, side, line) = static_cast<league::Byte>(U8(in, 878 + LineAt(side, slot, line)));
        teams::Slots().LineMembersB(slot, side, line) =
            static_cast<league::Byte>(U8(in, 3878 + LineAt(side, slot, line)));
      }
    }
    for (int k = 1; k <= 6; ++k) g.OnIce(k, side) = U8(in, 456 + side * 7 + k);
  }
  for (int side = 1; side <= 2; ++side) g.StepValues[side] = U8(in, 453 + side);
  engine::playbox::ShowTurnIndicator();
  // Set last, which opens the way for the team, player and plan messages.
  Lent_().GameSet = true;
  return true;
}

bool ReceiveTeamGameData(Session& session, std::string_view payload) {
  if (!ClientGame(session) || payload.size() < 2u * kRecordBlock) return false;
  const std::string image = ThroughScratchFile(payload);
  const std::string_view in = image;
  for (int side = 1; side <= 2; ++side) {
    league::TeamRecord team;
    FromImage(team, in.substr(static_cast<std::size_t>((side - 1) * kRecordBlock), kRecordBlock));
    league::TeamRecord& mine = league::Teams().LeagueTeams[Team(side)];
    Lent_().Teams.try_emplace(Team(side), mine);  // the first lending keeps the own record
    // A repeated message overwrites the record again, while the saved copy remains this computer's
    // own.
    mine = team;
  }
  return true;
}

bool ReceivePlayerGameData(Session& session, std::string_view payload) {
  if (!ClientGame(session) || payload.size() < 100u * kRecordBlock) return false;
  const std::string image = ThroughScratchFile(payload);
  const std::string_view in = image;
  // The game's player slots are filled directly and not saved in Lent, so RestoreLentRecords does
  // not bring back their earlier contents.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 50; ++slot)
      FromImage(teams::Slots().GamePlayers(side, slot),
                in.substr(static_cast<std::size_t>(PairAt(side, slot) * kRecordBlock), kRecordBlock));
  // Answers once all players are in place, before the plan that follows them is handled.
  session.Send(Frame("READY"));
  return true;
}

bool ReceiveTeamCoachData(Session& session, std::string_view payload) {
  if (!ClientGame(session) || payload.size() < league::GamePlanRecordLength) return false;
  if (!TakePlan(ThroughScratchFile(payload))) return false;
  league::ProgramState& p = league::Program();
  // The adjustments below are passed no team or side, so both are set first.
  p.CurrentTeam = Team(p.RemoteSlot);
  p.SideSlot = p.RemoteSlot;
  engine::ApplyGamePlanAdjustments();
  return true;
}

bool ClientGameInHand(const Session& session) { return ClientGame(session); }

// Serves both ends: a host takes a plan only during its running game with a side given away, a
// client once its game is set. When neither holds, the scratch file is not touched.
bool ReceiveCoachData(Session& session, std::string_view in) {
  const league::ProgramState& p = league::Program();
  const bool hostGame = session.CurrentRole() == Role::Host && p.InternetHost == "Y" && p.GameInProgress == "Y" &&
                        engine::Game().GameOver != "Y" && (p.RemoteSlot == 1 || p.RemoteSlot == 2);
  return (hostGame || ClientGame(session)) && TakePlan(ThroughScratchFile(in));
}

// Returns the live plan, not the saved one; call it before changing a plan for an internet game,
// so the own plan can come back.
league::GamePlan& LentPlan(int team) {
  league::GamePlan& mine = league::GamePlans(team);
  Lent_().Plans.try_emplace(team, mine);  // the first lending keeps the own plan
  return mine;
}

void RestoreLentRecords() {
  Lent& l = Lent_();
  for (auto& [team, record] : l.Teams) league::Teams().LeagueTeams[team] = record;
  for (auto& [team, plan] : l.Plans) league::GamePlans(team) = plan;
  if (l.SideControl) league::Program().SideControl = *l.SideControl;
  // Emptying everything makes a second call harmless and, with GameSet gone, turns away set-up
  // messages until the next GAMEDATA.
  l = Lent{};
}

}  // namespace exchange
