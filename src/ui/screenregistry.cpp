// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenregistry.h"

#include "copyright.h"
#include "fileencrypt.h"
#include "fileio.h"
#include "firmwarecheck.h"
#include "langswitch.h"
#include "qmlregistration.h"
#include "regedit.h"
#include "rv480data.h"
#include "uploader.h"
#include "widgetstyleitem.h"
#include "windowframe.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QtQml>

namespace {

// Every type and singleton the screens import is registered here.
void registerTypes()
{
    // RV480Data's meta types are registered before the class itself is registered as a QML type.
    RV480Data::registerMetaTypes();
    // The device, the uploader and the firmware check share one import URI, so a single import
    // gives the screens all three; the language switch and the style item have their own URIs.
    qmlRegisterType<RV480Data>("Qt.Quick.RV480Data", 1, 0, "RV480Data");
    qmlRegisterType<Uploader>("Qt.Quick.RV480Data", 1, 0, "Uploader");
    qmlRegisterType<FirmwareCheck>("Qt.Quick.RV480Data", 1, 0, "FirmwareCheck");
    qmlRegisterType<LangSwitch>("Qt.Quick.LangSwitch", 1, 0, "LangSwitch");
    // Parts of controls drawn by the desktop's widget style.
    qmlRegisterType<WidgetStyleItem>("Orva.WidgetStyle", 1, 0, "WidgetStyleItem");
    registerArrangementRules();
}

} // namespace

// Registers the types on every call, then publishes the pointers as context properties; the
// context does not take ownership of them.
void registerScreens(QQmlContext *context, const ScreenObjects &objects)
{
    registerTypes();

    // The same window object is published as both "minimized" and "mainwindow", so screens that
    // use either name reach one object.
    context->setContextProperty(QStringLiteral("minimized"), objects.window);
    context->setContextProperty(QStringLiteral("regedit"), objects.settings);
    context->setContextProperty(QStringLiteral("encrypt"), objects.encrypt);
    context->setContextProperty(QStringLiteral("io"), objects.io);
    context->setContextProperty(QStringLiteral("com"), objects.company);
    context->setContextProperty(QStringLiteral("mainwindow"), objects.window);
    context->setContextProperty(QStringLiteral("windowFrame"), objects.frame);
    // Taken from the running executable, so the utility and each test binary see their own folder.
    context->setContextProperty(QStringLiteral("appDirPath"), QCoreApplication::applicationDirPath());
    context->setContextProperty(QStringLiteral("profileRequests"), objects.requests);
}
