#pragma once
// The print-and-preview control: two buttons a host places on its form, one to preview and one
// to print every printable control of that form. Its properties say how: margins, zoom, titles,
// page numbers, page range, colours; they are saved with the host form in a property bag.
#include <QFont>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include "export.h"
#include "librarybuild.h"
#include "propertybag.h"

namespace printpreview {

class PRINTPREVIEW_EXPORT Tessadel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Color READ Color WRITE setColor)
  Q_PROPERTY(int Orientation READ Orientation WRITE setOrientation)
  Q_PROPERTY(bool RepeatHeader READ RepeatHeader WRITE setRepeatHeader)
  Q_PROPERTY(double LeftMargin READ LeftMargin WRITE setLeftMargin)
  Q_PROPERTY(double RightMargin READ RightMargin WRITE setRightMargin)
  Q_PROPERTY(double TopMargin READ TopMargin WRITE setTopMargin)
  Q_PROPERTY(double FootMargin READ FootMargin WRITE setFootMargin)
  Q_PROPERTY(int Zoom READ Zoom WRITE setZoom)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString BtnView_ToolTipText READ BtnView_ToolTipText WRITE setBtnView_ToolTipText)
  Q_PROPERTY(QString TopTitle READ TopTitle WRITE setTopTitle)
  Q_PROPERTY(QString BtnPrint_ToolTipText READ BtnPrint_ToolTipText WRITE setBtnPrint_ToolTipText)
  Q_PROPERTY(bool PrintBtnEnabled READ PrintBtnEnabled WRITE setPrintBtnEnabled)
  Q_PROPERTY(bool PreviewBtnEnabled READ PreviewBtnEnabled WRITE setPreviewBtnEnabled)
  Q_PROPERTY(QFont TitlesFont READ TitlesFont WRITE setTitlesFont)
  Q_PROPERTY(bool PagesNumbers READ PagesNumbers WRITE setPagesNumbers)
  Q_PROPERTY(int TopFootAlignTxt READ TopFootAlignTxt WRITE setTopFootAlignTxt)
  Q_PROPERTY(QString FootTitle READ FootTitle WRITE setFootTitle)
  Q_PROPERTY(bool BorderText READ BorderText WRITE setBorderText)
  Q_PROPERTY(bool ShowPrinterAlways READ ShowPrinterAlways WRITE setShowPrinterAlways)
  Q_PROPERTY(float Copies READ Copies WRITE setCopies)
  Q_PROPERTY(int FromPage READ FromPage WRITE setFromPage)
  Q_PROPERTY(int ToPage READ ToPage WRITE setToPage)
  Q_PROPERTY(bool PrViewMonochrome READ PrViewMonochrome WRITE setPrViewMonochrome)
#if !KORVANE_BRANNOCK
  Q_PROPERTY(QString NewPrinter READ NewPrinter WRITE setNewPrinter)
  Q_PROPERTY(QString PrevBtnCloseTip READ PrevBtnCloseTip WRITE setPrevBtnCloseTip)
  Q_PROPERTY(int PrevBkColor READ PrevBkColor WRITE setPrevBkColor)
  Q_PROPERTY(bool PrevPrintVisible READ PrevPrintVisible WRITE setPrevPrintVisible)
  Q_PROPERTY(QVariant PrevPrintTip READ PrevPrintTip WRITE setPrevPrintTip)
  Q_PROPERTY(bool SideBySide READ SideBySide WRITE setSideBySide)
  Q_PROPERTY(QString PrinterMess READ PrinterMess WRITE setPrinterMess)
  Q_PROPERTY(QString Err_Mess READ Err_Mess WRITE setErr_Mess)
  Q_PROPERTY(bool GridLines READ GridLines WRITE setGridLines)
#endif

 public:
  enum Chromos { v_Color = 0, v_Monochrome = 1 };
  enum AlignTxt { LLeft = 0, RRight = 1, CCenter = 2 };
  enum Orenti { Portrait = 0, Landscape = 1 };
  Q_ENUM(Chromos)
  Q_ENUM(AlignTxt)
  Q_ENUM(Orenti)

  explicit Tessadel(QWidget* parent = nullptr);
  ~Tessadel() override;

  // Loading and saving with the host form. A missing key reads as its default; a value equal
  // to its default is not written.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;
  // Whether the host runs (true) or designs its form; NewPrinter is refused while designing.
  void setUserMode(bool userMode) { userMode_ = userMode; }

  int Color() const { return color_; }
  void setColor(int v);
  int Orientation() const { return orientation_; }
  void setOrientation(int v);
  bool RepeatHeader() const { return repeatHeader_; }
  void setRepeatHeader(bool v);
  double LeftMargin() const { return leftMargin_; }
  void setLeftMargin(double v);
  double RightMargin() const { return rightMargin_; }
  void setRightMargin(double v);
  double TopMargin() const { return topMargin_; }
  void setTopMargin(double v);
  double FootMargin() const { return footMargin_; }
  void setFootMargin(double v);
  int Zoom() const { return zoom_; }
  void setZoom(int v);
  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& v);
  QString BtnView_ToolTipText() const;
  void setBtnView_ToolTipText(const QString& v);
  QString TopTitle() const { return topTitle_; }
  void setTopTitle(const QString& v);
  QString BtnPrint_ToolTipText() const;
  void setBtnPrint_ToolTipText(const QString& v);
  bool PrintBtnEnabled() const;
  void setPrintBtnEnabled(bool v);
  bool PreviewBtnEnabled() const;
  void setPreviewBtnEnabled(bool v);
  QFont TitlesFont() const { return titlesFont_; }
  void setTitlesFont(const QFont& v);
  bool PagesNumbers() const { return pagesNumbers_; }
  void setPagesNumbers(bool v);
  int TopFootAlignTxt() const { return topFootAlignTxt_; }
  void setTopFootAlignTxt(int v);
  QString FootTitle() const { return footTitle_; }
  void setFootTitle(const QString& v);
  bool BorderText() const { return borderText_; }
  void setBorderText(bool v);
  bool ShowPrinterAlways() const { return showPrinterAlways_; }
  void setShowPrinterAlways(bool v);
  float Copies() const { return copies_; }
  void setCopies(float v);
  int FromPage() const { return fromPage_; }
  void setFromPage(int v);
  int ToPage() const { return toPage_; }
  void setToPage(int v);
  bool PrViewMonochrome() const { return prViewMonochrome_; }
  void setPrViewMonochrome(bool v);
  QString NewPrinter() const { return newPrinter_; }
  void setNewPrinter(const QString& v);
  QString PrevBtnCloseTip() const;
  void setPrevBtnCloseTip(const QString& v);
  int PrevBkColor() const;
  void setPrevBkColor(int v);
  bool PrevPrintVisible() const;
  void setPrevPrintVisible(bool v);
  QVariant PrevPrintTip() const { return prevPrintTip_; }
  void setPrevPrintTip(const QVariant& v);
  bool SideBySide() const { return sideBySide_; }
  void setSideBySide(bool v);
  QString PrinterMess() const { return printerMess_; }
  void setPrinterMess(const QString& v);
  QString Err_Mess() const { return errMess_; }
  void setErr_Mess(const QString& v);
  bool GridLines() const { return gridLines_; }
  void setGridLines(bool v);

 public Q_SLOTS:
  // Lays the host form out on pages and shows them in the preview window.
  // A failed run shows the library's message box, except when the host calls this while it
  // prints through a back end of its own (setPrinterBackend): the call then throws
  // ControlError with the box's text and shows no box. A click on the control's own buttons
  // always shows the box.
  void Preview();
  // Prints the host form. Its failures are reported as Preview's are.
  void LVPrint();
  // Lets the user choose the printer and its settings.
  void ShowPrinter();

 Q_SIGNALS:
  // Raised at the start of a run: a handler may cancel it. Mode: 0 preview, 1 print.
  // Quillon raises it with Cancel false, and a handler that sets it true stops the run.
  // Brannock's is inverted: it raises it as the form is laid out, with Cancel true, and the
  // run goes on only while every handler leaves it true (setting it false stops the run).
  void BeforePrint(bool& Cancel, short& Mode);
  // Raised when a run has completed (and after a preview stopped by the user).
  void AfterPrint();
  // Raised by every setter with the property's name, so a designer marks the form changed.
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The runs; byHost when the host called them (its failures may go back to the call).
  void previewRun(bool byHost);
  void printRun(bool byHost);
  void changed(const char* name);
  void layoutFace();
  void refreshPreviewCopies() const;

  QToolButton* prevBtn_;
  QToolButton* printbt_;
  bool userMode_ = true;
  bool previewHidden_ = false;

  int color_ = 0;
  int orientation_ = 0;
  bool repeatHeader_ = true;
  double leftMargin_ = 0.5, rightMargin_ = 0.5, topMargin_ = 1.5, footMargin_ = 1.5;
  int zoom_ = 100;
  QString toolTipText_ = QStringLiteral("TolvarPrint");
  QString topTitle_ = QStringLiteral(" ");
  QFont titlesFont_;
  bool pagesNumbers_ = true;
  int topFootAlignTxt_ = 0;
  QString footTitle_ = QStringLiteral("Page :");
  bool borderText_ = false;
  bool showPrinterAlways_ = KORVANE_BRANNOCK ? true : false;
  float copies_ = 1;
  int fromPage_ = 1;
  int toPage_ = 0;
  bool prViewMonochrome_ = false;
  QString newPrinter_ = QStringLiteral("0");
  QString prevBtnCloseTip_ = QStringLiteral("Close");
  int prevBkColor_ = 0xC0C0C0;
  bool prevPrintVisible_ = true;
  QVariant prevPrintTip_ = QStringLiteral("Print");
  bool sideBySide_ = false;
  QString printerMess_ = QStringLiteral("Printer Not Ready");
  QString errMess_ = QStringLiteral("Printer Operation #");
  bool gridLines_ = true;
};

#if KORVANE_BRANNOCK
// The earlier build's control keeps its own name.
using Brannock = Tessadel;
#endif

}  // namespace printpreview
