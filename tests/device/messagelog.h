// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MESSAGELOG_H
#define MESSAGELOG_H

// Collects the debug and warning messages written while it exists, from any
// thread (the bridge's worker writes the transport's messages).

#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Captures Qt messages into a list for the lifetime of one instance. The constructor points the
// static s_current at this object and installs the static handler. The handler appends each
// message's text under s_mutex, and the destructor puts the earlier handler back. The message type
// and context are dropped, and captured messages are not passed on to the earlier handler, so they
// are not printed while a log exists.
class MessageLog
{
public:
    MessageLog()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageLog::handler);
    }
    ~MessageLog()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList messages() const
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return m_messages;
    }
    bool contains(const QString &text) const { return messages().contains(text); }
    QStringList startingWith(const QString &prefix) const
    {
        QStringList out;
        for (const QString &m : messages()) {
            if (m.startsWith(prefix))
                out << m;
        }
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        m_messages.clear();
    }

private:
    // Runs on whichever thread writes the message. The lock keeps its appends from racing
    // messages() and clear(), and a message that arrives once s_current is null is dropped.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (s_current)
            s_current->m_messages << message;
    }

    static inline std::mutex s_mutex;
    static inline MessageLog *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

#endif // MESSAGELOG_H
