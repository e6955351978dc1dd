// This test program started again as a second program, to run one of its
// tests with more in its environment (how the test knows it was started so).
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The second program's process id, or -1 when it could not be started.
inline pid_t StartThisTestAgain(const std::string& test, const std::vector<std::string>& env) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  std::string filter = "--gtest_filter=" + test;
  char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
  pid_t child = 0;
  if (::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  return child;
}

// Runs the second program to its end: its exit status, or -1 when it could
// not be started or did not exit.
inline int RunThisTestAgain(const std::string& test, const std::vector<std::string>& env) {
  const pid_t child = StartThisTestAgain(test, env);
  if (child < 0) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace testing_support
