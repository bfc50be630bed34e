/*
 * Builds a person's card line by line in card(), which serves both vCard versions. The person's
 * texts go through escaped() first and each finished line through folded() last, so that the
 * folding counts the octets that escaping added. The versions differ in the VERSION line, the UID
 * and the parameters of TEL.
 */
#include "platform/qt/contacts/VCardWriter.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "BuildSettings.h"

namespace vp {

namespace {

constexpr std::size_t kLineOctets = 75;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The vCard text value of a text, escaped.
std::string escaped(const Text& text) {
    const std::string utf8 = toUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    // Going byte by byte is sound here, since every byte of a multi-byte UTF-8 sequence is 0x80 or
    // above and so matches none of the ASCII tests. As an example, a;b becomes a\;b.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ',' || c == ';') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            // CR LF, CR and LF are each one line break.
            out += "\\n";
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
            out += kReplacementUtf8;
        } else {
            out += c;
        }
    }
    return out;
}

// Such a byte has 10 as its top bits and belongs to a sequence begun earlier, so no line may be
// cut in front of it.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One content line, folded so that no line holds more than 75 octets and no UTF-8 sequence is
// split; each continuation line starts with a space, which counts towards its octets.
std::string folded(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / 32 + 2);
    std::size_t limit = kLineOctets;
    while (line.size() > limit) {
        // line[cut] would open the next line, so the cut moves back while that byte continues a
        // sequence. A three-byte character at offsets 74 to 76 is hit at 75, and the cut becomes
        // 74.
        std::size_t cut = limit;
        while (cut > 0 && isContinuationByte(line[cut])) --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // The leading space takes one octet, so 200 ASCII octets are split into 75, 74 and 51.
        limit = kLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

// A label with any character outside ASCII gives an empty string, which matches none of the types
// it is compared with.
std::string lowerAscii(const Text& text) {
    std::string out;
    for (const char16_t c : text) {
        if (c > 0x7F) return {};
        out += static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    }
    return out;
}

// The TYPE parameter for a phone label, or nothing for a label vCard has no type for.
std::string phoneTypeParameter(const Text& label) {
    static constexpr std::array<std::string_view, 9> kTypes = {
        "text", "voice", "fax", "cell", "video", "pager", "textphone", "home", "work"};
    // The word for a mobile phone in vCard is cell, so this label is mapped before the search by
    // name. It has to match exactly, while the labels below match in any case.
    if (label == kPhoneMobileLabel) return ";TYPE=cell";
    const std::string type = lowerAscii(label);
    if (std::find(kTypes.begin(), kTypes.end(), type) == kTypes.end()) return {};
    return ";TYPE=" + type;
}

std::string addressTypeParameter(const Text& label) {
    const std::string type = lowerAscii(label);
    return type == "home" || type == "work" ? ";TYPE=" + type : std::string();
}

// FN has to be in every card, so the first phone number that is not empty stands in for a missing
// name. The space is added only between two names that are both there.
Text formattedName(const Person& person) {
    Text name = person.firstName;
    if (!name.empty() && !person.lastName.empty()) name += u' ';
    name += person.lastName;
    if (!name.empty()) return name;
    for (const LabeledValue& phone : person.phones) {
        if (!phone.value.empty()) return phone.value;
    }
    return name;
}

}  // namespace

bool VCardWriter::canWrite(const Person& person) {
    return std::any_of(person.phones.begin(), person.phones.end(),
                       [](const LabeledValue& phone) { return !phone.value.empty(); });
}

namespace {

enum class Version { Three, Four };

QByteArray card(const Person& person, Version version, const QUuid& uid,
                const QDateTime& revision) {
    std::string card;
    const auto add = [&card](std::string_view line) { card += folded(line); };
    add("BEGIN:VCARD");
    add(version == Version::Four ? "VERSION:4.0" : "VERSION:3.0");
    add(std::string("PRODID:-//Vantopad//Vantopad ") + build::kVersion + "//EN");
    if (version == Version::Four) {
        add("UID:urn:uuid:" + uid.toString(QUuid::WithoutBraces).toStdString());
    }
    add("FN:" + escaped(formattedName(person)));
    // N has five components, of which the last three stay empty. The semicolons between them are
    // separators and must stay outside escaped(), which would turn them into text.
    add("N:" + escaped(person.lastName) + ";" + escaped(person.firstName) + ";;;");
    const std::string telParameters = version == Version::Four ? "TEL;VALUE=text" : "TEL";
    for (const LabeledValue& phone : person.phones) {
        if (phone.value.empty()) continue;
        add(telParameters + phoneTypeParameter(phone.label) + ":" + escaped(phone.value));
    }
    for (const LabeledValue& address : person.addresses) {
        if (address.value.empty()) continue;
        // The address is one text, so it goes whole into the street component.
        add("ADR" + addressTypeParameter(address.label) + ":;;" + escaped(address.value) + ";;;;");
    }
    // Converted first because the Z claims UTC: 12:00 at two hours ahead of UTC is written as
    // T100000Z.
    add("REV:" + revision.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'").toStdString());
    add("END:VCARD");
    return QByteArray::fromStdString(card);
}

}  // namespace

QByteArray VCardWriter::write(const Person& person, const QUuid& uid, const QDateTime& revision) {
    return card(person, Version::Four, uid, revision);
}

QByteArray VCardWriter::writeVersion3(const Person& person, const QDateTime& revision) {
    return card(person, Version::Three, {}, revision);
}

}  // namespace vp
