// The design browser "File": lists the designs of a folder as a list with dates or as
// thumbnails, filters them by initial, and hands back the design the user opens.
#pragma once

#include "browsermodel.h"
#include "filelisting.h"

#include <QDialog>
#include <optional>
#include <vector>

struct AppSession;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;

struct DesignChoice {
    QString fileName; // with its extension, e.g. "table.dtf"
    QString folder;
};

class DesignBrowser : public QDialog {
    Q_OBJECT
public:
    // `session` names the folder of the last design.
    explicit DesignBrowser(const AppSession& session, QWidget* owner = nullptr);

    // Prepares the window for a showing: the folder of the last design, every design of
    // it, the list shown.
    void load();
    // The design the user opened; nothing when the window was closed without one.
    const std::optional<DesignChoice>& choice() const { return choice_; }

    // The same as a click on thumbnail k (1..n).
    void selectThumbnail(int k);
    // The help message of the "?" button.
    void showFilterHelp();

private:
    void refreshFileList();
    void refreshFileView();
    void fillListRows();
    void showThumbnails();
    void chooseView();
    void showNoteWhenEmpty();
    void applyFilter();
    void openChosen();
    void deleteChosen();
    void listFolder(const QString& folder);
    void changeFolder();
    void openExplorer();
    void sortByColumn(int column);
    void placeStrip(int value);
    QString chosenName() const;
    // True, after telling the user, when `name` is listed for a file whose name is not
    // written in the system's characters.
    bool refuseForeignName(const QString& name) const;
    bool thumbnailsShown() const;

    const AppSession& session_;
    QLineEdit* folderBox_;
    QComboBox* initialsBox_;
    QPushButton* imageToggle_;
    QTreeWidget* list_;
    QLabel* emptyNote_; // Label1, shown only while neither the list nor the thumbnails show
    QWidget* thumbnailArea_;
    QWidget* strip_;
    QScrollBar* stripScroll_;
    std::vector<QLabel*> pictures_; // picture_btn(1..n)
    std::vector<QLabel*> captions_; // Label2(1..n)

    FileListing listing_{QStringLiteral("*.dtf")};
    ListSort sort_;
    std::vector<ListRow> rows_;
    std::optional<DesignChoice> choice_;
};

// Names the chosen design in `session` (DesignFileName and DesignTitle := its file
// name, DesignFolder := its folder) and returns true; without a choice nothing changes.
bool takeDesignChoice(const std::optional<DesignChoice>& choice, AppSession& session);

// Shows the browser modally over `owner`. When the user opened a design it sets the
// session's DesignFileName and DesignTitle to its file name and DesignFolder to its
// folder and returns true; otherwise it changes nothing and returns false.
bool runDesignBrowser(AppSession& session, QWidget* owner = nullptr);
