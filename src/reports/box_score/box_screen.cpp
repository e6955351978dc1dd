/*
 * Supplies the game that the viewer's box controls show. Each of the three entry points gets its
 * screen from ScreenOf, which keeps one built game and rebuilds it when the viewer, text, teams or
 * presence of a stored box changes. Setup writes the chosen section into the viewer and drawing
 * reads it back from there, so the choice may change between the two calls.
 */
#include "reports/box_score/box_screen.h"

#include "reports/box_score/box_header.h"
#include "reports/box_score/box_view.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"

namespace reports {

namespace {

// The game on show and what it was made from: a new report, box or team
// choice makes it anew (and reads the film again when it is asked for).
struct ShownBox {
  // Compared by address in ScreenOf and not followed.
  const QVSTATREPORT* viewer = nullptr;
  std::vector<std::string> lines;
  std::array<int, 3> teams{};
  bool stored = false;
  BoxScreen screen;
};

// One cache serves the whole program, so calls that alternate between two viewers rebuild the game
// each time.
ShownBox& Shown() {
  static ShownBox shown;
  return shown;
}

std::vector<std::string> LinesOfReport() {
  const ReportState& r = Reports();
  std::vector<std::string> lines;
  for (int i = 1; i <= r.ReportLineCount; ++i) lines.push_back(ReportLine(i));
  return lines;
}

BoxScreen& ScreenOf(QVSTATREPORT& viewer) {
  ShownBox& s = Shown();
  std::vector<std::string> lines = LinesOfReport();
  const bool stored = viewer.Box.has_value();
  // One difference is enough to rebuild; the report text is compared in full.
  if (s.viewer == &viewer && s.lines == lines && s.teams == viewer.BoxTeam && s.stored == stored && s.screen.HasGame())
    return s.screen;
  BoxGame game;
  if (viewer.Box) {
    game.Box = std::make_shared<const postgame::BoxFile>(*viewer.Box);
    game.Lines = lines;
    for (int side = 1; side <= 2; ++side)
      game.Teams[static_cast<std::size_t>(side)] = BoxTeamOf(viewer.BoxTeam[static_cast<std::size_t>(side)]);
  } else {
    // No stored box of this text: the game in hand.
    game = BoxGameOfLiveGame(lines, viewer.BoxTeam);
  }
  s.viewer = &viewer;
  // Moved only here, after both branches above have taken their lines.
  s.lines = std::move(lines);
  s.teams = viewer.BoxTeam;
  s.stored = stored;
  s.screen.Show(std::move(game));
  return s.screen;
}

BoxScreenControls ControlsOf(QVSTATREPORT& viewer) {
  return {viewer,
          viewer.HeaderShape,
          viewer.HeadlineLabel,
          viewer.ScoreGrid,
          viewer.BackgroundPicture,
          viewer.BoxPicture,
          viewer.VScroll1,
          viewer.BoxButton,
          viewer.BoxLabel,
          viewer.SearchFrame,
          viewer.SearchText,
          viewer.ArenaImage,
          viewer.WrqImage,
          viewer.PlayerImage,
          viewer.PlayerImageLabel,
          [&viewer] { viewer.StatReportDisplayArena(); }};
}

}  // namespace

void SetupBoxScore2014(QVSTATREPORT& viewer) {
  BoxScreen& screen = ScreenOf(viewer);
  BoxScreenControls c = ControlsOf(viewer);
  screen.SetupBoxScore2014(c);
  viewer.BoxSection = screen.BoxSection();
  viewer.BoxSectionIndex = screen.BoxSectionIndex();
}

std::string BoxScreenHeadline(QVSTATREPORT& viewer) { return BoxHeadline(ScreenOf(viewer).Game()); }

void DisplayBoxScore2014(QVSTATREPORT& viewer) {
  BoxScreen& screen = ScreenOf(viewer);
  BoxScreenControls c = ControlsOf(viewer);
  // Taken from the viewer at each drawing, because a section button draws without a new setup.
  screen.SetSection(viewer.BoxSection, viewer.BoxSectionIndex);
  screen.DisplayBoxScore2014(c);
  // With no canvas the label count is 0.
  viewer.BoxLabelCount = screen.LastCanvas() ? screen.LastCanvas()->Count() : 0;
}

}  // namespace reports
