<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Le contact n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Le contact n’a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Mise à jour disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Nouveautés de la version %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Bienvenue dans Vantopad&#xa0;! Composez un numéro sur le clavier à l’écran ou avec celui de votre ordinateur, puis appuyez sur Appeler&#xa0;: votre application de téléphone passe l’appel. Rappeler ramène le dernier numéro, ici et dans VPDialer, le composeur de votre zone de notification.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Ce texte est trop long pour être un numéro de téléphone.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>On ne colle pas des mots, petit malin&#xa0;!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>il n’y a pas de carnet d’adresses</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Décrivez ci-dessous votre remarque ou votre problème&#xa0;:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Version utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Aucun logiciel de messagerie de cet ordinateur ne peut ouvrir le message d’avis. Installez-en un qui ouvre les liens mailto:, comme Thunderbird ou Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Un clavier téléphonique pour le bureau.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Licence&#xa0;: GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Site web&#xa0;: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Ce texte n’est pas un numéro de téléphone.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Aucun navigateur web de cet ordinateur ne peut ouvrir la page dans la boutique. Installez-en un qui ouvre les liens https:, comme Firefox ou Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Un lien %1://, tel que le bureau le transmet&#xa0;: il lance le programme ou le ramène au premier plan.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>Le lien dépasse %1 Kio.</translation>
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
        <translation>Aucune application de cet ordinateur ne peut passer d’appels. Installez-en une qui ouvre les liens tel:, comme KDE Connect, GNOME Calls ou Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>L’appel n’a pas pu être passé&#xa0;: le programme qui ouvre les liens tel: n’a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>le carnet d’adresses personnel est en lecture seule</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>le service de carnet d’adresses n’a pas répondu dans les 5 secondes</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>le service de carnet d’adresses n’est pas lancé</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>le service de carnet d’adresses s’est arrêté pendant l’enregistrement</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>le service de carnet d’adresses l’a refusé (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Impossible d&apos;écrire le fichier %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Impossible de supprimer le fichier %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Ouvrir Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer&#xa0;: composer un numéro de téléphone</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>Impossible d&apos;activer « Lancer à l&apos;ouverture de session ».</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>Impossible de désactiver « Lancer à l&apos;ouverture de session ».</translation>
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
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>le disque qui contient le dossier %1 est plein</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>le fichier n’a pas pu être écrit dans le dossier %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 est un lien qui ne mène nulle part</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>il n’a pas de numéro de téléphone</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Un clavier téléphonique&#xa0;: saisissez ou cliquez un numéro et appelez-le via le gestionnaire tel: du bureau.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Un composeur dans la zone de notification&#xa0;: saisissez un numéro et appelez-le via le gestionnaire tel: du bureau.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Saisissez un numéro</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Appeler ce numéro (Entrée)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Rappeler le dernier numéro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Effacer le numéro</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Ouvrir Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Ajouter le contact</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Clavier de numérotation</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Image de la touche Supprimer</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Saisissez un numéro</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Touche 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Touche 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Touche 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Touche 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Touche 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Touche 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Touche 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Touche 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Touche 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Touche *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 plus</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Touche 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Touche #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Supprimer le dernier chiffre (Retour arrière)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Appeler ce numéro (Entrée)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>A&amp;ppel</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Appel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Ajouter aux &amp;contacts…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;Copier le numéro</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>Co&amp;ller le numéro</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>&amp;Supprimer le dernier chiffre</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>Sons des &amp;touches</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Rappeler</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Page de Vantopad dans la &amp;boutique</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Envoyer un &amp;avis…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>À &amp;propos de Vantopad</translation>
    </message>
</context>
</TS>
