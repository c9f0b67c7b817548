<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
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
        <translation>Imagens (*.jpg, *.gif e outras)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>A&amp;brir imagem</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>Co&amp;lar imagem</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Continuar jogo salvo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Ordem</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Misturado </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;Arrumado </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Peças</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n peça)</numerusform>
            <numerusform>%1 x %1  (%n peças)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Arrastar</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Trocar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Contador</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Contar peças</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>&amp;Imagem inteira</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Jogadas e tempo</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>Na impressora “%1” a folha é pequena demais.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir a imagem.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>A impressora não está respondendo, então a imagem não foi impressa.

Veja se a impressora está ligada e conectada e depois imprima de novo.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Nenhuma impressora foi escolhida. Escolha uma nas configurações de impressão do computador e imprima de novo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Não dá para usar a impressora “%1”.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>A impressora “%1” não está mais lá.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>A impressora “%1” está parada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>A impressora “%1” não conseguiu começar a imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>A impressora “%1” não conseguiu terminar de imprimir.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>Não foi possível salvar o jogo.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>Não foi possível abrir o jogo salvo.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Lendo a imagem…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Esquilo</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagem colada</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Trocar</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n peça está fora do lugar.</numerusform>
            <numerusform> %n peças estão fora do lugar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Aqui está o seu quebra-cabeça!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Doações são bem-vindas para </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Escolha outra imagem.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Parabéns!  Outro quebra-cabeça?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>A mesma imagem de novo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Linha %1, coluna %2: no lugar</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Linha %1, coluna %2: fora do lugar</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Desculpe, não foi possível abrir a imagem “%1”.</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Quebra-cabeça</translation>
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
        <translation>Uso: jigsaw [OPÇÃO]...
  ou: jigsaw [OPÇÃO]... ARQUIVO
Um quebra-cabeça para crianças: coloque as peças de uma imagem de volta
no lugar com o mouse. O jogo começa com a sua própria imagem, ou com a
imagem em ARQUIVO (uma foto, um desenho, um ícone: qualquer imagem que
Arquivo &gt; Abrir imagem abre).

  --screenshot ARQUIVO  começar como sempre, salvar uma imagem PNG da janela
                        inteira em ARQUIVO e sair (não precisa de tela)
  -h, --help            mostrar esta ajuda e sair
      --version         mostrar a versão e sair

As opções de sempre dos programas Qt, como -style ou -platform, também funcionam.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Mandar esta peça para o &amp;lugar dela</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;Trazer a peça que vai aqui</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;As duas coisas juntas</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Imagem inteira: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>A imagem do quebra-cabeça, inteira.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n jogada, %1</numerusform>
            <numerusform>%n jogadas, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Nunca com tão poucas jogadas!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>Mais rápido que nunca!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Recorde: %n jogada, %1</numerusform>
            <numerusform>Recorde: %n jogadas, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
