<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Bar</name>
    <message>
        <source>%1 stock %2</source>
        <translation>%1: %2 en reserva</translation>
    </message>
    <message>
        <source>more than the %1 in stock</source>
        <translation>supera la reserva de %1</translation>
    </message>
    <message>
        <source>covered by the %1 in stock</source>
        <translation>cubierto por la reserva de %1</translation>
    </message>
    <message>
        <source>%1 price %2, %3</source>
        <translation>%1: precio %2, %3</translation>
    </message>
    <message>
        <source>COST</source>
        <translation>PRECIO</translation>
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
        <translation>CUARTEL</translation>
    </message>
    <message>
        <source>USED TO CREATE WAR FISHES</source>
        <translation>PARA CREAR PECES DE GUERRA</translation>
    </message>
    <message>
        <source>RESEARCH CENTER</source>
        <translation>LABORATORIO</translation>
    </message>
    <message>
        <source>USED TO ENABLE RESEARCH</source>
        <translation>PARA PODER INVESTIGAR</translation>
    </message>
    <message>
        <source>WONDER</source>
        <translation>MARAVILLA</translation>
    </message>
    <message>
        <source>UNDERWATER WONDER</source>
        <translation>MARAVILLA SUBMARINA</translation>
    </message>
    <message>
        <source>CORAL WALL</source>
        <translation>MURALLA DE CORAL</translation>
    </message>
    <message>
        <source>USED TO PROTECT CLOWN FISHES</source>
        <translation>PARA PROTEGER PECES PAYASO</translation>
    </message>
    <message>
        <source>OUTPOST</source>
        <translation>PUESTO AVANZADO</translation>
    </message>
    <message>
        <source>USED TO DETECT ENEMY ATTACKS</source>
        <translation>PARA DETECTAR ATAQUES ENEMIGOS</translation>
    </message>
    <message>
        <source>WAR FACTORY</source>
        <translation>FÁBRICA DE GUERRA</translation>
    </message>
    <message>
        <source>USED TO UPGRADE WAR FISHES</source>
        <translation>PARA MEJORAR PECES DE GUERRA</translation>
    </message>
    <message>
        <source>WAREHOUSE</source>
        <translation>ALMACÉN</translation>
    </message>
    <message>
        <source>USED TO STORE RESSOURCES</source>
        <translation>PARA ALMACENAR RECURSOS</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Usa &apos;%1 --help&apos; para ver las opciones.</translation>
    </message>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and quits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Keeps the saved game in &lt;path&gt;.</source>
        <translation>Guarda la partida en &lt;ruta&gt;.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Speaks the language of &lt;code&gt;: %1.</source>
        <translation>Usa el idioma &lt;código&gt;: %1.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the game takes options only.</source>
        <translation>argumento inesperado &apos;%1&apos;; el juego solo admite opciones.</translation>
    </message>
    <message>
        <source>--save-file needs a path; an empty one names no file.</source>
        <translation>--save-file necesita una ruta; una ruta vacía no nombra ningún archivo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>TORVELLA II, an economy and building game under the sea.
Played with the mouse or the keys (%1, %2, %3, the arrows;
see the manual page), and read by screen readers. EXIT, a stock
figure or closing the window ends the game, saved.
The settings of the Settings menu are kept in
~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when set).</source>
        <translation>TORVELLA II, un juego de economía y construcción bajo el mar.
Se juega con el ratón o las teclas (%1, %2, %3, las flechas;
consulta la página del manual) y lo leen los lectores de pantalla. FIN,
una cifra de reserva o cerrar la ventana guarda la partida y la termina.
Los ajustes del menú Opciones se guardan en
~/.config/torvella/torvella.conf (bajo $XDG_CONFIG_HOME si está definida).</translation>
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
        <translation>A LA VISTA GLOBAL</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRO DE OBRAS</translation>
    </message>
    <message>
        <source>TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD</source>
        <translation>PARA CONSTRUIR, ELIGE UN EDIFICIO DE LA LISTA Y HAZ CLIC EN CREA</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER picture</source>
        <translation>imagen del CENTRO DE OBRAS</translation>
    </message>
    <message>
        <source>no building chosen</source>
        <translation>ningún edificio elegido</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>imagen de %1</translation>
    </message>
    <message>
        <source>construction progress</source>
        <translation>progreso de la construcción</translation>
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
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Más &amp;rápido</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Más &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Pause when the window is &amp;inactive</source>
        <translation>Pausar si la &amp;ventana está inactiva</translation>
    </message>
    <message>
        <source>&amp;Notify when work is done</source>
        <translation>&amp;Avisar al terminar un trabajo</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Show &amp;menu bar</source>
        <translation>Mostrar &amp;barra de menús</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About TORVELLA II</source>
        <translation>&amp;Acerca de TORVELLA II</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Sea &amp;ambience</source>
        <translation>Ambiente &amp;marino</translation>
    </message>
    <message>
        <source>M&amp;ute when the window is inactive</source>
        <translation>Si&amp;lenciar si la ventana está inactiva</translation>
    </message>
    <message>
        <source>&amp;Effects volume</source>
        <translation>Volumen de &amp;efectos</translation>
    </message>
    <message>
        <source>Ambience &amp;volume</source>
        <translation>Vol&amp;umen de ambiente</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Contraste alto</translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>It stays where it is, untouched, and this game will not be saved over it.</source>
        <translation>Queda donde está, intacta, y esta partida no se guardará sobre ella.</translation>
    </message>
    <message>
        <source>It stays as it is, and this game is played without saving.</source>
        <translation>Queda tal como está, y esta partida se juega sin guardar.</translation>
    </message>
    <message>
        <source>This game will neither continue it nor save over it: a new game can be played, without saving.</source>
        <translation>Esta partida no la continuará ni se guardará sobre ella: se puede jugar una partida nueva, sin guardar.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays where it is and this game will not be saved over it.</source>
        <translation>No se pudo apartar, así que queda donde está y esta partida no se guardará sobre ella.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1.</source>
        <translation>Se ha apartado con el nombre %1.</translation>
    </message>
    <message>
        <source>The saved game %1 was written by a newer version of TORVELLA II.

%2</source>
        <translation>La partida guardada %1 la escribió una versión más reciente de TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

%3</source>
        <translation>La partida guardada %1 no se puede usar: %2.

%3</translation>
    </message>
    <message>
        <source>Play goes on, and the game tries again at its next save.</source>
        <translation>El juego sigue, y volverá a intentarlo en el próximo guardado.</translation>
    </message>
    <message>
        <source>The game ends now, and what was played since its last save is lost.</source>
        <translation>La partida termina ahora, y se pierde lo jugado desde el último guardado.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

This game is played without saving.</source>
        <translation>La partida guardada %1 no se puede usar: %2.

Esta partida se juega sin guardar.</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>No se pudo guardar la partida en %1: %2.</translation>
    </message>
</context>
<context>
    <name>GameStatistics</name>
    <message>
        <source>New best: %1 after %2</source>
        <translation>Nuevo récord: %1 en %2</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>An economy and building game under the sea.</source>
        <translation>Un juego de economía y construcción bajo el mar.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The TORVELLA II authors</source>
        <translation>Copyright © 2026 Los autores de TORVELLA II</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Licencia: GPL-3.0-or-later. Este programa es software libre: puedes redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>About TORVELLA II</source>
        <translation>Acerca de TORVELLA II</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>TORVELLA II speaks %1 from its next start.</source>
        <translation>TORVELLA II estará en %1 desde su próximo inicio.</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>game time (ms)</source>
        <translation>tiempo de juego (ms)</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves the yellow focus ring through the controls that act on a click, on the screen and on the bar, EXIT included; the four stock figures, which end the game, are left to the mouse</source>
        <translation>mueve el anillo de foco amarillo por los controles que responden a un clic, en la pantalla y en la barra, FIN incluido; las cuatro cifras de reserva, que terminan la partida, quedan para el ratón</translation>
    </message>
    <message>
        <source>acts as a click on the control in the ring; the ring on the clown fish shows its price, as the pointer does</source>
        <translation>hace clic en el control del anillo; el anillo sobre el pez payaso muestra su precio, como lo hace el puntero</translation>
    </message>
    <message>
        <source>select a line of the construction list, which has the focus whenever the construction center shows</source>
        <translation>eligen una línea de la lista de construcción, que tiene el foco siempre que se ve el centro de obras</translation>
    </message>
    <message>
        <source>pauses the game, and resumes it</source>
        <translation>pausa la partida y la reanuda</translation>
    </message>
    <message>
        <source>a faster or a slower game: x1, x2, x4</source>
        <translation>partida más rápida o más lenta: x1, x2, x4</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>hides the menu bar, and shows it again</source>
        <translation>oculta la barra de menús y la vuelve a mostrar</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>pone y quita la pantalla completa</translation>
    </message>
    <message>
        <source>leaves full screen</source>
        <translation>sale de la pantalla completa</translation>
    </message>
    <message>
        <source>opens the statistics: the economy over the game&apos;s time, and the best times</source>
        <translation>abre las estadísticas: la economía a lo largo del tiempo de juego y los récords</translation>
    </message>
    <message>
        <source>sound on, and off</source>
        <translation>activa y desactiva el sonido</translation>
    </message>
    <message>
        <source>opens the Game menu; the arrows, %1 and %2 go through the menus, and Alt+G, Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar</source>
        <translation>abre el menú Juego; las flechas, %1 y %2 recorren los menús, y Alt+J, Alt+O, Alt+A abren los menús Juego, Opciones y Ayuda de la barra de menús</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>PLEASE SELECT DESIRED RESSOURCE</source>
        <translation>POR FAVOR, ELIGE EL RECURSO DESEADO</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRO DE OBRAS</translation>
    </message>
    <message>
        <source>RESSOURCE CENTER</source>
        <translation>CENTRO DE RECURSOS</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>VISTA GLOBAL</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>pink tube sponges with two dark fish</source>
        <translation>esponjas tubulares rosas con dos peces oscuros</translation>
    </message>
    <message>
        <source>a reef with a school of yellow-striped fish</source>
        <translation>un arrecife con un banco de peces de rayas amarillas</translation>
    </message>
    <message>
        <source>an orange clown fish among purple-tipped anemone tentacles</source>
        <translation>un pez payaso naranja entre tentáculos de anémona de puntas moradas</translation>
    </message>
    <message>
        <source>green branching sea weed against dark water</source>
        <translation>algas verdes ramificadas sobre agua oscura</translation>
    </message>
    <message>
        <source>a dense school of small golden fish</source>
        <translation>un denso banco de pequeños peces dorados</translation>
    </message>
    <message>
        <source>orange coral polyps on a red sponge</source>
        <translation>pólipos de coral naranjas sobre una esponja roja</translation>
    </message>
    <message>
        <source>a brown and white spiral shell</source>
        <translation>una concha en espiral marrón y blanca</translation>
    </message>
    <message>
        <source>a coral-covered wreck and a large dark angelfish with a yellow patch</source>
        <translation>un barco hundido cubierto de coral y un gran pez ángel oscuro con una mancha amarilla</translation>
    </message>
    <message>
        <source>two black-and-white bannerfish above pink tube sponges</source>
        <translation>dos peces bandera blancos y negros sobre esponjas tubulares rosas</translation>
    </message>
    <message>
        <source>an underwater cave mouth with shafts of light over soft coral</source>
        <translation>la entrada de una cueva submarina con haces de luz sobre coral blando</translation>
    </message>
    <message>
        <source>a broad white table coral on a reef</source>
        <translation>un amplio coral de mesa blanco en un arrecife</translation>
    </message>
    <message>
        <source>a red coral wall beside a dense school of small silver fish</source>
        <translation>una pared de coral rojo junto a un denso banco de pequeños peces plateados</translation>
    </message>
    <message>
        <source>a coral-encrusted wreck with a school of small fish</source>
        <translation>un barco hundido incrustado de coral con un banco de peces pequeños</translation>
    </message>
    <message>
        <source>large orange barrel sponges on a reef</source>
        <translation>grandes esponjas de barril naranjas en un arrecife</translation>
    </message>
</context>
<context>
    <name>PlayerRecords</name>
    <message>
        <source>the best time of milestone %1, %2 ms, lies outside 0 to %3 ms</source>
        <translation>el récord del hito %1, %2 ms, no está entre 0 y %3 ms</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>They stay as they are, and this game keeps no records.</source>
        <translation>Quedan tal como están, y esta partida no guarda récords.</translation>
    </message>
    <message>
        <source>%1 is left as it is: %2</source>
        <translation>El archivo %1 queda tal como está: %2</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>no se puede acceder al archivo (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a newer version of TORVELLA II.

%2</source>
        <translation>Tus récords en %1 los escribió una versión más reciente de TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>They could not be moved aside, so they stay as they are and this game keeps no records.</source>
        <translation>No se pudieron apartar, así que quedan tal como están y esta partida no guarda récords.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

They have been moved aside as %3, and new records start.</source>
        <translation>Tus récords en %1 no se pueden usar: %2.

Se han apartado con el nombre %3, y los récords empiezan de cero.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

%3</source>
        <translation>Tus récords en %1 no se pueden usar: %2.

%3</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>el archivo pertenece al usuario número %1 y no se puede abrir (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>el archivo pertenece al usuario %1 y no se puede abrir (%2)</translation>
    </message>
</context>
<context>
    <name>RecordsJson</name>
    <message>
        <source>the file is larger than 4 KiB</source>
        <translation>el archivo ocupa más de 4 KiB</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>el archivo no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>el archivo no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>el campo &quot;%1&quot; aparece dos veces en un mismo objeto</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown</source>
        <translation>el campo &quot;%1&quot; es desconocido</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta el campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;best&quot; is not a list of %1 times</source>
        <translation>&quot;best&quot; no es una lista de %1 tiempos</translation>
    </message>
    <message>
        <source>time %1 of &quot;best&quot; is neither null nor a whole number of milliseconds up to %2</source>
        <translation>el tiempo %1 de &quot;best&quot; no es ni null ni un número entero de milisegundos hasta %2</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not a whole number from 1 to %1</source>
        <translation>&quot;format&quot; no es un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>lo escribió una versión más reciente del juego (formato %1)</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SEA WEED</source>
        <translation>ALGAS</translation>
    </message>
    <message>
        <source>GLASS FISH</source>
        <translation>PEZ VIDRIO</translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation>CORAL</translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation>CONCHAS</translation>
    </message>
</context>
<context>
    <name>Ressource</name>
    <message>
        <source>USED AS FOOD AND FOR RESEARCH</source>
        <translation>PARA COMIDA E INVESTIGACIÓN</translation>
    </message>
    <message>
        <source>USED MAINLY AS FOOD</source>
        <translation>SOBRE TODO COMIDA</translation>
    </message>
    <message>
        <source>USED IN BUILDINGS AND RESEARCHS</source>
        <translation>PARA EDIFICIOS E INVESTIGACIÓN</translation>
    </message>
    <message>
        <source>USED IN RESEARCH MAINLY</source>
        <translation>SOBRE TODO INVESTIGACIÓN</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>A LA VISTA GLOBAL</translation>
    </message>
    <message>
        <source>TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH</source>
        <translation>PARA AUMENTAR LA RENTA, ELIGE EL RECURSO EN RENTA Y PIDE UN PEZ PAYASO</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER</source>
        <translation>CENTRO DE RECURSOS</translation>
    </message>
    <message>
        <source>CLOWN FISH</source>
        <translation>PEZ PAYASO</translation>
    </message>
    <message>
        <source>%1 income %2</source>
        <translation>%1: renta %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>selección actual</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER picture</source>
        <translation>imagen del CENTRO DE RECURSOS</translation>
    </message>
    <message>
        <source>no resource chosen</source>
        <translation>ningún recurso elegido</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>imagen de %1</translation>
    </message>
    <message>
        <source>clown-fish order progress</source>
        <translation>progreso del pedido de pez payaso</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>RENTA</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Run-time error &apos;6&apos;: Overflow</source>
        <translation>Error &apos;6&apos; en tiempo de ejecución: Desbordamiento</translation>
    </message>
    <message>
        <source>Run-time error &apos;9&apos;: Subscript out of range</source>
        <translation>Error &apos;9&apos; en tiempo de ejecución: Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Run-time error &apos;16&apos;: Floating-point fault</source>
        <translation>Error &apos;16&apos; en tiempo de ejecución: Fallo de punto flotante</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Error en tiempo de ejecución</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>writing</source>
        <translation>escribiendo</translation>
    </message>
    <message>
        <source>creating a temporary file</source>
        <translation>creando un archivo temporal</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>sincronizando con el disco</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>cerrando</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>abriendo la carpeta</translation>
    </message>
    <message>
        <source>flushing the folder to the disk</source>
        <translation>sincronizando la carpeta con el disco</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>renaming over the saved game</source>
        <translation>renombrando sobre la partida guardada</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the time to the next income, %1 ms, lies outside 0 to %2 ms</source>
        <translation>el tiempo hasta la próxima renta, %1 ms, no está entre 0 y %2 ms</translation>
    </message>
    <message>
        <source>the speed x%1 is not x1, x2 or x4</source>
        <translation>la velocidad x%1 no es x1, x2 ni x4</translation>
    </message>
    <message>
        <source>stock %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>la reserva %1 «%2» no es un número entero que el juego pueda guardar</translation>
    </message>
    <message>
        <source>income %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>la renta %1 «%2» no es un número entero que el juego pueda guardar</translation>
    </message>
    <message>
        <source>building kind %1 is not in the catalogue</source>
        <translation>el tipo de edificio %1 no está en el catálogo</translation>
    </message>
    <message>
        <source>building kind %1 is on the list twice</source>
        <translation>el tipo de edificio %1 está dos veces en la lista</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is not in the catalogue</source>
        <translation>el tipo %1 de la construcción no está en el catálogo</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is still on the list</source>
        <translation>el tipo %1 de la construcción sigue en la lista</translation>
    </message>
    <message>
        <source>the construction fill %1 lies outside its track, %2 to below %3</source>
        <translation>el avance de la construcción %1 se sale de su barra, que va de %2 a menos de %3</translation>
    </message>
    <message>
        <source>the order&apos;s resource %1 is not one of 0 to 3</source>
        <translation>el recurso %1 del pedido no es ninguno de 0 a 3</translation>
    </message>
    <message>
        <source>the order fill %1 lies outside its track, %2 to below %3</source>
        <translation>el avance del pedido %1 se sale de su barra, que va de %2 a menos de %3</translation>
    </message>
    <message>
        <source>the history&apos;s time, %1 ms, is negative</source>
        <translation>el tiempo del historial, %1 ms, es negativo</translation>
    </message>
    <message>
        <source>the history holds %1 points, more than %2</source>
        <translation>el historial tiene %1 puntos, más de %2</translation>
    </message>
    <message>
        <source>history point %1 at %2 ms does not come after the one before it within the history&apos;s 0 to %3 ms</source>
        <translation>el punto %1 del historial, a %2 ms, no va después del anterior dentro del historial, de 0 a %3 ms</translation>
    </message>
    <message>
        <source>history point %1, series %2: %3, %4 and %5 are not whole figures with the lowest and the highest around the first</source>
        <translation>punto %1 del historial, serie %2: %3, %4 y %5 no son números enteros con el primero entre el menor y el mayor</translation>
    </message>
    <message>
        <source>the history holds %1 marks, more than %2</source>
        <translation>el historial tiene %1 marcas, más de %2</translation>
    </message>
    <message>
        <source>history mark %1 at %2 ms comes before the one before it or outside the history&apos;s 0 to %3 ms</source>
        <translation>la marca %1 del historial, a %2 ms, va antes de la anterior o fuera del historial, de 0 a %3 ms</translation>
    </message>
    <message>
        <source>history mark %1, a payment, has the subject %2 and the income %3 where it has none</source>
        <translation>la marca %1 del historial, un pago, tiene el objeto %2 y la renta %3, aunque un pago no tiene ninguno de los dos</translation>
    </message>
    <message>
        <source>history mark %1 completes a building of kind %2, which is not in the catalogue</source>
        <translation>la marca %1 del historial termina un edificio de tipo %2, que no está en el catálogo</translation>
    </message>
    <message>
        <source>history mark %1 completes the building of kind %2 once more, or as %3 marks, or with an income</source>
        <translation>la marca %1 del historial termina otra vez el edificio de tipo %2, o con el recuento %3, o con una renta</translation>
    </message>
    <message>
        <source>history mark %1 raises the income of resource %2 to %3: no resource of 0 to 3, or no whole figure</source>
        <translation>la marca %1 del historial sube la renta del recurso %2 a %3: no es un recurso de 0 a 3, o no es un número entero</translation>
    </message>
    <message>
        <source>history mark %1 stands for %2 marks, fewer than one</source>
        <translation>la marca %1 del historial vale por %2 marcas, menos de una</translation>
    </message>
    <message>
        <source>milestone %1 at %2 ms lies outside the history&apos;s 0 to %3 ms</source>
        <translation>el hito %1, a %2 ms, queda fuera del historial, que va de 0 a %3 ms</translation>
    </message>
    <message>
        <source>the history completes the building of kind %1, which is still on the list or under way</source>
        <translation>el historial termina el edificio de tipo %1, que sigue en la lista o en construcción</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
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
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it</source>
        <translation>otro TORVELLA II está jugando con ella</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it (process %1 on %2)</source>
        <translation>otro TORVELLA II está jugando con ella (proceso %1 en %2)</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>no se puede acceder a ella (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 now, not a file</source>
        <translation>%1 ahora es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>pertenece al usuario número %1 y no se puede abrir (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>pertenece al usuario %1 y no se puede abrir (%2)</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>the field &quot;%1&quot;%2 is missing</source>
        <translation>falta el campo &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;%2 is unknown</source>
        <translation>el campo &quot;%1&quot;%2 es desconocido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of 4 texts</source>
        <translation>&quot;%1&quot; no es una lista de 4 textos</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; is not a list</source>
        <translation>&quot;buildings&quot; no es una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor an object</source>
        <translation>&quot;%1&quot; no es ni null ni un objeto</translation>
    </message>
    <message>
        <source> of &quot;%1&quot;</source>
        <translation> de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;screen&quot; is not one of %1</source>
        <translation>&quot;screen&quot; no es ninguno de estos: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; no es ni true ni false</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>el archivo no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>el archivo no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>el campo &quot;%1&quot; aparece dos veces en un mismo objeto</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>la escribió una versión más reciente del juego (formato %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a figure that is not a whole number</source>
        <translation>&quot;%1&quot; contiene un valor que no es un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>&quot;%1&quot; no es una lista</translation>
    </message>
    <message>
        <source>a series of &quot;points&quot; is neither a figure nor a list of its first, lowest and highest figures</source>
        <translation>una serie de &quot;points&quot; no es ni un número ni una lista con su primer valor, el menor y el mayor</translation>
    </message>
    <message>
        <source>a point of &quot;points&quot; is not its time and %1 series</source>
        <translation>un punto de &quot;points&quot; no consta de su tiempo y %1 series</translation>
    </message>
    <message>
        <source>a mark of &quot;marks&quot; is not its time, kind, subject, income and count</source>
        <translation>una marca de &quot;marks&quot; no consta de tiempo, tipo, objeto, renta y recuento</translation>
    </message>
    <message>
        <source>a mark&apos;s kind is not one of %1</source>
        <translation>el tipo de una marca no es ninguno de estos: %1</translation>
    </message>
    <message>
        <source>&quot;reached&quot; is not a list of %1</source>
        <translation>&quot;reached&quot; no es una lista de %1 tiempos</translation>
    </message>
    <message>
        <source>&quot;history&quot; is not an object</source>
        <translation>&quot;history&quot; no es un objeto</translation>
    </message>
    <message>
        <source> of &quot;history&quot;</source>
        <translation> de &quot;history&quot;</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>el archivo ocupa más de %1 KiB</translation>
    </message>
</context>
<context>
    <name>SeriesWords</name>
    <message>
        <source>%1 stock</source>
        <translation>Reserva de %1</translation>
    </message>
    <message>
        <source>%1 income</source>
        <translation>Renta de %1</translation>
    </message>
    <message>
        <source>Game time</source>
        <translation>Tiempo de juego</translation>
    </message>
</context>
<context>
    <name>Titre</name>
    <message>
        <source>NEW GAME</source>
        <translation>NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>WorkDoneNotices</name>
    <message>
        <source>%1 is built</source>
        <translation>Construcción terminada: %1</translation>
    </message>
    <message>
        <source>%1 income is now %2</source>
        <translation>Renta de %1: ahora %2</translation>
    </message>
</context>
<context>
    <name>torvella::EconomyChart</name>
    <message>
        <source>Economy chart</source>
        <translation>Gráfico de la economía</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Aún no hay cifras</translation>
    </message>
    <message>
        <source>The stocks</source>
        <translation>Las reservas</translation>
    </message>
    <message>
        <source>The incomes</source>
        <translation>Las rentas</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a linear scale; the table holds the figures.</source>
        <translation>%1 a lo largo del tiempo de juego, en escala lineal; la tabla contiene las cifras.</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a logarithmic scale; the table holds the figures.</source>
        <translation>%1 a lo largo del tiempo de juego, en escala logarítmica; la tabla contiene las cifras.</translation>
    </message>
    <message>
        <source>construction completed</source>
        <translation>construcción terminada</translation>
    </message>
    <message>
        <source>order paid</source>
        <translation>pedido pagado</translation>
    </message>
    <message>
        <source>income raised (its resource&apos;s marker)</source>
        <translation>renta aumentada (símbolo de su recurso)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 to %4)</source>
        <translation>%1: %2 (de %3 a %4)</translation>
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
        <translation>Récords</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Hito</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aún ninguno</translation>
    </message>
    <message>
        <source>not comparable: continued from an older saved game</source>
        <translation>no comparable: continuada desde una partida guardada de una versión anterior</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>aún no</translation>
    </message>
    <message>
        <source>%1 New best!</source>
        <translation>%1 ¡Nuevo récord!</translation>
    </message>
    <message>
        <source>%1 income first raised</source>
        <translation>Renta de %1 aumentada por primera vez</translation>
    </message>
</context>
<context>
    <name>torvella::StatisticsWindow</name>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Writes the table&apos;s figures to a CSV file.</source>
        <translation>Escribe las cifras de la tabla en un archivo CSV.</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Incomes</source>
        <translation>Rentas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarítmica</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>Es&amp;cala:</translation>
    </message>
    <message>
        <source>Figures over the game&apos;s time</source>
        <translation>Cifras a lo largo del tiempo de juego</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export the statistics</source>
        <translation>Exportar las estadísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1:
%2</source>
        <translation>No se pudieron escribir las estadísticas en %1:
%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
</TS>
