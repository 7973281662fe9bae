// The piece tree's handlers on a filled tree: drops that are refused silently, a drop on
// one's own child, and node clicks.
#include "mainview_support.h"
#include "shell/common/appstate.h"
#include "shell/mainview.h"
#include "shell/mainviewassembly.h"
#include "shell/piecetree.h"

#include "model/design.h"
#include "scripted_prompts.h"
#include "app_tables.h"

#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Builds a real main window without loading a design and fills its tree by hand: a and b under the
// root, c under a. The members are public because a test's derived class could not form pointers
// such as &PieceTreeTest::a_ to protected ones.
class PieceTreeTest : public testing::Test {
public:
    PieceTreeTest()
    {
        // The services record into this vector through its address, so tests clear it and must not
        // move it elsewhere.
        services_ = quietServices(&rebuilds_);
    }
    void SetUp() override
    {
        application_.texts.LanguageCode = QStringLiteral("JP");
        window_ = std::make_unique<MainView>(*document_, windowState_, session_, application_.colours, services_);
        tree_ = window_->control<QTreeWidget>(QStringLiteral("TreeView1"));
        handlers_ = window_->findChild<PieceTree*>();
        root_ = PieceTree::addNode(tree_, nullptr, QStringLiteral("root"), QStringLiteral("design"));
        // The number before the brace ties a node to its piece: dragging b, whose text starts with
        // 2, makes piece 2 the current one in the click test.
        a_ = PieceTree::addNode(tree_, root_, QStringLiteral("a"), QStringLiteral("1{ 2x4 } L= 910"));
        b_ = PieceTree::addNode(tree_, root_, QStringLiteral("b"), QStringLiteral("2{ 1x4 } L= 600"));
        child_ = PieceTree::addNode(tree_, a_, QStringLiteral("c"), QStringLiteral("group"));
        tree_->setCurrentItem(b_);
    }
    void TearDown() override { window_.reset(); }
    Design& design() { return document_->design; }

    AppTables application_;
    std::unique_ptr<Document> document_ = std::make_unique<Document>();
    MainViewState windowState_;
    AppSession session_;
    std::vector<int> rebuilds_; // the 3D rebuilds, which follow every redraw of the views here
    Services services_;
    std::unique_ptr<MainView> window_;
    // Not owned: the handlers and nodes belong to the window and are valid only from SetUp until
    // TearDown resets it.
    QTreeWidget* tree_ = nullptr;
    PieceTree* handlers_ = nullptr;
    QTreeWidgetItem *root_ = nullptr, *a_ = nullptr, *b_ = nullptr, *child_ = nullptr;
};

} // namespace

// A refused drop leaves the drag open, and the next dragOver replaces the dragged node. The
// closing drop of b on a proves both that the handlers still work after the refusals and that only
// an accepted drop ends the drag.
TEST_F(PieceTreeTest, RefusedDropsChangeNothingAndAskNothing)
{
    ScriptedPrompts prompts;
    struct Case {
        const char* name;
        QTreeWidgetItem* PieceTreeTest::*dragged;
        QTreeWidgetItem* PieceTreeTest::*target;
    };
    const Case cases[] = {
        {"on itself", &PieceTreeTest::a_, &PieceTreeTest::a_},
        {"the root", &PieceTreeTest::root_, &PieceTreeTest::b_},
        {"on its own parent", &PieceTreeTest::child_, &PieceTreeTest::a_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handlers_->dragOver(this->*c.dragged, true);
        handlers_->drop(this->*c.target);
        EXPECT_EQ(child_->parent(), a_);
        EXPECT_EQ(a_->parent(), root_);
        EXPECT_EQ(b_->parent(), root_);
        EXPECT_TRUE(handlers_->dragging());
    }
    // Checked before the accepted drop, so it speaks for the three refused ones alone.
    EXPECT_TRUE(prompts.asked().empty());

    handlers_->dragOver(b_, true);
    handlers_->drop(a_);
    EXPECT_EQ(b_->parent(), a_);
    EXPECT_FALSE(handlers_->dragging());
}

// Moving a node under its own child would cut the branch off from the root. Unlike the silent
// refusals this one shows a message, hence the scripted answer; the tree stays as it was and the
// drag stays open.
TEST_F(PieceTreeTest, DropOnOwnChildIsRefusedWithAMessage)
{
    ScriptedPrompts prompts;
    prompts.answerMessage(Answer::Ok);
    handlers_->dragOver(a_, true);
    handlers_->drop(child_);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("その移動は無理です。確認して適切な場所へ移動させてください。"));
    EXPECT_EQ(child_->parent(), a_);
    EXPECT_EQ(a_->parent(), root_);
    EXPECT_TRUE(handlers_->dragging());
}

// The piece comes from the dragged node, not from the clicked one: b is dragged and a clicked, yet
// piece 2 becomes current. The image follows the click instead: the clicked node gets 2 and the
// one clicked before falls back to 1.
TEST_F(PieceTreeTest, NodeClickTakesThePieceOfTheDraggedNodeOnce)
{
    design().PieceCount = 2;
    auto* pieces = window_->control<QListWidget>(QStringLiteral("List1"));
    // Pieces count from 1 and list rows from 0, so piece 2 needs a second row for its tick,
    // item(1).
    for (int i = 0; i < 2; ++i) {
        auto* line = new QListWidgetItem(QStringLiteral("line"), pieces);
        line->setCheckState(Qt::Unchecked);
    }
    // Setting a check state signals a change to the list's handler, so whatever the filling
    // recorded is dropped before counting.
    rebuilds_.clear();

    handlers_->nodeClick(b_); // no drag yet: no piece
    EXPECT_EQ(design().CurrentPiece, 0);
    EXPECT_EQ(PieceTree::image(b_), 2);
    EXPECT_TRUE(rebuilds_.empty());

    handlers_->dragOver(b_, true);
    handlers_->nodeClick(a_);
    EXPECT_EQ(design().CurrentPiece, 2);
    EXPECT_EQ(pieces->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(PieceTree::image(a_), 2);
    EXPECT_EQ(PieceTree::image(b_), 1);
    // The tick runs the piece list's own handler, which rebuilds as well.
    const std::vector<int> once{2, 2};
    EXPECT_EQ(rebuilds_, once);

    // Set by hand to a value the drag would not give: if the repeated click took the piece again,
    // it would be back at 2.
    design().CurrentPiece = 1;
    handlers_->nodeClick(a_); // the node clicked last: nothing
    EXPECT_EQ(design().CurrentPiece, 1);
    EXPECT_EQ(rebuilds_, once);
}
