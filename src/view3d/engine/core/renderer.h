// Drawing a device's scene with OpenGL into an offscreen framebuffer. One context and
// one offscreen surface serve the whole process; they end before the application does.
#pragma once

#include "objects.h"

#include <QImage>
#include <functional>

namespace rmcore {

// Makes the context on first use; false when OpenGL cannot be had here.
bool openGlAvailable();
// Draws the scene of `device` at its size; false (image untouched) without OpenGL. The
// framebuffer keeps the picture: the next render of the same device draws again only
// the pixels where a visual changed, came or went, unless `whole` asks for all of them.
// Either way the picture is the one a whole drawing gives.
bool renderScene(const DeviceObj& device, QImage& image, bool whole = false);
// The pixels the last render drew again (top row 0): the whole picture, a part, or none.
QRect lastRedrawnArea();
// Runs `hook` before the context goes away at the end of the application.
void addShutdownHook(std::function<void()> hook);

} // namespace rmcore
