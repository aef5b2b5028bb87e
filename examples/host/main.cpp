// A delivery form of a host program: a code picker for the customer, a table of 150 lines,
// a rule under it, a check box and the print control. "host_form FILE" prints the form into
// the PDF file FILE without a click and tells the number of pages; with no file it shows the
// form, whose print control prints on the system's printer. The host has headers of its own
// named like the platform's ("platform/db/database.h" ...) on its include path.
#include <cobbet/pellory.h>
#include <quillon/printerbackend.h>
#include <quillon/printpreview.h>
#include <quillon/tessadel.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>
#include <memory>

#include "platform/db/database.h"
#include "platform/forms/propertybag.h"

namespace {

constexpr int kLines = 150;

// The delivery's lines: a code ("L001" ...), a product and a quantity.
QTableWidget* makeLines() {
  auto* table = new QTableWidget(kLines, 3);
  table->setObjectName(QStringLiteral("Lines"));
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Line"), QStringLiteral("Product"), QStringLiteral("Quantity")});
  for (int row = 0; row < kLines; ++row) {
    table->setItem(
        row, 0, new QTableWidgetItem(QStringLiteral("L%1").arg(row + 1, 3, 10, QLatin1Char('0'))));
    table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Product %1").arg(row % 7 + 1)));
    auto* quantity = new QTableWidgetItem(QString::number((row * 37) % 90 + 1));
    quantity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, 2, quantity);
  }
  table->setMinimumHeight(240);
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();

  // The host's own settings and database layer, from its own headers.
  const delivery::forms::PropertyBag settings{
      {QStringLiteral("TopTitle"), QStringLiteral("Delivery note")}};
  const delivery::db::Database orders{QStringLiteral("orders.db")};

  QWidget form;
  form.setObjectName(QStringLiteral("Form1"));
  form.setProperty("Orders", orders.path);
  form.setWindowTitle(QStringLiteral("Delivery"));
  auto* layout = new QVBoxLayout(&form);
  auto* customer = new codepicker::Pellory;
  customer->setObjectName(QStringLiteral("Customer"));
  customer->setCaption(QStringLiteral("Customer"));
  customer->setText(QStringLiteral("C0042"));
  customer->setFixedHeight(25);
  layout->addWidget(customer);
  layout->addWidget(makeLines());
  auto* rule = new QFrame;
  rule->setObjectName(QStringLiteral("Rule"));
  rule->setFrameShape(QFrame::HLine);
  layout->addWidget(rule);
  auto* paid = new QCheckBox(QStringLiteral("Paid in cash"));
  paid->setObjectName(QStringLiteral("Paid"));
  paid->setChecked(true);
  layout->addWidget(paid);
  auto* control = new printpreview::Tessadel;
  control->setTopTitle(settings.value(QStringLiteral("TopTitle")));
  layout->addWidget(control, 0, Qt::AlignRight);
  form.resize(520, 560);
  form.show();
  if (args.size() < 2) return app.exec();

  // A PDF file stands for the printer; PDF printers ask nothing.
  auto pdf = std::make_unique<printpreview::QPrinterBackend>(args.at(1));
  const auto* printer = pdf.get();
  printpreview::setPrinterBackend(std::move(pdf));
  try {
    control->LVPrint();
  } catch (const printpreview::ControlError& e) {
    QTextStream(stderr) << "print failed: " << e.message() << '\n';
    return 1;
  }
  QTextStream(stdout) << "pages " << printer->pagesPrinted << '\n';
  const int pages = printer->pagesPrinted;
  printpreview::setPrinterBackend(nullptr);
  return pages > 0 ? 0 : 1;
}
