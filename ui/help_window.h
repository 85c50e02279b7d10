#pragma once
// The user's guide in a window of its own, in Qt's text browser, offline: F1
// in the main window opens it (or raises it when it is open already). The
// guide is the HTML page the build renders from docs/使用说明.md, found next
// to the program in a build tree, else in the installed data folder
// (share/zantrel, relative to the program's bin folder).

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zantrel::ui {

// The guide's file name, in both places.
inline const QString kGuideFileName = QStringLiteral("使用说明.html");

// The guide for a program in this folder, or an empty string when neither
// place holds it.
//   "/work/build/app/window" -> "/work/build/app/window/使用说明.html"
//   "/usr/bin"               -> "/usr/share/zantrel/使用说明.html"
QString FindGuide(const QString& programFolder);

class TGuideWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the page at this path; its title becomes the window's.
    explicit TGuideWindow(const QString& path, QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Gives the window an F1 shortcut that opens the guide found next to the
// running program; a guide that is not there is reported in the error box.
void InstallGuideShortcut(QWidget& window);

// The window's guide, opened by F1, or nullptr while it has not been opened.
TGuideWindow* OpenGuideWindow(const QWidget& window);

}  // namespace zantrel::ui
