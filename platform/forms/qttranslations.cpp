/*
 * Loads Qt's Chinese texts into a translator owned by the application object, and remembers it so
 * that later calls return early.
 */
#include "platform/forms/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kv::forms {

bool loadQtTranslations() {
  static QPointer<QTranslator> installed;
  if (installed) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qt_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Nothing is remembered after a failure, so the next call tries again.
    delete translator;
    return false;
  }
  installed = translator;
  return true;
}

}  // namespace kv::forms
