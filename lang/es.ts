<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/ui/Qml/DialogFrame.qml" line="+117"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/ui/FootControl.qml" line="+18"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <location filename="../src/ui/HeadControl.qml" line="+28"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/ui/Qml/about_control.qml" line="+60"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilidad RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>alert_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/alert_dialog_control.qml" line="+81"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/confirm_dialog_control.qml" line="+43"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/ui/Qml/foreword.qml" line="+38"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>Se recomienda una resolución de pantalla de al menos 1440 x 900.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Screen resolution</source>
        <translation>Resolución de pantalla</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/ui/Qml/main.qml" line="+102"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>El firmware del RV480DL es anterior al que requiere la utilidad Driftway Switching. Algunas funciones no estarán disponibles hasta que se actualice el firmware del dispositivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to quit?</source>
        <translation>¿Desea salir?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+337"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-341"/>
        <location line="+341"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-338"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>¿Desea guardar los cambios? Si es así, guarde la configuración antes de salir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilidad RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+346"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+357"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="-356"/>
        <location line="+376"/>
        <source>Open recent file</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+531"/>
        <source>Template</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <location line="-529"/>
        <location line="+94"/>
        <source>Select a file</source>
        <translation>Seleccionar un archivo</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>The file is invalid.</source>
        <translation>El archivo no es válido.</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>Language setting</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 in a row</source>
        <translation>%1 en fila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in a column</source>
        <translation>%1 en columna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1: %2</source>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template %1: %2</source>
        <translation>Plantilla %1: %2</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent files scroll bar</source>
        <translation>Barra de desplazamiento de archivos recientes</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+49"/>
        <location line="+82"/>
        <source>New Object</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+26"/>
        <source>Unselected</source>
        <translation>Sin puerto</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+9"/>
        <source>No data to be upload.</source>
        <translation>No hay datos para enviar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>No hay datos para guardar.</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+677"/>
        <source>Select Resolution</source>
        <translation>Elegir resolución</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-12"/>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save successfully.</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to save data.</source>
        <translation>No se pudieron guardar los datos.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>¿Desea crear un perfil nuevo sin guardar?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="+113"/>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-13"/>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-93"/>
        <location line="+7"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>¿Desea cargar un archivo sin guardar?</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Profle</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="+85"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Solo hay un RV480DL conectado. Compruebe que la disposición de monitores no supere 4 filas ni 4 columnas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Solo hay un RV480DL conectado. Solo se guardarán los monitores de los puertos 1-4. ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+69"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="-2"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Solo hay un RV480DL conectado. Elija puertos entre P1 y P4.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to upload data.</source>
        <translation>No se pudieron enviar los datos.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Save to device successfully.</source>
        <translation>Guardado en el dispositivo correctamente.</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="+67"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-84"/>
        <source>Delete this setting.</source>
        <translation>¿Eliminar monitor?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/StatusList.qml" line="+63"/>
        <source>Status List</source>
        <translation>Estado de puertos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+71"/>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Screen Orientation</source>
        <translation>Orientación de pantalla</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/RatioPanel.qml" line="+25"/>
        <source>Ratio</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+185"/>
        <source>Save to local</source>
        <translation>Guardar en PC</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to device</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input the file name</source>
        <translation>Escriba el nombre del archivo</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+50"/>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+354"/>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not available</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>no resolution</source>
        <translation>sin resolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>landscape</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>portrait</source>
        <translation>vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+12"/>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-59"/>
        <location filename="../src/ui/Qml/GridCell.qml" line="+47"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+23"/>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/PortList.qml" line="+41"/>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>in use</source>
        <translation>en uso</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="-24"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+253"/>
        <source>Monitor layout</source>
        <translation>Disposición de monitores</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical scroll bar</source>
        <translation>Barra de desplazamiento vertical</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/ui/Qml/menu.qml" line="+16"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/ui/Qml/mouse_menu.qml" line="+15"/>
        <source>Mouse Acceleration</source>
        <translation>Aceleración del ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Posición del ratón</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_position_setting.qml" line="+174"/>
        <source>Mouse position</source>
        <translation>Posición del ratón</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Arriba izq.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upper right</source>
        <translation>Arriba der.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower left</source>
        <translation>Abajo izq.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower right</source>
        <translation>Abajo der.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>mouse_speed_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_speed_setting.qml" line="+71"/>
        <source>Mouse Acceleration</source>
        <translation>Aceleración del ratón</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Acceleration level</source>
        <translation>Nivel de aceleración</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/ui/Qml/selectDialog.qml" line="+59"/>
        <source>Please select a resolution.</source>
        <translation>Seleccione una resolución.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>Seleccione un puerto.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>Elegir resolución</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Missing value</source>
        <translation>Falta un valor</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/ui/Qml/uploadKvm.qml" line="+69"/>
        <location filename="../src/arrangement/uploadplan.cpp" line="+10"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>La conexión con el dispositivo no está lista. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check connection before saving to device.</source>
        <translation>Compruebe la conexión antes de guardar en el dispositivo.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Save to device</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting to the device, please wait.</source>
        <translation>Conectando con el dispositivo, espere.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
