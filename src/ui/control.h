// The common ground of every control: geometry in twips, visibility,
// colours 0x00BBGGRR, font, and the mouse and key events.
//
// Change notification: every setter that changes something the screen shows
// marks the control dirty (once) on its form. The form tells the host when
// its first control turns dirty since the last sync (Host::FormChanged); the
// host then brings the widgets of the dirty controls in step when the
// running event is over (or at DoEvents / Refresh), so a handler that sets a
// thousand captions costs one sync, and controls nobody touched cost nothing.
#pragma once

#include <stdexcept>
#include <string>

#include "ui/colour.h"
#include "ui/event.h"

namespace ui {

class Form;

enum class ControlKind {
  Form,
  Label,
  CommandButton,
  TextBox,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  Frame,
  PictureBox,
  Image,
  Shape,
  Line,
  ScrollBar,
  Timer,
  FileList,
  Menu,
  Grid,
  TabControl,
  MonthView,
  ColourDialog,
};

// Alignment of captions and text.
enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
// Mouse pointers.
enum MousePointerKind : int { vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbHourglass = 11 };

// Thrown for what the control platform reports as a run-time error (an
// element that does not exist, an invalid property value, a focus that
// cannot be set). The dispatcher shows it like any other error.
class ControlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Control {
 public:
  // A control on a form (at its top level) or inside a container control
  // (frame, picture box, tab control).
  Control(ControlKind kind, Form& form, std::string name);
  Control(ControlKind kind, Control& container, std::string name);
  virtual ~Control();
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  // Element number in a control array, -1 for a single control.
  int Index() const { return index_; }
  Form& ParentForm() const { return *form_; }
  // The container the control sits in (nullptr: the form itself).
  Control* Container() const { return container_; }
  // The tab of a tab-control container the control sits on (-1: none).
  int ContainerTab() const { return containerTab_; }
  void SetContainer(Control* container, int tab = -1);

  // Geometry in the container's scale units (twips unless it was rescaled).
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  virtual void SetLeft(double v) { Set(left_, v); }
  virtual void SetTop(double v) { Set(top_, v); }
  virtual void SetWidth(double v);
  virtual void SetHeight(double v);
  // Width and height below zero are left as they are.
  void Move(double left, double top, double width = -1, double height = -1);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v) { Set(visible_, v); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v) { Set(enabled_, v); }
  // Visible with every container visible (and on the shown tab).
  bool VisibleOnScreen() const;
  // Enabled with every container and the form enabled.
  bool EnabledOnScreen() const;

  long BackColor() const { return backColor_; }
  void SetBackColor(long v) { Set(backColor_, v); }
  long ForeColor() const { return foreColor_; }
  void SetForeColor(long v) { Set(foreColor_, v); }

  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& v) { Set(fontName_, v); }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double v);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool v) { Set(fontBold_, v); }
  bool FontItalic() const { return fontItalic_; }
  void SetFontItalic(bool v) { Set(fontItalic_, v); }
  bool FontUnderline() const { return fontUnderline_; }
  void SetFontUnderline(bool v) { Set(fontUnderline_, v); }

  const std::string& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const std::string& v) { Set(toolTipText_, v); }
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v) { tabIndex_ = v; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int v) { Set(mousePointer_, v); }
  // Free text the program keeps with the control.
  std::string Tag;

  // Stacking among the siblings: 0 brings to the front, 1 sends to the back.
  void ZOrder(int position = 0);
  long StackOrder() const { return stackOrder_; }
  // Labels, images, shapes and lines are drawn on their container itself:
  // beneath every other control of the same container, whatever the
  // stacking order, so they never take a click meant for one. The stacking
  // order holds within each of the two layers.
  bool DrawnOnContainer() const;

  // Gives the control the keyboard focus; a control that is hidden or
  // disabled cannot take it (ControlError).
  void SetFocus();
  // Brings the control's widget in step and paints it now.
  void Refresh();

  // What the user does, as the host reports it (and tests simulate it); each
  // runs through the dispatcher and does nothing on a disabled control.
  virtual void UserClick();
  void UserDblClick();
  void UserMouseDown(int button, int shift, double x, double y);
  void UserMouseMove(int button, int shift, double x, double y);
  void UserMouseUp(int button, int shift, double x, double y);
  // Returns the key after the handlers (0 when a handler swallowed it).
  int UserKeyPress(int keyAscii);
  int UserKeyDown(int keyCode, int shift);
  void UserGotFocus();
  void UserLostFocus();

  Event<> Click;
  Event<> DblClick;
  Event<int, int, double, double> MouseDown;  // Button, Shift, X, Y
  Event<int, int, double, double> MouseMove;
  Event<int, int, double, double> MouseUp;
  Event<int&> KeyPress;      // KeyAscii; set it to 0 to swallow the key
  Event<int&, int> KeyDown;  // KeyCode, Shift
  Event<> GotFocus;
  Event<> LostFocus;

  // For the host: whether the control changed since the last sync.
  bool Dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }
  // Marks the control for the next sync.
  void Touch();

 protected:
  // A copy for a new control-array element: same properties, same form and
  // container, no handlers.
  Control(const Control& other);

  template <class T>
  void Set(T& field, const T& value) {
    if (field != value) {
      field = value;
      Touch();
    }
  }
  // Whether user input reaches this control now.
  bool AcceptsInput() const;

 private:
  friend class Form;
  // The form itself, passed in by the Form constructor: a Control under
  // construction is not yet a Form, so it must not cast itself to one.
  Control(Form* self, std::string name);
  template <class T>
  friend class ControlArray;
  void Register();

  ControlKind kind_;
  Form* form_;
  Control* container_ = nullptr;
  int containerTab_ = -1;
  std::string name_;
  int index_ = -1;
  double left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
  bool visible_ = true;
  bool enabled_ = true;
  long backColor_ = vbButtonFace;
  long foreColor_ = vbButtonText;
  std::string fontName_ = "Arial";
  double fontSize_ = 8.25;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  bool fontUnderline_ = false;
  std::string toolTipText_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  int mousePointer_ = vbDefault;
  long stackOrder_ = 0;
  long serial_ = 0;  // creation order on the form
  bool dirty_ = false;
};

}  // namespace ui
