<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Tavolo da gioco</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Immagini (*.jpg, *.gif e altre)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;Apri immagine</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>&amp;Incolla immagine</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Riprendi partita</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Tutto schermo</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Ordine</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Mescolato </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;In ordine </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Pezzi</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n pezzo)</numerusform>
            <numerusform>%1 x %1  (%n pezzi)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Trascina</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Scambia</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Contatore</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Conta i pezzi</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>Immagine &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Mosse e tempo</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>Sulla stampante «%1» il foglio è troppo piccolo.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Non è stato possibile stampare l’immagine.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>La stampante non risponde, quindi l’immagine non è stata stampata.

Controlla che la stampante sia accesa e collegata, poi stampa di nuovo.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Non c’è nessuna stampante scelta. Scegline una nelle impostazioni di stampa del computer, poi stampa di nuovo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Non si può usare la stampante «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>La stampante «%1» non c’è più.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>La stampante «%1» è ferma.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>La stampante «%1» non è riuscita a cominciare la stampa.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>La stampante «%1» non è riuscita a finire la stampa.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>Non è stato possibile salvare la partita.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>Non è stato possibile riprendere la partita salvata.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Lettura dell’immagine…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Scoiattolo</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Immagine incollata</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Scambia</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n pezzo non è al suo posto.</numerusform>
            <numerusform> %n pezzi non sono al loro posto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Ecco il tuo puzzle. Buon divertimento!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Le donazioni fanno piacere a </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Scegli un’altra immagine.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Bravo!  Un altro puzzle?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>Di nuovo la stessa immagine?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Riga %1, colonna %2: al suo posto</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Riga %1, colonna %2: non al suo posto</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Mi dispiace, non si riesce ad aprire l’immagine «%1».</translation>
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
        <translation>Uso: jigsaw [OPZIONE]...
  o:  jigsaw [OPZIONE]... FILE
Un puzzle per bambini: rimetti al loro posto i pezzi di un’immagine con
il mouse. Il gioco comincia con la sua immagine, oppure con l’immagine
in FILE (una foto, un disegno, un’icona: qualsiasi immagine che
File &gt; Apri immagine sa aprire).

  --screenshot FILE  partire come sempre, salvare un’immagine PNG di tutta la
                     finestra in FILE e uscire (non serve uno schermo)
  -h, --help         mostrare questo aiuto e uscire
      --version      mostrare la versione e uscire

Funzionano anche le solite opzioni dei programmi Qt, come -style o -platform.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Manda questo pezzo al suo &amp;posto</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>P&amp;rendi il pezzo che va qui</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;Tutte e due insieme</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Immagine completa: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>L’immagine del puzzle, tutta intera.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n mossa, %1</numerusform>
            <numerusform>%n mosse, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Mai così poche mosse!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>Mai così veloce!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Record: %n mossa, %1</numerusform>
            <numerusform>Record: %n mosse, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
