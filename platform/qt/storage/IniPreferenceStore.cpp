#include "platform/qt/storage/IniPreferenceStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <optional>
#include <vector>

#include "platform/qt/base/OwnTemporaryFiles.h"

namespace vp {

namespace {

constexpr qint64 kLargestFile = 1 << 20;
// The longest a write waits for another process's lock on the main thread.
constexpr int kLockWaitMilliseconds = 100;
constexpr int kLockRetryMilliseconds = 5;
constexpr qint64 kStaleTemporarySeconds = 60;

enum class FileState { Missing, Text, Damaged, Unreadable };

struct FileContents {
    FileState state = FileState::Missing;
    QByteArray bytes;
};

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a string.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// Reads the store's file. Only a regular file is read, opened without blocking, so a FIFO or a
// device at the path cannot hold the program up.
FileContents readFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT ? FileContents{} : FileContents{FileState::Unreadable, {}};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {FileState::Unreadable, {}};
    }
    if (status.st_size > kLargestFile) {
        ::close(fd);
        return {FileState::Damaged, {}};
    }
    FileContents contents{FileState::Text, {}};
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return {FileState::Unreadable, {}};
        }
        if (got == 0) break;
        contents.bytes.append(buffer, got);
        if (contents.bytes.size() > kLargestFile) break;
    }
    ::close(fd);
    if (contents.bytes.size() > kLargestFile || contents.bytes.contains('\0') ||
        !isValidUtf8(contents.bytes)) {
        contents.state = FileState::Damaged;
    }
    return contents;
}

// Whether the file can hold the key and give it back: UTF-8 text without a control character or
// "=", spaces around it or the mark that begins a comment or a section. A NUL or a byte that is
// not UTF-8 would make the whole file read as damaged.
bool isStorableKey(const QByteArray& key) {
    if (key.isEmpty() || key.trimmed() != key || key.contains('=') || !isValidUtf8(key) ||
        key.startsWith('#') || key.startsWith(';') || key.startsWith('[')) {
        return false;
    }
    return std::none_of(key.begin(), key.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

QByteArray escaped(const QByteArray& utf8) {
    QByteArray out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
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
        if (++i >= quoted.size() - 1) return std::nullopt;
        switch (quoted[i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                bool ok = false;
                const int code = quoted.mid(i + 1, 2).toInt(&ok, 16);
                if (!ok || i + 2 >= quoted.size() - 1) return std::nullopt;
                out += static_cast<char>(code);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

QByteArray encodedLine(const std::string& key, const PreferenceValue& value) {
    QByteArray line = QByteArray::fromStdString(key) + '=';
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
    return PreferenceValue(fromUtf8(raw.toStdString()));
}

// Holds an advisory lock on a file beside the store for one read-modify-write. Another process
// holding it is waited for only briefly: the caller is the user's window.
class WriteLock {
public:
    explicit WriteLock(const QString& storePath) {
        const QByteArray lockPath = QFile::encodeName(storePath + ".lock");
        fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
        // Without a lock file (a read-only folder) the write goes ahead and fails on its own.
        if (fd_ < 0) return;
        const QDeadlineTimer deadline(kLockWaitMilliseconds);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            if (deadline.hasExpired()) break;
            QThread::msleep(kLockRetryMilliseconds);
        }
        heldElsewhere_ = true;
    }
    ~WriteLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // Another process still held the lock when the wait was over.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

// The file a write replaces: the store's own, or where it links to, so that a settings file kept
// elsewhere and linked in stays where it is.
QString writtenPath(const QString& storePath) {
    const QFileInfo store(storePath);
    if (!store.isSymLink()) return storePath;
    const QString target = store.canonicalFilePath();
    return target.isEmpty() ? store.symLinkTarget() : target;
}

// A temporary of this store's writer is ".vantopad-<file name>-<random>.tmp", beside the file
// it replaces.
QString temporaryStem(const QFileInfo& target) { return target.fileName() + u'-'; }

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Replaces the file at path with bytes: a temporary of this writer's own beside it is written
// and synced, given the earlier file's permissions, then renamed over it, so a reader sees the
// whole earlier file or the whole new one. Empty on success, else why it failed; the earlier file
// is then untouched and the temporary gone.
QString replaceFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const ownTemporaryFiles::Created created =
        ownTemporaryFiles::create(target.absolutePath(), temporaryStem(target), 0666);
    if (created.descriptor < 0) return errorText(created.error);
    const int fd = created.descriptor;
    const QByteArray& temporary = created.path;
    struct stat earlier {};
    const QByteArray name = QFile::encodeName(path);
    bool ok = ownTemporaryFiles::writeAll(fd, bytes);
    if (ok && ::stat(name.constData(), &earlier) == 0) {
        ok = ::fchmod(fd, earlier.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.constData(), name.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return errorText(error);
    }
    return {};
}

// Removes what this store's writers killed half-way left behind: their own temporaries, no other
// file. Runs under the write lock, so no live writer is using one; the age check spares a writer
// that went ahead without the lock.
void removeStaleTemporaries(const QString& path) {
    const QFileInfo target(path);
    ownTemporaryFiles::removeStale(target.absolutePath(), temporaryStem(target),
                                   kStaleTemporarySeconds);
}

}  // namespace

IniPreferenceStore::IniPreferenceStore(QString filePath, Log* log)
    : filePath_(std::move(filePath)), log_(log) {}

std::optional<PreferenceValue> IniPreferenceStore::objectForKey(const std::string& key) {
    const QByteArray wanted = QByteArray::fromStdString(key);
    if (!isStorableKey(wanted)) return std::nullopt;
    const FileContents contents = readFile(filePath_);
    if (contents.state != FileState::Text) return std::nullopt;
    for (const QByteArray& line : contents.bytes.split('\n')) {
        if (keyOfLine(line) == wanted) return decodedValue(line);
    }
    return std::nullopt;
}

void IniPreferenceStore::reportFailure(const QString& why) {
    if (log_)
        log_->log(
            (QStringLiteral("Preferences not saved to ") + filePath_ + QStringLiteral(": ") + why)
                .toStdU16String());
}

void IniPreferenceStore::setObject(const PreferenceValue& value, const std::string& key) {
    const QByteArray wanted = QByteArray::fromStdString(key);
    if (!isStorableKey(wanted)) return;
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
        reportFailure(QStringLiteral("its folder cannot be made"));
        return;
    }
    WriteLock lock(filePath_);
    if (lock.heldElsewhere()) {
        reportFailure(QStringLiteral("another process holds its lock"));
        return;
    }
    const QString target = writtenPath(filePath_);
    removeStaleTemporaries(target);

    FileContents contents = readFile(filePath_);
    if (contents.state == FileState::Unreadable) {
        reportFailure(QStringLiteral("the file cannot be read"));
        return;
    }
    const bool damaged = contents.state == FileState::Damaged;

    std::vector<QByteArray> lines;
    bool written = false;
    if (contents.state == FileState::Text) {
        QList<QByteArray> existing = contents.bytes.split('\n');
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

    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + '\n';
    // A file the store could not read back would lose every value in it.
    if (bytes.size() > kLargestFile) {
        reportFailure(QStringLiteral("the value is too large to keep"));
        return;
    }

    if (damaged) {
        const QString keptAs =
            target + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
        if (!QFile::rename(target, keptAs)) {
            reportFailure(QStringLiteral("the damaged file cannot be moved aside"));
            return;
        }
    }

    const QString why = replaceFile(target, bytes);
    if (!why.isEmpty()) reportFailure(why);
}

}  // namespace vp
