// A host program for the print-and-preview control: an MDI frame with one form of labels, text
// boxes, a long multi-line text, combo boxes, check boxes, option buttons, a line, shapes, a
// picture and a list, and the control in its corner. Built once with each of the two
// libraries; "--pdf FILE" prints into a PDF file instead of the printer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
#include <QTextEdit>

#include "controls/printpreview/figures.h"
#include "controls/printpreview/printerbackend.h"
#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/tessadel.h"

namespace {

QWidget* makeForm() {
  auto* form = new QWidget;
  form->setObjectName(QStringLiteral("Form1"));
  form->setWindowTitle(QStringLiteral("Form1"));
  auto* grid = new QGridLayout(form);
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
  auto* control = new printpreview::Tessadel(form);
  control->setTopTitle(QStringLiteral("Daily notes of ") + printpreview::libraryTitle());
  control->setLeftMargin(1.5);
  control->setRightMargin(1.5);
  control->setShowPrinterAlways(true);
  grid->addWidget(control, 10, 1, Qt::AlignRight);
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype pdf = args.indexOf(QStringLiteral("--pdf"));
  if (pdf > 0 && pdf + 1 < args.size())
    printpreview::setPrinterBackend(
        std::make_unique<printpreview::QPrinterBackend>(args.at(pdf + 1)));
  QMainWindow frame;
  frame.setWindowTitle(printpreview::libraryTitle());
  auto* area = new QMdiArea;
  frame.setCentralWidget(area);
  QMdiSubWindow* child = area->addSubWindow(makeForm());
  child->resize(520, 660);
  frame.resize(800, 600);
  frame.show();
  return app.exec();
}
