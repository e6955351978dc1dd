/*
 * Maps window names to factories in one shared table, so a window can be made by name once it has
 * been registered.
 */
#include "ui/form_registry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "ui/control_gallery.h"

namespace ui {

namespace {
std::string Key(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Filled once at start-up, before any window shows.
std::map<std::string, std::pair<std::string, FormFactory>>& Registry() {
  static std::map<std::string, std::pair<std::string, FormFactory>> registry;
  return registry;
}
}  // namespace

// Registering a name again, in whatever case, replaces the earlier factory. The spelling given is
// kept for RegisteredForms.
void RegisterForm(const std::string& name, FormFactory factory) { Registry()[Key(name)] = {name, std::move(factory)}; }

std::unique_ptr<Form> CreateForm(const std::string& name) {
  auto it = Registry().find(Key(name));
  return it == Registry().end() ? nullptr : it->second.second();
}

// The names come in the order of their upper-cased keys, not of registration.
std::vector<std::string> RegisteredForms() {
  std::vector<std::string> names;
  for (const auto& [key, entry] : Registry()) names.push_back(entry.first);
  return names;
}

void NoSuchWindow(const std::string& window) {
  // Derives from std::exception, so Dispatch shows this text in its message box.
  throw std::logic_error("No window of the program is linked as \"" + window + "\".");
}

void RegisterUiForms() {
  RegisterForm("ControlGallery", [] { return std::make_unique<ControlGallery>(); });
}

}  // namespace ui
