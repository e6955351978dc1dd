// A copy of the program started on a data folder of its own and driven
// through its test driver (ZZ_TEST_DRIVER): commands written to it, its
// answers and the message boxes it shows read back.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qt_tests {

// Sleeps in the event loop until something arrives (or 20 ms pass), so the
// programs have the processor while they work; false after ms.
inline bool PumpUntil(const std::function<bool()>& done, qint64 ms) {
  QElapsedTimer clock;
  clock.start();
  QTimer wake;
  wake.start(20);
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

class DrivenProgram {
 public:
  ~DrivenProgram() { Kill(); }

  // Started with its data folder at home and `env` more in its
  // environment; its errors go to home's stderr.txt (added to, or
  // written anew).
  void Start(const std::filesystem::path& home, const std::map<QString, QString>& more, bool appendErrors) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEVUDA_HOME", QString::fromStdString(home.string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZZ_TEST_DRIVER", "1");
    for (const auto& [name, value] : more) env.insert(name, value);
    p_.setProcessEnvironment(env);
    p_.setProgram(ZZ_PROGRAM);
    p_.setProcessChannelMode(QProcess::SeparateChannels);
    const QString errors = QString::fromStdString((home / "stderr.txt").string());
    if (appendErrors)
      p_.setStandardErrorFile(errors, QIODevice::Append);
    else
      p_.setStandardErrorFile(errors);
    QObject::connect(&p_, &QProcess::readyReadStandardOutput, [this] { Read(); });
    p_.start();
  }
  bool Running() const { return p_.state() != QProcess::NotRunning; }
  void Kill() {
    if (!Running()) return;
    p_.kill();
    p_.waitForFinished(5000);
  }

  // One command, its answer ("ok ..." or "no ...").
  std::string Do(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : "\t") + f;
    line += "\n";
    p_.write(line.data(), static_cast<qint64>(line.size()));
    if (!PumpUntil([&] { return !replies_.empty() || !Running(); }, 30000) || replies_.empty()) return "no answer";
    std::string r = replies_.front();
    replies_.pop_front();
    return r;
  }
  bool Ok(const std::vector<std::string>& fields) { return Do(fields).starts_with("ok"); }
  bool Shows(const std::string& form) { return (" " + Do({"forms"}) + " ").find(" " + form + " ") != std::string::npos; }

  // Message boxes shown and not yet answered; every box shown.
  std::deque<std::string> Boxes;
  std::vector<std::string> AllBoxes;

 protected:
  QProcess p_;

 private:
  void Read() {
    buffer_ += p_.readAllStandardOutput().toStdString();
    for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
      const std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      if (line.starts_with("> ")) replies_.push_back(line.substr(2));
      if (line.starts_with("! box ")) {
        Boxes.push_back(line.substr(6));
        AllBoxes.push_back(line.substr(6));
      }
    }
  }

  std::string buffer_;
  std::deque<std::string> replies_;
};

}  // namespace qt_tests
