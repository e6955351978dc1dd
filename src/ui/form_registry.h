// Windows by name, for showing one on its own (the screenshot tool). Each
// module registers its windows from its registration function, which the
// program's start-up calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"

namespace ui {

using FormFactory = std::function<std::unique_ptr<Form>()>;

void RegisterForm(const std::string& name, FormFactory factory);
// A new instance of the named window (names ignore case), or nullptr.
std::unique_ptr<Form> CreateForm(const std::string& name);
std::vector<std::string> RegisteredForms();

// A window that a hook of the program was asked for and does not know: a
// fault of the program, which the event's dispatcher reports.
[[noreturn]] void NoSuchWindow(const std::string& window);

// The control layer's own window: the control gallery.
void RegisterUiForms();

}  // namespace ui
