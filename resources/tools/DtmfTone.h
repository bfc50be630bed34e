#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace vp {

// The tone pair of one telephone key (ITU-T Q.23), as a short mono 16-bit PCM WAV file.
class DtmfTone {
public:
    static constexpr int sampleRate = 44100;
    static constexpr double durationSeconds = 0.12;
    // Raised-cosine ramps at both ends, so the tone starts and stops without a click.
    static constexpr double fadeSeconds = 0.005;
    // Peak of each of the two sines, as a fraction of full scale; together at most 0.5.
    static constexpr double toneAmplitude = 0.25;

    // The key with this keypad tag; an unknown tag gives silence.
    explicit DtmfTone(std::int64_t tag);

    double rowFrequency() const { return rowFrequency_; }
    double columnFrequency() const { return columnFrequency_; }

    std::vector<std::int16_t> samples() const;
    QByteArray wavFile() const;

private:
    double rowFrequency_ = 0;
    double columnFrequency_ = 0;
};

}  // namespace vp
