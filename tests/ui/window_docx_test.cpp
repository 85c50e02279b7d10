// 保存计算书… as a Word document: what the window shows, read back by
// python-docx (Debian's python3-docx), an independent reader.

#include <QProcess>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "window_documents.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

class TWindowDocxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void theSavedWordReportHoldsTheMemosLines() {
        // QProcess::execute returns the exit code, or a negative value when python3 cannot be
        // started. Any non-zero result skips the test instead of failing it.
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), QStringLiteral("import docx")}) != 0)
            QSKIP("python3-docx is not installed");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto form = ShowForm();
        // The settings are the double span, no material given, and Wk set to "2".
        form->ApplySettings({TMechanicalModel::mmDoubleSpan, std::nullopt, {{TInputField::Wk, "2"}}});
        form->BitBtn1Click();
        form->BitBtn4Click();
        const QString path = folder.filePath(QStringLiteral("计算书.docx"));
        form->Documents().SaveReportTo(path);

        QProcess reader;
        // The script gets the file as sys.argv[1] and prints each paragraph's text on a line of
        // its own; empty paragraphs give empty lines.
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import docx, sys\n"
                                     "for p in docx.Document(sys.argv[1]).paragraphs: print(p.text)"),
                      path});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The cover (its heading, the program, ...), then the pre-selection
        // under a heading of its own, the report and the conclusion.
        QCOMPARE(lines.at(0), QStringLiteral("计算书"));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("计算程序：Zantrel ")));
        QCOMPARE(lines.at(3), QStringLiteral("计算内容：幕墙立柱强度及挠度验算（双跨梁）"));
        // The heading has to come after the cover's lines, hence an index above 5.
        const qsizetype preselection = lines.indexOf(QStringLiteral("[截面预选]"));
        QVERIFY(preselection > 5);
        const QStringList expected =
            Lines(form->PreselectionMemo()) + Lines(form->ReportMemo()) + Lines(form->ConclusionMemo());
        // The lines right after the heading must be the three memos' lines, pre-selection first,
        // in order.
        QCOMPARE(lines.mid(preselection + 1, expected.size()), expected);
    }
};

QTEST_MAIN(TWindowDocxTest)
#include "window_docx_test.moc"
