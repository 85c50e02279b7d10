#include "auto_complete_combo_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "material_completion.h"

namespace zantrel::ui {

TAutoCompleteComboBox::TAutoCompleteComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The completion is ours: Qt's completer would neither keep the typed
    // letters on Enter nor move the selected index while typing.
    setCompleter(nullptr);
    // Nor may the box select the item whose text the field holds when the
    // field loses the focus or Enter is pressed: after Backspace the field can
    // hold an item's whole text with no item selected, and so it stays.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TAutoCompleteComboBox::OnTextEdited);
    connect(this, &QComboBox::activated, this, &TAutoCompleteComboBox::OnActivated);
}

void TAutoCompleteComboBox::NoteStateBeforeUserAction() {
    indexBefore_ = currentIndex();
    textBefore_ = currentText();
}

void TAutoCompleteComboBox::showPopup() {
    NoteStateBeforeUserAction();
    QComboBox::showPopup();
}

void TAutoCompleteComboBox::keyPressEvent(QKeyEvent* event) {
    NoteStateBeforeUserAction();
    const QString text = event->text();
    typing_ = !text.isEmpty() && text.front().isPrint() &&
              !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    QComboBox::keyPressEvent(event);
    typing_ = false;
}

void TAutoCompleteComboBox::inputMethodEvent(QInputMethodEvent* event) {
    NoteStateBeforeUserAction();
    typing_ = !event->commitString().isEmpty();
    QComboBox::inputMethodEvent(event);
    typing_ = false;
}

void TAutoCompleteComboBox::wheelEvent(QWheelEvent* event) {
    NoteStateBeforeUserAction();
    QComboBox::wheelEvent(event);
}

// The material box's one rule, shared with the tools that read typed
// material names.
int TAutoCompleteComboBox::FirstItemBeginningWith(const QString& text) const {
    const std::string typed = text.toStdString();
    for (int i = 0; i < count(); ++i)
        if (ItemBeginsWith(itemText(i).toStdString(), typed)) return i;
    return -1;
}

// An editable QComboBox empties its field when the index becomes -1; the
// field here keeps what the user left in it.
void TAutoCompleteComboBox::SelectNoItemKeepingText() {
    QLineEdit* field = lineEdit();
    const QString text = field->text();
    const int caret = field->cursorPosition();
    setCurrentIndex(-1);
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(caret);
    }
}

void TAutoCompleteComboBox::OnTextEdited(const QString& text) {
    const int index = typing_ ? FirstItemBeginningWith(text) : -1;
    if (index < 0) {
        SelectNoItemKeepingText();
    } else {
        const QString item = itemText(index);
        const QString completed = text + item.mid(text.size());
        setCurrentIndex(index);  // writes the item's own letters into the field
        QLineEdit* field = lineEdit();
        field->setText(completed);
        field->setSelection(static_cast<int>(text.size()), static_cast<int>(completed.size() - text.size()));
    }
    emit Change();
}

void TAutoCompleteComboBox::OnActivated(int index) {
    if (index != indexBefore_ || currentText() != textBefore_) emit Change();
    NoteStateBeforeUserAction();
}

}  // namespace zantrel::ui
