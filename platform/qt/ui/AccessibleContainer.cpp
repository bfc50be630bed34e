/*
 * Replaces Qt's accessible interface for plain QWidget containers with one that leaves decorative
 * children out. install() registers a factory, which Qt asks when it needs an interface for an
 * object. Child count, lookup and index all go through shownChildren(), so they agree on the same
 * filtered order.
 */
#include "platform/qt/ui/AccessibleContainer.h"

#include <QAccessible>

namespace vp {

namespace {

bool isDecoration(const QWidget* widget) {
    if (widget->property("accessibilityHidden").toBool()) return true;
    return widget->metaObject() == &QWidget::staticMetaObject &&
           widget->accessibleName().isEmpty() && widget->children().isEmpty();
}

// Qt also tries the names of an object's base classes, so "QWidget" arrives for derived widgets
// too; the meta-object comparison keeps those out. Null leaves the object to other factories.
QAccessibleInterface* containerFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String("QWidget") || widget->isWindow() ||
        widget->metaObject() != &QWidget::staticMetaObject) {
        return nullptr;
    }
    return new AccessibleContainer(widget);
}

}  // namespace

AccessibleContainer::AccessibleContainer(QWidget* container) : QAccessibleWidget(container) {}

// Built afresh on each call, so an index holds only until the children change. Invisible children
// still count.
QList<QWidget*> AccessibleContainer::shownChildren() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !isDecoration(child)) shown << child;
    }
    return shown;
}

int AccessibleContainer::childCount() const { return int(shownChildren().size()); }

QAccessibleInterface* AccessibleContainer::child(int index) const {
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    // An object that is no widget casts to null, which the list never holds, giving -1.
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

void AccessibleContainer::install() {
    static const bool installed = [] {
        QAccessible::installFactory(containerFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace vp
