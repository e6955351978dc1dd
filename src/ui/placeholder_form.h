// The window the program opens until its main window exists.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

class PlaceholderForm : public Form {
 public:
  PlaceholderForm();

  Label MessageLabel{*this, "MessageLabel"};
  CommandButton CloseCommand{*this, "CloseCommand"};

 private:
  void CloseCommand_Click();
};

}  // namespace ui
