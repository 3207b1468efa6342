// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The status list at the top of the editor's side panel: the primary unit
// and, unless the product has one unit only, the secondary unit.
// Keyboard: the port markers are one stop of the Tab chain, the marker of
// the lit port (or the one last reached); the left and right arrows go to
// the previous and next port, up and down to the other unit's port under
// or over it; Enter or Space there does what a click does.
Item {
    id: status
    // The port lit (the monitor last selected, placed or given a port), 0
    // for none.
    property int litPort: 0
    // False: the product has one unit only.
    property bool twoUnits: true
    // A marker was clicked or pressed: select the monitor on `port`.
    signal portActivated(int port)

    width: 239
    height: 168

    // The marker that is the Tab stop; it follows the lit port.
    property int keyPort: 1
    onLitPortChanged: if (litPort > 0) keyPort = litPort

    function markerActivated(port, byKey) {
        if (byKey)
            keyPort = port
        portActivated(port)
    }

    function markerKey(port, event) {
        var next
        switch (event.key) {
        case Qt.Key_Left: next = port - 1; break
        case Qt.Key_Right: next = port + 1; break
        case Qt.Key_Up: next = port - 4; break
        case Qt.Key_Down: next = port + 4; break
        default: return
        }
        event.accepted = true
        if (next < 1 || next > (twoUnits ? 8 : 4))
            return
        keyPort = next
        var marker = (next <= 4 ? primary : secondary).marker(next)
        if (marker)
            marker.forceActiveFocus(Qt.TabFocusReason)
    }

    Accessible.role: Accessible.List
    Accessible.name: heading.text

    Text {
        id: heading
        Accessible.ignored: true
        x: 20
        y: 15
        text: qsTranslate("mainWidget", "Status List")
        font.family: Style.fontFamily
        font.pixelSize: Style.fontLarge
        font.bold: true
        color: Style.white
    }

    StatusUnit {
        id: primary
        x: 31
        y: 45
        litPort: status.litPort
        keyPort: status.keyPort
        onMarkerActivated: function (port, byKey) { status.markerActivated(port, byKey) }
        onMarkerKey: function (port, event) { status.markerKey(port, event) }
        label: qsTranslate("mainWidget", "Primary")
        source: "../Images/img-rv480dl-P-0.png"
        firstPort: 1
    }
    StatusUnit {
        id: secondary
        x: 31
        y: 102
        visible: status.twoUnits
        litPort: status.litPort
        keyPort: status.keyPort
        onMarkerActivated: function (port, byKey) { status.markerActivated(port, byKey) }
        onMarkerKey: function (port, event) { status.markerKey(port, event) }
        label: qsTranslate("mainWidget", "Secondary")
        source: "../Images/img-rv480dl-S-0.png"
        firstPort: 5
    }
}
