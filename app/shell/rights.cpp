/*
 * Queries the stored right afresh at each check, so a saved change counts at once; any value other
 * than 1 refuses the item and shows the message.
 */
#include "app/shell/rights.h"

#include "app/shell/loginstate.h"
#include "platform/forms/prompter.h"

namespace shell {

short GetRight(const QString& user, short area) {
  kv::db::Value v = ls().sysdb->scalar(
      QStringLiteral("SELECT righta FROM righta WHERE username=? AND menu=? ORDER BY rowid"),
      {user, static_cast<int>(area)});
  return static_cast<short>(v.toInt());
}

bool checkRight(short area) {
  if (GetRight(ls().curuser, area) == 1) return true;
  kv::forms::ShowMsg(QStringLiteral("你没有权限使用此功能！"), QString());
  return false;
}

}  // namespace shell
