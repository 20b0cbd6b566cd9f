/*
 * Panel listing the current word's phrases and proper nouns from CurrentPhrases, through the
 * shared ShowEntry path with a syllable filter and alphabetical sorting, with its memo selection
 * hidden.
 */
#include "frmPhrases.h"

#include "DictionaryList.h"

namespace {
TWordListFrame::Options PhrasesOptions()
{
    TWordListFrame::Options options;
    options.syllables = true;
    options.listName = QStringLiteral("lbPhrases");
    return options;
}
const bool registered = (TfrmPhrases::Register(), true);
} // namespace

TfrmPhrases::TfrmPhrases(QWidget *owner, int mode) : TWordListFrame(owner, mode, PhrasesOptions())
{
    // A label shows "&" literally; no escape needed.
    SetCaption(tr("Phrases & Proper Nouns"));
    SetHideSelection(true);
    // Start comes last, after the caption and selection setting, and gives the first fill.
    Start();
}

TfrmPhrases::~TfrmPhrases()
{
    Unsubscribe();
    UncheckAction(QStringLiteral("actViewPhrases"));
}

void TfrmPhrases::Register()
{
    RegisterClass(QStringLiteral("TfrmPhrases"),
                  [](QWidget *owner, int mode) { return new TfrmPhrases(owner, mode); });
}

void TfrmPhrases::Refresh()
{
    if (!IsLive())
        return;
    ShowEntry(TDictionaryList::Instance().CurrentPhrases());
}
