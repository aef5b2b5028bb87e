/*
 * Stands between database work and the user: one function runs the work and shows a failure at
 * once, the other only composes a text from the kind of failure and leaves showing it to the
 * caller.
 */
#include "platform/forms/dberror.h"

#include "platform/db/error.h"

namespace kv::forms {

bool runShowingDbError(const std::function<void()>& work, const QString& title) {
  try {
    // Only kv::db::Error is caught; any other exception leaves this function.
    work();
  } catch (const kv::db::Error& e) {
    ShowMsg(e.text(), title);
    return false;
  }
  return true;
}

QString writeFailureText(const kv::db::Error& e, const QString& notDone) {
  QString cause, remedy;
  if (e.busy()) {
    cause = QStringLiteral("数据库正被其他工作站使用");
    remedy = QStringLiteral("请稍后再试");
  } else if (e.full()) {
    cause = QStringLiteral("磁盘已满");
    remedy = QStringLiteral("请清理出磁盘空间后再试");
  } else if (e.readOnly()) {
    cause = QStringLiteral("数据库文件是只读的");
    remedy = QStringLiteral("请检查数据库文件及其文件夹的写入权限");
  } else {
    return e.text();
  }
  // For a busy database and the notDone text "本次金额没有记入" this gives "数据库正被其他工作站使用，本次金额没有记入，请稍后再试！".
  return cause + u'，' + notDone + u'，' + remedy + u'！';
}

}  // namespace kv::forms
