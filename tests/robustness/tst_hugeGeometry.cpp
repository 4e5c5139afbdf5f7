/*
 * Checks the two functions that fit a window to the screen with plain rectangles, then opens a
 * real panel whose description asks for a huge window. The table tests use a fixed area of 1000 by
 * 700 and need no window; the last test uses whatever screen the platform offers and so checks
 * limits, not exact numbers.
 */
#include "panelMachine.h"

#include "app/drvTuner.h"
#include "app/screenFit.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <climits>

// The description's window geometry is kept within the available screen, whatever it asks for.
class tst_hugeGeometry : public QObject {
    Q_OBJECT

private slots:
    void keptOnScreen_data();
    void keptOnScreen();
    void wholeOnScreen_data();
    void wholeOnScreen();
    void hugePreferencesOpenOnScreen();
};

void tst_hugeGeometry::keptOnScreen_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("kept");

    // The available area is 1000 by 700 at 0, 0.
    QTest::addRow("fits: as asked") << QRect(50, 60, 800, 500) << QRect(50, 60, 800, 500);
    QTest::addRow("partly beyond the left edge: as asked") << QRect(-20, 200, 600, 600) << QRect(-20, 200, 600, 600);
    // Only the size is cut, to 1000 by 700. The corner stays at 10, 20 because part of the window
    // is still in view.
    QTest::addRow("larger than the area: its size") << QRect(10, 20, 5000, 4000) << QRect(10, 20, 1000, 700);
    // A window with no part in view is moved just far enough to be whole: 1000 less its width of
    // 400 gives x = 600, and y stays at 100.
    QTest::addRow("wholly beyond the right edge: moved in") << QRect(3000, 100, 400, 300) << QRect(600, 100, 400, 300);
    QTest::addRow("wholly above: moved in") << QRect(100, -900, 400, 300) << QRect(100, 0, 400, 300);
    QTest::addRow("no size: one pixel") << QRect(100, 100, 0, -5) << QRect(100, 100, 1, 1);
}

void tst_hugeGeometry::keptOnScreen()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, kept);
    // The leading :: is needed, because inside the class the plain name means the test slot and
    // not the function under test.
    QCOMPARE(::keptOnScreen(wanted.x(), wanted.y(), wanted.width(), wanted.height(), QRect(0, 0, 1000, 700)), kept);
}

void tst_hugeGeometry::wholeOnScreen_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("kept");

    // The available area is 1000 by 700 at 0, 0; a frame of a title bar and thin edges.
    const QMargins none;
    // The order is left, top, right, bottom: 30 pixels for the title bar and 4 for each other
    // edge.
    const QMargins titleBar(4, 30, 4, 4);
    QTest::addRow("fits: as it is") << QRect(50, 60, 800, 500) << titleBar << QRect(50, 60, 800, 500);
    // Unlike the right, bottom and top edges in the rows below, crossing the left edge alone does
    // not move the window.
    QTest::addRow("beyond the left edge only: as it is") << QRect(-20, 200, 600, 400) << none << QRect(-20, 200, 600, 400);
    QTest::addRow("the area's size off its corner: back in") << QRect(201, 180, 1000, 700) << none << QRect(0, 0, 1000, 700);
    QTest::addRow("beyond the right and bottom edges: moved in") << QRect(700, 500, 400, 300) << none
                                                                 << QRect(600, 400, 400, 300);
    QTest::addRow("wholly above: moved in") << QRect(100, -900, 400, 300) << none << QRect(100, 0, 400, 300);
    // The window rectangle excludes the frame. The width is 1000 - 4 - 4 = 992, the height 700 -
    // 30 - 4 = 666, and the corner 4, 30 leaves room for the frame.
    QTest::addRow("the frame counts: the area's size less the frame") << QRect(201, 180, 1000, 700) << titleBar
                                                                      << QRect(4, 30, 992, 666);
    // The lower frame edge must end at 700, so y is 700 - 4 - 300 = 396 and the window moves up by
    // 4 pixels.
    QTest::addRow("the frame counts at the bottom edge") << QRect(50, 400, 400, 300) << titleBar << QRect(50, 396, 400, 300);
}

void tst_hugeGeometry::wholeOnScreen()
{
    QFETCH(QRect, window);
    QFETCH(QMargins, frame);
    QFETCH(QRect, kept);
    QCOMPARE(::wholeOnScreen(window, frame, QRect(0, 0, 1000, 700)), kept);
}

void tst_hugeGeometry::hugePreferencesOpenOnScreen()
{
    panelMachine machine;
    machine.putDescription(panelMachine::fixture(QStringLiteral("preferences-huge-geometry.xml")));
    const auto panel = machine.startPanel();
    panel->show();
    // Read after show() and from the panel's own screen, so the limits belong to the screen on
    // which it opened.
    const QRect available = panel->screen()->availableGeometry();
    // The frame, which the description's geometry does not count, may stand beyond the edge.
    const bool fits = panel->width() <= available.width() && panel->height() <= available.height()
        && available.intersects(panel->geometry());
    QVERIFY2(fits, qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                   .arg(panel->x())
                                                                   .arg(panel->y())
                                                                   .arg(panel->width())
                                                                   .arg(panel->height())
                                                                   .arg(available.width())
                                                                   .arg(available.height())));
}

QTEST_MAIN(tst_hugeGeometry)
#include "tst_hugeGeometry.moc"
