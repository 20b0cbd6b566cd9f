/*
 * Shows one node tree inside an ellipse and acts as the host that the node list calls back into.
 * Changes flow through UpdateView, which runs the layout in geom_ and then asks for a paint; a
 * paint only marks the back buffer stale, and paintEvent renders the whole picture once per Qt
 * paint. While Updating() holds, measuring, layout and painting are skipped, and the closing
 * EndUpdate redoes them all. Mouse, keyboard and glide code share the selected_, focused_ and
 * dragged_ node pointers, the pan in geom_ and the committed base pan. Forget clears those
 * pointers before a node is freed.
 */
#include "MetaTree.h"

#include "FontWalk.h"
#include "LabelPlacer.h"
#include "MTHint.h"
#include "MTImageList.h"
#include "MTStream.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>

#include <cmath>
#include <stdexcept>

namespace {

// Timer interval of one glide step in milliseconds; at speed 1 a glide runs 19 ticks, about 285
// ms, the last of which snaps to the end pan.
constexpr int GlideFrameMs = 15;

int Round(double v)
{
    // A NaN or infinite value becomes 0 rather than reaching an undefined conversion; in the
    // default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    return std::isfinite(v) ? static_cast<int>(std::nearbyint(v)) : 0;
}

QRect ToQRect(const TMTRect &r)
{
    // Right and Bottom are exclusive, so the differences are already the QRect width and height:
    // {10, 20, 30, 25} becomes QRect(10, 20, 20, 5).
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

TMTRect Inflated(const TMTRect &r, int by)
{
    // Moves every edge outward by the same amount: {10, 20, 30, 25} inflated by 1 is {9, 19, 31,
    // 26}; a negative amount shrinks it.
    return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by};
}

} // namespace

TMetaTree::TMetaTree(QWidget *parent) : QWidget(parent)
{
    // The widget is passed as the list's host, so node setters and deletions report back to this
    // widget.
    items_ = std::make_unique<TMTNodes>(this);
    hint_ = new TMTHint(this);
    resize(300, 300);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking lets moves without a pressed button reach Hover, which selects the node under the
    // pointer.
    setMouseTracking(true);
    // paintEvent copies a buffer of the full widget size, so every pixel is covered and Qt need
    // not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    glideTimer_.setInterval(GlideFrameMs);
    connect(&glideTimer_, &QTimer::timeout, this, &TMetaTree::GlideFrame);
    updateCount_ = 0;
}

TMetaTree::~TMetaTree()
{
    // Set before anything is freed so that UpdateView and PaintNodes return at once while the node
    // list is torn down.
    destroying_ = true;
    // Stopped first so that no GlideFrame can run on nodes that are about to be freed.
    glideTimer_.stop();
    selected_ = nullptr;
    hint_->Forget();
    items_.reset();
}

QColor TMetaTree::ToQColor(TMTColor value) const
{
    // The colour value is handed on as a signed 32-bit number together with the widget's palette.
    return ColorFromValue(static_cast<qint32>(value), palette());
}

// --- batch updates, layout, painting -------------------------------------------------------

void TMetaTree::BeginUpdate()
{
    // Calls nest: each BeginUpdate needs its own EndUpdate before the deferred work is done.
    ++updateCount_;
}

void TMetaTree::EndUpdate()
{
    // The count never falls below zero, so a surplus EndUpdate is harmless. With two BeginUpdate
    // calls, the first EndUpdate leaves 1 and does nothing; the second reaches 0 and remeasures
    // every node, because Measure returned early throughout the batch, and then lays out and
    // paints.
    updateCount_ = std::max(0, updateCount_ - 1);
    if (updateCount_ == 0) {
        MeasureAll();
        UpdateView(Root());
    }
}

void TMetaTree::UpdateView(TMTNode *from)
{
    if (Updating() || destroying_)
        return;
    // Layout comes first because painting reads the ScreenX, ScreenY and box fields it fills.
    LayoutNodes(from);
    PaintNodes(from);
}

void TMetaTree::LayoutNodes(TMTNode *from)
{
    // A null start or an open batch leaves the previous layout in place.
    if (!from || Updating())
        return;
    geom_.LayoutNodes(from);
    // Boxes depend on the screen points just computed, so they are rebuilt after every layout.
    ComputeAllBoxes(from);
}

void TMetaTree::Relayout()
{
    // Lays out only; callers follow it with PaintNodes when the picture must change.
    LayoutNodes(Root());
}

// Pre-order over the nodes that layout and painting reach: Visible children of Expanded nodes.
// An explicit stack, since a tree may nest deeper than the call stack reaches.
template <typename Visit> void TMetaTree::ForEachReached(TMTNode *from, Visit visit)
{
    ForEachShownNode(from, visit);
}

void TMetaTree::ComputeAllBoxes(TMTNode *from)
{
    // Nodes that are not reached, such as those under a collapsed node, keep stale boxes.
    ForEachReached(from, [this](TMTNode &node) { ComputeBoxes(node, style_, imagePosition_); });
    // The marker follows the root wherever the layout puts it.
    if (from == Root() && !geom_.InDrawLimit(from->ScreenX, from->ScreenY)) {
        // When the root lies outside the drawing limit, the marker goes where the ray from the
        // centre towards the root meets the ellipse. The y offset is flipped so that up is
        // positive; a crossing at t = 0.5 for a root 200 px right of centre puts the marker 100 px
        // right of centre.
        const TMTPointF offset{double(from->ScreenX - geom_.CenterX),
                               double(geom_.CenterY - from->ScreenY)};
        if (const auto t =
                TMTGeometry::EllipseCrossing({0, 0}, offset, geom_.HalfWidth, geom_.HalfHeight)) {
            markerX_ = geom_.CenterX + Round(offset.x * *t);
            markerY_ = geom_.CenterY - Round(offset.y * *t);
        }
    }
}

// Every paint renders the whole picture into the back buffer at the next paint event, so a
// burst of changes costs one render.
void TMetaTree::PaintNodes(TMTNode *)
{
    // The node argument is ignored: the whole picture is redrawn at the next paint event.
    if (Updating() || destroying_)
        return;
    bufferStale_ = true;
    update();
}

void TMetaTree::DrawNode(TMTNode *node)
{
    // Drawing one node is served by a repaint of the whole picture.
    if (node)
        PaintNodes(Root());
}

void TMetaTree::paintEvent(QPaintEvent *)
{
    // The buffer is sized in device pixels and re-rendered when the widget size or ratio no longer
    // matches it, or when a change marked it stale.
    if (buffer_.size() != size() * devicePixelRatio() || bufferStale_) {
        if (buffer_.size() != size() * devicePixelRatio()) {
            buffer_ = QPixmap(size() * devicePixelRatio());
            // With the ratio set, the renderer draws in widget coordinates while the pixmap keeps
            // full resolution.
            buffer_.setDevicePixelRatio(devicePixelRatio());
        }
        QPainter back(&buffer_);
        Render(back);
        bufferStale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, buffer_);
}

void TMetaTree::Render(QPainter &painter)
{
    painter.setFont(font());
    // Order matters: background, ellipse border, edges, nodes, the selected node again so no
    // neighbour covers it, the focus frame, and last the widget frame.
    RenderBackground(painter);
    if (showBorder_) {
        painter.setPen(ToQColor(borderColor_));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(geom_.CenterX - geom_.HalfWidth, geom_.CenterY - geom_.HalfHeight,
                            2 * geom_.HalfWidth, 2 * geom_.HalfHeight);
    }
    // Nothing of the tree is drawn while the root is hidden or a batch is open.
    if (TMTNode *root = Root(); root && root->Visible && !Updating()) {
        painter.setPen(ToQColor(lineColor_));
        // Label placement runs before any drawing because it sets LabelHidden and the label shifts
        // that edges, nodes and hit tests read.
        PlaceLabels(root);
        RenderEdges(painter, root);
        RenderNodes(painter, root);
        if (selected_ && selected_->Visible)
            RenderNode(painter, *selected_);
        RenderFocus(painter);
    }
    if (borderSingle_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(Qt::NoBrush);
        // Shrinking by one keeps the one-pixel outline on the last row and column instead of just
        // beyond them.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TMetaTree::PlaceLabels(TMTNode *root)
{
    // Labels are placed only when overlapping ones are to be hidden and the style shows text.
    const bool placing = hideOverlappingLabels_ && style_ != TMTStyle::mtsImage;
    // Only a label without images slides: the node's point stays inside what is drawn.
    const auto canSlide = [this](const TMTNode &node) {
        return style_ == TMTStyle::mtsText ||
               (style_ == TMTStyle::mtsBoth && !HasImage(node) && !HasStateImage(node));
    };
    std::vector<TMTNode *> drawn;
    ForEachReached(root, [&](TMTNode &node) {
        // Every paint starts with all labels shown; placement decides again which to hide.
        node.LabelHidden = false;
        // A node that may slide keeps its shift from the last paint going into Place; every other
        // node is put back at its centred place.
        if (!placing || !canSlide(node))
            node.LabelShiftX = node.LabelShiftY = 0;
        ComputeBoxes(node, style_, imagePosition_);
        // Only nodes inside the drawing limit take part in placement.
        if (geom_.InDrawLimit(node.ScreenX, node.ScreenY))
            drawn.push_back(&node);
    });
    if (placing)
        TLabelPlacer::Place(drawn, geom_.CenterX, geom_.CenterY, canSlide);
}

std::vector<TMTNode *> TMetaTree::DrawnNodes() const
{
    // Uses the same filter as PlaceLabels; the result is empty when there is no root or the root
    // is hidden.
    std::vector<TMTNode *> drawn;
    if (Root() && Root()->Visible)
        ForEachReached(Root(), [&](TMTNode &node) {
            if (geom_.InDrawLimit(node.ScreenX, node.ScreenY))
                drawn.push_back(&node);
        });
    return drawn;
}

void TMetaTree::RenderBackground(QPainter &painter)
{
    const QColor back = ToQColor(color_);
    // Without an image the widget is filled with its own colour.
    if (backgroundImage_.isNull()) {
        painter.fillRect(rect(), back);
        return;
    }
    switch (backgroundImageMode_) {
    case TMTBackgroundImageMode::mtbimStretch:
        painter.drawImage(rect(), backgroundImage_);
        break;
    case TMTBackgroundImageMode::mtbimCenter:
        painter.fillRect(rect(), back);
        // An image larger than the widget gets negative offsets and is cropped equally on both
        // sides: a 400 px wide image in a 300 px widget starts at x = −50.
        painter.drawImage((width() - backgroundImage_.width()) / 2,
                          (height() - backgroundImage_.height()) / 2, backgroundImage_);
        break;
    case TMTBackgroundImageMode::mtbimTile:
        // Tiles start at the top-left corner; the last row and column are clipped by the widget.
        for (int y = 0; y < height(); y += backgroundImage_.height())
            for (int x = 0; x < width(); x += backgroundImage_.width())
                painter.drawImage(x, y, backgroundImage_);
        break;
    }
}

// Each edge is drawn just before its child's subtree: the pre-order of the edges.
void TMetaTree::RenderEdges(QPainter &painter, TMTNode *from)
{
    // Both pens are built once per render rather than per edge.
    const QPen solid(ToQColor(lineColor_));
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    ForEachReached(from, [&](TMTNode &child) {
        const TMTNode *node = child.Parent();
        // The start node has no edge drawn to it here, since its parent is outside the walk; the
        // parentless root has none either.
        if (&child == from || !node)
            return;
        painter.setPen(child.DashedEdge ? dashed : solid);
        DrawEdge(painter, {node->ScreenX, node->ScreenY}, {child.ScreenX, child.ScreenY});
    });
    // Leaves the solid line pen set for the drawing that follows.
    painter.setPen(solid);
}

void TMetaTree::DrawEdge(QPainter &painter, QPoint from, QPoint to)
{
    // An edge with both ends in view is drawn whole; with both ends outside it is dropped, even
    // where the line would pass through the ellipse.
    const bool fromIn = PointInView(from.x(), from.y());
    const bool toIn = PointInView(to.x(), to.y());
    if (fromIn && toIn) {
        painter.drawLine(from, to);
        return;
    }
    if (!fromIn && !toIn)
        return;
    const QPoint inside = fromIn ? from : to, outside = fromIn ? to : from;
    // Points are made relative to the centre with y pointing up, the frame EllipseCrossing works
    // in.
    const TMTPointF a{double(inside.x() - geom_.CenterX), double(geom_.CenterY - inside.y())};
    const TMTPointF b{double(outside.x() - geom_.CenterX), double(geom_.CenterY - outside.y())};
    const auto t = TMTGeometry::EllipseCrossing(a, b, geom_.HalfWidth, geom_.HalfHeight);
    if (!t)
        return;
    // The rim point lies the fraction t along from the inner end. With the centre at (150, 150), a
    // radius of 100, the inner end at the centre and the outer end at (350, 150), t = 0.5 gives a
    // rim point of (250, 150).
    const QPoint rim(geom_.CenterX + Round(a.x + *t * (b.x - a.x)),
                     geom_.CenterY - Round(a.y + *t * (b.y - a.y)));
    painter.drawLine(inside, rim);
}

// Nodes drawn as small boxes go first, so that no box covers a placed label.
void TMetaTree::RenderNodes(QPainter &painter, TMTNode *from)
{
    // The first pass draws the small boxes, the second every other node; a selected node always
    // counts as having its label.
    for (const bool boxes : {true, false})
        ForEachReached(from, [&](TMTNode &node) {
            if ((node.LabelHidden && !node.Selected) == boxes)
                RenderNode(painter, node);
        });
}

bool TMetaTree::HasImage(const TMTNode &node) const
{
    // An index alone is not enough: without an image list the node is drawn and measured as having
    // no image.
    return node.ImageIndex() >= 0 && images_;
}

bool TMetaTree::HasStateImage(const TMTNode &node) const
{
    return node.StateIndex() >= 0 && stateImages_;
}

void TMetaTree::RenderNode(QPainter &painter, TMTNode &node)
{
    // Boxes are recomputed because a node drag may have moved this node since the last layout.
    ComputeBoxes(node, style_, imagePosition_);
    if (!geom_.InDrawLimit(node.ScreenX, node.ScreenY)) {
        // Outside the drawing limit only the root is drawn, as the marker on the rim; other nodes
        // are skipped.
        if (&node == Root())
            RenderMarker(painter, node);
        return;
    }
    if (node.LabelHidden && !node.Selected) {
        RenderCompact(painter, node);
        return;
    }
    const bool image = HasImage(node), state = HasStateImage(node);
    bool drawText = style_ != TMTStyle::mtsImage;
    bool drawImages = style_ != TMTStyle::mtsText;
    // In the style with both, a node without any image shows only its text.
    if (style_ == TMTStyle::mtsBoth && !image && !state)
        drawImages = false;
    if (node.Selected)
        RenderSelection(painter, node, drawText, drawImages && image, drawImages && state);
    const bool hasChildren = node.VisibleChildCount() > 0;
    if (drawText) {
        TMTRect fill = node.TextRect;
        // For a rectangle selection with images beside the text, the label fill is stretched to
        // the height of all the boxes, so the band behind the text matches the images.
        if (style_ == TMTStyle::mtsBoth && selectionType_ == TMTSelectionType::mtstRectangle &&
            drawImages &&
            (imagePosition_ == TImagePosition::ipLeft ||
             imagePosition_ == TImagePosition::ipRight)) {
            const TMTRect all = BoxUnion(node, true, image, state);
            fill.Top = all.Top;
            fill.Bottom = all.Bottom;
        }
        // A one-pixel ring of background colour around the node's fill hides the ends of edges
        // that cross the label.
        painter.fillRect(ToQRect(Inflated(fill, 1)), ToQColor(color_));
        painter.fillRect(ToQRect(fill), ToQColor(node.Color()));
        if (hasChildren)
            DrawExpandSign(painter, node, node.TextRect.Left + 1, node.TextRect.Top + 1);
        painter.setPen(ToQColor(fontColor_));
        // The text starts 8 px in, past the 7 px expand sign drawn at the top-left corner.
        painter.drawText(QRect(node.TextRect.Left + 8, node.TextRect.Top + 2, node.TextWidth + 8,
                               node.TextHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, node.Text());
    }
    if (drawImages) {
        if (image)
            images_->Draw(painter, node.ImageRect.Left, node.ImageRect.Top, node.ImageIndex());
        if (state)
            stateImages_->Draw(painter, node.StateRect.Left, node.StateRect.Top, node.StateIndex());
        if (style_ == TMTStyle::mtsImage && hasChildren) {
            // In image style the sign sits on the state image's corner when the node has a state
            // index, otherwise on the image's.
            const TMTRect &corner = node.StateIndex() >= 0 ? node.StateRect : node.ImageRect;
            painter.fillRect(corner.Left, corner.Top, 7, 7, ToQColor(node.Color()));
            DrawExpandSign(painter, node, corner.Left, corner.Top);
        }
    }
    // Puts the line pen back for the edges and nodes drawn after this one.
    painter.setPen(ToQColor(lineColor_));
}

// A frame two pixels outside what the node shows; an outline that hugs the union of the boxes
// serves both selection types.
void TMetaTree::RenderSelection(QPainter &painter, const TMTNode &node, bool text, bool image,
                                bool state)
{
    // A node showing nothing gets no frame.
    if (!text && !image && !state)
        return;
    // The frame reaches 2 px beyond the boxes; the label fill covers only 1 px of that, so a
    // one-pixel ring of selection colour stays visible around text, and two pixels around images.
    painter.fillRect(ToQRect(Inflated(BoxUnion(node, text, image, state), 2)),
                     ToQColor(selectedColor_));
}

// A node without room for its label: a small box in its colour; hovering shows the label.
void TMetaTree::RenderCompact(QPainter &painter, const TMTNode &node)
{
    const QRect box = CompactBox(node);
    // A one-pixel background ring keeps edges from touching the box.
    painter.fillRect(box.adjusted(-1, -1, 1, 1), ToQColor(color_));
    painter.fillRect(box, ToQColor(node.Color()));
}

QRect TMetaTree::CompactBox(const TMTNode &node)
{
    constexpr int Half = CompactHalf;
    // A square of odd side centred on the node's point: with a half of 3 the box is 7 by 7,
    // spanning ScreenX − 3 to ScreenX + 3.
    return QRect(node.ScreenX - Half, node.ScreenY - Half, 2 * Half + 1, 2 * Half + 1);
}

void TMetaTree::DrawExpandSign(QPainter &painter, const TMTNode &node, int x, int y)
{
    painter.setPen(ToQColor(fontColor_));
    // The minus sign fits the 7 by 7 square whose top-left is (x, y); a collapsed node adds the
    // vertical stroke to make a plus.
    painter.drawLine(x + 1, y + 3, x + 6, y + 3);
    if (!node.Expanded())
        painter.drawLine(x + 3, y + 1, x + 3, y + 6);
}

// Also stores the marker position that GetNodeAt and TipAnchor test against.
void TMetaTree::RenderMarker(QPainter &painter, TMTNode &root)
{
    const TMTPointF offset{double(root.ScreenX - geom_.CenterX),
                           double(geom_.CenterY - root.ScreenY)};
    const auto t = TMTGeometry::EllipseCrossing({0, 0}, offset, geom_.HalfWidth, geom_.HalfHeight);
    if (!t)
        return;
    markerX_ = geom_.CenterX + Round(offset.x * *t);
    markerY_ = geom_.CenterY - Round(offset.y * *t);
    // Half the side of the marker: for a text box 18 px high, s is 8, so the square spans 17 px
    // with both corners included.
    const int s = root.TextRect.Height() / 2 - 1;
    painter.setPen(QPen(ToQColor(selectedColor_), 2));
    painter.setBrush(ToQColor(root.Color()));
    painter.drawRect(QRect(QPoint(markerX_ - s, markerY_ - s), QPoint(markerX_ + s, markerY_ + s)));
    // Restores a one-pixel line pen and an empty brush for what follows.
    painter.setPen(QPen(ToQColor(lineColor_), 1));
    painter.setBrush(Qt::NoBrush);
}

// --- measuring -----------------------------------------------------------------------------

void TMetaTree::Measure(TMTNode &node)
{
    // Skipped inside a batch; EndUpdate measures every node again when the batch closes.
    if (Updating())
        return;
    const QFontMetrics metrics(font());
    // Each text extent gets 2 extra pixels; image extents come straight from the lists and are 0
    // for a node without that image.
    node.TextWidth = metrics.horizontalAdvance(node.Text()) + 2;
    node.TextHeight = metrics.height() + 2;
    node.ImageWidth = HasImage(node) ? images_->Width() : 0;
    node.ImageHeight = HasImage(node) ? images_->Height() : 0;
    node.StateWidth = HasStateImage(node) ? stateImages_->Width() : 0;
    node.StateHeight = HasStateImage(node) ? stateImages_->Height() : 0;
}

void TMetaTree::MeasureAll()
{
    // Every node in the list is measured, including hidden and collapsed ones, so they are ready
    // when shown.
    for (int i = 0; i < items_->Count(); ++i)
        Measure(*items_->Item(i));
}

void TMetaTree::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font changes text sizes and so positions; a new palette changes only colours, so a
    // repaint suffices.
    if (event->type() == QEvent::FontChange) {
        MeasureAll();
        UpdateView(Root());
    } else if (event->type() == QEvent::PaletteChange) {
        PaintNodes(Root());
    }
}

void TMetaTree::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ResizeView(width(), height());
}

void TMetaTree::ResizeView(int width, int height)
{
    // Any glide jumps to its end before the view geometry changes.
    FinishGlide();
    geom_.ResizeView(width, height);
    // Dropping the buffer makes the next paint event allocate one of the new size and render into
    // it.
    buffer_ = QPixmap();
    UpdateView(Root());
}

// --- selection, expanding, hit tests -------------------------------------------------------

void TMetaTree::Select(TMTNode *node)
{
    // Selecting the node already selected does nothing, so hovering over one node fires no
    // repeated events.
    if (node == selected_)
        return;
    hint_->hide();
    if (selected_) {
        TMTNode *old = selected_;
        // The old node is still marked selected while OnUnSelect runs.
        if (OnUnSelect)
            OnUnSelect(this, old);
        old->Selected = false;
    }
    selected_ = node;
    if (node) {
        node->Selected = true;
        if (OnSelect)
            OnSelect(this, node);
        // A selected node hidden by collapsed ancestors opens them, nearest first; each step may
        // still be refused by OnExpanding.
        if (!IsShown(*node))
            for (TMTNode *up = node->Parent(); up; up = up->Parent())
                if (!up->Expanded())
                    ExpandOne(up);
    }
    PaintNodes(Root());
}

void TMetaTree::Expand(TMTNode *node)
{
    // When the node's own expanding is refused, its ancestors are left as they are.
    if (!ExpandOne(node))
        return;
    // A node hidden by collapsed ancestors opens them, nearest first, in a loop: a tree may nest
    // deeper than the call stack reaches. Ancestors already open are left alone.
    std::vector<TMTNode *> closed;
    for (TMTNode *up = node->Parent(); up; up = up->Parent())
        if (!up->Expanded())
            closed.push_back(up);
    for (TMTNode *up : closed)
        ExpandOne(up);
}

// Returns whether the node was opened, so that callers can stop when OnExpanding refuses.
bool TMetaTree::ExpandOne(TMTNode *node)
{
    if (!node)
        return false;
    bool allow = true;
    if (OnExpanding)
        OnExpanding(this, node, allow);
    if (!allow)
        return false;
    // The quiet setter avoids the node's own notifications; the relayout and repaint here replace
    // them, and OnExpanded sees the new layout. Each call lays out the whole tree, so opening
    // three ancestors costs three layouts.
    node->SetExpandedQuietly(true);
    Relayout();
    PaintNodes(Root());
    if (OnExpanded)
        OnExpanded(this, node);
    return true;
}

void TMetaTree::Collapse(TMTNode *node)
{
    if (!node)
        return;
    bool allow = true;
    if (OnCollapsing)
        OnCollapsing(this, node, allow);
    if (!allow)
        return;
    // The flag changes before the selection test so that IsShown already sees the node closed.
    node->SetExpandedQuietly(false);
    // A selection inside the closed subtree is dropped, which fires OnUnSelect.
    if (selected_ && !IsShown(*selected_))
        Select(nullptr);
    PaintNodes(Root());
    if (OnCollapsed)
        OnCollapsed(this, node);
}

bool TMetaTree::Contains(const TMTNode &node, int x, int y) const
{
    // A node drawn as a small box is hit only inside that box.
    if (node.LabelHidden && !node.Selected)
        return CompactBox(node).contains(x, y);
    return NodeContains(node, x, y, style_, imagePosition_);
}

TMTNode *TMetaTree::GetNodeAt(int x, int y) const
{
    TMTNode *root = Root();
    // The marker is tested first: it stands for the root while the root is out of view. With a
    // text box 18 px high, h is 9 and a hit must lie within 8 px of the marker on each axis.
    if (root && markerX_ >= 0 && !PointInView(root->ScreenX, root->ScreenY)) {
        const int h = root->TextRect.Height() / 2;
        if (std::abs(x - markerX_) < h && std::abs(y - markerY_) < h)
            return root;
    }
    TMTNode *best = nullptr;
    long long bestDistance = 0;
    for (int i = 0; i < items_->Count(); ++i) {
        TMTNode *node = items_->Item(i);
        if (!Contains(*node, x, y) || !IsShown(*node)) // the cheap test first
            continue;
        // Among all hits the node whose point is nearest wins; distances are rounded to whole
        // pixels and a tie keeps the node created earlier.
        const long long distance =
            std::llround(std::hypot(double(x - node->ScreenX), double(y - node->ScreenY)));
        if (!best || distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

TMTNode *TMetaTree::GetNearestNode(int x, int y) const
{
    TMTNode *best = nullptr;
    // Nodes 65535 px or more away are never returned; only the Visible flag is checked, not
    // whether an ancestor is collapsed.
    long long bestDistance = 65535;
    for (int i = 0; i < items_->Count(); ++i) {
        TMTNode *node = items_->Item(i);
        if (!node->Visible)
            continue;
        const long long distance =
            std::llround(std::hypot(double(x - node->ScreenX), double(y - node->ScreenY)));
        if (distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

QRect TMetaTree::TipAnchor(const TMTNode &node) const
{
    // While the pointer is on the marker the hint points at the marker itself.
    if (&node == Root() && !PointInView(node.ScreenX, node.ScreenY) && markerX_ >= 0) {
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        const int h = node.TextRect.Height() / 2;
        if (std::abs(cursor.x() - markerX_) < h && std::abs(cursor.y() - markerY_) < h)
            return QRect(markerX_, markerY_, 1, 1);
    }
    // In image style the hint points at the image when the node has an image index, otherwise at
    // the state image.
    if (style_ == TMTStyle::mtsImage)
        return ToQRect(node.ImageIndex() >= 0 ? node.ImageRect : node.StateRect);
    return ToQRect(node.TextRect);
}

void TMetaTree::Forget(TMTNode *node)
{
    // Each stored node pointer is cleared so that nothing refers to the node once it is freed.
    if (selected_ == node)
        selected_ = nullptr;
    if (dragged_ == node)
        dragged_ = nullptr;
    if (focused_ == node)
        focused_ = nullptr;
    if (hint_->Node() == node)
        hint_->Forget();
}

void TMetaTree::DoDeletion(TMTNode *node)
{
    // Hands each deletion to OnDeletion when one is set.
    if (OnDeletion)
        OnDeletion(this, node);
}

// --- mouse and focus -----------------------------------------------------------------------

void TMetaTree::mousePressEvent(QMouseEvent *event)
{
    // Any glide finishes first, so the press acts on the final positions; a press off every node
    // clears the selection.
    const int x = event->position().toPoint().x(), y = event->position().toPoint().y();
    hint_->hide();
    FinishGlide();
    Select(GetNodeAt(x, y));
    if (event->button() == Qt::LeftButton) {
        // pressedHere_ and pressPos_ let the release decide whether this press becomes a click.
        pressedHere_ = true;
        pressPos_ = {x, y};
        if (enableMove_) {
            if ((event->modifiers() & Qt::ControlModifier) && selected_) {
                // The grab offset keeps the node from jumping so that its point sits under the
                // pointer.
                grabX_ = x - selected_->ScreenX;
                grabY_ = y - selected_->ScreenY;
                nodeDragging_ = true;
            } else {
                StartViewDrag(x, y);
            }
        }
        // A press on the box opens or closes the node; it is never also a click on it.
        if (selected_ && ToggleExpandBox(*selected_, x, y))
            pressedHere_ = false;
    }
    if (focusPolicy() & Qt::TabFocus)
        setFocus(Qt::MouseFocusReason);
}

// The word under the pointer is held there: every move solves for the pan that keeps it under
// the same spot. Without a word the plane is held by the exact inverse of the projection.
void TMetaTree::StartViewDrag(int x, int y)
{
    // The logical point under the press is the reference for a plain pan; the selected node, if
    // any, becomes the word held under the pointer.
    const TMTPointF start = geom_.LogicalAt(x, y);
    dragStartX_ = start.x;
    dragStartY_ = start.y;
    dragged_ = selected_;
    if (dragged_) {
        grabX_ = x - dragged_->ScreenX;
        grabY_ = y - dragged_->ScreenY;
    }
    viewDragging_ = true;
    if (OnStartMoving)
        OnStartMoving(this, x, y);
}

bool TMetaTree::ToggleExpandBox(TMTNode &node, int x, int y)
{
    // The box is the 9 by 9 square at the top-left of the text, or of the state image (else the
    // image) in image style, where DrawExpandSign puts the sign. With TextRect at (100, 50), a
    // press at (108, 58) hits and one at (109, 50) misses.
    const TMTRect &box = style_ != TMTStyle::mtsImage
                             ? node.TextRect
                             : (node.StateIndex() < 0 ? node.ImageRect : node.StateRect);
    const int dx = x - box.Left, dy = y - box.Top;
    // A node drawn as a small box has no sign to press.
    if (dx < 0 || dx > 8 || dy < 0 || dy > 8 || node.LabelHidden)
        return false;
    if (node.Expanded())
        Collapse(&node);
    else
        Expand(&node);
    return true;
}

void TMetaTree::mouseMoveEvent(QMouseEvent *event)
{
    // Nothing happens until the geometry has non-zero half sizes and axes.
    if (geom_.HalfWidth == 0 || geom_.HalfHeight == 0 || geom_.AxisX == 0 || geom_.AxisY == 0)
        return;
    const QPoint at = event->position().toPoint();
    // Movement below the drag distance is the jitter of a click, not a drag.
    if ((at - pressPos_).manhattanLength() >= QApplication::startDragDistance())
        pressedHere_ = false;
    if (viewDragging_)
        DragView(at.x(), at.y());
    else if (nodeDragging_)
        DragNode(at.x(), at.y());
    else if (event->buttons() == Qt::NoButton)
        Hover(at.x(), at.y());
}

std::optional<QPoint> TMetaTree::InsideRim(int x, int y) const
{
    // A point outside the view is replaced by a point from geom_.RimPoint with factor 0.97, so a
    // drag past the ellipse keeps acting near its edge.
    if (PointInView(x, y))
        return QPoint(x, y);
    const auto rim = geom_.RimPoint(x, y, 0.97);
    if (!rim)
        return std::nullopt;
    return QPoint(rim->first, rim->second);
}

void TMetaTree::DragView(int x, int y)
{
    // The press point's grab offset locates where the held word should now sit.
    const auto p = InsideRim(x, y);
    if (!p)
        return;
    TMTPointF pan;
    const auto held = dragged_ ? InsideRim(p->x() - grabX_, p->y() - grabY_) : std::nullopt;
    if (held) {
        pan = geom_.PanToShow(*dragged_, geom_.LogicalAt(held->x(), held->y()));
    } else {
        const TMTPointF now = geom_.LogicalAt(p->x(), p->y());
        // Without a held word the pan is the base pan plus the logical distance moved: starting at
        // (10, 5) and now at (14, 2) with a base of (0, 0) gives a pan of (4, −3).
        pan = {now.x - dragStartX_ + basePanX_, now.y - dragStartY_ + basePanY_};
    }
    geom_.PanX = pan.x;
    geom_.PanY = pan.y;
    Relayout();
    PaintNodes(Root());
    if (OnMoving)
        OnMoving(this, x, y);
    hint_->hide();
}

// The node follows the mouse inside the view; a later layout puts it back on its ring.
void TMetaTree::DragNode(int x, int y)
{
    if (!selected_)
        return;
    const int cx = geom_.CenterX, cy = geom_.CenterY;
    // The pointer is tested as if pulled 3 % towards the centre; when that point is out of view,
    // the pointer is clamped to the rim.
    if (!PointInView(cx + Round(0.97 * (x - cx)), cy + Round(0.97 * (y - cy)))) {
        const auto rim = geom_.RimPoint(x, y, 0.97);
        if (!rim)
            return;
        x = rim->first;
        y = rim->second;
    }
    selected_->ScreenX = x - grabX_;
    selected_->ScreenY = y - grabY_;
    // The logical position is recovered from the screen point through ParabolaHeight minus the
    // pan, with y flipped so that up is positive.
    selected_->X = TMTGeometry::ParabolaHeight(geom_.AxisX, selected_->ScreenX - cx) - geom_.PanX;
    selected_->Y = TMTGeometry::ParabolaHeight(geom_.AxisY, cy - selected_->ScreenY) - geom_.PanY;
    // Only the dragged node's boxes are updated; no layout runs during the drag.
    ComputeBoxes(*selected_, style_, imagePosition_);
    PaintNodes(Root());
    hint_->hide();
}

void TMetaTree::Hover(int x, int y)
{
    // Selection follows the pointer. A change of node hides the hint inside Select, so the new
    // node gets a fresh hint, while staying on one node leaves its hint alone.
    Select(GetNodeAt(x, y));
    if (selected_) {
        if (!hint_->isVisible())
            hint_->ActivateFor(selected_);
    } else {
        hint_->Forget();
    }
}

void TMetaTree::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A view drag ends only with the left button, while any release ends a node drag.
    if (event->button() == Qt::LeftButton && viewDragging_)
        EndMoving(at.x(), at.y());
    nodeDragging_ = false;
    if (focusPolicy() & Qt::TabFocus)
        setFocus(Qt::MouseFocusReason);
    // A click needs a left press that was not cleared by movement or by the expand box, and a
    // release inside the widget within the drag distance.
    const bool click = event->button() == Qt::LeftButton && pressedHere_ && rect().contains(at) &&
                       (at - pressPos_).manhattanLength() < QApplication::startDragDistance();
    if (event->button() == Qt::LeftButton) {
        pressedHere_ = false;
        clickPos_ = at;
    }
    if (click && OnClick)
        OnClick(this);
}

// Commits the current pan as the base that the next plain pan adds to.
void TMetaTree::EndMoving(int x, int y)
{
    viewDragging_ = false;
    nodeDragging_ = false;
    dragged_ = nullptr;
    basePanX_ = geom_.PanX;
    basePanY_ = geom_.PanY;
    if (OnEndMoving)
        OnEndMoving(this, x, y);
}

void TMetaTree::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    // Runs even with no drag in progress, so OnEndMoving fires on every loss of focus.
    EndMoving(cursor.x(), cursor.y());
    hint_->hide();
}

void TMetaTree::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Leaving the widget drops the hint and its node.
    hint_->Forget();
}

// The second press of a double click acts as a press too, then the node is toggled and
// centred.
void TMetaTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
    // A double click with another button still acts as a press but goes no further.
    pressedHere_ = false; // the release that ends a double click is no click of its own
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // The node selected by the press is used, falling back to the node under the point; OnDblClick
    // fires even when there is none.
    TMTNode *node = selected_ ? selected_ : GetNodeAt(at.x(), at.y());
    if (OnDblClick)
        OnDblClick(this, node, at.x(), at.y());
    if (!node || !items_->Count())
        return;
    if (dblClickToggles_) {
        if (node->Expanded())
            Collapse(node);
        else
            Expand(node);
    }
    // Only a node that ends up open, or a leaf, is centred: a double click that collapses a node
    // leaves the view still.
    if (autoMoveCenter_ && (node->Expanded() || node->Count() == 0))
        MoveToCenter(node);
}

// --- centring ------------------------------------------------------------------------------

// The pan that centres the node is solved for along the node's own path, so centring costs a
// few walks of that path instead of layouts of the whole tree.
void TMetaTree::MoveToCenter(TMTNode *node)
{
    // A node that is not Visible, or inside a batch, is not centred.
    if (!node || Updating() || !node->Visible)
        return;
    // Under a collapsed or hidden ancestor the node is not laid out, and no pan would move it.
    for (const TMTNode *up = node->Parent(); up; up = up->Parent())
        if (!up->Expanded() || !up->Visible)
            return;
    FinishGlide();
    // A press that began a view drag must not commit a pan from the middle of the glide.
    viewDragging_ = false;
    dragged_ = nullptr;
    // The end pan is the one that shows the node at the logical origin, the centre of the view.
    const TMTPointF end = geom_.PanToShow(*node, {0, 0});
    glide_.endX = end.x;
    glide_.endY = end.y;
    // Higher speeds take fewer frames. At speed 11 there are 10 frames: a move of (30, 40), length
    // 50, gives steps of (3, 4) and 9 timer ticks. Speed 20, a move shorter than the frame count,
    // or a hidden widget jumps straight to the end.
    const int frames = 21 - autoMoveSpeed_;
    const double dx = end.x - geom_.PanX, dy = end.y - geom_.PanY;
    glide_.active = true;
    if (autoMoveSpeed_ < 20 && std::hypot(dx, dy) >= frames) {
        glide_.stepX = dx / frames;
        glide_.stepY = dy / frames;
        glide_.framesLeft = frames - 1;
        // Selection is dropped for the glide; FinishGlide reselects whatever ends up under the
        // pointer.
        Select(nullptr);
        if (isVisible()) {
            glideTimer_.start();
            return;
        }
    }
    // The glide is already marked active, so this call jumps straight to the end pan.
    FinishGlide();
}

void TMetaTree::GlideFrame()
{
    if (!glide_.active || glide_.framesLeft <= 0) {
        FinishGlide();
        return;
    }
    geom_.PanX += glide_.stepX;
    geom_.PanY += glide_.stepY;
    Relayout();
    PaintNodes(Root());
    // Paints at once instead of waiting, so each timer tick shows a frame.
    repaint();
    // The last frame snaps to the exact end pan, absorbing any rounding in the steps.
    if (--glide_.framesLeft == 0)
        FinishGlide();
}

void TMetaTree::FinishGlide()
{
    // Without an active glide this does nothing, so callers may call it freely.
    if (!glide_.active)
        return;
    glide_.active = false;
    glideTimer_.stop();
    geom_.PanX = glide_.endX;
    geom_.PanY = glide_.endY;
    Relayout();
    if (underMouse()) {
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        Select(GetNodeAt(cursor.x(), cursor.y()));
    }
    PaintNodes(Root());
    // The final pan becomes the base that the next plain pan starts from.
    basePanX_ = geom_.PanX;
    basePanY_ = geom_.PanY;
}

void TMetaTree::ResetView()
{
    // When animated, the view glides until the root sits at the centre rather than resetting the
    // pan to zero.
    if (animated_) {
        MoveToCenter(Root());
        return;
    }
    FinishGlide();
    geom_.PanX = geom_.PanY = basePanX_ = basePanY_ = 0;
    UpdateView(Root());
}

// --- outline files -------------------------------------------------------------------------

void TMetaTree::LoadFromStream(QIODevice &stream, bool unicode)
{
    // A running glide ends before the tree is replaced.
    FinishGlide();
    ReadOutline(*items_, stream, unicode);
}

void TMetaTree::SaveToStream(QIODevice &stream, bool unicode) const
{
    WriteOutline(*items_, stream, unicode);
}

void TMetaTree::LoadFromFile(const QString &fileName, bool unicode)
{
    QFile file(fileName);
    // Failures are reported as std::runtime_error carrying the file name and Qt's error text.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    // Only a real byte-order mark is skipped: a file without one keeps its first line.
    if (unicode && file.peek(2) == QByteArray("\xFF\xFE", 2))
        file.read(2);
    LoadFromStream(file, unicode);
}

void TMetaTree::SaveToFile(const QString &fileName, bool unicode) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    // In Unicode mode the byte-order mark goes first, matching what LoadFromFile skips.
    if (unicode)
        file.write("\xFF\xFE", 2);
    SaveToStream(file, unicode);
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write file \"%1\". %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
}

// --- properties ----------------------------------------------------------------------------

void TMetaTree::SetArrangement(TMTArrangement v)
{
    // No equality test: every call lays out and paints again.
    geom_.Arrangement = v;
    UpdateView(Root());
}

void TMetaTree::SetAutoMoveSpeed(int v)
{
    // Values outside 1..20 are ignored; 20 makes MoveToCenter jump without a glide.
    if (v >= 1 && v <= 20)
        autoMoveSpeed_ = v;
}

void TMetaTree::SetBackgroundImage(const QImage &image)
{
    backgroundImage_ = image;
    PaintNodes(Root());
}

// Defines a setter that returns when the value is unchanged and otherwise stores it and repaints
// without a layout, so it suits only fields that change how things are drawn, not where.
#define TOLVANE_REPAINTING_SETTER(Setter, Type, field)                                             \
    void TMetaTree::Setter(Type v)                                                                 \
    {                                                                                              \
        if (field == v)                                                                            \
            return;                                                                                \
        field = v;                                                                                 \
        PaintNodes(Root());                                                                        \
    }

TOLVANE_REPAINTING_SETTER(SetBackgroundImageMode, TMTBackgroundImageMode, backgroundImageMode_)
TOLVANE_REPAINTING_SETTER(SetBorderSingle, bool, borderSingle_)
TOLVANE_REPAINTING_SETTER(SetColor, TMTColor, color_)
TOLVANE_REPAINTING_SETTER(SetFontColor, TMTColor, fontColor_)
TOLVANE_REPAINTING_SETTER(SetDisableColor, TMTColor, disableColor_)
TOLVANE_REPAINTING_SETTER(SetLineColor, TMTColor, lineColor_)
TOLVANE_REPAINTING_SETTER(SetMTBorderColor, TMTColor, borderColor_)
TOLVANE_REPAINTING_SETTER(SetSelectionType, TMTSelectionType, selectionType_)
TOLVANE_REPAINTING_SETTER(SetShowMTBorder, bool, showBorder_)
#undef TOLVANE_REPAINTING_SETTER

void TMetaTree::SetImagePosition(TImagePosition v)
{
    if (v == imagePosition_)
        return;
    imagePosition_ = v;
    // Image position changes the boxes around each point but not the points, so boxes are rebuilt
    // without a layout.
    if (Root())
        ComputeAllBoxes(Root());
    PaintNodes(Root());
}

void TMetaTree::SetStyle(TMTStyle v)
{
    if (v == style_)
        return;
    style_ = v;
    // Like the image position, the style changes the boxes but not the points.
    if (Root())
        ComputeAllBoxes(Root());
    PaintNodes(Root());
}

void TMetaTree::SetDistance(int v)
{
    // The distance goes through geom_'s own setter, and the view is laid out again.
    geom_.SetDistance(v);
    UpdateView(Root());
}

void TMetaTree::SetStartAngle(double v)
{
    // An unchanged angle skips the relayout.
    if (v == geom_.StartAngle)
        return;
    geom_.StartAngle = v;
    UpdateView(Root());
}

void TMetaTree::SetEndAngle(double v)
{
    if (v == geom_.EndAngle)
        return;
    geom_.EndAngle = v;
    UpdateView(Root());
}

void TMetaTree::SetIndent(int v)
{
    geom_.SetIndent(v);
    PaintNodes(Root());
}

void TMetaTree::SetMinSector(double v)
{
    // Negative values are ignored; a new value takes effect at the next layout, since nothing is
    // redrawn here.
    if (v >= 0)
        geom_.MinSector = v;
}

void TMetaTree::SetImages(TMTImageList *list)
{
    // A new list changes image sizes, so every node is measured again before the layout and the
    // paint.
    images_ = list;
    MeasureAll();
    Relayout();
    PaintNodes(Root());
}

void TMetaTree::SetStateImages(TMTImageList *list)
{
    // Same order as SetImages: measure, lay out, paint.
    stateImages_ = list;
    MeasureAll();
    Relayout();
    PaintNodes(Root());
}

void TMetaTree::SetHideOverlappingLabels(bool v)
{
    if (v == hideOverlappingLabels_)
        return;
    // Placement runs on every render, so a repaint is enough to show or hide labels.
    hideOverlappingLabels_ = v;
    PaintNodes(Root());
}

// --- keyboard ------------------------------------------------------------------------------

void TMetaTree::SetFocusedNode(TMTNode *node)
{
    // The focused node is drawn with a dotted frame; an unchanged node causes no repaint.
    if (node == focused_)
        return;
    focused_ = node;
    PaintNodes(Root());
}

void TMetaTree::RenderFocus(QPainter &painter)
{
    // The frame shows only while the widget has keyboard focus and the node is shown.
    if (!focused_ || !hasFocus() || !IsShown(*focused_))
        return;
    const QRect box = focused_->LabelHidden && !focused_->Selected ? CompactBox(*focused_)
                                                                   : ToQRect(focused_->TextRect);
    QPen pen(ToQColor(selectedColor_));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The dotted frame stands 4 px outside the box on the left and top and 3 px outside it on the
    // right and bottom.
    painter.drawRect(box.adjusted(-4, -4, 3, 3));
    painter.setPen(ToQColor(lineColor_));
}

// The shown node nearest in the direction (dx, dy), within about 60 degrees of it; sideways
// distance counts double, so the arrow keys follow the picture's rows and columns.
TMTNode *TMetaTree::Neighbour(const TMTNode &from, int dx, int dy) const
{
    TMTNode *best = nullptr;
    double bestScore = 0;
    // Only nodes inside the drawing limit are candidates.
    for (TMTNode *node : DrawnNodes()) {
        if (node == &from || !IsShown(*node))
            continue;
        const double vx = node->ScreenX - from.ScreenX, vy = node->ScreenY - from.ScreenY;
        // along is the distance in the key's direction and across the sideways distance; allowing
        // across up to 1.75 times along makes the cone about 60 degrees either side.
        const double along = vx * dx + vy * dy, across = std::abs(vx * dy - vy * dx);
        if (along <= 0 || across > 1.75 * along)
            continue;
        // Moving right from (0, 0), a node at (100, 30) scores 100 + 60 = 160 and beats one at
        // (60, 80), which scores 60 + 160 = 220.
        const double score = along + 2 * across;
        if (!best || score < bestScore) {
            best = node;
            bestScore = score;
        }
    }
    return best;
}

void TMetaTree::keyPressEvent(QKeyEvent *event)
{
    static const std::pair<int, QPoint> arrows[] = {{Qt::Key_Left, {-1, 0}},
                                                    {Qt::Key_Right, {1, 0}},
                                                    {Qt::Key_Up, {0, -1}},
                                                    {Qt::Key_Down, {0, 1}}};
    for (const auto &[key, direction] : arrows) {
        if (event->key() != key)
            continue;
        // Without a shown focused node an arrow key focuses the root; an arrow with no neighbour
        // in its direction leaves the focus where it is but is still consumed.
        if (!focused_ || !IsShown(*focused_))
            SetFocusedNode(Root());
        else if (TMTNode *next = Neighbour(*focused_, direction.x(), direction.y()))
            SetFocusedNode(next);
        return;
    }
    // Enter is consumed even when no OnActivate is set.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focused_) {
        if (OnActivate)
            OnActivate(this, focused_);
        return;
    }
    QWidget::keyPressEvent(event);
}
