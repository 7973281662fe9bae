// Each reader on bytes: any input must give a result or a refusal, never a crash, a hang
// or a read past a table. Results that are accepted are used the way the program would.
#include "readers.h"

#include "files/designfile.h"
#include "model/design.h"
#include "model/materialfile.h"
#include "shell/common/colourtable.h"
#include "shell/common/language.h"
#include "shell/common/settings.h"

#include <memory>

namespace {

void readDesignFile(const QByteArray& bytes)
{
    auto loaded = parseDesignFile(bytes, QStringLiteral("fuzz.dtf"));
    if (!loaded)
        return;
    // The tables are large: one of each for the whole run.
    static auto design = std::make_unique<Design>();
    static auto dimensions = std::make_unique<DimensionTable>();
    applyLoadedDesign(loaded.value(), *design, *dimensions);
    (void)designFileBytes(*design, *dimensions);
}

void readMaterials(const QByteArray& bytes) { (void)parseMaterialFile(bytes, QStringLiteral("Zairyo.dat")); }

void readSettings(const QByteArray& bytes)
{
    SettingsValues values;
    (void)readSettingsBytes(bytes, values);
}

void readColours(const QByteArray& bytes)
{
    static auto table = std::make_unique<ColourTable>();
    readColorTableBytes(bytes, *table);
}

// The parser only: a cut file ends the program in the path that loads the files.
void readLanguage(const QByteArray& bytes)
{
    static auto texts = std::make_unique<LanguageTexts>();
    *texts = LanguageTexts{};
    (void)readLanguageRecords(bytes, *texts);
}

} // namespace

const FuzzReader FuzzReaders[5] = {
    {"designfile", readDesignFile}, {"materialfile", readMaterials}, {"settings", readSettings},
    {"colourtable", readColours},   {"language", readLanguage},
};
