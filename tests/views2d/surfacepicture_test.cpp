// The views keep their painted surfaces and paint again only where figures changed:
// after every step of the table each view must show what a whole painting shows, pixel
// for pixel, and a small edit must repaint a small part.
#include "views2d_fixtures.h"
#include "views2d/viewpaint.h"

#include <QPainter>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr QSize ViewSize(500, 328);

struct SurfacePictureTest : ViewsTest {
    GrainPictures grain;
    std::array<uint32_t, Capacity::Colours + 1> colours{};

    void SetUp() override
    {
        ViewsTest::SetUp();
        // Pieces of every orientation, some crossing, some in one place, one with
        // slanted (inset) corners, one reaching out of the view.
        for (int i = 0; i < 24; ++i)
            addPiece(*design, static_cast<float>(150 + (i % 6) * 310), static_cast<float>(40 + (i / 6) * 170),
                     static_cast<float>(60 + (i % 4) * 140), static_cast<float>(500 + 40 * i),
                     static_cast<int16_t>(i % 6 + 1));
        design->Pieces[5].Corners = {0, 30, 20, 25, 10, 0, 0, 0, 0};
        design->Pieces[9].X = design->Pieces[8].X;
        design->Pieces[9].Y = design->Pieces[8].Y;
        design->Pieces[9].Z = design->Pieces[8].Z;
        design->Pieces[9].Orientation = design->Pieces[8].Orientation;
        design->Pieces[9].Selected = FlagTrue;
        design->Pieces[20].X = 2300;
        design->CurrentPiece = 12;
        for (size_t c = 1; c < colours.size(); ++c)
            colours[c] = rgbColour(static_cast<int>(c * 37 % 256), static_cast<int>(c * 91 % 256), 200);
        views.setFillColours(&colours);
        s.LoadComplete = 1;
        views.size_Change();
        views.RedrawViews();
    }

    // A painting of `size` pixels at `ratio` device pixels to a pixel.
    QImage paint(ViewId v, QSize size = ViewSize, qreal ratio = 1)
    {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        const ViewTransform t = viewTransform(s, v, ViewSize);
        v == ViewId::Front ? paintFrontView(p, views, t, grain) : paintTopView(p, views, t, grain);
        return image;
    }
};

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

struct Step {
    const char* name;
    std::function<void(SurfacePictureTest&)> run;
    bool small; // repaints a small part of each view
};

void redraw(SurfacePictureTest& t) { t.views.RedrawViews(); }
PieceRecord& piece(SurfacePictureTest& t, int i) { return t.design->Pieces[static_cast<size_t>(i)]; }

const Step Steps[] = {
    {"nothing", [](SurfacePictureTest& t) { redraw(t); }, true},
    {"the current piece moves a millimetre", [](SurfacePictureTest& t) { piece(t, 12).X += 1, redraw(t); }, true},
    {"a piece moves across others", [](SurfacePictureTest& t) { piece(t, 3).Z += 200, redraw(t); }, true},
    {"a piece is selected", [](SurfacePictureTest& t) { piece(t, 7).Selected = FlagTrue, redraw(t); }, false},
    {"the piece under a selected one moves", [](SurfacePictureTest& t) { piece(t, 8).X += 1, redraw(t); }, true},
    {"it comes back under it", [](SurfacePictureTest& t) { piece(t, 8).X -= 1, redraw(t); }, true},
    {"slanted corners change", [](SurfacePictureTest& t) { piece(t, 5).Corners[2] = 45, redraw(t); }, true},
    {"the current piece changes", [](SurfacePictureTest& t) { t.design->CurrentPiece = 2, redraw(t); }, true},
    {"a piece leaves the view", [](SurfacePictureTest& t) { piece(t, 20).X = 9000, redraw(t); }, true},
    {"a piece is added", [](SurfacePictureTest& t) { addPiece(*t.design, 700, 500, 300, 800, 3), redraw(t); }, true},
    {"the last piece goes", [](SurfacePictureTest& t) { --t.design->PieceCount, redraw(t); }, true},
    {"colours by part", [](SurfacePictureTest& t) { t.s.ColourByPart = true, redraw(t); }, false},
    {"a part colour changes", [](SurfacePictureTest& t) { t.colours[1] = rgbColour(9, 9, 9), redraw(t); }, false},
    {"the grid step changes", [](SurfacePictureTest& t) { t.views.gridComboChange(QStringLiteral("100")); }, false},
    {"the views scroll", [](SurfacePictureTest& t) { t.s.DispSC.setValue(t.s.DispSC.Value() + 37); }, false},
    {"a piece moves after the scroll", [](SurfacePictureTest& t) { piece(t, 14).Y += 3, redraw(t); }, true},
    {"the views zoom", [](SurfacePictureTest& t) { t.s.size.setValue(5); }, false},
    {"a piece moves after the zoom", [](SurfacePictureTest& t) { piece(t, 15).Y -= 2, redraw(t); }, true},
};

} // namespace

TEST_F(SurfacePictureTest, EveryPaintShowsWhatAWholePaintingShows)
{
    paint(ViewId::Front);
    paint(ViewId::Top);
    for (const Step& step : Steps) {
        SCOPED_TRACE(step.name);
        step.run(*this);
        for (ViewId v : {ViewId::Front, ViewId::Top}) {
            SCOPED_TRACE(v == ViewId::Front ? "front" : "top");
            const QImage kept = paint(v);
            int repainted = 0;
            for (const QRect& r : views.surfacePicture(v).repainted())
                repainted += r.width() * r.height();
            views.surfacePicture(v).drop();
            const QImage whole = paint(v);
            const int differing = differingPixels(kept, whole);
            EXPECT_EQ(differing, 0);
            if (step.small) {
                EXPECT_LT(repainted, ViewSize.width() * ViewSize.height() / 4);
            }
            if (differing != 0) {
                kept.save(QStringLiteral("surface-%1-%2-kept.png").arg(&step - Steps).arg(int(v)));
                whole.save(QStringLiteral("surface-%1-%2-whole.png").arg(&step - Steps).arg(int(v)));
            }
        }
    }
}

// On a device of another size the view is painted straight onto it; the kept picture
// copied in shows the same pixels.
TEST_F(SurfacePictureTest, TheKeptPictureShowsWhatPaintingStraightOntoTheDeviceShows)
{
    piece(*this, 20).X = 900; // nothing crosses the view's edge
    redraw(*this);
    for (ViewId v : {ViewId::Front, ViewId::Top}) {
        const QImage kept = paint(v);
        const QImage straight = paint(v, ViewSize + QSize(7, 5)).copy(QRect(QPoint(0, 0), ViewSize));
        EXPECT_EQ(differingPixels(kept, straight), 0);
    }
}

// The widgets copy their kept pictures in, before and after an edit. On a screen of
// another pixel ratio they paint at that ratio, as a painting made at it does.
TEST_F(SurfacePictureTest, TheViewWidgetsShowWhatAPaintingShows)
{
    QWidget window;
    const ViewControls controls = layOutViewWidgets(views, window, grain);
    for (int edit = 0; edit < 2; ++edit) {
        SCOPED_TRACE(edit);
        if (edit == 1) {
            piece(*this, 12).X += 40;
            redraw(*this);
        }
        for (ViewId v : {ViewId::Front, ViewId::Top}) {
            OrthoView* view = v == ViewId::Front ? controls.Front : controls.Top;
            const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            views.surfacePicture(v).drop();
            const QImage painted = paint(v, ViewSize, view->devicePixelRatioF());
            ASSERT_EQ(shown.size(), painted.size());
            EXPECT_EQ(differingPixels(shown, painted), 0);
        }
    }
}
