// Telling what of a picture changed since the last one: the settings every visual is
// drawn with, each visual's drawing and order, and the pixels it may cover.
#include "redraw.h"

#include "rmmath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace rmcore {

namespace {

// Everything that draws every visual alike, as words to compare.
class Settings {
public:
    void put(uint32_t v) { words.push_back(v); }
    void put(int32_t v) { words.push_back(static_cast<uint32_t>(v)); }
    void put(bool v) { words.push_back(v ? 1 : 0); }
    // Floats are compared by their bits, so a NaN equals itself, while 0 and -0 count as different
    // and cost no more than a needless whole drawing.
    void put(float v) { words.push_back(std::bit_cast<uint32_t>(v)); }
    void put(uint64_t v)
    {
        put(static_cast<uint32_t>(v));
        put(static_cast<uint32_t>(v >> 32));
    }
    void put(const RmMatrix& m)
    {
        for (const auto& row : m.m)
            for (float v : row)
                put(v);
    }
    std::vector<uint32_t> words;
};

std::vector<uint32_t> settingsOf(const DeviceObj& d, const ViewSetup& s, const std::vector<LightInstance>& lights)
{
    // The words carry no labels, so both pictures must write them in the same order. Each light
    // adds 26 words (type, nine floats, a 4 by 4 matrix), so one more or one fewer changes the
    // length and the comparison fails.
    Settings out;
    out.put(s.view);
    out.put(s.cameraWorld);
    for (float v : {s.left, s.right, s.bottom, s.top, s.front, s.back})
        out.put(v);
    for (float v : s.proj)
        out.put(v);
    out.put(s.perspective);
    for (int32_t v : {s.x, s.y, s.width, s.height, d.quality, d.textureQuality, d.renderMode, d.fogMode,
                      d.backImage.handle()})
        out.put(v);
    out.put(d.fogEnable);
    for (float v : {d.fogStart, d.fogEnd, d.fogDensity})
        out.put(v);
    out.put(d.fogColour);
    out.put(d.backColour);
    // One counter for all materials: a change to any of them forces a whole drawing, even if no
    // visual here uses it.
    out.put(materialChanges());
    for (const LightInstance& li : lights) {
        const LightObj& l = *li.light;
        out.put(l.type);
        for (float v : {l.r, l.g, l.b, l.umbra, l.penumbra, l.range, l.constantAtt, l.linearAtt, l.quadraticAtt})
            out.put(v);
        out.put(li.world);
    }
    return std::move(out.words);
}

// The textures the picture uses, by handle, with what decides how they draw.
std::vector<std::pair<int32_t, std::pair<uint64_t, bool>>> texturesOf(const DeviceObj& d,
                                                                      const std::vector<GpuMesh*>& meshes)
{
    // Starting with the background's handle, which may be 0, keeps back() valid below. Skipping
    // repeats only shortens the list: 5, 5, 7, 5 leaves 5, 7, 5, and the sort and unique then give
    // 5, 7.
    std::vector<int32_t> handles{d.backImage.handle()};
    for (const GpuMesh* m : meshes)
        if (m)
            for (const Batch& b : m->batches)
                if (b.texture && b.texture != handles.back())
                    handles.push_back(b.texture);
    std::sort(handles.begin(), handles.end());
    handles.erase(std::unique(handles.begin(), handles.end()), handles.end());
    std::vector<std::pair<int32_t, std::pair<uint64_t, bool>>> out;
    for (int32_t h : handles)
        if (const auto* t = lookupAs<TextureObj>(h))
            out.push_back({h, {t->version, t->mipmaps}});
    return out;
}

// True when a texture both pictures use draws differently now.
bool texturesChanged(const DrawnPicture& last, const DrawnPicture& now)
{
    // Both lists ascend by handle without duplicates, so one pass pairs them. A handle found in
    // only one picture is passed over; a swapped background shows in the settings instead.
    auto a = last.textures.begin();
    for (const auto& t : now.textures) {
        while (a != last.textures.end() && a->first < t.first)
            ++a;
        if (a != last.textures.end() && a->first == t.first && a->second != t.second)
            return true;
    }
    return false;
}

uint64_t identity(const DrawnVisual& v)
{
    // The visual fills the high half and the frame the low one: visual 5 in frame 9 gives
    // 0x0000000500000009. Without the casts to unsigned, a negative frame would extend its sign
    // over the visual's half.
    return uint64_t{static_cast<uint32_t>(v.visual)} << 32 | static_cast<uint32_t>(v.frame);
}

bool drawnAlike(const DrawnVisual& a, const DrawnVisual& b)
{
    return a.version == b.version && a.quality == b.quality && std::memcmp(&a.world, &b.world, sizeof(RmMatrix)) == 0;
}

// Gives each visual of `now` its area, taken from `last` where it is drawn alike, and
// grows `changed` by the areas where the two pictures may differ. False when the
// whole picture must be drawn: a visual twice in one frame, or visuals drawn alike in
// another order, which decides between coplanar faces.
bool findChanges(const std::vector<DrawnVisual>& last, std::vector<DrawnVisual>& now,
                 const std::function<QRect(size_t)>& areaOf, QRect& changed)
{
    const auto samePlace = [](const DrawnVisual& a, const DrawnVisual& b) { return identity(a) == identity(b); };
    // With the same visuals in the same order, position alone pairs them, so even a visual that
    // stands twice in one frame is no obstacle here.
    if (std::equal(last.begin(), last.end(), now.begin(), now.end(), samePlace)) {
        for (size_t i = 0; i < now.size(); ++i) {
            if (drawnAlike(last[i], now[i])) {
                now[i].area = last[i].area;
                continue;
            }
            now[i].area = areaOf(i);
            // The old area must be cleared of the visual and the new one must receive it.
            changed |= last[i].area | now[i].area;
        }
        return true;
    }
    std::unordered_map<uint64_t, size_t> lastAt;
    lastAt.reserve(last.size());
    for (size_t j = 0; j < last.size(); ++j)
        if (!lastAt.emplace(identity(last[j]), j).second)
            return false;
    std::vector<bool> seen(last.size());
    size_t previous = 0;
    bool anyAlike = false;
    for (size_t i = 0; i < now.size(); ++i) {
        const auto it = lastAt.find(identity(now[i]));
        if (it == lastAt.end()) {
            now[i].area = areaOf(i);
            changed |= now[i].area;
            continue;
        }
        const size_t j = it->second;
        // A second match with the same earlier entry means that `now` holds a duplicate.
        if (seen[j])
            return false;
        seen[j] = true;
        // A changed visual may also have moved in the order, since both its areas are drawn again
        // in the new order anyway.
        if (!drawnAlike(last[j], now[i])) {
            now[i].area = areaOf(i);
            changed |= last[j].area | now[i].area;
            continue;
        }
        // Visuals drawn alike must keep rising positions in `last`. From A, B, C to A, C the
        // positions are 0, 2 and pass; to C, A they are 2, 0 and fail.
        if (anyAlike && j < previous)
            return false;
        previous = j;
        anyAlike = true;
        now[i].area = last[j].area;
    }
    // What was never matched has gone, and its old area must be cleared.
    for (size_t j = 0; j < last.size(); ++j)
        if (!seen[j])
            changed |= last[j].area;
    return true;
}
} // namespace

const RmMatrix& WorldView::operator()(const RmMatrix& world)
{
    // The flag forces the first product, as the initial `world_` could equal the matrix passed in.
    // The returned reference changes with the next call for another matrix.
    if (!known_ || std::memcmp(&world, &world_, sizeof(RmMatrix)) != 0) {
        world_ = world;
        product_ = world * view_;
        known_ = true;
    }
    return product_;
}

QRect areaOf(const GpuMesh* m, const RmMatrix& worldView, const ViewSetup& s, const QRect& target)
{
    if (!m || m->corners.empty() || !m->box)
        return {};
    const RmBox& box = *m->box;
    const float* p = s.proj;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // The bits of i pick the corner: 5 is binary 101 and takes max.x, min.y and max.z.
    for (int i = 0; i < 8; ++i) {
        const RmVector c = transformPoint({(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                           (i & 4) ? box.max.z : box.min.z},
                                          worldView);
        const float w = c.x * p[3] + c.y * p[7] + c.z * p[11] + p[15];
        // Written as negations so that a NaN also ends in the whole target.
        if (!(c.z >= s.front) || !(w > 0))
            return target;
        // Projected -1 to 1 becomes the viewport's pixels, with y turned over: at x 10 and width
        // 200, a projected 0 lands on 110.
        const float x = s.x + ((c.x * p[0] + c.y * p[4] + c.z * p[8] + p[12]) / w + 1) * 0.5f * s.width;
        const float y = s.y + (1 - (c.x * p[1] + c.y * p[5] + c.z * p[9] + p[13]) / w) * 0.5f * s.height;
        if (!std::isfinite(x) || !std::isfinite(y))
            return target;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Far outside the target only its edge matters; clamping keeps the numbers in range.
    const auto pixel = [](float v, float low, float high) { return static_cast<int>(std::clamp(v, low, high)); };
    // The margin of 4 exceeds the widening by 2, so a box wholly outside stays outside. For pixels
    // 0 to 99, a box beyond the right edge clamps to 103 and spans 101 to 105, which misses the
    // target.
    const float x0 = static_cast<float>(target.left() - 4), x1 = static_cast<float>(target.right() + 4);
    const float y0 = static_cast<float>(target.top() - 4), y1 = static_cast<float>(target.bottom() + 4);
    return QRect(QPoint(pixel(std::floor(left), x0, x1) - 2, pixel(std::floor(top), y0, y1) - 2),
                 QPoint(pixel(std::ceil(right), x0, x1) + 2, pixel(std::ceil(bottom), y0, y1) + 2)) &
           target;
}

int32_t qualityFor(int32_t device, const Object* visual)
{
    const int32_t q = visual && visual->kind == Kind::Builder ? static_cast<const BuilderObj*>(visual)->quality
                                                              : RmCode::QualityDefault;
    // The minimum is taken field by field; over the whole number, the highest differing field
    // would decide the others too.
    return std::min(device & RmCode::ShadeMask, q & RmCode::ShadeMask) |
           std::min(device & RmCode::LightMask, q & RmCode::LightMask) |
           std::min(device & RmCode::FillMask, q & RmCode::FillMask);
}

DrawnPicture describePicture(const DeviceObj& device, const ViewSetup& setup, const std::vector<LightInstance>& lights,
                             const std::vector<VisualInstance>& visuals, const std::vector<GpuMesh*>& meshes)
{
    DrawnPicture now;
    now.device = device.handle;
    now.settings = settingsOf(device, setup, lights);
    now.textures = texturesOf(device, meshes);
    now.visuals.resize(visuals.size());
    for (size_t i = 0; i < visuals.size(); ++i) {
        const VisualInstance& vi = visuals[i];
        // Version 0 marks a visual without an object, as objects start at 1.
        now.visuals[i] = {vi.visual, vi.frame, vi.object ? vi.object->version : 0,
                          qualityFor(device.quality, vi.object), vi.world, {}};
    }
    return now;
}

QRect redrawArea(const DrawnPicture& last, DrawnPicture& now, bool whole, const QRect& target,
                 const std::function<QRect(size_t)>& areaOf)
{
    QRect changed;
    // findChanges comes last because it writes areas, and `changed` is complete only when it
    // returns true.
    const bool same = !whole && last.device == now.device && last.target == now.target &&
                      last.settings == now.settings && !texturesChanged(last, now) &&
                      findChanges(last.visuals, now.visuals, areaOf, changed);
    if (!same) {
        // Areas are needed even for a whole drawing, since the next picture is compared with them.
        // This also replaces any that findChanges set before giving up.
        for (size_t i = 0; i < now.visuals.size(); ++i)
            now.visuals[i].area = areaOf(i);
        return target;
    }
    changed &= target;
    // A change over most of the picture is drawn whole, sparing the choice of visuals.
    const qint64 pixels = static_cast<qint64>(target.width()) * target.height();
    // For 200 by 100 pixels, a change of 120 by 90 doubles to 21600, above 20000, and draws
    // everything; 100 by 100 just stays partial. An empty change passes through as empty.
    if (2 * static_cast<qint64>(changed.width()) * changed.height() > pixels)
        return target;
    return changed;
}

} // namespace rmcore
