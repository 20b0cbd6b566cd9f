/*
 * Rhymes panel with a "means" row under the caption strip. Refresh takes the current word's rhymes
 * from the dictionary. When the row holds a meaning, they are replaced by what RhymesThatMean
 * keeps of the perfect rhymes plus up to kListed near rhymes from near.dat, filtered by a
 * TRhymesThatMean built on first use from a thesaurus and cz.lex. Typing restarts a single-shot
 * timer, so the costly filter runs once typing pauses; Return runs it at once.
 */
#include "frmRhymes.h"

#include "AppFolders.h"
#include "DIAnsiStringHash.h"
#include "DictionaryList.h"
#include "NearRhymes.h"
#include "RhymesThatMean.h"
#include "Thesaurus.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {
TWordListFrame::Options RhymesOptions()
{
    TWordListFrame::Options options;
    options.syllables = true;
    options.listName = QStringLiteral("lbRhymes");
    return options;
}
const bool registered = (TfrmRhymes::Register(), true);
// The meaning is looked up once typing pauses: its neighbourhood takes many thesaurus reads.
constexpr int kMeansDelayMs = 300;
} // namespace

TfrmRhymes::TfrmRhymes(QWidget *owner, int mode) : TWordListFrame(owner, mode, RhymesOptions())
{
    SetCaption(tr("Standard Rhymes"));
    BuildMeansBox();
    Start();
}

TfrmRhymes::~TfrmRhymes()
{
    Unsubscribe();
    UncheckAction(QStringLiteral("actViewRhymes"));
}

void TfrmRhymes::Register()
{
    RegisterClass(QStringLiteral("TfrmRhymes"),
                  [](QWidget *owner, int mode) { return new TfrmRhymes(owner, mode); });
}

void TfrmRhymes::BuildMeansBox()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("pnlMeans"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *label = new QLabel(tr("Means:"), row);
    means_ = new QLineEdit(row);
    means_->setObjectName(QStringLiteral("edtMeans"));
    means_->setPlaceholderText(tr("any meaning"));
    means_->setClearButtonEnabled(true);
    means_->setToolTip(tr("Show only the rhymes and near rhymes whose meaning is close to "
                          "this word's"));
    label->setBuddy(means_);
    layout->addWidget(label);
    layout->addWidget(means_, 1);
    // Right below the caption strip, above the list.
    if (auto *box = qobject_cast<QBoxLayout *>(this->layout()))
        box->insertWidget(1, row);
    meansTimer_.setSingleShot(true);
    meansTimer_.setInterval(kMeansDelayMs);
    connect(&meansTimer_, &QTimer::timeout, this, [this] { Refresh(); });
    // Each keystroke restarts the timer: typing "cat" quickly gives one Refresh, 300 ms after the
    // last letter.
    connect(means_, &QLineEdit::textChanged, this, [this] { meansTimer_.start(); });
    connect(means_, &QLineEdit::returnPressed, this, [this] {
        // Stopping the timer avoids a second Refresh for the same text.
        meansTimer_.stop();
        Refresh();
    });
}

const TNearRhymes *TfrmRhymes::NearRhymes()
{
    if (!nearLoaded_) {
        nearLoaded_ = true; // a missing or damaged file is not retried on every word
        const QString path = AppFolder() + QStringLiteral("near.dat");
        if (QFileInfo(path).isFile())
            try {
                auto data = std::make_unique<TDIAnsiStringHash>();
                data->LoadFromFile(path);
                nearData_ = std::move(data);
                near_ = std::make_unique<TNearRhymes>(*nearData_);
            } catch (const std::exception &) {
                // Without near rhymes the perfect ones are still filtered.
            }
    }
    return near_.get();
}

QString TfrmRhymes::RhymesThatMean(const QString &perfect, const QString &meaning)
{
    if (!meansEngine_) {
        // thesaurus_ is declared before meansEngine_, which is built from *thesaurus_, so it is
        // destroyed after the engine.
        thesaurus_ = std::make_unique<TThesaurus>();
        meansEngine_ = std::make_unique<TRhymesThatMean>(
            *thesaurus_, QFile::encodeName(AppFolder() + QStringLiteral("cz.lex")).toStdString());
    }
    std::vector<std::string> near;
    // Without near.dat only the perfect rhymes are candidates.
    if (const TNearRhymes *engine = NearRhymes())
        near = engine->Lookup(TDictionaryList::Instance().CurrentNearKeys(), TNearRhymes::kListed);
    return meansEngine_->Filter(TRhymesThatMean::Candidates(perfect, near), meaning)
        .join(QLatin1Char('#'));
}

void TfrmRhymes::Refresh()
{
    if (!IsLive())
        return;
    const TDictionaryList &dict = TDictionaryList::Instance();
    // Only list style retries a word without entry by its stem.
    QString rhymes = dict.CurrentRhymes(!Wrap());
    // means_ is null before BuildMeansBox runs, which counts as no meaning; a meaning that is
    // empty after trimming leaves the rhymes unfiltered.
    if (const QString meaning =
            TDictionaryList::Normalize(means_ ? means_->text() : QString()).trimmed();
        !meaning.isEmpty())
        rhymes = RhymesThatMean(rhymes, meaning);
    ShowEntry(rhymes);
}
