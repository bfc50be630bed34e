#pragma once

#include <QWidget>

#include "platform/qt/ui/PictureLabel.h"

namespace vp {

// The picture label the interface descriptions use for image views. It reports its class to the
// controller as "VPImageView", the name by which the controller knows the views that move the
// window.
class VPImageViewLabel : public PictureLabel {
    Q_OBJECT
public:
    explicit VPImageViewLabel(QWidget* parent = nullptr);
};

}  // namespace vp
