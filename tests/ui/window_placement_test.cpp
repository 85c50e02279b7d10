// Where the windows go, and the title of the error box.

#include <QTest>

#include "error_box.h"
#include "extended.h"
#include "window_placement.h"

using namespace zantrel::ui;

class TWindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zantrel::InitFloatingPoint(); }

    void desktopCentre_data() {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("corner");
        // The half-difference is truncated and clamped at 0. For example (1280-651)/2 = 314.5
        // gives 314, and (640-659)/2 = -9.5 gives 0 in "narrower desktop". Likewise (480-525)/2 =
        // -22.5 gives 0 in "lower desktop".
        QTest::newRow("even") << QSize(1280, 1024) << QSize(651, 495) << QPoint(314, 264);
        QTest::newRow("remainder dropped") << QSize(1281, 1025) << QSize(658, 522) << QPoint(311, 251);
        QTest::newRow("two monitors side by side") << QSize(3840, 1080) << QSize(659, 525) << QPoint(1590, 277);
        QTest::newRow("narrower desktop") << QSize(640, 1024) << QSize(659, 525) << QPoint(0, 249);
        QTest::newRow("lower desktop") << QSize(800, 480) << QSize(659, 525) << QPoint(70, 0);
    }
    void desktopCentre() {
        QFETCH(QSize, desktop);
        QFETCH(QSize, outer);
        QFETCH(QPoint, corner);
        QCOMPARE(DesktopCentre(desktop, outer), corner);
    }

    // Half-differences rounded to the nearest integer, ties to even; never
    // clamped to the screen.
    void aboutBoxPosition_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("corner");
        // Here 100 + (651-332)/2 = 100 + 159.5, which rounds to 160 (the even neighbour), giving
        // 260; 50 + (495-297)/2 = 149.
        QTest::newRow("designed sizes") << QRect(100, 50, 651, 495) << QSize(332, 297) << QPoint(260, 149);
        // 317/2 = 158.5 rounds down to the even 158.
        QTest::newRow("317 gives 158") << QRect(0, 0, 649, 495) << QSize(332, 297) << QPoint(158, 99);
        QTest::newRow("even difference") << QRect(0, 0, 652, 496) << QSize(332, 296) << QPoint(160, 100);
        QTest::newRow("off screen") << QRect(-500, -40, 651, 495) << QSize(332, 297) << QPoint(-340, 59);
        // (300-333)/2 = -16.5 rounds to -16, so 10 - 16 = -6; (200-205)/2 = -2.5 rounds to -2, so
        // 10 - 2 = 8.
        QTest::newRow("dialog larger") << QRect(10, 10, 300, 200) << QSize(333, 205) << QPoint(-6, 8);
    }
    void aboutBoxPosition() {
        QFETCH(QRect, main);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, corner);
        QCOMPARE(AboutBoxPosition(main, dialog), corner);
    }

    void defaultApplicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The title is the file name cut at its first full stop, with its first character kept and
        // the rest lowered. "/usr/bin/zantrel" stays "zantrel", "ZANTREL.EXE.old" gives "Zantrel",
        // and "ÄÖÜ" gives "Äöü".
        QTest::newRow("installed") << "/usr/bin/zantrel"
                                   << "zantrel";
        QTest::newRow("cut at the first full stop") << "/opt/a.b/ZANTREL.EXE.old"
                                                    << "Zantrel";
        QTest::newRow("first letter kept") << "/home/u/MyCalc"
                                           << "Mycalc";
        QTest::newRow("no folder") << "Zantrel-Test.bin"
                                   << "Zantrel-test";
        QTest::newRow("non-Latin letters") << "/x/ÄÖÜ"
                                           << "Äöü";
    }
    void defaultApplicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(DefaultApplicationTitle(path), title);
    }

    // The box wraps a long field text instead of growing wider, and shortens
    // a huge one; ordinary messages stand as they are.
    void errorBoxShownText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // U+200B, the zero-width space, is the break opportunity the box inserts.
        const QString zw(QChar(0x200B));
        const QString tail = QStringLiteral("' is not a valid floating point value.");
        QTest::newRow("ordinary") << "'1,4' is not a valid floating point value."
                                  << "'1,4' is not a valid floating point value.";
        // A run of exactly 40 characters needs no break.
        QTest::newRow("forty characters stay whole") << QString(40, QLatin1Char('7')) << QString(40, QLatin1Char('7'));
        // The run starts with the quote. Quote plus 39 sevens make the first 40 characters, then
        // 40 sevens, then the last 21 (39+40+21 = 100). The blank in the tail ends the run.
        QTest::newRow("a long field text") << QLatin1Char('\'') + QString(100, QLatin1Char('7')) + tail
                                           << QLatin1Char('\'') + QString(39, QLatin1Char('7')) + zw +
                                                  QString(40, QLatin1Char('7')) + zw + QString(21, QLatin1Char('7')) +
                                                  tail;
        QTest::newRow("blanks end a run") << QString(30, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b'))
                                          << QString(30, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b'));
    }
    void errorBoxShownText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxShownText(message), shown);
    }

    void aHugeMessageIsShortenedInTheMiddle() {
        // The message is 1 << 20 = 1048576 sevens between the quote and the rest. Break marks are
        // removed first, so what remains must be the first 640 characters, an ellipsis (U+2026)
        // and the last 320.
        const QString message = QLatin1Char('\'') + QString(1 << 20, QLatin1Char('7')) + QLatin1Char('x') +
                                QStringLiteral("' is not a valid floating point value.");
        QString shown = ErrorBoxShownText(message);
        shown.remove(QChar(0x200B));
        QCOMPARE(shown, message.left(640) + QChar(0x2026) + message.right(320));
    }
};

// No application object is created; the functions under test take sizes, rectangles and strings
// only.
QTEST_APPLESS_MAIN(TWindowPlacementTest)
#include "window_placement_test.moc"
