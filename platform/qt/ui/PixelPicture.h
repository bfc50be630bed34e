#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace vp {

// A picture stored as its pixels, so that showing it needs no decoding: premultiplied ARGB32 in
// the machine's byte order behind a 64-byte header, read in place from the resources. A press
// picture is stored as only the part in which it differs from the picture it is drawn over,
// with where that part lies.
//
// Header, in 32-bit words: magic, whole width, whole height (device pixels), device scale,
// part left, part top, part width, part height (device pixels), then the name of the picture
// the part is drawn over, UTF-8, zero-padded to 32 bytes (empty for a whole picture).
struct PixelPicture {
    QImage part;      // device pixels, without a device pixel ratio of its own
    QRect area;       // where `part` lies in the whole picture, in device pixels
    QSize wholeSize;  // device pixels
    int scale = 1;
    QString over;  // the picture the part is drawn over; empty when `part` is the whole

    // The stored picture at `path`; no value when there is none, or it is damaged or was
    // written on a machine of the other byte order. A picture compiled into the program is not
    // read: its image is made on the program's own bytes, which are touched only when drawn.
    static std::optional<PixelPicture> open(const QString& path);
    // The stored form of `part` (converted to premultiplied ARGB32) lying at `area` in a whole
    // picture of `wholeSize`; empty when a name or size does not fit the header.
    static QByteArray encode(const QImage& part, QRect area, QSize wholeSize, int scale,
                             const QString& over);

    // The smallest rectangle, in whole logical pixels (given in device pixels), holding every
    // pixel in which two premultiplied ARGB32 images of one size differ; empty when they match.
    static QRect differingArea(const QImage& a, const QImage& b, int scale);
};

}  // namespace vp
