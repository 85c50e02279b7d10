/*
 * Keeps the window's project state: a snapshot of the project as last opened or saved, compared
 * with the current inputs to tell whether leaving would lose changes. Closing the window, opening
 * a recent project, dropping a project file and the documents' own leaving hook all pass through
 * ConfirmLeaving first. The recent-projects menu is rebuilt from recent_ each time it opens, and
 * ProjectDesk finds the desk again by its object name.
 */
#include "project_desk.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

#include "error_box.h"
#include "main_window.h"
#include "memo_edit.h"
#include "radio_group.h"
#include "unsaved_changes.h"
#include "window_documents.h"

namespace zantrel::ui {

// The suffix is compared in lower case, so "a.JSON" counts, while "a.json.bak" does not because
// its suffix is "bak".
bool IsProjectFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("zantrel") || suffix == QLatin1String("json");
}

// Only a single local file counts; two files or a remote URL give an empty string, which callers
// read as "no project".
QString DroppedProjectFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    return IsProjectFileName(path) ? path : QString();
}

// The inputs as they stand when the desk is made count as saved, so a fresh window is unmodified
// until the user changes something.
TProjectDesk::TProjectDesk(TForm1& form) : QObject(&form), form_(form), saved_(form.Project(form.Documents().Title())) {
    setObjectName(QStringLiteral("ProjectDesk"));
    TWindowDocuments& documents = form.Documents();
    connect(&documents, &TWindowDocuments::ProjectFileChanged, this, &TProjectDesk::ProjectFileChanged);
    documents.ConfirmLeavingProject = [this] { return ConfirmLeaving(); };

    // The list is read from the settings each time the menu opens, not
    // before: until then the menu holds the empty list's entry.
    recentMenu_ = new QMenu(QStringLiteral("最近项目"), &form);
    connect(recentMenu_, &QMenu::aboutToShow, this, &TProjectDesk::FillRecentMenu);
    AddNoRecentProjectEntry();
    for (TMemoEdit* memo : {form.ReportMemo(), form.PreselectionMemo(), form.ConclusionMemo()})
        memo->AddContextAction(recentMenu_->menuAction());

    // Closing asks first; a project file dropped anywhere on the window opens.
    form.installEventFilter(this);
    form.setAcceptDrops(true);
    // Only children that accept drops at this moment get the filter; controls created later are
    // not watched.
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child->acceptDrops()) child->installEventFilter(this);
}

// Compares whole projects, so editing a value and then restoring it leaves the window unmodified.
bool TProjectDesk::IsModified() const { return form_.Project(form_.Documents().Title()) != saved_; }

bool TProjectDesk::ConfirmLeaving() {
    if (!IsModified()) return true;
    const QString path = form_.Documents().ProjectPath();
    // The dialog is given the bare file name, or an empty string for a project never saved.
    switch (AskAboutUnsavedChanges(&form_, path.isEmpty() ? QString() : QFileInfo(path).fileName())) {
    case TUnsavedAnswer::Discard: return true;
    case TUnsavedAnswer::Cancel: return false;
    case TUnsavedAnswer::Save: break;
    }
    // As 保存项目 does, the file dialog first for a project never saved; an
    // error or a dialog left keeps the window as it is.
    RunHandler(&form_, [this] { form_.Documents().SaveProject->trigger(); });
    // A cancelled file dialog or a failed save leaves the project modified, so leaving is refused.
    return !IsModified();
}

void TProjectDesk::OpenProject(const QString& path) {
    // A Cancel here keeps the current project loaded and opens nothing.
    if (!ConfirmLeaving()) return;
    RunHandler(&form_, [this, &path] { form_.Documents().OpenProjectFrom(path); });
}

void TProjectDesk::ProjectFileChanged(const QString& path) {
    // Called after an open or a save, which makes the project now shown the new saved snapshot.
    saved_ = form_.Project(form_.Documents().Title());
    recent_.Add(path);
}

void TProjectDesk::FillRecentMenu() {
    recentMenu_->clear();
    const QStringList paths = recent_.Paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QFileInfo file(paths[i]);
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2  (%3)").arg(i + 1).arg(file.fileName(), QDir::toNativeSeparators(file.path())));
        // Each action keeps its own copy of the path for its lambda.
        const QString path = paths[i];
        connect(action, &QAction::triggered, this, [this, path] { OpenProject(path); });
    }
    // The clear above removed everything, so an empty list needs its disabled entry back.
    if (paths.isEmpty()) AddNoRecentProjectEntry();
}

void TProjectDesk::AddNoRecentProjectEntry() { recentMenu_->addAction(QStringLiteral("（无）"))->setEnabled(false); }

bool TProjectDesk::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        if (watched == &form_ && !ConfirmLeaving()) {
            // Ignoring and consuming the event keeps the window open when the user cancels.
            event->ignore();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only a single project file is accepted, so any other drag, such as text over a memo, is
        // left to the control.
        if (drag->mimeData() && !DroppedProjectFile(*drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = drop->mimeData() ? DroppedProjectFile(*drop->mimeData()) : QString();
        // Anything that is not a project file passes on to the control's own drop handling.
        if (path.isEmpty()) break;
        drop->acceptProposedAction();
        // Once the drop is over: the drag's source waits for it to end.
        QMetaObject::invokeMethod(
            this, [this, path] { OpenProject(path); }, Qt::QueuedConnection);
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// Requires a TProjectDesk to have been made on this form, because the result is dereferenced
// without a check.
TProjectDesk& ProjectDesk(TForm1& form) { return *form.findChild<TProjectDesk*>(QStringLiteral("ProjectDesk")); }

void OpenProjectWhenShown(TForm1& form, const QString& path) {
    TProjectDesk& desk = ProjectDesk(form);
    // Queued, so the project opens only once the event loop runs, after the window has been shown.
    QMetaObject::invokeMethod(
        &desk,
        [&form, &desk, path] {
            desk.OpenProject(path);
            // The window starts with the focus on the selected model item.
            form.ModelGroup()->Item(form.ModelGroup()->ItemIndex())->setFocus();
        },
        Qt::QueuedConnection);
}

}  // namespace zantrel::ui
