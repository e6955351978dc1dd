/*
 * Implements how the concrete controls react to the program and to the user. Setters that raise an
 * event store the new value first, so a handler already sees it, and many return early when
 * nothing changes, which keeps a handler that sets the same value from looping. User methods drop
 * input the control cannot take and do their work inside Dispatch. ListControl keeps items and
 * selection and tells its list kinds of changes through ItemInserted, ItemRemoved and
 * ItemsChanged. Timers, colour choice, text measuring and picture checks go to the host.
 */
#include "ui/controls.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "ui/container_scale.h"
#include "ui/dispatch.h"
#include "ui/form.h"
#include "ui/host.h"

namespace ui {

namespace {
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A file-name pattern with * and ?, ignoring case.
bool Matches(const char* pattern, const char* name) {
  for (; *pattern; ++pattern, ++name) {
    if (*pattern == '*') {
      // Lets the star take nothing, then one more character at a time, until the rest of the
      // pattern fits: "*.bmp" on "Logo.BMP" succeeds once the star has taken "Logo".
      for (const char* rest = name;; ++rest) {
        if (Matches(pattern + 1, rest)) return true;
        if (!*rest) return false;
      }
    }
    if (!*name) return false;
    if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                               std::tolower(static_cast<unsigned char>(*name)))
      return false;
  }
  return !*name;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares two names with each run of digits taken as a number: -1, 0 or 1.
int CompareNumbersByValue(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      // Skips leading zeros but keeps one digit, so "007" counts as 7 and "00" as 0.
      std::size_t si = i, sj = j;
      while (si + 1 < ei && a[si] == '0') ++si;
      while (sj + 1 < ej && b[sj] == '0') ++sj;
      // Without leading zeros the longer run is the larger number, and equal lengths compare digit
      // by digit. Nothing is converted, so long runs cannot overflow: 9 against 10 is settled by
      // length 1 against 2.
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      int c = a.compare(si, ei - si, b, sj, ej - sj);
      if (c != 0) return c < 0 ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  // Names that differ just in leading zeros, such as "a01" and "a1", end up equal here; the caller
  // has to break the tie.
  return 0;
}

bool MatchesAny(const std::string& patterns, const std::string& name) {
  std::size_t start = 0;
  // Takes the pieces between semicolons with outer spaces cut off: "*.jpg; *.png" gives two
  // patterns. Empty pieces match nothing. After the last piece the start moves past the end of the
  // text, which ends the loop.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string one = patterns.substr(start, end - start);
    while (!one.empty() && one.front() == ' ') one.erase(0, 1);
    while (!one.empty() && one.back() == ' ') one.pop_back();
    // "*.*" takes names without an extension too.
    if (one == "*.*" || (!one.empty() && Matches(one.c_str(), name.c_str()))) return true;
    start = end + 1;
  }
  return false;
}
}  // namespace

// ---- Label

void Label::Init() {
  SetWidth(1215);
  SetHeight(255);
}

void Label::SetCaption(const std::string& v) {
  Set(caption_, v);
  if (autoSize_) FitToCaption();
}

void Label::SetAutoSize(bool v) {
  Set(autoSize_, v);
  if (autoSize_) FitToCaption();
}

void Label::FitToCaption() {
  // An empty caption is measured as a space, so the label keeps the height of a text line.
  TextSize size = TheHost().MeasureText(caption_.empty() ? std::string(" ") : caption_, FontName(), FontSize(),
                                        FontBold());
  // The text is measured in twips; the label is placed in the units of the
  // window or picture box that holds it.
  double sx = 1, sy = 1;
  // A window 6000 twips wide inside with a scale width of 100 gives 60 twips per unit, so a text
  // of 1200 twips makes the label 20 units wide.
  TwipsPerUnit(ParentForm(), Container(), sx, sy);
  if (!wordWrap_) SetWidth(sx > 0 ? size.Width / sx : size.Width);
  SetHeight(sy > 0 ? size.Height / sy : size.Height);
}

// ---- TextBox

void TextBox::Init() {
  SetBackColor(vbWindowBackground);
  SetForeColor(vbWindowText);
  SetHeight(285);
}

void TextBox::SetText(const std::string& v) {
  std::string text = maxLength_ > 0 && static_cast<int>(v.size()) > maxLength_ ? v.substr(0, maxLength_) : v;
  if (text == text_) return;
  text_ = text;
  Touch();
  Change();
}

void TextBox::UserEdit(const std::string& text) {
  if (AcceptsInput() && !locked_) Dispatch([&] { SetText(text); });
}

// ---- CheckBox and OptionButton

void CheckBox::SetValue(int v) {
  if (v < vbUnchecked || v > vbGrayed) throw ControlError(Name() + ": invalid property value");
  if (v == value_) return;
  value_ = v;
  Touch();
  Click();
}

void CheckBox::UserClick() {
  // A grayed box becomes checked, as a cleared one does. SetValue raises the Click, so it is not
  // raised here again.
  if (AcceptsInput()) Dispatch([this] { SetValue(value_ == vbChecked ? vbUnchecked : vbChecked); });
}

void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  Touch();
  // Clearing an option ends here without a Click, which also stops the calls made below for its
  // siblings from going further.
  if (!v) return;
  for (Control* c : ParentForm().Controls())
    if (c != this && c->Kind() == ControlKind::OptionButton && c->Container() == Container() &&
        c->ContainerTab() == ContainerTab())
      static_cast<OptionButton*>(c)->SetValue(false);
  Click();
}

void OptionButton::UserClick() {
  if (!AcceptsInput()) return;
  Dispatch([this] {
    if (value_)
      Click();  // clicking the chosen option clicks it again
    else
      SetValue(true);
  });
}

// ---- Lists

void ListControl::CheckIndex(int index) const {
  if (index < 0 || index >= ListCount()) throw ControlError(Name() + ": invalid list index " + std::to_string(index));
}

void ListControl::AddItem(const std::string& item, int index) {
  if (index > ListCount() || index < -1) throw ControlError(Name() + ": invalid list index " + std::to_string(index));
  if (index < 0) {
    index = ListCount();
    if (sorted_) {
      std::string key = Lower(item);
      // Finds the place after the last item that is not greater, ignoring case: adding "ANN" to
      // "Ann", "Bob" gives index 1. An explicit index bypasses the sorting.
      index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), key,
                                                [](const std::string& k, const std::string& s) { return k < Lower(s); }) -
                               items_.begin());
    }
  }
  items_.insert(items_.begin() + index, item);
  // Comes before ItemsChanged so that ListBox opens a gap in its flags at this index; resizing
  // alone would put the new flag at the end and shift the selections.
  ItemInserted(index);
  if (listIndex_ >= index) ++listIndex_;
  newIndex_ = index;
  ItemsChanged();
  Touch();
}

void ListControl::RemoveItem(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  ItemRemoved(index);
  // Removing item 1 while 3 is chosen makes it 2; removing the chosen item leaves none, without a
  // Click.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  ItemsChanged();
  Touch();
}

void ListControl::Clear() {
  items_.clear();
  // Reset before ItemsChanged, or a ComboBox of style 2 would read an item that is gone.
  listIndex_ = -1;
  newIndex_ = -1;
  topIndex_ = 0;
  ItemsChanged();
  Touch();
}

const std::string& ListControl::List(int index) const {
  static const std::string empty;
  // Reading past the end gives an empty text, as the platform does.
  if (index < 0 || index >= ListCount()) return empty;
  return items_[index];
}

void ListControl::SetListIndex(int index) {
  if (index < -1 || index >= ListCount())
    throw ControlError(Name() + ": invalid property value (ListIndex " + std::to_string(index) + ")");
  if (index == listIndex_) return;
  listIndex_ = index;
  Touch();
  Click();
}

void ListControl::UserSelect(int index) {
  // The user can pick only an item the list holds.
  if (!AcceptsInput() || index < 0 || index >= ListCount()) return;
  Dispatch([&] {
    if (index == listIndex_)
      Click();
    else
      SetListIndex(index);
  });
}

void ListBox::Init() {
  SetBackColor(vbWindowBackground);
  SetForeColor(vbWindowText);
  SetHeight(1230);
}

// Adding or removing an item keeps the other items' selections.
void ListBox::ItemsChanged() { selected_.resize(items_.size(), false); }
void ListBox::ItemInserted(int index) { selected_.insert(selected_.begin() + index, false); }
void ListBox::ItemRemoved(int index) { selected_.erase(selected_.begin() + index); }

std::string ListBox::Text() const { return listIndex_ >= 0 ? items_[listIndex_] : std::string(); }

bool ListBox::Selected(int index) const {
  CheckIndex(index);
  return multiSelect_ != 0 ? selected_[index] != 0 : index == listIndex_;
}

void ListBox::SetSelected(int index, bool v) {
  CheckIndex(index);
  if (multiSelect_ == 0) {
    if (v)
      SetListIndex(index);
    else if (index == listIndex_)
      SetListIndex(-1);
    return;
  }
  if (selected_[index] == v) return;
  selected_[index] = v;
  listIndex_ = index;
  Touch();
  Click();
}

int ListBox::SelCount() const {
  if (multiSelect_ == 0) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::SetListIndex(int index) {
  // Making an item current selects it as well and leaves the other flags alone; when it already
  // was current, the base call returns without a Click.
  if (multiSelect_ != 0 && index >= 0 && index < ListCount() && !selected_[index]) {
    selected_[index] = true;
    Touch();
  }
  ListControl::SetListIndex(index);
}

void ComboBox::Init() {
  SetBackColor(vbWindowBackground);
  SetForeColor(vbWindowText);
  SetHeight(315);
}

void ComboBox::ItemsChanged() {
  // Style 2 has no text of its own: it shows the chosen item, or nothing once that item is
  // removed.
  if (style_ == 2) text_ = listIndex_ >= 0 ? items_[listIndex_] : std::string();
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount())
    throw ControlError(Name() + ": invalid property value (ListIndex " + std::to_string(index) + ")");
  if (index == listIndex_) return;
  listIndex_ = index;
  std::string text = index >= 0 ? items_[index] : std::string();
  // Choosing -1 clears the text in style 2 and leaves typed text alone in the others. Change
  // follows Click, and in style 2 it is not raised.
  bool textChanged = text != text_ && (index >= 0 || style_ == 2);
  if (index >= 0 || style_ == 2) text_ = text;
  Touch();
  Click();
  if (textChanged && style_ != 2) Change();
}

void ComboBox::SetText(const std::string& v) {
  auto it = std::find(items_.begin(), items_.end(), v);
  // Style 2 accepts a text exactly as one of the items has it and turns it into a selection with
  // its Click. The other styles accept any text, select the first equal item if there is one, and
  // raise Change.
  if (style_ == 2) {
    if (it == items_.end()) throw ControlError(Name() + ": 'Text' property is read-only");
    SetListIndex(static_cast<int>(it - items_.begin()));
    return;
  }
  if (v == text_) return;
  text_ = v;
  listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  Touch();
  Change();
}

void ComboBox::UserEdit(const std::string& text) {
  if (AcceptsInput() && style_ != 2) Dispatch([&] { SetText(text); });
}

// ---- FileList

void FileList::Init() {
  SetBackColor(vbWindowBackground);
  SetForeColor(vbWindowText);
  SetHeight(1230);
}

void FileList::SetPath(const std::string& v) {
  path_ = v;
  Reload();
}

void FileList::SetPattern(const std::string& v) {
  pattern_ = v.empty() ? "*.*" : v;
  Reload();
}

std::string FileList::FileName() const { return listIndex_ >= 0 ? items_[listIndex_] : std::string(); }

// Rereads the folder before painting. The base method is not virtual, so a call through a Control
// reference paints the names already held.
void FileList::Refresh() {
  Reload();
  Control::Refresh();
}

void FileList::Reload() {
  std::vector<std::string> names;
  std::error_code ec;
  if (!path_.empty()) {
    // Errors arrive in ec and not as exceptions, so a folder that cannot be opened leaves the list
    // empty.
    for (std::filesystem::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string name = it->path().filename().string();
      if (MatchesAny(pattern_, name)) names.push_back(name);
    }
  }
  // By text "img10" comes before "img2"; in number order 2 comes before 10. Names equal so far
  // fall back to lower-case text and then to the exact text, so differing names keep a fixed
  // order.
  std::sort(names.begin(), names.end(), [this](const std::string& a, const std::string& b) {
    std::string la = Lower(a), lb = Lower(b);
    if (numberOrder_) {
      int c = CompareNumbersByValue(la, lb);
      if (c != 0) return c < 0;
    }
    return la != lb ? la < lb : a < b;
  });
  items_ = std::move(names);
  listIndex_ = -1;
  topIndex_ = 0;
  Touch();
}

// ---- PictureBox

double PictureBox::InnerWidth() const { return std::max(0.0, Width() - (borderStyle_ ? 60 : 0)); }
// A border takes 60 off, down to 0 at the least: a bordered box 50 high has an inner height of 0,
// not -10.
double PictureBox::InnerHeight() const { return std::max(0.0, Height() - (borderStyle_ ? 60 : 0)); }
double PictureBox::ScaleWidth() const { return customScaleWidth_ ? scaleWidth_ : InnerWidth(); }
double PictureBox::ScaleHeight() const { return customScaleHeight_ ? scaleHeight_ : InnerHeight(); }

void PictureBox::SetScaleWidth(double v) {
  // TwipsPerUnit divides by the scale, so 0 is refused.
  if (v == 0) throw ControlError(Name() + ": invalid scale");
  customScaleWidth_ = true;
  Set(scaleWidth_, v);
}

void PictureBox::SetScaleHeight(double v) {
  if (v == 0) throw ControlError(Name() + ": invalid scale");
  customScaleHeight_ = true;
  Set(scaleHeight_, v);
}

// ---- Shape and Line

void Shape::Init() {
  SetWidth(1215);
  SetHeight(615);
}

void Line::Init() {
  x2_ = 1215;
  SetWidth(0);
  SetHeight(0);
}

// ---- ScrollBar

void ScrollBar::SetMin(int v) {
  Set(min_, v);
  // Pulls the value into the new range without a Change. The ends may stand either way round,
  // hence the min and max calls: with 10 to 1, value 12 becomes 10.
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetMax(int v) {
  Set(max_, v);
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetValue(int v) {
  if (v < std::min(min_, max_) || v > std::max(min_, max_))
    throw ControlError(Name() + ": invalid property value (" + std::to_string(v) + ")");
  if (v == value_) return;
  value_ = v;
  Touch();
  Change();
}

void ScrollBar::UserChange(int value) {
  // Taken and cleared before the disabled check, so a finished drag cannot be mistaken for the
  // start of the next change.
  const std::optional<int> from = std::exchange(dragFrom_, std::nullopt);
  if (!AcceptsInput()) return;
  Dispatch([&] {
    const int v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    // A dragged thumb already holds its new value: its release is the change.
    if (from && v == value_ && v != *from) {
      // Dragging from 2 to 7 leaves value_ at 7, where SetValue would see no change. Released back
      // at 2, the value equals the start and nothing is raised.
      Touch();
      Change();
      return;
    }
    SetValue(v);
  });
}

void ScrollBar::UserScroll(int value) {
  if (!AcceptsInput()) return;
  if (!dragFrom_) dragFrom_ = value_;
  Dispatch([&] {
    value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    Scroll();
  });
}

// ---- Timer

Timer::Timer(const Timer& other) : Control(other), interval_(other.interval_) {
  if (Running()) TheHost().TimerChanged(*this);
}

Timer::~Timer() {
  if (Running()) {
    // Zeroed first so that a host reading the timer finds no interval, and told here while the
    // object is still whole.
    interval_ = 0;
    TheHost().TimerChanged(*this);
  }
}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds < 0 || milliseconds > 65535) throw ControlError(Name() + ": invalid interval");
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  TheHost().TimerChanged(*this);
}

void Timer::SetEnabled(bool v) {
  if (v == Enabled()) return;
  Control::SetEnabled(v);
  TheHost().TimerChanged(*this);
}

void Timer::Fire() {
  if (Running()) Dispatch([this] { Tick(); });
}

// ---- Menu

Menu* Menu::ParentMenu() const {
  return Container() && Container()->Kind() == ControlKind::Menu ? static_cast<Menu*>(Container()) : nullptr;
}

std::vector<Menu*> Menu::Items() const {
  std::vector<Menu*> out;
  for (Control* c : ParentForm().Controls())
    if (c->Kind() == ControlKind::Menu && c->Container() == this) out.push_back(static_cast<Menu*>(c));
  return out;
}

void Menu::UserClick() {
  // Needs this item and its parent menus both enabled and visible, a stricter test than
  // AcceptsInput, which ignores visibility.
  for (const Menu* m = this; m; m = m->ParentMenu())
    if (!m->Enabled() || !m->Visible()) return;
  if (ParentForm().Enabled()) Dispatch([this] { Click(); });
}

// ---- TabControl

void TabControl::CheckTab(int tab) const {
  if (tab < 0 || tab >= Tabs()) throw ControlError(Name() + ": invalid tab " + std::to_string(tab));
}

void TabControl::SetTabs(int count) {
  if (count < 1) throw ControlError(Name() + ": invalid property value");
  int old = Tabs();
  captions_.resize(count);
  tabVisible_.resize(count, 1);
  tabEnabled_.resize(count, 1);
  // Growing from 3 to 5 names the new ones "Tab 3" and "Tab 4"; a smaller count may move the
  // current tab down, without a Click.
  for (int i = old; i < count; ++i) captions_[i] = "Tab " + std::to_string(i);
  if (tab_ >= count) tab_ = count - 1;
  Touch();
}

void TabControl::SetTab(int tab) {
  CheckTab(tab);
  if (tab == tab_) return;
  tab_ = tab;
  // The controls of both tabs appear or disappear.
  for (Control* c : ParentForm().Controls())
    if (c->Container() == this) c->Touch();
  Touch();
  Click();
}

const std::string& TabControl::TabCaption(int tab) const {
  CheckTab(tab);
  return captions_[tab];
}

void TabControl::SetTabCaption(int tab, const std::string& v) {
  CheckTab(tab);
  Set(captions_[tab], v);
}

bool TabControl::TabVisible(int tab) const {
  CheckTab(tab);
  return tabVisible_[tab] != 0;
}

bool TabControl::TabEnabled(int tab) const {
  CheckTab(tab);
  return tabEnabled_[tab] != 0;
}

void TabControl::SetTabEnabled(int tab, bool v) {
  CheckTab(tab);
  Set(tabEnabled_[tab], static_cast<char>(v));
}

void TabControl::UserSelectTab(int tab) {
  // A bad, disabled or hidden tab is ignored for the user; SetTab from the program throws on a bad
  // number and accepts the other two.
  if (!AcceptsInput() || tab < 0 || tab >= Tabs() || !TabEnabled(tab) || !TabVisible(tab)) return;
  Dispatch([&] { SetTab(tab); });
}

// ---- MonthView

void MonthView::Init() {
  SetWidth(2700);
  SetHeight(2370);
  SetBackColor(vbWindowBackground);
  SetForeColor(vbWindowText);
}

void MonthView::SetValue(const Date& v) {
  if (!v.Valid() || v < minDate_ || v > maxDate_) throw ControlError(Name() + ": invalid property value (date)");
  Set(value_, v);
}

void MonthView::SetMinDate(const Date& v) {
  if (!v.Valid() || v > maxDate_) throw ControlError(Name() + ": invalid property value (MinDate)");
  Set(minDate_, v);
  if (value_ < minDate_) Set(value_, minDate_);
}

void MonthView::SetMaxDate(const Date& v) {
  if (!v.Valid() || v < minDate_) throw ControlError(Name() + ": invalid property value (MaxDate)");
  Set(maxDate_, v);
  if (value_ > maxDate_) Set(value_, maxDate_);
}

void MonthView::SetDayBold(const Date& day, bool bold) {
  if (!day.Valid()) throw ControlError(Name() + ": invalid date");
  bool changed = bold ? bold_.insert(day).second : bold_.erase(day) != 0;
  if (changed) Touch();
}

void MonthView::UserClickDate(const Date& day) {
  if (!AcceptsInput() || !day.Valid() || day < minDate_ || day > maxDate_) return;
  Dispatch([&] {
    // Compared before SetValue overwrites it. Clicking the day already chosen raises DateClick
    // alone; another day raises SelChange after it.
    bool moved = day != value_;
    SetValue(day);
    DateClick(day);
    if (moved) SelChange(day, day);
  });
}

// ---- ColourDialog

bool ColourDialog::ShowColor() {
  // The host works on a copy, so color_ stays as it was when the choice is cancelled.
  long colour = color_;
  if (TheHost().ChooseColour(colour)) {
    color_ = colour;
    return true;
  }
  if (cancelError_) throw DialogCancelled();
  return false;
}

// ---- Pictures

std::string LoadPicture(const std::string& fileName) {
  if (fileName.empty()) return {};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) throw ControlError("File not found: " + fileName);
  // Looked at, not opened: the host reads the picture (never a FIFO or a
  // device, which is no regular file).
  if (std::filesystem::file_size(fileName, ec) == 0 || ec) throw ControlError("Invalid picture: " + fileName);
  // A picture's ending on a file that holds no picture.
  if (!TheHost().PictureReadable(fileName)) throw ControlError("Invalid picture: " + fileName);
  return fileName;
}

}  // namespace ui
