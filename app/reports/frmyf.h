#pragma once
// The supplier payables (供应商应付款): the purchase receipts still payable, of one supplier or
// of all; a payment posted against a listed receipt (the list read again at once), the receipt
// of a listed row in the purchase receipt window as a viewer, and the list printed.
#include <QString>
#include <optional>

#include "app/reports/openamountswindow.h"

class Frmyf : public reports::OpenAmountsWindow {
  Q_OBJECT
 public:
  explicit Frmyf(QWidget* parent = nullptr);

  void print() override;

 protected:
  std::optional<reports::OpenAmountList> query() override;
  bool post(const reports::OpenAmount& row, qint64 amount) override;
  void posted(int index, qint64 amount) override;
  void showDocument(const QString& number) override;

 private:
  std::optional<QString> listed_;  // the supplier of the list shown; nullopt: all
};
