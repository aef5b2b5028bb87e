#pragma once
// What a report window's result grid ("MSFlexGrid1") shows, for the reports' tests.
#include <QStringList>
#include <QWidget>

#include "platform/forms/gridbase.h"

namespace reports::test {

inline kv::forms::GridBase* resultGrid(QWidget& w) {
  return w.findChild<kv::forms::GridBase*>("MSFlexGrid1");
}

// Every grid row, its cells joined by "|".
inline QStringList gridRows(QWidget& w) {
  kv::forms::GridBase* grid = resultGrid(w);
  QStringList out;
  for (int r = 0; r < grid->rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid->cols(); ++c) cells << grid->textMatrix(r, c);
    out << cells.join('|');
  }
  return out;
}

}  // namespace reports::test
