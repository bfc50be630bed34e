#pragma once

#include <QProxyStyle>

namespace vp {

// The look of the controls in the interface descriptions, drawn by code instead of style sheets
// (which cost a parse and a rule match per widget before the first paint): a control names its
// look in the dynamic property "look" (keypadKey, deleteKey, callKey, panelKey, panelCallKey,
// numberField, panelField, panel, menuBar). Rounded fills and focus rings are drawn as Qt's style
// sheets draw them, so the pixels are the same. Everything else is the desktop's style.
class ControlStyle : public QProxyStyle {
    Q_OBJECT

public:
    ControlStyle();

    // Makes the application's style a ControlStyle over the desktop's, unless it is one already.
    // Before the first widget is made, so that Qt's own widgets take their icons from it too.
    static void install();

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    // The menu bar's extension arrows are decoded only when first shown.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace vp
