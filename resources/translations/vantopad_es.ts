<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>No se pudo guardar el contacto.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>No se pudo guardar el contacto: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>¡Actualización disponible!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Novedades de la versión %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>¡Te damos la bienvenida a Vantopad! Escribe un número con el teclado en pantalla o con el de tu equipo y pulsa Llamar: tu aplicación de teléfono hace la llamada. Rellamar recupera el último número, aquí y en VPDialer, el marcador de tu bandeja del sistema.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Ese texto es demasiado largo para ser un número de teléfono.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>¡No puedes pegar palabras, tontín!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>no hay libreta de direcciones</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nombre del contacto</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Describe a continuación tu comentario o problema:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Versión en uso: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Ningún programa de correo de este equipo puede abrir el mensaje de comentarios. Instala uno que abra enlaces mailto:, como Thunderbird o Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Un teclado telefónico para el escritorio.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Licencia: Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Página web: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Ese texto no es un número de teléfono.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Ningún navegador web de este equipo puede abrir la página en la tienda. Instale uno que abra enlaces https:, como Firefox o Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Un enlace %1://, tal como lo pasa el escritorio: inicia el programa o lo trae al frente.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>El enlace supera los %1 KiB.</translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No application on this computer can place calls. Install one that opens tel: links, such as KDE Connect, GNOME Calls or Linphone.</source>
        <translation>Ninguna aplicación de este equipo puede hacer llamadas. Instala una que abra enlaces tel:, como KDE Connect, GNOME Calls o Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>No se pudo hacer la llamada: no se pudo iniciar el programa que abre los enlaces tel:.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>la libreta de direcciones personal es de solo lectura</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>el servicio de libreta de direcciones no respondió en 5 segundos</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>el servicio de libreta de direcciones no se está ejecutando</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>el servicio de libreta de direcciones se detuvo mientras se guardaba</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>el servicio de libreta de direcciones lo rechazó (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>No se puede escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>No se puede eliminar el archivo %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Abrir Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: marcar un número de teléfono</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>No se pudo activar «Iniciar al iniciar sesión».</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>No se pudo desactivar «Iniciar al iniciar sesión».</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VCardFolder</name>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>el disco que contiene la carpeta %1 está lleno</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>no se pudo escribir el archivo en la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 es un enlace que no lleva a ninguna parte</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>no tiene número de teléfono</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Un teclado telefónico: escribe o pulsa un número y llámalo con el gestor de tel: del escritorio.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Un marcador en la bandeja del sistema: escribe un número y llámalo con el gestor de tel: del escritorio.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Escribe un número</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Llamar a este número (Intro)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Rellamar</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Volver a llamar al último número</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Limpiar el número</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Abrir Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nombre del contacto</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Nombre del contacto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Añadir contacto</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Teclado de marcación</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Imagen de la tecla Borrar</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Escribe un número</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Tecla 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Tecla 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Tecla 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Tecla 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>Tecla 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>Tecla 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>Tecla 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>Tecla 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>Tecla 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>Tecla *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 más</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Tecla 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Almohadilla</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Tecla #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Borrar el último dígito (Retroceso)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Llamar a este número (Intro)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Llamada</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Añadir a &amp;contactos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;Copiar número</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;Pegar número</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>&amp;Borrar el último dígito</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>&amp;Sonidos de teclas</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Rellamar</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Página de Vantopad en la &amp;tienda</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar &amp;comentarios…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>&amp;Acerca de Vantopad</translation>
    </message>
</context>
</TS>
