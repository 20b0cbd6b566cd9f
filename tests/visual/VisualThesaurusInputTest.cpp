/*
 * Drives the visual thesaurus panel through its inputs: picking a context from the combo box,
 * typing level limits and stepping them with the spin buttons, and hovering, double-clicking and
 * moving the keyboard focus on the tree. SetUp writes a small thesaurus into the fixture folder
 * and then registers the panels. Each test sets the dictionary word before Panel() creates and
 * shows a frame, so the tree opens around that word. Texts reads a node's child labels in order
 * for comparison with expected lists. Limits go through the shared TDictSettings::Instance(),
 * which is how one panel comes to show what another one stored.
 */
#include "../components/ThesaurusFiles.h"
#include "../panels/PanelFixture.h"
#include "ContextBox.h"
#include "MTHint.h"
#include "MetaTree.h"
#include "UpDown.h"
#include "frmVisThesaurus.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

class VisualThesaurusInputTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // "bright" has three contexts, and the first and third both begin with "brilliant", so
        // only their index tells them apart. The "(antonym)" and "(similar term)" marks are what
        // the tree must strip from the labels and show as edge style and colour.
        WriteThesaurus(dir, QStringLiteral("thesaurus"),
                       {{"bright",
                         {"(adj)|brilliant|vivid|dull (antonym)", "(adj)|smart|clever",
                          "(adj)|brilliant|ringing (similar term)|reverberant (similar term)"}},
                        {"vivid", {"(adj)|graphic|lifelike|pictorial|intense|bright"}},
                        {"brilliant", {"(adj)|superb|splendid"}},
                        {"dull", {"(adj)|boring|tedious"}},
                        {"lifelike", {"(adj)|realistic|natural|true|faithful"}}});
        RegisterVisualPanels();
    }
    // The caller owns the frame through the returned pointer. show() and ShowTree(true) come
    // before the return so that the tree is built when the test first reads it.
    std::unique_ptr<TfrmVisualThesaurus> Panel()
    {
        auto *panel = qobject_cast<TfrmVisualThesaurus *>(
            TDictFrame::Create(QStringLiteral("TfrmVisualThesaurus"), nullptr, Dict().GetMode()));
        panel->resize(500, 420);
        panel->show();
        panel->ShowTree(true);
        return std::unique_ptr<TfrmVisualThesaurus>(panel);
    }
    // Only direct children are read, in child order; a node without children gives an empty list.
    static QStringList Texts(const TMTNode *node)
    {
        QStringList texts;
        for (const TMTNode *child : node->Children())
            texts << child->Text();
        return texts;
    }
};

TEST_F(VisualThesaurusInputTest, SameNamedContextsArePickedByPositionAndAntonymsMarked)
{
    // The word is set before the panel exists, so the panel's first tree is already built around
    // it.
    Dict().SetWord(QStringLiteral("bright"));
    auto panel = Panel();
    TMetaTree *tree = panel->MetaTree1();
    // The children are the first context's words, in order, and "dull" has lost its "(antonym)"
    // mark.
    EXPECT_EQ(Texts(tree->Root()), (QStringList{"brilliant", "vivid", "dull"}));
    const TMTNode *dull = tree->Root()->Child(2);
    EXPECT_TRUE(dull->DashedEdge);
    EXPECT_EQ(dull->Color(), KindColor(TTermKind::Antonym, 1));
    EXPECT_FALSE(tree->Root()->Child(0)->DashedEdge);
    // Index 2 shares its first word with index 0, so a lookup by text would land on context 0
    // again. Returning to 0 afterwards checks that the switch works in both directions.
    const std::pair<int, QStringList> picks[] = {{2, {"brilliant", "ringing", "reverberant"}},
                                                 {0, {"brilliant", "vivid", "dull"}}};
    for (const auto &[index, words] : picks) {
        // setCurrentIndex does not emit activated, which Qt only sends on user action, so the
        // signal is emitted by hand to run the panel's handler.
        panel->ComboBox1()->setCurrentIndex(index);
        emit panel->ComboBox1()->activated(index);
        EXPECT_EQ(Texts(tree->Root()), words) << index;
    }
}

TEST_F(VisualThesaurusInputTest, TypedLimitsAreWhereTheSpinButtonsStepFrom)
{
    // step is passed to the spin button (0 means no step), shown is the expected field text, and
    // stored is the expected setting.
    struct Case
    {
        const char *name;
        QString typed;
        int step;
        const char *shown;
        int stored;
    };
    // Each case starts from a selected "4", so the first typed key replaces it. For example, "20"
    // then up shows 21, stepping from the typed 20 and not from the old 4.
    const Case cases[] = {
        {"typed 20, then up", QStringLiteral("20"), 1, "21", 21},
        {"typed 9, then down", QStringLiteral("9"), -1, "8", 8},
        {"emptied by Backspace, then 7", QStringLiteral("\b7"), 0, "7", 7},
    };
    Dict().SetWord(QStringLiteral("bright"));
    auto panel = Panel();
    TDictSettings &settings = TDictSettings::Instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *edit = panel->edtLevel1();
        // The field is reset on every pass, so the cases do not depend on each other's results.
        edit->setText(QStringLiteral("4"));
        edit->setFocus();
        edit->selectAll();
        if (c.typed.startsWith(QLatin1Char('\b'))) {
            // end(false) drops the selection and leaves the cursor after the "4", so Backspace
            // deletes that digit as a key press would.
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_TRUE(edit->text().isEmpty()); // waits for the next key
            QTest::keyClicks(edit, c.typed.mid(1));
        } else {
            QTest::keyClicks(edit, c.typed);
        }
        if (c.step)
            panel->UpDown1()->Step(c.step);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        // The stored limit follows the typed text and the step together, not just the final field
        // text.
        EXPECT_EQ(settings.GetHyperTreeVisualLevel1(), c.stored);
    }
    // A field left empty shows the stored limit again.
    panel->edtLevel1()->clear();
    // clear() does not emit editingFinished, so it is emitted by hand. The empty field then shows
    // 7, the value stored by the last case.
    emit panel->edtLevel1()->editingFinished();
    EXPECT_EQ(panel->edtLevel1()->text(), QStringLiteral("7"));
}

TEST_F(VisualThesaurusInputTest, APanelShownAgainShowsTheLimitsTheOtherOneStored)
{
    Dict().SetWord(QStringLiteral("bright"));
    auto first = Panel();
    auto second = Panel();
    // The second panel's tree is hidden while the first one changes the limits; showing it again
    // must reload them from the settings.
    second->ShowTree(false);
    // This text is stored without any step, as the second panel shows 12 for it.
    first->edtLevel2()->setText(QStringLiteral("12"));
    first->UpDown1()->Step(1);
    second->ShowTree(true);
    EXPECT_EQ(second->edtLevel1()->text(), QStringLiteral("5"));
    EXPECT_EQ(second->edtLevel2()->text(), QStringLiteral("12"));
    // Stepping from the reloaded 12 stores 13, so the second panel steps from what it shows and
    // not from its earlier value.
    second->UpDown2()->Step(1);
    EXPECT_EQ(TDictSettings::Instance().GetHyperTreeVisualLevel2(), 13);
}

TEST_F(VisualThesaurusInputTest, HoverTellsAWordDoubleClickPicksItAndKeysWander)
{
    // The lexicon is copied into the fixture folder so the panel finds it there. The hint for
    // "vivid" is expected to carry a definition line.
    const QString lex = QStringLiteral(TOLVANE_APP_DIR "/cz.lex");
    ASSERT_TRUE(QFile::copy(lex, dir.file(QStringLiteral("cz.lex")))) << lex.toStdString();
    Dict().SetWord(QStringLiteral("bright"));
    auto panel = Panel();
    TMetaTree *tree = panel->MetaTree1();
    // Ending the glide fixes ScreenX and ScreenY at their final places before the mouse is aimed
    // at them.
    tree->FinishGlide();
    // Only drawn nodes are searched. The first node whose label matches is returned, or null when
    // none does.
    const auto find = [&](const char *word) {
        for (TMTNode *node : tree->DrawnNodes())
            if (node->Text() == QLatin1String(word))
                return node;
        return static_cast<TMTNode *>(nullptr);
    };
    const auto at = [](const TMTNode *node) { return QPoint(node->ScreenX, node->ScreenY); };
    // True when the root, after its glide has ended, lies within 2 pixels of the drawing centre.
    // It is false when there is no root.
    const auto centred = [&] {
        tree->FinishGlide();
        return tree->Root() && std::hypot(tree->Root()->ScreenX - tree->Geometry().CenterX,
                                          tree->Root()->ScreenY - tree->Geometry().CenterY) <= 2;
    };

    // Straight from word to word, as in a crowded picture where the labels touch.
    const auto *hint = tree->findChild<TMTHint *>();
    ASSERT_TRUE(hint);
    // Each tip's first lines must start with these texts; further lines are allowed. The antonym
    // keeps its "(antonym)" mark in the tip.
    const std::pair<const char *, QStringList> hovers[] = {
        {"vivid", {"vivid", "2 syllables", "evoking lifelike images within the mind"}},
        {"dull", {"dull (antonym)", "1 syllable"}},
        {"bright", {"bright", "1 syllable"}},
    };
    for (const auto &[word, lines] : hovers) {
        SCOPED_TRACE(word);
        TMTNode *node = find(word);
        ASSERT_TRUE(node);
        // The move carries no button and goes straight from one node to the next without leaving
        // the tree, so each hint must replace the last one.
        QMouseEvent move(QEvent::MouseMove, at(node), tree->mapToGlobal(at(node)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &move);
        EXPECT_TRUE(hint->isVisible());
        const QStringList shown = hint->Tip().split(QLatin1Char('\n'));
        // The tip must have at least as many lines as expected before their prefixes are compared.
        ASSERT_GE(shown.size(), lines.size()) << hint->Tip().toStdString();
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(lines[i])) << shown[i].toStdString();
    }

    // A double click, as Qt delivers one (a click, a press with the double click, a release),
    // wanders to the word with its click and puts it into the verse editor. The second press
    // finds the tree rebuilt around the word, a word of the new tree under the pointer
    // perhaps: the word clicked stays in the centre.
    for (const char *word : {"vivid", "lifelike"}) {
        SCOPED_TRACE(word);
        TMTNode *node = find(word);
        ASSERT_TRUE(node);
        const QPoint point = at(node);
        // Press, release and press again at the same point, followed by the double-click event and
        // a release, is the order in which Qt reports a double click.
        QTest::mouseClick(tree, Qt::LeftButton, {}, point);
        QTest::mousePress(tree, Qt::LeftButton, {}, point);
        QMouseEvent twice(QEvent::MouseButtonDblClick, point, tree->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &twice);
        QTest::mouseRelease(tree, Qt::LeftButton, {}, point);
        EXPECT_EQ(Dict().GetPickedWord(), QLatin1String(word));
        EXPECT_EQ(Dict().GetWord(), QLatin1String(word));
        ASSERT_TRUE(tree->Root());
        EXPECT_EQ(tree->Root()->Text(), QLatin1String(word));
        EXPECT_TRUE(centred());
        // Back to where the next word lies.
        Dict().SetWord(QStringLiteral("vivid"));
        tree->FinishGlide();
    }

    // The first arrow shows the focus on the root; each arrow then moves it to a word lying
    // that way, and Enter wanders there.
    Dict().SetWord(QStringLiteral("bright"));
    tree->FinishGlide();
    tree->setFocus();
    // The first arrow only brings the focus to the root; it does not move it.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->FocusedNode(), tree->Root());
    const std::pair<Qt::Key, QPoint> arrows[] = {{Qt::Key_Left, {-1, 0}},
                                                 {Qt::Key_Right, {1, 0}},
                                                 {Qt::Key_Up, {0, -1}},
                                                 {Qt::Key_Down, {0, 1}}};
    int moved = 0;
    Qt::Key movingKey = Qt::Key_unknown;
    // Every arrow starts from the root. An arrow that finds no word in its direction leaves the
    // focus on the root and is skipped.
    for (const auto &[key, way] : arrows) {
        tree->SetFocusedNode(tree->Root());
        QTest::keyClick(tree, key);
        const TMTNode *next = tree->FocusedNode();
        ASSERT_TRUE(next);
        if (next == tree->Root())
            continue;
        ++moved;
        movingKey = key;
        // The offset from the root, multiplied by the direction, must be positive. For example,
        // Left is (-1, 0) with a node at x 100 and the root at 250: (100 - 250) * -1 = 150 > 0.
        EXPECT_GT((next->ScreenX - tree->Root()->ScreenX) * way.x() +
                      (next->ScreenY - tree->Root()->ScreenY) * way.y(),
                  0)
            << next->Text().toStdString();
    }
    // At least two directions must reach a word. The last one that did is reused below so that
    // Enter has a target.
    ASSERT_GE(moved, 2);
    tree->SetFocusedNode(tree->Root());
    QTest::keyClick(tree, movingKey);
    const QString target = tree->FocusedNode()->Text();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(Dict().GetWord(), target);
    ASSERT_TRUE(tree->Root());
    EXPECT_EQ(tree->Root()->Text(), target);
    EXPECT_TRUE(centred());
}
