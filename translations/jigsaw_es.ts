<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Imágenes (*.jpg, *.gif y otras)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;Abrir imagen</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>&amp;Pegar imagen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Continuar partida</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Orden</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Mezclado </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;Ordenado </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Piezas</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n pieza)</numerusform>
            <numerusform>%1 x %1  (%n piezas)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Arrastrar</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Contador</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Contar piezas</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>Imagen &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Movimientos y tiempo</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>En la impresora «%1» la hoja es demasiado pequeña.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir la imagen.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>La impresora no responde, así que la imagen no se imprimió.

Mira si la impresora está encendida y conectada, y luego vuelve a imprimir.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>No hay ninguna impresora elegida. Elige una en los ajustes de impresión del ordenador y vuelve a imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>No se puede usar la impresora «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>La impresora «%1» ya no está.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>La impresora «%1» está parada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>La impresora «%1» no pudo empezar a imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>La impresora «%1» no pudo terminar de imprimir.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>No se pudo guardar la partida.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>No se pudo abrir la partida guardada.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Leyendo la imagen…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Ardilla</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagen pegada</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Cambiar</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n pieza no está en su sitio.</numerusform>
            <numerusform> %n piezas no están en su sitio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>¡Aquí tienes tu rompecabezas!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Se agradecen los donativos a </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Elige otra imagen.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>¡Muy bien!  ¿Otro rompecabezas?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>¿Otra vez la misma imagen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Fila %1, columna %2: en su sitio</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Fila %1, columna %2: fuera de su sitio</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Lo siento, no se pudo abrir la imagen «%1».</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Rompecabezas</translation>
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
        <translation>Uso: jigsaw [OPCIÓN]...
  o:  jigsaw [OPCIÓN]... ARCHIVO
Un rompecabezas para niños: pon las piezas de una imagen en su sitio
con el ratón. El juego empieza con su propia imagen, o con la imagen
de ARCHIVO (una foto, un dibujo, un icono: cualquier imagen que abra
Archivo &gt; Abrir imagen).

  --screenshot ARCHIVO  empezar como siempre, guardar una imagen PNG de toda
                        la ventana en ARCHIVO y salir (no hace falta pantalla)
  -h, --help            mostrar esta ayuda y salir
      --version         mostrar la versión y salir

Las opciones de siempre de los programas Qt, como -style o -platform, también sirven.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Mandar esta pieza a su &amp;sitio</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;Traer la pieza que va aquí</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;Las dos cosas a la vez</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Imagen completa: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>La imagen del rompecabezas, entera.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n movimiento, %1</numerusform>
            <numerusform>%n movimientos, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>¡Nunca con tan pocos movimientos!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>¡Más rápido que nunca!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Récord: %n movimiento, %1</numerusform>
            <numerusform>Récord: %n movimientos, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
