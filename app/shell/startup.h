#pragma once
#include <QSize>
#include <QString>
#include <stdexcept>

class QApplication;

namespace shell {

// A start-up that cannot go on; the text says why and names the file.
class StartupError : public std::runtime_error {
 public:
  explicit StartupError(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString text() const { return QString::fromUtf8(what()); }
};

// The steps of start-up before any window: screen size, help file, the five settings (missing
// ones written back with their defaults), both databases, the upgrade check and the option
// flags. Throws StartupError when the program cannot go on (a file that cannot be opened or
// written, a setting that is no number).
void prepareStart(const QString& programDir, const QSize& screen);

// Runs start-up in programDir (splash, company check, login) and, after a successful login,
// the program's event loop; returns the exit code.
int runProgram(QApplication& app, const QString& programDir);

}  // namespace shell
