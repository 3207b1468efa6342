// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Dialogs 1.2

// The "Open" dialog for profiles. The main window makes it when it is first
// asked for, so that the dialogs module is not loaded for the home page; it
// sets the title (translated there) and the folder before each opening.
FileDialog {
    nameFilters: ["List Files (*.dl)"]
    selectExisting: true
}
