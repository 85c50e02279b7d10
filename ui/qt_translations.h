#pragma once
// Qt's own texts (the edit boxes' context menus, the standard buttons) in the
// user's language, from the translations installed with Qt
// (qt6-translations-l10n): under zh_CN the memo's menu reads "复制(&C)" and
// "全选", not "&Copy" and "Select All".

#include <QLocale>

class QCoreApplication;

namespace zantrel::ui {

// Installs Qt's translations for the locale's languages, most preferred first;
// returns false, and changes nothing, when none is installed (as for English).
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

}  // namespace zantrel::ui
