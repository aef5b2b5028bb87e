#pragma once
// What a report window's grid shows, row by row.
#include <QStringList>
#include <QWidget>

#include "platform/forms/gridbase.h"

namespace reports::test {

inline kv::forms::GridBase* grid(QWidget& w) {
  return w.findChild<kv::forms::GridBase*>("MSFlexGrid1");
}

// Every row of the window's grid "MSFlexGrid1", its cells joined by "|".
inline QStringList shownRows(QWidget& w) {
  kv::forms::GridBase* g = grid(w);
  QStringList out;
  for (int r = 0; r < g->rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c) cells << g->textMatrix(r, c);
    out << cells.join('|');
  }
  return out;
}

}  // namespace reports::test
