#include "reports/box_score/box_view.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/stock_pictures.h"
#include "reports/box_score/box_header.h"
#include "reports/box_score/box_sections.h"

namespace reports {

namespace {

constexpr long kButtonColour = 0xC0E0FF;  // red 255, green 224, blue 192
constexpr int kPhotoSlots = 20;

long Nearest(double v) { return BoxCanvas::Nearest(v); }

// The setup's box screen bytes: marker 99, the section chosen last, the
// font step.
league::Byte& SavedBoxSectionMarker() { return league::Settings().ProgramSetup.BoxScreenOptionA; }
league::Byte& SavedBoxSection() { return league::Settings().ProgramSetup.BoxScreenOptionB; }
league::Byte& BoxFontStep() { return league::Settings().ProgramSetup.BoxScreenOptionC; }

}  // namespace

void BoxScreen::Show(BoxGame game) {
  game_ = std::move(game);
  filmLoaded_ = false;
  film_ = BoxFilm{};
  canvas_.reset();
}

const BoxFilm& BoxScreen::Film() {
  // Read once for the game on show, not at every keystroke of the search;
  // nothing is read while a game is played.
  if (game_.InProgress || league::Program().GameInProgress == "Y") return film_;
  if (!filmLoaded_) film_ = LoadBoxGameFilm(game_);
  filmLoaded_ = true;
  return film_;
}

void BoxScreen::SetupBoxScore2014(BoxScreenControls& c) {
  if (!HasGame()) return;
  // The window's full size, frame included: the viewer counts its inner
  // places against it.
  const double outerW = c.Window.Width(), outerH = c.Window.Height();

  // Line score.
  const BoxLineScore grid = BoxLineScoreGrid(game_, outerW, outerH);
  c.ScoreGrid.SetCols(static_cast<int>(grid.Columns.size()));
  c.ScoreGrid.SetRows(4);
  c.ScoreGrid.SetFixedRows(0);
  c.ScoreGrid.SetFixedCols(0);
  c.ScoreGrid.SetFontName("Arial");
  c.ScoreGrid.SetFontSize(9.75);
  c.ScoreGrid.SetFontBold(true);
  for (std::size_t k = 0; k < grid.Columns.size(); ++k) {
    for (int row = 0; row < 4; ++row)
      c.ScoreGrid.SetTextMatrix(row, static_cast<int>(k), grid.Columns[k][static_cast<std::size_t>(row)]);
    c.ScoreGrid.SetColWidth(static_cast<int>(k), static_cast<int>(grid.Widths[k]));
  }
  // The grid keeps the height the window's layout gives it.
  const double gridH = c.ScoreGrid.Height();
  c.ScoreGrid.SetRowHeight(0, static_cast<int>(Nearest(0.32 * gridH)));
  c.ScoreGrid.SetRowHeight(1, static_cast<int>(Nearest(0.30 * gridH)));
  c.ScoreGrid.SetRowHeight(2, static_cast<int>(Nearest(0.30 * gridH)));
  c.ScoreGrid.SetRowHeight(3, static_cast<int>(Nearest(0.08 * gridH)));
  c.ScoreGrid.Move(c.HeadlineLabel.Left() + c.HeadlineLabel.Width() / 2 - grid.Width / 2.0,
                   c.HeaderShape.Top() + c.HeaderShape.Height() - gridH - 140, static_cast<double>(grid.Width), gridH);
  c.ScoreGrid.SetVisible(true);
  // The headline of the game on show (the game in hand has no stored box).
  c.HeadlineLabel.SetCaption(BoxHeadline(game_));

  // Viewport, canvas, buttons.
  c.VScroll1.SetHeight(outerH);
  const double buttonH = c.BoxButton[1].Height();
  // A window lower than the band and the buttons: an empty viewport, not a
  // negative height.
  const double viewH =
      std::max(0.0, c.VScroll1.Height() - c.HeaderShape.Height() - c.HeaderShape.Top() - 110 - buttonH);
  c.BackgroundPicture.Move(c.HeaderShape.Left(), c.HeaderShape.Top() + c.HeaderShape.Height() + 20,
                           c.HeaderShape.Width(), viewH);
  c.BackgroundPicture.SetBorderStyle(ui::vbBSNoBorder);
  c.BoxPicture.SetBorderStyle(ui::vbBSNoBorder);
  // Each picture's scale is its size in the window's units (the window's
  // own scale is its outer size): the canvas is exactly as wide as the
  // viewport, and the cells laid out on the canvas's width stay inside it.
  if (c.BackgroundPicture.Width() > 0 && viewH > 0) {
    c.BackgroundPicture.SetScaleWidth(c.BackgroundPicture.Width());
    c.BackgroundPicture.SetScaleHeight(viewH);
  }
  c.BoxPicture.Move(0, 0, c.BackgroundPicture.Width(), 5 * viewH);
  if (c.BoxPicture.Width() > 0 && c.BoxPicture.Height() > 0) {
    c.BoxPicture.SetScaleWidth(c.BoxPicture.Width());
    c.BoxPicture.SetScaleHeight(c.BoxPicture.Height());
  }
  c.BackgroundPicture.SetVisible(true);
  c.BoxPicture.SetVisible(true);
  const double buttonW = c.BoxPicture.Width() / 9;
  for (int n = 1; n <= 9; ++n) {
    ui::Label& b = c.BoxButton[n];
    b.SetFontName("Arial");
    b.SetFontSize(12);
    b.SetFontBold(true);
    b.SetBackColor(kButtonColour);
    b.SetForeColor(0x000000);
    b.SetAlignment(AlignCentre);
    b.Move((n - 1) * buttonW, outerH - buttonH - 20, buttonW, buttonH);
    b.SetCaption(BoxSectionCaption(game_, n));
    b.SetVisible(true);
  }
  if (SavedBoxSectionMarker() != 99) {
    SavedBoxSectionMarker() = 99;
    SavedBoxSection() = 1;
  }
  // The activation keeps the stored section within 1 to 9.
  const int chosen = std::clamp<int>(SavedBoxSection(), 1, 9);
  c.BoxButton[chosen].SetBackColor(0x000000);
  c.BoxButton[chosen].SetForeColor(c.HeaderShape.BackColor());
  c.BoxButton[chosen].SetFontBold(true);
  SetSection(c.BoxButton[chosen].Caption(), chosen);
}

void BoxScreen::SetSection(std::string caption, int index) {
  section_ = std::move(caption);
  sectionIndex_ = index;
}

void BoxScreen::DisplayBoxScore2014(BoxScreenControls& c) {
  if (!HasGame()) return;
  c.WrqImage.SetVisible(false);
  if (BoxFontStep() > 2) BoxFontStep() = 0;
  const double W = c.BoxPicture.Width();
  const double fontSize = BoxFontSize(W, BoxFontStep());
  const double rowHeight = BoxRowHeight(fontSize);
  const double scale = section_ == "Game Film" ? 0.7 : 1;
  c.BoxPicture.Move(0, 0);
  const double cellH = Nearest(rowHeight * scale);
  for (int k = 1; k <= BoxLabelPool; ++k) {
    ui::Label& l = c.BoxLabel[k];
    l.SetVisible(false);
  }
  canvas_ = std::make_unique<BoxCanvas>(W, cellH + 30);
  BoxCanvas& canvas = *canvas_;
  canvas.CellHeight = cellH;
  canvas.GridLeft = c.ScoreGrid.Left() - c.BackgroundPicture.Left();
  canvas.GridWidth = c.ScoreGrid.Width();
  if (game_.LineCount() == 0) return;
  c.SearchFrame.SetVisible(false);
  if (section_ == "Game Film") {
    c.SearchFrame.Move(c.ScoreGrid.Left() - c.SearchFrame.Width() - 200,
                       c.ScoreGrid.Top() + c.ScoreGrid.Height() / 2 - c.SearchFrame.Height() / 2);
    c.SearchFrame.SetVisible(true);
  }
  DrawBoxSection(canvas, game_, section_, section_ == "Game Film" ? &Film() : nullptr, c.SearchText.Text());

  // The cells onto the labels of the pool.
  for (int k = 1; k <= canvas.Count(); ++k) {
    const BoxCell& cell = canvas.Cells[static_cast<std::size_t>(k - 1)];
    ui::Label& l = c.BoxLabel[k];
    l.SetFontName("Arial");
    l.SetFontSize(fontSize * scale);
    l.SetFontBold(false);
    l.SetAlignment(cell.Alignment);
    l.SetBackColor(cell.BackColor);
    l.SetForeColor(cell.ForeColor);
    l.SetCaption(cell.Caption);
    l.SetToolTipText(cell.ToolTip);
    l.Move(cell.Left, cell.Top, cell.Width, cellH);
    l.SetVisible(true);
    if (cell.Front) l.ZOrder(0);
  }

  // Arena picture and logo below the content; canvas height and scroll range.
  long y = BoxContentBottom(canvas, cellH);
  if (c.DisplayArena) c.DisplayArena();
  const double logoH = c.WrqImage.Height();
  // The arena picture centred under the content; it scrolls with the canvas.
  c.ArenaImage.Move(W / 2 - c.ArenaImage.Width() / 2, y + 0.2 * logoH);
  if (c.ArenaImage.Visible()) y = Nearest(c.ArenaImage.Top() + c.ArenaImage.Height() + 60);
  double logoTop = y + 0.4 * logoH;
  const double viewH = c.BackgroundPicture.Height();
  if (logoTop + 1.2 * logoH < viewH - 1.2 * logoH) logoTop = viewH - 1.2 * logoH;
  c.WrqImage.Move(W / 2 - c.WrqImage.Width() / 2, logoTop);
  c.WrqImage.SetVisible(!c.WrqImage.Picture().empty());
  y = Nearest(logoTop + logoH);
  c.BoxPicture.Move(0, 0, W, y + logoH);
  // Its scale follows its new height: a unit stays the viewport's unit.
  if (c.BoxPicture.Height() > 0) c.BoxPicture.SetScaleHeight(c.BoxPicture.Height());
  const double most = std::max(1.0, (c.BoxPicture.Height() - viewH) / 300);
  c.VScroll1.SetMax(static_cast<int>(Nearest(most)));

  ShowPhotos(c);
}

void BoxScreen::ShowPhotos(BoxScreenControls& c) {
  double start = BoxTopMargin + 100;
  if (section_ == "Complete") start = Nearest(2 * c.BoxLabel[1].Height() + 100);
  for (int n = 1; n <= kPhotoSlots; ++n) {
    ui::Image& image = c.PlayerImage[n];
    ui::Label& label = c.PlayerImageLabel[n];
    image.SetVisible(false);
    label.SetVisible(false);
    image.Move(image.Left(), image.Top(), image.Width(), 1.5 * image.Width());
    double left, top;
    if (n == 1) {
      left = 200;
      top = start;
    } else if (n == 11) {
      left = Nearest(c.BoxPicture.Width() - image.Width() - 200);
      top = start;
    } else {
      left = Nearest(c.PlayerImageLabel[n - 1].Left());
      top = Nearest(c.PlayerImageLabel[n - 1].Top() + c.PlayerImageLabel[1].Height() + 100);
    }
    image.Move(left, top);
    // Two lines: the last name, then the statistics.
    label.Move(left, image.Top() + image.Height() + 20, image.Width(), 2 * 26 * (label.FontSize() + 2));
  }
  if (sectionIndex_ > 3 || section_ == "Game Film") return;
  for (const BoxFeatured& f : BoxFeaturedPlayers(game_, section_)) {
    ui::Image& image = c.PlayerImage[f.Slot];
    ui::Label& label = c.PlayerImageLabel[f.Slot];
    image.SetStretch(true);
    image.SetPicture(!f.PhotoPath.empty() ? f.PhotoPath : f.Generic ? league::GenericPicture(f.Generic) : "");
    image.SetToolTipText(f.ToolTip);
    label.SetWordWrap(true);
    label.SetAlignment(AlignCentre);
    label.SetCaption(f.Caption);
    label.SetForeColor(f.ForeColor);
    label.SetBackColor(f.BackColor);
    image.SetVisible(true);
    label.SetVisible(true);
  }
}

}  // namespace reports
