/*
 * Puts off making an icon until it is drawn or measured: those methods all go through icon(),
 * which runs the given function once and keeps the result in state shared with every clone, so
 * copies of a QIcon do not make it again.
 */
#include "platform/qt/ui/DeferredIconEngine.h"

#include <QPainter>

#include <utility>

namespace vp {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : shared_(std::make_shared<Shared>()) {
    shared_->make = std::move(make);
}

const QIcon& DeferredIconEngine::icon() {
    if (!shared_->made) {
        // Set before the function runs, so a nested call gets the still empty icon instead of
        // starting over.
        shared_->made = true;
        if (shared_->make) shared_->icon = shared_->make();
        // Frees whatever the function captured.
        shared_->make = nullptr;
    }
    return shared_->icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

}  // namespace vp
