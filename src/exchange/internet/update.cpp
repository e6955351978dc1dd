#include "exchange/internet/update.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/game_end_port.h"
#include "engine/game_state.h"
#include "engine/playbox/play_box_steps.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/play_by_play.h"
#include "exchange/internet/session.h"
#include "exchange/internet/setup_messages.h"
#include "exchange/internet/wire_fields.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "postgame/box_file.h"
#include "postgame/box_score_text.h"
#include "postgame/box_store.h"
#include "postgame/game_over_window.h"
#include "postgame/postgame_state.h"
#include "postgame/text_lines.h"
#include "reports/pipeline/report_state.h"
#include "teams/team_slots.h"

namespace exchange {

namespace {

using wire::Reader;
using wire::Writer;

constexpr int kStatsAt = 1804;
constexpr int kStatsBlock = 58;
constexpr int kSummaryLines = 50;
constexpr int kPlayLogLimit = 600;

int PlayerAt(int side, int slot) { return (side - 1) * 50 + (slot - 1); }

// The final state's goalie decisions, the goalies' form of the game and
// each player's scoring chances, which the client's box prints as the
// host's does, go in the padding after the image, behind a mark of their
// own: a peer that leaves the padding blank gives no decisions rather than
// wrong ones.
constexpr int kResultAt = kUpdateImage;
constexpr int kResultMark = 99;
constexpr int kFormAt = kResultAt + 7;
constexpr int kFormMost = 1000;  // tenths of a rating point
// Each player's scoring chances of the game, which the box's "SC" prints.
constexpr int kChancesAt = kFormAt + 200;
// What the host's posting of the game gives its box and the client does
// not post: the winning goal's scorer, both clubs' season records and
// each player's replay wins, losses, ties and overtime losses.
constexpr int kGwgAt = kChancesAt + 100;
constexpr int kClubRecordsAt = kGwgAt + 1;
constexpr int kGoalieRecordsAt = kClubRecordsAt + 16;
constexpr int kResultEnd = kGoalieRecordsAt + 400;
static_assert(kResultEnd <= kUpdatePayload);

template <class IO>
void ResultLayout(IO& io) {
  engine::GameState& g = engine::Game();
  postgame::PostgameState& post = postgame::Post();
  io.U8(kResultAt + 1, post.GoalieWinCredit);
  io.U8(kResultAt + 2, post.GoalieLossCredit);
  io.U8(kResultAt + 3, g.GoalieWinSlot);
  io.U8(kResultAt + 4, g.GoalieLossSlot);
  io.U8(kResultAt + 5, g.GoalieOtLoss);
  io.U8(kResultAt + 6, post.GoalieSlotC);
  for (int s = 1; s <= 2; ++s)
    for (int slot = 1; slot <= 50; ++slot) {
      io.I16(kFormAt + 2 * PlayerAt(s, slot), g.GoalieGameForm(s, slot));
      io.U8(kChancesAt + PlayerAt(s, slot), g.SideByteTableB(s, slot));
      league::StatLine& season = teams::Slots().GamePlayers(s, slot).SeasonStats[2];
      const int at = kGoalieRecordsAt + 4 * PlayerAt(s, slot);
      io.U8(at, season.Wins);
      io.U8(at + 1, season.Losses);
      io.U8(at + 2, season.Ties);
      io.U8(at + 3, season.OvertimeLosses);
    }
  io.U8(kGwgAt, post.GwgScorer);
  for (int s = 1; s <= 2; ++s) {
    const int team = league::Program().GameTeam[static_cast<std::size_t>(s)];
    if (!league::IsTeamNumber(team)) continue;
    league::TeamRecord& club = league::Teams().LeagueTeams[team];
    const int at = kClubRecordsAt + 8 * (s - 1);
    io.I16(at, club.Wins);
    io.I16(at + 2, club.Losses);
    io.I16(at + 4, club.Ties);
    io.I16(at + 6, club.OvertimeLosses);
  }
}

bool ResultFits(const Reader& in) {
  auto i16 = [&](int at) { return static_cast<std::int16_t>(in.Byte(at) | (in.Byte(at + 1) << 8)); };
  if (in.Byte(kResultAt + 1) > 2 || in.Byte(kResultAt + 2) > 2 || in.Byte(kResultAt + 3) > 50 ||
      in.Byte(kResultAt + 4) > 50 || in.Byte(kResultAt + 5) > 1 || in.Byte(kResultAt + 6) > 50)
    return false;
  for (int e = 0; e < 100; ++e)
    if (std::abs(i16(kFormAt + 2 * e)) > kFormMost) return false;
  if (in.Byte(kGwgAt) > 50) return false;
  for (int k = 0; k < 8; ++k)
    if (i16(kClubRecordsAt + 2 * k) < 0) return false;
  return true;
}

// A statistics block's bytes that do not travel: games played and its
// spare byte, and the goalie's last fields.
bool Carried(int at) { return !(at <= 1 || (at >= 51 && at <= 53) || at >= 56); }

// The block's power-play and shorthanded times on ice: the game keeps them
// in its own tables while it is played, and they go in the block's places
// so that the client's box splits a player's time as the host's does.
constexpr int kPowerPlayTimeAt = 13;
constexpr int kShortHandedTimeAt = 17;
constexpr int kMostSeconds = 32767;

template <class IO>
void SpecialTeamsTimes(IO& io, int side, int slot) {
  engine::GameState& g = engine::Game();
  const int at = kStatsAt + kStatsBlock * PlayerAt(side, slot);
  io.I32(at + kPowerPlayTimeAt, g.PowerPlaySeconds(side, slot));
  io.I32(at + kShortHandedTimeAt, g.ShorthandedSeconds(side, slot));
}

template <class IO>
void Layout(IO& io) {
  engine::GameState& g = engine::Game();
  teams::TeamSlotState& slots = teams::Slots();
  postgame::PostgameState& post = postgame::Post();

  io.Text(0, 1, g.GameOver);
  io.U8(1, g.Period);
  for (int s = 1; s <= 2; ++s) {
    for (int slot = 1; slot <= 50; ++slot) {
      const int e = PlayerAt(s, slot);
      io.I16(2 + 2 * e, g.TimeOnIce(s, slot));
      io.I16(202 + 2 * e, g.ShiftSeconds(s, slot));
      io.U8(402 + e, g.Energy(s, slot));
      io.U8(502 + e, g.PenaltyFlagF(s, slot));
      io.U8(602 + e, slots.Scratched(s, slot));
      io.I16(702 + 2 * e, g.PenaltySeconds(s, slot));
      int inBox = g.InPenaltyBox(s, slot);
      io.U8(902 + e, inBox);
      if constexpr (IO::kReading) g.InPenaltyBox.Set(s, slot, inBox);
      io.U8(1002 + e, g.ServesFullTime(s, slot));
      io.I16(1102 + 2 * e, g.JustPenalized(s, slot));
      io.U8(1302 + e, g.GameMisconduct(s, slot));
      io.I16(1402 + 2 * e, g.MisconductSeconds(s, slot));
      io.U8(1604 + e, g.SubstituteAllowed(s, slot));
      io.U8(1704 + e, g.PenaltyKind(s, slot));
      league::PlayerRecord& player = slots.GamePlayers(s, slot);
      io.U8(7604 + e, player.MinorPenalties[3]);
      io.U8(7704 + e, player.MajorPenalties[3]);
      io.U8(7804 + e, player.Misconducts[3]);
      io.U8(18234 + e, g.InjuryState(s, slot));
    }
    io.U8(1601 + s, g.SkatersOnIce[s]);
    io.U8(7903 + s, g.SideFlagD[s]);
    for (int period = 1; period <= 20; ++period) {
      io.U8(7906 + (period - 1) * 2 + (s - 1), g.PeriodGoals(s, period));
      io.U8(15050 + (s - 1) * 20 + (period - 1), g.PeriodShots(s, period));
    }
    io.U8(7945 + s, g.Goals[s]);
    io.U8(7951 + s, g.StepValues[s]);
    io.U8(15029 + s, g.PenaltyMinutes[s]);
    io.U8(15031 + s, g.ShotsOnGoal[s]);
    io.U8(15033 + s, g.FaceoffsWon[s]);
    io.U8(15035 + s, g.Hits[s]);
    io.U8(15037 + s, g.PowerPlayChances[s]);
    io.U8(15039 + s, g.PowerPlayGoals[s]);
    io.I16(15042 + 2 * (s - 1), g.TimeOfAttack[s]);
    io.U8(15045 + s, g.BlockedShots[s]);
    io.U8(15047 + s, g.MissedNet[s]);
    for (int r = 1; r <= 30; ++r) {
      const int e = (r - 1) * 2 + (s - 1);
      io.Text(15172 + e, 1, g.BoxLines(r, s));
      io.Text(15232 + 50 * e, 50, g.ShootoutLines(r, s));
    }
    io.U8(18231 + s, g.ShootoutGoals[s]);
    io.U8(18333 + s, g.GoaliesUsed[s]);
    for (int k = 1; k <= 19; ++k) io.U8(18336 + s * 19 + (k - 1), g.GoalieSlots(s, k));
  }
  io.I16(7948, g.ClockSeconds);
  io.U8(7954, g.PuckSide);
  io.U8(7955, g.OtherSide);
  for (int k = 1; k <= 3; ++k) {
    io.U8(15089 + k, post.StarSlot[k]);
    io.U8(15092 + k, post.StarSide[k]);
    io.Text(15096 + 25 * (k - 1), 25, post.StarNames[k]);
  }
  io.U8(15171, g.ShootoutRound);
}

// The play log's newest entry: its index and columns.
void PutPlayLog(std::string& out) {
  const engine::GameState& g = engine::Game();
  const int index = std::min(static_cast<int>(g.ScoringPlayText.size()), kPlayLogLimit);
  Writer w(out);
  w.I16(7956, index);
  if (index < 1) return;
  const engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(index - 1)];
  w.U8(7958, row.Period);
  w.Text(7959, 6, row.Time);
  w.Text(7965, 3, row.Team);
  w.Text(7968, 12, row.Strength);
  w.Text(7980, 10, row.Kind);
  w.Text(7990, 6, "");
  w.Text(7996, 7, row.Score);
  w.Text(8003, 25, row.Text);
}

void TakePlayLog(Reader& in) {
  engine::GameState& g = engine::Game();
  int index = 0;
  in.I16(7956, index);
  if (index < 1 || index > kPlayLogLimit) return;
  if (g.ScoringPlayText.size() < static_cast<std::size_t>(index))
    g.ScoringPlayText.resize(static_cast<std::size_t>(index));
  engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(index - 1)];
  Reader& r = in;
  row.Period = in.Byte(7958);
  r.Text(7959, 6, row.Time);
  r.Text(7965, 3, row.Team);
  r.Text(7968, 12, row.Strength);
  r.Text(7980, 10, row.Kind);
  r.Text(7996, 7, row.Score);
  // The host's text is longer than its column: keep it when the cut one matches.
  std::string text;
  r.Text(8003, 25, text);
  if (row.Text.rfind(text, 0) != 0) row.Text = text;
}

bool Fits(const Reader& in) {
  const char over = static_cast<char>(in.Byte(0));
  if (over != 'Y' && over != 'N') return false;
  if (in.Byte(7954) < 1 || in.Byte(7954) > 2 || in.Byte(7955) < 1 || in.Byte(7955) > 2) return false;
  if (in.Byte(8028) > kSummaryLines || in.Byte(12029) > kSummaryLines) return false;
  for (int s = 1; s <= 2; ++s) {
    if (in.Byte(18333 + s) > 19) return false;
    for (int k = 1; k <= 19; ++k)
      if (in.Byte(18336 + s * 19 + (k - 1)) > 50) return false;
  }
  for (int k = 1; k <= 3; ++k)
    if (in.Byte(15089 + k) > 50 || in.Byte(15092 + k) > 2) return false;
  // A player's power-play or shorthanded seconds: within a long game's.
  auto i32 = [&](int at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Byte(at)) | static_cast<std::uint32_t>(in.Byte(at + 1)) << 8 |
                                     static_cast<std::uint32_t>(in.Byte(at + 2)) << 16 |
                                     static_cast<std::uint32_t>(in.Byte(at + 3)) << 24);
  };
  for (int e = 0; e < 100; ++e)
    for (const int field : {kPowerPlayTimeAt, kShortHandedTimeAt}) {
      const std::int32_t seconds = i32(kStatsAt + kStatsBlock * e + field);
      if (seconds < 0 || seconds > kMostSeconds) return false;
    }
  return true;
}

// The game's box score on show: stored as "TempBox", the report text file
// rewritten from the stored lines without their trailing blanks, the box
// screen on its first section.
void ShowClientBox() {
  league::ProgramState& p = league::Program();
  p.BoxFileName = "TempBox";
  postgame::WriteBoxScoreText();
  postgame::SaveBoxScore(p.BoxFileName);
  reports::ReportState& r = reports::Reports();
  std::fill(r.ReportLines.begin(), r.ReportLines.end(), std::string());
  r.ReportLineCount = 0;
  const std::vector<std::string>& text = postgame::Post().BoxTextLines;
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < text.size() && k < static_cast<std::size_t>(postgame::BoxTextLinesHeld); ++k)
    lines.push_back(league::RTrim(text[k]));
  postgame::WriteReportFile(lines);
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.BoxScreenOptionA = 99;  // a section chosen: the first
  setup.BoxScreenOptionB = 1;
  p.ReportKind = "BOX";
  if (postgame::GameOverLinks().ShowReport) postgame::GameOverLinks().ShowReport();
}

// The client's end of game, once: the roles and sides end with it, the
// result shows (the box or the game-over window) and the screen closes.
void EndClientGame() {
  Session& session = TheSession();
  engine::GameState& g = engine::Game();
  league::ProgramState& p = league::Program();
  session.ClientGameEnded = 1;
  g.GameStopFlag = "Y";
  p.InternetClient = "N";
  p.InternetHost = "N";
  p.GameInProgress = "N";
  engine::ShownGame().LocalSlotA = 0;
  p.RemoteSlot = 0;
  // No side is coached here any more: the light is red, the box covered.
  engine::playbox::ShowTurnIndicator();
  engine::Screen().ShowFinalClock();
  // Here the play header reads the final clock too.
  if (gamescreen::GameScreenExists()) gamescreen::GameScreenForm().PbpHeader.SetCaption("0:00");
  engine::ShownGame().LocalSlotB = 0;
  p.GameEndWordA = 1;  // the result is showing: later updates only update the state
  // The host's user is the one told "Game Over"; here the result shows.
  // Nothing of the game is posted into this computer's league.
  postgame::WriteBoxScoreText();
  if (league::Settings().ProgramSetup.AutoShowBox == 1)
    ShowClientBox();
  else
    engine::GameEnd().ShowGameOver();
  engine::Screen().CloseGameScreen();
  // The result is shown: the host's records go, this computer's come back.
  RestoreLentRecords();
  p.GameInProgress = "N";
  p.NewsStale = "Y";
  p.GameLaunchFlag = 0;
  p.GameEndWordA = 0;
  p.GameScreenShown = "N";
  g.GameOver = "N";
  if (session.Hooks.RolesChanged) session.Hooks.RolesChanged();
  // The call stays: this end is ready for the host's next game on it.
  session.Send(Frame("READY"));
}

}  // namespace

std::string UpdatePayload() {
  const engine::GameState& g = engine::Game();
  std::string out(kUpdatePayload, '\0');
  Writer w(out);
  Layout(w);
  for (int s = 1; s <= 2; ++s) {
    for (int slot = 1; slot <= 50; ++slot) {
      const std::vector<league::Byte> stats = league::Pack(teams::Slots().GamePlayers(s, slot).SeasonStats[3]);
      const int at = kStatsAt + kStatsBlock * PlayerAt(s, slot);
      for (int b = 0; b < kStatsBlock && b < static_cast<int>(stats.size()); ++b)
        if (Carried(b)) out[static_cast<std::size_t>(at + b)] = static_cast<char>(stats[static_cast<std::size_t>(b)]);
      SpecialTeamsTimes(w, s, slot);
    }
  }
  PutPlayLog(out);
  const int scoring = std::min(g.ScoringSummaryCount, kSummaryLines);
  w.U8(8028, scoring);
  for (int k = 1; k <= scoring && k <= static_cast<int>(g.ScoringSummaryLines.size()); ++k)
    w.Text(8029 + 80 * (k - 1), 80, g.ScoringSummaryLines[static_cast<std::size_t>(k - 1)]);
  const int penalties = std::min(g.PenaltySummaryCount, kSummaryLines);
  w.U8(12029, penalties);
  for (int k = 1; k <= penalties && k < static_cast<int>(g.PenaltySummaryLines.size()); ++k)
    w.Text(12030 + 60 * (k - 1), 60, g.PenaltySummaryLines[static_cast<std::size_t>(k)]);
  if (g.GameOver == "Y") {
    w.U8(kResultAt, kResultMark);
    ResultLayout(w);
  }
  return out;
}

void SendUpdate() {
  Session& s = TheSession();
  if (s.CurrentRole() != Role::Host || !s.Connected() || !league::HostsInternetGame()) return;
  // While something waits only the final state goes: it ends the client's
  // game. A zoom is no wait: the client's scoreboard follows each of its plays.
  const std::string& pending = engine::Game().PendingAction;
  if (pending != "NONE" && ZoomTargetNumber(pending) == 0 && engine::Game().GameOver != "Y") return;
  s.Send(Frame("UPDATE", UpdatePayload()));
}

bool ReceiveUpdate(std::string_view message) {
  engine::GameState& g = engine::Game();
  if (message.size() < static_cast<std::size_t>(kUpdateImage)) return false;
  const std::string image = ThroughScratchFile(message);
  const std::string_view payload = image;
  Reader in(payload);
  in.TrimLeading = false;  // summary and log lines keep their layout
  if (!Fits(in)) return false;
  const bool result = payload.size() >= static_cast<std::size_t>(kResultEnd) && in.Byte(kResultAt) == kResultMark;
  if (result && !ResultFits(in)) return false;
  Layout(in);
  // A repeated final state, after the game's end gave back this computer's
  // own records, must not write into them.
  if (result && TheSession().ClientGameEnded == 0) ResultLayout(in);
  for (int s = 1; s <= 2; ++s) {
    for (int slot = 1; slot <= 50; ++slot) {
      league::PlayerRecord& player = teams::Slots().GamePlayers(s, slot);
      std::vector<league::Byte> stats = league::Pack(player.SeasonStats[3]);
      const int at = kStatsAt + kStatsBlock * PlayerAt(s, slot);
      for (int b = 0; b < kStatsBlock && b < static_cast<int>(stats.size()); ++b)
        if (Carried(b))
          stats[static_cast<std::size_t>(b)] = static_cast<league::Byte>(payload[static_cast<std::size_t>(at + b)]);
      league::Unpack(player.SeasonStats[3], stats.data(), stats.size());
      SpecialTeamsTimes(in, s, slot);
      // The box score's "P#": every penalty of the game the counts hold.
      g.GamePenaltyCount(s, slot) = player.MinorPenalties[3] + player.MajorPenalties[3] + player.Misconducts[3];
    }
  }
  TakePlayLog(in);
  g.ScoringSummaryCount = in.Byte(8028);
  // Lines past the count keep their earlier text.
  if (g.ScoringSummaryLines.size() < static_cast<std::size_t>(g.ScoringSummaryCount))
    g.ScoringSummaryLines.resize(static_cast<std::size_t>(g.ScoringSummaryCount));
  for (int k = 1; k <= g.ScoringSummaryCount; ++k)
    in.Text(8029 + 80 * (k - 1), 80, g.ScoringSummaryLines[static_cast<std::size_t>(k - 1)]);
  g.PenaltySummaryCount = in.Byte(12029);
  if (g.PenaltySummaryLines.size() < static_cast<std::size_t>(g.PenaltySummaryCount + 1))
    g.PenaltySummaryLines.resize(static_cast<std::size_t>(g.PenaltySummaryCount + 1));
  for (int k = 1; k <= g.PenaltySummaryCount; ++k)
    in.Text(12030 + 60 * (k - 1), 60, g.PenaltySummaryLines[static_cast<std::size_t>(k)]);
  for (int s = 1; s <= 2; ++s)
    for (int r = 1; r <= 30; ++r)
      if (g.BoxLines(r, s) == " ") g.BoxLines(r, s).clear();
  engine::Screen().Refresh();
  engine::playbox::ShowTurnIndicator();
  // The first final state ends the game here; a later one (the game has
  // ended, or its end is still showing its result) only updates the state.
  if (league::Program().GameEndWordA == 1) return true;
  if (g.GameOver == "Y" && TheSession().ClientGameEnded == 0) EndClientGame();
  return true;
}

}  // namespace exchange
