// The number fields of both programs, rendered: an empty field shows its hint, focused or not,
// and a long number shows whole, from its first digit to its last.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/LineEditArea.h"
#include "tests/qt/support/BoundProgram.h"

namespace vp {
namespace {

struct Field {
    InterfaceLoader::Description description;
    const char* name;
};

const Field kFields[] = {{InterfaceLoader::Vantopad, "numText"},
                         {InterfaceLoader::VPDialer, "numTextField"}};

std::string nameOf(const Field& field) { return field.name; }

// One program's window, shown and active, its controller bound.
class Shown : public BoundProgram {
public:
    explicit Shown(InterfaceLoader::Description description) : BoundProgram(description) {
        showActive();
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
};

// The columns in which two renderings of a field differ: [first, last], or {-1, -1}.
std::pair<int, int> differingColumns(const QImage& a, const QImage& b) {
    int first = -1, last = -1;
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QImage render(QWidget* widget) { return widget->grab().toImage(); }

// What is cut off of a number shown in the field, or nothing: its pixels must span its whole
// width at the field's font, inside the field's text area (a text too wide for the area is
// scrolled, and shows only as wide as it).
std::string cutOff(const QLineEdit* field, const QString& number, const QImage& withNumber,
                   const QImage& empty) {
    const auto [first, last] = differingColumns(withNumber, empty);
    if (first < 0) return "everything";
    const QRect area = lineEditArea(field);
    // Glyphs' side bearings leave a few columns of the advance blank.
    constexpr int kBearings = 4;
    if (last - first + 1 < field->fontMetrics().horizontalAdvance(number) - kBearings) {
        return "a part";
    }
    if (first < area.left() || last > area.right()) return "what lies outside the text area";
    return {};
}

class NumberField : public testing::TestWithParam<Field> {};

TEST_P(NumberField, ShowsItsHintWhileEmptyFocusedOrNot) {
    Shown shown(GetParam().description);
    QLineEdit* field = shown.field(GetParam().name);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->text().isEmpty());
    // Where the launch leaves the focus.
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field->hasFocus());
    const QString hint = field->placeholderText();
    ASSERT_FALSE(hint.isEmpty());

    const QImage focused = render(field);
    field->setPlaceholderText(QString());
    const QImage focusedWithoutHint = render(field);
    field->setPlaceholderText(hint);
    const auto [first, last] = differingColumns(focused, focusedWithoutHint);
    ASSERT_GE(first, 0) << "no hint drawn while focused";
    // The hint is the whole text, drawn inside the field's text area.
    const QRect area = lineEditArea(field);
    EXPECT_GE(first, area.left());
    EXPECT_LE(last, area.right());
    EXPECT_GE(last - first, field->fontMetrics().horizontalAdvance(hint) * 9 / 10);

    if (field->isReadOnly()) {
        // Where the field itself draws it without the focus (an editable field's cursor would
        // stand beside it).
        field->clearFocus();
        ASSERT_FALSE(field->hasFocus());
        field->setPlaceholderText(QString());
        const QImage unfocusedWithoutHint = render(field);
        field->setPlaceholderText(hint);
        const QImage unfocused = render(field);
        EXPECT_EQ(differingColumns(unfocused, unfocusedWithoutHint), std::make_pair(first, last));
    }
}

// A number that must show from its first digit to its last, and its cursor at the end.
TEST_P(NumberField, ShowsALongNumberWhole) {
    Shown shown(GetParam().description);
    QLineEdit* field = shown.field(GetParam().name);
    ASSERT_NE(field, nullptr);
    const QString hint = field->placeholderText();
    const int ownPixelSize = field->font().pixelSize();
    for (const QString& number :
         {QStringLiteral("011 813123456789"), QStringLiteral("+1 (555) 123-4567"),
          QStringLiteral("+44 20 7946 0958 12"), QStringLiteral("*#06#*#06#*#06#*#"),
          QStringLiteral("0118 999 881 999 119 725")}) {
        SCOPED_TRACE(number.toStdString());
        field->setPlaceholderText(QString());
        field->clear();
        const QImage empty = render(field);
        field->setText(number);
        EXPECT_EQ(field->cursorPosition(), number.size());
        const QImage shownNumber = render(field);
        EXPECT_EQ(cutOff(field, number, shownNumber, empty), "");
        EXPECT_LE(field->font().pixelSize(), ownPixelSize);
    }
    // A short number takes the field's own size again, and so does the hint.
    field->setText(QStringLiteral("5"));
    EXPECT_EQ(field->font().pixelSize(), ownPixelSize);
    field->clear();
    field->setPlaceholderText(hint);
    EXPECT_EQ(field->font().pixelSize(), ownPixelSize);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, NumberField, testing::ValuesIn(kFields),
                         [](const testing::TestParamInfo<Field>& row) {
                             return nameOf(row.param);
                         });

// The check above does see a cut: a plain field of the keypad's size scrolls a long number.
TEST(NumberFieldCheck, SeesTheFirstDigitCutOffInAPlainField) {
    QLineEdit field;
    field.setFrame(false);
    field.setAlignment(Qt::AlignCenter);
    QFont font = field.font();
    font.setPixelSize(24);
    field.setFont(font);
    field.resize(232, 48);
    field.show();
    const QImage empty = render(&field);
    field.setText(QStringLiteral("011 813123456789"));
    EXPECT_EQ(cutOff(&field, field.text(), render(&field), empty), "a part");
}

}  // namespace
}  // namespace vp
