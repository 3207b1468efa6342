// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef QMLTESTSETUP_H
#define QMLTESTSETUP_H

// Set-up shared by the Qt Quick Test suites of the screens: a temporary
// HOME, the real native types and objects the start-up publishes, and a
// stand-in for the main view (tests must not move or close their window).

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QQmlEngine;
class regedit;
class fileEncrypt;
class fileIo;
class comCopyright;
class ProfileRequests;
class WindowFrame;

// Records what the screens ask of the main view. Like a window on X11
// without a window manager it refuses to be moved by the platform, unless
// a test sets systemMoves (then it counts the requests, as a window manager
// or a Wayland compositor would take them, and stays where it is).
class WindowStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(int width MEMBER m_width NOTIFY sizeChanged)
    Q_PROPERTY(int height MEMBER m_height NOTIFY sizeChanged)
    Q_PROPERTY(int visibility READ visibility WRITE setVisibility NOTIFY visibilityChanged)
    Q_PROPERTY(int closeCount READ closeCount NOTIFY closeCountChanged)
    Q_PROPERTY(bool systemMoves MEMBER m_systemMoves NOTIFY systemMoveChanged)
    Q_PROPERTY(int systemMoveCount READ systemMoveCount NOTIFY systemMoveChanged)

public:
    using QObject::QObject;
    int x() const { return m_x; }
    int y() const { return m_y; }
    int visibility() const { return m_visibility; }
    int closeCount() const { return m_closeCount; }
    int systemMoveCount() const { return m_systemMoveCount; }

public slots:
    void setX(int x);
    void setY(int y);
    void setVisibility(int visibility);
    bool close();
    bool startSystemMove();
    void reset();

signals:
    void xChanged();
    void yChanged();
    void sizeChanged();
    void visibilityChanged();
    void closeCountChanged();
    void systemMoveChanged();

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_visibility = 2;
    int m_closeCount = 0;
    bool m_systemMoves = false;
    int m_systemMoveCount = 0;
};

// Helpers the test files call as `testSupport`.
class TestSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString home READ home CONSTANT)
    Q_PROPERTY(QString switchMode READ switchMode CONSTANT)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

public:
    explicit TestSupport(const QString &home, QObject *parent = nullptr);
    QString home() const { return m_home; }
    // What the suite runs against: "none" (no switch) or the virtual
    // switch's firmware digits (from ORVA_TEST_SWITCH).
    QString switchMode() const;
    // The utility's application-data folder, relative to home.
    QString dataFolder() const;

    Q_INVOKABLE QString fileUrl(const QString &relative) const;
    Q_INVOKABLE bool writeText(const QString &relative, const QString &text) const;
    Q_INVOKABLE QString readText(const QString &relative) const;
    Q_INVOKABLE bool exists(const QString &relative) const;
    Q_INVOKABLE bool remove(const QString &relative) const;
    // The names in a folder below home, hidden ones included ([] when
    // there is no such folder).
    Q_INVOKABLE QStringList fileNames(const QString &relativeFolder) const;
    // Protects a plain document into a profile file through the real
    // writer, as the utility's save does; returns the file URL. A character
    // U+DC80 to U+DCFF in `relative` stands for a byte of the name that is
    // not valid in the system's encoding (localfilename.h). With an
    // `encoding` of the shared table of documents, the plain text is stored
    // in that encoding instead of the one the save uses.
    Q_INVOKABLE QString writeProfile(const QString &relative, const QString &document,
                                     const QString &encoding = QString()) const;
    Q_INVOKABLE void clearSettings() const;
    // A whole file by absolute path ("" when it cannot be read).
    Q_INVOKABLE QString readAbsolute(const QString &path) const;
    Q_INVOKABLE QString setting(const QString &key) const;
    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value) const;
    // The value of an environment variable ("" when unset), for suites
    // that take a destination from their caller (screenshots).
    Q_INVOKABLE QString environment(const QString &name) const;
    // The desktop's file dialog, a widgets window: the name filter the one
    // shown has selected ("" when none is shown), and `path` typed into it
    // and taken, as Enter in its name field does (false when none is shown).
    Q_INVOKABLE QString widgetFileDialogFilter() const;
    Q_INVOKABLE bool acceptWidgetFileDialog(const QString &path) const;

private:
    QString m_home;
};

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup();
    ~QmlTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<regedit> m_regedit;
    std::unique_ptr<fileEncrypt> m_encrypt;
    std::unique_ptr<fileIo> m_io;
    std::unique_ptr<comCopyright> m_company;
    std::unique_ptr<WindowStub> m_window;
    std::unique_ptr<ProfileRequests> m_requests;
    std::unique_ptr<WindowFrame> m_frame;
    std::unique_ptr<TestSupport> m_support;
};

#endif // QMLTESTSETUP_H
