<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/ui/Qml/DialogFrame.qml" line="+117"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/ui/FootControl.qml" line="+18"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <location filename="../src/ui/HeadControl.qml" line="+28"/>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/ui/Qml/about_control.qml" line="+60"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitaire RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/confirm_dialog_control.qml" line="+43"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/ui/Qml/foreword.qml" line="+38"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>Nous recommandons une résolution d’écran d’au moins 1440 x 900.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Screen resolution</source>
        <translation>Résolution d&apos;écran</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/ui/Qml/main.qml" line="+102"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>Le micrologiciel du RV480DL est plus ancien que celui attendu par l’utilitaire Driftway Switching. Certaines fonctions resteront indisponibles jusqu’à sa mise à jour.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to quit?</source>
        <translation>Voulez-vous quitter&#xa0;?</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-338"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;? Si oui, enregistrez la configuration avant de quitter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitaire RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+346"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+357"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="-356"/>
        <location line="+376"/>
        <source>Open recent file</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+531"/>
        <source>Template</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <location line="-529"/>
        <location line="+94"/>
        <source>Select a file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>The file is invalid.</source>
        <translation>Le fichier n’est pas valide.</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>Language setting</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 in a row</source>
        <translation>%1 en ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in a column</source>
        <translation>%1 en colonne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template %1: %2</source>
        <translation>Modèle %1 : %2</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent files scroll bar</source>
        <translation>Barre de défilement des fichiers récents</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+49"/>
        <location line="+82"/>
        <source>New Object</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+26"/>
        <source>Unselected</source>
        <translation>Aucun port</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+9"/>
        <source>No data to be upload.</source>
        <translation>Aucune donnée à envoyer.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>Aucune donnée à enregistrer.</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+677"/>
        <source>Select Resolution</source>
        <translation>Choisir la résolution</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-12"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save successfully.</source>
        <translation>Enregistrement réussi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to save data.</source>
        <translation>Échec de l’enregistrement des données.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>Créer un nouveau profil sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="+113"/>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-13"/>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-93"/>
        <location line="+7"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>Charger un fichier sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Profle</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="+85"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Un seul RV480DL est connecté. Vérifiez que la disposition des écrans ne dépasse pas 4 lignes et 4 colonnes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Un seul RV480DL est connecté. Seuls les écrans des ports 1-4 seront enregistrés. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+69"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="-2"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Un seul RV480DL est connecté. Choisissez des ports entre P1 et P4.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to upload data.</source>
        <translation>Échec de l’envoi des données.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Save to device successfully.</source>
        <translation>Envoi vers l’appareil réussi.</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="+67"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-84"/>
        <source>Delete this setting.</source>
        <translation>Supprimer cet écran&#xa0;?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/StatusList.qml" line="+63"/>
        <source>Status List</source>
        <translation>État des ports</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+71"/>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Screen Orientation</source>
        <translation>Orientation de l’écran</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/RatioPanel.qml" line="+25"/>
        <source>Ratio</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+185"/>
        <source>Save to local</source>
        <translation>Sauver en local</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to device</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input the file name</source>
        <translation>Saisir le nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+50"/>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+354"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not available</source>
        <translation>indisponible</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>no resolution</source>
        <translation>aucune résolution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+12"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-59"/>
        <location filename="../src/ui/Qml/GridCell.qml" line="+47"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+23"/>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/PortList.qml" line="+41"/>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>in use</source>
        <translation>occupé</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="-24"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+253"/>
        <source>Monitor layout</source>
        <translation>Disposition des écrans</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/ui/Qml/menu.qml" line="+16"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/ui/Qml/mouse_menu.qml" line="+15"/>
        <source>Mouse Acceleration</source>
        <translation>Accélération souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_position_setting.qml" line="+174"/>
        <source>Mouse position</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upper right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Middle</source>
        <translation>Centre</translation>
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
        <translation>Accélération souris</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Acceleration level</source>
        <translation>Niveau d&apos;accélération</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/ui/Qml/selectDialog.qml" line="+59"/>
        <source>Please select a resolution.</source>
        <translation>Veuillez choisir une résolution.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>Veuillez choisir un port.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>Choisir la résolution</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Missing value</source>
        <translation>Valeur manquante</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/ui/Qml/uploadKvm.qml" line="+69"/>
        <location filename="../src/arrangement/uploadplan.cpp" line="+10"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>La connexion à l’appareil n’est pas prête. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check connection before saving to device.</source>
        <translation>Vérifiez la connexion avant l’envoi vers l’appareil.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Save to device</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting to the device, please wait.</source>
        <translation>Connexion à l&apos;appareil, veuillez patienter.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
