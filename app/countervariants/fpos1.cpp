/*
 * Sets up the counter window in editor mode and replaces its save step, so that a save goes
 * through resaveSlip.
 */
#include "app/countervariants/fpos1.h"

#include "app/countervariants/slipresave.h"

namespace {

class EditorBehaviour : public counter::PosBehaviour {
 public:
  std::optional<counter::SaveResult> save(kv::db::Database& db, counter::CounterSlip& slip,
                                          const std::function<bool()>& askCredit,
                                          const QTime& now) override {
    // The number comes from the loaded slip, so the stored rows are replaced under it and no new
    // number is taken.
    return countervariants::resaveSlip(db, slip, slip.loadedNumber, askCredit, now);
  }
};

}  // namespace

Fpos1::Fpos1(QWidget* parent)
    : Fpos(counter::PosMode::Editor, std::make_unique<EditorBehaviour>(), parent) {}
