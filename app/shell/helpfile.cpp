/*
 * Opens the help file named in the login state with the desktop's program. An empty path is
 * reported like a missing file, and nothing is launched then.
 */
#include "app/shell/helpfile.h"

#include <QDir>
#include <QFileInfo>

#include "app/shell/loginstate.h"
#include "platform/forms/prompter.h"
#include "platform/system/services.h"

namespace shell {

void showHelpFile() {
  const QString path = ls().helpFile;
  const QString shown = QDir::toNativeSeparators(path);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    kv::forms::ShowMsg(QStringLiteral("找不到帮助文件：") + shown);
    return;
  }
  if (!kv::sys::launcher().openDocument(path)) {
    kv::forms::ShowMsg(QStringLiteral("无法打开帮助文件：") + shown);
  }
}

}  // namespace shell
