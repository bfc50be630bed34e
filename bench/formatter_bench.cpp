// Typing a number one key at a time: our formatter, used the way the number field uses it, beside
// libphonenumber's as-you-type formatter.
//
//   formatter_bench [benchmark options]
//       runs the benchmarks.
//   formatter_bench --type-only ours|libphonenumber SEQUENCE TIMES
//       types one sequence TIMES times with one side only and prints what it typed, for counting
//       instructions under callgrind.
//   formatter_bench --list-sequences
//       prints the names of the sequences, one a line.

#include <benchmark/benchmark.h>
#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/AllocationCount.h"
#include "core/PhoneNumberFormatter.h"
#include "platform/Text.h"

namespace vp {
namespace {

using i18n::phonenumbers::AsYouTypeFormatter;
using i18n::phonenumbers::PhoneNumberUtil;

// One number to type. The region is held twice because the two sides spell it differently: the
// United Kingdom row gives "UK" to our formatter and "GB" to libphonenumber. The views point at
// string literals, so copies of a Sequence stay valid.
struct Sequence {
    std::string_view name;
    std::u16string_view ourRegion;
    std::string_view libphonenumberRegion;
    std::string_view keys;
};

// The name is both the last part of a benchmark's name and the SEQUENCE argument of --type-only,
// so it must be unique: findSequence answers the first match.
constexpr std::array<Sequence, 5> kSequences{{
    {"US_5551234567", u"US", "US", "5551234567"},
    {"US_15551234567", u"US", "US", "15551234567"},
    {"US_+15551234567", u"US", "US", "+15551234567"},
    {"JP_0312345678", u"JP", "JP", "0312345678"},
    {"UK_02071234567", u"UK", "GB", "02071234567"},
}};

// The pointer goes into kSequences and so stays valid for the whole run; an unknown name gives
// null, which the caller must check.
const Sequence* findSequence(std::string_view name) {
    for (const Sequence& sequence : kSequences) {
        if (sequence.name == name) return &sequence;
    }
    return nullptr;
}

// Comfortably longer than any field text the sequences produce, so that building the text to
// format never allocates.
constexpr std::size_t kFieldCapacity = 64;

// The number-field update for one key: the key is appended to the field text, a new formatter
// formats the whole of it, and the result becomes the field text.
void typeKeyWithOurs(char key, const std::optional<Text>& region, Text& field, Text& textToFormat) {
    // The field is copied first because its own text is replaced by the result. With "555-1234" in
    // a US field, the key 5 makes "555-12345", which is too long for "###-####" and comes back as
    // "(555) 123-45".
    textToFormat.assign(field);
    textToFormat += static_cast<char16_t>(key);
    // Made anew for each key, so that the cost of construction is part of every keystroke
    // measured.
    const PhoneNumberFormatter formatter;
    field = formatter.formatWithLocale(textToFormat, region);
}

void typeWithOurs(const Sequence& sequence, const std::optional<Text>& region, Text& field,
                  Text& textToFormat) {
    // Without this the second round would append to the finished number of the first.
    field.clear();
    for (const char key : sequence.keys) typeKeyWithOurs(key, region, field, textToFormat);
}

void typeWithLibphonenumber(const Sequence& sequence, AsYouTypeFormatter& formatter,
                            std::string& field) {
    // Forgets the digits of the round before. The field needs no clearing, since InputDigit
    // replaces its text with each result.
    formatter.Clear();
    for (const char key : sequence.keys) formatter.InputDigit(key, &field);
}

// GetAsYouTypeFormatter hands over a raw pointer that the caller owns; the unique_ptr takes it at
// once.
std::unique_ptr<AsYouTypeFormatter> libphonenumberFormatterFor(const Sequence& sequence) {
    return std::unique_ptr<AsYouTypeFormatter>(
        PhoneNumberUtil::GetInstance()->GetAsYouTypeFormatter(
            std::string(sequence.libphonenumberRegion)));
}

// The most heap allocations that one keystroke's formatter made, construction and formatting.
std::size_t mostAllocationsOfOneKeystroke(const Sequence& sequence,
                                          const std::optional<Text>& region) {
    // A fresh field, typed from the first key to the last, goes through every length the sequence
    // reaches.
    Text field;
    Text textToFormat;
    // Reserved before the first count, so that the scratch text's own memory is not charged to a
    // keystroke.
    textToFormat.reserve(kFieldCapacity);
    std::size_t most = 0;
    for (const char key : sequence.keys) {
        const std::size_t before = allocationCount();
        typeKeyWithOurs(key, region, field, textToFormat);
        // The maximum shows a single expensive key that an average over the sequence would hide.
        most = std::max(most, allocationCount() - before);
    }
    return most;
}

// Items are keystrokes; "per_keystroke" is the time of one keystroke and "allocs_per_keystroke"
// the heap allocations of one.
void reportPerKeystroke(benchmark::State& state, const Sequence& sequence,
                        std::size_t allocations) {
    const auto keys = static_cast<double>(sequence.keys.size());
    // One iteration types the whole sequence, so 1000 iterations of a 10-key number are 10,000
    // items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sequence.keys.size()));
    state.counters["keystrokes"] = keys;
    // The rate flag multiplies the keys by the iterations and divides by the time; the inversion
    // turns keystrokes per second into seconds per keystroke. 1000 iterations of 10 keys in 1 ms
    // are 10 million a second, shown as 100 ns.
    state.counters["per_keystroke"] = benchmark::Counter(
        keys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The allocations are those of the whole loop: 20,000 over 1000 iterations of 10 keys give 2.
    state.counters["allocs_per_keystroke"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * keys);
}

// The region and both texts are built once, outside the loop, so that only the typing is timed and
// counted. The texts keep their memory from one iteration to the next.
void benchmarkOurs(benchmark::State& state, const Sequence& sequence) {
    const std::optional<Text> region{Text(sequence.ourRegion)};
    Text field;
    Text textToFormat;
    textToFormat.reserve(kFieldCapacity);
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        typeWithOurs(sequence, region, field, textToFormat);
        // Makes the compiler treat the result as used, so that it cannot drop the typing.
        benchmark::DoNotOptimize(field.data());
    }
    // The difference is worked out before the function is entered, so the allocations of the
    // counters themselves stay out of it.
    reportPerKeystroke(state, sequence, allocationCount() - before);
    // Types the sequence once more after the loop, where it touches neither the time nor the
    // average.
    state.counters["max_allocs_per_keystroke"] =
        static_cast<double>(mostAllocationsOfOneKeystroke(sequence, region));
}

void benchmarkLibphonenumber(benchmark::State& state, const Sequence& sequence) {
    // One formatter serves every iteration and is only cleared between them, whereas our side
    // builds one for each key.
    const std::unique_ptr<AsYouTypeFormatter> formatter = libphonenumberFormatterFor(sequence);
    std::string field;
    typeWithLibphonenumber(sequence, *formatter, field);  // fills its caches before the count
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        typeWithLibphonenumber(sequence, *formatter, field);
        benchmark::DoNotOptimize(field.data());
    }
    reportPerKeystroke(state, sequence, allocationCount() - before);
}

// strip() on each text the number-field update formats for the sequence.
void benchmarkStrip(benchmark::State& state, const Sequence& sequence) {
    const std::optional<Text> region{Text(sequence.ourRegion)};
    std::vector<Text> textsToFormat;
    Text field;
    for (const char key : sequence.keys) {
        // Each text is the formatted field so far plus one raw key, just as typing would produce
        // it: after "555" comes "5551", whose formatted form "555-1" then leads to "555-12".
        textsToFormat.push_back(field + static_cast<char16_t>(key));
        field = PhoneNumberFormatter().formatWithLocale(textsToFormat.back(), region);
    }
    const PhoneNumberFormatter formatter;
    // The peak is taken in a pass of its own, so that reading the counter around each text does
    // not slow the timed loop.
    std::size_t most = 0;
    for (const Text& text : textsToFormat) {
        const std::size_t before = allocationCount();
        // The stripped text is a temporary that lives until the end of this statement, so the
        // pointer is valid where it is used.
        benchmark::DoNotOptimize(formatter.strip(text).data());
        most = std::max(most, allocationCount() - before);
    }
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        // There is one text for each key, which is why dividing by the number of keys in
        // reportPerKeystroke also holds here.
        for (const Text& text : textsToFormat) {
            benchmark::DoNotOptimize(formatter.strip(text).data());
        }
    }
    reportPerKeystroke(state, sequence, allocationCount() - before);
    state.counters["max_allocs_per_keystroke"] = static_cast<double>(most);
}

void benchmarkConstruction(benchmark::State& state) {
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        const PhoneNumberFormatter formatter;
        // Passing the address keeps the otherwise unused object from being optimised away.
        benchmark::DoNotOptimize(&formatter);
    }
    state.counters["allocs_per_construction"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
}

void registerBenchmarks() {
    // The two sides are registered in turn, so that their results for one sequence stand next to
    // each other.
    for (const Sequence& sequence : kSequences) {
        const std::string name(sequence.name);
        benchmark::RegisterBenchmark(("typing/ours/" + name).c_str(), benchmarkOurs, sequence);
        benchmark::RegisterBenchmark(("typing/libphonenumber/" + name).c_str(),
                                     benchmarkLibphonenumber, sequence);
    }
    // A loop of its own puts the strip results after all the typing results.
    for (const Sequence& sequence : kSequences) {
        benchmark::RegisterBenchmark(("strip/ours/" + std::string(sequence.name)).c_str(),
                                     benchmarkStrip, sequence);
    }
    benchmark::RegisterBenchmark("construction/ours", benchmarkConstruction);
}

// Answers the exit status 2, which typeOnly and main pass on, and writes to stderr so that stdout
// holds results only.
int typeOnlyUsage() {
    std::fputs("Usage: formatter_bench --type-only ours|libphonenumber SEQUENCE TIMES\nSequences:",
               stderr);
    for (const Sequence& sequence : kSequences) {
        // A string_view need not end in a null character, so the length goes along as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, " %.*s", static_cast<int>(sequence.name.size()), sequence.name.data());
    }
    std::fputs("\nTIMES is a whole number from 1.\n", stderr);
    return 2;
}

// Prints the last field text and the allocations per keystroke of the typing, start-up left out.
int typeOnly(std::string_view side, std::string_view sequenceName, std::string_view timesText) {
    const Sequence* sequence = findSequence(sequenceName);
    long times = 0;
    // from_chars takes no leading space or plus sign and reports overflow as an error. For "12x"
    // it reads 12 and stops at the x, which the comparison of `end` below catches.
    const auto [end, error] =
        std::from_chars(timesText.data(), timesText.data() + timesText.size(), times);
    // A zero or negative count parses well but is refused too, so the division by the keystrokes
    // further down never divides by zero.
    if (!sequence || error != std::errc() || end != timesText.data() + timesText.size() ||
        times < 1 || (side != "ours" && side != "libphonenumber")) {
        return typeOnlyUsage();
    }

    std::string lastField;
    std::size_t allocations = 0;
    if (side == "ours") {
        const std::optional<Text> region{Text(sequence->ourRegion)};
        Text field;
        Text textToFormat;
        textToFormat.reserve(kFieldCapacity);
        const std::size_t before = allocationCount();
        for (long i = 0; i < times; ++i) typeWithOurs(*sequence, region, field, textToFormat);
        allocations = allocationCount() - before;
        // Converted after the count is taken, so that the UTF-8 text adds nothing to it.
        lastField = toUtf8(field);
    } else {
        const std::unique_ptr<AsYouTypeFormatter> formatter = libphonenumberFormatterFor(*sequence);
        const std::size_t before = allocationCount();
        for (long i = 0; i < times; ++i) typeWithLibphonenumber(*sequence, *formatter, lastField);
        allocations = allocationCount() - before;
    }
    // Both factors become doubles before the multiplication, so a very large TIMES cannot overflow
    // a long.
    const double keystrokes =
        static_cast<double>(times) * static_cast<double>(sequence->keys.size());
    std::printf("result=%s\nallocs_per_keystroke=%.3f\n", lastField.c_str(),
                static_cast<double>(allocations) / keystrokes);
    return 0;
}

}  // namespace
}  // namespace vp

int main(int argc, char** argv) {
    // The program's own options are handled before the benchmark library sees the arguments, since
    // it would report them as unrecognised.
    if (argc == 2 && std::string_view(argv[1]) == "--list-sequences") {
        for (const vp::Sequence& sequence : vp::kSequences) {
            std::printf("%.*s\n", static_cast<int>(sequence.name.size()), sequence.name.data());
        }
        return 0;
    }
    if (argc > 1 && std::string_view(argv[1]) == "--type-only") {
        if (argc != 5) return vp::typeOnlyUsage();
        return vp::typeOnly(argv[2], argv[3], argv[4]);
    }
    // Initialize removes the options it knows from argv; whatever is left is an error and ends the
    // program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Must come before the run, which covers only what is registered by then.
    vp::registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
