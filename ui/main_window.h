#pragma once
// The main window Form1: the input fields, the model and material switches,
// the four command buttons and the three output memos. Its handlers forward
// the user's events to the window model and the design session and show what
// the model then holds; every other behaviour is the toolkit's.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "design_data.h"
#include "design_session.h"
#include "input_fields.h"
#include "project_file.h"
#include "window_model.h"
#include "window_settings.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zantrel::ui {

class TAutoCompleteComboBox;
class TMemoEdit;
class TFormCommandView;
class TRadioGroup;
class TWindowDocuments;
class TWindowExtras;

// How Memo3 sits in Panel1: along its top at its own height, or filling it.
enum class TAlign { alTop, alClient };

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 651;
    static constexpr int kClientHeight = 495;
    static constexpr int kMemo3TopHeight = 103;
    static inline const QString kCaption = QStringLiteral("Zantrel 041207");

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The handlers.
    void FormActivate();
    void BitBtn1Click();  // Calculate
    void BitBtn4Click();  // section pre-selection
    void BitBtn2Click();  // About
    void BitBtn3Click();  // Exit
    void RadioGroup1Click();
    void ComboBox1Change();

    // The controls, by what they hold; the designer's names stay inside.
    QLineEdit* InputEdit(TInputField field) const { return inputEdits_[static_cast<std::size_t>(field)]; }
    TAutoCompleteComboBox* MaterialBox() const { return ComboBox1; }
    TRadioGroup* ModelGroup() const { return RadioGroup1; }
    TMemoEdit* ReportMemo() const { return Memo1; }
    TMemoEdit* PreselectionMemo() const { return Memo2; }
    TMemoEdit* ConclusionMemo() const { return Memo3; }
    QCheckBox* DeterminateBox() const { return CheckBox2; }
    QCheckBox* OnceIndeterminateBox() const { return CheckBox3; }
    QPushButton* CalculateButton() const { return BitBtn1; }
    QPushButton* PreselectButton() const { return BitBtn4; }
    QPushButton* AboutButton() const { return BitBtn2; }
    QPushButton* ExitButton() const { return BitBtn3; }

    TMechanicalModel Model() const { return windowModel_.Model(); }
    TAlign Memo3Align() const { return memo3Align_; }
    TDesignSession& Session() { return session_; }
    // The inputs and switches the window shows.
    const TWindowModel& WindowModel() const { return windowModel_; }

    // Set as a user sets them: through the model and material switches; then
    // shown.
    void ApplySettings(const TWindowSettings& settings);
    // A tool's change to the inputs (a dialog's "应用", the chain's storeys),
    // made on the window model with the separator of this moment; then shown.
    void ChangeWindowModel(const std::function<void(TWindowModel&)>& change);
    // The inputs as they stand, as a project with this title block.
    TProject Project(TTitleBlock title) const;

    // Copy, save and print the report; open and save projects.
    TWindowDocuments& Documents() { return *documents_; }
    // The continuous mullion's window, the load helper and the section dialog.
    TWindowExtras& Extras() { return *extras_; }

protected:
    // Enter presses BitBtn1 and Esc presses BitBtn3 when the focused control
    // leaves the key to the window.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The controls, by their designer names.
    QFrame *Panel1, *Panel2, *Panel3;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    TMemoEdit *Memo1, *Memo2, *Memo3;
    QCheckBox *CheckBox2, *CheckBox3;
    TAutoCompleteComboBox* ComboBox1;
    TRadioGroup* RadioGroup1;

    void CreateUpperBand();
    void CreateLowerBand();
    void SetTabOrder();
    void ConnectHandlers();
    template <class Sender, class Signal>
    void ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)());

    void ForwardUserEdits();
    void ShowWindowModel();
    void SetMemo3Align(TAlign align);
    void SetMemo3Height(int height);
    void ArrangeMemo3();
    void ShowDefaultButton(QWidget* focus);
    void CentreOnDesktop();
    void CentreOnceFramed();

    TDesignSession session_;
    TWindowModel windowModel_;
    bool showing_ = false;  // the controls are being set from the window model
    std::unique_ptr<TFormCommandView> view_;
    TWindowDocuments* documents_ = nullptr;  // a child of this window
    TWindowExtras* extras_ = nullptr;        // a child of this window
    std::array<QLineEdit*, kInputFields.size()> inputEdits_{};
    QMetaObject::Connection focusConnection_;
    TAlign memo3Align_ = TAlign::alTop;
    int memo3Height_ = kMemo3TopHeight;
    bool shown_ = false;
    bool awaitingFrame_ = false;  // first shown, the window manager's frame not yet known
    QSize centredOuterSize_;
    bool activated_ = false;
};

}  // namespace zantrel::ui
