<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Plaatjes (*.jpg, *.gif en andere)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>Plaatje &amp;openen</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>Plaatje &amp;plakken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Bewaren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Verder spelen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Grootte</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Passend op scherm</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Volgorde</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Door elkaar </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;Op volgorde </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>S&amp;tukjes</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n stukje)</numerusform>
            <numerusform>%1 x %1  (%n stukjes)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Slepen</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Wisselen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Aantal</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Stukjes tellen</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>&amp;Hele plaatje</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Zetten en tijd</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>Op printer ‘%1’ is het papier te klein.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Het plaatje kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>De printer geeft geen antwoord, dus het plaatje is niet afgedrukt.

Kijk of de printer aan staat en aangesloten is, en druk dan opnieuw af.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Er is geen printer gekozen. Kies er een in de printerinstellingen van de computer en druk dan nog een keer af.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Printer ‘%1’ kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>Printer ‘%1’ is er niet meer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>Printer ‘%1’ staat stil.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>Printer ‘%1’ kon niet beginnen met afdrukken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>Printer ‘%1’ kon het afdrukken niet afmaken.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>Het spel kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>Het bewaarde spel kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Het plaatje wordt gelezen…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Eekhoorn</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Geplakt plaatje</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Wisselen</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n stukje ligt niet op zijn plek.</numerusform>
            <numerusform> %n stukjes liggen niet op hun plek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Hier is je puzzel. Veel plezier!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Een gift is welkom bij </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Kies een ander plaatje.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Goed zo!  Nog een puzzel?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>Nog een keer hetzelfde plaatje?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Rij %1, kolom %2: op zijn plek</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Rij %1, kolom %2: niet op zijn plek</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Sorry, het plaatje ‘%1’ kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Puzzel</translation>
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
        <translation>Gebruik: jigsaw [OPTIE]...
     of: jigsaw [OPTIE]... BESTAND
Een puzzelspel voor kinderen: leg de stukjes van een plaatje met de muis
terug op hun plek. Het spel begint met een eigen plaatje, of met het
plaatje in BESTAND (een foto, een tekening, een pictogram: elk plaatje
dat Bestand &gt; Plaatje openen kan openen).

  --screenshot BESTAND  gewoon starten, een PNG-plaatje van het hele venster
                        in BESTAND bewaren en stoppen (zonder scherm)
  -h, --help            deze hulp laten zien en stoppen
      --version         de versie laten zien en stoppen

De gewone opties van Qt-programma&apos;s, zoals -style of -platform, werken ook.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Stukje naar zijn &amp;plek sturen</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;Haal het stukje dat hier hoort</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;Allebei tegelijk</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Hele plaatje: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>Het hele plaatje van de puzzel.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n zet, %1</numerusform>
            <numerusform>%n zetten, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Nog nooit zo weinig zetten!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>Nog nooit zo snel!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Record: %n zet, %1</numerusform>
            <numerusform>Record: %n zetten, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
