#include "makeover/DollDressing.h"

#include "platform/display/Clip.h"

namespace tav::game {

namespace {
void show(Container& doll, std::string_view part, int frame) {
    if (Clip* clip = doll.getChildAs<Clip>(part)) clip->gotoAndStop(frame);
}
} // namespace

void dressDoll(Container& doll, const DressRecord& outfit) {
    show(doll, "dress", outfit.dressFrame);
    show(doll, "dress1", outfit.dressFrame);
    show(doll, "hair", outfit.hairFrame);
    show(doll, "bhair", outfit.hairFrame);
    const int accessories[4] = {outfit.accFrame, outfit.acc1Frame, outfit.acc2Frame, outfit.acc3Frame};
    for (std::size_t k = 0; k < ACCESSORY_SLOTS.size(); ++k)
        show(doll, ACCESSORY_SLOTS[k], accessories[k]);
}

} // namespace tav::game
