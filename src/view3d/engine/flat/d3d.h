// The engine's flat interface: retained-mode objects on 32-bit handles (0 = none), drawn
// with OpenGL into an offscreen framebuffer. Every call checks its handles and indices:
// a bad one does nothing and gives 0. Results are 32-bit, non-zero for success.
#pragma once

#include "view3d/engine/core/rmtypes.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>

// The device's record: word 0 the device, 1 the window, 4 the viewport, 5 the scene root.
struct EngineContext {
    // Held by the caller, not by the engine. d3dInit fills words 0, 1, 4 and 5, and d3dQuit zeroes
    // 0, 4 and 5 but leaves the window in word 1. Device calls look word 0 up afresh each time, so
    // a zeroed or stale word makes them give 0.
    int32_t words[14] = {};
    // What Init2 hands over of a DirectDraw surface; this engine draws without one.
    const void* directDraw = nullptr;
};

// A window the engine draws for: its size, and who to tell when a new image is ready.
int32_t registerViewWindow(std::function<QSize()> size, std::function<void()> imageChanged = {});
// Drops the window together with its last picture and both callbacks. A device started on it is
// not stopped: its settings still answer, but d3dClear and d3dRender give 0 from then on. An
// unknown id is ignored.
void unregisterViewWindow(int32_t window);
// Live engine objects, for tests that check handles are given back.
int32_t engineLiveObjectCount();
// False when no OpenGL context can be made in this process (tried once).
bool engineHasOpenGL();
// Called before the engine's OpenGL context ends with the application.
void addEngineShutdownHook(std::function<void()> hook);

// Device
int32_t d3dInit(int32_t window, EngineContext* ctx, int32_t driver);
// Gives back the device the context holds and gives 0 if there was none. The window and its last
// picture stay, so d3dGetPicture still works afterwards with the same context.
int32_t d3dQuit(EngineContext* ctx);
// Replaces the window's last picture with one plain image in the background colour, at the
// viewport's size. It does not tell the window that its image changed; d3dRender does.
int32_t d3dClear(EngineContext* ctx);
// Draws the scene and, on success, stores the result as the window's last picture and then calls
// its imageChanged. A failed draw gives 0 and keeps the earlier picture.
int32_t d3dRender(EngineContext* ctx);
int32_t d3dRender2(EngineContext* ctx);
// Moves the scene by delta first and draws second, so the picture shows the state after the step.
// A 0 can mean that the drawing failed although the scene has already moved.
int32_t d3dTick(EngineContext* ctx, float delta);
// Needs a window, not a device. The image is null when the context is null, its window is unknown,
// or nothing has been drawn or cleared there yet.
QImage d3dGetPicture(EngineContext* ctx);
// Gives a pick object to read with d3dPickedCount and its companions and to give back with
// d3dRelease. A ray that meets nothing still yields an object, so test the count, not the handle,
// to learn whether something was hit.
int32_t d3dPick(EngineContext* ctx, int32_t x, int32_t y);
int32_t d3dGetCamera(EngineContext* ctx);
// The frame must be a live frame. 0 is refused rather than taken as "no camera".
int32_t d3dSetCamera(EngineContext* ctx, int32_t frame);
// Adds one reference, to be matched by one d3dRelease. Use it when a second owner keeps a handle
// that the first owner will give back.
int32_t d3dAddRef(int32_t handle);
// Only stores the colour. The picture changes at the next d3dClear or render.
int32_t d3dSetBackColor(EngineContext* ctx, uint32_t colour);
// Gives 0 both for a stored colour of 0 and for a context without a device, so the value alone
// does not show whether a device runs.
uint32_t d3dGetBackColor(EngineContext* ctx);
int32_t d3dSetFogColor(EngineContext* ctx, uint32_t colour);
uint32_t d3dGetFogColor(EngineContext* ctx);
// A texture to stand behind the scene. Passing 0 takes the present one away, while a handle of
// another kind is refused and leaves the present one in place.
int32_t d3dSetImage(EngineContext* ctx, int32_t texture);
int32_t d3dSetFogEnable(EngineContext* ctx, int32_t enable);
int32_t d3dGetFogEnable(EngineContext* ctx);
int32_t d3dSetFogMode(EngineContext* ctx, int32_t mode);
int32_t d3dGetFogMode(EngineContext* ctx);
// Stores all three numbers whatever the fog mode is, without checking their order or range.
int32_t d3dSetFogParams(EngineContext* ctx, float start, float end, float density);
// params needs room for three floats, written in the order start, end, density. Nothing is written
// when the call gives 0.
int32_t d3dGetFogParams(EngineContext* ctx, float* params);
int32_t d3dSetDeviceQuality(EngineContext* ctx, int32_t quality);
int32_t d3dGetDeviceQuality(EngineContext* ctx);
int32_t d3dSetDeviceShades(EngineContext* ctx, int32_t shades);
int32_t d3dGetDeviceShades(EngineContext* ctx);
int32_t d3dSetTextureQuality(EngineContext* ctx, int32_t quality);
int32_t d3dGetTextureQuality(EngineContext* ctx);
int32_t d3dSetDither(EngineContext* ctx, int32_t enable);
int32_t d3dGetDither(EngineContext* ctx);
int32_t d3dGetColorModel(EngineContext* ctx);
int32_t d3dGetDeviceType(EngineContext* ctx);
// Sets the view rectangle directly and needs xMax above xMin and yMax above yMin. A later
// d3dSetField discards it, so when both are used the plane has to be set last.
int32_t d3dSetPlane(EngineContext* ctx, float xMin, float xMax, float yMin, float yMax);
// boundary needs room for four floats: left, right, bottom, top. They are the bounds the view is
// computed with, so they are there even if d3dSetPlane was not called.
int32_t d3dGetPlane(EngineContext* ctx, float* boundary);
int32_t d3dSetProjection(EngineContext* ctx, int32_t projection);
int32_t d3dGetProjection(EngineContext* ctx);
// Moves and resizes the viewport inside the engine. The view window keeps its own size, and a
// width or height of 0 or less is refused with nothing changed.
int32_t d3dConfigure(EngineContext* ctx, int32_t x, int32_t y, int32_t width, int32_t height);
int32_t d3dSetUniformScaling(EngineContext* ctx, int32_t uniform);
int32_t d3dGetUniformScaling(EngineContext* ctx);
// Searches the live objects of the whole engine, not just those of this context, and stops at the
// first exact match. An empty name gives 0, so unnamed objects can't be found this way.
int32_t d3dGetNamedObject(EngineContext* ctx, const QByteArray& name);
int32_t d3dAddSearchPath(EngineContext* ctx, const QByteArray& path);
int32_t d3dSetSearchPath(EngineContext* ctx, const QByteArray& path);
QByteArray d3dGetSearchPath(EngineContext* ctx);
int32_t d3dSetRenderMode(EngineContext* ctx, int32_t mode);
int32_t d3dGetRenderMode(EngineContext* ctx);
// Tests a name and switches nothing. "OpenGL" in upper or lower case gives 1 while a device runs.
int32_t d3dSelectDriver(EngineContext* ctx, const QByteArray& name);
int32_t d3dGetBufferCount(EngineContext* ctx);
// Stores the count for d3dGetBufferCount. Counts below 1 are refused.
int32_t d3dSetBufferCount(EngineContext* ctx, int32_t count);
int32_t d3dGetDxVersion();
// One number for the whole process, shared by every context. It can be set before a device exists.
int32_t d3dSetDxVersion(int32_t version);
// Converts in place: v holds the scene position on entry and the viewport position on return. Copy
// it first if the original is still needed. When the call gives 0, v is unchanged.
int32_t d3dSceneToViewport(EngineContext* ctx, RmVector* v);
int32_t d3dViewportToScene(EngineContext* ctx, RmVector* v);
// Distances of 0 or less are refused and the earlier value stays. d3dPick also uses the front and
// back distances, so changing them changes what can be picked.
int32_t d3dSetBack(EngineContext* ctx, float back);
float d3dGetBack(EngineContext* ctx);
int32_t d3dSetFront(EngineContext* ctx, float front);
float d3dGetFront(EngineContext* ctx);
// Must be above 0. It also drops a rectangle set with d3dSetPlane, so the field governs the view
// again.
int32_t d3dSetField(EngineContext* ctx, float field);
float d3dGetField(EngineContext* ctx);
// The viewport's own size: the window's size when d3dInit ran, or what d3dConfigure set since. A
// later resize of the window does not change it.
int32_t d3dGetViewportWidth(EngineContext* ctx);
int32_t d3dGetViewportHeight(EngineContext* ctx);
int32_t d3dGetViewportX(EngineContext* ctx);
int32_t d3dGetViewportY(EngineContext* ctx);
// Asks the window for its size at the moment of the call, so after a resize it can differ from
// d3dGetViewportWidth. Gives 0 without a device, without a registered window, or when the window
// has no size callback.
int32_t d3dGetDeviceWidth(EngineContext* ctx);
int32_t d3dGetDeviceHeight(EngineContext* ctx);

// Factories (they work with or without a running device)
int32_t d3dCreateMeshBuilder(EngineContext* ctx);
int32_t d3dCreateMesh(EngineContext* ctx);
int32_t d3dCreateLightRGB(EngineContext* ctx, int32_t type, float r, float g, float b);
int32_t d3dCreateLight(EngineContext* ctx, int32_t type, uint32_t colour);
int32_t d3dCreateFace(EngineContext* ctx);
// d3dInit builds its camera with this call before its context has a device, passing the new scene
// frame as the parent. The new handle belongs to the caller, who gives it back once something else
// holds the frame.
int32_t d3dCreateFrame(EngineContext* ctx, int32_t parent);
int32_t d3dCreateWrap(EngineContext* ctx, int32_t type, int32_t reference, float ox, float oy, float oz, float dx,
                      float dy, float dz, float ux, float uy, float uz, float ou, float ov, float su, float sv);
int32_t d3dCreateShadow(EngineContext* ctx, int32_t visual, int32_t light, float px, float py, float pz, float nx,
                        float ny, float nz);
int32_t d3dCreateInterpolator(EngineContext* ctx, int32_t type);
int32_t d3dCreateProgressiveMesh(EngineContext* ctx);
int32_t d3dCreateTexture(EngineContext* ctx, const RmImage* image);
int32_t d3dLoadTexture(EngineContext* ctx, const QByteArray& fileName);
int32_t d3dLoadResTexture(EngineContext* ctx, int32_t module, const QByteArray& name, const QByteArray& type);
int32_t d3dCreateMaterial(EngineContext* ctx, float power);

// Any object
int32_t d3dRelease(int32_t handle);
QByteArray d3dGetClassName(int32_t handle);
int32_t d3dSetItemData(int32_t handle, int32_t data);
int32_t d3dGetItemData(int32_t handle);
// The name d3dGetNamedObject compares with. Its search stops at the first match, so of two live
// objects with the same name one stays hidden from it.
int32_t d3dSetName(int32_t handle, const QByteArray& name);
QByteArray d3dGetName(int32_t handle);
int32_t d3dClone(int32_t handle, int32_t classCode);

// Frame
int32_t d3dAddVisual(int32_t frame, int32_t visual);
int32_t d3dDeleteVisual(int32_t frame, int32_t visual);
int32_t d3dAddLight(int32_t frame, int32_t light);
int32_t d3dDeleteLight(int32_t frame, int32_t light);
// Both handles are frames, so swapping them passes a check of their kind and asks for the opposite
// parentage.
int32_t d3dAddChild(int32_t frame, int32_t child);
int32_t d3dDeleteChild(int32_t frame, int32_t child);
// Takes the frame to step from, whereas d3dTick steps the scene root of a device and then draws.
int32_t d3dMove(int32_t frame, float delta);
int32_t d3dSetMaterialMode(int32_t frame, int32_t mode);
int32_t d3dGetMaterialMode(int32_t frame);
int32_t d3dSetSortMode(int32_t frame, int32_t mode);
int32_t d3dGetSortMode(int32_t frame);
int32_t d3dSetZBufferMode(int32_t frame, int32_t mode);
int32_t d3dGetZBufferMode(int32_t frame);
int32_t d3dSetOrientation(int32_t frame, int32_t ref, float dx, float dy, float dz, float ux, float uy, float uz);
int32_t d3dGetOrientation(int32_t frame, int32_t ref, RmVector* dir, RmVector* up);
int32_t d3dSetAxes(int32_t frame, float dx, float dy, float dz, float ux, float uy, float uz);
int32_t d3dGetAxes(int32_t frame, RmVector* dir, RmVector* up);
int32_t d3dSetInheritAxes(int32_t frame, int32_t inherit);
int32_t d3dGetInheritAxes(int32_t frame);
int32_t d3dSetPosition(int32_t frame, int32_t ref, float x, float y, float z);
int32_t d3dGetPosition(int32_t frame, int32_t ref, RmVector* position);
int32_t d3dSetRotation(int32_t frame, int32_t ref, float x, float y, float z, float theta);
// The angle and the axis come back through the two pointers. The return value tells success, not
// the angle.
int32_t d3dGetRotation(int32_t frame, int32_t ref, RmVector* axis, float* theta);
int32_t d3dSetVelocity(int32_t frame, int32_t ref, float x, float y, float z, int32_t withRotation);
int32_t d3dGetVelocity(int32_t frame, int32_t ref, RmVector* velocity, int32_t withRotation);
int32_t d3dSetColorFM(int32_t frame, uint32_t colour);
uint32_t d3dGetColorFM(int32_t frame);
// A scene root has no parent, so 0 can mean the top of the tree as well as a bad handle.
int32_t d3dGetParent(int32_t frame);
int32_t d3dGetScene(int32_t frame);
// A bad index gives 0, which is not a handle, so the result can be tested without asking
// d3dGetChildCount first.
int32_t d3dGetChild(int32_t frame, int32_t index);
int32_t d3dGetChildCount(int32_t frame);
int32_t d3dAddRotation(int32_t frame, int32_t combine, float x, float y, float z, float theta);
int32_t d3dAddScale(int32_t frame, int32_t combine, float x, float y, float z);
int32_t d3dAddTranslation(int32_t frame, int32_t combine, float x, float y, float z);
int32_t d3dGetLightCount(int32_t frame);
int32_t d3dGetLight(int32_t frame, int32_t index);
int32_t d3dGetVisualCount(int32_t frame);
int32_t d3dGetVisual(int32_t frame, int32_t index);
int32_t d3dAddTransform(int32_t frame, int32_t combine, const RmMatrix* matrix);
int32_t d3dGetTransform(int32_t frame, RmMatrix* matrix);
// v is both input and output, as in d3dSceneToViewport. The same holds for d3dSceneToFrame, which
// goes the other way.
int32_t d3dFrameToScene(int32_t frame, RmVector* v);
int32_t d3dSceneToFrame(int32_t frame, RmVector* v);
int32_t d3dLookAt(int32_t frame, int32_t target, int32_t ref, int32_t constrain);
int32_t d3dSetTextureFM(int32_t frame, int32_t texture);
int32_t d3dGetTextureFM(int32_t frame);
int32_t d3dSetMaterialFM(int32_t frame, int32_t material);
int32_t d3dGetMaterialFM(int32_t frame);
int32_t d3dSetTextureTopoFM(int32_t frame, int32_t topology);
int32_t d3dGetTextureTopoFM(int32_t frame);
int32_t d3dLoadFM(int32_t frame, const QByteArray& fileName, const void* id, int32_t flags);
// The result is read with the d3dRayPicked calls. Unlike d3dPick it takes a ray and a frame, so it
// needs no device or viewport.
int32_t d3dRayPick(int32_t frame, int32_t ref, const RmRay* ray, int32_t flags);
int32_t d3dSetBoxEnable(int32_t frame, int32_t enable);
int32_t d3dGetBoxEnable(int32_t frame);
int32_t d3dSetBox(int32_t frame, const RmBox* box);
int32_t d3dGetBox(int32_t frame, RmBox* box);
int32_t d3dGetHierarchyBox(int32_t frame, RmBox* box);

// Mesh builder
int32_t d3dAddVertexMB(int32_t builder, float x, float y, float z);
int32_t d3dAddNormalMB(int32_t builder, float x, float y, float z);
int32_t d3dCreateFaceMB(int32_t builder);
int32_t d3dGetFace(int32_t builder, int32_t index);
int32_t d3dGetBoxMB(int32_t builder, RmBox* box);
int32_t d3dGenerateNormals(int32_t builder);
int32_t d3dGenerateNormals2(int32_t builder, float crease, int32_t flags);
int32_t d3dGetNormalCountMB(int32_t builder);
int32_t d3dGetVertexCountMB(int32_t builder);
int32_t d3dGetFaceCount(int32_t builder);
int32_t d3dSetNormalMB(int32_t builder, int32_t index, float x, float y, float z);
int32_t d3dGetNormalMB(int32_t builder, int32_t index, RmVector* v);
int32_t d3dSetVertexMB(int32_t builder, int32_t index, float x, float y, float z);
int32_t d3dGetVertexMB(int32_t builder, int32_t index, RmVector* v);
int32_t d3dLoadMB(int32_t builder, const QByteArray& fileName, const void* id, int32_t flags);
int32_t d3dSaveMB(int32_t builder, const QByteArray& fileName, int32_t format, int32_t options);
int32_t d3dScaleMB(int32_t builder, float x, float y, float z);
int32_t d3dTranslateMB(int32_t builder, float x, float y, float z);
int32_t d3dSetColorSource(int32_t builder, int32_t source);
int32_t d3dGetColorSource(int32_t builder);
int32_t d3dSetMaterialMB(int32_t builder, int32_t material);
int32_t d3dSetTextureMB(int32_t builder, int32_t texture);
int32_t d3dSetTextureCoordMB(int32_t builder, int32_t index, float u, float v);
// uv must have room for both coordinates that d3dSetTextureCoordMB takes.
int32_t d3dGetTextureCoordMB(int32_t builder, int32_t index, float* uv);
int32_t d3dSetTextureTopoMB(int32_t builder, int32_t topology);
int32_t d3dSetColorMB(int32_t builder, uint32_t colour);
int32_t d3dSetQuality(int32_t builder, int32_t quality);
int32_t d3dGetQuality(int32_t builder);
int32_t d3dSetPerspective(int32_t builder, int32_t enable);
int32_t d3dGetPerspective(int32_t builder);
int32_t d3dCreateMeshMB(int32_t builder);
int32_t d3dAddMesh(int32_t builder, int32_t mesh);
int32_t d3dAddMeshBuilder(int32_t builder, int32_t other);
int32_t d3dAddFace(int32_t builder, int32_t face);
int32_t d3dAddFrame(int32_t builder, int32_t frame);
int32_t d3dSetVertexColor(int32_t builder, int32_t index, uint32_t colour);
// A stored colour of 0 and a bad handle or index both read as 0. Compare the index with
// d3dGetVertexCountMB when the difference matters.
uint32_t d3dGetVertexColor(int32_t builder, int32_t index);

// Face
int32_t d3dAddVertexAndNormal(int32_t face, int32_t vertex, int32_t normal);
int32_t d3dGetNormalFC(int32_t face, RmVector* normal);
int32_t d3dGetVertexFC(int32_t face, int32_t corner, RmVector* vertex, RmVector* normal);
int32_t d3dGetVertexCountFC(int32_t face);
int32_t d3dSetColorFC(int32_t face, uint32_t colour);
uint32_t d3dGetColorFC(int32_t face);
int32_t d3dSetMaterialFC(int32_t face, int32_t material);
int32_t d3dGetMaterialFC(int32_t face);
int32_t d3dSetTextureFC(int32_t face, int32_t texture);
int32_t d3dGetTextureFC(int32_t face);
int32_t d3dAddVertexFC(int32_t face, float x, float y, float z);
// Turns a corner of the face into a vertex index. The other face calls with a corner argument
// count within the face, so don't pass them the index obtained here.
int32_t d3dGetVertexIndex(int32_t face, int32_t corner);
int32_t d3dSetTextureCoordFC(int32_t face, int32_t corner, float u, float v);
int32_t d3dGetTextureCoordFC(int32_t face, int32_t corner, float* uv);
int32_t d3dSetTextureTopoFC(int32_t face, int32_t topology);
int32_t d3dGetTextureTopoFC(int32_t face);

// Light
int32_t d3dSetColorLT(int32_t light, uint32_t colour);
uint32_t d3dGetColorLT(int32_t light);
int32_t d3dSetType(int32_t light, int32_t type);
int32_t d3dGetType(int32_t light);
int32_t d3dSetUmbra(int32_t light, float angle);
float d3dGetUmbra(int32_t light);
int32_t d3dSetPenumbra(int32_t light, float angle);
float d3dGetPenumbra(int32_t light);
int32_t d3dSetRange(int32_t light, float range);
float d3dGetRange(int32_t light);
int32_t d3dSetConstantAtt(int32_t light, float att);
float d3dGetConstantAtt(int32_t light);
int32_t d3dSetLinearAtt(int32_t light, float att);
float d3dGetLinearAtt(int32_t light);
int32_t d3dSetQuadraticAtt(int32_t light, float att);
float d3dGetQuadraticAtt(int32_t light);
int32_t d3dSetEnableFrame(int32_t light, int32_t frame);
// 0 stands for no frame and for a bad light handle alike.
int32_t d3dGetEnableFrame(int32_t light);

// Pick results: viewport picks and ray picks keep the same records.
int32_t d3dPickedCount(int32_t pick);
int32_t d3dPickedObject(int32_t pick, int32_t index);
int32_t d3dPickedFrame(int32_t pick, int32_t index);
int32_t d3dPickedFaceInfo(int32_t pick, int32_t index, RmPickDesc* desc);
int32_t d3dRayPickedCount(int32_t pick);
int32_t d3dRayPickedObject(int32_t pick, int32_t index);
int32_t d3dRayPickedFrame(int32_t pick, int32_t index);
int32_t d3dRayPickedFaceInfo(int32_t pick, int32_t index, RmPickDesc* desc);

// Texture, wrap, material
int32_t d3dSetDecalOrigin(int32_t texture, int32_t x, int32_t y);
int32_t d3dGetDecalOrigin(int32_t texture, int32_t* origin);
int32_t d3dSetDecalScale(int32_t texture, int32_t scale);
int32_t d3dGetDecalScale(int32_t texture);
int32_t d3dSetDecalSize(int32_t texture, float x, float y);
int32_t d3dGetDecalSize(int32_t texture, float* size);
int32_t d3dSetDecalTransparency(int32_t texture, int32_t transparent);
int32_t d3dGetDecalTransparency(int32_t texture);
int32_t d3dSetDecalTranspColor(int32_t texture, uint32_t colour);
uint32_t d3dGetDecalTranspColor(int32_t texture);
int32_t d3dSetTextureColors(int32_t texture, int32_t colours);
int32_t d3dGetTextureColors(int32_t texture);
int32_t d3dSetTextureShades(int32_t texture, int32_t shades);
int32_t d3dGetTextureShades(int32_t texture);
int32_t d3dGetTextureWidth(int32_t texture);
int32_t d3dGetTextureHeight(int32_t texture);
int32_t d3dGenerateMIPMap(int32_t texture, int32_t flags);
int32_t d3dApply(int32_t wrap, int32_t target);
int32_t d3dApplyRelative(int32_t wrap, int32_t frame, int32_t target);
int32_t d3dSetPower(int32_t material, float power);
float d3dGetPower(int32_t material);
int32_t d3dSetEmissive(int32_t material, uint32_t colour);
uint32_t d3dGetEmissive(int32_t material);
int32_t d3dSetSpecular(int32_t material, uint32_t colour);
uint32_t d3dGetSpecular(int32_t material);

// Mesh
int32_t d3dScaleMS(int32_t mesh, float x, float y, float z);
int32_t d3dTranslateMS(int32_t mesh, float x, float y, float z);
int32_t d3dGetBoxMS(int32_t mesh, RmBox* box);
// group is an index within the mesh, not a handle, and means nothing for another mesh. material is
// a handle.
int32_t d3dSetGroupMaterial(int32_t mesh, int32_t group, int32_t material);
int32_t d3dGetGroupMaterial(int32_t mesh, int32_t group);
int32_t d3dSetGroupTexture(int32_t mesh, int32_t group, int32_t texture);
int32_t d3dGetGroupTexture(int32_t mesh, int32_t group);
int32_t d3dSetGroupColor(int32_t mesh, int32_t group, uint32_t colour);
uint32_t d3dGetGroupColor(int32_t mesh, int32_t group);
int32_t d3dSetGroupQuality(int32_t mesh, int32_t group, int32_t quality);
int32_t d3dGetGroupQuality(int32_t mesh, int32_t group);
int32_t d3dGetGroupCount(int32_t mesh);
int32_t d3dSetGroupMapping(int32_t mesh, int32_t group, int32_t mapping);
int32_t d3dGetGroupMapping(int32_t mesh, int32_t group);
// `faceData` holds `faceDataCount` words: fixed-size faces, or counted faces ended by 0.
int32_t d3dAddGroup(int32_t mesh, int32_t vertexCount, int32_t faceCount, int32_t verticesPerFace,
                    const uint32_t* faceData, int32_t faceDataCount);
// Any output may be null; `dataSize` is in words, in and out.
int32_t d3dGetGroup(int32_t mesh, int32_t group, int32_t* vertexCount, int32_t* faceCount, int32_t* verticesPerFace,
                    int32_t* dataSize, uint32_t* data);
// start and count name a run within the group: start 4 with count 3 covers vertices 4, 5 and 6.
// The array must then hold three records.
int32_t d3dSetVertices(int32_t mesh, int32_t group, int32_t start, int32_t count, const RmMeshVertex* vertices);
// The array needs room for count records, since the call has no other way to learn its size.
int32_t d3dGetVertices(int32_t mesh, int32_t group, int32_t start, int32_t count, RmMeshVertex* vertices);

// Progressive mesh
int32_t d3dPMeshLoad(int32_t pmesh, const QByteArray& fileName, const void* id, int32_t flags);
int32_t d3dPMeshSetDetail(int32_t pmesh, float detail);
float d3dPMeshGetDetail(int32_t pmesh);
int32_t d3dPMeshGetLoadStatus(int32_t pmesh, RmPMeshLoadStatus* status);
int32_t d3dPMeshAbort(int32_t pmesh, int32_t flags);
// States the detail as a number of faces. d3dPMeshGetFaceDetailRange tells the lowest and highest
// number for the mesh.
int32_t d3dPMeshSetFaceDetail(int32_t pmesh, int32_t faces);
int32_t d3dPMeshGetFaceDetail(int32_t pmesh);
// The same choice counted in vertices, with its limits from d3dPMeshGetVertexDetailRange. Face and
// vertex counts are different scales and can't be exchanged.
int32_t d3dPMeshSetVertexDetail(int32_t pmesh, int32_t vertices);
int32_t d3dPMeshGetVertexDetail(int32_t pmesh);
int32_t d3dPMeshSetQuality(int32_t pmesh, int32_t quality);
int32_t d3dPMeshGetQuality(int32_t pmesh);
int32_t d3dPMeshSetMinDetail(int32_t pmesh, float detail);
int32_t d3dPMeshGetFaceDetailRange(int32_t pmesh, int32_t* minimum, int32_t* maximum);
int32_t d3dPMeshGetVertexDetailRange(int32_t pmesh, int32_t* minimum, int32_t* maximum);
int32_t d3dPMeshGetBox(int32_t pmesh, RmBox* box);
int32_t d3dPMeshCreateMesh(int32_t pmesh);
int32_t d3dPMeshDuplicate(int32_t pmesh);

// Interpolator
int32_t d3dInterpolatorGetMesh(int32_t interpolator);
int32_t d3dInterpolatorGetMaterial(int32_t interpolator);
int32_t d3dInterpolatorGetTexture(int32_t interpolator);
int32_t d3dInterpolatorGetLight(int32_t interpolator);
int32_t d3dInterpolatorGetFrame(int32_t interpolator);
int32_t d3dSetIndex(int32_t interpolator, float index);
float d3dGetIndex(int32_t interpolator);
int32_t d3dAttachObject(int32_t interpolator, int32_t object);
int32_t d3dDetachObject(int32_t interpolator, int32_t object);
int32_t d3dGetAttachedCount(int32_t interpolator);
int32_t d3dGetAttachedObject(int32_t interpolator, int32_t index);
int32_t d3dInterpolate(int32_t interpolator, float index, int32_t object, int32_t options);
// Takes an interpolator, not a context, so no device is named here. d3dSetBackColor is the call
// that changes a device's colour at once. The other setters below pair up with device calls in the
// same way.
int32_t d3dInterpolatorSetBackColor(int32_t interpolator, uint32_t colour);
int32_t d3dInterpolatorSetFogColor(int32_t interpolator, uint32_t colour);
int32_t d3dInterpolatorSetFogParams(int32_t interpolator, float start, float end, float density);
int32_t d3dInterpolatorSetFront(int32_t interpolator, float front);
int32_t d3dInterpolatorSetBack(int32_t interpolator, float back);
int32_t d3dInterpolatorSetField(int32_t interpolator, float field);
int32_t d3dInterpolatorSetPlane(int32_t interpolator, float xMin, float xMax, float yMin, float yMax);
