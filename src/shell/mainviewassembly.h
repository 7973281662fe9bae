// The assembly drawing in the main window: the assembly button Command11, the photo
// panel pict_up with its photo buttons, OK and cancel, and the snapshots that the save
// stores.
#pragma once

#include "services.h"

// The program's assembly services: the panel's buttons in each main window, and
// TakeFirstSnapshot and SaveSnapshot for the save.
AssemblyServices assemblyServices();
