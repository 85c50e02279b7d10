#pragma once
// The About dialog: the program's title and build code, a short disclaimer, a
// date and an OK button. Created, shown modally and destroyed per showing.

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace zantrel::ui {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 332;
    static constexpr int kClientHeight = 297;

    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Label9;
    QLabel* Comments;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label5;
    QPushButton* OKButton;

protected:
    // The dialog has no cancel button: Esc does nothing.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zantrel::ui
