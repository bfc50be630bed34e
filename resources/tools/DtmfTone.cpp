/*
 * Turns a keypad tag into two sine frequencies and renders their sum as 16-bit samples in a WAV
 * file. The constructor looks the frequencies up, samples() computes the wave from them, and
 * wavFile() puts the header before it. A tag that is not on the keypad leaves both frequencies at
 * 0, which samples() answers with silence of the usual length.
 */
#include "resources/tools/DtmfTone.h"

#include "resources/tools/KeypadLayout.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vp {

namespace {

constexpr std::array<double, 4> rowFrequencies{697, 770, 852, 941};
constexpr std::array<double, 3> columnFrequencies{1209, 1336, 1477};

}  // namespace

DtmfTone::DtmfTone(std::int64_t tag) {
    // The keypad's grid is the tone grid: its row picks the low tone, its column the high one.
    for (std::size_t i = 0; i < KeypadLayout::keys.size(); ++i) {
        if (KeypadLayout::keys[i].tag != tag) continue;
        rowFrequency_ = rowFrequencies[std::size_t(KeypadLayout::rowOf(i))];
        columnFrequency_ = columnFrequencies[std::size_t(KeypadLayout::columnOf(i))];
    }
}

std::vector<std::int16_t> DtmfTone::samples() const {
    // 0.12 s at 44100 Hz gives 5292 samples.
    const int count = int(std::lround(durationSeconds * sampleRate));
    const int fadeCount = int(std::lround(fadeSeconds * sampleRate));
    std::vector<std::int16_t> result(std::size_t(count), 0);
    if (rowFrequency_ == 0) return result;

    constexpr double twoPi = 2 * std::numbers::pi;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        double value = toneAmplitude * (std::sin(twoPi * rowFrequency_ * t) +
                                        std::sin(twoPi * columnFrequency_ * t));
        // Distance to the nearer end, so one ramp serves both: the gain is 0 at the first and last
        // sample and 0.5 halfway through the fade.
        const int fromEdge = std::min(i, count - 1 - i);
        if (fromEdge < fadeCount) {
            value *= 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / fadeCount);
        }
        // The two sines add up to at most 0.5, so the product stays below 16384 and fits.
        result[std::size_t(i)] = std::int16_t(std::lround(value * 32767));
    }
    return result;
}

QByteArray DtmfTone::wavFile() const {
    const std::vector<std::int16_t> pcm = samples();
    constexpr quint16 channels = 1;
    constexpr quint16 bitsPerSample = 16;
    constexpr quint16 blockAlign = channels * bitsPerSample / 8;
    const quint32 dataSize = quint32(pcm.size()) * blockAlign;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header. With 10584 bytes of data it is 10620.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    // A format chunk of 16 bytes, with format 1 for plain PCM.
    out << quint32(16) << quint16(1) << channels << quint32(sampleRate)
        << quint32(sampleRate * blockAlign) << blockAlign << bitsPerSample;
    out.writeRawData("data", 4);
    out << dataSize;
    for (std::int16_t sample : pcm) out << qint16(sample);
    return file;
}

}  // namespace vp
