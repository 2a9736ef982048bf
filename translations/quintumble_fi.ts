<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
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
        <translation>tiedosto on tyhjä</translation>
    </message>
    <message>
        <source>part of the picture is missing</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>osa kuvasta puuttuu</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>kuvan tiedot ovat vioittuneet</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>tiedostoa ei voitu lukea</translation>
    </message>
    <message>
        <source>the file is no picture in a format the game can read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>tiedosto ei ole kuva missään muodossa, jota peli osaa lukea</translation>
    </message>
    <message>
        <source>the picture uses colours that its colour table does not have</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>kuva käyttää värejä, joita sen väritaulukossa ei ole</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side.</extracomment>
        <translation>kuva on liian suuri: se on %1&#xa0;×&#xa0;%2&#xa0;pikseliä, ja nopan kuva saa olla enintään %3&#xa0;×&#xa0;%3&#xa0;pikseliä</translation>
    </message>
    <message>
        <source>the file gives the picture an impossible size of %1 x %2 pixels</source>
        <extracomment>Why a face file cannot be shown: the width and height its header claims.</extracomment>
        <translation>tiedoston ilmoittama kuvan koko on mahdoton: %1&#xa0;×&#xa0;%2&#xa0;pikseliä</translation>
    </message>
    <message>
        <source>the game cannot read this kind of bitmap (%1)</source>
        <extracomment>Why a face file cannot be shown: %1 says what kind of bitmap it is.</extracomment>
        <translation>peli ei osaa lukea tällaista bittikarttaa (%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>An error: the face file %1 cannot be opened. The game adds a full stop.</extracomment>
        <translation>Tiedostoa %1 ei voi avata</translation>
    </message>
    <message>
        <source>File %1 is not a valid picture: %2</source>
        <extracomment>An error: the file %1 holds no picture the game can show, for the reason %2.</extracomment>
        <translation>Tiedosto %1 ei ole kelvollinen kuva: %2</translation>
    </message>
    <message>
        <source>a header of %1 bytes</source>
        <extracomment>A kind of bitmap the game cannot read: its header&apos;s size.</extracomment>
        <translation>%1&#xa0;tavun otsake</translation>
    </message>
    <message>
        <source>compressed as a JPEG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>pakattu JPEG-muotoon</translation>
    </message>
    <message>
        <source>compressed as a PNG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>pakattu PNG-muotoon</translation>
    </message>
    <message>
        <source>%1 bits a pixel, compression %2</source>
        <extracomment>A kind of bitmap the game cannot read: its bits a pixel and its compression&apos;s number.</extracomment>
        <translation>%1&#xa0;bittiä pikseliä kohden, pakkaus %2</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face other than an uncompressed bitmap may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side for a face that is not a bitmap without compression (a run-length compressed bitmap, a PNG, GIF or PPM picture).</extracomment>
        <translation>kuva on liian suuri: se on %1&#xa0;×&#xa0;%2&#xa0;pikseliä, ja nopan kuva, joka ei ole pakkaamaton bittikartta, saa olla enintään %3&#xa0;×&#xa0;%3&#xa0;pikseliä</translation>
    </message>
    <message>
        <source>the file is too large: it has %1 bytes, and a face in a format other than a bitmap may have no more than %2 bytes</source>
        <extracomment>Why a face file cannot be shown: its size, and the most a face in a format other than a bitmap may have, both in bytes.</extracomment>
        <translation>tiedosto on liian suuri: siinä on %1&#xa0;tavua, ja nopan kuva, joka ei ole bittikartta, saa olla enintään %2&#xa0;tavua</translation>
    </message>
</context>
<context>
    <name>quintumble::Sounds</name>
    <message>
        <source>Cannot open the sound device: %1

To play without sound, start the game with SDL_AUDIODRIVER=dummy in its environment (from a terminal: SDL_AUDIODRIVER=dummy quintumble)</source>
        <extracomment>%1 is the sound system&apos;s reason, in its own words. SDL_AUDIODRIVER=dummy and quintumble are typed as they stand.</extracomment>
        <translation>Äänilaitetta ei voi avata: %1

Jos haluat pelata ilman ääniä, käynnistä peli ympäristömuuttujalla SDL_AUDIODRIVER=dummy (päätteessä: SDL_AUDIODRIVER=dummy quintumble)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Ei avointa MCI-laitetta</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Tuntematon virhekoodi</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: Ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: File too large to be a sound: the limit is %2 MB</source>
        <translation>%1: Tiedosto on liian suuri ääneksi: raja on %2&#xa0;Mt</translation>
    </message>
    <message>
        <source>%1: Empty file, not a wave sound</source>
        <translation>%1: Tyhjä tiedosto, ei WAVE-ääni</translation>
    </message>
    <message>
        <source>%1: Not a wave sound file</source>
        <translation>%1: Ei ole WAVE-äänitiedosto</translation>
    </message>
    <message>
        <source>%1: Damaged wave file: its data is cut short</source>
        <translation>%1: Vioittunut WAVE-tiedosto: sen data loppuu kesken</translation>
    </message>
    <message>
        <source>%1: Unsupported or damaged wave file: %2</source>
        <translation>%1: WAVE-tiedostoa ei tueta tai se on vioittunut: %2</translation>
    </message>
    <message>
        <source>%1: Unsupported wave format: %2</source>
        <translation>%1: WAVE-muotoa ei tueta: %2</translation>
    </message>
    <message>
        <source>%1: Sound too long: it would need more than %2 MB to play</source>
        <translation>%1: Ääni on liian pitkä: sen toistaminen vaatisi yli %2&#xa0;Mt</translation>
    </message>
</context>
<context>
    <name>quintumble::TAboutForm</name>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s caption.</extracomment>
        <translation>Tietoja Quintumblesta</translation>
    </message>
    <message>
        <source>Copyright Info</source>
        <extracomment>The heading of the frame around the notice, 193 pixels wide.</extracomment>
        <translation>Tekijänoikeudet</translation>
    </message>
    <message>
        <source>Quintumble © 2026 the Quintumble developers. All rights reserved. Copy or use it and its graphics only as the MIT License permits.</source>
        <extracomment>Five lines at most of 161 pixels each. &quot;MIT License&quot; is the licence&apos;s name.</extracomment>
        <translation>Quintumble ©&#xa0;2026 pelin tekijät. Kaikki oikeudet pidätetään. Kopioi ja käytä peliä ja sen grafiikkaa vain MIT-lisenssin mukaan.</translation>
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
        <translation>Pelin säännöt
**********************
Saat heittää 5&#xa0;noppaa 5&#xa0;kertaa. Jokaisen heiton jälkeen sinun on sijoitettava kaikki nopat ennen kuin heität uudelleen. Jos et ole varma, mihin noppa kannattaa sijoittaa, voit siirtää sen pinoon ”Säästöön”. Siellä se pysyy, kunnes olet heittänyt kaikki 5&#xa0;kertaa. Pelin tavoitteena on kerätä pisteitä saamalla kaikki yhdistelmät.</translation>
    </message>
    <message>
        <source>The Sets
***********
Straight = 5 in a row
Full House = 3 the same &amp; 2 the same
Run = 3 in a row
The rest should be self-explanatory.</source>
        <extracomment>The rules: second part, the rows&apos; patterns. Use the rows&apos; names as the board shows them.</extracomment>
        <translation>Yhdistelmät
***********
Suora = 5&#xa0;peräkkäistä silmälukua
Täyskäsi = 3&#xa0;samaa ja 2&#xa0;samaa
Minisuora = 3&#xa0;peräkkäistä silmälukua
Muut ovat itsestään selviä.</translation>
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
        <translation>Pisteytys
*********
Suora, täyskäsi ja 5&#xa0;samaa antavat kukin 50&#xa0;pistettä plus noppien silmälukujen summan.
Esimerkiksi täyskäsi 333&#xa0;55 antaa 50&#xa0;+&#xa0;19&#xa0;=&#xa0;69&#xa0;pistettä.
4&#xa0;samaa antaa 40&#xa0;pistettä plus noppien silmälukujen summan.
3&#xa0;samaa ja minisuora antavat 30&#xa0;pistettä plus noppien silmälukujen summan.</translation>
    </message>
    <message>
        <source>How To Play</source>
        <extracomment>The caption of the dialog that holds the rules, 313 pixels wide.</extracomment>
        <translation>Peliohjeet</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmHighScore</name>
    <message>
        <source>High Score</source>
        <extracomment>The best total so far: the caption of its dialog, 146 pixels wide, and the heading above the number, in large letters.</extracomment>
        <translation>Ennätys</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmMain</name>
    <message>
        <source>Straight</source>
        <extracomment>A row of the board: five dice in a row, like 2 3 4 5 6.</extracomment>
        <translation>Suora</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A row of the board: three dice the same and two the same, like 3 3 3 5 5.</extracomment>
        <translation>Täyskäsi</translation>
    </message>
    <message>
        <source>5 of a Kind</source>
        <extracomment>A row of the board: five dice the same.</extracomment>
        <translation>5 samaa</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <extracomment>A row of the board: four dice the same.</extracomment>
        <translation>4 samaa</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <extracomment>A row of the board: three dice the same.</extracomment>
        <translation>3 samaa</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A row of the board: three dice in a row, like 4 5 6.</extracomment>
        <translation>Minisuora</translation>
    </message>
    <message>
        <source>Use At End</source>
        <extracomment>The heading of the three places for dice kept back until the fifth roll.</extracomment>
        <translation>Säästöön</translation>
    </message>
    <message>
        <source>Time To Use</source>
        <extracomment>The pile&apos;s heading from the fifth roll on, when its dice can be placed in the rows.</extracomment>
        <translation>Käytä nyt</translation>
    </message>
    <message>
        <source>Rolled die %1</source>
        <extracomment>What a screen reader calls one of the five rolled dice.</extracomment>
        <translation>Heitetty noppa %1</translation>
    </message>
    <message>
        <source>Use At End, place %1</source>
        <extracomment>What a screen reader calls one of the pile&apos;s three places.</extracomment>
        <translation>Säästöön, paikka %1</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>What a screen reader calls a slot of a row: the row&apos;s name and the slot&apos;s number.</extracomment>
        <translation>%1, ruutu %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a place without a die.</extracomment>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>%1, in hand</source>
        <extracomment>What a screen reader says of a die the player has picked up.</extracomment>
        <translation>%1, kädessä</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a score: which score it is, and the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a row&apos;s score: the row&apos;s name.</extracomment>
        <translation>%1, pisteet</translation>
    </message>
    <message>
        <source>Total score</source>
        <extracomment>What a screen reader calls the game&apos;s total.</extracomment>
        <translation>Kokonaispisteet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>Hi&amp;gh Score</source>
        <extracomment>Opens the dialog that shows the best total so far.</extracomment>
        <translation>&amp;Ennätys</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>Switches the rolling and dropping sounds on and off.</extracomment>
        <translation>&amp;Äänet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Opens the rules of the game.</extracomment>
        <translation>&amp;Säännöt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja Quintumblesta</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the navy panel that holds every die.</extracomment>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>%1, check mark</source>
        <extracomment>What a screen reader calls the check mark of a row whose pattern is made.</extracomment>
        <translation>%1, valintamerkki</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>A button, 161 pixels wide.</extracomment>
        <translation>Heitä nopat</translation>
    </message>
    <message>
        <source>Figure Total Score</source>
        <extracomment>A button, 161 pixels wide: it scores every row and adds the scores up.</extracomment>
        <translation>Laske kokonaispisteet</translation>
    </message>
    <message>
        <source>Finish placing your dice and then click the button below to figure your total score for this game.</source>
        <extracomment>Shown after the fifth roll above &quot;Figure Total Score&quot;. Three lines at most of 155 pixels each.</extracomment>
        <translation>Sijoita loput nopat ja laske sitten pelin kokonaispisteet alla olevalla painikkeella.</translation>
    </message>
    <message>
        <source>Total Score:  </source>
        <extracomment>The caption before the total&apos;s digits, which start 112 pixels right of the caption&apos;s left edge; keep a blank or two before them.</extracomment>
        <translation>Yhteensä:  </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The caption of the box that tells of a new best total.</extracomment>
        <translation>Onneksi olkoon</translation>
    </message>
    <message>
        <source>You Set A New High Score</source>
        <extracomment>The text of the box that tells of a new best total.</extracomment>
        <translation>Teit uuden ennätyksen</translation>
    </message>
    <message>
        <source>This score could not be saved: you may not change technical.dat or its folder.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved because the player may not change the file or its folder. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Ennätystä ei voitu tallentaa: sinulla ei ole oikeutta muuttaa tiedostoa technical.dat tai sen kansiota.</translation>
    </message>
    <message>
        <source>This score could not be saved: the disk is full.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved for want of room.</extracomment>
        <translation>Ennätystä ei voitu tallentaa: levy on täynnä.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat is not an ordinary file.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when something else than a file (a folder, a link) stands under the file&apos;s name. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Ennätystä ei voitu tallentaa: technical.dat ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>This score could not be saved: another Quintumble window began saving a best and did not finish.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when another window of the game, one that was stopped while it saved its own best, kept this one from saving. Quintumble is the game&apos;s name.</extracomment>
        <translation>Ennätystä ei voitu tallentaa: toinen Quintumble-ikkuna aloitti ennätyksen tallentamisen mutta ei saanut sitä valmiiksi.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat could not be written.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when writing the file failed for another reason. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Ennätystä ei voitu tallentaa: tiedostoon technical.dat ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>shows %1</source>
        <extracomment>What a screen reader reads after a place&apos;s name when it holds a die: %1 is the die&apos;s value, like &quot;4&quot;, or &quot;4, in hand&quot; when the player has picked it up.</extracomment>
        <translation>silmäluku %1</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <extracomment>What a screen reader says, briefly, when the rules refuse a click: a take from an empty place, a drop on a full one, a roll while dice are still to be placed.</extracomment>
        <translation>Mikään ei muuttunut.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>What a screen reader says once File &gt; New Game has emptied the board.</extracomment>
        <translation>Uusi peli.</translation>
    </message>
    <message>
        <source>Roll %1 of 5: %2.</source>
        <extracomment>What a screen reader says after a roll: %1 is which roll of the five it was, %2 the five dice from Rolled die 1 to Rolled die 5, like &quot;3, 5, 1, 6, 2&quot;.</extracomment>
        <translation>Heitto %1 viidestä: %2.</translation>
    </message>
    <message>
        <source>The dice on %1 are back in play.</source>
        <extracomment>Said after the fifth roll when dice wait on the pile: they can now go to the rows. %1 is the pile&apos;s name as the board&apos;s places have it, &quot;Use At End&quot;.</extracomment>
        <translation>Paikan ”%1” nopat ovat taas pelissä.</translation>
    </message>
    <message>
        <source>%1 in hand.</source>
        <extracomment>What a screen reader says when the player picks a die up: %1 is its value.</extracomment>
        <translation>%1 kädessä.</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <extracomment>What a screen reader says when the die in hand is put down: %1 is its value, %2 the place, as a screen reader names it (&quot;Full House, slot 2&quot;).</extracomment>
        <translation>%1 siirretty: %2.</translation>
    </message>
    <message>
        <source>All five dice placed: roll again.</source>
        <extracomment>Said after the last of a roll&apos;s five dice is put down, before the fifth roll.</extracomment>
        <translation>Kaikki viisi noppaa siirretty: heitä uudelleen.</translation>
    </message>
    <message>
        <source>No score for %1.</source>
        <extracomment>What a screen reader says of a row that figuring left without a score (an empty row): %1 is the row&apos;s name.</extracomment>
        <translation>Ei pisteitä: %1.</translation>
    </message>
</context>
</TS>
