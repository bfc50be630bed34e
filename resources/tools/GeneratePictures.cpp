// Writes the keypad, press and delete-key pictures at every device scale, and the icons.
// Usage: GeneratePictures IMAGE_FOLDER ICON_FOLDER

#include "resources/tools/IconPainter.h"
#include "resources/tools/KeypadLayout.h"
#include "resources/tools/KeypadPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "GeneratePictures: could not write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: GeneratePictures IMAGE_FOLDER ICON_FOLDER\n");
        return 2;
    }
    // Fonts need a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QDir images(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    for (const QDir& folder : {images, icons}) {
        if (!folder.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "GeneratePictures: could not create %s\n",
                         qPrintable(folder.path()));
            return 1;
        }
    }

    bool saved = true;
    for (const int scale : vp::KeypadLayout::deviceScales) {
        const vp::KeypadPainter keypad(scale);
        // Qt's naming of pictures for denser screens: NAME@2x.png beside NAME.png.
        const QString suffix =
            scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        saved &= save(keypad.keypad(std::nullopt), images, QStringLiteral("phone") + suffix);
        for (const vp::KeypadLayout::Key& key : vp::KeypadLayout::keys) {
            saved &= save(keypad.keypad(key.tag), images,
                          QStringLiteral("%1down").arg(key.tag) + suffix);
        }
        saved &= save(keypad.deleteKey(false), images, QStringLiteral("back") + suffix);
        saved &= save(keypad.deleteKey(true), images, QStringLiteral("backdown") + suffix);
    }
    const vp::IconPainter icon;
    saved &= save(icon.applicationIcon(), icons, QStringLiteral("vantopad.png"));
    saved &= save(icon.dialerIcon(), icons, QStringLiteral("vpdialer.png"));
    return saved ? 0 : 1;
}
