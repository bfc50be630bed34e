<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Het contact kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Het contact kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Update beschikbaar!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Nieuw in versie %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Welkom bij Vantopad! Typ een nummer met het toetsenblok of je toetsenbord en druk op Bellen: je telefoonapp zet het gesprek op. Opnieuw bellen haalt het laatste nummer terug, hier en in VPDialer, de kiezer in je systeemvak.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Die tekst is te lang voor een telefoonnummer.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>Woorden plakken gaat niet, gekkie!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>er is geen adresboek</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Contact toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Contactnaam</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Beschrijf hieronder je opmerking of probleem:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Versie van de app: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Geen enkel e-mailprogramma op deze computer kan het feedbackbericht openen. Installeer er een dat mailto:-links opent, zoals Thunderbird of Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Een telefoontoetsenblok voor de desktop.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Licentie: GNU General Public License, versie 3 of later.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Die tekst is geen telefoonnummer.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Geen enkele webbrowser op deze computer kan de winkelpagina openen. Installeer er een die https:-links opent, zoals Firefox of Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Een %1://-link, zoals de desktop die doorgeeft: start het programma of haalt het naar voren.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>De link is langer dan %1 KiB.</translation>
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
        <translation>Geen enkele toepassing op deze computer kan bellen. Installeer er een die tel:-links opent, zoals KDE Connect, GNOME Calls of Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>Er kon niet gebeld worden: het programma dat tel:-links opent kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>het persoonlijke adresboek is alleen-lezen</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>de adresboekdienst heeft niet binnen 5 seconden geantwoord</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>de adresboekdienst draait niet</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>de adresboekdienst is tijdens het opslaan gestopt</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>de adresboekdienst heeft het geweigerd (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Het bestand %1 kan niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Het bestand %1 kan niet worden verwijderd (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Vantopad openen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: een telefoonnummer kiezen</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>&quot;Starten bij aanmelden&quot; kon niet worden ingeschakeld.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>&quot;Starten bij aanmelden&quot; kon niet worden uitgeschakeld.</translation>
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
        <translation>er kan niet in de map %1 worden geschreven</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>de schijf met de map %1 is vol</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 is een bestand, geen map</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>het bestand kon niet in de map %1 worden geschreven</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 is een koppeling naar niets</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>het heeft geen telefoonnummer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Een telefoontoetsenblok: typ of klik een nummer en bel het via de tel:-handler van de desktop.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Een kiespaneel in het systeemvak: typ een nummer en bel het via de tel:-handler van de desktop.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Voer een nummer in</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Dit nummer bellen (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Het laatste nummer opnieuw bellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Het nummer wissen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Vantopad openen</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Contactnaam</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Contactnaam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Contact toevoegen</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Kiespaneel</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenblok</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Afbeelding van de verwijdertoets</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Voer een nummer in</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Toets 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Toets 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Toets 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Toets 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Toets 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Toets 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Toets 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Toets 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Toets 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Sterretje</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Toets *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 plus</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Toets 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Hekje</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Toets #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Laatste cijfer verwijderen (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Dit nummer bellen (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Invoeropvang</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>Be&amp;llen</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Toevoegen aan &amp;contacten…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>Nummer &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>Nummer &amp;plakken</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>Laatste cijfer &amp;verwijderen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;Toetsgeluiden</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Opnieuw bellen</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Vantopad in de &amp;winkel</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>&amp;Feedback sturen…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>&amp;Over Vantopad</translation>
    </message>
</context>
</TS>
