/*
 * Lets a user drag skater markers over a rink picture and keep the arrangement as a record in the
 * table of saved displays. The list boxes hold the situation, and their indexes are what gets
 * stored, while marker places are stored as shares of the rink window. Dragging runs from
 * oLab_MouseDown through oLab_MouseUp to IceImage_DragDrop, which ends in SetLocations. Saving and
 * deleting both change the table, sort it and rebuild the visible list, because row i - 1 of that
 * list must stay entry i of the table.
 */
#include "gamescreen/rink/ice_display_editor.h"

#include <cmath>

#include "engine/game_state.h"
#include "gamescreen/panels/panel_text.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/media_pictures.h"
#include "league/program_state.h"
#include "league/labels.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

// The guide lines of the shooter locations, in the window's design units.
constexpr double kBehindY = 855, kScreenLeftX = 1350, kScreenRightX = 5310, kScreenBottomY = 1575, kInY = 2655,
                 kMidY = 4185;

// The entries stand in the order of PlayboxList and IceStatusList, since a list index picks the
// word on saving and the word picks the index again on loading. Change a list and its table
// together.
const char* const kZones[] = {"OFFENSE", "NEUTRAL", "DEFENSE"};
const char* const kManpower[] = {"5-5", "5-4", "5-3", "4-5", "3-5"};

// Selects an entry and runs the list's handler even when it was selected.
template <class F>
void Select(ui::ListBox& list, int index, F handler) {
  // An index the list does not hold leaves the selection alone, so odd values from a saved record
  // do no more than keep the old choice. The handler is called directly just for an unchanged
  // index; a changed one goes through the list's own Click.
  if (index < 0 || index >= list.ListCount()) return;
  if (list.ListIndex() == index)
    handler();
  else
    list.SetListIndex(index);
}

// A window without width or height gives 0 instead of a division by zero.
double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

// Later tests overrule earlier ones, so their order matters. A marker at left 3000, top 1000 goes
// 5, 4, 3 and ends at 2; at top 800 it ends at 1. At left 1000, top 2000 it is beside the screen
// lines and stays at 4. The limits are exclusive: top 1575 is no longer a screen.
int ShooterLocationCode(double left, double top) {
  int code = 5;
  if (top < kMidY) code = 4;
  if (top < kInY) code = (left < kScreenLeftX || left > kScreenRightX) ? 4 : 3;
  if (top < kScreenBottomY && kScreenLeftX < left && left < kScreenRightX) code = 2;
  if (top < kBehindY) code = 1;
  return code;
}

// Builds fixed-width columns for the list's Courier New font. The numbers come from a record, so
// each is checked before it indexes a word table, and one out of range leaves its text empty.
std::string SavedDisplayLine(const league::IceDisplayRecord& d) {
  std::string zone = d.DisplayZone.str();
  zone.resize(8, ' ');
  std::string line = " " + zone + " " + d.DisplayManpower.str();
  const int carrier = d.DisplayPuckCarrier;
  std::string abbrev = carrier >= 1 && carrier <= 5 ? league::Labels().PositionAbbrev[carrier] : "";
  // Keeps the last two characters, so a one-letter abbreviation is right-aligned and a missing one
  // becomes two blanks.
  std::string padded = "   " + abbrev;
  line += "   " + padded.substr(padded.size() - 2);
  // Indexed by the codes of ShooterLocationCode, 1 to 5; entry 0 stands for no code.
  static const char* kWhere[] = {"", "Beh ", "Scr ", "In  ", "Mid ", "Out "};
  const int where = carrier >= 1 && carrier <= 5 ? d.DisplayFlags[carrier] : 0;
  line += "-" + std::string(where >= 1 && where <= 5 ? kWhere[where] : "");
  line += " Fore:" + SignedNumber(d.DisplayForecheckers);
  static const char* kShot[] = {"Normal   ", "Good     ", "Excellent"};
  line += " Shot: " + std::string(d.DisplayShotQuality <= 2 ? kShot[d.DisplayShotQuality] : "");
  static const char* kUsage[] = {" Common", " Rare", " Very Rare"};
  line += d.DisplayUsage <= 2 ? kUsage[d.DisplayUsage] : "";
  return line;
}

// Creates the markers, guide lines and lists and connects their handlers. Markers 1 to 5 attack, 7
// to 11 defend in the same position order, and 12 is the goalie, so a defender is always his
// attacking counterpart plus 6. The rink picture and the final marker sizes follow in Form_Load.
QvaaaaDisplayTestArea::QvaaaaDisplayTestArea() : Form("QvaaaaDisplayTestArea") {
  SetCaption("Display Test Area");
  SetBorderStyle(ui::vbFixedDialog);
  Move(0, 0, 13560, 10800);
  IcePicture.Move(45, 45, 7369, 10053);
  IceImage.SetStretch(true);
  IceImage.SetPicture("");
  for (int k = 1; k <= 12; ++k) {
    ui::Label& l = oLab.Add(k);
    // Two rows of six as a first layout: marker 8 starts at left 1300, top 5000.
    l.Move(200 + ((k - 1) % 6) * 1100, 3000 + ((k - 1) / 6) * 2000, 1300, 285);
    l.SetAlignment(2);
  }
  oLab[12].SetCaption("GOALIE");
  oLab.On(&ui::Label::MouseDown,
          [this](int index, int, int, double x, double y) { oLab_MouseDown(index, x, y); });
  oLab.On(&ui::Label::MouseUp, [this](int index, int, int, double x, double y) { oLab_MouseUp(index, x, y); });
  PuckShape.SetShapeType(ui::vbShapeCircle);
  PuckShape.SetFillStyle(ui::vbFSSolid);
  PuckShape.SetFillColor(0);
  PuckShape.Move(0, 0, 120, 120);
  auto line = [](ui::Line& l, double x1, double y1, double x2, double y2) {
    l.SetX1(x1), l.SetY1(y1), l.SetX2(x2), l.SetY2(y2);
  };
  line(BehindLine, 45, kBehindY, 7155, kBehindY);
  line(ScreenLine1, kScreenLeftX, 900, kScreenLeftX, kScreenBottomY);
  line(ScreenLine2, kScreenRightX, 900, kScreenRightX, kScreenBottomY);
  line(ScreenLine, kScreenLeftX, kScreenBottomY, kScreenRightX, kScreenBottomY);
  line(InLine, 0, kInY, 7290, kInY);
  line(MidLine, 45, kMidY, 7290, kMidY);
  const double x = 7560;
  // Items must be added in the order of their codes. For forecheckers, shot quality and usage the
  // index itself is stored in the record, so a reordered list would change the meaning of displays
  // already saved.
  auto list = [&](ui::ListBox& l, double top, double height, std::initializer_list<const char*> items) {
    l.Move(x, top, 1680, height);
    for (const char* item : items) l.AddItem(item);
  };
  list(PlayboxList, 60, 720, {"OFFENSE", "NEUTRAL", "DEFENSE"});
  list(IceStatusList, 840, 1140, {"5-5", "5-4", "5-3", "4-5", "3-5"});
  list(PuckGuyList, 2040, 1140, {"1-LW", "2-C", "3-RW", "4-LD", "5-RD"});
  list(ForecheckersList, 3240, 960, {"0-Forechecks", "1-Forechecks", "2-Forechecks", "3-Forechecks"});
  Label1.SetCaption("Shot Quality");
  Label1.Move(x, 4260, 1680, 255);
  list(ShotQualityList, 4520, 720, {"0-Normal", "1-Good", "2-Excellent"});
  list(UsageList, 5300, 720, {"0-Common", "1-Rare", "2-Very Rare"});
  // Beside the rink window, under the lists: no marker is dragged under it.
  SavedDisplayList.Move(x, 6120, 5800, 3000);
  SavedDisplayList.SetFontName("Courier New");
  SaveDisplayCommand.SetCaption("Save Display");
  SaveDisplayCommand.Move(x + 1800, 60, 1680, 420);
  DeleteCommand.SetCaption("Delete Highlighted Display");
  DeleteCommand.Move(x + 1800, 600, 1680, 600);
  Command1.SetCaption("Exit");
  Command1.Move(x + 1800, 1320, 1680, 420);
  PlayboxList.Click = [this] { PlayboxList_Click(); };
  IceStatusList.Click = [this] { IceStatusList_Click(); };
  PuckGuyList.Click = [this] { PuckGuyList_Click(); };
  ForecheckersList.Click = [this] { ForecheckersList_Click(); };
  SavedDisplayList.Click = [this] { SavedDisplayList_Click(); };
  SaveDisplayCommand.Click = [this] { SaveDisplayCommand_Click(); };
  DeleteCommand.Click = [this] { DeleteCommand_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

// The top of the rink image that brings the chosen zone into the window. The image is taller than
// the window, so the other two zones need a negative top: with a window 10053 high and an image
// 17339 high, zone 1 gives -3493 and zone 2 gives -6986. No selection counts as zone 0.
double QvaaaaDisplayTestArea::ZoneOffset() const {
  const int zone = PlayboxList.ListIndex();
  const double h = IcePicture.Height(), ih = IceImage.Height();
  if (zone == 2) return std::nearbyint(h - ih + 300);
  if (zone == 1) return std::nearbyint(h / 2 - ih / 2 + 150);
  return 0;
}

void QvaaaaDisplayTestArea::Form_Load() {
  // The stock upright rink, attacked goal at the top.
  IceImage.SetPicture(league::MediaPicture(league::Program().RinkFolder, "VZ Rink.bmp", league::kAnyPictureRule));
  IceImage.Move(0, 0, IcePicture.Width(), IcePicture.Width() * 200 / 85);
  // Marker 1 sets the measure for the others, so it is sized before the loop copies it. In a
  // window 7369 wide it becomes about 1400.
  oLab[1].SetWidth(IcePicture.Width() / 5 * 0.95);
  for (int k = 1; k <= 12; ++k) {
    oLab[k].SetWidth(oLab[1].Width());
    oLab[k].SetHeight(oLab[1].Height());
    oLab[k].SetFontSize(oLab[1].FontSize());
    oLab[k].SetForeColor(16777215);
    oLab[k].SetBackColor(k >= 7 && k <= 11 ? 16711680 : 0);
  }
  // Slot 6 has no skater: the attackers' goalie is not part of a display.
  oLab[6].SetVisible(false);
  const auto& abbrev = league::Labels().PositionAbbrev;
  for (int k = 1; k <= 5; ++k) {
    oLab[k].SetCaption("Offense " + abbrev[k]);
    oLab[k + 6].SetCaption("Defense " + abbrev[k]);
  }
  Select(PlayboxList, 0, [this] { PlayboxList_Click(); });
}

void QvaaaaDisplayTestArea::Form_Activate() {
  // The window takes the width of the game screen's share when that screen exists. The image must
  // be resized before PlayboxList_Click runs, because its top is worked out from both heights.
  if (GameScreenExists()) IcePicture.SetWidth(0.497 * GameScreenForm().Width());
  IceImage.SetWidth(IcePicture.Width());
  IceImage.SetHeight(IceImage.Width() * 200 / 85);
  // Each activation returns the lists to their defaults but leaves the markers where they stand.
  // The handlers run even for an unchanged index, which brings hidden markers and the puck into
  // line again.
  Select(PlayboxList, 0, [this] { PlayboxList_Click(); });
  Select(IceStatusList, 0, [this] { IceStatusList_Click(); });
  Select(PuckGuyList, 1, [this] { PuckGuyList_Click(); });
  Select(UsageList, 0, [] {});
  Select(ShotQualityList, 0, [] {});
  OffenseSkaters = DefenseSkaters = 5;
  engine::Game().SideWordsA[1] = 0;
  Select(ForecheckersList, 0, [this] { ForecheckersList_Click(); });
  // Comes after the resize because a narrower window can leave a marker past its right edge, which
  // decides whether saving is allowed.
  SetLocations();
  BuildSavedList();
}

void QvaaaaDisplayTestArea::PlayboxList_Click() {
  IceImage.SetTop(ZoneOffset());
  // The guide lines have fixed window places that fit the unshifted image, so they are hidden with
  // the goalie once another zone scrolls it. No selection counts as offense, as in ZoneOffset.
  const bool offense = PlayboxList.ListIndex() != 1 && PlayboxList.ListIndex() != 2;
  for (ui::Line* l : {&BehindLine, &ScreenLine, &ScreenLine1, &ScreenLine2, &InLine, &MidLine}) l->SetVisible(offense);
  oLab[12].SetVisible(offense);
}

void QvaaaaDisplayTestArea::IceStatusList_Click() {
  const int i = IceStatusList.ListIndex();
  if (i < 0 || i > 4) return;
  const std::string text = kManpower[i];
  // The first and last characters are the two sides' skaters: "5-3" gives 5 and 3.
  OffenseSkaters = text.front() - '0';
  DefenseSkaters = text.back() - '0';
  // Everyone is shown first so that a marker hidden by the previous choice comes back. Four
  // skaters lose the centre, three lose both wings. Hidden markers keep their places and are still
  // saved.
  for (int k = 1; k <= 5; ++k) oLab[k].SetVisible(true);
  if (OffenseSkaters == 4) oLab[2].SetVisible(false);
  if (OffenseSkaters == 3) oLab[1].SetVisible(false), oLab[3].SetVisible(false);
  for (int k = 7; k <= 11; ++k) oLab[k].SetVisible(true);
  if (DefenseSkaters == 4) oLab[8].SetVisible(false);
  if (DefenseSkaters == 3) oLab[7].SetVisible(false), oLab[9].SetVisible(false);
}

void QvaaaaDisplayTestArea::PuckGuyList_Click() {
  const int k = PuckGuyList.ListIndex() + 1;
  if (k < 1 || k > 5) return;
  // The puck sits 120 units up and to the left of the carrier, so his marker has to be in place
  // before this runs.
  PuckShape.Move(oLab[k].Left() - 120, oLab[k].Top() - 120);
}

void QvaaaaDisplayTestArea::ForecheckersList_Click() {
  // The game state gets the index plus 1: "2-Forechecks" stores 3 here, while a saved record
  // stores 2.
  if (ForecheckersList.ListIndex() >= 0) engine::Game().SideWordsA[1] = ForecheckersList.ListIndex() + 1;
}

void QvaaaaDisplayTestArea::oLab_MouseDown(int index, double x, double y) {
  DraggedMarker = index;
  // Where inside the marker the button went down, so that the drop can subtract it and find the
  // marker's corner.
  DragOffsetX = x;
  DragOffsetY = y;
}

// The drag ends where the button is let go (x, y of the pressed marker):
// on the rink image the marker goes there; let go over a marker, itself
// included, or outside the rink window, nothing moves.
void QvaaaaDisplayTestArea::oLab_MouseUp(int index, double x, double y) {
  if (index != DraggedMarker || !std::isfinite(x) || !std::isfinite(y)) return;
  // The mouse reports places relative to the pressed marker; adding the marker's corner gives
  // window coordinates.
  const double px = oLab[index].Left() + x, py = oLab[index].Top() + y;
  bool onImage = px >= 0 && py >= 0 && px < IcePicture.ScaleWidth() && py < IcePicture.ScaleHeight();
  for (int k = 1; k <= 12 && onImage; ++k) {
    const ui::Label& m = oLab[k];
    // Hidden markers do not block a drop, and neither do the right and bottom edges of a visible
    // one.
    if (m.Visible() && px >= m.Left() && px < m.Left() + m.Width() && py >= m.Top() && py < m.Top() + m.Height())
      onImage = false;
  }
  if (!onImage) {
    DraggedMarker = 0;
    return;
  }
  // A scrolled image has a negative top, so subtracting it gives a larger y, counted from the
  // image's own top edge.
  IceImage_DragDrop(px - IceImage.Left(), py - IceImage.Top());
}

void QvaaaaDisplayTestArea::IceImage_DragDrop(double x, double y) {
  if (DraggedMarker < 1 || DraggedMarker > 12 || !std::isfinite(x) || !std::isfinite(y)) return;
  // ZoneOffset turns the image y back into a window y. The middle term adds a fifteenth of y:
  // dropped at y 3000 with a grip offset of 100 in the offensive zone, the marker gets top 3000 -
  // 100 + 200 = 3100.
  oLab[DraggedMarker].Move(x - DragOffsetX, y - DragOffsetY + y * 800 / 12000 + ZoneOffset());
  // Ends the drag, so another drop without a new press is ignored.
  DraggedMarker = 0;
  SetLocations();
}

void QvaaaaDisplayTestArea::SetLocations() {
  // A skater marker past the window's right edge, hidden or not, cannot be saved.
  bool inside = true;
  // One width serves for all because Form_Load makes the markers equal. Comparing as float lets a
  // marker exactly on the edge pass despite tiny rounding differences in double. The goalie is not
  // checked, as he is not saved.
  for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
    if (static_cast<float>(oLab[k].Left() + oLab[1].Width()) > static_cast<float>(IcePicture.Width())) inside = false;
  SaveDisplayCommand.SetEnabled(inside);
  for (int k = 1; k <= 5; ++k) MarkerLocation[k] = ShooterLocationCode(oLab[k].Left(), oLab[k].Top());
}

void QvaaaaDisplayTestArea::BuildSavedList() {
  const league::IceDisplayTable& t = league::SavedIceDisplays();
  SavedDisplayList.Clear();
  for (int i = 1; i <= t.IceDisplaysCount; ++i) SavedDisplayList.AddItem(SavedDisplayLine(t.IceDisplays[i]));
}

void QvaaaaDisplayTestArea::SaveDisplayCommand_Click() {
  // SavedDisplayList_Click moves markers without refreshing the location codes, so they are worked
  // out again before they are stored and before the button's state is trusted.
  SetLocations();
  if (!SaveDisplayCommand.Enabled()) return;
  league::IceDisplayTable& t = league::SavedIceDisplays();
  if (t.IceDisplaysCount >= league::kMaxIceDisplays) {
    ui::MsgBox("The saved ice displays are full (" + std::to_string(league::kMaxIceDisplays) +
                   "). Delete a display before saving another.",
               ui::vbExclamation, "Display Test Area");
    return;
  }
  const int zone = PlayboxList.ListIndex(), manpower = IceStatusList.ListIndex(), carrier = PuckGuyList.ListIndex();
  if (zone < 0 || zone > 2 || manpower < 0 || manpower > 4 || carrier < 0 || carrier > 4) {
    ui::MsgBox("Choose the zone, the manpower and the puck carrier first.", ui::vbExclamation, "Display Test Area");
    return;
  }
  league::IceDisplayRecord d;
  d.DisplayInUse = 1;
  d.DisplayZone = kZones[zone];
  d.DisplayManpower = kManpower[manpower];
  d.DisplayPuckCarrier = static_cast<league::Byte>(carrier + 1);
  // A list without a selection has index -1, which is stored as 0, its first entry.
  d.DisplayUsage = static_cast<league::Byte>(std::max(0, UsageList.ListIndex()));
  d.DisplayShotQuality = static_cast<league::Byte>(std::max(0, ShotQualityList.ListIndex()));
  d.DisplayForecheckers = static_cast<league::Byte>(std::max(0, ForecheckersList.ListIndex()));
  const double w = IcePicture.Width(), h = IcePicture.Height();
  for (int k = 1; k <= 5; ++k) {
    // Shares of the window let a display be restored at another size: left 1000 in a window 4000
    // wide is kept as 0.25 and returns as 1500 in one 6000 wide.
    d.AttackX[k] = Ratio(oLab[k].Left(), w);
    d.AttackY[k] = Ratio(oLab[k].Top(), h);
    d.DisplayFlags[k] = static_cast<league::Byte>(MarkerLocation[k]);
    d.DefendX[k] = Ratio(oLab[k + 6].Left(), w);
    d.DefendY[k] = Ratio(oLab[k + 6].Top(), h);
  }
  // Sorting may move the new record, so it alone carries the mark by which it is found afterwards.
  // The mark is cleared once its row is selected.
  for (int i = 1; i <= t.IceDisplaysCount; ++i) t.IceDisplays[i].LastSaved = 0;
  d.LastSaved = 1;
  t.IceDisplays[++t.IceDisplaysCount] = d;
  league::SortIceDisplays();
  BuildSavedList();
  for (int i = t.IceDisplaysCount; i >= 1; --i) {
    if (t.IceDisplays[i].LastSaved != 1) continue;
    Select(SavedDisplayList, i - 1, [this] { SavedDisplayList_Click(); });
    t.IceDisplays[i].LastSaved = 0;
    break;
  }
}

void QvaaaaDisplayTestArea::SavedDisplayList_Click() {
  const int n = SavedDisplayList.ListIndex() + 1;
  const league::IceDisplayTable& t = league::SavedIceDisplays();
  if (n < 1 || n > t.IceDisplaysCount) return;
  // Works on a copy, because the handlers started below run while the record is still being read.
  const league::IceDisplayRecord d = t.IceDisplays[n];
  const std::string zone = league::Trim(d.DisplayZone.str());
  // "SHOOTER" has no entry of its own in the list and is shown as the offensive zone.
  if (zone == "OFFENSE" || zone == "SHOOTER") Select(PlayboxList, 0, [this] { PlayboxList_Click(); });
  if (zone == "NEUTRAL") Select(PlayboxList, 1, [this] { PlayboxList_Click(); });
  if (zone == "DEFENSE") Select(PlayboxList, 2, [this] { PlayboxList_Click(); });
  for (int i = 0; i <= 4; ++i)
    if (d.DisplayManpower.str() == kManpower[i]) Select(IceStatusList, i, [this] { IceStatusList_Click(); });
  // Values read from the file are shown only where a list holds them.
  Select(ForecheckersList, d.DisplayForecheckers, [this] { ForecheckersList_Click(); });
  Select(UsageList, d.DisplayUsage, [] {});
  Select(ShotQualityList, d.DisplayShotQuality, [] {});
  const double w = IcePicture.Width(), h = IcePicture.Height();
  auto place = [&](int marker, double x, double y) {
    // A coordinate that is not finite leaves its marker where it was.
    if (std::isfinite(x) && std::isfinite(y)) oLab[marker].Move(w * x, h * y);
  };
  for (int k = 1; k <= 5; ++k) {
    place(k, d.AttackX[k], d.AttackY[k]);
    place(k + 6, d.DefendX[k], d.DefendY[k]);
  }
  // Comes last because the puck is placed beside the carrier's marker, which must already have
  // moved. A carrier of 0 becomes index -1 and changes nothing.
  Select(PuckGuyList, d.DisplayPuckCarrier - 1, [this] { PuckGuyList_Click(); });
}

void QvaaaaDisplayTestArea::DeleteCommand_Click() {
  const int n = SavedDisplayList.ListIndex() + 1;
  if (n < 1) {
    ui::Beep();
    return;
  }
  // The table is loaded again before the change, so the row chosen from the older list is checked
  // against the new count; if it is gone, the list is just rebuilt.
  league::LoadIceDisplays();
  league::IceDisplayTable& t = league::SavedIceDisplays();
  if (n > t.IceDisplaysCount) return BuildSavedList();
  t.IceDisplays[n].DisplayInUse = 0;
  league::SortIceDisplays();
  BuildSavedList();
}

// Hiding keeps the form object and its marker places for the next activation.
void QvaaaaDisplayTestArea::Command1_Click() { Hide(); }

}  // namespace gamescreen
