<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Bar</name>
    <message>
        <source>%1 stock %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than the %1 in stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covered by the %1 in stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 price %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Buildings</name>
    <message>
        <source>BARRACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED TO CREATE WAR FISHES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESEARCH CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED TO ENABLE RESEARCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WONDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDERWATER WONDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORAL WALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED TO PROTECT CLOWN FISHES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTPOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED TO DETECT ENEMY ATTACKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAR FACTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED TO UPGRADE WAR FISHES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAREHOUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED TO STORE RESSOURCES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TORVELLA II, an economy and building game under the sea.
Played with the mouse or the keys (Tab, Return, Space, the arrows;
see the manual page), and read by screen readers. EXIT, a stock
figure or closing the window ends the game, saved.
The settings of the Settings menu are kept in
~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the saved game in &lt;path&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks the language of &lt;code&gt;: en, de, es, fr, it or pt_BR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the game takes options only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--save-file needs a path; an empty one names no file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>BUILD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no building chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>construction progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when the window is &amp;inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notify when work is done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About TORVELLA II</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>It stays where it is, untouched, and this game will not be saved over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stays as it is, and this game is played without saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game will neither continue it nor save over it: a new game can be played, without saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays where it is and this game will not be saved over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been moved aside as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 was written by a newer version of TORVELLA II.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play goes on, and the game tries again at its next save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game ends now, and what was played since its last save is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

This game is played without saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An economy and building game under the sea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The TORVELLA II authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About TORVELLA II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TORVELLA II speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves the yellow focus ring through the controls that act on a click, on the screen and on the bar, EXIT included; the four stock figures, which end the game, are left to the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return, Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acts as a click on the control in the ring; the ring on the clown fish shows its price, as the pointer does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down, Home, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a line of the construction list, which has the focus whenever the construction center shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pauses the game, and resumes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+, -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a faster or a slower game: x1, x2, x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opens the Game menu; the arrows, Return and Esc go through the menus, and Alt+G, Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hides the menu bar, and shows it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11, Alt+Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaves full screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>PLEASE SELECT DESIRED RESSOURCE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESSOURCE CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>pink tube sponges with two dark fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reef with a school of yellow-striped fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an orange clown fish among purple-tipped anemone tentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green branching sea weed against dark water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a dense school of small golden fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange coral polyps on a red sponge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a brown and white spiral shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a coral-covered wreck and a large dark angelfish with a yellow patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two black-and-white bannerfish above pink tube sponges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an underwater cave mouth with shafts of light over soft coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a broad white table coral on a reef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a red coral wall beside a dense school of small silver fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a coral-encrusted wreck with a school of small fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large orange barrel sponges on a reef</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>SEA WEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLASS FISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ressource</name>
    <message>
        <source>USED AS FOOD AND FOR RESEARCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED MAINLY AS FOOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED IN BUILDINGS AND RESEARCHS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USED IN RESEARCH MAINLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESSOURCES CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOWN FISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 income %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESSOURCES CENTER picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no resource chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clown-fish order progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Run-time error &apos;6&apos;: Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-time error &apos;9&apos;: Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-time error &apos;16&apos;: Floating-point fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creating a temporary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flushing the folder to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renaming over the saved game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it (process %1 on %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to %1 and cannot be opened (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 now, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>the field &quot;%1&quot;%2 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;%2 is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of 4 texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;buildings&quot; is not a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;screen&quot; is not one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than 64 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titre</name>
    <message>
        <source>NEW GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkDoneNotices</name>
    <message>
        <source>%1 is built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 income is now %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
