#pragma once
// The report and the inputs leaving the window and coming back: copy the
// whole report, save it as a document (text, Markdown, HTML, ODF, PDF),
// print it, and open and save projects. The actions are offered in the
// memos' context menu and by their shortcuts; no control of the designed
// window moves for them.

#include <QObject>
#include <QString>

#include <functional>

#include "project_file.h"
#include "report_document.h"

class QAction;
class QMenu;
class QWidget;

namespace zantrel::ui {

class TMemoEdit;

class TForm1;

class TWindowDocuments : public QObject {
    Q_OBJECT

public:
    explicit TWindowDocuments(TForm1& form);

    // In the order the context menu shows them.
    QAction* CopyAll;        // 复制全部: report, conclusion and pre-selection as text and HTML
    QAction* SaveReport;     // 保存计算书…, Ctrl+S
    QAction* Print;          // 打印…, Ctrl+P, with a preview
    QAction* TitleBlock;     // 计算书标题…: project, location, engineer
    QAction* OpenProject;    // 打开项目…, Ctrl+O
    QAction* SaveProject;    // 保存项目, to the open project's file (else as 另存为)
    QAction* SaveProjectAs;  // 项目另存为…, Ctrl+Shift+S

    // Appends the actions, after a separator, to a memo's own menu.
    void ExtendMenu(TMemoEdit& memo) const;

    // What the window shows, as a document with the title block.
    TReportDocument Document() const;
    // The title block of the window's documents put on a document: the
    // location as its title ("计算书" without one), the program, the date and
    // the block's texts.
    void PutTitle(TReportDocument& document) const;

    // The document in the format its file name's extension names; raises
    // an error naming the file when it cannot be written.
    void SaveReportTo(const QString& path) const;
    void SaveDocumentTo(const QString& path, const TReportDocument& document) const;

    // The commands on a given document, their dialogs over the given window:
    // the main window's actions run them on Document(), another window of
    // the program (the chain's) on its own document.
    void CopyAllOf(const TReportDocument& document) const;
    void SaveReportOf(QWidget* window, const TReportDocument& document);
    void PrintOf(QWidget* window, const TReportDocument& document) const;
    // The project commands, their dialogs over the given window; the
    // project is the main window's in any case.
    void OpenProjectOver(QWidget* window);
    void SaveProjectOver(QWidget* window);
    void SaveProjectAsOver(QWidget* window);
    // Applies a project file through the window's switches; a file that
    // cannot be read or is no project file raises an error naming it and
    // changes nothing.
    void OpenProjectFrom(const QString& path);
    void SaveProjectTo(const QString& path);

    const QString& ProjectPath() const { return projectPath_; }
    // Asked before 打开项目… opens its dialog; false keeps the project open.
    std::function<bool()> ConfirmLeavingProject;
    const TTitleBlock& Title() const { return title_; }
    void SetTitle(TTitleBlock title) { title_ = std::move(title); }

signals:
    // A project file was opened or saved: the window now shows its contents.
    void ProjectFileChanged(const QString& path);

private:
    QAction* MakeAction(const QString& text, const QKeySequence& shortcut, void (TWindowDocuments::*handler)());
    void CopyAllClick();
    void SaveReportClick();
    void PrintClick();
    void TitleBlockClick();
    void OpenProjectClick();
    void SaveProjectClick();
    void SaveProjectAsClick();
    void ShowProjectInCaption();

    TForm1& form_;
    QString projectPath_;
    QString reportFolder_;
    TTitleBlock title_;
};

}  // namespace zantrel::ui
