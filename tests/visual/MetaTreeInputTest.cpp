/*
 * Checks TMetaTree's layout, hit testing and mouse handling. The cases are a 100000-level chain,
 * telling clicks from expand-box presses and drags, a dragged word following the pointer,
 * MoveToCenter landing on any node, and label placement leaving no overlaps. Helpers build a shown
 * fan tree with its nodes added between BeginUpdate and EndUpdate. They send mouse moves with the
 * left button held, and measure a node's distance from the view centre.
 */
#include "LabelPlacer.h"
#include "MetaTree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A shown control with a root, `fan` children and `fan` grandchildren under each.
std::unique_ptr<TMetaTree> FanTree(int size, int fan)
{
    auto tree = std::make_unique<TMetaTree>();
    tree->resize(size, size);
    tree->show();
    tree->BeginUpdate();
    TMTNodes &nodes = tree->Items();
    TMTNode *root = nodes.Add(nullptr, QStringLiteral("root"));
    for (int i = 0; i < fan; ++i) {
        TMTNode *child = nodes.Add(root, QStringLiteral("word%1").arg(i));
        for (int j = 0; j < fan; ++j)
            nodes.Add(child, QStringLiteral("w%1.%2").arg(i).arg(j));
    }
    tree->EndUpdate();
    return tree;
}

// Builds a move event where no button changes but the left button is held, as during a drag, and
// delivers it directly to the widget.
void MoveHeld(QWidget *widget, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Euclidean pixel distance between the node's screen position and the view centre given by
// Geometry.
double Miss(const TMetaTree &tree, const TMTNode &node)
{
    return std::hypot(node.ScreenX - tree.Geometry().CenterX,
                      node.ScreenY - tree.Geometry().CenterY);
}

} // namespace

TEST(MetaTreeDepth, AHundredThousandLevelsAreLaidOutPaintedAndHitTested)
{
    // Runs once adding the chain with one Add at a time and once inside BeginUpdate/EndUpdate.
    // Each run lays out, renders and hit-tests the 100001-node chain.
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "in one batch" : "one Add at a time");
        TMetaTree tree;
        tree.resize(300, 300);
        tree.show();
        if (batch)
            tree.BeginUpdate();
        TMTNode *node = tree.Items().Add(nullptr, QStringLiteral("root"));
        for (int i = 0; i < 100000; ++i)
            node = tree.Items().Add(node, QStringLiteral("n"));
        if (batch)
            tree.EndUpdate();
        tree.LayoutNodes(tree.Root());
        QImage canvas(tree.size(), QImage::Format_RGB32);
        tree.render(&canvas);
        // The root is drawn at the view centre of the 300x300 control.
        EXPECT_EQ(tree.GetNodeAt(150, 150), tree.Root());
        tree.Collapse(tree.Root());
        tree.Expand(node); // opens the collapsed root, the one ancestor that hides it
        EXPECT_TRUE(tree.Root()->Expanded());
        // The root is level 0, so the last of 100000 added nodes is level 100000.
        EXPECT_EQ(node->Level(), 100000);
        tree.Items().Clear();
        EXPECT_EQ(tree.Items().Count(), 0);
    }
}

TEST(MetaTreeClicks, JitterIsStillAClickButBoxesAndDragsAreNot)
{
    struct Case
    {
        const char *name;
        bool onBox;
        Qt::KeyboardModifiers modifiers;
        QPoint move;
        bool click;
        bool toggled;
    };
    // One pixel short of Qt's drag distance, but never less than 1.
    const int jitter = std::max(1, QApplication::startDragDistance() - 1);
    // Moves below the drag distance count as clicks. A press inside the word's expand box toggles
    // it instead of clicking. Moving 25 or 30 pixels, with or without Ctrl, is a drag and not a
    // click.
    const Case cases[] = {
        {"a pixel of jitter", false, {}, {1, 0}, true, false},
        {"jitter below the drag distance", false, {}, {0, jitter}, true, false},
        {"a view drag", false, {}, {30, 10}, false, false},
        {"the expand box of an outer word", true, {}, {0, 0}, false, true},
        {"a Ctrl drag of the word", false, Qt::ControlModifier, {25, 0}, false, false},
        {"a Ctrl press without moving", false, Qt::ControlModifier, {0, 0}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = FanTree(400, 4);
        tree->SetAutoMoveSpeed(20);
        TMTNode *word = tree->Root()->Child(1);
        int clicks = 0;
        tree->OnClick = [&](TMetaTree *) { ++clicks; };
        const QPoint at = c.onBox ? QPoint(word->TextRect.Left + 3, word->TextRect.Top + 3)
                                  : QPoint(word->ScreenX, word->ScreenY);
        QTest::mousePress(tree.get(), Qt::LeftButton, c.modifiers, at);
        if (!c.move.isNull())
            MoveHeld(tree.get(), at + c.move);
        QTest::mouseRelease(tree.get(), Qt::LeftButton, c.modifiers, at + c.move);
        EXPECT_EQ(clicks, c.click ? 1 : 0);
        // Child(1) starts expanded, so only the expand-box case may leave it collapsed.
        EXPECT_EQ(!word->Expanded(), c.toggled);
    }
}

TEST(MetaTreeDrag, TheGrabbedWordStaysUnderThePointer)
{
    const QPoint moves[] = {{40, 0}, {-120, 35}, {0, -90}, {150, 140}, {-10, -5}};
    auto tree = FanTree(600, 6);
    for (const int index : {0, 3}) {
        TMTNode *word = tree->Root()->Child(index)->Child(2);
        const QPoint start(word->ScreenX, word->ScreenY);
        ASSERT_EQ(tree->GetNodeAt(start.x(), start.y()), word);
        QTest::mousePress(tree.get(), Qt::LeftButton, {}, start);
        for (const QPoint &move : moves) {
            const QPoint to = start + move;
            // Targets that fall outside the view are skipped.
            if (!tree->PointInView(to.x(), to.y()))
                continue;
            MoveHeld(tree.get(), to);
            // Each move is measured from the press point, and the word must end within 3 pixels of
            // the pointer.
            EXPECT_LE(std::hypot(word->ScreenX - to.x(), word->ScreenY - to.y()), 3.0)
                << word->Text().toStdString() << " moved by " << move.x() << "," << move.y();
        }
        QTest::mouseRelease(tree.get(), Qt::LeftButton, {}, start + moves[4]);
    }
}

TEST(MetaTreeCentring, AnyNodeEndsWithinTwoPixelsOfTheCentre)
{
    auto tree = FanTree(500, 10);
    TMTNode *deep = tree->Root()->Child(7);
    tree->BeginUpdate();
    // Hangs a chain of 1000 nodes under child 7, giving a target far from the root.
    for (int i = 0; i < 1000; ++i)
        deep = tree->Items().Add(deep, QStringLiteral("d%1").arg(i));
    tree->EndUpdate();
    const std::pair<const char *, TMTNode *> targets[] = {
        {"a child", tree->Root()->Child(2)},
        {"a grandchild", tree->Root()->Child(5)->Child(9)},
        {"the root again", tree->Root()},
        {"1000 levels deep", deep},
        {"a grandchild after the deep one", tree->Root()->Child(0)->Child(0)},
    };
    // Every target is reached at both speeds. FinishGlide completes the movement before the
    // distance is measured.
    for (const int speed : {10, 20}) {
        tree->SetAutoMoveSpeed(speed);
        for (const auto &[name, node] : targets) {
            SCOPED_TRACE(std::string(name) + " at speed " + std::to_string(speed));
            tree->MoveToCenter(node);
            tree->FinishGlide();
            EXPECT_LE(Miss(*tree, *node), 2.0);
        }
    }
}

TEST(MetaTreeLabels, CrowdedTreeShowsFiftyLabelsNoneOverlapping)
{
    // 1 + 10 + 100 + 900 nodes at 600 x 600.
    auto tree = FanTree(600, 10);
    tree->BeginUpdate();
    for (int i = 0; i < 10; ++i)
        for (TMTNode *grandchild : tree->Root()->Child(i)->Children())
            for (int k = 0; k < 9; ++k)
                tree->Items().Add(grandchild, QStringLiteral("x%1").arg(k));
    tree->EndUpdate();
    // 1 root, 10 children, 100 grandchildren and 900 added nodes make 1011.
    ASSERT_EQ(tree->Items().Count(), 1011);
    QImage canvas(tree->size(), QImage::Format_RGB32);
    tree->render(&canvas);
    const std::vector<TMTNode *> drawn = tree->DrawnNodes();
    const int crowded = TLabelPlacer::OverlappingPairs(drawn);
    // With placement off, the drawn labels include more than 100 overlapping pairs.
    EXPECT_GT(crowded, 100); // without placement most labels collide

    // Turning hiding on must leave no overlaps and still show at least 50 labels.
    tree->SetHideOverlappingLabels(true);
    tree->render(&canvas);
    const std::vector<TMTNode *> placed = tree->DrawnNodes();
    EXPECT_EQ(TLabelPlacer::OverlappingPairs(placed), 0);
    const auto shown = std::count_if(placed.begin(), placed.end(),
                                     [](const TMTNode *n) { return !n->LabelHidden; });
    EXPECT_GE(shown, 50);
    EXPECT_FALSE(tree->Root()->LabelHidden); // nearest the centre, placed first
    // A node drawn as a small box is found under its box, and then shows its label.
    const auto boxed = std::find_if(placed.begin(), placed.end(), [&](const TMTNode *n) {
        return n->LabelHidden && tree->IsShown(*n);
    });
    ASSERT_NE(boxed, placed.end());
    QTest::mouseMove(tree.get(), QPoint((*boxed)->ScreenX, (*boxed)->ScreenY));
    EXPECT_EQ(tree->SelectedNode(), *boxed);
}

TEST(MetaTreeLabels, WhileDraggingFiftyLabelsStayFreeAndOnTheirWords)
{
    // 1 + 10 + 100 + 900 nodes at 600 x 600, labels in the default style (text, no images).
    auto tree = FanTree(600, 10);
    tree->BeginUpdate();
    for (int i = 0; i < 10; ++i)
        for (TMTNode *grandchild : tree->Root()->Child(i)->Children())
            for (int k = 0; k < 9; ++k)
                tree->Items().Add(grandchild, QStringLiteral("w%1").arg(k));
    tree->EndUpdate();
    tree->SetHideOverlappingLabels(true);
    // The press is at the view centre, and each step drags relative to that point while the button
    // stays down.
    const QPoint centre(300, 300);
    QTest::mousePress(tree.get(), Qt::LeftButton, {}, centre);
    QImage canvas(tree->size(), QImage::Format_RGB32);
    // The last two drag the tree's middle toward the rim, where fewer words have room.
    for (const QPoint step : {QPoint(-100, -25), QPoint(-30, 10), QPoint(0, 0), QPoint(60, 20),
                              QPoint(100, 25), QPoint(150, -80), QPoint(-200, 120)}) {
        SCOPED_TRACE(std::to_string(step.x()) + "," + std::to_string(step.y()));
        MoveHeld(tree.get(), centre + step);
        tree->render(&canvas);
        const std::vector<TMTNode *> drawn = tree->DrawnNodes();
        EXPECT_EQ(TLabelPlacer::OverlappingPairs(drawn), 0);
        int labels = 0;
        for (const TMTNode *node : drawn) {
            // Hidden labels are skipped; only shown labels are counted and checked against their
            // word's point.
            if (node->LabelHidden)
                continue;
            ++labels;
            // A label slid to make room still sits on its word's point, where the edges meet.
            EXPECT_TRUE(node->TextRect.Contains(node->ScreenX, node->ScreenY))
                << node->Text().toStdString();
        }
        // Only the nearer steps must keep 50 labels; the last two steps move the middle of the
        // tree toward the rim.
        if (std::abs(step.x()) <= 100) {
            EXPECT_GE(labels, 50);
        }
    }
    QTest::mouseRelease(tree.get(), Qt::LeftButton, {}, centre);
}
