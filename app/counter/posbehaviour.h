#pragma once
// What a counter variant brings to the counter window where it acts otherwise than the counter:
// the slip editor's save of a slip loaded again, the slip viewer's page slip. The variants live
// in a later folder and hand the window one of these; where a hook answers nothing, the
// counter's own save and print serve.
#include <QTime>
#include <functional>
#include <optional>

#include "app/counter/countersave.h"
#include "app/counter/posslipprint.h"

namespace counter {

class PosBehaviour {
 public:
  virtual ~PosBehaviour() = default;
  // 保存 (F5 where the window has it): nullopt leaves the save to the counter's save of a new
  // slip.
  virtual std::optional<SaveResult> save(kv::db::Database& db, CounterSlip& slip,
                                         const std::function<bool()>& askCredit, const QTime& now) {
    (void)db;
    (void)slip;
    (void)askCredit;
    (void)now;
    return std::nullopt;
  }
  // The page slip (打印 and F8 with the page route): false leaves it to the counter's page slip.
  virtual bool printPage(const PosSlipPrint& slip) {
    (void)slip;
    return false;
  }
};

}  // namespace counter
