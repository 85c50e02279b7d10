#pragma once
// A drop-down combo box with an editable field that completes what the user
// types to the first item beginning with it.
//
// Typing completes the text to the first item that begins with it (letter
// case ignored; the typed part keeps the user's letters), selects that item
// and leaves the completed tail selected; typing that no item begins with, and
// any other edit of the field (Backspace, Delete, cut, paste), leaves no item
// selected (index -1) and the text as it stands. Change() tells of every
// change of the selection or of the text that the user makes, and of nothing
// the program does.

#include <QComboBox>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QWheelEvent;

namespace zantrel::ui {

class TAutoCompleteComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TAutoCompleteComboBox(QWidget* parent);

    void showPopup() override;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void NoteStateBeforeUserAction();
    void OnTextEdited(const QString& text);
    void OnActivated(int index);
    int FirstItemBeginningWith(const QString& text) const;
    void SelectNoItemKeepingText();

    bool typing_ = false;  // the edit under way inserts typed characters
    int indexBefore_ = -1;
    QString textBefore_;
};

}  // namespace zantrel::ui
