#pragma once
// The continuous mullion's own window "多跨铰接连续梁": a second, non-modal
// window of the main window, one per main window. It shows the chain's
// inputs (the model, the storeys, their heights, the joint a and the main
// window's short span La, which it edits in place), a "计算" button, the
// chain's diagram to scale, and its own report and conclusion memos. Every
// other input is the main window's as it stands when 计算 is pressed; a
// successful calculation keeps the chain's texts with the main window's
// inputs, so that the project saves them.
//
// Its memos offer the main window's document and project commands on the
// chain's document (its report, conclusion and diagram under the main
// window's title block), with the same shortcuts in this window.

#include <QWidget>

#include <optional>

#include "chain_texts.h"
#include "report_document.h"
#include "window_chain.h"
#include "window_model.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zantrel::ui {

class TDrawingView;
class TForm1;
class TMemoEdit;

class TChainWindow : public QWidget {
    Q_OBJECT

public:
    static inline const QString kCaption = QStringLiteral("多跨铰接连续梁");

    // The main window's chain window, made the first time, shown and raised;
    // the model, when given, selected in it.
    static TChainWindow& Open(TForm1& form, std::optional<TChainModel> model = std::nullopt);
    // The one that is open, if any.
    static TChainWindow* Of(const TForm1& form);

    explicit TChainWindow(TForm1& form);

    // The 计算 button: solves the chain with the main window's inputs; an
    // error goes to the error box and leaves what the window shows.
    void CalculateClick();
    // The inputs as the main window keeps them (its chain texts and La),
    // and the kept chain solved again; without kept texts, nothing shown.
    void Refresh();

    // The chain's inputs as typed here.
    TChainTexts Texts() const;
    void SelectModel(TChainModel model);
    // What the window shows, as a document with the main window's title
    // block; empty before the first calculation.
    TReportDocument Document() const;

    // The controls, for the tests.
    QComboBox* ModelBox() const { return modelBox_; }
    QLineEdit* StoreysEdit() const { return storeysEdit_; }
    QLineEdit* HeightsEdit() const { return heightsEdit_; }
    QLineEdit* JointEdit() const { return jointEdit_; }
    QLineEdit* ShortSpanEdit() const { return shortSpanEdit_; }
    QPushButton* CalculateButton() const { return calculateButton_; }
    TMemoEdit* ReportMemo() const { return reportMemo_; }
    TMemoEdit* ConclusionMemo() const { return conclusionMemo_; }
    TDrawingView* DiagramView() const { return diagramView_; }

    // The memos' commands, in the order their menu shows them.
    QAction* CopyAll;        // 复制全部
    QAction* SaveReport;     // 保存计算书…, Ctrl+S
    QAction* Print;          // 打印…, Ctrl+P
    QAction* OpenProject;    // 打开项目…, Ctrl+O
    QAction* SaveProject;    // 保存项目
    QAction* SaveProjectAs;  // 项目另存为…, Ctrl+Shift+S

private:
    QAction* MakeAction(const QString& text, const QKeySequence& shortcut, void (TChainWindow::*handler)());
    void CreateControls();
    void PlaceOnScreen();
    void ExtendMenu(TMemoEdit& memo);
    void Show(const TWindowModel& window, const TWindowChain& chain);
    void ClearResults();
    void CopyAllClick();
    void SaveReportClick();
    void PrintClick();
    void OpenProjectClick();
    void SaveProjectClick();
    void SaveProjectAsClick();

    TForm1& form_;
    QComboBox* modelBox_;
    QLineEdit *storeysEdit_, *heightsEdit_, *jointEdit_, *shortSpanEdit_;
    QPushButton* calculateButton_;
    TMemoEdit *reportMemo_, *conclusionMemo_;
    TDrawingView* diagramView_;
    // What the shown results were solved from: the main window's inputs at
    // that moment and the solution, for the document.
    struct TShown {
        TWindowModel window;
        TChainCalculation calculation;
    };
    std::optional<TShown> shown_;
};

}  // namespace zantrel::ui
