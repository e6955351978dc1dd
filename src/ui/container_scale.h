// Twips of the screen per unit of the places of the controls inside a
// container: shared by the controls that measure themselves and the host
// that places them, so both read a place the same way.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

// Inside `container` (the window itself when null): the window's scale;
// across or down a picture box given a scale of its own, that scale over
// its inner size (in the units of the picture's own container); else twips.
// A scale of 0 counts as none.
inline void TwipsPerUnit(const Form& form, const Control* container, double& sx, double& sy) {
  sx = sy = 1;
  if (!container) {
    if (form.CustomScale() && form.ScaleWidth() != 0 && form.ScaleHeight() != 0) {
      sx = form.ClientWidth() / form.ScaleWidth();
      sy = form.ClientHeight() / form.ScaleHeight();
    }
    return;
  }
  if (container->Kind() != ControlKind::PictureBox) return;
  const auto* pb = static_cast<const PictureBox*>(container);
  if (!pb->CustomScale()) return;
  double ux = 1, uy = 1;
  TwipsPerUnit(form, pb->Container(), ux, uy);
  if (pb->CustomScaleWidth()) sx = pb->InnerWidth() * ux / pb->ScaleWidth();
  if (pb->CustomScaleHeight()) sy = pb->InnerHeight() * uy / pb->ScaleHeight();
}

}  // namespace ui
