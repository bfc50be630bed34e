<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>連絡先を保存できませんでした。</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>連絡先を保存できませんでした: %1。</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>アップデートがあります！</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>バージョン %1 の新機能</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>Vantopad へようこそ！キーパッドかキーボードで番号を入力して「発信」を押すと、お使いの電話アプリが電話をかけます。「リダイヤル」を押せば最後の番号を呼び出せます。ここでも、システムトレイのダイヤラー VPDialer でも使えます。</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>このテキストは電話番号にしては長すぎます。</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>文字は貼り付けられませんよ、うっかりさん！</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>アドレス帳がありません</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>連絡先を追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>連絡先の名前</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>ご意見やお困りの点を以下にご記入ください:</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>使用中のアプリのバージョン: %1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>このコンピューターには、フィードバックのメッセージを開けるメールプログラムがありません。Thunderbird や Evolution など、mailto: リンクを開けるプログラムをインストールしてください。</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>デスクトップ用の電話キーパッドです。</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>ライセンス: GNU 一般公衆ライセンス バージョン 3 以降。</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>ホームページ: %1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>このテキストは電話番号ではありません。</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>このコンピューターには、ストアページを開ける Web ブラウザーがありません。https: リンクを開けるブラウザー (Firefox や Chromium など) をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>デスクトップから渡される %1:// リンク。プログラムを起動するか、前面に表示します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」があります。</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>リンクが %1 KiB を超えています。</translation>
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
        <translation>このコンピューターには、電話をかけられるアプリがありません。KDE Connect、GNOME Calls、Linphone など、tel: リンクを開けるアプリをインストールしてください。</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>発信できませんでした: tel: リンクを開くプログラムを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>個人用アドレス帳は読み取り専用です</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>アドレス帳サービスが 5 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>アドレス帳サービスが実行されていません</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>保存中にアドレス帳サービスが停止しました</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>アドレス帳サービスが拒否しました (%1)</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>ファイル %1 を書き込めません (%2)。</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>ファイル %1 を削除できません (%2)。</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>Vantopad を開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer: 電話番号に発信</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>「ログイン時に起動」をオンにできませんでした。</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>「ログイン時に起動」をオフにできませんでした。</translation>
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
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>フォルダー %1 のあるディスクがいっぱいです</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>フォルダー %1 にファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 はリンク先のないリンクです</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>電話番号がありません</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>電話キーパッド: 番号を入力またはクリックして、デスクトップの tel: ハンドラーで発信します。</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>システムトレイのダイヤラーパネル: 番号を入力して、デスクトップの tel: ハンドラーで発信します。</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>番号を入力</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>この番号に発信 (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>リダイヤル</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>最後の番号にもう一度発信</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>番号をクリア</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>キーパッド</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>Vantopad を開く</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>連絡先の名前</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>連絡先の名前</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>連絡先を追加</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>ダイヤルパッド</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>キーパッド</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>削除キーの画像</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>番号を入力</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>キー 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>キー 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>キー 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>キー 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>キー 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>キー 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>キー 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>キー 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>キー 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>米印</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>キー *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 プラス</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>キー 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>キー #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>最後の数字を削除 (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>この番号に発信 (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>入力キャプチャ</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>通話(&amp;C)</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>通話</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>連絡先に追加(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>番号をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>番号を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>最後の数字を削除(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>キー操作音(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>リダイヤル(&amp;R)</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Vantopad のストアページ(&amp;S)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>フィードバックを送信(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>Vantopad について(&amp;A)</translation>
    </message>
</context>
</TS>
