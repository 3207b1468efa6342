import QtQuick 2.7

// Footer with the copyright notice.
Rectangle {
    height: 20
    color: "#084476"

    Text {
        anchors.centerIn: parent
        font.family: "Arial"
        font.pixelSize: 11
        color: "#F1F1F1"
        text: qsTr("Copyright © 2026 %1. All rights reserved.").arg(com.getCompanyName())
    }
}
