// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Dialogs 1.2

// The file dialog of profiles on Qt 5: the dialogs module's own, which the
// desktop's file dialog or, without one, the framework's stands in for.
// Qt 6 has no such module; the build takes ../qt6/ProfileFileDialog.qml
// there, which offers the same properties. `selectExisting` chooses an
// existing file (Open) or a name to save to; `fileUrl` is the file taken.
FileDialog {
    nameFilters: ["List Files (*.dl)"]
}
