<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>quintumble::BitBtn</name>
    <message>
        <source>OK</source>
        <extracomment>The OK button of the three dialogs: 75 pixels wide, with a check mark left of the text. Use the word your language&apos;s message boxes use.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quintumble::FaceFile</name>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>part of the picture is missing</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>falta uma parte da imagem</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>os dados da imagem estão danificados</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>the file is no picture in a format the game can read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>o arquivo não é uma imagem em um formato que o jogo consiga ler</translation>
    </message>
    <message>
        <source>the picture uses colours that its colour table does not have</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>a imagem usa cores que a sua tabela de cores não tem</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side.</extracomment>
        <translation>a imagem é grande demais: tem %1&#xa0;×&#xa0;%2&#xa0;pixels, e uma face não pode passar de %3&#xa0;×&#xa0;%3&#xa0;pixels</translation>
    </message>
    <message>
        <source>the file gives the picture an impossible size of %1 x %2 pixels</source>
        <extracomment>Why a face file cannot be shown: the width and height its header claims.</extracomment>
        <translation>o arquivo indica um tamanho impossível para a imagem (%1&#xa0;×&#xa0;%2&#xa0;pixels)</translation>
    </message>
    <message>
        <source>the game cannot read this kind of bitmap (%1)</source>
        <extracomment>Why a face file cannot be shown: %1 says what kind of bitmap it is.</extracomment>
        <translation>o jogo não sabe ler este tipo de bitmap (%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>An error: the face file %1 cannot be opened. The game adds a full stop.</extracomment>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>File %1 is not a valid picture: %2</source>
        <extracomment>An error: the file %1 holds no picture the game can show, for the reason %2.</extracomment>
        <translation>O arquivo %1 não é uma imagem válida: %2</translation>
    </message>
    <message>
        <source>a header of %1 bytes</source>
        <extracomment>A kind of bitmap the game cannot read: its header&apos;s size.</extracomment>
        <translation>um cabeçalho de %1&#xa0;bytes</translation>
    </message>
    <message>
        <source>compressed as a JPEG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>comprimido em JPEG</translation>
    </message>
    <message>
        <source>compressed as a PNG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>comprimido em PNG</translation>
    </message>
    <message>
        <source>%1 bits a pixel, compression %2</source>
        <extracomment>A kind of bitmap the game cannot read: its bits a pixel and its compression&apos;s number.</extracomment>
        <translation>%1&#xa0;bits por pixel, compressão %2</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face other than an uncompressed bitmap may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side for a face that is not a bitmap without compression (a run-length compressed bitmap, a PNG, GIF or PPM picture).</extracomment>
        <translation>a imagem é grande demais: tem %1&#xa0;×&#xa0;%2&#xa0;pixels, e uma face que não seja um bitmap sem compressão não pode passar de %3&#xa0;×&#xa0;%3&#xa0;pixels</translation>
    </message>
    <message>
        <source>the file is too large: it has %1 bytes, and a face in a format other than a bitmap may have no more than %2 bytes</source>
        <extracomment>Why a face file cannot be shown: its size, and the most a face in a format other than a bitmap may have, both in bytes.</extracomment>
        <translation>o arquivo é grande demais: tem %1&#xa0;bytes, e uma face em um formato que não seja bitmap não pode passar de %2&#xa0;bytes</translation>
    </message>
</context>
<context>
    <name>quintumble::Sounds</name>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: File too large to be a sound: the limit is %2 MB</source>
        <translation>%1: arquivo grande demais para um som: o limite é %2&#xa0;MB</translation>
    </message>
    <message>
        <source>%1: Empty file, not a wave sound</source>
        <translation>%1: arquivo vazio, não é um som WAVE</translation>
    </message>
    <message>
        <source>%1: Not a wave sound file</source>
        <translation>%1: não é um arquivo de som WAVE</translation>
    </message>
    <message>
        <source>%1: Damaged wave file: its data is cut short</source>
        <translation>%1: arquivo WAVE danificado: os dados estão incompletos</translation>
    </message>
    <message>
        <source>%1: Unsupported or damaged wave file: %2</source>
        <translation>%1: arquivo WAVE não suportado ou danificado: %2</translation>
    </message>
    <message>
        <source>%1: Unsupported wave format: %2</source>
        <translation>%1: formato WAVE não suportado: %2</translation>
    </message>
    <message>
        <source>%1: Sound too long: it would need more than %2 MB to play</source>
        <translation>%1: som longo demais: seriam necessários mais de %2&#xa0;MB para tocá-lo</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
    <message>
        <source>Cannot open the sound device: %1

To play without sound, start the game with SDL_AUDIODRIVER=dummy in its environment (from a terminal: SDL_AUDIODRIVER=dummy quintumble)</source>
        <extracomment>%1 is the sound system&apos;s reason, in its own words. SDL_AUDIODRIVER=dummy and quintumble are typed as they stand.</extracomment>
        <translation>Não foi possível abrir o dispositivo de som: %1

Para jogar sem som, inicie o jogo com a variável de ambiente SDL_AUDIODRIVER=dummy (em um terminal: SDL_AUDIODRIVER=dummy quintumble)</translation>
    </message>
</context>
<context>
    <name>quintumble::TAboutForm</name>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s caption.</extracomment>
        <translation>Sobre o Quintumble</translation>
    </message>
    <message>
        <source>Copyright Info</source>
        <extracomment>The heading of the frame around the notice, 193 pixels wide.</extracomment>
        <translation>Direitos autorais</translation>
    </message>
    <message>
        <source>11</source>
        <comment>letter height of the notice</comment>
        <extracomment>The notice&apos;s letter height in pixels: 11. Only where no good wording fits the notice&apos;s five lines, 10 or 9 sets it smaller.</extracomment>
        <translation>10</translation>
    </message>
    <message>
        <source>Quintumble © 2026 the Quintumble developers. All rights reserved. Copy or use it and its graphics only as the MIT License permits.</source>
        <extracomment>Five lines at most of 161 pixels each. &quot;MIT License&quot; is the licence&apos;s name.</extracomment>
        <translation>Quintumble e seus gráficos ©&#xa0;2026 os desenvolvedores do Quintumble. Todos os direitos reservados. Cópia e uso apenas conforme a Licença MIT.</translation>
    </message>
</context>
<context>
    <name>quintumble::TPlayForm</name>
    <message>
        <source>Rules of the Game
**********************
You are allowed 5 rolls of 5 dice.  After each roll you must 
move all the dice before rolling again.  If you are unsure 
where to place one of your dice, you may move it to the 
&quot;Use At End&quot; pile where it will stay until after you have 
rolled all 5 times.  The object of the game is to score
points by getting all of the sets.</source>
        <extracomment>The rules: first part. The memo is 297 pixels wide and wraps long lines at blanks; the line breaks are yours to place.</extracomment>
        <translation>Regras do jogo
**********************
Você tem 5&#xa0;jogadas com 5&#xa0;dados. Depois de cada jogada, você precisa colocar todos os dados antes de rolar de novo. Se não souber onde pôr um dado, você pode deixá-lo na pilha “Para&#xa0;o&#xa0;final”, onde ele fica até você ter feito as 5&#xa0;jogadas. O objetivo do jogo é marcar pontos completando todas as combinações.</translation>
    </message>
    <message>
        <source>The Sets
***********
Straight = 5 in a row
Full House = 3 the same &amp; 2 the same
Run = 3 in a row
The rest should be self-explanatory.</source>
        <extracomment>The rules: second part, the rows&apos; patterns. Use the rows&apos; names as the board shows them.</extracomment>
        <translation>As combinações
***********
Sequência = 5&#xa0;números seguidos
Full House = 3&#xa0;iguais e 2&#xa0;iguais
Escadinha = 3&#xa0;números seguidos
O resto se explica sozinho.</translation>
    </message>
    <message>
        <source>Scoring
*********
A Straight, Full House, and Five of a Kind are all worth 50 
plus the total of the dice.
For example:  A Full House with 333 55  would be 
50 + 19 = 69.
Four of a Kind is worth 40 plus the total of the dice.
Three of a Kind and a Run are worth 30 plus the total of 
the dice.</source>
        <extracomment>The rules: third part, the scores. 19 is the sum of 3 3 3 5 5.</extracomment>
        <translation>Pontuação
*********
Sequência, full house e 5&#xa0;iguais valem 50 mais a soma dos dados.
Por exemplo: um full house com 333&#xa0;55 vale 50&#xa0;+&#xa0;19&#xa0;=&#xa0;69.
A quadra vale 40 mais a soma dos dados.
A trinca e a escadinha valem 30 mais a soma dos dados.</translation>
    </message>
    <message>
        <source>How To Play</source>
        <extracomment>The caption of the dialog that holds the rules, 313 pixels wide.</extracomment>
        <translation>Como jogar</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmHighScore</name>
    <message>
        <source>High Score</source>
        <extracomment>The best total so far: the caption of its dialog, 146 pixels wide, and the heading above the number, in large letters.</extracomment>
        <translation>Recorde</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmMain</name>
    <message>
        <source>Straight</source>
        <extracomment>A row of the board: five dice in a row, like 2 3 4 5 6.</extracomment>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A row of the board: three dice the same and two the same, like 3 3 3 5 5.</extracomment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>5 of a Kind</source>
        <extracomment>A row of the board: five dice the same.</extracomment>
        <translation>5 iguais</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <extracomment>A row of the board: four dice the same.</extracomment>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <extracomment>A row of the board: three dice the same.</extracomment>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A row of the board: three dice in a row, like 4 5 6.</extracomment>
        <translation>Escadinha</translation>
    </message>
    <message>
        <source>Use At End</source>
        <extracomment>The heading of the three places for dice kept back until the fifth roll.</extracomment>
        <translation>Para o final</translation>
    </message>
    <message>
        <source>Time To Use</source>
        <extracomment>The pile&apos;s heading from the fifth roll on, when its dice can be placed in the rows.</extracomment>
        <translation>Hora de usar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Hi&amp;gh Score</source>
        <extracomment>Opens the dialog that shows the best total so far.</extracomment>
        <translation>&amp;Recorde</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>Switches the rolling and dropping sounds on and off.</extracomment>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Opens the rules of the game.</extracomment>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the navy panel that holds every die.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>%1, check mark</source>
        <extracomment>What a screen reader calls the check mark of a row whose pattern is made.</extracomment>
        <translation>%1, marca de visto</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>A button, 161 pixels wide.</extracomment>
        <translation>Rolar os dados</translation>
    </message>
    <message>
        <source>Figure Total Score</source>
        <extracomment>A button, 161 pixels wide: it scores every row and adds the scores up.</extracomment>
        <translation>Calcular pontuação</translation>
    </message>
    <message>
        <source>Finish placing your dice and then click the button below to figure your total score for this game.</source>
        <extracomment>Shown after the fifth roll above &quot;Figure Total Score&quot;. Three lines at most of 155 pixels each.</extracomment>
        <translation>Coloque os dados que faltam e clique no botão abaixo para calcular sua pontuação total.</translation>
    </message>
    <message>
        <source>Total Score:  </source>
        <extracomment>The caption before the total&apos;s digits, which start 112 pixels right of the caption&apos;s left edge; keep a blank or two before them.</extracomment>
        <translation>Pontuação:  </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The caption of the box that tells of a new best total.</extracomment>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>You Set A New High Score</source>
        <extracomment>The text of the box that tells of a new best total.</extracomment>
        <translation>Você estabeleceu um novo recorde</translation>
    </message>
    <message>
        <source>Rolled die %1</source>
        <extracomment>What a screen reader calls one of the five rolled dice.</extracomment>
        <translation>Dado %1 da jogada</translation>
    </message>
    <message>
        <source>Use At End, place %1</source>
        <extracomment>What a screen reader calls one of the pile&apos;s three places.</extracomment>
        <translation>Para o final, lugar %1</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>What a screen reader calls a slot of a row: the row&apos;s name and the slot&apos;s number.</extracomment>
        <translation>%1, lugar %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a place without a die.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1, in hand</source>
        <extracomment>What a screen reader says of a die the player has picked up.</extracomment>
        <translation>%1, na mão</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a score: which score it is, and the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a row&apos;s score: the row&apos;s name.</extracomment>
        <translation>%1, pontuação</translation>
    </message>
    <message>
        <source>Total score</source>
        <extracomment>What a screen reader calls the game&apos;s total.</extracomment>
        <translation>Pontuação total</translation>
    </message>
    <message>
        <source>This score could not be saved: you may not change technical.dat or its folder.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved because the player may not change the file or its folder. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Não foi possível salvar este recorde: você não tem permissão para alterar technical.dat ou a pasta em que ele está.</translation>
    </message>
    <message>
        <source>This score could not be saved: the disk is full.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved for want of room.</extracomment>
        <translation>Não foi possível salvar este recorde: o disco está cheio.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat is not an ordinary file.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when something else than a file (a folder, a link) stands under the file&apos;s name. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Não foi possível salvar este recorde: technical.dat não é um arquivo comum.</translation>
    </message>
    <message>
        <source>This score could not be saved: another Quintumble window began saving a best and did not finish.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when another window of the game, one that was stopped while it saved its own best, kept this one from saving. Quintumble is the game&apos;s name.</extracomment>
        <translation>Não foi possível salvar este recorde: outra janela do Quintumble começou a salvar um recorde e não chegou a terminar.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat could not be written.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when writing the file failed for another reason. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Não foi possível salvar este recorde: ocorreu um erro ao gravar technical.dat.</translation>
    </message>
    <message>
        <source>shows %1</source>
        <extracomment>What a screen reader reads after a place&apos;s name when it holds a die: %1 is the die&apos;s value, like &quot;4&quot;, or &quot;4, in hand&quot; when the player has picked it up.</extracomment>
        <translation>mostra %1</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <extracomment>What a screen reader says, briefly, when the rules refuse a click: a take from an empty place, a drop on a full one, a roll while dice are still to be placed.</extracomment>
        <translation>Nada mudou.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>What a screen reader says once File &gt; New Game has emptied the board.</extracomment>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>Roll %1 of 5: %2.</source>
        <extracomment>What a screen reader says after a roll: %1 is which roll of the five it was, %2 the five dice from Rolled die 1 to Rolled die 5, like &quot;3, 5, 1, 6, 2&quot;.</extracomment>
        <translation>Jogada %1 de 5: %2.</translation>
    </message>
    <message>
        <source>The dice on %1 are back in play.</source>
        <extracomment>Said after the fifth roll when dice wait on the pile: they can now go to the rows. %1 is the pile&apos;s name as the board&apos;s places have it, &quot;Use At End&quot;.</extracomment>
        <translation>Os dados em “%1” voltam ao jogo.</translation>
    </message>
    <message>
        <source>%1 in hand.</source>
        <extracomment>What a screen reader says when the player picks a die up: %1 is its value.</extracomment>
        <translation>%1 na mão.</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <extracomment>What a screen reader says when the die in hand is put down: %1 is its value, %2 the place, as a screen reader names it (&quot;Full House, slot 2&quot;).</extracomment>
        <translation>%1 colocado em %2.</translation>
    </message>
    <message>
        <source>All five dice placed: roll again.</source>
        <extracomment>Said after the last of a roll&apos;s five dice is put down, before the fifth roll.</extracomment>
        <translation>Os cinco dados foram colocados: role de novo.</translation>
    </message>
    <message>
        <source>No score for %1.</source>
        <extracomment>What a screen reader says of a row that figuring left without a score (an empty row): %1 is the row&apos;s name.</extracomment>
        <translation>Sem pontuação em %1.</translation>
    </message>
</context>
</TS>
