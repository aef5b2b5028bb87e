#pragma once
// How every page document is printed, on the printer or into the preview window:
//   1. the preview window Frmprn is loaded (hidden);
//   2. the target is its preview control when toPreview is set, else the default printer;
//   3. Prn.PrintStartDoc(target, 1);
//   4. draw(Prn) sets the font ("宋体", the title's size and weight, the first CurrentY) and
//      draws the page: company and title cells, header texts, table rows of BoxOut cells,
//      footer lines and last the maker's mark;
//   5. Prn.EndDoc();
//   6. a preview shows the window, modal (returns when the user has closed it) or modeless; a
//      printout unloads the window, which closes a preview still open.
// A printer that is missing, refuses the job or fails on the way is reported to the user and
// the document counts as not printed. The job carries jobName, also when the document is
// printed from the preview.
#include <QString>
#include <functional>

class PrnCls;

enum class PreviewMode { Modal, Modeless };

// Prints or previews one document; true when it reached its target, false after a printer
// error (already shown). Other errors of draw reach the caller, the printer job aborted.
bool printDocument(bool toPreview, const std::function<void(PrnCls&)>& draw,
                   PreviewMode mode = PreviewMode::Modeless, const QString& jobName = QString());
