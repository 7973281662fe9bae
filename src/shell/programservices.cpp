// The program's services as main builds them: each subsystem's part from its window code.
#include "services.h"

#include "mainviewassembly.h"
#include "mainviewfiles.h"
#include "partscolouring.h"
#include "view3dwindow.h"
#include "windowdimensions.h"

#include "platform/printers.h"

#include <cstdlib>

Services programServices()
{
    Services s;
    s.view3d = view3DServices();
    s.cutlist = cutlistServices();
    s.files = fileServices();
    s.dimensions = dimensionServices();
    s.assembly = assemblyServices();
    s.printers = std::make_shared<Printers>();
    // The update replaces the program: it ends here, without the main window's closing
    // steps, so the backup of the open design stays for the next start.
    s.web.endProgram = [] { std::exit(0); };
    return s;
}
