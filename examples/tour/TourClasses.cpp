/*
 * Adds the tour's root, sounds, animation and three units to the global registry; a new clip class
 * needs its line here.
 */
#include "tour/TourClasses.h"

#include "tour/TourAnimation.h"
#include "tour/TourRoot.h"
#include "tour/TourSounds.h"
#include "tour/TourUnits.h"

namespace tav::tour {

void registerTourClasses() {
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<TourRoot>();
    classes.add<TourSounds>();
    classes.add<TourAnimation>();
    classes.add<TourMenu>();
    classes.add<TourGarden>();
    classes.add<TourFinale>();
}

} // namespace tav::tour
