/*
 * Passes picture requests on to a label, doing nothing once it is destroyed.
 */
#include "platform/qt/ui/QtImageView.h"

namespace vp {

QtImageView::QtImageView(PictureLabel* label, Finder finder)
    : QtView(label, std::move(finder)), label_(label) {}

void QtImageView::setImageNamed(const std::string& name) {
    if (!label_) return;
    // A failed load clears the name, even when an earlier picture had succeeded.
    imageName_ = label_->showPicture(QString::fromStdString(name)) ? name : std::string();
}

void QtImageView::setMovesWindow(bool movesWindow) {
    if (label_) label_->setMovesWindow(movesWindow);
}

}  // namespace vp
