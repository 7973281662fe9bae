// The key of a piece's mesh: everything its prism is built from.
#include "meshkey.h"

// Copies the inputs of a prism build into one value, so that two builds can be compared with ==.
// An input missing here would let a rebuild keep a stale mesh. `piece` indexes Pieces unchecked.
PieceMeshKey pieceMeshKey(const Design& design, int32_t piece, const SceneCentre& c, const SceneInputs& in,
                          uint32_t colour, int32_t texture)
{
    const PieceRecord& p = design.Pieces[static_cast<size_t>(piece)];
    PieceMeshKey k;
    k.X = p.X;
    k.Y = p.Y;
    k.Z = p.Z;
    k.Length = p.Length;
    k.Corners = p.Corners;
    const MaterialRecord& m = materialOrEmpty(design, p.MaterialIndex);
    k.MaterialWidth = m.Width;
    k.MaterialThickness = m.Thickness;
    k.Orientation = p.Orientation;
    k.Shown = p.Shown != 0;
    k.Colour = colour;
    k.TextureMode = in.TextureMode;
    // OverlapMark is not copied: it acts through the texture chosen from it.
    k.Texture = texture;
    k.MeshAlpha = in.MeshAlpha;
    k.Wireframe = in.Wireframe;
    k.CentreX = c.X;
    k.CentreY = c.Y;
    k.CentreZ = c.Z;
    k.Size3D = in.Size3D;
    return k;
}
