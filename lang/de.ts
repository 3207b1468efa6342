<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/FootControl.qml" line="+13"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/Qml/about_control.qml" line="+83"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching Utility</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>alert_dialog_control</name>
    <message>
        <location filename="../src/Qml/alert_dialog_control.qml" line="+110"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <source>Question</source>
        <translation>Rückfrage</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/Qml/foreword.qml" line="+46"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>Wir empfehlen eine Bildschirmauflösung von mindestens 1440 x 900.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>Bildschirmauflösung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/Qml/main.qml" line="+96"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>Die Firmware des RV480DL ist älter als die vom Driftway Switching Utility erwartete. Manche Funktionen stehen erst nach einem Firmware-Update des Geräts zur Verfügung.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Do you want to quit?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <location line="+260"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+266"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>Möchten Sie die Änderungen speichern? Dann speichern Sie die Konfiguration bitte vor dem Beenden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+204"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching Utility</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+317"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="-316"/>
        <location line="+327"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+346"/>
        <source>Open recent file</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+452"/>
        <source>Template</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location line="-451"/>
        <location line="+479"/>
        <source>Select a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location line="-458"/>
        <source>The file is invalid.</source>
        <translation>Die Datei ist ungültig.</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Language setting</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 in a row</source>
        <translation>%1 in einer Reihe</translation>
    </message>
    <message>
        <source>%1 in a column</source>
        <translation>%1 untereinander</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Vorlage %1: %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Recent files scroll bar</source>
        <translation>Bildlaufleiste der zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/Qml/mainWidget.qml" line="+47"/>
        <location line="+509"/>
        <source>New Object</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <location line="-388"/>
        <source>Unselected</source>
        <translation>Kein Port</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No data to be upload.</source>
        <translation>Keine Daten zum Übertragen vorhanden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>Keine Daten zum Speichern vorhanden.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Select Resolution</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save successfully.</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to save data.</source>
        <translation>Die Daten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>Möchten Sie ohne Speichern ein neues Profil anlegen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+102"/>
        <location line="+584"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-687"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>Möchten Sie ohne Speichern eine Datei laden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save Profle</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Es ist nur ein RV480DL angeschlossen. Die Monitoranordnung darf höchstens 4 Zeilen und 4 Spalten umfassen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Es ist nur ein RV480DL angeschlossen. Nur die Monitore an Port 1-4 werden gespeichert. Fortfahren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Es ist nur ein RV480DL angeschlossen. Bitte wählen Sie Ports zwischen P1 und P4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+63"/>
        <source>Failed to upload data.</source>
        <translation>Die Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to device successfully.</source>
        <translation>Erfolgreich an das Gerät übertragen.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Delete this setting.</source>
        <translation>Monitor entfernen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status List</source>
        <translation>Statusliste</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Secondary</source>
        <translation>Sekundär</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Screen Orientation</source>
        <translation>Bildschirmausrichtung</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ratio</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Save to local</source>
        <translation>Lokal speichern</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save to device</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input the file name</source>
        <translation>Dateinamen eingeben</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>no resolution</source>
        <translation>keine Auflösung</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Monitor layout</source>
        <translation>Monitoranordnung</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/Qml/menu.qml" line="+27"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/Qml/mouse_menu.qml" line="+26"/>
        <source>Mouse Acceleration</source>
        <translation>Mausbeschleunigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/Qml/mouse_position_setting.qml" line="+118"/>
        <source>Mouse position</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Upper right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mouse_speed_setting</name>
    <message>
        <location filename="../src/Qml/mouse_speed_setting.qml" line="+91"/>
        <source>Mouse Acceleration</source>
        <translation>Mausbeschleunigung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acceleration level</source>
        <translation>Beschleunigungsstufe</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/Qml/selectDialog.qml" line="+86"/>
        <source>Please select a resolution.</source>
        <translation>Bitte wählen Sie eine Auflösung.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>Bitte wählen Sie einen Port.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Fehlende Angabe</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/Qml/uploadKvm.qml" line="+24"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>Die Verbindung zum Gerät ist nicht bereit. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please check connection before saving to device.</source>
        <translation>Bitte prüfen Sie vor dem Übertragen die Verbindung.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Connecting to the device, please wait.</source>
        <translation>Verbindung zum Gerät wird hergestellt, bitte warten.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
