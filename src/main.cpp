// The executable: the desktop host, the program's windows, its start.
#include "app/startup.h"
#include "ui/form_registry.h"
#include "ui/qt/program.h"

namespace {

// Every window that can be shown on its own by name (--screenshot).
void RegisterForms() {
  ui::RegisterUiForms();
  app::RegisterAppForms();
}

}  // namespace

int main(int argc, char** argv) { return ui::qt::RunProgram(argc, argv, RegisterForms, app::StartProgram); }
