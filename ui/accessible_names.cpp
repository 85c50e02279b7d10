#include "accessible_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "auto_complete_combo_box.h"
#include "main_window.h"
#include "memo_edit.h"

namespace zantrel::ui {

namespace {

// A caption without its blanks and closing "：" ("挠度限值(mm)：  " gives "挠度限值(mm)").
QString Bare(QString caption) {
    caption = caption.trimmed();
    if (caption.endsWith(QChar(0xFF1A))) caption.chop(1);
    return caption.trimmed();
}

}  // namespace

void NameControlsForAssistiveTechnology(TForm1& form) {
    for (QLabel* label : form.findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (!field) continue;
        const auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
        field->setAccessibleName(group ? Bare(group->title()) + QLatin1Char(' ') + Bare(label->text())
                                       : Bare(label->text()));
    }
    form.ComboBox1->setAccessibleName(Bare(form.GroupBox2->title()));
    form.Memo1->setAccessibleName(QStringLiteral("计算书"));
    form.Memo2->setAccessibleName(QStringLiteral("截面预选结果"));
    form.Memo3->setAccessibleName(QStringLiteral("结论"));
    form.CheckBox2->setAccessibleName(form.CheckBox2->text() + QLatin1Char(' ') + form.Label22->text());
    form.CheckBox3->setAccessibleName(form.CheckBox3->text() + QLatin1Char(' ') + form.Label21->text());
}

}  // namespace zantrel::ui
