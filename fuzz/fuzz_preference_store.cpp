// The settings file: any bytes as the file, read; then one value written and read back. A value
// written reads back as it was given (a lone surrogate as U+FFFD), every other key reads as it
// did before, and a file the store could not read is kept, whole, beside the new one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz/FuzzInput.h"
#include "platform/qt/storage/IniPreferenceStore.h"

using namespace vp;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text before an "=" of a line, as it is and trimmed: the keys the file may set.
std::vector<std::string> candidateKeys(const QByteArray& bytes) {
    std::vector<std::string> keys;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        keys.push_back(line.left(equals).toStdString());
        keys.push_back(line.left(equals).trimmed().toStdString());
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    if (!folder.isValid()) return 0;
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    const QString path = folder.filePath("vantopad.conf");

    FuzzedDataProvider input(data, size);
    const std::string key = input.ConsumeRandomLengthString(40);
    const bool flagValue = input.ConsumeBool();
    const bool writesFlag = input.ConsumeBool();
    const Text textValue = fuzz::utf16Text(input, 200);
    const std::vector<uint8_t> fileBytes = input.ConsumeRemainingBytes<uint8_t>();
    const QByteArray earlier(reinterpret_cast<const char*>(fileBytes.data()),
                             qsizetype(fileBytes.size()));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(earlier) != earlier.size()) return 0;
    }

    IniPreferenceStore store(path);
    const std::vector<std::string> others = candidateKeys(earlier);
    std::vector<std::optional<PreferenceValue>> before;
    for (const std::string& other : others) before.push_back(store.objectForKey(other));
    store.objectForKey(key);

    const PreferenceValue value =
        writesFlag ? PreferenceValue(flagValue) : PreferenceValue(textValue);
    store.setObject(value, key);

    const QStringList damagedCopies =
        QDir(folder.path()).entryList({"*.damaged-*"}, QDir::Files | QDir::Hidden);
    const bool changed = contentsOf(path) != earlier;
    if (!changed) {
        // A key the store refuses leaves the file as it was.
        return 0;
    }
    const std::optional<PreferenceValue> readBack = store.objectForKey(key);
    const PreferenceValue expected =
        writesFlag ? PreferenceValue(flagValue) : PreferenceValue(fromUtf8(toUtf8(textValue)));
    fuzz::require(readBack == expected, "a value written reads back as it was given",
                  fromUtf8(key));

    if (!damagedCopies.isEmpty()) {
        fuzz::require(damagedCopies.size() == 1, "a damaged file is moved aside once");
        fuzz::require(contentsOf(folder.filePath(damagedCopies.front())) == earlier,
                      "a damaged file is kept whole");
        return 0;
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (others[i] == key || QByteArray::fromStdString(others[i]).trimmed() ==
                                    QByteArray::fromStdString(key).trimmed()) {
            continue;
        }
        fuzz::require(store.objectForKey(others[i]) == before[i],
                      "every other key reads as before a write", fromUtf8(others[i]));
    }
    return 0;
}
