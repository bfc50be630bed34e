#pragma once

#include <QRect>

class QLineEdit;

namespace vp {

// Where a line edit draws its text, its hint included: the style's contents rectangle, less the
// text margins and the line edit's own horizontal margin. A text wider than this is scrolled.
QRect lineEditArea(const QLineEdit* field);

}  // namespace vp
