/*
 * Checks a web address and hands it to the installed opener, or else to one that runs xdg-open and
 * waits for its exit status.
 */
#include "platform/shell_open.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace platform {

namespace {

class DesktopOpener : public AddressOpener {
 public:
  void Open(const std::string& address) override {
    std::string program = "xdg-open", argument = address;
    // The argument list needs writable strings, hence the local copies; the null entry ends it.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0)
      throw ShellOpenError("the web browser could not be started");
    int status = 0;
    // Waiting also reaps the child, so no zombie process stays behind.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw ShellOpenRefused("the web browser did not take the address");
  }
};

AddressOpener*& Installed() {
  static AddressOpener* opener = nullptr;
  return opener;
}

}  // namespace

void OpenWebAddress(const std::string& address) {
  if (address.rfind("https://", 0) != 0) throw ShellOpenError("only https addresses are opened");
  // Bytes outside 33..126 are refused, so a non-ASCII letter must come percent-encoded.
  for (unsigned char c : address)
    if (c <= ' ' || c >= 127) throw ShellOpenError("the address holds characters that are not allowed");
  static DesktopOpener desktop;
  (Installed() ? *Installed() : desktop).Open(address);
}

void SetAddressOpener(AddressOpener* opener) { Installed() = opener; }

}  // namespace platform
