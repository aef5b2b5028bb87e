#pragma once
// The library's two windows: the preview window, which shows the pages of a preview one at a
// time with zoom and page navigation, and the progress window, which covers the host form
// while a run works and offers a Stop button.
#include <QPointer>
#include <QWidget>

#include "controls/printpreview/export.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace printpreview {

class Prview : public QWidget {
  Q_OBJECT
 public:
  explicit Prview(QWidget* control);
  ~Prview() override;

  // Fills the page list from FromPage to the last page and shows the first page.
  void start(int fromPage);
  // Draws the page on show at the current zoom.
  void ShowPage();
  // The control whose preview this is (its paint serves a print asked for here).
  QWidget* control() const { return control_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void closePreview();
  void zoomStep();
  void showIndex(int index);
  int lastPage() const;

  QPointer<QWidget> control_;
  QToolButton* closebtn_;
  QToolButton* printbt_;
  QLineEdit* lab_;
  QToolButton* down_;
  QToolButton* up_;
  QComboBox* comb_;
  QScrollArea* back_;
  QLabel* view_;
  int zoomStep_ = 0;
  int fromPage_ = 1;
};

class Interin : public QWidget {
  Q_OBJECT
 public:
  explicit Interin(QWidget* host);
  // The page counter.
  void setCounter(const QString& text, bool enabled);

 private:
  QLabel* label1_;
  QPushButton* command1_;
};

// The preview window of the last preview, if it still exists.
Prview* previewWindow();
// The progress window of the run in progress, if any.
Interin* progressWindow();

// Puts the progress window over the host form and shows it.
void ShowProgress(QWidget* host);
// Removes the progress window.
void UnloadProgress();
// Removes the progress window when a run stops; after a print run also resets the page
// counters.
void CloseProgress();
// Makes a new preview window for the control, discarding the old one.
Prview* newPreviewWindow(QWidget* control);

}  // namespace printpreview
