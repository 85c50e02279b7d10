#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include "about_box.h"
#include "accessible_names.h"
#include "auto_complete_combo_box.h"
#include "error_box.h"
#include "fonts.h"
#include "form_command_view.h"
#include "help_window.h"
#include "images.h"
#include "input_edits.h"
#include "material_presets.h"
#include "memo_edit.h"
#include "modal_dialog.h"
#include "project_desk.h"
#include "radio_group.h"
#include "user_locale.h"
#include "window_placement.h"
#include "window_rules.h"
#include "window_texts.h"
#include "window_documents.h"
#include "window_extras.h"

namespace zantrel::ui {

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A font colour: the text of labels, captions, edits and memos in the active
// and the inactive window; disabled controls keep the toolkit's grey.
void SetFontColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect place, QFrame::Shadow bevel) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setGeometry(place);
    if (bevel == QFrame::Plain) {
        panel->setFrameStyle(QFrame::NoFrame);
    } else {
        panel->setFrameStyle(QFrame::Panel | bevel);
        panel->setLineWidth(1);
    }
    return panel;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* box = Named(new QGroupBox(caption, parent), name);
    box->setGeometry(place);
    return box;
}

// A label is as large as its caption needs in its font.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint place) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->move(place);
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect place, QLabel* label) {
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setGeometry(place);
    if (label) label->setBuddy(edit);  // names the field for assistive technology
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QIcon& glyph, QRect place) {
    auto* button = Named(new QPushButton(glyph, caption, parent), name);
    button->setGeometry(place);
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button->setAutoDefault(true);  // Enter presses the focused button
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setGeometry(place);
    return box;
}

TMemoEdit* MakeMemo(QWidget* parent, const char* name, QRect place, const QString& text, bool scrollAndNoWrap) {
    auto* memo = Named(new TMemoEdit(text, parent), name);
    memo->setGeometry(place);
    memo->setFont(MemoFont(kMemoFontPixels));
    memo->setTabChangesFocus(true);
    // A narrow margin as in a plain edit control, so that the designed
    // lines of Memo2 fit its width.
    memo->document()->setDocumentMargin(2);
    const auto scrollBars = scrollAndNoWrap ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    memo->setHorizontalScrollBarPolicy(scrollBars);
    memo->setVerticalScrollBarPolicy(scrollBars);
    memo->setLineWrapMode(scrollAndNoWrap ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return memo;
}

QString Memo2InitialText() {
    QStringList lines;
    for (auto line : kPreselectionInitialLines) lines << FromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}

// In the order given.
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

bool HoldsNoModifier(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      windowModel_(UserDecimalSeparator()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    setFont(SongFont(kWindowFontPixels));
    setFixedSize(kClientWidth, kClientHeight);

    CreateUpperBand();
    CreateLowerBand();
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        inputEdits_[i] = findChild<QLineEdit*>(FromUtf8(kInputEditNames[i]));
    view_ = std::make_unique<TFormCommandView>(*this);
    ShowWindowModel();
    SetTabOrder();
    ConnectHandlers();
    ForwardUserEdits();
    documents_ = new TWindowDocuments(*this);
    extras_ = new TWindowExtras(*this);
    for (TMemoEdit* memo : {Memo1, Memo2, Memo3}) {
        documents_->ExtendMenu(*memo);
        extras_->ExtendMenu(*memo);
    }
    InstallGuideShortcut(*this);
    new TProjectDesk(*this);  // a child of this window
    NameControlsForAssistiveTechnology(*this);
    RadioGroup1->Item(RadioGroup1->ItemIndex())->setFocus();
}

// The controls are destroyed after this window's own part, and the focus
// moves while they go.
TForm1::~TForm1() { disconnect(focusConnection_); }

void TForm1::CreateUpperBand() {
    Panel2 = MakePanel(this, "Panel2", {0, 0, 651, 305}, QFrame::Plain);

    GroupBox1 = MakeGroupBox(Panel2, "GroupBox1", QStringLiteral("立柱截面特性："), {253, 168, 209, 97});
    Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("强轴惯性矩(cm^4)："), {11, 24});
    Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("强轴抵抗矩(cm^3)："), {11, 49});
    Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("构件净截面积(cm^2)："), {11, 74});
    Edit1 = MakeEdit(GroupBox1, "Edit1", {147, 21, 55, 21}, Label1);
    Edit2 = MakeEdit(GroupBox1, "Edit2", {147, 46, 55, 21}, Label2);
    Edit3 = MakeEdit(GroupBox1, "Edit3", {147, 71, 55, 21}, Label3);

    GroupBox2 = MakeGroupBox(Panel2, "GroupBox2", QStringLiteral("立柱选材："), {253, 8, 209, 153});
    Label4 = MakeLabel(GroupBox2, "Label4", QStringLiteral("弹性模量(N/mm^2)：  "), {8, 67});
    Label5 = MakeLabel(GroupBox2, "Label5", QStringLiteral("抗弯强度(N/mm^2)：  "), {8, 97});
    Label6 = MakeLabel(GroupBox2, "Label6", QStringLiteral("挠度限值(mm)：  "), {8, 128});
    Label20 = MakeLabel(GroupBox2, "Label20", QStringLiteral("1/"), {149, 128});
    ComboBox1 = Named(new TAutoCompleteComboBox(GroupBox2), "ComboBox1");
    ComboBox1->setGeometry(7, 21, 141, 21);
    ComboBox1->setMaxVisibleItems(8);
    for (auto item : kMaterialItems) ComboBox1->addItem(FromUtf8(item));
    ComboBox1->setCurrentIndex(kInitialMaterialIndex);
    Edit4 = MakeEdit(GroupBox2, "Edit4", {147, 64, 54, 21}, Label4);
    Edit5 = MakeEdit(GroupBox2, "Edit5", {147, 94, 54, 21}, Label5);
    Edit19 = MakeEdit(GroupBox2, "Edit19", {166, 125, 35, 21}, Label6);
    // Preset 2 locks the material properties.
    SetEnabled({Label4, Label5, Label6, Label20, Edit4, Edit5, Edit19}, false);

    GroupBox3 = MakeGroupBox(Panel2, "GroupBox3", QStringLiteral("尺寸参数："), {8, 168, 240, 97});
    Label7 = MakeLabel(GroupBox3, "Label7", QStringLiteral("立柱总长(m)："), {16, 24});
    Label8 = MakeLabel(GroupBox3, "Label8", QStringLiteral("立柱分格间距(m)："), {16, 72});
    Label9 = MakeLabel(GroupBox3, "Label9", QStringLiteral("短跨长度(m)："), {16, 48});
    Edit7 = MakeEdit(GroupBox3, "Edit7", {160, 21, 65, 21}, Label7);
    Edit8 = MakeEdit(GroupBox3, "Edit8", {160, 69, 65, 21}, Label8);
    Edit9 = MakeEdit(GroupBox3, "Edit9", {160, 45, 65, 21}, Label9);
    // The simple beam has no short span.
    Label9->setEnabled(false);
    Edit9->setEnabled(false);

    RadioGroup1 = Named(new TRadioGroup(QStringLiteral("力学模型："),
                                        {QStringLiteral("单跨简支(拉弯)"), QStringLiteral("双跨梁(拉弯)")}, 2, Panel2),
                        "RadioGroup1");
    RadioGroup1->setGeometry(8, 8, 240, 49);
    RadioGroup1->SetItemIndex(static_cast<int>(TMechanicalModel::mmSimpleBeam));

    GroupBox4 = MakeGroupBox(Panel2, "GroupBox4", QStringLiteral("荷载标准值输入："), {8, 64, 240, 97});
    Label11 = MakeLabel(GroupBox4, "Label11", QStringLiteral("风荷载Wk(KN/m^2)："), {16, 24});
    Label12 = MakeLabel(GroupBox4, "Label12", QStringLiteral("地震荷载Ek(KN/m^2)："), {16, 48});
    Label14 = MakeLabel(GroupBox4, "Label14", QStringLiteral("自重Gk(KN/m^2)："), {16, 72});
    Edit11 = MakeEdit(GroupBox4, "Edit11", {160, 21, 65, 21}, Label11);
    Edit12 = MakeEdit(GroupBox4, "Edit12", {160, 45, 65, 21}, Label12);
    Edit14 = MakeEdit(GroupBox4, "Edit14", {160, 69, 65, 21}, Label14);

    BitBtn1 = MakeButton(Panel2, "BitBtn1", QStringLiteral("计算"), CheckMarkGlyph(), {152, 272, 65, 25});
    BitBtn2 = MakeButton(Panel2, "BitBtn2", QStringLiteral("关于"), QuestionMarkGlyph(), {267, 272, 65, 25});
    BitBtn3 = MakeButton(Panel2, "BitBtn3", QStringLiteral("退出"), NoEntryGlyph(), {384, 272, 65, 25});
    BitBtn1->setDefault(true);

    // Everything on the green panel is drawn in green.
    Panel3 = MakePanel(Panel2, "Panel3", {467, 0, 184, 305}, QFrame::Plain);
    Label19 = MakeLabel(Panel3, "Label19", QStringLiteral("塑性发展系数："), {9, 237});
    SetFontColour(Label19, kGreen);
    GroupBox5 = MakeGroupBox(Panel3, "GroupBox5", QStringLiteral("分项系数："), {0, 8, 177, 101});
    SetFontColour(GroupBox5, kGreen);
    Label10 = MakeLabel(GroupBox5, "Label10", QStringLiteral("自重荷载："), {9, 24});
    Label13 = MakeLabel(GroupBox5, "Label13", QStringLiteral("风荷载："), {9, 51});
    Label15 = MakeLabel(GroupBox5, "Label15", QStringLiteral("地震荷载："), {9, 77});
    Edit10 = MakeEdit(GroupBox5, "Edit10", {105, 21, 65, 21}, Label10);
    Edit13 = MakeEdit(GroupBox5, "Edit13", {105, 48, 65, 21}, Label13);
    Edit15 = MakeEdit(GroupBox5, "Edit15", {105, 74, 65, 21}, Label15);
    GroupBox6 = MakeGroupBox(Panel3, "GroupBox6", QStringLiteral("组合系数："), {0, 112, 177, 99});
    SetFontColour(GroupBox6, kGreen);
    Label16 = MakeLabel(GroupBox6, "Label16", QStringLiteral("自重荷载："), {9, 24});
    Label17 = MakeLabel(GroupBox6, "Label17", QStringLiteral("风荷载："), {9, 51});
    Label18 = MakeLabel(GroupBox6, "Label18", QStringLiteral("地震荷载："), {9, 77});
    Edit16 = MakeEdit(GroupBox6, "Edit16", {105, 21, 65, 21}, Label16);
    Edit17 = MakeEdit(GroupBox6, "Edit17", {105, 48, 65, 21}, Label17);
    Edit18 = MakeEdit(GroupBox6, "Edit18", {105, 74, 65, 21}, Label18);
    Edit6 = MakeEdit(Panel3, "Edit6", {105, 234, 65, 21}, Label19);
    SetFontColour(Edit6, kGreen);

    BitBtn4 = MakeButton(Panel2, "BitBtn4", QStringLiteral("截面预选"), QuestionMarkGlyph(), {18, 272, 95, 25});
}

void TForm1::CreateLowerBand() {
    Memo1 = MakeMemo(this, "Memo1", {113, 305, 430, 190}, FromUtf8(kReportInitialText), true);
    Memo2 = MakeMemo(this, "Memo2", {0, 305, 113, 190}, Memo2InitialText(), false);
    SetFontColour(Memo2, kBlue);

    Panel1 = MakePanel(this, "Panel1", {543, 305, 108, 190}, QFrame::Raised);
    // Created in this order, so that Memo3 lies on top of the check boxes and
    // covers them when it fills the panel. The check boxes are wider than the
    // panel, which clips them.
    Label21 = MakeLabel(Panel1, "Label21", FromUtf8(kOnceIndeterminateBeamLabel), {22, 168});
    Label22 = MakeLabel(Panel1, "Label22", FromUtf8(kDeterminateBeamLabel), {23, 129});
    CheckBox2 = MakeCheckBox(Panel1, "CheckBox2", FromUtf8(kMultiSpanCaption), {3, 112, 142, 17});
    CheckBox3 = MakeCheckBox(Panel1, "CheckBox3", FromUtf8(kMultiSpanCaption), {3, 150, 142, 17});
    Memo3 = MakeMemo(Panel1, "Memo3", {}, FromUtf8(kConclusionInitialText), false);
    SetFontColour(Memo3, kRed);
    ArrangeMemo3();
}

// Labels, group boxes and panels take no focus; disabled controls are passed
// over; Edit9 comes after Edit8.
void TForm1::SetTabOrder() {
    const std::initializer_list<QWidget*> order = {RadioGroup1->Item(0),
                                                   RadioGroup1->Item(1),
                                                   Edit11,
                                                   Edit12,
                                                   Edit14,
                                                   Edit7,
                                                   Edit8,
                                                   Edit9,
                                                   ComboBox1,
                                                   Edit4,
                                                   Edit5,
                                                   Edit19,
                                                   Edit1,
                                                   Edit2,
                                                   Edit3,
                                                   BitBtn4,
                                                   BitBtn1,
                                                   BitBtn2,
                                                   BitBtn3,
                                                   Edit10,
                                                   Edit13,
                                                   Edit15,
                                                   Edit16,
                                                   Edit17,
                                                   Edit18,
                                                   Edit6,
                                                   Memo2,
                                                   Memo1,
                                                   Memo3,
                                                   CheckBox2,
                                                   CheckBox3};
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

template <class Sender, class Signal>
void TForm1::ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, [this, handler] { RunHandler(this, [this, handler] { (this->*handler)(); }); });
}

void TForm1::ConnectHandlers() {
    ConnectHandler(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    ConnectHandler(BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
    ConnectHandler(BitBtn3, &QPushButton::clicked, &TForm1::BitBtn3Click);
    ConnectHandler(BitBtn4, &QPushButton::clicked, &TForm1::BitBtn4Click);
    ConnectHandler(RadioGroup1, &TRadioGroup::Click, &TForm1::RadioGroup1Click);
    ConnectHandler(ComboBox1, &TAutoCompleteComboBox::Change, &TForm1::ComboBox1Change);
    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowDefaultButton(now); });
}

// What the user types into an edit or ticks is the window model's at once.
void TForm1::ForwardUserEdits() {
    for (const auto& info : kInputFields) {
        const TInputField field = info.field;
        connect(InputEdit(field), &QLineEdit::textChanged, this, [this, field](const QString& text) {
            if (!showing_) windowModel_.EditFieldText(field, text.toStdString());
        });
    }
    for (QCheckBox* box : {CheckBox2, CheckBox3})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!showing_) windowModel_.TickMultiSpanBoxes({CheckBox2->isChecked(), CheckBox3->isChecked()});
        });
}

// The controls set to what the window model holds; a control that already
// shows it is left alone (its caret and selection stay).
void TForm1::ShowWindowModel() {
    showing_ = true;
    for (const auto& info : kInputFields) {
        const QString text = QString::fromStdString(windowModel_.FieldText(info.field));
        if (InputEdit(info.field)->text() != text) InputEdit(info.field)->setText(text);
    }
    if (RadioGroup1->ItemIndex() != static_cast<int>(windowModel_.Model()))
        RadioGroup1->SetItemIndex(static_cast<int>(windowModel_.Model()));
    const QString material = QString::fromStdString(windowModel_.MaterialText());
    if (ComboBox1->currentIndex() != windowModel_.MaterialIndex())
        ComboBox1->setCurrentIndex(windowModel_.MaterialIndex());
    if (ComboBox1->currentText() != material) ComboBox1->setEditText(material);

    SetEnabled({Label9, Edit9}, windowModel_.Enabled(TWindowGroup::ShortSpan));
    const bool suggestionEnabled = windowModel_.Enabled(TWindowGroup::MultiSpanSuggestion);
    SetEnabled({CheckBox2, CheckBox3}, suggestionEnabled);
    CheckBox2->setChecked(windowModel_.MultiSpanBoxes().determinate);
    CheckBox3->setChecked(windowModel_.MultiSpanBoxes().onceIndeterminate);
    SetEnabled({Label21, Label22}, suggestionEnabled);
    SetEnabled({Label4, Label5, Edit4, Edit5, Label6, Label20, Edit19},
               windowModel_.Enabled(TWindowGroup::MaterialProperties));
    const TAlign align =
        windowModel_.ConclusionPlacement() == TConclusionPlacement::FillsPanel ? TAlign::alClient : TAlign::alTop;
    if (align != memo3Align_) {
        SetMemo3Align(align);
        if (align == TAlign::alTop) SetMemo3Height(kMemo3TopHeight);
    }
    showing_ = false;
}

void TForm1::FormActivate() { session_.RestoreReferenceSeries(); }

// The check boxes follow the suggestion once the conclusion stands; an error
// goes to the error box.
void TForm1::BitBtn1Click() {
    const TCalculationResult result = [this] {
        const TMemoUpdate shown = view_->HoldMemos();
        return session_.Calculate(*view_, Model());
    }();
    result.ThrowIfFailed();
    windowModel_.FollowSuggestion(result);
    ShowWindowModel();
}

void TForm1::BitBtn4Click() {
    const TMemoUpdate shown = view_->HoldMemos();
    session_.Preselect(*view_, Model());
}

void TForm1::BitBtn2Click() {
    const auto aboutBox = std::make_unique<TAboutBox>(this);  // destroyed however the showing ends
    // Placed over the centre of this window, the dialog's frame taken equal
    // to this window's.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    aboutBox->move(AboutBoxPosition(outer, aboutBox->size().grownBy(frame)));
    ExecModal(*aboutBox);
}

void TForm1::BitBtn3Click() { close(); }

void TForm1::RadioGroup1Click() {
    windowModel_.SelectModel(static_cast<TMechanicalModel>(RadioGroup1->ItemIndex()));
    ShowWindowModel();
}

// The box has completed what was typed: the item and the text it shows are
// the material; its presets are written with the separator of this moment.
void TForm1::ComboBox1Change() {
    windowModel_.SetDecimalSeparator(UserDecimalSeparator());
    windowModel_.ShowMaterial(ComboBox1->currentIndex(), ComboBox1->currentText().toStdString());
    ShowWindowModel();
}

void TForm1::ApplySettings(const TWindowSettings& settings) {
    windowModel_.SetDecimalSeparator(UserDecimalSeparator());
    zantrel::ApplySettings(windowModel_, settings);
    ShowWindowModel();
}

void TForm1::ChangeWindowModel(const std::function<void(TWindowModel&)>& change) {
    windowModel_.SetDecimalSeparator(UserDecimalSeparator());
    change(windowModel_);
    ShowWindowModel();
}

TProject TForm1::Project(TTitleBlock title) const {
    return ProjectOfWindow(Model(), windowModel_.MaterialText(), *view_, std::move(title), windowModel_.Extras());
}

void TForm1::SetMemo3Align(TAlign align) {
    memo3Align_ = align;
    ArrangeMemo3();
}

void TForm1::SetMemo3Height(int height) {
    memo3Height_ = height;
    ArrangeMemo3();
}

// Within the panel's inner area, one pixel in from each edge.
void TForm1::ArrangeMemo3() {
    const QRect inner = Panel1->contentsRect();
    if (memo3Align_ == TAlign::alClient) {
        Memo3->setGeometry(inner);
    } else {
        Memo3->setGeometry(inner.left(), inner.top(), inner.width(), memo3Height_);
    }
}

// The focused button is the one Enter presses, and is drawn so; elsewhere it
// is the default button BitBtn1.
void TForm1::ShowDefaultButton(QWidget* focus) {
    if (!focus || focus->window() != this) return;
    auto* focusedButton = qobject_cast<QPushButton*>(focus);
    QPushButton* pressedByEnter = focusedButton ? focusedButton : BitBtn1;
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) button->setDefault(button == pressedByEnter);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool inMemo = qobject_cast<QPlainTextEdit*>(focusWidget()) != nullptr;
    if (HoldsNoModifier(event) && !inMemo) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            BitBtn1->click();
            return;
        case Qt::Key_Escape:
            event->accept();
            BitBtn3->click();
            return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

namespace {

constexpr std::chrono::milliseconds kFrameWait{3000};
constexpr std::chrono::milliseconds kFrameCheckInterval{50};

}  // namespace

// Centred on the desktop that spans all monitors when first shown.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    CentreOnDesktop();
    awaitingFrame_ = true;
    // A window manager frames a new window within moments, and no event of
    // this window need follow; without one the outer size never changes, and a
    // later change is none of the first show's.
    auto* watch = new QTimer(this);
    watch->start(kFrameCheckInterval);
    connect(watch, &QTimer::timeout, this, [this, watch, checks = 0]() mutable {
        CentreOnceFramed();
        if (!awaitingFrame_ || ++checks >= kFrameWait / kFrameCheckInterval) {
            awaitingFrame_ = false;
            watch->deleteLater();
        }
    });
}

// The outer frame centred. A window manager reports its frame (title bar and
// borders) only after the window has been mapped, so the first centring
// places the client area; once the outer size grows by the frame, the window
// is centred again, once.
void TForm1::CentreOnDesktop() {
    const QScreen* desktop = screen();
    if (!desktop) return;
    centredOuterSize_ = frameGeometry().size();
    move(DesktopCentre(desktop->virtualSize(), centredOuterSize_));
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) CentreOnceFramed();
    return handled;
}

void TForm1::CentreOnceFramed() {
    if (!awaitingFrame_) return;
    // While the manager builds its frame, Qt may read it half made, smaller
    // than the client area: wait for a frame that encloses the client.
    const QRect outer = frameGeometry();
    if (outer.contains(geometry()) && outer.size() != centredOuterSize_) {
        awaitingFrame_ = false;
        CentreOnDesktop();
    }
}

// Activated once in a run: when first shown and its first control takes the
// focus. Returning from a modal box or from another application is no new
// activation.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        RunHandler(this, [this] { FormActivate(); });
    }
}

}  // namespace zantrel::ui
