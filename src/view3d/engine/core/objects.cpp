// The handle table: handles count up and are never given out twice in a run.
#include "objects.h"

#include <algorithm>
#include <unordered_map>

namespace rmcore {

namespace {
struct Table {
    // Hashed: every frame looks up each of its visuals.
    std::unordered_map<int32_t, std::unique_ptr<Object>> objects;
    int32_t nextHandle = 1;
    std::function<void(int32_t)> destroyHook;
};

// Never destroyed: objects still alive at exit would reach into a table that is
// being torn down. The process ends right after.
Table& table()
{
    static Table* t = new Table;
    return *t;
}
} // namespace

const char* className(Kind kind)
{
    switch (kind) {
    case Kind::Face: return "Face";
    case Kind::Frame: return "Frame";
    case Kind::Light: return "Light";
    case Kind::Builder: return "Builder";
    case Kind::Mesh: return "Mesh";
    case Kind::Material: return "Material";
    case Kind::Texture: return "Texture";
    case Kind::Wrap: return "Wrap";
    case Kind::Shadow: return "Shadow";
    case Kind::Interpolator: return "Interpolator";
    case Kind::ProgressiveMesh: return "ProgressiveMesh";
    case Kind::Viewport: return "Viewport";
    case Kind::Device: return "Device";
    case Kind::Pick: return "PickedArray";
    }
    return "";
}

int32_t registerObject(std::unique_ptr<Object> object)
{
    Table& t = table();
    if (!object || t.nextHandle == INT32_MAX)
        return 0;
    const int32_t h = t.nextHandle++;
    object->handle = h;
    object->refs = 1;
    t.objects.emplace(h, std::move(object));
    return h;
}

Object* lookup(int32_t handle)
{
    Table& t = table();
    const auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second.get();
}

int32_t addRef(int32_t handle)
{
    Object* o = lookup(handle);
    return o ? ++o->refs : 0;
}

int32_t release(int32_t handle)
{
    Table& t = table();
    const auto it = t.objects.find(handle);
    if (it == t.objects.end())
        return 0;
    if (--it->second->refs > 0)
        return it->second->refs;
    // Out of the table first: the object's end releases what it holds, which may end
    // more objects and change the table.
    std::unique_ptr<Object> dying = std::move(it->second);
    t.objects.erase(it);
    if (t.destroyHook)
        t.destroyHook(handle);
    dying.reset();
    return 0;
}

int32_t liveObjectCount() { return static_cast<int32_t>(table().objects.size()); }

void setDestroyHook(std::function<void(int32_t)> hook) { table().destroyHook = std::move(hook); }

uint64_t& materialChanges()
{
    static uint64_t count = 0;
    return count;
}

std::vector<int32_t> liveHandles()
{
    std::vector<int32_t> handles;
    handles.reserve(table().objects.size());
    for (const auto& entry : table().objects)
        handles.push_back(entry.first);
    std::sort(handles.begin(), handles.end());
    return handles;
}

Ref::Ref(int32_t handle)
{
    if (addRef(handle) > 0)
        handle_ = handle;
}

Ref::Ref(const Ref& other) : Ref(other.handle_) {}

Ref& Ref::operator=(const Ref& other)
{
    if (this != &other) {
        Ref copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Ref::Ref(Ref&& other) noexcept : handle_(other.handle_) { other.handle_ = 0; }

Ref& Ref::operator=(Ref&& other) noexcept
{
    if (this != &other) {
        reset();
        handle_ = other.handle_;
        other.handle_ = 0;
    }
    return *this;
}

Ref::~Ref() { reset(); }

void Ref::reset()
{
    const int32_t h = handle_;
    handle_ = 0;
    if (h)
        release(h);
}

FrameObj::~FrameObj()
{
    for (const Ref& child : children)
        if (auto* f = lookupAs<FrameObj>(child.handle()); f && f->parent == handle)
            f->parent = 0;
}

} // namespace rmcore
