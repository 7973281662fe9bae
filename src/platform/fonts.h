// Font substitutions for the Windows font names the windows use.
#pragma once

// Call once after the application object exists.
void installFontSubstitutions();
