// The word explorer window as a user meets it: opened with a word (a fresh database object: the
// file is opened, its directory read, the senses laid out and painted), and a later lookup in
// the same window.
#include "BenchSupport.h"
#include "LexDatabase.h"
#include "WordExplorerWindow.h"

#include <memory>

namespace {

const std::string LexFile = TOLVANE_APP_DIR "/cz.lex";

std::unique_ptr<TLexDatabase> NewDatabase()
{
    auto db = std::make_unique<TLexDatabase>();
    db->SetFileName(LexFile);
    return db;
}

void LookUpAndPaint(TWordExplorerForm &form, const char *word)
{
    form.Lookup(QString::fromLatin1(word));
    QApplication::processEvents();
    form.repaint();
}

// From the window's creation to its first lookup painted, with a database object of its own.
void BM_OpenWindowAndLookUp(benchmark::State &state)
{
    for (auto _ : state) {
        auto db = NewDatabase();
        auto form = std::make_unique<TWordExplorerForm>(*db, nullptr);
        form->resize(600, 450);
        form->show();
        LookUpAndPaint(*form, "love");
        state.PauseTiming();
        form.reset();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindowAndLookUp)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LaterLookup(benchmark::State &state)
{
    auto db = NewDatabase();
    TWordExplorerForm form(*db, nullptr);
    form.resize(600, 450);
    form.show();
    LookUpAndPaint(form, "bright");
    bool love = true;
    for (auto _ : state) {
        LookUpAndPaint(form, love ? "love" : "bright");
        love = !love;
    }
}
BENCHMARK(BM_LaterLookup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::RunBenchmarks(argc, argv);
}
