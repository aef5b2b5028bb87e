#pragma once
// Qt's own Simplified Chinese translations, so that standard buttons and dialogs (确定, 取消,
// 是, 否, the file and printer dialogs) speak the interface's language.

namespace kv::forms {

// Installs Qt's translations for zh_CN from Qt's translations folder. Returns false when they
// are not there (the program then goes on with Qt's English texts). Loading again does nothing.
bool loadQtTranslations();

}  // namespace kv::forms
