<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>Картинки (*.jpg, *.gif и другие)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;Открыть картинку</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>&amp;Вставить картинку</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Загрузить игру</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;Во весь экран</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;Порядок</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;Перемешано </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>&amp;Собрано </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;Кусочки</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n кусочек)</numerusform>
            <numerusform>%1 x %1  (%n кусочка)</numerusform>
            <numerusform>%1 x %1  (%n кусочков)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;Перетаскивать</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;Менять местами</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Счёт</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Считать кусочки</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>&amp;Вся картинка</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;Ходы и время</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>На принтере «%1» лист слишком маленький.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Не получилось напечатать картинку.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>Принтер не отвечает, поэтому картинка не напечаталась.

Проверь, что принтер включён и подключён, и напечатай ещё раз.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Принтер не выбран. Выбери принтер в настройках печати компьютера и напечатай ещё раз.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Принтер «%1» нельзя использовать.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>Принтера «%1» больше нет.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>Принтер «%1» остановлен.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>Принтер «%1» не смог начать печать.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>Принтер «%1» не смог закончить печать.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>Не получилось сохранить игру.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>Не получилось загрузить сохранённую игру.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>Картинка загружается…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>Белка</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Вставленная картинка</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>Перетаскивать</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>Менять местами</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n кусочек не на своём месте.</numerusform>
            <numerusform> %n кусочка не на своих местах.</numerusform>
            <numerusform> %n кусочков не на своих местах.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>Вот твой пазл. Удачи!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>Будем рады пожертвованиям: </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>Выбери другую картинку.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>Молодец!  Ещё один пазл?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>Ещё раз эту же картинку?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>Ряд %1, столбец %2: на своём месте</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>Ряд %1, столбец %2: не на своём месте</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>Не получилось открыть картинку «%1».</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>Пазл</translation>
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
        <translation>Запуск: jigsaw [ПАРАМЕТР]...
  или:  jigsaw [ПАРАМЕТР]... ФАЙЛ
Пазл для детей: мышкой положи кусочки картинки на свои места.
Игра начинается со своей картинки или с картинки из ФАЙЛА (фотографии,
рисунка, значка: любой картинки, которую открывает Файл &gt; Открыть картинку).

  --screenshot ФАЙЛ  запустить как обычно, сохранить PNG-картинку всего окна
                     в ФАЙЛ и выйти (экран не нужен)
  -h, --help         показать эту справку и выйти
      --version      показать версию и выйти

Обычные параметры программ Qt, например -style или -platform, тоже работают.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>Отправить кусочек на &amp;место</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;Принести кусочек, который нужен тут</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;Оба сразу</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>Вся картинка: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>Картинка, из которой сделан пазл, целиком.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n ход, %1</numerusform>
            <numerusform>%n хода, %1</numerusform>
            <numerusform>%n ходов, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Так мало ходов ещё не было!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>Так быстро ещё не было!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>Рекорд: %n ход, %1</numerusform>
            <numerusform>Рекорд: %n хода, %1</numerusform>
            <numerusform>Рекорд: %n ходов, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
