/*
 * Builds the dialog that the document queries share and turns the row picked in it into the target
 * window's document. The build goes from the title and the grid to the widgets on the filter
 * panel, then to their layout and the window's size; the returned pointers let the calling window
 * connect its own actions. handOverPicked takes only the number from the grid and opens the header
 * afresh through the target's store, so the target works on a database record and not on displayed
 * cells.
 */
#include "app/documents/documentquery.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/documents/documentwindow.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

namespace documents {

using kv::forms::named;
using kv::forms::namedButton;
using kv::forms::namedLabel;

namespace {
constexpr auto px = &kv::forms::twipsToPixels;
// The title takes 120 to 620 twips from the top, which leaves a gap of 70 above the grid.
constexpr int kGridTop = 690;
constexpr int kGridHeight = 5925;
constexpr int kEdge = 210;
}  // namespace

DocumentQueryParts buildDocumentQuery(QDialog* window, const DocumentQueryLayout& layout) {
  window->setWindowTitle(layout.title);
  QLabel* label1 = namedLabel(window, QStringLiteral("Label1"), layout.title);
  QFont title = label1->font();
  title.setPointSize(14);
  title.setBold(true);
  label1->setFont(title);
  label1->setAlignment(Qt::AlignCenter);
  label1->setGeometry(px(kEdge), px(120), px(layout.gridWidth), px(500));

  DocumentQueryParts parts;
  parts.frame = new kv::forms::QueryFrame(window, "Picture1");
  parts.frame->grid()->setGeometry(px(kEdge), px(kGridTop), px(layout.gridWidth), px(kGridHeight));
  QWidget* panel = parts.frame->panel();
  const QRect& p = layout.panel;
  panel->setGeometry(px(p.x()), px(p.y()), px(p.width()), px(p.height()));

  QLabel* label2 = namedLabel(panel, QStringLiteral("Label2"), QStringLiteral("起始日期："));
  QLabel* label3 = namedLabel(panel, QStringLiteral("Label3"), QStringLiteral("结束日期："));
  QLabel* label5 = namedLabel(panel, QStringLiteral("Label5"), layout.numberCaption);
  parts.text1 = named<QLineEdit>(panel, QStringLiteral("Text1"));
  parts.text2 = named<QLineEdit>(panel, QStringLiteral("Text2"));
  parts.text3 = named<QLineEdit>(panel, QStringLiteral("Text3"));
  QLabel* label4 = nullptr;
  // The window's own row exists only when extraBox is set; otherwise parts.extra stays null, and
  // the steps below leave out its label, its button and its place in the Enter order.
  if (layout.extraBox) {
    label4 = namedLabel(panel, QStringLiteral("Label4"), layout.extraCaption);
    parts.extra = layout.extraBox(panel);
    if (auto* list = qobject_cast<QComboBox*>(parts.extra)) kv::forms::keepTypedText(list);
  }
  QPushButton* command3 = namedButton(panel, QStringLiteral("Command3"), QStringLiteral(">>"));
  QPushButton* command4 = namedButton(panel, QStringLiteral("Command4"), QStringLiteral(">>"));
  if (parts.extra && !layout.extraButtonName.isEmpty())
    parts.extraButton = namedButton(panel, layout.extraButtonName, QStringLiteral(">>"));
  // The list holds a null pointer when there is no extra button, hence the test. The fixed width,
  // the text plus 16 pixels, keeps the third column narrow so that the boxes get the space.
  for (QPushButton* b : {command3, command4, parts.extraButton})
    if (b) b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  parts.command1 = namedButton(panel, QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  QPushButton* command2 =
      namedButton(panel, QStringLiteral("Command2"), QStringLiteral("&C  取消"));
  parts.frame->addDateButton(command3, parts.text1);
  parts.frame->addDateButton(command4, parts.text2);
  // Enter follows the rows as they are laid out, not the order of creation: the window's own box
  // comes between the end date and the number.
  if (parts.extra)
    kv::forms::installEnterMovesOn({parts.text1, parts.text2, parts.extra, parts.text3});
  else
    kv::forms::installEnterMovesOn({parts.text1, parts.text2, parts.text3});

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  g->addWidget(label2, 0, 0);
  g->addWidget(parts.text1, 0, 1);
  g->addWidget(command3, 0, 2);
  g->addWidget(label3, 1, 0);
  g->addWidget(parts.text2, 1, 1);
  g->addWidget(command4, 1, 2);
  // Rows 0 and 1 are the dates. With a row of the window's own the number box is in row 3 and the
  // buttons in row 4, without it in rows 2 and 3. A box without a picker spans the button column
  // too.
  int row = 2;
  if (parts.extra) {
    g->addWidget(label4, row, 0);
    if (parts.extraButton) {
      g->addWidget(parts.extra, row, 1);
      g->addWidget(parts.extraButton, row++, 2);
    } else {
      g->addWidget(parts.extra, row++, 1, 1, 2);
    }
  }
  g->addWidget(label5, row, 0);
  g->addWidget(parts.text3, row++, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(12);  // the style gives two push buttons none
  buttons->addStretch(1);
  buttons->addWidget(parts.command1);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  g->addLayout(buttons, row, 0, 1, 3);
  g->setColumnStretch(1, 1);

  // Resizable: the title, the grid and the panel keep their shares of the window.
  window->resize(px(kEdge + layout.gridWidth + kEdge), px(kGridTop + kGridHeight + kEdge));
  new kv::forms::Proportions(window);
  return parts;
}

bool handOverPicked(kv::forms::QueryFrame& frame, int numberColumn, DocumentWindow& target) {
  // An empty grid is turned away first, since its current row would be no result of the query.
  if (!frame.hasRows()) return false;
  const kv::forms::DbGrid* grid = frame.grid();
  const QString number = kv::text::Trim(grid->textMatrix(grid->row(), numberColumn));
  if (number.isEmpty()) return false;
  try {
    // Opening and handing over are both inside the try, so a database error in either is shown and
    // reported as no pick. Exceptions of other types pass on to the caller.
    target.handOver(target.store().openHeaderByNumber(number));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return false;
  }
  return true;
}

}  // namespace documents
