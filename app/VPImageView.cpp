/*
 * Turns on window dragging for the wrapped view and makes tag lookups return the wrapper, so
 * callers never get hold of the inner view in its place.
 */
#include "app/VPImageView.h"

namespace vp {

VPImageView::VPImageView(ImageView& base) : base_(base) {
    base_.setMovesWindow(mouseDownCanMoveWindow());
}

View* VPImageView::viewWithTag(std::int64_t tag) {
    View* found = base_.viewWithTag(tag);
    return found == &base_ ? this : found;
}

}  // namespace vp
