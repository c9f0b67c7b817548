<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Bilder (*.jpg, *.gif und andere)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>Bild &amp;laden</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>Bild &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Bildschirm füllen</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Ordnung</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Durcheinander </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;Fertig </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Teile</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n Teil)</numerusform>
            <numerusform>%1 x %1  (%n Teile)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Spielart</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wieder vor</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Teile zählen</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>&amp;Ganzes Bild</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Züge und Zeit</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>Auf dem Drucker „%1“ ist zu wenig Platz auf der Seite.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>Der Drucker antwortet nicht, deshalb wurde das Bild nicht gedruckt.

Sieh nach, ob der Drucker eingeschaltet und angeschlossen ist, und drucke dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Es ist kein Drucker eingestellt. Wähle in den Druckereinstellungen des Computers einen Drucker aus und drucke dann noch einmal.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Der Drucker „%1“ kann nicht benutzt werden.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>Den Drucker „%1“ gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>Der Drucker „%1“ ist angehalten.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>Der Drucker „%1“ konnte nicht mit dem Drucken anfangen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>Der Drucker „%1“ konnte das Drucken nicht beenden.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>Das gespeicherte Spiel konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Das Bild wird gelesen…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Eichhörnchen</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Eingefügtes Bild</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Tauschen</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n Teil ist nicht am richtigen Platz.</numerusform>
            <numerusform> %n Teile sind nicht am richtigen Platz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Hier ist dein Puzzle. Viel Spaß!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Über eine Spende freut sich </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Such dir ein anderes Bild aus.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Super!  Noch ein Puzzle?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>Das gleiche Bild noch mal?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Reihe %1, Spalte %2: am richtigen Platz</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Reihe %1, Spalte %2: nicht am richtigen Platz</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Das Bild „%1“ lässt sich leider nicht öffnen.</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Puzzle</translation>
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
        <translation>Aufruf: jigsaw [OPTION]...
  oder: jigsaw [OPTION]... DATEI
Ein Puzzlespiel für Kinder: Lege die Teile eines Bildes mit der Maus
wieder an ihren Platz. Das Spiel beginnt mit seinem eigenen Bild oder
mit dem Bild in DATEI (ein Foto, eine Zeichnung, ein Symbol: jedes Bild,
das Datei &gt; Bild laden öffnet).

  --screenshot DATEI  wie immer starten, ein PNG-Bild des ganzen Fensters
                      in DATEI speichern und beenden (ohne Bildschirm)
  -h, --help          diese Hilfe zeigen und beenden
      --version       die Version zeigen und beenden

Die üblichen Optionen von Qt-Programmen wie -style oder -platform gehen auch.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Teil an seinen &amp;Platz schicken</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>Das &amp;richtige Teil hierher holen</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;Beides auf einmal</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Ganzes Bild: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>Das ganze Bild, aus dem das Puzzle gemacht ist.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n Zug, %1</numerusform>
            <numerusform>%n Züge, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>So wenige Züge wie noch nie!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>So schnell wie noch nie!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Rekord: %n Zug, %1</numerusform>
            <numerusform>Rekord: %n Züge, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
