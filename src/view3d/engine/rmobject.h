// The base of the 3D object layer: every object holds the handle of one engine object
// in `lp` (0 = none) and gives its reference back when it ends.
#pragma once

#include "core/rmmath.h"
#include "flat/d3d.h"

#include <QString>
#include <cstdint>
#include <memory>

class D3drmObject {
public:
    virtual ~D3drmObject();
    D3drmObject(const D3drmObject&) = delete;
    D3drmObject& operator=(const D3drmObject&) = delete;

    // The class name, as a message about a wrong argument names it.
    virtual QString typeName() const = 0;

    int32_t lp = 0;

    // A text that travels to and from the engine in the Japanese code page.
    void setName(const QString& name);
    QString Name() const;
    void setItemData(int32_t data);
    int32_t ItemData() const;

protected:
    D3drmObject() = default;
};

// A new object of class T holding `handle` (no reference is taken: the caller's is handed over).
template <typename T>
std::shared_ptr<T> adoptHandle(int32_t handle)
{
    auto object = std::make_shared<T>();
    object->lp = handle;
    return object;
}

inline int32_t lpOf(const D3drmObject* object) { return object ? object->lp : 0; }

// The object of the engine class of `handle`, or null for a class the layer does not know.
std::shared_ptr<D3drmObject> ObjectFromHandle(int32_t handle);

// Text to and from the engine's 8-bit code page.
QByteArray toEngineText(const QString& text);
QString fromEngineText(const QByteArray& bytes);

// The exclamation box the layer shows; an empty title is the program's own.
void layerWarning(const QString& text, const QString& title = {});

// Load flags as the classic retained mode numbers them: first object, by name, by position.
namespace LoadFlags {
constexpr int32_t First = 0, ByName = 16, ByPosition = 32;
}
using EngineLoad = int32_t (*)(int32_t, const QByteArray&, const void*, int32_t);
// One load call; a 0 result shows `message` titled with the member's qualified name.
// The warning shown when an object cannot be loaded from a file.
inline const QString ObjectLoadFailed = QStringLiteral("オブジェクトをロードできません。");

void loadOrWarn(EngineLoad load, int32_t handle, const QString& filename, const void* id, int32_t flags,
                const QString& message, const char* member);
