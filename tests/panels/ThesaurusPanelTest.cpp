/*
 * Tests the thesaurus panel against a small thesaurus that SetUp writes before every test. Each
 * meaning line is a part of speech in parentheses followed by "|"-separated words, and some words
 * are tagged as antonym, similar, generic or related term. Each test sets the display style or
 * mode, then creates and shows a panel. It then drives the panel through Dict().SetWord and
 * SetWrap and reads back the context box entries, the list rows or the memo text. The later tests
 * check the context box on its own: they render rows into images and compare pixel columns to find
 * where the kind name starts.
 */
#include "PanelFixture.h"

#include "../components/ThesaurusFiles.h"
#include "ContextBox.h"
#include "ListBox.h"
#include "PanelRegistry.h"
#include "ResultsMemo.h"
#include "frmThesaurus.h"

#include <QAbstractItemView>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTest>

class ThesaurusPanelTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Six entries are written. "bright" gives three contexts, and "posterior" gives four, the
        // first two named after a tagged word. "twice" repeats a word, "love" serves the stem test
        // and "the" serves the never-looked-up test.
        WriteThesaurus(dir, QStringLiteral("thesaurus"),
                       {{"bright",
                         {"(adj)|bright|shining|dull (antonym)|radiant (similar term)",
                          "(adj)|intelligent|smart|clever (similar term)|brain (related term)",
                          "(adv)|brightly"}},
                        {"clever", {"(adj)|clever|smart|intelligent (similar term)"}},
                        {"love", {"(noun)|passion|emotion (generic term)|hate (antonym)"}},
                        {"the", {"(noun)|article"}},
                        {"posterior",
                         {"(adj)|anterior (antonym)", "(noun)|rear (generic term)",
                          "(noun)|buttocks|behind", "(adj)|later"}},
                        {"twice", {"(adj)|same|same (similar term)"}}});
    }
    // Collects every entry text of the context box in order, so a test can compare the whole list
    // in one assertion.
    static QStringList Contexts(const TfrmThesaurus &panel)
    {
        QStringList items;
        for (int i = 0; i < panel.cmbContext()->count(); ++i)
            items << panel.cmbContext()->itemText(i);
        return items;
    }
    // The wrap-style result as plain text from the memo.
    static QString MemoText(const TfrmThesaurus &panel) { return panel.mData()->toPlainText(); }
};

// Builds the panel by class name through the registry, as a caller without the concrete type
// would. It then checks the caption strip's default height of 47, the label text, the strip's
// ownership of the box, the object names and the empty caption.
TEST_F(ThesaurusPanelTest, CaptionStripHoldsTheLabelAndTheContextBox)
{
    // Registers the lookup panels so that Create below can find this one by its name.
    RegisterLookupPanels();
    std::unique_ptr<TDictFrame> frame(
        TDictFrame::Create(QStringLiteral("TfrmThesaurus"), nullptr, 1));
    // Create returns the base frame type; if it built some other class the cast yields null, which
    // the next assertion catches.
    auto *panel = qobject_cast<TfrmThesaurus *>(frame.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Panel2()->height(), 47);
    EXPECT_EQ(panel->Label1()->text(), QStringLiteral("Context:"));
    EXPECT_EQ(panel->cmbContext()->parentWidget(), panel->Panel2());
    EXPECT_EQ(panel->cmbContext()->objectName(), QStringLiteral("cmbContext"));
    EXPECT_EQ(panel->lbData()->objectName(), QStringLiteral("lbData"));
    EXPECT_TRUE(panel->Caption().isEmpty());
}

// With UI fonts enabled, a 20-point font must make the strip taller than 47 rather than squeeze
// the box below its minimum size hint. The last two checks keep the box inside the strip and below
// the label.
TEST_F(ThesaurusPanelTest, LargeUIFontGrowsTheStripInsteadOfHidingTheBox)
{
    TDictSettings::Instance().Ini().WriteBool(QStringLiteral("MainForm"),
                                              QStringLiteral("EnableUIFonts"), true);
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    TFontInfo font;
    font.Size = 20;
    Dict().SetUIFont(font);
    // Runs the pending events of the font change before any geometry is read.
    QCoreApplication::processEvents();
    TContextBox *box = panel->cmbContext();
    EXPECT_GE(box->height(), box->minimumSizeHint().height());
    EXPECT_GT(panel->Panel2()->height(), 47);
    EXPECT_LE(box->geometry().bottom(), panel->Panel2()->height());
    EXPECT_GE(box->y(), panel->Label1()->geometry().bottom());
}

// Creates the panel under a window whose updates are disabled, then enables them again; the
// panel's own box and list must not stay with updates disabled.
TEST_F(ThesaurusPanelTest, PanelMadeWhileTheWindowIsLockedPaintsAfterwards)
{
    UseListStyle(true);
    Dict().SetWord(QStringLiteral("bright"));
    QWidget window;
    window.setUpdatesEnabled(false); // as the main window does while it docks its panels
    auto *panel = new TfrmThesaurus(&window, 1);
    window.setUpdatesEnabled(true);
    // Three contexts show that the word set before the panel existed was looked up at
    // construction.
    EXPECT_EQ(panel->cmbContext()->count(), 3);
    EXPECT_TRUE(panel->cmbContext()->updatesEnabled());
    EXPECT_TRUE(panel->lbData()->updatesEnabled());
}

// In list style, the first context "bright" lists its four words sorted alphabetically, without
// their tags. Context 1 "intelligent" gives brain, clever, intelligent, smart, and "brightly"
// holds one word.
TEST_F(ThesaurusPanelTest, ListStyleShowsTheFirstContextSortedAndSwitchesContexts)
{
    UseListStyle(true);
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("bright"));
    EXPECT_EQ(panel->PageControl1()->currentWidget(), panel->TabSheet1());
    ASSERT_EQ(Contexts(*panel), QStringList({"bright", "intelligent", "brightly"}));
    EXPECT_EQ(panel->cmbContext()->currentIndex(), 0);
    EXPECT_EQ(Rows(panel->lbData()), QStringList({"bright", "dull", "radiant", "shining"}));

    // Changing only the current index, with no new word, refills the list for that context.
    panel->cmbContext()->setCurrentIndex(1);
    EXPECT_EQ(Rows(panel->lbData()), QStringList({"brain", "clever", "intelligent", "smart"}));
    panel->cmbContext()->setCurrentIndex(2);
    EXPECT_EQ(Rows(panel->lbData()), QStringList{"brightly"});
}

// The same expectations are checked once per display style; the list sorts the words while the
// memo keeps the file order.
TEST_F(ThesaurusPanelTest, OpensOnTheFirstContextWithSynonyms)
{
    for (const bool list : {true, false}) {
        SCOPED_TRACE(list ? "list style" : "wrap style");
        UseListStyle(list);
        auto panel = Shown(new TfrmThesaurus(nullptr, 1));
        Dict().SetWord(QStringLiteral("posterior"));
        // Named after an antonym and a generic term, the first two hold no synonym.
        ASSERT_EQ(panel->cmbContext()->count(), 4);
        // Index 2 is the "buttocks|behind" context: the list sorts it to behind, buttocks, and the
        // memo keeps buttocks, behind.
        EXPECT_EQ(panel->cmbContext()->currentIndex(), 2);
        if (list)
            EXPECT_EQ(Rows(panel->lbData()), QStringList({"behind", "buttocks"}));
        else
            EXPECT_EQ(MemoText(*panel), QStringLiteral("buttocks, behind"));
        // The antonym-only context can still be chosen by hand, and it shows its single tagged
        // word.
        panel->cmbContext()->setCurrentIndex(0);
        if (list)
            EXPECT_EQ(Rows(panel->lbData()), QStringList{"anterior"});
        else
            EXPECT_EQ(MemoText(*panel), QStringLiteral("anterior"));
    }
}

// With no UseListStyle call, the panel shows the memo page on TabSheet2.
TEST_F(ThesaurusPanelTest, WrapStyleJoinsTheListsInTheirOrder)
{
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("bright"));
    EXPECT_EQ(panel->PageControl1()->currentWidget(), panel->TabSheet2());
    // Plain synonyms, similar terms, generic terms, antonyms.
    EXPECT_EQ(MemoText(*panel), QStringLiteral("bright, shining, radiant, dull"));
    panel->cmbContext()->setCurrentIndex(1);
    EXPECT_EQ(MemoText(*panel), QStringLiteral("intelligent, smart, clever, brain"));
}

// Switching SetWrap in either direction keeps current index 1 and refills the newly shown page
// with that context's words.
TEST_F(ThesaurusPanelTest, DisplayStyleChangeKeepsTheContext)
{
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("bright"));
    panel->cmbContext()->setCurrentIndex(1);
    Dict().SetWrap(false);
    EXPECT_EQ(panel->PageControl1()->currentWidget(), panel->TabSheet1());
    EXPECT_EQ(panel->cmbContext()->currentIndex(), 1);
    EXPECT_EQ(Rows(panel->lbData()), QStringList({"brain", "clever", "intelligent", "smart"}));
    Dict().SetWrap(true);
    EXPECT_EQ(MemoText(*panel), QStringLiteral("intelligent, smart, clever, brain"));
}

// Duplicates within one meaning are kept as separate rows; the tagged "same" counts as the second
// row.
TEST_F(ThesaurusPanelTest, RepeatedWordIsListedTwice)
{
    UseListStyle(true);
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("twice"));
    EXPECT_EQ(Rows(panel->lbData()), QStringList({"same", "same"}));
}

// "loves" has no entry of its own, so the panel shows the single context of its stem "love". The
// memo puts the generic term "emotion" before the antonym "hate".
TEST_F(ThesaurusPanelTest, InflectedFormShowsTheContextsOfItsStem)
{
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("loves"));
    EXPECT_EQ(Contexts(*panel), QStringList{"passion"});
    EXPECT_EQ(MemoText(*panel), QStringLiteral("passion, emotion, hate"));
}

TEST_F(ThesaurusPanelTest, TheAndUnknownWordsEmptyTheBoxAndTheWords)
{
    UseListStyle(true);
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("bright"));
    ASSERT_EQ(panel->cmbContext()->count(), 3);
    // "the" is in the thesaurus but never looked up.
    Dict().SetWord(QStringLiteral("the"));
    // Emptying resets the box's bookkeeping too: there is no current item and no remembered
    // longest context.
    EXPECT_EQ(panel->cmbContext()->count(), 0);
    EXPECT_EQ(panel->cmbContext()->currentIndex(), -1);
    EXPECT_TRUE(panel->cmbContext()->LongestContext().isEmpty());
    EXPECT_EQ(panel->lbData()->Count(), 0);

    // Filling the panel with "bright" again shows that an unknown word also clears a full panel,
    // not just "the".
    Dict().SetWord(QStringLiteral("bright"));
    Dict().SetWord(QStringLiteral("zebra"));
    EXPECT_EQ(panel->cmbContext()->count(), 0);
    EXPECT_EQ(panel->lbData()->Count(), 0);
}

// Row 1 of context 1 is "clever" in the sorted list. Clicking it makes "clever" the current word,
// which refills the panel with clever's single context and triggers the info and lookup update
// actions in that order.
TEST_F(ThesaurusPanelTest, ClickedWordBecomesCurrentAndDoubleClickPicksIt)
{
    UseListStyle(true);
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("bright"));
    panel->cmbContext()->setCurrentIndex(1);
    ClickRow(panel->lbData(), 1); // "clever"
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("clever"));
    EXPECT_EQ(Contexts(*panel), QStringList{"clever"});
    EXPECT_EQ(Rows(panel->lbData()), QStringList({"clever", "intelligent", "smart"}));
    EXPECT_EQ(actions->triggered, QStringList({"actUpdateInfo", "actUpdateLookup"}));

    // The third argument makes this a double-click; row 0 of the refilled list is "clever", which
    // becomes the picked word.
    ClickRow(panel->lbData(), 0, true);
    EXPECT_EQ(Dict().GetPickedWord(), QStringLiteral("clever"));
}

TEST_F(ThesaurusPanelTest, LongContextKeepsEveryWordInWrapStyle)
{
    // One meaning of 1000 words, longword0 to longword999, each 9 to 11 characters plus its
    // separator.
    std::string meaning = "(noun)";
    QStringList expected;
    // About 12 KB: more than an 8 KB buffer holds, within MyThes's 16 KB line limit.
    for (int i = 0; i < 1000; ++i) {
        const std::string word = "longword" + std::to_string(i);
        meaning += "|" + word;
        expected << QString::fromStdString(word);
    }
    WriteThesaurus(dir, QStringLiteral("thesaurus"), {{"many", {meaning}}});
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("many"));
    const QString text = MemoText(*panel);
    // The memo must exceed 8191 characters, so a cut at an 8 KB buffer would show here. The split
    // then proves that no word was lost, broken or reordered.
    ASSERT_GT(text.size(), 8191);
    const QStringList shown = text.split(QStringLiteral(", "));
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown == expected);
}

// A thesaurus panel built for mode 0 stays empty even while mode 0 is current, with no contexts
// and no memo text.
TEST_F(ThesaurusPanelTest, OnlyCadenzioModeFillsThePanel)
{
    UseMode(0);
    auto panel = Shown(new TfrmThesaurus(nullptr, 0));
    Dict().SetWord(QStringLiteral("bright"));
    EXPECT_EQ(panel->cmbContext()->count(), 0);
    EXPECT_TRUE(MemoText(*panel).isEmpty());
}

TEST_F(ThesaurusPanelTest, ClosingThePanelUnchecksItsViewAction)
{
    // The view action is found by its object name among the fixture's actions, and it starts
    // checked.
    auto *view = new QAction(actions.get());
    view->setObjectName(QStringLiteral("actViewThesaurus"));
    view->setCheckable(true);
    view->setChecked(true);
    auto panel = std::make_unique<TfrmThesaurus>(nullptr, 1);
    EXPECT_TRUE(view->isChecked());
    // reset destroys the panel at this point, so its destructor has run before the next check.
    panel.reset();
    EXPECT_FALSE(view->isChecked());
    // The panel left the notification lists: a new word reaches nobody freed.
    Dict().SetWord(QStringLiteral("bright"));
}

TEST_F(ThesaurusPanelTest, RealThesaurusShowsTheTwelveMeaningsOfBright)
{
    // Removes each test file before copying, because QFile::copy does not overwrite an existing
    // file.
    for (const char *ext : {"idx", "dat"}) {
        QFile::remove(dir.file(QStringLiteral("thesaurus.") + ext));
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/mythes/th_en_US_v2.") + ext,
                                dir.file(QStringLiteral("thesaurus.") + ext)));
    }
    auto panel = Shown(new TfrmThesaurus(nullptr, 1));
    Dict().SetWord(QStringLiteral("bright"));
    // These files give "bright" twelve meanings. The longest context name is "brilliantly", the
    // last meaning is an adverb, and the memo of the first shown context ends with the antonym
    // "dull".
    ASSERT_EQ(panel->cmbContext()->count(), 12);
    EXPECT_EQ(panel->cmbContext()->LongestContext(), QStringLiteral("brilliantly"));
    EXPECT_EQ(panel->cmbContext()->KindName(11), QStringLiteral("adv"));
    EXPECT_TRUE(MemoText(*panel).endsWith(QStringLiteral(", dull")));
}

namespace {
// Renders one row of a context box.
QImage RenderRow(const TContextBox &box, int index)
{
    // One row tall at the box's fixed item height and 300 pixels wide; DrawItem paints the given
    // row unselected.
    QImage image(300, TContextBox::ItemHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    box.DrawItem(painter, image.rect(), index, false);
    return image;
}
// The leftmost column in which two renderings differ, or -1.
int FirstDifference(const QImage &a, const QImage &b)
{
    // Scans column by column, so the x returned is the leftmost change. Both images must be the
    // same size, which RenderRow ensures.
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return x;
    return -1;
}
// The rightmost column holding ink of a rendering, or -1.
int LastInk(const QImage &image)
{
    // Takes the top-right pixel as the background, which holds as long as the row's drawing never
    // reaches that corner.
    const QRgb background = image.pixel(image.width() - 1, 0);
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}
} // namespace

// Two boxes with the same words, one with the kind "adj" for each and one without kinds.
struct TBoxPair
{
    // Both boxes get the same words in the same order, so a row differs between them only by its
    // kind.
    explicit TBoxPair(const QStringList &words)
    {
        for (const QString &word : words) {
            withKinds.AddContext(word, QStringLiteral("adj"));
            withoutKinds.AddContext(word, QString());
        }
    }
    // Where row index's kind name starts: the first column the kind changed.
    int KindStart(int index) const
    {
        return FirstDifference(RenderRow(withKinds, index), RenderRow(withoutKinds, index));
    }
    // Each box is built with no parent and its own object name.
    TContextBox withKinds{nullptr, QStringLiteral("a")};
    TContextBox withoutKinds{nullptr, QStringLiteral("b")};
};

// The kind column starts at the pixel advance of the longest word plus 3. Both rows start their
// kind at the same column, after all the ink of the plain "intelligent" row.
TEST(ContextBoxTest, KindNamesLineUpAfterTheLongestContextWord)
{
    const TBoxPair boxes({"bright", "intelligent"});
    EXPECT_EQ(boxes.withKinds.LongestContext(), QStringLiteral("intelligent"));
    // For example, if "intelligent" advances 60 pixels in the box font, KindOffset must be 63.
    const int offset =
        boxes.withKinds.fontMetrics().horizontalAdvance(QStringLiteral("intelligent")) + 3;
    EXPECT_EQ(boxes.withKinds.KindOffset(), offset);

    ASSERT_GE(boxes.KindStart(0), 0);
    EXPECT_EQ(boxes.KindStart(0), boxes.KindStart(1));
    EXPECT_GE(boxes.KindStart(1), offset - 1); // a glyph may start a pixel before its pen
    EXPECT_GT(boxes.KindStart(1), LastInk(RenderRow(boxes.withoutKinds, 1)));
}

// "iiiiiiii" has more characters but is narrower in a proportional font than "WWWWW". The kind
// must still start to the right of the W row's last ink, so the column cannot come from the
// character-longest word's width alone.
TEST(ContextBoxTest, KindNamesClearAWideWordWithFewerCharacters)
{
    const TBoxPair boxes({"WWWWW", "iiiiiiii"});
    EXPECT_EQ(boxes.withKinds.LongestContext(), QStringLiteral("iiiiiiii"));
    ASSERT_GE(boxes.KindStart(0), 0);
    EXPECT_EQ(boxes.KindStart(0), boxes.KindStart(1));
    EXPECT_GT(boxes.KindStart(0), LastInk(RenderRow(boxes.withoutKinds, 0)));
}

// "abc" and "xyz" tie at three letters, so the first one is kept. A word added with an empty kind
// reports an empty kind, and Clear also forgets the longest word.
TEST(ContextBoxTest, LongestWordIsTheFirstOnTiesAndClearedWithTheBox)
{
    TContextBox box(nullptr, QStringLiteral("box"));
    box.AddContext(QStringLiteral("abc"), QStringLiteral("noun"));
    box.AddContext(QStringLiteral("xyz"), QString());
    EXPECT_EQ(box.LongestContext(), QStringLiteral("abc"));
    EXPECT_EQ(box.KindName(0), QStringLiteral("noun"));
    EXPECT_TRUE(box.KindName(1).isEmpty());
    box.Clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_TRUE(box.LongestContext().isEmpty());
}

// Sixty entries with the long kind "adjective satellite" check two things. The closed box's edit
// field must be at least ContentWidth wide, and the popup must hold no more than about
// VisibleItems rows while staying wide enough.
TEST(ContextBox, ShowsTheWholeKindAndAShortPopup)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *box = new TContextBox(&window, QStringLiteral("cmbContext"));
    layout->addWidget(box);
    // The stretch lets the box keep its preferred width instead of filling the window.
    layout->addStretch();
    for (int i = 0; i < 60; ++i)
        box->AddContext(i ? QStringLiteral("airy%1").arg(i) : QStringLiteral("airy"),
                        QStringLiteral("adjective satellite"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStyleOptionComboBox option;
    // The edit field rectangle is taken from the style using the box's own options, so it excludes
    // the frame and arrow that style draws.
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    EXPECT_GE(field.width(), box->ContentWidth()) << "the kind name is not clipped";

    box->showPopup();
    QWidget *popup = box->view()->window();
    // Waits up to 2000 ms for the popup window to become visible before measuring it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
    // Allows two item heights beyond VisibleItems rows.
    EXPECT_LE(popup->height(), (TContextBox::VisibleItems + 2) * TContextBox::ItemHeight);
    EXPECT_GE(box->view()->viewport()->width(), box->ContentWidth());
    box->hidePopup();
}
