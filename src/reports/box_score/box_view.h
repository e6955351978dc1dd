// The box score screen on the report viewer's controls: the line score, the
// nine section buttons, the canvas of cells with the arena picture and logo
// below them, and the photo column (the viewer draws the header band). One
// BoxScreen holds the game on show; nothing of the live game, the team
// slots or the shared player list changes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "reports/box_score/box_canvas.h"
#include "reports/box_score/box_film.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace reports {

// The viewer's controls the box score screen draws on.
struct BoxScreenControls {
  ui::Form& Window;
  ui::Shape& HeaderShape;
  ui::Label& HeadlineLabel;
  ui::Grid& ScoreGrid;
  ui::PictureBox& BackgroundPicture;
  ui::PictureBox& BoxPicture;
  ui::ScrollBar& VScroll1;
  ui::ControlArray<ui::Label>& BoxButton;  // 1..9
  ui::ControlArray<ui::Label>& BoxLabel;   // 1..BoxLabelPool
  ui::Frame& SearchFrame;
  ui::TextBox& SearchText;
  ui::Image& ArenaImage;
  ui::Image& WrqImage;
  ui::ControlArray<ui::Image>& PlayerImage;       // 1..20
  ui::ControlArray<ui::Label>& PlayerImageLabel;  // 1..20
  std::function<void()> DisplayArena;             // loads the home team's arena picture
};

class BoxScreen {
 public:
  // Takes the game a box report shows (see BoxGameOfReport).
  void Show(BoxGame game);
  const BoxGame& Game() const { return game_; }
  bool HasGame() const { return game_.Box != nullptr; }

  // Line score, viewport, canvas, buttons and the section chosen last.
  void SetupBoxScore2014(BoxScreenControls& c);
  // The section to draw: a button's caption and number.
  void SetSection(std::string caption, int index);
  // The chosen section on the canvas, pictures, scroll range and photos;
  // the film is read once per game, however often the search text changes.
  void DisplayBoxScore2014(BoxScreenControls& c);

  const std::string& BoxSection() const { return section_; }
  int BoxSectionIndex() const { return sectionIndex_; }
  // The cells of the last drawing.
  const BoxCanvas* LastCanvas() const { return canvas_.get(); }

 private:
  const BoxFilm& Film();
  void ShowPhotos(BoxScreenControls& c);

  BoxGame game_;
  std::string section_;
  int sectionIndex_ = 1;
  bool filmLoaded_ = false;
  BoxFilm film_;
  std::unique_ptr<BoxCanvas> canvas_;
};

}  // namespace reports
