// The printer choice window, laid out in twips from its table of controls.
#include "printerdialog.h"

#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Builds a fixed-size modal window from a table of rectangles in twips and ties its name box and
// three buttons to a Printers object held by reference. The constructor creates the controls,
// connects them by object name and then fills the box through load(). A pick from the list and the
// start of printing both set the current printer by the name in the box, while the property button
// edits the page layout of whichever printer that name finds. The window's answer is left in
// PrinterDialogResult.
struct DialogControl {
    const char* name;
    double left, top, width, height;
};
constexpr double FormLeft = 2760, FormTop = 3750, FormWidth = 6015, FormHeight = 1200;
constexpr DialogControl Combo{"Combo1", 180, 150, 4185, 315};
// The order must match the captions array in the constructor, which pairs text and rectangle by
// index. The names are looked up again by findChild() when the clicks are connected, so a name
// changed here must change there too.
constexpr DialogControl Buttons[] = {
    {"OKButton", 4440, 180, 975, 315},
    {"Command1", 3135, 690, 1215, 375},
    {"CancelButton", 4470, 690, 1215, 375},
};

} // namespace

Dialog1::Dialog1(Printers& printers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), printers_(printers)
{
    setObjectName(QStringLiteral("Dialog1"));
    setModal(true);
    setFixedSize(twipsRect(0, 0, FormWidth, FormHeight).size());
    move(twipsToPixels(FormLeft), twipsToPixels(FormTop));

    combo_ = new QComboBox(this);
    combo_->setObjectName(QString::fromUtf8(Combo.name));
    combo_->setEditable(true);
    // Typing must not complete to another printer's name.
    combo_->setCompleter(nullptr);
    // Without this, Enter in the editable box would add the typed text to the list as a new item.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    combo_->setGeometry(twipsRect(Combo.left, Combo.top, Combo.width, Combo.height));
    const QString captions[] = {printers.texts.properties, printers.texts.start, printers.texts.cancel};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString::fromUtf8(Buttons[i].name));
        b->setGeometry(twipsRect(Buttons[i].left, Buttons[i].top, Buttons[i].width, Buttons[i].height));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // click one.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(combo_, &QComboBox::activated, this, &Dialog1::pickPrinter);
    connect(findChild<QPushButton*>(QStringLiteral("OKButton")), &QPushButton::clicked, this, &Dialog1::showProperties);
    connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this, &Dialog1::startPrinting);
    connect(findChild<QPushButton*>(QStringLiteral("CancelButton")), &QPushButton::clicked, this, &Dialog1::reject);
    load();
}

Dialog1::~Dialog1()
{
    // The box's text field reports its last focus loss while the window is taken down,
    // and an editable box turns that into a pick; this object is gone by then.
    combo_->disconnect(this);
}

void Dialog1::load()
{
    setTitleAsWritten(this, printers_.texts.caption);
    combo_->setAccessibleName(printers_.texts.caption);
    // Adding to an empty box selects its first item; the blocker keeps these changes from being
    // reported as the user's.
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(printers_.deviceNames());
    // Clearing the index also clears the text field, so the current name has to be set after it.
    combo_->setCurrentIndex(-1);
    combo_->setEditText(printers_.currentName());
}

void Dialog1::pickPrinter() { printers_.makeCurrentByName(combo_->currentText()); }

void Dialog1::showProperties()
{
    // The page setup of the printer the box names, which need not be the current one.
    const int index = printers_.indexOf(combo_->currentText());
    // The box is editable, so its text may name no printer; then no page setup opens.
    if (index < 0)
        return;
    // A copy is edited and stored only when the page setup is accepted.
    QPageLayout layout = printers_.pageLayout(index);
    if (prompts().pageSetup(printers_.deviceNames()[index], layout))
        printers_.setPageLayout(index, layout);
}

void Dialog1::startPrinting()
{
    // A typed name may not have been reported as a pick, so the box is read once more.
    pickPrinter();
    printers_.PrinterDialogResult = 0;
    done(QDialog::Accepted);
}

void Dialog1::reject()
{
    printers_.PrinterDialogResult = -1;
    QDialog::reject();
}

void Dialog1::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Escape and click a default button on Enter. Accepting the event also
    // keeps it from reaching the parent.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
