/*
 * Works on the children of one layer clip. Entering a colour frame resets the layer, brush moves
 * then uncover it piece by piece or cheek by cheek, and the position and opacity functions read
 * the result out or put it back. Hit piece i belongs to mask piece i purely by child index, so
 * both groups must keep the same order. A hit piece's visibility is the record of progress: shown
 * means still to be painted.
 */
#include "makeover/LayerParts.h"

#include "platform/display/Clip.h"

#include <cmath>

namespace tav::game {

namespace {

Container* group(const Container& layer, std::string_view name) {
    return layer.getChildAs<Container>(name);
}

void setChildVisible(const Container& parent, std::string_view name, bool visible) {
    if (name.empty()) return;
    if (DisplayObject* child = parent.getChildByName(name)) child->setVisible(visible);
}

// Opacities move in exact tenths, so ten rubs fill a cheek (adding 0.1 ten times in binary falls short of 1).
double nextCheekOpacity(double opacity) {
    // From 0.7 the plain sum is 0.7999999999999999; times ten it rounds to 8, which gives 0.8.
    return std::round((opacity + CHEEK_STEP) * 10) / 10;
}

} // namespace

void setOutlinesVisible(Container& layer, const FaceLayer& desc, bool visible) {
    for (std::string_view outline : desc.outlines)
        setChildVisible(layer, outline, visible);
}

void setGuideVisible(Container& layer, const FaceLayer& desc, bool visible) {
    if (desc.hasGuide) setChildVisible(layer, GUIDE, visible);
}

void enterLayerFrame(Clip& layer, const FaceLayer& desc, int frame) {
    layer.stop();
    // A bare layer needs no piece reset, because the next colour frame parks and shows the pieces
    // itself.
    if (frame <= BARE_FRAME) {
        setOutlinesVisible(layer, desc, false);
        return;
    }
    if (desc.kind == LayerKind::Rouge) {
        for (int cheek = 0; cheek < 2; ++cheek)
            setCheekOpacity(layer, cheek, 0);
        return;
    }
    Container* masks = group(layer, MASK_GROUP);
    // The mask is passed as a shared pointer; weak_from_this().lock() yields null instead of
    // throwing if nothing owns the group.
    if (DisplayObject* picture = layer.getChildByName(PICTURE); picture && masks)
        picture->setMask(masks->weak_from_this().lock());
    // Only x changes. Each piece keeps its y, which is why revealing it later needs to set x
    // alone.
    if (masks)
        for (const auto& piece : masks->children())
            piece->setX(desc.parkedX);
    // Showing the hit pieces makes all of them countable again, so a caller that keeps a running
    // total has to restart it from 0.
    if (Container* hits = group(layer, HIT_GROUP))
        for (const auto& piece : hits->children())
            piece->setVisible(true);
    setGuideVisible(layer, desc, true);
}

int hitPieceCount(const Container& layer) {
    Container* hits = group(layer, HIT_GROUP);
    return hits ? hits->numChildren() : 0;
}

int revealPiecesAt(Container& layer, Point stagePoint) {
    Container* hits = group(layer, HIT_GROUP);
    Container* masks = group(layer, MASK_GROUP);
    if (!hits) return 0;
    int revealed = 0;
    for (int i = 0; i < hits->numChildren(); ++i) {
        DisplayObject* hit = hits->getChildAt(i);
        // Skipping hidden pieces means a piece is counted once per colour entry, however often the
        // brush passes over it.
        if (!hit->visible() || !hit->hitTestPoint(stagePoint.x, stagePoint.y, true)) continue;
        ++revealed;
        // Without a mask group the hit piece is still hidden and counted, so painting can finish.
        if (DisplayObject* mask = masks ? masks->getChildAt(i) : nullptr) mask->setX(hit->x());
        hit->setVisible(false);
    }
    return revealed;
}

int rubCheeksAt(Container& layer, const FaceLayer& desc, Point stagePoint) {
    int filled = 0;
    for (int cheek = 0; cheek < 2; ++cheek) {
        DisplayObject* c = layer.getChildByName(CHEEKS[static_cast<std::size_t>(cheek)]);
        // A full cheek is skipped, so it adds to the returned count only on the rub that fills it.
        if (!c || c->alpha() >= CHEEK_FULL || !c->hitTestPoint(stagePoint.x, stagePoint.y, true)) continue;
        c->setAlpha(nextCheekOpacity(c->alpha()));
        if (c->alpha() >= CHEEK_FULL) {
            ++filled;
            // Cheek and outline pair by index: r1 with ro1, r2 with ro2.
            setChildVisible(layer, desc.outlines[static_cast<std::size_t>(cheek)], false);
        }
    }
    return filled;
}

std::vector<PiecePosition> maskPiecePositions(const Container& layer) {
    std::vector<PiecePosition> out;
    if (Container* masks = group(layer, MASK_GROUP))
        for (const auto& piece : masks->children())
            out.push_back({piece->x(), piece->y()});
    return out;
}

void placeMaskPieces(Container& layer, const std::vector<PiecePosition>& pieces) {
    Container* masks = group(layer, MASK_GROUP);
    if (!masks) return;
    // The shorter side sets the limit: with 4 entries and 6 pieces, pieces 0 to 3 move and the
    // last two stay.
    const std::size_t n = std::min(pieces.size(), static_cast<std::size_t>(masks->numChildren()));
    for (std::size_t i = 0; i < n; ++i)
        masks->getChildAt(static_cast<int>(i))->setPosition(pieces[i].x, pieces[i].y);
}

double cheekOpacity(const Container& layer, int cheek) {
    // The cheek number indexes CHEEKS directly, so it must be 0 or 1.
    DisplayObject* c = layer.getChildByName(CHEEKS[static_cast<std::size_t>(cheek)]);
    return c ? c->alpha() : 0;
}

void setCheekOpacity(Container& layer, int cheek, double opacity) {
    if (DisplayObject* c = layer.getChildByName(CHEEKS[static_cast<std::size_t>(cheek)]))
        c->setAlpha(opacity);
}

} // namespace tav::game
