import QtQuick 2.7
import QtTest 1.2
import Qt.Quick.LangSwitch 1.0

// Wording of the editor's buttons across the ten built catalogues: labels
// that stand side by side or mean one thing read as different or as the
// same word where a native reader expects it.
Item {
    id: root
    width: 1280
    height: 720

    LangSwitch { id: lang }

    TestCase {
        name: "Wording"

        function cleanupTestCase() {
            lang.changeLang(0)
        }

        function test_labels_data() {
            return [
                { tag: "English", index: 0 },
                { tag: "Chinese, traditional", index: 1, primaryNot: "主要", secondaryNot: "次要" },
                { tag: "Chinese, simplified", index: 2, primaryNot: "主要", secondaryNot: "次要" },
                { tag: "Japanese", index: 3 },
                { tag: "German", index: 4 },
                { tag: "Russian", index: 5, unselectedNot: "Нет" },
                { tag: "Korean", index: 6 },
                { tag: "French", index: 7 },
                { tag: "Spanish", index: 8 },
                { tag: "Portuguese", index: 9 }
            ]
        }

        function test_labels(data) {
            lang.changeLang(data.index)
            var tr = function (text) { return qsTranslate("mainWidget", text) }
            if (data.index !== 0)
                verify(tr("Save to local") !== "Save to local", "the catalogue is loaded")
            // "Save to local" opens the question whose buttons are "Save
            // as" and "Save": the three must not read alike.
            verify(tr("Save to local") !== tr("Save"), tr("Save to local") + " vs " + tr("Save"))
            verify(tr("Save to local") !== tr("Save as"))
            // One word for "Cancel" in the editor's questions and the main
            // window's.
            compare(tr("Cancel"), qsTranslate("main", "Cancel"))
            if (data.unselectedNot !== undefined)
                verify(tr("Unselected") !== data.unselectedNot, tr("Unselected"))
            if (data.primaryNot !== undefined) {
                verify(tr("Primary") !== data.primaryNot, tr("Primary"))
                verify(tr("Secondary") !== data.secondaryNot, tr("Secondary"))
            }
        }
    }
}
