// Opening a web address in the desktop's browser ("xdg-open", arguments
// passed without a shell), behind a small interface that tests replace.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ShellOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The opener ran and did not open the address (no program for it): the
// request itself was made, which some callers take as done.
class ShellOpenRefused : public ShellOpenError {
 public:
  using ShellOpenError::ShellOpenError;
};

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

// Opens an https address; anything else (another scheme, blanks or control
// characters) is refused with ShellOpenError before anything is started.
void OpenWebAddress(const std::string& address);
// The opener used by OpenWebAddress; nullptr restores the desktop's.
void SetAddressOpener(AddressOpener* opener);

}  // namespace platform
