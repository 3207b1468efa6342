// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's placement on a real QWindow (the offscreen platform,
// which, like X11 without a window manager, cannot move a window itself).

#include "windowframe.h"
#include "pointerposition.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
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

// The screens' drag area: hands its press, motion and release to the frame
// with the pointer in its own coordinates, as the QML mouse areas do.
class DragHandle : public QQuickItem
{
public:
    explicit DragHandle(WindowFrame *frame)
        : m_frame(frame)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPointF at = orva::localPointerPos(event);
        m_frame->beginDrag(this, at.x(), at.y());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPointF at = orva::localPointerPos(event);
        m_frame->dragTo(at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_frame->endDrag(); }

private:
    WindowFrame *m_frame;
};

// One pointer event as the display server delivers it: where the pointer
// is on the screen, and which of the window's moves the server had made
// when it measured the position in the window (the moves are counted from
// the press; the window's later moves are still on their way).
struct Delivery
{
    QEvent::Type type;
    QPoint screen;
    int movesApplied;
};

} // namespace

Q_DECLARE_METATYPE(QList<Delivery>)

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
        // Without an item the positions are the pointer's on the screen:
        // the window keeps its offset from the pointer at the press.
        QTest::newRow("one move") << QPointF(10, 10) << QList<QPointF>{{40, 30}} << QPoint(130, 120);
        QTest::newRow("steps and back") << QPointF(600, 10) << QList<QPointF>{{610, 15}, {605, 12}, {600, 10}}
                                        << QPoint(100, 100);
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

    // The window follows the pointer exactly, whatever the timing of the
    // events: it ends where it was at the press plus the pointer's travel on
    // the screen. A pointer position inside the window is measured against
    // the window's place when the server made the event, which lags behind
    // the moves asked for while events are on their way.
    void dragByHandFollowsThePointer_data()
    {
        QTest::addColumn<QList<Delivery>>("events");
        QTest::addColumn<QPoint>("expected");
        const QEvent::Type press = QEvent::MouseButtonPress;
        const QEvent::Type move = QEvent::MouseMove;
        const QEvent::Type release = QEvent::MouseButtonRelease;
        // Start: the window at (100, 100), the press at (700, 110) on the screen.
        QTest::newRow("each move applied before the next event")
            << QList<Delivery>{{press, {700, 110}, 0}, {move, {720, 122}, 0}, {move, {740, 134}, 1},
                               {move, {760, 146}, 2}, {release, {760, 146}, 3}}
            << QPoint(160, 136);
        QTest::newRow("moves delivered late")
            << QList<Delivery>{{press, {700, 110}, 0}, {move, {720, 122}, 0}, {move, {740, 134}, 0},
                               {move, {760, 146}, 1}, {move, {780, 158}, 1}, {release, {800, 170}, 2}}
            << QPoint(200, 160);
        QTest::newRow("coalesced into one move")
            << QList<Delivery>{{press, {700, 110}, 0}, {move, {800, 170}, 0}, {release, {800, 170}, 1}}
            << QPoint(200, 160);
        QTest::newRow("the last stretch only in the release")
            << QList<Delivery>{{press, {700, 110}, 0}, {move, {720, 122}, 0}, {release, {800, 170}, 1}}
            << QPoint(200, 160);
        QTest::newRow("back to the start")
            << QList<Delivery>{{press, {700, 110}, 0}, {move, {650, 80}, 0}, {move, {700, 110}, 0},
                               {release, {700, 110}, 2}}
            << QPoint(100, 100);
    }

    void dragByHandFollowsThePointer()
    {
        QFETCH(QList<Delivery>, events);
        QFETCH(QPoint, expected);
        QQuickWindow window;
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 1280, 720);
        WindowFrame frame(&window);
        DragHandle handle(&frame);
        handle.setParentItem(window.contentItem());
        handle.setSize(QSizeF(1280, 720));

        // Where the window was after each move the frame asked for.
        QList<QPoint> places{window.position()};
        for (const Delivery &d : events) {
            const QPoint serverPlace = places.value(d.movesApplied, places.last());
            const QPointF local = d.screen - serverPlace;
            const Qt::MouseButtons buttons = d.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(d.type, local, local, d.screen, Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
            if (window.position() != places.last())
                places.append(window.position());
        }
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
