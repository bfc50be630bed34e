/*
 * Reads and writes pictures stored as raw premultiplied pixels behind a 64-byte header, and finds
 * where two pictures differ. open and encode share read(), so encode refuses to write a header
 * that open would not accept. A stored picture is either whole or a part that names the picture it
 * goes over. Aligned pixels compiled in uncompressed are used in place; others are copied.
 */
#include "platform/qt/ui/PixelPicture.h"

#include <QFile>
#include <QResource>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vp {

namespace {

constexpr quint32 kMagic = 0x31505056;  // "VPP1" in little-endian byte order
constexpr int kNameBytes = 32;
constexpr int kLargestSide = 16384;
constexpr int kDensestScale = 8;

// The words are the magic, the whole width and height, the scale, then the part's x, y, width and
// height, in the machine's byte order. The name is padded with zeros, and the part's pixels follow
// in rows of width times 4 bytes.
struct Header {
    std::array<quint32, 8> words;
    std::array<char, kNameBytes> over;
};
static_assert(sizeof(Header) == 64);

// The header's picture, checked against the bytes that follow it.
std::optional<PixelPicture> read(const Header& header, qsizetype pixelBytes) {
    const auto& w = header.words;
    if (w[0] != kMagic) return std::nullopt;
    // Clamped before the cast: 4000000000 would turn negative as an int, but becomes 16385 and
    // fails the size check below.
    const QSize whole(int(std::min<quint32>(w[1], kLargestSide + 1)),
                      int(std::min<quint32>(w[2], kLargestSide + 1)));
    const QRect area(int(std::min<quint32>(w[4], kLargestSide + 1)),
                     int(std::min<quint32>(w[5], kLargestSide + 1)),
                     int(std::min<quint32>(w[6], kLargestSide + 1)),
                     int(std::min<quint32>(w[7], kLargestSide + 1)));
    if (whole.isEmpty() || whole.width() > kLargestSide || whole.height() > kLargestSide) {
        return std::nullopt;
    }
    if (w[3] < 1 || w[3] > kDensestScale) return std::nullopt;
    if (!area.isEmpty() && !QRect(QPoint(), whole).contains(area)) return std::nullopt;
    // An exact match, so that reading the rows later stays within the bytes.
    if (pixelBytes != qsizetype(area.width()) * area.height() * 4) return std::nullopt;
    const char* end = std::find(header.over.begin(), header.over.end(), '\0');
    PixelPicture picture;
    picture.area = area;
    picture.wholeSize = whole;
    picture.scale = int(w[3]);
    picture.over = QString::fromUtf8(header.over.data(), end - header.over.begin());
    // Without a picture below, the part has to be the whole; an empty part is thus valid only over
    // another picture.
    if (picture.over.isEmpty() && area != QRect(QPoint(), whole)) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<PixelPicture> PixelPicture::open(const QString& path) {
    QByteArray copied;
    const uchar* bytes = nullptr;
    qsizetype size = 0;
    const QResource resource(path);
    // The data of a compressed resource is not plain pixels; QFile unpacks it while reading.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // Compiled into the program: the pixels are used where they lie.
        bytes = resource.data();
        size = resource.size();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        copied = file.readAll();
        bytes = reinterpret_cast<const uchar*>(copied.constData());
        size = copied.size();
    }
    if (!bytes || size < qsizetype(sizeof(Header))) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes, sizeof header);
    std::optional<PixelPicture> picture = read(header, size - qsizetype(sizeof header));
    if (!picture || picture->area.isEmpty()) return picture;

    const uchar* pixels = bytes + sizeof header;
    const QSize partSize = picture->area.size();
    const QImage inPlace(pixels, partSize.width(), partSize.height(),
                         qsizetype(partSize.width()) * 4, QImage::Format_ARGB32_Premultiplied);
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) == 0;
    // A QImage made on outside bytes does not own them. The bytes in copied are gone on return, so
    // their pixels need a deep copy, as do pixels off a 4-byte boundary, which QImage requires for
    // 32-bit formats.
    picture->part = copied.isNull() && aligned ? inPlace : inPlace.copy();
    return picture;
}

QByteArray PixelPicture::encode(const QImage& part, QRect area, QSize wholeSize, int scale,
                                const QString& over) {
    const QByteArray name = over.toUtf8();
    // At most 31 bytes of name, so that a zero still ends it in the header.
    if (name.size() >= kNameBytes || part.size() != area.size()) return {};
    Header header{};
    header.words = {kMagic,
                    quint32(wholeSize.width()),
                    quint32(wholeSize.height()),
                    quint32(scale),
                    quint32(area.x()),
                    quint32(area.y()),
                    quint32(area.width()),
                    quint32(area.height())};
    std::copy(name.begin(), name.end(), header.over.begin());
    if (!read(header, qsizetype(area.width()) * area.height() * 4)) return {};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    const QImage pixels = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                     qsizetype(pixels.width()) * 4);
    }
    return bytes;
}

// Both images must have the same size and 32-bit pixels, as b is read by a's measurements. At
// scale 2, differing columns 5 to 8 widen to 4 to 9.
QRect PixelPicture::differingArea(const QImage& a, const QImage& b, int scale) {
    const qsizetype rowBytes = qsizetype(a.width()) * 4;
    int top = -1;
    int bottom = -1;
    int left = a.width();
    int right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, size_t(rowBytes)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        // The rows are known to differ, so this scan and the one from the right stop without a
        // bounds check.
        int x = 0;
        while (rowA[x] == rowB[x]) ++x;
        left = std::min(left, x);
        x = a.width() - 1;
        while (rowA[x] == rowB[x]) --x;
        right = std::max(right, x);
    }
    if (top < 0) return QRect();
    // Whole logical pixels, so that the part lands on device pixels at any scale.
    return QRect(QPoint(left / scale * scale, top / scale * scale),
                 QPoint((right + scale) / scale * scale - 1, (bottom + scale) / scale * scale - 1));
}

}  // namespace vp
