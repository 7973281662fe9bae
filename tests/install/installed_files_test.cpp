// The installed executable's folder holds nothing but the executable; its own files lie in
// the data folder, which the program must find from the executable's path. A wrong folder
// would show only as empty texts, missing pictures and default cursors.
#include "platform/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString InstalledBin = QStringLiteral(KURVAST_INSTALLED_BINDIR);

// Every file the program reads from its folder, by who reads it.
const char* const ProgramFiles[] = {
    // language texts; the splash and the window icon
    "Language.txt", "splash_logo.png", "splash_title.png", "kurvast.png",
    // the main window's toolbar, option and dimension buttons, both editions
    "tb_add.bmp", "tb_copy.bmp", "tb_delete.bmp", "tb_turn.bmp", "tb_undo.bmp", "tb_repeat.bmp",
    "tb_move.bmp", "tb_selectall.bmp", "tb_measure.bmp", "tb_overlap.bmp", "tb_save.bmp",
    "tb_load.bmp", "tb_partlist.bmp", "tb_zairyotori.bmp", "tb_help.bmp", "calc.bmp",
    "opt_rotate.bmp", "opt_wire.bmp", "opt_clear.bmp", "opt_centre.bmp", "opt_colour.bmp",
    "dim_vertical.bmp", "dim_horizontal.bmp", "dim_delete.bmp", "dim_print.bmp", "dim_colour.bmp",
    "addnew_iconE.bmp", "kaiten_iconE.bmp", "deleteE.bmp", "measureE.bmp", "save_icon_E.bmp",
    "load_iconE.bmp", "PartlistE.bmp", "zairyotoriE.bmp",
    // banners and the navigation help
    "banner.bmp", "UKLABEL.bmp", "logo.bmp", "navmouse.bmp",
    // wood grain of the 2D and 3D views
    "mokume_X.bmp", "mokume_Y.bmp", "mokume_Z.bmp",
    // the stretch handles' cursors
    "migiC.ico", "hidariC.ico", "ueC.ico", "shitac.ico",
    // the update pages of the version check
    "verup.html", "verup_en.html",
};

TEST(InstalledFiles, ProgramFindsEveryFileItReadsFromTheInstalledExecutable)
{
    ASSERT_TRUE(QFileInfo(InstalledBin + QStringLiteral("/kurvast")).isExecutable()) << InstalledBin.toStdString();
    const QString folder = appFolderFor(InstalledBin);
    EXPECT_NE(folder, InstalledBin);
    for (const char* name : ProgramFiles) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).isFile()) << folder.toStdString();
    }
}

TEST(InstalledFiles, TreeHoldsTheLanguageFileOfOneEdition)
{
    // "Languageuk.txt" alone switches the program to English.
    const bool english = QFileInfo(appFolderFor(InstalledBin) + QStringLiteral("/Languageuk.txt")).exists();
    EXPECT_EQ(english, bool(KURVAST_ENGLISH_EDITION));
}

TEST(InstalledFiles, BuildTreeKeepsTheFilesBesideTheExecutable)
{
    const QString here = QCoreApplication::applicationDirPath();
    EXPECT_EQ(appFolderFor(here), here);
}

} // namespace
