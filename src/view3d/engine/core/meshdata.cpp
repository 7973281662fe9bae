// Normals, bounds, triangles and wrap coordinates of the engine's meshes.
#include "meshdata.h"

#include "rmmath.h"

#include <cmath>
#include <map>
#include <tuple>

namespace rmcore {

namespace {
// Turns builders and meshes into what drawing and normal generation need: normals, boxes, a flat
// list of triangle corners and wrap texture coordinates. Both triangulate overloads gather a
// face's valid corners in a ring, copy colour, texture and material into each, and fan the ring
// from its first corner. The normal generators build on faceNormal and replace the mesh's normals
// together with the normal indices of its faces. Vertex indices outside the list are skipped, not
// reported.
bool validVertex(const MeshData& m, int32_t i) { return i >= 0 && static_cast<size_t>(i) < m.vertices.size(); }

// Lists for each vertex the faces that use it, in rising order. Faces are visited in order, so
// comparing with the last entry is enough to keep a face that names a vertex twice from being
// listed twice.
std::vector<std::vector<int32_t>> facesOfVertices(const MeshData& mesh)
{
    std::vector<std::vector<int32_t>> uses(mesh.vertices.size());
    for (size_t f = 0; f < mesh.faces.size(); ++f)
        for (int32_t v : mesh.faces[f].vertices)
            if (validVertex(mesh, v) && (uses[v].empty() || uses[v].back() != static_cast<int32_t>(f)))
                uses[v].push_back(static_cast<int32_t>(f));
    return uses;
}

void materialOf(const FaceData& face, Corner& c)
{
    // Without a live material the corner keeps its defaults of zero for all three.
    if (const auto* mat = lookupAs<MaterialObj>(face.material.handle())) {
        c.emissive = mat->emissive;
        c.specular = mat->specular;
        c.power = mat->power;
    }
}
} // namespace

// Adds up every edge instead of crossing two, so a face whose first corners lie on one line still
// gets a normal. The corners (0,0,0), (0,1,0), (1,0,0) sum to (0,0,-1), towards a viewer on the
// negative z side. An edge with an invalid end adds nothing.
RmVector faceNormal(const MeshData& mesh, const FaceData& face)
{
    RmVector n;
    const size_t count = face.vertices.size();
    for (size_t i = 0; i < count; ++i) {
        const int32_t a = face.vertices[i], b = face.vertices[(i + 1) % count];
        if (!validVertex(mesh, a) || !validVertex(mesh, b))
            continue;
        const RmVector p = mesh.vertices[a], q = mesh.vertices[b];
        // Newell's sums: in the engine's left-handed world a face whose corners run
        // clockwise as seen from the viewer gets a normal towards the viewer.
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return normalised(n);
}

void generateVertexNormals(MeshData& mesh)
{
    std::vector<RmVector> sums(mesh.vertices.size());
    for (const FaceData& face : mesh.faces) {
        // Unit normals are summed, so a small face weighs as much as a large one.
        const RmVector n = faceNormal(mesh, face);
        for (int32_t v : face.vertices)
            if (validVertex(mesh, v))
                sums[v] = sums[v] + n;
    }
    mesh.normals.clear();
    for (const RmVector& s : sums)
        mesh.normals.push_back(normalised(s));
    // Normal i belongs to vertex i, so the vertex indices serve as normal indices unchanged.
    for (FaceData& face : mesh.faces)
        face.normals = face.vertices;
}

// Gives each face corner the sum of the normals of the faces around its vertex that lie within the
// crease angle of the corner's own face. For a cube, a crease of 0.5 (cosine 0.88) rejects
// neighbours with dot product 0 and yields 24 normals; a crease of 1.6 (cosine -0.03) accepts them
// and yields 8.
void generateCreaseNormals(MeshData& mesh, float crease, bool useCrease)
{
    std::vector<RmVector> faceNormals;
    for (const FaceData& face : mesh.faces)
        faceNormals.push_back(faceNormal(mesh, face));
    const auto uses = facesOfVertices(mesh);
    // Compares cosines rather than angles. The slack keeps coplanar faces together despite
    // rounding: a crease of 0 gives a limit of 0.99999.
    const float limit = std::cos(crease) - 1e-5f;
    std::vector<RmVector> normals;
    // Corners of one vertex whose normals come out identical share an entry; different vertices do
    // not share, even with equal normals.
    std::map<std::tuple<int32_t, float, float, float>, int32_t> known;
    for (size_t f = 0; f < mesh.faces.size(); ++f) {
        FaceData& face = mesh.faces[f];
        // Corners with an invalid vertex keep -1, so the index list stays as long as the vertex
        // list.
        face.normals.assign(face.vertices.size(), -1);
        for (size_t k = 0; k < face.vertices.size(); ++k) {
            const int32_t v = face.vertices[k];
            if (!validVertex(mesh, v))
                continue;
            RmVector sum;
            // The corner's own face is let in by index, since a degenerate face with a zero normal
            // would fail the dot test against itself.
            for (int32_t g : uses[v])
                if (!useCrease || static_cast<size_t>(g) == f || dot(faceNormals[f], faceNormals[g]) >= limit)
                    sum = sum + faceNormals[g];
            const RmVector n = normalised(sum);
            const auto key = std::make_tuple(v, n.x, n.y, n.z);
            auto it = known.find(key);
            if (it == known.end()) {
                it = known.emplace(key, static_cast<int32_t>(normals.size())).first;
                normals.push_back(n);
            }
            face.normals[k] = it->second;
        }
    }
    mesh.normals = std::move(normals);
}

void unite(std::optional<RmBox>& box, const RmBox& o)
{
    if (!box) {
        box = o;
        return;
    }
    box->min = {std::min(box->min.x, o.min.x), std::min(box->min.y, o.min.y), std::min(box->min.z, o.min.z)};
    box->max = {std::max(box->max.x, o.max.x), std::max(box->max.y, o.max.y), std::max(box->max.z, o.max.z)};
}

std::optional<RmBox> bounds(const MeshData& mesh)
{
    // Stays empty for a mesh without vertices. Vertices that no face uses count too.
    std::optional<RmBox> box;
    for (const RmVector& p : mesh.vertices)
        unite(box, RmBox{p, p});
    return box;
}

std::optional<RmBox> bounds(const MeshObj& mesh)
{
    std::optional<RmBox> box;
    for (const MeshGroup& g : mesh.groups)
        for (const RmMeshVertex& v : g.vertices)
            unite(box, RmBox{v.position, v.position});
    return box;
}

RmBox transformBox(const RmBox& box, const RmMatrix& m)
{
    std::optional<RmBox> out;
    // The bits of i choose max or min per axis: i = 5 takes max.x, min.y, max.z. All eight are
    // needed because a rotation can make any corner the outermost.
    for (int i = 0; i < 8; ++i) {
        const RmVector p{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                         (i & 4) ? box.max.z : box.min.z};
        const RmVector q = transformPoint(p, m);
        unite(out, RmBox{q, q});
    }
    // Holds a value, as the loop has run eight times.
    return *out;
}

void triangulate(const BuilderObj& builder, std::vector<Corner>& out)
{
    const MeshData& mesh = builder.data;
    for (size_t f = 0; f < mesh.faces.size(); ++f) {
        const FaceData& face = mesh.faces[f];
        std::vector<Corner> ring;
        const RmVector fn = faceNormal(mesh, face);
        for (size_t k = 0; k < face.vertices.size(); ++k) {
            const int32_t v = face.vertices[k];
            if (!validVertex(mesh, v))
                continue;
            Corner c;
            c.pos = mesh.vertices[v];
            // A missing or out-of-range normal index falls back to the face normal, which gives
            // flat shading for that corner.
            const int32_t n = k < face.normals.size() ? face.normals[k] : -1;
            c.normal = n >= 0 && static_cast<size_t>(n) < mesh.normals.size() ? normalised(mesh.normals[n]) : fn;
            c.faceNormal = fn;
            // Only the vertex index was checked, so tu, tv and, for vertex colours, vertexColours
            // must be at least as long as the vertex list.
            c.u = mesh.tu[v];
            c.v = mesh.tv[v];
            c.colour = builder.colourSource == RmCode::ColourSourceVertex ? mesh.vertexColours[v] : face.colour;
            materialOf(face, c);
            c.face = static_cast<int32_t>(f);
            c.texture = face.texture.handle();
            ring.push_back(c);
        }
        // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
        // Writing k + 1 on the left avoids an unsigned wrap on an empty ring.
        for (size_t k = 1; k + 1 < ring.size(); ++k) {
            out.push_back(ring[0]);
            out.push_back(ring[k]);
            out.push_back(ring[k + 1]);
        }
    }
}

namespace {
// The corner lists of a group's faces: fixed-size faces, or counted ones ended by 0.
std::vector<std::vector<uint32_t>> groupFaces(const MeshGroup& g)
{
    std::vector<std::vector<uint32_t>> faces;
    const auto& d = g.faceData;
    if (g.verticesPerFace > 0) {
        // An incomplete last face is dropped: seven entries at three per face make two faces.
        for (size_t i = 0; i + g.verticesPerFace <= d.size(); i += g.verticesPerFace)
            faces.emplace_back(d.begin() + i, d.begin() + i + g.verticesPerFace);
        return faces;
    }
    // The data 3,0,1,2,4,0,2,3,1,0 reads as the faces {0,1,2} and {0,2,3,1}.
    for (size_t i = 0; i < d.size() && d[i] != 0;) {
        const size_t n = d[i];
        // A count that reaches past the data ends the reading; the faces before it are kept.
        if (i + 1 + n > d.size())
            break;
        faces.emplace_back(d.begin() + i + 1, d.begin() + i + 1 + n);
        i += 1 + n;
    }
    return faces;
}
} // namespace

void triangulate(const MeshObj& mesh, std::vector<Corner>& out)
{
    // Runs on across the groups and also counts faces that yield no triangle, so it numbers the
    // faces of the whole mesh.
    int32_t faceIndex = 0;
    for (size_t gi = 0; gi < mesh.groups.size(); ++gi) {
        const MeshGroup& g = mesh.groups[gi];
        for (const auto& corners : groupFaces(g)) {
            std::vector<Corner> ring;
            for (uint32_t idx : corners) {
                if (idx >= g.vertices.size())
                    continue;
                const RmMeshVertex& mv = g.vertices[idx];
                Corner c;
                c.pos = mv.position;
                c.normal = normalised(mv.normal);
                c.u = mv.tu;
                c.v = mv.tv;
                c.colour = g.colour;
                c.face = faceIndex;
                c.group = static_cast<int32_t>(gi);
                c.texture = g.texture.handle();
                if (const auto* mat = lookupAs<MaterialObj>(g.material.handle())) {
                    c.emissive = mat->emissive;
                    c.specular = mat->specular;
                    c.power = mat->power;
                }
                ring.push_back(c);
            }
            if (ring.size() >= 3) {
                // Taken from the first three valid corners only, and facing the same way as
                // faceNormal for the same winding.
                const RmVector fn = normalised(cross(ring[1].pos - ring[0].pos, ring[2].pos - ring[0].pos));
                for (Corner& c : ring)
                    c.faceNormal = fn;
            }
            for (size_t k = 1; k + 1 < ring.size(); ++k) {
                out.push_back(ring[0]);
                out.push_back(ring[k]);
                out.push_back(ring[k + 1]);
            }
            ++faceIndex;
        }
    }
}

void wrapCoordinates(const WrapObj& wrap, RmVector point, float& u, float& v)
{
    const RmVector z = normalised(wrap.dir);
    // Removes from `up` its part along z, so the two need not be at right angles. They must not be
    // parallel, or no direction is left for y.
    const RmVector y = normalised(wrap.up - z * dot(wrap.up, z));
    const RmVector x = cross(y, z);
    const RmVector p = point - wrap.origin;
    const RmVector local{dot(p, x), dot(p, y), dot(p, z)};
    constexpr float twoPi = 6.2831855f;
    switch (wrap.type) {
    case RmCode::WrapCylinder:
        // The angle runs from -0.5 to 0.5 of a turn around y: a point on the z axis gives 0, one
        // on the x axis 0.25, and the seam lies at negative z.
        u = wrap.su * (std::atan2(local.x, local.z) / twoPi) - wrap.ou;
        v = wrap.sv * local.y - wrap.ov;
        break;
    case RmCode::WrapSphere: {
        const float r = length(local);
        u = wrap.su * (std::atan2(local.x, local.z) / twoPi) - wrap.ou;
        // Before scale and offset, v is 0 at the positive y pole, 0.5 at the equator and 1 at the
        // other pole. The clamp keeps rounding from handing acos a value outside its range, and
        // the origin itself gets 0.
        v = wrap.sv * (r > 0 ? std::acos(std::clamp(local.y / r, -1.0f, 1.0f)) / 3.1415927f : 0.0f) - wrap.ov;
        break;
    }
    // Every other type is projected flat along z, so depth has no effect.
    default:
        u = wrap.su * local.x - wrap.ou;
        v = wrap.sv * local.y - wrap.ov;
        break;
    }
}

} // namespace rmcore
