// The report and the inputs leaving the window: the memos' context menu, the
// shortcuts, the clipboard, report documents and project files.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "error_box.h"
#include "form_fixture.h"
#include "report_document.h"
#include "report_layout.h"
#include "window_documents.h"

namespace zantrel::ui::test {

namespace {

// A program's standard output; fails the test when it cannot run.
QByteArray Run(const QString& program, const QStringList& arguments, int* status = nullptr) {
    // QProcess::waitForFinished returns false both when the program cannot be started and when it
    // runs past the 60000 ms (one minute) limit. In either case the result is empty and *status is
    // left as the caller set it. A caller's -1 therefore survives and the later comparison fails.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        qWarning() << program << "did not run:" << process.errorString();
        return {};
    }
    // The exit code is read only after a finished run, and only when a pointer was passed.
    if (status) *status = process.exitCode();
    return process.readAllStandardOutput();
}

// Lines as text extraction gives them, blanks taken out (a PDF's text knows
// positions, not blanks), empty lines and the page numbers dropped.
// Opens a memo's context menu as a right click does.
void OpenContextMenu(QPlainTextEdit* memo, QPoint place) {
    // The local point is used for the viewport, and the same point mapped to global coordinates
    // places the popup. sendEvent delivers it at once to the viewport, which is where a plain text
    // edit takes its context menu events.
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, memo->viewport()->mapToGlobal(place));
    QApplication::sendEvent(memo->viewport(), &event);
}

// The same compaction is applied to both sides of every comparison, so a report line holding only
// digits is dropped on both. For example "  Mmax = 3.67 " becomes "Mmax=3.67", while a lone "12"
// disappears as if it were a page number.
QStringList Compact(const QString& text) {
    QStringList lines;
    // The text is split on '\n' alone; a trailing '\r' from a tool's output is whitespace and goes
    // in the next step.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QRegularExpression(QStringLiteral("\\s")));
        if (line.isEmpty() || QRegularExpression(QStringLiteral("^\\d+$")).match(line).hasMatch()) continue;
        lines << line;
    }
    return lines;
}

// The cover's lines as text extraction gives them: a table row a line, or,
// cellsApart, each cell's text a line of its own.
QStringList CoverLines(const TReportDocument& document, bool cellsApart) {
    // The heading comes first as its own line, then the rows in the order the layout lists them.
    const TCoverPage cover = ReportLayout(document).cover;
    QStringList lines{QString::fromStdString(cover.heading)};
    const auto row = [&](const std::vector<std::string>& cells) {
        QStringList texts;
        for (const std::string& cell : cells) texts << QString::fromStdString(cell);
        // With cellsApart each cell becomes a separate line, as an extracted table cell does.
        // Otherwise the cells are joined with nothing between them, which matches what Compact
        // makes of a row laid out on one line.
        if (cellsApart)
            lines << texts;
        else
            lines << texts.join(QString());
    };
    // The caption/text fields give two cells a row. Then comes the fixed two-cell row, and then
    // each signature with its role, name and date as three cells.
    for (const auto& [caption, text] : cover.fields) row({caption, text});
    row({"姓名", "日期"});
    for (const TSignatureRow& signature : cover.signatures) row({signature.role, signature.name, signature.date});
    return lines;
}

// A PDF's text without the page header and footer of every page.
QStringList WithoutPageHeaderAndFooter(QStringList lines, const TReportDocument& document) {
    // Blanks are removed from the header because the lines given here are already compacted.
    const QString header = QString::fromStdString(ReportLayout(document).header).remove(QLatin1Char(' '));
    const QRegularExpression footer(QStringLiteral("^第\\d+页共\\d+页$"));
    int pages = 0;
    // The loop runs backwards so that removeAt never shifts a line not yet visited.
    for (qsizetype i = lines.size(); i-- > 0;) {
        if (lines[i] == header) {
            lines.removeAt(i);
        } else if (footer.match(lines[i]).hasMatch()) {
            lines.removeAt(i);
            // Only footers are counted; a text with headers but no footer still counts zero pages.
            ++pages;
        }
    }
    // With no footer found, the whole text is replaced by one line that no expected text contains,
    // so the comparison cannot pass on an unpaginated PDF.
    return pages > 0 ? lines : QStringList{QStringLiteral("no page footer")};
}

// The layout is report memo, one blank line, conclusion memo, final newline. The tool's report
// output and the start of the clipboard text are both compared against exactly this.
QString ReportText(const TForm1& form) {
    return form.ReportMemo()->toPlainText() + QStringLiteral("\n\n") + form.ConclusionMemo()->toPlainText() +
           QLatin1Char('\n');
}

// Every widget's place in the window.
QMap<QString, QRect> Places(const TForm1& form) {
    QMap<QString, QRect> places;
    // Only named widgets are mapped, since the name is the key. findChildren searches recursively,
    // so nested controls count too, each with its geometry relative to its parent.
    for (const QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty()) places[widget->objectName()] = widget->geometry();
    return places;
}

}  // namespace

// init builds and shows a fresh form for every test and cleanup destroys it. folder_ lives as long
// as the test object, so files written by one test stay there until the end.
class TWindowDocumentsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    QTemporaryDir folder_;

    QString InFolder(const QString& name) const { return folder_.filePath(name); }

    // The inputs a user changed: the double span, a steel, a typed wind load.
    void ChangeInputs(TForm1& form) {
        // Every setting not assigned here keeps its default. Wk and La are then typed straight
        // into their edits, after the model switch.
        TWindowSettings settings;
        settings.model = TMechanicalModel::mmDoubleSpan;
        settings.material = "Q235(壁厚≤16)";
        form.ApplySettings(settings);
        form.InputEdit(TInputField::Wk)->setText(QStringLiteral("2.1"));
        form.InputEdit(TInputField::La)->setText(QStringLiteral("0.45"));
    }

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() {
        form_ = ShowForm();
        // The form must be active because the shortcut test sends keys into a field of it.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void theMemoMenuOffersTheActionsInChinese() {
        QStringList texts;
        OpenContextMenu(form_->ReportMemo(), QPoint(10, 10));
        // The menu is looked up as the application's active popup after the event returns; a null
        // result fails the test.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (const QAction* action : menu->actions()) texts << action->text();
        // The menu is closed before the checks, so a failing check does not return with the popup
        // still open.
        menu->close();
        for (const char* text : {"复制全部", "保存计算书…", "打印…", "打开项目…", "保存项目", "项目另存为…"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        // With the six document actions listed above, more than eight entries means at least three
        // more.
        QVERIFY(texts.size() > 8);  // the memo's own editing commands come first
    }

    void shortcutsReachTheActionsFromAnyField() {
        const TWindowDocuments& documents = form_->Documents();
        QCOMPARE(documents.SaveReport->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(documents.Print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(documents.OpenProject->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(documents.SaveProjectAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // Ctrl+O in a field opens the file dialog; closing it changes nothing.
        const QStringList before = FieldTexts(*form_);
        QString title;
        // The watcher is given each modal window; it records the title and closes the window,
        // which acts as a cancel. Seen() counts the windows it met.
        TModalWatcher watcher([&title](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        form_->InputEdit(TInputField::Wk)->setFocus();
        // The key goes to an input field rather than a memo, so reaching the dialog shows the
        // shortcut works outside the memos.
        QTest::keyClick(form_->InputEdit(TInputField::Wk), Qt::Key_O, Qt::ControlModifier);
        // QTRY_COMPARE keeps polling, because the dialog comes up from the event loop after the
        // key click.
        QTRY_COMPARE(watcher.Seen(), 1);
        QCOMPARE(title, QStringLiteral("打开项目"));
        QCOMPARE(FieldTexts(*form_), before);
    }

    void noDesignedControlMovesAndThereIsNoMenuBar() {
        // The snapshot is taken before a context menu is opened and closed and Copy All runs;
        // afterwards no named widget may have moved or resized.
        const QMap<QString, QRect> before = Places(*form_);
        OpenContextMenu(form_->ConclusionMemo(), QPoint(5, 5));
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        form_->Documents().CopyAll->trigger();
        QCOMPARE(Places(*form_), before);
        QVERIFY(form_->findChildren<QMenuBar*>().isEmpty());
        QCOMPARE(form_->size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));
    }

    void copyAllPutsTheWholeReportOnTheClipboardAsTextAndHtml() {
        form_->BitBtn4Click();
        form_->BitBtn1Click();
        form_->Documents().CopyAll->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        // ReportText already ends in '\n', so the extra "\n" leaves a blank line between
        // conclusion and pre-selection. "R\n\nC\n" + "\n" + "P\n" gives R, blank, C, blank, P.
        QCOMPARE(data->text(), ReportText(*form_) + QStringLiteral("\n") + form_->PreselectionMemo()->toPlainText() +
                                   QStringLiteral("\n"));
        QVERIFY(data->html().contains(QStringLiteral("<pre class=\"report\">")));
    }

    // Window -> file -> tool, and file -> window: one report.
    void aProjectSavedByTheWindowGivesTheToolsReportAndReopensTheSame() {
        ChangeInputs(*form_);
        // The file name holds a blank and Chinese characters, so the path goes through the title,
        // the tool's arguments and reopening with both.
        const QString path = InFolder(QStringLiteral("立柱 A.json"));
        form_->Documents().SaveProjectTo(path);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Zantrel 041207 - 立柱 A.json"));
        // The calculation runs after saving; the window's report comes from the same inputs the
        // file holds.
        form_->BitBtn1Click();
        const QString windowReport = ReportText(*form_);

        int status = -1;
        // ZANTREL_CLI is a string-literal macro naming the tool's executable, which is given the
        // saved file.
        const QByteArray tool =
            Run(QStringLiteral(ZANTREL_CLI), {QStringLiteral("report"), QStringLiteral("--input"), path}, &status);
        QCOMPARE(status, 0);
        // The tool's standard output must equal the window text byte for byte once decoded.
        QCOMPARE(QString::fromUtf8(tool), windowReport);

        // A second window is used, so the first one's fields are still there to compare with.
        auto reopened = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(reopened.get()));
        reopened->Documents().OpenProjectFrom(path);
        QCOMPARE(FieldTexts(*reopened), FieldTexts(*form_));
        QVERIFY(reopened->InputEdit(TInputField::La)->isEnabled());  // through the model switch
        QVERIFY(!reopened->InputEdit(TInputField::f)->isEnabled());  // a preset locks its fields
        reopened->BitBtn1Click();
        QCOMPARE(ReportText(*reopened), windowReport);
    }

    void aDamagedOrNewerProjectChangesNothing() {
        const QString damaged = InFolder(QStringLiteral("damaged.json"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file has the project format marker, a version of 3 and a model, but nothing else.
        file.write(R"({"format": "zantrel-project", "version": 3, "model": "double"})");
        file.close();
        const QStringList before = FieldTexts(*form_);
        QString message;
        TModalWatcher watcher([&message](QWidget* modal) {
            // qt_msgbox_label is the object name of the label inside a QMessageBox that holds its
            // text.
            message = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            modal->close();
        });
        // Through the action's handler, as the open dialog would call it.
        RunHandler(form_.get(), [this, &damaged] { form_->Documents().OpenProjectFrom(damaged); });
        QTRY_COMPARE(watcher.Seen(), 1);
        message.remove(QChar(0x200B));  // the box's break opportunities in long runs
        // The message starts with the full path, then a colon, then the version complaint.
        QVERIFY2(message.startsWith(damaged + QStringLiteral(": written by a newer version")), qPrintable(message));
        QCOMPARE(FieldTexts(*form_), before);
        // Both the model and the caption are checked, so no part of the refused file may have been
        // applied, not even its model.
        QCOMPARE(form_->Model(), TMechanicalModel::mmSimpleBeam);
        QCOMPARE(form_->windowTitle(), TForm1::kCaption);
    }

    void savedPdfAndOdfHoldTheCoverAndTheReport() {
        // The three title texts go onto the cover that CoverLines reads back.
        form_->Documents().SetTitle({"某幕墙工程", "立柱 A-3", "张工"});
        ChangeInputs(*form_);
        form_->BitBtn1Click();
        // The document is taken after the calculation, so it describes the inputs ChangeInputs
        // set.
        const TReportDocument document = form_->Documents().Document();
        QCOMPARE(document.model, std::string("双跨梁"));
        const QStringList report = Compact(ReportText(*form_));

        const QString pdf = InFolder(QStringLiteral("计算书.pdf"));
        form_->Documents().SaveReportTo(pdf);
        // pdftotext -layout keeps each table row on one line, hence the cover lines with cells
        // joined. The final "-" sends the text to standard output.
        QCOMPARE(WithoutPageHeaderAndFooter(
                     Compact(QString::fromUtf8(
                         Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))),
                     document),
                 Compact(CoverLines(document, false).join(QLatin1Char('\n'))) + report);
        // Every font embedded, a Chinese one among them.
        const QStringList fonts = QString::fromUtf8(Run(QStringLiteral("pdffonts"), {pdf})).split(QLatin1Char('\n'));
        bool chinese = false;
        for (const QString& line : fonts.mid(2)) {
            if (line.trimmed().isEmpty()) continue;
            QVERIFY2(
                line.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), -5, -5) == QStringLiteral("yes"),
                qPrintable(line));
            chinese = chinese || line.contains(QStringLiteral("UMing"));
        }
        QVERIFY2(chinese, qPrintable(fonts.join(QLatin1Char('\n'))));
        // A4 is 595 × 841.89 points; the pattern accepts 841 or 842 with any fraction as the tool
        // prints it.
        QVERIFY(QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}))
                    .contains(QRegularExpression(
                        QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))));

        const QString odt = InFolder(QStringLiteral("计算书.odt"));
        form_->Documents().SaveReportTo(odt);
        // odt2txt puts each table cell on a line of its own, hence cellsApart.
        QCOMPARE(Compact(QString::fromUtf8(Run(QStringLiteral("odt2txt"), {QStringLiteral("--encoding=UTF-8"), odt}))),
                 Compact(CoverLines(document, true).join(QLatin1Char('\n'))) + report);
    }
};

}  // namespace zantrel::ui::test

QTEST_MAIN(zantrel::ui::test::TWindowDocumentsTest)
#include "window_documents_test.moc"
