// A seeded stream of clicks at random points of Form1 and of key presses,
// with every error box, About dialog and unsaved-changes question answered. The window must stay alive,
// only the program's own dialogs may appear, and every Calculate and
// pre-selection must leave the memos as the core's road gives them for the
// texts then in the fields. A failure prints the seed and the events so far;
// ZANTREL_RANDOM_SEED=<n> and ZANTREL_RANDOM_EVENTS=<count> replay one stream.

#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <cstdint>
#include <random>

#include "about_box.h"
#include "core_road.h"
#include "error_box.h"
#include "form_fixture.h"
#include "unsaved_changes.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

struct TKeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

const TKeyPress kKeys[] = {
    {Qt::Key_0, kNone, "0"},
    {Qt::Key_1, kNone, "1"},
    {Qt::Key_2, kNone, "2"},
    {Qt::Key_3, kNone, "3"},
    {Qt::Key_5, kNone, "5"},
    {Qt::Key_7, kNone, "7"},
    {Qt::Key_9, kNone, "9"},
    {Qt::Key_E, kNone, "e"},
    {Qt::Key_Q, kNone, "q"},
    {Qt::Key_X, kNone, "x"},
    {Qt::Key_6, kNone, "6"},
    {Qt::Key_Period, kNone, "."},
    {Qt::Key_Comma, kNone, ","},
    {Qt::Key_Minus, kNone, "-"},
    {Qt::Key_Plus, kNone, "+"},
    {Qt::Key_Tab, kNone, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, kNone, "Enter"},
    {Qt::Key_Left, kNone, "Left"},
    {Qt::Key_Right, kNone, "Right"},
    {Qt::Key_Up, kNone, "Up"},
    {Qt::Key_Down, kNone, "Down"},
    {Qt::Key_Backspace, kNone, "Backspace"},
    {Qt::Key_Delete, kNone, "Delete"},
    {Qt::Key_Space, kNone, "Space"},
    {Qt::Key_A, kCtrl, "Ctrl+A"},
    {Qt::Key_C, kCtrl, "Ctrl+C"},
    {Qt::Key_V, kCtrl, "Ctrl+V"},
    {Qt::Key_X, kCtrl, "Ctrl+X"},
    {Qt::Key_Z, kCtrl, "Ctrl+Z"},
};

QString NameOf(const QWidget* widget) {
    if (!widget) return QStringLiteral("(none)");
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) return w->objectName();
    return QString::fromLatin1(widget->metaObject()->className());
}

// One stream of events on one seed.
class TRandomRun {
public:
    TRandomRun(std::uint32_t seed, int events) : seed_(seed), events_(events), random_(seed) {
        QObject::connect(&watcher_, &QTimer::timeout, [this] { AnswerDialog(); });
    }

    // Empty when all went well; otherwise what went wrong, the seed and the
    // events that led there.
    QString Run() {
        // As after a fresh login: no program owns the clipboard.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        watcher_.start(1);
        OpenWindow();
        for (int i = 0; i < events_ && failure_.isEmpty(); ++i) {
            NextEvent();
            CheckAfterEvent();
        }
        watcher_.stop();
        form_.reset();
        if (failure_.isEmpty()) return {};
        return QStringLiteral("seed %1, event %2 of %3: %4\nevents:\n  %5")
            .arg(seed_)
            .arg(log_.size())
            .arg(events_)
            .arg(failure_, log_.join(QStringLiteral("\n  ")));
    }

    int Commands() const { return commands_; }
    int Succeeded() const { return succeeded_; }
    int Dialogs() const { return dialogs_; }
    int Closes() const { return closes_; }

private:
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(random_() % bound); }

    void Fail(const QString& what) {
        if (failure_.isEmpty()) failure_ = what;
    }

    void OpenWindow() {
        form_ = ShowForm();
        core_ = std::make_unique<TCoreRoad>();
        exitPressed_ = false;
        if (!QTest::qWaitForWindowActive(form_.get())) Fail(QStringLiteral("the window was not activated"));
        // Run after the window's own handlers, when the command has ended.
        QObject::connect(form_->CalculateButton(), &QPushButton::clicked, form_.get(),
                         [this] { Compare(QStringLiteral("Calculate"), core_->Calculate(*form_), true); });
        QObject::connect(form_->PreselectButton(), &QPushButton::clicked, form_.get(),
                         [this] { Compare(QStringLiteral("pre-selection"), core_->Preselect(*form_), false); });
        QObject::connect(form_->ExitButton(), &QPushButton::pressed, form_.get(), [this] { exitPressed_ = true; });
    }

    void Compare(const QString& command, const TCoreOutcome& expected, bool calculate) {
        const QStringList boxes = std::exchange(errorBoxes_, {});
        ++commands_;
        if (!expected.succeeded) {
            if (boxes != QStringList{ErrorBoxShownText(expected.errorBoxText)})
                Fail(command + QStringLiteral(" should show \"%1\", showed [%2]")
                                   .arg(expected.errorBoxText, boxes.join(QStringLiteral(" | "))));
            return;
        }
        if (!boxes.isEmpty()) Fail(command + QStringLiteral(" succeeded in the core but showed ") + boxes.join(' '));
        ++succeeded_;
        if (calculate) {
            if (Lines(form_->ReportMemo()) != expected.memo1)
                Fail(command + QStringLiteral(": Memo1 differs from the core"));
            if (Lines(form_->ConclusionMemo()) != expected.memo3)
                Fail(command + QStringLiteral(": Memo3 differs from the core"));
        } else if (Lines(form_->PreselectionMemo()) != expected.memo2) {
            Fail(command + QStringLiteral(": Memo2 differs from the core"));
        }
    }

    // The titles of the dialogs the memos' context menus open (and the file
    // dialogs of their document and project commands).
    const QStringList kProgramDialogTitles = {QStringLiteral("计算书标题"), QStringLiteral("荷载计算"),
                                              QStringLiteral("截面")};

    // Answers whatever modal window is up, from inside its loop; only the
    // error box, the About dialog, the dialogs of the memos' menus and, on
    // Exit after a change, the question whether to save it may ever come. A context menu (some run
    // a loop of their own) is closed as Esc would.
    void AnswerDialog() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        ++dialogs_;
        if (auto* about = qobject_cast<TAboutBox*>(modal)) {
            about->OKButton->click();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Exit after a change asks whether to save it: no.
        if (box && box->objectName() == QLatin1String(kUnsavedChangesBoxName)) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("不保存")) button->click();
            return;
        }
        // The program's own input dialogs, reached from the memos' menus: cancelled.
        if (!box && qobject_cast<QDialog*>(modal) &&
            (kProgramDialogTitles.contains(modal->windowTitle()) || qobject_cast<QFileDialog*>(modal))) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        if (box && box->icon() == QMessageBox::Critical &&
            box->windowTitle() == DefaultApplicationTitle(QCoreApplication::applicationFilePath())) {
            errorBoxes_ << box->text();
        } else {
            Fail(QStringLiteral("a window not of the program: %1 \"%2\"")
                     .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
        }
        modal->close();
    }

    void NextEvent() {
        QWindow* window = form_->windowHandle();
        const std::uint32_t kind = Below(100);
        if (kind >= 95) {
            // A number typed over the focused field's text, so that the
            // fields keep being read as numbers now and then.
            QString number = QString::number(1 + Below(9));
            if (Below(2)) number += QLatin1Char('.') + QString::number(Below(100));
            log_ << QStringLiteral("Ctrl+A, \"%1\" in %2").arg(number, NameOf(QApplication::focusWidget()));
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            for (QChar c : number) QTest::keyClick(window, c.toLatin1());
            return;
        }
        if (kind < 40) {
            const QPoint at(static_cast<int>(Below(TForm1::kClientWidth)),
                            static_cast<int>(Below(TForm1::kClientHeight)));
            const Qt::MouseButton button = kind < 3 ? Qt::RightButton : Qt::LeftButton;
            QWidget* popup = QApplication::activePopupWidget();
            log_ << QStringLiteral("%1 click at %2,%3 (%4)")
                        .arg(button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("left"))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(popup ? QStringLiteral("over a popup") : NameOf(form_->childAt(at)));
            QTest::mouseClick(window, button, Qt::NoModifier, at);
        } else {
            const TKeyPress& press = kKeys[Below(std::size(kKeys))];
            QWidget* popup = QApplication::activePopupWidget();
            log_ << QStringLiteral("%1 in %2")
                        .arg(QLatin1String(press.name),
                             popup ? QStringLiteral("a popup") : NameOf(QApplication::focusWidget()));
            QTest::keyClick(window, press.key, press.modifiers);
        }
    }

    void CheckAfterEvent() {
        if (!failure_.isEmpty()) return;
        if (!errorBoxes_.isEmpty())
            Fail(QStringLiteral("an error box outside a command: ") + errorBoxes_.join(QStringLiteral(" | ")));
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top == form_.get() || top->windowType() == Qt::Popup) continue;
            Fail(QStringLiteral("a window left open: %1 \"%2\"")
                     .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle()));
        }
        if (form_->isVisible()) return;
        if (!exitPressed_) {
            Fail(QStringLiteral("the window closed without Exit"));
            return;
        }
        ++closes_;
        log_ << QStringLiteral("(closed by Exit; opened anew)");
        OpenWindow();
    }

    std::uint32_t seed_;
    int events_;
    std::mt19937 random_;
    QTimer watcher_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TCoreRoad> core_;
    QStringList log_, errorBoxes_;
    QString failure_;
    bool exitPressed_ = false;
    int commands_ = 0, succeeded_ = 0, dialogs_ = 0, closes_ = 0;
};

int FromEnvironment(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

}  // namespace

class TRandomInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void survivesRandomInput_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("events");
        const int events = FromEnvironment("ZANTREL_RANDOM_EVENTS", 4000);
        if (qEnvironmentVariableIsSet("ZANTREL_RANDOM_SEED")) {
            const int seed = FromEnvironment("ZANTREL_RANDOM_SEED", 1);
            QTest::addRow("seed %d", seed) << seed << events;
            return;
        }
        for (int seed : {1, 16, 2004, 41207, 65537}) QTest::addRow("seed %d", seed) << seed << events;
    }
    void survivesRandomInput() {
        QFETCH(int, seed);
        QFETCH(int, events);
        TRandomRun run(static_cast<std::uint32_t>(seed), events);
        QElapsedTimer clock;
        clock.start();
        const QString failure = run.Run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        qInfo(
            "seed %d: %d events in %lld ms; %d commands checked against the core (%d succeeded), %d dialogs "
            "answered, %d exits",
            seed, events, static_cast<long long>(clock.elapsed()), run.Commands(), run.Succeeded(), run.Dialogs(),
            run.Closes());
    }
};

QTEST_MAIN(TRandomInputTest)
#include "random_input_test.moc"
