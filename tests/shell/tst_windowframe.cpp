// The main window's placement on a real QWindow (the offscreen platform,
// which, like X11 without a window manager, cannot move a window itself).

#include "windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Takes every move request, as a window manager or compositor would.
class MovedByPlatform : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x MEMBER x)
    Q_PROPERTY(int y MEMBER y)

public:
    int x = 0;
    int y = 0;
    int requests = 0;

public slots:
    bool startSystemMove()
    {
        ++requests;
        return true;
    }
};

} // namespace

class WindowFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void fixedSizeGrowsAndShrinks()
    {
        QWindow window;
        WindowFrame frame(&window);
        for (const QSize size : {QSize(380, 150), QSize(1280, 720), QSize(380, 150)}) {
            frame.setFixedSize(size.width(), size.height());
            QCOMPARE(window.size(), size);
            QCOMPARE(window.minimumSize(), size);
            QCOMPARE(window.maximumSize(), size);
        }
    }

    void dragByHand_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QPoint>("expected");
        // The item moves with the window: each position is measured from
        // the press point again.
        QTest::newRow("one move") << QPointF(10, 10) << QList<QPointF>{{40, 30}} << QPoint(130, 120);
        QTest::newRow("steps") << QPointF(600, 10) << QList<QPointF>{{610, 15}, {605, 12}, {600, 10}}
                               << QPoint(115, 107);
        QTest::newRow("fractional, rounded") << QPointF(0.25, 0.25) << QList<QPointF>{{-9.5, 3.0}}
                                             << QPoint(90, 103);
    }

    void dragByHand()
    {
        QFETCH(QPointF, press);
        QFETCH(QList<QPointF>, moves);
        QFETCH(QPoint, expected);
        QWindow window;
        window.setPosition(100, 100);
        WindowFrame frame(&window);
        QVERIFY(!frame.beginDrag(nullptr, press.x(), press.y()));
        for (const QPointF &point : moves)
            frame.dragTo(point.x(), point.y());
        frame.endDrag();
        QCOMPARE(window.position(), expected);
        // After the release the pointer's motion moves nothing.
        frame.dragTo(press.x() + 50, press.y() + 50);
        QCOMPARE(window.position(), expected);
    }

    void dragByPlatformMovesNothingByHand()
    {
        MovedByPlatform window;
        WindowFrame frame(&window);
        QVERIFY(frame.beginDrag(nullptr, 10, 10));
        frame.dragTo(60, 40);
        QCOMPARE(window.requests, 1);
        QCOMPARE(QPoint(window.x, window.y), QPoint(0, 0));
    }

    void centreOnTheWindowsScreen()
    {
        QWindow window;
        WindowFrame frame(&window);
        frame.setFixedSize(200, 100);
        frame.centre();
        const QRect area = window.screen()->geometry();
        QCOMPARE(window.position(), area.topLeft() + QPoint((area.width() - 200) / 2, (area.height() - 100) / 2));
    }

    void windowGoneFirst()
    {
        auto window = std::make_unique<QWindow>();
        WindowFrame frame(window.get());
        window.reset();
        QVERIFY(!frame.beginDrag(nullptr, 0, 0));
        frame.dragTo(10, 10);
        frame.centre();
        frame.setFixedSize(10, 10);
    }
};

QTEST_MAIN(WindowFrameTest)
#include "tst_windowframe.moc"
