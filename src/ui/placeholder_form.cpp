/*
 * Builds a small fixed window with one message and a Close button whose click unloads it.
 */
#include "ui/placeholder_form.h"

namespace ui {

PlaceholderForm::PlaceholderForm() : Form("Placeholder") {
  SetCaption("Vantor Zareze");
  SetBorderStyle(vbFixedSingle);
  Move(0, 0, 6000, 2800);
  MessageLabel.SetCaption("The main window is not built yet.");
  MessageLabel.SetFontSize(10);
  MessageLabel.SetAlignment(vbCenter);
  MessageLabel.Move(240, 480, 5280, 360);
  CloseCommand.SetCaption("Close");
  // Escape presses this button too, through the form's cancel-button handling.
  CloseCommand.SetCancel(true);
  CloseCommand.Move(2280, 1320, 1200, 420);
  CloseCommand.Click = [this] { CloseCommand_Click(); };
}

void PlaceholderForm::CloseCommand_Click() { Unload(); }

}  // namespace ui
