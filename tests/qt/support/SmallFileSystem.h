#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace vp {

// A small tmpfs of one test's own, unmounted when it goes. Mounting needs root (CI runs as
// root); where it cannot be mounted, `why` says so for the test's skip message.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const char* options = "size=256k,mode=0700");
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString path() const { return directory_.path(); }
    bool remountReadOnly();
    // Fills the file system until at most `leave` bytes are free.
    void fill(qint64 leave = 0);

    bool mounted = false;
    std::string why;

private:
    QTemporaryDir directory_;
};

}  // namespace vp
