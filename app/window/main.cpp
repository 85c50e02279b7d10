// The window program: one main window on the toolkit's event loop.

#include <memory>

#include <QApplication>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"
#include "project_desk.h"
#include "qt_translations.h"
#include "toolkit_start.h"

int main(int argc, char* argv[]) {
    zantrel::InitFloatingPoint();
    // The toolkit sees only the program's name: the one argument the program
    // takes is a project file to open (`zantrel FILE`, as the desktop runs it).
    int toolkitArgc = argc > 0 ? 1 : 0;
    std::unique_ptr<QApplication> application;
    {
        const zantrel::app::TToolkitStartGuard guard;
        application = std::make_unique<QApplication>(toolkitArgc, argv);
    }
    zantrel::ui::InstallFontSubstitutions();
    zantrel::ui::InstallQtTranslations(*application);

    zantrel::ui::TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    if (argc > 1) zantrel::ui::OpenProjectWhenShown(Form1, QString::fromLocal8Bit(argv[1]));
    return QApplication::exec();
}
