#include "platform/forms/dberror.h"

#include "platform/db/error.h"

namespace kv::forms {

bool runShowingDbError(const std::function<void()>& work, const QString& title) {
  try {
    work();
  } catch (const kv::db::Error& e) {
    ShowMsg(e.text(), title);
    return false;
  }
  return true;
}

}  // namespace kv::forms
