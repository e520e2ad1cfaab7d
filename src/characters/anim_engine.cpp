#include "characters/anim_engine.h"

#include "characters/char.h"
#include "host/objects/enums.h"
#include "host/objects/type.h"

namespace PW {

std::string AnimEngine::ClassNameOf(AnimationEngine kind, std::string_view customClassName) {
    if (kind == AnimationEngine::Custom) return customClassName.empty() ? "AnimEngine" : std::string(customClassName);
    return "AnimEngine_" + host::EnumName(kind);
}

std::shared_ptr<AnimEngine> AnimEngine::Create(AnimationEngine kind, std::string_view customClassName) {
    return host::Types().Create<AnimEngine>(ClassNameOf(kind, customClassName));
}

void AnimEngine::Declare(Char& owner) {
    character = &owner;
    isSpriteBased = false;
    turningStyle = TurningStyle::Script;
}

}  // namespace PW
