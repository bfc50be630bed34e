// Holds the X clipboard for the end-to-end tests: puts its argument (UTF-8) on the clipboard,
// writes "ready" once it owns it, and serves it to whoever pastes until it is stopped. With
// --file, the text is the file's (for texts longer than an argument may be).
//   vp_clipboard_owner TEXT | --file PATH
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const bool fromFile = argc == 3 && qstrcmp(argv[1], "--file") == 0;
    if (argc != 2 && !fromFile) {
        std::fprintf(stderr, "usage: vp_clipboard_owner TEXT | --file PATH\n");
        return 2;
    }
    QByteArray text(argv[1]);
    if (fromFile) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vp_clipboard_owner: cannot read %s\n", argv[2]);
            return 1;
        }
        text = file.readAll();
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8(text), QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        std::fprintf(stderr, "vp_clipboard_owner: the clipboard could not be taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
