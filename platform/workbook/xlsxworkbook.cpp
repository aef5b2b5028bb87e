/*
 * Builds one sheet through libxlsxwriter, which holds the cells until workbook_close writes the
 * file. A failed open or write sets a flag that stays set, so the setters return nothing and
 * close() reports it. Rows and columns below 1 are skipped without counting as a failure.
 */
#include "platform/workbook/xlsxworkbook.h"

#include <xlsxwriter.h>

namespace kv::wb {

struct XlsxWorkbook::Impl {
  lxw_workbook* book = nullptr;
  lxw_worksheet* sheet = nullptr;
  bool failed = false;
};

XlsxWorkbook::XlsxWorkbook(const QString& path) : d(std::make_unique<Impl>()) {
  d->book = workbook_new(path.toUtf8().constData());
  if (d->book) d->sheet = workbook_add_worksheet(d->book, nullptr);
  d->failed = !d->sheet;
}

XlsxWorkbook::~XlsxWorkbook() {
  // A book that was not closed is still written here, but its result is lost.
  if (d->book) workbook_close(d->book);
}

void XlsxWorkbook::setCell(int row, int column, const QString& text) {
  if (!d->sheet || row < 1 || column < 1) return;
  if (worksheet_write_string(d->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                             text.toUtf8().constData(), nullptr) != LXW_NO_ERROR)
    d->failed = true;
}

void XlsxWorkbook::setColumnWidth(int column, double twips) {
  if (!d->sheet || column < 1) return;
  const auto col = lxw_col_t(column - 1);
  if (worksheet_set_column(d->sheet, col, col, characterWidth(twips), nullptr) != LXW_NO_ERROR)
    d->failed = true;
}

bool XlsxWorkbook::close() {
  if (!d->book) return false;
  const lxw_error result = workbook_close(d->book);
  // workbook_close frees the book even when it fails; without the null the destructor would close
  // it again.
  d->book = nullptr;
  d->sheet = nullptr;
  return result == LXW_NO_ERROR && !d->failed;
}

}  // namespace kv::wb
