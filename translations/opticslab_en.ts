<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>goniax::CAdCardDlg</name>
    <message>
        <source>Carte analogique/numérique</source>
        <translation>Analogue/digital card</translation>
    </message>
    <message>
        <source>&amp;N° voie :</source>
        <translation>&amp;Channel:</translation>
    </message>
    <message>
        <source>&amp;Moy :</source>
        <translation>&amp;Avg:</translation>
    </message>
    <message>
        <source>Type conversion</source>
        <translation>Conversion type</translation>
    </message>
    <message>
        <source>&amp;Unipolaire</source>
        <translation>&amp;Unipolar</translation>
    </message>
    <message>
        <source>&amp;Bipolaire</source>
        <translation>&amp;Bipolar</translation>
    </message>
    <message>
        <source>&amp;Lire</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Voie %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>Erreur de connexion à DriverX !</source>
        <translation>Cannot connect to DriverX!</translation>
    </message>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>U: ? (Carte non trouvée !)</source>
        <translation>U: ? (Card not found!)</translation>
    </message>
</context>
<context>
    <name>goniax::CAxisDlg</name>
    <message>
        <source>Déplacement manuel de l&apos;axe motorisé</source>
        <translation>Manual move of the motorised axis</translation>
    </message>
    <message>
        <source>Déplacement de l&apos;axe</source>
        <translation>Axis move</translation>
    </message>
    <message>
        <source>Alpha&amp;-</source>
        <translation>Alpha&amp;-</translation>
    </message>
    <message>
        <source>&amp;STOP</source>
        <translation>&amp;STOP</translation>
    </message>
    <message>
        <source>Alpha&amp;+</source>
        <translation>Alpha&amp;+</translation>
    </message>
    <message>
        <source>Vitesse de l&apos;axe (°/min)</source>
        <translation>Axis speed (°/min)</translation>
    </message>
    <message>
        <source>Position de l&apos;axe (mm)</source>
        <translation>Axis position (mm)</translation>
    </message>
    <message>
        <source>&amp;Alpha :</source>
        <translation>&amp;Alpha:</translation>
    </message>
    <message>
        <source>&amp;Aller à cette position</source>
        <translation>&amp;Go to this position</translation>
    </message>
    <message>
        <source>Définir &amp;origine</source>
        <translation>Set &amp;origin</translation>
    </message>
    <message>
        <source>&amp;Revenir origine</source>
        <translation>&amp;Return to origin</translation>
    </message>
    <message>
        <source>&amp;Initialiser carte</source>
        <translation>&amp;Initialise card</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Axe OK...</source>
        <translation>Axis OK...</translation>
    </message>
    <message>
        <source>Axe non OK !</source>
        <translation>Axis not OK!</translation>
    </message>
    <message>
        <source>Tapez un nombre compris entre %.0f et %.0f.</source>
        <translation>Type a number between %.0f and %.0f.</translation>
    </message>
    <message>
        <source>Surcourse axe 1 détectée !</source>
        <translation>Axis 1 overtravel detected!</translation>
    </message>
    <message>
        <source>Fin de mouvement non signalée par la carte !</source>
        <translation>The card did not report the end of the move!</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Reset...</translation>
    </message>
</context>
<context>
    <name>goniax::CCopyPasteDlg</name>
    <message>
        <source>&amp;Fenêtre:</source>
        <translation>&amp;Window:</translation>
    </message>
    <message>
        <source>Graphe &amp;%1</source>
        <translation>Graph &amp;%1</translation>
    </message>
    <message>
        <source>Attention : La copie remplace l&apos;ancien graphe destination !</source>
        <translation>Warning: the copy replaces the destination graph!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>goniax::CCurveOpsDlg</name>
    <message>
        <source>Opérations sur les courbes</source>
        <translation>Operations on the curves</translation>
    </message>
    <message>
        <source>&amp;N° courbe à modifier :</source>
        <translation>&amp;Curve to change:</translation>
    </message>
    <message>
        <source>Type d&apos;opération</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>&amp;Inverser</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>&amp;Ajouter offset :</source>
        <translation>&amp;Add offset:</translation>
    </message>
    <message>
        <source>&amp;Normaliser</source>
        <translation>&amp;Normalise</translation>
    </message>
    <message>
        <source>&amp;Décaler angulairement (°):</source>
        <translation>&amp;Shift the angle (°):</translation>
    </message>
    <message>
        <source>&amp;Changer intitulé :</source>
        <translation>Change &amp;title:</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Normalisation impossible : toutes les intensités de la courbe %1 sont nulles.</source>
        <translation>Cannot normalise: every intensity of curve %1 is zero.</translation>
    </message>
</context>
<context>
    <name>goniax::CEmissionDlg</name>
    <message>
        <source>Caractéristiques du diagramme</source>
        <translation>Pattern characteristics</translation>
    </message>
    <message>
        <source>&amp;Marquer les angles à mi-intensité sur les graphes</source>
        <translation>&amp;Mark the half-intensity angles on the graphs</translation>
    </message>
    <message>
        <source>Une ligne par courbe affichée.</source>
        <translation>One line for each curve shown.</translation>
    </message>
    <message>
        <source>Aucune courbe affichée ne contient de points.</source>
        <translation>No curve shown holds any point.</translation>
    </message>
</context>
<context>
    <name>goniax::CFitDlg</name>
    <message>
        <source>Tracé de régressions</source>
        <translation>Regression fits</translation>
    </message>
    <message>
        <source>Point &amp;1</source>
        <translation>Point &amp;1</translation>
    </message>
    <message>
        <source>Point &amp;2</source>
        <translation>Point &amp;2</translation>
    </message>
    <message>
        <source>N° régres.</source>
        <translation>Fit no.</translation>
    </message>
    <message>
        <source>Régr. &amp;%1</source>
        <translation>Fit &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Tracer la régression sur le graphe</source>
        <translation>&amp;Draw the fit on the graph</translation>
    </message>
    <message>
        <source>&amp;Ecart(mm):</source>
        <translation>&amp;Tolerance(mm):</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Cliquez sur Point1 et Point2 pour sélectioner 2 points appartenant à la même courbe</source>
        <translation>Click Point1 and Point2 to choose 2 points of the same curve</translation>
    </message>
    <message>
        <source>Placer le curseur de la souris sur le 1er point de la régression.<byte value="xd"/>
Cliquez sur le bouton gauche.</source>
        <translation>Put the mouse cursor on the first point of the fit.<byte value="xd"/>
Click the left button.</translation>
    </message>
    <message>
        <source>Placer le curseur de la souris sur le 2ème point de la régression.<byte value="xd"/>
Cliquez sur le bouton gauche.</source>
        <translation>Put the mouse cursor on the second point of the fit.<byte value="xd"/>
Click the left button.</translation>
    </message>
    <message>
        <source>Calcul de la régression d&apos;ordre %d en cours sur %d valeurs...
[%d][%d]</source>
        <translation>Computing the order %d fit over %d values...
[%d][%d]</translation>
    </message>
    <message>
        <source>Cliquer sur Fermer pour visualiser la courbe de régression</source>
        <translation>Click Close to see the fitted curve</translation>
    </message>
    <message>
        <source>Le calcul de la régression a échoué !</source>
        <translation>The fit failed!</translation>
    </message>
</context>
<context>
    <name>goniax::CGraphsDlg</name>
    <message>
        <source>Graphes à visualiser</source>
        <translation>Graphs to show</translation>
    </message>
    <message>
        <source>N° graphe</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>&amp;Graphe%1</source>
        <translation>&amp;Graph%1</translation>
    </message>
    <message>
        <source>Coord. &amp;cartésiennes</source>
        <translation>&amp;Cartesian coord.</translation>
    </message>
    <message>
        <source>Coord. &amp;polaires</source>
        <translation>&amp;Polar coord.</translation>
    </message>
    <message>
        <source>&amp;I=I0.cos(a)</source>
        <translation>&amp;I=I0.cos(a)</translation>
    </message>
    <message>
        <source>&lt;sup&gt;m&lt;/sup&gt;</source>
        <translation>&lt;sup&gt;m&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>teta-3dB (°) :</source>
        <translation>theta-3dB (°):</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Appliquer et &amp;fermer</source>
        <translation>Apply and &amp;close</translation>
    </message>
    <message>
        <source>La valeur de teta-3dB doit être comprise entre 0 et 180° (bornes exclues).</source>
        <translation>theta-3dB must lie between 0 and 180° (both excluded).</translation>
    </message>
</context>
<context>
    <name>goniax::CScanDlg</name>
    <message>
        <source>Ang(°):%1.2f
Labmaster en retard : attente de sa réponse précédente</source>
        <translation>Ang(°):%1.2f
Labmaster late: waiting for its previous reply</translation>
    </message>
    <message>
        <source>Acquisition diagramme</source>
        <translation>Pattern acquisition</translation>
    </message>
    <message>
        <source>Détecteur</source>
        <translation>Detector</translation>
    </message>
    <message>
        <source>&amp;Photodiode &amp;&amp; ampli via carte A/N</source>
        <translation>&amp;Photodiode &amp;&amp; amplifier on the A/D card</translation>
    </message>
    <message>
        <source>&amp;LM2 &amp;&amp; Labmaster</source>
        <translation>&amp;LM2 &amp;&amp; Labmaster</translation>
    </message>
    <message>
        <source>&amp;Courbe à acquérir :</source>
        <translation>&amp;Curve to acquire:</translation>
    </message>
    <message>
        <source>&amp;Demi-angle d&apos;acq.(°) :</source>
        <translation>&amp;Half acq. angle (°):</translation>
    </message>
    <message>
        <source>&amp;Nb. pts. de mesure :</source>
        <translation>&amp;No. of points:</translation>
    </message>
    <message>
        <source>&amp;Démarrer</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Carte P.I. C-832 non trouvée !</source>
        <translation>P.I. C-832 card not found!</translation>
    </message>
    <message>
        <source>Carte A/N Eurosmart non trouvée !</source>
        <translation>Eurosmart A/D card not found!</translation>
    </message>
    <message>
        <source>Carte A/N Eurosmart non détectée !</source>
        <translation>Eurosmart A/D card not detected!</translation>
    </message>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Déplacement vers %1°…</source>
        <translation>Moving to %1°…</translation>
    </message>
    <message>
        <source>La platine n&apos;a pas signalé la fin de son déplacement vers %1.2f° : acquisition arrêtée, %d point(s) gardé(s).</source>
        <translation>The stage did not report the end of its move to %1.2f°: acquisition stopped, %d point(s) kept.</translation>
    </message>
    <message>
        <source>&amp;Demarrer</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>goniax::CVexView</name>
    <message>
        <source>Fichiers texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||</source>
        <translation>Text files (*.txt) | *.txt |All files (*.*) | *.* ||</translation>
    </message>
    <message>
        <source>Ce fichier existe déjà. Voulez-vous le remplacer ?</source>
        <translation>This file already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>goniax::ShellResources</name>
    <message>
        <source>18/12/26: Lecture polaire et relative dans la barre d&apos;état</source>
        <translation>18/12/26: Polar and relative readings in the status bar</translation>
    </message>
    <message>
        <source>18/12/26: Interface multi-documents, 4 diagrammes au plus</source>
        <translation>18/12/26: Multiple-document interface, 4 patterns at most</translation>
    </message>
    <message>
        <source>18/12/26: Impression et aperçu avant impression du diagramme</source>
        <translation>18/12/26: Printing and print preview of the pattern</translation>
    </message>
    <message>
        <source>18/12/26: Liste des 4 derniers fichiers ouverts</source>
        <translation>18/12/26: List of the last 4 files opened</translation>
    </message>
    <message>
        <source>17/12/26: Enregistrement sûr des fichiers .dia par fichier temporaire</source>
        <translation>17/12/26: Safe saving of .dia files through a temporary file</translation>
    </message>
</context>
<context>
    <name>goniax::SimulatedBenchPanel</name>
    <message>
        <source>Banc simulé</source>
        <translation>Simulated bench</translation>
    </message>
</context>
<context>
    <name>goniax::XlsxExportCommand</name>
    <message>
        <source>Classeurs Excel (*.xlsx) | *.xlsx |Tous les fichiers (*.*) | *.* ||</source>
        <translation>Excel workbooks (*.xlsx) | *.xlsx |All files (*.*) | *.* ||</translation>
    </message>
    <message>
        <source>Aucune application n&apos;a pu ouvrir le classeur %1.</source>
        <translation>No application could open the workbook %1.</translation>
    </message>
    <message>
        <source>Erreur de démarrage Excel
</source>
        <translation>Excel could not be started
</translation>
    </message>
    <message>
        <source>Ce fichier existe déjà. Voulez-vous le remplacer ?</source>
        <translation>This file already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>lab::CAboutDlg</name>
    <message>
        <source>A propos du logiciel</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Historique des modifications</source>
        <translation>Change history</translation>
    </message>
</context>
<context>
    <name>lab::CConRsDlg</name>
    <message>
        <source>Connexion au port série</source>
        <translation>Serial port connection</translation>
    </message>
    <message>
        <source>Caractères reçus</source>
        <translation>Characters received</translation>
    </message>
</context>
<context>
    <name>lab::CLabmasterDlg</name>
    <message>
        <source>Connexion du Labmaster</source>
        <translation>Labmaster connection</translation>
    </message>
    <message>
        <source>Type appareil</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>(Sur CHANNEL A)</source>
        <translation>(On CHANNEL A)</translation>
    </message>
    <message>
        <source>N° du port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Lire</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
</context>
<context>
    <name>lab::ConnectionAdvice</name>
    <message>
        <source>
ou lancez le programme avec --simulate pour travailler sans matériel.</source>
        <translation>
or start the program with --simulate to work without instruments.</translation>
    </message>
    <message>
        <source>

Périphérique : %1
Cause : %2
Remède : %3</source>
        <translation>

Device: %1
Cause: %2
Remedy: %3</translation>
    </message>
    <message>
        <source>port déjà ouvert par un autre programme</source>
        <translation>port already opened by another program</translation>
    </message>
    <message>
        <source>ce fichier n&apos;est pas un port série</source>
        <translation>this file is not a serial port</translation>
    </message>
    <message>
        <source>ajoutez votre compte au groupe dialout (sudo adduser $USER dialout)
puis ouvrez une nouvelle session,</source>
        <translation>add your account to the dialout group (sudo adduser $USER dialout)
then open a new session,</translation>
    </message>
    <message>
        <source>fermez le programme qui utilise ce port,</source>
        <translation>close the program using this port,</translation>
    </message>
    <message>
        <source>branchez le port ou l&apos;adaptateur série,
ou indiquez son chemin dans le réglage instruments/com1 (com2) du profil,</source>
        <translation>plug in the port or the serial adapter,
or give its path in the instruments/com1 (com2) setting of the profile,</translation>
    </message>
    <message>
        <source>%1 (accès direct aux ports)</source>
        <translation>%1 (direct port access)</translation>
    </message>
    <message>
        <source>le système refuse l&apos;accès direct aux ports (%1).</source>
        <translation>the system refuses direct port access (%1).</translation>
    </message>
    <message>
        <source>lancez le programme en root ou donnez-lui la capacité CAP_SYS_RAWIO
(sudo setcap cap_sys_rawio+ep sur le programme),</source>
        <translation>run the program as root or give it the CAP_SYS_RAWIO capability
(sudo setcap cap_sys_rawio+ep on the program),</translation>
    </message>
    <message>
        <source>le pilote DriverX ne connaît pas ce périphérique.</source>
        <translation>the DriverX driver does not know this device.</translation>
    </message>
    <message>
        <source>vérifiez sa configuration,</source>
        <translation>check its configuration,</translation>
    </message>
    <message>
        <source>le fichier de configuration %1 est absent (%2).</source>
        <translation>the configuration file %1 is missing (%2).</translation>
    </message>
    <message>
        <source>le fichier de configuration %1 est illisible ou mal formé.</source>
        <translation>the configuration file %1 is unreadable or malformed.</translation>
    </message>
    <message>
        <source>la plage de ports de %1 manque ou déborde dans %2.</source>
        <translation>the port range of %1 is missing or out of bounds in %2.</translation>
    </message>
    <message>
        <source>le fichier de configuration %1 ne décrit pas %2.</source>
        <translation>the configuration file %1 does not describe %2.</translation>
    </message>
    <message>
        <source>%1 (pilote DriverX)</source>
        <translation>%1 (DriverX driver)</translation>
    </message>
    <message>
        <source>décrivez %1 dans %2
(valeurs PortBase et PortCount de sa clé),</source>
        <translation>describe %1 in %2
(PortBase and PortCount values of its key),</translation>
    </message>
</context>
<context>
    <name>lab::CopyQuitRow</name>
    <message>
        <source>Co&amp;pier</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>lab::DataExchange</name>
    <message>
        <source>Tapez un nombre entier.</source>
        <translation>Type a whole number.</translation>
    </message>
    <message>
        <source>Tapez un nombre.</source>
        <translation>Type a number.</translation>
    </message>
</context>
<context>
    <name>lab::DesktopKeys</name>
    <message>
        <source>
Manuel complet dans un terminal : man %1</source>
        <translation>
Full manual in a terminal: man %1</translation>
    </message>
</context>
<context>
    <name>lab::DiodeReport</name>
    <message>
        <source>intersection des deux droites</source>
        <translation>intersection of the two lines</translation>
    </message>
    <message>
        <source>pic de d²P/dI² (lissage de Savitzky-Golay, %d points, ordre %d)</source>
        <translation>peak of d²P/dI² (Savitzky-Golay smoothing, %d points, order %d)</translation>
    </message>
    <message>
        <source>extrapolation de la droite laser à P = 0</source>
        <translation>extrapolation of the laser line to P = 0</translation>
    </message>
    <message>
        <source>Caractéristiques de la diode
</source>
        <translation>Diode characteristics
</translation>
    </message>
    <message>
        <source>Série %d (%d points)
</source>
        <translation>Series %d (%d points)
</translation>
    </message>
    <message>
        <source>Température</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Seuil Ith, </source>
        <translation>Threshold Ith, </translation>
    </message>
    <message>
        <source>Rendement dP/dI au-dessus du seuil</source>
        <translation>Slope efficiency dP/dI above threshold</translation>
    </message>
    <message>
        <source>Résistance série dV/dI au-dessus du seuil</source>
        <translation>Series resistance dV/dI above threshold</translation>
    </message>
    <message>
        <source>Tension de coude (V à I = 0)</source>
        <translation>Turn-on voltage (V at I = 0)</translation>
    </message>
    <message>
        <source>Température caractéristique T0 : </source>
        <translation>Characteristic temperature T0: </translation>
    </message>
</context>
<context>
    <name>lab::DocumentBase</name>
    <message>
        <source>Format de fichier inattendu.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>L&apos;ouverture du document a échoué.</source>
        <translation>The document could not be opened.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement du document a échoué.</source>
        <translation>The document could not be saved.</translation>
    </message>
    <message>
        <source>Trop de documents ouverts.</source>
        <translation>Too many documents open.</translation>
    </message>
    <message>
        <source>Erreur d&apos;ouverture du fichier en mode création !</source>
        <translation>The file could not be created!</translation>
    </message>
</context>
<context>
    <name>lab::DocumentChild</name>
    <message>
        <source>%1
le dossier n&apos;est pas modifiable : le fichier sera réécrit sur place.
Un arrêt pendant l&apos;écriture pourrait l&apos;abîmer. Le réécrire ? (Non : choisir un autre nom)</source>
        <translation>%1
the folder cannot be changed: the file will be rewritten in place.
A stop while writing could damage it. Rewrite it? (No: choose another name)</translation>
    </message>
    <message>
        <source> (copie de secours impossible)</source>
        <translation> (no recovery copy)</translation>
    </message>
    <message>
        <source>%1 : copie de secours impossible, les mesures non enregistrées ne sont pas protégées</source>
        <translation>%1: no recovery copy could be written, the unsaved measurements are not protected</translation>
    </message>
</context>
<context>
    <name>lab::EmissionReport</name>
    <message>
        <source>non atteint</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source>%1 et %2, largeur %3</source>
        <translation>%1 and %2, width %3</translation>
    </message>
    <message>
        <source>gauche %1, droite %2</source>
        <translation>left %1, right %2</translation>
    </message>
    <message>
        <source>Caractéristiques du diagramme
</source>
        <translation>Pattern characteristics
</translation>
    </message>
    <message>
        <source>Courbe %d (%d points)
</source>
        <translation>Curve %d (%d points)
</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>%.4g à %.2f°</source>
        <translation>%.4g at %.2f°</translation>
    </message>
    <message>
        <source>Angles à mi-intensité</source>
        <translation>Half-intensity angles</translation>
    </message>
    <message>
        <source>Demi-largeurs à mi-intensité</source>
        <translation>Half-widths at half intensity</translation>
    </message>
    <message>
        <source>Angles à 1/e²</source>
        <translation>Angles at 1/e²</translation>
    </message>
    <message>
        <source>Demi-largeurs à 1/e²</source>
        <translation>Half-widths at 1/e²</translation>
    </message>
    <message>
        <source>Barycentre angulaire</source>
        <translation>Angular centroid</translation>
    </message>
    <message>
        <source>m de l&apos;ajustement en cos^m</source>
        <translation>m of the cos^m fit</translation>
    </message>
    <message>
        <source>m déduit de l&apos;angle à mi-intensité</source>
        <translation>m from the half-intensity angle</translation>
    </message>
</context>
<context>
    <name>lab::FitCoefficientsBox</name>
    <message>
        <source>Coefficients calculés</source>
        <translation>Computed coefficients</translation>
    </message>
</context>
<context>
    <name>lab::FitStatisticsText</name>
    <message>
        <source>indéfini</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>R²: </source>
        <translation>R²: </translation>
    </message>
    <message>
        <source>
Ecart-type résiduel: </source>
        <translation>
Residual standard deviation: </translation>
    </message>
    <message>
        <source>
Erreur a%d: </source>
        <translation>
Error a%d: </translation>
    </message>
</context>
<context>
    <name>lab::FitTypeCombo</name>
    <message>
        <source>Régression linéaire</source>
        <translation>Linear regression</translation>
    </message>
    <message>
        <source>Polynomiale d&apos;ordre 2</source>
        <translation>Polynomial of order 2</translation>
    </message>
    <message>
        <source>Polynomiale d&apos;ordre 3</source>
        <translation>Polynomial of order 3</translation>
    </message>
    <message>
        <source>Polynomiale d&apos;ordre 4</source>
        <translation>Polynomial of order 4</translation>
    </message>
    <message>
        <source>Polynomiale d&apos;ordre 5</source>
        <translation>Polynomial of order 5</translation>
    </message>
    <message>
        <source>Polynomiale d&apos;ordre 6</source>
        <translation>Polynomial of order 6</translation>
    </message>
    <message>
        <source>Polynomiale d&apos;ordre 7</source>
        <translation>Polynomial of order 7</translation>
    </message>
</context>
<context>
    <name>lab::GraphClipboard</name>
    <message>
        <source>Images SVG (*.svg) | *.svg |Tous les fichiers (*.*) | *.* ||</source>
        <translation>SVG pictures (*.svg) | *.svg |All files (*.*) | *.* ||</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier a échoué.</source>
        <translation>The file could not be written.</translation>
    </message>
</context>
<context>
    <name>lab::LabmasterTexts</name>
    <message>
        <source>Pour afficher la valeur courante du Labmaster, cliquer sur Lire.</source>
        <translation>To show the Labmaster&apos;s current value, click Read.</translation>
    </message>
</context>
<context>
    <name>lab::MdiChild</name>
    <message>
        <source>Le fichier %1 a été modifié par un autre programme depuis son ouverture. Le remplacer ?</source>
        <translation>The file %1 was changed by another program since it was opened. Replace it?</translation>
    </message>
    <message>
        <source>Enregistrer les modifications apportées à %1?</source>
        <translation>Save the changes made to %1?</translation>
    </message>
</context>
<context>
    <name>lab::MdiMainWindow</name>
    <message>
        <source>Format de fichier inattendu.</source>
        <translation>Unexpected file format.</translation>
    </message>
</context>
<context>
    <name>lab::Menu</name>
    <message>
        <source>Banc &amp;simulé</source>
        <translation>Simulated &amp;Bench</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;A propos de Vex...</source>
        <translation>&amp;About Vex...</translation>
    </message>
    <message>
        <source>Ecrire [.txt] Excel...</source>
        <translation>Write [.txt] for Excel...</translation>
    </message>
    <message>
        <source>Exporter en &amp;SVG...</source>
        <translation>&amp;Export as SVG...</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Copier le &amp;graphique</source>
        <translation>Copy &amp;Graph</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;fenêtre</source>
        <translation>Zoom &amp;Window</translation>
    </message>
    <message>
        <source>Zoom &amp;tout</source>
        <translation>Zoom &amp;All</translation>
    </message>
    <message>
        <source>&amp;Graphe</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>&amp;Courbes à visualiser...</source>
        <translation>&amp;Curves to Show...</translation>
    </message>
    <message>
        <source>&amp;Editer les acquisitions...</source>
        <translation>&amp;Edit Acquisitions...</translation>
    </message>
    <message>
        <source>Caractéristiques de la &amp;diode...</source>
        <translation>&amp;Diode Characteristics...</translation>
    </message>
    <message>
        <source>&amp;Labmaster</source>
        <translation>&amp;Labmaster</translation>
    </message>
    <message>
        <source>&amp;Connexion et test....</source>
        <translation>&amp;Connection and Test...</translation>
    </message>
    <message>
        <source>&amp;Carte Eurosmart</source>
        <translation>Eurosmart &amp;Card</translation>
    </message>
    <message>
        <source>Paramètres et test...</source>
        <translation>Settings and Test...</translation>
    </message>
    <message>
        <source>&amp;Acquisition</source>
        <translation>&amp;Acquisition</translation>
    </message>
    <message>
        <source>Acq. &amp;P=f(Ilaser) et P=f(Vlaser)...</source>
        <translation>Acq. &amp;P=f(Ilaser) and P=f(Vlaser)...</translation>
    </message>
    <message>
        <source>&amp;Acq. P=f(t) et Ilaser=f(t)...</source>
        <translation>&amp;Acq. P=f(t) and Ilaser=f(t)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Régressions et DMC...</source>
        <translation>&amp;Regressions and Least Squares...</translation>
    </message>
    <message>
        <source>&amp;A propos du logiciel...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Initialiser coordonnées</source>
        <translation>Reset Coordinates</translation>
    </message>
    <message>
        <source>&amp;Platine de rotation</source>
        <translation>&amp;Rotation Stage</translation>
    </message>
    <message>
        <source>&amp;Déplacement manuel...</source>
        <translation>&amp;Manual Move...</translation>
    </message>
    <message>
        <source>&amp;Carte A/N</source>
        <translation>A/D &amp;Card</translation>
    </message>
    <message>
        <source>&amp;Paramètres et test...</source>
        <translation>&amp;Settings and Test...</translation>
    </message>
    <message>
        <source>Ecrire fichier [.txt]...</source>
        <translation>Write [.txt] File...</translation>
    </message>
    <message>
        <source>&amp;Ecrire fichier Excel  [.xls]</source>
        <translation>&amp;Write Excel File  [.xls]</translation>
    </message>
    <message>
        <source>&amp;Copier/Coller...</source>
        <translation>&amp;Copy/Paste...</translation>
    </message>
    <message>
        <source>&amp;Diagramme de rayonnement...</source>
        <translation>&amp;Radiation Pattern...</translation>
    </message>
    <message>
        <source>&amp;Graphes</source>
        <translation>&amp;Graphs</translation>
    </message>
    <message>
        <source>&amp;Graphes à tracer...</source>
        <translation>&amp;Graphs to Plot...</translation>
    </message>
    <message>
        <source>&amp;Caractéristiques du diagramme...</source>
        <translation>Pattern &amp;Characteristics...</translation>
    </message>
    <message>
        <source>&amp;Tracé de régression(s)...</source>
        <translation>&amp;Regression Fit(s)...</translation>
    </message>
    <message>
        <source>&amp;Opérations sur les graphes...</source>
        <translation>&amp;Operations on Graphs...</translation>
    </message>
    <message>
        <source>Initialiser curseur souris</source>
        <translation>Reset Mouse Cursor</translation>
    </message>
    <message>
        <source>Zoom fenêtre</source>
        <translation>Zoom Window</translation>
    </message>
    <message>
        <source>Zoom tout</source>
        <translation>Zoom All</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Barre d&apos;outils</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barre d&apos;é&amp;tat</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nouveau	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>C&amp;onfiguration de l&apos;impression...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>Fichier récent</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Enregistrer	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>En&amp;registrer sous...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Aperçu a&amp;vant impression</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Fe&amp;nêtre</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Mosaïque</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>lab::MessageBox</name>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lab::Outcome</name>
    <message>
        <source>Trop peu de points pour ce calcul.</source>
        <translation>Too few points for this computation.</translation>
    </message>
    <message>
        <source>Pas de partie laser : la puissance ne croît pas plus vite au-delà d&apos;un seuil.</source>
        <translation>No lasing part: the power does not rise faster beyond a threshold.</translation>
    </message>
    <message>
        <source>La série ne franchit pas le seuil dans la plage de courant mesurée.</source>
        <translation>The series does not cross the threshold within the measured current range.</translation>
    </message>
    <message>
        <source>Trop peu de valeurs de Vlaser au-dessus du seuil.</source>
        <translation>Too few Vlaser values above the threshold.</translation>
    </message>
    <message>
        <source>Il faut au moins deux séries de températures différentes ayant un seuil.</source>
        <translation>At least two series at different temperatures with a threshold are needed.</translation>
    </message>
    <message>
        <source>Le seuil ne croît pas avec la température : T0 n&apos;est pas défini.</source>
        <translation>The threshold does not rise with temperature: T0 is not defined.</translation>
    </message>
    <message>
        <source>La courbe n&apos;a pas de maximum positif.</source>
        <translation>The curve has no positive maximum.</translation>
    </message>
    <message>
        <source>La courbe ne descend pas à la moitié de son maximum dans la plage mesurée.</source>
        <translation>The curve does not fall to half its maximum within the measured range.</translation>
    </message>
    <message>
        <source>La courbe ne descend pas à 1/e² de son maximum dans la plage mesurée.</source>
        <translation>The curve does not fall to 1/e² of its maximum within the measured range.</translation>
    </message>
    <message>
        <source>L&apos;angle à mi-puissance ne donne pas d&apos;exposant m.</source>
        <translation>The half-power angle gives no exponent m.</translation>
    </message>
    <message>
        <source>L&apos;ajustement en cos^m ne converge pas.</source>
        <translation>The cos^m fit does not converge.</translation>
    </message>
</context>
<context>
    <name>lab::Printing</name>
    <message>
        <source>Configuration de l&apos;impression</source>
        <translation>Print setup</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>lab::Prompt</name>
    <message>
        <source>Zoomer une zone du graphe à la souris
Zoom fenêtre</source>
        <translation>Zoom on an area of the graph with the mouse
Zoom window</translation>
    </message>
    <message>
        <source>Afficher le panneau du banc simulé
Banc simulé</source>
        <translation>Show the simulated bench panel
Simulated bench</translation>
    </message>
    <message>
        <source>Annuler le zoom et tracer tout le graphe
Zoom tout</source>
        <translation>Undo the zoom and plot the whole graph
Zoom all</translation>
    </message>
    <message>
        <source>Tracé de régressions linéaires et polynomiales
Régressions...</source>
        <translation>Linear and polynomial regression fits
Regressions...</translation>
    </message>
    <message>
        <source>Ecrire les données dans un fichier texte compatible Microsoft Excel</source>
        <translation>Write the data to a text file that Microsoft Excel reads</translation>
    </message>
    <message>
        <source>Enregistrer le graphe dans une image vectorielle SVG
Exporter en SVG</source>
        <translation>Save the graph as an SVG vector picture
Export as SVG</translation>
    </message>
    <message>
        <source>Copier le graphe dans le presse-papiers (image et valeurs des courbes)
Copier le graphique</source>
        <translation>Copy the graph to the clipboard (picture and curve values)
Copy graph</translation>
    </message>
    <message>
        <source>Sélection des courbes à visualiser
Courbes...</source>
        <translation>Choose the curves to show
Curves...</translation>
    </message>
    <message>
        <source>Sélectionner le port série en connexion avec le labmaster
Connexion Labmaster...</source>
        <translation>Choose the serial port the Labmaster is connected to
Labmaster connection...</translation>
    </message>
    <message>
        <source>Paramètres et test de l&apos;acquisition A/N Eurosmart
Carte Eurosmart...</source>
        <translation>Settings and test of the Eurosmart A/D acquisition
Eurosmart card...</translation>
    </message>
    <message>
        <source>Acquisition P=f(Ilaser) et f(Vlaser)
P=f(Ilaser)...</source>
        <translation>Acquisition of P=f(Ilaser) and f(Vlaser)
P=f(Ilaser)...</translation>
    </message>
    <message>
        <source>Acquisition P=f(t) et Ilaser=f(t) avec Peltier coupé
P=f(t)...</source>
        <translation>Acquisition of P=f(t) and Ilaser=f(t) with the Peltier off
P=f(t)...</translation>
    </message>
    <message>
        <source>Edition des valeurs contenues dans le tableau d&apos;acquisition
Edition acq...</source>
        <translation>Edit the values of the acquisition table
Edit acq...</translation>
    </message>
    <message>
        <source>Seuil, rendement, résistance série et T0 des séries P=f(Ilaser)
Caractéristiques...</source>
        <translation>Threshold, efficiency, series resistance and T0 of the P=f(Ilaser) series
Characteristics...</translation>
    </message>
    <message>
        <source>Ecrire un fichier compatible Microsoft Excel</source>
        <translation>Write a file that Microsoft Excel reads</translation>
    </message>
    <message>
        <source>Déplacement manuel de la platine de rotation</source>
        <translation>Move the rotation stage by hand</translation>
    </message>
    <message>
        <source>Port série et test de la communication</source>
        <translation>Serial port and communication test</translation>
    </message>
    <message>
        <source>Paramètres et test de la carte Eurosmart</source>
        <translation>Settings and test of the Eurosmart card</translation>
    </message>
    <message>
        <source>Normalisation, suppression d&apos;offset, décalage...</source>
        <translation>Normalisation, offset removal, shift...</translation>
    </message>
    <message>
        <source>Acquisition du diagramme d&apos;émission</source>
        <translation>Acquisition of the emission pattern</translation>
    </message>
    <message>
        <source>Sélection et type des graphes à visualiser</source>
        <translation>Choice and type of the graphs to show</translation>
    </message>
    <message>
        <source>Pic, largeurs à mi-hauteur et à 1/e², centre et exposant m des courbes</source>
        <translation>Peak, widths at half maximum and at 1/e², centre and exponent m of the curves</translation>
    </message>
    <message>
        <source>Ecrire les mesures dans un fichier texte</source>
        <translation>Write the measurements to a text file</translation>
    </message>
    <message>
        <source>Enregistrer le diagramme dans une image vectorielle SVG
Exporter en SVG</source>
        <translation>Save the pattern as an SVG vector picture
Export as SVG</translation>
    </message>
    <message>
        <source>Copier le diagramme dans le presse-papiers (image et valeurs des courbes)
Copier le graphique</source>
        <translation>Copy the pattern to the clipboard (picture and curve values)
Copy graph</translation>
    </message>
    <message>
        <source>Copier de mesures dans une autre fenêtre
Copier/Coller...</source>
        <translation>Copy measurements into another window
Copy/Paste...</translation>
    </message>
    <message>
        <source>Crée un nouveau document
Nouveau</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>Ouvre un document existant
Ouvrir...</source>
        <translation>Open an existing document
Open...</translation>
    </message>
    <message>
        <source>Ferme le document actif
Fermer</source>
        <translation>Close the active document
Close</translation>
    </message>
    <message>
        <source>Enregistre le document actif
Enregistrer</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>Enregistre le document actif sous un nouveau nom
Enregistrer sous</source>
        <translation>Save the active document under a new name
Save as</translation>
    </message>
    <message>
        <source>Modifie les options d&apos;impression
Configuration de l&apos;impression</source>
        <translation>Change the printing options
Print setup</translation>
    </message>
    <message>
        <source>Imprime le document actif
Imprimer</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>Imprime le document actif avec les options actuelles
Impression rapide</source>
        <translation>Print the active document with the current options
Quick print</translation>
    </message>
    <message>
        <source>Affiche des pages entières
Aperçu avant impression</source>
        <translation>Show whole pages
Print preview</translation>
    </message>
    <message>
        <source>Copie la sélection et la place dans le Presse-papiers
Copier</source>
        <translation>Copy the selection to the clipboard
Copy</translation>
    </message>
    <message>
        <source>Coupe la sélection et la place dans le Presse-papiers
Couper</source>
        <translation>Cut the selection to the clipboard
Cut</translation>
    </message>
    <message>
        <source>Insère le contenu du Presse-papiers
Coller</source>
        <translation>Insert the contents of the clipboard
Paste</translation>
    </message>
    <message>
        <source>Annule la dernière action
Annuler</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>Réorganise les fenêtres en cascade
Cascade</source>
        <translation>Arrange the windows in a cascade
Cascade</translation>
    </message>
    <message>
        <source>Réorganise les fenêtres en mosaïque
Mosaïque</source>
        <translation>Arrange the windows as tiles
Tile</translation>
    </message>
    <message>
        <source>Affiche des informations sur le programme, le numéro de version et le copyright
A propos de</source>
        <translation>Show the program&apos;s information, version number and copyright
About</translation>
    </message>
    <message>
        <source>Quitte l&apos;application ; propose d&apos;enregistrer les documents
Quitter</source>
        <translation>Quit the application; offers to save the documents
Exit</translation>
    </message>
    <message>
        <source>Passe au volet de fenêtre suivant
Volet suivant</source>
        <translation>Go to the next window pane
Next pane</translation>
    </message>
    <message>
        <source>Revient au volet de fenêtre précédent
Volet précédent</source>
        <translation>Go back to the previous window pane
Previous pane</translation>
    </message>
    <message>
        <source>Affiche ou masque la barre d&apos;outils
Barre d&apos;outils</source>
        <translation>Show or hide the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>Affiche ou masque la barre d&apos;état
Barre d&apos;état</source>
        <translation>Show or hide the status bar
Status bar</translation>
    </message>
    <message>
        <source>Ouvre ce document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Rétablit l&apos;action annulée
Rétablir</source>
        <translation>Redo the action undone
Redo</translation>
    </message>
</context>
<context>
    <name>lab::RecoveryOffer</name>
    <message>
        <source>Des mesures non enregistrées ont été retrouvées. Les récupérer ?</source>
        <translation>Unsaved measurements were found. Recover them?</translation>
    </message>
</context>
<context>
    <name>lab::ShellResources</name>
    <message>
        <source>Fichiers (*.%1) | *.%1 |Tous les fichiers (*.*) | *.* ||</source>
        <translation>Files (*.%1) | *.%1 |All files (*.*) | *.* ||</translation>
    </message>
</context>
<context>
    <name>lab::SimFaultSwitches</name>
    <message>
        <source>Pannes simulées</source>
        <translation>Simulated faults</translation>
    </message>
    <message>
        <source>Câble du Labmaster débranché</source>
        <translation>Labmaster cable unplugged</translation>
    </message>
    <message>
        <source>Labmaster lent à répondre (3 s)</source>
        <translation>Labmaster slow to answer (3 s)</translation>
    </message>
    <message>
        <source>Carte A/D : plus de conversion</source>
        <translation>A/D card: no more conversions</translation>
    </message>
    <message>
        <source>Platine : fin de mouvement non signalée</source>
        <translation>Stage: end of move not reported</translation>
    </message>
</context>
<context>
    <name>lab::SystemReason</name>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>un dossier porte ce nom</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée/sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>périphérique absent ou sans lecteur</source>
        <translation>device missing or without a driver</translation>
    </message>
    <message>
        <source>fichier ou périphérique occupé</source>
        <translation>file or device busy</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ressource momentanément indisponible</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>opération interrompue</source>
        <translation>operation interrupted</translation>
    </message>
    <message>
        <source>liaison interrompue</source>
        <translation>broken link</translation>
    </message>
    <message>
        <source>lien entre deux supports différents</source>
        <translation>link across two different devices</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operation not supported</translation>
    </message>
    <message>
        <source>trop de liens</source>
        <translation>too many links</translation>
    </message>
    <message>
        <source>fichier réseau périmé</source>
        <translation>stale network file</translation>
    </message>
    <message>
        <source>erreur système n° %1</source>
        <translation>system error no. %1</translation>
    </message>
</context>
<context>
    <name>lab::Title</name>
    <message>
        <source>Banc de test laser</source>
        <translation>Laser test bench</translation>
    </message>
    <message>
        <source>Logiciel Goniax V4.0</source>
        <translation>Goniax V4.0 software</translation>
    </message>
</context>
<context>
    <name>lab::UndoStep</name>
    <message>
        <source>Acquisition série %d, ligne %d</source>
        <translation>Acquisition series %d, row %d</translation>
    </message>
    <message>
        <source>Initialiser la série %d</source>
        <translation>Clear series %d</translation>
    </message>
    <message>
        <source>Classer les séries</source>
        <translation>Sort the series</translation>
    </message>
    <message>
        <source>Acquisition P=f(t)</source>
        <translation>Acquisition P=f(t)</translation>
    </message>
    <message>
        <source>Sélection des courbes</source>
        <translation>Curve selection</translation>
    </message>
    <message>
        <source>Température de la série %d</source>
        <translation>Temperature of series %d</translation>
    </message>
    <message>
        <source>Choisir la courbe %d</source>
        <translation>Choose curve %d</translation>
    </message>
    <message>
        <source>Type de régression de la courbe %d</source>
        <translation>Regression type of curve %d</translation>
    </message>
    <message>
        <source>Tracer la régression de la courbe %d</source>
        <translation>Draw the regression of curve %d</translation>
    </message>
    <message>
        <source>Cacher la régression de la courbe %d</source>
        <translation>Hide the regression of curve %d</translation>
    </message>
    <message>
        <source>Calculer la régression de la courbe %d</source>
        <translation>Compute the regression of curve %d</translation>
    </message>
    <message>
        <source>Effacer la ligne %d</source>
        <translation>Clear row %d</translation>
    </message>
    <message>
        <source>Mémoriser la ligne %d</source>
        <translation>Store row %d</translation>
    </message>
    <message>
        <source>Sélectionner des points de la courbe %d</source>
        <translation>Select points of curve %d</translation>
    </message>
    <message>
        <source>Désélectionner des points de la courbe %d</source>
        <translation>Deselect points of curve %d</translation>
    </message>
    <message>
        <source>Coller dans la courbe %d</source>
        <translation>Paste into curve %d</translation>
    </message>
    <message>
        <source>Opérations sur la courbe %d</source>
        <translation>Operations on curve %d</translation>
    </message>
    <message>
        <source>Inverser la courbe %d</source>
        <translation>Invert curve %d</translation>
    </message>
    <message>
        <source>Ajouter un offset à la courbe %d</source>
        <translation>Add an offset to curve %d</translation>
    </message>
    <message>
        <source>Décaler la courbe %d</source>
        <translation>Shift curve %d</translation>
    </message>
    <message>
        <source>Changer l&apos;intitulé de la courbe %d</source>
        <translation>Rename curve %d</translation>
    </message>
    <message>
        <source>Normaliser la courbe %d</source>
        <translation>Normalise curve %d</translation>
    </message>
    <message>
        <source>Dénormaliser la courbe %d</source>
        <translation>Denormalise curve %d</translation>
    </message>
    <message>
        <source>Choisir la régression %d</source>
        <translation>Choose regression %d</translation>
    </message>
    <message>
        <source>Changer le type de la régression %d</source>
        <translation>Change the type of regression %d</translation>
    </message>
    <message>
        <source>Tracer la régression %d</source>
        <translation>Draw regression %d</translation>
    </message>
    <message>
        <source>Effacer le tracé de la régression %d</source>
        <translation>Hide regression %d</translation>
    </message>
    <message>
        <source>Calculer la régression %d</source>
        <translation>Compute regression %d</translation>
    </message>
    <message>
        <source>Choisir les graphes à tracer</source>
        <translation>Choose the graphs to draw</translation>
    </message>
    <message>
        <source>Choisir le point %d de la régression %d</source>
        <translation>Pick point %d of regression %d</translation>
    </message>
    <message>
        <source>Balayage de la courbe %d</source>
        <translation>Scan of curve %d</translation>
    </message>
</context>
<context>
    <name>vex::CAcqSeriesDlg</name>
    <message>
        <source>Acq. P=f(Ilaser) et P=f(Vlaser)</source>
        <translation>Acq. P=f(Ilaser) and P=f(Vlaser)</translation>
    </message>
    <message>
        <source>Choix série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Série &amp;1</source>
        <translation>Series &amp;1</translation>
    </message>
    <message>
        <source>Série &amp;2</source>
        <translation>Series &amp;2</translation>
    </message>
    <message>
        <source>Série &amp;3</source>
        <translation>Series &amp;3</translation>
    </message>
    <message>
        <source>&amp;Acquérir</source>
        <translation>&amp;Acquire</translation>
    </message>
    <message>
        <source>&amp;Initialiser série</source>
        <translation>&amp;Clear series</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>vex::CAcqTimeDlg</name>
    <message>
        <source>Acq. P=f(t) et ILaser=f(t)</source>
        <translation>Acq. P=f(t) and ILaser=f(t)</translation>
    </message>
    <message>
        <source>Intervalle entre les acq.(s):</source>
        <translation>Interval between acq. (s):</translation>
    </message>
    <message>
        <source>&amp;Acquérir</source>
        <translation>&amp;Acquire</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
</context>
<context>
    <name>vex::CBenchSimPanel</name>
    <message>
        <source>Banc simulé</source>
        <translation>Simulated bench</translation>
    </message>
    <message>
        <source>Peltier en marche</source>
        <translation>Peltier on</translation>
    </message>
    <message>
        <source>Courant laser :</source>
        <translation>Laser current:</translation>
    </message>
    <message>
        <source>Température de consigne :</source>
        <translation>Set temperature:</translation>
    </message>
    <message>
        <source>Diode :</source>
        <translation>Diode:</translation>
    </message>
</context>
<context>
    <name>vex::CCurveSelectDlg</name>
    <message>
        <source>Sélection des courbes à visualiser</source>
        <translation>Curves to show</translation>
    </message>
    <message>
        <source>Type de graphe</source>
        <translation>Graph type</translation>
    </message>
    <message>
        <source>N° de la série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Série &amp;1</source>
        <translation>Series &amp;1</translation>
    </message>
    <message>
        <source>&amp;Série &amp;2</source>
        <translation>Series &amp;2</translation>
    </message>
    <message>
        <source>Série &amp;3</source>
        <translation>Series &amp;3</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>vex::CDiodeDlg</name>
    <message>
        <source>Caractéristiques de la diode</source>
        <translation>Diode characteristics</translation>
    </message>
    <message>
        <source>&amp;Méthode du seuil :</source>
        <translation>Threshold &amp;method:</translation>
    </message>
    <message>
        <source>Température (°C) :</source>
        <translation>Temperature (°C):</translation>
    </message>
    <message>
        <source>Série &amp;%1</source>
        <translation>Series &amp;%1</translation>
    </message>
    <message>
        <source>Tracer les &amp;constructions sur P=f(Ilaser)</source>
        <translation>Draw the &amp;constructions on P=f(Ilaser)</translation>
    </message>
    <message>
        <source>Température de la série %1 : tapez un nombre en degrés Celsius.
</source>
        <translation>Temperature of series %1: type a number in degrees Celsius.
</translation>
    </message>
    <message>
        <source>Aucune série ne contient de points.
</source>
        <translation>No series holds any point.
</translation>
    </message>
</context>
<context>
    <name>vex::CEurosmartDlg</name>
    <message>
        <source>Lecture paramètres carte Eurosmart</source>
        <translation>Eurosmart card readings</translation>
    </message>
    <message>
        <source>Voies d&apos;acquisition</source>
        <translation>Acquisition channels</translation>
    </message>
    <message>
        <source>&amp;Ilaser voie 0, Vlaser voie 1</source>
        <translation>&amp;Ilaser channel 0, Vlaser channel 1</translation>
    </message>
    <message>
        <source>Ilaser voie 1, &amp;Vlaser voie 0</source>
        <translation>Ilaser channel 1, &amp;Vlaser channel 0</translation>
    </message>
    <message>
        <source>&amp;Lire</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>vex::CFitDlg</name>
    <message>
        <source>Régressions linéaires et polynomiales</source>
        <translation>Linear and polynomial regressions</translation>
    </message>
    <message>
        <source>N° du graphe</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Courbe &amp;%1</source>
        <translation>Curve &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Tracer la régression sur le graphe</source>
        <translation>&amp;Draw the fit on the graph</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>&amp;Ajouter</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Retirer</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Courbe %1:
%2 élément(s) sélectionné(s)</source>
        <translation>Curve %1:
%2 item(s) selected</translation>
    </message>
    <message>
        <source>Sélectionner les segments à ajouter...</source>
        <translation>Select the segments to add...</translation>
    </message>
    <message>
        <source>Sélectionner les segments à retirer...</source>
        <translation>Select the segments to remove...</translation>
    </message>
    <message>
        <source>Courbe %1:
%2 élément(s) sélectionné(s)
%3 élément(s) ajouté(s)</source>
        <translation>Curve %1:
%2 item(s) selected
%3 item(s) added</translation>
    </message>
    <message>
        <source>Courbe %1:
%2 élément(s) sélectionné(s)
%3 élément(s) retiré(s)</source>
        <translation>Curve %1:
%2 item(s) selected
%3 item(s) removed</translation>
    </message>
    <message>
        <source>Calcul régression d&apos;ordre %1 OK !</source>
        <translation>Order %1 fit computed!</translation>
    </message>
    <message>
        <source>Le calcul de la régression a échoué !</source>
        <translation>The fit failed!</translation>
    </message>
</context>
<context>
    <name>vex::CPointEditDlg</name>
    <message>
        <source>Edition des points du graphe</source>
        <translation>Edit the graph&apos;s points</translation>
    </message>
    <message>
        <source>Valeurs contenues dans le tableau:</source>
        <translation>Values in the table:</translation>
    </message>
    <message>
        <source>&amp;N° de ligne:</source>
        <translation>&amp;Row:</translation>
    </message>
    <message>
        <source>&amp;Mémoriser</source>
        <translation>&amp;Store</translation>
    </message>
    <message>
        <source>&amp;Effacer ligne</source>
        <translation>C&amp;lear row</translation>
    </message>
    <message>
        <source>Ligne &amp;suivante</source>
        <translation>&amp;Next row</translation>
    </message>
    <message>
        <source>Ligne &amp;précédante</source>
        <translation>&amp;Previous row</translation>
    </message>
    <message>
        <source>&amp;Aller à cette ligne</source>
        <translation>&amp;Go to this row</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>vex::CVexView</name>
    <message>
        <source>Fichiers texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||</source>
        <translation>Text files (*.txt) | *.txt |All files (*.*) | *.* ||</translation>
    </message>
    <message>
        <source>Zoom impossible : le rectangle contient moins de deux points d&apos;une courbe</source>
        <translation>Cannot zoom: the rectangle holds fewer than two points of a curve</translation>
    </message>
    <message>
        <source>Ce fichier existe déjà. Voulez-vous le remplacer ?</source>
        <translation>This file already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>vex::ShellResources</name>
    <message>
        <source>Logiciel banc de test laser
Version %1</source>
        <translation>Laser test bench software
Version %1</translation>
    </message>
    <message>
        <source>18/12/26: Nouvelle interface multi-documents, 8 documents au plus</source>
        <translation>18/12/26: New multiple-document interface, 8 documents at most</translation>
    </message>
    <message>
        <source>18/12/26: Lecture des coordonnées relatives dans la barre d&apos;état</source>
        <translation>18/12/26: Relative coordinates in the status bar</translation>
    </message>
    <message>
        <source>18/12/26: Impression et aperçu avant impression du graphe</source>
        <translation>18/12/26: Printing and print preview of the graph</translation>
    </message>
    <message>
        <source>18/12/26: Liste des 4 derniers fichiers ouverts</source>
        <translation>18/12/26: List of the last 4 files opened</translation>
    </message>
    <message>
        <source>17/12/26: Refus des fichiers .ban tronqués ou incohérents</source>
        <translation>17/12/26: Truncated or inconsistent .ban files are refused</translation>
    </message>
    <message>
        <source>17/12/26: Enregistrement sûr par fichier temporaire</source>
        <translation>17/12/26: Safe saving through a temporary file</translation>
    </message>
</context>
<context>
    <name>vex::texts</name>
    <message>
        <source>Erreur de connexion à Driver X !</source>
        <translation>Cannot connect to Driver X!</translation>
    </message>
    <message>
        <source>Carte Eurosmart non trouvée !</source>
        <translation>Eurosmart card not found!</translation>
    </message>
    <message>
        <source>Erreur de lecture Labmaster !</source>
        <translation>Labmaster read error!</translation>
    </message>
    <message>
        <source>Erreur de lecture carte Eurosmart !</source>
        <translation>Eurosmart card read error!</translation>
    </message>
    <message>
        <source>Acq. terminées pour cette série !</source>
        <translation>Acquisitions done for this series!</translation>
    </message>
    <message>
        <source>Pour chaque température, choisir une autre série.
Cliquer sur Acquérir pour prendre UNE mesure.</source>
        <translation>For each temperature, choose another series.
Click Acquire to take ONE measurement.</translation>
    </message>
    <message>
        <source>Spécifier l&apos;intervalle de temps entre les acquisitions et cliquer sur Acquérir...</source>
        <translation>Set the time between acquisitions and click Acquire...</translation>
    </message>
    <message>
        <source>Ilaser(mA): ?
Vlaser(V): ?</source>
        <translation>Ilaser(mA): ?
Vlaser(V): ?</translation>
    </message>
    <message>
        <source>Série %d: %d/%d
ILaser(mA):%1.2f
VLaser(V) :%1.2f
P(mW) :%11.3e</source>
        <translation>Series %d: %d/%d
ILaser(mA):%1.2f
VLaser(V) :%1.2f
P(mW) :%11.3e</translation>
    </message>
    <message>
        <source>Série %d initialisée !</source>
        <translation>Series %d cleared!</translation>
    </message>
    <message>
        <source>Nb. de mesures dans la série: %d</source>
        <translation>Measurements in the series: %d</translation>
    </message>
    <message>
        <source>Classement série %d</source>
        <translation>Sorting series %d</translation>
    </message>
    <message>
        <source>(%d)
Erreur de conversion A/N !</source>
        <translation>(%d)
A/D conversion error!</translation>
    </message>
</context>
</TS>
