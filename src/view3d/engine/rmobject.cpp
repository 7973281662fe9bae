// The common part of every object of the layer, and the object made for a bare handle.
#include "rmobject.h"

#include "frame.h"
#include "interpolator.h"
#include "light.h"
#include "mesh.h"
#include "meshbuilder.h"
#include "texture.h"

#include "platform/codepage.h"
#include "platform/prompts.h"

#include <functional>
#include <utility>

// Runs after the destructor of the derived class. One that has already released the handle must
// leave `lp` at 0, as Texture does, or the reference would be given back twice.
D3drmObject::~D3drmObject()
{
    if (lp != 0)
        d3dRelease(lp);
}

// Name and item data are kept by the engine under the handle, not in this object, so another
// wrapper of the same handle sees them too.
void D3drmObject::setName(const QString& name) { d3dSetName(lp, toEngineText(name)); }
QString D3drmObject::Name() const { return fromEngineText(d3dGetName(lp)); }
void D3drmObject::setItemData(int32_t data) { d3dSetItemData(lp, data); }
int32_t D3drmObject::ItemData() const { return d3dGetItemData(lp); }

QByteArray toEngineText(const QString& text) { return toCp932(text); }
QString fromEngineText(const QByteArray& bytes) { return fromCp932(bytes); }

void layerWarning(const QString& text, const QString& title)
{
    prompts().message(text, title, MessageButtons::Ok, MessageIcon::Warning);
}

void loadOrWarn(EngineLoad load, int32_t handle, const QString& filename, const void* id, int32_t flags,
                const QString& message, const char* member)
{
    // The converted file name is a temporary that lives until the load call returns, so `load`
    // must not keep a pointer to it.
    if (load(handle, toEngineText(filename), id, flags) == 0)
        layerWarning(message, QString::fromLatin1(member));
}

// Takes over the caller's reference in every case: it either passes to the new object or is
// released here, so the caller must not release the handle afterwards.
std::shared_ptr<D3drmObject> ObjectFromHandle(int32_t handle)
{
    using Maker = std::function<std::shared_ptr<D3drmObject>(int32_t)>;
    // Compared exactly and in this order, as the engine names its classes.
    static const std::pair<const char*, Maker> classes[] = {
        {"Face", adoptHandle<Face>},
        {"Frame", adoptHandle<Frame>},
        {"Light", adoptHandle<Light>},
        {"Mesh", adoptHandle<Mesh>},
        {"Builder", adoptHandle<MeshBuilder>},
        {"Material", adoptHandle<Material>},
        {"Texture", adoptHandle<Texture>},
        {"Shadow", adoptHandle<Shadow>},
        {"Wrap", adoptHandle<Wrap>},
        {"Interpolator", adoptHandle<Interpolator>},
        {"ProgressiveMesh", adoptHandle<ProgressiveMesh>},
    };
    // These are the engine's names, which can differ from typeName(): a MeshBuilder is called
    // "Builder" here.
    const QByteArray name = d3dGetClassName(handle);
    for (const auto& [className, make] : classes)
        if (name == className)
            return make(handle);
    // Nobody will hold the reference the engine handed over with the handle.
    d3dRelease(handle);
    return nullptr;
}
