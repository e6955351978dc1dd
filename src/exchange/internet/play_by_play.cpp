#include "exchange/internet/play_by_play.h"

#include <algorithm>

#include "engine/commentary/video_steps.h"
#include "engine/flow/flow.h"
#include "engine/playbox/play_commands.h"
#include "engine/game_state.h"
#include "engine/resolution/resolution.h"
#include "engine/state_screen.h"
#include "exchange/internet/catalogue.h"
#include "exchange/internet/session.h"
#include "exchange/internet/wire_fields.h"
#include "league/internet_game.h"
#include "league/program_state.h"

namespace exchange {

namespace {

using wire::Reader;
using wire::Writer;

constexpr int kLines = 50;
constexpr int kPbpLines = 10;
constexpr int kScoringRows = 3;
// The line words are the announcer's sentence of each line: entries 0..50,
// each a 16-bit length and its characters, as many as the payload holds.
constexpr int kLineWordsAt = 13572;
constexpr int kLineWordEntries = 51;
constexpr int kAfterWordsBase = kLineWordsAt + 2 * kLineWordEntries;  // no characters at all
// The head of the play's first line in the game's play-by-play log (its
// period, clock, team, zone and strength), in the room after the record:
// the log of the client's report and box is then the host's.
constexpr int kEventTextAt = 28;
constexpr int kEventTextWidth = 26;
constexpr int kLineWordsRoom = kPlayByPlayPayload - (kAfterWordsBase + kEventTextAt + kEventTextWidth);
// The announcer's calls of the play, 300 characters each: the goal's time,
// the penalty, the goalie change, the period's score; two travel empty.
constexpr int kAnnouncerAt = 6103;
constexpr int kAnnouncerWidth = 300;
constexpr int kSideValuesAt = 12997;
constexpr int kSideCodesAt = 13048;
// In the reserved bytes after the announcer's calls: the Zoom target the
// host plays ahead to (1..13), 0 while it plays play by play. A client
// shown every play of a zoom at its own pace would hold the host's run
// back to that pace.
constexpr int kPlayingAheadAt = 7903;

// The play's fields, line k = 1..count (the caller has limited count to 50);
// after is where the fields after the line words start.
template <class IO>
void Layout(IO& io, int count, int after) {
  engine::GameState& g = engine::Game();
  for (int k = 1; k <= count; ++k) {
    io.U8(3302 + k, g.SlotFlagC[k]);
    // The crowd's reaction to the line.
    io.U8(3352 + k, g.CrowdCode[k]);
    io.F32(3403 + 4 * (k - 1), g.CrowdLevel[k]);
    io.U8(13368 + k, g.FaceoffCueLines[k]);
    for (int s = 1; s <= 2; ++s) io.U8(13267 + (s - 1) * 50 + (k - 1), g.PlayerTableB(s, k));
    // The shot video's step of the line (tables of entries 0..50).
    io.U8(8602 + k, g.StepDefender[k]);
    io.U8(8653 + k, g.StepScreen[k]);
    io.U8(8704 + k, g.StepRecorded[k]);
    io.I16(8755 + 2 * k, g.VideoStepClock[k]);
    io.Text(8857 + 10 * k, 10, g.StepDeflectResult[k]);
    io.U8(9367 + k, g.StepRebound[k]);
    io.U8(9418 + k, g.StepBadAngle[k]);
    io.U8(9469 + k, g.StepShooter[k]);
    io.U8(9520 + k, g.StepShotRange[k]);
    io.U8(9571 + k, g.StepSide[k]);
    io.Text(9622 + 15 * k, 15, g.StepResult[k]);
    io.Text(10387 + 15 * k, 15, g.StepIceState[k]);
    io.Text(11152 + 15 * k, 15, g.StepPlayCall[k]);
    io.Text(11917 + 15 * k, 15, g.VideoStepText[k]);
    io.U8(12682 + k, g.StepDeflected[k]);
    io.U8(12733 + k, g.StepShooterSpot[k]);
    io.U8(12784 + k, g.StepPlaySideValue[k]);
    io.U8(12835 + k, g.StepFaceoffValue[k]);
    io.U8(12886 + k, g.StepDeflectorSpot[k]);
    io.U8(7917 + k, g.PlayTextSide[k]);
    io.U8(8078 + k, g.StepSound[k]);
    // Tables of entries 0..50 like the video's: entry k sits k bytes in.
    io.U8(kSideValuesAt + k, g.SideValueB[k]);
    io.Text(kSideCodesAt + k, 1, g.PbpSideCodes[k]);
    io.Text(13470 + k, 1, engine::ShownGame().PbpLineKinds[k]);
    io.U8(13521 + k, engine::ShownGame().PbpLineValues[k]);
  }
  std::string* calls[] = {&g.SpokenTimeText, &g.PenaltyAnnouncement, &g.GoalieChangeSpeech, &g.SpokenSummaryText};
  for (int k = 0; k < 4; ++k) io.Text(kAnnouncerAt + kAnnouncerWidth * k, kAnnouncerWidth, *calls[k]);
  io.Text(7989, 30, g.PrevIceState);
  io.U8(8019, g.SideValueC[0]);  // the shooter the screen names
  io.Text(8020, 20, g.ShownPlayCall);
  io.U8(8048, g.PlayStartSide);
  // What the panel's header and result word read, so that the client's
  // panel names the play as the host's does: the play's call and its value
  // as it began, each side's skaters then, its result and the player it
  // names.
  io.F64(8040, g.PlayStartPotential);
  io.Text(8049, 30, g.PlayResult);
  io.Text(8375, 80, g.LastPlayCall);
  io.Text(8556, 30, g.ActorName);
  io.U8(12988, g.SkatersAtPlayStart[1]);
  io.U8(12989, g.SkatersAtPlayStart[2]);
  io.U8(8374, g.PlayFlagF);
  io.U8(8455, g.ClockTenths);
  io.U8(8586, g.GameCounterA);
  for (int s = 1; s <= 2; ++s) {
    for (int slot = 1; slot <= 50; ++slot) io.U8(8456 + (s - 1) * 50 + (slot - 1), g.PlayerGameFlagB(s, slot));
    io.U8(8586 + s, g.ScoringChances[s]);
    // The play's skater counts: the client's rink shows that many.
    io.U8(13150 + s, g.ShownSkaterCount[s]);
    for (int k = 1; k <= 6; ++k) {
      io.U8(8589 + (s - 1) * 6 + (k - 1), g.OnIce(k, s));
      io.U8(after + 13 + (s - 1) * 6 + (k - 1), g.PrevOnIce(k, s));
    }
    for (int period = 1; period <= 10; ++period) {
      const int at = (s - 1) * 10 + (period - 1);
      io.U8(13155 + at, g.PeriodShots(s, period));
      io.U8(13195 + at, g.GoalieStatA(s, period));
      io.U8(13215 + at, g.PowerPlayGoalsByPeriod(s, period));
      io.U8(13235 + at, g.GoalieStatC(s, period));
    }
  }
  io.U8(13154, g.Period);
  io.U8(13367, g.PlayWordC);
  io.U8(after + 1, g.PlayFlagB);
  // The skater serving a goalie's penalty, for the client's own choice of him.
  io.U8(after + 11, g.GoaliePenaltySide);
  io.U8(after + 12, g.GoaliePenaltyServer);
  io.U8(after + 27, g.PlayFlagE);
  io.Text(after + kEventTextAt, kEventTextWidth, g.EventLineText);
}

// Host: the announcer's sentences of lines 1..count as line words; a
// sentence that no longer fits travels empty. Returns where they end.
int WriteLineWords(std::string& out, int count) {
  const engine::GameState& g = engine::Game();
  Writer w(out);
  int at = kLineWordsAt, room = kLineWordsRoom;
  for (int n = 0; n < kLineWordEntries; ++n) {
    std::string word = n >= 1 && n <= count ? g.AnnouncerLines[n] : "";
    if (static_cast<int>(word.size()) > room) word.clear();
    w.I16(at, static_cast<int>(word.size()));
    w.Text(at + 2, static_cast<int>(word.size()), word);
    at += 2 + static_cast<int>(word.size());
    room -= static_cast<int>(word.size());
  }
  return at;
}

// Client: the line words' end, or -1 when their lengths run past the payload.
int LineWordsEnd(const Reader& in, std::size_t size) {
  int at = kLineWordsAt;
  for (int n = 0; n < kLineWordEntries; ++n) {
    const int length = in.Byte(at) | in.Byte(at + 1) << 8;
    at += 2 + length;
    if (static_cast<std::size_t>(at + kEventTextAt + kEventTextWidth) > size) return -1;
  }
  return at;
}

// The three newest rows of the event log, newest first.
template <class IO>
void ScoringRows(IO& io) {
  engine::GameState& g = engine::Game();
  for (int r = 1; r <= kScoringRows; ++r) {
    const int n = g.PlayCount - r + 1;
    if (n < 1) continue;
    if constexpr (IO::kReading) {
      if (g.ScoringPlayText.size() < static_cast<std::size_t>(n)) g.ScoringPlayText.resize(static_cast<std::size_t>(n));
    } else {
      if (g.ScoringPlayText.size() < static_cast<std::size_t>(n)) continue;
    }
    engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(n - 1)];
    // The rows are taken as they are: a time keeps its leading blanks, as
    // the event log and the summary report align it.
    if constexpr (IO::kReading) io.TrimLeading = false;
    io.U8(8130 + r, row.Period);
    io.Text(8134 + 5 * (r - 1), 5, row.Time);
    io.Text(8149 + 3 * (r - 1), 3, row.Team);
    io.Text(8158 + 2 * (r - 1), 2, row.Strength);
    io.Text(8164 + 10 * (r - 1), 10, row.Kind);
    io.Text(8194 + 60 * (r - 1), 60, row.Text);
    if constexpr (IO::kReading) io.TrimLeading = true;
  }
}

bool WaitForFlag(int Session::*flag) {
  Session& s = TheSession();
  return s.WaitFor([&s, flag] { return s.*flag == 1; }, kAcknowledgeSeconds);
}

}  // namespace

int ZoomTargetNumber(const std::string& pendingAction) {
  for (int item = 0; item < engine::ZoomTargetCount; ++item)
    if (engine::ZoomCaption(item) == pendingAction) return item + 1;
  return 0;
}

std::string PlayByPlayPayload() {
  engine::GameState& g = engine::Game();
  std::string out(kPlayByPlayPayload, '\0');
  Writer w(out);
  w.Text(0, 1, g.GameOver);
  const int lines = std::min(g.PbpLineCount, kPbpLines);
  w.U8(1, lines);
  for (int k = 1; k <= lines && k < static_cast<int>(g.PbpLines.size()); ++k)
    w.Text(2 + 55 * (k - 1), 55, g.PbpLines[static_cast<std::size_t>(k)]);
  w.U8(552, g.PlayTextCount);
  // Fifty lines travel, and the host goes on with those fifty too, so that
  // both screens show the same play.
  g.PlayTextCount = std::clamp(g.PlayTextCount, 0, kLines);
  const int sent = g.PlayTextCount;
  for (int k = 1; k <= sent; ++k) w.Text(553 + 55 * (k - 1), 55, g.PlayText[k]);
  w.U8(kPlayingAheadAt, ZoomTargetNumber(g.PendingAction));
  w.U8(7968, g.PuckSide);
  w.Text(7969, 20, g.IceState);
  w.I16(8129, g.PlayCount);
  Layout(w, sent, WriteLineWords(out, sent));
  ScoringRows(w);
  return out;
}

namespace {

// The game's end has been told (GAMEDONE): the client takes no further play
// and would not answer one.
bool EndTold() {
  const engine::GameState& g = engine::Game();
  return g.GameOver == "Y" && g.GameStopFlag == "Y";
}

}  // namespace

void SendPlayByPlay() {
  Session& s = TheSession();
  if (s.CurrentRole() != Role::Host || !s.Connected() || EndTold() || !league::HostsInternetGame()) return;
  s.PbpReceivedFlag = 0;
  s.PbpViewedFlag = 0;
  s.OpponentReady = "N";
  s.Send(Frame("PLAYBYPLAY", PlayByPlayPayload()));
  WaitForFlag(&Session::PbpReceivedFlag);
}

void AwaitPlayViewed() {
  if (TheSession().CurrentRole() != Role::Host || !TheSession().Connected() || EndTold() || !league::HostsInternetGame())
    return;
  WaitForFlag(&Session::PbpViewedFlag);
}

bool ReceivePlayByPlay(Session& s, std::string_view payload) {
  engine::GameState& g = engine::Game();
  if (payload.size() < static_cast<std::size_t>(kAfterWordsBase + kEventTextAt + kEventTextWidth)) return false;
  Reader in(payload);
  const char over = static_cast<char>(in.Byte(0));
  if ((over != 'Y' && over != 'N') || in.Byte(1) > kPbpLines) return false;
  const int after = LineWordsEnd(in, payload.size());
  if (after < 0) return false;
  for (int k = 0; k < 12; ++k)
    if (in.Byte(8589 + k) > 50 || in.Byte(after + 13 + k) > 50) return false;
  if (in.Byte(12988) > 6 || in.Byte(12989) > 6) return false;
  // The video's steps name a side, a roster slot and on-ice positions.
  for (int k = 1; k <= std::min(in.Byte(552), kLines); ++k)
    if (in.Byte(9571 + k) > 2 || in.Byte(9469 + k) > 51 || in.Byte(8602 + k) > 6 || in.Byte(8653 + k) > 6) return false;
  if (g.GameOver == "Y") return true;  // the game is over here: no answer
  const int ahead = in.Byte(kPlayingAheadAt);
  s.OpponentReady = "N";
  g.PendingAction = ahead >= 1 && ahead <= engine::ZoomTargetCount ? engine::ZoomCaption(ahead - 1) : "NONE";
  g.PbpSideCodes.Fill("");
  g.SideValueB.Fill(0);
  for (int n = decltype(g.PlayText)::Low; n <= decltype(g.PlayText)::High; ++n) g.PlayText[n].clear();
  // Nothing of an earlier play's lines stays: its steps, sentences and cues.
  engine::EraseVideoSteps();
  for (int n = decltype(g.AnnouncerLines)::Low; n <= decltype(g.AnnouncerLines)::High; ++n) g.AnnouncerLines[n].clear();
  g.CrowdCode.Fill(0);
  g.CrowdLevel.Fill(0);
  g.FaceoffCueLines.Fill(0);
  g.PlayerTableB = {};
  g.PlayTextCount = std::min(in.Byte(552), kLines);
  for (int k = 1; k <= g.PlayTextCount; ++k) {
    in.TrimLeading = false;  // play lines lose trailing blanks only
    in.Text(553 + 55 * (k - 1), 55, g.PlayText[k]);
    in.TrimLeading = true;
  }
  g.PbpLineCount = in.Byte(1);
  g.PbpLines.assign(static_cast<std::size_t>(g.PbpLineCount + 1), "");
  for (int k = 1; k <= g.PbpLineCount; ++k) in.Raw(2 + 55 * (k - 1), 55, g.PbpLines[static_cast<std::size_t>(k)]);
  // The side codes travel as they are, one character each.
  Layout(in, g.PlayTextCount, after);
  g.VideoStepHigh = std::max(g.VideoStepHigh, g.PlayTextCount);
  for (int n = 0, at = kLineWordsAt; n < kLineWordEntries; ++n) {
    const int length = in.Byte(at) | in.Byte(at + 1) << 8;
    if (n >= 1 && n <= g.PlayTextCount) in.Text(at + 2, length, g.AnnouncerLines[n]);
    at += 2 + length;
  }
  for (int k = 1; k <= g.PlayTextCount; ++k) {
    in.Raw(kSideCodesAt + k, 1, g.PbpSideCodes[k]);
    if (g.PbpSideCodes[k] == std::string(1, '\0')) g.PbpSideCodes[k].clear();
  }
  // The header's strength note comes from the resolution, which runs on the
  // host only: the skaters of both sides as the play began give it here.
  const int side = g.PlayStartSide;
  g.ManpowerWords = side == 1 || side == 2
                        ? engine::ManpowerWordsFor(g.SkatersAtPlayStart[side] - g.SkatersAtPlayStart[3 - side])
                        : "";
  in.Text(0, 1, g.GameOver);
  in.I16(8129, g.PlayCount);
  ScoringRows(in);
  // The play's seconds, which the header reads with the clock, do not
  // travel: the clock the last play left less the one this play left, all
  // of it when the period ran out in between.
  const int left = s.PeriodAtLastPlay == g.Period ? g.ClockSeconds : 0;
  g.PlaySeconds = s.ClockAtLastPlay < 0 ? 0 : std::max(0, s.ClockAtLastPlay - left);
  s.ClockAtLastPlay = g.ClockSeconds;
  s.PeriodAtLastPlay = g.Period;
  s.Send(Frame("CLIENT-RECEIVED-PBP"));
  engine::ShowPlayResult();
  return true;
}

void SendPlayViewed() {
  if (TheSession().CurrentRole() == Role::Client) TheSession().Send(Frame("CLIENT-VIEWED-PBP"));
}

}  // namespace exchange
