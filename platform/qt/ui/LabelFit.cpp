/*
 * Finds the largest size at which a label fits its area, measuring it first on one line and then
 * wrapped, from the full size down each time.
 */
#include "platform/qt/ui/LabelFit.h"

#include <QFontMetrics>

#include <algorithm>

namespace vp {

namespace {

bool within(const QRect& needed, const QRect& area) {
    return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace

LabelFit LabelFit::of(const QFont& font, const QString& text, const QRect& area, int flags) {
    LabelFit fit{font, flags, false};
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    // A slightly smaller font on one line reads better than a label broken in two.
    const int smallestOnOneLine = std::max(kSmallestPixelSize, largest * 4 / 5);
    const auto tryAt = [&](int pixelSize, int tried) {
        fit.font.setPixelSize(pixelSize);
        if (!within(QFontMetrics(fit.font).boundingRect(area, tried, text), area)) return false;
        // A 20 pixel font is tried on one line from 20 to 16, then wrapped from 20 to 9.
        fit.flags = tried;
        fit.fits = true;
        return true;
    };
    for (int pixelSize = largest; pixelSize >= smallestOnOneLine; --pixelSize) {
        if (tryAt(pixelSize, flags)) return fit;
    }
    for (int pixelSize = largest; pixelSize >= kSmallestPixelSize; --pixelSize) {
        if (tryAt(pixelSize, flags | Qt::TextWordWrap)) return fit;
    }
    // Nothing fitted: the font keeps the last size tried, or its own when it began below 9.
    fit.flags = flags | Qt::TextWordWrap;
    return fit;
}

}  // namespace vp
