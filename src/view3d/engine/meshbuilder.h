// MeshBuilder: vertices, normals and faces with colour, material, texture and texture
// coordinates, merged into other builders and shown by frames; Face: one of its faces.
#pragma once

#include "rmobject.h"

#include <initializer_list>
#include <span>
#include <vector>

class Material;
class Mesh;
class Texture;

class Face : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Face"); }

    bool AddVertexAndNormal(int32_t iVertex, int32_t iNormal);
    bool GetNormal(RmVector* lpNormal) const;
    bool GetVertex(int32_t iVertex, RmVector* lpVertex, RmVector* lpNormal) const;
    int32_t VertexCount() const;
    void setColor(uint32_t colour);
    std::shared_ptr<Face> Clone() const;
    uint32_t Color() const;
    void setMaterial(const ::Material& mt);
    std::shared_ptr<::Material> Material() const;
    void setTexture(const ::Texture& tx);
    std::shared_ptr<::Texture> Texture() const;
    int32_t AddVertex(float x, float y, float z);
    int32_t VertexIndex(int32_t iVertex) const;
    bool SetTextureCoordinates(int32_t iVertex, float x, float y);
    bool GetTextureCoordinates(int32_t iVertex, float* lpCoordinates) const;
    void setTextureTopology(int32_t topology);
    int32_t TextureTopology() const;
};

// A two-dimensional array of numbers with its own lower bounds, as a height field takes it.
struct NumberGrid {
    int32_t lower1 = 0, lower2 = 0;
    int32_t count1 = 0, count2 = 0;
    std::vector<double> values; // element (i, j) at (i - lower1) + count1 * (j - lower2)
    double at(int32_t i, int32_t j) const { return values[(i - lower1) + static_cast<size_t>(count1) * (j - lower2)]; }
};

class MeshBuilder : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("MeshBuilder"); }

    int32_t AddVertex(float x, float y, float z);
    int32_t AddNormal(float x, float y, float z);
    std::shared_ptr<::Face> CreateFace();
    std::shared_ptr<::Face> Face(int32_t iFace) const;
    bool GetBox(RmBox* lpD3DBox) const;
    bool GenerateNormals();
    bool GenerateNormals2(float CreaseAngle, int32_t Flags);
    int32_t NormalCount() const;
    int32_t VertexCount() const;
    int32_t FaceCount() const;
    bool SetNormal(int32_t NormalIndex, float x, float y, float z);
    bool GetNormal(int32_t NormalIndex, RmVector* lpD3DVector) const;
    bool SetVertex(int32_t VertexIndex, float x, float y, float z);
    bool GetVertex(int32_t VertexIndex, RmVector* lpD3DVector) const;
    void Load(const QString& filename);
    void LoadByName(const QString& filename, const QString& objectName);
    void LoadByIndex(const QString& filename, int32_t objectIndex);
    bool Save(const QString& filename, int32_t cFormat = 0, int32_t cOption = 0);
    bool size(float x, float y, float z);
    bool Translate(float x, float y, float z);
    void setColorSource(int32_t source);
    int32_t ColorSource() const;
    void setMaterial(const ::Material& mt);
    void setTexture(const ::Texture& tx);
    bool SetTextureCoordinates(int32_t VertexIndex, float x, float y);
    bool GetTextureCoordinates(int32_t VertexIndex, float* lpXY) const;
    void setTextureTopology(int32_t topology);
    void setColor(uint32_t colour);
    void setQuality(int32_t quality);
    int32_t Quality() const;
    void setPerspective(bool enable);
    bool Perspective() const;
    std::shared_ptr<Mesh> CreateMesh() const;
    int32_t AddObject(const D3drmObject& object);
    std::shared_ptr<MeshBuilder> Clone() const;
    void setVertexColor(int32_t VertexIndex, uint32_t colour);
    uint32_t VertexColor(int32_t VertexIndex) const;

    // The face builders take a 0-based list of vertex indices, as a list or one by one,
    // and give the index of the (last) face they made.
    int32_t AddFace(std::span<const int32_t> VertexIndices);
    int32_t AddFace(std::initializer_list<int32_t> VertexIndices) { return AddFace(std::span(VertexIndices.begin(), VertexIndices.size())); }
    int32_t AddFace2(std::span<const int32_t> VertexIndices);
    int32_t AddFace2(std::initializer_list<int32_t> VertexIndices) { return AddFace2(std::span(VertexIndices.begin(), VertexIndices.size())); }
    int32_t AddCurvedFace(std::span<const int32_t> VertexIndices);
    int32_t AddCurvedFace(std::initializer_list<int32_t> VertexIndices) { return AddCurvedFace(std::span(VertexIndices.begin(), VertexIndices.size())); }
    int32_t AddCurvedFace2(std::span<const int32_t> VertexIndices);
    int32_t AddCurvedFace2(std::initializer_list<int32_t> VertexIndices) { return AddCurvedFace2(std::span(VertexIndices.begin(), VertexIndices.size())); }

    // Ready-made shapes; each wants an empty builder and refuses with a message otherwise.
    // A size given by address that is 0 becomes R1 and is written back.
    void Cube(float R1, float* R2 = nullptr, float* r3 = nullptr);
    void Cylinder(int16_t n, float R1, float R2, float h);
    void Prism(int16_t n, float R1, float R2, float h);
    void Sphere(int16_t n, float R1, float* R2 = nullptr, float* r3 = nullptr, float* SpanAngle = nullptr);
    void Plot(const NumberGrid& d, double Xorg = 0, double Yorg = 0, double Xsize = 1, double Ysize = 1,
              bool bCurved = false, bool bOneSide = false);
    void Rotator(int16_t n, const std::vector<double>& xyData, float CreaseAngle = 0);

private:
    bool refuseUnlessEmpty(const char* member) const;
    int32_t addFaceWithNormals(std::span<const int32_t> indices, bool reversed, int32_t normal);
    int32_t addCurved(std::span<const int32_t> indices, bool reversed, int normalStep, int normalOffset);
};
