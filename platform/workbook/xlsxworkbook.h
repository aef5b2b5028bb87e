/*
 * Declares the Workbook that ends as a file, with the library's own types kept behind Impl, out of
 * sight of the includers.
 */
#pragma once
// The workbook written to an .xlsx file.
#include <memory>

#include "platform/workbook/workbook.h"

namespace kv::wb {

class XlsxWorkbook : public Workbook {
 public:
  explicit XlsxWorkbook(const QString& path);
  // Defined where Impl is complete, since unique_ptr needs that to delete it.
  ~XlsxWorkbook() override;
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  void setCell(int row, int column, const QString& text) override;
  void setColumnWidth(int column, double twips) override;
  bool close() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace kv::wb
