// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The resolution list and the orientation buttons of the editor's side
// panel. The two orientation buttons are a pair of radio buttons: one stop
// of the Tab chain (the lit one), where the arrow keys choose the other
// one; Enter or Space chooses the button with the keyboard.
Item {
    id: panel
    property alias model: resolution_box.model
    // The entry the list shows.
    property int currentIndex: -1
    // "h" or "v": the lit orientation button.
    property string orientation: "h"
    // The user chose an entry of the list (not the editor setting it).
    signal entryActivated(int entry)
    signal orientationChosen(string arrange)

    // The arrow keys on one orientation button: the other one is chosen
    // and takes the keyboard.
    function chooseOther(button) {
        var other = button === horizontal_button ? vertical_button : horizontal_button
        other.chosen()
        other.forceActiveFocus(Qt.TabFocusReason)
    }

    width: 239
    height: 150

    // "Horizontal" and "Vertical": lit while the orientation is theirs.
    component OrientationButton: Pressable {
        id: button
        property string picture
        property bool lit
        signal chosen()
        y: 95
        width: 55
        height: 55
        activeFocusOnTab: lit
        role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: lit
        Accessible.onToggleAction: button.chosen()
        pressOnPress: true
        onActivated: button.chosen()
        onOtherKey: function (event) {
            switch (event.key) {
            case Qt.Key_Left:
            case Qt.Key_Right:
            case Qt.Key_Up:
            case Qt.Key_Down:
                panel.chooseOther(button)
                event.accepted = true
                break
            }
        }
        Image {
            anchors.fill: parent
            source: "../Images/" + button.picture + (button.lit ? "-h.png" : "-n.png")
        }
    }

    Text {
        id: resolution_heading
        x: 20
        Accessible.ignored: true
        text: qsTranslate("mainWidget", "Resolution")
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: Style.white
    }

    DropDownList {
        id: resolution_box
        objectName: "resolution_box"
        x: 25
        y: 25
        width: 190
        height: 28
        textRole: "resolution"
        // Follows the model's current entry, also after the user's choice
        // (which the model may change, as it does for a list rebuilt).
        Binding on currentIndex {
            value: panel.currentIndex
        }
        listName: resolution_heading.text
        // Named by its heading; the entry shown is its description.
        Accessible.name: resolution_heading.text
        Accessible.description: currentText
        // Only the user's choice of an entry changes monitors; the
        // editor setting the entry to show a monitor changes nothing.
        onActivated: function (index) { panel.entryActivated(index) }
    }

    Text {
        x: 20
        y: 68
        Accessible.ignored: true
        text: qsTranslate("mainWidget", "Screen Orientation")
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: Style.white
    }

    OrientationButton {
        id: horizontal_button
        objectName: "horizontal_button"
        x: 45
        picture: "btn-horizontal"
        name: qsTranslate("mainWidget", "Landscape")
        lit: panel.orientation === "h"
        onChosen: panel.orientationChosen("h")
    }

    OrientationButton {
        id: vertical_button
        objectName: "vertical_button"
        x: 139
        picture: "btn-vertical"
        name: qsTranslate("mainWidget", "Portrait")
        lit: panel.orientation === "v"
        onChosen: panel.orientationChosen("v")
    }
}
