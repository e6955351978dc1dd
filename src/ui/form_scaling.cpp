#include "ui/form_scaling.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"

namespace ui {

void ScaleFormTo(Form& form, double width, double height) {
  if (form.Height() <= 0) return;
  const double f = height / form.Height();
  for (Control* c : form.Controls()) {
    if (c->Kind() == ControlKind::Menu || c->Kind() == ControlKind::Timer) continue;
    c->Move(std::round(c->Left() * f), std::round(c->Top() * f), std::round(c->Width() * f),
            std::round(c->Height() * f));
    if (c->FontSize() > 0) c->SetFontSize(std::max(6.0, std::round(c->FontSize() * f * 2) / 2));
  }
  form.SetWidth(width);
  form.SetHeight(height);
}

}  // namespace ui
