<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>لوحة اللعب</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>LoadPictureCommand</name>
    <message>
        <source>Picture Files (*.jpg, *gif, and others)</source>
        <translation>صور (*.jpg و*.gif وغيرها)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Load Picture</source>
        <translation>&amp;فتح صورة</translation>
    </message>
    <message>
        <source>P&amp;aste Picture</source>
        <translation>&amp;لصق صورة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>ا&amp;ستعادة اللعبة</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>ال&amp;حجم</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;عادي</translation>
    </message>
    <message>
        <source>&amp;Fit Screen</source>
        <translation>&amp;ملء الشاشة</translation>
    </message>
    <message>
        <source>&amp;Condition</source>
        <translation>ال&amp;ترتيب</translation>
    </message>
    <message>
        <source>&amp;Scrambled </source>
        <translation>&amp;مخلوطة </translation>
    </message>
    <message>
        <source>&amp;Unscrambled </source>
        <translation>م&amp;رتبة </translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translation>ال&amp;قطع</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %1  (%n pieces)</source>
        <translation>
            <numerusform>%1 x %1  (%n قطعة)</numerusform>
            <numerusform>%1 x %1  (قطعة واحدة)</numerusform>
            <numerusform>%1 x %1  (قطعتان)</numerusform>
            <numerusform>%1 x %1  (%n قطع)</numerusform>
            <numerusform>%1 x %1  (%n قطعة)</numerusform>
            <numerusform>%1 x %1  (%n قطعة)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>&amp;Drag Mode</source>
        <translation>&amp;سحب</translation>
    </message>
    <message>
        <source>&amp;Swap Mode</source>
        <translation>&amp;تبديل</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>ال&amp;عد</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;عد القطع</translation>
    </message>
    <message>
        <source>&amp;Whole Picture</source>
        <translation>الصورة &amp;كاملة</translation>
    </message>
    <message>
        <source>&amp;Moves and Time</source>
        <translation>ال&amp;حركات والوقت</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>The printable area of the page on &quot;%1&quot; is too small.</source>
        <translation>الورقة في الطابعة «%1» صغيرة جدًا.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>تعذرت طباعة الصورة.</translation>
    </message>
    <message>
        <source>The printer is not answering, so the picture was not printed.

Check that the printer is switched on and connected, then print again.</source>
        <translation>الطابعة لا تستجيب، لذلك لم تُطبع الصورة.

تأكد أن الطابعة مشغّلة وموصولة، ثم اطبع مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>لم يتم اختيار طابعة. اختر طابعة في إعدادات الطباعة في الحاسوب، ثم اطبع مرة أخرى.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>لا يمكن استخدام الطابعة «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is no longer available.</source>
        <translation>الطابعة «%1» لم تعد موجودة.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>الطابعة «%1» متوقفة.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>لم تستطع الطابعة «%1» أن تبدأ الطباعة.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>لم تستطع الطابعة «%1» أن تنهي الطباعة.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Error in Saving Information.</source>
        <translation>تعذر حفظ اللعبة.</translation>
    </message>
    <message>
        <source>Error in Restoring Information.</source>
        <translation>تعذرت استعادة اللعبة المحفوظة.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Reading the picture…</source>
        <translation>جارٍ قراءة الصورة…</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Squirrel</source>
        <translation>سنجاب</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>صورة ملصقة</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>Drag Mode</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>Swap Mode</source>
        <translation>تبديل</translation>
    </message>
    <message numerus="yes">
        <source> %n pieces are out of place.</source>
        <translation>
            <numerusform> %n قطعة ليست في مكانها.</numerusform>
            <numerusform> قطعة واحدة ليست في مكانها.</numerusform>
            <numerusform> قطعتان ليستا في مكانهما.</numerusform>
            <numerusform> %n قطع ليست في مكانها.</numerusform>
            <numerusform> %n قطعة ليست في مكانها.</numerusform>
            <numerusform> %n قطعة ليست في مكانها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Here&apos;s your puzzle to solve!</source>
        <translation>هذه أحجيتك، استمتع بحلها!</translation>
    </message>
    <message>
        <source>Donations are appreciated </source>
        <translation>نرحب بالتبرعات: </translation>
    </message>
    <message>
        <source>Choose another picture.</source>
        <translation>اختر صورة أخرى.</translation>
    </message>
    <message>
        <source>Congratulations!  Do another puzzle?</source>
        <translation>أحسنت!  أحجية أخرى؟</translation>
    </message>
    <message>
        <source>Do the same picture again?</source>
        <translation>نفس الصورة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Row %1, column %2: in place</source>
        <translation>الصف %1، العمود %2: في مكانها</translation>
    </message>
    <message>
        <source>Row %1, column %2: out of place</source>
        <translation>الصف %1، العمود %2: ليست في مكانها</translation>
    </message>
    <message>
        <source>Sorry, the picture &quot;%1&quot; could not be opened.</source>
        <translation>عذرًا، تعذر فتح الصورة «%1».</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation>أحجية الصور</translation>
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
        <translation>الاستخدام: jigsaw [خيار]...
      أو: jigsaw [خيار]... ملف
أحجية صور للأطفال: أعد قطع الصورة إلى أماكنها بالفأرة. تبدأ اللعبة
بصورتها الخاصة، أو بالصورة الموجودة في الملف (صورة فوتوغرافية، رسم،
أيقونة: أي صورة يفتحها ملف &gt; فتح صورة).

  --screenshot ملف  ابدأ كالمعتاد، واحفظ صورة PNG للنافذة كلها في الملف
                    ثم اخرج (لا حاجة إلى شاشة)
  -h, --help        اعرض هذه المساعدة واخرج
      --version     اعرض الإصدار واخرج

تعمل أيضًا الخيارات المعتادة لبرامج Qt، مثل ‎-style أو ‎-platform.
</translation>
    </message>
</context>
<context>
    <name>window::AssistMenu</name>
    <message>
        <source>Send this piece &amp;home</source>
        <translation>أرسل القطعة إلى &amp;مكانها</translation>
    </message>
    <message>
        <source>&amp;Fetch the piece that belongs here</source>
        <translation>&amp;هات القطعة التي مكانها هنا</translation>
    </message>
    <message>
        <source>&amp;Both at once</source>
        <translation>ال&amp;اثنان معًا</translation>
    </message>
</context>
<context>
    <name>window::PictureWindow</name>
    <message>
        <source>Whole picture: %1</source>
        <translation>الصورة كاملة: %1</translation>
    </message>
    <message>
        <source>The picture the puzzle is cut from, whole.</source>
        <translation>صورة الأحجية كاملة.</translation>
    </message>
</context>
<context>
    <name>window::RecordLine</name>
    <message numerus="yes">
        <source>%n move(s), %1</source>
        <comment>moves made and time played</comment>
        <translation>
            <numerusform>%n حركة، %1</numerusform>
            <numerusform>حركة واحدة، %1</numerusform>
            <numerusform>حركتان، %1</numerusform>
            <numerusform>%n حركات، %1</numerusform>
            <numerusform>%n حركة، %1</numerusform>
            <numerusform>%n حركة، %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>رقم قياسي جديد!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>أقل عدد من الحركات حتى الآن!</translation>
    </message>
    <message>
        <source>Fastest yet!</source>
        <translation>أسرع من أي مرة!</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n move(s), %1</source>
        <comment>the best kept</comment>
        <translation>
            <numerusform>الأفضل: %n حركة، %1</numerusform>
            <numerusform>الأفضل: حركة واحدة، %1</numerusform>
            <numerusform>الأفضل: حركتان، %1</numerusform>
            <numerusform>الأفضل: %n حركات، %1</numerusform>
            <numerusform>الأفضل: %n حركة، %1</numerusform>
            <numerusform>الأفضل: %n حركة، %1</numerusform>
        </translation>
    </message>
</context>
</TS>
