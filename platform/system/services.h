#pragma once
// The outside world the windows reach: the clock, the machine's name and outside programs.
// Each is a replaceable service so that tests control the date and never start a program.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace kv::sys {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
  QDate today() const { return now().date(); }
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts a program without a shell; returns false when it could not be started.
  virtual bool start(const QString& program, const QStringList& args) = 0;
  // Opens a file with the desktop's default program; returns false on failure.
  virtual bool openDocument(const QString& path) = 0;
  // Finds a program on the PATH; empty when there is none.
  virtual QString findProgram(const QString& name) const = 0;
};

Clock& clock();
void setClock(std::unique_ptr<Clock> c);  // nullptr restores the system clock

Launcher& launcher();
void setLauncher(std::unique_ptr<Launcher> l);  // nullptr restores the real launcher

// The computer's name (host name), as the counters show it for the workstation of a slip.
QString GetMachineName();

}  // namespace kv::sys
