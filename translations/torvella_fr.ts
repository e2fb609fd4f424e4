<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Bar</name>
    <message>
        <source>%1 stock %2</source>
        <translation>%1, stock %2</translation>
    </message>
    <message>
        <source>more than the %1 in stock</source>
        <translation>dépasse le stock de %1</translation>
    </message>
    <message>
        <source>covered by the %1 in stock</source>
        <translation>couvert par le stock de %1</translation>
    </message>
    <message>
        <source>%1 price %2, %3</source>
        <translation>%1, prix %2, %3</translation>
    </message>
    <message>
        <source>COST</source>
        <translation>PRIX</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>FIN</translation>
    </message>
</context>
<context>
    <name>Buildings</name>
    <message>
        <source>BARRACK</source>
        <translation>CASERNE</translation>
    </message>
    <message>
        <source>USED TO CREATE WAR FISHES</source>
        <translation>CRÉE LES POISSONS DE GUERRE</translation>
    </message>
    <message>
        <source>RESEARCH CENTER</source>
        <translation>LABORATOIRE</translation>
    </message>
    <message>
        <source>USED TO ENABLE RESEARCH</source>
        <translation>PERMET LA RECHERCHE</translation>
    </message>
    <message>
        <source>WONDER</source>
        <translation>MERVEILLE</translation>
    </message>
    <message>
        <source>UNDERWATER WONDER</source>
        <translation>MERVEILLE SOUS-MARINE</translation>
    </message>
    <message>
        <source>CORAL WALL</source>
        <translation>MUR DE CORAIL</translation>
    </message>
    <message>
        <source>USED TO PROTECT CLOWN FISHES</source>
        <translation>PROTÈGE LES POISSONS-CLOWNS</translation>
    </message>
    <message>
        <source>OUTPOST</source>
        <translation>AVANT-POSTE</translation>
    </message>
    <message>
        <source>USED TO DETECT ENEMY ATTACKS</source>
        <translation>DÉTECTE LES ATTAQUES ENNEMIES</translation>
    </message>
    <message>
        <source>WAR FACTORY</source>
        <translation>USINE DE GUERRE</translation>
    </message>
    <message>
        <source>USED TO UPGRADE WAR FISHES</source>
        <translation>AMÉLIORE LES POISSONS DE GUERRE</translation>
    </message>
    <message>
        <source>WAREHOUSE</source>
        <translation>ENTREPÔT</translation>
    </message>
    <message>
        <source>USED TO STORE RESSOURCES</source>
        <translation>STOCKE LES RESSOURCES</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essayez « %1 --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and quits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Keeps the saved game in &lt;path&gt;.</source>
        <translation>Garde la partie sauvegardée dans &lt;chemin&gt;.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Speaks the language of &lt;code&gt;: %1.</source>
        <translation>Parle la langue de &lt;code&gt; : %1.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the game takes options only.</source>
        <translation>argument inattendu « %1 » ; le jeu n&apos;accepte que des options.</translation>
    </message>
    <message>
        <source>--save-file needs a path; an empty one names no file.</source>
        <translation>--save-file demande un chemin ; un chemin vide ne désigne aucun fichier.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>TORVELLA II, an economy and building game under the sea.
Played with the mouse or the keys (%1, %2, %3, the arrows;
see the manual page), and read by screen readers. EXIT, a stock
figure or closing the window ends the game, saved.
The settings of the Settings menu are kept in
~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when set).</source>
        <translation>TORVELLA II, un jeu d&apos;économie et de construction sous la mer.
Se joue à la souris ou au clavier (%1, %2, %3, les flèches ;
voir la page de manuel), et avec les lecteurs d&apos;écran. FIN, un
chiffre de stock ou la fermeture de la fenêtre sauvegarde la partie et la termine.
Les réglages du menu Paramètres sont gardés dans
~/.config/torvella/torvella.conf (sous $XDG_CONFIG_HOME s&apos;il est défini).</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>BUILD</source>
        <translation>BÂTIR</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>VUE D&apos;ENSEMBLE</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRE DE CONSTRUCTION</translation>
    </message>
    <message>
        <source>TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD</source>
        <translation>POUR CONSTRUIRE, CHOISIR DANS LA LISTE, PUIS CLIQUER SUR BÂTIR</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER picture</source>
        <translation>image du CENTRE DE CONSTRUCTION</translation>
    </message>
    <message>
        <source>no building chosen</source>
        <translation>aucun bâtiment choisi</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>image : %1</translation>
    </message>
    <message>
        <source>construction progress</source>
        <translation>avancement de la construction</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Plus &amp;rapide</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Plus &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Pause when the window is &amp;inactive</source>
        <translation>Pause quand la fenêtre est &amp;inactive</translation>
    </message>
    <message>
        <source>&amp;Notify when work is done</source>
        <translation>&amp;Notifier la fin des travaux</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Show &amp;menu bar</source>
        <translation>Afficher la &amp;barre de menus</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;About TORVELLA II</source>
        <translation>À &amp;propos de TORVELLA II</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Sea &amp;ambience</source>
        <translation>&amp;Ambiance marine</translation>
    </message>
    <message>
        <source>M&amp;ute when the window is inactive</source>
        <translation>Co&amp;uper le son quand la fenêtre est inactive</translation>
    </message>
    <message>
        <source>&amp;Effects volume</source>
        <translation>Volume des &amp;effets</translation>
    </message>
    <message>
        <source>Ambience &amp;volume</source>
        <translation>&amp;Volume de l&apos;ambiance</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>C&amp;ontraste élevé</translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>It stays where it is, untouched, and this game will not be saved over it.</source>
        <translation>Elle reste où elle est, intacte, et cette partie ne sera pas sauvegardée par-dessus.</translation>
    </message>
    <message>
        <source>It stays as it is, and this game is played without saving.</source>
        <translation>Elle reste telle quelle, et cette partie se joue sans sauvegarde.</translation>
    </message>
    <message>
        <source>This game will neither continue it nor save over it: a new game can be played, without saving.</source>
        <translation>Cette partie ne la continuera pas et ne l&apos;écrasera pas : une nouvelle partie peut être jouée, sans sauvegarde.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays where it is and this game will not be saved over it.</source>
        <translation>Elle n&apos;a pas pu être mise de côté ; elle reste donc où elle est et cette partie ne sera pas sauvegardée par-dessus.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1.</source>
        <translation>Elle a été mise de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>The saved game %1 was written by a newer version of TORVELLA II.

%2</source>
        <translation>La partie sauvegardée %1 a été écrite par une version plus récente de TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

%3</source>
        <translation>La partie sauvegardée %1 est inutilisable : %2.

%3</translation>
    </message>
    <message>
        <source>Play goes on, and the game tries again at its next save.</source>
        <translation>La partie continue, et le jeu réessaiera à la prochaine sauvegarde.</translation>
    </message>
    <message>
        <source>The game ends now, and what was played since its last save is lost.</source>
        <translation>La partie s&apos;arrête maintenant, et ce qui a été joué depuis la dernière sauvegarde est perdu.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

This game is played without saving.</source>
        <translation>La partie sauvegardée %1 est inutilisable : %2.

Cette partie se joue sans sauvegarde.</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>La partie n&apos;a pas pu être sauvegardée dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>GameStatistics</name>
    <message>
        <source>New best: %1 after %2</source>
        <translation>Nouveau record : %1 en %2</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>An economy and building game under the sea.</source>
        <translation>Un jeu d&apos;économie et de construction sous la mer.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The TORVELLA II authors</source>
        <translation>Copyright © 2026 Les auteurs de TORVELLA II</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Licence : GPL-3.0-or-later. Ce programme est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License, version 3 ou toute version ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>About TORVELLA II</source>
        <translation>À propos de TORVELLA II</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>TORVELLA II speaks %1 from its next start.</source>
        <translation>TORVELLA II parlera %1 dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>game time (ms)</source>
        <translation>temps de jeu (ms)</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves the yellow focus ring through the controls that act on a click, on the screen and on the bar, EXIT included; the four stock figures, which end the game, are left to the mouse</source>
        <translation>déplace l&apos;anneau jaune du focus entre les commandes qui répondent à un clic, sur l&apos;écran et sur la barre, FIN comprise ; les quatre chiffres de stock, qui terminent la partie, restent à la souris</translation>
    </message>
    <message>
        <source>acts as a click on the control in the ring; the ring on the clown fish shows its price, as the pointer does</source>
        <translation>agit comme un clic sur la commande dans l&apos;anneau ; l&apos;anneau sur le poisson-clown montre son prix, comme le pointeur</translation>
    </message>
    <message>
        <source>select a line of the construction list, which has the focus whenever the construction center shows</source>
        <translation>choisissent une ligne de la liste de construction, qui a le focus dès que le centre de construction s&apos;affiche</translation>
    </message>
    <message>
        <source>pauses the game, and resumes it</source>
        <translation>met la partie en pause, et la reprend</translation>
    </message>
    <message>
        <source>a faster or a slower game: x1, x2, x4</source>
        <translation>une partie plus rapide ou plus lente : x1, x2, x4</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>hides the menu bar, and shows it again</source>
        <translation>masque la barre de menus, et l&apos;affiche à nouveau</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>plein écran, et retour</translation>
    </message>
    <message>
        <source>leaves full screen</source>
        <translation>quitte le plein écran</translation>
    </message>
    <message>
        <source>opens the statistics: the economy over the game&apos;s time, and the best times</source>
        <translation>ouvre les statistiques : l&apos;économie au fil du temps de jeu, et les records</translation>
    </message>
    <message>
        <source>sound on, and off</source>
        <translation>active le son, et le coupe</translation>
    </message>
    <message>
        <source>opens the Game menu; the arrows, %1 and %2 go through the menus, and Alt+G, Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar</source>
        <translation>ouvre le menu Jeu ; les flèches, %1 et %2 parcourent les menus, et Alt+J, Alt+P, Alt+A ouvrent les menus Jeu, Paramètres et Aide de la barre de menus</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>PLEASE SELECT DESIRED RESSOURCE</source>
        <translation>VEUILLEZ CHOISIR UNE RESSOURCE</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRE DE CONSTRUCTION</translation>
    </message>
    <message>
        <source>RESSOURCE CENTER</source>
        <translation>CENTRE DES RESSOURCES</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>VUE D&apos;ENSEMBLE</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>pink tube sponges with two dark fish</source>
        <translation>des éponges tubulaires roses avec deux poissons sombres</translation>
    </message>
    <message>
        <source>a reef with a school of yellow-striped fish</source>
        <translation>un récif avec un banc de poissons rayés de jaune</translation>
    </message>
    <message>
        <source>an orange clown fish among purple-tipped anemone tentacles</source>
        <translation>un poisson-clown orange parmi des tentacules d&apos;anémone aux pointes violettes</translation>
    </message>
    <message>
        <source>green branching sea weed against dark water</source>
        <translation>une algue verte ramifiée sur fond d&apos;eau sombre</translation>
    </message>
    <message>
        <source>a dense school of small golden fish</source>
        <translation>un banc dense de petits poissons dorés</translation>
    </message>
    <message>
        <source>orange coral polyps on a red sponge</source>
        <translation>des polypes de corail orange sur une éponge rouge</translation>
    </message>
    <message>
        <source>a brown and white spiral shell</source>
        <translation>un coquillage en spirale brun et blanc</translation>
    </message>
    <message>
        <source>a coral-covered wreck and a large dark angelfish with a yellow patch</source>
        <translation>une épave couverte de corail et un grand poisson-ange sombre à tache jaune</translation>
    </message>
    <message>
        <source>two black-and-white bannerfish above pink tube sponges</source>
        <translation>deux poissons-cochers noir et blanc au-dessus d&apos;éponges tubulaires roses</translation>
    </message>
    <message>
        <source>an underwater cave mouth with shafts of light over soft coral</source>
        <translation>l&apos;entrée d&apos;une grotte sous-marine, des rais de lumière sur du corail mou</translation>
    </message>
    <message>
        <source>a broad white table coral on a reef</source>
        <translation>un large corail tabulaire blanc sur un récif</translation>
    </message>
    <message>
        <source>a red coral wall beside a dense school of small silver fish</source>
        <translation>un mur de corail rouge près d&apos;un banc dense de petits poissons argentés</translation>
    </message>
    <message>
        <source>a coral-encrusted wreck with a school of small fish</source>
        <translation>une épave incrustée de corail avec un banc de petits poissons</translation>
    </message>
    <message>
        <source>large orange barrel sponges on a reef</source>
        <translation>de grandes éponges barriques orange sur un récif</translation>
    </message>
</context>
<context>
    <name>PlayerRecords</name>
    <message>
        <source>the best time of milestone %1, %2 ms, lies outside 0 to %3 ms</source>
        <translation>le record de l&apos;étape %1, %2 ms, n&apos;est pas entre 0 et %3 ms</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>They stay as they are, and this game keeps no records.</source>
        <translation>Ils restent tels quels, et cette partie n&apos;enregistre aucun record.</translation>
    </message>
    <message>
        <source>%1 is left as it is: %2</source>
        <translation>Le fichier %1 reste tel quel : %2</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>le fichier est inaccessible (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c&apos;est %1, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>le fichier est illisible (%1)</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a newer version of TORVELLA II.

%2</source>
        <translation>Vos records dans %1 ont été écrits par une version plus récente de TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>They could not be moved aside, so they stay as they are and this game keeps no records.</source>
        <translation>Ils n&apos;ont pas pu être mis de côté ; ils restent donc tels quels et cette partie n&apos;enregistre aucun record.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

They have been moved aside as %3, and new records start.</source>
        <translation>Vos records dans %1 sont inutilisables : %2.

Ils ont été mis de côté sous le nom %3, et les records repartent de zéro.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

%3</source>
        <translation>Vos records dans %1 sont inutilisables : %2.

%3</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>le fichier appartient à l&apos;utilisateur numéro %1 et ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>le fichier appartient à l&apos;utilisateur %1 et ne peut pas être ouvert (%2)</translation>
    </message>
</context>
<context>
    <name>RecordsJson</name>
    <message>
        <source>the file is larger than 4 KiB</source>
        <translation>le fichier dépasse 4 Kio</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>le fichier n&apos;est pas du JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>le fichier ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>le champ &quot;%1&quot; figure deux fois dans un même objet</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown</source>
        <translation>le champ &quot;%1&quot; est inconnu</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>le champ &quot;%1&quot; manque</translation>
    </message>
    <message>
        <source>&quot;best&quot; is not a list of %1 times</source>
        <translation>&quot;best&quot; n&apos;est pas une liste de %1 temps</translation>
    </message>
    <message>
        <source>time %1 of &quot;best&quot; is neither null nor a whole number of milliseconds up to %2</source>
        <translation>le temps %1 de &quot;best&quot; n&apos;est ni null ni un nombre entier de millisecondes jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not a whole number from 1 to %1</source>
        <translation>&quot;format&quot; n&apos;est pas un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>une version plus récente du jeu l&apos;a écrit (format %1)</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SEA WEED</source>
        <translation>ALGUE</translation>
    </message>
    <message>
        <source>GLASS FISH</source>
        <translation>POISSON DE VERRE</translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation>CORAIL</translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation>COQUILLAGE</translation>
    </message>
</context>
<context>
    <name>Ressource</name>
    <message>
        <source>USED AS FOOD AND FOR RESEARCH</source>
        <translation>VIVRES ET RECHERCHE</translation>
    </message>
    <message>
        <source>USED MAINLY AS FOOD</source>
        <translation>SURTOUT DES VIVRES</translation>
    </message>
    <message>
        <source>USED IN BUILDINGS AND RESEARCHS</source>
        <translation>BÂTIMENTS ET RECHERCHES</translation>
    </message>
    <message>
        <source>USED IN RESEARCH MAINLY</source>
        <translation>SURTOUT LA RECHERCHE</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>VUE D&apos;ENSEMBLE</translation>
    </message>
    <message>
        <source>TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH</source>
        <translation>POUR PLUS DE REVENU, CHOISIR LA RESSOURCE, PUIS COMMANDER UN POISSON-CLOWN</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER</source>
        <translation>CENTRE DES RESSOURCES</translation>
    </message>
    <message>
        <source>CLOWN FISH</source>
        <translation>POISSON-CLOWN</translation>
    </message>
    <message>
        <source>%1 income %2</source>
        <translation>%1, revenu %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>choix actuel</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER picture</source>
        <translation>image du CENTRE DES RESSOURCES</translation>
    </message>
    <message>
        <source>no resource chosen</source>
        <translation>aucune ressource choisie</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>image : %1</translation>
    </message>
    <message>
        <source>clown-fish order progress</source>
        <translation>avancement de la commande de poisson-clown</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>REVENU</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Run-time error &apos;6&apos;: Overflow</source>
        <translation>Erreur d&apos;exécution &apos;6&apos; : Dépassement de capacité</translation>
    </message>
    <message>
        <source>Run-time error &apos;9&apos;: Subscript out of range</source>
        <translation>Erreur d&apos;exécution &apos;9&apos; : Indice hors limites</translation>
    </message>
    <message>
        <source>Run-time error &apos;16&apos;: Floating-point fault</source>
        <translation>Erreur d&apos;exécution &apos;16&apos; : Erreur de virgule flottante</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Erreur d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>creating a temporary file</source>
        <translation>création d&apos;un fichier temporaire</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>synchronisation sur le disque</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>fermeture</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>ouverture du dossier</translation>
    </message>
    <message>
        <source>flushing the folder to the disk</source>
        <translation>synchronisation du dossier sur le disque</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>le dossier %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>renaming over the saved game</source>
        <translation>renommage par-dessus la partie sauvegardée</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the time to the next income, %1 ms, lies outside 0 to %2 ms</source>
        <translation>le délai avant le prochain revenu, %1 ms, n&apos;est pas entre 0 et %2 ms</translation>
    </message>
    <message>
        <source>the speed x%1 is not x1, x2 or x4</source>
        <translation>la vitesse x%1 n&apos;est ni x1, ni x2, ni x4</translation>
    </message>
    <message>
        <source>stock %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>le stock %1 « %2 » n&apos;est pas un nombre entier que le jeu peut contenir</translation>
    </message>
    <message>
        <source>income %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>le revenu %1 « %2 » n&apos;est pas un nombre entier que le jeu peut contenir</translation>
    </message>
    <message>
        <source>building kind %1 is not in the catalogue</source>
        <translation>le type de bâtiment %1 n&apos;est pas au catalogue</translation>
    </message>
    <message>
        <source>building kind %1 is on the list twice</source>
        <translation>le type de bâtiment %1 figure deux fois dans la liste</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is not in the catalogue</source>
        <translation>le type %1 de la construction n&apos;est pas au catalogue</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is still on the list</source>
        <translation>le type %1 de la construction est encore dans la liste</translation>
    </message>
    <message>
        <source>the construction fill %1 lies outside its track, %2 to below %3</source>
        <translation>l&apos;avancement %1 de la construction sort de sa barre, qui va de %2 à moins de %3</translation>
    </message>
    <message>
        <source>the order&apos;s resource %1 is not one of 0 to 3</source>
        <translation>la ressource %1 de la commande n&apos;est pas entre 0 et 3</translation>
    </message>
    <message>
        <source>the order fill %1 lies outside its track, %2 to below %3</source>
        <translation>l&apos;avancement %1 de la commande sort de sa barre, qui va de %2 à moins de %3</translation>
    </message>
    <message>
        <source>the history&apos;s time, %1 ms, is negative</source>
        <translation>le temps de l&apos;historique, %1 ms, est négatif</translation>
    </message>
    <message>
        <source>the history holds %1 points, more than %2</source>
        <translation>l&apos;historique contient %1 points, plus de %2</translation>
    </message>
    <message>
        <source>history point %1 at %2 ms does not come after the one before it within the history&apos;s 0 to %3 ms</source>
        <translation>le point %1 de l&apos;historique, à %2 ms, ne suit pas le précédent dans l&apos;historique, de 0 à %3 ms</translation>
    </message>
    <message>
        <source>history point %1, series %2: %3, %4 and %5 are not whole figures with the lowest and the highest around the first</source>
        <translation>point %1 de l&apos;historique, série %2 : %3, %4 et %5 ne sont pas des nombres entiers dont le premier se situe entre le plus bas et le plus haut</translation>
    </message>
    <message>
        <source>the history holds %1 marks, more than %2</source>
        <translation>l&apos;historique contient %1 marques, plus de %2</translation>
    </message>
    <message>
        <source>history mark %1 at %2 ms comes before the one before it or outside the history&apos;s 0 to %3 ms</source>
        <translation>la marque %1 de l&apos;historique, à %2 ms, vient avant la précédente ou hors de l&apos;historique, de 0 à %3 ms</translation>
    </message>
    <message>
        <source>history mark %1, a payment, has the subject %2 and the income %3 where it has none</source>
        <translation>la marque %1 de l&apos;historique, un paiement, a l&apos;objet %2 et le revenu %3, alors qu&apos;un paiement n&apos;en a pas</translation>
    </message>
    <message>
        <source>history mark %1 completes a building of kind %2, which is not in the catalogue</source>
        <translation>la marque %1 de l&apos;historique achève un bâtiment de type %2, qui n&apos;est pas au catalogue</translation>
    </message>
    <message>
        <source>history mark %1 completes the building of kind %2 once more, or as %3 marks, or with an income</source>
        <translation>la marque %1 de l&apos;historique achève une nouvelle fois le bâtiment de type %2, ou avec le compte %3, ou avec un revenu</translation>
    </message>
    <message>
        <source>history mark %1 raises the income of resource %2 to %3: no resource of 0 to 3, or no whole figure</source>
        <translation>la marque %1 de l&apos;historique porte le revenu de la ressource %2 à %3 : pas une ressource de 0 à 3, ou pas un nombre entier</translation>
    </message>
    <message>
        <source>history mark %1 stands for %2 marks, fewer than one</source>
        <translation>la marque %1 de l&apos;historique vaut pour %2 marques, moins d&apos;une</translation>
    </message>
    <message>
        <source>milestone %1 at %2 ms lies outside the history&apos;s 0 to %3 ms</source>
        <translation>l&apos;étape %1, à %2 ms, est hors de l&apos;historique, qui va de 0 à %3 ms</translation>
    </message>
    <message>
        <source>the history completes the building of kind %1, which is still on the list or under way</source>
        <translation>l&apos;historique achève le bâtiment de type %1, qui est encore dans la liste ou en construction</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>un objet spécial</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it</source>
        <translation>un autre TORVELLA II l&apos;utilise</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it (process %1 on %2)</source>
        <translation>un autre TORVELLA II l&apos;utilise (processus %1 sur %2)</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>elle est inaccessible (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c&apos;est %1, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>elle est illisible (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 now, not a file</source>
        <translation>%1 est maintenant %2, pas un fichier</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 est illisible (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>elle appartient à l&apos;utilisateur numéro %1 et ne peut pas être ouverte (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>elle appartient à l&apos;utilisateur %1 et ne peut pas être ouverte (%2)</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>the field &quot;%1&quot;%2 is missing</source>
        <translation>le champ &quot;%1&quot;%2 manque</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;%2 is unknown</source>
        <translation>le champ &quot;%1&quot;%2 est inconnu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of 4 texts</source>
        <translation>&quot;%1&quot; n&apos;est pas une liste de 4 textes</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; is not a list</source>
        <translation>&quot;buildings&quot; n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor an object</source>
        <translation>&quot;%1&quot; n&apos;est ni null ni un objet</translation>
    </message>
    <message>
        <source> of &quot;%1&quot;</source>
        <translation> de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;screen&quot; is not one of %1</source>
        <translation>&quot;screen&quot; ne vaut aucune des valeurs %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>le fichier n&apos;est pas du JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>le fichier ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>le champ &quot;%1&quot; figure deux fois dans un même objet</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>une version plus récente du jeu l&apos;a écrite (format %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a figure that is not a whole number</source>
        <translation>&quot;%1&quot; contient une valeur qui n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>&quot;%1&quot; n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>a series of &quot;points&quot; is neither a figure nor a list of its first, lowest and highest figures</source>
        <translation>une série de &quot;points&quot; n&apos;est ni un nombre ni une liste de sa première valeur, de la plus basse et de la plus haute</translation>
    </message>
    <message>
        <source>a point of &quot;points&quot; is not its time and %1 series</source>
        <translation>un point de &quot;points&quot; ne se compose pas de son temps et de %1 séries</translation>
    </message>
    <message>
        <source>a mark of &quot;marks&quot; is not its time, kind, subject, income and count</source>
        <translation>une marque de &quot;marks&quot; ne se compose pas du temps, du type, de l&apos;objet, du revenu et du compte</translation>
    </message>
    <message>
        <source>a mark&apos;s kind is not one of %1</source>
        <translation>le type d&apos;une marque ne vaut aucune des valeurs %1</translation>
    </message>
    <message>
        <source>&quot;reached&quot; is not a list of %1</source>
        <translation>&quot;reached&quot; n&apos;est pas une liste de %1 temps</translation>
    </message>
    <message>
        <source>&quot;history&quot; is not an object</source>
        <translation>&quot;history&quot; n&apos;est pas un objet</translation>
    </message>
    <message>
        <source> of &quot;history&quot;</source>
        <translation> de &quot;history&quot;</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>le fichier dépasse %1 Kio</translation>
    </message>
</context>
<context>
    <name>SeriesWords</name>
    <message>
        <source>%1 stock</source>
        <translation>%1 (stock)</translation>
    </message>
    <message>
        <source>%1 income</source>
        <translation>%1 (revenu)</translation>
    </message>
    <message>
        <source>Game time</source>
        <translation>Temps de jeu</translation>
    </message>
</context>
<context>
    <name>Titre</name>
    <message>
        <source>NEW GAME</source>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
</context>
<context>
    <name>WorkDoneNotices</name>
    <message>
        <source>%1 is built</source>
        <translation>%1 : construction terminée</translation>
    </message>
    <message>
        <source>%1 income is now %2</source>
        <translation>%1 : le revenu est maintenant de %2</translation>
    </message>
</context>
<context>
    <name>torvella::EconomyChart</name>
    <message>
        <source>Economy chart</source>
        <translation>Graphique de l&apos;économie</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Pas encore de chiffres</translation>
    </message>
    <message>
        <source>The stocks</source>
        <translation>Les stocks</translation>
    </message>
    <message>
        <source>The incomes</source>
        <translation>Les revenus</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a linear scale; the table holds the figures.</source>
        <translation>%1 au fil du temps de jeu, sur une échelle linéaire ; le tableau donne les chiffres.</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a logarithmic scale; the table holds the figures.</source>
        <translation>%1 au fil du temps de jeu, sur une échelle logarithmique ; le tableau donne les chiffres.</translation>
    </message>
    <message>
        <source>construction completed</source>
        <translation>construction terminée</translation>
    </message>
    <message>
        <source>order paid</source>
        <translation>commande payée</translation>
    </message>
    <message>
        <source>income raised (its resource&apos;s marker)</source>
        <translation>revenu augmenté (symbole de sa ressource)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 to %4)</source>
        <translation>%1 : %2 (%3 à %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>torvella::RecordsTable</name>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>not comparable: continued from an older saved game</source>
        <translation>non comparable : reprise d&apos;une partie sauvegardée par une version antérieure</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1 New best!</source>
        <translation>%1 Nouveau record !</translation>
    </message>
    <message>
        <source>%1 income first raised</source>
        <translation>Revenu en %1 augmenté pour la première fois</translation>
    </message>
</context>
<context>
    <name>torvella::StatisticsWindow</name>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Writes the table&apos;s figures to a CSV file.</source>
        <translation>Écrit les chiffres du tableau dans un fichier CSV.</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>Incomes</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmique</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>Figures over the game&apos;s time</source>
        <translation>Chiffres au fil du temps de jeu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export the statistics</source>
        <translation>Exporter les statistiques</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1:
%2</source>
        <translation>Les statistiques n&apos;ont pas pu être écrites dans %1 :
%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
</TS>
