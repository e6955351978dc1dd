// Starts the desktop program: the Qt application, the host, the windows'
// registration, then the program's own start (its first window).
//
//   zareze                          runs the program
//   zareze --screenshot FORM OUT    shows the registered window FORM and
//                                   writes a PNG of it to OUT
//   zareze --help                   prints the usage (no display needed)
#pragma once

#include <functional>

namespace ui::qt {

int RunProgram(int argc, char** argv, const std::function<void()>& registerForms,
               const std::function<void()>& start);

}  // namespace ui::qt
