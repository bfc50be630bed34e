#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

namespace vp {

// The samples of a RIFF WAVE file and their format, ready for an audio sink. Reads uncompressed
// PCM of 8, 16 or 32 bits and 32-bit floating point, any rate and channel count.
class WavFile {
public:
    // Nothing when the bytes are not such a file, or hold no samples.
    static std::optional<WavFile> parse(const QByteArray& bytes);

    const QAudioFormat& format() const { return format_; }
    // The samples alone, apart from the file they were read from; copies share them.
    const QByteArray& samples() const { return samples_; }

private:
    QAudioFormat format_;
    QByteArray samples_;
};

}  // namespace vp
