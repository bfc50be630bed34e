/*
 * Walks the chunks of a RIFF WAVE byte array and hands back its samples with the audio format they
 * are in. The walk starts behind the 12-byte file header, takes the format from "fmt " and ends at
 * the first "data" chunk, skipping others by their length. The format has to come first, since the
 * sample count is cut to whole frames with it. An unsupported format, or an end without samples,
 * gives nothing.
 */
#include "platform/qt/sound/WavFile.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace vp {

namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;

// A sane upper bound, so that a damaged header cannot ask for a nonsensical sink.
constexpr quint32 kMaxChannels = 8;
constexpr quint32 kMaxRate = 384000;

quint16 read16(const char* at) { return qFromLittleEndian<quint16>(at); }
quint32 read32(const char* at) { return qFromLittleEndian<quint32>(at); }

// Other pairs, such as 24-bit PCM, have no match, and parse() then refuses the file.
std::optional<QAudioFormat::SampleFormat> sampleFormat(quint16 encoding, quint16 bits) {
    if (encoding == kPcm && bits == 8) return QAudioFormat::UInt8;
    if (encoding == kPcm && bits == 16) return QAudioFormat::Int16;
    if (encoding == kPcm && bits == 32) return QAudioFormat::Int32;
    if (encoding == kFloat && bits == 32) return QAudioFormat::Float;
    return std::nullopt;
}

}  // namespace

std::optional<WavFile> WavFile::parse(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    const char* data = bytes.constData();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavFile file;
    bool haveFormat = false;
    qsizetype at = 12;
    while (size - at >= 8) {
        const char* chunk = data + at;
        const quint32 length = read32(chunk + 4);
        const qsizetype body = at + 8;
        const qsizetype available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields below end at chunk + 24, the 8-byte chunk header and 16 bytes of body, so
            // this keeps their reads inside the buffer.
            if (length < 16 || available < 16) return std::nullopt;
            const quint16 encoding = read16(chunk + 8);
            const quint16 channels = read16(chunk + 10);
            const quint32 rate = read32(chunk + 12);
            const quint16 bits = read16(chunk + 22);
            const auto format = sampleFormat(encoding, bits);
            if (!format || channels == 0 || channels > kMaxChannels || rate == 0 ||
                rate > kMaxRate) {
                return std::nullopt;
            }
            file.format_.setSampleFormat(*format);
            file.format_.setChannelCount(channels);
            file.format_.setSampleRate(int(rate));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format bytesPerFrame() is 0, and the remainder below would divide by it.
            if (!haveFormat) return std::nullopt;
            // A data chunk cut short (a file still being written) plays what is there.
            qsizetype count = std::min<qsizetype>(qsizetype(length), available);
            // Drops a partial last frame: 16-bit stereo has 4-byte frames, so 4410 bytes become
            // 4408.
            count -= count % file.format_.bytesPerFrame();
            if (count <= 0) return std::nullopt;
            file.samples_ = bytes.sliced(body, count);
            return file;
        }
        // Chunks are padded to an even length.
        const qsizetype next = body + qsizetype(length) + (length & 1);
        if (next <= at || next > size) break;
        at = next;
    }
    return std::nullopt;
}

}  // namespace vp
