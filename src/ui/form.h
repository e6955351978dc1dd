// A window. Each window of the program is a class derived from Form whose
// members are its controls, built in its constructor, with its handlers named
// as the window's design names them:
//
//   class SaveWindow : public ui::Form {
//    public:
//     SaveWindow() : Form("QVSAVE") {
//       SaveCommand.SetCaption("Save");
//       SaveCommand.Click = [this] { SaveCommand_Click(); };
//     }
//     ui::CommandButton SaveCommand{*this, "SaveCommand"};
//    private:
//     void Form_Load() override;
//     void SaveCommand_Click();
//   };
//
// Windows are hidden, not destroyed; Show(vbModal) returns when the window
// hides itself. Unload runs the unload events and marks the window so that
// its FormSlot builds a fresh one on the next use.
#pragma once

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

enum FormShow : int { vbModeless = 0, vbModal = 1 };
enum WindowStateKind : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
// Why a window is being closed (QueryUnload's UnloadMode).
enum UnloadModeKind : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2 };
// Form border styles.
enum FormBorderKind : int { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3 };

class Form : public Control {
 public:
  explicit Form(std::string name);
  ~Form() override;
  Form(const Form&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { Set(caption_, v); }
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& v) { Set(picture_, v); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { Set(borderStyle_, v); }
  // Key events reach the form before the control that has the focus.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  int WindowState() const { return windowState_; }

  // Width and Height are the outer size; setting them on a loaded window
  // raises Form_Resize.
  void SetWidth(double v) override;
  void SetHeight(double v) override;
  void SetVisible(bool v) override;
  // The inner (client) area in twips: the outer size less border, caption
  // and menu bar.
  double ClientWidth() const;
  double ClientHeight() const;
  // What the outer size holds beyond the client area: border and caption
  // across, border, caption and menu bar down.
  double FrameWidth() const;
  double FrameHeight() const;
  // The inner area in scale units: the client size in twips unless a scale
  // was set, which then holds until set again.
  double ScaleWidth() const;
  double ScaleHeight() const;
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  bool CustomScale() const { return customScaleWidth_ || customScaleHeight_; }
  bool HasMenuBar() const;
  // True for a window whose own resizing control scales its controls
  // whenever its size changes: a fit then only sets the size.
  virtual bool ResizesItsControls() const { return false; }

  bool Loaded() const { return loaded_; }
  // True once the window has been unloaded: its FormSlot makes a new one.
  bool WasUnloaded() const { return wasUnloaded_; }
  // Runs Form_Load unless the window is loaded.
  void Load();
  // Loads, shows and activates the window; modal returns when it hides.
  void Show(int style = vbModeless);
  void Hide();
  // QueryUnload and Form_Unload (either may cancel), then hides the window
  // and stops its timers. Returns false when cancelled.
  bool Unload();
  // Raises Form_Activate; not entered again while it runs.
  void Activate();
  // Puts a shown window in front of the program's other windows, usable
  // even over a modal one, and gives it the focus.
  void BringToFront();
  // True from a modal Show until the window hides again: the host shows
  // the window as modal from the start.
  bool ShowingModal() const { return showingModal_; }

  // The user closed the window (close box): an unload of mode vbFormControlMenu.
  void UserClose();
  // The host reports a new outer size (the user resized the window).
  void HostResized(double width, double height);

  // Every control of the window in creation order (menus in menu order).
  const std::vector<Control*>& Controls() const { return controls_; }
  // The control of that name (and index for array elements), or nullptr.
  Control* FindControl(const std::string& name, int index = -1) const;
  // The user pressed Escape (escape true) or Enter in the window: clicks its
  // shown, enabled cancel or default button; false when it has none.
  bool UserPressedButtonKey(bool escape);

  // For the host: the dirty controls since the last call (flags cleared).
  std::vector<Control*> TakeDirty();
  // For the host: it shows widgets for this window.
  bool Attached() const { return attached_; }
  void SetAttached(bool v) { attached_ = v; }
  long NextStackOrder() { return ++stackCounter_; }
  long FirstStackOrder() { return --stackBottom_; }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
  virtual void Form_Unload(int& /*Cancel*/) {}

 private:
  friend class Control;
  template <class T>
  friend class ControlArray;
  void AddControl(Control* control);
  void RemoveControl(Control* control);
  void NoteDirty(Control* control);
  void PlaceAfter(Control* control, const Control* anchor);
  // Places a control after the last one created up to serial (first of all
  // when there is none).
  void PlaceAfterSerial(Control* control, long serial);
  long LastSerial() const { return serialCounter_; }
  // Run when the window unloads: control arrays drop their run-time elements.
  void OnUnloaded(std::function<void()> drop) { unloadDrops_.push_back(std::move(drop)); }
  bool UnloadWithMode(int mode);
  void RaiseResize();

  std::string caption_;
  std::string picture_;
  int borderStyle_ = vbSizable;
  bool keyPreview_ = false;
  int windowState_ = vbNormal;
  double scaleWidth_ = 0, scaleHeight_ = 0;
  bool customScaleWidth_ = false, customScaleHeight_ = false;
  bool loaded_ = false;
  bool wasUnloaded_ = false;
  bool activating_ = false;
  bool showingModal_ = false;
  bool attached_ = false;
  bool changePending_ = false;
  long stackCounter_ = 0;
  long serialCounter_ = 0;
  long stackBottom_ = 0;
  std::vector<Control*> controls_;
  std::vector<Control*> dirty_;
  std::vector<std::function<void()>> unloadDrops_;
};

// The window that is active now (the last one shown and not yet hidden), or nullptr.
Form* ActiveForm();
// True while a window of that name (names ignore case) is shown.
bool FormShown(const std::string& name);

// The shared instance of a window, made on first use and made anew on the
// first use after it was unloaded. Windows replaced that way are kept until
// the slot goes, as one of their handlers may still be running.
template <class T>
class FormSlot {
 public:
  T& operator()() {
    if (!current_ || current_->WasUnloaded()) {
      if (current_) retired_.push_back(std::move(current_));
      current_ = std::make_unique<T>();
    }
    return *current_;
  }
  bool Exists() const { return current_ != nullptr; }
  void Reset() {
    current_.reset();
    retired_.clear();
  }

 private:
  std::unique_ptr<T> current_;
  std::vector<std::unique_ptr<T>> retired_;
};

}  // namespace ui
