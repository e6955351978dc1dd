// Every window event runs through Dispatch. An error escaping its handler (a
// file that cannot be written, any std::exception) is shown in a message box
// whose prompt is the error text, and the program goes on with the next event.
#pragma once

#include <functional>

namespace ui {

void Dispatch(const std::function<void()>& handler);


// The number of the innermost event running now: each event gets a new one
// (0 while none runs).
unsigned long CurrentEventNumber();

}  // namespace ui
