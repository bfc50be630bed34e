#include "platform/qt/QtSoundPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace vp {
namespace {

// A mono 16-bit PCM tone of 20 ms, the shape of a key sound.
void writeWav(const QString& path, int frequency) {
    constexpr quint32 kRate = 8000;
    constexpr quint32 kFrames = kRate / 50;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + kFrames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << kRate << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(kFrames * 2);
    for (quint32 i = 0; i < kFrames; ++i) {
        out << qint16(8000 * std::sin(2 * std::numbers::pi * frequency * i / kRate));
    }
}

class QtSoundPlayerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Qt reads sounds on a thread of its own and leaks what it was reading at exit; let it end.
    void TearDown() override {
        QDeadlineTimer deadline(5000);
        while (player.isLoading() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
    }

    // Key sounds "0.wav" … in the test's folder.
    std::vector<std::string> makeSounds(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            const QString path = folder.filePath(QString::number(i) + ".wav");
            writeWav(path, 440 + 40 * i);
            paths.push_back(path.toStdString());
        }
        return paths;
    }

    // Plays the sounds in turn, letting the event loop run now and then as it does between presses.
    void playInTurn(const std::vector<std::string>& paths, int plays) {
        for (int i = 0; i < plays; ++i) {
            player.play(paths[i % paths.size()]);
            if (i % 50 == 0) QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    QtSoundPlayer player;
};

TEST_F(QtSoundPlayerTest, EffectsHeldStayBoundedHoweverManyPlays) {
    const std::vector<std::string> sounds = makeSounds(40);
    struct Case {
        std::size_t distinctSounds;
        std::size_t expectedEffects;
    };
    for (const Case c : {Case{1, 1}, Case{12, 12}, Case{40, QtSoundPlayer::kMaxEffects}}) {
        SCOPED_TRACE(c.distinctSounds);
        const std::vector<std::string> played(sounds.begin(), sounds.begin() + c.distinctSounds);
        playInTurn(played, 1000);
        EXPECT_EQ(player.effectCount(), c.expectedEffects);
        playInTurn(played, 1000);
        EXPECT_EQ(player.effectCount(), c.expectedEffects);
    }
}

TEST_F(QtSoundPlayerTest, EveryFormOfOneSoundNamesOneEffect) {
    const std::string path = makeSounds(1).front();
    const QString qpath = QString::fromStdString(path);
    const std::string forms[] = {
        path,
        QUrl::fromLocalFile(qpath).toString().toStdString(),
        QDir::current().relativeFilePath(qpath).toStdString(),
    };
    for (const std::string& form : forms) player.play(form);
    EXPECT_EQ(player.effectCount(), 1u);

    // A resource, named as a resource path and as a URL; it need not be a sound to be found.
    const QString resource = ":/qt-project.org/qmessagebox/images/qtlogo-64.png";
    if (!QFileInfo(resource).isFile()) GTEST_SKIP() << "no resource to name";
    player.play(resource.toStdString());
    player.play("qrc" + resource.toStdString());
    EXPECT_EQ(player.effectCount(), 2u);
}

TEST_F(QtSoundPlayerTest, WhatCannotBePlayedIsSilentAndHoldsNothing) {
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
    for (const std::string& path : missing) {
        SCOPED_TRACE(path);
        player.play(path);
        EXPECT_EQ(player.effectCount(), 0u);
    }

    // A file that is there but holds no sound keeps at most its own effect.
    const QString garbage = folder.filePath("garbage.wav");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF not really a sound");
    file.close();
    playInTurn({garbage.toStdString()}, 200);
    EXPECT_LE(player.effectCount(), 1u);
}

}  // namespace
}  // namespace vp
