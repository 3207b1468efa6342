// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SCREENREGISTRY_H
#define SCREENREGISTRY_H

// What the screens find of the native side: the types they create
// (RV480Data, Uploader, FirmwareCheck, LangSwitch, ArrangementModel) and the
// application-lifetime objects they reach by name. The utility and the screens' tests set their engine up through the
// one function below, so both publish the same names.

class QObject;
class QQmlContext;
class comCopyright;
class fileEncrypt;
class fileIo;
class regedit;
class WindowFrame;

// The objects published under their names. The caller owns them; they must
// outlive every screen loaded in the context.
struct ScreenObjects
{
    // "mainwindow" and "minimized": the main view, or a stand-in in tests.
    QObject *window = nullptr;
    regedit *settings = nullptr;    // "regedit"
    fileEncrypt *encrypt = nullptr; // "encrypt"
    fileIo *io = nullptr;           // "io"
    comCopyright *company = nullptr; // "com"
    // "profileRequests": profiles named from outside the window (a
    // ProfileRequests); none when null.
    QObject *requests = nullptr;
    WindowFrame *frame = nullptr;   // "windowFrame": placement of `window`
};

// Registers the screens' types and publishes `objects`, and the folder of
// the executable as "appDirPath" (its lang/ catalogues and resolution list),
// on `context`. Call before the first screen loads.
void registerScreens(QQmlContext *context, const ScreenObjects &objects);

#endif // SCREENREGISTRY_H
