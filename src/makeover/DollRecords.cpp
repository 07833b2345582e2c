/*
 * Turns a doll number from 1 to 5 into an array slot, so doll 5 uses slot 4. Both index operators
 * share the range check, which throws before the array is touched.
 */
#include "makeover/DollRecords.h"

#include <stdexcept>
#include <string>

namespace tav::game {

namespace {
std::size_t slotOf(int doll) {
    if (doll < 1 || doll > DollRecords::DOLLS)
        throw std::out_of_range("doll number " + std::to_string(doll) + " is outside 1.." +
                                std::to_string(DollRecords::DOLLS));
    return static_cast<std::size_t>(doll - 1);
}
} // namespace

DollRecord& DollRecords::operator[](int doll) {
    return _records[slotOf(doll)];
}

const DollRecord& DollRecords::operator[](int doll) const {
    return _records[slotOf(doll)];
}

} // namespace tav::game
