#pragma once
// Projects as the desktop knows them: a project file given on the command
// line (`zantrel FILE`, what a double-click on a .zantrel file runs) or
// dropped on the window opens in it; 最近项目 in the memos' context menu
// lists the last eight; and a change not yet saved is asked about (保存,
// 不保存, 取消) before the window closes or another project opens.
//
// A project is unchanged while the inputs and the title block are those of
// the project last opened or saved, or the window's initial ones before any.

#include <QObject>
#include <QString>

#include "project_file.h"
#include "recent_projects.h"

class QEvent;
class QMenu;
class QMimeData;

namespace zantrel::ui {

class TForm1;

// The project files the window opens: .zantrel, and .json as saved before.
bool IsProjectFileName(const QString& path);

// The one project file among dropped data, or an empty string.
//   file:///p/A.zantrel -> "/p/A.zantrel"; two files, or A.pdf -> ""
QString DroppedProjectFile(const QMimeData& data);

class TProjectDesk : public QObject {
    Q_OBJECT

public:
    explicit TProjectDesk(TForm1& form);

    // Whether the inputs or the title block differ from the project last
    // opened or saved.
    bool IsModified() const;
    // True when the current project may be left: nothing changed, or the
    // user saved it or chose 不保存; false on 取消 (or a save not done).
    bool ConfirmLeaving();
    // Opens a project file after ConfirmLeaving; an error shows in the error box.
    void OpenProject(const QString& path);

    QMenu* RecentMenu() const { return recentMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ProjectFileChanged(const QString& path);
    void FillRecentMenu();
    void AddNoRecentProjectEntry();

    TForm1& form_;
    TProject saved_;
    TRecentProjects recent_;
    QMenu* recentMenu_;
};

// The window's desk (made by the window).
TProjectDesk& ProjectDesk(TForm1& form);

// Opens a project file once the event loop runs and the window is up (a
// file that cannot be read shows in the error box over it).
void OpenProjectWhenShown(TForm1& form, const QString& path);

}  // namespace zantrel::ui
