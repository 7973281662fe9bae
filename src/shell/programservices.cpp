// The program's services as main builds them: each subsystem's part from its window code.
#include "services.h"

#include "view3dwindow.h"
#include "mainviewfiles.h"

#include <cstdlib>

Services programServices()
{
    Services s;
    s.view3d = view3DServices();
    s.files = fileServices();
    // The update replaces the program: it ends here, without the main window's closing
    // steps, so the backup of the open design stays for the next start.
    s.web.endProgram = [] { std::exit(0); };
    return s;
}
