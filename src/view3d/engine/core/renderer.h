// Drawing a device's scene with OpenGL into an offscreen framebuffer. One context and
// one offscreen surface serve the whole process; they end before the application does.
#pragma once

#include "objects.h"

#include <QImage>
#include <functional>

namespace rmcore {

// Makes the context on first use; false when OpenGL cannot be had here.
bool openGlAvailable();
// Draws the scene of `device` at its size; false (image untouched) without OpenGL.
bool renderScene(const DeviceObj& device, QImage& image);
// Runs `hook` before the context goes away at the end of the application.
void addShutdownHook(std::function<void()> hook);

} // namespace rmcore
