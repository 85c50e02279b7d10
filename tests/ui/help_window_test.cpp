// The guide as a user opens it: F1 in the window shows the rendered guide in
// a window of its own, found next to the program (the build copies it next to
// this test) or in the installed data folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "form_fixture.h"
#include "help_window.h"

using namespace zantrel::ui;
using namespace zantrel::ui::test;

class THelpWindowTest : public QObject {
    Q_OBJECT

    static void Touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>t</title></head></html>");
    }

private slots:
    void initTestCase() { PrepareApplication(); }

    void f1OpensTheGuideWithItsTitle() {
        const auto form = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(OpenGuideWindow(*form), nullptr);
        QTest::keyClick(form->InputEdit(zantrel::TInputField::Wk), Qt::Key_F1);
        TGuideWindow* guide = OpenGuideWindow(*form);
        QVERIFY(guide != nullptr);
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Zantrel 使用说明"));
        const QString text = guide->Browser()->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Zantrel 使用说明")));
        // The tables and the guide's sections came through the rendering.
        QVERIFY(text.contains(QStringLiteral("风荷载标准值")));
        QVERIFY(text.contains(QStringLiteral("6063A-T5(壁厚＞10)")));
        QVERIFY(text.contains(QStringLiteral("zantrel-cli batch")));
        // F1 again, from the guide or the window, raises the same one.
        guide->close();
        QTest::keyClick(form->ReportMemo(), Qt::Key_F1);
        QCOMPARE(OpenGuideWindow(*form), guide);
        QVERIFY(guide->isVisible());
        QCOMPARE(form->findChildren<TGuideWindow*>().size(), 1);
    }

    void findsTheGuideNextToTheProgramFirstThenInTheDataFolder() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString bin = root.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QCOMPARE(FindGuide(bin), QString());

        const QString installed = root.filePath(QStringLiteral("share/zantrel/") + kGuideFileName);
        Touch(installed);
        QCOMPARE(FindGuide(bin), installed);

        const QString beside = bin + QLatin1Char('/') + kGuideFileName;
        Touch(beside);
        QCOMPARE(FindGuide(bin), beside);
    }
};

QTEST_MAIN(THelpWindowTest)
#include "help_window_test.moc"
