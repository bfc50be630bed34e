<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Nie można zapisać kontaktu.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Nie można zapisać kontaktu: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Dostępna aktualizacja!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Co nowego w wersji %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Witaj w Vantopad! Wpisz numer na klawiaturze programu lub komputera i naciśnij Zadzwoń: połączenie nawiąże twoja aplikacja do dzwonienia. Ponów połączenie przywraca ostatni numer, tutaj i w VPDialer, panelu wybierania w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Ten tekst jest za długi jak na numer telefonu.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>Słów się nie wkleja, głuptasie!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>brak książki adresowej</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Dodaj kontakt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nazwa kontaktu</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Opisz poniżej swoją uwagę lub problem:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Wersja aplikacji: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Żaden program pocztowy na tym komputerze nie może otworzyć wiadomości z opinią. Zainstaluj taki, który otwiera odnośniki mailto:, na przykład Thunderbird lub Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Klawiatura telefoniczna na komputer.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Licencja: GNU General Public License, wersja 3 lub późniejsza.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Strona domowa: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Ten tekst nie jest numerem telefonu.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Żadna przeglądarka na tym komputerze nie może otworzyć strony w sklepie. Zainstaluj taką, która otwiera odnośniki https:, np. Firefox lub Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Odnośnik %1:// w postaci przekazanej przez środowisko: uruchamia program lub przenosi go na wierzch.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>Link jest dłuższy niż %1 KiB.</translation>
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
        <translation>Żadna aplikacja na tym komputerze nie może nawiązywać połączeń. Zainstaluj taką, która otwiera odnośniki tel:, na przykład KDE Connect, GNOME Calls lub Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>Nie można nawiązać połączenia: nie udało się uruchomić programu otwierającego odnośniki tel:.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>osobista książka adresowa jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>usługa książki adresowej nie odpowiedziała w ciągu 5 sekund</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>usługa książki adresowej nie jest uruchomiona</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>usługa książki adresowej zatrzymała się podczas zapisywania</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>usługa książki adresowej go odrzuciła (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Nie można zapisać pliku %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Nie można usunąć pliku %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Otwórz Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: wybieranie numeru telefonu</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>Nie udało się włączyć opcji „Uruchamiaj po zalogowaniu”.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>Nie udało się wyłączyć opcji „Uruchamiaj po zalogowaniu”.</translation>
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
        <translation>nie można zapisywać w katalogu %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>dysk z katalogiem %1 jest pełny</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 jest plikiem, a nie katalogiem</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>nie udało się zapisać pliku w katalogu %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 to dowiązanie prowadzące donikąd</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>nie ma numeru telefonu</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Klawiatura telefoniczna: wpisz lub wyklikaj numer i zadzwoń przez program obsługi odnośników tel: w środowisku.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Panel wybierania numeru w zasobniku systemowym: wpisz numer i zadzwoń przez program obsługi odnośników tel: w środowisku.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Wpisz numer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Dzwoń</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Zadzwoń pod ten numer (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Zadzwoń ponownie pod ostatni numer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Wyczyść numer</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Otwórz Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nazwa kontaktu</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Nazwa kontaktu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Dodaj kontakt</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Panel wybierania</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Obraz klawisza usuwania</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Wpisz numer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Klawisz 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Klawisz 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Klawisz 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Klawisz 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Klawisz 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Klawisz 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Klawisz 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Klawisz 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Klawisz 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Gwiazdka</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Klawisz *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 plus</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Klawisz 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Krzyżyk</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Klawisz #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Usuń ostatnią cyfrę (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Zadzwoń pod ten numer (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie wpisywania</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>P&amp;ołączenie</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Dodaj do &amp;kontaktów…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;Kopiuj numer</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;Wklej numer</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>&amp;Usuń ostatnią cyfrę</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;Dźwięki klawiszy</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Ponów połączenie</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Vantopad w &amp;sklepie</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Wyślij &amp;opinię…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>O &amp;programie Vantopad</translation>
    </message>
</context>
</TS>
