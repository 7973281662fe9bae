// The edition's wording of the lower layers' failure texts.
#include "editionwords.h"

#include "shell/common/appstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <memory>

namespace {

// clang-format off
constexpr EditionWord Words[] = {
    {"materials", "%1 holds more than %2 materials.", 279, "%1 には材料が%2件より多く入っています。"},
    {"materials", "%1: the type %2 is not a number.", 278, "%1: 材料の種類 %2 が数字ではありません。"},
    {"materials", "The file holds no record.", 199, "ファイルにデータがありません。"},
    {"materials", "The design takes the six built-in materials; the file is left as it is.", 82, "この作品には組み込みの6種類の材料を使います。ファイルはそのままです。"},
    {"materials", "Line %1: the material name is longer than %2 characters.", 83, "%1行目: 材料名が%2文字を超えています。"},
    {"materials", "Line %1: the material type is longer than %2 characters.", 87, "%1行目: 材料の種類が%2文字を超えています。"},
    {"RecordWriter", "The text %1 holds a double quote, which cannot be stored.", 277, "文字 %1 には \" が含まれているため保存できません。"},
    {"ItemReader", "Line %1: %2 expected.", 276, "%1行目: %2がありません。"},
    {"ItemReader", "a closing double quote", 200, "閉じる引用符"},
    {"language", "The file holds no record.", 199, "ファイルにデータがありません。"},
    {"language", "a text number from 0 to %1", 5, "0 から %1 までのテキスト番号"},
    {"language", "Text %1 is missing or empty.", 73, "テキスト %1 がないか空です。"},
    {"ItemReader", "a text", 275, "文字"},
    {"ItemReader", "a text of at most %1 characters", 218, "%1文字以内の文字"},
    {"ItemReader", "a number", 274, "数値"},
    {"ItemReader", "a number in range", 273, "範囲内の数値"},
    {"ItemReader", "a number from -%1 to %1", 293, "-%1 から %1 までの数値"},
    {"ItemReader", "a small whole number", 272, "小さな整数"},
    {"ItemReader", "a whole number", 271, "整数"},
    {"files", "Cannot write %1: %2", 270, "%1 に書き込めません。%2"},
    {"files", "Cannot read %1: %2", 269, "%1 を読めません。%2"},
    {"files", "A folder of that name is in the way.", 114, "同じ名前のフォルダがあります。"},
    {"files", "You have no permission to access it.", 115, "アクセス権がありません。"},
    {"files", "The disk is read-only.", 120, "ディスクが読み取り専用です。"},
    {"files", "The name is too long.", 121, "名前が長すぎます。"},
    {"files", "The disk is full.", 122, "ディスクの空き容量が不足しています。"},
    {"files", "The folder or file does not exist.", 145, "フォルダまたはファイルがありません。"},
    {"files", "The links to it loop or are too many.", 88, "リンクが循環しているか、多すぎます。"},
    {"files", "The file or the system is busy. Try again later.", 93, "ファイルまたはシステムが使用中です。しばらくしてから再度試してください。"},
    {"files", "An error occurred while the disk was read or written.", 234, "ディスクの読み書き中にエラーが発生しました。"},
    {"files", "Too many files are open. Close other programs and try again.", NoNumber, "開いているファイルが多すぎます。ほかのプログラムを閉じてから再度試してください。"},
    {"files", "it is not a regular file.", NoNumber, "通常のファイルではありません。"},
    {"files", "The system reported error %1.", 146, "システムエラー %1 が発生しました。"},
    {"files", "Cannot read %1: it is not a regular file.", 288, "%1 を読めません。通常のファイルではありません。"},
    {"files", "Cannot read %1: it is larger than %2 MB.", 235, "%1 を読めません。%2 MB を超えています。"},
    {"files", "Cannot set the date of %1: %2", 268, "%1 の日付を設定できません。(%2)"},
    {"files", "Cannot write %1: no such folder", 267, "%1 に書き込めません。フォルダがありません。"},
    {"files", "Cannot read %1: no such file", 266, "%1 を読めません。ファイルがありません。"},
    {"files", "Cannot delete %1: %2", 265, "%1 を削除できません。(%2)"},
    {"files", "%1: the name is not written in the system's characters (UTF-8), so the file cannot be reached. Rename it and try again.", NoNumber, "%1: 名前がシステムの文字 (UTF-8) で書かれていないため、このファイルを扱えません。ファイル名を付け直してから、もう一度試してください。"},
    {"web", "No reply in time", 264, "時間内に応答がありませんでした。"},
    {"web", "The server has no version file.", 168, "サーバーにバージョン情報のファイルがありません。"},
    {"web", "Cannot connect to the server.", 171, "サーバーに接続できません。"},
    {"web", "The transfer failed (%1).", 176, "通信に失敗しました。(%1)"},
    {"web", "The reply is no version number.", 263, "応答がバージョン番号ではありません。"},
    {"designfile", "the file is empty.", 262, "ファイルが空です。"},
    {"designfile", "it was written by a newer release (%1).", 261, "新しい版 (%1) で作られています。"},
    {"designfile", "the version %1 is unknown.", 260, "版 %1 は不明です。"},
    {"designfile", "%1 cannot be opened: %2", 259, "%1 を開けません: %2"},
    {"designfile", "line %1: %2", 258, "%1行目: %2"},
    {"designfile", "%1 %2 where at most %3 can be kept.", 257, "%2が%1件あります。扱えるのは%3件までです。"},
    {"designfile", "materials", 256, "材料"},
    {"designfile", "dimension lines", 255, "寸法線"},
    {"designfile", "more than %1 pieces.", 254, "木材が%1本を超えています。"},
    {"designfile", "line %1: the material number %2 is outside 0..%3.", 253, "%1行目: 材料番号 %2 が 0..%3 の範囲外です。"},
    {"designfile", "line %1: the orientation %2 is outside 1..6.", 294, "%1行目: 向き %2 が 1..6 の範囲外です。"},
    {"designfile", "%1 cannot be opened: the file is empty.", 252, "%1 を開けません: ファイルが空です。"},
    {"designfile", "The characters %1 cannot be kept in a design file, which holds only those of the code page CP932: a save writes \"?\" for each of them. Save all the same?", NoNumber, "文字 %1 は、コードページ CP932 の文字を収める図面ファイルには保存できないため、それぞれ「?」として書き込みます。このまま保存しますか？"},
    {"designfile", "%1 holds bytes that are not characters of the code page CP932 (lines %2). They are shown as \"�\", and a save writes \"?\" for each of them.", NoNumber, "%1 には、コードページ CP932 の文字ではないバイトがあります (%2行目)。「�」と表示し、保存するとそれぞれ「?」として書き込みます。"},
};
// The words of Qt's dialogs that Qt's own Japanese translation lacks: the kind of a
// folder in the file list and parts of the print dialog's options and printer properties.
struct ToolkitWord {
    // Compared byte for byte with the context Qt passes to translate(), for Qt's dialogs the name
    // of the class that asks.
    const char* context;
    // The English text exactly as Qt's source has it, punctuation included; with one character
    // different the entry is passed over and the dialog shows the English words.
    const char* source;
    // UTF-8 bytes, turned into a QString only when the entry is matched.
    const char* japanese;
};
// Asked only in the Japanese mode and after Words. These entries carry no text number, so the
// other editions have nothing to look up for them.
constexpr ToolkitWord ToolkitWords[] = {
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "印刷するページか範囲をカンマで区切って指定します。範囲は 2 つの数をハイフンでつなぎます。例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "片面"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "一部のオプションが競合しています。修正してください。"},
};
// clang-format on

} // namespace

// The span points into a constant array of static lifetime, so callers may keep it. ToolkitWords
// stays out of it, having no numbers that a language file could be checked for.
std::span<const EditionWord> editionWords() { return Words; }

// Joins the path only; whether the file is there is tested by installToolkitWords().
QString toolkitWordsFile(const QString& folder) { return QDir(folder).filePath(QStringLiteral("qtbase_ja.qm")); }

// The translator is loaded while a local pointer owns it and reaches the application's slot only
// after success. A failed call therefore changes nothing, and a later one, perhaps with another
// folder, tries afresh.
bool installToolkitWords(const QString& folder)
{
    // A reference to the application's own pointer, not a copy: filling it below is what marks the
    // words as installed for later calls.
    std::unique_ptr<QTranslator>& installed = Application::current().toolkitWords;
    // Once a translator is held, `folder` is not looked at any more, so a call with a different
    // folder also returns true and keeps the first file.
    if (installed)
        return true;
    // Owned here until the load has succeeded; the early return below deletes it before Qt has
    // heard of it.
    auto words = std::make_unique<QTranslator>();
    // Only this file: load() alone would go on to shorter names (qtbase.qm) without it.
    if (!QFileInfo(toolkitWordsFile(folder)).isFile() || !words->load(toolkitWordsFile(folder)))
        return false;
    // Installed after the edition's translator, so it is asked first.
    QCoreApplication::installTranslator(words.get());
    // Qt keeps only a plain pointer to an installed translator and does not own it. Without this
    // move the object would be destroyed at the end of the function and its words would be gone
    // again. Moving the unique_ptr leaves the object's address, which Qt holds, unchanged.
    installed = std::move(words);
    return true;
}

// Looks in Words first, then, in the Japanese mode, in ToolkitWords. A null QString tells Qt that
// this translator has no entry, so it asks the next one and in the end shows the source text. The
// placeholders %1, %2 come back unfilled for the caller's arg(). The disambiguation and the plural
// count are ignored, so two texts that differ only in these get the same words.
QString EditionTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // strcmp() must not be given a null pointer, and both loops below rely on this test.
    if (!context || !sourceText)
        return {};
    // A plain scan in which the first match wins, so a second entry with the same context and
    // source would never be reached.
    for (const EditionWord& w : Words) {
        // Both parts must match in full. "The file holds no record." stands under "materials" and
        // under "language", and "a number" must not be taken for "a number in range".
        if (std::strcmp(w.context, context) != 0 || std::strcmp(w.source, sourceText) != 0)
            continue;
        // An empty text (a language file without this number) leaves the source words.
        if (w.number == NoNumber)
            return isJapaneseMode() ? QString::fromUtf8(w.japanese) : QString();
        // For "The disk is full." this asks for text 122 and hands over the Japanese words along
        // with the number.
        return uiText(w.number, QString::fromUtf8(w.japanese));
    }
    // Reached only when Words has no entry. Leaving here keeps Japanese words out of the dialogs
    // of the other editions.
    if (!isJapaneseMode())
        return {};
    // Once Qt's own Japanese file is installed it is asked before this translator, so an entry
    // here shows only where that file has no text.
    for (const ToolkitWord& w : ToolkitWords)
        if (std::strcmp(w.context, context) == 0 && std::strcmp(w.source, sourceText) == 0)
            return QString::fromUtf8(w.japanese);
    // Unknown words stay as they are: a text newly added to a lower layer appears in its source
    // language until Words gets an entry for it.
    return {};
}
