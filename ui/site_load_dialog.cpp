/*
 * Runs the 荷载计算 dialog. Texts turns its inputs into texts, and each edit recomputes a preview
 * through PreviewSiteLoads. The preview is shown as a derivation with Wk and Ek, or as an error in
 * the same place. The constructor fills the inputs from SiteLoadDialogStart and warns when a kept
 * site no longer matches the window. ApplyClick writes the texts through the window's
 * ChangeWindowModel and closes only when ApplySiteLoadTexts reports no error.
 */
#include "site_load_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "error_box.h"
#include "fonts.h"
#include "main_window.h"
#include "modal_dialog.h"
#include "seismic_intensities.h"
#include "site_load_form.h"
#include "user_locale.h"

namespace zantrel::ui {

namespace {

// Uses the view's size, since a string_view need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A choice whose item data are the names the helper reads.
QComboBox* ChoiceBox(QWidget* parent, std::initializer_list<std::pair<const char*, const char*>> items) {
    // Each item shows its Chinese text and carries its name as data; an empty first pair gives a
    // blank choice.
    auto* box = new QComboBox(parent);
    for (const auto& [name, shown] : items) box->addItem(QString::fromUtf8(shown), QString::fromUtf8(name));
    return box;
}

// Selects the item a kept text names: by its name in any letter case, or by
// the text it shows; a text no item names stays as an item of its own, so
// that the site is shown and applied as it was kept.
void SelectName(QComboBox* box, const std::string& name) {
    const QString text = QString::fromStdString(name);
    // For example, a kept "a" matches the terrain data "A", and "B类" matches by its shown text.
    // "E" becomes a new item whose text and data are both "E".
    int index = box->findData(text, Qt::UserRole, Qt::MatchFixedString);
    if (index < 0 && !text.isEmpty()) index = box->findText(text);
    if (index < 0 && !text.isEmpty()) {
        box->addItem(text, text);
        index = box->count() - 1;
    }
    // An empty text that matches no data falls back to the first item.
    box->setCurrentIndex(std::max(index, 0));
}

// Returns the item's data, which is the name rather than the text shown.
std::string NameOf(const QComboBox* box) { return box->currentData().toString().toStdString(); }

QLabel* WarningLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is selectable so that an error can be copied; dark red sets it apart.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::darkRed);
    label->setPalette(palette);
    return label;
}

}  // namespace

TSiteLoadDialog::TSiteLoadDialog(TForm1& form) : QDialog(&form), form_(form) {
    setObjectName(QStringLiteral("SiteLoadDialog"));
    setWindowTitle(QStringLiteral("荷载计算"));
    setFont(SongFont(kWindowFontPixels));
    CreateInputs();
    CreateOutputs();

    const std::string separator = UserDecimalSeparator();
    // The start holds the site's texts, whether a site was kept, and whether it still matches the
    // window.
    const TSiteLoadDialogStart start = SiteLoadDialogStart(form_.WindowModel(), separator);
    ShowTexts(start.site);
    // The stale warning shows only for a kept site that is no longer current.
    stale_->setVisible(start.kept && !start.current);

    // The lambdas drop the signals' arguments; every input change recomputes the whole preview.
    for (QLineEdit* edit : {w0_, height_, area_}) connect(edit, &QLineEdit::textChanged, this, [this] { Preview(); });
    for (QComboBox* box : {terrain_, zone_, method_, intensity_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Preview(); });
    // currentTextChanged also fires as text is typed into the editable box.
    connect(internal_, &QComboBox::currentTextChanged, this, [this] { Preview(); });
    connect(apply_, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { ApplyClick(); }); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // One Preview runs after the inputs are filled, because the connections above are made after
    // ShowTexts.
    Preview();
    w0_->setFocus();
}

void TSiteLoadDialog::CreateInputs() {
    w0_ = new QLineEdit(this);
    terrain_ = ChoiceBox(this, {{"", ""}, {"A", "A类"}, {"B", "B类"}, {"C", "C类"}, {"D", "D类"}});
    height_ = new QLineEdit(this);
    zone_ = ChoiceBox(this, {{"", ""}, {"wall", "墙面"}, {"corner", "墙角"}});
    area_ = new QLineEdit(this);
    internal_ = new QComboBox(this);
    // Editable so that an opening ratio can be typed. NoInsert keeps typed text out of the list,
    // and the placeholder shows 封闭 while the field is empty.
    internal_->setEditable(true);
    internal_->setInsertPolicy(QComboBox::NoInsert);
    internal_->addItems({QStringLiteral("封闭"), QStringLiteral("无")});
    internal_->lineEdit()->setPlaceholderText(QStringLiteral("封闭"));
    method_ = ChoiceBox(this, {{"table", "查表"}, {"formula", "公式"}});
    intensity_ = new QComboBox(this);
    for (const TIntensityInfo& info : kIntensities) intensity_->addItem(Text(info.chineseName), Text(info.name));

    // The height is the mullion's top: said next to its field.
    auto* heightRow = new QHBoxLayout;
    heightRow->setContentsMargins(0, 0, 0, 0);
    heightRow->addWidget(height_, 1);
    heightRow->addWidget(new QLabel(QStringLiteral("(取立柱顶标高)"), this));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // Columns 0 and 3 hold captions, 1 and 4 hold stretching fields, and 2 is a gap of at least 12
    // px.
    grid->setColumnMinimumWidth(2, 12);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    // The caption's buddy is the field itself, even when a wrapping row fills its cell, so the
    // label stays tied to the edit.
    const auto row = [&](int line, int column, const QString& caption, QWidget* field, QLayout* fieldRow = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, line, column);
        if (fieldRow)
            grid->addLayout(fieldRow, line, column + 1);
        else
            grid->addWidget(field, line, column + 1);
    };
    row(0, 0, QStringLiteral("基本风压w0(KN/m^2)："), w0_);
    row(0, 3, QStringLiteral("地面粗糙度类别："), terrain_);
    row(1, 0, QStringLiteral("计算高度z(m)："), height_, heightRow);
    row(1, 3, QStringLiteral("分区："), zone_);
    row(2, 0, QStringLiteral("从属面积A(m^2)："), area_);
    row(2, 3, QStringLiteral("内压(封闭/无/开洞率)："), internal_);
    row(3, 0, QStringLiteral("计算方法："), method_);
    row(3, 3, QStringLiteral("抗震设防烈度："), intensity_);

    // The dialog's layout is made here; CreateOutputs casts layout() back to it, so it must run
    // after CreateInputs.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

void TSiteLoadDialog::CreateOutputs() {
    stale_ = WarningLabel(this);
    stale_->setText(
        QStringLiteral("风荷载Wk、地震荷载Ek已不是此处荷载计算的结果(自重Gk、分格间距B或立柱总长L已改)：请重新应用。"));
    result_ = new QLabel(this);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result_->setFont(MemoFont(kMemoFontPixels));  // the Song face's bold strikes blur "KN"

    derivation_ = new QPlainTextEdit(this);
    derivation_->setReadOnly(true);
    derivation_->setLineWrapMode(QPlainTextEdit::NoWrap);
    derivation_->setFont(MemoFont(kMemoFontPixels));
    derivation_->setAccessibleName(QStringLiteral("荷载推导"));
    error_ = WarningLabel(this);
    error_->setAccessibleName(QStringLiteral("错误"));
    // The error stands where the derivation stood, so the dialog keeps its size.
    outputs_ = new QStackedWidget(this);
    // The derivation is page 0 and the error page 1; ShowsError checks which one is current.
    outputs_->addWidget(derivation_);
    outputs_->addWidget(error_);
    outputs_->setMinimumSize(720, 380);

    auto* buttons = new QDialogButtonBox(this);
    apply_ = buttons->addButton(QStringLiteral("应用"), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    apply_->setDefault(true);

    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(stale_);
    layout->addWidget(result_);
    layout->addWidget(outputs_, 1);
    layout->addWidget(buttons);
}

void TSiteLoadDialog::ShowTexts(const TSiteLoadTexts& texts) {
    w0_->setText(QString::fromStdString(texts.w0));
    SelectName(terrain_, texts.terrain);
    height_->setText(QString::fromStdString(texts.height));
    SelectName(zone_, texts.zone);
    area_->setText(QString::fromStdString(texts.area));
    // The internal pressure is free text, so it is set as the edit text rather than selected.
    internal_->setEditText(QString::fromStdString(texts.internal));
    SelectName(method_, texts.method);
    SelectName(intensity_, texts.intensity);
}

TSiteLoadTexts TSiteLoadDialog::Texts() const {
    return {.w0 = w0_->text().toStdString(),
            .terrain = NameOf(terrain_),
            .height = height_->text().toStdString(),
            .zone = NameOf(zone_),
            .area = area_->text().toStdString(),
            .internal = internal_->currentText().toStdString(),
            .method = NameOf(method_),
            .intensity = NameOf(intensity_)};
}

bool TSiteLoadDialog::ShowsError() const { return outputs_->currentWidget() == error_; }

void TSiteLoadDialog::Preview() {
    // The window model and the user's decimal separator go in along with the texts.
    const TSiteLoadPreview preview = PreviewSiteLoads(form_.WindowModel(), Texts(), UserDecimalSeparator());
    if (preview.error) {
        ShowError(QString::fromStdString(*preview.error));
        return;
    }
    QStringList lines;
    for (const std::string& line : preview.lines) lines << QString::fromStdString(line);
    derivation_->setPlainText(lines.join(QLatin1Char('\n')));
    result_->setText(QStringLiteral("Wk=%1KN/m^2  Ek=%2KN/m^2")
                         .arg(QString::fromStdString(preview.WkText), QString::fromStdString(preview.EkText)));
    outputs_->setCurrentWidget(derivation_);
}

void TSiteLoadDialog::ShowError(const QString& text) {
    // The derivation and the result are cleared so that no earlier numbers stand beside the error.
    derivation_->clear();
    result_->clear();
    error_->setText(ErrorBoxShownText(text));
    outputs_->setCurrentWidget(error_);
}

void TSiteLoadDialog::ApplyClick() {
    const TSiteLoadTexts texts = Texts();
    std::string error;
    // ApplySiteLoadTexts returns an error text that is empty on success. On error the dialog stays
    // open and shows it.
    form_.ChangeWindowModel([&](TWindowModel& window) { error = ApplySiteLoadTexts(window, texts); });
    if (!error.empty()) {
        ShowError(QString::fromStdString(error));
        return;
    }
    accept();
}

void ShowSiteLoadDialog(TForm1& form) {
    // Modal over the main window; the dialog lives on the stack.
    TSiteLoadDialog dialog(form);
    ExecModal(dialog);
}

}  // namespace zantrel::ui
