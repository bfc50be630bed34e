<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application on this computer can place calls. Install one that opens tel: links, such as KDE Connect, GNOME Calls or Linphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as RTL in right-to-left languages, as LTR in every other.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtAlerts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VCardFolder</name>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
