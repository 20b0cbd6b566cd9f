/*
 * Lists near rhymes, alliterations or assonances of the lookup word, chosen by a tab bar whose
 * change triggers Refresh. The data comes from near.dat, loaded on the first Refresh and shared by
 * TNearRhymes and TSoundAlikes. data_ is declared before both, so it is destroyed after them.
 * Refresh asks Words for enough candidates, applies the syllable filter, keeps the first kListed
 * and hands them to ShowEntry.
 */
#include "frmNearRhymes.h"

#include "AppFolders.h"
#include "DIAnsiStringHash.h"
#include "DictionaryList.h"
#include "NearRhymes.h"
#include "SoundAlikes.h"
#include "SyllableGroups.h"

#include <QFileInfo>
#include <QStringList>
#include <QTabBar>

#include <cstdint>

namespace {
TWordListFrame::Options NearRhymesOptions()
{
    TWordListFrame::Options options;
    options.listName = QStringLiteral("lbNearRhymes");
    options.sorted = false; // best first
    options.syllables = true;
    return options;
}
// Registering from a namespace-scope initializer makes the factory available before main runs.
const bool registered = (TfrmNearRhymes::Register(), true);
} // namespace

TfrmNearRhymes::TfrmNearRhymes(QWidget *owner, int mode)
    : TWordListFrame(owner, mode, NearRhymesOptions())
{
    SetCaption(tr("Near Rhymes"));
    views_ = new QTabBar(this);
    views_->setObjectName(QStringLiteral("tbViews"));
    views_->setDocumentMode(true);
    views_->setDrawBase(false);
    views_->setExpanding(false);
    // A side dock is narrow: the names shrink rather than scroll out of sight.
    views_->setUsesScrollButtons(false);
    views_->setElideMode(Qt::ElideRight);
    views_->setFont(Panel2()->font());
    views_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; border: none; }"
                                         "QTabBar::tab:selected { background: palette(midlight);"
                                         " border-bottom: 2px solid palette(highlight); }"));
    views_->setFocusPolicy(Qt::NoFocus);
    views_->addTab(tr("Near"));
    views_->addTab(tr("Allit."));
    views_->addTab(tr("Asson."));
    views_->setTabToolTip(NearView, tr("Words that nearly rhyme"));
    views_->setTabToolTip(AlliterationView,
                          tr("Alliteration: words that start with the same sound"));
    views_->setTabToolTip(AssonanceView, tr("Assonance: words with the same stressed vowel"));
    AddStrip(views_);
    connect(views_, &QTabBar::currentChanged, this, [this] { Refresh(); });
    // Start runs Refresh, which reads views_, so it comes after the tab bar exists.
    Start();
}

TfrmNearRhymes::~TfrmNearRhymes()
{
    Unsubscribe();
}

void TfrmNearRhymes::Register()
{
    RegisterClass(QStringLiteral("TfrmNearRhymes"),
                  [](QWidget *owner, int mode) { return new TfrmNearRhymes(owner, mode); });
}

const TNearRhymes *TfrmNearRhymes::Engine()
{
    if (!loaded_) {
        loaded_ = true; // a missing or damaged file is not retried on every word
        const QString path = AppFolder() + QStringLiteral("near.dat");
        if (QFileInfo(path).isFile()) {
            // data_ is set only after LoadFromFile returns, so a throwing load leaves data_,
            // engine_ and sounds_ empty and Engine returns null.
            auto data = std::make_unique<TDIAnsiStringHash>();
            try {
                data->LoadFromFile(path);
                data_ = std::move(data);
                engine_ = std::make_unique<TNearRhymes>(*data_);
                sounds_ = std::make_unique<TSoundAlikes>(*data_);
            } catch (const std::exception &) {
                // An unreadable file leaves the panel empty, as a missing one does.
            }
        }
    }
    return engine_.get();
}

QStringList TfrmNearRhymes::Words(std::size_t limit)
{
    const TNearRhymes *engine = Engine();
    // Without loaded data the panel gets no words and shows an empty entry.
    if (!engine)
        return {};
    const TDictionaryList &dict = TDictionaryList::Instance();
    const std::string word = dict.GetLookupWord().toUtf8().toStdString();
    // A word no data knows goes by its guessed pronunciation.
    const auto keys = [&] { return dict.CurrentNearKeys(); };
    // keys is a lambda so the alliteration view, which needs only the word, never computes the
    // near keys.
    std::vector<std::string> found;
    switch (views_->currentIndex()) {
    case AlliterationView:
        found = sounds_->Alliterations(word, limit);
        break;
    case AssonanceView:
        found = sounds_->Assonances(word, keys(), limit);
        break;
    // Any other index, NearView included, asks the near-rhyme engine.
    default:
        found = engine->Lookup(keys(), limit);
    }
    QStringList words;
    for (const std::string &each : found)
        words << QString::fromStdString(each);
    return words;
}

void TfrmNearRhymes::Refresh()
{
    if (!IsLive())
        return;
    // A filter keeps the first words of its count, not those of the unfiltered first page.
    const int filter = CurrentSyllableFilter();
    // With filter 2, all candidates are fetched, the two-syllable ones are kept and then cut to
    // kListed; with no filter only kListed are fetched.
    const QStringList words =
        Words(filter == TSyllableGroups::kAny ? TNearRhymes::kListed : SIZE_MAX);
    const TSyllableGroups groups(TDictionaryList::Instance().Syllables());
    ShowEntry(groups.Filter(words, filter).mid(0, TNearRhymes::kListed).join(QLatin1Char('#')));
}
