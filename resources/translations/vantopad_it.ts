<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Impossibile salvare il contatto.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Impossibile salvare il contatto: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Aggiornamento disponibile!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Novità della versione %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Benvenuto in Vantopad! Digita un numero con il tastierino o con la tastiera e premi Chiama: la tua app del telefono effettua la chiamata. Richiama riporta l’ultimo numero, qui e in VPDialer, il pannello di composizione nella tua area di notifica.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Questo testo è troppo lungo per essere un numero di telefono.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>Non puoi incollare parole, sciocchino!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>non c’è una rubrica</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nome del contatto</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Descrivi qui sotto il tuo commento o problema:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Versione in uso: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Nessun programma di posta su questo computer può aprire il messaggio di commenti. Installane uno che apra i collegamenti mailto:, come Thunderbird o Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Un tastierino telefonico per il desktop.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Licenza: GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Questo testo non è un numero di telefono.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Nessun browser web su questo computer può aprire la pagina nel negozio. Installane uno che apra i link https:, come Firefox o Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Un collegamento %1://, come lo passa il desktop: avvia il programma o lo porta in primo piano.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>Il link supera i %1 KiB.</translation>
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
        <translation>Nessuna applicazione su questo computer può effettuare chiamate. Installane una che apra i collegamenti tel:, come KDE Connect, GNOME Calls o Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>Impossibile effettuare la chiamata: non è stato possibile avviare il programma che apre i collegamenti tel:.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>la rubrica personale è di sola lettura</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>il servizio della rubrica non ha risposto entro 5 secondi</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>il servizio della rubrica non è in esecuzione</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>il servizio della rubrica si è interrotto durante il salvataggio</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>il servizio della rubrica lo ha rifiutato (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Impossibile scrivere il file %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Impossibile rimuovere il file %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Apri Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: componi un numero di telefono</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>Impossibile attivare «Avvia all&apos;accesso».</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>Impossibile disattivare «Avvia all&apos;accesso».</translation>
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
        <translation>la cartella %1 non è scrivibile</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>il disco che contiene la cartella %1 è pieno</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 è un file, non una cartella</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>non è stato possibile scrivere il file nella cartella %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 è un collegamento che non porta a nulla</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>non ha un numero di telefono</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Un tastierino telefonico: digita o fai clic su un numero e chiamalo tramite il gestore tel: del desktop.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Un pannello di composizione nell’area di notifica: digita un numero e chiamalo tramite il gestore tel: del desktop.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Chiama questo numero (Invio)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Richiama l’ultimo numero</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Svuota il numero</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Apri Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nome del contatto</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Nome del contatto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Tastierino numerico</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Immagine del tasto Cancella</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Tasto 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Tasto 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Tasto 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Tasto 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Tasto 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Tasto 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Tasto 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Tasto 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Tasto 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Tasto *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 più</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Tasto 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Cancelletto</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Tasto #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Cancella l’ultima cifra (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Chiama questo numero (Invio)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Chiamata</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Aggiungi ai &amp;contatti…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;Copia numero</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;Incolla numero</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>Ca&amp;ncella l’ultima cifra</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>S&amp;vuota</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;Suoni dei tasti</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Richiama</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Pagina di Vantopad nel &amp;negozio</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Invia &amp;commenti…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>&amp;Informazioni su Vantopad</translation>
    </message>
</context>
</TS>
