// The vCard writer: any person with a number gives one card, in both versions, that a strict
// reader takes apart into one FN, one N and one TEL reading back as the names and the number
// were given (line breaks as LF; lone surrogates and controls but tab and line breaks as U+FFFD).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QUuid>

#include "fuzz/FuzzInput.h"
#include "platform/qt/contacts/VCardWriter.h"

using namespace vp;

namespace {

constexpr std::size_t kLineOctets = 75;

struct Property {
    std::string name;  // with its parameters, as written
    std::string value;
};

// Invalid bytes read as U+FFFD, which writes back as other bytes.
bool isValidUtf8(const std::string& bytes) { return toUtf8(fromUtf8(bytes)) == bytes; }

// The card's content lines, unfolded; a fault in the framing is a finding.
std::vector<Property> unfoldedLines(const std::string& card, const Text& about) {
    fuzz::require(isValidUtf8(card), "the card is UTF-8", about);
    fuzz::require(card.ends_with("\r\n"), "the card ends with CR LF", about);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < card.size();) {
        const std::size_t end = card.find("\r\n", start);
        const std::string line = card.substr(start, end - start);
        start = end + 2;
        fuzz::require(line.find_first_of("\r\n") == std::string::npos,
                      "no CR or LF but at a line end", about);
        fuzz::require(line.size() <= kLineOctets, "no line over 75 octets", about);
        fuzz::require(isValidUtf8(line), "folding never splits a UTF-8 sequence", about);
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            fuzz::require(!lines.empty(), "a continuation follows a line", about);
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    std::vector<Property> properties;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        fuzz::require(colon != std::string::npos && colon > 0, "every line names a property",
                      about);
        properties.push_back({line.substr(0, colon), line.substr(colon + 1)});
    }
    return properties;
}

// The components of a structured text value, each unescaped; nothing when the escaping is
// broken (a backslash before anything but \ , ; n N, or at the end; a bare "," in a component).
std::optional<std::vector<Text>> components(const std::string& value) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ';') {
            parts.emplace_back();
        } else if (c == ',') {
            return std::nullopt;
        } else if (c != '\\') {
            parts.back() += c;
        } else if (++i == value.size()) {
            return std::nullopt;
        } else if (value[i] == 'n' || value[i] == 'N') {
            parts.back() += '\n';
        } else if (value[i] == '\\' || value[i] == ',' || value[i] == ';') {
            parts.back() += value[i];
        } else {
            return std::nullopt;
        }
    }
    std::vector<Text> texts;
    for (const std::string& part : parts) texts.push_back(fromUtf8(part));
    return texts;
}

// A text as a card keeps it.
Text asKept(const Text& text) {
    const Text valid = fromUtf8(toUtf8(text));
    Text kept;
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char16_t c = valid[i];
        if (c == u'\r') {
            kept += u'\n';
            if (i + 1 < valid.size() && valid[i + 1] == u'\n') ++i;
        } else if ((c < 0x20 && c != u'\t' && c != u'\n') || c == 0x7F) {
            kept += u'\uFFFD';
        } else {
            kept += c;
        }
    }
    return kept;
}

Text single(const Property& property, const Text& about) {
    const auto parts = components(property.value);
    fuzz::require(parts && parts->size() == 1, "a text value is escaped", about);
    return parts->front();
}

void checkCard(const QByteArray& written, const Person& person, const Text& number) {
    const Text about = person.firstName + u" | " + person.lastName + u" | " + number;
    const std::vector<Property> properties = unfoldedLines(written.toStdString(), about);
    fuzz::require(properties.size() >= 2 && properties.front().name == "BEGIN" &&
                      properties.front().value == "VCARD" && properties.back().name == "END" &&
                      properties.back().value == "VCARD",
                  "the card begins and ends as one", about);
    std::optional<Text> formattedName;
    std::optional<std::vector<Text>> name;
    std::vector<Text> numbers;
    for (std::size_t i = 1; i + 1 < properties.size(); ++i) {
        const Property& property = properties[i];
        fuzz::require(property.name != "BEGIN" && property.name != "END", "one card only", about);
        if (property.name == "FN") {
            fuzz::require(!formattedName, "one FN", about);
            formattedName = single(property, about);
        } else if (property.name == "N") {
            fuzz::require(!name, "one N", about);
            name = components(property.value);
            fuzz::require(name && name->size() == 5, "N has five components", about);
        } else if (property.name.starts_with("TEL")) {
            numbers.push_back(single(property, about));
        }
    }
    fuzz::require(formattedName && name, "the card has FN and N", about);
    fuzz::require(numbers.size() == 1, "the card has one TEL", about);
    Text expectedName = person.firstName;
    if (!person.firstName.empty() && !person.lastName.empty()) expectedName += u' ';
    expectedName += person.lastName;
    if (expectedName.empty()) expectedName = number;
    fuzz::require(*formattedName == asKept(expectedName), "FN reads back as the name", about);
    fuzz::require((*name)[0] == asKept(person.lastName) && (*name)[1] == asKept(person.firstName),
                  "N reads back as the names", about);
    fuzz::require(numbers.front() == asKept(number), "TEL reads back as the number", about);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Person person;
    person.firstName = fuzz::utf16Text(input, input.ConsumeIntegralInRange<std::size_t>(0, 120));
    person.lastName = fuzz::utf16Text(input, input.ConsumeIntegralInRange<std::size_t>(0, 120));
    Text number = fuzz::utf16Text(input, input.ConsumeIntegralInRange<std::size_t>(0, 60));
    if (number.empty()) number = u"5";
    const Text label = fuzz::utf16Text(input, 8);
    // Entries without a number are left out, wherever they stand.
    if (input.ConsumeBool()) person.phones.push_back({u"home", {}});
    person.phones.push_back({label, number});
    if (input.ConsumeBool()) person.phones.push_back({u"work", {}});
    person.addresses.push_back({u"home", fuzz::utf16Text(input, 60)});

    static const QUuid kUid("{2b1d7c2e-6f7a-4d8e-9c3b-5a1e0f4d2c6b}");
    static const QDateTime revision = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    checkCard(VCardWriter::write(person, kUid, revision), person, number);
    checkCard(VCardWriter::writeVersion3(person, revision), person, number);
    return 0;
}
