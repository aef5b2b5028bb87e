#pragma once
// Another workstation acting at the moment a save begins its write transaction: the action
// runs once, when the watched connection starts its first BEGIN statement, so that whatever
// the action writes (through its own connection) is there before the save reads anything.
#include <functional>

#include "platform/db/database.h"

namespace kv::test {

class AtBegin {
 public:
  AtBegin(kv::db::Database& watched, std::function<void()> action);
  ~AtBegin();
  AtBegin(const AtBegin&) = delete;
  AtBegin& operator=(const AtBegin&) = delete;

  bool fired() const { return fired_; }

 private:
  static int onStatement(unsigned type, void* context, void* statement, void* sql);

  kv::db::Database& watched_;
  std::function<void()> action_;
  bool fired_ = false;
};

}  // namespace kv::test
