// The coach file import window QVIMPORTCOACHES ("Import Coaches"): the coach
// files of the league folder; a double-click applies one to its team.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace exchange {

class QVIMPORTCOACHES : public ui::Form {
 public:
  QVIMPORTCOACHES();

  ui::Label Label1{*this, "Label1"};
  ui::FileList File1{*this, "File1"};
  ui::Label Label2{*this, "Label2"};
  ui::CommandButton Command1{*this, "Command1"};

  void File1_DblClick();

 protected:
  void Form_Activate() override;
};

void ShowImportCoaches();

}  // namespace exchange
