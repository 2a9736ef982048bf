<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>part of the picture is missing</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>en del av bildet mangler</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>bildedataene er skadet</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>filen kunne ikke leses</translation>
    </message>
    <message>
        <source>the file is no picture in a format the game can read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>filen er ikke et bilde i et format spillet kan lese</translation>
    </message>
    <message>
        <source>the picture uses colours that its colour table does not have</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>bildet bruker farger som fargetabellen ikke har</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side.</extracomment>
        <translation>bildet er for stort: det er %1&#xa0;×&#xa0;%2&#xa0;piksler, og et terningbilde kan ha høyst %3&#xa0;×&#xa0;%3&#xa0;piksler</translation>
    </message>
    <message>
        <source>the file gives the picture an impossible size of %1 x %2 pixels</source>
        <extracomment>Why a face file cannot be shown: the width and height its header claims.</extracomment>
        <translation>filen oppgir en umulig bildestørrelse: %1&#xa0;×&#xa0;%2&#xa0;piksler</translation>
    </message>
    <message>
        <source>the game cannot read this kind of bitmap (%1)</source>
        <extracomment>Why a face file cannot be shown: %1 says what kind of bitmap it is.</extracomment>
        <translation>spillet kan ikke lese denne typen bitmap (%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>An error: the face file %1 cannot be opened. The game adds a full stop.</extracomment>
        <translation>Kan ikke åpne filen %1</translation>
    </message>
    <message>
        <source>File %1 is not a valid picture: %2</source>
        <extracomment>An error: the file %1 holds no picture the game can show, for the reason %2.</extracomment>
        <translation>Filen %1 er ikke et gyldig bilde: %2</translation>
    </message>
    <message>
        <source>a header of %1 bytes</source>
        <extracomment>A kind of bitmap the game cannot read: its header&apos;s size.</extracomment>
        <translation>et filhode på %1&#xa0;byte</translation>
    </message>
    <message>
        <source>compressed as a JPEG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>komprimert som JPEG-bilde</translation>
    </message>
    <message>
        <source>compressed as a PNG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>komprimert som PNG-bilde</translation>
    </message>
    <message>
        <source>%1 bits a pixel, compression %2</source>
        <extracomment>A kind of bitmap the game cannot read: its bits a pixel and its compression&apos;s number.</extracomment>
        <translation>%1&#xa0;bit per piksel, komprimering %2</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face other than an uncompressed bitmap may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side for a face that is not a bitmap without compression (a run-length compressed bitmap, a PNG, GIF or PPM picture).</extracomment>
        <translation>bildet er for stort: det er %1&#xa0;×&#xa0;%2&#xa0;piksler, og et terningbilde som ikke er en ukomprimert bitmap, kan ha høyst %3&#xa0;×&#xa0;%3&#xa0;piksler</translation>
    </message>
    <message>
        <source>the file is too large: it has %1 bytes, and a face in a format other than a bitmap may have no more than %2 bytes</source>
        <extracomment>Why a face file cannot be shown: its size, and the most a face in a format other than a bitmap may have, both in bytes.</extracomment>
        <translation>filen er for stor: den er på %1&#xa0;byte, og et terningbilde som ikke er en bitmap, kan være på høyst %2&#xa0;byte</translation>
    </message>
</context>
<context>
    <name>quintumble::Sounds</name>
    <message>
        <source>Cannot open the sound device: %1

To play without sound, start the game with SDL_AUDIODRIVER=dummy in its environment (from a terminal: SDL_AUDIODRIVER=dummy quintumble)</source>
        <extracomment>%1 is the sound system&apos;s reason, in its own words. SDL_AUDIODRIVER=dummy and quintumble are typed as they stand.</extracomment>
        <translation>Kan ikke åpne lydenheten: %1

Vil du spille uten lyd, start spillet med miljøvariabelen SDL_AUDIODRIVER=dummy (fra en terminal: SDL_AUDIODRIVER=dummy quintumble)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Ingen MCI-enhet åpen</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Ukjent feilkode</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: Ikke en vanlig fil</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: File too large to be a sound: the limit is %2 MB</source>
        <translation>%1: Filen er for stor til å være en lyd: grensen er %2&#xa0;MB</translation>
    </message>
    <message>
        <source>%1: Empty file, not a wave sound</source>
        <translation>%1: Tom fil, ikke en WAVE-lyd</translation>
    </message>
    <message>
        <source>%1: Not a wave sound file</source>
        <translation>%1: Ikke en WAVE-lydfil</translation>
    </message>
    <message>
        <source>%1: Damaged wave file: its data is cut short</source>
        <translation>%1: Skadet WAVE-fil: lyddataene slutter for tidlig</translation>
    </message>
    <message>
        <source>%1: Unsupported or damaged wave file: %2</source>
        <translation>%1: WAVE-filen støttes ikke eller er skadet: %2</translation>
    </message>
    <message>
        <source>%1: Unsupported wave format: %2</source>
        <translation>%1: WAVE-formatet støttes ikke: %2</translation>
    </message>
    <message>
        <source>%1: Sound too long: it would need more than %2 MB to play</source>
        <translation>%1: Lyden er for lang: den ville trenge mer enn %2&#xa0;MB for å spilles av</translation>
    </message>
</context>
<context>
    <name>quintumble::TAboutForm</name>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s caption.</extracomment>
        <translation>Om Quintumble</translation>
    </message>
    <message>
        <source>Copyright Info</source>
        <extracomment>The heading of the frame around the notice, 193 pixels wide.</extracomment>
        <translation>Opphavsrett</translation>
    </message>
    <message>
        <source>Quintumble © 2026 the Quintumble developers. All rights reserved. Copy or use it and its graphics only as the MIT License permits.</source>
        <extracomment>Five lines at most of 161 pixels each. &quot;MIT License&quot; is the licence&apos;s name.</extracomment>
        <translation>Quintumble ©&#xa0;2026 Quintumble-utviklerne. Alle rettigheter forbeholdt. Spill og grafikk kan bare kopieres og brukes etter MIT-lisensen.</translation>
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
        <translation>Spilleregler
**********************
Du har 5&#xa0;kast med 5&#xa0;terninger. Etter hvert kast må du plassere alle terningene før du kaster igjen. Er du usikker på hvor en terning skal stå, kan du legge den i bunken «Spar til slutt». Der blir den liggende til du har kastet alle 5&#xa0;gangene. Målet med spillet er å samle poeng ved å få til alle kombinasjonene.</translation>
    </message>
    <message>
        <source>The Sets
***********
Straight = 5 in a row
Full House = 3 the same &amp; 2 the same
Run = 3 in a row
The rest should be self-explanatory.</source>
        <extracomment>The rules: second part, the rows&apos; patterns. Use the rows&apos; names as the board shows them.</extracomment>
        <translation>Kombinasjonene
***********
Straight = 5&#xa0;tall på rad
Hus = 3&#xa0;like og 2&#xa0;like
3-straight = 3&#xa0;tall på rad
Resten sier seg selv.</translation>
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
        <translation>Poeng
*********
Straight, hus og 5&#xa0;like gir hver 50&#xa0;poeng pluss summen av terningene.
For eksempel: Et hus med 333&#xa0;55 gir 50&#xa0;+&#xa0;19&#xa0;=&#xa0;69.
4&#xa0;like gir 40&#xa0;poeng pluss summen av terningene.
3&#xa0;like og 3-straight gir hver 30&#xa0;poeng pluss summen av terningene.</translation>
    </message>
    <message>
        <source>How To Play</source>
        <extracomment>The caption of the dialog that holds the rules, 313 pixels wide.</extracomment>
        <translation>Slik spiller du</translation>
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
        <translation>Straight</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A row of the board: three dice the same and two the same, like 3 3 3 5 5.</extracomment>
        <translation>Hus</translation>
    </message>
    <message>
        <source>5 of a Kind</source>
        <extracomment>A row of the board: five dice the same.</extracomment>
        <translation>5 like</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <extracomment>A row of the board: four dice the same.</extracomment>
        <translation>4 like</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <extracomment>A row of the board: three dice the same.</extracomment>
        <translation>3 like</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A row of the board: three dice in a row, like 4 5 6.</extracomment>
        <translation>3-straight</translation>
    </message>
    <message>
        <source>Use At End</source>
        <extracomment>The heading of the three places for dice kept back until the fifth roll.</extracomment>
        <translation>Spar til slutt</translation>
    </message>
    <message>
        <source>Time To Use</source>
        <extracomment>The pile&apos;s heading from the fifth roll on, when its dice can be placed in the rows.</extracomment>
        <translation>Bruk nå</translation>
    </message>
    <message>
        <source>Rolled die %1</source>
        <extracomment>What a screen reader calls one of the five rolled dice.</extracomment>
        <translation>Terning %1 i kastet</translation>
    </message>
    <message>
        <source>Use At End, place %1</source>
        <extracomment>What a screen reader calls one of the pile&apos;s three places.</extracomment>
        <translation>Spar til slutt, plass %1</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>What a screen reader calls a slot of a row: the row&apos;s name and the slot&apos;s number.</extracomment>
        <translation>%1, felt %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a place without a die.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1, in hand</source>
        <extracomment>What a screen reader says of a die the player has picked up.</extracomment>
        <translation>%1, i hånden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a score: which score it is, and the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a row&apos;s score: the row&apos;s name.</extracomment>
        <translation>%1, poeng</translation>
    </message>
    <message>
        <source>Total score</source>
        <extracomment>What a screen reader calls the game&apos;s total.</extracomment>
        <translation>Poeng totalt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source>Hi&amp;gh Score</source>
        <extracomment>Opens the dialog that shows the best total so far.</extracomment>
        <translation>&amp;Rekord</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>Switches the rolling and dropping sounds on and off.</extracomment>
        <translation>&amp;Lyd</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Opens the rules of the game.</extracomment>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Quintumble</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the navy panel that holds every die.</extracomment>
        <translation>Spillebrett</translation>
    </message>
    <message>
        <source>%1, check mark</source>
        <extracomment>What a screen reader calls the check mark of a row whose pattern is made.</extracomment>
        <translation>%1, hake</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>A button, 161 pixels wide.</extracomment>
        <translation>Kast terningene</translation>
    </message>
    <message>
        <source>Figure Total Score</source>
        <extracomment>A button, 161 pixels wide: it scores every row and adds the scores up.</extracomment>
        <translation>Tell opp poengene</translation>
    </message>
    <message>
        <source>Finish placing your dice and then click the button below to figure your total score for this game.</source>
        <extracomment>Shown after the fifth roll above &quot;Figure Total Score&quot;. Three lines at most of 155 pixels each.</extracomment>
        <translation>Plasser resten av terningene, og klikk så på knappen nedenfor for å telle opp poengene i spillet.</translation>
    </message>
    <message>
        <source>Total Score:  </source>
        <extracomment>The caption before the total&apos;s digits, which start 112 pixels right of the caption&apos;s left edge; keep a blank or two before them.</extracomment>
        <translation>Totalt:  </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The caption of the box that tells of a new best total.</extracomment>
        <translation>Gratulerer</translation>
    </message>
    <message>
        <source>You Set A New High Score</source>
        <extracomment>The text of the box that tells of a new best total.</extracomment>
        <translation>Du har satt ny rekord</translation>
    </message>
    <message>
        <source>This score could not be saved: you may not change technical.dat or its folder.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved because the player may not change the file or its folder. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Rekorden kunne ikke lagres: du har ikke tillatelse til å endre technical.dat eller mappen den ligger i.</translation>
    </message>
    <message>
        <source>This score could not be saved: the disk is full.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved for want of room.</extracomment>
        <translation>Rekorden kunne ikke lagres: disken er full.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat is not an ordinary file.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when something else than a file (a folder, a link) stands under the file&apos;s name. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Rekorden kunne ikke lagres: technical.dat er ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>This score could not be saved: another Quintumble window began saving a best and did not finish.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when another window of the game, one that was stopped while it saved its own best, kept this one from saving. Quintumble is the game&apos;s name.</extracomment>
        <translation>Rekorden kunne ikke lagres: et annet Quintumble-vindu begynte å lagre en rekord, men ble ikke ferdig.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat could not be written.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when writing the file failed for another reason. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Rekorden kunne ikke lagres: det gikk ikke å skrive til technical.dat.</translation>
    </message>
    <message>
        <source>shows %1</source>
        <extracomment>What a screen reader reads after a place&apos;s name when it holds a die: %1 is the die&apos;s value, like &quot;4&quot;, or &quot;4, in hand&quot; when the player has picked it up.</extracomment>
        <translation>viser %1</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <extracomment>What a screen reader says, briefly, when the rules refuse a click: a take from an empty place, a drop on a full one, a roll while dice are still to be placed.</extracomment>
        <translation>Ingenting endret.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>What a screen reader says once File &gt; New Game has emptied the board.</extracomment>
        <translation>Nytt spill.</translation>
    </message>
    <message>
        <source>Roll %1 of 5: %2.</source>
        <extracomment>What a screen reader says after a roll: %1 is which roll of the five it was, %2 the five dice from Rolled die 1 to Rolled die 5, like &quot;3, 5, 1, 6, 2&quot;.</extracomment>
        <translation>Kast %1 av 5: %2.</translation>
    </message>
    <message>
        <source>The dice on %1 are back in play.</source>
        <extracomment>Said after the fifth roll when dice wait on the pile: they can now go to the rows. %1 is the pile&apos;s name as the board&apos;s places have it, &quot;Use At End&quot;.</extracomment>
        <translation>Terningene i «%1» er med i spillet igjen.</translation>
    </message>
    <message>
        <source>%1 in hand.</source>
        <extracomment>What a screen reader says when the player picks a die up: %1 is its value.</extracomment>
        <translation>%1 i hånden.</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <extracomment>What a screen reader says when the die in hand is put down: %1 is its value, %2 the place, as a screen reader names it (&quot;Full House, slot 2&quot;).</extracomment>
        <translation>%1 lagt på %2.</translation>
    </message>
    <message>
        <source>All five dice placed: roll again.</source>
        <extracomment>Said after the last of a roll&apos;s five dice is put down, before the fifth roll.</extracomment>
        <translation>Alle fem terningene er lagt: kast igjen.</translation>
    </message>
    <message>
        <source>No score for %1.</source>
        <extracomment>What a screen reader says of a row that figuring left without a score (an empty row): %1 is the row&apos;s name.</extracomment>
        <translation>Ingen poeng for %1.</translation>
    </message>
</context>
</TS>
