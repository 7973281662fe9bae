// The cutting-list window opened from the main window on the window's own design.
#include "cuttinglistbutton.h"

#include "mainview.h"
#include "shell/common/appstate.h"

#include "cutlist/cuttinglistform.h"
#include "platform/prompts.h"
#include "platform/twips.h"

void cuttingListButton(MainView& w)
{
    Design& design = w.document().design;
    if (design.PieceCount == 0) {
        prompts().message(uiText(94, QStringLiteral("印刷するものがありません。")),
                          isJapaneseMode() ? QString() : uiText(188, {}));
        return;
    }
    const Services& s = w.services();
    if (!s.cutlist.BuildPartsList(w))
        return;
    {
        // The cutting-list window is as tall as the main window, frame included.
        Mokuwari_Form form(CuttingListContext{design, colourTable(), w.appSession(),
                                              pixelsToTwips(w.frameGeometry().height()), s.printers.get()},
                           &w);
        form.load();
        form.exec();
    }
    s.view3d.RebuildScene3D(w, design.PieceCount);
    s.cutlist.Check3Click(w);
}
