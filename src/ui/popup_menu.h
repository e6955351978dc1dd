// Pop-up menus: a menu of a window (with its sub-menus) shown at the pointer,
// as a right click opens it. The host shows the items and reports the one
// chosen; that item's Click then runs on its window like a menu bar choice.
#pragma once

#include <string>
#include <vector>

namespace ui {

class Menu;

// An item as the host shows it: a command, a separator ("-"), or a sub-menu
// when it has items of its own.
struct PopupItem {
  std::string Caption;
  bool Checked = false;
  bool Enabled = true;
  int Id = -1;  // the command's number in the menu shown; -1 for a sub-menu or separator
  std::vector<PopupItem> Items;
};

// The visible items under menu, commands numbered in menu order; the
// commands themselves, by number, go to commands.
std::vector<PopupItem> PopupItemsOf(const Menu& menu, std::vector<Menu*>& commands);

// Shows the visible items of menu at the pointer and waits for the user's
// choice; the chosen item's Click runs (unless it or a menu above it is
// disabled). Returns the chosen item, nullptr when the menu was closed.
Menu* PopupMenu(Menu& menu);

}  // namespace ui
