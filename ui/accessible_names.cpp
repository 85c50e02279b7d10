/*
 * Gives controls of the main form accessible names for screen readers. Labelled fields are named
 * from their label's buddy link, prefixed with the caption of the group box that directly holds
 * them. The material box takes its group's caption, the three memos get fixed names, and each
 * check box joins its own text to the label shown below it.
 */
#include "accessible_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

#include "auto_complete_combo_box.h"
#include "main_window.h"
#include "memo_edit.h"
#include "window_texts.h"

namespace zantrel::ui {

namespace {

// A caption without its blanks and closing "：" ("挠度限值(mm)：  " gives "挠度限值(mm)").
QString Bare(QString caption) {
    caption = caption.trimmed();
    // 0xFF1A is the full-width colon "：". Trimming again after the chop also removes blanks that
    // stood before the colon.
    if (caption.endsWith(QChar(0xFF1A))) caption.chop(1);
    return caption.trimmed();
}

}  // namespace

void NameControlsForAssistiveTechnology(TForm1& form) {
    for (QLabel* label : form.findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        // Labels without a buddy name no field and are skipped.
        if (!field) continue;
        // Only a group box that is the field's direct parent adds its caption.
        const auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
        field->setAccessibleName(group ? Bare(group->title()) + QLatin1Char(' ') + Bare(label->text())
                                       : Bare(label->text()));
    }
    // The material box by its group's caption.
    if (const auto* group = qobject_cast<QGroupBox*>(form.MaterialBox()->parentWidget()))
        form.MaterialBox()->setAccessibleName(Bare(group->title()));
    form.ReportMemo()->setAccessibleName(QStringLiteral("计算书"));
    form.PreselectionMemo()->setAccessibleName(QStringLiteral("截面预选结果"));
    form.ConclusionMemo()->setAccessibleName(QStringLiteral("结论"));
    // Each check box with the label below it.
    for (const auto& [box, label] : {std::pair{form.DeterminateBox(), kDeterminateBeamLabel},
                                     std::pair{form.OnceIndeterminateBox(), kOnceIndeterminateBeamLabel}})
        box->setAccessibleName(box->text() + QLatin1Char(' ') +
                               QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
}

}  // namespace zantrel::ui
