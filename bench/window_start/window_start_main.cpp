// The window program as it starts, ending once its window is shown and
// painted for the first time: what the start benchmark times. The same libraries, application setup and window as
// app/window/main.cpp.

#include <QApplication>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"
#include "qt_translations.h"
#include "quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    zantrel::InitFloatingPoint();
    QApplication application(argc, argv);
    zantrel::ui::InstallFontSubstitutions();
    zantrel::ui::InstallQtTranslations(application);
    zantrel::ui::TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    TQuitAfterFirstPaint quit(Form1);
    return QApplication::exec();
}
