/*
 * Cuts table rows into pages of equal length and prints them one by one, with page numbers
 * starting at 1.
 */
#include "app/documents/rowpager.h"

#include <algorithm>

#include "app/printing/printdocument.h"

namespace documents {

RowPager::RowPager(std::vector<QStringList> rows, int rowsPerPage)
    : rows_(std::move(rows)), perPage_(std::max(1, rowsPerPage)) {}

int RowPager::pageCount() const {
  const int n = int(rows_.size());
  // Rounds up, so 23 rows at 10 per page make 3 pages; no rows still make one.
  return std::max(1, (n + perPage_ - 1) / perPage_);
}

std::vector<QStringList> RowPager::page(int p) const {
  const int cells = rows_.empty() ? 0 : int(rows_.front().size());
  std::vector<QStringList> out;
  out.reserve(size_t(perPage_));
  for (int i = (p - 1) * perPage_; i < p * perPage_; ++i) {
    if (i >= 0 && i < int(rows_.size()))
      out.push_back(rows_[size_t(i)]);
    else
      out.push_back(QStringList(cells));
  }
  return out;
}

bool printPages(const RowPager& pager, const std::function<void(PrnCls&, int page)>& draw,
                const QString& jobName) {
  // The first page that fails ends the run.
  for (int p = 1; p <= pager.pageCount(); ++p)
    if (!printDocument(
            false, [&](PrnCls& prn) { draw(prn, p); }, PreviewMode::Modeless, jobName))
      return false;
  return true;
}

}  // namespace documents
