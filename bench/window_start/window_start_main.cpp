// The window program as it starts, ending once its window is shown and its
// first events (the exposure and the paint) are handled: what the start
// benchmark times. The same libraries, application setup and window as
// app/window/main.cpp.

#include <QApplication>
#include <QTimer>

#include "extended.h"
#include "fonts.h"
#include "main_window.h"
#include "qt_translations.h"

int main(int argc, char* argv[]) {
    zantrel::InitFloatingPoint();
    QApplication application(argc, argv);
    zantrel::ui::InstallFontSubstitutions();
    zantrel::ui::InstallQtTranslations(application);
    zantrel::ui::TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
