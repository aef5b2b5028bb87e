#pragma once
// The window the stock adjustment documents share, on the shared document window: the number,
// date (with its picker), maker and checker boxes, the warehouse lists (receiving, and issuing
// with the handler and its picker for a transfer), the package box above the lines grid, and
// the print. The windows of the three kinds are thin subclasses.
#include <QStringList>

#include "app/documents/documentwindow.h"

namespace kv::forms {
class CodeNameCombo;
}

namespace stockdocs {

class StockWindow : public documents::DocumentWindow {
  Q_OBJECT
 public:
  // Warehouse codes, one per entry of the receiving / issuing list (both lists hold every
  // warehouse in table order).
  QStringList warehouseCodes() const;
  QStringList issuingWarehouseCodes() const;

 protected:
  // A transfer has an issuing warehouse and a handler; the other kinds the hidden supplier box.
  StockWindow(const documents::DocumentKind& kind, bool transfer, QWidget* parent = nullptr);

  void fillLists() override;
  void printBill() override;
  // Captions of the printed quantity, price and amount columns, when not the plain ones.
  void setPrintCaptions(const QStringList& figures) { figureCaptions_ = figures; }

 private:
  bool transfer_;
  QStringList figureCaptions_;
  kv::forms::CodeNameCombo* receiving_ = nullptr;  // Combo1(0), of a transfer Combo1(1)
  kv::forms::CodeNameCombo* issuing_ = nullptr;    // Combo1(0) of a transfer
};

}  // namespace stockdocs
