/*
 * Finds the rendered user's guide and shows it in a window of its own, parented to the main window
 * and named so that it can be found again. Each F1 press reuses that child, or creates it from the
 * found path. A missing guide raises an error, which RunHandler shows in the error box.
 */
#include "help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

#include "error_box.h"

namespace zantrel::ui {

namespace {

// OpenGuideWindow looks for this name among direct children, so the constructor must set the same
// one.
const char* const kGuideWindowName = "GuideWindow";

}  // namespace

QString FindGuide(const QString& programFolder) {
    const QDir folder(programFolder);
    // The folder beside the program is tried first. cleanPath removes any "." and ".." steps that
    // the relative guide folder adds.
    for (const QString& candidate :
         {folder.filePath(kGuideFileName),
          QDir::cleanPath(folder.filePath(QStringLiteral(ZANTREL_GUIDE_DIR "/") + kGuideFileName))})
        if (QFileInfo(candidate).isFile()) return candidate;
    return {};
}

TGuideWindow::TGuideWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(kGuideWindowName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    // Offline: links inside the guide move within it; nothing is fetched.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    layout->addWidget(browser_);
    browser_->setSource(QUrl::fromLocalFile(path));
    // Read after setSource, once the page's title is known.
    setWindowTitle(browser_->documentTitle());
    resize(760, 640);
}

TGuideWindow* OpenGuideWindow(const QWidget& window) {
    return window.findChild<TGuideWindow*>(QLatin1String(kGuideWindowName), Qt::FindDirectChildrenOnly);
}

void InstallGuideShortcut(QWidget& window) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 fires only while this window is the active one; the guide is a separate window and does
    // not trigger it.
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window] {
        RunHandler(&window, [&window] {
            TGuideWindow* guide = OpenGuideWindow(window);
            if (guide == nullptr) {
                const QString path = FindGuide(QCoreApplication::applicationDirPath());
                if (path.isEmpty())
                    throw std::runtime_error("the user's guide " + kGuideFileName.toStdString() +
                                             " is not installed next to the program");
                // As a child of the main window, it is found on later presses and destroyed along
                // with that window.
                guide = new TGuideWindow(path, &window);
            }
            guide->show();
            guide->raise();
            guide->activateWindow();
        });
    });
}

}  // namespace zantrel::ui
