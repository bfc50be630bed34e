// The version document as the main thread parses it: a normal one, and a hostile one of
// 520,000 nested arrays in 1 MB, which the parser must refuse without building it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCount.h"
#include "core/VersionDocument.h"

namespace {

std::string deeplyNested() {
    constexpr std::size_t kLevels = 520000;
    return R"({"version":"2.0","x":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}";
}

void parse(benchmark::State& state, const std::string& body) {
    const std::optional<std::string> document(body);
    const std::size_t before = vp::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(vp::parseVersionDocument(document));
    state.counters["allocations"] = static_cast<double>(vp::allocationCount() - before) /
                                    static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_NormalDocument(benchmark::State& state) {
    parse(state, R"({"version":"2.1","whatsnew":"Faster dialling.","appurl":"https://e.x/"})");
}
BENCHMARK(BM_NormalDocument);

void BM_DeeplyNestedDocument(benchmark::State& state) { parse(state, deeplyNested()); }
BENCHMARK(BM_DeeplyNestedDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
