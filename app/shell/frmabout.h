#pragma once
// The about window: names the system and the company that uses it, and starts a
// system-information program of the machine on request.
#include <QDialog>

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  // Starts the first system-information program found on the machine, without a shell;
  // shows "此时系统信息不可用" when there is none or it cannot be started.
  static void StartSysInfo();
  // The programs looked for, in order.
  static const QStringList& sysInfoPrograms();
};
