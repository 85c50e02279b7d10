/*
 * Keeps the recent project paths and the last folder under two keys of the user's QSettings. Paths
 * reads and tidies the list, and Add rewrites both keys.
 */
#include "recent_projects.h"

#include <QFileInfo>
#include <QSettings>

namespace zantrel::ui {

namespace {

const QString kRecentKey = QStringLiteral("projects/recent");
const QString kFolderKey = QStringLiteral("projects/lastFolder");

QSettings UserSettings() { return QSettings(QStringLiteral("Zantrel"), QStringLiteral("zantrel")); }

}  // namespace

QStringList TRecentProjects::Paths() const {
    QStringList paths = UserSettings().value(kRecentKey).toStringList();
    // removeDuplicates keeps the first, newest entry of each path.
    paths.removeDuplicates();
    return paths.mid(0, kMaxCount);
}

void TRecentProjects::Add(const QString& path) {
    const QFileInfo file(path);
    QStringList paths = Paths();
    // Removing before prepending keeps each path once: adding A to {B, A} gives {A, B}.
    paths.removeAll(file.absoluteFilePath());
    paths.prepend(file.absoluteFilePath());
    QSettings settings = UserSettings();
    settings.setValue(kRecentKey, paths.mid(0, kMaxCount));
    settings.setValue(kFolderKey, file.absolutePath());
}

QString TRecentProjects::LastFolder() const { return UserSettings().value(kFolderKey).toString(); }

}  // namespace zantrel::ui
