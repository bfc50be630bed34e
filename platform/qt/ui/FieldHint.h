#pragma once

#include <QObject>

class QLineEdit;

namespace vp {

// Shows an empty field's hint also while the field has the focus. A line edit whose text is
// centred leaves its hint out while it is focused (to keep the cursor clear of it), which for
// the read-only number field, focused from the launch on, meant the hint never showed.
class FieldHint : public QObject {
public:
    // The hint lives as long as the field.
    static void install(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FieldHint(QLineEdit* field);
    // Where the line edit would draw it: true when it leaves that to us.
    bool leftOutByField() const;
    void draw();

    QLineEdit* field_;
};

}  // namespace vp
