// The piece tree's node click and drag-and-drop.
#include "piecetree.h"

#include "shell/common/appstate.h"
#include "mainview.h"
#include "views2d/views2d.h"

#include "model/design.h"
#include "platform/prompts.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Key and image number are stored in column 0 of the node itself, so they go with it when a drop
// moves it to another parent.
constexpr int KeyRole = Qt::UserRole;
// 1 for a node at rest, 2 for the one clicked last. The root stays at 1.
constexpr int ImageRole = Qt::UserRole + 1;

// Lists parents before their children, in tree order. draggedIndex_ is a position in this list, so
// dragOver and draggedNode must both count by it.
std::vector<QTreeWidgetItem*> allNodes(QTreeWidget* tree)
{
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

// A node counts as lying under itself, because the climb starts at the node and not at its parent.
bool liesUnder(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* p = node; p; p = p->parent())
        if (p == ancestor)
            return true;
    return false;
}

} // namespace

// As a child of the window this object is deleted with it. The window's controls must already be
// built, since the connections are made here.
PieceTree::PieceTree(MainView& window) : QObject(&window), window_(window)
{
    connect(tree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClick(node); });
    connect(tree(), &QTreeWidget::itemDoubleClicked, this, [this] { doubleClick(); });
    connect(window.controls().Command17, &QAbstractButton::clicked, this,
            [this] { window_.controls().Tree_view->hide(); });
    // Empty means that no node was clicked yet; nodeClick then has no former node to put back to
    // image 1.
    tree()->setProperty("Tag", QString());
}

QTreeWidget* PieceTree::tree() const { return window_.controls().TreeView1; }

QString PieceTree::key(const QTreeWidgetItem* node) { return node->data(0, KeyRole).toString(); }
int PieceTree::image(const QTreeWidgetItem* node) { return node->data(0, ImageRole).toInt(); }

// With a parent given, the tree argument is not used: the node goes last among the parent's
// children. Without one it becomes the last top-level node.
QTreeWidgetItem* PieceTree::addNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, text);
    node->setData(0, KeyRole, key);
    node->setData(0, ImageRole, 1);
    return node;
}

QTreeWidgetItem* PieceTree::nodeWithKey(const QString& k) const
{
    for (QTreeWidgetItem* n : allNodes(tree()))
        if (key(n) == k)
            return n;
    return nullptr;
}

QTreeWidgetItem* PieceTree::draggedNode() const
{
    const auto nodes = allNodes(tree());
    // Gives null before any drag has entered, and also when the tree has since shrunk below the
    // recorded position.
    return draggedIndex_ >= 0 && draggedIndex_ < static_cast<int>(nodes.size()) ? nodes[draggedIndex_] : nullptr;
}

void PieceTree::nodeClick(QTreeWidgetItem* node)
{
    doubleClicked_ = false;
    const QString tag = tree()->property("Tag").toString();
    // A second click on the same node ends here, so the scene is not rebuilt again.
    if (key(node) == tag)
        return;
    if (key(node) != QLatin1String("root"))
        node->setData(0, ImageRole, 2);
    if (tag != QLatin1String("root") && !tag.isEmpty())
        if (QTreeWidgetItem* last = nodeWithKey(tag))
            last->setData(0, ImageRole, 1);
    // The piece comes from the node the last drag recorded; without one there is none.
    if (QTreeWidgetItem* dragged = draggedNode()) {
        const QString text = dragged->text(0);
        // The search starts at 1, so a brace in first place does not count. For "12 {abc}" brace
        // is 3, the text before it is "12 " and the piece is 12; without a brace the result is -1
        // and the test below fails.
        const int brace = text.indexOf(QLatin1Char('{'), 1);
        Design& design = window_.document().design;
        bool ok = false;
        const int piece = text.left(brace).trimmed().toInt(&ok);
        if (brace > 0 && ok && piece >= 1 && piece <= design.PieceCount) {
            design.CurrentPiece = piece;
            QListWidget* pieces = window_.controls().List1;
            // Pieces count from 1 and list rows from 0: piece 12 is row 11.
            if (QListWidgetItem* line = pieces->item(piece - 1))
                line->setCheckState(Qt::Checked);
            // CurrentPiece is already set here, so the views and the scene are drawn with the new
            // piece; the rebuild comes before the render.
            const View3DServices& view3d = window_.services().view3d;
            window_.views().RedrawViews();
            view3d.RebuildScene3D(window_, design.PieceCount);
            view3d.Render3D(window_);
            pieces->setFocus();
        }
    }
    tree()->setCurrentItem(node);
    // Written last, because the steps above still need the key of the node clicked before.
    tree()->setProperty("Tag", key(node));
}

void PieceTree::dragOver(QTreeWidgetItem* node, bool entering)
{
    // Follows the pointer on every call, while the dragged node's index is set only on entering.
    dropTarget_ = node;
    if (entering && node) {
        const auto nodes = allNodes(tree());
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]->text(0) == node->text(0)) {
                draggedIndex_ = static_cast<int>(i);
                break;
            }
    }
    dragging_ = true;
}

void PieceTree::drop(QTreeWidgetItem* target)
{
    dropTarget_ = target;
    if (target) {
        QTreeWidgetItem* dragged = draggedNode();
        QTreeWidgetItem* selected = tree()->currentItem();
        // Leaves the tree as it is for a top-level node, for a drop on the node itself or when no
        // node is current. The parent is compared by text, so a different node with the parent's
        // text is refused as well.
        if (!dragged || target == dragged || !dragged->parent() || target->text(0) == dragged->parent()->text(0) ||
            !selected || !nodeWithKey(key(selected)))
            return;
        // Hanging a node below its own descendant would close a loop and cut the branch off from
        // the tree.
        if (liesUnder(target, dragged)) {
            const bool japanese = isJapaneseMode();
            prompts().message(uiText(187, QStringLiteral("その移動は無理です。確認して適切な場所へ移動させてください。")),
                              japanese ? QString() : uiText(188, {}),
                              japanese ? MessageButtons::Ok : MessageButtons::OkCancel,
                              japanese ? MessageIcon::Critical : MessageIcon::Information);
            return;
        }
        // removeChild hands the node over without deleting it, and its children stay with it. It
        // must come first, since addChild does not take a node that still has a parent.
        dragged->parent()->removeChild(dragged);
        target->addChild(dragged);
    }
    dropTarget_ = nullptr;
    dragging_ = false;
}
