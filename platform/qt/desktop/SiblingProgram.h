#pragma once

#include <QString>

namespace vp {

// The other program of the pair, as it lies beside this one: installed into the same folder, or
// in its own folder of the same build tree (build/widget/vpdialer, build/app/vantopad). Lets
// VPDialer open Vantopad before anything is installed and registered with the desktop.
class SiblingProgram {
public:
    // The program called name beside a program in programFolder: programFolder/name, else
    // programFolder/../app/name; empty when neither is an executable file.
    static QString locate(const QString& programFolder, const QString& name);

    // Starts the program called name beside this process's own, detached, with no arguments.
    // False when there is none or it could not be started.
    static bool start(const QString& name);
};

}  // namespace vp
