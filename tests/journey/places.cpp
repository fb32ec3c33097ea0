/*
 * Converts the programs' folder and the two program paths to Windows form, while work, include and
 * screenshot stay Unix paths.
 */
#include "scenario.h"
#include "unix_command.h"

namespace journey {

Places PlacesFromArguments(char** arguments)
{
    Places places;
    places.bin = WindowsPath(arguments[0]) + "\\";
    places.work = arguments[1];
    places.include = arguments[2];
    places.pagiro = WindowsPath(arguments[3]);
    places.makeExample = WindowsPath(arguments[4]);
    places.screenshot = arguments[5];
    return places;
}

}
