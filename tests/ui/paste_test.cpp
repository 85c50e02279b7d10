// Pasting into every control whatever the clipboard may hold: nothing at all
// (as on an X server where no program owns the clipboard), a megabyte, NUL and
// control characters, rich text, markdown, an image. The memos take plain text
// only; the edits take what a plain line edit takes; Calculate then answers
// as the core does for the texts that stand in the fields.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

#include "core_road.h"
#include "error_box.h"
#include "form_fixture.h"
#include "memo_edit.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

using TClipboardContent = std::function<QMimeData*()>;

QMimeData* Empty() { return new QMimeData; }

QMimeData* WithText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

QMimeData* HtmlOnly() {
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>1.5</b><table><tr><td>σ</td></tr></table>"));
    return data;
}

QMimeData* HtmlWithText() {
    QMimeData* data = HtmlOnly();
    data->setText(QStringLiteral("1.5 σ"));
    return data;
}

QMimeData* MarkdownOnly() {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/markdown"), QByteArrayLiteral("# 1.5\n\n*bold*"));
    return data;
}

QMimeData* ImageOnly() {
    auto* data = new QMimeData;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
    return data;
}

QString Megabyte() { return QString(1 << 20, QLatin1Char('7')) + QLatin1Char('x'); }

QString ControlCharacters() {
    return QStringLiteral("1") + QChar(0) + QStringLiteral("2\t3\r\n4") + QChar(0x1b) + QChar(0x7f) + QChar(0x2028);
}

void SelectAllAndPaste(QWidget* control) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class TPasteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    TForm1& Form() { return *form_; }
    QList<TMemoEdit*> Memos() { return {Form().ReportMemo(), Form().PreselectionMemo(), Form().ConclusionMemo()}; }

    // Every edit enabled: a custom material and the double span.
    void UnlockEveryField() {
        PickFromList(Form().MaterialBox(), 10);
        Form().ModelGroup()->Item(1)->click();
        for (const auto& info : kInputFields) QVERIFY(Form().InputEdit(info.field)->isEnabled());
    }

    // Calculate, answering the box if one comes, and compares the window with
    // the core's road for the same texts.
    void CalculateAsTheCoreDoes() {
        TCoreRoad core;
        const TCoreOutcome expected = core.Calculate(Form());
        QString boxText;
        TModalWatcher watcher([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) boxText = box->text();
            modal->close();
        });
        Form().CalculateButton()->click();
        QCOMPARE(watcher.Seen(), expected.succeeded ? 0 : 1);
        QCOMPARE(boxText, ErrorBoxShownText(expected.errorBoxText));
        if (expected.succeeded) {
            QCOMPARE(Lines(Form().ReportMemo()), expected.memo1);
            QCOMPARE(Lines(Form().ConclusionMemo()), expected.memo3);
        }
    }

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() {
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        form_.reset();
        QGuiApplication::clipboard()->clear();
    }

    // Qt 6.4 alone ends the program here: it asks an empty clipboard for its
    // first format.
    void pasteFromAnEmptyClipboardChangesNoMemo() {
        for (TMemoEdit* memo : Memos()) {
            const QString before = memo->toPlainText();
            QGuiApplication::clipboard()->setMimeData(Empty());
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
            memo->paste();
            QCOMPARE(memo->toPlainText(), before);
            QVERIFY(!memo->canPaste());
        }
    }

    void memosTakePlainTextOnly_data() {
        QTest::addColumn<TClipboardContent>("content");
        QTest::addColumn<QString>("pasted");  // null: nothing is pasted
        QTest::newRow("empty") << TClipboardContent(Empty) << QString();
        QTest::newRow("image only") << TClipboardContent(ImageOnly) << QString();
        QTest::newRow("HTML only") << TClipboardContent(HtmlOnly) << QString();
        QTest::newRow("markdown only") << TClipboardContent(MarkdownOnly) << QString();
        QTest::newRow("HTML with its text") << TClipboardContent(HtmlWithText) << QStringLiteral("1.5 σ");
        QTest::newRow("a line") << TClipboardContent([] { return WithText(QStringLiteral("Wk=1.5")); })
                                << QStringLiteral("Wk=1.5");
        QTest::newRow("two lines") << TClipboardContent([] { return WithText(QStringLiteral("a\nb")); })
                                   << QStringLiteral("a\nb");
    }
    void memosTakePlainTextOnly() {
        QFETCH(TClipboardContent, content);
        QFETCH(QString, pasted);
        for (TMemoEdit* memo : Memos()) {
            const QString before = memo->toPlainText();
            QGuiApplication::clipboard()->setMimeData(content());
            SelectAllAndPaste(memo);
            QCOMPARE(memo->toPlainText(), pasted.isNull() ? before : pasted);
            QVERIFY2(!memo->document()->toHtml().contains(QLatin1String("font-weight:700")), "nothing bold pasted");
        }
    }

    // Odd text goes into the memos as the toolkit takes plain text.
    void memosTakeOddText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a megabyte") << Megabyte();
        QTest::newRow("NUL and control characters") << ControlCharacters();
    }
    void memosTakeOddText() {
        QFETCH(QString, text);
        QTextDocument reference;  // as a plain-text box takes it, without laying it out
        QTextCursor(&reference).insertText(text);
        for (TMemoEdit* memo : Memos()) {
            QGuiApplication::clipboard()->setText(text);
            SelectAllAndPaste(memo);
            QCOMPARE(memo->toPlainText(), reference.toPlainText());
        }
    }

    // An edit, the combo box's field included, takes what a plain line edit
    // takes from the same clipboard; Calculate then answers as the core does.
    void editsTakeWhatALineEditTakes_data() {
        QTest::addColumn<TClipboardContent>("content");
        QTest::newRow("empty") << TClipboardContent(Empty);
        QTest::newRow("image only") << TClipboardContent(ImageOnly);
        QTest::newRow("HTML only") << TClipboardContent(HtmlOnly);
        QTest::newRow("HTML with its text") << TClipboardContent(HtmlWithText);
        QTest::newRow("markdown only") << TClipboardContent(MarkdownOnly);
        QTest::newRow("a megabyte") << TClipboardContent([] { return WithText(Megabyte()); });
        QTest::newRow("NUL and control characters") << TClipboardContent([] { return WithText(ControlCharacters()); });
        QTest::newRow("a number") << TClipboardContent([] { return WithText(QStringLiteral("2.5")); });
    }
    void editsTakeWhatALineEditTakes() {
        QFETCH(TClipboardContent, content);
        UnlockEveryField();
        QList<QLineEdit*> edits;
        for (const auto& info : kInputFields) edits << Form().InputEdit(info.field);
        edits << Form().MaterialBox()->lineEdit();  // last: a text that is no item locks the material fields
        for (QLineEdit* edit : edits) {
            QLineEdit reference(edit->text());
            QGuiApplication::clipboard()->setMimeData(content());
            reference.selectAll();
            reference.paste();
            SelectAllAndPaste(edit);
            QCOMPARE(edit->text(), reference.text());
        }
        CalculateAsTheCoreDoes();
    }

    // Each field in turn holds the pasted text while the others keep theirs.
    void calculateNamesTheConversionErrorOfAPastedField() {
        UnlockEveryField();
        for (const auto& info : kInputFields) {
            QLineEdit* edit = Form().InputEdit(info.field);
            const QString before = edit->text();
            QGuiApplication::clipboard()->setText(ControlCharacters());
            SelectAllAndPaste(edit);
            CalculateAsTheCoreDoes();
            edit->setText(before);
        }
    }

    // Enter, Ctrl+A/C/X/Z and Ctrl+V between memos still work.
    void editingKeysStillWork() {
        TMemoEdit* memo = Form().ReportMemo();
        memo->setFocus();
        const QString text = memo->toPlainText();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), QString());
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), text);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), text + QLatin1Char('\n') + text);
        QVERIFY(Form().isVisible());
    }

    // The toolkit's editing commands, then the program's own after a separator.
    void contextMenuTakesTheProgramsCommands() {
        TMemoEdit ownMemo;  // one with no command of the window's yet
        ownMemo.show();
        TMemoEdit* memo = &ownMemo;
        QAction saveAll(QStringLiteral("保存计算书…"));
        memo->AddContextAction(&saveAll);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), memo->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(memo->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QVERIFY(actions.size() > 3);
        QCOMPARE(actions.last(), &saveAll);
        QVERIFY(actions.at(actions.size() - 2)->isSeparator());
        QVERIFY(
            std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->objectName() == "edit-paste"; }));
        menu->close();
    }
};

QTEST_MAIN(TPasteTest)
#include "paste_test.moc"
