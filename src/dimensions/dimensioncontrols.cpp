// Finding the dimension mode's controls.
#include "dimensionmode.h"

#include "dimensioncontrols.h"

#include "shell/common/controltable.h"

DimensionMode::Controls::Controls(QWidget* root)
{
    const auto widget = [root](const QString& n) { return root->findChild<QWidget*>(n); };
    const auto button = [root](const QString& n) { return root->findChild<QAbstractButton*>(n); };
    const auto named = [](const char* n) { return QString::fromLatin1(n); };
    sunpo_box6 = widget(named("sunpo_box6"));
    Picture3 = widget(named("Picture3"));
    Picture9 = widget(named("Picture9"));
    SunpoBarX = widget(named("SunpoBarX"));
    SunpoBarY = widget(named("SunpoBarY"));
    sunpo_zoom = root->findChild<QAbstractSlider*>(named("sunpo_zoom"));
    Command36 = button(named("Command36"));
    Command37 = button(named("Command37"));
    Command35 = button(named("Command35"));
    Command8 = button(named("Command8"));
    Command16 = button(named("Command16"));
    Check2 = button(named("Check2"));
    Check3 = button(named("Check3"));
    for (int i = 0; i < 2; ++i)
        Option1[i] = button(controlName("Option1", i));
    Picture1 = widget(named("Picture1"));
    Picture5 = widget(named("Picture5"));
    Picture6 = widget(named("Picture6"));
    Frame8 = widget(named("Frame8"));
    DispSC = widget(named("DispSC"));
    DispSCY = widget(named("DispSCY"));
    Command38_0 = widget(controlName("Command38", 0));
    int k = 0;
    for (const char* n : {"Grid_Check", "Label15", "Command9", "Frame8", "xy", "Label14", "List1"})
        editControls[k++] = widget(named(n));
}
