#pragma once
// What survives the screen changes of one game: the makeup and the outfit each of the five dolls ends up
// with, and the two working selections the makeup and wardrobe screens edit.
#include <array>
#include <optional>
#include <vector>

namespace tav::game {

/// A frame of a makeup layer that shows nothing of its cosmetic.
inline constexpr int BARE_FRAME = 1;
/// The frame of an accessory clip that shows no accessory.
inline constexpr int NO_ACCESSORY_FRAME = 23;
/// The frame of the dress and hair clips that shows the default dress or hairstyle.
inline constexpr int DEFAULT_OUTFIT_FRAME = 1;

/// The six frame fields of a face: 1 is bare, otherwise the colour frame chosen for that layer.
struct MakeUpFrames {
    int eyeShadowFrame = BARE_FRAME;
    int eyelashFrame = BARE_FRAME;
    int rougeFrame = BARE_FRAME;
    int lipFrame = BARE_FRAME;
    int eyelinerFrame = BARE_FRAME;
    int eyebrowFrame = BARE_FRAME;
    friend bool operator==(const MakeUpFrames&, const MakeUpFrames&) = default;
};

/// Where one mask piece of a layer stood, in the coordinates of the layer's mask group.
struct PiecePosition {
    double x = 0;
    double y = 0;
    friend bool operator==(const PiecePosition&, const PiecePosition&) = default;
};

/// A doll's makeup as it stood when her makeup was finished. A piece list holds one entry per mask piece
/// of its layer, in the pieces' order, parked pieces included; lists and opacities mean something only
/// when the matching frame is above 1.
struct MakeUpRecord : MakeUpFrames {
    std::vector<PiecePosition> eyelashPieces;
    std::vector<PiecePosition> eyeShadowPieces;
    std::vector<PiecePosition> lipPieces;
    std::vector<PiecePosition> eyelinerPieces;
    std::vector<PiecePosition> eyebrowPieces;
    double cheek1Opacity = 0; ///< 0 none, 1 or more full
    double cheek2Opacity = 0;
    friend bool operator==(const MakeUpRecord&, const MakeUpRecord&) = default;
};

/// The frames of a dressed doll's clips: `dress` and `dress1`, `hair` and `bhair`, and the four accessory
/// slots. The defaults are what the wardrobe starts from.
struct DressRecord {
    int dressFrame = DEFAULT_OUTFIT_FRAME;
    int hairFrame = DEFAULT_OUTFIT_FRAME;
    int accFrame = NO_ACCESSORY_FRAME;  ///< accessories 1 to 7
    int acc1Frame = NO_ACCESSORY_FRAME; ///< accessories 8, 9, 10, 14, 15
    int acc2Frame = NO_ACCESSORY_FRAME; ///< accessories 12, 13, 16 to 22
    int acc3Frame = NO_ACCESSORY_FRAME; ///< accessory 11
    friend bool operator==(const DressRecord&, const DressRecord&) = default;
};

/// One doll's saved state. The outfit has no value until the wardrobe screen stores it.
struct DollRecord {
    MakeUpRecord makeUp;
    std::optional<DressRecord> dress;
    friend bool operator==(const DollRecord&, const DollRecord&) = default;
};

/// The five dolls' records, indexed by doll number 1 to 5 (the game's `innerLevel`).
class DollRecords {
  public:
    static constexpr int DOLLS = 5;

    /// Throws std::out_of_range for a number outside 1..5: no screen may read or write a sixth doll.
    DollRecord& operator[](int doll);
    const DollRecord& operator[](int doll) const;

    friend bool operator==(const DollRecords&, const DollRecords&) = default;

  private:
    std::array<DollRecord, DOLLS> _records{};
};

} // namespace tav::game
