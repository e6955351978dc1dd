/*
 * Sends a message by running xdg-email and packs a single file with libzip. TheMailer and
 * TheZipper return the installed object when there is one, otherwise a built-in default. Installed
 * objects are not owned and must stay alive until they are replaced. Both defaults report failure
 * as MailError.
 */
#include "platform/mail.h"

#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

extern char** environ;

namespace platform {

namespace {

class DesktopMailer : public Mailer {
 public:
  void Send(const MailMessage& m) override {
    std::vector<std::string> args{"xdg-email", "--utf8", "--subject", m.Subject, "--body", m.Body};
    if (!m.Attachment.empty()) {
      args.push_back("--attach");
      args.push_back(m.Attachment);
    }
    for (const std::string& r : m.Recipients) args.push_back(r);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change between here and the spawn.
    // The list has to end with a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-email", nullptr, nullptr, argv.data(), environ) != 0)
      throw MailError("the mail client could not be started");
    int status = 0;
    // Send blocks here until xdg-email ends. An end by signal counts as a failure, as a non-zero
    // exit status does.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw MailError("the mail client did not take the message");
  }
};

class LibZipper : public Zipper {
 public:
  void ZipOneFile(const std::filesystem::path& zipFile, const std::filesystem::path& file) override {
    int err = 0;
    zip_t* archive = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!archive) throw MailError("the zip file could not be created");
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (!source || zip_file_add(archive, file.filename().c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      // The archive owns the source only once zip_file_add has succeeded.
      if (source) zip_source_free(source);
      zip_discard(archive);
      throw MailError("the file could not be packed");
    }
    if (zip_close(archive) != 0) {
      // A failed zip_close leaves the archive open, so it still has to be discarded.
      zip_discard(archive);
      throw MailError("the zip file could not be written");
    }
  }
};

Mailer*& InstalledMailer() {
  static Mailer* m = nullptr;
  return m;
}
Zipper*& InstalledZipper() {
  static Zipper* z = nullptr;
  return z;
}

}  // namespace

Mailer& TheMailer() {
  static DesktopMailer desktop;
  return InstalledMailer() ? *InstalledMailer() : desktop;
}
void SetMailer(Mailer* mailer) { InstalledMailer() = mailer; }

Zipper& TheZipper() {
  static LibZipper libzip;
  return InstalledZipper() ? *InstalledZipper() : libzip;
}
void SetZipper(Zipper* zipper) { InstalledZipper() = zipper; }

}  // namespace platform
