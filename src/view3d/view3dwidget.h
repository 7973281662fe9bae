// The widget of the 3D view, which the main window puts inside Picture1.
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

