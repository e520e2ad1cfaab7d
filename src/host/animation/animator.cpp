/*
 * Plays a controller's state machines on an object, then turns bones toward look-at and hand
 * goals. Playing or fading to a state only leaves a request in a layer; Update carries it out
 * through the AnimatorMachine, moves the object by the root motion if asked, and solves the goals
 * last. The calls for states, layers and parameters go through Machine(), which notices a swapped
 * controller. Bones turned for goals are recorded, and put back at the start of the next Update
 * before the clips are applied.
 */
#include "host/animation/animator.h"

#include "host/animation/animations.h"
#include "host/animation/animator_machine.h"
#include "host/text/strings.h"

namespace host {
namespace {

// Leaves the request with the first layer that has the state, or with the one layer asked for. An
// index out of range from above matches no layer, because LayerAt gives null, and an unknown hash
// finds no state, so neither has any effect. A newer request replaces one still waiting.
void Request(AnimatorMachine& machine, int hash, int layerIndex, std::optional<float> normalizedTime,
             float fadeSeconds) {
    // A NaN or infinite time would carry into the later sums of the state's time, so it counts as
    // no time given.
    if (normalizedTime && !std::isfinite(*normalizedTime)) normalizedTime.reset();
    for (AnimatorMachine::Layer& layer : machine.layers) {
        const int state = layerIndex < 0 || &layer == machine.LayerAt(layerIndex) ? layer.StateWithHash(hash) : -1;
        if (state < 0) continue;
        // Asking again for the same state must not lose the time that was asked for first.
        if (!normalizedTime && layer.request && layer.request->state == state)
            normalizedTime = layer.request->normalizedTime;
        layer.request = {state, normalizedTime, fadeSeconds};
        return;
    }
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.About("Plays animations by the states of its controller file.");
    // Play is wrapped in a lambda because it is overloaded and has default arguments, which a
    // member pointer cannot carry.
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("headBone", &Animator::headBone)
        .Field("bodyBone", &Animator::bodyBone)
        .Field("leftHandBone", &Animator::leftHandBone)
        .Field("rightHandBone", &Animator::rightHandBone)
        .Field("eyeBones", &Animator::eyeBones)
        .Operation("Play", [](Animator& self, std::string_view state) { self.Play(state); })
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("Rebind", &Animator::Rebind);
    type.About("controller", "the state machines that it plays; changing it starts them afresh")
        .About("speed", "how fast its states play, 1 for normal")
        .About("applyRootMotion", "its clips' root motion moves and turns the object")
        .About("unscaledTime", "it plays on while the game is paused or slowed")
        .About("headBone", "the bone that turns to the look-at point with the head's weight")
        .About("bodyBone", "the bone that turns to the look-at point with the body's weight")
        .About("leftHandBone", "the hand that reaches for the left-hand goal; its parent and grandparent are its arm")
        .About("rightHandBone", "the hand that reaches for the right-hand goal; its parent and grandparent are its arm")
        .About("eyeBones", "the bones that turn to the look-at point with the eyes' weight");
}

int Animator::StringToHash(std::string_view name) { return static_cast<int>(StableHash(name)); }

Animator::Animator() = default;

Animator::~Animator() = default;

// Builds the machine on first use, and again when the controller is no longer the one it was built
// for. Without a controller the machine has no layers or parameters, so callers need no check of
// their own.
AnimatorMachine& Animator::Machine() {
    if (!machine_ || machine_->controller != controller) machine_ = std::make_shared<AnimatorMachine>(*this);
    return *machine_;
}

// The defaults are taken before any game code can have moved anything.
void Animator::OnWake() { Machine(); }

void Animator::OnEnable() { PerRun<Animations>().animators.Add(this); }

void Animator::OnDisable() {
    PerRun<Animations>().animators.Remove(this);
    // Disabling the component alone keeps states, times and parameters, so it goes on from there
    // when enabled again.
    if (!GetObject().IsActive()) Machine().Reset();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    Request(Machine(), stateHash, layer, normalizedTime, 0);
}

// Dropped if the layer is already fading to the state, or is in it without a fade; otherwise the
// state begins at 0. With 0 seconds or less it acts as Play without a time.
void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    Request(Machine(), StringToHash(state), layer, std::nullopt, seconds);
}

void Animator::Update(float seconds) {
    // Behaviours told during Evaluate may call Update themselves; the nested call returns at once.
    if (std::exchange(evaluating_, true)) return;
    // Undone newest first, so that a bone turned twice ends at its oldest record: turned from A to
    // B to C, it goes back to B, then A. Without this, a bone that no clip animates would turn
    // further each frame.
    for (auto turned = turnedBones_.rbegin(); turned != turnedBones_.rend(); ++turned) {
        if (turned->first) turned->first->SetLocalRotation(turned->second);
    }
    turnedBones_.clear();

    // Held, because a behaviour may swap the controller.
    Machine();
    const auto machine = machine_;
    Guarded(this, [&] { machine->Evaluate(seconds * speed); });
    // The move is in the object's own directions, so it is converted before the turn below changes
    // them.
    deltaPosition_ = GetObject().TransformDirection(machine->rootMove);
    if (applyRootMotion) {
        GetObject().SetPosition(GetObject().Position() + deltaPosition_);
        // Multiplying on the right turns the object about its own up axis rather than the world's.
        GetObject().SetRotation(GetObject().Rotation() * AngleAxis(machine->rootTurn, Axis::up));
    }
    evaluating_ = false;
    // With none of these bones set, the goals are skipped and listeners get no OnAnimatorIK.
    if (headBone || bodyBone || leftHandBone || rightHandBone || !eyeBones.empty()) SolveGoals();
}

void Animator::Rebind() {
    Machine().Reset();
    Machine().pose.RestoreDefaults();
}

// Here -1 is no layer and gives false, unlike in Play, where it searches them all.
bool Animator::HasState(int layer, std::string_view state) {
    const auto* found = Machine().LayerAt(layer);
    return found && found->StateWithHash(StringToHash(state)) >= 0;
}

int Animator::LayerCount() { return static_cast<int>(Machine().layers.size()); }

float Animator::GetLayerWeight(int layer) {
    const auto* found = Machine().LayerAt(layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (auto* found = Machine().LayerAt(layer)) found->weight = Clamp01(weight);
}

bool Animator::IsInTransition(int layer) {
    const auto* found = Machine().LayerAt(layer);
    return found && found->next.state >= 0;
}

// During a cross-fade this is still the state being left; NextState has the one coming in.
AnimatorStateInfo Animator::CurrentState(int layer) {
    const auto* found = Machine().LayerAt(layer);
    return found ? found->InfoOf(found->current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) {
    const auto* found = Machine().LayerAt(layer);
    return found ? found->InfoOf(found->next) : AnimatorStateInfo();
}

const std::vector<AnimatorParameter>& Animator::Parameters() { return Machine().parameters; }

float Animator::GetFloat(std::string_view name) {
    const AnimatorParameter* parameter = Machine().Parameter(name);
    return parameter ? parameter->value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimatorParameter* parameter = Machine().Parameter(name)) parameter->value = value;
}

std::vector<std::shared_ptr<StateBehaviour>> Animator::AllBehaviours() {
    std::vector<std::shared_ptr<StateBehaviour>> all;
    for (const auto& layer : Machine().layers) {
        for (const auto& ofState : layer.behaviours) all.insert(all.end(), ofState.begin(), ofState.end());
    }
    return all;
}

// The products are stored: weight 0.5 with bodyWeight 0.4 and headWeight 1 gives body 0.2 and head
// 0.5. The position is kept, so it may be set before or after.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight) {
    look_ = {look_.position, weight * bodyWeight, weight * headWeight, weight * eyesWeight};
}

// The goals are cleared before the listeners are asked, so only those set within OnAnimatorIK
// count. Body comes before head, eyes and hands because turning a bone carries its children along,
// and the later steps read the positions that result.
void Animator::SolveGoals() {
    look_ = {};
    hands_ = {};
    Deliver<IKListener>(&GetObject(), [](IKListener& listener) { listener.OnAnimatorIK(0); });

    const auto turnToLook = [this](Object* bone, float weight) {
        if (!bone || weight <= 0) return;
        // The shortest turn from the bone's forward to the point, of which weight takes a part: 60
        // degrees at 0.5 becomes 30.
        const Quat turn = FromToRotation(bone->Forward(), look_.position - bone->Position());
        TurnBone(bone, Slerp(Quat(), turn, weight) * bone->Rotation());
    };
    turnToLook(bodyBone, look_.body);
    turnToLook(headBone, look_.head);
    for (const auto& eye : eyeBones) turnToLook(eye, look_.eyes);
    Reach(leftHandBone, Hand(IKGoal::LeftHand));
    Reach(rightHandBone, Hand(IKGoal::RightHand));
}

void Animator::TurnBone(Object* bone, Quat worldRotation) {
    turnedBones_.emplace_back(bone, bone->LocalRotation());
    bone->SetRotation(worldRotation);
}

// Bends and aims the arm for the position, then turns the hand. A hand without a parent and
// grandparent can still take the rotation.
void Animator::Reach(Object* hand, const HandGoal& goal) {
    Object* elbow = hand ? hand->Parent().Get() : nullptr;
    Object* shoulder = elbow ? elbow->Parent().Get() : nullptr;
    if (shoulder && goal.positionWeight > 0) {
        const Vec3 target = Lerp(hand->Position(), goal.position, goal.positionWeight);
        const Vec3 upper = shoulder->Position() - elbow->Position();
        const Vec3 lower = hand->Position() - elbow->Position();

        // The elbow bends until the arm is as long as the target is far; then the shoulder aims it.
        const float cosine = (SqrLength(upper) + SqrLength(lower) - SqrLength(target - shoulder->Position())) /
                             std::max(2 * glm::length(upper) * glm::length(lower), 1e-6f);
        // The cross product vanishes for a straight or fully folded arm; any axis square to the
        // upper arm then serves.
        const Vec3 hinge = Normalized(glm::cross(upper, lower));
        // The law of cosines gives the elbow's angle, less the present one. With both bones 1 long
        // and the target 3 away, the cosine is (1 + 1 - 9) / 2 = -3.5, clamped to -1: 180 degrees,
        // a straight arm.
        const float bend = std::acos(Clamp(cosine, -1.f, 1.f)) * radToDeg - Angle(upper, lower);
        TurnBone(elbow,
                 AngleAxis(bend, hinge != Vec3(0) ? hinge : LookRotation(upper) * Axis::right) * elbow->Rotation());
        // Reads the hand's position again, since bending the elbow has moved it.
        TurnBone(shoulder, FromToRotation(hand->Position() - shoulder->Position(), target - shoulder->Position()) *
                               shoulder->Rotation());
    }
    // Last, because the turns of the arm have carried the hand with them.
    if (hand && goal.rotationWeight > 0) TurnBone(hand, Slerp(hand->Rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace host
