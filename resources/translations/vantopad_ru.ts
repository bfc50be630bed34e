<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Не удалось сохранить контакт.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Не удалось сохранить контакт: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Доступно обновление!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Что нового в версии %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Добро пожаловать в Vantopad! Наберите номер на кнопках или на клавиатуре компьютера и нажмите «Вызов» — позвонит ваше приложение для звонков. Повторный вызов вернёт последний номер, здесь и в VPDialer, номеронабирателе в системном лотке.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Этот текст слишком длинный для номера телефона.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>Слова сюда не вставишь, глупыш!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>нет адресной книги</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Имя контакта</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Опишите ниже ваш вопрос или замечание:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Версия приложения: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>На этом компьютере нет почтовой программы, которая может открыть письмо с отзывом. Установите программу, открывающую ссылки mailto:, например Thunderbird или Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Телефонная клавиатура для рабочего стола.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Лицензия: GNU General Public License версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Домашняя страница: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Этот текст — не номер телефона.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Ни один браузер на этом компьютере не может открыть страницу в магазине приложений. Установите браузер, который открывает ссылки https:, например Firefox или Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Ссылка %1://, как её передаёт рабочий стол: запускает программу или выводит её на передний план.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>Ссылка длиннее %1 КиБ.</translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No application on this computer can place calls. Install one that opens tel: links, such as KDE Connect, GNOME Calls or Linphone.</source>
        <translation>На этом компьютере нет приложения, которое может позвонить. Установите приложение, открывающее ссылки tel:, например KDE Connect, GNOME Calls или Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>Вызов не выполнен: не удалось запустить программу, открывающую ссылки tel:.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>личная адресная книга доступна только для чтения</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>служба адресной книги не ответила в течение 5 секунд</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>служба адресной книги не запущена</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>служба адресной книги остановилась во время сохранения</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>служба адресной книги отклонила его (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Не удаётся записать файл %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Не удаётся удалить файл %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Открыть Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: набор телефонного номера</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>Не удалось включить «Запускать при входе в систему».</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>Не удалось отключить «Запускать при входе в систему».</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as RTL in right-to-left languages, as LTR in every other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QtAlerts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VCardFolder</name>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>нет прав на запись в папку %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>диск с папкой %1 заполнен</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 — это файл, а не папка</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>не удалось записать файл в папку %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 — ссылка в никуда</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>у него нет номера телефона</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Телефонная клавиатура: наберите номер на клавиатуре или мышью и позвоните через обработчик ссылок tel: рабочего стола.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Номеронабиратель в системном лотке: наберите номер и позвоните через обработчик ссылок tel: рабочего стола.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Введите номер</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Позвонить по этому номеру (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Снова позвонить по последнему номеру</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Стереть номер</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Открыть Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Имя контакта</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Имя контакта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Добавить контакт</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Панель набора</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Изображение клавиши удаления</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Введите номер</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Клавиша 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Клавиша 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Клавиша 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Клавиша 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Клавиша 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Клавиша 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Клавиша 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Клавиша 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Клавиша 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звёздочка</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Клавиша *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 плюс</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Клавиша 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Решётка</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Клавиша #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Удалить последнюю цифру (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Позвонить по этому номеру (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Перехват ввода</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Вызов</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Добавить в &amp;контакты…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выйти</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;Копировать номер</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;Вставить номер</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>&amp;Удалить последнюю цифру</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Стереть</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;Звуки клавиш</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Повторить вызов</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Vantopad в &amp;магазине приложений</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Отправить &amp;отзыв…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>О &amp;программе Vantopad</translation>
    </message>
</context>
</TS>
