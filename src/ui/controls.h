// The control kinds, with the properties and events the windows use, under
// their original names and units.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/date.h"

namespace ui {

// Border styles of labels, text boxes, picture boxes, images and frames.
enum BorderKind : int { vbBSNoBorder = 0, vbBSFixedSingle = 1 };
// BackStyle of labels and shapes.
enum BackStyleKind : int { vbTransparent = 0, vbOpaque = 1 };
// CheckBox values.
enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class Label : public Control {
 public:
  Label(Form& form, std::string name) : Control(ControlKind::Label, form, std::move(name)) { Init(); }
  Label(Control& container, std::string name) : Control(ControlKind::Label, container, std::move(name)) { Init(); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { Set(alignment_, v); }
  // AutoSize fits the label to its caption (one line unless WordWrap).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { Set(wordWrap_, v); }
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int v) { Set(backStyle_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }

 private:
  void Init();
  void FitToCaption();
  std::string caption_;
  int alignment_ = vbLeftJustify;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int backStyle_ = vbOpaque;
  int borderStyle_ = vbBSNoBorder;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name) : Control(ControlKind::CommandButton, form, std::move(name)) {}
  CommandButton(Control& container, std::string name)
      : Control(ControlKind::CommandButton, container, std::move(name)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { Set(caption_, v); }
  // Default: Enter clicks it; Cancel: Escape clicks it (even off the window).
  bool Default() const { return default_; }
  void SetDefault(bool v) { Set(default_, v); }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { Set(cancel_, v); }
  // Style 1 (graphical) shows BackColor and Picture.
  int Style() const { return style_; }
  void SetStyle(int v) { Set(style_, v); }
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& v) { Set(picture_, v); }

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  int style_ = 0;
  std::string picture_;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name) : Control(ControlKind::TextBox, form, std::move(name)) { Init(); }
  TextBox(Control& container, std::string name) : Control(ControlKind::TextBox, container, std::move(name)) {
    Init();
  }
  const std::string& Text() const { return text_; }
  // Raises Change when the text differs.
  void SetText(const std::string& v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { Set(alignment_, v); }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v) { Set(multiLine_, v); }
  // 0 none, 1 horizontal, 2 vertical, 3 both.
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int v) { Set(scrollBars_, v); }
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { Set(locked_, v); }
  // 0: no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { Set(maxLength_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }

  // The user typed: the text becomes this (ignored while Locked).
  void UserEdit(const std::string& text);

  Event<> Change;

 private:
  void Init();
  std::string text_;
  int alignment_ = vbLeftJustify;
  bool multiLine_ = false;
  int scrollBars_ = 0;
  bool locked_ = false;
  int maxLength_ = 0;
  int borderStyle_ = vbBSFixedSingle;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name) : Control(ControlKind::CheckBox, form, std::move(name)) {}
  CheckBox(Control& container, std::string name) : Control(ControlKind::CheckBox, container, std::move(name)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { Set(caption_, v); }
  int Value() const { return value_; }
  // Raises Click when the value changes.
  void SetValue(int v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { Set(alignment_, v); }
  // A click ticks an unticked box and unticks the others.
  void UserClick() override;

 private:
  std::string caption_;
  int value_ = vbUnchecked;
  int alignment_ = vbLeftJustify;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name) : Control(ControlKind::OptionButton, form, std::move(name)) {}
  OptionButton(Control& container, std::string name)
      : Control(ControlKind::OptionButton, container, std::move(name)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { Set(caption_, v); }
  bool Value() const { return value_; }
  // Selecting clears the other option buttons of the same container and
  // raises Click; a change either way is shown.
  void SetValue(bool v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { Set(alignment_, v); }
  void UserClick() override;

 private:
  std::string caption_;
  bool value_ = false;
  int alignment_ = vbLeftJustify;
};

// The item list shared by list boxes, combo boxes and file lists.
class ListControl : public Control {
 public:
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;
  // -1: nothing selected. Setting it raises Click when it changes.
  int ListIndex() const { return listIndex_; }
  virtual void SetListIndex(int index);
  // The position the last AddItem put its item at.
  int NewIndex() const { return newIndex_; }
  // Sorted lists insert new items in alphabetical order, ignoring case.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v) { sorted_ = v; }
  int TopIndex() const { return topIndex_; }

  // The user picked an item.
  void UserSelect(int index);

 protected:
  using Control::Control;
  void CheckIndex(int index) const;
  virtual void ItemsChanged() {}
  // An item went in at, or out of, the index (before ItemsChanged).
  virtual void ItemInserted(int /*index*/) {}
  virtual void ItemRemoved(int /*index*/) {}
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;
  int topIndex_ = 0;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name) : ListControl(ControlKind::ListBox, form, std::move(name)) { Init(); }
  ListBox(Control& container, std::string name) : ListControl(ControlKind::ListBox, container, std::move(name)) {
    Init();
  }
  // The selected item's text, "" with none.
  std::string Text() const;
  // 0 single choice, 1 simple and 2 extended multiple choice.
  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int v) { Set(multiSelect_, v); }
  bool Selected(int index) const;
  void SetSelected(int index, bool v);
  int SelCount() const;
  void SetListIndex(int index) override;

 private:
  void Init();
  void ItemsChanged() override;
  void ItemInserted(int index) override;
  void ItemRemoved(int index) override;
  int multiSelect_ = 0;
  std::vector<bool> selected_;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, std::string name) : ListControl(ControlKind::ComboBox, form, std::move(name)) { Init(); }
  ComboBox(Control& container, std::string name)
      : ListControl(ControlKind::ComboBox, container, std::move(name)) {
    Init();
  }
  // 0 drop-down combo (editable), 1 simple combo, 2 drop-down list.
  int Style() const { return style_; }
  void SetStyle(int v) { Set(style_, v); }
  const std::string& Text() const { return text_; }
  // Editable styles take any text (Change); a drop-down list selects the
  // item of that text and refuses any other (ControlError).
  void SetText(const std::string& v);
  void SetListIndex(int index) override;
  // The user typed into the edit part.
  void UserEdit(const std::string& text);

  Event<> Change;

 private:
  void Init();
  void ItemsChanged() override;
  int style_ = 0;
  std::string text_;
};

// Lists the files of a folder that match a pattern.
class FileList : public ListControl {
 public:
  FileList(Form& form, std::string name) : ListControl(ControlKind::FileList, form, std::move(name)) { Init(); }
  FileList(Control& container, std::string name)
      : ListControl(ControlKind::FileList, container, std::move(name)) {
    Init();
  }
  const std::string& Path() const { return path_; }
  void SetPath(const std::string& v);
  // One or more patterns separated by ';' ("*.jpg;*.bmp"); case is ignored.
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& v);
  // Runs of digits in the names compare by their value, so game 2 comes before game 10.
  bool NumberOrder() const { return numberOrder_; }
  // The selected file's name, "" with none.
  std::string FileName() const;
  // Reads the folder again.
  void Refresh();

 private:
  void Init();
  void Reload();
  std::string path_;
  std::string pattern_ = "*.*";
  bool numberOrder_ = false;
};

class Frame : public Control {
 public:
  Frame(Form& form, std::string name) : Control(ControlKind::Frame, form, std::move(name)) {}
  Frame(Control& container, std::string name) : Control(ControlKind::Frame, container, std::move(name)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { Set(caption_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }

 private:
  std::string caption_;
  int borderStyle_ = vbBSFixedSingle;
};

class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name) : Control(ControlKind::PictureBox, form, std::move(name)) {}
  PictureBox(Control& container, std::string name)
      : Control(ControlKind::PictureBox, container, std::move(name)) {}
  // The picture's file name ("" for none); see LoadPicture.
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& v) { Set(picture_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }
  // The inner area in twips (the border taken off) and in scale units.
  double InnerWidth() const;
  double InnerHeight() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // True once a scale was set: the contents are placed in scale units.
  bool CustomScale() const { return customScaleWidth_ || customScaleHeight_; }
  bool CustomScaleWidth() const { return customScaleWidth_; }
  bool CustomScaleHeight() const { return customScaleHeight_; }

 private:
  std::string picture_;
  int borderStyle_ = vbBSFixedSingle;
  double scaleWidth_ = 0, scaleHeight_ = 0;
  bool customScaleWidth_ = false, customScaleHeight_ = false;
};

class Image : public Control {
 public:
  Image(Form& form, std::string name) : Control(ControlKind::Image, form, std::move(name)) {}
  Image(Control& container, std::string name) : Control(ControlKind::Image, container, std::move(name)) {}
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& v) { Set(picture_, v); }
  // Stretch scales the picture to the control; otherwise it shows at its size.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { Set(stretch_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }

 private:
  std::string picture_;
  bool stretch_ = false;
  int borderStyle_ = vbBSNoBorder;
};

// Shape kinds and fill styles.
enum ShapeTypeKind : int {
  vbShapeRectangle = 0,
  vbShapeSquare = 1,
  vbShapeOval = 2,
  vbShapeCircle = 3,
  vbShapeRoundedRectangle = 4,
  vbShapeRoundedSquare = 5
};
enum FillStyleKind : int { vbFSSolid = 0, vbFSTransparent = 1 };

class Shape : public Control {
 public:
  Shape(Form& form, std::string name) : Control(ControlKind::Shape, form, std::move(name)) { Init(); }
  Shape(Control& container, std::string name) : Control(ControlKind::Shape, container, std::move(name)) { Init(); }
  // The Shape property.
  int ShapeType() const { return shape_; }
  void SetShapeType(int v) { Set(shape_, v); }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int v) { Set(fillStyle_, v); }
  long FillColor() const { return fillColor_; }
  void SetFillColor(long v) { Set(fillColor_, v); }
  long BorderColor() const { return borderColor_; }
  void SetBorderColor(long v) { Set(borderColor_, v); }
  // Pixels.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v) { Set(borderWidth_, v); }
  // 0 transparent border, 1 solid.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int v) { Set(backStyle_, v); }

 private:
  void Init();
  int shape_ = vbShapeRectangle;
  int fillStyle_ = vbFSTransparent;
  long fillColor_ = vbBlack;
  long borderColor_ = vbWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  int backStyle_ = vbTransparent;
};

class Line : public Control {
 public:
  Line(Form& form, std::string name) : Control(ControlKind::Line, form, std::move(name)) { Init(); }
  Line(Control& container, std::string name) : Control(ControlKind::Line, container, std::move(name)) { Init(); }
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void SetX1(double v) { Set(x1_, v); }
  void SetY1(double v) { Set(y1_, v); }
  void SetX2(double v) { Set(x2_, v); }
  void SetY2(double v) { Set(y2_, v); }
  long BorderColor() const { return borderColor_; }
  void SetBorderColor(long v) { Set(borderColor_, v); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v) { Set(borderWidth_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }

 private:
  void Init();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  long borderColor_ = vbWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form& form, std::string name, bool horizontal = true)
      : Control(ControlKind::ScrollBar, form, std::move(name)), horizontal_(horizontal) {}
  ScrollBar(Control& container, std::string name, bool horizontal = true)
      : Control(ControlKind::ScrollBar, container, std::move(name)), horizontal_(horizontal) {}
  bool Horizontal() const { return horizontal_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  int Value() const { return value_; }
  // Raises Change when the value changes; outside Min..Max is an error.
  void SetValue(int v);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int v) { smallChange_ = v; }
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int v) { largeChange_ = v; }
  // The user moved the thumb (Change) or is dragging it (Scroll).
  void UserChange(int value);
  void UserScroll(int value);

  Event<> Change;
  Event<> Scroll;

 private:
  bool horizontal_;
  int min_ = 0, max_ = 32767, value_ = 0;
  int smallChange_ = 1, largeChange_ = 1;
  // The value before a thumb drag began, while one is under way: its
  // release raises Change for the whole move.
  std::optional<int> dragFrom_;
};

// A timer: while Enabled with an Interval above 0 the host raises Tick
// every Interval milliseconds. It runs on loaded windows, shown or not.
class Timer : public Control {
 public:
  Timer(Form& form, std::string name) : Control(ControlKind::Timer, form, std::move(name)) {}
  Timer(Control& container, std::string name) : Control(ControlKind::Timer, container, std::move(name)) {}
  Timer(const Timer& other);
  ~Timer() override;
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  void SetEnabled(bool v) override;
  // Enabled with an interval above 0.
  bool Running() const { return Enabled() && interval_ > 0; }
  // The host's tick: raises Tick through the dispatcher.
  void Fire();

  // The Timer event (a member may not share the class's name).
  Event<> Tick;

 private:
  int interval_ = 0;
};

class Menu : public Control {
 public:
  // A menu of the window's menu bar, or an item of another menu.
  Menu(Form& form, std::string name) : Control(ControlKind::Menu, form, std::move(name)) {}
  Menu(Control& parent, std::string name) : Control(ControlKind::Menu, parent, std::move(name)) {}
  // "-" makes a separator.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { Set(caption_, v); }
  bool Checked() const { return checked_; }
  void SetChecked(bool v) { Set(checked_, v); }
  Menu* ParentMenu() const;
  // The visible items of this menu in menu order.
  std::vector<Menu*> Items() const;
  void UserClick() override;

 private:
  std::string caption_;
  bool checked_ = false;
};

class TabControl : public Control {
 public:
  TabControl(Form& form, std::string name, int tabs = 3)
      : Control(ControlKind::TabControl, form, std::move(name)) {
    SetTabs(tabs);
  }
  TabControl(Control& container, std::string name, int tabs = 3)
      : Control(ControlKind::TabControl, container, std::move(name)) {
    SetTabs(tabs);
  }
  int Tabs() const { return static_cast<int>(captions_.size()); }
  void SetTabs(int count);
  // The tab showing; setting it raises Click when it changes.
  int Tab() const { return tab_; }
  void SetTab(int tab);
  const std::string& TabCaption(int tab) const;
  void SetTabCaption(int tab, const std::string& v);
  bool TabVisible(int tab) const;
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool v);
  // The height of the tab strip, twips.
  double TabHeight() const { return tabHeight_; }
  void SetTabHeight(double v) { Set(tabHeight_, v); }
  // The user picked a tab.
  void UserSelectTab(int tab);

 private:
  void CheckTab(int tab) const;
  std::vector<std::string> captions_;
  std::vector<char> tabVisible_, tabEnabled_;
  int tab_ = 0;
  double tabHeight_ = 300;
};

class MonthView : public Control {
 public:
  MonthView(Form& form, std::string name) : Control(ControlKind::MonthView, form, std::move(name)) { Init(); }
  MonthView(Control& container, std::string name) : Control(ControlKind::MonthView, container, std::move(name)) {
    Init();
  }
  const Date& Value() const { return value_; }
  // A date outside MinDate..MaxDate is an error.
  void SetValue(const Date& v);
  int Year() const { return value_.Year; }
  int Month() const { return value_.Month; }
  int Day() const { return value_.Day; }
  const Date& MinDate() const { return minDate_; }
  const Date& MaxDate() const { return maxDate_; }
  void SetMinDate(const Date& v);
  void SetMaxDate(const Date& v);
  bool DayBold(const Date& day) const { return bold_.count(day) != 0; }
  void SetDayBold(const Date& day, bool bold);
  const std::set<Date>& BoldDays() const { return bold_; }
  // The user clicked a day: the value moves there, then DateClick and SelChange.
  void UserClickDate(const Date& day);

  Event<Date> DateClick;
  Event<Date, Date> SelChange;  // StartDate, EndDate

 private:
  void Init();
  Date value_{2000, 1, 1};
  Date minDate_{1753, 1, 1};
  Date maxDate_{9999, 12, 31};
  std::set<Date> bold_;
};

// The colour picker of the common dialog: ShowColor asks the host; a
// cancelled dialog leaves Color alone, or is an error with CancelError.
class ColourDialog : public Control {
 public:
  ColourDialog(Form& form, std::string name) : Control(ControlKind::ColourDialog, form, std::move(name)) {}
  ColourDialog(Control& container, std::string name)
      : Control(ControlKind::ColourDialog, container, std::move(name)) {}
  long Color() const { return color_; }
  void SetColor(long v) { color_ = v; }
  bool CancelError() const { return cancelError_; }
  void SetCancelError(bool v) { cancelError_ = v; }
  int Flags() const { return flags_; }
  void SetFlags(int v) { flags_ = v; }
  // Returns false when the user cancelled (without CancelError).
  bool ShowColor();

 private:
  long color_ = vbBlack;
  bool cancelError_ = false;
  int flags_ = 0;
};

// Thrown by ShowColor when cancelled with CancelError set.
class DialogCancelled : public ControlError {
 public:
  DialogCancelled() : ControlError("Cancel was selected.") {}
};

// The picture of a file: an error when the file does not exist, cannot be
// read or holds no picture the front-end can draw; "" (no picture) for an
// empty name.
std::string LoadPicture(const std::string& fileName);

}  // namespace ui
