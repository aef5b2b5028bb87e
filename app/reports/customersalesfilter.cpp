/*
 * Builds the filter panel for customer sales: captions, text boxes with pickers, two combos and
 * the button pair. Every input is also registered with the QueryFrame under its column. The
 * returned struct holds plain pointers to widgets made on the panel. Its confirm button is left
 * unconnected, so the calling window attaches its own query to it. criteriaLine() later reads the
 * same widgets to put the chosen criteria into words.
 */
#include "app/reports/customersalesfilter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/reports/reportpickers.h"
#include "app/reports/statisticswindow.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

namespace reports {

// Each filled box adds five blanks, its caption and its trimmed text, such as "     商品编码：A01";
// blank boxes add nothing. The text boxes are tested for null because the brand box may not exist,
// while the combos always do. A hidden combo counts too if it holds text.
QString CustomerSalesFilter::criteriaLine() const {
  QString line;
  const auto add = [&line](const QLabel* caption, const QString& text) {
    if (!kv::text::Trim(text).isEmpty())
      line += QStringLiteral("     ") + caption->text() + kv::text::Trim(text);
  };
  for (int i = 0; i < 4; ++i)
    if (text1[i]) add(textCaption[i], text1[i]->text());
  for (int i = 0; i < 2; ++i) add(comboCaption[i], combo1[i]->currentText());
  return line;
}

CustomerSalesFilter buildCustomerSalesFilter(kv::forms::QueryFrame& frame, QGridLayout* grid,
                                             int firstRow, QWidget* window,
                                             const QString& labelStem, bool brand) {
  QWidget* panel = frame.panel();
  CustomerSalesFilter p;
  // The index is also the number in the label's name: 0 to 2 belong to text boxes, 3 and 4 to the
  // combos. The brand comes last, so leaving it out does not shift the others.
  const char* const captions[6] = {"开始日期：", "终止日期：", "商品编码：",
                                   "销售方式：", "分类：",     "品牌："};
  QLabel* labels[6] = {};
  for (int i = 0; i < (brand ? 6 : 5); ++i)
    labels[i] = kv::forms::namedLabel(panel, QStringLiteral("%1_%2").arg(labelStem).arg(i),
                                      QString::fromUtf8(captions[i]));
  const int texts = brand ? 4 : 3;
  for (int i = 0; i < texts; ++i) {
    p.text1[i] = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text1_%1").arg(i));
    p.text1[i]->setMinimumWidth(kv::forms::twipsToPixels(1800));
    // The brand is the fourth text box but has the sixth label; the other boxes share their index
    // with their label.
    p.textCaption[i] = labels[i == CustomerSalesFilter::Brand ? 5 : i];
  }
  for (int i = 0; i < 2; ++i) {
    p.combo1[i] = kv::forms::named<QComboBox>(panel, QStringLiteral("Combo1_%1").arg(i));
    p.combo1[i]->setEditable(true);
    p.comboCaption[i] = labels[3 + i];
  }
  using kv::db::FilterTag;
  frame.addFilter(p.text1[0], "ddate", FilterTag::DateFrom, p.textCaption[0]);
  frame.addFilter(p.text1[1], "ddate", FilterTag::DateTo, p.textCaption[1]);
  frame.addFilter(p.text1[2], "cinvcode", FilterTag::Exact, p.textCaption[2]);
  if (brand) frame.addFilter(p.text1[3], "lp", FilterTag::Name, p.textCaption[3]);
  frame.addFilter(p.combo1[0], "xsname", FilterTag::Name, p.comboCaption[0]);
  frame.addFilter(p.combo1[1], "pbname", FilterTag::Name, p.comboCaption[1]);

  // Command4 and Command5 are the names of the confirm and cancel buttons below, so the fourth
  // picker is Command8.
  const char* const pickerNames[4] = {"Command1", "Command2", "Command3", "Command8"};
  int row = firstRow;
  // row runs on through the combos to the buttons. From row 0 with a brand, the boxes take 0 to 3,
  // the combos 4 and 5, and the buttons 6; without a brand the buttons are in row 5.
  for (int i = 0; i < texts; ++i, ++row) {
    QPushButton* picker = pickerButton(panel, QString::fromLatin1(pickerNames[i]));
    grid->addWidget(p.textCaption[i], row, 0);
    grid->addWidget(p.text1[i], row, 1);
    grid->addWidget(picker, row, 2);
    // Copied into a local pointer so the lambdas can hold it by value; p is gone from this
    // function when a picker is clicked.
    QLineEdit* box = p.text1[i];
    if (i < 2) {
      frame.addDateButton(picker, box, {}, box);
    } else if (i == CustomerSalesFilter::Product) {
      QObject::connect(picker, &QPushButton::clicked, window,
                       [window, box] { pickProductInto(box, window); });
    } else {
      QObject::connect(picker, &QPushButton::clicked, window,
                       [window, box] { pickBrandInto(box, window); });
    }
  }
  for (int i = 0; i < 2; ++i, ++row) {
    grid->addWidget(p.comboCaption[i], row, 0);
    grid->addWidget(p.combo1[i], row, 1);
  }
  // The sales method is filled and registered like the category but starts hidden; a window that
  // wants it has to show both the caption and the combo.
  p.comboCaption[CustomerSalesFilter::Method]->hide();
  p.combo1[CustomerSalesFilter::Method]->hide();

  p.confirm = kv::forms::namedButton(panel, "Command4", QStringLiteral("&Y 确定"));
  QPushButton* cancel = kv::forms::namedButton(panel, "Command5", QStringLiteral("&N 取消"));
  QObject::connect(cancel, &QPushButton::clicked, window, &QWidget::close);
  grid->addLayout(kv::forms::centredPair(p.confirm, cancel), row, 0, 1, 3);
  grid->setColumnStretch(1, 1);

  fillList(p.combo1[CustomerSalesFilter::Category], QStringLiteral("select * from pb"),
           QStringLiteral("pbname"));
  fillList(p.combo1[CustomerSalesFilter::Method], QStringLiteral("select * from xshs"),
           QStringLiteral("xsname"));
  return p;
}

}  // namespace reports
