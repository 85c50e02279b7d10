// Qt's own texts in the user's language.

#include <QApplication>
#include <QTest>

#include "qt_translations.h"

using namespace zantrel::ui;

class TQtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // The memos' context menu and the standard buttons.
    void chineseUsersReadQtsTextsInChinese() {
        // Translations are installed for a Chinese locale and then checked through Qt's own
        // translation contexts, so the texts come from Qt and not from the program.
        QVERIFY(InstallQtTranslations(*qApp, QLocale(QLocale::Chinese, QLocale::China)));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QStringLiteral("全选"));
        QVERIFY(QCoreApplication::translate("QWidgetTextControl", "&Paste").contains(QStringLiteral("粘贴")));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "OK") != QLatin1String("OK"));
    }

    void aLanguageWithoutTranslationsChangesNothing() {
        // Zulu is expected to find no translation, so the call reports false.
        QVERIFY(!InstallQtTranslations(*qApp, QLocale(QLocale::Zulu)));
    }
};

QTEST_MAIN(TQtTranslationsTest)
#include "qt_translations_test.moc"
