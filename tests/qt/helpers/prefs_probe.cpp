// Reads or writes one preference from a second process, for the store tests.
//   prefs_probe <folder> <suite or "standard"> read <key>
//   prefs_probe <folder> <suite or "standard"> write <key> <text>
//   prefs_probe <folder> <suite or "standard"> writebool <key> true|false
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/qt/storage/QtPreferences.h"

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    vp::QtPreferences preferences{QString::fromLocal8Bit(argv[1])};
    const std::string store = argv[2];
    auto handle =
        store == "standard" ? preferences.standardUserDefaults() : preferences.suiteNamed(store);
    const std::string command = argv[3];
    if (command == "read") {
        const auto value = handle->objectForKey(argv[4]);
        if (!value) {
            std::puts("(absent)");
        } else if (const bool* flag = std::get_if<bool>(&*value)) {
            std::puts(*flag ? "bool:true" : "bool:false");
        } else {
            std::printf("text:%s\n", vp::toUtf8(std::get<vp::Text>(*value)).c_str());
        }
        return 0;
    }
    if (argc < 6) return 2;
    if (command == "write") handle->setObject(vp::fromUtf8(argv[5]), argv[4]);
    if (command == "writebool") handle->setObject(std::strcmp(argv[5], "true") == 0, argv[4]);
    return 0;
}
