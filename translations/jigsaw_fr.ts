<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Plateau de jeu</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Images (*.jpg, *.gif et autres)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;Ouvrir une image</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>&amp;Coller une image</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Reprendre la partie</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Ordre</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Mélangé </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;En ordre </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Pièces</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n pièce)</numerusform>
            <numerusform>%1 x %1  (%n pièces)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Glisser</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>É&amp;changer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Compteur</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Compter les pièces</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>&amp;Image entière</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>Coups et &amp;temps</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>Sur l’imprimante « %1 », la page est trop petite.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L’image n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>L’imprimante ne répond pas, alors l’image n’a pas été imprimée.

Vérifie que l’imprimante est allumée et branchée, puis imprime à nouveau.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Aucune imprimante n’est choisie. Choisis-en une dans les réglages d’impression de l’ordinateur, puis imprime encore.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>L’imprimante « %1 » ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>L’imprimante « %1 » n’est plus là.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>L’imprimante « %1 » est arrêtée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>L’imprimante « %1 » n’a pas pu commencer à imprimer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>L’imprimante « %1 » n’a pas pu finir d’imprimer.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>La partie n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>La partie enregistrée n’a pas pu être reprise.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Lecture de l’image…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Écureuil</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Image collée</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Échanger</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n pièce n’est pas à sa place.</numerusform>
            <numerusform> %n pièces ne sont pas à leur place.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Voici ton puzzle. Amuse-toi bien !</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Les dons font plaisir à </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Choisis une autre image.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Bravo !  Un autre puzzle ?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>Encore la même image ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Ligne %1, colonne %2 : à sa place</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Ligne %1, colonne %2 : pas à sa place</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Désolé, l’image « %1 » ne s’ouvre pas.</translation>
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
        <translation>Utilisation : jigsaw [OPTION]...
        ou : jigsaw [OPTION]... FICHIER
Un jeu de puzzle pour les enfants : remets les pièces d’une image à leur
place avec la souris. Le jeu commence avec son image à lui, ou avec
l’image du FICHIER (une photo, un dessin, une icône : toute image que
Fichier &gt; Ouvrir une image sait ouvrir).

  --screenshot FICHIER  démarrer comme d’habitude, enregistrer une image PNG
                        de toute la fenêtre dans FICHIER et quitter
                        (sans écran)
  -h, --help            montrer cette aide et quitter
      --version         montrer la version et quitter

Les options habituelles des programmes Qt, comme -style ou -platform, marchent aussi.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Renvoyer cette pièce à sa &amp;place</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;Chercher la pièce qui va ici</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>Les &amp;deux à la fois</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Image entière : %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>L’image entière du puzzle.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n coup, %1</numerusform>
            <numerusform>%n coups, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Jamais aussi peu de coups !</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>Jamais aussi vite !</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Record : %n coup, %1</numerusform>
            <numerusform>Record : %n coups, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
