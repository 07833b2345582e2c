#pragma once
// The six makeup tools. Tool k ties together a thumbnail, a page of the colour panel with its colour items,
// a colour handler, a brush with its press and paint handlers, a face layer, a field of the working
// selection and a piece counter.
#include "makeover/FaceLayers.h"
#include "shell/GameRoot.h"

#include <array>
#include <string>
#include <string_view>

namespace tav::game {

struct MakeupTool {
    int number; ///< 1 to 6: also the panel page
    std::string_view itemPrefix;
    int lastItem; ///< colour items run from 2 to this
    const FaceLayer& layer;
    bool brushShowsColour;  ///< the brush has a frame per colour
    int GameRoot::*counter; ///< pieces revealed (cheeks filled, for rouge)
    void (GameRoot::*colourHandler)(MouseEvent&);
    void (GameRoot::*brushPress)(MouseEvent&);
    void (GameRoot::*paint)(MouseEvent&);

    std::string thumbnail() const { return "facc" + std::to_string(number); }
    std::string brush() const { return "brush" + std::to_string(number); }
    std::string item(int colour) const { return std::string(itemPrefix) + std::to_string(colour); }
};

inline constexpr int TOOLS = 6;
inline constexpr int FIRST_COLOUR = 2;
extern const std::array<MakeupTool, TOOLS> MAKEUP_TOOLS;

/// Tool k (1 to 6); throws std::out_of_range otherwise.
const MakeupTool& makeupTool(int k);

} // namespace tav::game
