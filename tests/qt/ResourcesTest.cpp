#include "resources/Resources.h"
#include "resources/tools/KeypadLayout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

namespace vp {
namespace {

constexpr int scale = KeypadLayout::deviceScale;

// The keypad as a telephone lays it out, with each key's tone pair (low, high in Hz).
struct KeyCase {
    std::int64_t tag;
    int row;
    int column;
    double lowHz;
    double highHz;
};
const KeyCase keyCases[] = {
    {1, 0, 0, 697, 1209},   {2, 0, 1, 697, 1336}, {3, 0, 2, 697, 1477},
    {4, 1, 0, 770, 1209},   {5, 1, 1, 770, 1336}, {6, 1, 2, 770, 1477},
    {7, 2, 0, 852, 1209},   {8, 2, 1, 852, 1336}, {9, 2, 2, 852, 1477},
    {210, 3, 0, 941, 1209}, {0, 3, 1, 941, 1336}, {550, 3, 2, 941, 1477},
};
const double allToneFrequencies[] = {697, 770, 852, 941, 1209, 1336, 1477};

class ResourcesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { initResources(); }
};

QImage picture(const QString& name) {
    return QImage(QStringLiteral(":/images/") + name).convertToFormat(QImage::Format_ARGB32);
}

QRect cellInDevicePixels(int row, int column) {
    const int side = KeypadLayout::cellSize * scale;
    return QRect(column * side, row * side, side, side);
}

// Light the picture sends towards the viewer over a black background.
double lightness(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += qGray(pixel) * qAlpha(pixel) / 255.0;
        }
    }
    return sum;
}

TEST_F(ResourcesTest, EveryPictureLoadsAtItsDevicePixelSize) {
    struct Case {
        QString name;
        QSize size;
    };
    const QSize keypad(KeypadLayout::pictureWidth * scale, KeypadLayout::pictureHeight * scale);
    std::vector<Case> cases{
        {QStringLiteral("phone.png"), keypad},
        {QStringLiteral("back.png"),
         QSize(KeypadLayout::deleteKeyWidth * scale, KeypadLayout::deleteKeyHeight * scale)},
        {QStringLiteral("backdown.png"),
         QSize(KeypadLayout::deleteKeyWidth * scale, KeypadLayout::deleteKeyHeight * scale)},
        {QStringLiteral("vantopad.png"), QSize(256, 256)},
        {QStringLiteral("vpdialer.png"), QSize(256, 256)},
    };
    for (const KeyCase& key : keyCases) {
        cases.push_back({QStringLiteral("%1down.png").arg(key.tag), keypad});
    }

    EXPECT_EQ(keypad, QSize(828, 1104));
    for (const Case& c : cases) {
        EXPECT_EQ(picture(c.name).size(), c.size) << c.name.toStdString();
    }
}

TEST_F(ResourcesTest, KeysAreCirclesCentredInTheirCellsOnATransparentGround) {
    const QImage phone = picture(QStringLiteral("phone.png"));
    ASSERT_FALSE(phone.isNull());
    const int radius = KeypadLayout::keyDiameter / 2 * scale;
    for (const KeyCase& key : keyCases) {
        const std::size_t index = std::size_t(key.row * KeypadLayout::columnCount + key.column);
        ASSERT_EQ(KeypadLayout::keys[index].tag, key.tag);
        EXPECT_EQ(KeypadLayout::cellLeft(index), key.column * KeypadLayout::cellSize);
        EXPECT_EQ(KeypadLayout::cellTop(index), key.row * KeypadLayout::cellSize);

        const QRect cell = cellInDevicePixels(key.row, key.column);
        const QPoint centre = cell.center();
        SCOPED_TRACE(key.tag);
        EXPECT_EQ(qAlpha(phone.pixel(cell.topLeft())), 0);
        EXPECT_EQ(qAlpha(phone.pixel(cell.bottomRight())), 0);
        for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            EXPECT_GT(qAlpha(phone.pixel(centre + direction * (radius - 3))), 0);
            EXPECT_EQ(qAlpha(phone.pixel(centre + direction * (radius + 3))), 0);
        }
    }
}

TEST_F(ResourcesTest, PressPictureLightsItsOwnKeyAndChangesNothingElse) {
    const QImage phone = picture(QStringLiteral("phone.png"));
    for (const KeyCase& key : keyCases) {
        const QImage pressed = picture(QStringLiteral("%1down.png").arg(key.tag));
        ASSERT_EQ(pressed.size(), phone.size()) << key.tag;
        const QRect cell = cellInDevicePixels(key.row, key.column);
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 0; y < phone.height(); ++y) {
            for (int x = 0; x < phone.width(); ++x) {
                if (phone.pixel(x, y) == pressed.pixel(x, y)) continue;
                ++(cell.contains(x, y) ? changedInside : changedOutside);
            }
        }
        EXPECT_EQ(changedOutside, 0) << key.tag;
        // The whole key face changes, not a few pixels of it.
        EXPECT_GT(changedInside, cell.width() * cell.height() / 2) << key.tag;
        EXPECT_GT(lightness(pressed, cell), 2 * lightness(phone, cell)) << key.tag;
    }
}

TEST_F(ResourcesTest, PressedDeleteKeyIsTheLighterOfTheTwo) {
    const QImage back = picture(QStringLiteral("back.png"));
    const QImage backDown = picture(QStringLiteral("backdown.png"));
    ASSERT_EQ(back.size(), backDown.size());
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_GT(lightness(back, back.rect()), 0);
    EXPECT_GT(lightness(backDown, backDown.rect()), 1.5 * lightness(back, back.rect()));
}

struct Wav {
    int sampleRate = 0;
    std::vector<double> samples;  // as fractions of full scale
};

// Reads a canonical mono 16-bit PCM WAV file; anything else gives no value.
std::optional<Wav> readMonoPcm16(const QByteArray& file) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    if (size < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE") return std::nullopt;
    if (qFromLittleEndian<quint32>(bytes + 4) != quint32(size - 8)) return std::nullopt;

    std::optional<Wav> wav;
    bool formatRead = false;
    for (qsizetype at = 12; at + 8 <= size;) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype length = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        if (length > size - body) return std::nullopt;
        if (id == "fmt ") {
            if (length < 16) return std::nullopt;
            const bool monoPcm16 = qFromLittleEndian<quint16>(bytes + body) == 1 &&
                                   qFromLittleEndian<quint16>(bytes + body + 2) == 1 &&
                                   qFromLittleEndian<quint16>(bytes + body + 14) == 16;
            if (!monoPcm16) return std::nullopt;
            wav.emplace();
            wav->sampleRate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            formatRead = true;
        } else if (id == "data") {
            if (!formatRead || length % 2 != 0) return std::nullopt;
            for (qsizetype i = body; i < body + length; i += 2) {
                wav->samples.push_back(qFromLittleEndian<qint16>(bytes + i) / 32768.0);
            }
            return wav;
        }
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
            if (hz == key.lowHz || hz == key.highHz) continue;
            EXPECT_LT(amplitudeAt(*wav, hz), 0.02 * std::min(low, high)) << hz << " Hz";
        }
        // The two sines carry all of the signal's power, so nothing else is in it.
        const double meanSquare = energy / double(wav->samples.size());
        EXPECT_NEAR(meanSquare / ((low * low + high * high) / 2), 1.0, 0.1);
    }
}

}  // namespace
}  // namespace vp
