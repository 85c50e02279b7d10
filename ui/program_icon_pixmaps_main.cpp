// Renders the program icon's SVG, through Qt's SVG icon engine, at the sizes
// the window hands to the window manager and the About dialog, and writes
// them one after the other as premultiplied 32-bit ARGB pixels, smallest
// first (program_icon.h): the window then shows the same pixels without
// loading the SVG module at start.
//   zantrel_program_icon_pixmaps zantrel.svg zantrel-icon.argb

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>

#include "program_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: zantrel_program_icon_pixmaps ICON.svg OUTPUT\n", stderr);
        return 2;
    }
    const QGuiApplication application(argc, argv);
    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "zantrel_program_icon_pixmaps: cannot write %s\n", argv[2]);
        return 1;
    }
    for (const int size : zantrel::ui::kProgramIconSizes) {
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "zantrel_program_icon_pixmaps: %s gives no %d x %d image (SVG icon engine missing?)\n",
                         argv[1], size, size);
            return 1;
        }
        for (int y = 0; y < size; ++y)
            output.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype{size} * 4);
    }
    return output.flush() ? 0 : 1;
}
