/*
 * Gives the program its clock, launcher and machine name. Each call to clock or launcher looks
 * into a slot and falls back to a built-in object when the slot is empty, so a replacement takes
 * effect at the next call. The machine name has no such slot.
 */
#include "platform/system/services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace kv::sys {

namespace {

class SystemClock final : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class RealLauncher final : public Launcher {
 public:
  bool start(const QString& program, const QStringList& args) override {
    if (program.isEmpty()) return false;
    // True means the program was started; its end and exit code are not awaited.
    return QProcess::startDetached(program, args);
  }

  bool openDocument(const QString& path) override {
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    // Made absolute first, since a relative path would give a relative URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  }

  QString findProgram(const QString& name) const override {
    if (name.isEmpty()) return {};
    return QStandardPaths::findExecutable(name);
  }
};

std::unique_ptr<Clock>& installedClock() {
  static std::unique_ptr<Clock> c;
  return c;
}

std::unique_ptr<Launcher>& installedLauncher() {
  static std::unique_ptr<Launcher> l;
  return l;
}

}  // namespace

Clock& clock() {
  static SystemClock system;
  if (auto& c = installedClock()) return *c;
  return system;
}

// Destroys the clock installed before, so a reference from clock() must not be kept across this
// call.
void setClock(std::unique_ptr<Clock> c) { installedClock() = std::move(c); }

Launcher& launcher() {
  static RealLauncher real;
  if (auto& l = installedLauncher()) return *l;
  return real;
}

void setLauncher(std::unique_ptr<Launcher> l) { installedLauncher() = std::move(l); }

QString GetMachineName() {
  constexpr int kBufferSize = 255;
  return QSysInfo::machineHostName().left(kBufferSize);
}

}  // namespace kv::sys
