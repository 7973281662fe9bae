// The program's two folders: AppFolder with the program's own files (language files,
// pictures, cursors, update pages) and UserFolder in the user's documents (designs,
// settings). Paths use "/". Also the file names that are not written in the system's
// characters.
#pragma once

#include <QString>
#include <QStringList>

QString AppFolder();
QString UserFolder();

// AppFolder for an executable in executableFolder: that folder itself when an entry named
// "Language.txt" or "Languageuk.txt" of any kind lies there (the build tree, or a copy of
// its bin folder); else the installed data folder (../share/kurvast from bin/).
QString appFolderFor(const QString& executableFolder);

// True for any entry at `path`, whatever its kind: a link that leads nowhere counts too.
bool entryExists(const QString& path);

// True when nothing is at the end of `path`'s links: no entry of that name, or a link (or
// a chain of them) to a name that is not there, where the atomic write makes the file.
// A chain that loops or holds too many links is there: a file that cannot be read, and
// through which nothing can be written, not one to make.
bool isMissingFile(const QString& path);

// True for a path of 4,096 bytes or more in the file-name encoding: longer than any the
// system takes, so it names no file and is refused where it is read, before a message
// or a file call has to deal with it.
bool isOverlongPath(const QString& path);

// Qt reads file names as UTF-8, the system's characters for them, and shows each byte
// it cannot read as U+FFFD; a path made of that text names another file or none. Names
// copied from Windows or unpacked from its archives keep their CP932 bytes.
// The names, as Qt shows them, of the regular files of `folder` (links to them too, not
// hidden ones) whose names are not UTF-8; Qt's own listing leaves them out.
QStringList foreignFileNames(const QString& folder);
// True when `name` stands for such an entry of `folder` and for no entry spelt so.
bool isForeignEntryName(const QString& folder, const QString& name);
// The message for a file whose name is not written in the system's characters, with the
// path as the program shows it: such a name cannot be reached, which is not the same as
// a missing file.
QString foreignNameText(const QString& path);
