/*
 * Supplies the built-in captions: six for Usa and for Britain, eight for Axis.
 */
#include "model/aircraft_list.h"

namespace menumaker {

AircraftList DefaultAircraftList(Side side)
{
    switch (side) {
    case Side::Usa:
        return {"P51 D", "P47 D", "P51 B", "P47 C", "P38 H", "P38 J"};
    case Side::Britain:
        return {"Typhoon", "Spitfire IX", "Spitfire 1A", "Hurricane", "Tempest", "Spitfire XIV"};
    case Side::Axis:
        return {"Bf 109K", "Bf 109G", "FW 190A", "FW 190D",
                "Bf 109E", "Me 262A", "Bf 110G", "Bf 110C"};
    }
    // Reached only by a value that none of the cases names; it gets an empty list.
    return {};
}

} // namespace menumaker
