#ifndef MESSAGELOG_H
#define MESSAGELOG_H

// Collects the debug and warning messages written while it exists.

#include <QStringList>
#include <QtGlobal>

class MessageLog
{
public:
    MessageLog() { s_current = this; m_previous = qInstallMessageHandler(&MessageLog::handler); }
    ~MessageLog() { qInstallMessageHandler(m_previous); s_current = nullptr; }

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    const QStringList &messages() const { return m_messages; }
    bool contains(const QString &text) const { return m_messages.contains(text); }
    QStringList startingWith(const QString &prefix) const
    {
        QStringList out;
        for (const QString &m : m_messages) {
            if (m.startsWith(prefix))
                out << m;
        }
        return out;
    }
    void clear() { m_messages.clear(); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_current)
            s_current->m_messages << message;
    }

    static inline MessageLog *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

#endif // MESSAGELOG_H
