// Writes the keypad, press and delete-key pictures at every device scale, and the icons, as
// PNG; and the same pictures as pixels ready to show (PixelPicture), the press pictures as only
// the part in which they differ from the picture they are drawn over.
// Usage: GeneratePictures IMAGE_FOLDER ICON_FOLDER, or GeneratePictures --pixels PIXEL_FOLDER

#include "platform/qt/ui/PixelPicture.h"
#include "resources/tools/IconPainter.h"
#include "resources/tools/KeypadLayout.h"
#include "resources/tools/KeypadPainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "GeneratePictures: could not write %s\n", qPrintable(path));
    return false;
}

// The picture as it is read back from its PNG file, so that its pixels are exactly those a
// decode of the file gives.
QImage asDecoded(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Writes the picture's pixels: whole, or over `ground` only where it differs from it.
bool savePixels(const QImage& image, const QImage* ground, const QString& groundName, int scale,
                const QDir& folder, const QString& name) {
    const QImage pixels = asDecoded(image);
    QRect area = pixels.rect();
    if (ground) area = vp::PixelPicture::differingArea(asDecoded(*ground), pixels, scale);
    const QByteArray bytes = vp::PixelPicture::encode(pixels.copy(area), area, pixels.size(), scale,
                                                      ground ? groundName : QString());
    QFile file(folder.filePath(name));
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
        return true;
    }
    std::fprintf(stderr, "GeneratePictures: could not write %s\n", qPrintable(file.fileName()));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The pixels are written by a run of their own: each output of a build step feeds one
    // resource target.
    const bool pixelsOnly = argc == 3 && std::strcmp(argv[1], "--pixels") == 0;
    if (argc != 3 || (pixelsOnly && argv[2][0] == '\0')) {
        std::fprintf(stderr,
                     "Usage: GeneratePictures IMAGE_FOLDER ICON_FOLDER\n"
                     "       GeneratePictures --pixels PIXEL_FOLDER\n");
        return 2;
    }
    // Fonts need a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QDir images(QString::fromLocal8Bit(argv[pixelsOnly ? 2 : 1]));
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
        const QString stem = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        // The picture as PNG, or its pixels, whole or where it differs from `ground`.
        const auto write = [&](const QImage& image, const QString& name, const QImage* ground,
                               const QString& groundName) {
            if (!pixelsOnly) return save(image, images, name + stem + QStringLiteral(".png"));
            return savePixels(image, ground, groundName, scale, images,
                              name + stem + QStringLiteral(".argb"));
        };
        const QImage phone = keypad.keypad(std::nullopt);
        saved &= write(phone, QStringLiteral("phone"), nullptr, {});
        for (const vp::KeypadLayout::Key& key : vp::KeypadLayout::keys) {
            saved &= write(keypad.keypad(key.tag), QStringLiteral("%1down").arg(key.tag), &phone,
                           QStringLiteral("phone.png"));
        }
        const QImage back = keypad.deleteKey(false);
        saved &= write(back, QStringLiteral("back"), nullptr, {});
        saved &= write(keypad.deleteKey(true), QStringLiteral("backdown"), &back,
                       QStringLiteral("back.png"));
    }
    if (pixelsOnly) return saved ? 0 : 1;
    const vp::IconPainter icon;
    saved &= save(icon.applicationIcon(), icons, QStringLiteral("vantopad.png"));
    saved &= save(icon.dialerIcon(), icons, QStringLiteral("vpdialer.png"));
    return saved ? 0 : 1;
}
