// The executable: the desktop host, the program's windows, its start.
#include "ui/form_registry.h"
#include "ui/placeholder_form.h"
#include "ui/qt/program.h"

namespace {

// Every window that can be shown on its own by name (--screenshot).
void RegisterForms() { ui::RegisterUiForms(); }

// Until the main window exists, the program opens a placeholder.
void StartProgram() {
  static ui::PlaceholderForm placeholder;
  placeholder.Show();
}

}  // namespace

int main(int argc, char** argv) { return ui::qt::RunProgram(argc, argv, RegisterForms, StartProgram); }
