/*
 * Shows named pictures from the application's resources and limits repaints to the areas that
 * change. showPicture asks picture() for a held Picture, which has decode() make a new one when
 * needed, and paintEvent draws it. The first picture decoded becomes ground_; later ones of its
 * size and scale are kept as the part that differs. shown_ points into ground_ or pictures_, so
 * useRatioOfScreen clears it together with them when the screen's scale changes, and paintEvent
 * finds the picture again by shownName_.
 */
#include "platform/qt/ui/PictureLabel.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vp {

namespace {

constexpr int kDensestScale = 3;

// 1.25 gives 2, and so does 2.005, since 1.995 rounds up to 2; ratios above 3 stay at 3.
int scaleFor(qreal devicePixelRatio) {
    // A ratio a hair above a whole number is that number.
    return std::clamp(int(std::ceil(devicePixelRatio - 0.01)), 1, kDensestScale);
}

QString drawingPath(const QString& name, int scale) {
    const QString path = QStringLiteral(":/images/") + name;
    if (scale == 1) return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return QString();
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// Where the build put the drawing's pixels ready to show: ":/images/NAME@2x.png" has
// ":/pixels/NAME@2x.argb".
QString pixelPath(const QString& drawing) {
    QString path = drawing;
    path.replace(QStringLiteral(":/images/"), QStringLiteral(":/pixels/"));
    if (path.endsWith(QStringLiteral(".png"))) path.chop(4);
    return path + QStringLiteral(".argb");
}

// QPoint and QSize round when divided, so this is exact only for areas on whole logical pixels:
// (40,20) 80x60 at scale 2 becomes (20,10) 40x30.
QRect logicalArea(const QRect& devicePixels, int scale) {
    return QRect(devicePixels.topLeft() / scale, devicePixels.size() / scale);
}

}  // namespace

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

// A ratio of 1.5 wants scale 2 and tries @2x, then @3x, and after those the plain file. An empty
// name or one with a slash finds nothing.
PictureLabel::PictureFile PictureLabel::fileFor(const QString& name, qreal devicePixelRatio) {
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) return {};
    const int wanted = scaleFor(devicePixelRatio);
    for (int scale = wanted; scale <= kDensestScale; ++scale) {
        const QString path = drawingPath(name, scale);
        if (!path.isEmpty() && QFile::exists(path)) return {path, scale};
    }
    for (int scale = wanted - 1; scale >= 1; --scale) {
        const QString path = drawingPath(name, scale);
        if (QFile::exists(path)) return {path, scale};
    }
    return {};
}

bool PictureLabel::showPicture(const QString& name) {
    const int scaleBefore = scale_;
    // Taken before picture() runs, which may drop both the picture shown_ points to and the ground
    // that widgetArea measures by.
    const QRect before = shown_ ? widgetArea(*shown_) : rect();
    const Picture* next = picture(name);
    shown_ = next;
    shownName_ = next ? name : QString();
    if (scale_ != scaleBefore) {
        update();
    } else {
        // The ground's own area is empty, so going from a press picture back to it repaints one
        // key, and going between two press pictures repaints both keys. Starting or ending with no
        // picture repaints the whole label.
        update(QRegion(before) + (next ? widgetArea(*next) : rect()));
    }
    return next != nullptr;
}

const PictureLabel::Picture* PictureLabel::picture(const QString& name) {
    useRatioOfScreen();
    if (ground_ && name == groundName_) return &*ground_;
    if (const auto held = pictures_.find(name); held != pictures_.end()) return &held->second;
    std::optional<Picture> decoded = decode(name);
    if (!decoded) return nullptr;
    if (!ground_) {
        ground_ = std::move(decoded);
        groundName_ = name;
        return &*ground_;
    }
    // Map nodes stay where they are as others are added, so shown_ stays valid until the map is
    // cleared.
    return &pictures_.emplace(name, std::move(*decoded)).first->second;
}

std::optional<PixelPicture> PictureLabel::drawing(const QString& name) const {
    const PictureFile file = fileFor(name, devicePixelRatioF());
    if (file.path.isEmpty()) return std::nullopt;
    std::optional<PixelPicture> pixels = PixelPicture::open(pixelPath(file.path));
    if (pixels && pixels->scale == file.scale) return pixels;
    // A picture the build left as PNG only (or whose pixels are damaged) is decoded.
    QImage image(file.path);
    if (image.isNull()) return std::nullopt;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);  // as stored pixels: the scale is kept beside
    const QRect whole = image.rect();
    return PixelPicture{std::move(image), whole, whole.size(), file.scale, QString()};
}

std::optional<PixelPicture> PictureLabel::wholeDrawing(PixelPicture part) const {
    if (part.over.isEmpty()) return part;
    std::optional<PixelPicture> under = drawing(part.over);
    // One level is resolved: the picture below must itself be whole, which also rules out a
    // picture drawn over itself.
    if (!under || !under->over.isEmpty() || under->wholeSize != part.wholeSize ||
        under->scale != part.scale) {
        return std::nullopt;
    }
    QImage whole = under->part.copy();
    QPainter painter(&whole);
    // Source replaces the pixels below, alpha included; the default mode would let them show
    // through where the part is translucent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(part.area.topLeft(), part.part);
    painter.end();
    return PixelPicture{std::move(whole), under->area, part.wholeSize, part.scale, QString()};
}

std::optional<PictureLabel::Picture> PictureLabel::decode(const QString& name) const {
    std::optional<PixelPicture> drawn = drawing(name);
    if (!drawn) return std::nullopt;
    const int scale = drawn->scale;
    const bool overGround =
        ground_ && ground_->scale == scale && ground_->pixels.size() == drawn->wholeSize;
    if (overGround && !drawn->over.isEmpty() && drawn->over == groundName_) {
        // Stored as its part over this label's ground: shown as it lies.
        return Picture{drawn->part, logicalArea(drawn->area, scale), scale, true};
    }
    drawn = wholeDrawing(std::move(*drawn));
    if (!drawn) return std::nullopt;
    if (!overGround) {
        return Picture{drawn->part, QRect(QPoint(), drawn->wholeSize / scale), scale, false};
    }
    const QRect differing = PixelPicture::differingArea(ground_->pixels, drawn->part, scale);
    // Equal to the ground: null pixels and an empty area, which paintEvent shows as the ground
    // alone.
    if (differing.isEmpty()) return Picture{QImage(), QRect(), scale, true};
    return Picture{drawn->part.copy(differing), logicalArea(differing, scale), scale, true};
}

QRect PictureLabel::widgetArea(const Picture& picture) const {
    if (ground_ && &picture == &*ground_) return QRect();
    if (!picture.overGround) return rect();
    const QSize groundSize = ground_->area.size();
    if (groundSize == size() || groundSize.isEmpty()) return picture.area;
    const qreal x = qreal(width()) / groundSize.width();
    const qreal y = qreal(height()) / groundSize.height();
    return QRectF(picture.area.x() * x, picture.area.y() * y, picture.area.width() * x,
                  picture.area.height() * y)
        .toAlignedRect();
}

void PictureLabel::useRatioOfScreen() {
    const int scale = scaleFor(devicePixelRatioF());
    if (scale == scale_) return;
    // Moved to a screen of another density: nothing decoded for the old one is kept.
    scale_ = scale;
    const QString groundName = groundName_;
    ground_.reset();
    groundName_.clear();
    pictures_.clear();
    shown_ = nullptr;
    // With ground_ empty, decode keeps the old ground whole again, ready before other pictures are
    // compared with it. If it cannot be read, the next picture decoded takes its place.
    if (!groundName.isEmpty()) {
        ground_ = decode(groundName);
        if (ground_) groundName_ = groundName;
    }
}

std::size_t PictureLabel::heldPictureCount() const { return (ground_ ? 1 : 0) + pictures_.size(); }

qint64 PictureLabel::heldPixelCount() const {
    qint64 pixels = ground_ ? qint64(ground_->pixels.width()) * ground_->pixels.height() : 0;
    for (const auto& [name, picture] : pictures_) {
        pixels += qint64(picture.pixels.width()) * picture.pixels.height();
    }
    return pixels;
}

void PictureLabel::paintEvent(QPaintEvent*) {
    // The ratio can change between calls of showPicture; the name outlasts that, the pointer does
    // not.
    if (scaleFor(devicePixelRatioF()) != scale_ && !shownName_.isEmpty()) {
        shown_ = picture(shownName_);
    }
    if (!shown_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto drawWhole = [&painter](const QRect& target, const QImage& pixels) {
        painter.drawImage(QRectF(target), pixels, QRectF(pixels.rect()));
    };
    if (!shown_->overGround) {
        drawWhole(rect(), shown_->pixels);
        return;
    }
    // The ground around the picture's own part, and that part over it. The ground goes one
    // rectangle at a time: under a clip of several rectangles QPainter blends it line by line,
    // spread over Qt's thread pool, where a single rectangle is a plain copy.
    const QRect area = widgetArea(*shown_);
    const QImage& ground = ground_->pixels;
    const double xScale = double(ground.width()) / width();
    const double yScale = double(ground.height()) / height();
    for (const QRect& part : QRegion(rect()).subtracted(area)) {
        painter.drawImage(QRectF(part), ground,
                          QRectF(part.x() * xScale, part.y() * yScale, part.width() * xScale,
                                 part.height() * yScale));
    }
    if (!shown_->pixels.isNull()) drawWhole(area, shown_->pixels);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    if (movesWindow_ && event->button() == Qt::LeftButton) {
        // There is no handle until the native window is created, and the platform may decline the
        // move; either way the press goes on to QLabel.
        if (QWindow* handle = window()->windowHandle()) {
            if (handle->startSystemMove()) {
                event->accept();
                return;
            }
        }
    }
    QLabel::mousePressEvent(event);
}

}  // namespace vp
