// Runs work on a thread of its own, and fails the test at once (ending the
// test program) when it has not ended within seconds: a hang is a failure,
// not a test that never ends.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>

namespace testing_support {

inline void WithinSeconds(int seconds, const std::function<void()>& work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
    std::fprintf(stderr, "hung for %d seconds\n", seconds);
    std::_Exit(3);
  }
  done.get();
}

}  // namespace testing_support
