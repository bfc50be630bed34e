// The version document parser over any body, and the notes the update notice shows from it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VersionDocument.h"
#include "fuzz/FuzzInput.h"

using namespace vp;

namespace {

// A "\r\n" counts once, at its "\n": the "\r" gives false when "\n" follows, so stepping by code
// points sees one break.
bool isLineBreakAt(TextView text, std::size_t i) {
    return text[i] == u'\n' || text[i] == u'\u2028' || text[i] == u'\u2029' ||
           (text[i] == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n'));
}

void checkShownNotes(const Text& whatsnew) {
    const Text shown = shownNotes(whatsnew);
    if (shown == whatsnew) return;
    fuzz::require(!shown.empty() && shown.back() == u'\u2026', "cut notes end with an ellipsis",
                  whatsnew);
    // The ellipsis is one UTF-16 unit, so dropping the last unit leaves just the text taken from
    // the notes.
    const TextView kept = TextView(shown).substr(0, shown.size() - 1);
    fuzz::require(whatsnew.starts_with(kept), "cut notes are the start of the notes", whatsnew);
    // Looks up the last kept unit in the full notes: a pair beginning there would have lost its
    // second half.
    fuzz::require(kept.empty() || !startsSurrogatePair(whatsnew, kept.size() - 1),
                  "a surrogate pair is never split", whatsnew);
    std::size_t codePoints = 0;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < kept.size();) {
        // Has to come before nextCodePoint, which moves i on.
        if (isLineBreakAt(kept, i)) ++lines;
        nextCodePoint(kept, i);
        ++codePoints;
    }
    fuzz::require(codePoints <= kShownNotesCharacters, "at most 2,000 characters shown", whatsnew);
    fuzz::require(lines <= kShownNotesLines, "at most 30 lines shown", whatsnew);
}

}  // namespace

// Uses the same bytes twice, as a JSON body and as raw UTF-16, so the shortening is tested even
// when parsing fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::optional<VersionDocument> document = parseVersionDocument(body);
    if (document && document->whatsnew) checkShownNotes(*document->whatsnew);
    // The notes of a document are any text once JSON's escapes are read, lone surrogates too.
    checkShownNotes(fuzz::utf16Text(data, size));
    return 0;
}
