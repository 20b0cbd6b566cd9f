/*
 * Maps a radial tree onto a view whose edge comes from two parabolas. A logical offset on each
 * axis is an arc length along y = x²/(2a), and Project and LogicalAt convert between that and
 * screen pixels. ResizeView fits the axes, ViewRadius and RingSpacing to the window. LayoutNodes
 * then gives nodes sectors and ring positions and straightens them, and PanToShow solves for the
 * pan that brings a node to a target. Straighten writes ScreenX/ScreenY, which the view tests,
 * ComputeBoxes and NodeContains read afterwards, so a layout must run after each resize or pan
 * before boxes are built.
 */
#include "MTGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

double Sign(double v)
{
    // NaN falls through both comparisons and counts as zero.
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// Rounds halves to even, as the processor does by default.
int Round(double v)
{
    // Infinities and NaN become 0, and clamping before the cast keeps out-of-range values from
    // overflowing int.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

double Squared(double v)
{
    return v * v;
}

} // namespace

// Closed form of the length of y = x²/(2a) from its vertex to offset t, that is the integral of
// sqrt(1 + x²/a²). For negative t it returns the negative length, so the sign carries through.
double TMTGeometry::ArcLength(double a, double t)
{
    const double root = std::sqrt(t * t + a * a);
    return a / 2 * std::log((t + root) / a) + t * root / (2 * a);
}

double TMTGeometry::ArcToOffset(double a, double u, double bound)
{
    // With a == 0 the curve is undefined; 0 is returned so callers get the centre rather than NaN.
    if (a == 0 || !std::isfinite(u) || !std::isfinite(bound))
        return 0;
    double lo = 0, hi = bound;
    // A negative bound is searched on [bound, 0], so the bracket still runs from lo up to hi.
    if (bound < 0)
        std::swap(lo, hi);
    double fLo = ArcLength(a, lo) - u; // kept with lo: every layout projects each node twice
    // Each round halves the bracket, so a double runs out of bits long before this limit.
    for (int round = 0; round < 2100; ++round) {
        const double mid = (lo + hi) / 2;
        const double f = ArcLength(a, mid) - u;
        // The search stops once the length is within one unit of u, which is enough for
        // whole-pixel output.
        if (std::abs(f) < 1)
            return mid;
        if (fLo * f < 0) {
            hi = mid;
        } else {
            lo = mid;
            fLo = f;
        }
        if (std::abs(hi - lo) < 1)
            break;
    }
    return (lo + hi) / 2;
}

double TMTGeometry::Project(int a, double u)
{
    // The bound is where the parabola's height equals |u|, and the arc there is at least that
    // long, so the root lies in the bracket. For example, a=100 and u=50 give a bound of 100, and
    // bisection settles near 48.4.
    return ArcToOffset(a, u, Sign(u) * std::sqrt(2.0 * a * std::abs(u)));
}

double TMTGeometry::ParabolaHeight(int a, double d)
{
    // Signed height of the parabola at offset d, negative for negative d.
    return a == 0 ? 0 : Sign(d) * d * d / (2.0 * a);
}

// Solves h t² + 2 r t + c = 0 for the line p1 + t(p2 − p1) meeting x²/a² + y²/b² = 1, and returns
// the larger root. The uniform scaling leaves t unchanged.
std::optional<double> TMTGeometry::EllipseCrossing(TMTPointF p1, TMTPointF p2, double a, double b)
{
    // Scaled down so that the fourth powers stay well inside a double's precise range.
    p1 = {p1.x / 100, p1.y / 100};
    p2 = {p2.x / 100, p2.y / 100};
    a /= 100;
    b /= 100;
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double a2 = a * a, b2 = b * b;
    const double h = dx * dx * b2 + dy * dy * a2;
    const double r = p1.x * dx * b2 + p1.y * dy * a2;
    const double c = p1.x * p1.x * b2 + p1.y * p1.y * a2 - a2 * b2;
    const double disc = r * r - h * c;
    // No real root means the line misses the ellipse. h == 0 means p1 equals p2, or both half axes
    // are zero.
    if (disc < 0 || h == 0)
        return std::nullopt;
    // From the centre, r is 0 and c is −a²b². With a=200, b=100 and p2=(100,0), this gives t=2, a
    // crossing at (200,0).
    return (std::sqrt(disc) - r) / h;
}

// Shrinks the longer half axis until both parabola heights meet.
void TMTGeometry::Balance(int &halfWidth, int &halfHeight, double &hx, double &hy) const
{
    const auto heights = [&] {
        hx = Squared(halfWidth) / (2.0 * AxisX);
        hy = Squared(halfHeight) / (2.0 * AxisY);
    };
    heights();
    // Only the half axis whose height is larger is trimmed, one pixel at a time. The loop stops
    // when the heights meet or cross, so the other one may end slightly larger. Axes of 1 or less
    // are never trimmed.
    if (hy < hx) {
        while (hy < hx && AxisX > 1 && halfWidth > 0) {
            --halfWidth;
            heights();
        }
    } else {
        while (hy > hx && AxisY > 1 && halfHeight > 0) {
            --halfHeight;
            heights();
        }
    }
}

void TMTGeometry::ResizeView(int width, int height)
{
    width_ = width;
    height_ = height;
    // Centre taken as half the size, rounded down.
    CenterX = static_cast<int>(static_cast<unsigned>(width) >> 1);
    CenterY = static_cast<int>(static_cast<unsigned>(height) >> 1);
    const int w = (width - 2 * indent_) / 2;
    const int h = (height - 2 * indent_) / 2;
    HalfWidth = w;
    HalfHeight = h;
    // A view narrower than twice the indent has no room. Axes, ViewRadius and spacing then keep
    // their previous values.
    if (w <= 0 || h <= 0) {
        HalfWidth = HalfHeight = 0;
        return;
    }
    AxisX = AxisX0;
    AxisY = AxisY0;
    double hx = 0, hy = 0;
    Balance(HalfWidth, HalfHeight, hx, hy);
    // The first balance from the base axes sets the view radius as the smaller parabola height, at
    // least 1.
    ViewRadius = std::max(1, Round(std::min(hx, hy)));
    // The axes are refitted so that the full half width and half height each reach exactly
    // ViewRadius. For example, a radius of 450 with halves 400 and 300 gives axes 178 and 100.
    AxisX = std::max(1, Round(Squared(w) / (2.0 * ViewRadius)));
    AxisY = std::max(1, Round(Squared(h) / (2.0 * ViewRadius)));
    HalfWidth = w;
    HalfHeight = h;
    // A second balance with the refitted axes trims only rounding leftovers.
    Balance(HalfWidth, HalfHeight, hx, hy);
    ViewRadius = std::max(1, Round(std::min(hx, hy)));

    SpacingFrom(distance_);
    const int smaller = std::min(HalfWidth, HalfHeight);
    const int minAxis = std::min(AxisX, AxisY);
    // When one ring step would already reach past the smaller half axis, the spacing is taken from
    // 85% of that half instead, so the first ring fits in view.
    if (smaller < Round(ArcToOffset(minAxis, RingSpacing, RingSpacing)))
        SpacingFrom(0.85 * smaller);
}

void TMTGeometry::SpacingFrom(double distance)
{
    if (AxisX == 0 || AxisY == 0)
        return;
    // Spacing is the height of the tighter parabola at the given distance. Distance 100 with a
    // smallest axis of 100 gives 50.
    RingSpacing = std::clamp(Round(Squared(distance) / (2.0 * std::min(AxisX, AxisY))), 0, 65535);
}

void TMTGeometry::SetDistance(int distance)
{
    distance_ = std::clamp(distance, 0, 65535);
    SpacingFrom(distance_);
}

void TMTGeometry::SetIndent(int indent)
{
    indent_ = std::clamp(indent, 0, 65535);
    // Only the halves are recomputed here; the axes and ViewRadius stay as ResizeView last set
    // them.
    HalfWidth = (width_ - 2 * indent_) / 2;
    HalfHeight = (height_ - 2 * indent_) / 2;
    if (HalfWidth <= 0 || HalfHeight <= 0)
        HalfWidth = HalfHeight = 0;
}

// --- layout --------------------------------------------------------------------------------

void TMTGeometry::LayoutNodes(TMTNode *from) const
{
    if (!from)
        return;
    // Children of a collapsed parent get no layout at all.
    if (TMTNode *parent = from->Parent(); parent && !parent->Expanded())
        return;
    // Both passes walk with an explicit stack: a stored or built tree may nest deeper than the
    // call stack reaches.
    if (!from->Parent())
        PlaceRoot(*from);
    else
        PlaceChildren(*from->Parent(), from);
    // Sectors and ring positions are all set before any straightening, because Straighten reads
    // the parent's position and overwrites each node's X and Y.
    ForEachLaidOut(from, [this](TMTNode &node) { PlaceChildren(node, nullptr); });
    ForEachLaidOut(from, [this](TMTNode &node) { Straighten(node); });
}

template <typename Visit> void TMTGeometry::ForEachLaidOut(TMTNode *from, Visit visit)
{
    ForEachShownNode(from, visit);
}

void TMTGeometry::PlaceRoot(TMTNode &root) const
{
    // The root gets the whole sector from StartAngle to EndAngle.
    root.X = root.Y = 0;
    root.SectorStart = StartAngle;
    root.SectorEnd = EndAngle;
}

// Sectors and ring positions of the parent's Visible children, all of them or only one; the
// count and each child's rank are taken in one pass over the siblings.
void TMTGeometry::PlaceChildren(const TMTNode &parent, TMTNode *only) const
{
    if (!parent.Expanded())
        return;
    const int n = parent.VisibleChildCount();
    const double w = std::abs(parent.SectorEnd - parent.SectorStart);
    // With one child, that child takes the parent's whole sector, except under the root, where it
    // and the empty case use 180 degrees.
    double d = n >= 2 ? w / n : (parent.Level() != 0 ? w : 180.0);
    double e = 0;
    // Too narrow a share is widened to MinSector, with the overhang split evenly on both sides.
    // For example, w=60, n=4 and MinSector=20 give e=10, so the children span 80 degrees centred
    // on the parent's 60.
    if (d < MinSector) {
        e = (n * MinSector - w) / 2;
        d = MinSector;
    }
    // g counts every Visible sibling, including those not placed, so one child placed alone keeps
    // its rank.
    int g = 0;
    for (TMTNode *child : parent.Children()) {
        if (!child->Visible)
            continue;
        if (!only || child == only) {
            // Clockwise sectors run downward from the start angle; the other arrangement runs
            // upward from it.
            if (Arrangement == TMTArrangement::mtClockwise) {
                child->SectorStart = parent.SectorStart + e - g * d;
                child->SectorEnd = child->SectorStart - d;
            } else {
                child->SectorStart = g * d + (parent.SectorStart - e);
                child->SectorEnd = child->SectorStart + d;
            }
            const TMTPointF ring = RingPosition(*child);
            child->X = ring.x;
            child->Y = ring.y;
        }
        ++g;
    }
}

TMTPointF TMTGeometry::RingPosition(const TMTNode &node) const
{
    if (!node.Parent())
        return {0, 0};
    // The middle of the sector, converted from degrees to radians: (start+end)/2 · π/180.
    const double theta = (node.SectorStart + node.SectorEnd) * std::numbers::pi / 360;
    // Ring radius grows linearly with depth: RingSpacing per level.
    const double r = static_cast<double>(RingSpacing) * node.Level();
    return {r * std::cos(theta), r * std::sin(theta)};
}

// Moves a ring point a fifth of the way along the sum of the vector to its parent and the seen
// vector, rescaled to that vector's length. For the root the two cancel, so it stays at the origin
// whatever the pan. For example, ring (100,0), parent (0,0) and pan (0,50) give about (97.9, 8.9).
TMTPointF TMTGeometry::Straightened(TMTPointF ring, const TMTPointF *parent, TMTPointF pan)
{
    const TMTPointF toParent = parent ? TMTPointF{parent->x - ring.x, parent->y - ring.y}
                                      : TMTPointF{-ring.x - pan.x, -ring.y - pan.y};
    TMTPointF seen{pan.x + ring.x, pan.y + ring.y};
    // A seen vector with a zero component is not rescaled. For example, ring (100,0) with no pan
    // stays where it is.
    if (seen.x != 0 && seen.y != 0) {
        const double scale = std::sqrt((Squared(toParent.x) + Squared(toParent.y)) /
                                       (Squared(seen.x) + Squared(seen.y)));
        seen = {seen.x * scale, seen.y * scale};
    }
    return {ring.x + 0.2 * (toParent.x + seen.x), ring.y + 0.2 * (toParent.y + seen.y)};
}

void TMTGeometry::Straighten(TMTNode &node) const
{
    const TMTNode *parent = node.Parent();
    const TMTPointF parentAt{parent ? parent->X : 0, parent ? parent->Y : 0};
    const TMTPointF moved =
        Straightened({node.X, node.Y}, parent ? &parentAt : nullptr, {PanX, PanY});
    // Logical offsets become screen pixels through the parabola projection; y is negated because
    // screen rows grow downward.
    node.ScreenX = CenterX + Round(Project(AxisX, moved.x + PanX));
    node.ScreenY = CenterY - Round(Project(AxisY, moved.y + PanY));
    // The straightened point replaces the ring position, so a second Straighten without a fresh
    // placement moves the node again.
    node.X = moved.x;
    node.Y = moved.y;
}

// --- solving for a pan ---------------------------------------------------------------------

TMTPointF TMTGeometry::LaidOutAt(const TMTNode &node, TMTPointF pan, TMTPointF *parentAt,
                                 TMTPointF *ring) const
{
    // The ancestor chain is collected upward, then walked from the root down, without writing to
    // any node.
    std::vector<const TMTNode *> path;
    for (const TMTNode *up = &node; up; up = up->Parent())
        path.push_back(up);
    TMTPointF at{0, 0}, above{0, 0}, own{0, 0};
    bool first = true;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        above = at;
        own = RingPosition(**it);
        // Each level is straightened against its parent's straightened point, as LayoutNodes does,
        // but for the given pan.
        at = Straightened(own, first ? nullptr : &above, pan);
        first = false;
    }
    if (parentAt)
        *parentAt = above;
    if (ring)
        *ring = own;
    return at;
}

// The straightening moves a node toward the direction it is seen in, so the pan that puts it on
// a target is found by undoing that move for the direction it implies, a few times over since
// the ancestors move with the pan too. Each round walks only the node's own path.
TMTPointF TMTGeometry::PanToShow(const TMTNode &node, TMTPointF target) const
{
    constexpr int Rounds = 24;
    constexpr double NearCentre = 0.25; // the straightening has no fixed point at the centre
    TMTPointF pan{PanX, PanY}, best = pan;
    double bestMiss = std::numeric_limits<double>::infinity();
    // The root lands at the pan itself, so the target is the pan.
    if (!node.Parent())
        return {target.x, target.y}; // the root sits at the pan itself
    for (int round = 0; round < Rounds; ++round) {
        TMTPointF parentAt, ring;
        const TMTPointF at = LaidOutAt(node, pan, &parentAt, &ring);
        const double miss = std::hypot(at.x + pan.x - target.x, at.y + pan.y - target.y);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = pan;
        }
        if (miss < 0.05)
            break;
        // Seen from the centre at q, the node lands at q + 0.2 (D + |D| q/|q|).
        const TMTPointF toParent{parentAt.x - ring.x, parentAt.y - ring.y};
        const double reach = 0.2 * std::hypot(toParent.x, toParent.y);
        // Setting q + 0.2D + reach·q/|q| equal to the target gives q along (target − 0.2D) at
        // distance |want| − reach. The distance is floored at NearCentre.
        const TMTPointF want{target.x - 0.2 * toParent.x, target.y - 0.2 * toParent.y};
        const double wantLength = std::hypot(want.x, want.y);
        TMTPointF direction =
            wantLength > 0 ? TMTPointF{want.x / wantLength, want.y / wantLength} : TMTPointF{1, 0};
        const double distance = std::max(wantLength - reach, NearCentre);
        TMTPointF seen{direction.x * distance, direction.y * distance};
        // A component of exactly zero would switch the straightening's rescaling off.
        if (seen.x == 0)
            seen.x = 1e-9;
        if (seen.y == 0)
            seen.y = 1e-9;
        pan = {seen.x - ring.x, seen.y - ring.y};
    }
    // The best pan seen is returned, not the last one, in case the rounds oscillate.
    return best;
}

// Inverse of the screen mapping: a pixel offset from the centre becomes arc length, with y negated
// back to logical orientation.
TMTPointF TMTGeometry::LogicalAt(int x, int y) const
{
    if (AxisX == 0 || AxisY == 0)
        return {0, 0};
    return {ArcLength(AxisX, x - CenterX), ArcLength(AxisY, CenterY - y)};
}

// --- view tests ----------------------------------------------------------------------------

double TMTGeometry::ViewSum(int x, int y) const
{
    // Sum of the two parabola heights of the point's offsets, compared against ViewRadius by the
    // tests below.
    return Squared(x - CenterX) / (2.0 * AxisX) + Squared(y - CenterY) / (2.0 * AxisY);
}

bool TMTGeometry::PointInView(int x, int y) const
{
    return AxisX != 0 && AxisY != 0 && ViewSum(x, y) < ViewRadius;
}

bool TMTGeometry::InDrawLimit(int x, int y) const
{
    // Unlike PointInView this includes the rim itself, where the sum equals ViewRadius.
    return AxisX != 0 && AxisY != 0 && ViewSum(x, y) <= ViewRadius;
}

std::optional<std::pair<int, int>> TMTGeometry::RimPoint(int x, int y, double scale) const
{
    const TMTPointF p{double(x - CenterX), double(CenterY - y)};
    // Crossing of the ray from the centre through the point with the ellipse of scaled half axes.
    // For example, centre (400,300), HalfWidth 400 and point (500,300) give t=4 and the rim point
    // (800,300).
    const auto t = EllipseCrossing({0, 0}, p, scale * HalfWidth, scale * HalfHeight);
    // The centre itself or zero half axes give no rim point.
    if (!t)
        return std::nullopt;
    return std::pair{CenterX + Round(p.x * *t), CenterY - Round(p.y * *t)};
}

bool TMTGeometry::IsShown(const TMTNode &node) const
{
    // Relies on ScreenX/ScreenY from the last Straighten; every ancestor must also be Visible and
    // Expanded.
    if (!node.Visible || !PointInView(node.ScreenX, node.ScreenY))
        return false;
    for (const TMTNode *up = node.Parent(); up; up = up->Parent())
        if (!up->Expanded() || !up->Visible)
            return false;
    return true;
}

// --- boxes ---------------------------------------------------------------------------------

namespace {

TMTRect Box(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

} // namespace

void ComputeBoxes(TMTNode &node, TMTStyle style, TImagePosition position)
{
    const int sx = node.ScreenX, sy = node.ScreenY;
    const int tw = node.TextWidth, th = node.TextHeight;
    const int iw = node.ImageWidth, ih = node.ImageHeight;
    const int stw = node.StateWidth, sth = node.StateHeight;
    const int sw = node.SumWidth(), mh = node.MaxHeight();
    switch (style) {
    case TMTStyle::mtsText:
        // Text only: 8 pixels of padding on each side and 2 in height, moved by the label shift.
        // For example, node (100,50) with text 40×12 gives 72,42 to 128,56.
        node.TextRect = Box(sx - tw / 2 - 8 + node.LabelShiftX, sy - th / 2 - 2 + node.LabelShiftY,
                            tw + 16, th + 2);
        return;
    case TMTStyle::mtsImage:
        // Image only: the state box, then the image to its right, both centred on the node as a
        // group. The label shift is not applied here.
        node.ImageRect = Box(sx - sw / 2 + stw, sy - ih / 2, iw, ih);
        node.StateRect = Box(sx - sw / 2, sy - sth / 2, stw, sth);
        return;
    case TMTStyle::mtsBoth:
        break;
    }
    const int textW = tw + 16, textH = th + 4;
    switch (position) {
    case TImagePosition::ipLeft:
        // The text box sits to the right of the state and image widths; the image is placed 1
        // pixel left of the text, and the state box left of the image.
        node.TextRect = Box(sx - (sw + tw) / 2 - 8 + sw, sy - (th + 4) / 2, textW, textH);
        node.ImageRect = Box(node.TextRect.Left - iw - 1, sy - ih / 2, iw, ih);
        node.StateRect = Box(node.ImageRect.Left - stw, sy - sth / 2, stw, sth);
        break;
    case TImagePosition::ipTop:
        node.TextRect = Box(sx - tw / 2 - 8, sy - (th + 4 + mh) / 2 + mh, textW, textH);
        node.ImageRect = Box(sx - sw / 2 + stw, node.TextRect.Top - ih - 1, iw, ih);
        node.StateRect = Box(sx - sw / 2, node.TextRect.Top - sth - 1, stw, sth);
        break;
    case TImagePosition::ipRight:
        node.TextRect = Box(sx - (sw + tw) / 2 - 8, sy - (th + 4) / 2, textW, textH);
        // tw + 17 puts the image 1 pixel past the text box's right edge, which is at Left + tw +
        // 16.
        node.ImageRect = Box(node.TextRect.Left + tw + 17, sy - ih / 2, iw, ih);
        node.StateRect = Box(node.ImageRect.Left + iw, sy - sth / 2, stw, sth);
        break;
    case TImagePosition::ipBottom:
        node.TextRect = Box(sx - tw / 2 - 8, sy - 4 - (th + mh) / 2, textW, textH);
        node.ImageRect = Box(sx - sw / 2 + stw, node.TextRect.Top + th + 5, iw, ih);
        node.StateRect = Box(sx - sw / 2, node.ImageRect.Top, stw, sth);
        break;
    }
    // In the mixed style the label shift moves all three boxes together.
    for (TMTRect *r : {&node.TextRect, &node.ImageRect, &node.StateRect})
        *r = {r->Left + node.LabelShiftX, r->Top + node.LabelShiftY, r->Right + node.LabelShiftX,
              r->Bottom + node.LabelShiftY};
}

bool NodeContains(const TMTNode &node, int x, int y, TMTStyle style, TImagePosition position)
{
    const bool text = style != TMTStyle::mtsImage;
    if (text && node.TextRect.Contains(x, y))
        return true;
    if (style != TMTStyle::mtsText) {
        if (node.ImageIndex() >= 0 && node.ImageRect.Contains(x, y))
            return true;
        if (node.StateIndex() >= 0 && node.StateRect.Contains(x, y))
            return true;
    }
    // In the mixed style the pixel gap between text and image also counts as a hit, so the node
    // has no dead strip inside it.
    if (style != TMTStyle::mtsBoth || node.ImageIndex() < 0)
        return false;
    const TMTRect &t = node.TextRect, &i = node.ImageRect;
    const bool textRows = y >= t.Top && y <= t.Bottom;
    const bool sharedColumns = x >= std::max(t.Left, i.Left) && x <= std::min(t.Right, i.Right);
    switch (position) {
    case TImagePosition::ipLeft:
        // Strictly between the two boxes, inside the text box's rows.
        return textRows && i.Right < x && x < t.Left;
    case TImagePosition::ipRight:
        return textRows && t.Right < x && x < i.Left;
    case TImagePosition::ipTop:
        return sharedColumns && i.Bottom < y && y < t.Top;
    case TImagePosition::ipBottom:
        return sharedColumns && t.Bottom < y && y < i.Top;
    }
    return false;
}

TMTRect BoxUnion(const TMTNode &node, bool text, bool image, bool state)
{
    std::optional<TMTRect> all;
    const auto join = [&all](const TMTRect &r) {
        if (!all)
            all = r;
        else
            all = TMTRect{std::min(all->Left, r.Left), std::min(all->Top, r.Top),
                          std::max(all->Right, r.Right), std::max(all->Bottom, r.Bottom)};
    };
    if (text)
        join(node.TextRect);
    if (image)
        join(node.ImageRect);
    if (state)
        join(node.StateRect);
    // With no box chosen, the result is a default TMTRect.
    return all.value_or(TMTRect{});
}
