#pragma once
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {
class AnimationClip;
class GameObject;
class RichText;
class Transform;
}  // namespace engine

namespace Brisko::AimedShot {

// The hand markers' two yellows: most scenes' translucent one, and Mod16's and Mod17's deeper one.
inline constexpr engine::Color TUTORIAL_MARKER_YELLOW{1.0f, 0.85f, 0.3f, 0.85f};
inline constexpr engine::Color TUTORIAL_MARKER_GOLD{1.0f, 0.85f, 0.2f, 0.9f};

// The tutorial's hand: a flat marker (no hand art ships), an image anchored at one point of
// `parent` that takes no pointer. With a clip, a ClipPlayer plays it in unscaled time, so the hand
// moves while the game is paused.
engine::GameObject* BuildTutorialMarker(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                        engine::Vector2 size, std::shared_ptr<const engine::AnimationClip> clip = nullptr,
                                        const engine::Color& colour = TUTORIAL_MARKER_YELLOW, bool active = true);

// The tutorial's line: white, centred, taking no pointer, anchored at one point of `parent`.
engine::RichText* BuildTutorialText(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 size, float fontSize, const std::string& text);

}  // namespace Brisko::AimedShot
