<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n pieces)</numerusform>
            <numerusform>%1 x %1  (%n pieces)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n pieces are out of place.</numerusform>
            <numerusform> %n pieces are out of place.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n move, %1</numerusform>
            <numerusform>%n moves, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Best: %n move, %1</numerusform>
            <numerusform>Best: %n moves, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
