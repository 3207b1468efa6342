// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWFRAME_H
#define WINDOWFRAME_H

// Placement of the frameless main window, in one place for every screen:
// moving it for a press-and-drag on its background, centring it, and its
// fixed size; and the pointer's busy shape while the window waits for the
// switch. The screens reach it as "windowFrame".
//
// A drag first asks the platform to move the window (QWindow's
// startSystemMove(): the window manager or the Wayland compositor then
// follows the pointer until the button is released). Where the platform
// cannot (X11 without a window manager, or an object that is not a window,
// such as the screens' test stand-in), the window is moved by hand from the
// pointer's motion, as by setting x and y: it is placed where it was at the
// press plus the pointer's travel on the screen since, taken from each
// pointer event's screen position. A position inside the window would not
// do: the server measures it against the window's place when it made the
// event, and while the window moves the events lag behind the moves asked
// for, so the window would overshoot by the moves still on their way.
//
// A Wayland compositor ignores positions a client asks for, so centring is
// left to it there; the items inside the window (dialogs, popups, lists)
// never depend on the window's position.

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class QQuickItem;
class QWindow;

class WindowFrame : public QObject
{
    Q_OBJECT

public:
    // `window` is the main view (a QWindow) or any object with the int
    // properties x, y, width and height; it must outlive this object or
    // be destroyed first (then every call does nothing).
    explicit WindowFrame(QObject *window, QObject *parent = nullptr);
    ~WindowFrame() override;

    // A press at (x, y) in `item`, called while the press is delivered.
    // Returns true when the platform took the move over; the calls to
    // dragTo() until the next press then do nothing, and `item` lets go of
    // the pointer at once: the platform keeps the release for itself, and
    // a grab left behind would swallow the next click. Without an item,
    // (x, y) is the pointer's place on the screen.
    Q_INVOKABLE bool beginDrag(QQuickItem *item, qreal x, qreal y);
    // The pointer moved to (x, y) in the same item, called while the
    // motion is delivered: moves the window by hand, unless the platform
    // moves it. The place on the screen is the event's own; (x, y) counts
    // only where the item's window has delivered no event since the press
    // (and without an item, it is the place on the screen).
    Q_INVOKABLE void dragTo(qreal x, qreal y);
    // The button was released, called while the release is delivered: the
    // window takes the release's place (motion merged into the release
    // still counts), and the move by hand ends.
    Q_INVOKABLE void endDrag();

    // Places the window in the middle of the screen it is on (the primary
    // screen for a stand-in), in logical pixels. Where the platform ignores
    // a window's own placement, shows the window anew for the compositor
    // to place it.
    Q_INVOKABLE void centre();

    // Gives the window the fixed size width x height (logical pixels):
    // the least and the largest size too, so that the window manager
    // neither offers a resize nor, on a tiling desktop, stretches the
    // window into a tile (a fixed-size window floats there, and only a
    // floating window can be moved).
    Q_INVOKABLE void setFixedSize(int width, int height);

    // True: the pointer takes the busy shape over the whole application,
    // which goes on taking input where nothing blocks it, until a call with
    // false. Only a change acts, so the calls need not be paired. (An item's
    // own pointer shape would not show under a pointer at rest.)
    Q_INVOKABLE void showBusy(bool busy);

    // A later start named a profile: the window comes to the front, out of
    // the minimised state, and takes the keyboard.
    void bringToFront();

    // True on platforms where a top-level window cannot place itself
    // (Wayland).
    static bool placementIgnored();

protected:
    // Notes the screen position of each pointer event of the window that
    // delivers the drag's events.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchEventsOf(QWindow *window);
    // The pointer's place on the screen for a call made at (x, y) in the
    // drag's item.
    QPointF pointerOnScreen(qreal x, qreal y) const;
    void moveByHand(const QPointF &pointer);

    QPointer<QObject> m_window;
    QPointer<QQuickItem> m_item;
    QPointer<QWindow> m_eventWindow;
    QPoint m_windowAtPress;
    QPointF m_pointerAtPress;
    // The last pointer event the filter saw: it is the one being delivered
    // while the drag area's handlers call in.
    QPointF m_eventPointer;
    bool m_eventSeen = false;
    bool m_byHand = false;
    bool m_busy = false;
};

#endif // WINDOWFRAME_H
