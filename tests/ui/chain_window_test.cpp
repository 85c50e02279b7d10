// The continuous mullion's own window: opened by F6, the memos' menu and the
// ticked suggestion boxes; its report equal to the core's for the same
// inputs; its errors, its kept texts and its document.

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "drawing_view.h"
#include "chain_document.h"
#include "chain_window.h"
#include "error_box.h"
#include "form_fixture.h"
#include "memory_window.h"
#include "project_file.h"
#include "suggestion_box_menu.h"
#include "window_documents.h"
#include "window_extras.h"

namespace zantrel::ui::test {

namespace {

// Turns the core's report lines into a QStringList for comparison with what the window's memos
// show.
QStringList Texts(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return texts;
}

// Sets the three texts directly rather than typing them.
void Fill(TChainWindow& window, const char* storeys, const char* heights, const char* joint) {
    window.StoreysEdit()->setText(QString::fromUtf8(storeys));
    window.HeightsEdit()->setText(QString::fromUtf8(heights));
    window.JointEdit()->setText(QString::fromUtf8(joint));
}

// The main window's inputs in a window held in memory, as the core sees them.
TMemoryWindow CoreWindow(const TForm1& form) {
    TMemoryWindow core;
    // Only the TWindowModel base of the memory window is assigned from the main window's model;
    // the rest keeps its defaults.
    static_cast<TWindowModel&>(core) = form.WindowModel();
    return core;
}

// The error box's text while the handler runs; empty when none shows.
QString ErrorBoxTextOf(QWidget* window, const std::function<void()>& handler) {
    QString message;
    // The watcher sees the modal box as it opens, reads the label by the object name QMessageBox
    // gives it, and closes the box so the handler can return.
    TModalWatcher watcher([&message](QWidget* modal) {
        message = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        modal->close();
    });
    RunHandler(window, handler);
    // Zero-width spaces in the shown label are dropped before comparing.
    message.remove(QChar(0x200B));
    return message;
}

}  // namespace

// Each test gets a fresh main window from init, destroyed again in cleanup; the temporary folder
// lasts for the whole test case and is removed with it.
class TChainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    QTemporaryDir folder_;

    TChainWindow& OpenByF6() {
        // F6 is pressed in one of the main window's input fields.
        QTest::keyClick(form_->InputEdit(TInputField::Wk), Qt::Key_F6);
        TChainWindow* window = TChainWindow::Of(*form_);
        // qFatal ends the run here, since the helper must return a reference.
        if (window == nullptr) qFatal("F6 opened no chain window");
        return *window;
    }

private slots:
    void initTestCase() {
        PrepareApplication();
        QVERIFY(folder_.isValid());
    }
    void init() {
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void f6OpensOneWindowWithTheMainWindowsInputs() {
        form_->InputEdit(TInputField::La)->setText(QStringLiteral("0.45"));
        form_->ChangeWindowModel([](TWindowModel& model) {
            // The window shows this once indeterminate chain model as index 1.
            model.SetChain(TChainTexts{TChainModel::cmOnceIndeterminate, "4", "3.6", "0.4"});
        });
        // Recorded to show that opening and raising the window leave the main window's size alone.
        const QSize mainSize = form_->size();

        TChainWindow& window = OpenByF6();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("多跨铰接连续梁"));
        QVERIFY(window.isWindow());
        QCOMPARE(window.ShortSpanEdit()->text(), QStringLiteral("0.45"));
        QCOMPARE(window.ModelBox()->currentIndex(), 1);
        QCOMPARE(window.StoreysEdit()->text(), QStringLiteral("4"));
        QCOMPARE(window.HeightsEdit()->text(), QStringLiteral("3.6"));
        QCOMPARE(window.JointEdit()->text(), QStringLiteral("0.4"));
        QVERIFY(window.DiagramView()->Drawing().has_value());  // the kept chain, solved again

        // Again: the same window, raised; the main window stays as designed.
        window.StoreysEdit()->setText(QStringLiteral("5"));
        // F6 from another field reaches the window already open rather than making a new one, so
        // the edited storeys survive.
        QTest::keyClick(form_->InputEdit(TInputField::Ek), Qt::Key_F6);
        QCOMPARE(form_->findChildren<TChainWindow*>().size(), 1);
        QCOMPARE(window.StoreysEdit()->text(), QStringLiteral("5"));
        QCOMPARE(form_->size(), mainSize);

        // The main window's memos offer it too.
        QVERIFY(form_->Extras().Chain);
        // The memos' menu action carries the F6 shortcut too.
        QCOMPARE(form_->Extras().Chain->text(), QStringLiteral("多跨铰接连续梁…"));
        QCOMPARE(form_->Extras().Chain->shortcut(), QKeySequence(Qt::Key_F6));
    }

    void laTypedHereIsTheMainWindowsField() {
        TChainWindow& window = OpenByF6();
        window.ShortSpanEdit()->selectAll();
        // selectAll comes first, so the typed keys replace the old text rather than add to it.
        Type(window.ShortSpanEdit(), QStringLiteral("0.25"));
        QCOMPARE(form_->InputEdit(TInputField::La)->text(), QStringLiteral("0.25"));
        QCOMPARE(form_->WindowModel().FieldText(TInputField::La), std::string("0.25"));
        // The link runs both ways: a change in the main field shows in the window.
        form_->InputEdit(TInputField::La)->setText(QStringLiteral("0.35"));
        QCOMPARE(window.ShortSpanEdit()->text(), QStringLiteral("0.35"));
    }

    void aCalculationShowsTheCoresReportAndKeepsTheTexts_data() {
        // Model 0 is the determinate chain and 1 the once indeterminate one; heights may list one
        // value per storey.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("La");
        QTest::addColumn<QString>("heights");
        QTest::newRow("chain, the worked example") << 0 << QStringLiteral("0.3") << QStringLiteral("3.3");
        QTest::newRow("chain-double, La 0.3") << 1 << QStringLiteral("0.3") << QStringLiteral("3.3");
        QTest::newRow("chain-double, mixed heights") << 1 << QStringLiteral("0.5") << QStringLiteral("3.3,3.6,3.3");
    }
    void aCalculationShowsTheCoresReportAndKeepsTheTexts() {
        QFETCH(int, model);
        QFETCH(QString, La);
        QFETCH(QString, heights);
        form_->InputEdit(TInputField::La)->setText(La);
        TChainWindow& window = OpenByF6();
        window.ModelBox()->setCurrentIndex(model);
        Fill(window, "3", heights.toUtf8().constData(), "0.3");
        QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);

        // These are the texts the window should have kept, built apart from the window.
        const TChainTexts texts{model == 1 ? TChainModel::cmOnceIndeterminate : TChainModel::cmDeterminate, "3",
                                heights.toStdString(), "0.3"};
        // The same calculation and report are run through the core alone, from the main window's
        // current inputs.
        const TMemoryWindow core = CoreWindow(*form_);
        const TChainCalculation chain = CalculateChain(core, texts);
        TStringMemo report, conclusion;
        WriteWindowChainReport(report, conclusion, core, chain);
        QCOMPARE(Lines(window.ReportMemo()), Texts(report.LinesCopy()));
        QCOMPARE(Lines(window.ConclusionMemo()), Texts(conclusion.LinesCopy()));
        const QString governing = QStringLiteral("最不利：第%1层").arg(chain.result.governingStorey);
        // The conclusion names the storey the core found governing.
        QVERIFY2(Lines(window.ConclusionMemo()).contains(governing), qPrintable(governing));
        QVERIFY(window.ReportMemo()->isReadOnly() && window.ConclusionMemo()->isReadOnly());
        QVERIFY(window.DiagramView()->Drawing().has_value());

        // Kept with the main window's inputs, and so in its project.
        QCOMPARE(form_->WindowModel().Extras().chain, std::optional<TChainTexts>(texts));
        // The data tag keeps each row's project in its own file.
        const QString path = folder_.filePath(QStringLiteral("chain-%1.zantrel").arg(QTest::currentDataTag()));
        form_->Documents().SaveProjectTo(path);
        // Reading the file back shows that the chain texts survive the project file round trip.
        QCOMPARE(ReadProjectFile(path.toStdString()).extras.chain, std::optional<TChainTexts>(texts));
    }

    void theWorkedExamplesFiguresReachTheReport() {
        TChainWindow& window = OpenByF6();
        // Three storeys of 3.3 with a joint of 0.3, with the other inputs as the main window has
        // them.
        Fill(window, "3", "3.3", "0.3");
        window.CalculateClick();
        const QString report = window.ReportMemo()->toPlainText();
        // reactions and the first span's largest moment, rounded as the report rounds
        for (const char* figure : {"4.85", "10.95", "11.04", "5.81", "3.67"})
            QVERIFY2(report.contains(QString::fromUtf8(figure)), figure);
        // The conclusion begins with its heading line.
        QCOMPARE(window.ConclusionMemo()->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("结论："));
    }

    void aRefusedInputShowsTheCoresMessageAndLeavesTheWindow_data() {
        QTest::addColumn<QString>("storeys");
        QTest::addColumn<QString>("joint");
        // Each row is one the core refuses: a joint reaching or passing the storey height, a
        // storey count that is no whole number, or a joint that is no number.
        QTest::newRow("a equal to the storey height") << QStringLiteral("3") << QStringLiteral("3.3");
        QTest::newRow("a beyond it") << QStringLiteral("3") << QStringLiteral("4");
        QTest::newRow("storeys no whole number") << QStringLiteral("3.5") << QStringLiteral("0.3");
        QTest::newRow("a no number") << QStringLiteral("3") << QStringLiteral("x");
    }
    void aRefusedInputShowsTheCoresMessageAndLeavesTheWindow() {
        QFETCH(QString, storeys);
        QFETCH(QString, joint);
        TChainWindow& window = OpenByF6();
        // A valid calculation runs first, so the report has lines that a refused input must leave
        // in place.
        Fill(window, "3", "3.3", "0.3");
        window.CalculateClick();
        const QStringList before = Lines(window.ReportMemo());

        Fill(window, storeys.toUtf8().constData(), "3.3", joint.toUtf8().constData());
        const TChainTexts texts = window.Texts();
        std::string expected;
        // The expected message comes from the core's own exception for the same texts.
        try {
            CalculateChain(CoreWindow(*form_), texts);
        } catch (const ECalculationError& error) {
            expected = error.Message();
        }
        // Guards the data: a row the core accepts would compare nothing.
        QVERIFY(!expected.empty());
        // The button click runs under the watcher, which captures and closes the error box.
        const QString shown = ErrorBoxTextOf(&window, [&window] { window.CalculateButton()->click(); });
        QCOMPARE(shown, QString::fromStdString(ErrorBoxText(expected)));
        QCOMPARE(Lines(window.ReportMemo()), before);
        // Refused texts are not kept with the main window's inputs.
        QVERIFY(form_->WindowModel().Extras().chain != std::optional<TChainTexts>(texts));
    }

    void theSavedDocumentHoldsTheReportTheTitleBlockAndTheDiagram() {
        // The title block set on the main window's documents must appear in the chain window's
        // saved document.
        form_->Documents().SetTitle({"某幕墙工程", "立柱 C-2", "李工"});
        TChainWindow& window = OpenByF6();
        Fill(window, "3", "3.3", "0.3");
        window.CalculateClick();
        const QString path = folder_.filePath(QStringLiteral("chain.html"));
        // The window's document is saved through the main window's documents.
        form_->Documents().SaveDocumentTo(path, window.Document());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();

        // the core's document of the same chain under the main window's title block
        const TMemoryWindow core = CoreWindow(*form_);
        TReportDocument expected = ChainDocument(core, CalculateChain(core, window.Texts()));
        // The main window's title block is put on the core's document before rendering, so the two
        // HTML files can match byte for byte.
        form_->Documents().PutTitle(expected);
        QCOMPARE(html, QByteArray::fromStdString(RenderHtml(expected)));
        QVERIFY(html.contains("<svg"));
        QVERIFY(html.contains("图1 多跨铰接连续静定梁：计算简图、弯矩图与挠曲线"));
        QVERIFY(html.contains("立柱 C-2"));
        for (const QString& line : Lines(window.ConclusionMemo()))
            QVERIFY2(html.contains(line.toUtf8()), qPrintable(line));

        // The main window's document stays its own.
        QVERIFY(form_->Documents().Document().drawings.empty());
    }

    void theWindowsOwnShortcutsAndMenuReachTheDocumentCommands() {
        TChainWindow& window = OpenByF6();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.SaveReport->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(window.Print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(window.OpenProject->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(window.SaveProjectAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QString title;
        TModalWatcher watcher([&title](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        window.StoreysEdit()->setFocus();
        // Ctrl+S in a text field reaches the window's SaveReport action, whose dialog the watcher
        // closes; QTRY_COMPARE polls until the dialog has been seen once.
        QTest::keyClick(window.StoreysEdit(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(watcher.Seen(), 1);
        QCOMPARE(title, QStringLiteral("保存计算书"));

        // The context menu event goes straight to the report memo's viewport, where a text edit
        // takes mouse events; the menu then shows as the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                window.ReportMemo()->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window.ReportMemo()->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        // The menu is closed before the checks, so a failing check leaves no popup open.
        menu->close();
        for (const char* text : {"复制全部", "保存计算书…", "打印…", "打开项目…", "保存项目", "项目另存为…"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }

    void anOpenedProjectRefreshesTheWindow() {
        TChainWindow& window = OpenByF6();
        window.ModelBox()->setCurrentIndex(1);
        Fill(window, "4", "3.6", "0.4");
        window.CalculateClick();
        // The project is saved with model 1 and four storeys; after that the window is changed and
        // calculated again.
        const QString path = folder_.filePath(QStringLiteral("kept.zantrel"));
        form_->Documents().SaveProjectTo(path);
        const QStringList report = Lines(window.ReportMemo());

        window.ModelBox()->setCurrentIndex(0);
        Fill(window, "2", "3", "0.2");
        window.CalculateClick();
        // Opening the project brings the window's model, storeys and report back to the saved
        // ones.
        form_->Documents().OpenProjectFrom(path);
        QCOMPARE(window.ModelBox()->currentIndex(), 1);
        QCOMPARE(window.StoreysEdit()->text(), QStringLiteral("4"));
        QCOMPARE(Lines(window.ReportMemo()), report);
    }

    void aTickedSuggestionBoxOffersTheWindowWithItsModel() {
        for (QCheckBox* box : {form_->DeterminateBox(), form_->OnceIndeterminateBox()}) {
            // The boxes use a custom context menu; while unticked, the menu offers nothing.
            QCOMPARE(box->contextMenuPolicy(), Qt::CustomContextMenu);
            box->setChecked(false);
            QVERIFY(SuggestionBoxMenu(*form_, *box)->isEmpty());
        }
        // Ticking must not move the box.
        const QRect place = form_->DeterminateBox()->geometry();
        form_->DeterminateBox()->setChecked(true);
        QCOMPARE(form_->DeterminateBox()->geometry(), place);
        const auto menu = SuggestionBoxMenu(*form_, *form_->DeterminateBox());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("多跨铰接连续梁…"));
        // Triggering the determinate box's entry opens the window with model 0.
        menu->actions().first()->trigger();
        QVERIFY(TChainWindow::Of(*form_));
        QCOMPARE(TChainWindow::Of(*form_)->ModelBox()->currentIndex(), 0);

        form_->OnceIndeterminateBox()->setChecked(true);
        // The other box switches the same window to model 1 rather than opening a second one.
        SuggestionBoxMenu(*form_, *form_->OnceIndeterminateBox())->actions().first()->trigger();
        QCOMPARE(TChainWindow::Of(*form_)->ModelBox()->currentIndex(), 1);
        QCOMPARE(form_->findChildren<TChainWindow*>().size(), 1);
    }
};

}  // namespace zantrel::ui::test

// QTEST_MAIN makes main; the moc include builds the Q_OBJECT code for a class declared in this
// .cpp.
QTEST_MAIN(zantrel::ui::test::TChainWindowTest)
#include "chain_window_test.moc"
