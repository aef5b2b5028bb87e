#pragma once
// A page target painting on a QPrinter: a system printer or a PDF file (QPrinter::PdfFormat).
// The job opens with the first drawing and is sent by endDoc; drawing after endDoc opens a new
// job. A printer that refuses the job or fails throws PrintError; a job left unfinished when
// the target goes away is aborted.
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/printing/pagetarget.h"

class QPrinter;

namespace kv::print {

class PrinterTarget : public PageTarget {
 public:
  // jobRefusal, when given, is asked after each job has been sent: why the printer's queue
  // refused it (empty when the job was taken).
  explicit PrinterTarget(std::unique_ptr<QPrinter> printer,
                         std::function<QString()> jobRefusal = {});
  ~PrinterTarget() override;

  bool isPrinter() const override { return true; }
  void newPage() override;
  void endDoc() override;

  // Drops the job that is being drawn.
  void abort();

  QPrinter& printer() { return *printer_; }

  // The printer's page is its own.
  void setPaperWidth(double) override {}
  void setPaperHeight(double) override {}
  void setScaleWidth(double) override {}
  void setScaleHeight(double) override {}

 protected:
  void draw(const PageOp& op) override;

 private:
  void begin();    // opens the job when none is open
  void toTwips();  // painter coordinates in twips

  std::unique_ptr<QPrinter> printer_;
  std::function<QString()> jobRefusal_;
  QPainter painter_;
};

}  // namespace kv::print
