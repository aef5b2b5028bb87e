#include "app/shell/startup.h"

#include <QtGlobal>

#include "app/shell/dbfiles.h"
#include "app/shell/loginstate.h"
#include "platform/ini/profile.h"
#include "platform/text/vb.h"

namespace shell {

namespace {

// A settings value that must read as a number.
double settingNumber(const QString& section, const QString& key, const QString& value,
                     const QString& iniPath) {
  if (!kv::text::IsNumeric(value))
    throw StartupError(QStringLiteral("设置文件 %1 中 [%2] %3 的值“%4”不是数字，程序不能启动。")
                           .arg(iniPath, section, key, value));
  return kv::text::Val(value);
}

}  // namespace

void prepareStart(const QString& programDir, const QSize& screen) {
  LoginState& s = ls();
  s.scrwidth = static_cast<short>(screen.width());
  s.scrheight = static_cast<short>(screen.height());
  s.programDir = programDir;
  s.helpFile = programDir + QStringLiteral("/Korvane.chm");
  s.iniPath = programDir + QStringLiteral("/data.ini");

  using kv::ini::GetIniString;
  const QString shared = GetIniString("computer", "computer1", " ", s.iniPath);
  s.spos = GetIniString("pos", "Spos", "0", s.iniPath);
  s.sfilter = GetIniString("filter", "filter", " ", s.iniPath);
  s.ssh = GetIniString("sh", "sh", "0", s.iniPath);
  const QString mark = GetIniString("sh", "option", "0", s.iniPath);

  const bool network = settingNumber("sh", "sh", s.ssh, s.iniPath) == 1;
  // The mark must be a number; the upgrade check runs at every start all the same, since a
  // file may have been replaced or a start cut short since the mark was written.
  settingNumber("sh", "option", mark, s.iniPath);

  try {
    openDatabases(network, shared, programDir);
    // A step that fails leaves the rest of the layout in place; what went wrong goes to the
    // standard error, as the upgrade shows no message.
    upgradeDatabases(*s.maindb, *s.sysdb, s.iniPath,
                     [](const QString& e) { qWarning("upgrade check: %s", qUtf8Printable(e)); });
    loadOptions();
  } catch (const kv::db::Error& e) {
    throw StartupError(e.text());
  }
}

}  // namespace shell
