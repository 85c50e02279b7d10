// The program icon the window carries: the pixels of its SVG as Qt's SVG icon
// engine draws them, at each size a window manager is handed and the About
// dialog shows, without the window loading that engine.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "form_fixture.h"
#include "images.h"
#include "program_icon.h"

using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

QImage Pixels(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    // First, while nothing in this program has drawn an SVG icon yet. (The
    // style's first frame still loads every image-format plug-in, the SVG
    // one among them, as it does in any Qt window.)
    void theWindowStartsWithoutTheSvgIconEngine() {
        const auto form = ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libqsvgicon"));
    }

    void theWindowShowsTheSvgIconsPixels_data() {
        QTest::addColumn<int>("size");
        for (const int size : kProgramIconSizes) QTest::addRow("%d", size) << size;
    }
    void theWindowShowsTheSvgIconsPixels() {
        QFETCH(int, size);
        const QIcon svg(QStringLiteral(ZANTREL_ICON_SVG));
        const QImage expected = Pixels(svg, size);
        QCOMPARE(expected.size(), QSize(size, size));  // the SVG engine is installed here
        const auto form = ShowForm();
        QCOMPARE(Pixels(form->windowIcon(), size), expected);
        QCOMPARE(form->windowIcon().availableSizes().size(), static_cast<qsizetype>(kProgramIconSizes.size()));
    }
};

QTEST_MAIN(TProgramIconTest)
#include "program_icon_test.moc"
