#include "platform/qt/ui/PictureLabel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vp {

namespace {

constexpr int kDensestScale = 3;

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

// The smallest rectangle holding every pixel in which the two images (same size and format)
// differ; empty when they are the same.
QRect differingPixels(const QImage& a, const QImage& b) {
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
        int x = 0;
        while (rowA[x] == rowB[x]) ++x;
        left = std::min(left, x);
        x = a.width() - 1;
        while (rowA[x] == rowB[x]) --x;
        right = std::max(right, x);
    }
    if (top < 0) return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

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
    const QRect before = shown_ ? widgetArea(*shown_) : rect();
    const Picture* next = picture(name);
    shown_ = next;
    shownName_ = next ? name : QString();
    if (scale_ != scaleBefore) {
        update();
    } else {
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
    return &pictures_.emplace(name, std::move(*decoded)).first->second;
}

std::optional<PictureLabel::Picture> PictureLabel::decode(const QString& name) const {
    const PictureFile file = fileFor(name, devicePixelRatioF());
    if (file.path.isEmpty()) return std::nullopt;
    QImage image(file.path);
    if (image.isNull()) return std::nullopt;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QSize logical = image.size() / file.scale;
    image.setDevicePixelRatio(file.scale);

    const QImage ground = ground_ ? ground_->pixels.toImage() : QImage();
    if (ground.size() != image.size() || ground.devicePixelRatio() != file.scale ||
        ground.format() != image.format()) {
        return Picture{QPixmap::fromImage(std::move(image)), QRect(QPoint(), logical), false};
    }
    const QRect differing = differingPixels(ground, image);
    if (differing.isEmpty()) return Picture{QPixmap(), QRect(), true};
    // Whole logical pixels, so that the part lands on device pixels at any scale.
    const QRect area(QPoint(differing.left() / file.scale, differing.top() / file.scale),
                     QPoint((differing.right() + file.scale) / file.scale - 1,
                            (differing.bottom() + file.scale) / file.scale - 1));
    QImage part = image.copy(QRect(area.topLeft() * file.scale, area.size() * file.scale));
    part.setDevicePixelRatio(file.scale);
    return Picture{QPixmap::fromImage(std::move(part)), area, true};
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
    toPrepare_.clear();
    if (!groundName.isEmpty()) {
        ground_ = decode(groundName);
        if (ground_) groundName_ = groundName;
    }
    if (painted_) QTimer::singleShot(0, this, &PictureLabel::prepareOthers);
}

void PictureLabel::prepareOthers() {
    if (!ground_) return;
    const qreal ratio = devicePixelRatioF();
    const QDir folder(QStringLiteral(":/images"));
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (name.contains(QLatin1Char('@')) || name == groundName_ || pictures_.count(name)) {
            continue;
        }
        // Only the header is read here; pictures of another size are never shown over the ground.
        const PictureFile file = fileFor(name, ratio);
        if (QImageReader(file.path).size() / file.scale == ground_->area.size()) {
            toPrepare_.push_back(name);
        }
    }
    prepareNext();
}

void PictureLabel::prepareNext() {
    if (toPrepare_.empty()) return;
    const QString name = toPrepare_.front();
    toPrepare_.pop_front();
    picture(name);
    if (!toPrepare_.empty()) QTimer::singleShot(0, this, &PictureLabel::prepareNext);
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
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &PictureLabel::prepareOthers);
    }
    if (scaleFor(devicePixelRatioF()) != scale_ && !shownName_.isEmpty()) {
        shown_ = picture(shownName_);
    }
    if (!shown_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!shown_->overGround) {
        painter.drawPixmap(rect(), shown_->pixels);
        return;
    }
    // The ground around the picture's own part, and that part over it.
    const QRect area = widgetArea(*shown_);
    painter.setClipRegion(QRegion(rect()).subtracted(area));
    painter.drawPixmap(rect(), ground_->pixels);
    painter.setClipping(false);
    if (!shown_->pixels.isNull()) painter.drawPixmap(area, shown_->pixels);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    if (movesWindow_ && event->button() == Qt::LeftButton) {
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
