// A host program for the print-and-preview control: an MDI frame with one form of labels, text
// boxes, a long multi-line text, combo boxes, check boxes, option buttons, a line, shapes, a
// picture, a list, a flexible grid of 200 rows and a grid bound to an SQLite table the demo
// makes, and the control in its corner. Built once with each of the two libraries;
// "--pdf FILE" prints the form into a PDF file at once, without a click, and ends.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextEdit>

#include "controls/printpreview/figures.h"
#include "controls/printpreview/printerbackend.h"
#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/tessadel.h"
#include "platform/db/database.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/flexgrid.h"

namespace {

// The day's sales lines: 199 rows under the caption row, a few cells marked.
kv::forms::FlexGrid* makeSalesGrid() {
  auto* grid = new kv::forms::FlexGrid;
  grid->setObjectName(QStringLiteral("MSFlexGrid1"));
  grid->setRows(200);
  grid->setCols(4);
  const QStringList captions = {QStringLiteral("Line"), QStringLiteral("Product"),
                                QStringLiteral("Qty"), QStringLiteral("Amount")};
  const QStringList products = {QStringLiteral("Rice 5kg"), QStringLiteral("Flour 1kg"),
                                QStringLiteral("Peanut oil"), QStringLiteral("Green tea"),
                                QStringLiteral("Soy sauce")};
  for (int c = 0; c < 4; ++c) grid->setTextMatrix(0, c, captions[c]);
  for (int r = 1; r < 200; ++r) {
    // Product and price both follow r % 5, so a product keeps one price. Row 1 has quantity 2 at
    // 350 + 125 = 475 cents, 950 in all, shown as 9.50.
    const int qty = 1 + r % 7;
    const long long cents = qty * (350LL + 125LL * (r % 5));
    grid->setTextMatrix(r, 0, QString::number(r));
    grid->setTextMatrix(r, 1, products[r % 5]);
    grid->setTextMatrix(r, 2, QString::number(qty));
    grid->setTextMatrix(
        r, 3, QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0')));
  }
  grid->setColWidth(0, 600);
  grid->setColWidth(1, 1800);
  grid->setColWidth(2, 700);
  grid->setColWidth(3, 1100);
  // Every tenth line stands out.
  QFont bold = grid->font();
  bold.setBold(true);
  // Marks rows 10 to 190, nineteen of them: bold goes to the product cell, the colours to the
  // amount cell.
  for (int r = 10; r < 200; r += 10) {
    grid->setCellFont(r, 1, bold);
    grid->setCellBackColor(r, 3, QColor(255, 244, 200));
    grid->setCellForeColor(r, 3, Qt::darkRed);
  }
  // Far too low for 200 rows, so the screen shows only some of them at a time.
  grid->setFixedHeight(150);
  return grid;
}

// The stock of the warehouses, from a table of the demo's own database.
kv::forms::DbGrid* makeStockGrid(kv::db::Database& db, QObject* owner) {
  // Creating the table only when it is missing and then emptying it lets this run again on the
  // same database without doubling the rows.
  db.executeScript(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS stock (code TEXT, name TEXT, store TEXT, qty REAL);"
      "DELETE FROM stock;"));
  const QStringList names = {QStringLiteral("Rice 5kg"),   QStringLiteral("Flour 1kg"),
                             QStringLiteral("Peanut oil"), QStringLiteral("Green tea"),
                             QStringLiteral("Soy sauce"),  QStringLiteral("Sugar 1kg")};
  QStringList inserts;
  // Row 1 becomes P001, Flour 1kg, Main store, 10 + 37 = 47; row 2 gets 84 and the back room.
  // Three-digit codes make the query's text order follow the numbers. The names go into the SQL
  // text as they are, so a new one must not hold an apostrophe.
  for (int i = 1; i <= 60; ++i)
    inserts << QStringLiteral("INSERT INTO stock VALUES ('P%1', '%2', '%3', %4);")
                   .arg(i, 3, 10, QChar('0'))
                   .arg(names[i % 6])
                   .arg(i % 2 ? QStringLiteral("Main store") : QStringLiteral("Back room"))
                   .arg(10 + (i * 37) % 90);
  db.executeScript(inserts.join(QChar(' ')));
  // The data control belongs to the owner passed in, not to the grid, so it lives as long as the
  // form that shows the grid.
  auto* data = new kv::forms::DataControl(owner);
  data->setRecordset(db.openRecordset(QStringLiteral(
      "SELECT code AS Code, name AS Product, store AS Warehouse, qty AS Qty FROM stock "
      "ORDER BY code")));
  auto* grid = new kv::forms::DbGrid;
  grid->setObjectName(QStringLiteral("DBGrid1"));
  grid->setDataSource(data);
  grid->setColWidth(0, 800);
  grid->setColWidth(1, 1800);
  grid->setColWidth(2, 1400);
  grid->setColWidth(3, 800);
  grid->setFixedHeight(130);
  return grid;
}

// Builds the form in layout rows 0 to 12; widgets made without a parent are adopted by the form as
// its layout takes them. The form itself has no parent, so the caller has to hand it to one.
QWidget* makeForm(kv::db::Database& db) {
  auto* form = new QWidget;
  form->setObjectName(QStringLiteral("Form1"));
  form->setWindowTitle(QStringLiteral("Form1"));
  auto* grid = new QGridLayout(form);
  // Puts a caption and its widget side by side; label names count from 1, so row 0 gets Label1.
  auto add = [&](int row, const QString& caption, QWidget* box) {
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
  };
  auto* customer = new QLineEdit(QStringLiteral("Harbour Street Grocery"));
  customer->setObjectName(QStringLiteral("Text1"));
  add(0, QStringLiteral("Customer"), customer);
  auto* amount = new QLineEdit(QStringLiteral("1,284.50"));
  amount->setObjectName(QStringLiteral("Text2"));
  amount->setAlignment(Qt::AlignRight);
  add(1, QStringLiteral("Amount"), amount);
  auto* method = new QComboBox;
  method->setObjectName(QStringLiteral("Combo1"));
  method->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
  add(2, QStringLiteral("Payment"), method);
  auto* store = new QComboBox;
  store->setObjectName(QStringLiteral("Combo2"));
  store->addItems({QStringLiteral("Main store"), QStringLiteral("Back room")});
  add(3, QStringLiteral("Warehouse"), store);
  auto* secret = new QLineEdit(QStringLiteral("counter"));
  secret->setObjectName(QStringLiteral("Text3"));
  // The box shows mask characters while its text stays readable to code.
  secret->setEchoMode(QLineEdit::Password);
  add(4, QStringLiteral("Password"), secret);
  QStringList lines;
  for (int i = 1; i <= 160; ++i)
    lines << QStringLiteral(
                 "Note %1: goods counted, shelf checked and the delivery slip filed "
                 "with the day's papers.")
                 .arg(i);
  auto* notes = new QTextEdit;
  notes->setObjectName(QStringLiteral("Text4"));
  notes->setPlainText(lines.join('\n'));
  add(5, QStringLiteral("Notes"), notes);
  auto* delivered = new QCheckBox(QStringLiteral("Delivered"));
  delivered->setObjectName(QStringLiteral("Check1"));
  delivered->setChecked(true);
  auto* invoiced = new QCheckBox(QStringLiteral("Invoiced"));
  invoiced->setObjectName(QStringLiteral("Check2"));
  grid->addWidget(delivered, 6, 0);
  grid->addWidget(invoiced, 6, 1);
  // Both buttons end up under the same parent, where Qt lets just one be checked. A second pair on
  // this form would need a button group or a parent of its own.
  auto* cash = new QRadioButton(QStringLiteral("Paid in cash"));
  cash->setObjectName(QStringLiteral("Option1"));
  cash->setChecked(true);
  auto* account = new QRadioButton(QStringLiteral("On account"));
  account->setObjectName(QStringLiteral("Option2"));
  grid->addWidget(cash, 7, 0);
  grid->addWidget(account, 7, 1);
  // A rule under the choices and a stamp box with a round seal, placed by hand.
  auto* strip = new QWidget;
  strip->setObjectName(QStringLiteral("Strip1"));
  // The strip has no layout, so its children keep the coordinates given here; the shapes reach
  // down to 8 + 34 = 42 and fit in 44.
  strip->setFixedHeight(44);
  auto* rule = new printpreview::LineControl(strip);
  rule->setObjectName(QStringLiteral("Line1"));
  rule->BorderWidth = 2;
  rule->setEnds(0, 30, 4800, 30);
  auto* stamp = new printpreview::ShapeControl(strip);
  stamp->setObjectName(QStringLiteral("Shape1"));
  stamp->BackStyle = 1;
  stamp->BackColor = QColor(255, 250, 220);
  stamp->setGeometry(0, 8, 120, 34);
  auto* seal = new printpreview::ShapeControl(strip);
  seal->setObjectName(QStringLiteral("Shape2"));
  seal->Shape = 3;
  seal->FillStyle = 6;
  seal->FillColor = Qt::darkRed;
  seal->setGeometry(140, 8, 60, 34);
  grid->addWidget(strip, 8, 0, 1, 2);
  // The shop's mark as a picture.
  QPixmap mark(64, 40);
  mark.fill(QColor(230, 240, 255));
  {
    // The block ends the painter before the pixmap is handed to the label, since a pixmap should
    // not be copied while it is being painted on. The outline, 3 wide, runs from 4 to 59 across
    // and from 4 to 35 down, inside the 64 by 40 picture.
    QPainter painter(&mark);
    painter.setPen(QPen(Qt::darkBlue, 3));
    painter.drawRect(4, 4, 55, 31);
    painter.drawLine(12, 28, 52, 12);
  }
  auto* picture = new QLabel;
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setPixmap(mark);
  grid->addWidget(picture, 9, 0);
  auto* goods = new QListWidget;
  goods->setObjectName(QStringLiteral("List1"));
  goods->addItems({QStringLiteral("Rice"), QStringLiteral("Flour"), QStringLiteral("Oil")});
  goods->setFixedHeight(60);
  grid->addWidget(goods, 9, 1);
  grid->addWidget(makeSalesGrid(), 10, 0, 1, 2);
  grid->addWidget(makeStockGrid(db, form), 11, 0, 1, 2);
  // Being a child of the form is what lets main find the control by its type for the PDF run.
  auto* control = new printpreview::Tessadel(form);
  control->setTopTitle(QStringLiteral("Daily notes of ") + printpreview::libraryTitle());
  control->setLeftMargin(1.5);
  control->setRightMargin(1.5);
  control->setShowPrinterAlways(true);
  grid->addWidget(control, 12, 1, Qt::AlignRight);
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype pdf = args.indexOf(QStringLiteral("--pdf"));
  // The switch must stand after the program name and have a file name behind it. For "demo --pdf
  // out.pdf" the index is 1 and 2 < 3 holds; with --pdf as the last word the program runs on
  // screen as usual.
  const bool toPdf = pdf > 0 && pdf + 1 < args.size();
  if (toPdf)
    printpreview::setPrinterBackend(
        std::make_unique<printpreview::QPrinterBackend>(args.at(pdf + 1)));
  // The stock table lives in a database of its own, gone when the demo ends.
  QTemporaryDir dir;
  // Locals are destroyed in reverse order, so the frame with its stock grid goes first, then this
  // handle to the database, then the directory.
  auto db = kv::db::Database::open(dir.filePath(QStringLiteral("demo.db")),
                                   kv::db::Database::Mode::CreateIfMissing);
  QMainWindow frame;
  frame.setWindowTitle(printpreview::libraryTitle());
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  QWidget* form = makeForm(*db);
  // The area takes over the form, wrapped in a subwindow, and the frame owns the area, so nothing
  // here is deleted by hand.
  QMdiSubWindow* child = area->addSubWindow(form);
  child->resize(560, 980);
  frame.resize(820, 1000);
  frame.show();
  // A PDF run never enters the event loop, so LVPrint must have written the file by the time it
  // returns for the check after it to find it.
  if (!toPdf) return app.exec();
  // Prints the form into the file at once, as its print button would, and ends.
  form->findChild<printpreview::Tessadel*>()->LVPrint();
  const bool printed = QFileInfo::exists(args.at(pdf + 1));
  printpreview::setPrinterBackend(nullptr);
  // Tells a calling script whether the file is there: 0 if so, 1 if not.
  return printed ? 0 : 1;
}
