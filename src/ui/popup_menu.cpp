/*
 * Flattens a menu tree into plain items for the host while recording its commands in a side list,
 * so that the number the host returns indexes straight back to the menu to click.
 */
#include "ui/popup_menu.h"

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/host.h"

namespace ui {

std::vector<PopupItem> PopupItemsOf(const Menu& menu, std::vector<Menu*>& commands) {
  std::vector<PopupItem> items;
  for (Menu* m : menu.Items()) {
    if (!m->Visible()) continue;
    PopupItem item;
    item.Caption = m->Caption();
    item.Checked = m->Checked();
    item.Enabled = m->Enabled();
    item.Items = PopupItemsOf(*m, commands);
    // A sub-menu whose children are all hidden comes out empty and so is numbered as a command.
    if (item.Items.empty() && item.Caption != "-") {
      item.Id = static_cast<int>(commands.size());
      commands.push_back(m);
    }
    items.push_back(std::move(item));
  }
  return items;
}

Menu* PopupMenu(Menu& menu) {
  std::vector<Menu*> commands;
  const std::vector<PopupItem> items = PopupItemsOf(menu, commands);
  if (items.empty()) return nullptr;
  const int chosen = TheHost().ShowPopupMenu(menu.ParentForm(), items);
  if (chosen < 0 || chosen >= static_cast<int>(commands.size())) return nullptr;
  Menu* m = commands[static_cast<std::size_t>(chosen)];
  m->UserClick();
  return m;
}

}  // namespace ui
