#pragma once

#include <QDBusVirtualObject>

#include <functional>

namespace vp {

// The org.freedesktop.Application object on the session bus. It reads each call's arguments
// itself, before Qt converts them: a call with a link over CommandLine::kLongestLink, or with
// more than 64 entries of platform data, is refused with an error before any work (a peer of
// the same user could otherwise keep the window busy for seconds with one call).
class ApplicationBusObject : public QDBusVirtualObject {
public:
    // comeForward is called for Activate, and for Open with a vantop: link.
    explicit ApplicationBusObject(std::function<void()> comeForward);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    std::function<void()> comeForward_;
};

}  // namespace vp
