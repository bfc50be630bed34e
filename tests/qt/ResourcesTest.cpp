/*
 * Checks the embedded keypad pictures, the raw pixels stored beside them, the label that shows
 * them and the key tones. One table of keys drives most tests: a key's tag gives the names of its
 * press picture and its sound, its row and column give the cell to inspect, and its two
 * frequencies say what the sound must contain. Decoded PNGs act as the reference for the stored
 * pixels and for what the label renders. The ":/" paths resolve only once the fixture has
 * registered the resources. Tones are parsed from WAV bytes and measured one frequency at a time.
 */
#include "platform/qt/ui/PictureLabel.h"
#include "platform/qt/ui/PixelPicture.h"
#include "resources/Resources.h"
#include "resources/tools/KeypadLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QResource>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace vp {
namespace {

// Taken as the last entry, so deviceScales must stay in ascending order for this to be the
// densest.
constexpr int densest = KeypadLayout::deviceScales.back();

// The keypad as a telephone lays it out, with each key's tone pair (low, high in Hz).
struct KeyCase {
    // Names the key's files, such as 5down.png and 5.wav, and must equal the tag
    // KeypadLayout::keys holds at the same place.
    std::int64_t tag;
    int row;
    int column;
    double lowHz;
    double highHz;
};
// Keys in one row share the low tone and keys in one column share the high one. Row and column are
// spelled out because the tags of the bottom row (210, 0, 550) don't follow from position.
const KeyCase keyCases[] = {
    {1, 0, 0, 697, 1209}, {2, 0, 1, 697, 1336},   {3, 0, 2, 697, 1477}, {4, 1, 0, 770, 1209},
    {5, 1, 1, 770, 1336}, {6, 1, 2, 770, 1477},   {7, 2, 0, 852, 1209}, {8, 2, 1, 852, 1336},
    {9, 2, 2, 852, 1477}, {210, 3, 0, 941, 1209}, {0, 3, 1, 941, 1336}, {550, 3, 2, 941, 1477},
};
// The four row tones and three column tones of keyCases. The tone test takes from here the five
// that a key must not contain.
const double allToneFrequencies[] = {697, 770, 852, 941, 1209, 1336, 1477};

class ResourcesTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite, because a resource path opened earlier would
    // find nothing.
    static void SetUpTestSuite() { initResources(); }
};

// The file of the picture drawn at a scale: NAME.png, NAME@2x.png, NAME@3x.png.
QString fileName(const QString& name, int scale) {
    if (scale == 1) return name;
    return QString(name).replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(scale));
}

// A file that can't be loaded gives a null image of size 0x0, which the callers' size or null
// checks catch. The result is not premultiplied, so over() and lightness() can apply alpha
// themselves.
QImage picture(const QString& name, int scale = densest) {
    return QImage(QStringLiteral(":/images/") + fileName(name, scale))
        .convertToFormat(QImage::Format_ARGB32);
}

// Every keypad and delete-key picture.
std::vector<QString> keypadPictureNames() {
    std::vector<QString> names{QStringLiteral("phone.png"), QStringLiteral("back.png"),
                               QStringLiteral("backdown.png")};
    for (const KeyCase& key : keyCases) names.push_back(QStringLiteral("%1down.png").arg(key.tag));
    return names;
}

// Layout units times the scale. With a cell side of 92, key 6 (row 1, column 2) at scale 2 starts
// at (368, 184) and is 184 pixels square.
QRect cellInDevicePixels(int row, int column, int scale = densest) {
    const int side = KeypadLayout::cellSize * scale;
    return QRect(column * side, row * side, side, side);
}

// Light the picture sends towards the viewer over a black background.
double lightness(const QImage& image, const QRect& area) {
    // A sum and not a mean, so two results compare only over areas of equal size. An opaque white
    // pixel adds 255, a fully transparent one adds 0 whatever colour it hides. QRect's bottom()
    // and right() are the last row and column inside, hence the <= in both loops.
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += qGray(pixel) * qAlpha(pixel) / 255.0;
        }
    }
    return sum;
}

TEST_F(ResourcesTest, EveryPictureLoadsAtItsDevicePixelSizeAtEveryScale) {
    for (const int scale : KeypadLayout::deviceScales) {
        SCOPED_TRACE(scale);
        const QSize keypad(KeypadLayout::pictureWidth * scale, KeypadLayout::pictureHeight * scale);
        const QSize deleteKey(KeypadLayout::deleteKeyWidth * scale,
                              KeypadLayout::deleteKeyHeight * scale);
        for (const QString& name : keypadPictureNames()) {
            // Both delete-key names begin with "back" and have their own size; the other names are
            // drawn at the whole keypad's size.
            const bool isDeleteKey = name.startsWith(QStringLiteral("back"));
            EXPECT_EQ(picture(name, scale).size(), isDeleteKey ? deleteKey : keypad)
                << name.toStdString();
        }
    }
    // Written as plain numbers, so a changed layout constant can't pass merely because pictures
    // and constants moved together: 828 is 3 × 276 and 1104 is 3 × 368.
    EXPECT_EQ(picture(QStringLiteral("phone.png"), 3).size(), QSize(828, 1104));
    for (const char* icon : {"vantopad.png", "vpdialer.png"}) {
        EXPECT_EQ(picture(QString::fromLatin1(icon), 1).size(), QSize(256, 256)) << icon;
    }
}

// How far two pictures of one size are apart, channel by channel on premultiplied colour.
struct Difference {
    double mean = 0;  // in levels of 255, over every channel of every pixel
    // Not bounded by the scaling test, only printed when the mean is too high.
    double largest = 0;
    double farShare = 0;  // share of pixels with a channel more than 32 levels off
};

// Both images must have the same non-zero size: the loops run over the first one's rows and
// columns, and the totals are divided by its pixel count. Premultiplying first makes the colour
// hidden in fully transparent pixels irrelevant. In a 100-pixel picture with one pixel off by 40
// in one channel, mean is 40 / 400 = 0.1, largest is 40 and farShare is 0.01.
Difference differenceBetween(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Difference difference;
    double far = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            double worst = 0;
            // The four shifts pick out blue, green, red and alpha, so a difference in transparency
            // counts like one in colour.
            for (const int shift : {0, 8, 16, 24}) {
                const double d = std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
                difference.mean += d;
                worst = std::max(worst, d);
            }
            difference.largest = std::max(difference.largest, worst);
            // Judged by the worst channel, so a pixel counts once however many of its channels are
            // off.
            if (worst > 32) ++far;
        }
    }
    const double pixels = double(x.width()) * x.height();
    difference.mean /= 4 * pixels;
    difference.farShare = far / pixels;
    return difference;
}

// The program used to show the densest drawing scaled down to the screen; each less dense
// drawing shows the same picture, told apart only where edges are smoothed.
TEST_F(ResourcesTest, EachScaleShowsTheDensestDrawingScaledDown) {
    for (const QString& name : keypadPictureNames()) {
        const QImage reference = picture(name, densest);
        for (const int scale : KeypadLayout::deviceScales) {
            if (scale == densest) continue;
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(scale) + "x");
            const QImage drawn = picture(name, scale);
            ASSERT_FALSE(drawn.isNull());
            // Smooth scaling averages neighbouring pixels. In premultiplied form a transparent
            // neighbour adds no colour of its own, so edges don't pick up a fringe.
            const QImage scaledDown =
                reference.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const Difference difference = differenceBetween(drawn, scaledDown);
            // The two limits complement each other: the mean catches a slight shift over the whole
            // picture, the share catches a small area that is plainly different. At 276x368
            // pixels, 0.005 leaves room for 507 far-off pixels.
            EXPECT_LT(difference.mean, 1.0) << "largest " << difference.largest;
            EXPECT_LT(difference.farShare, 0.005);
        }
    }
}

TEST_F(ResourcesTest, KeysAreCirclesCentredInTheirCellsOnATransparentGround) {
    for (const int scale : KeypadLayout::deviceScales) {
        SCOPED_TRACE(scale);
        const QImage phone = picture(QStringLiteral("phone.png"), scale);
        ASSERT_FALSE(phone.isNull());
        // Halved in layout units before scaling, so an odd diameter would lose its half at every
        // scale.
        const int radius = KeypadLayout::keyDiameter / 2 * scale;
        // Keeps the probes off the smoothed rim: 2 pixels at scale 1, 4 at scale 3. It also
        // absorbs the half pixel by which QRect::center() rounds down in a cell of even side.
        const int margin = 1 + scale;
        for (const KeyCase& key : keyCases) {
            const std::size_t index = std::size_t(key.row * KeypadLayout::columnCount + key.column);
            // Ties the table here to KeypadLayout, which numbers keys row by row: key 8 (row 2,
            // column 1) has index 2 × 3 + 1 = 7 with three columns. A mismatch ends the test, as
            // later checks would look at the wrong key.
            ASSERT_EQ(KeypadLayout::keys[index].tag, key.tag);
            EXPECT_EQ(KeypadLayout::cellLeft(index), key.column * KeypadLayout::cellSize);
            EXPECT_EQ(KeypadLayout::cellTop(index), key.row * KeypadLayout::cellSize);

            const QRect cell = cellInDevicePixels(key.row, key.column, scale);
            const QPoint centre = cell.center();
            SCOPED_TRACE(key.tag);
            EXPECT_EQ(qAlpha(phone.pixel(cell.topLeft())), 0);
            EXPECT_EQ(qAlpha(phone.pixel(cell.bottomRight())), 0);
            // Along each axis one probe just inside the circle must be painted and one just
            // outside must be clear, which pins both the radius and the centre.
            for (const QPoint direction :
                 {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                EXPECT_GT(qAlpha(phone.pixel(centre + direction * (radius - margin))), 0);
                EXPECT_EQ(qAlpha(phone.pixel(centre + direction * (radius + margin))), 0);
            }
        }
    }
}

TEST_F(ResourcesTest, PressPictureLightsItsOwnKeyAndChangesNothingElse) {
    for (const int scale : KeypadLayout::deviceScales) {
        SCOPED_TRACE(scale);
        const QImage phone = picture(QStringLiteral("phone.png"), scale);
        for (const KeyCase& key : keyCases) {
            const QImage pressed = picture(QStringLiteral("%1down.png").arg(key.tag), scale);
            // The loops below read both pictures at the same coordinates, so unequal sizes have to
            // end the test first.
            ASSERT_EQ(pressed.size(), phone.size()) << key.tag;
            const QRect cell = cellInDevicePixels(key.row, key.column, scale);
            int changedInside = 0;
            int changedOutside = 0;
            for (int y = 0; y < phone.height(); ++y) {
                for (int x = 0; x < phone.width(); ++x) {
                    if (phone.pixel(x, y) == pressed.pixel(x, y)) continue;
                    // The conditional yields one of the two counters itself, and the increment
                    // applies to that one.
                    ++(cell.contains(x, y) ? changedInside : changedOutside);
                }
            }
            // Not one pixel may differ outside the cell. The stored press pictures depend on this,
            // since they keep only an area within the key's cell and take the rest from phone.png.
            EXPECT_EQ(changedOutside, 0) << key.tag;
            // The whole key face changes, not a few pixels of it.
            EXPECT_GT(changedInside, cell.width() * cell.height() / 2) << key.tag;
            EXPECT_GT(lightness(pressed, cell), 2 * lightness(phone, cell)) << key.tag;
        }
    }
}

// Relative luminance of an opaque colour, as WCAG 2 defines it.
double luminance(QRgb colour) {
    // Undoes the sRGB curve, mapping channel 0 to 0 and 255 to 1, since luminance adds up only in
    // linear light. The three weights sum to 1, so white has luminance 1.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture's pixel as it shows over an opaque ground.
QRgb over(QRgb pixel, QColor ground) {
    // Expects a colour that isn't premultiplied; otherwise alpha would be applied twice. A channel
    // of 255 at alpha 128 over a ground of 18 gives 128 + 8.96, rounded to 137. The result is
    // opaque, as luminance() needs.
    const double alpha = qAlpha(pixel) / 255.0;
    const auto mix = [&](int top, int below) {
        return int(std::lround(top * alpha + below * (1 - alpha)));
    };
    return qRgb(mix(qRed(pixel), ground.red()), mix(qGreen(pixel), ground.green()),
                mix(qBlue(pixel), ground.blue()));
}

// The pressed key's label (its symbol and letters) against its face, over the keypad's dark
// panel at its top and bottom colours. The face is the colour most of the key shows; the label
// is the pixel farthest from it in luminance, a pixel fully inside a glyph.
TEST_F(ResourcesTest, PressedKeyLabelsStandOutFromTheirFaceByAtLeastFourAndAHalfToOne) {
    const QColor panelColours[] = {QColor(44, 44, 48), QColor(18, 18, 20)};
    for (const int scale : KeypadLayout::deviceScales) {
        for (const KeyCase& key : keyCases) {
            SCOPED_TRACE(std::to_string(key.tag) + " at " + std::to_string(scale) + "x");
            const QImage pressed = picture(QStringLiteral("%1down.png").arg(key.tag), scale);
            const QRect cell = cellInDevicePixels(key.row, key.column, scale);
            // Stops two layout units short of the key's rim, so neither the smoothed edge nor the
            // panel around the key can pass for face or label.
            const int inside = KeypadLayout::keyDiameter / 2 * scale - 2 * scale;
            for (const QColor& panel : panelColours) {
                std::map<QRgb, int> counts;
                // Holds each pixel inside the circle, label as well as face; counts holds the same
                // pixels grouped by colour.
                std::vector<QRgb> face;
                for (int y = cell.center().y() - inside; y <= cell.center().y() + inside; ++y) {
                    for (int x = cell.center().x() - inside; x <= cell.center().x() + inside; ++x) {
                        const QPoint p(x - cell.center().x(), y - cell.center().y());
                        // Compares squared distances, which keeps the circle test in whole
                        // numbers.
                        if (p.x() * p.x() + p.y() * p.y() > inside * inside) continue;
                        const QRgb shown = over(pressed.pixel(x, y), panel);
                        ++counts[shown];
                        face.push_back(shown);
                    }
                }
                const QRgb faceColour =
                    std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                    })->first;
                // 1 is the contrast of a colour with itself, so a key showing no label stays at 1
                // and fails.
                double best = 1;
                for (QRgb shown : face) best = std::max(best, contrast(shown, faceColour));
                EXPECT_GE(best, 4.5);
            }
        }
    }
}

TEST_F(ResourcesTest, PressedDeleteKeyIsTheLighterOfTheTwo) {
    for (const int scale : KeypadLayout::deviceScales) {
        SCOPED_TRACE(scale);
        const QImage back = picture(QStringLiteral("back.png"), scale);
        const QImage backDown = picture(QStringLiteral("backdown.png"), scale);
        ASSERT_EQ(back.size(), backDown.size());
        EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
        // The unpressed key must show something, or the comparison below would be against 1.5 × 0
        // and any faint picture would pass it.
        EXPECT_GT(lightness(back, back.rect()), 0);
        EXPECT_GT(lightness(backDown, backDown.rect()), 1.5 * lightness(back, back.rect()));
    }
}

TEST_F(ResourcesTest, TheDrawingThatFitsTheScreenIsTheLeastDenseOfAtLeastItsRatio) {
    // In-between ratios take the next denser drawing, so 1.25 gives 2 and 2.5 gives 3. Ratios
    // beyond the range take the nearest end: 4.0 gives 3 and 0.5 gives 1.
    const std::pair<qreal, int> cases[] = {{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2},
                                           {2.5, 3}, {3.0, 3},  {4.0, 3}, {0.5, 1}};
    for (const auto& [ratio, scale] : cases) {
        const PictureLabel::PictureFile file =
            PictureLabel::fileFor(QStringLiteral("phone.png"), ratio);
        EXPECT_EQ(file.scale, scale) << ratio;
        EXPECT_EQ(file.path, QStringLiteral(":/images/") + fileName("phone.png", scale)) << ratio;
    }
    // A picture drawn once, such as an icon, serves every screen.
    EXPECT_EQ(PictureLabel::fileFor(QStringLiteral("vantopad.png"), 2).path,
              QStringLiteral(":/images/vantopad.png"));
    // An empty name, an unknown one, one that climbs out of the folder and one without its
    // extension must each give an empty path.
    for (const char* missing : {"", "nothing.png", "../images/phone.png", "7down"}) {
        EXPECT_TRUE(PictureLabel::fileFor(QString::fromLatin1(missing), 1).path.isEmpty())
            << missing;
    }
}

// What the label puts on screen, on a transparent ground.
QImage rendered(PictureLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background, which would otherwise fill the
    // transparent ground. The image has a pixel ratio of 1, so comparisons with it assume a label
    // on such a screen.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The build stores each picture's pixels ready to show, and they are shown from where they lie:
// the same pixels as the PNG decodes to, press pictures as no more than their own key.
TEST_F(ResourcesTest, StoredPixelsAreTheDecodedDrawingsShownInPlace) {
    for (const int scale : KeypadLayout::deviceScales) {
        const QString stem = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        for (const QString& name : keypadPictureNames()) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(scale) + "x");
            const QString base = QString(name).chopped(4);
            const QString path = QStringLiteral(":/pixels/") + base + stem + ".argb";
            const std::optional<PixelPicture> pixels = PixelPicture::open(path);
            ASSERT_TRUE(pixels);
            EXPECT_EQ(pixels->scale, scale);
            const QImage drawn =
                picture(name, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(pixels->wholeSize, drawn.size());
            // The stored part must equal the same rectangle cut from the decoded PNG; area is in
            // device pixels of the whole picture.
            EXPECT_EQ(pixels->part, drawn.copy(pixels->area));
            const QResource resource(path);
            // Equal addresses prove that the image uses the resource's own memory. The pixels
            // begin 64 bytes in, and the resource must be embedded uncompressed for its data to be
            // usable this way.
            EXPECT_EQ(pixels->part.constBits(), resource.data() + 64) << "copied";
            // The two base pictures are stored whole and name nothing beneath them, so the
            // remaining checks don't apply.
            if (name.startsWith(QStringLiteral("phone")) || name == QStringLiteral("back.png")) {
                EXPECT_TRUE(pixels->over.isEmpty());
                continue;
            }
            const bool keypad = !name.startsWith(QStringLiteral("back"));
            EXPECT_EQ(pixels->over,
                      keypad ? QStringLiteral("phone.png") : QStringLiteral("back.png"));
            // The pressed delete key has no cell in the keypad, so its checks end with the name of
            // its base.
            if (!keypad) continue;
            const auto key = std::find_if(std::begin(keyCases), std::end(keyCases), [&](auto& k) {
                return name == QStringLiteral("%1down.png").arg(k.tag);
            });
            ASSERT_NE(key, std::end(keyCases));
            EXPECT_TRUE(cellInDevicePixels(key->row, key->column, scale).contains(pixels->area));
            // Everywhere else the press picture is the keypad picture.
            QImage rebuilt = picture(QStringLiteral("phone.png"), scale)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // QImage takes a ratio of 2 or 3 from the @2x or @3x in the file name, and the painter
            // would then multiply the part's position and size by it.
            rebuilt.setDevicePixelRatio(1);  // the stored parts lie in device pixels
            QPainter painter(&rebuilt);
            // Replaces pixels, alpha included. The default mode would blend the key's
            // half-transparent edge with the unpressed key beneath, and the result would differ
            // from the drawing.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(pixels->area.topLeft(), pixels->part);
            painter.end();
            EXPECT_EQ(rebuilt, drawn);
        }
    }
}

// Stored pixels that do not fit their header are refused, never read past their end.
// A press picture shown first, before the picture it is stored over, is shown whole.
TEST_F(ResourcesTest, APressPictureShownFirstIsShownWhole) {
    PictureLabel label;
    label.resize(KeypadLayout::pictureWidth, KeypadLayout::pictureHeight);
    // The order is the point of the test: 5down.png comes before the label has shown phone.png,
    // 0down.png comes after.
    for (const char* name : {"5down.png", "phone.png", "0down.png"}) {
        ASSERT_TRUE(label.showPicture(QString::fromLatin1(name))) << name;
        EXPECT_EQ(rendered(label), picture(QString::fromLatin1(name), 1)
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << name;
    }
}

TEST_F(ResourcesTest, DamagedStoredPixelsAreRefused) {
    const QImage part(4, 2, QImage::Format_ARGB32_Premultiplied);
    // A 4x2 part at (2, 1) of an 8x8 picture, at scale 2, stored over a.png. It ends at x = 6 and
    // y = 3, well inside the whole.
    const QByteArray good = PixelPicture::encode(part, QRect(2, 1, 4, 2), QSize(8, 8), 2, "a.png");
    ASSERT_FALSE(good.isEmpty());
    QTemporaryDir folder;
    // Rewrites the same file on each call. It is closed before PixelPicture opens it, so the bytes
    // are flushed from the buffer.
    const auto openBytes = [&](const QByteArray& bytes) {
        QFile file(folder.filePath("p.argb"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return PixelPicture::open(file.fileName());
    };
    // The undamaged bytes must open first, otherwise the refusals below would prove nothing.
    const std::optional<PixelPicture> read = openBytes(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->area, QRect(2, 1, 4, 2));
    EXPECT_EQ(read->over, QStringLiteral("a.png"));
    // Overwrites one 32-bit word, counted from the start of the header, in a copy; good itself
    // stays intact for the next case.
    const auto withWord = [&](int word, quint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + 4 * word, &value, 4);
        return bytes;
    };
    // Each entry breaks one thing. Moving the part's left edge from 2 to 6 makes it end at 10 in a
    // picture 8 wide. 0xFFFFFFF0 is nearly 2^32 unsigned and -16 signed, so a size check has to
    // hold up under either reading. The 40 bytes kept by one case end before the pixels would
    // begin at byte 64.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"cut short", good.chopped(1)},   {"too long", good + QByteArray(4, '\0')},
        {"header only", good.left(40)},   {"other magic", withWord(0, 0x56505031)},
        {"part outside", withWord(4, 6)}, {"huge part", withWord(6, 0xFFFFFFF0)},
        {"no scale", withWord(3, 0)},     {"empty", QByteArray()},
    };
    for (const auto& [what, bytes] : damaged) EXPECT_FALSE(openBytes(bytes)) << what;
    EXPECT_FALSE(PixelPicture::open(QStringLiteral(":/pixels/nothing.argb")));
    // A whole picture must cover the whole.
    EXPECT_TRUE(PixelPicture::encode(part, QRect(2, 1, 4, 2), QSize(8, 8), 2, {}).isEmpty());
}

// Collects the areas a widget is asked to repaint.
class RepaintRecorder : public QObject {
public:
    // The recorder doesn't own the widget; it only sees events on their way to it.
    explicit RepaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    // Hands over what has gathered and empties the store, so each call covers only the time since
    // the previous one.
    QRegion takeRepainted() { return std::exchange(repainted_, QRegion()); }

protected:
    // Returning false lets the event travel on, so the widget still paints as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            repainted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion repainted_;
};

TEST_F(ResourcesTest, PictureLabelShowsEveryPictureAsDrawnAndRepaintsOnlyTheKeyThatChanged) {
    PictureLabel label;
    label.resize(KeypadLayout::pictureWidth, KeypadLayout::pictureHeight);
    const int scale =
        PictureLabel::fileFor(QStringLiteral("phone.png"), label.devicePixelRatioF()).scale;
    // rendered() draws one image pixel per logical pixel, so the comparisons with picture() hold
    // only when scale and screen ratio agree.
    ASSERT_EQ(qreal(scale), label.devicePixelRatioF()) << "the offscreen screen has ratio 1";

    ASSERT_TRUE(label.showPicture(QStringLiteral("phone.png")));
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));

    RepaintRecorder recorder(&label);
    // Empty for the first key: going from phone.png to a press picture changes just that key's
    // cell. Later steps also change the key that is released.
    QRect previousCell;
    for (const KeyCase& key : keyCases) {
        SCOPED_TRACE(key.tag);
        const QString name = QStringLiteral("%1down.png").arg(key.tag);
        recorder.takeRepainted();  // not what rendering below painted
        ASSERT_TRUE(label.showPicture(name));
        EXPECT_EQ(label.pictureName(), name);
        const QRect cell(key.column * KeypadLayout::cellSize, key.row * KeypadLayout::cellSize,
                         KeypadLayout::cellSize, KeypadLayout::cellSize);
        // The repaint is delivered through the event loop, so the region can be read only after
        // this.
        QApplication::processEvents();
        const QRegion repainted = recorder.takeRepainted();
        EXPECT_FALSE(repainted.isEmpty());
        // Subtracts both permitted cells; whatever is left was repainted needlessly.
        EXPECT_TRUE((repainted - QRegion(cell) - QRegion(previousCell)).isEmpty())
            << "repainted beyond the two keys that changed";
        previousCell = cell;
        EXPECT_EQ(rendered(label),
                  picture(name, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    ASSERT_TRUE(label.showPicture(QStringLiteral("phone.png")));
    EXPECT_EQ(rendered(label), picture(QStringLiteral("phone.png"), scale)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // One keypad picture and twelve press pictures. Showing phone.png again at the end must not
    // add another.
    EXPECT_EQ(label.heldPictureCount(), 13u) << "no picture is decoded twice";

    // The ground whole, and of each press picture no more than its own key.
    const qint64 ground = qint64(KeypadLayout::pictureWidth) * KeypadLayout::pictureHeight;
    const qint64 key = qint64(KeypadLayout::cellSize) * KeypadLayout::cellSize;
    // Held whole, the press pictures would bring the total to thirteen grounds. The squared scale
    // turns layout units into device pixels.
    EXPECT_LE(label.heldPixelCount(), (ground + 12 * key) * scale * scale);

    // An unknown name is refused and also clears the label: no name is left, and nothing of the
    // previous picture stays on screen.
    EXPECT_FALSE(label.showPicture(QStringLiteral("77down.png")));
    EXPECT_TRUE(label.pictureName().isEmpty());
    EXPECT_EQ(rendered(label), [&] {
        QImage empty(label.size(), QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return empty;
    }());
}

struct Wav {
    int sampleRate = 0;
    std::vector<double> samples;  // as fractions of full scale
};

// Reads a canonical mono 16-bit PCM WAV file; anything else gives no value.
std::optional<Wav> readMonoPcm16(const QByteArray& file) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    // The length test comes first, so the fixed offsets read here and in the next check lie within
    // the file.
    if (size < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE") return std::nullopt;
    if (qFromLittleEndian<quint32>(bytes + 4) != quint32(size - 8)) return std::nullopt;

    std::optional<Wav> wav;
    bool formatRead = false;
    for (qsizetype at = 12; at + 8 <= size;) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype length = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        // Written as a subtraction from the bytes left, so a huge length in a damaged file can't
        // overflow a sum.
        if (length > size - body) return std::nullopt;
        if (id == "fmt ") {
            if (length < 16) return std::nullopt;
            // Within the chunk, offset 0 holds the format (1 is PCM), offset 2 the channel count
            // and offset 14 the bits per sample; the sample rate is read from offset 4.
            const bool monoPcm16 = qFromLittleEndian<quint16>(bytes + body) == 1 &&
                                   qFromLittleEndian<quint16>(bytes + body + 2) == 1 &&
                                   qFromLittleEndian<quint16>(bytes + body + 14) == 16;
            if (!monoPcm16) return std::nullopt;
            wav.emplace();
            wav->sampleRate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            formatRead = true;
        } else if (id == "data") {
            // Data before the format is refused because wav has no value yet, and an odd length
            // can't be whole 16-bit samples.
            if (!formatRead || length % 2 != 0) return std::nullopt;
            for (qsizetype i = body; i < body + length; i += 2) {
                // Maps -32768 to exactly -1 and 32767 to just under 1.
                wav->samples.push_back(qFromLittleEndian<qint16>(bytes + i) / 32768.0);
            }
            return wav;
        }
        // Chunks start at even offsets, so an odd length is followed by one padding byte: a body
        // at 20 with length 5 puts the next chunk at 26.
        at = body + length + length % 2;
    }
    return std::nullopt;
}

// Amplitude of the sine at `hz` in the signal: Goertzel's single-bin transform under a Hann
// window, which keeps a strong neighbouring tone from leaking into the bin.
double amplitudeAt(const Wav& wav, double hz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / wav.sampleRate);
    const double count = double(wav.samples.size());
    double previous = 0;
    double beforePrevious = 0;
    double windowSum = 0;
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / count);
        windowSum += window;
        const double current = wav.samples[i] * window + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious -
                         coefficient * previous * beforePrevious;
    // Rounding can leave a power near zero slightly negative, and its square root would be NaN.
    return 2 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

TEST_F(ResourcesTest, EachKeyToneIsItsTwoFrequenciesAndNothingElse) {
    for (const KeyCase& key : keyCases) {
        SCOPED_TRACE(key.tag);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(key.tag));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<Wav> wav = readMonoPcm16(file.readAll());
        ASSERT_TRUE(wav.has_value());
        ASSERT_EQ(wav->sampleRate, 44100);

        const double seconds = double(wav->samples.size()) / wav->sampleRate;
        // At 44100 samples a second the two limits are 3528 and 8820 samples. The lower one also
        // matters to amplitudeAt(): a Hann window of 0.08 s spreads a tone about 25 Hz to each
        // side, while the closest tones, 697 and 770, are 73 Hz apart.
        EXPECT_GE(seconds, 0.08);
        EXPECT_LE(seconds, 0.2);
        double peak = 0;
        double energy = 0;
        for (double sample : wav->samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(peak, 0.9);  // moderate, far from clipping
        // Faded in and out: no step at either end.
        EXPECT_LT(std::abs(wav->samples.front()), 0.01);
        EXPECT_LT(std::abs(wav->samples.back()), 0.01);

        const double low = amplitudeAt(*wav, key.lowHz);
        const double high = amplitudeAt(*wav, key.highHz);
        EXPECT_GT(std::min(low, high), 0.1);
        for (double hz : allToneFrequencies) {
            // Exact comparison of doubles works because both tables hold the same whole numbers.
            if (hz == key.lowHz || hz == key.highHz) continue;
            // Measured against the weaker of the key's own tones, so the limit follows the
            // loudness of the recording.
            EXPECT_LT(amplitudeAt(*wav, hz), 0.02 * std::min(low, high)) << hz << " Hz";
        }
        // The two sines carry all of the signal's power, so nothing else is in it.
        const double meanSquare = energy / double(wav->samples.size());
        // A sine of amplitude A has mean square A² / 2, and the powers of two different tones add:
        // 0.3 and 0.3 predict 0.09. The fades lower the measured energy a little more than the
        // windowed amplitudes, which the tolerance of 0.1 has to cover.
        EXPECT_NEAR(meanSquare / ((low * low + high * high) / 2), 1.0, 0.1);
    }
}

}  // namespace
}  // namespace vp
