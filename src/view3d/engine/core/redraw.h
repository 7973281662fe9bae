// What of a device's picture to draw again. The framebuffer keeps the last picture; the
// next one of the same device, with the same camera, lights and settings, clears only
// the rectangle where visuals changed, came or went and draws into it every visual that
// reaches it, in the order of a whole drawing: each pixel then sees the same faces in the
// same order as a whole drawing would show it.
#pragma once

#include "frames.h"
#include "glstate.h"
#include "viewing.h"

#include <QRect>
#include <functional>
#include <vector>

namespace rmcore {

// The product of each visual's world matrix and the view. A frame's visuals share their
// matrix, so the last product is kept for the next visual.
class WorldView {
public:
    explicit WorldView(const RmMatrix& view) : view_(view) {}
    const RmMatrix& operator()(const RmMatrix& world);

private:
    RmMatrix view_, world_, product_;
    bool known_ = false;
};

// The pixels of the target (top row 0) that `m` may cover placed by `worldView`: the box
// of its vertices as the camera projects it, two pixels wider all round for lines and
// rounding. A box reaching in front of the front plane may cover anything.
QRect areaOf(const GpuMesh* m, const RmMatrix& worldView, const ViewSetup& s, const QRect& target);

// The quality a visual is drawn with: the lower of the device's and the visual's choice
// in each field.
int32_t qualityFor(int32_t device, const Object* visual);

// The picture of `device` about to be drawn, without the visuals' areas and the target.
DrawnPicture describePicture(const DeviceObj& device, const ViewSetup& setup, const std::vector<LightInstance>& lights,
                             const std::vector<VisualInstance>& visuals, const std::vector<GpuMesh*>& meshes);

// The rectangle of the target to draw again for `now` after `last`: all of `target` when
// `whole` asks for it or the two differ beyond their visuals, none when nothing changed.
// Gives every visual of `now` its area, with `areaOf(i)` for visual i where it is new.
QRect redrawArea(const DrawnPicture& last, DrawnPicture& now, bool whole, const QRect& target,
                 const std::function<QRect(size_t)>& areaOf);

} // namespace rmcore
