// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowframe.h"
#include "pointerposition.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtMath>

namespace {

int intProperty(const QObject *object, const char *name)
{
    return object->property(name).toInt();
}

} // namespace

WindowFrame::WindowFrame(QObject *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    // The main view delivers the drag's events: watched from the start,
    // so that the first press is seen too.
    watchEventsOf(qobject_cast<QWindow *>(window));
}

void WindowFrame::watchEventsOf(QWindow *window)
{
    if (!window || window == m_eventWindow)
        return;
    if (m_eventWindow)
        m_eventWindow->removeEventFilter(this);
    m_eventWindow = window;
    m_eventSeen = false;
    window->installEventFilter(this);
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        m_eventPointer = orva::globalPointerPos(static_cast<QMouseEvent *>(event));
        m_eventSeen = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QPointF WindowFrame::pointerOnScreen(qreal x, qreal y) const
{
    if (!m_item)
        return QPointF(x, y);
    if (m_eventSeen && m_item->window() == m_eventWindow)
        return m_eventPointer;
    return m_item->mapToGlobal(QPointF(x, y));
}

void WindowFrame::moveByHand(const QPointF &pointer)
{
    if (!m_byHand || !m_window)
        return;
    const QPointF travel = pointer - m_pointerAtPress;
    const QPoint place(m_windowAtPress.x() + qRound(travel.x()), m_windowAtPress.y() + qRound(travel.y()));
    // Set only what changed: each setting is a request to the server.
    if (intProperty(m_window, "x") != place.x())
        m_window->setProperty("x", place.x());
    if (intProperty(m_window, "y") != place.y())
        m_window->setProperty("y", place.y());
}

WindowFrame::~WindowFrame()
{
    showBusy(false);
}

void WindowFrame::showBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool WindowFrame::placementIgnored()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowFrame::beginDrag(QQuickItem *item, qreal x, qreal y)
{
    m_byHand = false;
    if (!m_window)
        return false;
    m_item = item;
    if (item && item->window() != m_eventWindow) {
        // Not the window watched so far (the screens' tests): the press
        // was not seen, but it needs none of the events' timing, since
        // nothing moves before it.
        watchEventsOf(item->window());
    }
    m_pointerAtPress = pointerOnScreen(x, y);
    m_windowAtPress = QPoint(intProperty(m_window, "x"), intProperty(m_window, "y"));
    // QWindow::startSystemMove() is a slot; the test stand-in may offer one
    // of the same name. Without one, or when it refuses, move by hand.
    bool systemMove = false;
    const bool offered = m_window->metaObject()->indexOfMethod("startSystemMove()") >= 0;
    if (offered) {
        QMetaObject::invokeMethod(m_window, "startSystemMove", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, systemMove));
    }
    m_byHand = !systemMove;
    qDebug() << "window drag:" << (systemMove ? "moved by the platform" : "moved by hand");
    if (systemMove && item) {
        // The item takes the grab once its press handler returns.
        QPointer<QQuickItem> pressed(item);
        QMetaObject::invokeMethod(
            this,
            [pressed] {
                if (pressed && pressed->window() && pressed->window()->mouseGrabberItem() == pressed)
                    pressed->ungrabMouse();
            },
            Qt::QueuedConnection);
    }
    return systemMove;
}

void WindowFrame::dragTo(qreal x, qreal y)
{
    if (m_byHand)
        moveByHand(pointerOnScreen(x, y));
}

void WindowFrame::endDrag()
{
    // Called from the release: the last motion may have come only with it.
    if (m_byHand && m_item && m_eventSeen && m_item->window() == m_eventWindow)
        moveByHand(m_eventPointer);
    m_byHand = false;
    m_item.clear();
}

void WindowFrame::centre()
{
    if (!m_window)
        return;
    auto *window = qobject_cast<QWindow *>(m_window.data());
    if (placementIgnored()) {
        // The compositor places a window when it is mapped and keeps its
        // corner when it grows, so a grown window would hang off the
        // screen. Mapped anew it is placed anew (sway, GNOME and Plasma
        // centre it). Hidden before a frame of the new size is drawn, shown
        // once the event that asked has been handled.
        qDebug() << "window placement is the compositor's: showing the window anew";
        if (window && window->isVisible()) {
            window->hide();
            QPointer<QWindow> hidden(window);
            QMetaObject::invokeMethod(
                window,
                [hidden] {
                    if (hidden)
                        hidden->show();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int width = intProperty(m_window, "width");
    const int height = intProperty(m_window, "height");
    m_window->setProperty("x", area.x() + (area.width() - width) / 2);
    m_window->setProperty("y", area.y() + (area.height() - height) / 2);
}

void WindowFrame::setFixedSize(int width, int height)
{
    auto *window = qobject_cast<QWindow *>(m_window.data());
    if (!window) {
        if (m_window) {
            m_window->setProperty("width", width);
            m_window->setProperty("height", height);
        }
        return;
    }
    const QSize size(width, height);
    // Widen the bounds before the size changes, so that no window manager
    // sees the new size outside the bounds it was told of.
    window->setMaximumSize(window->maximumSize().expandedTo(size));
    window->setMinimumSize(window->minimumSize().boundedTo(size));
    window->resize(size);
    window->setMinimumSize(size);
    window->setMaximumSize(size);
}

void WindowFrame::bringToFront()
{
    auto *window = qobject_cast<QWindow *>(m_window.data());
    if (!window)
        return;
    // On X11 the activation carries the time of the last event the window
    // saw, and the server (without a window manager) or the manager ignores
    // it when another program took the keyboard since. Setting the title
    // again changes a property of the window, whose notification brings a
    // fresh time; the activation is asked for once more after it has arrived.
    if (!window->isVisible() || window->visibility() == QWindow::Minimized)
        window->showNormal();
    window->raise();
    window->requestActivate();
    window->setTitle(window->title());
    QPointer<QWindow> shown(window);
    QTimer::singleShot(100, window, [shown]() {
        if (shown) {
            shown->raise();
            shown->requestActivate();
        }
    });
}
