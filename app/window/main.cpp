// The window program: one main window on the toolkit's event loop.

#include <QApplication>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"
#include "qt_translations.h"

int main(int argc, char* argv[]) {
    zantrel::InitFloatingPoint();
    // The program takes no command-line options: the toolkit sees only its name.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    zantrel::ui::InstallFontSubstitutions();
    zantrel::ui::InstallQtTranslations(application);

    zantrel::ui::TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    return QApplication::exec();
}
