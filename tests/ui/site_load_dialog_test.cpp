// The load helper's dialog "荷载计算" over the window: opened by F7 and the
// memos' menu, prefilled from the fields, the derivation as the tool gives
// it, "应用" into Wk and Ek, the refusal, and the derivation in the
// documents only while Wk and Ek hold what it wrote.

#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "project_file.h"
#include "site_load_dialog.h"
#include "window_documents.h"
#include "window_extras.h"

namespace zantrel::ui::test {

namespace {

// The tool's derivation lines and its "Wk=..."/"Ek=..." lines for the same site.
struct TToolLoads {
    QString derivation, Wk, Ek;
};

TToolLoads ToolLoads(const QStringList& options) {
    QProcess process;
    process.start(QStringLiteral(ZANTREL_CLI), QStringList{QStringLiteral("loads")} + options);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "zantrel-cli loads" << options << "failed:" << process.readAllStandardError();
        return {};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const qsizetype gap = out.indexOf(QStringLiteral("\n\nWk="));
    const QStringList values = out.mid(gap + 2).split(QLatin1Char('\n'));
    return {out.left(gap), values.value(0).mid(3), values.value(1).mid(3)};
}

// Types a text into an edit as the user does: everything selected, typed over.
void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Pick(QComboBox* box, const char* name) {
    const int index = box->findData(QString::fromUtf8(name));
    QVERIFY2(index >= 0, name);
    PickFromList(box, index);
}

// The worked example: C, z 50 m, the corner zone; the area as prefilled.
void FillWorkedExample(TSiteLoadDialog& dialog, const QString& w0 = QStringLiteral("0.45")) {
    TypeOver(dialog.W0Edit(), w0);
    Pick(dialog.TerrainBox(), "C");
    TypeOver(dialog.HeightEdit(), QStringLiteral("50"));
    Pick(dialog.ZoneBox(), "corner");
}

void OpenContextMenu(QPlainTextEdit* memo) {
    const QPoint place(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, memo->viewport()->mapToGlobal(place));
    QApplication::sendEvent(memo->viewport(), &event);
}

}  // namespace

class TSiteLoadDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    QTemporaryDir folder_;

    QString Field(TInputField field) const { return form_->InputEdit(field)->text(); }

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() {
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // F7 from a field and the memos' menu open the dialog, with A = B × L of
    // the fields as they stand.
    void f7AndTheMemoMenuOpenTheDialogWithTheAreaOfTheFields() {
        OpenContextMenu(form_->ConclusionMemo());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        menu->close();
        QVERIFY(actions.contains(form_->Extras().SiteLoads));
        QCOMPARE(form_->Extras().SiteLoads->text(), QStringLiteral("荷载计算…"));

        TypeOver(form_->InputEdit(TInputField::B), QStringLiteral("1.2"));
        QString title, area, w0;
        bool refused = false;
        TModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<TSiteLoadDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            title = dialog->windowTitle();
            area = dialog->AreaEdit()->text();
            w0 = dialog->W0Edit()->text();
            refused = dialog->ShowsError();  // nothing given yet
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        });
        QTest::keyClick(form_->InputEdit(TInputField::Wk), Qt::Key_F7);
        QTRY_COMPARE(watcher.Seen(), 1);
        QCOMPARE(title, QStringLiteral("荷载计算"));  // empty when another window opened
        QCOMPARE(area, QStringLiteral("3.96"));       // 1.2 × 3.3
        QCOMPARE(w0, QString());
        QVERIFY(refused);
        QCOMPARE(Field(TInputField::Wk), QStringLiteral("1.5"));  // 取消 writes nothing
        QVERIFY(!form_->WindowModel().Extras().siteLoads);
    }

    void theDerivationIsTheToolsAsTheUserTypes_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("intensity");
        QTest::newRow("table, no seismic action") << "table"
                                                  << "none";
        QTest::newRow("formula, 7度(0.15g)") << "formula"
                                             << "7-0.15g";
    }
    void theDerivationIsTheToolsAsTheUserTypes() {
        QFETCH(QString, method);
        QFETCH(QString, intensity);
        TSiteLoadDialog dialog(*form_);
        dialog.show();
        FillWorkedExample(dialog);
        Pick(dialog.MethodBox(), method.toUtf8().constData());
        Pick(dialog.IntensityBox(), intensity.toUtf8().constData());
        const TToolLoads tool = ToolLoads({"--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "corner",
                                           "--area", "4.455", "--method", method, "--intensity", intensity});
        QVERIFY(!tool.derivation.isEmpty());
        QVERIFY(!dialog.ShowsError());
        QCOMPARE(dialog.DerivationText()->toPlainText(), tool.derivation);
        QCOMPARE(dialog.ResultLabel()->text(), QStringLiteral("Wk=%1KN/m^2  Ek=%2KN/m^2").arg(tool.Wk, tool.Ek));
        QCOMPARE(Field(TInputField::Wk), QStringLiteral("1.5"));  // a preview writes nothing
    }

    // 应用 writes both fields, keeps the site in the project, and the dialog
    // opens with it again.
    void applyWritesWkAndEkAndKeepsTheSite() {
        const TToolLoads tool = ToolLoads({"--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "corner",
                                           "--area", "4.455", "--intensity", "8"});
        {
            TSiteLoadDialog dialog(*form_);
            dialog.show();
            FillWorkedExample(dialog);
            Pick(dialog.IntensityBox(), "8");
            QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(Field(TInputField::Wk), tool.Wk);
        QCOMPARE(Field(TInputField::Ek), tool.Ek);
        QCOMPARE(tool.Ek, QStringLiteral("0.320"));  // 5 × 0.16 × Gk 0.4

        const QString path = folder_.filePath(QStringLiteral("site.json"));
        form_->Documents().SaveProjectTo(path);
        const TProject project = ReadProjectFile(std::filesystem::path(path.toStdString()));
        QVERIFY(project.extras.siteLoads);
        QCOMPARE(QString::fromStdString(project.extras.siteLoads->w0), QStringLiteral("0.45"));
        QCOMPARE(QString::fromStdString(project.extras.siteLoads->area), QString());  // follows B × L

        TSiteLoadDialog again(*form_);
        QCOMPARE(again.W0Edit()->text(), QStringLiteral("0.45"));
        QCOMPARE(again.ZoneBox()->currentData().toString(), QStringLiteral("corner"));
        QCOMPARE(again.IntensityBox()->currentText(), QStringLiteral("8度"));
        QCOMPARE(again.AreaEdit()->text(), QStringLiteral("4.455"));
        QVERIFY(again.StaleLabel()->isHidden());
        QCOMPARE(again.DerivationText()->toPlainText(), tool.derivation);
    }

    // w0 below 0.3: the refusal in place of the derivation, 应用 writes
    // nothing, and the dialog goes on.
    void aRefusedW0LeavesTheFieldsAndTheDialogUsable() {
        TSiteLoadDialog dialog(*form_);
        dialog.show();
        FillWorkedExample(dialog, QStringLiteral("0.25"));
        QVERIFY(dialog.ShowsError());
        QVERIFY2(dialog.ErrorLabel()->text().startsWith(QStringLiteral("w0 (基本风压) = 0.25")),
                 qPrintable(dialog.ErrorLabel()->text()));
        QCOMPARE(dialog.ResultLabel()->text(), QString());
        QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(Field(TInputField::Wk), QStringLiteral("1.5"));
        QCOMPARE(Field(TInputField::Ek), QStringLiteral("0.416"));
        QVERIFY(!form_->WindowModel().Extras().siteLoads);

        TypeOver(dialog.W0Edit(), QStringLiteral("0.45"));
        QVERIFY(!dialog.ShowsError());
        QVERIFY(dialog.DerivationText()->toPlainText().startsWith(QStringLiteral("[荷载计算]")));
    }

    // The saved document shows the derivation ahead of the report while Wk
    // and Ek hold what it wrote; the report memo stays as it was.
    void theSavedHtmlShowsTheDerivationAheadOfTheReportUntilWkIsTyped() {
        {
            TSiteLoadDialog dialog(*form_);
            dialog.show();
            FillWorkedExample(dialog);
            QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
        }
        form_->BitBtn1Click();
        const QString report = form_->ReportMemo()->toPlainText();
        QVERIFY(!report.contains(QStringLiteral("荷载计算")));
        const QString derivation =
            ToolLoads({"--w0", "0.45", "--terrain", "C", "--height", "50", "--zone", "corner"}).derivation;
        QVERIFY(!derivation.isEmpty());

        const auto savedHtml = [this] {
            const QString path = folder_.filePath(QStringLiteral("计算书.html"));
            form_->Documents().SaveReportTo(path);
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString html = savedHtml();
        const qsizetype reportAt =
            html.indexOf(QStringLiteral("<pre class=\"report\">") + report.section(QLatin1Char('\n'), 0, 0));
        QVERIFY(reportAt > 0);
        qsizetype at = 0;
        for (const QString& line : derivation.split(QLatin1Char('\n'))) {
            const QString shown = line.toHtmlEscaped();
            at = html.indexOf(shown, at);
            QVERIFY2(at >= 0 && at < reportAt, qPrintable(line));
        }

        // B typed since: the site is kept, but its area B × L no longer gives Wk.
        TypeOver(form_->InputEdit(TInputField::B), QStringLiteral("1.5"));
        QVERIFY(form_->WindowModel().Extras().siteLoads);
        QVERIFY(!savedHtml().contains(QStringLiteral("[荷载计算]")));
        QVERIFY(!TSiteLoadDialog(*form_).StaleLabel()->isHidden());
        TypeOver(form_->InputEdit(TInputField::B), QStringLiteral("1.35"));
        QVERIFY(savedHtml().contains(QStringLiteral("[荷载计算]")));

        // Wk typed over: the site is dropped, the typed value wins.
        TypeOver(form_->InputEdit(TInputField::Wk), QStringLiteral("1.4"));
        QVERIFY(!form_->WindowModel().Extras().siteLoads);
        QVERIFY(!savedHtml().contains(QStringLiteral("[荷载计算]")));
        QCOMPARE(TSiteLoadDialog(*form_).W0Edit()->text(), QString());
    }
};

}  // namespace zantrel::ui::test

QTEST_MAIN(zantrel::ui::test::TSiteLoadDialogTest)
#include "site_load_dialog_test.moc"
