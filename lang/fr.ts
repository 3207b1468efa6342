<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/FootControl.qml" line="+13"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/Qml/about_control.qml" line="+83"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitaire RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Nous recommandons une résolution d’écran d’au moins 1440 x 900.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>Résolution d'écran</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/Qml/main.qml" line="+96"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>Le micrologiciel du RV480DL est plus ancien que celui attendu par l’utilitaire Driftway Switching. Certaines fonctions resteront indisponibles jusqu’à sa mise à jour.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Do you want to quit?</source>
        <translation>Voulez-vous quitter&#xa0;?</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;? Si oui, enregistrez la configuration avant de quitter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+204"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>Utilitaire RV480DL Driftway Switching</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+317"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="-316"/>
        <location line="+327"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+346"/>
        <source>Open recent file</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+452"/>
        <source>Template</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <location line="-451"/>
        <location line="+479"/>
        <source>Select a file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <location line="-458"/>
        <source>The file is invalid.</source>
        <translation>Le fichier n’est pas valide.</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Language setting</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 in a row</source>
        <translation>%1 en ligne</translation>
    </message>
    <message>
        <source>%1 in a column</source>
        <translation>%1 en colonne</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Modèle %1 : %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Recent files scroll bar</source>
        <translation>Barre de défilement des fichiers récents</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/Qml/mainWidget.qml" line="+47"/>
        <location line="+509"/>
        <source>New Object</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <location line="-388"/>
        <source>Unselected</source>
        <translation>Aucun port</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No data to be upload.</source>
        <translation>Aucune donnée à envoyer.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>Aucune donnée à enregistrer.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Select Resolution</source>
        <translation>Choisir la résolution</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save successfully.</source>
        <translation>Enregistrement réussi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to save data.</source>
        <translation>Échec de l’enregistrement des données.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>Créer un nouveau profil sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location line="+102"/>
        <location line="+584"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-687"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>Charger un fichier sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location line="+18"/>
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
        <location line="+73"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>Un seul RV480DL est connecté. Vérifiez que la disposition des écrans ne dépasse pas 4 lignes et 4 colonnes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>Un seul RV480DL est connecté. Seuls les écrans des ports 1-4 seront enregistrés. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>Un seul RV480DL est connecté. Choisissez des ports entre P1 et P4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+63"/>
        <source>Failed to upload data.</source>
        <translation>Échec de l’envoi des données.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save to device successfully.</source>
        <translation>Envoi vers l’appareil réussi.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Delete this setting.</source>
        <translation>Supprimer cet écran&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status List</source>
        <translation>État des ports</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Screen Orientation</source>
        <translation>Orientation de l’écran</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ratio</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Save to local</source>
        <translation>Sauver en local</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save to device</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Input the file name</source>
        <translation>Saisir le nom du fichier</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>indisponible</translation>
    </message>
    <message>
        <source>no resolution</source>
        <translation>aucune résolution</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Monitor layout</source>
        <translation>Disposition des écrans</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/Qml/menu.qml" line="+27"/>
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
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/Qml/mouse_menu.qml" line="+26"/>
        <source>Mouse Acceleration</source>
        <translation>Accélération souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/Qml/mouse_position_setting.qml" line="+118"/>
        <source>Mouse position</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Upper right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Middle</source>
        <translation>Centre</translation>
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
        <translation>Accélération souris</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acceleration level</source>
        <translation>Niveau d'accélération</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/Qml/selectDialog.qml" line="+86"/>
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
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing value</source>
        <translation>Valeur manquante</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/Qml/uploadKvm.qml" line="+24"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>La connexion à l’appareil n’est pas prête. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please check connection before saving to device.</source>
        <translation>Vérifiez la connexion avant l’envoi vers l’appareil.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Connecting to the device, please wait.</source>
        <translation>Connexion à l'appareil, veuillez patienter.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
