<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/FootControl.qml" line="+13"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>About</translation>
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
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/Qml/foreword.qml" line="+46"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>We recommend video resolution should not be less than 1440 x 900.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>Screen resolution</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/Qml/main.qml" line="+96"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Do you want to quit?</source>
        <translation>Do you want to quit?</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>Do you want to save the change? If yes, please save the configuration before leaving.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quit</translation>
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
        <translation>New</translation>
    </message>
    <message>
        <location line="-316"/>
        <location line="+327"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+346"/>
        <source>Open recent file</source>
        <translation>Open recent file</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+452"/>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <location line="-451"/>
        <location line="+479"/>
        <source>Select a file</source>
        <translation>Select a file</translation>
    </message>
    <message>
        <location line="-458"/>
        <source>The file is invalid.</source>
        <translation>The file is invalid.</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Language setting</source>
        <translation>Language setting</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1 in a row</source>
        <translation>%1 in a row</translation>
    </message>
    <message>
        <source>%1 in a column</source>
        <translation>%1 in a column</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Template %1: %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Recent files scroll bar</source>
        <translation>Recent files scroll bar</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/Qml/mainWidget.qml" line="+47"/>
        <location line="+509"/>
        <source>New Object</source>
        <translation>New Object</translation>
    </message>
    <message>
        <location line="-388"/>
        <source>Unselected</source>
        <translation>Unselected</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No data to be upload.</source>
        <translation>No data to be upload.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>No data to be saved.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Select Resolution</source>
        <translation>Select Resolution</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save successfully.</source>
        <translation>Save successfully.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to save data.</source>
        <translation>Failed to save data.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>Are you sure you want to create a new list without saving?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+102"/>
        <location line="+584"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-687"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>Are you sure you want to load a file without saving?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save Profle</source>
        <translation>Save Profle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Only one RV480DL is connected. Please set port number between P1 to P4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+63"/>
        <source>Failed to upload data.</source>
        <translation>Failed to upload data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to device successfully.</source>
        <translation>Save to device successfully.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Delete this setting.</source>
        <translation>Delete this setting.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status List</source>
        <translation>Status List</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Primary</source>
        <translation>Primary</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Secondary</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Screen Orientation</source>
        <translation>Screen Orientation</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Save to local</source>
        <translation>Save to local</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save to device</source>
        <translation>Save to device</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input the file name</source>
        <translation>Input the file name</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>no resolution</source>
        <translation>no resolution</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
        <translation>in use</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Monitor layout</source>
        <translation>Monitor layout</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontal scroll bar</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertical scroll bar</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/Qml/menu.qml" line="+27"/>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>Load File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/Qml/mouse_menu.qml" line="+26"/>
        <source>Mouse Acceleration</source>
        <translation>Mouse Acceleration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Mouse Position</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/Qml/mouse_position_setting.qml" line="+118"/>
        <source>Mouse position</source>
        <translation>Mouse position</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Upper left</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Upper right</source>
        <translation>Upper right</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower left</source>
        <translation>Lower left</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower right</source>
        <translation>Lower right</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Middle</source>
        <translation>Middle</translation>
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
        <translation>Mouse Acceleration</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acceleration level</source>
        <translation>Acceleration level</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/Qml/selectDialog.qml" line="+86"/>
        <source>Please select a resolution.</source>
        <translation>Please select a resolution.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>Please select a number.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>Select Resolution</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Missing value</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/Qml/uploadKvm.qml" line="+24"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>Device connection is not ready, Please try again.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please check connection before saving to device.</source>
        <translation>Please check connection before saving to device.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Save to device</translation>
    </message>
    <message>
        <source>Connecting to the device, please wait.</source>
        <translation>Connecting to the device, please wait.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
</TS>
