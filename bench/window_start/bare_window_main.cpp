// A bare Qt window of the main window's size and controls, in its faces: the
// reference the start benchmark measures the window against. Ends, as the
// measured program does, once it is shown and painted for the first time.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList song{QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);

    QWidget window;
    QFont windowFont(QStringLiteral("宋体"));
    windowFont.setPixelSize(13);
    windowFont.setStyleStrategy(QFont::NoAntialias);
    window.setFont(windowFont);
    window.setFixedSize(651, 495);  // the main window's client area
    window.setWindowTitle(QStringLiteral("Zantrel 041207"));

    // As many controls of each kind as the main window has, on a grid.
    int slot = 0;
    const auto place = [&slot](QWidget* control) {
        control->setGeometry(8 + (slot % 5) * 128, 8 + (slot / 5) * 26, 120, 22);
        ++slot;
    };
    for (int i = 0; i < 3; ++i) place(new QFrame(&window));
    for (int i = 0; i < 6; ++i) place(new QGroupBox(QStringLiteral("荷载"), &window));
    for (int i = 0; i < 22; ++i) place(new QLabel(QStringLiteral("风荷载标准值："), &window));
    for (int i = 0; i < 19; ++i) place(new QLineEdit(QStringLiteral("1.5"), &window));
    for (int i = 0; i < 4; ++i) place(new QPushButton(QStringLiteral("计算"), &window));
    for (int i = 0; i < 2; ++i) place(new QCheckBox(QStringLiteral("多跨"), &window));
    for (int i = 0; i < 2; ++i) place(new QRadioButton(QStringLiteral("单跨"), &window));
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItem(QStringLiteral("6063-T5(常用)"));
    place(combo);
    // The memos: Latin letters from Inconsolata, the rest from the Song face.
    QFont memoFont;
    memoFont.setFamilies({QStringLiteral("Inconsolata"), QStringLiteral("宋体")});
    memoFont.setPixelSize(16);
    memoFont.setStyleStrategy(QFont::PreferAntialias);  // as the window draws its memos
    for (int i = 0; i < 3; ++i) {
        auto* memo = new QPlainTextEdit(QStringLiteral("    qGk=Gk×B 强度满足!"), &window);
        memo->setFont(memoFont);
        memo->setGeometry(8 + i * 212, 330, 204, 150);
    }
    window.show();
    window.activateWindow();
    TQuitAfterFirstPaint quit(window);
    return QApplication::exec();
}
