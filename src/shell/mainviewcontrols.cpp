// Creation of the main window's controls from their table.
#include "mainviewcontrols.h"

#include "platform/twips.h"

#include <QScrollBar>
#include <algorithm>

void placeControl(QWidget* control, const TwipRect& rect)
{
    control->setGeometry(twipsRect(rect.Left, rect.Top, std::max(0.0f, rect.Width), std::max(0.0f, rect.Height)));
}

void buildMainViewControls(QWidget* window, const HostedControl& hosted)
{
    buildControls(window, mainViewControls(), hosted);
    for (const ScrollBarRecord& s : mainViewScrollBars()) {
        if (hosted && hosted(QString::fromUtf8(s.objectName)))
            continue;
        auto* bar = control<QScrollBar>(window, QString::fromUtf8(s.objectName));
        bar->setRange(s.minimum, s.maximum);
        bar->setSingleStep(s.smallStep);
        bar->setPageStep(s.largeStep);
        bar->setValue(s.value);
    }
}
