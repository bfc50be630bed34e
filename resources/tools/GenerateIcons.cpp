// Writes the installed application icons as an icon theme folder: PNG pictures in each size of
// the hicolor theme, and the scalable and symbolic SVG icons.
// Usage: GenerateIcons THEME_FOLDER
//        GenerateIcons --tray FOLDER   (the tray icons alone: symbolic, and as drawn)

#include "resources/tools/IconPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Replaces an existing file of that name. The folder is relative to the theme and may be "." for
// the theme folder itself.
bool write(const QDir& theme, const QString& folder, const QString& name,
           const QByteArray& contents) {
    const QString path = theme.filePath(folder + u'/' + name);
    QFile file(path);
    // The order matters: the folder, with its parents, must exist before the file can be opened.
    // The flush brings out errors of buffered data, such as a full disk, while they can still be
    // reported.
    if (theme.mkpath(folder) && file.open(QIODevice::WriteOnly) &&
        file.write(contents) == contents.size() && file.flush()) {
        return true;
    }
    std::fprintf(stderr, "GenerateIcons: could not write %s\n", qPrintable(path));
    return false;
}

bool writePicture(const QDir& theme, const QString& name, const vp::IconPainter::Drawing& drawing,
                  int size) {
    // Both places take the same number, so 48 gives 48x48/apps.
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = theme.filePath(folder + u'/' + name);
    // Saving a picture does not create folders, so the path is made first.
    if (theme.mkpath(folder) && vp::IconPainter::render(drawing, size).save(path, "PNG")) {
        return true;
    }
    std::fprintf(stderr, "GenerateIcons: could not write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool trayOnly = argc == 3 && qstrcmp(argv[1], "--tray") == 0;
    // Wrong usage exits with 2, a failed write with 1, so a caller can tell them apart.
    if (argc != 2 && !trayOnly) {
        std::fprintf(stderr, "Usage: GenerateIcons THEME_FOLDER | --tray FOLDER\n");
        return 2;
    }
    // The offscreen platform lets the program run without a display, as in a build. It must be
    // chosen before the application object is made, which loads the platform, and a choice already
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const vp::IconPainter painter;
    if (trayOnly) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        // The second icon is not tried if the first cannot be written.
        const bool written =
            write(folder, QStringLiteral("."), QStringLiteral("com.vantopad.VPDialer-symbolic.svg"),
                  vp::IconPainter::svg(painter.symbolicDialerDrawing(), true)) &&
            write(folder, QStringLiteral("."), QStringLiteral("com.vantopad.VPDialer-tray.svg"),
                  vp::IconPainter::svg(painter.trayDialerDrawing()));
        return written ? 0 : 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));

    const QString vantopad = QStringLiteral("com.vantopad.Vantopad");
    const QString vpdialer = QStringLiteral("com.vantopad.VPDialer");
    const QString scalable = QStringLiteral("scalable/apps");
    // Gathered with &=, which unlike && still evaluates its right side after a failure. One run so
    // tries every icon and reports each that could not be written.
    bool written = true;
    for (const int size : kSizes) {
        written &= writePicture(theme, vantopad + ".png", painter.applicationDrawing(), size);
        written &= writePicture(theme, vpdialer + ".png", painter.dialerDrawing(), size);
    }
    written &= write(theme, scalable, vantopad + ".svg",
                     vp::IconPainter::svg(painter.applicationDrawing()));
    written &=
        write(theme, scalable, vpdialer + ".svg", vp::IconPainter::svg(painter.dialerDrawing()));
    written &= write(theme, scalable, vpdialer + "-symbolic.svg",
                     vp::IconPainter::svg(painter.symbolicDialerDrawing(), true));
    // One failed icon is enough for a non-zero status, even if the others were written.
    return written ? 0 : 1;
}
