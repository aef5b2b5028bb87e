#pragma once
// Fakes of the outside world for tests: a clock that says what the test wants and a launcher
// that records what would have been started.
#include <map>
#include <vector>

#include "platform/system/services.h"

namespace kv::test {

class FakeClock : public kv::sys::Clock {
 public:
  QDateTime current;
  QDateTime now() const override { return current; }
};

class FakeLauncher : public kv::sys::Launcher {
 public:
  struct Start {
    QString program;
    QStringList args;
  };
  std::vector<Start> starts;            // every start call
  QStringList opened;                   // every openDocument call
  bool result = true;                   // what start and openDocument return
  std::map<QString, QString> programs;  // findProgram: name -> path (absent = not found)

  bool start(const QString& program, const QStringList& args) override;
  bool openDocument(const QString& path) override;
  QString findProgram(const QString& name) const override;
};

// Installs a FakeClock set to now for its lifetime, then restores the system clock.
class ScopedClock {
 public:
  explicit ScopedClock(const QDateTime& now = QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

  void set(const QDateTime& now) { c_->current = now; }
  FakeClock* operator->() { return c_; }

 private:
  FakeClock* c_;
};

// Installs a FakeLauncher for its lifetime, then restores the real launcher.
class ScopedLauncher {
 public:
  ScopedLauncher();
  ~ScopedLauncher();
  ScopedLauncher(const ScopedLauncher&) = delete;
  ScopedLauncher& operator=(const ScopedLauncher&) = delete;

  FakeLauncher& get() { return *l_; }
  FakeLauncher* operator->() { return l_; }

 private:
  FakeLauncher* l_;
};

}  // namespace kv::test
