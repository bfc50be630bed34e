/*
 * Builds a resource path from name and type, so "ring" and "wav" give ":/sounds/ring.wav", and
 * answers it only if it exists.
 */
#include "platform/qt/base/QtBundle.h"

#include <QFile>

namespace vp {

std::optional<std::string> QtBundle::pathForResource(const std::string& name,
                                                     const std::string& type) {
    // A slash could lead into another folder.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    const std::string folder = type == "wav" ? ":/sounds/" : ":/images/";
    const std::string path = folder + name + "." + type;
    if (!QFile::exists(QString::fromStdString(path))) return std::nullopt;
    return path;
}

}  // namespace vp
