<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>quintumble::BitBtn</name>
    <message>
        <source>OK</source>
        <extracomment>The OK button of the three dialogs: 75 pixels wide, with a check mark left of the text. Use the word your language&apos;s message boxes use.</extracomment>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>quintumble::FaceFile</name>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>part of the picture is missing</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>resmin bir kısmı eksik</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>resmin verileri bozuk</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>dosya okunamadı</translation>
    </message>
    <message>
        <source>the file is no picture in a format the game can read</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>dosya, oyunun okuyabildiği bir biçimde resim değil</translation>
    </message>
    <message>
        <source>the picture uses colours that its colour table does not have</source>
        <extracomment>Why a face file cannot be shown.</extracomment>
        <translation>resim, renk tablosunda olmayan renkler kullanıyor</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side.</extracomment>
        <translation>resim çok büyük: %1&#xa0;×&#xa0;%2&#xa0;piksel, oysa bir zar yüzü en fazla %3&#xa0;×&#xa0;%3&#xa0;piksel olabilir</translation>
    </message>
    <message>
        <source>the file gives the picture an impossible size of %1 x %2 pixels</source>
        <extracomment>Why a face file cannot be shown: the width and height its header claims.</extracomment>
        <translation>dosyaya göre resmin boyutu olanaksız: %1&#xa0;×&#xa0;%2&#xa0;piksel</translation>
    </message>
    <message>
        <source>the game cannot read this kind of bitmap (%1)</source>
        <extracomment>Why a face file cannot be shown: %1 says what kind of bitmap it is.</extracomment>
        <translation>oyun bu tür bit eşlemi okuyamıyor (%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>An error: the face file %1 cannot be opened. The game adds a full stop.</extracomment>
        <translation>%1 dosyası açılamıyor</translation>
    </message>
    <message>
        <source>File %1 is not a valid picture: %2</source>
        <extracomment>An error: the file %1 holds no picture the game can show, for the reason %2.</extracomment>
        <translation>%1 dosyası geçerli bir resim değil: %2</translation>
    </message>
    <message>
        <source>a header of %1 bytes</source>
        <extracomment>A kind of bitmap the game cannot read: its header&apos;s size.</extracomment>
        <translation>%1&#xa0;baytlık başlık</translation>
    </message>
    <message>
        <source>compressed as a JPEG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>JPEG resmi olarak sıkıştırılmış</translation>
    </message>
    <message>
        <source>compressed as a PNG picture</source>
        <extracomment>A kind of bitmap the game cannot read.</extracomment>
        <translation>PNG resmi olarak sıkıştırılmış</translation>
    </message>
    <message>
        <source>%1 bits a pixel, compression %2</source>
        <extracomment>A kind of bitmap the game cannot read: its bits a pixel and its compression&apos;s number.</extracomment>
        <translation>piksel başına %1&#xa0;bit, sıkıştırma %2</translation>
    </message>
    <message>
        <source>the picture is too large: it is %1 x %2 pixels, and a face other than an uncompressed bitmap may have no more pixels than %3 x %3</source>
        <extracomment>Why a face file cannot be shown: its width and height, and the largest square&apos;s side for a face that is not a bitmap without compression (a run-length compressed bitmap, a PNG, GIF or PPM picture).</extracomment>
        <translation>resim çok büyük: %1&#xa0;×&#xa0;%2&#xa0;piksel, oysa sıkıştırılmamış bit eşlem olmayan bir zar yüzü en fazla %3&#xa0;×&#xa0;%3&#xa0;piksel olabilir</translation>
    </message>
    <message>
        <source>the file is too large: it has %1 bytes, and a face in a format other than a bitmap may have no more than %2 bytes</source>
        <extracomment>Why a face file cannot be shown: its size, and the most a face in a format other than a bitmap may have, both in bytes.</extracomment>
        <translation>dosya çok büyük: %1&#xa0;bayt, oysa bit eşlem dışında bir biçimdeki zar yüzü en fazla %2&#xa0;bayt olabilir</translation>
    </message>
</context>
<context>
    <name>quintumble::Sounds</name>
    <message>
        <source>Cannot open the sound device: %1

To play without sound, start the game with SDL_AUDIODRIVER=dummy in its environment (from a terminal: SDL_AUDIODRIVER=dummy quintumble)</source>
        <extracomment>%1 is the sound system&apos;s reason, in its own words. SDL_AUDIODRIVER=dummy and quintumble are typed as they stand.</extracomment>
        <translation>Ses aygıtı açılamıyor: %1

Sessiz oynamak için oyunu SDL_AUDIODRIVER=dummy ortam değişkeniyle başlat (uçbirimde: SDL_AUDIODRIVER=dummy quintumble)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Açık MCI aygıtı yok</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Bilinmeyen hata kodu</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: Normal bir dosya değil</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: File too large to be a sound: the limit is %2 MB</source>
        <translation>%1: Dosya ses olamayacak kadar büyük: sınır %2&#xa0;MB</translation>
    </message>
    <message>
        <source>%1: Empty file, not a wave sound</source>
        <translation>%1: Boş dosya, WAVE sesi değil</translation>
    </message>
    <message>
        <source>%1: Not a wave sound file</source>
        <translation>%1: WAVE ses dosyası değil</translation>
    </message>
    <message>
        <source>%1: Damaged wave file: its data is cut short</source>
        <translation>%1: Bozuk WAVE dosyası: verisi yarıda kesiliyor</translation>
    </message>
    <message>
        <source>%1: Unsupported or damaged wave file: %2</source>
        <translation>%1: Desteklenmeyen ya da bozuk WAVE dosyası: %2</translation>
    </message>
    <message>
        <source>%1: Unsupported wave format: %2</source>
        <translation>%1: Desteklenmeyen WAVE biçimi: %2</translation>
    </message>
    <message>
        <source>%1: Sound too long: it would need more than %2 MB to play</source>
        <translation>%1: Ses çok uzun: çalınması için gereken bellek %2&#xa0;MB sınırını aşıyor</translation>
    </message>
</context>
<context>
    <name>quintumble::TAboutForm</name>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s caption.</extracomment>
        <translation>Quintumble Hakkında</translation>
    </message>
    <message>
        <source>Copyright Info</source>
        <extracomment>The heading of the frame around the notice, 193 pixels wide.</extracomment>
        <translation>Telif Hakkı</translation>
    </message>
    <message>
        <source>Quintumble © 2026 the Quintumble developers. All rights reserved. Copy or use it and its graphics only as the MIT License permits.</source>
        <extracomment>Five lines at most of 161 pixels each. &quot;MIT License&quot; is the licence&apos;s name.</extracomment>
        <translation>Quintumble ©&#xa0;2026 oyunun geliştiricileri. Tüm hakları saklıdır. Oyun ve grafikleri yalnızca MIT Lisansı’na göre kopyalanıp kullanılabilir.</translation>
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
        <translation>Oyunun Kuralları
**********************
5&#xa0;zarla 5&#xa0;atış hakkın var. Her atıştan sonra, yeniden atmadan önce bütün zarları yerleştirmen gerekir. Bir zarı nereye koyacağından emin değilsen onu “Sona Sakla” yığınına koyabilirsin. Zar, 5&#xa0;atışını da tamamlayana kadar orada bekler. Oyunun amacı, bütün kombinasyonları yaparak puan toplamaktır.</translation>
    </message>
    <message>
        <source>The Sets
***********
Straight = 5 in a row
Full House = 3 the same &amp; 2 the same
Run = 3 in a row
The rest should be self-explanatory.</source>
        <extracomment>The rules: second part, the rows&apos; patterns. Use the rows&apos; names as the board shows them.</extracomment>
        <translation>Kombinasyonlar
***********
Kent = art arda 5&#xa0;sayı
Full = 3&#xa0;eş zar ve 2&#xa0;eş zar
Kısa Kent = art arda 3&#xa0;sayı
Gerisi zaten belli.</translation>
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
        <translation>Puanlama
*********
Kent, Full ve Beşli, zarların toplamına ek olarak 50&#xa0;puan kazandırır.
Örneğin: 333&#xa0;55 ile yapılan Full 50&#xa0;+&#xa0;19&#xa0;=&#xa0;69&#xa0;puan eder.
Dörtlü, zarların toplamına ek olarak 40&#xa0;puan kazandırır.
Üçlü ve Kısa Kent, zarların toplamına ek olarak 30&#xa0;puan kazandırır.</translation>
    </message>
    <message>
        <source>How To Play</source>
        <extracomment>The caption of the dialog that holds the rules, 313 pixels wide.</extracomment>
        <translation>Nasıl Oynanır</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmHighScore</name>
    <message>
        <source>High Score</source>
        <extracomment>The best total so far: the caption of its dialog, 146 pixels wide, and the heading above the number, in large letters.</extracomment>
        <translation>Rekor</translation>
    </message>
</context>
<context>
    <name>quintumble::TfrmMain</name>
    <message>
        <source>Straight</source>
        <extracomment>A row of the board: five dice in a row, like 2 3 4 5 6.</extracomment>
        <translation>Kent</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A row of the board: three dice the same and two the same, like 3 3 3 5 5.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <source>5 of a Kind</source>
        <extracomment>A row of the board: five dice the same.</extracomment>
        <translation>Beşli</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <extracomment>A row of the board: four dice the same.</extracomment>
        <translation>Dörtlü</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <extracomment>A row of the board: three dice the same.</extracomment>
        <translation>Üçlü</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>A row of the board: three dice in a row, like 4 5 6.</extracomment>
        <translation>Kısa Kent</translation>
    </message>
    <message>
        <source>Use At End</source>
        <extracomment>The heading of the three places for dice kept back until the fifth roll.</extracomment>
        <translation>Sona Sakla</translation>
    </message>
    <message>
        <source>Time To Use</source>
        <extracomment>The pile&apos;s heading from the fifth roll on, when its dice can be placed in the rows.</extracomment>
        <translation>Şimdi Kullan</translation>
    </message>
    <message>
        <source>Rolled die %1</source>
        <extracomment>What a screen reader calls one of the five rolled dice.</extracomment>
        <translation>Atılan %1. zar</translation>
    </message>
    <message>
        <source>Use At End, place %1</source>
        <extracomment>What a screen reader calls one of the pile&apos;s three places.</extracomment>
        <translation>Sona Sakla, %1. yer</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>What a screen reader calls a slot of a row: the row&apos;s name and the slot&apos;s number.</extracomment>
        <translation>%1, %2. kutu</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a place without a die.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1, in hand</source>
        <extracomment>What a screen reader says of a die the player has picked up.</extracomment>
        <translation>%1, elde</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a score: which score it is, and the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a row&apos;s score: the row&apos;s name.</extracomment>
        <translation>%1 puanı</translation>
    </message>
    <message>
        <source>Total score</source>
        <extracomment>What a screen reader calls the game&apos;s total.</extracomment>
        <translation>Toplam puan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>Hi&amp;gh Score</source>
        <extracomment>Opens the dialog that shows the best total so far.</extracomment>
        <translation>&amp;Rekor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>Switches the rolling and dropping sounds on and off.</extracomment>
        <translation>&amp;Sesler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <extracomment>Opens the rules of the game.</extracomment>
        <translation>&amp;Kurallar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the navy panel that holds every die.</extracomment>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>%1, check mark</source>
        <extracomment>What a screen reader calls the check mark of a row whose pattern is made.</extracomment>
        <translation>%1, onay işareti</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <extracomment>A button, 161 pixels wide.</extracomment>
        <translation>Zarları At</translation>
    </message>
    <message>
        <source>Figure Total Score</source>
        <extracomment>A button, 161 pixels wide: it scores every row and adds the scores up.</extracomment>
        <translation>Toplam Puanı Hesapla</translation>
    </message>
    <message>
        <source>Finish placing your dice and then click the button below to figure your total score for this game.</source>
        <extracomment>Shown after the fifth roll above &quot;Figure Total Score&quot;. Three lines at most of 155 pixels each.</extracomment>
        <translation>Zarlarını yerleştirmeyi bitir, sonra toplam puanı hesaplamak için aşağıdaki düğmeye tıkla.</translation>
    </message>
    <message>
        <source>Total Score:  </source>
        <extracomment>The caption before the total&apos;s digits, which start 112 pixels right of the caption&apos;s left edge; keep a blank or two before them.</extracomment>
        <translation>Toplam:  </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The caption of the box that tells of a new best total.</extracomment>
        <translation>Tebrikler</translation>
    </message>
    <message>
        <source>You Set A New High Score</source>
        <extracomment>The text of the box that tells of a new best total.</extracomment>
        <translation>Yeni bir rekor kırdın</translation>
    </message>
    <message>
        <source>This score could not be saved: you may not change technical.dat or its folder.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved because the player may not change the file or its folder. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Bu rekor kaydedilemedi: technical.dat dosyasını ya da bulunduğu klasörü değiştirme iznin yok.</translation>
    </message>
    <message>
        <source>This score could not be saved: the disk is full.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when the best could not be saved for want of room.</extracomment>
        <translation>Bu rekor kaydedilemedi: disk dolu.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat is not an ordinary file.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when something else than a file (a folder, a link) stands under the file&apos;s name. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Bu rekor kaydedilemedi: technical.dat normal bir dosya değil.</translation>
    </message>
    <message>
        <source>This score could not be saved: another Quintumble window began saving a best and did not finish.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when another window of the game, one that was stopped while it saved its own best, kept this one from saving. Quintumble is the game&apos;s name.</extracomment>
        <translation>Bu rekor kaydedilemedi: başka bir Quintumble penceresi bir rekoru kaydetmeye başladı ama bitiremedi.</translation>
    </message>
    <message>
        <source>This score could not be saved: technical.dat could not be written.</source>
        <extracomment>Below &quot;You Set A New High Score&quot; when writing the file failed for another reason. technical.dat is the file&apos;s name and stays as it is.</extracomment>
        <translation>Bu rekor kaydedilemedi: technical.dat dosyasına yazılamadı.</translation>
    </message>
    <message>
        <source>shows %1</source>
        <extracomment>What a screen reader reads after a place&apos;s name when it holds a die: %1 is the die&apos;s value, like &quot;4&quot;, or &quot;4, in hand&quot; when the player has picked it up.</extracomment>
        <translation>değeri %1</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <extracomment>What a screen reader says, briefly, when the rules refuse a click: a take from an empty place, a drop on a full one, a roll while dice are still to be placed.</extracomment>
        <translation>Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>New game.</source>
        <extracomment>What a screen reader says once File &gt; New Game has emptied the board.</extracomment>
        <translation>Yeni oyun.</translation>
    </message>
    <message>
        <source>Roll %1 of 5: %2.</source>
        <extracomment>What a screen reader says after a roll: %1 is which roll of the five it was, %2 the five dice from Rolled die 1 to Rolled die 5, like &quot;3, 5, 1, 6, 2&quot;.</extracomment>
        <translation>Atış %1 (toplam 5): %2.</translation>
    </message>
    <message>
        <source>The dice on %1 are back in play.</source>
        <extracomment>Said after the fifth roll when dice wait on the pile: they can now go to the rows. %1 is the pile&apos;s name as the board&apos;s places have it, &quot;Use At End&quot;.</extracomment>
        <translation>“%1” zarları yeniden oyunda.</translation>
    </message>
    <message>
        <source>%1 in hand.</source>
        <extracomment>What a screen reader says when the player picks a die up: %1 is its value.</extracomment>
        <translation>%1 elde.</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <extracomment>What a screen reader says when the die in hand is put down: %1 is its value, %2 the place, as a screen reader names it (&quot;Full House, slot 2&quot;).</extracomment>
        <translation>%1 yerleştirildi: %2.</translation>
    </message>
    <message>
        <source>All five dice placed: roll again.</source>
        <extracomment>Said after the last of a roll&apos;s five dice is put down, before the fifth roll.</extracomment>
        <translation>Beş zarın hepsi yerleşti: yeniden at.</translation>
    </message>
    <message>
        <source>No score for %1.</source>
        <extracomment>What a screen reader says of a row that figuring left without a score (an empty row): %1 is the row&apos;s name.</extracomment>
        <translation>%1 için puan yok.</translation>
    </message>
</context>
</TS>
