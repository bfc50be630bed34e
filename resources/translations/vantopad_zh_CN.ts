<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>The contact could not be saved.</source>
        <translation>无法保存联系人。</translation>
    </message>
    <message>
        <source>The contact could not be saved: %1.</source>
        <translation>无法保存联系人：%1。</translation>
    </message>
    <message>
        <source>Update Available!</source>
        <translation>有可用更新！</translation>
    </message>
    <message>
        <source>Whats New in version %1</source>
        <translation>版本 %1 的新功能</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Welcome to Vantopad! Type a number with the keypad or your keyboard and press Call: your phone app places the call. Redial brings back the last number, here and in VPDialer, the dialer in your system tray.</source>
        <translation>欢迎使用 Vantopad！用拨号键盘或电脑键盘输入号码，再按“拨打”，您的电话应用就会拨出电话。按“重拨”可调出上次拨打的号码，在这里和系统托盘中的拨号器 VPDialer 里都能用。</translation>
    </message>
    <message>
        <source>That text is too long to be a phone number.</source>
        <translation>这段文字太长，不可能是电话号码。</translation>
    </message>
    <message>
        <source>You cannot paste in words, silly!</source>
        <translation>不能粘贴文字啦，小傻瓜！</translation>
    </message>
    <message>
        <source>there is no address book</source>
        <translation>没有通讯录</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>添加联系人</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>联系人姓名</translation>
    </message>
    <message>
        <source>Please describe your comment or concern below:</source>
        <translation>请在下方描述您的意见或问题：</translation>
    </message>
    <message>
        <source>Running app version: %1</source>
        <translation>正在运行的应用版本：%1</translation>
    </message>
    <message>
        <source>No mail program on this computer can open the feedback message. Install one that opens mailto: links, such as Thunderbird or Evolution.</source>
        <translation>这台电脑上没有能打开反馈邮件的邮件程序。请安装一个能打开 mailto: 链接的程序，例如 Thunderbird 或 Evolution。</translation>
    </message>
    <message>
        <source>A telephone keypad for the desktop.</source>
        <translation>适用于桌面的电话拨号键盘。</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later.</source>
        <translation>许可证：GNU 通用公共许可证第 3 版或更高版本。</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>主页：%1</translation>
    </message>
    <message>
        <source>That text is not a phone number.</source>
        <translation>这段文字不是电话号码。</translation>
    </message>
    <message>
        <source>No web browser on this computer can open the store page. Install one that opens https: links, such as Firefox or Chromium.</source>
        <translation>此计算机上没有能打开商店页面的网页浏览器。请安装一个能打开 https: 链接的浏览器,例如 Firefox 或 Chromium。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A %1:// link, as the desktop passes it: it starts the program or brings it forward.</source>
        <translation>由桌面环境传入的 %1:// 链接：启动程序，或将其切换到前台。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>The link is longer than %1 KiB.</source>
        <translation>链接超过 %1 KiB。</translation>
    </message>
</context>
<context>
    <name>Dialing</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No application on this computer can place calls. Install one that opens tel: links, such as KDE Connect, GNOME Calls or Linphone.</source>
        <translation>这台电脑上没有能拨打电话的应用。请安装一个能打开 tel: 链接的应用，例如 KDE Connect、GNOME Calls 或 Linphone。</translation>
    </message>
    <message>
        <source>The call could not be placed: the program that opens tel: links could not be started.</source>
        <translation>无法拨打电话：无法启动打开 tel: 链接的程序。</translation>
    </message>
</context>
<context>
    <name>EdsAddressBook</name>
    <message>
        <source>the personal address book is read-only</source>
        <translation>个人通讯录为只读</translation>
    </message>
    <message>
        <source>the address book service did not answer within 5 seconds</source>
        <translation>通讯录服务在 5 秒内没有响应</translation>
    </message>
    <message>
        <source>the address book service is not running</source>
        <translation>通讯录服务未运行</translation>
    </message>
    <message>
        <source>the address book service stopped while saving</source>
        <translation>通讯录服务在保存时停止了</translation>
    </message>
    <message>
        <source>the address book service refused it (%1)</source>
        <translation>通讯录服务拒绝了该联系人（%1）</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>无法写入文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed (%2).</source>
        <translation>无法删除文件 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>PanelHost</name>
    <message>
        <source>Open Vantopad</source>
        <translation>打开 Vantopad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>VPDialer: dial a telephone number</source>
        <translation>VPDialer：拨打电话号码</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on.</source>
        <translation>无法开启“登录时启动”。</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off.</source>
        <translation>无法关闭“登录时启动”。</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VCardFolder</name>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>无法写入文件夹 %1</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full</source>
        <translation>文件夹 %1 所在的磁盘已满</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是文件，不是文件夹</translation>
    </message>
    <message>
        <source>the file could not be written in the folder %1</source>
        <translation>无法在文件夹 %1 中写入文件</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 是指向不存在目标的链接</translation>
    </message>
</context>
<context>
    <name>VCardFolderBook</name>
    <message>
        <source>it has no phone number</source>
        <translation>没有电话号码</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A telephone keypad: type or click a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>电话拨号键盘：输入或点击号码，通过桌面的 tel: 处理程序拨打。</translation>
    </message>
    <message>
        <source>A dialer panel in the system tray: type a number and call it through the desktop&apos;s tel: handler.</source>
        <translation>系统托盘中的拨号面板：输入号码，通过桌面的 tel: 处理程序拨打。</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Enter a number</source>
        <translation>输入号码</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>拨打</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>拨打此号码 (Enter)</translation>
    </message>
    <message>
        <source>Redial</source>
        <translation>重拨</translation>
    </message>
    <message>
        <source>Call the last number again</source>
        <translation>再次拨打上一个号码</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>清除号码</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>拨号键盘</translation>
    </message>
    <message>
        <source>Open Vantopad</source>
        <translation>打开 Vantopad</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>联系人姓名</translation>
    </message>
    <message>
        <source>Contact name</source>
        <translation>联系人姓名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>添加联系人</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Dial pad</source>
        <translation>拨号盘</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>拨号键盘</translation>
    </message>
    <message>
        <source>Delete key picture</source>
        <translation>删除键图片</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>输入号码</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>按键 1</translation>
    </message>
    <message>
        <source>2 ABC</source>
        <translation>2 ABC</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>按键 2</translation>
    </message>
    <message>
        <source>3 DEF</source>
        <translation>3 DEF</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>按键 3</translation>
    </message>
    <message>
        <source>4 GHI</source>
        <translation>4 GHI</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>按键 4</translation>
    </message>
    <message>
        <source>5 JKL</source>
        <translation>5 JKL</translation>
    </message>
    <message>
        <source>Key 5</source>
        <translation>按键 5</translation>
    </message>
    <message>
        <source>6 MNO</source>
        <translation>6 MNO</translation>
    </message>
    <message>
        <source>Key 6</source>
        <translation>按键 6</translation>
    </message>
    <message>
        <source>7 PQRS</source>
        <translation>7 PQRS</translation>
    </message>
    <message>
        <source>Key 7</source>
        <translation>按键 7</translation>
    </message>
    <message>
        <source>8 TUV</source>
        <translation>8 TUV</translation>
    </message>
    <message>
        <source>Key 8</source>
        <translation>按键 8</translation>
    </message>
    <message>
        <source>9 WXYZ</source>
        <translation>9 WXYZ</translation>
    </message>
    <message>
        <source>Key 9</source>
        <translation>按键 9</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星号</translation>
    </message>
    <message>
        <source>Key *</source>
        <translation>按键 *</translation>
    </message>
    <message>
        <source>0 plus</source>
        <translation>0 加号</translation>
    </message>
    <message>
        <source>Key 0</source>
        <translation>按键 0</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>井号</translation>
    </message>
    <message>
        <source>Key #</source>
        <translation>按键 #</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the last digit (Backspace)</source>
        <translation>删除最后一位数字 (Backspace)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>拨打</translation>
    </message>
    <message>
        <source>Call this number (Return)</source>
        <translation>拨打此号码 (Enter)</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>输入捕获</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>通话(&amp;C)</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the menu</comment>
        <translation>通话</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Add to &amp;Contacts…</source>
        <translation>添加到联系人(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Copy Number</source>
        <translation>复制号码(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>粘贴号码(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Last Digit</source>
        <translation>删除最后一位数字(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Key Sounds</source>
        <translation>按键音(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Redial</source>
        <translation>重拨(&amp;R)</translation>
    </message>
    <message>
        <source>Vantopad &amp;Store Page</source>
        <translation>Vantopad 商店页面(&amp;S)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>发送反馈(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;About Vantopad</source>
        <translation>关于 Vantopad(&amp;A)</translation>
    </message>
</context>
</TS>
