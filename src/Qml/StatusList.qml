import QtQuick 2.7
import "."

// The status list at the top of the editor's side panel: the primary unit
// and, unless the product has one unit only, the secondary unit.
Item {
    id: status
    property Item editor
    // False: the product has one unit only.
    property bool twoUnits: true

    width: 239
    height: 168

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
        x: 31
        y: 45
        editor: status.editor
        label: qsTranslate("mainWidget", "Primary")
        source: "../Images/img-rv480dl-P-0.png"
        firstPort: 1
    }
    StatusUnit {
        x: 31
        y: 102
        visible: status.twoUnits
        editor: status.editor
        label: qsTranslate("mainWidget", "Secondary")
        source: "../Images/img-rv480dl-S-0.png"
        firstPort: 5
    }
}
