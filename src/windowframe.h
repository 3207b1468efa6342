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
// pointer's motion, as by setting x and y.
//
// A Wayland compositor ignores positions a client asks for, so centring is
// left to it there; the items inside the window (dialogs, popups, lists)
// never depend on the window's position.

#include <QObject>
#include <QPointF>
#include <QPointer>

class QQuickItem;

class WindowFrame : public QObject
{
    Q_OBJECT

public:
    // `window` is the main view (a QWindow) or any object with the int
    // properties x, y, width and height; it must outlive this object or
    // be destroyed first (then every call does nothing).
    explicit WindowFrame(QObject *window, QObject *parent = nullptr);
    ~WindowFrame() override;

    // A press at (x, y) in `item`, which moves with the window. Returns
    // true when the platform took the move over; the calls to dragTo()
    // until the next press then do nothing, and `item` lets go of the
    // pointer at once: the platform keeps the release for itself, and a
    // grab left behind would swallow the next click.
    Q_INVOKABLE bool beginDrag(QQuickItem *item, qreal x, qreal y);
    // The pointer at (x, y) in the same item: moves the window by hand by
    // the distance from the press, unless the platform moves it.
    Q_INVOKABLE void dragTo(qreal x, qreal y);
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

private:
    QPointer<QObject> m_window;
    QPointF m_press;
    bool m_byHand = false;
    bool m_busy = false;
};

#endif // WINDOWFRAME_H
