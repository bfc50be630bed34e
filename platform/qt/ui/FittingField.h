#pragma once

#include <QObject>

class QLineEdit;

namespace vp {

// Keeps the whole of a number field's text in view, or its hint while it is empty: where it is
// wider than the field the font shrinks as far as it must, down to a smallest size, and it
// grows back to the field's own size as the text gets shorter. A long number, or a hint
// translated into a longer language, shows whole rather than cut off.
class FittingField : public QObject {
public:
    static constexpr int kSmallestPixelSize = 12;

    // The fitting lives as long as the field.
    static void install(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FittingField(QLineEdit* field);
    void fit();

    QLineEdit* field_;
    int ownPixelSize_ = 0;  // the field's size as its style gave it, once polished
    bool fitting_ = false;
};

}  // namespace vp
