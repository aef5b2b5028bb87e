#pragma once
// The text print of a grid sales slip for the preprinted form in the printer on "LPT1": code
// page 936 text and the printer's control bytes, each line ended by CR LF. The header sits at
// fixed places of the form, at least six line pairs follow, then the total in capital numerals
// (seven integer places, 角 and 分) and the figures, the remark and the maker.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sales {

struct GridSlipText {
  QString number;    // slip number
  QDate date;        // slip date
  QString time;      // time the slip was made
  QString method;    // sales method, printed as it stands
  QString customer;  // customer name
  QString remark;
  QString maker;
  // Grid rows: code, name, unit, quantity, price, amount; rows with a blank code are skipped.
  std::vector<QStringList> lines;
  QString total;  // the amount total as the totals grid shows it (a plain number)
};

// The total's line: capitals place by place, then the figures. Empty when the total has more
// than seven integer places, which the form cannot hold.
std::optional<QByteArray> gridSlipTotalLine(const QString& total);

// The whole print; empty when the total does not fit the form.
std::optional<QByteArray> gridSlipBytes(const GridSlipText& slip);

// Sends the print to "LPT1". On failure returns false and sets *message to the text to show:
// "合计金额超出打印格式" for a total the form cannot hold, "销售单打印失败：" + the port's
// reason when the port fails.
bool PrintGridSlip(const GridSlipText& slip, QString* message);

}  // namespace sales
