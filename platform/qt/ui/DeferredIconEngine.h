#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>

namespace vp {

// An icon that is made only when it is first drawn or measured: Qt's widgets make icons that
// are rarely shown (the menu bar's extension button) as they are built, and decoding one
// brings in the image format plugins before the window's first paint.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("vp::DeferredIconEngine"); }

    // Whether the icon has been made yet.
    bool made() const { return shared_->made; }

private:
    struct Shared {
        std::function<QIcon()> make;
        QIcon icon;
        bool made = false;
    };
    const QIcon& icon();

    std::shared_ptr<Shared> shared_;
};

}  // namespace vp
