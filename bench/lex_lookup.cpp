// The word explorer's database: a warm lookup (senses and synonyms, blocks cached), a cold one
// (a fresh database object: open, directory, first lookup), the levels of a large hierarchy
// ("entity", Types, depth 1 to 8), and the memory an open database holds.
#include "LexDatabase.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

namespace {

const std::string LexFile = TOLVANE_APP_DIR "/cz.lex";
const char *const Words[] = {"love", "ran", "bright", "dog's", "running", "happier"};

std::size_t SynonymsShown(TLexDatabase &db, const std::string &word)
{
    db.Lookup(word);
    return db.Query().Synonyms().size() + db.Query().Senses().size();
}

void BM_WarmLookup(benchmark::State &state)
{
    TLexDatabase db;
    db.SetFileName(LexFile);
    const std::string word = Words[state.range(0)];
    SynonymsShown(db, word);
    for (auto _ : state)
        benchmark::DoNotOptimize(SynonymsShown(db, word));
    state.SetLabel(word);
}
BENCHMARK(BM_WarmLookup)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_ColdOpenAndLookup(benchmark::State &state)
{
    for (auto _ : state) {
        TLexDatabase db;
        db.SetFileName(LexFile);
        benchmark::DoNotOptimize(SynonymsShown(db, "love"));
    }
}
BENCHMARK(BM_ColdOpenAndLookup)->Unit(benchmark::kMillisecond);

// One press of "+" after another: every level up to the depth is read again.
void BM_TypesOfEntityByLevel(benchmark::State &state)
{
    TLexDatabase db;
    db.SetFileName(LexFile);
    db.Lookup("entity");
    const int depth = int(state.range(0));
    std::size_t words = 0;
    for (auto _ : state) {
        bool more = false;
        words = db.Query().RelatedByLevels(rtTypes, depth, more).size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = double(words);
}
BENCHMARK(BM_TypesOfEntityByLevel)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in kB: RssAnon is the process's own memory, RssFile the pages of
// mapped files (cz.lex among them), shared with the page cache and given back under pressure.
long StatusKilobytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

long HeapKilobytes()
{
    return long(mallinfo2().uordblks / 1024);
}

// What an open database holds after a few lookups: heap in use (sorted word-form lines, cached
// blocks, the last result), which an allocator that reuses freed memory cannot hide, and the
// resident memory added, the process's own apart from the mapped file's pages.
void BM_OpenDatabaseMemory(benchmark::State &state)
{
    for (auto _ : state) {
        const long heap = HeapKilobytes(), anon = StatusKilobytes("RssAnon"),
                   file = StatusKilobytes("RssFile");
        TLexDatabase db;
        db.SetFileName(LexFile);
        for (const char *word : Words)
            SynonymsShown(db, word);
        state.counters["held_heap_kB"] = double(HeapKilobytes() - heap);
        state.counters["added_rss_anon_kB"] = double(StatusKilobytes("RssAnon") - anon);
        state.counters["added_rss_file_kB"] = double(StatusKilobytes("RssFile") - file);
    }
}
BENCHMARK(BM_OpenDatabaseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
