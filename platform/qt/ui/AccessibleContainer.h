#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

namespace vp {

// What a plain container shows an accessibility client: its children, less those that are no
// controls: the ones the interface description marks "accessibilityHidden" (decorative
// pictures, the hidden capture field) and empty, unnamed plain widgets (painted backgrounds).
class AccessibleContainer : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget* container);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Gives every plain container of the program this accessible side, from now on.
    static void install();

private:
    QList<QWidget*> shownChildren() const;
};

}  // namespace vp
