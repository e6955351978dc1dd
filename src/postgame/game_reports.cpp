/*
 * Builds the summary and play-by-play reports of the game in hand, each a heading followed by
 * lines the engine has stored. The Write methods set ReportKind, blank the shared report table
 * through the GameOverLinks hook, then pass the finished lines to WriteReportFile.
 */
#include "postgame/game_reports.h"

#include <algorithm>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "postgame/game_over_window.h"
#include "postgame/postgame_state.h"
#include "postgame/text_lines.h"

namespace postgame {

std::vector<std::string> ScoringSummaryLines() {
  const engine::GameState& g = engine::Game();
  std::vector<std::string> lines{"P  Time St     Event"};
  // Entry n of the event log sits at index n.
  const int count = std::min<int>(g.PlayCount, static_cast<int>(g.ScoringPlayText.size()) - 1);
  // Entry 0 is left out; an empty log table makes count -1, which leaves the heading alone.
  for (int i = 1; i <= count; ++i) {
    const engine::EventLogRow& e = g.ScoringPlayText[static_cast<std::size_t>(i)];
    lines.push_back(std::to_string(e.Period) + " " + Left(e.Time, 5) + " " + Left(e.Strength, 2) + " " +
                    Left(e.Team, 3) + " " + Left(e.Kind, 10) + " " + Left(e.Text, 60) + " ");
  }
  return lines;
}

std::vector<std::string> PlayByPlayLines() {
  std::vector<std::string> lines{"Per  Time Team Zone " + Right(league::Trim(SideAbbrev(1)), 3) + "-" +
                                 SideAbbrev(2) + "  Play"};
  // The copy below relies on this clamp to stay inside the table: a count of 55 with 40 lines held
  // copies 40.
  const int count =
      std::clamp<int>(engine::ShownGame().BoxTeamWord, 0, static_cast<int>(engine::ShownGame().PbpTextLines.size()));
  lines.insert(lines.end(), engine::ShownGame().PbpTextLines.begin(), engine::ShownGame().PbpTextLines.begin() + count);
  return lines;
}

namespace {

// The lines of the last report read go: the new report is read afresh.
void EmptyReportLines() {
  // Calling an empty std::function would throw. The entries are blanked, not removed, so the table
  // keeps its size.
  if (!GameOverLinks().ReportLines) return;
  for (std::string& line : GameOverLinks().ReportLines()) line.clear();
}

}  // namespace

void WriteScoringSummaryText() {
  league::Program().ReportKind = "SUMMARY";
  EmptyReportLines();
  WriteReportFile(ScoringSummaryLines());
}

void WritePlayByPlayText() {
  league::Program().ReportKind = "PLAYBYPLAY";
  EmptyReportLines();
  WriteReportFile(PlayByPlayLines());
}

}  // namespace postgame
