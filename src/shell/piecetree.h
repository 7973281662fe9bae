// The piece tree of the main window (TreeView1 with its closing panel Tree_view). Nothing
// in the program fills or shows it; its handlers keep the behaviour a filled tree has:
// a node click makes the piece of the dragged node current, a drop re-parents a node.
#pragma once

#include <QObject>
#include <QPointer>

class MainView;
class QTreeWidget;
class QTreeWidgetItem;

class PieceTree : public QObject {
    Q_OBJECT
public:
    // Hooks the tree's clicks and the close button of `window`.
    explicit PieceTree(MainView& window);

    // Node key (the tree's "Tag" is the key of the node clicked last) and image number.
    static QString key(const QTreeWidgetItem* node);
    static int image(const QTreeWidgetItem* node);
    static QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& key, const QString& text);

    void nodeClick(QTreeWidgetItem* node);
    void doubleClick() { doubleClicked_ = true; }
    // A drag over the tree: the node under the pointer is the drop target; on entering,
    // the first node with the same text is recorded as the dragged node.
    void dragOver(QTreeWidgetItem* node, bool entering);
    void drop(QTreeWidgetItem* target);

    bool dragging() const { return dragging_; }
    QTreeWidgetItem* draggedNode() const;

private:
    QTreeWidget* tree() const;
    QTreeWidgetItem* nodeWithKey(const QString& key) const;

    MainView& window_;
    int draggedIndex_ = -1; // position in the tree's node order; -1 until a drag entered
    bool dragging_ = false;
    bool doubleClicked_ = false;
    QTreeWidgetItem* dropTarget_ = nullptr;
};
