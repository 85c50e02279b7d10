/*
 * Turns the window's memos, choices and title block into a report document and sends it out: to
 * the clipboard as text and HTML, to a file in the format its extension names, or to a print
 * preview. It also reads and writes project files. Each command is a QAction on the main window,
 * run through RunHandler. The *Of and *Over methods take another window's document or parent, so
 * other windows can reuse them. projectPath_ links the caption, 保存项目 and the dialogs' start
 * folders; title_ feeds every document and every saved project.
 */
#include "window_documents.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <stdexcept>

#include "error_box.h"
#include "form_command_view.h"
#include "main_window.h"
#include "memo_edit.h"
#include "page_formats_module.h"
#include "print_preview.h"
#include "recent_projects.h"
#include "report_header.h"
#include "section_source.h"
#include "site_load_form.h"
#include "user_locale.h"
#include "whole_file.h"
#include "window_settings.h"
#include "window_texts.h"
#include "window_modules.h"

namespace zantrel::ui {

namespace {

// Splits on '\n' only, so an empty memo gives one empty line, and "a", newline, "b" gives {"a",
// "b"}.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    const QStringList texts = memo->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : texts) lines.push_back(line.toStdString());
    return lines;
}

// Passes the string's size, so embedded zero bytes stay in the text.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The formats in the file dialog, PDF first; the filter and extension of each.
const auto kReportFilters = DialogDocumentFormats();

// The filters are joined with ";;", the separator QFileDialog expects between filters.
QString ReportFilters() {
    QStringList filters;
    for (const auto& filter : kReportFilters) filters << QString::fromUtf8(filter.filter);
    return filters.join(QStringLiteral(";;"));
}

// Projects are saved as .zantrel; those saved as .json before open too.
const QString kProjectFilter = QStringLiteral("Zantrel 项目 (*.zantrel *.json)");

// A file name without an extension takes the chosen filter's.
QString WithExtension(QString path, const QString& chosenFilter, const char* fallback) {
    // A path that already has any suffix is kept as it is: "calc.v2" stays "calc.v2", and
    // SaveDocumentTo then throws unless that suffix names a format.
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    for (const auto& filter : kReportFilters)
        if (chosenFilter == QString::fromUtf8(filter.filter)) return path + QLatin1String(filter.extension);
    // When the chosen filter matches no entry in the list, the fallback is used; SaveReportOf
    // passes ".pdf".
    return path + QLatin1String(fallback);
}

// Plain text, Markdown and HTML from the shared renderers; Word, ODF and PDF
// from the page-formats module, loaded the first time one is saved.
std::string RenderWindowDocument(const TReportDocument& document, TDocumentFormat format) {
    // Formats that are neither paged nor Word are rendered here directly, without the module.
    if (!IsPagedFormat(format) && format != TDocumentFormat::Docx) return RenderDocument(document, format);
    // The static is set only once, so a module that fails to load is never tried again, and every
    // later paged or Word save throws.
    static const auto* const module =
        static_cast<const TPageFormatsModule*>(LoadWindowModule(kPageFormatsModuleFile, kPageFormatsModuleEntry));
    if (module == nullptr)
        throw std::runtime_error(std::string("this installation writes no Word, ODF or PDF documents (its module ") +
                                 kPageFormatsModuleFile + " cannot be loaded)");
    return module->render(document, format);
}

}  // namespace

// Ctrl+S saves the report, not the project; 保存项目 has no shortcut.
TWindowDocuments::TWindowDocuments(TForm1& form) : QObject(&form), form_(form) {
    CopyAll = MakeAction(QStringLiteral("复制全部"), {}, &TWindowDocuments::CopyAllClick);
    SaveReport = MakeAction(QStringLiteral("保存计算书…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                            &TWindowDocuments::SaveReportClick);
    Print = MakeAction(QStringLiteral("打印…"), QKeySequence(Qt::CTRL | Qt::Key_P), &TWindowDocuments::PrintClick);
    TitleBlock = MakeAction(QStringLiteral("计算书标题…"), {}, &TWindowDocuments::TitleBlockClick);
    OpenProject = MakeAction(QStringLiteral("打开项目…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                             &TWindowDocuments::OpenProjectClick);
    SaveProject = MakeAction(QStringLiteral("保存项目"), {}, &TWindowDocuments::SaveProjectClick);
    SaveProjectAs = MakeAction(QStringLiteral("项目另存为…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                               &TWindowDocuments::SaveProjectAsClick);
}

QAction* TWindowDocuments::MakeAction(const QString& text, const QKeySequence& shortcut,
                                      void (TWindowDocuments::*handler)()) {
    // An empty key sequence leaves the action without a shortcut. The action's parent is this
    // object, whose parent is the form.
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Added to the window so that the shortcut works wherever the focus is.
    form_.addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { RunHandler(&form_, [this, handler] { (this->*handler)(); }); });
    return action;
}

void TWindowDocuments::ExtendMenu(TMemoEdit& memo) const {
    // The four report commands come first, then a separator, then the three project commands.
    for (QAction* action : {CopyAll, SaveReport, Print, TitleBlock}) memo.AddContextAction(action);
    auto* separator = new QAction(&memo);
    separator->setSeparator(true);
    memo.AddContextAction(separator);
    for (QAction* action : {OpenProject, SaveProject, SaveProjectAs}) memo.AddContextAction(action);
}

TReportDocument TWindowDocuments::Document() const {
    TReportDocument document;
    document.report = MemoLines(form_.ReportMemo());
    document.conclusion = MemoLines(form_.ConclusionMemo());
    document.suggestion = MultiSpanBoxesText(form_.WindowModel().MultiSpanBoxes());
    document.model = MechanicalModelTitle(form_.WindowModel().Model());
    // The pre-selection only once it has run: its initial note is no result.
    std::vector<std::string> preselection = MemoLines(form_.PreselectionMemo());
    // The memo is compared line by line with the initial note, so any edit, even an added blank
    // line, counts as a result.
    std::vector<std::string> initial(kPreselectionInitialLines.begin(), kPreselectionInitialLines.end());
    if (preselection != initial) document.preselection = std::move(preselection);
    // The section source line is added only when the window keeps a section.
    if (const auto& source = form_.WindowModel().Extras().section) document.sectionSource = SectionSourceLine(*source);
    // The derivation uses the user's decimal separator as it is when the document is built.
    document.siteLoads = WindowSiteLoadDerivation(form_.WindowModel(), UserDecimalSeparator());
    PutTitle(document);
    return document;
}

void TWindowDocuments::PutTitle(TReportDocument& document) const {
    // A location such as "A-3" becomes the title; an empty location gives "计算书".
    document.title = title_.location.empty() ? "计算书" : title_.location;
    PutTitleBlock(document, title_);
}

void TWindowDocuments::SaveReportTo(const QString& path) const { SaveDocumentTo(path, Document()); }

void TWindowDocuments::SaveDocumentTo(const QString& path, const TReportDocument& document) const {
    const std::string name = path.toStdString();
    // The format comes from the file name alone; the filter chosen in the dialog plays no part
    // here.
    const auto format = DocumentFormatOfFileName(name);
    if (!format)
        throw std::runtime_error("cannot tell the format of " + name + " (use " +
                                 DocumentFormatList(".", TDocumentFormatOrder::Dialog) + ")");
    // Rendering finishes before the write is called, so a render error writes nothing.
    WriteWholeFile(std::filesystem::path(name), RenderWindowDocument(document, *format));
}

void TWindowDocuments::OpenProjectFrom(const QString& path) {
    // The file is read first, so a file that fails to read throws before the window, the title or
    // the path changes.
    const TProject project = ReadProjectFile(std::filesystem::path(path.toStdString()));
    form_.ApplySettings(ProjectSettings(project));
    title_ = project.title;
    projectPath_ = path;
    ShowProjectInCaption();
    emit ProjectFileChanged(path);
}

void TWindowDocuments::SaveProjectTo(const QString& path) {
    // projectPath_ is set only after the save returns, so a failed save keeps the previous path
    // and caption.
    SaveProjectFile(std::filesystem::path(path.toStdString()), form_.Project(title_));
    projectPath_ = path;
    ShowProjectInCaption();
    emit ProjectFileChanged(path);
}

// The designed caption first, the project's file name after it.
void TWindowDocuments::ShowProjectInCaption() {
    // For example, "/p/立柱A.zantrel" gives the caption followed by " - 立柱A.zantrel".
    form_.setWindowTitle(TForm1::kCaption + QStringLiteral(" - ") + QFileInfo(projectPath_).fileName());
}

void TWindowDocuments::CopyAllClick() { CopyAllOf(Document()); }

void TWindowDocuments::CopyAllOf(const TReportDocument& document) const {
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(FromUtf8(RenderPlainText(document)));
    data->setHtml(FromUtf8(RenderHtml(document)));
    QApplication::clipboard()->setMimeData(data);
}

void TWindowDocuments::SaveReportClick() { SaveReportOf(&form_, Document()); }

void TWindowDocuments::SaveReportOf(QWidget* window, const TReportDocument& document) {
    QString chosenFilter;
    // reportFolder_ is empty until the first report is chosen, and the dialog then picks its own
    // folder.
    const QString start = reportFolder_.isEmpty() ? QString() : reportFolder_;
    QString path =
        QFileDialog::getSaveFileName(window, QStringLiteral("保存计算书"), start, ReportFilters(), &chosenFilter);
    if (path.isEmpty()) return;
    path = WithExtension(path, chosenFilter, ".pdf");
    // The folder is remembered before saving, so it stays even if the save throws.
    reportFolder_ = QFileInfo(path).absolutePath();
    SaveDocumentTo(path, document);
}

void TWindowDocuments::PrintClick() { PrintOf(&form_, Document()); }

void TWindowDocuments::PrintOf(QWidget* window, const TReportDocument& document) const {
    ShowPrintPreview(window, document);
}

void TWindowDocuments::TitleBlockClick() {
    QDialog dialog(&form_);
    dialog.setWindowTitle(QStringLiteral("计算书标题"));
    auto* layout = new QFormLayout(&dialog);
    auto* project = new QLineEdit(FromUtf8(title_.project), &dialog);
    auto* location = new QLineEdit(FromUtf8(title_.location), &dialog);
    auto* engineer = new QLineEdit(FromUtf8(title_.engineer), &dialog);
    layout->addRow(QStringLiteral("工程名称："), project);
    layout->addRow(QStringLiteral("立柱编号/位置："), location);
    layout->addRow(QStringLiteral("设计人："), engineer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel leaves the title block unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    // All three texts replace the block together.
    title_ = {project->text().toStdString(), location->text().toStdString(), engineer->text().toStdString()};
}

void TWindowDocuments::OpenProjectClick() { OpenProjectOver(&form_); }

void TWindowDocuments::OpenProjectOver(QWidget* window) {
    // When ConfirmLeavingProject is unset, nothing is asked; a false answer stops before the
    // dialog opens.
    if (ConfirmLeavingProject && !ConfirmLeavingProject()) return;
    // Starts in the open project's folder, else in the last folder the recent projects keep.
    const QString start =
        projectPath_.isEmpty() ? TRecentProjects().LastFolder() : QFileInfo(projectPath_).absolutePath();
    const QString path = QFileDialog::getOpenFileName(window, QStringLiteral("打开项目"), start, kProjectFilter);
    // A cancelled dialog returns an empty path, and nothing opens.
    if (!path.isEmpty()) OpenProjectFrom(path);
}

void TWindowDocuments::SaveProjectClick() { SaveProjectOver(&form_); }

void TWindowDocuments::SaveProjectOver(QWidget* window) {
    // With no project path, saving behaves as 另存为, dialog included.
    if (projectPath_.isEmpty()) {
        SaveProjectAsOver(window);
    } else {
        SaveProjectTo(projectPath_);
    }
}

void TWindowDocuments::SaveProjectAsClick() { SaveProjectAsOver(&form_); }

void TWindowDocuments::SaveProjectAsOver(QWidget* window) {
    // Starts at the project's own file, so the dialog offers its current name.
    const QString start = projectPath_.isEmpty() ? TRecentProjects().LastFolder() : projectPath_;
    QString path = QFileDialog::getSaveFileName(window, QStringLiteral("项目另存为"), start, kProjectFilter);
    if (path.isEmpty()) return;
    // Only a missing suffix gets ".zantrel"; "a.json" is saved as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".zantrel");
    SaveProjectTo(path);
}

}  // namespace zantrel::ui
