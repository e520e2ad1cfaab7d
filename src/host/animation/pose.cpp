/*
 * Resolves the names in a clip to channels, one for each distinct property, and mixes clips in
 * them before anything is written. The order is Add for each clip of a layer, EndLayer, the same
 * for higher layers, then Apply. Add gathers weighted sums, EndLayer folds them into the channel's
 * value, and Apply writes the values and sets them back to the rest value for the next round.
 * Property hides whether the target is an object's transform or a component's field.
 */
#include "host/animation/pose.h"

#include <fmt/format.h>

#include "host/text/log.h"
#include "host/text/strings.h"

namespace host {
namespace {

using Kind = ValueType::Kind;

/// A property's value: a number, or the picture of a sprite field.
struct Value {
    float number = 0;
    AnyRef asset;
};

// Gives 1 for "y" or "g", and otherwise reads the part as a number, as for an element of a list.
std::optional<int> PartIndex(const std::string& part) {
    for (const std::string_view names : {"xyzw", "rgba"}) {
        if (part.size() == 1 && Contains(names, part)) return static_cast<int>(names.find(part));
    }
    return ParseInt(part);
}

/// One animated number, flag or asset of an object or component.
class Property {
public:
    // "position.y" becomes the field "position" and part 1; a part that is absent or unreadable
    // becomes -1. `object_` stays null for a component, and the other methods branch on that.
    Property(Entity* target, const std::string& name) : target_(target), object_(dynamic_cast<Object*>(target)) {
        const auto pieces = Split(name, '.');
        field_ = pieces.front();
        part_ = pieces.size() > 1 ? PartIndex(pieces[1]).value_or(-1) : -1;
    }

    bool operator==(const Property& other) const {
        return target_ == other.target_ && field_ == other.field_ && part_ == other.part_;
    }

    bool Exists() const {
        // A null target also comes this way, and Locate finds nothing for it.
        if (!object_) return static_cast<bool>(Locate());
        const bool isVector = field_ == "position" || field_ == "rotation" || field_ == "scale";
        return field_ == "active" || (isVector && part_ >= 0 && part_ < 3);
    }

    const Object* Owner() const { return ObjectOf(target_); }

    Value Read() const {
        // Indexes by `part_` without a check, so Exists must have been true first, as ChannelFor
        // sees to.
        if (object_) return {field_ == "active" ? static_cast<float>(object_->IsActiveSelf()) : ObjectVector()[part_]};
        const FieldValue field = Locate();
        if (!field) return {};
        switch (field.type->kind) {
            case Kind::Asset: return {0, field.type->target(field.address)};
            case Kind::Float: return {*static_cast<float*>(field.address)};
            case Kind::Bool: return {*static_cast<bool*>(field.address) ? 1.f : 0.f};
            // Int and Enum are what is left, since Locate lets no other kinds through.
            default: return {static_cast<float>(*static_cast<int*>(field.address))};
        }
    }

    /// The angles of one object are gathered in `turns`, to be set together.
    void Write(const Value& value, std::vector<std::pair<Ref<Object>, Vec3>>& turns) const {
        if (!object_) {
            WriteField(value);
        } else if (field_ == "active") {
            object_->SetActive(value.number > 0.5f);
        } else if (field_ == "rotation") {
            auto turn = std::ranges::find_if(turns, [this](const auto& entry) { return entry.first == object_; });
            // Starts from the object's present angles, so that an axis no clip animates keeps its
            // own.
            if (turn == turns.end()) turn = turns.emplace(turn, object_, ObjectVector());
            turn->second[part_] = value.number;
        } else {
            // Reads the whole vector and changes one part, which leaves the other two as they are.
            Vec3 vector = ObjectVector();
            vector[part_] = value.number;
            field_ == "position" ? object_->SetLocalPosition(vector) : object_->SetLocalScale(vector);
        }
    }

private:
    Vec3 ObjectVector() const {
        if (field_ != "rotation") return field_ == "position" ? object_->LocalPosition() : object_->LocalScale();
        const Vec3 angles = object_->LocalEulerAngles();
        // Makes the angles signed, so that 350 degrees counts as -10 and blends with small angles
        // by the short way.
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
    }

    /// Looked up each time, because a list may have been resized.
    FieldValue Locate() const {
        FieldValue field = target_ ? FindField(*target_, field_) : FieldValue();
        if (!field) return {};
        const ValueType& type = *field.type;
        // A field made of several floats is narrowed to the one at `part_`, so part 1 is the
        // second float.
        if (part_ >= 0 && part_ < type.count)
            return {&ValueTypeOf<float>(), static_cast<float*>(field.address) + part_};
        if (part_ >= 0 && type.kind == Kind::List && static_cast<std::size_t>(part_) < type.size(field.address)) {
            field = {type.element, type.at(field.address, part_)};
        }
        const std::array keyable{Kind::Float, Kind::Int, Kind::Enum, Kind::Bool, Kind::Asset};
        // A list without an index, or with one past its end, is refused here, because its kind is
        // not among these.
        return std::ranges::count(keyable, field.type->kind) > 0 ? field : FieldValue();
    }

    void WriteField(const Value& value) const {
        const FieldValue field = Locate();
        if (!field) return;
        if (field.type->kind == Kind::Asset) {
            field.type->point(field.address, value.asset.Get());
        } else if (field_ == "enabled") {
            // Goes through the setter rather than the field's address, as Write does for an
            // object's "active"; a blended flag counts as on above 0.5.
            target_.As<Component>()->SetEnabled(value.number > 0.5f);
        } else {
            // Blending gives fractions, so kinds other than Float are rounded first: 2.6 is
            // written as 3.
            detail::FromArgument(field.type->kind == Kind::Float ? value.number : Round(value.number), *field.type,
                                 field.address);
        }
    }

    Ref<Entity> target_;
    Ref<Object> object_;
    std::string field_;
    int part_;
};

}  // namespace

// One property and the value being built for it. `rest` has to be declared before `value`, which
// is initialised from it.
struct Pose::Channel {
    Property property;
    Value rest;
    Value value = rest;
    bool isAnimated = false;  ///< In this evaluation.
    // Makes Apply write once more after the last clip has let go, which returns the property to
    // `rest`.
    bool wasAnimated = false;

    // The layer that is being built.
    float weight = 0;
    float sum = 0;
    // Kept apart from `sum` and `weight`, so that additive clips do not count in the average of
    // the others.
    float added = 0;
    float assetWeight = 0;
    AnyRef asset;
};

// Holds indices into `channels_`, which stay right when that vector grows; `trackChannels` runs
// parallel to the clip's tracks.
struct Pose::BoundClip {
    Ref<const AnimationClip> clip;
    std::vector<int> trackChannels;  ///< -1 for what is not there.
    int frameChannel = -1;
};

// Defined here because the vectors' element types are complete only in this file.
Pose::Pose() = default;

Pose::~Pose() = default;

void Pose::Bind(Object& root, const AnimationClip& clip) { Bound(root, clip); }

// Looks a clip up by its address alone, so one Pose must always be given the same root. The
// reference holds until another clip is bound, as that may move `clips_`.
const Pose::BoundClip& Pose::Bound(Object& root, const AnimationClip& clip) {
    for (const BoundClip& bound : clips_) {
        if (bound.clip == &clip) return bound;
    }
    BoundClip bound{&clip};
    for (const auto& track : clip.tracks)
        bound.trackChannels.push_back(ChannelFor(root, clip, track.path, track.component, track.property));
    if (!clip.frames.empty())
        bound.frameChannel = ChannelFor(root, clip, clip.framePath, clip.frameComponent, "sprite");
    return clips_.emplace_back(std::move(bound));
}

int Pose::ChannelFor(Object& root, const AnimationClip& clip, const std::string& path, const std::string& component,
                     const std::string& property) {
    Object* object = path.empty() ? &root : root.FindChild(path).Get();
    // An empty component means the object itself. A child that was not found leaves null, which
    // ends in the warning below, given once per clip because Bound keeps the -1.
    const Property wanted(object && !component.empty() ? object->GetComponent(component).GetEntity() : object,
                          property);
    if (!wanted.Exists()) {
        Log::Warning(fmt::format(R"(The clip "{}" animates "{}:{}.{}", which is not there)", clip.name, path, component,
                                 property),
                     &root);
        return -1;
    }
    // Clips that animate the same property share its channel; that is what lets them blend, and
    // keeps the rest value from before the first of them.
    const auto known = std::ranges::find(channels_, wanted, &Channel::property);
    if (known != channels_.end()) return static_cast<int>(known - channels_.begin());
    channels_.push_back({wanted, wanted.Read()});
    return static_cast<int>(channels_.size()) - 1;
}

void Pose::Add(Object& root, const AnimationClip& clip, float time, float weight, bool additive, const Object* mask) {
    const BoundClip& bound = Bound(root, clip);
    // Gives the channel that this clip may change, or null, and marks it as animated. A weight of
    // 0 leaves it unmarked, so the property can return to its rest value.
    const auto reached = [&](int index) -> Channel* {
        if (index < 0 || weight <= 0) return nullptr;
        const Object* owner = mask ? channels_[index].property.Owner() : nullptr;
        if (mask && !(owner && owner->IsChildOf(mask))) return nullptr;
        channels_[index].isAnimated = true;
        return &channels_[index];
    };
    // Stops at the shorter list, in case the clip's tracks have changed in number since it was
    // bound.
    for (std::size_t i = 0; i < std::min(clip.tracks.size(), bound.trackChannels.size()); ++i) {
        Channel* channel = reached(bound.trackChannels[i]);
        const Curve& keys = clip.tracks[i].keys;
        // Only the change since time 0 counts: a curve that began at 5 and is now at 7 adds 1 at
        // weight 0.5.
        if (channel && additive) channel->added += (keys.Evaluate(time) - keys.Evaluate(0)) * weight;
        if (!channel || additive) continue;
        channel->sum += keys.Evaluate(time) * weight;
        channel->weight += weight;
    }
    // Pictures cannot be blended, so the weightiest is shown.
    if (Channel* channel = reached(bound.frameChannel); channel && weight >= channel->assetWeight) {
        // The small addition lets a product such as 2.9999 count as frame 3, and the clamp holds
        // the last frame at the clip's end. Of equal weights, the clip added last wins.
        channel->asset =
            clip.frames[Clamp(ToInt(time * clip.framesPerSecond + 1e-3f), 0, static_cast<int>(clip.frames.size()) - 1)];
        channel->assetWeight = weight;
    }
}

void Pose::EndLayer(float weight) {
    for (Channel& channel : channels_) {
        float& number = channel.value.number;
        const float cover = channel.weight * weight;
        if (cover > 0)
            number = cover >= 1 ? channel.sum / channel.weight : Lerp(number, channel.sum / channel.weight, cover);
        // Comes after the blend, so that additive clips of a layer lie on top of its ordinary
        // ones.
        number += channel.added * weight;
        if (channel.assetWeight > 0 && weight >= 0.5f) channel.value.asset = channel.asset;
        channel.weight = channel.sum = channel.added = channel.assetWeight = 0;
    }
}

void Pose::Apply() {
    std::vector<std::pair<Ref<Object>, Vec3>> turns;
    // By index and by value, because activating an object runs callbacks that may bind more clips.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        const bool isDue = channel.isAnimated || channel.wasAnimated;
        channel.wasAnimated = std::exchange(channel.isAnimated, false);
        // The flags and the value are settled before Write runs, since its callbacks may grow
        // `channels_` and leave `channel` dangling.
        if (isDue) channel.property.Write(std::exchange(channel.value, channel.rest), turns);
    }
    for (const auto& [object, angles] : turns) {
        // Written last, with an object's axes together; the check passes over an object that has
        // gone in the meantime.
        if (object) object->SetLocalEulerAngles(angles);
    }
}

// Between evaluations each value equals its rest value, so marking the channels is enough to have
// the defaults written.
void Pose::RestoreDefaults() {
    for (Channel& channel : channels_) channel.wasAnimated = true;
    Apply();
}

// The rest values are kept, so a clip played later still returns its properties to the first
// defaults.
void Pose::Forget() {
    for (Channel& channel : channels_) channel.wasAnimated = false;
}

}  // namespace host
