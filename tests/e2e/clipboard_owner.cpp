// Holds the X clipboard for the end-to-end tests: puts its argument (UTF-8) on the clipboard,
// writes "ready" once it owns it, and serves it to whoever pastes until it is stopped.
//   vp_clipboard_owner TEXT
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vp_clipboard_owner TEXT\n");
        return 2;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8(argv[1]), QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        std::fprintf(stderr, "vp_clipboard_owner: the clipboard could not be taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
