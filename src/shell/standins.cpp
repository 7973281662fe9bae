// The stand-in windows.
#include "standins.h"

#include "shell/common/appstate.h"

#include "platform/prompts.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows a window that names the session's design, a modal list of the design files in
// DesignFolder, and a notice about copying data. They work with the rest of the program through
// session(): the list writes the chosen file into it, and the window reads it while being
// constructed. The session must therefore be filled before makePlainMainWindow() runs, because
// later changes do not reach the text or the window title.
QString inLanguage(const char* japanese, const char* english)
{
    return isJapaneseMode() ? QString::fromUtf8(japanese) : QString::fromUtf8(english);
}

class PlainMainWindow final : public QWidget {
public:
    PlainMainWindow()
    {
        setObjectName(QStringLiteral("MainView"));
        AppSession& s = session();
        // The browser below stores the whole file name as the title, so "plan.DTF" becomes "plan"
        // here. `s` is a reference: the session's own title is shortened, while DesignFileName
        // keeps its ending.
        if (s.DesignTitle.endsWith(QStringLiteral(".dtf"), Qt::CaseInsensitive))
            s.DesignTitle.chop(4);
        // StartMode 2 shows the full path of the existing file; any other value shows just the
        // title.
        QString what = s.StartMode == 2
                           ? inLanguage("図面ファイル: %1", "Design file: %1").arg(QDir(s.DesignFolder).filePath(s.DesignFileName))
                           : inLanguage("新しい図面: %1", "New design: %1").arg(s.DesignTitle);
        auto* label = new QLabel(what + QStringLiteral("\n\n") +
                                     inLanguage("この版では図面を開くことも編集することもまだできません。",
                                                "Opening and editing designs is not available in this version yet."),
                                 this);
        label->setObjectName(QStringLiteral("PlainMainText"));
        label->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        setWindowTitle(s.DesignTitle);
        resize(480, 200);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // DesignTitle and DesignFolder stay as they are.
        session().DesignFileName.clear();
        session().StartMode = 0;
        e->accept();
    }
};

} // namespace

// The window has no parent, so the caller must show it and delete it.
QWidget* makePlainMainWindow() { return new PlainMainWindow; }

void showPlainDesignBrowser()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("File"));
    dialog.setWindowTitle(inLanguage("図面を開く", "Open a design"));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("DesignList"));
    // The filter ignores case, so "PLAN.DTF" is listed too. The entries are bare names without the
    // folder.
    const QStringList files = QDir(session().DesignFolder)
                                  .entryList({QStringLiteral("*.dtf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    list->addItems(files);
    if (!files.isEmpty())
        list->setCurrentRow(0);
    auto* open = new QPushButton(QStringLiteral("ファイルを開く"), &dialog);
    open->setObjectName(QStringLiteral("OpenButton"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), &dialog);
    close->setObjectName(QStringLiteral("CloseButton"));
    QObject::connect(open, &QPushButton::clicked, &dialog, [&] {
        // In an empty folder nothing is selected, and the dialog stays open.
        if (!list->currentItem())
            return;
        session().DesignFileName = list->currentItem()->text();
        session().DesignTitle = session().DesignFileName;
        dialog.accept();
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
        session().DesignFileName.clear();
        dialog.reject();
    });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(session().DesignFolder, &dialog));
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    dialog.resize(420, 360);
    // exec() returns after the dialog has closed, so the handlers' references to these locals stay
    // valid while they can run.
    dialog.exec();
}

void showPlainDataCopyDialog()
{
    prompts().message(inLanguage("データのコピーはこの版ではまだできません。何もコピーしていません。",
                                 "Copying data from an older folder is not available in this version yet. Nothing was copied."),
                      inLanguage("データのコピー", "Copy data"));
}
