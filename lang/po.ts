<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/ui/Qml/DialogFrame.qml" line="+117"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/ui/FootControl.qml" line="+18"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos os direitos reservados.</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/ui/Qml/about_control.qml" line="+60"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitário RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>alert_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/alert_dialog_control.qml" line="+81"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/confirm_dialog_control.qml" line="+43"/>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/ui/Qml/foreword.qml" line="+38"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>Recomendamos uma resolução de tela de pelo menos 1440 x 900.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Screen resolution</source>
        <translation>Resolução da tela</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/ui/Qml/main.qml" line="+102"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>O firmware do RV480DL é anterior ao exigido pelo utilitário Driftway Switching. Algumas funções podem ficar indisponíveis até que o firmware do dispositivo seja atualizado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to quit?</source>
        <translation>Deseja sair?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+337"/>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Deseja salvar as alterações? Se sim, salve a configuração antes de sair.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitário RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+346"/>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+531"/>
        <source>Template</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <location line="-529"/>
        <location line="+94"/>
        <source>Select a file</source>
        <translation>Selecionar um arquivo</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>The file is invalid.</source>
        <translation>O arquivo é inválido.</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>Language setting</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 in a row</source>
        <translation>%1 em linha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in a column</source>
        <translation>%1 em coluna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template %1: %2</source>
        <translation>Modelo %1: %2</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Barra de rolagem dos arquivos recentes</translation>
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
        <translation>Novo perfil</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+26"/>
        <source>Unselected</source>
        <translation>Sem porta</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+9"/>
        <source>No data to be upload.</source>
        <translation>Não há dados para enviar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>Não há dados para salvar.</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+677"/>
        <source>Select Resolution</source>
        <translation>Escolher resolução</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-12"/>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save successfully.</source>
        <translation>Salvo com sucesso.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to save data.</source>
        <translation>Falha ao salvar os dados.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>Deseja criar um novo perfil sem salvar?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create</source>
        <translation>Criar</translation>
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
        <translation>Deseja carregar um arquivo sem salvar?</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Profle</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="+85"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Apenas um RV480DL está conectado. Verifique se o layout dos monitores tem no máximo 4 linhas e 4 colunas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Apenas um RV480DL está conectado. Somente os monitores das portas 1-4 serão salvos. Deseja continuar?</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+69"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="-2"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Apenas um RV480DL está conectado. Escolha portas entre P1 e P4.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to upload data.</source>
        <translation>Falha ao enviar os dados.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Save to device successfully.</source>
        <translation>Salvo no dispositivo com sucesso.</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="+67"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-84"/>
        <source>Delete this setting.</source>
        <translation>Excluir este monitor?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/StatusList.qml" line="+63"/>
        <source>Status List</source>
        <translation>Status das portas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary</source>
        <translation>Secundário</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+71"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Screen Orientation</source>
        <translation>Orientação da tela</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/RatioPanel.qml" line="+25"/>
        <source>Ratio</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+185"/>
        <source>Save to local</source>
        <translation>Salvar no PC</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to device</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input the file name</source>
        <translation>Digite o nome do arquivo</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+50"/>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+354"/>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not available</source>
        <translation>indisponível</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>no resolution</source>
        <translation>sem resolução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>landscape</source>
        <translation>paisagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>portrait</source>
        <translation>retrato</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+12"/>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-59"/>
        <location filename="../src/ui/Qml/GridCell.qml" line="+47"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+23"/>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/PortList.qml" line="+41"/>
        <source>Ports</source>
        <translation>Portas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>in use</source>
        <translation>em uso</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="-24"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+253"/>
        <source>Monitor layout</source>
        <translation>Disposição dos monitores</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical scroll bar</source>
        <translation>Barra de rolagem vertical</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/ui/Qml/menu.qml" line="+16"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>Carregar arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/ui/Qml/mouse_menu.qml" line="+15"/>
        <source>Mouse Acceleration</source>
        <translation>Aceleração do mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Posição do mouse</translation>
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
        <translation>Posição do mouse</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Sup. esq.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upper right</source>
        <translation>Sup. dir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower left</source>
        <translation>Inf. esq.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower right</source>
        <translation>Inf. dir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mouse_speed_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_speed_setting.qml" line="+71"/>
        <source>Mouse Acceleration</source>
        <translation>Aceleração do mouse</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Acceleration level</source>
        <translation>Nível de aceleração</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/ui/Qml/selectDialog.qml" line="+59"/>
        <source>Please select a resolution.</source>
        <translation>Selecione uma resolução.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>Selecione uma porta.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>Escolher resolução</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Missing value</source>
        <translation>Valor ausente</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/ui/Qml/uploadKvm.qml" line="+69"/>
        <location filename="../src/arrangement/uploadplan.cpp" line="+10"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>A conexão com o dispositivo não está pronta. Tente novamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check connection before saving to device.</source>
        <translation>Verifique a conexão antes de salvar no dispositivo.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Save to device</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting to the device, please wait.</source>
        <translation>Conectando ao dispositivo, aguarde.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
</TS>
