// Sending a message through the desktop's mail client, and packing one file
// into a zip file, behind small interfaces that tests replace.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class MailError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MailMessage {
  std::string Subject;
  std::string Body;
  std::vector<std::string> Recipients;  // addresses
  std::string Attachment;               // full path, "" for none
};

class Mailer {
 public:
  virtual ~Mailer() = default;
  // Hands the message to the mail client; MailError when it cannot.
  virtual void Send(const MailMessage& message) = 0;
};

class Zipper {
 public:
  virtual ~Zipper() = default;
  // Packs one file (without its folder) into a new zip file; MailError when
  // it cannot.
  virtual void ZipOneFile(const std::filesystem::path& zipFile, const std::filesystem::path& file) = 0;
};

// The program's mailer ("xdg-email", arguments passed without a shell) and
// zipper (libzip), unless others were set.
Mailer& TheMailer();
void SetMailer(Mailer* mailer);
Zipper& TheZipper();
void SetZipper(Zipper* zipper);

}  // namespace platform
