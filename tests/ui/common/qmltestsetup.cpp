// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qmltestsetup.h"

#include "appinfo.h"
#include "copyright.h"
#include "documentbytes.h"
#include "localfilename.h"
#include "fileencrypt.h"
#include "fileio.h"
#include "profilerequests.h"
#include "regedit.h"
#include "screenregistry.h"
#include "windowframe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTextStream>
#include <QUrl>

// Emits xChanged on every call, even when the value is the same, so a watcher sees each write the
// frame makes and not only the changes.
void WindowStub::setX(int x)
{
    m_x = x;
    emit xChanged();
}

void WindowStub::setY(int y)
{
    m_y = y;
    emit yChanged();
}

void WindowStub::setVisibility(int visibility)
{
    m_visibility = visibility;
    emit visibilityChanged();
}

bool WindowStub::close()
{
    ++m_closeCount;
    emit closeCountChanged();
    return true;
}

// With systemMoves off this returns false, as a window the platform cannot move does, and nothing
// is counted; with it on, each request is counted while x and y stay where they are.
bool WindowStub::startSystemMove()
{
    if (!m_systemMoves)
        return false;
    ++m_systemMoveCount;
    emit systemMoveChanged();
    return true;
}

// Puts back the values a new stub starts with and signals each one. Width and height are left as
// they are.
void WindowStub::reset()
{
    setX(0);
    setY(0);
    setVisibility(2);
    m_closeCount = 0;
    emit closeCountChanged();
    m_systemMoves = false;
    m_systemMoveCount = 0;
    emit systemMoveChanged();
}

TestSupport::TestSupport(const QString &home, QObject *parent)
    : QObject(parent)
    , m_home(home)
{
}

// An unset ORVA_TEST_SWITCH and an empty one both give "none".
QString TestSupport::switchMode() const
{
    const QString mode = qEnvironmentVariable("ORVA_TEST_SWITCH");
    return mode.isEmpty() ? QStringLiteral("none") : mode;
}

// Uses the same organisation and application names that applicationAvailable gives the
// application, joined below the .local/share that XDG_DATA_HOME points at there.
QString TestSupport::dataFolder() const
{
    return QStringLiteral(".local/share/") + QLatin1String(orva::Organisation) + QLatin1Char('/')
         + QLatin1String(orva::Application);
}

QString TestSupport::fileUrl(const QString &relative) const
{
    return QUrl::fromLocalFile(QDir(m_home).filePath(relative)).toString();
}

// Missing parent folders are made first. The result is true only when the whole UTF-8 encoding was
// written, so a short write gives false.
bool TestSupport::writeText(const QString &relative, const QString &text) const
{
    const QString path = QDir(m_home).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

// A missing file, an unreadable one and an empty one all give an empty string.
QString TestSupport::readText(const QString &relative) const
{
    QFile file(QDir(m_home).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool TestSupport::exists(const QString &relative) const
{
    return QFileInfo::exists(QDir(m_home).filePath(relative));
}

QStringList TestSupport::fileNames(const QString &relativeFolder) const
{
    return QDir(QDir(m_home).filePath(relativeFolder))
        .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool TestSupport::remove(const QString &relative) const
{
    return QFile::remove(QDir(m_home).filePath(relative));
}

// The real writer first saves the plain document at the utility's app-data path. With an encoding,
// that file is then overwritten with documentBytes in that encoding, so it already holds its final
// bytes when encrypt_file runs. The target's folder is made before encrypt_file writes there. Any
// failure gives an empty string.
QString TestSupport::writeProfile(const QString &relative, const QString &document, const QString &encoding) const
{
    fileEncrypt protection;
    fileIo io;
    io.setSource(QUrl(protection.get_userappdata_path()));
    io.setText(document);
    io.write();
    if (!encoding.isEmpty()) {
        QFile plain(io.source().toLocalFile());
        if (!plain.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || plain.write(documentBytes(document, encoding)) != documentBytes(document, encoding).size())
            return QString();
    }
    const QString path = QDir(m_home).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!protection.encrypt_file(path))
        return QString();
    return localfilename::urlText(path);
}

QString TestSupport::readAbsolute(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Clears the native user-scope store for the organisation and application names set in
// applicationAvailable.
void TestSupport::clearSettings() const
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(orva::Organisation),
              QLatin1String(orva::Application))
        .clear();
}

QString TestSupport::setting(const QString &key) const
{
    return regedit().readRegedit(key);
}

void TestSupport::setSetting(const QString &key, const QVariant &value) const
{
    regedit().setRegedit(key, value);
}

QString TestSupport::environment(const QString &name) const
{
    // The name is converted to the local 8-bit encoding for the lookup.
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

namespace {

// The desktop's file dialog on the screen, if any.
QFileDialog *shownFileDialog()
{
    // Only a visible QFileDialog among the top-level widgets counts. When several are shown, the
    // first in topLevelWidgets' order is taken.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

QString TestSupport::widgetFileDialogFilter() const
{
    const QFileDialog *dialog = shownFileDialog();
    return dialog ? dialog->selectedNameFilter() : QString();
}

bool TestSupport::acceptWidgetFileDialog(const QString &path) const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog)
        return false;
    dialog->selectFile(path);
    // QFileDialog keeps accept() protected, so the call goes through QDialog. It still dispatches
    // to QFileDialog's override, which takes the selected file as Enter would.
    static_cast<QDialog *>(dialog)->accept();
    return true;
}

QmlTestSetup::QmlTestSetup() = default;
QmlTestSetup::~QmlTestSetup() = default;

// Runs before the engine exists, so HOME and the XDG folders point into the temporary folder
// before anything resolves a settings or data path. Removing XDG_DOCUMENTS_DIR keeps the documents
// folder from being taken from the environment. The folder is deleted when the setup is destroyed.
void QmlTestSetup::applicationAvailable()
{
    // A temporary HOME: settings, profiles and work files of the tests
    // never touch the developer's own.
    m_home = std::make_unique<QTemporaryDir>();
    const QByteArray home = m_home->path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QCoreApplication::setOrganizationName(QString::fromLatin1(orva::Organisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(orva::Application));
}

// Needs m_home from applicationAvailable. The setup owns every object it publishes, so each one
// lives as long as the setup does.
void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_regedit = std::make_unique<regedit>();
    m_encrypt = std::make_unique<fileEncrypt>();
    m_io = std::make_unique<fileIo>();
    m_company = std::make_unique<comCopyright>();
    m_window = std::make_unique<WindowStub>();
    m_requests = std::make_unique<ProfileRequests>();
    m_support = std::make_unique<TestSupport>(m_home->path());

    // What the utility publishes, with the stand-in for the main view; the
    // build's bin folder holds the catalogues and the resolution list.
    ScreenObjects objects;
    // The frame drives the stub rather than a real window, so the screens' drags and centring
    // change only the stub's x and y. m_frame is declared after m_window, so it is destroyed first
    // and never outlives the stub it holds.
    m_frame = std::make_unique<WindowFrame>(m_window.get());
    objects.window = m_window.get();
    objects.frame = m_frame.get();
    objects.settings = m_regedit.get();
    objects.encrypt = m_encrypt.get();
    objects.io = m_io.get();
    objects.company = m_company.get();
    objects.requests = m_requests.get();
    registerScreens(engine->rootContext(), objects);
    engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), m_support.get());
}
