// Writes the key tones 0.wav ... 9.wav, 210.wav (star) and 550.wav (pound).
// Usage: GenerateSounds SOUND_FOLDER

#include "resources/tools/DtmfTone.h"
#include "resources/tools/KeypadLayout.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: GenerateSounds SOUND_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Making "." relative to the folder creates the folder itself with its missing parents, and
    // succeeds when it is already there.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "GenerateSounds: could not create %s\n", qPrintable(folder.path()));
        return 1;
    }
    bool saved = true;
    for (const vp::KeypadLayout::Key& key : vp::KeypadLayout::keys) {
        // Named by tag, so the star's 210 gives 210.wav. QSaveFile replaces the target only on
        // commit(), so a failed write leaves an earlier file whole.
        QSaveFile file(folder.filePath(QStringLiteral("%1.wav").arg(key.tag)));
        const QByteArray bytes = vp::DtmfTone(key.tag).wavFile();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            std::fprintf(stderr, "GenerateSounds: could not write %s\n",
                         qPrintable(file.fileName()));
            // A failure does not stop the loop: the other tones are still written, and the exit
            // status reports it.
            saved = false;
        }
    }
    return saved ? 0 : 1;
}
