<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Bar</name>
    <message>
        <source>%1 stock %2</source>
        <translation>%1: %2 em estoque</translation>
    </message>
    <message>
        <source>more than the %1 in stock</source>
        <translation>acima do estoque de %1</translation>
    </message>
    <message>
        <source>covered by the %1 in stock</source>
        <translation>coberto pelo estoque de %1</translation>
    </message>
    <message>
        <source>%1 price %2, %3</source>
        <translation>%1: preço %2, %3</translation>
    </message>
    <message>
        <source>COST</source>
        <translation>PREÇO</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
</context>
<context>
    <name>Buildings</name>
    <message>
        <source>BARRACK</source>
        <translation>QUARTEL</translation>
    </message>
    <message>
        <source>USED TO CREATE WAR FISHES</source>
        <translation>PARA CRIAR PEIXES DE GUERRA</translation>
    </message>
    <message>
        <source>RESEARCH CENTER</source>
        <translation>CENTRO DE PESQUISA</translation>
    </message>
    <message>
        <source>USED TO ENABLE RESEARCH</source>
        <translation>PARA PERMITIR PESQUISAS</translation>
    </message>
    <message>
        <source>WONDER</source>
        <translation>MARAVILHA</translation>
    </message>
    <message>
        <source>UNDERWATER WONDER</source>
        <translation>MARAVILHA SUBMARINA</translation>
    </message>
    <message>
        <source>CORAL WALL</source>
        <translation>MURALHA DE CORAL</translation>
    </message>
    <message>
        <source>USED TO PROTECT CLOWN FISHES</source>
        <translation>PARA PROTEGER PEIXES-PALHAÇO</translation>
    </message>
    <message>
        <source>OUTPOST</source>
        <translation>POSTO AVANÇADO</translation>
    </message>
    <message>
        <source>USED TO DETECT ENEMY ATTACKS</source>
        <translation>PARA DETECTAR ATAQUES INIMIGOS</translation>
    </message>
    <message>
        <source>WAR FACTORY</source>
        <translation>FÁBRICA DE GUERRA</translation>
    </message>
    <message>
        <source>USED TO UPGRADE WAR FISHES</source>
        <translation>PARA MELHORAR PEIXES DE GUERRA</translation>
    </message>
    <message>
        <source>WAREHOUSE</source>
        <translation>ARMAZÉM</translation>
    </message>
    <message>
        <source>USED TO STORE RESSOURCES</source>
        <translation>PARA ARMAZENAR RECURSOS</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Use &apos;%1 --help&apos; para ver as opções.</translation>
    </message>
    <message>
        <source>Shows this help and quits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and quits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Keeps the saved game in &lt;path&gt;.</source>
        <translation>Mantém o jogo salvo em &lt;caminho&gt;.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Speaks the language of &lt;code&gt;: %1.</source>
        <translation>Usa o idioma &lt;código&gt;: %1.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; the game takes options only.</source>
        <translation>argumento inesperado &apos;%1&apos;; o jogo aceita apenas opções.</translation>
    </message>
    <message>
        <source>--save-file needs a path; an empty one names no file.</source>
        <translation>--save-file precisa de um caminho; um caminho vazio não indica nenhum arquivo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>TORVELLA II, an economy and building game under the sea.
Played with the mouse or the keys (%1, %2, %3, the arrows;
see the manual page), and read by screen readers. EXIT, a stock
figure or closing the window ends the game, saved.
The settings of the Settings menu are kept in
~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when set).</source>
        <translation>TORVELLA II, um jogo de economia e construção no fundo do mar.
Jogado com o mouse ou as teclas (%1, %2, %3, as setas;
veja a página de manual) e lido por leitores de tela. SAIR, um
número de estoque ou fechar a janela encerra o jogo, que fica salvo.
As opções do menu Configurações ficam guardadas em
~/.config/torvella/torvella.conf (em $XDG_CONFIG_HOME, se definida).</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>BUILD</source>
        <translation>CRIAR</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>IR AO PANORAMA</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER</source>
        <translation>CENTRO DE OBRAS</translation>
    </message>
    <message>
        <source>TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD</source>
        <translation>PARA CONSTRUIR, ESCOLHA UM EDIFÍCIO NA LISTA E CLIQUE EM CRIAR</translation>
    </message>
    <message>
        <source>CONSTRUCTION CENTER picture</source>
        <translation>imagem do CENTRO DE OBRAS</translation>
    </message>
    <message>
        <source>no building chosen</source>
        <translation>nenhum edifício escolhido</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>imagem de %1</translation>
    </message>
    <message>
        <source>construction progress</source>
        <translation>progresso da construção</translation>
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
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Mais &amp;rápido</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Mais &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Pause when the window is &amp;inactive</source>
        <translation>Pausar quando a &amp;janela estiver inativa</translation>
    </message>
    <message>
        <source>&amp;Notify when work is done</source>
        <translation>&amp;Avisar quando um trabalho terminar</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Show &amp;menu bar</source>
        <translation>Mostrar barra de &amp;menus</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The system&apos;s language (%1)</source>
        <translation>Idioma do sistema (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About TORVELLA II</source>
        <translation>&amp;Sobre o TORVELLA II</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tatísticas</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Sea &amp;ambience</source>
        <translation>Ambiente ma&amp;rinho</translation>
    </message>
    <message>
        <source>M&amp;ute when the window is inactive</source>
        <translation>Si&amp;lenciar quando a janela estiver inativa</translation>
    </message>
    <message>
        <source>&amp;Effects volume</source>
        <translation>Volume dos &amp;efeitos</translation>
    </message>
    <message>
        <source>Ambience &amp;volume</source>
        <translation>&amp;Volume do ambiente</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>It stays where it is, untouched, and this game will not be saved over it.</source>
        <translation>Ele fica onde está, intacto, e esta partida não será salva por cima dele.</translation>
    </message>
    <message>
        <source>It stays as it is, and this game is played without saving.</source>
        <translation>Ele fica como está, e esta partida é jogada sem salvar.</translation>
    </message>
    <message>
        <source>This game will neither continue it nor save over it: a new game can be played, without saving.</source>
        <translation>Esta partida não vai continuá-lo nem salvar por cima dele: é possível jogar uma partida nova, sem salvar.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it stays where it is and this game will not be saved over it.</source>
        <translation>Não foi possível renomeá-lo, então ele fica onde está e esta partida não será salva por cima dele.</translation>
    </message>
    <message>
        <source>It has been moved aside as %1.</source>
        <translation>Ele foi renomeado para %1.</translation>
    </message>
    <message>
        <source>The saved game %1 was written by a newer version of TORVELLA II.

%2</source>
        <translation>O jogo salvo %1 foi gravado por uma versão mais nova do TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

%3</source>
        <translation>O jogo salvo %1 não pode ser usado: %2.

%3</translation>
    </message>
    <message>
        <source>Play goes on, and the game tries again at its next save.</source>
        <translation>O jogo continua, e tentará de novo no próximo salvamento.</translation>
    </message>
    <message>
        <source>The game ends now, and what was played since its last save is lost.</source>
        <translation>O jogo termina agora, e o que foi jogado desde o último salvamento se perde.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be used: %2.

This game is played without saving.</source>
        <translation>O jogo salvo %1 não pode ser usado: %2.

Esta partida é jogada sem salvar.</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>Não foi possível salvar o jogo em %1: %2.</translation>
    </message>
</context>
<context>
    <name>GameStatistics</name>
    <message>
        <source>New best: %1 after %2</source>
        <translation>Novo recorde: %1 em %2</translation>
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
        <translation>Um jogo de economia e construção no fundo do mar.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The TORVELLA II authors</source>
        <translation>Copyright © 2026 Os autores do TORVELLA II</translation>
    </message>
    <message>
        <source>Licence: GPL-3.0-or-later. This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.</source>
        <translation>Licença: GPL-3.0-or-later. Este programa é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU, versão 3 ou qualquer versão posterior. Ele vem sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>About TORVELLA II</source>
        <translation>Sobre o TORVELLA II</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>TORVELLA II speaks %1 from its next start.</source>
        <translation>O TORVELLA II estará em %1 a partir do próximo início.</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>game time (ms)</source>
        <translation>tempo de jogo (ms)</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves the yellow focus ring through the controls that act on a click, on the screen and on the bar, EXIT included; the four stock figures, which end the game, are left to the mouse</source>
        <translation>move o anel de foco amarelo pelos controles que respondem a um clique, na tela e na barra, incluindo SAIR; os quatro números de estoque, que encerram o jogo, ficam para o mouse</translation>
    </message>
    <message>
        <source>acts as a click on the control in the ring; the ring on the clown fish shows its price, as the pointer does</source>
        <translation>clica no controle do anel; o anel no peixe-palhaço mostra o seu preço, como faz o ponteiro</translation>
    </message>
    <message>
        <source>select a line of the construction list, which has the focus whenever the construction center shows</source>
        <translation>escolhem uma linha da lista de construção, que tem o foco sempre que o centro de obras aparece</translation>
    </message>
    <message>
        <source>pauses the game, and resumes it</source>
        <translation>pausa o jogo e o retoma</translation>
    </message>
    <message>
        <source>a faster or a slower game: x1, x2, x4</source>
        <translation>jogo mais rápido ou mais lento: x1, x2, x4</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>hides the menu bar, and shows it again</source>
        <translation>oculta a barra de menus e a mostra de novo</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>entra na tela cheia e sai dela</translation>
    </message>
    <message>
        <source>leaves full screen</source>
        <translation>sai da tela cheia</translation>
    </message>
    <message>
        <source>opens the statistics: the economy over the game&apos;s time, and the best times</source>
        <translation>abre as estatísticas: a economia ao longo do tempo de jogo e os recordes</translation>
    </message>
    <message>
        <source>sound on, and off</source>
        <translation>liga e desliga o som</translation>
    </message>
    <message>
        <source>opens the Game menu; the arrows, %1 and %2 go through the menus, and Alt+G, Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar</source>
        <translation>abre o menu Jogo; as setas, %1 e %2 percorrem os menus, e Alt+J, Alt+C, Alt+A abrem os menus Jogo, Configurações e Ajuda da barra de menus</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>PLEASE SELECT DESIRED RESSOURCE</source>
        <translation>POR FAVOR, ESCOLHA O RECURSO DESEJADO</translation>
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
        <translation>PANORAMA</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>pink tube sponges with two dark fish</source>
        <translation>esponjas-tubo cor-de-rosa com dois peixes escuros</translation>
    </message>
    <message>
        <source>a reef with a school of yellow-striped fish</source>
        <translation>um recife com um cardume de peixes listrados de amarelo</translation>
    </message>
    <message>
        <source>an orange clown fish among purple-tipped anemone tentacles</source>
        <translation>um peixe-palhaço laranja entre tentáculos de anêmona com pontas roxas</translation>
    </message>
    <message>
        <source>green branching sea weed against dark water</source>
        <translation>algas verdes ramificadas contra a água escura</translation>
    </message>
    <message>
        <source>a dense school of small golden fish</source>
        <translation>um denso cardume de pequenos peixes dourados</translation>
    </message>
    <message>
        <source>orange coral polyps on a red sponge</source>
        <translation>pólipos de coral laranja sobre uma esponja vermelha</translation>
    </message>
    <message>
        <source>a brown and white spiral shell</source>
        <translation>uma concha espiral marrom e branca</translation>
    </message>
    <message>
        <source>a coral-covered wreck and a large dark angelfish with a yellow patch</source>
        <translation>um naufrágio coberto de coral e um grande peixe-anjo escuro com uma mancha amarela</translation>
    </message>
    <message>
        <source>two black-and-white bannerfish above pink tube sponges</source>
        <translation>dois peixes-bandeira pretos e brancos sobre esponjas-tubo cor-de-rosa</translation>
    </message>
    <message>
        <source>an underwater cave mouth with shafts of light over soft coral</source>
        <translation>a entrada de uma caverna submarina com feixes de luz sobre corais moles</translation>
    </message>
    <message>
        <source>a broad white table coral on a reef</source>
        <translation>um largo coral-mesa branco em um recife</translation>
    </message>
    <message>
        <source>a red coral wall beside a dense school of small silver fish</source>
        <translation>uma parede de coral vermelho ao lado de um denso cardume de pequenos peixes prateados</translation>
    </message>
    <message>
        <source>a coral-encrusted wreck with a school of small fish</source>
        <translation>um naufrágio incrustado de coral com um cardume de peixes pequenos</translation>
    </message>
    <message>
        <source>large orange barrel sponges on a reef</source>
        <translation>grandes esponjas-barril laranja em um recife</translation>
    </message>
</context>
<context>
    <name>PlayerRecords</name>
    <message>
        <source>the best time of milestone %1, %2 ms, lies outside 0 to %3 ms</source>
        <translation>o recorde do marco %1, %2 ms, está fora de 0 a %3 ms</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>They stay as they are, and this game keeps no records.</source>
        <translation>Eles ficam como estão, e esta partida não guarda recordes.</translation>
    </message>
    <message>
        <source>%1 is left as it is: %2</source>
        <translation>O arquivo %1 fica como está: %2</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>não é possível acessar o arquivo (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não é possível ler o arquivo (%1)</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a newer version of TORVELLA II.

%2</source>
        <translation>Seus recordes em %1 foram gravados por uma versão mais nova do TORVELLA II.

%2</translation>
    </message>
    <message>
        <source>They could not be moved aside, so they stay as they are and this game keeps no records.</source>
        <translation>Não foi possível renomeá-los, então eles ficam como estão e esta partida não guarda recordes.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

They have been moved aside as %3, and new records start.</source>
        <translation>Seus recordes em %1 não podem ser usados: %2.

Eles foram renomeados para %3, e os recordes recomeçam do zero.</translation>
    </message>
    <message>
        <source>Your records in %1 cannot be used: %2.

%3</source>
        <translation>Seus recordes em %1 não podem ser usados: %2.

%3</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>o arquivo pertence ao usuário número %1 e não pode ser aberto (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>o arquivo pertence ao usuário %1 e não pode ser aberto (%2)</translation>
    </message>
</context>
<context>
    <name>RecordsJson</name>
    <message>
        <source>the file is larger than 4 KiB</source>
        <translation>o arquivo é maior que 4 KiB</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>o arquivo não é JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>o arquivo não contém nenhum objeto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>o campo &quot;%1&quot; aparece duas vezes em um mesmo objeto</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is unknown</source>
        <translation>o campo &quot;%1&quot; é desconhecido</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta o campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;best&quot; is not a list of %1 times</source>
        <translation>&quot;best&quot; não é uma lista de %1 tempos</translation>
    </message>
    <message>
        <source>time %1 of &quot;best&quot; is neither null nor a whole number of milliseconds up to %2</source>
        <translation>o tempo %1 de &quot;best&quot; não é nem null nem um número inteiro de milissegundos até %2</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not a whole number from 1 to %1</source>
        <translation>&quot;format&quot; não é um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>ele foi gravado por uma versão mais nova do jogo (formato %1)</translation>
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
        <translation>PEIXE-VIDRO</translation>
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
        <translation>PARA COMIDA E PESQUISA</translation>
    </message>
    <message>
        <source>USED MAINLY AS FOOD</source>
        <translation>SOBRETUDO COMIDA</translation>
    </message>
    <message>
        <source>USED IN BUILDINGS AND RESEARCHS</source>
        <translation>PARA EDIFÍCIOS E PESQUISA</translation>
    </message>
    <message>
        <source>USED IN RESEARCH MAINLY</source>
        <translation>SOBRETUDO PESQUISA</translation>
    </message>
    <message>
        <source>BACK TO OVERVIEW</source>
        <translation>IR AO PANORAMA</translation>
    </message>
    <message>
        <source>TO INCREASE INCOME, SELECT DESIRED RESSOURCE IN INCOME, THEN ORDER CLOWN FISH</source>
        <translation>PARA AUMENTAR A RENDA, ESCOLHA O RECURSO EM RENDA E PEÇA UM PEIXE-PALHAÇO</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER</source>
        <translation>CENTRO DE RECURSOS</translation>
    </message>
    <message>
        <source>CLOWN FISH</source>
        <translation>PEIXE-PALHAÇO</translation>
    </message>
    <message>
        <source>%1 income %2</source>
        <translation>%1: renda %2</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>seleção atual</translation>
    </message>
    <message>
        <source>RESSOURCES CENTER picture</source>
        <translation>imagem do CENTRO DE RECURSOS</translation>
    </message>
    <message>
        <source>no resource chosen</source>
        <translation>nenhum recurso escolhido</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>imagem de %1</translation>
    </message>
    <message>
        <source>clown-fish order progress</source>
        <translation>progresso do pedido de peixe-palhaço</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>RENDA</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Run-time error &apos;6&apos;: Overflow</source>
        <translation>Erro em tempo de execução &apos;6&apos;: Estouro</translation>
    </message>
    <message>
        <source>Run-time error &apos;9&apos;: Subscript out of range</source>
        <translation>Erro em tempo de execução &apos;9&apos;: Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Run-time error &apos;16&apos;: Floating-point fault</source>
        <translation>Erro em tempo de execução &apos;16&apos;: Falha de ponto flutuante</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Erro em tempo de execução</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>writing</source>
        <translation>gravando</translation>
    </message>
    <message>
        <source>creating a temporary file</source>
        <translation>criando um arquivo temporário</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>sincronizando com o disco</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>fechando</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>abrindo a pasta</translation>
    </message>
    <message>
        <source>flushing the folder to the disk</source>
        <translation>sincronizando a pasta com o disco</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>não é possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>renaming over the saved game</source>
        <translation>renomeando sobre o jogo salvo</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>the time to the next income, %1 ms, lies outside 0 to %2 ms</source>
        <translation>o tempo até a próxima renda, %1 ms, está fora de 0 a %2 ms</translation>
    </message>
    <message>
        <source>the speed x%1 is not x1, x2 or x4</source>
        <translation>a velocidade x%1 não é x1, x2 nem x4</translation>
    </message>
    <message>
        <source>stock %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>o estoque %1 &quot;%2&quot; não é um número inteiro que o jogo possa guardar</translation>
    </message>
    <message>
        <source>income %1 &quot;%2&quot; is not a whole number the game can hold</source>
        <translation>a renda %1 &quot;%2&quot; não é um número inteiro que o jogo possa guardar</translation>
    </message>
    <message>
        <source>building kind %1 is not in the catalogue</source>
        <translation>o tipo de edifício %1 não está no catálogo</translation>
    </message>
    <message>
        <source>building kind %1 is on the list twice</source>
        <translation>o tipo de edifício %1 está duas vezes na lista</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is not in the catalogue</source>
        <translation>o tipo %1 da construção não está no catálogo</translation>
    </message>
    <message>
        <source>the construction&apos;s kind %1 is still on the list</source>
        <translation>o tipo %1 da construção ainda está na lista</translation>
    </message>
    <message>
        <source>the construction fill %1 lies outside its track, %2 to below %3</source>
        <translation>o avanço %1 da construção está fora da sua barra, de %2 a menos de %3</translation>
    </message>
    <message>
        <source>the order&apos;s resource %1 is not one of 0 to 3</source>
        <translation>o recurso %1 do pedido não é nenhum de 0 a 3</translation>
    </message>
    <message>
        <source>the order fill %1 lies outside its track, %2 to below %3</source>
        <translation>o avanço %1 do pedido está fora da sua barra, de %2 a menos de %3</translation>
    </message>
    <message>
        <source>the history&apos;s time, %1 ms, is negative</source>
        <translation>o tempo do histórico, %1 ms, é negativo</translation>
    </message>
    <message>
        <source>the history holds %1 points, more than %2</source>
        <translation>o histórico tem %1 pontos, mais de %2</translation>
    </message>
    <message>
        <source>history point %1 at %2 ms does not come after the one before it within the history&apos;s 0 to %3 ms</source>
        <translation>o ponto %1 do histórico, em %2 ms, não vem depois do anterior dentro do histórico, de 0 a %3 ms</translation>
    </message>
    <message>
        <source>history point %1, series %2: %3, %4 and %5 are not whole figures with the lowest and the highest around the first</source>
        <translation>ponto %1 do histórico, série %2: %3, %4 e %5 não são números inteiros com o primeiro entre o menor e o maior</translation>
    </message>
    <message>
        <source>the history holds %1 marks, more than %2</source>
        <translation>o histórico tem %1 marcas, mais de %2</translation>
    </message>
    <message>
        <source>history mark %1 at %2 ms comes before the one before it or outside the history&apos;s 0 to %3 ms</source>
        <translation>a marca %1 do histórico, em %2 ms, vem antes da anterior ou fora do histórico, de 0 a %3 ms</translation>
    </message>
    <message>
        <source>history mark %1, a payment, has the subject %2 and the income %3 where it has none</source>
        <translation>a marca %1 do histórico, um pagamento, tem o objeto %2 e a renda %3, embora um pagamento não tenha nenhum dos dois</translation>
    </message>
    <message>
        <source>history mark %1 completes a building of kind %2, which is not in the catalogue</source>
        <translation>a marca %1 do histórico conclui um edifício do tipo %2, que não está no catálogo</translation>
    </message>
    <message>
        <source>history mark %1 completes the building of kind %2 once more, or as %3 marks, or with an income</source>
        <translation>a marca %1 do histórico conclui mais uma vez o edifício do tipo %2, ou com a contagem %3, ou com uma renda</translation>
    </message>
    <message>
        <source>history mark %1 raises the income of resource %2 to %3: no resource of 0 to 3, or no whole figure</source>
        <translation>a marca %1 do histórico eleva a renda do recurso %2 para %3: não é um recurso de 0 a 3, ou não é um número inteiro</translation>
    </message>
    <message>
        <source>history mark %1 stands for %2 marks, fewer than one</source>
        <translation>a marca %1 do histórico vale por %2 marcas, menos de uma</translation>
    </message>
    <message>
        <source>milestone %1 at %2 ms lies outside the history&apos;s 0 to %3 ms</source>
        <translation>o marco %1, em %2 ms, está fora do histórico, de 0 a %3 ms</translation>
    </message>
    <message>
        <source>the history completes the building of kind %1, which is still on the list or under way</source>
        <translation>o histórico conclui o edifício do tipo %1, que ainda está na lista ou em construção</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it</source>
        <translation>outro TORVELLA II está jogando com ele</translation>
    </message>
    <message>
        <source>another TORVELLA II is playing with it (process %1 on %2)</source>
        <translation>outro TORVELLA II está jogando com ele (processo %1 em %2)</translation>
    </message>
    <message>
        <source>it cannot be reached (%1)</source>
        <translation>não é possível acessá-lo (%1)</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>ele é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ele não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não é possível lê-lo (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 now, not a file</source>
        <translation>%1 agora é %2, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>não é possível ler %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user number %1 and cannot be opened (%2)</source>
        <translation>ele pertence ao usuário número %1 e não pode ser aberto (%2)</translation>
    </message>
    <message>
        <source>it belongs to the user %1 and cannot be opened (%2)</source>
        <translation>ele pertence ao usuário %1 e não pode ser aberto (%2)</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>the field &quot;%1&quot;%2 is missing</source>
        <translation>falta o campo &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;%2 is unknown</source>
        <translation>o campo &quot;%1&quot;%2 é desconhecido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of 4 texts</source>
        <translation>&quot;%1&quot; não é uma lista de 4 textos</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; is not a list</source>
        <translation>&quot;buildings&quot; não é uma lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor an object</source>
        <translation>&quot;%1&quot; não é nem null nem um objeto</translation>
    </message>
    <message>
        <source> of &quot;%1&quot;</source>
        <translation> de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;screen&quot; is not one of %1</source>
        <translation>&quot;screen&quot; não é nenhum destes: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; não é nem true nem false</translation>
    </message>
    <message>
        <source>the file is not JSON (%1 at byte %2)</source>
        <translation>o arquivo não é JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>o arquivo não contém nenhum objeto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is written twice in one object</source>
        <translation>o campo &quot;%1&quot; aparece duas vezes em um mesmo objeto</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it (format %1)</source>
        <translation>ele foi gravado por uma versão mais nova do jogo (formato %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a figure that is not a whole number</source>
        <translation>&quot;%1&quot; contém um valor que não é um número inteiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>&quot;%1&quot; não é uma lista</translation>
    </message>
    <message>
        <source>a series of &quot;points&quot; is neither a figure nor a list of its first, lowest and highest figures</source>
        <translation>uma série de &quot;points&quot; não é nem um número nem uma lista com seu primeiro valor, o menor e o maior</translation>
    </message>
    <message>
        <source>a point of &quot;points&quot; is not its time and %1 series</source>
        <translation>um ponto de &quot;points&quot; não é composto do seu tempo e de %1 séries</translation>
    </message>
    <message>
        <source>a mark of &quot;marks&quot; is not its time, kind, subject, income and count</source>
        <translation>uma marca de &quot;marks&quot; não é composta de tempo, tipo, objeto, renda e contagem</translation>
    </message>
    <message>
        <source>a mark&apos;s kind is not one of %1</source>
        <translation>o tipo de uma marca não é nenhum destes: %1</translation>
    </message>
    <message>
        <source>&quot;reached&quot; is not a list of %1</source>
        <translation>&quot;reached&quot; não é uma lista de %1 tempos</translation>
    </message>
    <message>
        <source>&quot;history&quot; is not an object</source>
        <translation>&quot;history&quot; não é um objeto</translation>
    </message>
    <message>
        <source> of &quot;history&quot;</source>
        <translation> de &quot;history&quot;</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>o arquivo é maior que %1 KiB</translation>
    </message>
</context>
<context>
    <name>SeriesWords</name>
    <message>
        <source>%1 stock</source>
        <translation>Estoque de %1</translation>
    </message>
    <message>
        <source>%1 income</source>
        <translation>Renda de %1</translation>
    </message>
    <message>
        <source>Game time</source>
        <translation>Tempo de jogo</translation>
    </message>
</context>
<context>
    <name>Titre</name>
    <message>
        <source>NEW GAME</source>
        <translation>NOVO JOGO</translation>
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
        <translation>Construção concluída: %1</translation>
    </message>
    <message>
        <source>%1 income is now %2</source>
        <translation>Renda de %1: agora %2</translation>
    </message>
</context>
<context>
    <name>torvella::EconomyChart</name>
    <message>
        <source>Economy chart</source>
        <translation>Gráfico da economia</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Ainda não há números</translation>
    </message>
    <message>
        <source>The stocks</source>
        <translation>Os estoques</translation>
    </message>
    <message>
        <source>The incomes</source>
        <translation>As rendas</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a linear scale; the table holds the figures.</source>
        <translation>%1 ao longo do tempo de jogo, em escala linear; a tabela traz os números.</translation>
    </message>
    <message>
        <source>%1 over the game&apos;s time, on a logarithmic scale; the table holds the figures.</source>
        <translation>%1 ao longo do tempo de jogo, em escala logarítmica; a tabela traz os números.</translation>
    </message>
    <message>
        <source>construction completed</source>
        <translation>construção concluída</translation>
    </message>
    <message>
        <source>order paid</source>
        <translation>pedido pago</translation>
    </message>
    <message>
        <source>income raised (its resource&apos;s marker)</source>
        <translation>renda aumentada (símbolo do seu recurso)</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>not comparable: continued from an older saved game</source>
        <translation>não comparável: continuada de um jogo salvo de uma versão anterior</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>%1 New best!</source>
        <translation>%1 Novo recorde!</translation>
    </message>
    <message>
        <source>%1 income first raised</source>
        <translation>Renda de %1 aumentada pela primeira vez</translation>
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
        <translation>Grava os números da tabela em um arquivo CSV.</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Estoques</translation>
    </message>
    <message>
        <source>Incomes</source>
        <translation>Rendas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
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
        <translation>Números ao longo do tempo de jogo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export the statistics</source>
        <translation>Exportar as estatísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1:
%2</source>
        <translation>Não foi possível gravar as estatísticas em %1:
%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
</context>
</TS>
