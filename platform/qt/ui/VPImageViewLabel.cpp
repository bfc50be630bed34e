/*
 * Marks a picture label with a class name in a property.
 */
#include "platform/qt/ui/VPImageViewLabel.h"

namespace vp {

VPImageViewLabel::VPImageViewLabel(QWidget* parent) : PictureLabel(parent) {
    setProperty("designerClass", QStringLiteral("VPImageView"));
}

}  // namespace vp
