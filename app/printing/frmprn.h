#pragma once
// The preview window "预览": one preview control that fills the window but for its margins,
// and the home of the shared print object Prn through which every page document is drawn. Prn
// lives for the whole run; closing the window does not discard it.
#include <QDialog>

#include "app/printing/prncls.h"

namespace kv::print {
class PreviewControl;
}

class Frmprn : public QDialog {
  Q_OBJECT
 public:
  explicit Frmprn(QWidget* parent = nullptr);

  // The shared print object.
  static PrnCls& Prn();

  // The preview control, the target of a document shown in the window.
  kv::print::PreviewControl* preview1() const { return preview1_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  kv::print::PreviewControl* preview1_ = nullptr;
};
