<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Obrazki (*.jpg, *.gif i inne)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;Otwórz obrazek</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>&amp;Wklej obrazek</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>W&amp;czytaj grę</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Cały ekran</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Układ</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Pomieszany </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;Ułożony </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Elementy</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n element)</numerusform>
            <numerusform>%1 x %1  (%n elementy)</numerusform>
            <numerusform>%1 x %1  (%n elementów)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Przeciąganie</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Zamiana</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;nów</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Licznik</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Licz elementy</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>&amp;Cały obrazek</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Ruchy i czas</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>Na drukarce „%1” kartka jest za mała.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie udało się wydrukować obrazka.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>Drukarka nie odpowiada, więc obrazek nie został wydrukowany.

Sprawdź, czy drukarka jest włączona i podłączona, a potem drukuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Nie wybrano żadnej drukarki. Wybierz drukarkę w ustawieniach drukowania komputera i wydrukuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Nie można użyć drukarki „%1”.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>Drukarki „%1” już nie ma.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>Drukarka „%1” jest zatrzymana.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>Drukarka „%1” nie mogła zacząć drukowania.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>Drukarka „%1” nie mogła skończyć drukowania.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>Nie udało się zapisać gry.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>Nie udało się wczytać zapisanej gry.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Wczytywanie obrazka…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Wiewiórka</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Wklejony obrazek</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Przeciąganie</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Zamiana</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n element nie jest na swoim miejscu.</numerusform>
            <numerusform> %n elementy nie są na swoich miejscach.</numerusform>
            <numerusform> %n elementów nie jest na swoich miejscach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Oto twoja układanka. Miłej zabawy!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Za datki dziękuje </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Wybierz inny obrazek.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Brawo!  Jeszcze jedna układanka?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>Jeszcze raz ten sam obrazek?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Rząd %1, kolumna %2: na swoim miejscu</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Rząd %1, kolumna %2: nie na swoim miejscu</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Niestety nie można otworzyć obrazka „%1”.</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Układanka</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Usage: jigsaw [OPTION]...
  or:  jigsaw [OPTION]... FILE
A jigsaw puzzle game for children: put the pieces of a picture back
in their places with the mouse. The game starts with its built-in
picture, or with the picture in FILE (a photograph, a drawing, an icon:
any picture File &gt; Load Picture opens).

  --screenshot FILE  start as usual, save a PNG picture of the whole window
                     in FILE and leave (no display is needed)
  -h, --help         show this help and leave
      --version      show the version and leave

The usual options of Qt programs, such as -style or -platform, work too.
</source>
        <translation>Użycie: jigsaw [OPCJA]...
    lub: jigsaw [OPCJA]... PLIK
Układanka dla dzieci: połóż myszką elementy obrazka na ich miejsca.
Gra zaczyna się od swojego obrazka albo od obrazka z PLIKU (zdjęcia,
rysunku, ikony: każdego obrazka, który otwiera Plik &gt; Otwórz obrazek).

  --screenshot PLIK  uruchom jak zwykle, zapisz obraz PNG całego okna
                     w PLIKU i zakończ (ekran nie jest potrzebny)
  -h, --help         pokaż tę pomoc i zakończ
      --version      pokaż wersję i zakończ

Działają też zwykłe opcje programów Qt, takie jak -style czy -platform.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Odeślij ten element na &amp;miejsce</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;Przynieś element, który tu pasuje</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;Oba naraz</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Cały obrazek: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>Cały obrazek, z którego jest ta układanka.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n ruch, %1</numerusform>
            <numerusform>%n ruchy, %1</numerusform>
            <numerusform>%n ruchów, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Jeszcze nigdy tak mało ruchów!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>Jeszcze nigdy tak szybko!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Rekord: %n ruch, %1</numerusform>
            <numerusform>Rekord: %n ruchy, %1</numerusform>
            <numerusform>Rekord: %n ruchów, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
