#pragma once
// The preview control: a page target that keeps the pages drawn on it and shows them, one at a
// time, with zoom and page navigation, and prints them through the printer dialog. Its own bar
// holds the buttons 打印, 上一页, 下一页, 放大, 缩小 and 适合宽度 and the page number.
// At zoom 1 a pixel is 15 twips. The host calls adjustView() after every resize.
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/printing/pageops.h"

class QLabel;
class QScrollArea;
class QToolButton;

namespace kv::print {

class PageTarget;

class PreviewControl : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewControl(QWidget* parent = nullptr);
  ~PreviewControl() override;

  // The target the print routines draw on. It measures text with the real fonts and starts
  // with an A4 page and the font "宋体" 9.
  PageTarget& target();

  const std::vector<RecordedPage>& pages() const;
  int pageCount() const;
  int currentPage() const { return current_; }  // 0-based
  void showPage(int index);                     // clamped to the pages there are

  double zoom() const { return zoom_; }
  void setZoom(double zoom);  // leaves fit-to-width
  void zoomIn();
  void zoomOut();
  void fitWidth();  // the page as wide as the view, also after later resizes
  bool fitsWidth() const { return fitWidth_; }

  // Lays the view out again for the control's size (fit-to-width follows it).
  void adjustView();

  // The name of the document shown, the name its print job carries; without one the job is
  // named after the window.
  const QString& documentName() const { return documentName_; }
  void setDocumentName(const QString& name) { documentName_ = name; }
  // Shows or hides the control's own button bar, for a window that pages with its own buttons.
  void setButtonsVisible(bool visible);

  // Prints the pages on a printer chosen in the printer dialog. False when there is nothing to
  // print, the dialog was cancelled or the printer failed (the failure has been shown).
  bool printPages();

 signals:
  void pageShown(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Recorder;
  class PageView;
  friend class Recorder;

  void pagesChanged();
  void updateBar();
  void layoutPage();

  std::unique_ptr<Recorder> recorder_;
  QScrollArea* scroll_ = nullptr;
  PageView* view_ = nullptr;
  QToolButton* print_ = nullptr;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* zoomIn_ = nullptr;
  QToolButton* zoomOut_ = nullptr;
  QToolButton* fit_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QString documentName_;
  int current_ = 0;
  double zoom_ = 1;
  bool fitWidth_ = true;
};

}  // namespace kv::print
