// A window made larger or smaller as a whole: its controls follow in the
// window's proportion, as a resizing control scales them.
#pragma once

#include "ui/form.h"

namespace ui {

// Sets the window to width x height (twips); every control's place, size and
// font scale by height / the window's present height.
void ScaleFormTo(Form& form, double width, double height);

}  // namespace ui
