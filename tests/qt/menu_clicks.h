// Picks an item of a window's menu bar the way a person does: a click on
// each menu of the path, then on the item.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>

#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/qt/qt_host.h"

namespace qt_tests {

// A caption as the user reads it (no accelerator marks).
inline std::string Plain(QString text) { return text.remove('&').toStdString(); }

// False when a menu or the item is missing, or the path ends on the bar.
inline bool ClickMenu(ui::qt::QtHost& host, ui::Form& form, const std::vector<std::string>& path) {
  QMenuBar* bar = host.MenuBarOf(form);
  if (!bar) return false;
  QWidget* on = bar;
  QList<QAction*> actions = bar->actions();
  for (std::size_t i = 0; i < path.size(); ++i) {
    QAction* found = nullptr;
    for (QAction* a : actions)
      if (Plain(a->text()) == path[i]) found = a;
    if (!found) return false;
    const QRect r = on == bar ? bar->actionGeometry(found) : static_cast<QMenu*>(on)->actionGeometry(found);
    QTest::mouseClick(on, Qt::LeftButton, Qt::NoModifier, r.center());
    if (i + 1 == path.size()) return on != bar;
    QMenu* sub = found->menu();
    if (!sub || !QTest::qWaitFor([&] { return sub->isVisible(); }, 2000)) return false;
    on = sub;
    actions = sub->actions();
  }
  return false;
}

}  // namespace qt_tests
