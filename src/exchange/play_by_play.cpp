/*
 * Carries the result of a play from the host to the client as one block of fields at fixed
 * offsets. Layout and ScoringRows are templates run by both Writer and Reader, so one list of
 * offsets serves packing and unpacking. The host sends, waits for the receipt and later, in
 * AwaitPlayViewed, for word that the play was viewed. The client checks the block before it
 * changes its game, loads it, answers and then shows the play.
 */
#include "exchange/play_by_play.h"

#include <algorithm>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "exchange/catalogue.h"
#include "exchange/session.h"
#include "exchange/wire_fields.h"
#include "league/program_state.h"

namespace exchange {

namespace {

using wire::Reader;
using wire::Writer;

constexpr int kLines = 50;
constexpr int kPbpLines = 10;
constexpr int kScoringRows = 3;
// The line words are not kept by this game: all 51 travel empty, so the
// fields after them sit at a fixed place.
constexpr int kAfterWords = 13674;

// The play's fields, line k = 1..count (the caller has limited count to 50).
template <class IO>
void Layout(IO& io, int count) {
  // Every offset here is part of the agreement between the two ends, so a change must reach both.
  // Line fields count from 1: the first SlotFlagC byte lies at 3303.
  engine::GameState& g = engine::Game();
  for (int k = 1; k <= count; ++k) {
    io.U8(3302 + k, g.SlotFlagC[k]);
    io.U8(7917 + k, g.PlayTextSide[k]);
    io.U8(8078 + k, g.StepSound[k]);
    io.U8(12996 + k, g.SideValueB[k]);
    io.Text(13047 + k, 1, g.PbpSideCodes[k]);
    io.Text(13469 + k, 1, g.PbpLineKinds[k]);
    io.U8(13520 + k, g.PbpLineValues[k]);
  }
  io.Text(7989, 30, g.PrevIceState);
  io.Text(8020, 20, g.ShownPlayCall);
  io.U8(8048, g.PlayStartSide);
  io.U8(8374, g.PlayFlagF);
  io.U8(8455, g.ClockTenths);
  io.U8(8586, g.GameCounterA);
  // Tables by side follow one another without a gap: with 50 slots a side, side 1 starts at 8456
  // and side 2 at 8506.
  for (int s = 1; s <= 2; ++s) {
    for (int slot = 1; slot <= 50; ++slot) io.U8(8456 + (s - 1) * 50 + (slot - 1), g.PlayerGameFlagB(s, slot));
    io.U8(8586 + s, g.ScoringChances[s]);
    for (int k = 1; k <= 6; ++k) {
      io.U8(8589 + (s - 1) * 6 + (k - 1), g.OnIce(k, s));
      io.U8(kAfterWords + 13 + (s - 1) * 6 + (k - 1), g.PrevOnIce(k, s));
    }
    for (int period = 1; period <= 10; ++period) io.U8(13195 + (s - 1) * 10 + (period - 1), g.GoalieStatA(s, period));
  }
  io.U8(13154, g.Period);
  io.U8(13367, g.PlayWordC);
  io.U8(kAfterWords + 27, g.PlayFlagE);
}

// The three newest rows of the event log, newest first.
template <class IO>
void ScoringRows(IO& io) {
  engine::GameState& g = engine::Game();
  for (int r = 1; r <= kScoringRows; ++r) {
    // With a PlayCount of 10 the rows are 10, 9 and 8, kept at indexes 9, 8 and 7. With a
    // PlayCount of 2 the third row does not exist and is skipped.
    const int n = g.PlayCount - r + 1;
    if (n < 1) continue;
    if constexpr (IO::kReading) {
      // The client may not hold these rows yet, so its log grows to take them; the writing side
      // leaves out a row it does not have.
      if (g.ScoringPlayText.size() < static_cast<std::size_t>(n)) g.ScoringPlayText.resize(static_cast<std::size_t>(n));
    } else {
      if (g.ScoringPlayText.size() < static_cast<std::size_t>(n)) continue;
    }
    engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(n - 1)];
    io.U8(8130 + r, row.Period);
    io.Text(8134 + 5 * (r - 1), 5, row.Time);
    io.Text(8149 + 3 * (r - 1), 3, row.Team);
    io.Text(8158 + 2 * (r - 1), 2, row.Strength);
    io.Text(8164 + 10 * (r - 1), 10, row.Kind);
    io.Text(8194 + 60 * (r - 1), 60, row.Text);
  }
}

// Waits until the given flag turns 1 or the time limit passes. Both callers ignore the result, so
// the host plays on even without an answer.
bool WaitForFlag(int Session::*flag) {
  Session& s = TheSession();
  return s.WaitFor([&s, flag] { return s.*flag == 1; }, kAcknowledgeSeconds);
}

}  // namespace

std::string PlayByPlayPayload() {
  engine::GameState& g = engine::Game();
  // The block starts as zero bytes, so lines and rows that are not written travel as zeros.
  std::string out(kPlayByPlayPayload, '\0');
  Writer w(out);
  w.Text(0, 1, g.GameOver);
  const int lines = std::min(g.PbpLineCount, kPbpLines);
  w.U8(1, lines);
  for (int k = 1; k <= lines && k < static_cast<int>(g.PbpLines.size()); ++k)
    w.Text(2 + 55 * (k - 1), 55, g.PbpLines[static_cast<std::size_t>(k)]);
  w.U8(552, g.PlayTextCount);
  // Fifty lines travel; the host goes on with those.
  g.PlayTextCount = std::clamp(g.PlayTextCount, 0, kLines);
  for (int k = 1; k <= g.PlayTextCount; ++k) w.Text(553 + 55 * (k - 1), 55, g.PlayText[k]);
  w.U8(7968, g.PuckSide);
  w.Text(7969, 20, g.IceState);
  w.I16(8129, g.PlayCount);
  Layout(w, g.PlayTextCount);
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
  if (s.CurrentRole() != Role::Host || !s.Connected() || EndTold()) return;
  // Both flags are cleared before the send, so an answer to the previous play cannot count for
  // this one. The viewed flag belongs here too, since the client's word may arrive before
  // AwaitPlayViewed is called.
  s.PbpReceivedFlag = 0;
  s.PbpViewedFlag = 0;
  s.OpponentReady = "N";
  s.Send(Frame("PLAYBYPLAY", PlayByPlayPayload()));
  WaitForFlag(&Session::PbpReceivedFlag);
}

void AwaitPlayViewed() {
  // Relies on SendPlayByPlay having cleared the flag; if the client has already reported, the wait
  // ends at once.
  if (TheSession().CurrentRole() != Role::Host || !TheSession().Connected() || EndTold()) return;
  WaitForFlag(&Session::PbpViewedFlag);
}

bool ReceivePlayByPlay(Session& s, std::string_view payload) {
  engine::GameState& g = engine::Game();
  // The last field read is the byte at kAfterWords + 27, so the block needs at least 13674 + 28 =
  // 13702 bytes. This check and the ones below come before any change to the game, so a refused
  // block leaves it as it was.
  if (payload.size() < static_cast<std::size_t>(kAfterWords + 28)) return false;
  Reader in(payload);
  const char over = static_cast<char>(in.Byte(0));
  if ((over != 'Y' && over != 'N') || in.Byte(1) > kPbpLines) return false;
  // Twelve bytes are two sides of six on-ice places, for the present and the previous lineup. The
  // values are player slots, so anything above 50 is refused.
  for (int k = 0; k < 12; ++k)
    if (in.Byte(8589 + k) > 50 || in.Byte(kAfterWords + 13 + k) > 50) return false;
  if (g.GameOver == "Y") return true;  // the game is over here: no answer
  s.OpponentReady = "N";
  g.PendingAction = "NONE";
  // Layout fills only the lines of this play; without the clearing, a shorter play would keep
  // codes and texts of a longer one before it.
  g.PbpSideCodes.Fill("");
  g.SideValueB.Fill(0);
  for (int n = decltype(g.PlayText)::Low; n <= decltype(g.PlayText)::High; ++n) g.PlayText[n].clear();
  // Capped at 50 before it drives the loops below and Layout, which does not check the count
  // itself.
  g.PlayTextCount = std::min(in.Byte(552), kLines);
  for (int k = 1; k <= g.PlayTextCount; ++k) {
    in.TrimLeading = false;  // play lines lose trailing blanks only
    in.Text(553 + 55 * (k - 1), 55, g.PlayText[k]);
    in.TrimLeading = true;
  }
  g.PbpLineCount = in.Byte(1);
  // One element more than the lines, as line k is kept at index k and index 0 stays unused.
  g.PbpLines.assign(static_cast<std::size_t>(g.PbpLineCount + 1), "");
  for (int k = 1; k <= g.PbpLineCount; ++k) in.Raw(2 + 55 * (k - 1), 55, g.PbpLines[static_cast<std::size_t>(k)]);
  // The side codes travel as they are, one character each.
  Layout(in, g.PlayTextCount);
  for (int k = 1; k <= g.PlayTextCount; ++k) {
    // Read a second time without trimming, over what Layout stored; a zero byte stands for an
    // empty code.
    in.Raw(13047 + k, 1, g.PbpSideCodes[k]);
    if (g.PbpSideCodes[k] == std::string(1, '\0')) g.PbpSideCodes[k].clear();
  }
  in.Text(0, 1, g.GameOver);
  // PlayCount must be in place before ScoringRows, which works out from it which log rows the
  // block describes.
  in.I16(8129, g.PlayCount);
  ScoringRows(in);
  // The receipt goes out before the play is shown, so the host's first wait does not last as long
  // as the display. SendPlayViewed reports the viewing separately.
  s.Send(Frame("CLIENT-RECEIVED-PBP"));
  engine::ShowPlayResult();
  return true;
}

void SendPlayViewed() {
  if (TheSession().CurrentRole() == Role::Client) TheSession().Send(Frame("CLIENT-VIEWED-PBP"));
}

}  // namespace exchange
