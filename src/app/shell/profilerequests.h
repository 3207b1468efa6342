// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PROFILEREQUESTS_H
#define PROFILEREQUESTS_H

#include <QObject>
#include <QString>

// Profiles named from outside the window: on the command line of this start,
// or handed over by a later start (QSingleApplication::fileRequested). The
// main window takes them one at a time, as "Open" opens a file, once its
// home page is loaded and has been drawn.
//
// The screens see it as "profileRequests": main.qml calls ready() when it
// is complete and take() on requested().
class ProfileRequests : public QObject
{
    Q_OBJECT

public:
    explicit ProfileRequests(QObject *parent = nullptr);

public slots:
    // Asks the main window to open the profile at `path` (absolute). A
    // request not yet taken is replaced.
    void request(const QString &path);

    // The window has drawn a frame; connected to the view's frameSwapped().
    void frameShown();

    // The home page is loaded; requests go out after the next frame.
    void ready();

    // The window held a request back (a dialog was open, an upload under
    // way) and could open it now: requested() again if one waits and the
    // home page is up.
    void redeliver();

    // The oldest request as the file URL text the Open dialog gives
    // ("file:///home/u/my layout.dl"); "" when there is none.
    QString take();

signals:
    // A request waits and the home page is up: call take().
    void requested();

private:
    void deliver();

    QString m_pending;
    bool m_ready = false;
    bool m_drawn = false;
};

#endif // PROFILEREQUESTS_H
