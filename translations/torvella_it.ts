<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Bar</name>
    <message>
        <source>%1 stock %2</source>
        <translation>%1, scorta %2</translation>
    </message>
    <message>
        <source>more than the %1 in stock</source>
        <translation>più della scorta di %1</translation>
    </message>
    <message>
        <source>covered by the %1 in stock</source>
        <translation>coperto dalla scorta di %1</translation>
    </message>
    <message>
        <source>%1 price %2, %3</source>
        <translation>%1, prezzo %2, %3</translation>
    </message>
    <message>
        <source>COST</source>
        <translation>COSTO</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
</context>
<context>
    <name>Buildings</name>
    <message>
        <source>BARRACK</source>
        <translation>CASERMA</translation>
    </message>
    <message>
        <source>USED TO CREATE WAR FISHES</source>
        <translation>CREA I PESCI DA GUERRA</translation>
    </message>
    <message>
        <source>RESEARCH CENTER</source>
        <translation>CENTRO RICERCHE</translation>
    </message>
    <message>
        <source>USED TO ENABLE RESEARCH</source>
        <translation>PERMETTE LA RICERCA</translation>
    </message>
    <message>
        <source>WONDER</source>
        <translation>MERAVIGLIA</translation>
    </message>
    <message>
        <source>UNDERWATER WONDER</source>
        <translation>MERAVIGLIA SOTTOMARINA</translation>
    </message>
    <message>
        <source>CORAL WALL</source>
        <translation>MURO DI CORALLO</translation>
    </message>
    <message>
        <source>USED TO PROTECT CLOWN FISHES</source>
        <translation>PROTEGGE I PESCI CLOWN</translation>
    </message>
    <message>
        <source>OUTPOST</source>
        <translation>AVAMPOSTO</translation>
    </message>
    <message>
        <source>USED TO DETECT ENEMY ATTACKS</source>
        <translation>RILEVA GLI ATTACCHI NEMICI</translation>
    </message>
    <message>
        <source>WAR FACTORY</source>
        <translation>FABBRICA BELLICA</translation>
    </message>
    <message>
        <source>USED TO UPGRADE WAR FISHES</source>
        <translation>POTENZIA I PESCI DA GUERRA</translation>
    </message>
    <message>
        <source>WAREHOUSE</source>
        <translation>MAGAZZINO</translation>
    </message>
    <message>
        <source>USED TO STORE RESSOURCES</source>
        <translation>CONSERVA LE RISORSE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Prova &apos;%1 --help&apos; per vedere le opzioni.</translation>
    </message>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and quits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Keeps the saved game in &lt;path&gt;.</source>
        <translation>Conserva la partita salvata in &lt;percorso&gt;.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>percorso</translation>
    </message>
    <message>
        <source>Speaks the language of &lt;code&gt;: %1.</source>
        <translation>Parla la lingua di &lt;codice&gt;: %1.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>codice</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the game takes options only.</source>
        <translation>argomento inatteso &apos;%1&apos;; il gioco accetta solo opzioni.</translation>
    </message>
    <message>
        <source>--save-file needs a path; an empty one names no file.</source>
        <translation>--save-file richiede un percorso; uno vuoto non indica alcun file.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>TORVELLA II, an economy and building game under the sea.
Played with the mouse or the keys (%1, %2, %3, the arrows;
see the manual page), and read by screen readers. EXIT, a stock
figure or closing the window ends the game, saved.
The settings of the Settings menu are kept in
~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when set).</source>
        <translation>TORVELLA II, un gioco di economia e costruzione sotto il mare.
Si gioca col mouse o coi tasti (%1, %2, %3, le frecce;
vedi la pagina di manuale), anche con i lettori di schermo. ESCI,
una cifra delle scorte o la chiusura della finestra salva la partita e la termina.
Le impostazioni del menu Impostazioni sono conservate in
~/.config/torvella/torvella.conf (sotto $XDG_CONFIG_HOME se impostata).</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>BUILD</source>
        <translation>CREA</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>ALLA PANORAMICA</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRO COSTRUZIONI</translation>
    </message>
    <message>
        <source>TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD</source>
        <translation>PER COSTRUIRE, SCEGLI UN EDIFICIO DALLA LISTA, POI CLICCA SU CREA</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER picture</source>
        <translation>immagine del CENTRO COSTRUZIONI</translation>
    </message>
    <message>
        <source>no building chosen</source>
        <translation>nessun edificio scelto</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>immagine: %1</translation>
    </message>
    <message>
        <source>construction progress</source>
        <translation>avanzamento della costruzione</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Più &amp;veloce</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Più &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Pause when the window is &amp;inactive</source>
        <translation>Pausa quando la finestra è &amp;inattiva</translation>
    </message>
    <message>
        <source>&amp;Notify when work is done</source>
        <translation>&amp;Notifica a lavoro finito</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>Show &amp;menu bar</source>
        <translation>Mostra la barra dei &amp;menu</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>La lingua del sistema (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
    </message>
    <message>
        <source>&amp;About TORVELLA II</source>
        <translation>&amp;Informazioni su TORVELLA II</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>Sea &amp;ambience</source>
        <translation>Ambiente ma&amp;rino</translation>
    </message>
    <message>
        <source>M&amp;ute when the window is inactive</source>
        <translation>&amp;Disattiva l&apos;audio quando la finestra è inattiva</translation>
    </message>
    <message>
        <source>&amp;Effects volume</source>
        <translation>Volume degli &amp;effetti</translation>
    </message>
    <message>
        <source>Ambience &amp;volume</source>
        <translation>&amp;Volume dell&apos;ambiente</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Alto &amp;contrasto</translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>It stays where it is, untouched, and this game will not be saved over it.</source>
        <translation>Resta dov&apos;è, intatta, e questa partita non verrà salvata sopra di essa.</translation>
    </message>
    <message>
        <source>It stays as it is, and this game is played without saving.</source>
        <translation>Resta com&apos;è, e questa partita si gioca senza salvare.</translation>
    </message>
    <message>
        <source>This game will neither continue it nor save over it: a new game can be played, without saving.</source>
        <translation>Questa partita non la continuerà né la sovrascriverà: si può giocare una nuova partita, senza salvare.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays where it is and this game will not be saved over it.</source>
        <translation>Non è stato possibile spostarla da parte, quindi resta dov&apos;è e questa partita non verrà salvata sopra di essa.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1.</source>
        <translation>È stata spostata da parte come %1.</translation>
    </message>
    <message>
        <source>The saved game %1 was written by a newer version of TORVELLA II.

%2</source>
        <translation>La partita salvata %1 è stata scritta da una versione più recente di TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

%3</source>
        <translation>La partita salvata %1 non può essere usata: %2.

%3</translation>
    </message>
    <message>
        <source>Play goes on, and the game tries again at its next save.</source>
        <translation>Il gioco continua, e riproverà al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>The game ends now, and what was played since its last save is lost.</source>
        <translation>Il gioco termina ora, e quanto giocato dall&apos;ultimo salvataggio va perso.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

This game is played without saving.</source>
        <translation>La partita salvata %1 non può essere usata: %2.

Questa partita si gioca senza salvare.</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>Non è stato possibile salvare la partita in %1: %2.</translation>
    </message>
</context>
<context>
    <name>GameStatistics</name>
    <message>
        <source>New best: %1 after %2</source>
        <translation>Nuovo record: %1 in %2</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>An economy and building game under the sea.</source>
        <translation>Un gioco di economia e costruzione sotto il mare.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The TORVELLA II authors</source>
        <translation>Copyright © 2026 Gli autori di TORVELLA II</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Licenza: GPL-3.0-or-later. Questo programma è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva. Viene fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>About TORVELLA II</source>
        <translation>Informazioni su TORVELLA II</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>TORVELLA II speaks %1 from its next start.</source>
        <translation>TORVELLA II parlerà %1 dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>game time (ms)</source>
        <translation>tempo di gioco (ms)</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves the yellow focus ring through the controls that act on a click, on the screen and on the bar, EXIT included; the four stock figures, which end the game, are left to the mouse</source>
        <translation>sposta l&apos;anello giallo del focus tra i controlli che agiscono con un clic, sullo schermo e sulla barra, ESCI compreso; le quattro cifre delle scorte, che terminano la partita, restano al mouse</translation>
    </message>
    <message>
        <source>acts as a click on the control in the ring; the ring on the clown fish shows its price, as the pointer does</source>
        <translation>agisce come un clic sul controllo nell&apos;anello; l&apos;anello sul pesce clown ne mostra il prezzo, come fa il puntatore</translation>
    </message>
    <message>
        <source>select a line of the construction list, which has the focus whenever the construction center shows</source>
        <translation>scelgono una riga della lista di costruzione, che ha il focus ogni volta che appare il centro costruzioni</translation>
    </message>
    <message>
        <source>pauses the game, and resumes it</source>
        <translation>mette in pausa la partita, e la riprende</translation>
    </message>
    <message>
        <source>a faster or a slower game: x1, x2, x4</source>
        <translation>una partita più veloce o più lenta: x1, x2, x4</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>hides the menu bar, and shows it again</source>
        <translation>nasconde la barra dei menu, e la mostra di nuovo</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>schermo intero, e ritorno</translation>
    </message>
    <message>
        <source>leaves full screen</source>
        <translation>esce dallo schermo intero</translation>
    </message>
    <message>
        <source>opens the statistics: the economy over the game&apos;s time, and the best times</source>
        <translation>apre le statistiche: l&apos;economia nel tempo di gioco, e i record</translation>
    </message>
    <message>
        <source>sound on, and off</source>
        <translation>attiva l&apos;audio, e lo disattiva</translation>
    </message>
    <message>
        <source>opens the Game menu; the arrows, %1 and %2 go through the menus, and Alt+G, Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar</source>
        <translation>apre il menu Partita; le frecce, %1 e %2 percorrono i menu, e Alt+P, Alt+I, Alt+A aprono i menu Partita, Impostazioni e Aiuto della barra dei menu</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>PLEASE SELECT DESIRED RESSOURCE</source>
        <translation>SELEZIONA LA RISORSA DESIDERATA</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRO COSTRUZIONI</translation>
    </message>
    <message>
        <source>RESSOURCE CENTER</source>
        <translation>CENTRO RISORSE</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>PANORAMICA</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>pink tube sponges with two dark fish</source>
        <translation>spugne tubolari rosa con due pesci scuri</translation>
    </message>
    <message>
        <source>a reef with a school of yellow-striped fish</source>
        <translation>una barriera corallina con un banco di pesci a strisce gialle</translation>
    </message>
    <message>
        <source>an orange clown fish among purple-tipped anemone tentacles</source>
        <translation>un pesce clown arancione tra tentacoli di anemone dalle punte viola</translation>
    </message>
    <message>
        <source>green branching sea weed against dark water</source>
        <translation>un&apos;alga verde ramificata su acqua scura</translation>
    </message>
    <message>
        <source>a dense school of small golden fish</source>
        <translation>un fitto banco di piccoli pesci dorati</translation>
    </message>
    <message>
        <source>orange coral polyps on a red sponge</source>
        <translation>polipi di corallo arancioni su una spugna rossa</translation>
    </message>
    <message>
        <source>a brown and white spiral shell</source>
        <translation>una conchiglia a spirale marrone e bianca</translation>
    </message>
    <message>
        <source>a coral-covered wreck and a large dark angelfish with a yellow patch</source>
        <translation>un relitto coperto di corallo e un grande pesce angelo scuro con una macchia gialla</translation>
    </message>
    <message>
        <source>two black-and-white bannerfish above pink tube sponges</source>
        <translation>due pesci bandiera bianchi e neri sopra spugne tubolari rosa</translation>
    </message>
    <message>
        <source>an underwater cave mouth with shafts of light over soft coral</source>
        <translation>l&apos;ingresso di una grotta sottomarina con fasci di luce sul corallo molle</translation>
    </message>
    <message>
        <source>a broad white table coral on a reef</source>
        <translation>un ampio corallo a tavola bianco su una barriera corallina</translation>
    </message>
    <message>
        <source>a red coral wall beside a dense school of small silver fish</source>
        <translation>una parete di corallo rosso accanto a un fitto banco di piccoli pesci argentati</translation>
    </message>
    <message>
        <source>a coral-encrusted wreck with a school of small fish</source>
        <translation>un relitto incrostato di corallo con un banco di piccoli pesci</translation>
    </message>
    <message>
        <source>large orange barrel sponges on a reef</source>
        <translation>grandi spugne a barile arancioni su una barriera corallina</translation>
    </message>
</context>
<context>
    <name>PlayerRecords</name>
    <message>
        <source>the best time of milestone %1, %2 ms, lies outside 0 to %3 ms</source>
        <translation>il record del traguardo %1, %2 ms, non è compreso tra 0 e %3 ms</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>They stay as they are, and this game keeps no records.</source>
        <translation>Restano come sono, e questa partita non registra record.</translation>
    </message>
    <message>
        <source>%1 is left as it is: %2</source>
        <translation>Il file %1 resta com&apos;è: %2</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>il file non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il file non può essere letto (%1)</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a newer version of TORVELLA II.

%2</source>
        <translation>I tuoi record in %1 sono stati scritti da una versione più recente di TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>They could not be moved aside, so they stay as they are and this game keeps no records.</source>
        <translation>Non è stato possibile spostarli da parte, quindi restano come sono e questa partita non registra record.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

They have been moved aside as %3, and new records start.</source>
        <translation>I tuoi record in %1 non possono essere usati: %2.

Sono stati spostati da parte come %3, e i record ripartono da zero.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

%3</source>
        <translation>I tuoi record in %1 non possono essere usati: %2.

%3</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>il file appartiene all&apos;utente numero %1 e non può essere aperto (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>il file appartiene all&apos;utente %1 e non può essere aperto (%2)</translation>
    </message>
</context>
<context>
    <name>RecordsJson</name>
    <message>
        <source>the file is larger than 4 KiB</source>
        <translation>il file è più grande di 4 KiB</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>il file non è JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>il file non contiene alcun oggetto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>il campo &quot;%1&quot; compare due volte in un oggetto</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown</source>
        <translation>il campo &quot;%1&quot; è sconosciuto</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>il campo &quot;%1&quot; manca</translation>
    </message>
    <message>
        <source>&quot;best&quot; is not a list of %1 times</source>
        <translation>&quot;best&quot; non è una lista di %1 tempi</translation>
    </message>
    <message>
        <source>time %1 of &quot;best&quot; is neither null nor a whole number of milliseconds up to %2</source>
        <translation>il tempo %1 di &quot;best&quot; non è né null né un numero intero di millisecondi fino a %2</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not a whole number from 1 to %1</source>
        <translation>&quot;format&quot; non è un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>una versione più recente del gioco l&apos;ha scritto (formato %1)</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SEA WEED</source>
        <translation>ALGA</translation>
    </message>
    <message>
        <source>GLASS FISH</source>
        <translation>PESCE VETRO</translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation>CORALLO</translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation>CONCHIGLIA</translation>
    </message>
</context>
<context>
    <name>Ressource</name>
    <message>
        <source>USED AS FOOD AND FOR RESEARCH</source>
        <translation>CIBO E RICERCA</translation>
    </message>
    <message>
        <source>USED MAINLY AS FOOD</source>
        <translation>SOPRATTUTTO CIBO</translation>
    </message>
    <message>
        <source>USED IN BUILDINGS AND RESEARCHS</source>
        <translation>EDIFICI E RICERCHE</translation>
    </message>
    <message>
        <source>USED IN RESEARCH MAINLY</source>
        <translation>SOPRATTUTTO RICERCA</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>ALLA PANORAMICA</translation>
    </message>
    <message>
        <source>TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH</source>
        <translation>PER AUMENTARE IL RICAVO, SCEGLI LA RISORSA IN RICAVO, POI ORDINA UN PESCE CLOWN</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER</source>
        <translation>CENTRO RISORSE</translation>
    </message>
    <message>
        <source>CLOWN FISH</source>
        <translation>PESCE CLOWN</translation>
    </message>
    <message>
        <source>%1 income %2</source>
        <translation>%1, ricavo %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>scelta attuale</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER picture</source>
        <translation>immagine del CENTRO RISORSE</translation>
    </message>
    <message>
        <source>no resource chosen</source>
        <translation>nessuna risorsa scelta</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>immagine: %1</translation>
    </message>
    <message>
        <source>clown-fish order progress</source>
        <translation>avanzamento dell&apos;ordine di pesce clown</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>RICAVO</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Run-time error &apos;6&apos;: Overflow</source>
        <translation>Errore di run-time &apos;6&apos;: Overflow</translation>
    </message>
    <message>
        <source>Run-time error &apos;9&apos;: Subscript out of range</source>
        <translation>Errore di run-time &apos;9&apos;: Indice fuori intervallo</translation>
    </message>
    <message>
        <source>Run-time error &apos;16&apos;: Floating-point fault</source>
        <translation>Errore di run-time &apos;16&apos;: Errore in virgola mobile</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Errore di run-time</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>writing</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>creating a temporary file</source>
        <translation>creazione di un file temporaneo</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>sincronizzazione su disco</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>chiusura</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>apertura della cartella</translation>
    </message>
    <message>
        <source>flushing the folder to the disk</source>
        <translation>sincronizzazione della cartella su disco</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>la cartella %1 non può essere creata (%2)</translation>
    </message>
    <message>
        <source>renaming over the saved game</source>
        <translation>ridenominazione sopra la partita salvata</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the time to the next income, %1 ms, lies outside 0 to %2 ms</source>
        <translation>il tempo fino al prossimo ricavo, %1 ms, non è compreso tra 0 e %2 ms</translation>
    </message>
    <message>
        <source>the speed x%1 is not x1, x2 or x4</source>
        <translation>la velocità x%1 non è x1, x2 o x4</translation>
    </message>
    <message>
        <source>stock %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>la scorta %1 «%2» non è un numero intero che il gioco possa gestire</translation>
    </message>
    <message>
        <source>income %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>il ricavo %1 «%2» non è un numero intero che il gioco possa gestire</translation>
    </message>
    <message>
        <source>building kind %1 is not in the catalogue</source>
        <translation>il tipo di edificio %1 non è nel catalogo</translation>
    </message>
    <message>
        <source>building kind %1 is on the list twice</source>
        <translation>il tipo di edificio %1 è due volte nella lista</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is not in the catalogue</source>
        <translation>il tipo %1 della costruzione non è nel catalogo</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is still on the list</source>
        <translation>il tipo %1 della costruzione è ancora nella lista</translation>
    </message>
    <message>
        <source>the construction fill %1 lies outside its track, %2 to below %3</source>
        <translation>l&apos;avanzamento %1 della costruzione è fuori dalla sua barra, da %2 a meno di %3</translation>
    </message>
    <message>
        <source>the order&apos;s resource %1 is not one of 0 to 3</source>
        <translation>la risorsa %1 dell&apos;ordine non è tra 0 e 3</translation>
    </message>
    <message>
        <source>the order fill %1 lies outside its track, %2 to below %3</source>
        <translation>l&apos;avanzamento %1 dell&apos;ordine è fuori dalla sua barra, da %2 a meno di %3</translation>
    </message>
    <message>
        <source>the history&apos;s time, %1 ms, is negative</source>
        <translation>il tempo della cronologia, %1 ms, è negativo</translation>
    </message>
    <message>
        <source>the history holds %1 points, more than %2</source>
        <translation>la cronologia contiene %1 punti, più di %2</translation>
    </message>
    <message>
        <source>history point %1 at %2 ms does not come after the one before it within the history&apos;s 0 to %3 ms</source>
        <translation>il punto %1 della cronologia, a %2 ms, non viene dopo il precedente entro la cronologia, da 0 a %3 ms</translation>
    </message>
    <message>
        <source>history point %1, series %2: %3, %4 and %5 are not whole figures with the lowest and the highest around the first</source>
        <translation>punto %1 della cronologia, serie %2: %3, %4 e %5 non sono numeri interi con il primo tra il minimo e il massimo</translation>
    </message>
    <message>
        <source>the history holds %1 marks, more than %2</source>
        <translation>la cronologia contiene %1 eventi, più di %2</translation>
    </message>
    <message>
        <source>history mark %1 at %2 ms comes before the one before it or outside the history&apos;s 0 to %3 ms</source>
        <translation>l&apos;evento %1 della cronologia, a %2 ms, viene prima del precedente o fuori dalla cronologia, da 0 a %3 ms</translation>
    </message>
    <message>
        <source>history mark %1, a payment, has the subject %2 and the income %3 where it has none</source>
        <translation>l&apos;evento %1 della cronologia, un pagamento, ha l&apos;oggetto %2 e il ricavo %3, mentre un pagamento non ne ha</translation>
    </message>
    <message>
        <source>history mark %1 completes a building of kind %2, which is not in the catalogue</source>
        <translation>l&apos;evento %1 della cronologia completa un edificio di tipo %2, che non è nel catalogo</translation>
    </message>
    <message>
        <source>history mark %1 completes the building of kind %2 once more, or as %3 marks, or with an income</source>
        <translation>l&apos;evento %1 della cronologia completa ancora una volta l&apos;edificio di tipo %2, o con il conteggio %3, o con un ricavo</translation>
    </message>
    <message>
        <source>history mark %1 raises the income of resource %2 to %3: no resource of 0 to 3, or no whole figure</source>
        <translation>l&apos;evento %1 della cronologia porta il ricavo della risorsa %2 a %3: non una risorsa da 0 a 3, o non un numero intero</translation>
    </message>
    <message>
        <source>history mark %1 stands for %2 marks, fewer than one</source>
        <translation>l&apos;evento %1 della cronologia vale per %2 eventi, meno di uno</translation>
    </message>
    <message>
        <source>milestone %1 at %2 ms lies outside the history&apos;s 0 to %3 ms</source>
        <translation>il traguardo %1, a %2 ms, è fuori dalla cronologia, da 0 a %3 ms</translation>
    </message>
    <message>
        <source>the history completes the building of kind %1, which is still on the list or under way</source>
        <translation>la cronologia completa l&apos;edificio di tipo %1, che è ancora nella lista o in costruzione</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>un oggetto speciale</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it</source>
        <translation>un altro TORVELLA II la sta usando</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it (process %1 on %2)</source>
        <translation>un altro TORVELLA II la sta usando (processo %1 su %2)</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non può essere letta (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 now, not a file</source>
        <translation>%1 ora è %2, non un file</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 non può essere letto (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>appartiene all&apos;utente numero %1 e non può essere aperta (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>appartiene all&apos;utente %1 e non può essere aperta (%2)</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>the field &quot;%1&quot;%2 is missing</source>
        <translation>il campo &quot;%1&quot;%2 manca</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;%2 is unknown</source>
        <translation>il campo &quot;%1&quot;%2 è sconosciuto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; non è un numero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of 4 texts</source>
        <translation>&quot;%1&quot; non è una lista di 4 testi</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; is not a list</source>
        <translation>&quot;buildings&quot; non è una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor an object</source>
        <translation>&quot;%1&quot; non è né null né un oggetto</translation>
    </message>
    <message>
        <source> of &quot;%1&quot;</source>
        <translation> di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;screen&quot; is not one of %1</source>
        <translation>&quot;screen&quot; non è uno tra %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; non è né true né false</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>il file non è JSON (%1 al byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>il file non contiene alcun oggetto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>il campo &quot;%1&quot; compare due volte in un oggetto</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>una versione più recente del gioco l&apos;ha scritta (formato %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a figure that is not a whole number</source>
        <translation>&quot;%1&quot; contiene un valore che non è un numero intero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>&quot;%1&quot; non è una lista</translation>
    </message>
    <message>
        <source>a series of &quot;points&quot; is neither a figure nor a list of its first, lowest and highest figures</source>
        <translation>una serie di &quot;points&quot; non è né un numero né una lista del suo primo valore, del minimo e del massimo</translation>
    </message>
    <message>
        <source>a point of &quot;points&quot; is not its time and %1 series</source>
        <translation>un punto di &quot;points&quot; non è composto dal suo tempo e da %1 serie</translation>
    </message>
    <message>
        <source>a mark of &quot;marks&quot; is not its time, kind, subject, income and count</source>
        <translation>un evento di &quot;marks&quot; non è composto da tempo, tipo, oggetto, ricavo e conteggio</translation>
    </message>
    <message>
        <source>a mark&apos;s kind is not one of %1</source>
        <translation>il tipo di un evento non è uno tra %1</translation>
    </message>
    <message>
        <source>&quot;reached&quot; is not a list of %1</source>
        <translation>&quot;reached&quot; non è una lista di %1 tempi</translation>
    </message>
    <message>
        <source>&quot;history&quot; is not an object</source>
        <translation>&quot;history&quot; non è un oggetto</translation>
    </message>
    <message>
        <source> of &quot;history&quot;</source>
        <translation> di &quot;history&quot;</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>il file è più grande di %1 KiB</translation>
    </message>
</context>
<context>
    <name>SeriesWords</name>
    <message>
        <source>%1 stock</source>
        <translation>Scorta di %1</translation>
    </message>
    <message>
        <source>%1 income</source>
        <translation>Ricavo di %1</translation>
    </message>
    <message>
        <source>Game time</source>
        <translation>Tempo di gioco</translation>
    </message>
</context>
<context>
    <name>Titre</name>
    <message>
        <source>NEW GAME</source>
        <translation>NUOVA PARTITA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUA</translation>
    </message>
</context>
<context>
    <name>WorkDoneNotices</name>
    <message>
        <source>%1 is built</source>
        <translation>%1: costruzione terminata</translation>
    </message>
    <message>
        <source>%1 income is now %2</source>
        <translation>%1: il ricavo ora è %2</translation>
    </message>
</context>
<context>
    <name>torvella::EconomyChart</name>
    <message>
        <source>Economy chart</source>
        <translation>Grafico dell&apos;economia</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Ancora nessuna cifra</translation>
    </message>
    <message>
        <source>The stocks</source>
        <translation>Le scorte</translation>
    </message>
    <message>
        <source>The incomes</source>
        <translation>I ricavi</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a linear scale; the table holds the figures.</source>
        <translation>%1 nel tempo di gioco, su scala lineare; la tabella riporta le cifre.</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a logarithmic scale; the table holds the figures.</source>
        <translation>%1 nel tempo di gioco, su scala logaritmica; la tabella riporta le cifre.</translation>
    </message>
    <message>
        <source>construction completed</source>
        <translation>costruzione terminata</translation>
    </message>
    <message>
        <source>order paid</source>
        <translation>ordine pagato</translation>
    </message>
    <message>
        <source>income raised (its resource&apos;s marker)</source>
        <translation>ricavo aumentato (simbolo della sua risorsa)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 to %4)</source>
        <translation>%1: %2 (da %3 a %4)</translation>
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
        <translation>Record</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Traguardo</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <source>not comparable: continued from an older saved game</source>
        <translation>non confrontabile: ripresa da una partita salvata di una versione precedente</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>%1 New best!</source>
        <translation>%1 Nuovo record!</translation>
    </message>
    <message>
        <source>%1 income first raised</source>
        <translation>Ricavo di %1 aumentato per la prima volta</translation>
    </message>
</context>
<context>
    <name>torvella::StatisticsWindow</name>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Esporta come CSV...</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Esporta come CSV</translation>
    </message>
    <message>
        <source>Writes the table&apos;s figures to a CSV file.</source>
        <translation>Scrive le cifre della tabella in un file CSV.</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Scorte</translation>
    </message>
    <message>
        <source>Incomes</source>
        <translation>Ricavi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logaritmica</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostra:</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>&amp;Scala:</translation>
    </message>
    <message>
        <source>Figures over the game&apos;s time</source>
        <translation>Cifre nel tempo di gioco</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Export the statistics</source>
        <translation>Esporta le statistiche</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1:
%2</source>
        <translation>Non è stato possibile scrivere le statistiche in %1:
%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
</TS>
