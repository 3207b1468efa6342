// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profilerequests.h"

#include "localfilename.h"

#include <QDebug>
#include <QUrl>

ProfileRequests::ProfileRequests(QObject *parent)
    : QObject(parent)
{
}

void ProfileRequests::request(const QString &path)
{
    if (path.isEmpty())
        return;
    qDebug().noquote() << "profile requested from outside:" << path;
    m_pending = localfilename::urlText(path);
    deliver();
}

void ProfileRequests::frameShown()
{
    if (!m_ready || m_drawn)
        return;
    m_drawn = true;
    deliver();
}

void ProfileRequests::ready()
{
    m_ready = true;
    m_drawn = false;
}

void ProfileRequests::redeliver()
{
    deliver();
}

QString ProfileRequests::take()
{
    QString url;
    url.swap(m_pending);
    return url;
}

void ProfileRequests::deliver()
{
    if (m_pending.isEmpty() || !m_ready || !m_drawn)
        return;
    // Out of the caller's stack: the screens may replace themselves in
    // answer, and a socket handler or the frame signal is on it.
    QMetaObject::invokeMethod(this, &ProfileRequests::requested, Qt::QueuedConnection);
}
