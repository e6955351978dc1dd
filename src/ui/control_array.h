// A control array: elements of one kind under one name, numbered by Index.
// The window creates its design-time elements with Add; Load makes a new
// element at run time as a copy of the lowest existing element (position,
// size, font, caption, picture), hidden. Events are wired once for the whole
// array with On, and reach the handler with the element's Index:
//
//   MainCommand.On(&ui::Label::Click, [this](int index) { MainCommand_Click(index); });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"

namespace ui {

template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name)
      : form_(&form), name_(std::move(name)), anchorSerial_(form.LastSerial()) {
    form_->OnUnloaded([this] { DropLoaded(); });
  }
  ControlArray(Control& container, std::string name)
      : form_(&container.ParentForm()),
        container_(&container),
        name_(std::move(name)),
        anchorSerial_(form_->LastSerial()) {
    form_->OnUnloaded([this] { DropLoaded(); });
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // A design-time element (visible, default properties), in the array's
  // container or in the one given (design-time elements may sit apart).
  T& Add(int index, Control* container = nullptr) {
    if (Exists(index)) throw ControlError(name_ + ": element " + std::to_string(index) + " already exists");
    if (!container) container = container_;
    std::unique_ptr<T> element =
        container ? std::make_unique<T>(*container, name_) : std::make_unique<T>(*form_, name_);
    // Design-time elements take the array's place among the window's controls.
    if (elements_.empty())
      form_->PlaceAfterSerial(element.get(), anchorSerial_);
    else
      form_->PlaceAfter(element.get(), last_);
    return Adopt(index, std::move(element));
  }

  // A run-time element copied from the lowest existing one, hidden.
  T& Load(int index) {
    if (Exists(index)) throw ControlError(name_ + ": element " + std::to_string(index) + " is already loaded");
    if (elements_.empty()) throw ControlError(name_ + ": no element to copy");
    const T& source = *elements_.begin()->second;
    auto element = std::make_unique<T>(source);
    element->SetVisible(false);
    form_->PlaceAfter(element.get(), last_);
    loaded_.insert(index);
    return Adopt(index, std::move(element));
  }

  void Unload(int index) {
    if (!Exists(index)) throw ControlError(name_ + ": element " + std::to_string(index) + " does not exist");
    if (last_ == elements_[index].get()) last_ = nullptr;
    elements_.erase(index);
    loaded_.erase(index);
    if (!last_ && !elements_.empty()) last_ = elements_.rbegin()->second.get();
  }

  bool Exists(int index) const { return elements_.count(index) != 0; }
  T& operator[](int index) { return Get(index); }
  const T& operator[](int index) const { return Get(index); }
  T& operator()(int index) { return Get(index); }
  int Count() const { return static_cast<int>(elements_.size()); }
  // Lowest and highest index (LBound 0 and UBound -1 while empty).
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  const std::string& Name() const { return name_; }
  // The indexes in use, ascending.
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (const auto& [i, e] : elements_) out.push_back(i);
    return out;
  }

  // Wires an event of every element, present and future, to a handler that
  // takes the element's Index first: On(&Label::MouseMove, [](int index,
  // int button, int shift, double x, double y) {...}).
  template <class C, class... A, class F>
  void On(Event<A...> C::*event, F handler) {
    static_assert(std::is_base_of_v<C, T>, "event of another control kind");
    auto bind = [event, handler](T& element, int index) {
      element.*event = [handler, index](A... args) { handler(index, std::forward<A>(args)...); };
    };
    for (auto& [i, e] : elements_) bind(*e, i);
    binders_.push_back(bind);
  }

 private:
  void DropLoaded() {
    const std::set<int> loaded = loaded_;
    for (int index : loaded)
      if (Exists(index)) Unload(index);
  }
  T& Get(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
      throw ControlError(name_ + "(" + std::to_string(index) + "): control array element doesn't exist");
    return *it->second;
  }
  T& Adopt(int index, std::unique_ptr<T> element) {
    element->index_ = index;
    for (auto& bind : binders_) bind(*element, index);
    T& ref = *element;
    last_ = &ref;
    elements_[index] = std::move(element);
    return ref;
  }

  Form* form_;
  Control* container_ = nullptr;
  std::string name_;
  long anchorSerial_;
  const Control* last_ = nullptr;  // the element placed last
  std::map<int, std::unique_ptr<T>> elements_;
  std::set<int> loaded_;  // the elements loaded at run time
  std::vector<std::function<void(T&, int)>> binders_;
};

}  // namespace ui
