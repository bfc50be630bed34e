/*
 * Shows a picture from the program's image resources, chosen by plain name, in a label; without a
 * label the calls do nothing.
 */
#include "platform/qt/QtImageView.h"

namespace vp {

QtImageView::QtImageView(PictureLabel* label, Finder finder)
    : QtView(label, std::move(finder)), label_(label) {}

void QtImageView::setImageNamed(const std::string& name) {
    if (!label_) return;
    const bool plainName = !name.empty() && name.find('/') == std::string::npos;
    const QPixmap picture =
        plainName ? QPixmap(":/images/" + QString::fromStdString(name)) : QPixmap();
    // Stays empty when nothing was loaded, so the stored name always matches the picture shown.
    imageName_ = picture.isNull() ? std::string() : name;
    label_->setPicture(picture);
}

void QtImageView::setMovesWindow(bool movesWindow) {
    if (label_) label_->setMovesWindow(movesWindow);
}

}  // namespace vp
