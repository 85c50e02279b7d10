#include "radio_group.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>

namespace zantrel::ui {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns > 0 ? columns : 1) {
    group_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        item->installEventFilter(this);
        group_.addButton(item, i);
        items_.append(item);
    }
    connect(&group_, &QButtonGroup::idToggled, this, &TRadioGroup::OnItemToggled);
    UpdateTabStops();
}

void TRadioGroup::SetItemIndex(int index) {
    selecting_ = true;
    if (QAbstractButton* item = group_.button(index)) item->setChecked(true);
    selecting_ = false;
    UpdateTabStops();
}

void TRadioGroup::OnItemToggled(int, bool checked) {
    if (!checked) return;
    UpdateTabStops();
    if (!selecting_) emit Click();
}

// Only the selected item is a tab stop; the arrow keys reach the others.
void TRadioGroup::UpdateTabStops() {
    for (QRadioButton* item : items_) item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Any arrow key moves the selection and the focus to the next or the previous
// item, wrapping around, as the arrows do in a group of radio items.
bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int from = static_cast<int>(items_.indexOf(static_cast<QRadioButton*>(watched)));
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    default: return QGroupBox::eventFilter(watched, event);
    }
    if (from < 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int count = Count();
    for (int n = 1; n < count; ++n) {
        QRadioButton* next = items_[((from + step * n) % count + count) % count];
        if (!next->isEnabled()) continue;
        next->setFocus(Qt::TabFocusReason);
        next->setChecked(true);  // notifies through the group when it changes the selection
        break;
    }
    return true;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void TRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) ArrangeItems();
}

// The items fill the box below its caption band in columns of equal width,
// 8 pixels in from the left, with the leftover height split above and below.
void TRadioGroup::ArrangeItems() {
    if (items_.isEmpty()) return;
    const int fontHeight = font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height();
    const int count = static_cast<int>(items_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    const int itemWidth = (width() - 10) / columns_;
    const int free = height() - fontHeight - 5;
    const int itemHeight = free / perColumn;
    const int topMargin = fontHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items_[i]->setGeometry((i / perColumn) * itemWidth + 8, (i % perColumn) * itemHeight + topMargin, itemWidth,
                               itemHeight);
}

}  // namespace zantrel::ui
