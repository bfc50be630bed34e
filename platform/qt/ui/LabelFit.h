#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace vp {

// A key's label as it is drawn so that the whole of it shows: on one line in the key's own font
// where it fits, else wrapped at its spaces, else in a smaller font, down to a smallest one
// that stays readable. A translated label can be much longer than the English one.
struct LabelFit {
    QFont font;
    int flags = 0;
    bool fits = false;  // false: even the smallest font, wrapped, spills out of the area

    static constexpr int kSmallestPixelSize = 9;
    static LabelFit of(const QFont& font, const QString& text, const QRect& area, int flags);
};

}  // namespace vp
