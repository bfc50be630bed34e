#include "platform/qt/sound/QtSoundPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/qt/sound/WavFile.h"
#include "resources/Resources.h"
#include "tests/qt/support/NoSoundServer.h"

namespace vp {
namespace {

struct WavHeader {
    quint16 encoding = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
};

// A WAV file of the header's shape holding `frames` frames of a tone; `declaredFrames` is what
// its data chunk claims (a file cut short claims more than it holds).
QByteArray wavBytes(WavHeader header, quint32 frames, quint32 declaredFrames, int frequency = 440) {
    const quint32 frameBytes = header.channels * header.bits / 8u;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + declaredFrames * frameBytes);
    out.writeRawData("WAVE", 4);
    // An odd-sized chunk before the format, padded, as other writers leave them.
    out.writeRawData("LIST", 4);
    out << quint32(3);
    out.writeRawData("abc\0", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << header.encoding << header.channels << header.rate
        << quint32(header.rate * frameBytes) << quint16(frameBytes) << header.bits;
    out.writeRawData("data", 4);
    out << quint32(declaredFrames * frameBytes);
    for (quint32 i = 0; i < frames * header.channels; ++i) {
        // A header that declares no rate still gets its samples, all silent.
        const double value =
            header.rate ? 0.25 * std::sin(2 * std::numbers::pi * frequency * i / header.rate) : 0;
        if (header.bits == 16) out << qint16(value * 32767);
        if (header.bits == 8) out << quint8(128 + value * 127);
        if (header.bits == 32 && header.encoding == 3) out << float(value);
        if (header.bits == 32 && header.encoding == 1) out << qint32(value * 2147483647.0);
        if (header.bits == 24) out << quint8(0) << quint8(0) << quint8(0);
    }
    return bytes;
}

// What a player answered, in the order the answers came.
struct Answers {
    SoundPlayer::Played next() {
        return [answers = answers_](bool played) { answers->push_back(played); };
    }
    const std::vector<bool>& got() const { return *answers_; }
    // Delivers answers on their way, until `count` came or 10 s passed.
    bool waitFor(std::size_t count) {
        QDeadlineTimer deadline(10000);
        while (answers_->size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return answers_->size() >= count;
    }

private:
    std::shared_ptr<std::vector<bool>> answers_ = std::make_shared<std::vector<bool>>();
};

const SoundPlayer::Played kIgnored = [](bool) {};

// A key sound's shape: 20 ms, mono, 16 bits.
QByteArray toneBytes(int frequency) { return wavBytes({}, 160, 160, frequency); }

class QtSoundPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kNoSoundServer);
        ASSERT_TRUE(folder.isValid());
        initResources();
    }

    std::string write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }

    // Sounds "0.wav" … in the test's folder.
    std::vector<std::string> makeSounds(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(write(QString::number(i) + ".wav", toneBytes(440 + 40 * i)));
        }
        return paths;
    }

    QTemporaryDir folder;
    QtSoundPlayer player;
};

TEST(WavFile, ReadsTheUncompressedFormatsAndWhatIsThereOfAShortFile) {
    struct Case {
        WavHeader header;
        quint32 frames;
        quint32 declaredFrames;
        QAudioFormat::SampleFormat format;
        qsizetype sampleBytes;
    };
    for (const Case& c : {
             Case{{1, 1, 44100, 16}, 100, 100, QAudioFormat::Int16, 200},
             Case{{1, 2, 8000, 8}, 100, 100, QAudioFormat::UInt8, 200},
             Case{{1, 2, 48000, 32}, 10, 10, QAudioFormat::Int32, 80},
             Case{{3, 1, 48000, 32}, 10, 10, QAudioFormat::Float, 40},
             Case{{1, 1, 8000, 16}, 50, 100, QAudioFormat::Int16, 100},  // cut short
         }) {
        SCOPED_TRACE(c.header.bits);
        const std::optional<WavFile> wav =
            WavFile::parse(wavBytes(c.header, c.frames, c.declaredFrames));
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->format().sampleFormat(), c.format);
        EXPECT_EQ(wav->format().channelCount(), c.header.channels);
        EXPECT_EQ(wav->format().sampleRate(), int(c.header.rate));
        EXPECT_EQ(wav->samples().size(), c.sampleBytes);
    }
}

TEST(WavFile, RefusesWhatIsNotAnUncompressedSound) {
    QByteArray noData = wavBytes({}, 0, 0);
    QByteArray cutHeader = toneBytes(440).left(30);
    QByteArray hugeChunk = toneBytes(440);
    hugeChunk.replace(12 + 4, 4, QByteArray("\xff\xff\xff\x7f", 4));  // the LIST chunk's size
    const QByteArray refused[] = {
        QByteArray(),
        QByteArray("RIFF not really a sound"),
        wavBytes({1, 1, 8000, 24}, 10, 10),  // 24 bits
        wavBytes({2, 1, 8000, 16}, 10, 10),  // ADPCM
        wavBytes({1, 0, 8000, 16}, 10, 10),  // no channels
        wavBytes({1, 200, 8000, 16}, 1, 1),  // more channels than any output
        wavBytes({1, 1, 0, 16}, 10, 10),     // no rate
        noData,
        cutHeader,
        hugeChunk,
    };
    for (const QByteArray& bytes : refused) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(WavFile::parse(bytes));
    }
}

TEST_F(QtSoundPlayerTest, NothingStartsBeforeItIsNeeded) {
    EXPECT_FALSE(player.isStarted());
    Answers answers;
    player.play(folder.filePath("missing.wav").toStdString(), answers.next());
    EXPECT_EQ(answers.got(), std::vector<bool>{false});
    EXPECT_FALSE(player.isStarted());
}

TEST_F(QtSoundPlayerTest, PreparingDecodesTheKeyTonesOnceAndHoldsThemSmall) {
    std::vector<std::string> keyTones;
    const QDir sounds(QStringLiteral(":/sounds"));
    for (const QString& name : sounds.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        keyTones.push_back(sounds.filePath(name).toStdString());
    }
    player.prepare(keyTones);
    ASSERT_TRUE(player.isStarted());
    ASSERT_TRUE(player.waitUntilIdle(10000));
    EXPECT_EQ(player.toneCount(), 12u);
    // Twelve tones of 0.12 s, mono 16-bit at 44.1 kHz: 10,584 bytes each, held once.
    EXPECT_EQ(player.heldBytes(), 12 * 10584);

    // Playing them again and again reads nothing more and holds nothing more.
    for (int round = 0; round < 100; ++round) {
        for (const char* name : {"0", "5", "9", "210", "550"}) {
            player.play(std::string(":/sounds/") + name + ".wav", kIgnored);
        }
    }
    ASSERT_TRUE(player.waitUntilIdle(10000));
    EXPECT_EQ(player.toneCount(), 12u);
    EXPECT_EQ(player.heldBytes(), 12 * 10584);
}

TEST_F(QtSoundPlayerTest, WithoutASoundServerEveryPlayIsAnsweredNotPlayedAndNothingPilesUp) {
    const std::vector<std::string> sounds = makeSounds(3);
    player.prepare(sounds);
    ASSERT_TRUE(player.waitUntilIdle(10000));
    Answers answers;
    constexpr std::size_t kPlays = 10000;
    for (std::size_t i = 0; i < kPlays; ++i) {
        player.play(sounds[i % 3], answers.next());
        if (i % 1000 == 0) {
            EXPECT_TRUE(player.waitUntilIdle(10000));
        }
    }
    EXPECT_TRUE(player.waitUntilIdle(10000));
    // Once each: those replaced before the thread looked, and those it could not play.
    ASSERT_TRUE(answers.waitFor(kPlays));
    EXPECT_EQ(answers.got(), std::vector<bool>(kPlays, false));
    EXPECT_FALSE(player.requestPending());
    EXPECT_EQ(player.tonesStarted(), 0u);
    EXPECT_EQ(player.toneCount(), 3u);
}

TEST_F(QtSoundPlayerTest, APlayerEndsAtOnceWithPlaysOnTheirWay) {
    const std::vector<std::string> sounds = makeSounds(12);
    const std::uint64_t givenUpBefore = QtSoundPlayer::endsLeftWaiting();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        QElapsedTimer ending;
        Answers answers;
        std::size_t answeredAtTheEnd = 0;
        {
            QtSoundPlayer busy;
            busy.prepare(sounds);
            for (int i = 0; i < 1000; ++i) busy.play(sounds[i % sounds.size()], answers.next());
            answeredAtTheEnd = answers.got().size();
            ending.start();
        }
        // Answers still on their way when it ended are dropped, not delivered to a caller
        // that may be gone too.
        QCoreApplication::processEvents();
        EXPECT_EQ(answers.got().size(), answeredAtTheEnd);
        // The end waited for its thread and the thread ended: it did not sit out the deadline
        // (a generous bound, far above the few milliseconds an end takes).
        EXPECT_EQ(QtSoundPlayer::endsLeftWaiting(), givenUpBefore);
        EXPECT_LT(ending.elapsed(), QtSoundPlayer::kStopWaitMilliseconds / 2);
    }
}

TEST_F(QtSoundPlayerTest, TonesHeldStayBoundedHoweverManyFilesArePlayed) {
    const std::vector<std::string> sounds = makeSounds(40);
    for (int round = 0; round < 3; ++round) {
        for (const std::string& sound : sounds) {
            player.play(sound, kIgnored);
            ASSERT_TRUE(player.waitUntilIdle(10000));
        }
        EXPECT_EQ(player.toneCount(), TonePlayer::kMaxTones);
        EXPECT_EQ(player.heldBytes(), std::int64_t(TonePlayer::kMaxTones) * 320);
    }
}

TEST_F(QtSoundPlayerTest, EveryFormOfOneFileNamesOneTone) {
    const std::string path = makeSounds(1).front();
    const QString qpath = QString::fromStdString(path);
    const std::string forms[] = {
        path,
        QUrl::fromLocalFile(qpath).toString().toStdString(),
        QDir::current().relativeFilePath(qpath).toStdString(),
        ":/sounds/5.wav",
        "qrc:/sounds/5.wav",
    };
    for (const std::string& form : forms) {
        player.play(form, kIgnored);
        ASSERT_TRUE(player.waitUntilIdle(10000));
    }
    EXPECT_EQ(player.toneCount(), 2u);
}

TEST_F(QtSoundPlayerTest, WhatCannotBePlayedIsRefusedAndHoldsNothing) {
    const std::string missing[] = {
        "",
        folder.filePath("missing.wav").toStdString(),
        folder.path().toStdString(),
        "file://" + folder.filePath("missing.wav").toStdString(),
        ":/sounds/missing.wav",
        "qrc:/sounds/missing.wav",
        "http://127.0.0.1:9/5.wav",
        "no-such-scheme:5.wav",
        std::string("\xff\xfe/5.wav"),
    };
    Answers answers;
    for (const std::string& path : missing) {
        SCOPED_TRACE(path);
        const std::size_t before = answers.got().size();
        player.play(path, answers.next());
        // At once, without the player's thread.
        ASSERT_EQ(answers.got().size(), before + 1);
        EXPECT_FALSE(answers.got().back());
    }
    EXPECT_FALSE(player.isStarted());

    // A file that is there but holds no sound is refused once the player has read it, and
    // from then on at once.
    const std::string garbage = write("garbage.wav", "RIFF not really a sound");
    Answers first;
    player.play(garbage, first.next());
    ASSERT_TRUE(player.waitUntilIdle(10000));
    ASSERT_TRUE(first.waitFor(1));
    EXPECT_EQ(first.got(), std::vector<bool>{false});
    Answers later;
    for (int i = 0; i < 100; ++i) player.play(garbage, later.next());
    EXPECT_EQ(later.got(), std::vector<bool>(100, false));
    ASSERT_TRUE(player.waitUntilIdle(10000));
    EXPECT_EQ(player.toneCount(), 0u);
    EXPECT_EQ(player.tonesStarted(), 0u);
}

}  // namespace
}  // namespace vp
