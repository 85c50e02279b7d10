// The window program: one main window on the toolkit's event loop.

#include <memory>

#include <QApplication>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"
#include "qt_translations.h"
#include "toolkit_start.h"

int main(int argc, char* argv[]) {
    zantrel::InitFloatingPoint();
    // The program takes no command-line options: the toolkit sees only its name.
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
    return QApplication::exec();
}
