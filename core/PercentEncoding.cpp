/*
 * Encodes byte by byte after conversion to UTF-8, so one non-ASCII character yields several
 * escapes.
 */
#include "core/PercentEncoding.h"

namespace vp {

std::string percentEncoded(TextView text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : toUtf8(text)) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || (c != '\0' && keep.find(char(c)) != keep.npos);
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High half first: "#" is 0x23, giving 2 and then 3.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace vp
