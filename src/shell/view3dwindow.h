// The main window's 3D view: the view widget inside Picture1, the options, rotate
// buttons, size bar and timer, and the window's 3D services, all connected to every
// main window once registerView3D() has run.
#pragma once

#include <QWidget>

class Scene3D;

// The widget that shows the engine's picture and hands the mouse to the scene.
class View3DWidget : public QWidget {
    Q_OBJECT
public:
    View3DWidget(Scene3D& scene, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // A double click and a release do nothing in this view.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Scene3D& scene_;
};

// Makes every main window created from now on host the 3D view, and puts the real 3D
// services in place of the window's pending ones. Editing is registered first, so the
// 3D view can hand the edit commands its meshes. Called once at start-up.
void registerView3D();

// The scene of a main window, or null.
Scene3D* sceneOf(QWidget* mainView);
