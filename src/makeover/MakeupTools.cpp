/*
 * Holds the table that links each tool to its layer, handlers and counter, so that shared screen
 * code can loop over the tools or fetch one by number.
 */
#include "makeover/MakeupTools.h"

#include <stdexcept>

namespace tav::game {

// Row order matters: makeupTool looks tool k up by position, so each row's number must match its
// place.
const std::array<MakeupTool, TOOLS> MAKEUP_TOOLS{{
    {1, "eshad", 9, FACE_LAYERS[0], false, &GameRoot::numcount4, &GameRoot::eshadsfunyt,
     &GameRoot::brush1dwnfun, &GameRoot::hfjklfjfjjfkjfkofkflk},
    {2, "elash", 7, FACE_LAYERS[1], true, &GameRoot::numcount2, &GameRoot::elashsfunyt,
     &GameRoot::brush2dwnfun, &GameRoot::ghhfhfhfgfgfgfgfgfg},
    {3, "rouge", 7, FACE_LAYERS[2], false, &GameRoot::numcount1, &GameRoot::rougefunyt,
     &GameRoot::brush3dwnfun, &GameRoot::dgfgrgfgfgfgfgfgfgf},
    {4, "slips", 7, FACE_LAYERS[3], true, &GameRoot::numcount, &GameRoot::slipsfunyt, &GameRoot::brush4dwnfun,
     &GameRoot::kjshdjhsjdhskjrgr},
    {5, "elin", 7, FACE_LAYERS[4], false, &GameRoot::numcount5, &GameRoot::elinfunyt, &GameRoot::brush5dwnfun,
     &GameRoot::djfdhkjhfdjdjjdkkdkdld},
    {6, "ebro", 5, FACE_LAYERS[5], true, &GameRoot::numcount7, &GameRoot::ebrofunyt, &GameRoot::brush6dwnfun,
     &GameRoot::ffjftujvkfvffjfjj},
}};

const MakeupTool& makeupTool(int k) {
    // Tool 6 reads index 5, while 0 and 7 throw; unchecked, 0 would become a huge index in the
    // cast.
    if (k < 1 || k > TOOLS) throw std::out_of_range("no makeup tool " + std::to_string(k));
    return MAKEUP_TOOLS[static_cast<std::size_t>(k - 1)];
}

} // namespace tav::game
