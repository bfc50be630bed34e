/*
 * Keeps preferences as key=value lines in one text file, which is read anew on each call, so
 * another process's write shows at the next read. Reading takes the first line that sets the key.
 * Writing holds a lock while it reads the file, changes that key's line, keeps the other settings
 * and comments, and replaces the file as a whole.
 */
#include "platform/qt/IniPreferenceStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>
#include <optional>
#include <vector>

namespace vp {

namespace {

constexpr qint64 kLargestFile = 1 << 20;
constexpr int kLockAttempts = 400;  // 5 ms apart: two seconds at most

// Reads answer nothing for any state but Text. Writes tell the others apart: Missing starts a new
// file, Damaged is first moved aside, and Unreadable stops the write so that unknown contents are
// not replaced.
enum class FileState { Missing, Text, Damaged, Unreadable };

struct FileContents {
    FileState state = FileState::Missing;
    QByteArray bytes;
};

FileContents readFile(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) return {};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) return {FileState::Unreadable, {}};
    if (file.size() > kLargestFile) return {FileState::Damaged, {}};
    // Asks for one byte more than allowed, so a file that grew after the size check is still
    // noticed.
    FileContents contents{FileState::Text, file.read(kLargestFile + 1)};
    if (contents.bytes.size() > kLargestFile || contents.bytes.contains('\0')) {
        contents.state = FileState::Damaged;
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8);
        (void)decoder.decode(contents.bytes);
        if (decoder.hasError()) contents.state = FileState::Damaged;
    }
    return contents;
}

// Keeps a value on a single line, since the file is split at line breaks before values are
// decoded. Bytes of multi-byte UTF-8 characters pass unchanged; the unsigned cast keeps them from
// looking like values below 0x20.
QByteArray escaped(const QByteArray& utf8) {
    QByteArray out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    out += "\\x" + QByteArray::number(static_cast<unsigned char>(c), 16)
                                       .rightJustified(2, '0');
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The text of a quoted value; nothing when the quoting is broken.
std::optional<QByteArray> unescaped(const QByteArray& quoted) {
    if (quoted.size() < 2 || !quoted.startsWith('"') || !quoted.endsWith('"')) return std::nullopt;
    QByteArray out;
    for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
        const char c = quoted[i];
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape, so the value is
        // broken.
        if (++i >= quoted.size() - 1) return std::nullopt;
        switch (quoted[i]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                bool ok = false;
                const int code = quoted.mid(i + 1, 2).toInt(&ok, 16);
                // Both hex digits must lie before the closing quote. In "\x41" i is at 2, the
                // digits at 3 and 4 and the quote at 5, which gives "A".
                if (!ok || i + 2 >= quoted.size() - 1) return std::nullopt;
                out += static_cast<char>(code);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

QByteArray encodedLine(const std::string& key, const PreferenceValue& value) {
    QByteArray line = QByteArray::fromStdString(key) + '=';
    // Booleans are written bare and strings quoted, so the string "true" is read back as text and
    // not as a boolean.
    if (const bool* flag = std::get_if<bool>(&value)) return line + (*flag ? "true" : "false");
    return line + escaped(QByteArray::fromStdString(toUtf8(std::get<Text>(value))));
}

// The key a line sets, or an empty array for comments, sections and other lines.
QByteArray keyOfLine(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith(';') ||
        trimmed.startsWith('[')) {
        return {};
    }
    const qsizetype equals = trimmed.indexOf('=');
    return equals > 0 ? trimmed.left(equals).trimmed() : QByteArray();
}

std::optional<PreferenceValue> decodedValue(const QByteArray& line) {
    const QByteArray raw = line.mid(line.indexOf('=') + 1).trimmed();
    if (raw == "true") return PreferenceValue(true);
    if (raw == "false") return PreferenceValue(false);
    if (raw.startsWith('"')) {
        const auto text = unescaped(raw);
        if (!text) return std::nullopt;
        return PreferenceValue(fromUtf8(text->toStdString()));
    }
    // An unquoted value other than true or false is taken as text: Count=5 gives the string "5".
    return PreferenceValue(fromUtf8(raw.toStdString()));
}

// Holds an advisory lock on a file beside the store for one read-modify-write.
class WriteLock {
public:
    explicit WriteLock(const QString& storePath) {
        // The lock has a file of its own because each save replaces the store file, and a lock on
        // that would stay with the replaced one.
        const QByteArray lockPath = QFile::encodeName(storePath + ".lock");
        fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
            // Tried without blocking, so that the wait has a limit.
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            QThread::msleep(5);
        }
        // Another process holds the lock for far too long; write all the same rather than lose
        // the value.
    }
    ~WriteLock() {
        // Closing the descriptor releases the lock. The lock file stays: were it removed, two
        // processes could each lock a different file of the same name.
        if (fd_ >= 0) ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

IniPreferenceStore::IniPreferenceStore(QString filePath) : filePath_(std::move(filePath)) {}

std::optional<PreferenceValue> IniPreferenceStore::objectForKey(const std::string& key) {
    const FileContents contents = readFile(filePath_);
    if (contents.state != FileState::Text) return std::nullopt;
    const QByteArray wanted = QByteArray::fromStdString(key);
    for (const QByteArray& line : contents.bytes.split('\n')) {
        if (keyOfLine(line) == wanted) return decodedValue(line);
    }
    return std::nullopt;
}

void IniPreferenceStore::setObject(const PreferenceValue& value, const std::string& key) {
    const QByteArray wanted = QByteArray::fromStdString(key);
    // Refuses keys that would not read back: the line is cut at its first '=', lines end at '\n',
    // and surrounding blanks are trimmed from a key.
    if (wanted.isEmpty() || wanted.contains('=') || wanted.contains('\n') ||
        wanted.trimmed() != wanted) {
        return;
    }
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return;
    // Taken before the file is read and held until after the commit; otherwise a value another
    // process saved in between would be overwritten with older lines. The directory must exist by
    // now for the lock file to be created.
    WriteLock lock(filePath_);

    FileContents contents = readFile(filePath_);
    if (contents.state == FileState::Unreadable) return;
    if (contents.state == FileState::Damaged) {
        const QString keptAs = filePath_ + ".damaged-" +
                               QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
        // If the damaged file cannot be moved aside, the write is given up and the file stays
        // where it is.
        if (!QFile::rename(filePath_, keptAs)) return;
        contents = {};
    }

    std::vector<QByteArray> lines;
    bool written = false;
    if (contents.state == FileState::Text) {
        QList<QByteArray> existing = contents.bytes.split('\n');
        // The final '\n' yields an empty last piece; keeping it would add a blank line with each
        // save.
        if (!existing.isEmpty() && existing.back().isEmpty()) existing.pop_back();
        for (const QByteArray& line : existing) {
            if (keyOfLine(line) != wanted) {
                lines.push_back(line);
            } else if (!written) {
                lines.push_back(encodedLine(key, value));
                written = true;
            }
        }
    } else {
        lines.push_back("[General]");
    }
    if (!written) lines.push_back(encodedLine(key, value));

    // Writes to a temporary file that commit() renames over the store, so a reader, which takes no
    // lock, sees the old file or the new one. After a failed write, commit() leaves the old file
    // in place.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const QByteArray& line : lines) file.write(line + '\n');
    file.commit();
}

}  // namespace vp
