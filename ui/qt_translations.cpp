/*
 * Installs Qt's own qtbase and qt catalogues for the default locale from Qt's translations folder,
 * and returns whether at least one was installed.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zantrel::ui {

bool InstallQtTranslations(QCoreApplication& application) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool any = false;
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto* translator = new QTranslator(&application);
        if (translator->load(QLocale(), QLatin1String(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            any = true;
        } else {
            // A catalogue that was not found or not installed is dropped here.
            delete translator;
        }
    }
    return any;
}

}  // namespace zantrel::ui
