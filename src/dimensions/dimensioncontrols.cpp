// The dimension mode's refusal of a control its window did not hand over.
#include "dimensioncontrols.h"

#include "shell/common/controltable.h"

#include <vector>

// Passes a set of controls through a null check and returns the same reference, so the constructor
// can call it in its initialiser list and copy the result into c_ before connectControls
// dereferences the pointers. A member added to Controls must be listed here too, or a null in it
// goes unnoticed.
const DimensionMode::Controls& DimensionMode::handed(const Controls& c)
{
    std::vector<HandedControl> controls = {
        {"sunpo_box6", c.sunpo_box6}, {"Picture3", c.Picture3},     {"Picture9", c.Picture9},
        {"SunpoBarX", c.SunpoBarX},   {"SunpoBarY", c.SunpoBarY},   {"sunpo_zoom", c.sunpo_zoom},
        {"Command36", c.Command36},   {"Command37", c.Command37},   {"Command35", c.Command35},
        {"Command8", c.Command8},     {"Command16", c.Command16},   {"Check2", c.Check2},
        {"Check3", c.Check3},         {"Picture1", c.Picture1},     {"Picture5", c.Picture5},
        {"Picture6", c.Picture6},     {"Frame8", c.Frame8},         {"DispSC", c.DispSC},
        {"DispSCY", c.DispSCY},       {"Grid_Check", c.Grid_Check}, {"Label15", c.Label15},
        {"Command9", c.Command9},     {"xy", c.xy},                 {"Label14", c.Label14},
        {"List1", c.List1},           {"Command38_0", c.Command38_0},
    };
    // Option1 is an array of two buttons, so it is added apart from the single members.
    addHanded(controls, "Option1", c.Option1);
    requireControls("DimensionMode::Controls", controls);
    return c;
}
