#pragma once

#include "platform/qt/ui/PictureLabel.h"
#include "platform/qt/ui/QtView.h"

namespace vp {

// An image view showing pictures of the application's resources (":/images/<name>"), each
// decoded once for the screen's density (see PictureLabel).
class QtImageView : public QtView, public ImageView {
public:
    QtImageView(PictureLabel* label, Finder finder);

    void setImageNamed(const std::string& name) override;
    void setMovesWindow(bool movesWindow) override;

    // The name of the picture shown, empty when none.
    const std::string& imageName() const { return imageName_; }

private:
    QPointer<PictureLabel> label_;
    std::string imageName_;
};

}  // namespace vp
