<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>לוח המשחק</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>תמונות (*.jpg, *.gif ועוד)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;פתיחת תמונה</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>ה&amp;דבקת תמונה</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>ה&amp;משך משחק שמור</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;גודל</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;מלוא המסך</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>&amp;סדר</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;מעורבב </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>מ&amp;סודר </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>&amp;חלקים</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (חלק %n)</numerusform>
            <numerusform>%1 x %1  (%n חלקים)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;משחק</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;גרירה</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;החלפה</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ביצוע &amp;שוב</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;ספירת החלקים</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>ה&amp;תמונה השלמה</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>&amp;מהלכים וזמן</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>במדפסת „%1” הדף קטן מדי.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>לא ניתן היה להדפיס את התמונה.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>המדפסת לא עונה, ולכן התמונה לא הודפסה.

בדקו שהמדפסת דלוקה ומחוברת, ואז הדפיסו שוב.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>לא נבחרה מדפסת. יש לבחור מדפסת בהגדרות ההדפסה של המחשב ולהדפיס שוב.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>אי אפשר להשתמש במדפסת „%1”.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>המדפסת „%1” כבר לא קיימת.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>המדפסת „%1” עצורה.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>המדפסת „%1” לא הצליחה להתחיל להדפיס.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>המדפסת „%1” לא הצליחה לסיים להדפיס.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>לא ניתן היה לשמור את המשחק.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>לא ניתן היה לפתוח את המשחק השמור.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>קוראים את התמונה…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>סנאי</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>תמונה מודבקת</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>גרירה</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>החלפה</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> חלק אחד לא במקום.</numerusform>
            <numerusform> %n חלקים לא במקום.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>הנה הפאזל שלך. בהצלחה!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>נשמח לתרומות: </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>בחרו תמונה אחרת.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>כל הכבוד!  עוד פאזל?</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>שוב את אותה התמונה?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>שורה %1, עמודה %2: במקום</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>שורה %1, עמודה %2: לא במקום</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>מצטערים, לא ניתן לפתוח את התמונה „%1”.</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>פאזל</translation>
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
        <translation>שימוש: jigsaw [אפשרות]...
    או: jigsaw [אפשרות]... קובץ
משחק פאזל לילדים: מחזירים את חלקי התמונה למקומם בעזרת העכבר. המשחק
מתחיל בתמונה שלו, או בתמונה שבקובץ (צילום, ציור, סמל: כל תמונה
ש־קובץ &gt; פתיחת תמונה פותח).

  --screenshot קובץ  להתחיל כרגיל, לשמור תמונת PNG של כל החלון בקובץ
                     ולצאת (אין צורך במסך)
  -h, --help         להציג עזרה זו ולצאת
      --version      להציג את הגרסה ולצאת

גם האפשרויות הרגילות של תוכניות Qt, כמו ‎-style או ‎-platform, עובדות.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>שלחו את החלק ל&amp;מקום שלו</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>ה&amp;ביאו את החלק ששייך לכאן</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>&amp;שניהם יחד</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>התמונה השלמה: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>התמונה של הפאזל, כולה.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>מהלך אחד, %1</numerusform>
            <numerusform>%n מהלכים, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>שיא חדש!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>הכי מעט מהלכים עד עכשיו!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>הכי מהר עד עכשיו!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>השיא: מהלך אחד, %1</numerusform>
            <numerusform>השיא: %n מהלכים, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
