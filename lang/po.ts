<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/FootControl.qml" line="+13"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/Qml/about_control.qml" line="+83"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitário RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/Qml/foreword.qml" line="+46"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>Recomendamos uma resolução de tela de pelo menos 1440 x 900.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>Resolução da tela</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/Qml/main.qml" line="+96"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>O firmware do RV480DL é anterior ao exigido pelo utilitário Driftway Switching. Algumas funções podem ficar indisponíveis até que o firmware do dispositivo seja atualizado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Do you want to quit?</source>
        <translation>Deseja sair?</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>Deseja salvar as alterações? Se sim, salve a configuração antes de sair.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+204"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitário RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+317"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="-316"/>
        <location line="+327"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+346"/>
        <source>Open recent file</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+452"/>
        <source>Template</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <location line="-451"/>
        <location line="+479"/>
        <source>Select a file</source>
        <translation>Selecionar um arquivo</translation>
    </message>
    <message>
        <location line="-458"/>
        <source>The file is invalid.</source>
        <translation>O arquivo é inválido.</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Language setting</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1 in a row</source>
        <translation>%1 em linha</translation>
    </message>
    <message>
        <source>%1 in a column</source>
        <translation>%1 em coluna</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Modelo %1: %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Recent files scroll bar</source>
        <translation>Barra de rolagem dos arquivos recentes</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/Qml/mainWidget.qml" line="+47"/>
        <location line="+509"/>
        <source>New Object</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <location line="-388"/>
        <source>Unselected</source>
        <translation>Sem porta</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No data to be upload.</source>
        <translation>Não há dados para enviar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>Não há dados para salvar.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Select Resolution</source>
        <translation>Escolher resolução</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save successfully.</source>
        <translation>Salvo com sucesso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to save data.</source>
        <translation>Falha ao salvar os dados.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>Deseja criar um novo perfil sem salvar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+102"/>
        <location line="+584"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-687"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>Deseja carregar um arquivo sem salvar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <location line="+18"/>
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
        <location line="+73"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Apenas um RV480DL está conectado. Verifique se o layout dos monitores tem no máximo 4 linhas e 4 colunas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Apenas um RV480DL está conectado. Somente os monitores das portas 1-4 serão salvos. Deseja continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Apenas um RV480DL está conectado. Escolha portas entre P1 e P4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+63"/>
        <source>Failed to upload data.</source>
        <translation>Falha ao enviar os dados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to device successfully.</source>
        <translation>Salvo no dispositivo com sucesso.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Delete this setting.</source>
        <translation>Excluir este monitor?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status List</source>
        <translation>Status das portas</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Secondary</source>
        <translation>Secundário</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Screen Orientation</source>
        <translation>Orientação da tela</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ratio</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Save to local</source>
        <translation>Salvar no PC</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save to device</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input the file name</source>
        <translation>Digite o nome do arquivo</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>indisponível</translation>
    </message>
    <message>
        <source>no resolution</source>
        <translation>sem resolução</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paisagem</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portas</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>em uso</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Monitor layout</source>
        <translation>Disposição dos monitores</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de rolagem vertical</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/Qml/menu.qml" line="+27"/>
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
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/Qml/mouse_menu.qml" line="+26"/>
        <source>Mouse Acceleration</source>
        <translation>Aceleração do mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Posição do mouse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/Qml/mouse_position_setting.qml" line="+118"/>
        <source>Mouse position</source>
        <translation>Posição do mouse</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Sup. esq.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Upper right</source>
        <translation>Sup. dir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower left</source>
        <translation>Inf. esq.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower right</source>
        <translation>Inf. dir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Middle</source>
        <translation>Centro</translation>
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
        <translation>Aceleração do mouse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acceleration level</source>
        <translation>Nível de aceleração</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/Qml/selectDialog.qml" line="+86"/>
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
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valor ausente</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/Qml/uploadKvm.qml" line="+24"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>A conexão com o dispositivo não está pronta. Tente novamente.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please check connection before saving to device.</source>
        <translation>Verifique a conexão antes de salvar no dispositivo.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Connecting to the device, please wait.</source>
        <translation>Conectando ao dispositivo, aguarde.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
</TS>
