#pragma once
// What the window tests share: the application set up as the program sets it
// up, a shown Form1, a watcher that handles the next modal box from inside its
// loop, and key presses with any text.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"
#include "memo_edit.h"
#include "radio_group.h"

namespace zantrel::ui::test {

// Once per test program: the floating-point settings, the face substitutes,
// a locale whose decimal separator is ".", and the user's settings (recent
// projects) in a test folder of their own, never the user's.
inline void PrepareApplication() {
    QStandardPaths::setTestModeEnabled(true);
    InitFloatingPoint();
    InstallFontSubstitutions();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setQuitOnLastWindowClosed(false);
}

// Form1 shown as the program shows it; wait for its activation before use.
inline std::unique_ptr<TForm1> ShowForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    return form;
}

// A control the window keeps to itself (a label, a panel, a group box), by
// its object name.
inline QWidget* ChildNamed(const TForm1& form, const char* name) {
    QWidget* child = form.findChild<QWidget*>(QLatin1String(name));
    if (!child) qFatal("Form1 has no control named %s", name);
    return child;
}

inline QStringList Lines(const QPlainTextEdit* memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

// Every input field's text, in reading order.
inline QStringList FieldTexts(const TForm1& form) {
    QStringList texts;
    for (const auto& info : kInputFields) texts << form.InputEdit(info.field)->text();
    return texts;
}

// One key event per character, so that any character can be typed.
inline void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Picks an item of the open list with the mouse, as a user does.
inline void PickFromList(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QModelIndex item = box->model()->index(index, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(item).center());
}

// Calls back with the next modal window once it is shown, from inside its
// nested loop; the callback must close it.
class TModalWatcher {
public:
    explicit TModalWatcher(std::function<void(QWidget*)> onModal) : onModal_(std::move(onModal)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            timer_.stop();
            ++seen_;
            onModal_(modal);
        });
        timer_.start(5);
    }
    int Seen() const { return seen_; }

private:
    std::function<void(QWidget*)> onModal_;
    QTimer timer_;
    int seen_ = 0;
};

}  // namespace zantrel::ui::test
