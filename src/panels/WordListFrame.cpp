/*
 * Base of the word-list panels. The constructor subscribes to the dictionary's word, display-style
 * and UI-font notifications for the panel's mode, and builds a stacked pair of pages holding a
 * list box and a results memo. DisplayStyleChange shows the page Wrap selects and calls the
 * subclass's Refresh, which passes an entry to ShowEntry to split, filter and show. Clicks go to
 * LookUp to make the word current; double-clicks hand it to SetPickedWord.
 */
#include "WordListFrame.h"

#include "AppComponents.h"
#include "DictionaryList.h"
#include "EntryText.h"
#include "ListBox.h"
#include "ResultsMemo.h"
#include "SyllableFilterBox.h"
#include "SyllableGroups.h"
#include "UpdateBracket.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QFont ResultsFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

QWidget *Page(QWidget *parent, const QString &name, QWidget *content)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Reparents the parentless list or memo to the page, whose layout then fills it edge to edge.
    content->setParent(page);
    layout->addWidget(content);
    return page;
}

} // namespace

TWordListFrame::TWordListFrame(QWidget *owner, int mode, const Options &options)
    : TDictFrame(owner, mode), sorted_(options.sorted)
{
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordChanged.Add({mode}, &TWordListFrame::WordChange, this);
    dict.DisplayStyleChanged.Add({mode}, &TWordListFrame::DisplayStyleChange, this);
    dict.UIFontChanged.Add({mode}, &TWordListFrame::UIFontChange, this);
    BuildPages(options);
}

TWordListFrame::~TWordListFrame()
{
    Unsubscribe();
}

void TWordListFrame::BuildPages(const Options &options)
{
    list_ = new TListBox(nullptr, options.listName, options.itemHeight);
    list_->setFont(ResultsFont());
    memo_ = new TResultsMemo(nullptr, QStringLiteral("mData"));
    memo_->setFont(ResultsFont());

    pageControl_ = new QStackedWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    tabSheet1_ = Page(pageControl_, QStringLiteral("TabSheet1"), list_);
    tabSheet2_ = Page(pageControl_, QStringLiteral("TabSheet2"), memo_);
    pageControl_->addWidget(tabSheet1_);
    pageControl_->addWidget(tabSheet2_);
    SetBody(pageControl_);
    // Only panels built with the syllables option get the box; CurrentSyllableFilter treats its
    // absence as no filter.
    if (options.syllables) {
        syllableBox_ = new TSyllableFilterBox(this);
        AddCaptionWidget(syllableBox_);
    }

    connect(list_, &TListBox::clicked, this, [this] { ListBoxClick(); });
    if (options.listDoubleClick)
        connect(list_, &TListBox::ItemDoubleClicked, this, [this] { ListBoxDblClick(); });
    connect(memo_, &TResultsMemo::Clicked, this, [this] { mDataClick(); });
    connect(memo_, &TResultsMemo::DoubleClicked, this, [this] { mDataDblClick(); });
}

void TWordListFrame::Unsubscribe()
{
    if (!TDictionaryList::Exists())
        return;
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordChanged.Remove(&TWordListFrame::WordChange, this);
    dict.DisplayStyleChanged.Remove(&TWordListFrame::DisplayStyleChange, this);
    dict.UIFontChanged.Remove(&TWordListFrame::UIFontChange, this);
}

void TWordListFrame::Start()
{
    ApplyUIFont();
    // Picks the page and fills the panel, so Start also performs the first Refresh.
    DisplayStyleChange(nullptr);
}

bool TWordListFrame::Wrap()
{
    return TDictionaryList::Instance().GetWrap();
}

void TWordListFrame::WordChange(QObject *)
{
    Refresh();
}

void TWordListFrame::DisplayStyleChange(QObject *)
{
    pageControl_->setCurrentWidget(Wrap() ? tabSheet2_ : tabSheet1_);
    Refresh();
}

void TWordListFrame::UIFontChange(QObject *)
{
    ApplyUIFont();
    SetHideSelection(hideSelection_); // the font's colour replaced the text colours
}

void TWordListFrame::SetHideSelection(bool hide)
{
    // The flag is kept so UIFontChange can apply the hidden selection again after a font change.
    hideSelection_ = hide;
    if (hide)
        memo_->HideSelection();
}

void TWordListFrame::ShowJoined(const QString &entry)
{
    // An empty entry clears the memo instead of being passed to Join.
    memo_->SetText(entry.isEmpty() ? QString() : EntryText::Join(entry));
}

void TWordListFrame::ShowSplit(const QString &entry)
{
    QStringList items = EntryText::Split(entry);
    if (sorted_)
        std::stable_sort(items.begin(), items.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    list_->Model()->SetItems(std::move(items));
}

int TWordListFrame::CurrentSyllableFilter() const
{
    return syllableBox_ ? TDictionaryList::Instance().GetSyllableFilter() : TSyllableGroups::kAny;
}

void TWordListFrame::ShowEntry(const QString &entry)
{
    // Without the box the shared filter is ignored and the entry is shown whole.
    if (!syllableBox_) {
        Wrap() ? ShowJoined(entry) : ShowSplit(entry);
        return;
    }
    const int filter = CurrentSyllableFilter();
    syllableBox_->Show(filter); // the setting may have changed in the other mode
    const QStringList words = EntryText::Split(entry);
    if (Wrap()) {
        ShowGrouped(words, filter);
        return;
    }
    const TSyllableGroups groups(TDictionaryList::Instance().Syllables());
    // In list style the filtered words are rejoined with "#" so ShowSplit can split them again
    // and, if sorted_, sort them.
    ShowSplit(groups.Filter(words, filter).join(QLatin1Char('#')));
}

void TWordListFrame::ShowGrouped(const QStringList &words, int filter)
{
    const TSyllableGroups groups(TDictionaryList::Instance().Syllables());
    QList<TResultsMemo::TSection> sections;
    // One section per group, headed by its syllable count and listing its words separated by
    // commas.
    for (const TSyllableGroups::TGroup &group : groups.Group(words, filter))
        sections.push_back(
            {TSyllableGroups::Heading(group.syllables), group.words.join(QStringLiteral(", "))});
    memo_->SetSections(sections);
}

void TWordListFrame::LookUp(const QString &text)
{
    TDictionaryList &dict = TDictionaryList::Instance();
    // A delay left over from the lookup box would refill the list after the click has restored
    // its selection.
    dict.SetWordNow(text); // refills this panel at once
    ExecuteAppAction(QStringLiteral("actUpdateInfo"));
    ShowWordInLookupBox(dict.GetWord());
}

void TWordListFrame::ListBoxClick()
{
    const int index = list_->ItemIndex();
    if (index < 0)
        return;
    // The QPointer becomes null if the list is destroyed during the lookup, which skips the
    // restore below.
    QPointer<TListBox> list(list_);
    TUpdateBracket bracket(list);
    // The index is restored only while the refilled list still has that row: with index 12 and 5
    // new rows, no row is selected.
    LookUp(list->ItemText(index));
    // The refill cleared the selection; the same entry usually came back.
    if (list && index < list->Count())
        list->SetItemIndex(index);
}

void TWordListFrame::ListBoxDblClick()
{
    const int index = list_->ItemIndex();
    if (index >= 0)
        TDictionaryList::Instance().SetPickedWord(list_->ItemText(index));
}

void TWordListFrame::mDataClick()
{
    // IsOnText does not exclude headings, so a click on a group heading in wrap style is ignored
    // here.
    if (!memo_->CaretOnHeading())
        LookUp(memo_->WordUnderCaret());
}

void TWordListFrame::mDataDblClick()
{
    if (!memo_->CaretOnHeading())
        TDictionaryList::Instance().SetPickedWord(memo_->WordUnderCaret());
}
