#pragma once
// A page target that keeps what is drawn: the pages as lists of operations (what the preview
// shows and prints again) and a journal of text lines, one per operation, for tests:
//   startdoc 11907x16832 / newpage / enddoc / cls
//   text 1440,720 宋体 10 bold "合计"     (top-left, font, text)
//   line 0,0 1440,0 w1                   (ends, draw width)
//   box 0,0 1440,300 w1 / fillbox 0,0 10,10 #ff0000 / circle 10,10 5 w1 / point 1,1 #000000
//   picture 0,0 100x100
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/printing/pagetarget.h"

namespace kv::print {

class RecordingTarget : public PageTarget {
 public:
  // How text is measured. Fixed: a character code page 936 writes with two bytes (Chinese) is
  // one em wide, any other half an em, and a line is one em high (a 10 point em is 200 twips);
  // the same on every machine, whatever fonts are installed. Font: the real font's metrics.
  enum class Metrics { Fixed, Font };

  explicit RecordingTarget(bool printer = false, Metrics metrics = Metrics::Fixed);

  bool isPrinter() const override { return printer_; }
  void startDoc(double fontScale, double pageWidth, double pageHeight) override;
  void newPage() override;
  void endDoc() override;
  void cls() override;

  // Every operation since the target was made (or the journal was cleared), as text lines.
  const QStringList& journal() const { return journal_; }
  void clearJournal() { journal_.clear(); }
  // Called with each journal line as it is written.
  void setJournalSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }

  // The pages drawn since the last cls; drawing before any startDoc opens a page.
  const std::vector<RecordedPage>& pages() const { return pages_; }

 protected:
  void draw(const PageOp& op) override;
  double measureWidth(const TextFont& font, const QString& text) const override;
  double measureHeight(const TextFont& font) const override;
  // Called after every change of the pages (a preview repaints).
  virtual void pagesChanged() {}

 private:
  void write(const QString& line);
  void openPage();
  RecordedPage& currentPage();

  bool printer_;
  Metrics metrics_;
  QStringList journal_;
  std::function<void(const QString&)> sink_;
  std::vector<RecordedPage> pages_;
};

}  // namespace kv::print
