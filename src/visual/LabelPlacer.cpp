#include "LabelPlacer.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <unordered_map>

namespace {

bool Overlap(const TMTRect &a, const TMTRect &b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The accepted boxes, filed under every cell they touch.
class TBoxGrid
{
public:
    bool Free(const TMTRect &box) const
    {
        bool free = true;
        Cells(box, [&](qint64 key) {
            const auto found = cells_.find(key);
            if (found != cells_.end())
                for (const TMTRect &other : found->second)
                    free = free && !Overlap(box, other);
        });
        return free;
    }
    void Add(const TMTRect &box)
    {
        Cells(box, [&](qint64 key) { cells_[key].push_back(box); });
    }

private:
    template <typename Visit> static void Cells(const TMTRect &box, Visit visit)
    {
        const auto cell = [](int v) {
            return v >= 0 ? v / TLabelPlacer::CellSize : (v + 1) / TLabelPlacer::CellSize - 1;
        };
        for (int cy = cell(box.Top); cy <= cell(box.Bottom); ++cy)
            for (int cx = cell(box.Left); cx <= cell(box.Right); ++cx)
                visit(qint64(cy) << 32 ^ quint32(cx));
    }

    std::unordered_map<qint64, std::vector<TMTRect>> cells_;
};

// The label as painted: the text box and the one-pixel frame around it.
TMTRect Painted(const TMTNode &node)
{
    const TMTRect &r = node.TextRect;
    return {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
}

constexpr QPoint NoRoom(INT_MIN, INT_MIN);

// Moves the node's label to the given shift from its centred place.
void Shift(TMTNode &node, QPoint shift)
{
    const int dx = shift.x() - node.LabelShiftX, dy = shift.y() - node.LabelShiftY;
    node.TextRect = {node.TextRect.Left + dx, node.TextRect.Top + dy, node.TextRect.Right + dx,
                     node.TextRect.Bottom + dy};
    node.LabelShiftX = shift.x();
    node.LabelShiftY = shift.y();
}

// Slides in quarters of the way along a label and halves of the way across it.
constexpr int AlongSteps = 4, AcrossSteps = 2;

// Where the node's label fits, as a shift from its centred place: there when it is free, else of
// the free places the one nearest the focus, which leaves the room farther out to the labels
// placed after it.
QPoint Fit(const TMTNode &node, const TBoxGrid &placed, QPoint focus)
{
    const QPoint previous(node.LabelShiftX, node.LabelShiftY);
    const TMTRect &r = node.TextRect;
    const TMTRect centred = {r.Left - previous.x(), r.Top - previous.y(), r.Right - previous.x(),
                             r.Bottom - previous.y()};
    // Never so far that the node's point reaches the label's edge.
    const int along = std::max(0, centred.Width() / 2 - 3);
    const int across = std::max(0, centred.Height() / 2 - 1);
    std::array<std::pair<long long, QPoint>, (2 * AlongSteps + 1) * (2 * AcrossSteps + 1)> slides;
    auto next = slides.begin();
    for (int y = -AcrossSteps; y <= AcrossSteps; ++y)
        for (int x = -AlongSteps; x <= AlongSteps; ++x) {
            const QPoint slide(along * x / AlongSteps, across * y / AcrossSteps);
            const QPoint away = QPoint(node.ScreenX, node.ScreenY) + slide - focus;
            *next++ = {qint64(away.x()) * away.x() + qint64(away.y()) * away.y(), slide};
        }
    // A label with room where it is stays centred on its node.
    std::stable_sort(slides.begin(), slides.end(), [](const auto &a, const auto &b) {
        return a.second.isNull() != b.second.isNull() ? a.second.isNull() : a.first < b.first;
    });
    for (const auto &[distance, slide] : slides) {
        const TMTRect box = {centred.Left + slide.x() - 1, centred.Top + slide.y() - 1,
                             centred.Right + slide.x() + 1, centred.Bottom + slide.y() + 1};
        if (placed.Free(box))
            return slide;
    }
    return NoRoom;
}

} // namespace

void TLabelPlacer::Place(const std::vector<TMTNode *> &drawn, int focusX, int focusY,
                         const std::function<bool(const TMTNode &)> &canSlide)
{
    std::vector<std::pair<long long, TMTNode *>> order;
    order.reserve(drawn.size());
    for (TMTNode *node : drawn) {
        const long long dx = node->ScreenX - focusX, dy = node->ScreenY - focusY;
        order.emplace_back(dx * dx + dy * dy, node);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    TBoxGrid placed;
    for (const auto &[distance, node] : order) {
        const QPoint shift = canSlide(*node) ? Fit(*node, placed, {focusX, focusY})
                                             : (placed.Free(Painted(*node)) ? QPoint() : NoRoom);
        if (shift == NoRoom) {
            node->LabelHidden = true;
            Shift(*node, QPoint());
            continue;
        }
        node->LabelHidden = false;
        Shift(*node, shift);
        placed.Add(Painted(*node));
    }
}

int TLabelPlacer::OverlappingPairs(const std::vector<TMTNode *> &drawn)
{
    int pairs = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            if (!drawn[i]->LabelHidden && !drawn[j]->LabelHidden &&
                Overlap(Painted(*drawn[i]), Painted(*drawn[j])))
                ++pairs;
    return pairs;
}
