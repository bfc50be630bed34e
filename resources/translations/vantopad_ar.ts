<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>تعذّر حفظ جهة الاتصال.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>تعذّر حفظ جهة الاتصال: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>يتوفر تحديث!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>الجديد في الإصدار %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>مرحبًا بك في Vantopad! اكتب رقمًا بلوحة الأرقام أو بلوحة المفاتيح ثم اضغط «اتصال»، وسيُجري تطبيق الهاتف لديك المكالمة. ويستعيد زر «إعادة الاتصال» آخر رقم، هنا وفي VPDialer، أداة الاتصال في علبة النظام.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>هذا النص أطول من أن يكون رقم هاتف.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>لا يمكنك لصق كلمات يا مشاغب!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>لا يوجد دفتر عناوين</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>إضافة جهة اتصال</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>اسم جهة الاتصال</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>يُرجى وصف تعليقك أو مشكلتك أدناه:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>إصدار التطبيق قيد التشغيل: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>لا يوجد على هذا الحاسوب برنامج بريد يمكنه فتح رسالة الملاحظات. ثبّت برنامجًا يفتح روابط mailto:، مثل Thunderbird أو Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>لوحة أرقام هاتف لسطح المكتب.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>الرخصة: رخصة جنو العمومية العامة، الإصدار 3 أو أحدث.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>الصفحة الرئيسية: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>هذا النص ليس رقم هاتف.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>لا يوجد على هذا الحاسوب متصفح ويب يستطيع فتح صفحة المتجر. ثبّت متصفحًا يفتح روابط https:‏، مثل Firefox أو Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>رابط %1:// كما يمرّره سطح المكتب: يشغّل البرنامج أو يجلبه إلى الواجهة.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقَّع «%1».</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>الرابط أطول من %1 كيلوبايت.</translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>No application on this computer can place calls. Install one that opens tel: links, such as KDE Connect, GNOME Calls or Linphone.</source>
        <translation>لا يوجد على هذا الحاسوب تطبيق يمكنه إجراء المكالمات. ثبّت تطبيقًا يفتح روابط tel:، مثل KDE Connect أو GNOME Calls أو Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>تعذّر إجراء المكالمة: تعذّر تشغيل البرنامج الذي يفتح روابط tel:.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>دفتر العناوين الشخصي للقراءة فقط</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>لم تستجب خدمة دفتر العناوين خلال 5 ثوانٍ</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>خدمة دفتر العناوين لا تعمل</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>توقفت خدمة دفتر العناوين أثناء الحفظ</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>رفضته خدمة دفتر العناوين (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>يتعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>يتعذّر كتابة الملف %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>يتعذّر حذف الملف %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>افتح Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: اطلب رقم هاتف</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>تعذّر تفعيل «التشغيل عند تسجيل الدخول».</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>تعذّر إيقاف «التشغيل عند تسجيل الدخول».</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as RTL in right-to-left languages, as LTR in every other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QtAlerts</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>VCardFolder</name>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>لا يمكن الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>القرص الذي يحوي المجلد %1 ممتلئ</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>تعذّرت كتابة الملف في المجلد %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 رابط لا يشير إلى شيء</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>ليس لها رقم هاتف</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>لوحة أرقام هاتف: اكتب رقمًا أو انقره، واتصل به عبر معالج روابط tel: في سطح المكتب.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>أداة اتصال في علبة النظام: اكتب رقمًا واتصل به عبر معالج روابط tel: في سطح المكتب.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>أدخل رقمًا</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>اتصل بهذا الرقم (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>إعادة الاتصال</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>اتصل بآخر رقم مجددًا</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>امسح الرقم</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>لوحة الأرقام</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>افتح Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>اسم جهة الاتصال</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>اسم جهة الاتصال</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>إضافة جهة اتصال</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>لوحة الطلب</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>لوحة الأرقام</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>صورة مفتاح الحذف</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>أدخل رقمًا</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>المفتاح 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>المفتاح 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>المفتاح 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>المفتاح 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>المفتاح 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>المفتاح 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>المفتاح 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>المفتاح 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>المفتاح 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>النجمة</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>المفتاح *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 زائد</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>المفتاح 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>المربع</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>المفتاح #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>احذف آخر رقم (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>اتصل بهذا الرقم (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط الإدخال</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;اتصال</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>إضافة إلى &amp;جهات الاتصال…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;نسخ الرقم</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;لصق الرقم</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>&amp;حذف آخر رقم</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;مسح</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;أصوات المفاتيح</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;إعادة الاتصال</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>&amp;صفحة Vantopad في المتجر</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>إرسال &amp;ملاحظات…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>&amp;حول Vantopad</translation>
    </message>
</context>
</TS>
