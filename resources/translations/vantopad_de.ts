<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Der Kontakt konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Der Kontakt konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Aktualisierung verfügbar!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Neu in Version %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Willkommen bei Vantopad! Tippe eine Nummer über das Tastenfeld oder deine Tastatur ein und drücke auf „Anrufen“: Dein Telefonprogramm stellt die Verbindung her. Die Wahlwiederholung holt die letzte Nummer zurück, hier und in VPDialer, dem Wählfenster in deiner Systemleiste.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Dieser Text ist zu lang für eine Telefonnummer.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>Wörter kannst du nicht einfügen, du Dummerchen!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>kein Adressbuch vorhanden</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Kontaktname</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Bitte beschreibe unten deine Anmerkung oder dein Anliegen:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Verwendete Version: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Kein E-Mail-Programm auf diesem Rechner kann die Rückmeldung öffnen. Installiere eines, das mailto:-Links öffnet, etwa Thunderbird oder Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Ein Telefon-Tastenfeld für den Desktop.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Webseite: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Dieser Text ist keine Telefonnummer.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Kein Webbrowser auf diesem Computer kann die Store-Seite öffnen. Installieren Sie einen, der https:-Links öffnet, etwa Firefox oder Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Ein %1://-Link, wie ihn der Desktop übergibt: Er startet das Programm oder holt es in den Vordergrund.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>Der Link ist länger als %1 KiB.</translation>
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
        <translation>Kein Programm auf diesem Rechner kann Anrufe tätigen. Installiere eines, das tel:-Links öffnet, etwa KDE Connect, GNOME Calls oder Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>Der Anruf konnte nicht aufgebaut werden: Das Programm, das tel:-Links öffnet, ließ sich nicht starten.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>das persönliche Adressbuch ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>der Adressbuchdienst hat nicht innerhalb von 5 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>der Adressbuchdienst läuft nicht</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>der Adressbuchdienst wurde während des Speicherns beendet</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>der Adressbuchdienst hat ihn abgelehnt (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Die Datei %1 kann nicht entfernt werden (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Vantopad öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: Telefonnummer wählen</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>„Beim Anmelden starten“ konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>„Beim Anmelden starten“ konnte nicht ausgeschaltet werden.</translation>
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
        <translation>keine Schreibrechte für den Ordner %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>kein Platz mehr auf dem Datenträger mit dem Ordner %1</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>Fehler beim Schreiben der Datei in den Ordner %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 ist ein Link, der ins Leere zeigt</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>keine Telefonnummer angegeben</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Ein Telefon-Tastenfeld: Nummer eintippen oder anklicken und über das tel:-Programm des Desktops anrufen.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Ein Wählfenster in der Systemleiste: Nummer eintippen und über das tel:-Programm des Desktops anrufen.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Nummer eingeben</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Diese Nummer anrufen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Erneut</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Letzte Nummer erneut anrufen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Nummer leeren</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Vantopad öffnen</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Kontaktname</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Kontaktname</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Bild der Löschtaste</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Nummer eingeben</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Taste 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Taste 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Taste 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Taste 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Taste 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Taste 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Taste 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Taste 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Taste 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Taste *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 plus</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Taste 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Taste #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Letzte Ziffer löschen (Rücktaste)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Diese Nummer anrufen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Texterfassung</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Anruf</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Zu &amp;Kontakten hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>Nummer &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>Nummer &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>Letzte Ziffer &amp;löschen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;Tastentöne</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Wahlwiederholung</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>&amp;Store-Seite von Vantopad</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>&amp;Rückmeldung senden…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>Ü&amp;ber Vantopad</translation>
    </message>
</context>
</TS>
