// The score ticker: the league's other games of the day as they stood at
// the current game's ticker slot, from "QvTicker" and the schedule.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/game_state.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"

namespace gamescreen {

namespace {

// Team numbers index the team table and the listed flags, so records and schedule rows pass this
// test before either is touched.
bool ValidTeam(int team) { return team >= 1 && team <= 288; }

constexpr long RecordsPerRead = 512;

// Today's records that may make an entry, per pass (in progress, final), in
// record order. The record count is the writer's: the last record as it
// writes it (its image, without the slot's unused end) counts, a few bytes
// of one do not.
std::array<std::vector<league::TickerRecord>, 2> TodaysTickerRecords(int slot) {
  const league::ProgramState& prog = league::Program();
  league::RecordFile file(league::LeagueFile(league::TickerFileName), league::TickerRecordLength);
  std::array<std::vector<league::TickerRecord>, 2> records;
  std::vector<league::Byte> block(static_cast<std::size_t>(RecordsPerRead) * league::TickerRecordLength);
  const long count = file.Count(0.5);
  for (long from = 1; from <= count; from += RecordsPerRead) {
    // The last block may be short: with 1000 records the reads cover 1 to 512 and 513 to 1000, the
    // second asking for 488 records only.
    const long last = std::min(count, from + RecordsPerRead - 1);
    file.GetBytes(from, block.data(), static_cast<std::size_t>(last - from + 1) * league::TickerRecordLength);
    for (long n = from; n <= last; ++n) {
      league::TickerRecord r;
      league::Unpack(r, block.data() + static_cast<std::size_t>(n - from) * league::TickerRecordLength,
                     league::TickerRecordLength);
      if (r.TickerMonth != prog.TodayMonth || r.TickerDay != prog.TodayDay) continue;
      if (!ValidTeam(r.TickerVisitors) || !ValidTeam(r.TickerHome)) continue;
      const bool final = r.TickerFinal == 1;
      // A final score counts from its slot onwards, a running score only at exactly the current
      // slot. At slot 12 a final of slot 9 is taken and a running record of slot 9 is dropped, as
      // is a record whose final mark is neither 0 nor 1.
      if (final ? r.TickerSequence > slot : r.TickerFinal != 0 || r.TickerSequence != slot) continue;
      records[final ? 1 : 0].push_back(r);
    }
  }
  return records;
}

// Index 1 holds the visitors' road colours and index 2 the home team's home colours; the drawing
// reads them as line number less one. Both team numbers must have passed ValidTeam.
void TeamLines(TickerEntry& e, int visitor, int home) {
  const auto& teams = league::Teams().LeagueTeams;
  e.Visitor = visitor;
  e.Home = home;
  e.Fore[1] = teams[visitor].RoadForeColor;
  e.Back[1] = teams[visitor].RoadBackColor;
  e.Fore[2] = teams[home].HomeForeColor;
  e.Back[2] = teams[home].HomeBackColor;
}

}  // namespace

// Builds the entries in three groups: games in progress, finals, then games still to come from the
// schedule. A team is marked once its game is listed, so the first hit wins and a later record or
// schedule row with either team is skipped. The two teams of the current game are marked
// beforehand, which keeps that game out.
std::vector<TickerEntry> TickerEntries() {
  const league::ProgramState& prog = league::Program();
  const auto& teams = league::Teams().LeagueTeams;
  // The stored slot is a byte that stays at its last value.
  const int slot = std::min<int>(league::Ticker().TickerSequence, league::MaxTickerSequence);
  std::vector<TickerEntry> entries;
  league::Arr<int, 0, 289> listed{};
  for (int side = 1; side <= 2; ++side)
    if (ValidTeam(prog.GameTeam[static_cast<std::size_t>(side)])) listed[prog.GameTeam[static_cast<std::size_t>(side)]] = 1;
  const auto records = TodaysTickerRecords(slot);
  for (int pass = 0; pass <= 1; ++pass) {
    const bool final = pass == 1;
    for (const league::TickerRecord& r : records[static_cast<std::size_t>(pass)]) {
      if (listed[r.TickerVisitors] || listed[r.TickerHome]) continue;
      // Marking both teams here matters across the passes: a game with a running record at this
      // slot is not listed again as a final, nor as a later game from the schedule.
      listed[r.TickerVisitors] = listed[r.TickerHome] = 1;
      TickerEntry e;
      e.Kind = final ? TickerEntry::Final : TickerEntry::InProgress;
      TeamLines(e, r.TickerVisitors, r.TickerHome);
      e.Lines[1] = final ? "Final" : std::to_string(r.TickerPeriod) + "   " + TickerClockText(r.TickerClock);
      e.Lines[2] = " " + league::Trim(teams[r.TickerVisitors].City.str()) + " " + std::to_string(r.TickerVisitorGoals);
      e.Lines[3] = " " + league::Trim(teams[r.TickerHome].City.str()) + " " + std::to_string(r.TickerHomeGoals);
      e.Lines[4] = " " + league::Trim(r.TickerLine.str());
      entries.push_back(e);
    }
  }
  const league::ScheduleState& sked = league::ScheduleTables();
  for (int i = 1; i <= std::min<int>(sked.ScheduleCount, league::MaxGames); ++i) {
    const league::GameRecord& game = sked.Schedule[i];
    if (game.Month != prog.TodayMonth || game.Day != prog.TodayDay) continue;
    const int visitor = game.Team[1], home = game.Team[2];
    if (!ValidTeam(visitor) || !ValidTeam(home) || listed[visitor] || listed[home]) continue;
    listed[visitor] = listed[home] = 1;
    TickerEntry e;
    e.Kind = TickerEntry::Later;
    TeamLines(e, visitor, home);
    // A later game fills three lines only; the drawing relies on this when it counts labels.
    e.Lines[1] = "Later";
    e.Lines[2] = "    " + league::Trim(teams[visitor].City.str());
    e.Lines[3] = " @" + league::Trim(teams[home].City.str());
    entries.push_back(e);
  }
  return entries;
}

// Redraws the ticker from scratch: sizes the scroll bar and scale, blanks the labels, then lays
// the entries out in three columns. While an action is pending it returns before touching
// anything. With the ticker switched off it hides the picture; with it on but another tab in
// front, the picture stays as it is.
void ShowScoreTicker() {
  if (!ScreenDrawing()) return;
  QvGamescreen& f = GameScreenForm();
  const league::ProgramState& prog = league::Program();
  if (engine::Game().PendingAction != "NONE") return;
  const bool on = league::Rules().GameScoreTicker == 1 && prog.GameType != "E";
  if (!on) f.TickerPicture.SetVisible(false);
  if (!on || f.LineupTab.Tab() != 7) return;
  const double W = f.TickerPicture.Width();
  f.TickerScroll.SetHeight(f.TickerPicture.Height() - 120);
  f.TickerScroll.Move(W - f.TickerScroll.Width() - 30, 45);
  f.TickerPicture.SetScaleHeight(f.TickerPicture.Height());
  f.TickerPicture.SetScaleWidth(W);
  // Counts the labels that exist without a gap from number 1, up to the limit, so that the loops
  // below never address a missing one.
  int labels = 0;
  while (labels < kTickerLabels && f.TickerLabel.Exists(labels + 1)) ++labels;
  for (int i = 1; i <= labels; ++i) {
    ui::Label& l = f.TickerLabel[i];
    // Labels are cleared and hidden first because this fill may need fewer of them than the one
    // before.
    l.SetCaption("");
    l.SetVisible(false);
    l.SetFontBold(false);
    l.SetWidth(W * 0.31 * 2130 / 2490);
  }
  const double H = f.TickerLabel.Exists(1) ? f.TickerLabel[1].Height() : 0;
  const int scroll = f.TickerScroll.Value();
  int index = 0, column = 0, row = 1;
  for (const TickerEntry& e : TickerEntries()) {
    // An entry needs four labels; the rest of the day does not fit.
    if (index + 4 > labels) break;
    ++index;
    // The fourth step wraps to column 1 of the next row, so entry 5 lands in row 2, column 2.
    if (++column == 4) column = 1, ++row;
    const double margin = e.Kind == TickerEntry::InProgress ? 0.01 : 0.04;
    const double left = (column - 1) * 0.31 * W + margin * W;
    // A scroll value of 1 puts the first row at the top edge, and each further step lifts
    // everything by one label height. A row takes 4.5 heights: at scroll value 3 the second row
    // starts at -2 + 4.5 = 2.5 heights.
    const double top = (1 - scroll) * H + (row - 1) * 4.5 * H;
    const int first = index;
    const int lines = e.Kind == TickerEntry::Later ? 3 : 4;
    for (int line = 1; line <= 4; ++line) {
      ui::Label& l = f.TickerLabel[first + line - 1];
      l.Move(left, top + (line - 1) * H);
      // The fourth label of a later game is moved but stays hidden and blank from the clearing
      // above.
      if (line > lines) continue;
      l.SetCaption(e.Lines[line]);
      l.SetVisible(true);
      l.SetFontBold(line == 1);
      l.SetAlignment(line == 2 || line == 3 ? 0 : 2);
      l.SetForeColor(line == 1 ? 16777215 : line == 4 ? 0 : e.Fore[line - 1]);
      l.SetBackColor(line == 1 ? 0 : line == 4 ? f.TickerPicture.BackColor() : e.Back[line - 1]);
      // The heading and the two team lines stand on their own colours.
      l.SetBackStyle(line == 4 ? ui::vbTransparent : ui::vbOpaque);
    }
    // Only the labels used are counted. A later game starting at label 5 ends at 7, so the next
    // entry begins at 8 and moves that label to its own place.
    index = first + lines - 1;
  }
  f.TickerPicture.SetVisible(true);
}

}  // namespace gamescreen
