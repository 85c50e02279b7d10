#pragma once
// A group box of radio items laid out in columns, one item always selected,
// with a notification when the user changes the selection.

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace zantrel::ui {

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int ItemIndex() const { return group_.checkedId(); }
    // Selects an item without notifying.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return items_.at(index); }
    int Count() const { return static_cast<int>(items_.size()); }

signals:
    // The user selected another item, with the mouse or the arrow keys.
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArrangeItems();
    void OnItemToggled(int index, bool checked);
    void UpdateTabStops();

    QButtonGroup group_;
    QList<QRadioButton*> items_;
    int columns_;
    bool selecting_ = false;
};

}  // namespace zantrel::ui
