<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>part of the picture is missing</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>brakuje części obrazu</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>dane obrazu są uszkodzone</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>nie udało się odczytać pliku</translation>
    </message>
    <message>
        <source>the file is no picture in a format the game can read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>w pliku nie ma obrazu w formacie, który gra potrafi odczytać</translation>
    </message>
    <message>
        <source>the picture uses colours that its colour table does not have</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>obraz używa kolorów, których nie ma w jego palecie</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side.</extracomment>
        <translation>obraz jest za duży: ma %1&#xa0;×&#xa0;%2&#xa0;pikseli, a ścianka kości może mieć najwyżej %3&#xa0;×&#xa0;%3&#xa0;pikseli</translation>
    </message>
    <message>
        <source>the file gives the picture an impossible size of %1 x %2 pixels</source>
        <extracomment>Why a face file cannot be shown: the width and height its header claims.</extracomment>
        <translation>plik podaje niemożliwy rozmiar obrazu: %1&#xa0;×&#xa0;%2&#xa0;pikseli</translation>
    </message>
    <message>
        <source>the game cannot read this kind of bitmap (%1)</source>
        <extracomment>Why a face file cannot be shown: %1 says what kind of bitmap it is.</extracomment>
        <translation>gra nie potrafi odczytać takiej bitmapy (%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>An error: the face file %1 cannot be opened. The game adds a full stop.</extracomment>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>File %1 is not a valid picture: %2</source>
        <extracomment>An error: the file %1 holds no picture the game can show, for the reason %2.</extracomment>
        <translation>Plik %1 nie jest prawidłowym obrazem: %2</translation>
    </message>
    <message>
        <source>a header of %1 bytes</source>
        <extracomment>A kind of bitmap the game cannot read: its header&apos;s size.</extracomment>
        <translation>nagłówek o rozmiarze %1&#xa0;B</translation>
    </message>
    <message>
        <source>compressed as a JPEG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>kompresja JPEG</translation>
    </message>
    <message>
        <source>compressed as a PNG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>kompresja PNG</translation>
    </message>
    <message>
        <source>%1 bits a pixel, compression %2</source>
        <extracomment>A kind of bitmap the game cannot read: its bits a pixel and its compression&apos;s number.</extracomment>
        <translation>%1&#xa0;bpp, kompresja %2</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face other than an uncompressed bitmap may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side for a face that is not a bitmap without compression (a run-length compressed bitmap, a PNG, GIF or PPM picture).</extracomment>
        <translation>obraz jest za duży: ma %1&#xa0;×&#xa0;%2&#xa0;pikseli, a ścianka kości, która nie jest nieskompresowaną bitmapą, może mieć najwyżej %3&#xa0;×&#xa0;%3&#xa0;pikseli</translation>
    </message>
    <message>
        <source>the file is too large: it has %1 bytes, and a face in a format other than a bitmap may have no more than %2 bytes</source>
        <extracomment>Why a face file cannot be shown: its size, and the most a face in a format other than a bitmap may have, both in bytes.</extracomment>
        <translation>plik jest za duży: ma %1&#xa0;bajtów, a ścianka kości w formacie innym niż bitmapa może mieć najwyżej %2&#xa0;bajtów</translation>
    </message>
</context>
<context>
    <name>quintumble::Sounds</name>
    <message>
        <source>Cannot open the sound device: %1

To play without sound, start the game with SDL_AUDIODRIVER=dummy in its environment (from a terminal: SDL_AUDIODRIVER=dummy quintumble)</source>
        <extracomment>%1 is the sound system&apos;s reason, in its own words. SDL_AUDIODRIVER=dummy and quintumble are typed as they stand.</extracomment>
        <translation>Nie można otworzyć urządzenia dźwiękowego: %1

Aby grać bez dźwięku, uruchom grę ze zmienną środowiskową SDL_AUDIODRIVER=dummy (w terminalu: SDL_AUDIODRIVER=dummy quintumble)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nie otwarto urządzenia MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: File too large to be a sound: the limit is %2 MB</source>
        <translation>%1: Plik jest za duży jak na dźwięk: limit to %2&#xa0;MB</translation>
    </message>
    <message>
        <source>%1: Empty file, not a wave sound</source>
        <translation>%1: Pusty plik, to nie jest dźwięk WAVE</translation>
    </message>
    <message>
        <source>%1: Not a wave sound file</source>
        <translation>%1: To nie jest plik dźwiękowy WAVE</translation>
    </message>
    <message>
        <source>%1: Damaged wave file: its data is cut short</source>
        <translation>%1: Uszkodzony plik WAVE: dane są ucięte</translation>
    </message>
    <message>
        <source>%1: Unsupported or damaged wave file: %2</source>
        <translation>%1: Nieobsługiwany lub uszkodzony plik WAVE: %2</translation>
    </message>
    <message>
        <source>%1: Unsupported wave format: %2</source>
        <translation>%1: Nieobsługiwany format WAVE: %2</translation>
    </message>
    <message>
        <source>%1: Sound too long: it would need more than %2 MB to play</source>
        <translation>%1: Dźwięk jest za długi: do odtworzenia trzeba by ponad %2&#xa0;MB</translation>
    </message>
</context>
<context>
    <name>quintumble::TAboutForm</name>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s caption.</extracomment>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Copyright Info</source>
        <extracomment>The heading of the frame around the notice, 193 pixels wide.</extracomment>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>Quintumble © 2026 the Quintumble developers. All rights reserved. Copy or use it and its graphics only as the MIT License permits.</source>
        <extracomment>Five lines at most of 161 pixels each. &quot;MIT License&quot; is the licence&apos;s name.</extracomment>
        <translation>Quintumble ©&#xa0;2026 twórcy Quintumble. Wszelkie prawa zastrzeżone. Grę i&#xa0;jej grafikę wolno kopiować i&#xa0;używać tylko zgodnie z&#xa0;licencją MIT.</translation>
    </message>
    <message>
        <source>11</source>
        <comment>letter height of the notice</comment>
        <extracomment>The notice&apos;s letter height in pixels: 11. Only where no good wording fits the notice&apos;s five lines, 10 or 9 sets it smaller.</extracomment>
        <translation>11</translation>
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
        <translation>Zasady gry
**********************
Rzucasz 5&#xa0;kośćmi 5&#xa0;razy. Po każdym rzucie musisz rozstawić wszystkie kości, zanim rzucisz ponownie. Jeśli nie wiesz, gdzie postawić kość, możesz ją odłożyć na stos „Na&#xa0;koniec”. Zostanie tam, dopóki nie wykonasz wszystkich 5&#xa0;rzutów. Celem gry jest zdobycie punktów za wszystkie układy.</translation>
    </message>
    <message>
        <source>The Sets
***********
Straight = 5 in a row
Full House = 3 the same &amp; 2 the same
Run = 3 in a row
The rest should be self-explanatory.</source>
        <extracomment>The rules: second part, the rows&apos; patterns. Use the rows&apos; names as the board shows them.</extracomment>
        <translation>Układy
***********
Strit = 5&#xa0;kolejnych liczb
Full = 3&#xa0;takie same i&#xa0;2&#xa0;takie same
Mały strit = 3&#xa0;kolejne liczby
Reszta mówi sama za siebie.</translation>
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
        <translation>Punktacja
*********
Strit, full i&#xa0;poker dają po 50&#xa0;punktów plus sumę&#xa0;oczek.
Na przykład: full 333&#xa0;55 daje 50&#xa0;+&#xa0;19&#xa0;=&#xa0;69.
Kareta daje 40&#xa0;punktów plus sumę&#xa0;oczek.
Trójka i&#xa0;mały strit dają po 30&#xa0;punktów plus sumę&#xa0;oczek.</translation>
    </message>
    <message>
        <source>How To Play</source>
        <extracomment>The caption of the dialog that holds the rules, 313 pixels wide.</extracomment>
        <translation>Jak grać</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmHighScore</name>
    <message>
        <source>High Score</source>
        <extracomment>The best total so far: the caption of its dialog, 146 pixels wide, and the heading above the number, in large letters.</extracomment>
        <translation>Rekord</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmMain</name>
    <message>
        <source>Straight</source>
        <extracomment>A row of the board: five dice in a row, like 2 3 4 5 6.</extracomment>
        <translation>Strit</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A row of the board: three dice the same and two the same, like 3 3 3 5 5.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <source>5 of a Kind</source>
        <extracomment>A row of the board: five dice the same.</extracomment>
        <translation>Poker</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <extracomment>A row of the board: four dice the same.</extracomment>
        <translation>Kareta</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <extracomment>A row of the board: three dice the same.</extracomment>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A row of the board: three dice in a row, like 4 5 6.</extracomment>
        <translation>Mały strit</translation>
    </message>
    <message>
        <source>Use At End</source>
        <extracomment>The heading of the three places for dice kept back until the fifth roll.</extracomment>
        <translation>Na koniec</translation>
    </message>
    <message>
        <source>Time To Use</source>
        <extracomment>The pile&apos;s heading from the fifth roll on, when its dice can be placed in the rows.</extracomment>
        <translation>Użyj teraz</translation>
    </message>
    <message>
        <source>Rolled die %1</source>
        <extracomment>What a screen reader calls one of the five rolled dice.</extracomment>
        <translation>Rzucona kość %1</translation>
    </message>
    <message>
        <source>Use At End, place %1</source>
        <extracomment>What a screen reader calls one of the pile&apos;s three places.</extracomment>
        <translation>Na koniec, miejsce %1</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>What a screen reader calls a slot of a row: the row&apos;s name and the slot&apos;s number.</extracomment>
        <translation>%1, pole %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a place without a die.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, in hand</source>
        <extracomment>What a screen reader says of a die the player has picked up.</extracomment>
        <translation>%1, w ręce</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a score: which score it is, and the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a row&apos;s score: the row&apos;s name.</extracomment>
        <translation>%1, punkty</translation>
    </message>
    <message>
        <source>Total score</source>
        <extracomment>What a screen reader calls the game&apos;s total.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Hi&amp;gh Score</source>
        <extracomment>Opens the dialog that shows the best total so far.</extracomment>
        <translation>&amp;Rekord</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>Switches the rolling and dropping sounds on and off.</extracomment>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Opens the rules of the game.</extracomment>
        <translation>&amp;Zasady</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the navy panel that holds every die.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%1, check mark</source>
        <extracomment>What a screen reader calls the check mark of a row whose pattern is made.</extracomment>
        <translation>%1, zaliczone</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>A button, 161 pixels wide.</extracomment>
        <translation>Rzuć kośćmi</translation>
    </message>
    <message>
        <source>Figure Total Score</source>
        <extracomment>A button, 161 pixels wide: it scores every row and adds the scores up.</extracomment>
        <translation>Podlicz wynik</translation>
    </message>
    <message>
        <source>Finish placing your dice and then click the button below to figure your total score for this game.</source>
        <extracomment>Shown after the fifth roll above &quot;Figure Total Score&quot;. Three lines at most of 155 pixels each.</extracomment>
        <translation>Ustaw ostatnie kości i&#xa0;kliknij przycisk poniżej, aby podliczyć wynik tej gry.</translation>
    </message>
    <message>
        <source>Total Score:  </source>
        <extracomment>The caption before the total&apos;s digits, which start 112 pixels right of the caption&apos;s left edge; keep a blank or two before them.</extracomment>
        <translation>Wynik:  </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The caption of the box that tells of a new best total.</extracomment>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>You Set A New High Score</source>
        <extracomment>The text of the box that tells of a new best total.</extracomment>
        <translation>To twój nowy rekord</translation>
    </message>
    <message>
        <source>This score could not be saved: you may not change technical.dat or its folder.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved because the player may not change the file or its folder. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Nie udało się zapisać tego rekordu: nie masz uprawnień do zmiany pliku technical.dat ani jego katalogu.</translation>
    </message>
    <message>
        <source>This score could not be saved: the disk is full.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved for want of room.</extracomment>
        <translation>Nie udało się zapisać tego rekordu: dysk jest pełny.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat is not an ordinary file.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when something else than a file (a folder, a link) stands under the file&apos;s name. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Nie udało się zapisać tego rekordu: technical.dat nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>This score could not be saved: another Quintumble window began saving a best and did not finish.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when another window of the game, one that was stopped while it saved its own best, kept this one from saving. Quintumble is the game&apos;s name.</extracomment>
        <translation>Nie udało się zapisać tego rekordu: inne okno Quintumble zaczęło zapisywać rekord, ale nie skończyło.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat could not be written.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when writing the file failed for another reason. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Nie udało się zapisać tego rekordu: błąd zapisu pliku technical.dat.</translation>
    </message>
    <message>
        <source>shows %1</source>
        <extracomment>What a screen reader reads after a place&apos;s name when it holds a die: %1 is the die&apos;s value, like &quot;4&quot;, or &quot;4, in hand&quot; when the player has picked it up.</extracomment>
        <translation>pokazuje %1</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <extracomment>What a screen reader says, briefly, when the rules refuse a click: a take from an empty place, a drop on a full one, a roll while dice are still to be placed.</extracomment>
        <translation>Nic się nie zmieniło.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>What a screen reader says once File &gt; New Game has emptied the board.</extracomment>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>Roll %1 of 5: %2.</source>
        <extracomment>What a screen reader says after a roll: %1 is which roll of the five it was, %2 the five dice from Rolled die 1 to Rolled die 5, like &quot;3, 5, 1, 6, 2&quot;.</extracomment>
        <translation>Rzut %1 z 5: %2.</translation>
    </message>
    <message>
        <source>The dice on %1 are back in play.</source>
        <extracomment>Said after the fifth roll when dice wait on the pile: they can now go to the rows. %1 is the pile&apos;s name as the board&apos;s places have it, &quot;Use At End&quot;.</extracomment>
        <translation>Kości z „%1” wracają do gry.</translation>
    </message>
    <message>
        <source>%1 in hand.</source>
        <extracomment>What a screen reader says when the player picks a die up: %1 is its value.</extracomment>
        <translation>%1 w ręce.</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <extracomment>What a screen reader says when the die in hand is put down: %1 is its value, %2 the place, as a screen reader names it (&quot;Full House, slot 2&quot;).</extracomment>
        <translation>Położono %1: %2.</translation>
    </message>
    <message>
        <source>All five dice placed: roll again.</source>
        <extracomment>Said after the last of a roll&apos;s five dice is put down, before the fifth roll.</extracomment>
        <translation>Położono wszystkie pięć kości: rzucaj dalej.</translation>
    </message>
    <message>
        <source>No score for %1.</source>
        <extracomment>What a screen reader says of a row that figuring left without a score (an empty row): %1 is the row&apos;s name.</extracomment>
        <translation>Brak punktów: %1.</translation>
    </message>
</context>
</TS>
