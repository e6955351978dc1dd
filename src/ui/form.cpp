/*
 * Runs the life of a window: load, show, activate, resize, hide and unload, with the host told of
 * each change it must draw. A shared list of shown windows, the active one last, is kept in step
 * by showing, hiding and destroying. Changes to controls gather in a dirty list, which the host
 * empties through TakeDirty. Unloading asks the window's handlers first, then hides it, and leaves
 * a mark that makes its slot build a new one.
 */
#include "ui/form.h"

#include <algorithm>
#include <cctype>

#include "ui/controls.h"
#include "ui/dispatch.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace ui {

namespace {
// Border and caption of a framed window, and the menu bar, in twips.
constexpr double kFrameWidth = 240;
constexpr double kFrameHeight = 570;
constexpr double kMenuBarHeight = 300;

// Shown windows, the active one last.
std::vector<Form*>& ShownForms() {
  // Never destroyed: windows held in static slots forget themselves at exit.
  static auto* forms = new std::vector<Form*>;
  return *forms;
}

void Forget(Form* form) {
  auto& forms = ShownForms();
  forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}
}  // namespace

Form* ActiveForm() { return ShownForms().empty() ? nullptr : ShownForms().back(); }

bool FormShown(const std::string& name) {
  auto same = [&](const std::string& other) {
    return other.size() == name.size() &&
           std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  for (const Form* f : ShownForms())
    if (f->Visible() && same(f->Name())) return true;
  return false;
}

// The name has been moved into the base by the time the caption is set, so it is read back through
// Name(). Control's setters are called directly, which stores the state without going through
// Show, Hide or the resize event.
Form::Form(std::string name) : Control(this, std::move(name)), caption_(Name()) {
  Control::SetVisible(false);
  Control::SetWidth(4800);
  Control::SetHeight(3600);
}

Form::~Form() {
  Forget(this);
  if (attached_) TheHost().FormDestroyed(*this);
}

void Form::AddControl(Control* control) { controls_.push_back(control); }

// Takes the control out of both lists, because TakeDirty calls every pointer it finds in dirty_.
void Form::RemoveControl(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), control), dirty_.end());
  // Whatever sat in it now sits on the window.
  for (Control* c : controls_)
    if (c->container_ == control) {
      c->container_ = nullptr;
      c->containerTab_ = -1;
      c->Touch();
    }
  if (attached_) TheHost().ControlRemoved(*this, *control);
}

// The host hears of the first change only; changePending_ holds back further calls until TakeDirty
// clears it. A change to the window itself notifies the host but does not enter the list.
void Form::NoteDirty(Control* control) {
  if (control != this) dirty_.push_back(control);
  if (attached_ && !changePending_) {
    changePending_ = true;
    TheHost().FormChanged(*this);
  }
}

std::vector<Control*> Form::TakeDirty() {
  std::vector<Control*> out;
  out.swap(dirty_);
  for (Control* c : out) c->ClearDirty();
  ClearDirty();
  changePending_ = false;
  return out;
}

void Form::PlaceAfter(Control* control, const Control* anchor) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  // Searched after the erase, which invalidates iterators. Without the anchor in the list the
  // control goes to the end.
  auto at = std::find(controls_.begin(), controls_.end(), anchor);
  controls_.insert(at == controls_.end() ? at : at + 1, control);
}

void Form::PlaceAfterSerial(Control* control, long serial) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  std::size_t at = 0;
  // Runs through the whole list, so the last match counts even if serials are out of order. With
  // serials 1, 2, 5 and a limit of 3 the control lands between 2 and 5.
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i]->serial_ <= serial) at = i + 1;
  controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(at), control);
}

// Names must match in case here, unlike in FormShown.
Control* Form::FindControl(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

bool Form::HasMenuBar() const {
  return std::any_of(controls_.begin(), controls_.end(), [](const Control* c) {
    return c->Kind() == ControlKind::Menu && c->Container() == nullptr && c->Visible();
  });
}

double Form::FrameWidth() const { return borderStyle_ == vbBSNone ? 0 : kFrameWidth; }

// A visible top-level menu counts even on a window without a border. A sizable window 3600 high
// with a menu bar keeps 3600 - 570 - 300 = 2730 for its client area.
double Form::FrameHeight() const {
  return (borderStyle_ == vbBSNone ? 0 : kFrameHeight) + (HasMenuBar() ? kMenuBarHeight : 0);
}

double Form::ClientWidth() const { return std::max(0.0, Width() - FrameWidth()); }

double Form::ClientHeight() const { return std::max(0.0, Height() - FrameHeight()); }

double Form::ScaleWidth() const { return customScaleWidth_ ? scaleWidth_ : ClientWidth(); }
double Form::ScaleHeight() const { return customScaleHeight_ ? scaleHeight_ : ClientHeight(); }

void Form::SetScaleWidth(double v) {
  if (v == 0) throw ControlError(Name() + ": invalid scale");
  customScaleWidth_ = true;
  Set(scaleWidth_, v);
}

void Form::SetScaleHeight(double v) {
  if (v == 0) throw ControlError(Name() + ": invalid scale");
  customScaleHeight_ = true;
  Set(scaleHeight_, v);
}

void Form::SetWidth(double v) {
  double before = Width();
  Control::SetWidth(v);
  if (loaded_ && before != v) RaiseResize();
}

void Form::SetHeight(double v) {
  double before = Height();
  Control::SetHeight(v);
  if (loaded_ && before != v) RaiseResize();
}


void Form::SetVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

void Form::RaiseResize() { Form_Resize(); }

void Form::Load() {
  if (loaded_) return;
  // Set before Form_Load runs, so a handler that calls Show does not load the window a second
  // time.
  loaded_ = true;
  Form_Load();
}

void Form::Show(int style) {
  Load();
  if (!loaded_) return;  // Form_Load unloaded it again
  bool modal = style == vbModal;
  if (modal && Visible()) throw ControlError(Name() + ": form already displayed; can't show modally");
  // Read before the list changes, as it decides below whether to activate and whom to return to.
  Form* previous = ActiveForm();
  bool firstShow = !Visible();
  if (firstShow) {
    // Size and modal flag are settled before the host shows the window, and Form_Resize follows
    // once it is shown.
    KeepWithinScreen(*this);
    showingModal_ = modal;
    Control::SetVisible(true);
    attached_ = true;
    TheHost().ShowForm(*this);
    RaiseResize();
  }
  if (previous != this) {
    // Removing it first keeps each window in the list once when it moves to the end.
    Forget(this);
    ShownForms().push_back(this);
    Activate();
  }
  if (!modal) return;
  TheHost().RunModal(*this);
  Forget(this);
  // The window that opened it is active again.
  if (previous && previous != this && previous->Visible() && ActiveForm() == previous) previous->Activate();
}

void Form::Hide() {
  if (!Visible()) return;
  Control::SetVisible(false);
  showingModal_ = false;
  Forget(this);
  if (attached_) TheHost().HideForm(*this);
}

bool Form::UserPressedButtonKey(bool escape) {
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::CommandButton && c->Visible() && c->Enabled()) {
      auto* b = static_cast<CommandButton*>(c);
      if (escape ? b->Cancel() : b->Default()) {
        // Returns right after the click, since its handler may change controls_ while the loop
        // stands in it.
        b->UserClick();
        return true;
      }
    }
  return false;
}

void Form::Activate() {
  if (activating_) return;
  activating_ = true;
  // Clears the flag even when Form_Activate throws; otherwise the window could not be activated
  // again.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{activating_};
  Form_Activate();
}

void Form::BringToFront() {
  if (Visible()) TheHost().BringToFront(*this);
}

bool Form::Unload() { return UnloadWithMode(vbFormCode); }

// Both handlers run while the window is still loaded, and either can stop the unload by setting
// cancel, leaving it loaded. A window that is not loaded counts as unloaded and raises nothing.
bool Form::UnloadWithMode(int mode) {
  if (!loaded_) return true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel != 0) return false;
  Form_Unload(cancel);
  if (cancel != 0) return false;
  Hide();
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::Timer) c->SetEnabled(false);
  loaded_ = false;
  // Elements loaded at run time go with the window, so its next load can
  // load them again.
  for (const auto& drop : unloadDrops_) drop();
  wasUnloaded_ = true;
  return true;
}

void Form::UserClose() {
  Dispatch([this] { UnloadWithMode(vbFormControlMenu); });
}

// Control's setters are used so that a change of both sizes raises Form_Resize once, not twice.
void Form::HostResized(double width, double height) {
  Dispatch([&] {
    Control::SetWidth(std::max(0.0, width));
    Control::SetHeight(std::max(0.0, height));
    if (loaded_) RaiseResize();
  });
}

}  // namespace ui
