#pragma once
// Qt's own texts (context menus, file and print dialogs, message-box buttons)
// in the user's language, from the toolkit's translations
// (qt6-translations-l10n).

class QCoreApplication;

namespace zantrel::ui {

// Loads the "qt" and "qtbase" catalogues of the user's locale, where they are
// installed; with none the texts stay English. Returns whether any loaded.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace zantrel::ui
