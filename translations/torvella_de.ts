<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Bar</name>
    <message>
        <source>%1 stock %2</source>
        <translation>%1, Vorrat %2</translation>
    </message>
    <message>
        <source>more than the %1 in stock</source>
        <translation>mehr als die %1 im Vorrat</translation>
    </message>
    <message>
        <source>covered by the %1 in stock</source>
        <translation>gedeckt durch die %1 im Vorrat</translation>
    </message>
    <message>
        <source>%1 price %2, %3</source>
        <translation>%1, Preis %2, %3</translation>
    </message>
    <message>
        <source>COST</source>
        <translation>PREIS</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
</context>
<context>
    <name>Buildings</name>
    <message>
        <source>BARRACK</source>
        <translation>KASERNE</translation>
    </message>
    <message>
        <source>USED TO CREATE WAR FISHES</source>
        <translation>BILDET KRIEGSFISCHE AUS</translation>
    </message>
    <message>
        <source>RESEARCH CENTER</source>
        <translation>FORSCHUNGSLABOR</translation>
    </message>
    <message>
        <source>USED TO ENABLE RESEARCH</source>
        <translation>ERMÖGLICHT FORSCHUNG</translation>
    </message>
    <message>
        <source>WONDER</source>
        <translation>WUNDER</translation>
    </message>
    <message>
        <source>UNDERWATER WONDER</source>
        <translation>UNTERWASSERWUNDER</translation>
    </message>
    <message>
        <source>CORAL WALL</source>
        <translation>KORALLENMAUER</translation>
    </message>
    <message>
        <source>USED TO PROTECT CLOWN FISHES</source>
        <translation>SCHÜTZT CLOWNFISCHE</translation>
    </message>
    <message>
        <source>OUTPOST</source>
        <translation>AUSSENPOSTEN</translation>
    </message>
    <message>
        <source>USED TO DETECT ENEMY ATTACKS</source>
        <translation>MELDET FEINDLICHE ANGRIFFE</translation>
    </message>
    <message>
        <source>WAR FACTORY</source>
        <translation>RÜSTUNGSFABRIK</translation>
    </message>
    <message>
        <source>USED TO UPGRADE WAR FISHES</source>
        <translation>VERBESSERT KRIEGSFISCHE</translation>
    </message>
    <message>
        <source>WAREHOUSE</source>
        <translation>LAGERHAUS</translation>
    </message>
    <message>
        <source>USED TO STORE RESSOURCES</source>
        <translation>LAGERT ROHSTOFFE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Die Optionen zeigt &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and quits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>Keeps the saved game in &lt;path&gt;.</source>
        <translation>Speichert den Spielstand in &lt;Pfad&gt;.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Speaks the language of &lt;code&gt;: %1.</source>
        <translation>Spricht die Sprache &lt;Code&gt;: %1.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the game takes options only.</source>
        <translation>unerwartetes Argument &apos;%1&apos;; das Spiel nimmt nur Optionen an.</translation>
    </message>
    <message>
        <source>--save-file needs a path; an empty one names no file.</source>
        <translation>--save-file braucht einen Pfad; ein leerer nennt keine Datei.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>TORVELLA II, an economy and building game under the sea.
Played with the mouse or the keys (%1, %2, %3, the arrows;
see the manual page), and read by screen readers. EXIT, a stock
figure or closing the window ends the game, saved.
The settings of the Settings menu are kept in
~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when set).</source>
        <translation>TORVELLA II, ein Wirtschafts- und Aufbauspiel unter dem Meer.
Gespielt mit der Maus oder den Tasten (%1, %2, %3, den Pfeiltasten;
siehe Handbuchseite), und von Bildschirmlesern vorgelesen. ENDE, eine
Vorratszahl oder das Schließen des Fensters speichert und beendet das Spiel.
Die Einstellungen des Menüs Einstellungen stehen in
~/.config/torvella/torvella.conf (unter $XDG_CONFIG_HOME, falls gesetzt).</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>BUILD</source>
        <translation>BAUEN</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>ZUM LAGEPLAN</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>BAUZENTRUM</translation>
    </message>
    <message>
        <source>TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD</source>
        <translation>ZUM BAUEN GEBÄUDE IN DER LISTE WÄHLEN, DANN AUF BAUEN KLICKEN</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER picture</source>
        <translation>Bild: BAUZENTRUM</translation>
    </message>
    <message>
        <source>no building chosen</source>
        <translation>kein Gebäude gewählt</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>construction progress</source>
        <translation>Baufortschritt</translation>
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
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Schneller</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Pause when the window is &amp;inactive</source>
        <translation>&amp;Pause bei inaktivem Fenster</translation>
    </message>
    <message>
        <source>&amp;Notify when work is done</source>
        <translation>&amp;Benachrichtigen, wenn Arbeit fertig ist</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Show &amp;menu bar</source>
        <translation>&amp;Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>Sprache des Systems (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About TORVELLA II</source>
        <translation>Ü&amp;ber TORVELLA II</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Sea &amp;ambience</source>
        <translation>Meeres&amp;rauschen</translation>
    </message>
    <message>
        <source>M&amp;ute when the window is inactive</source>
        <translation>St&amp;ummschalten bei inaktivem Fenster</translation>
    </message>
    <message>
        <source>&amp;Effects volume</source>
        <translation>&amp;Effektlautstärke</translation>
    </message>
    <message>
        <source>Ambience &amp;volume</source>
        <translation>&amp;Lautstärke des Meeresrauschens</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>It stays where it is, untouched, and this game will not be saved over it.</source>
        <translation>Er bleibt unberührt, wo er ist, und dieses Spiel überschreibt ihn nicht.</translation>
    </message>
    <message>
        <source>It stays as it is, and this game is played without saving.</source>
        <translation>Er bleibt, wie er ist, und dieses Spiel wird ohne Speichern gespielt.</translation>
    </message>
    <message>
        <source>This game will neither continue it nor save over it: a new game can be played, without saving.</source>
        <translation>Dieses Spiel setzt ihn weder fort, noch überschreibt es ihn: Ein neues Spiel kann ohne Speichern gespielt werden.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays where it is and this game will not be saved over it.</source>
        <translation>Er ließ sich nicht beiseitelegen, also bleibt er, wo er ist, und dieses Spiel überschreibt ihn nicht.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1.</source>
        <translation>Er wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The saved game %1 was written by a newer version of TORVELLA II.

%2</source>
        <translation>Der Spielstand %1 wurde von einer neueren Version von TORVELLA II geschrieben.

%2</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

%3</source>
        <translation>Der Spielstand %1 ist nicht verwendbar: %2.

%3</translation>
    </message>
    <message>
        <source>Play goes on, and the game tries again at its next save.</source>
        <translation>Das Spiel läuft weiter und versucht es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>The game ends now, and what was played since its last save is lost.</source>
        <translation>Das Spiel endet jetzt, und was seit dem letzten Speichern gespielt wurde, ist verloren.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

This game is played without saving.</source>
        <translation>Der Spielstand %1 ist nicht verwendbar: %2.

Dieses Spiel wird ohne Speichern gespielt.</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>Das Spiel konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>GameStatistics</name>
    <message>
        <source>New best: %1 after %2</source>
        <translation>Neue Bestzeit: %1 nach %2</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>An economy and building game under the sea.</source>
        <translation>Ein Wirtschafts- und Aufbauspiel unter dem Meer.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The TORVELLA II authors</source>
        <translation>Copyright © 2026 Die Autoren von TORVELLA II</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Lizenz: GPL-3.0-or-later. Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und/oder verändern. Es kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>About TORVELLA II</source>
        <translation>Über TORVELLA II</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>TORVELLA II speaks %1 from its next start.</source>
        <translation>TORVELLA II spricht ab dem nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>game time (ms)</source>
        <translation>Spielzeit (ms)</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves the yellow focus ring through the controls that act on a click, on the screen and on the bar, EXIT included; the four stock figures, which end the game, are left to the mouse</source>
        <translation>bewegt den gelben Fokusring durch die Bedienelemente, die auf einen Klick reagieren, auf dem Bildschirm und in der Leiste, ENDE eingeschlossen; die vier Vorratszahlen, die das Spiel beenden, bleiben der Maus überlassen</translation>
    </message>
    <message>
        <source>acts as a click on the control in the ring; the ring on the clown fish shows its price, as the pointer does</source>
        <translation>wirkt wie ein Klick auf das Element im Ring; der Ring auf dem Clownfisch zeigt seinen Preis, wie der Mauszeiger</translation>
    </message>
    <message>
        <source>select a line of the construction list, which has the focus whenever the construction center shows</source>
        <translation>wählen eine Zeile der Bauliste, die den Fokus hat, solange das Bauzentrum zu sehen ist</translation>
    </message>
    <message>
        <source>pauses the game, and resumes it</source>
        <translation>hält das Spiel an und setzt es fort</translation>
    </message>
    <message>
        <source>a faster or a slower game: x1, x2, x4</source>
        <translation>ein schnelleres oder langsameres Spiel: x1, x2, x4</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>hides the menu bar, and shows it again</source>
        <translation>blendet die Menüleiste aus und wieder ein</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>Vollbild und zurück</translation>
    </message>
    <message>
        <source>leaves full screen</source>
        <translation>verlässt das Vollbild</translation>
    </message>
    <message>
        <source>opens the statistics: the economy over the game&apos;s time, and the best times</source>
        <translation>öffnet die Statistik: die Wirtschaft im Lauf der Spielzeit und die Bestzeiten</translation>
    </message>
    <message>
        <source>sound on, and off</source>
        <translation>Ton an und aus</translation>
    </message>
    <message>
        <source>opens the Game menu; the arrows, %1 and %2 go through the menus, and Alt+G, Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar</source>
        <translation>öffnet das Menü Spiel; die Pfeiltasten, %1 und %2 führen durch die Menüs, und Alt+S, Alt+E, Alt+H öffnen die Menüs Spiel, Einstellungen und Hilfe der Menüleiste</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>PLEASE SELECT DESIRED RESSOURCE</source>
        <translation>BITTE GEWÜNSCHTEN ROHSTOFF WÄHLEN</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>BAUZENTRUM</translation>
    </message>
    <message>
        <source>RESSOURCE CENTER</source>
        <translation>ROHSTOFFZENTRUM</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>LAGEPLAN</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>pink tube sponges with two dark fish</source>
        <translation>rosa Röhrenschwämme mit zwei dunklen Fischen</translation>
    </message>
    <message>
        <source>a reef with a school of yellow-striped fish</source>
        <translation>ein Riff mit einem Schwarm gelb gestreifter Fische</translation>
    </message>
    <message>
        <source>an orange clown fish among purple-tipped anemone tentacles</source>
        <translation>ein orangefarbener Clownfisch zwischen Anemonententakeln mit violetten Spitzen</translation>
    </message>
    <message>
        <source>green branching sea weed against dark water</source>
        <translation>verzweigter grüner Seetang vor dunklem Wasser</translation>
    </message>
    <message>
        <source>a dense school of small golden fish</source>
        <translation>ein dichter Schwarm kleiner goldener Fische</translation>
    </message>
    <message>
        <source>orange coral polyps on a red sponge</source>
        <translation>orangefarbene Korallenpolypen auf einem roten Schwamm</translation>
    </message>
    <message>
        <source>a brown and white spiral shell</source>
        <translation>ein braun-weißes spiralförmiges Schneckenhaus</translation>
    </message>
    <message>
        <source>a coral-covered wreck and a large dark angelfish with a yellow patch</source>
        <translation>ein korallenbewachsenes Wrack und ein großer dunkler Kaiserfisch mit gelbem Fleck</translation>
    </message>
    <message>
        <source>two black-and-white bannerfish above pink tube sponges</source>
        <translation>zwei schwarz-weiße Wimpelfische über rosa Röhrenschwämmen</translation>
    </message>
    <message>
        <source>an underwater cave mouth with shafts of light over soft coral</source>
        <translation>ein Höhleneingang unter Wasser mit Lichtstrahlen über Weichkorallen</translation>
    </message>
    <message>
        <source>a broad white table coral on a reef</source>
        <translation>eine breite weiße Tischkoralle auf einem Riff</translation>
    </message>
    <message>
        <source>a red coral wall beside a dense school of small silver fish</source>
        <translation>eine rote Korallenwand neben einem dichten Schwarm kleiner silbriger Fische</translation>
    </message>
    <message>
        <source>a coral-encrusted wreck with a school of small fish</source>
        <translation>ein korallenverkrustetes Wrack mit einem Schwarm kleiner Fische</translation>
    </message>
    <message>
        <source>large orange barrel sponges on a reef</source>
        <translation>große orangefarbene Fassschwämme auf einem Riff</translation>
    </message>
</context>
<context>
    <name>PlayerRecords</name>
    <message>
        <source>the best time of milestone %1, %2 ms, lies outside 0 to %3 ms</source>
        <translation>die Bestzeit des Meilensteins %1, %2 ms, liegt außerhalb von 0 bis %3 ms</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>They stay as they are, and this game keeps no records.</source>
        <translation>Sie bleiben unverändert, und dieses Spiel hält keine Bestzeiten fest.</translation>
    </message>
    <message>
        <source>%1 is left as it is: %2</source>
        <translation>Die Datei %1 bleibt unverändert: %2</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>die Datei ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es ist %1, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a newer version of TORVELLA II.

%2</source>
        <translation>Die Bestzeiten in %1 wurden von einer neueren Version von TORVELLA II geschrieben.

%2</translation>
    </message>
    <message>
        <source>They could not be moved aside, so they stay as they are and this game keeps no records.</source>
        <translation>Sie ließen sich nicht beiseitelegen, also bleiben sie unverändert, und dieses Spiel hält keine Bestzeiten fest.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

They have been moved aside as %3, and new records start.</source>
        <translation>Die Bestzeiten in %1 sind nicht verwendbar: %2.

Sie wurden als %3 beiseitegelegt, und die Bestzeiten beginnen von vorn.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

%3</source>
        <translation>Die Bestzeiten in %1 sind nicht verwendbar: %2.

%3</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>die Datei gehört dem Benutzer mit der Nummer %1 und lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>die Datei gehört dem Benutzer %1 und lässt sich nicht öffnen (%2)</translation>
    </message>
</context>
<context>
    <name>RecordsJson</name>
    <message>
        <source>the file is larger than 4 KiB</source>
        <translation>die Datei ist größer als 4 KiB</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>die Datei ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>das Feld &quot;%1&quot; steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown</source>
        <translation>das Feld &quot;%1&quot; ist unbekannt</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>das Feld &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;best&quot; is not a list of %1 times</source>
        <translation>&quot;best&quot; ist keine Liste aus %1 Zeiten</translation>
    </message>
    <message>
        <source>time %1 of &quot;best&quot; is neither null nor a whole number of milliseconds up to %2</source>
        <translation>Zeit %1 in &quot;best&quot; ist weder null noch eine ganze Zahl von Millisekunden bis %2</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not a whole number from 1 to %1</source>
        <translation>&quot;format&quot; ist keine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>eine neuere Version des Spiels hat sie geschrieben (Format %1)</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SEA WEED</source>
        <translation>SEETANG</translation>
    </message>
    <message>
        <source>GLASS FISH</source>
        <translation>GLASFISCH</translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation>KORALLE</translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation>MUSCHEL</translation>
    </message>
</context>
<context>
    <name>Ressource</name>
    <message>
        <source>USED AS FOOD AND FOR RESEARCH</source>
        <translation>FÜR NAHRUNG UND FORSCHUNG</translation>
    </message>
    <message>
        <source>USED MAINLY AS FOOD</source>
        <translation>MEIST ALS NAHRUNG</translation>
    </message>
    <message>
        <source>USED IN BUILDINGS AND RESEARCHS</source>
        <translation>FÜR GEBÄUDE UND FORSCHUNG</translation>
    </message>
    <message>
        <source>USED IN RESEARCH MAINLY</source>
        <translation>MEIST FÜR FORSCHUNG</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>ZUM LAGEPLAN</translation>
    </message>
    <message>
        <source>TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH</source>
        <translation>FÜR MEHR ERTRAG ROHSTOFF UNTER ERTRAG WÄHLEN, DANN CLOWNFISCH BESTELLEN</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER</source>
        <translation>ROHSTOFFZENTRUM</translation>
    </message>
    <message>
        <source>CLOWN FISH</source>
        <translation>CLOWNFISCH</translation>
    </message>
    <message>
        <source>%1 income %2</source>
        <translation>%1, Ertrag %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER picture</source>
        <translation>Bild: ROHSTOFFZENTRUM</translation>
    </message>
    <message>
        <source>no resource chosen</source>
        <translation>kein Rohstoff gewählt</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>clown-fish order progress</source>
        <translation>Fortschritt der Clownfisch-Bestellung</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>ERTRAG</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Run-time error &apos;6&apos;: Overflow</source>
        <translation>Laufzeitfehler &apos;6&apos;: Überlauf</translation>
    </message>
    <message>
        <source>Run-time error &apos;9&apos;: Subscript out of range</source>
        <translation>Laufzeitfehler &apos;9&apos;: Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Run-time error &apos;16&apos;: Floating-point fault</source>
        <translation>Laufzeitfehler &apos;16&apos;: Gleitkommafehler</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Laufzeitfehler</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>creating a temporary file</source>
        <translation>Anlegen einer temporären Datei</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>Übertragen auf den Datenträger</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>Öffnen des Ordners</translation>
    </message>
    <message>
        <source>flushing the folder to the disk</source>
        <translation>Übertragen des Ordners auf den Datenträger</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 lässt sich nicht anlegen (%2)</translation>
    </message>
    <message>
        <source>renaming over the saved game</source>
        <translation>Ersetzen des Spielstands durch Umbenennen</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the time to the next income, %1 ms, lies outside 0 to %2 ms</source>
        <translation>die Zeit bis zum nächsten Ertrag, %1 ms, liegt außerhalb von 0 bis %2 ms</translation>
    </message>
    <message>
        <source>the speed x%1 is not x1, x2 or x4</source>
        <translation>das Tempo x%1 ist nicht x1, x2 oder x4</translation>
    </message>
    <message>
        <source>stock %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>Vorrat %1 „%2“ ist keine ganze Zahl, die das Spiel fassen kann</translation>
    </message>
    <message>
        <source>income %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>Ertrag %1 „%2“ ist keine ganze Zahl, die das Spiel fassen kann</translation>
    </message>
    <message>
        <source>building kind %1 is not in the catalogue</source>
        <translation>Gebäudeart %1 steht nicht im Katalog</translation>
    </message>
    <message>
        <source>building kind %1 is on the list twice</source>
        <translation>Gebäudeart %1 steht zweimal in der Liste</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is not in the catalogue</source>
        <translation>die Art %1 des Baus steht nicht im Katalog</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is still on the list</source>
        <translation>die Art %1 des Baus steht noch in der Liste</translation>
    </message>
    <message>
        <source>the construction fill %1 lies outside its track, %2 to below %3</source>
        <translation>der Baufortschritt %1 liegt außerhalb seiner Bahn, %2 bis unter %3</translation>
    </message>
    <message>
        <source>the order&apos;s resource %1 is not one of 0 to 3</source>
        <translation>der Rohstoff %1 der Bestellung ist keiner von 0 bis 3</translation>
    </message>
    <message>
        <source>the order fill %1 lies outside its track, %2 to below %3</source>
        <translation>der Bestellfortschritt %1 liegt außerhalb seiner Bahn, %2 bis unter %3</translation>
    </message>
    <message>
        <source>the history&apos;s time, %1 ms, is negative</source>
        <translation>die Zeit des Verlaufs, %1 ms, ist negativ</translation>
    </message>
    <message>
        <source>the history holds %1 points, more than %2</source>
        <translation>der Verlauf enthält %1 Punkte, mehr als %2</translation>
    </message>
    <message>
        <source>history point %1 at %2 ms does not come after the one before it within the history&apos;s 0 to %3 ms</source>
        <translation>Punkt %1 des Verlaufs bei %2 ms folgt nicht auf den vorigen innerhalb des Verlaufs von 0 bis %3 ms</translation>
    </message>
    <message>
        <source>history point %1, series %2: %3, %4 and %5 are not whole figures with the lowest and the highest around the first</source>
        <translation>Punkt %1 des Verlaufs, Reihe %2: %3, %4 und %5 sind keine ganzen Zahlen, bei denen die erste zwischen der niedrigsten und der höchsten liegt</translation>
    </message>
    <message>
        <source>the history holds %1 marks, more than %2</source>
        <translation>der Verlauf enthält %1 Markierungen, mehr als %2</translation>
    </message>
    <message>
        <source>history mark %1 at %2 ms comes before the one before it or outside the history&apos;s 0 to %3 ms</source>
        <translation>Markierung %1 des Verlaufs bei %2 ms liegt vor der vorigen oder außerhalb des Verlaufs von 0 bis %3 ms</translation>
    </message>
    <message>
        <source>history mark %1, a payment, has the subject %2 and the income %3 where it has none</source>
        <translation>Markierung %1 des Verlaufs, eine Zahlung, hat den Gegenstand %2 und den Ertrag %3, obwohl eine Zahlung keine hat</translation>
    </message>
    <message>
        <source>history mark %1 completes a building of kind %2, which is not in the catalogue</source>
        <translation>Markierung %1 des Verlaufs stellt ein Gebäude der Art %2 fertig, die nicht im Katalog steht</translation>
    </message>
    <message>
        <source>history mark %1 completes the building of kind %2 once more, or as %3 marks, or with an income</source>
        <translation>Markierung %1 des Verlaufs stellt das Gebäude der Art %2 ein weiteres Mal fertig, oder mit der Anzahl %3, oder mit einem Ertrag</translation>
    </message>
    <message>
        <source>history mark %1 raises the income of resource %2 to %3: no resource of 0 to 3, or no whole figure</source>
        <translation>Markierung %1 des Verlaufs erhöht den Ertrag von Rohstoff %2 auf %3: kein Rohstoff von 0 bis 3 oder keine ganze Zahl</translation>
    </message>
    <message>
        <source>history mark %1 stands for %2 marks, fewer than one</source>
        <translation>Markierung %1 des Verlaufs steht für %2 Markierungen, weniger als eine</translation>
    </message>
    <message>
        <source>milestone %1 at %2 ms lies outside the history&apos;s 0 to %3 ms</source>
        <translation>Meilenstein %1 bei %2 ms liegt außerhalb des Verlaufs von 0 bis %3 ms</translation>
    </message>
    <message>
        <source>the history completes the building of kind %1, which is still on the list or under way</source>
        <translation>der Verlauf stellt das Gebäude der Art %1 fertig, das noch in der Liste steht oder im Bau ist</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it</source>
        <translation>ein anderes TORVELLA II spielt damit</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it (process %1 on %2)</source>
        <translation>ein anderes TORVELLA II spielt damit (Prozess %1 auf %2)</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>er ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>er ist %1, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>er ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>er ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 now, not a file</source>
        <translation>%1 ist jetzt %2, keine Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ist nicht lesbar (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>er gehört dem Benutzer mit der Nummer %1 und lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>er gehört dem Benutzer %1 und lässt sich nicht öffnen (%2)</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>the field &quot;%1&quot;%2 is missing</source>
        <translation>das Feld &quot;%1&quot;%2 fehlt</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;%2 is unknown</source>
        <translation>das Feld &quot;%1&quot;%2 ist unbekannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of 4 texts</source>
        <translation>&quot;%1&quot; ist keine Liste aus 4 Texten</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; is not a list</source>
        <translation>&quot;buildings&quot; ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor an object</source>
        <translation>&quot;%1&quot; ist weder null noch ein Objekt</translation>
    </message>
    <message>
        <source> of &quot;%1&quot;</source>
        <translation> in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;screen&quot; is not one of %1</source>
        <translation>&quot;screen&quot; ist keiner der Werte %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; ist weder true noch false</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>die Datei ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>das Feld &quot;%1&quot; steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>eine neuere Version des Spiels hat ihn geschrieben (Format %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a figure that is not a whole number</source>
        <translation>&quot;%1&quot; enthält einen Wert, der keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>&quot;%1&quot; ist keine Liste</translation>
    </message>
    <message>
        <source>a series of &quot;points&quot; is neither a figure nor a list of its first, lowest and highest figures</source>
        <translation>eine Reihe in &quot;points&quot; ist weder eine Zahl noch eine Liste aus ihrer ersten, niedrigsten und höchsten Zahl</translation>
    </message>
    <message>
        <source>a point of &quot;points&quot; is not its time and %1 series</source>
        <translation>ein Punkt in &quot;points&quot; besteht nicht aus seiner Zeit und %1 Reihen</translation>
    </message>
    <message>
        <source>a mark of &quot;marks&quot; is not its time, kind, subject, income and count</source>
        <translation>eine Markierung in &quot;marks&quot; besteht nicht aus Zeit, Art, Gegenstand, Ertrag und Anzahl</translation>
    </message>
    <message>
        <source>a mark&apos;s kind is not one of %1</source>
        <translation>die Art einer Markierung ist keiner der Werte %1</translation>
    </message>
    <message>
        <source>&quot;reached&quot; is not a list of %1</source>
        <translation>&quot;reached&quot; ist keine Liste aus %1 Zeiten</translation>
    </message>
    <message>
        <source>&quot;history&quot; is not an object</source>
        <translation>&quot;history&quot; ist kein Objekt</translation>
    </message>
    <message>
        <source> of &quot;history&quot;</source>
        <translation> in &quot;history&quot;</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>die Datei ist größer als %1 KiB</translation>
    </message>
</context>
<context>
    <name>SeriesWords</name>
    <message>
        <source>%1 stock</source>
        <translation>Vorrat an %1</translation>
    </message>
    <message>
        <source>%1 income</source>
        <translation>Ertrag an %1</translation>
    </message>
    <message>
        <source>Game time</source>
        <translation>Spielzeit</translation>
    </message>
</context>
<context>
    <name>Titre</name>
    <message>
        <source>NEW GAME</source>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSETZEN</translation>
    </message>
</context>
<context>
    <name>WorkDoneNotices</name>
    <message>
        <source>%1 is built</source>
        <translation>%1 ist fertiggestellt</translation>
    </message>
    <message>
        <source>%1 income is now %2</source>
        <translation>Der Ertrag an %1 ist jetzt %2</translation>
    </message>
</context>
<context>
    <name>torvella::EconomyChart</name>
    <message>
        <source>Economy chart</source>
        <translation>Wirtschaftsdiagramm</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Noch keine Zahlen</translation>
    </message>
    <message>
        <source>The stocks</source>
        <translation>Die Vorräte</translation>
    </message>
    <message>
        <source>The incomes</source>
        <translation>Die Erträge</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a linear scale; the table holds the figures.</source>
        <translation>%1 im Lauf der Spielzeit, auf linearer Skala; die Tabelle enthält die Zahlen.</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a logarithmic scale; the table holds the figures.</source>
        <translation>%1 im Lauf der Spielzeit, auf logarithmischer Skala; die Tabelle enthält die Zahlen.</translation>
    </message>
    <message>
        <source>construction completed</source>
        <translation>Bau fertiggestellt</translation>
    </message>
    <message>
        <source>order paid</source>
        <translation>Bestellung bezahlt</translation>
    </message>
    <message>
        <source>income raised (its resource&apos;s marker)</source>
        <translation>Ertrag erhöht (Symbol seines Rohstoffs)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 to %4)</source>
        <translation>%1: %2 (%3 bis %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>torvella::RecordsTable</name>
    <message>
        <source>Records</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Meilenstein</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>not comparable: continued from an older saved game</source>
        <translation>nicht vergleichbar: aus einem Spielstand einer älteren Version fortgesetzt</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>%1 New best!</source>
        <translation>%1 Neue Bestzeit!</translation>
    </message>
    <message>
        <source>%1 income first raised</source>
        <translation>Ertrag an %1 erstmals erhöht</translation>
    </message>
</context>
<context>
    <name>torvella::StatisticsWindow</name>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Writes the table&apos;s figures to a CSV file.</source>
        <translation>Schreibt die Zahlen der Tabelle in eine CSV-Datei.</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Vorräte</translation>
    </message>
    <message>
        <source>Incomes</source>
        <translation>Erträge</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>&amp;Skala:</translation>
    </message>
    <message>
        <source>Figures over the game&apos;s time</source>
        <translation>Zahlen im Lauf der Spielzeit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export the statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1:
%2</source>
        <translation>Die Statistik konnte nicht in %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
</TS>
