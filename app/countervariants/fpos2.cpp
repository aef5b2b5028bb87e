/*
 * Sets up the counter window in viewer mode with a save step that does nothing and a page print
 * that uses the viewer's own layout.
 */
#include "app/countervariants/fpos2.h"

#include "app/countervariants/viewerpageprint.h"

namespace {

class ViewerBehaviour : public counter::PosBehaviour {
 public:
  std::optional<counter::SaveResult> save(kv::db::Database&, counter::CounterSlip&,
                                          const std::function<bool()>&, const QTime&) override {
    // A default SaveResult has the outcome Ignored.
    return counter::SaveResult{};  // nothing is ever written here
  }
  bool printPage(const counter::PosSlipPrint& slip) override {
    countervariants::printViewerSlip(slip);
    return true;
  }
};

}  // namespace

Fpos2::Fpos2(QWidget* parent)
    : Fpos(counter::PosMode::Viewer, std::make_unique<ViewerBehaviour>(), parent) {}
