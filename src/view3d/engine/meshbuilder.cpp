// MeshBuilder and Face members: one engine call each, apart from the face builders, the
// dispatch of AddObject by class, the fixed load and save flags and the messages.
#include "meshbuilder.h"

#include "frame.h"
#include "mesh.h"
#include "texture.h"

// Builds and edits geometry held by the engine: vertices and normals are added to the builder
// first, then faces refer to them by index. The AddFace family creates an empty face, appends one
// vertex and normal pair per corner and returns the index of the new face. Flat faces bring their
// own normal, while curved ones compute normal indices from vertex indices and so rely on how the
// caller laid out the normals. Loading and saving pass fixed flags, and AddObject picks the engine
// call by the object's run-time class.
bool Face::AddVertexAndNormal(int32_t iVertex, int32_t iNormal) { return d3dAddVertexAndNormal(lp, iVertex, iNormal) != 0; }
bool Face::GetNormal(RmVector* lpNormal) const { return d3dGetNormalFC(lp, lpNormal) != 0; }
bool Face::GetVertex(int32_t iVertex, RmVector* lpVertex, RmVector* lpNormal) const
{
    return d3dGetVertexFC(lp, iVertex, lpVertex, lpNormal) != 0;
}
int32_t Face::VertexCount() const { return d3dGetVertexCountFC(lp); }
void Face::setColor(uint32_t colour) { d3dSetColorFC(lp, colour); }
std::shared_ptr<Face> Face::Clone() const { return adoptHandle<Face>(d3dClone(lp, RmClass::Face)); }
uint32_t Face::Color() const { return d3dGetColorFC(lp); }
void Face::setMaterial(const ::Material& mt) { d3dSetMaterialFC(lp, mt.lp); }
std::shared_ptr<::Material> Face::Material() const { return adoptHandle<::Material>(d3dGetMaterialFC(lp)); }
void Face::setTexture(const ::Texture& tx) { d3dSetTextureFC(lp, tx.lp); }
std::shared_ptr<::Texture> Face::Texture() const { return adoptHandle<::Texture>(d3dGetTextureFC(lp)); }
int32_t Face::AddVertex(float x, float y, float z) { return d3dAddVertexFC(lp, x, y, z); }
int32_t Face::VertexIndex(int32_t iVertex) const { return d3dGetVertexIndex(lp, iVertex); }
bool Face::SetTextureCoordinates(int32_t iVertex, float x, float y) { return d3dSetTextureCoordFC(lp, iVertex, x, y) != 0; }
// lpCoordinates needs room for two floats, the pair that SetTextureCoordinates takes as x and y.
bool Face::GetTextureCoordinates(int32_t iVertex, float* lpCoordinates) const
{
    return d3dGetTextureCoordFC(lp, iVertex, lpCoordinates) != 0;
}
void Face::setTextureTopology(int32_t topology) { d3dSetTextureTopoFC(lp, topology); }
int32_t Face::TextureTopology() const { return d3dGetTextureTopoFC(lp); }

int32_t MeshBuilder::AddVertex(float x, float y, float z) { return d3dAddVertexMB(lp, x, y, z); }
// The returned number is what AddVertexAndNormal expects as iNormal; AddFace passes it on
// directly.
int32_t MeshBuilder::AddNormal(float x, float y, float z) { return d3dAddNormalMB(lp, x, y, z); }
// Inside MeshBuilder the name Face means the member function, hence the colons before the class in
// the template argument.
std::shared_ptr<Face> MeshBuilder::CreateFace() { return adoptHandle<::Face>(d3dCreateFaceMB(lp)); }
std::shared_ptr<Face> MeshBuilder::Face(int32_t iFace) const { return adoptHandle<::Face>(d3dGetFace(lp, iFace)); }
bool MeshBuilder::GetBox(RmBox* lpD3DBox) const { return d3dGetBoxMB(lp, lpD3DBox) != 0; }
bool MeshBuilder::GenerateNormals() { return d3dGenerateNormals(lp) != 0; }
bool MeshBuilder::GenerateNormals2(float CreaseAngle, int32_t Flags) { return d3dGenerateNormals2(lp, CreaseAngle, Flags) != 0; }
int32_t MeshBuilder::NormalCount() const { return d3dGetNormalCountMB(lp); }
int32_t MeshBuilder::VertexCount() const { return d3dGetVertexCountMB(lp); }
int32_t MeshBuilder::FaceCount() const { return d3dGetFaceCount(lp); }
bool MeshBuilder::SetNormal(int32_t i, float x, float y, float z) { return d3dSetNormalMB(lp, i, x, y, z) != 0; }
bool MeshBuilder::GetNormal(int32_t i, RmVector* v) const { return d3dGetNormalMB(lp, i, v) != 0; }
bool MeshBuilder::SetVertex(int32_t i, float x, float y, float z) { return d3dSetVertexMB(lp, i, x, y, z) != 0; }
bool MeshBuilder::GetVertex(int32_t i, RmVector* v) const { return d3dGetVertexMB(lp, i, v) != 0; }

void MeshBuilder::Load(const QString& filename)
{
    loadOrWarn(d3dLoadMB, lp, filename, nullptr, LoadFlags::First, ObjectLoadFailed, "MeshBuilder.Load");
}

void MeshBuilder::LoadByName(const QString& filename, const QString& objectName)
{
    // The engine gets a bare pointer into this array, so the local keeps the bytes alive for the
    // whole load.
    const QByteArray name = toEngineText(objectName);
    loadOrWarn(d3dLoadMB, lp, filename, name.constData(), LoadFlags::ByName, ObjectLoadFailed, "MeshBuilder.LoadByName");
}

void MeshBuilder::LoadByIndex(const QString& filename, int32_t objectIndex)
{
    // The selector argument is untyped: here it points to an integer, in LoadByName to text. The
    // flag tells the engine which, so the two must be changed together.
    loadOrWarn(d3dLoadMB, lp, filename, &objectIndex, LoadFlags::ByPosition, ObjectLoadFailed, "MeshBuilder.LoadByIndex");
}

bool MeshBuilder::Save(const QString& filename, int32_t, int32_t)
{
    // An empty builder is refused before the engine is asked to write, so no save is attempted for
    // it.
    if (VertexCount() == 0) {
        layerWarning(QStringLiteral("保存すべき頂点がありません。"));
        return false;
    }
    // Binary format with normals, texture coordinates, materials and texture names,
    // whatever the caller asked for.
    return d3dSaveMB(lp, toEngineText(filename), 0, 15) != 0;
}

// Unlike Mesh::size, a 0 is passed on as it stands and does not take the value of x.
bool MeshBuilder::size(float x, float y, float z) { return d3dScaleMB(lp, x, y, z) != 0; }
bool MeshBuilder::Translate(float x, float y, float z) { return d3dTranslateMB(lp, x, y, z) != 0; }
void MeshBuilder::setColorSource(int32_t source) { d3dSetColorSource(lp, source); }
int32_t MeshBuilder::ColorSource() const { return d3dGetColorSource(lp); }
void MeshBuilder::setMaterial(const ::Material& mt) { d3dSetMaterialMB(lp, mt.lp); }
void MeshBuilder::setTexture(const ::Texture& tx) { d3dSetTextureMB(lp, tx.lp); }
bool MeshBuilder::SetTextureCoordinates(int32_t i, float x, float y) { return d3dSetTextureCoordMB(lp, i, x, y) != 0; }
bool MeshBuilder::GetTextureCoordinates(int32_t i, float* lpXY) const { return d3dGetTextureCoordMB(lp, i, lpXY) != 0; }
void MeshBuilder::setTextureTopology(int32_t topology) { d3dSetTextureTopoMB(lp, topology); }
void MeshBuilder::setColor(uint32_t colour) { d3dSetColorMB(lp, colour); }
void MeshBuilder::setQuality(int32_t quality) { d3dSetQuality(lp, quality); }
int32_t MeshBuilder::Quality() const { return d3dGetQuality(lp); }
void MeshBuilder::setPerspective(bool enable) { d3dSetPerspective(lp, enable ? 1 : 0); }
bool MeshBuilder::Perspective() const { return d3dGetPerspective(lp) != 0; }
std::shared_ptr<Mesh> MeshBuilder::CreateMesh() const { return adoptHandle<Mesh>(d3dCreateMeshMB(lp)); }
std::shared_ptr<MeshBuilder> MeshBuilder::Clone() const { return adoptHandle<MeshBuilder>(d3dClone(lp, RmClass::Builder)); }
void MeshBuilder::setVertexColor(int32_t i, uint32_t colour) { d3dSetVertexColor(lp, i, colour); }
uint32_t MeshBuilder::VertexColor(int32_t i) const { return d3dGetVertexColor(lp, i); }

int32_t MeshBuilder::AddObject(const D3drmObject& object)
{
    // A class outside these four tests, such as ProgressiveMesh, which does not derive from Mesh,
    // falls through to the warning and yields 0.
    if (dynamic_cast<const Mesh*>(&object))
        return d3dAddMesh(lp, object.lp);
    if (dynamic_cast<const MeshBuilder*>(&object))
        return d3dAddMeshBuilder(lp, object.lp);
    if (dynamic_cast<const ::Face*>(&object))
        return d3dAddFace(lp, object.lp);
    if (dynamic_cast<const Frame*>(&object))
        return d3dAddFrame(lp, object.lp);
    layerWarning(object.typeName() + QStringLiteral("\rオブジェクトの種類が不正です。"), QStringLiteral("MeshBuilder.AddObject"));
    return 0;
}

// Every corner gets the same normal index, which makes the face flat shaded as far as its normals
// go.
int32_t MeshBuilder::addFaceWithNormals(std::span<const int32_t> indices, bool reversed, int32_t normal)
{
    auto face = CreateFace();
    // Reversing the corner order turns the face to the other side. For indices 4, 5, 6 the first
    // step reads position 3 - 1 - 0 = 2, so the corners are added as 6, 5, 4.
    for (size_t p = 0; p < indices.size(); ++p)
        face->AddVertexAndNormal(indices[reversed ? indices.size() - 1 - p : p], normal);
    // The new face is the last one, so its index is the count less one: with 3 faces before, the
    // result is 3.
    return FaceCount() - 1;
}

// The normal's index is derived from the vertex's, so neighbouring faces that share a vertex share
// its normal too, and the edge between them looks smooth.
int32_t MeshBuilder::addCurved(std::span<const int32_t> indices, bool reversed, int normalStep, int normalOffset)
{
    auto face = CreateFace();
    for (size_t p = 0; p < indices.size(); ++p) {
        const int32_t v = indices[reversed ? indices.size() - 1 - p : p];
        // Vertex 5 uses normal 5 with step 1 and offset 0. With step 2 it uses normal 10 for
        // offset 0 and normal 11 for offset 1.
        face->AddVertexAndNormal(v, normalStep * v + normalOffset);
    }
    return FaceCount() - 1;
}

int32_t MeshBuilder::AddFace(std::span<const int32_t> VertexIndices)
{
    // The added normal has zero length and so no direction yet; SetNormal can give it one later.
    // Each call adds its own, so flat faces do not share normals.
    return addFaceWithNormals(VertexIndices, false, AddNormal(0, 0, 0));
}

int32_t MeshBuilder::AddFace2(std::span<const int32_t> VertexIndices)
{
    // Front and back each get a normal of their own, since they face opposite ways. Only the
    // back's index is returned: with 4 faces before, the front is 4, the back is 5, and 5 comes
    // back.
    addFaceWithNormals(VertexIndices, false, AddNormal(0, 0, 0));
    return addFaceWithNormals(VertexIndices, true, AddNormal(0, 0, 0));
}

// Expects normal i to belong to vertex i, so the caller adds one normal for each vertex in the
// same order.
int32_t MeshBuilder::AddCurvedFace(std::span<const int32_t> VertexIndices) { return addCurved(VertexIndices, false, 1, 0); }

int32_t MeshBuilder::AddCurvedFace2(std::span<const int32_t> VertexIndices)
{
    // Expects two normals per vertex, interleaved: the even index 2v for the front, the odd index
    // 2v + 1 for the back. As in AddFace2, the back's index is returned.
    addCurved(VertexIndices, false, 2, 0);
    return addCurved(VertexIndices, true, 2, 1);
}

bool MeshBuilder::refuseUnlessEmpty(const char* member) const
{
    // True means refused, so a caller has to stop on it. Vertices alone decide: a builder that
    // holds just normals still counts as empty.
    if (VertexCount() < 1)
        return false;
    layerWarning(QStringLiteral("このメソッドはMeshBuilderオブジェクトが空の状態で実行してください。"),
                 QStringLiteral("MeshBuilder.") + QString::fromLatin1(member));
    return true;
}
