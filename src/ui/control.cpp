/*
 * Carries the behaviour that controls of all kinds share: joining a form, checked property
 * changes, and turning user input into events. A public constructor registers the control with its
 * form, and the destructor takes it off again. Setters go through Set, which calls Touch when a
 * value really changes. User input passes AcceptsInput, except for the two focus reports, and then
 * reaches the handlers through Dispatch. A null container_ means the form itself, so the
 * visibility and enabled checks walk up the containers and end by asking the form.
 */
#include "ui/control.h"

#include "ui/controls.h"
#include "ui/dispatch.h"
#include "ui/form.h"
#include "ui/host.h"

namespace ui {

Control::Control(ControlKind kind, Form& form, std::string name)
    : kind_(kind), form_(&form), name_(std::move(name)) {
  Register();
}

Control::Control(ControlKind kind, Control& container, std::string name)
    : kind_(kind), form_(&container.ParentForm()), name_(std::move(name)) {
  // The form is stored as a null container, so controls made by either constructor compare equal
  // on Container().
  if (container.Kind() != ControlKind::Form) container_ = &container;
  Register();
}

// Skips Register, since the Form part whose list and counters Register uses is not built yet.
Control::Control(Form* self, std::string name) : kind_(ControlKind::Form), form_(self), name_(std::move(name)) {}

// Index, stacking order, serial, dirty flag and handlers are left out: Register gives the copy its
// own order and serial, and ControlArray sets the index afterwards.
Control::Control(const Control& other)
    : Tag(other.Tag),
      kind_(other.kind_),
      form_(other.form_),
      container_(other.container_),
      containerTab_(other.containerTab_),
      name_(other.name_),
      index_(other.index_),
      left_(other.left_),
      top_(other.top_),
      width_(other.width_),
      height_(other.height_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      backColor_(other.backColor_),
      foreColor_(other.foreColor_),
      fontName_(other.fontName_),
      fontSize_(other.fontSize_),
      fontBold_(other.fontBold_),
      fontItalic_(other.fontItalic_),
      fontUnderline_(other.fontUnderline_),
      toolTipText_(other.toolTipText_),
      tabIndex_(other.tabIndex_),
      tabStop_(other.tabStop_),
      mousePointer_(other.mousePointer_) {
  Register();
}

Control::~Control() {
  if (kind_ != ControlKind::Form) form_->RemoveControl(this);
}

void Control::Register() {
  stackOrder_ = form_->NextStackOrder();
  serial_ = ++form_->serialCounter_;
  form_->AddControl(this);
  dirty_ = false;
  Touch();
}

void Control::SetContainer(Control* container, int tab) {
  if (container && container->Kind() == ControlKind::Form) container = nullptr;
  if (container && &container->ParentForm() != form_) throw ControlError(name_ + ": container on another window");
  // Walks up from the new container; meeting this control would close a loop, and the walks in
  // VisibleOnScreen and EnabledOnScreen might then not end.
  for (Control* c = container; c; c = c->container_)
    if (c == this) throw ControlError(name_ + ": a control cannot contain itself");
  if (container_ != container || containerTab_ != tab) {
    container_ = container;
    containerTab_ = tab;
    Touch();
  }
}

void Control::SetWidth(double v) {
  if (v < 0) throw ControlError(name_ + ": invalid property value");
  Set(width_, v);
}

void Control::SetHeight(double v) {
  if (v < 0) throw ControlError(name_ + ": invalid property value");
  Set(height_, v);
}

void Control::Move(double left, double top, double width, double height) {
  SetLeft(left);
  SetTop(top);
  if (width >= 0) SetWidth(width);
  if (height >= 0) SetHeight(height);
}

void Control::SetFontSize(double v) {
  if (v <= 0) throw ControlError(name_ + ": invalid font size");
  Set(fontSize_, v);
}

bool Control::VisibleOnScreen() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->visible_) return false;
    // A control with a tab number shows while that tab is in front. The test repeats at each
    // level, so a frame on tab 1 hides its contents when tab 0 is chosen.
    if (c->containerTab_ >= 0 && c->container_ && c->container_->Kind() == ControlKind::TabControl &&
        static_cast<const TabControl*>(c->container_)->Tab() != c->containerTab_)
      return false;
  }
  return form_->Visible();
}

bool Control::EnabledOnScreen() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return form_->Enabled();
}

bool Control::AcceptsInput() const { return EnabledOnScreen(); }

void Control::ZOrder(int position) {
  long order = position == 0 ? form_->NextStackOrder() : form_->FirstStackOrder();
  Set(stackOrder_, order);
}

bool Control::DrawnOnContainer() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line: return true;
    default: return false;
  }
}

void Control::SetFocus() {
  // A hidden container or a tab in the back counts as hidden too, so choose the tab before giving
  // the focus to a control on it.
  if (!VisibleOnScreen() || !EnabledOnScreen())
    throw ControlError(name_ + ": invalid procedure call (the control cannot take the focus)");
  TheHost().SetFocus(*this);
}

void Control::Refresh() {
  if (form_->Attached()) TheHost().RefreshForm(*form_);
}

void Control::Touch() {
  if (!dirty_) {
    dirty_ = true;
    form_->NoteDirty(this);
  }
}

void Control::UserClick() {
  if (AcceptsInput()) Dispatch([this] { Click(); });
}

void Control::UserDblClick() {
  if (AcceptsInput()) Dispatch([this] { DblClick(); });
}

void Control::UserMouseDown(int button, int shift, double x, double y) {
  if (AcceptsInput()) Dispatch([&] { MouseDown(button, shift, x, y); });
}

void Control::UserMouseMove(int button, int shift, double x, double y) {
  // Without a handler the dispatcher is not entered at all, unlike for the other mouse events.
  if (AcceptsInput() && MouseMove) Dispatch([&] { MouseMove(button, shift, x, y); });
}

void Control::UserMouseUp(int button, int shift, double x, double y) {
  if (AcceptsInput()) Dispatch([&] { MouseUp(button, shift, x, y); });
}

int Control::UserKeyPress(int keyAscii) {
  if (!AcceptsInput()) return 0;
  Form& form = *form_;
  // With KeyPreview the form's handler comes first and gets the key by reference. If it turns 13
  // into 0, the control's own KeyPress is skipped and the caller receives 0.
  if (form.KeyPreview() && this != &form && keyAscii != 0) Dispatch([&] { form.KeyPress(keyAscii); });
  if (keyAscii != 0) Dispatch([&] { KeyPress(keyAscii); });
  return keyAscii;
}

int Control::UserKeyDown(int keyCode, int shift) {
  if (!AcceptsInput()) return 0;
  Form& form = *form_;
  if (form.KeyPreview() && this != &form && keyCode != 0) Dispatch([&] { form.KeyDown(keyCode, shift); });
  if (keyCode != 0) Dispatch([&] { KeyDown(keyCode, shift); });
  return keyCode;
}

void Control::UserGotFocus() {
  Dispatch([this] { GotFocus(); });
}

void Control::UserLostFocus() {
  Dispatch([this] { LostFocus(); });
}

}  // namespace ui
