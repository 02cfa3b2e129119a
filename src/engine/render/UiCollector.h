#pragma once
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/render/TextureSource.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/Border.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Component;
class GameObject;
class GlyphAtlas;
class GlyphSource;
class Graphic;
class Image;
class Text;

// Turns the active root canvases into batches, in draw order: each canvas
// depth first, parents before children, siblings in order. Images without a
// picture draw with the game's plain white sprite when it ships one (so
// they share its atlas), else with a white texture. Scroll views that clip
// cut everything below them to their viewport. Opacity groups multiply on
// the way down, so each is read once a frame.
//
// A widget's geometry is kept from one frame to the next while what it is
// built from (its place on the screen, rectangle, colour, picture or text)
// stays the same, and the batches are kept while every widget's is: an idle
// screen costs the walk and the comparisons.
class UiCollector {
public:
    static constexpr const char* kWhiteSprite = "UI/Sprites/white";

    UiCollector(UiBatcher& out, GlyphAtlas& glyphs);
    // Leaves the frame's batches in out.
    void collect();

private:
    // What the walk does with a component; the same for every component of
    // one dynamic type, so it is worked out once per type.
    enum class Kind { Other, Image, Text, Group, Scroll };
    Kind kindOf(const Component& component);

    // Everything a widget's geometry is built from, besides a text's string
    // and style.
    struct Key {
        Affine2 toWorld;
        Rect area;
        Color color;
        std::optional<Rect> clip;
        const void* source = nullptr;  // the picture, or the font
        UvRect uv{};
        int glyphGeneration = 0;
        ImageType type = ImageType::Simple;
        Border border;
        FillSpec fill;
        bool operator==(const Key&) const = default;
    };
    // A widget's geometry as last built, in draw order.
    struct Drawn {
        const Graphic* graphic = nullptr;
        Key key;
        std::string text;
        TextStyle style;
        std::vector<UiItem> items;
    };

    void walk(const GameObject& object, float groupAlpha, const std::optional<Rect>& clip);
    void addImage(const Image& image, float groupAlpha, const std::optional<Rect>& clip);
    void addText(const Text& text, float groupAlpha, const std::optional<Rect>& clip);
    // The slot for the next widget, emptied for rebuilding; nullptr when it
    // holds the same widget built from the same key (and text) and stays.
    Drawn* rebuildSlot(const Graphic& graphic, const Key& key, const Text* text);

    UiBatcher& out_;
    GlyphAtlas& glyphs_;
    const GlyphSource* font_ = nullptr;
    TextureSource white_;
    UvRect whiteUv_;
    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    std::vector<Drawn> drawn_;
    std::size_t drawnCount_ = 0;
    bool changed_ = true;  // out_ no longer holds the batches of drawn_
};

}  // namespace engine
