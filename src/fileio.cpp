#include "fileio.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
void makeParentFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
}
} // namespace

fileIo::fileIo(QObject *parent)
    : QObject(parent)
{
}

void fileIo::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged(m_source);
}

void fileIo::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

void fileIo::read()
{
    if (m_source.isEmpty())
        return;

    const QString path = m_source.toLocalFile();
    makeParentFolder(path);

    if (path.isEmpty() || !QFile::exists(path)) {
        qWarning().noquote() << QStringLiteral("Does not exits: ") + path;
        return;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;

    QTextStream stream(&file);
    m_text = stream.readAll();
    emit textChanged(m_text);
    file.close();
}

void fileIo::write()
{
    if (m_source.isEmpty())
        return;

    const QString path = m_source.toLocalFile();
    if (path.isEmpty())
        return;
    makeParentFolder(path);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;

    QTextStream stream(&file);
    stream << m_text;
    stream.flush();
    file.close();
}
