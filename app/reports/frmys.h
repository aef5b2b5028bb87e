#pragma once
// The customer receivables (客户应收款): the credit sales still open, of one customer or of
// all, within sale dates; a receipt posted against a listed sale (logged, and shown in its row
// at once), the slip of a listed sale in the slip viewer, and the list printed.
#include "app/reports/openamountswindow.h"

class QLineEdit;

class Frmys : public reports::OpenAmountsWindow {
  Q_OBJECT
 public:
  explicit Frmys(QWidget* parent = nullptr);

  // The date frame's 确定: the listing, then the frame hidden (kept after a message).
  bool confirmDates();
  void print() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  std::optional<reports::OpenAmountList> query() override;
  bool post(const reports::OpenAmount& row, qint64 amount) override;
  void posted(int index, qint64 amount) override;
  void showDocument(const QString& number) override;

 private:
  void pickCustomer();
  void selectAllWhenBlank();

  QWidget* frame1_ = nullptr;
  QLineEdit* fromBox_ = nullptr;  // Text11_0
  QLineEdit* toBox_ = nullptr;    // Text11_1
};
