/*
 * Holds the shared instance of each season window in one set of slots, made on first use and
 * handed out by reference. ConsoleExists asks its slot without making a window, and the reset
 * empties them together.
 */
#include "season/season_windows.h"

#include "season/console/console_window.h"
#include "season/playoffs/playoff_window.h"
#include "season/schedule/schedule_dialogs.h"
#include "season/schedule/schedule_window.h"

namespace season {

namespace {
struct Slots {
  ui::FormSlot<QVAUTOPLAY> console;
  ui::FormSlot<QVSCHEDULE> schedule;
  ui::FormSlot<QVNEWSCHEDULE> name;
  ui::FormSlot<QVCOMPUTERSCHEDULE> generator;
  ui::FormSlot<QvImportCsvSchedule> import;
};
Slots& TheSlots() {
  static Slots s;
  return s;
}
}  // namespace

QVAUTOPLAY& ConsoleWindow() { return TheSlots().console(); }
bool ConsoleExists() { return TheSlots().console.Exists(); }
QVSCHEDULE& ScheduleWindow() { return TheSlots().schedule(); }
QVNEWSCHEDULE& NewScheduleWindow() { return TheSlots().name(); }
QVCOMPUTERSCHEDULE& GeneratorWindow() { return TheSlots().generator(); }
QvImportCsvSchedule& ImportWindow() { return TheSlots().import(); }

// References got from the accessors above must not be kept across this call. The playoff window is
// kept elsewhere and is dropped through its own reset.
void ResetSeasonWindows() {
  Slots& s = TheSlots();
  s.console.Reset();
  s.schedule.Reset();
  s.name.Reset();
  s.generator.Reset();
  s.import.Reset();
  ResetPlayoffWindow();
}

}  // namespace season
