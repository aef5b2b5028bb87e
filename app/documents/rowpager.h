#pragma once
// Pages of a fixed number of table rows over a snapshot of a grid's rows, for the documents that
// print their whole grid page by page with the totals on every page. The snapshot is taken once;
// the grid on screen is never padded or resized for a print. Each page is printed as a document
// of its own.
#include <QStringList>
#include <functional>
#include <vector>

class PrnCls;

namespace documents {

class RowPager {
 public:
  // rows: the grid's rows below its heading, as cell texts.
  explicit RowPager(std::vector<QStringList> rows, int rowsPerPage = 34);

  int rowsPerPage() const { return perPage_; }
  // At least 1: an empty grid still prints one page of empty rows.
  int pageCount() const;
  // The rows of page p (1-based), filled up with empty rows (of the first row's cell count) to
  // rowsPerPage.
  std::vector<QStringList> page(int p) const;

 private:
  std::vector<QStringList> rows_;
  int perPage_;
};

// Prints every page of the pager on the printer, each page a document of its own drawn by
// draw(prn, page); true when every page reached the printer (a printer error is shown once and
// ends the print).
bool printPages(const RowPager& pager, const std::function<void(PrnCls&, int page)>& draw,
                const QString& jobName);

}  // namespace documents
