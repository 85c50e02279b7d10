/*
 * Builds the 截面 dialog and keeps its preview in step with its controls. The constructor makes one
 * stacked page per source, loads the window's kept source into the controls through ShowRequest,
 * and only then connects each control to Preview. Preview turns the controls into a request with
 * Request and hands it to section::TryChooseSection. It then shows either the drawing and the
 * property rows, or a message. Apply repeats that choice and writes it into the window model. The
 * showing_ flag holds Preview back while code, not the user, sets the controls.
 */
#include "section_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "drawing_view.h"
#include "errors.h"
#include "main_window.h"
#include "modal_dialog.h"
#include "section_error.h"
#include "user_locale.h"

namespace zantrel::ui {

namespace {

using section::TSectionRequest;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The button group's ids of the three sources.
int KindId(TSectionSourceKind kind) { return static_cast<int>(kind); }
// Button ids are the enum's values, and the pages are inserted at the same numbers, so the checked
// id picks both the kind and the page.
TSectionSourceKind KindOfId(int id) { return static_cast<TSectionSourceKind>(id); }

// A narrow edit, at most 90 px wide, that starts with the given text.
QLineEdit* DimensionEditWith(const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setMaximumWidth(90);
    return edit;
}

}  // namespace

TSectionDialog::TSectionDialog(TForm1& form) : QDialog(&form), form_(form) {
    setWindowTitle(QStringLiteral("截面"));
    auto* root = new QVBoxLayout(this);

    // The source the window kept from an earlier 应用, if any. It is shown as a label and loaded
    // into the controls below.
    const std::optional<TSectionSource>& kept = form_.WindowModel().Extras().section;
    if (kept) root->addWidget(new QLabel(QStringLiteral("当前截面：") + FromUtf8(SectionSourceText(*kept)), this));

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* inputs = new QVBoxLayout;
    body->addLayout(inputs);

    auto* kinds = new QGroupBox(QStringLiteral("来源"), this);
    auto* kindsLayout = new QHBoxLayout(kinds);
    kind_ = new QButtonGroup(this);
    const std::pair<TSectionSourceKind, QString> kindTexts[] = {
        {TSectionSourceKind::Profile, QStringLiteral("目录型材")},
        {TSectionSourceKind::Shape, QStringLiteral("参数截面")},
        {TSectionSourceKind::Drawing, QStringLiteral("型材图纸")},
    };
    for (const auto& [kind, text] : kindTexts) {
        auto* radio = new QRadioButton(text, kinds);
        kind_->addButton(radio, KindId(kind));
        kindsLayout->addWidget(radio);
    }
    inputs->addWidget(kinds);

    pages_ = new QStackedWidget(this);
    pages_->insertWidget(KindId(TSectionSourceKind::Profile), MakeProfilePage());
    pages_->insertWidget(KindId(TSectionSourceKind::Shape), MakeShapePage());
    pages_->insertWidget(KindId(TSectionSourceKind::Drawing), MakeDrawingPage());
    inputs->addWidget(pages_);

    auto* turning = new QFormLayout;
    rotation_ = new QComboBox(this);
    // Each item's data is its degrees, so findData(request.rotation) and currentData().toInt() map
    // between the box and the request.
    for (int degrees : {0, 90, 180, 270}) rotation_->addItem(QString::number(degrees) + QStringLiteral("°"), degrees);
    turning->addRow(QStringLiteral("旋转："), rotation_);
    inputs->addLayout(turning);

    properties_ = new QTableWidget(0, 2, this);
    properties_->setAccessibleName(QStringLiteral("截面特性"));
    properties_->horizontalHeader()->hide();
    properties_->verticalHeader()->hide();
    properties_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    properties_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    properties_->setSelectionMode(QAbstractItemView::NoSelection);
    properties_->setFocusPolicy(Qt::NoFocus);
    // Tall enough for about six property rows plus 4 px of frame.
    properties_->setMinimumHeight(6 * properties_->verticalHeader()->defaultSectionSize() + 4);
    inputs->addWidget(properties_, 1);

    picture_ = new TDrawingView(this);
    body->addWidget(picture_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    apply_ = new QPushButton(QStringLiteral("应用"), this);
    apply_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);
    root->addLayout(buttons);

    // Set before the signals are connected, so loading the kept source previews nothing; the
    // single Preview at the end shows the result.
    ShowRequest(kept ? section::RequestOfSource(*kept) : TSectionRequest{});

    // idToggled fires both for the button being unchecked and for the one being checked. Only the
    // second previews, so one switch gives one preview.
    connect(kind_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Preview();
    });
    connect(profile_, &QComboBox::currentIndexChanged, this, &TSectionDialog::Preview);
    connect(shape_, &QComboBox::currentIndexChanged, this, &TSectionDialog::Preview);
    connect(rotation_, &QComboBox::currentIndexChanged, this, &TSectionDialog::Preview);
    for (QLineEdit* edit : {b_, h_, t_, r_, d_, tw_, tf_, layer_})
        connect(edit, &QLineEdit::textChanged, this, &TSectionDialog::Preview);
    connect(apply_, &QPushButton::clicked, this, &TSectionDialog::Apply);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    Preview();
}

QWidget* TSectionDialog::MakeProfilePage() {
    auto* page = new QWidget(this);
    auto* layout = new QFormLayout(page);
    auto* catalogue = new QHBoxLayout;
    catalogueName_ = new QLabel(page);
    auto* open = new QPushButton(QStringLiteral("目录文件…"), page);
    auto* generic = new QPushButton(QStringLiteral("通用目录"), page);
    catalogue->addWidget(catalogueName_, 1);
    catalogue->addWidget(open);
    catalogue->addWidget(generic);
    layout->addRow(QStringLiteral("目录："), catalogue);
    profile_ = new QComboBox(page);
    layout->addRow(QStringLiteral("型材："), profile_);
    // A cancelled file dialog gives an empty path, which leaves the catalogue as it is. Passing
    // the empty path on would load the generic catalogue.
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开型材目录"), QString(),
                                                          QStringLiteral("型材目录 (*.csv *.json);;所有文件 (*)"));
        if (!path.isEmpty()) OpenCatalogue(path);
    });
    connect(generic, &QPushButton::clicked, this, [this] { OpenCatalogue(QString()); });
    return page;
}

QWidget* TSectionDialog::MakeShapePage() {
    auto* page = new QWidget(this);
    // Kept so that ShowInputs can hide the rows a shape does not use. Each shape's item data is
    // the name section reads.
    dimensions_ = new QFormLayout(page);
    shape_ = new QComboBox(page);
    shape_->addItem(QStringLiteral("矩形管"), QString::fromLatin1(section::kTubeShape));
    shape_->addItem(QStringLiteral("圆管"), QString::fromLatin1(section::kRoundShape));
    shape_->addItem(QStringLiteral("工字形"), QString::fromLatin1(section::kIShape));
    dimensions_->addRow(QStringLiteral("形状："), shape_);
    b_ = DimensionEditWith(QStringLiteral("60"), page);
    h_ = DimensionEditWith(QStringLiteral("120"), page);
    d_ = DimensionEditWith(QStringLiteral("60"), page);
    t_ = DimensionEditWith(QStringLiteral("3"), page);
    r_ = DimensionEditWith(QString(), page);
    tw_ = DimensionEditWith(QStringLiteral("6"), page);
    tf_ = DimensionEditWith(QStringLiteral("8"), page);
    dimensions_->addRow(QStringLiteral("宽b(mm)："), b_);
    dimensions_->addRow(QStringLiteral("高h(mm)："), h_);
    dimensions_->addRow(QStringLiteral("外径d(mm)："), d_);
    dimensions_->addRow(QStringLiteral("壁厚t(mm)："), t_);
    dimensions_->addRow(QStringLiteral("外圆角r(mm)："), r_);
    dimensions_->addRow(QStringLiteral("腹板tw(mm)："), tw_);
    dimensions_->addRow(QStringLiteral("翼缘tf(mm)："), tf_);
    return page;
}

QWidget* TSectionDialog::MakeDrawingPage() {
    auto* page = new QWidget(this);
    auto* layout = new QFormLayout(page);
    auto* drawing = new QHBoxLayout;
    auto* open = new QPushButton(QStringLiteral("打开图纸…"), page);
    drawingName_ = new QLabel(page);
    drawing->addWidget(open);
    drawing->addWidget(drawingName_, 1);
    layout->addRow(QStringLiteral("图纸："), drawing);
    layer_ = new QLineEdit(page);
    layout->addRow(QStringLiteral("图层(空为全部)："), layer_);
    connect(open, &QPushButton::clicked, this, [this] {
        // The file dialog starts in the open drawing's folder, or in its own default folder when
        // no drawing has been opened.
        const QString start = drawingFile_.empty() ? QString() : QFileInfo(FromUtf8(drawingFile_)).absolutePath();
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开型材图纸"), start,
                                                          QStringLiteral("DXF 图纸 (*.dxf);;所有文件 (*)"));
        if (!path.isEmpty()) OpenDrawing(path);
    });
    return page;
}

// Finds a dimension's edit by its name, as the tests ask for it: "tw" gives tw_, and a name not
// listed gives nullptr.
QLineEdit* TSectionDialog::DimensionEdit(const char* dimension) const {
    const std::pair<const char*, QLineEdit*> edits[] = {{"b", b_}, {"h", h_},   {"t", t_},  {"r", r_},
                                                        {"d", d_}, {"tw", tw_}, {"tf", tf_}};
    for (const auto& [name, edit] : edits)
        if (std::string_view(name) == dimension) return edit;
    return nullptr;
}

// The controls set to a request, the way the user would have set them.
void TSectionDialog::ShowRequest(const TSectionRequest& request) {
    // Guards every signal the controls send while they are being set; it is cleared only at the
    // end.
    showing_ = true;
    kind_->button(KindId(request.kind))->setChecked(true);
    // A request for another source still loads the generic catalogue, so the profile list is
    // filled if the user switches to 目录型材.
    LoadCatalogue(request.kind == TSectionSourceKind::Profile ? request.catalogue : std::string());
    const int profile = profile_->findData(FromUtf8(request.name));
    // If the catalogue lacks the profile's name, the first loaded profile stays selected.
    if (request.kind == TSectionSourceKind::Profile && profile >= 0) profile_->setCurrentIndex(profile);
    if (request.kind == TSectionSourceKind::Shape && !request.shape.empty()) {
        shape_->setCurrentIndex(shape_->findData(FromUtf8(request.shape)));
        const std::pair<QLineEdit*, const std::string*> dims[] = {
            {b_, &request.b}, {h_, &request.h},   {t_, &request.t},  {r_, &request.r},
            {d_, &request.d}, {tw_, &request.tw}, {tf_, &request.tf}};
        for (const auto& [edit, text] : dims)
            if (!text->empty() || edit == r_) edit->setText(FromUtf8(*text));
    }
    if (request.kind == TSectionSourceKind::Drawing) {
        // The kept drawing is read again from its file rather than taken from the request's text.
        ReadDrawing(request.file);
        layer_->setText(FromUtf8(request.name));
    }
    rotation_->setCurrentIndex(rotation_->findData(request.rotation));
    showing_ = false;
}

void TSectionDialog::LoadCatalogue(const std::string& catalogue) {
    std::vector<section::TCatalogueProfile> profiles;
    // Cleared first, so a catalogue that reads successfully carries no earlier error.
    catalogueError_.clear();
    try {
        profiles = section::CatalogueProfiles(catalogue);
        catalogue_ = catalogue;
    } catch (const section::ESectionError& error) {
        catalogueError_ = ErrorBoxText(error.what());
        // On failure the path is still kept. The label then names the file that failed, Preview
        // shows the error instead of a section, and the profile list ends up empty.
        catalogue_ = catalogue;
    }
    catalogueName_->setText(catalogue_.empty() ? QStringLiteral("通用目录（generic）")
                                               : QFileInfo(FromUtf8(catalogue_)).fileName());
    catalogueName_->setToolTip(FromUtf8(catalogue_));
    // clear and addItem send currentIndexChanged. Preview is held back while the list is half
    // filled, and the caller's own showing_ is restored rather than reset.
    const bool wasShowing = showing_;
    showing_ = true;
    profile_->clear();
    for (const section::TCatalogueProfile& p : profiles)
        profile_->addItem(FromUtf8(p.name + "  (Ix " + p.ixText + ", Wx " + p.wxText + ", " + p.massText + " kg/m)"),
                          FromUtf8(p.name));
    showing_ = wasShowing;
}

void TSectionDialog::ReadDrawing(const std::string& path) {
    // The path and its label are set even when the file cannot be read, so Request and the tooltip
    // still name it.
    drawingFile_ = path;
    drawingText_.clear();
    drawingError_.clear();
    drawingName_->setText(QFileInfo(FromUtf8(path)).fileName());
    drawingName_->setToolTip(FromUtf8(path));
    QFile file(FromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        drawingError_ = ErrorBoxText("cannot read the drawing " + path);
        return;
    }
    const QByteArray bytes = file.readAll();
    // The bytes are copied unchanged, with no text decoding.
    drawingText_.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TSectionDialog::OpenCatalogue(const QString& path) {
    // Checking 目录型材 first switches the page; the Preview at the end shows the newly loaded list.
    kind_->button(KindId(TSectionSourceKind::Profile))->setChecked(true);
    LoadCatalogue(path.toStdString());
    Preview();
}

void TSectionDialog::OpenDrawing(const QString& path) {
    // showing_ holds back the preview the kind switch would make with the old drawing. The Preview
    // at the end uses the new file.
    showing_ = true;
    kind_->button(KindId(TSectionSourceKind::Drawing))->setChecked(true);
    showing_ = false;
    // The path is made absolute before it is kept.
    ReadDrawing(QFileInfo(path).absoluteFilePath().toStdString());
    Preview();
}

TSectionRequest TSectionDialog::Request() const {
    // The fields of the sources not chosen keep their default values in the request.
    TSectionRequest request;
    request.kind = KindOfId(kind_->checkedId());
    switch (request.kind) {
    case TSectionSourceKind::Profile:
        request.catalogue = catalogue_;
        request.name = profile_->currentData().toString().toStdString();
        break;
    case TSectionSourceKind::Shape:
        request.shape = shape_->currentData().toString().toStdString();
        request.b = b_->text().toStdString();
        request.h = h_->text().toStdString();
        request.t = t_->text().toStdString();
        request.r = r_->text().toStdString();
        request.d = d_->text().toStdString();
        request.tw = tw_->text().toStdString();
        request.tf = tf_->text().toStdString();
        break;
    case TSectionSourceKind::Drawing:
        request.file = drawingFile_;
        request.text = drawingText_;
        request.name = layer_->text().toStdString();
        break;
    }
    // A catalogue's values are for the profile's own axes: it is not turned.
    if (request.kind != TSectionSourceKind::Profile) request.rotation = rotation_->currentData().toInt();
    return request;
}

// Only the inputs of the chosen source (and shape) are shown.
void TSectionDialog::ShowInputs() {
    // Hidden rows keep their texts, and Request still copies every dimension whatever the shape.
    const TSectionSourceKind kind = KindOfId(kind_->checkedId());
    pages_->setCurrentIndex(KindId(kind));
    // Rotation is disabled for profiles, matching Request, which leaves their rotation unset.
    rotation_->setEnabled(kind != TSectionSourceKind::Profile);
    const QString shape = shape_->currentData().toString();
    const bool tube = shape == QLatin1String(section::kTubeShape);
    const bool round = shape == QLatin1String(section::kRoundShape);
    const bool I = shape == QLatin1String(section::kIShape);
    const std::pair<QLineEdit*, bool> rows[] = {{b_, tube || I}, {h_, tube || I}, {d_, round}, {t_, tube || round},
                                                {r_, tube},      {tw_, I},        {tf_, I}};
    for (const auto& [edit, shown] : rows) dimensions_->setRowVisible(edit, shown);
}

void TSectionDialog::Preview() {
    // Nothing is drawn while showing_ is set: ShowRequest, OpenDrawing and LoadCatalogue set the
    // controls in several steps.
    if (showing_) return;
    ShowInputs();
    // Cleared first, so every early return leaves no rows; Apply reads an empty table as no
    // section.
    properties_->setRowCount(0);
    const TSectionSourceKind kind = KindOfId(kind_->checkedId());
    // A file that could not be read is reported before any choice is tried. The shape source has
    // no file, so it has no read error.
    const std::string& readError = kind == TSectionSourceKind::Profile   ? catalogueError_
                                   : kind == TSectionSourceKind::Drawing ? drawingError_
                                                                         : std::string();
    if (!readError.empty()) {
        picture_->ShowMessage(FromUtf8(readError));
        return;
    }
    // The texts are parsed with the user's decimal separator.
    const section::TSectionChoice choice = section::TryChooseSection(Request(), UserDecimalSeparator());
    if (!choice.section) {
        picture_->ShowMessage(FromUtf8(choice.error));
        return;
    }
    const section::TChosenSection& chosen = *choice.section;
    // Without a diagram the properties are still listed, and a message stands in the drawing's
    // place.
    if (chosen.diagram)
        picture_->ShowDrawing(*chosen.diagram);
    else
        picture_->ShowMessage(QStringLiteral("目录未附此型材的图纸"));
    properties_->setRowCount(static_cast<int>(chosen.rows.size()));
    for (int row = 0; row < static_cast<int>(chosen.rows.size()); ++row) {
        const auto& [name, value] = chosen.rows[static_cast<std::size_t>(row)];
        properties_->setItem(row, 0, new QTableWidgetItem(FromUtf8(name)));
        auto* valueItem = new QTableWidgetItem(FromUtf8(value));
        valueItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        properties_->setItem(row, 1, valueItem);
    }
}

// Previews first, so the table reflects the controls as they are now.
void TSectionDialog::Apply() {
    Preview();
    if (properties_->rowCount() == 0) return;  // no section: the reason is shown in the drawing's place
    // The choice is made again because Preview keeps only what it shows.
    const section::TSectionChoice choice = section::TryChooseSection(Request(), UserDecimalSeparator());
    if (!choice.section) return;
    const section::TChosenSection& chosen = *choice.section;
    // The source is passed along with the Ix, Wx and An texts.
    form_.ChangeWindowModel([&chosen](TWindowModel& model) {
        model.ApplySection(chosen.source, chosen.texts.ix, chosen.texts.wx, chosen.texts.an);
    });
    accept();
}

// The dialog lives on the stack for the length of ExecModal.
void ShowSectionDialog(TForm1& form) {
    TSectionDialog dialog(form);
    ExecModal(dialog);
}

}  // namespace zantrel::ui
