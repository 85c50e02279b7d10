/*
 * A separate top-level window, one per main form, for the continuous mullion: it takes a model, a
 * storey count, storey heights and a joint position, plus the short span La, which is kept in step
 * with the main window's field both ways. 计算 solves a copy of the main window's model with the
 * user's decimal separator, shows the report, conclusion and diagram, then stores the texts back
 * into the main model. Refresh reloads the stored texts when a project file changes. The last
 * result kept in shown_ feeds the copy, save and print actions, which sit in the memos' context
 * menus next to the project actions handled by the main form's documents.
 */
#include "chain_window.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "drawing_view.h"
#include "chain_document.h"
#include "chain_report.h"
#include "error_box.h"
#include "fonts.h"
#include "images.h"
#include "main_window.h"
#include "memo_edit.h"
#include "user_locale.h"
#include "window_documents.h"

namespace zantrel::ui {

namespace {

// Passing the length means no terminator is needed, and any embedded NUL is kept.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << FromUtf8(line);
    return texts.join(QLatin1Char('\n'));
}

TMemoEdit* MakeMemo(QWidget* parent, bool scrollAndNoWrap) {
    auto* memo = new TMemoEdit(parent);
    memo->setReadOnly(true);
    memo->setFont(MemoFont(kMemoFontPixels));
    memo->setTabChangesFocus(true);
    memo->document()->setDocumentMargin(2);
    memo->setLineWrapMode(scrollAndNoWrap ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return memo;
}

// The conclusion in red, as the main window shows it.
void SetRedText(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::Text, Qt::red);
    widget->setPalette(palette);
}

// The order matches modelBox_'s items: Texts and SelectModel both rely on index 1 being the
// once-indeterminate model.
constexpr TChainModel kModels[] = {TChainModel::cmDeterminate, TChainModel::cmOnceIndeterminate};

}  // namespace

// The window is made and placed only the first time. Later calls only switch the model if one is
// asked for, then bring the existing window to the front.
TChainWindow& TChainWindow::Open(TForm1& form, std::optional<TChainModel> model) {
    TChainWindow* window = Of(form);
    if (window == nullptr) {
        window = new TChainWindow(form);  // a child of the main window, in a window of its own
        window->Refresh();
        window->PlaceOnScreen();
        window->storeysEdit_->setFocus();
    }
    if (model) window->SelectModel(*model);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

// findChild searches the form's children recursively and returns the first match, or null before
// the first Open.
TChainWindow* TChainWindow::Of(const TForm1& form) { return form.findChild<TChainWindow*>(); }

TChainWindow::TChainWindow(TForm1& form) : QWidget(&form, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("ChainWindow"));
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    setFont(SongFont(kWindowFontPixels));
    CreateControls();

    CopyAll = MakeAction(QStringLiteral("复制全部"), {}, &TChainWindow::CopyAllClick);
    SaveReport =
        MakeAction(QStringLiteral("保存计算书…"), QKeySequence(Qt::CTRL | Qt::Key_S), &TChainWindow::SaveReportClick);
    Print = MakeAction(QStringLiteral("打印…"), QKeySequence(Qt::CTRL | Qt::Key_P), &TChainWindow::PrintClick);
    OpenProject =
        MakeAction(QStringLiteral("打开项目…"), QKeySequence(Qt::CTRL | Qt::Key_O), &TChainWindow::OpenProjectClick);
    SaveProject = MakeAction(QStringLiteral("保存项目"), {}, &TChainWindow::SaveProjectClick);
    SaveProjectAs = MakeAction(QStringLiteral("项目另存为…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                               &TChainWindow::SaveProjectAsClick);
    // This has to run after the actions above are made, because ExtendMenu reads their pointers.
    for (TMemoEdit* memo : {reportMemo_, conclusionMemo_}) ExtendMenu(*memo);

    // Button clicks and Enter run through RunHandler, just as the actions do in MakeAction.
    const auto calculate = [this] { RunHandler(this, [this] { CalculateClick(); }); };
    connect(calculateButton_, &QPushButton::clicked, this, calculate);
    // Enter in a field presses 计算.
    for (QLineEdit* edit : {storeysEdit_, heightsEdit_, jointEdit_, shortSpanEdit_})
        connect(edit, &QLineEdit::returnPressed, this, calculate);
    // La is the main window's field: typed here it is written there, and
    // what is written there shows here.
    connect(shortSpanEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The edit goes into the main window's model, so its La field and calculations see the new
        // text.
        form_.ChangeWindowModel(
            [&](TWindowModel& window) { window.EditFieldText(TInputField::La, text.toStdString()); });
    });
    connect(form_.InputEdit(TInputField::La), &QLineEdit::textChanged, this, [this](const QString& text) {
        // The comparison skips setText when the change came from this window's own edit; otherwise
        // the caret would jump to the end while the user types.
        if (shortSpanEdit_->text() != text) shortSpanEdit_->setText(text);
    });
    // A project opened or reverted anywhere reloads this window's texts and results.
    connect(&form_.Documents(), &TWindowDocuments::ProjectFileChanged, this, [this] { Refresh(); });
}

// Centred on the main window's screen, within what it leaves free.
void TChainWindow::PlaceOnScreen() {
    const QScreen* screen = form_.screen();
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    // This leaves 16×40 pixels for the frame. For example, 1920×1040 free gives a bound of
    // 1904×1000, so the 1180×800 start size fits unchanged.
    resize(size().boundedTo(free.size() - QSize(16, 40)));  // room for the frame
    move(free.center() - rect().center());
}

void TChainWindow::CreateControls() {
    modelBox_ = new QComboBox(this);
    for (TChainModel model : kModels) modelBox_->addItem(FromUtf8(ChainModelTitle(model)));
    storeysEdit_ = new QLineEdit(this);
    storeysEdit_->setPlaceholderText(QStringLiteral("2～50"));
    heightsEdit_ = new QLineEdit(this);
    // "3.3 或 3.3,3.6,3.3", with the user's decimal separator
    const QString separator = FromUtf8(UserDecimalSeparator());
    const QChar between = QLatin1Char(HeightListSeparator(UserDecimalSeparator()));
    const QString h33 = QStringLiteral("3") + separator + QStringLiteral("3");
    heightsEdit_->setPlaceholderText(h33 + QStringLiteral(" 或 ") + h33 + between + QStringLiteral("3") + separator +
                                     QStringLiteral("6") + between + h33);
    jointEdit_ = new QLineEdit(this);
    // The field starts with the main window's La text and is then kept in step by the two
    // connections in the constructor.
    shortSpanEdit_ = new QLineEdit(form_.InputEdit(TInputField::La)->text(), this);
    calculateButton_ = new QPushButton(QStringLiteral("计算"), this);
    calculateButton_->setDefault(true);

    auto* inputs = new QGroupBox(QStringLiteral("计算参数"), this);
    auto* form = new QFormLayout(inputs);
    form->addRow(QStringLiteral("模型："), modelBox_);
    form->addRow(QStringLiteral("层数："), storeysEdit_);
    form->addRow(QStringLiteral("层高(m，逐层以逗号分隔)："), heightsEdit_);
    form->addRow(QStringLiteral("接头距楼面a(m)："), jointEdit_);
    form->addRow(QStringLiteral("短跨长度La(m)："), shortSpanEdit_);
    form->addRow(QString(), calculateButton_);

    conclusionMemo_ = MakeMemo(this, false);
    SetRedText(conclusionMemo_);
    conclusionMemo_->setFixedHeight(110);
    reportMemo_ = MakeMemo(this, true);
    diagramView_ = new TDrawingView(this);
    diagramView_->setMinimumSize(300, 340);

    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(conclusionMemo_);
    left->addWidget(reportMemo_, 1);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 0);
    whole->addWidget(diagramView_, 1);
    reportMemo_->setMinimumWidth(440);
    resize(1180, 800);
}

QAction* TChainWindow::MakeAction(const QString& text, const QKeySequence& shortcut, void (TChainWindow::*handler)()) {
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Added to the window so that the shortcut works wherever the focus is.
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { RunHandler(this, [this, handler] { (this->*handler)(); }); });
    return action;
}

void TChainWindow::ExtendMenu(TMemoEdit& memo) {
    for (QAction* action : {CopyAll, SaveReport, Print}) memo.AddContextAction(action);
    auto* separator = new QAction(&memo);
    separator->setSeparator(true);
    memo.AddContextAction(separator);
    for (QAction* action : {OpenProject, SaveProject, SaveProjectAs}) memo.AddContextAction(action);
}

TChainTexts TChainWindow::Texts() const {
    TChainTexts texts;
    // Any index other than 1, including -1 when nothing is selected, falls back to the determinate
    // model.
    texts.model = kModels[modelBox_->currentIndex() == 1 ? 1 : 0];
    texts.storeys = storeysEdit_->text().toStdString();
    texts.heights = heightsEdit_->text().toStdString();
    texts.joint = jointEdit_->text().toStdString();
    return texts;
}

void TChainWindow::SelectModel(TChainModel model) {
    modelBox_->setCurrentIndex(model == TChainModel::cmOnceIndeterminate ? 1 : 0);
}

void TChainWindow::CalculateClick() {
    // A copy, so setting the separator does not touch the main form's model. If SolveWindowChain
    // throws, neither the results nor the stored texts change, because SetChain runs only after
    // Show.
    TWindowModel window = form_.WindowModel();
    window.SetDecimalSeparator(UserDecimalSeparator());
    const TChainTexts texts = Texts();
    const TWindowChain chain = SolveWindowChain(window, texts);
    Show(window, chain);
    form_.ChangeWindowModel([&](TWindowModel& model) { model.SetChain(texts); });
}

void TChainWindow::Refresh() {
    const TWindowModel& window = form_.WindowModel();
    const std::optional<TChainTexts>& kept = window.Extras().chain;
    // With nothing stored, the default texts fill the fields and no result is shown.
    const TChainTexts texts = kept.value_or(TChainTexts{});
    SelectModel(texts.model);
    storeysEdit_->setText(FromUtf8(texts.storeys));
    heightsEdit_->setText(FromUtf8(texts.heights));
    jointEdit_->setText(FromUtf8(texts.joint));
    shortSpanEdit_->setText(FromUtf8(window.FieldText(TInputField::La)));
    // Clearing first means no stale result stays on screen whether nothing is stored or the solve
    // fails.
    ClearResults();
    if (!kept) return;
    // Kept texts that no longer solve with the inputs opened show nothing;
    // 计算 tells why.
    try {
        TWindowModel solved = window;
        solved.SetDecimalSeparator(UserDecimalSeparator());
        Show(solved, SolveWindowChain(solved, *kept));
    } catch (const ECalculationError&) {
        ClearResults();
    }
}

void TChainWindow::Show(const TWindowModel& window, const TWindowChain& chain) {
    reportMemo_->setPlainText(Joined(chain.report));
    conclusionMemo_->setPlainText(Joined(chain.conclusion));
    diagramView_->ShowDrawing(chain.diagram);
    // Keeping the solved model with the calculation lets Document rebuild the report later, even
    // after the inputs have been edited.
    shown_ = TShown{window, chain.calculation};
}

void TChainWindow::ClearResults() {
    reportMemo_->clear();
    conclusionMemo_->clear();
    diagramView_->ShowMessage(QString());
    shown_.reset();
}

TReportDocument TChainWindow::Document() const {
    // With nothing shown, an empty document is used, and it still receives the project title.
    TReportDocument document = shown_ ? ChainDocument(shown_->window, shown_->calculation) : TReportDocument{};
    form_.Documents().PutTitle(document);
    return document;
}

void TChainWindow::CopyAllClick() { form_.Documents().CopyAllOf(Document()); }
void TChainWindow::SaveReportClick() { form_.Documents().SaveReportOf(this, Document()); }
void TChainWindow::PrintClick() { form_.Documents().PrintOf(this, Document()); }
void TChainWindow::OpenProjectClick() { form_.Documents().OpenProjectOver(this); }
void TChainWindow::SaveProjectClick() { form_.Documents().SaveProjectOver(this); }
void TChainWindow::SaveProjectAsClick() { form_.Documents().SaveProjectAsOver(this); }

}  // namespace zantrel::ui
