<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>Não foi possível salvar o contato.</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>Não foi possível salvar o contato: %1.</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>Atualização disponível!</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>Novidades da versão %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Boas-vindas ao Vantopad! Digite um número no teclado do aplicativo ou no do computador e pressione Ligar: o seu aplicativo de telefone faz a ligação. Rediscar traz de volta o último número, aqui e no VPDialer, o discador na bandeja do sistema.</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>Esse texto é longo demais para ser um número de telefone.</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>Não dá pra colar palavras, bobinho!</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>não há catálogo de endereços</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>Adicionar contato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nome do contato</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>Descreva abaixo o seu comentário ou problema:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>Versão do aplicativo: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>Nenhum programa de e-mail neste computador consegue abrir a mensagem de comentários. Instale um que abra links mailto:, como o Thunderbird ou o Evolution.</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>Um teclado telefônico para o computador.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>Licença: GNU General Public License, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Página inicial: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>Esse texto não é um número de telefone.</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>Nenhum navegador neste computador consegue abrir a página na loja. Instale um que abra links https:, como o Firefox ou o Chromium.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>Um link %1://, como o ambiente de trabalho o repassa: inicia o programa ou o traz para a frente.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>O link tem mais de %1 KiB.</translation>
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
        <translation>Nenhum aplicativo neste computador consegue fazer ligações. Instale um que abra links tel:, como o KDE Connect, o GNOME Calls ou o Linphone.</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>Não foi possível fazer a ligação: o programa que abre links tel: não pôde ser iniciado.</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>o catálogo de endereços pessoal é somente leitura</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>o serviço de catálogo de endereços não respondeu em 5 segundos</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>o serviço de catálogo de endereços não está em execução</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>o serviço de catálogo de endereços parou durante o salvamento</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>o serviço de catálogo de endereços o recusou (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Não é possível gravar o arquivo %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>Não é possível remover o arquivo %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Abrir o Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: disque um número de telefone</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>Não foi possível ativar &quot;Iniciar ao entrar&quot;.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>Não foi possível desativar &quot;Iniciar ao entrar&quot;.</translation>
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
        <translation>não é possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>o disco que contém a pasta %1 está cheio</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>não foi possível gravar o arquivo na pasta %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 é um link que não leva a nada</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>ele não tem número de telefone</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Um teclado telefônico: digite ou clique um número e ligue para ele pelo gerenciador de links tel: do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>Um painel discador na bandeja do sistema: digite um número e ligue para ele pelo gerenciador de links tel: do ambiente de trabalho.</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>Digite um número</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Ligar para este número (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>Rediscar</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>Ligar de novo para o último número</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Limpar o número</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Abrir o Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nome do contato</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>Nome do contato</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Adicionar contato</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>Teclado de discagem</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>Imagem da tecla de apagar</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Digite um número</translation>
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
        <translation>0 mais</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>Tecla 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Jogo da velha</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>Tecla #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>Apagar o último dígito (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>Ligar para este número (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura de digitação</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>&amp;Chamada</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>Chamada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>Adicionar aos &amp;contatos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>&amp;Copiar número</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>Co&amp;lar número</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>&amp;Apagar último dígito</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Li&amp;mpar</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>Sons das &amp;teclas</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>&amp;Rediscar</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Página do Vantopad na &amp;loja</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar &amp;comentários…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>&amp;Sobre o Vantopad</translation>
    </message>
</context>
</TS>
