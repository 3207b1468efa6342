// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Qt.labs.platform as Platform

// The file dialog of profiles on Qt 6, with the properties of the Qt 5 one
// (../qt5/ProfileFileDialog.qml). Qt 6's dialogs module draws its own
// dialog as a popup inside the window where the desktop offers none; this
// module falls back to the framework's file dialog in a window of its own,
// as Qt 5's does. `selectExisting` chooses an existing file (Open) or a name
// to save to; `fileUrl` is the file taken.
Platform.FileDialog {
    property bool selectExisting: true
    readonly property url fileUrl: file

    fileMode: selectExisting ? Platform.FileDialog.OpenFile : Platform.FileDialog.SaveFile
    nameFilters: ["List Files (*.dl)"]
}
